#pragma once
// The topic index: the 64 page titles in a fixed order on a panel about three times the height it
// is seen in; a click on a title closes the index and has the frame show that page.

#include "tutorial/Rollfenster.h"

#include <array>
#include <string_view>

namespace tutorial {

class frmHaupt;

// One row of the index: the page it opens and its caption.
struct Indexzeile {
    int seite;
    std::string_view titel;
};
// The rows from the top, as laid out.
extern const std::array<Indexzeile, 64> Indexzeilen;

class frmIndex : public Rollfenster {
public:
    explicit frmIndex(frmHaupt& rahmen);

    void lblIndex_MouseMove(int Index);
    void lblIndex_MouseDown(int Index);
    void lblIndex_Click(int Index);

    std::array<Klickfeld*, 65> lblIndex{}; // 1 to 64, by page

private:
    frmHaupt& rahmen_;
};

} // namespace tutorial
