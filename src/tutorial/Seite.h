#pragma once
// A page of the tutorial, frm1 to frm64: a child of the frame window over its picture area, made
// from its row of the page table when it is shown and destroyed when it is left. Its start-up
// reads its pictures; nothing else on it answers the pointer or the keys.

#include <QWidget>
#include <vector>

class QLabel;

namespace tutorial {

class Bildvorrat;
struct Seitendaten;

class Seite : public QWidget {
public:
    Seite(int nummer, QWidget* rahmen);

    // Reads the page's pictures from Tutorial.lumo, at every visit anew; from the pictures decoded
    // ahead where the frame keeps them.
    void Form_Load(Bildvorrat* vorrat = nullptr);

    QLabel* lbl = nullptr;    // the title, lbl(n)
    std::vector<QLabel*> img; // the picture array, elements 0 to k - 1
    std::vector<QLabel*> Texte;

    // The text a picture's place shows when Tutorial.lumo lacks it.
    static QString FehltText(int id);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    const Seitendaten& daten_;
};

// The page's size: 15360 x 10110 twips.
inline constexpr int Seitenbreite = 15360, Seitenhöhe = 10110;

} // namespace tutorial
