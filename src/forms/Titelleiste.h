#pragma once
// Our own title bar for the main menu, the new-game window, the map choice and the main window:
// a colour ramp from dark grey-green to red with the window's icon and caption in white.
// Dragging it moves the window; its close box closes the window as the system's would.

#include <QWidget>

namespace forms {

class Form;

class Titelleiste : public QWidget {
    Q_OBJECT
public:
    explicit Titelleiste(Form* fenster);

    // The close box's rectangle, in the bar's coordinates.
    QRect Schließfeld() const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Form* fenster_;
    QPoint griff_;
    bool ziehen_ = false;
    bool schließen_ = false;
};

// Registers the window with the title-bar module: from now on it wears our title bar.
void TitelAnmelden(Form& fenster);

} // namespace forms
