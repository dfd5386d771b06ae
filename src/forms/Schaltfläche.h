#pragma once
// The command button of the old runtime in its graphical style: it draws its own background colour,
// an optional picture and its caption, so that the colour feedback shows on every desktop.

#include "forms/Fenstergrund.h"

#include <QColor>
#include <QPixmap>
#include <QPushButton>

namespace forms {

inline const QColor Knopfgrau{192, 192, 192};

class Schaltfläche : public QPushButton {
    // No Q_OBJECT: moc does not read umlauts in names, and the button needs no signals of its own.
public:
    explicit Schaltfläche(const QString& text = {}, QWidget* eltern = nullptr);

    void BackColor(const QColor& farbe);
    QColor BackColor() const { return farbe_; }
    void Bild(const QPixmap& bild);
    const QPixmap& Bild() const { return bild_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor farbe_ = Knopfgrau;
    QPixmap bild_;
};

// The colour feedback: yellow on focus, light red once the focus is gone, light green while pressed.
void Farbrückmeldung(Schaltfläche* knopf);

} // namespace forms
