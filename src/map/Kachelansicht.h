#pragma once
// The visible part of the map window's canvas: paints the tiles the view model places there, each
// with the picture of the field it was loaded with, and tells the window which tile the pointer
// is over or was clicked.

#include <QWidget>
#include <functional>

class Kartenansicht;
struct Spielzustand;

class Kachelansicht : public QWidget {
    // No Q_OBJECT: the window listens through the two callbacks.
public:
    Kachelansicht(const Kartenansicht& ansicht, const Spielzustand& spiel, QWidget* eltern);

    std::function<void(int kachel)> Klick;
    std::function<void(int kachel)> Zeiger;
    // Every tile with a one-pixel line along its edges.
    void Gitternetz(bool an);
    bool Gitternetz() const { return gitter_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // Where a tile is painted, and the tile under a point of this widget (-1 for none).
    QRect Rechteck(int kachel) const;
    int KachelAn(QPoint p) const;

    const Kartenansicht& ansicht_;
    const Spielzustand& spiel_;
    bool gitter_ = false;
    int gedrückt_ = -1;
};
