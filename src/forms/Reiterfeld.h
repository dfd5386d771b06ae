#pragma once
// A tabbed panel whose tabs share its width evenly, as the old tabbed dialog laid them out: a
// caption too long for its share wraps onto a second line at a space instead of being cut or
// hidden behind scroll arrows.

#include <QTabWidget>

namespace forms {

class Reiterfeld : public QTabWidget {
public:
    explicit Reiterfeld(QWidget* eltern);
};

} // namespace forms
