#include "forms/Titelleiste.h"

#include "forms/Form.h"
#include "platform/Titelfarben.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace forms {

namespace {
constexpr int Symbolgröße = 16; // the caption button size less 2, as the old bar drew the icon
} // namespace

Titelleiste::Titelleiste(Form* fenster) : QWidget(fenster), fenster_(fenster) {}

QRect Titelleiste::Schließfeld() const {
    return QRect(width() - 18, 2, 16, 14);
}

void Titelleiste::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The bar is drawn in the window's coordinates of the old module: frame B to B + W.
    const int b = RahmenPixel;
    const plattform::Titelstreifen t = plattform::TitelstreifenBerechnen(width() + 2 * b, b);
    const auto farben = plattform::TitelFarbverlauf(t.Anzahl);
    int links = 0;
    for (int k = 0; k < t.Anzahl; ++k) {
        const int rechts = (k == t.Anzahl - 1) ? t.Innenbreite : links + t.Breite;
        const plattform::Farbe& f = farben[k];
        p.fillRect(QRect(links, 0, rechts - links, TitelPixel - 1), QColor(f.Rot, f.Grün, f.Blau));
        links += t.Breite;
    }
    int textLinks = 0;
    const QIcon symbol = fenster_->windowIcon();
    if (!symbol.isNull()) {
        symbol.paint(&p, QRect(1, 1, Symbolgröße, Symbolgröße));
        textLinks = Symbolgröße + 4;
    }
    QFont schrift = font();
    schrift.setBold(true);
    p.setFont(schrift);
    p.setPen(Qt::white);
    const QRect textFeld(textLinks + 2, 0, Schließfeld().left() - textLinks - 6, TitelPixel - 1);
    const QString text = QFontMetrics(schrift).elidedText(fenster_->windowTitle().trimmed().left(255),
                                                          Qt::ElideRight, textFeld.width());
    p.drawText(textFeld, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
    // The close box as the old system drew it.
    const QRect s = Schließfeld();
    p.fillRect(s, QColor(192, 192, 192));
    p.setPen(Qt::white);
    p.drawLine(s.topLeft(), s.topRight());
    p.drawLine(s.topLeft(), s.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(s.bottomLeft(), s.bottomRight());
    p.drawLine(s.topRight(), s.bottomRight());
    p.setPen(QPen(Qt::black, 2));
    const QRect x = s.adjusted(5, 4, -5, -4);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.bottomLeft(), x.topRight());
}

void Titelleiste::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (Schließfeld().contains(e->pos())) {
        schließen_ = true;
        return;
    }
    QWindow* w = fenster_->windowHandle();
    if (w && w->startSystemMove()) return;
    ziehen_ = true;
    griff_ = e->globalPosition().toPoint() - fenster_->pos();
}

void Titelleiste::mouseMoveEvent(QMouseEvent* e) {
    if (ziehen_) fenster_->move(e->globalPosition().toPoint() - griff_);
}

void Titelleiste::mouseReleaseEvent(QMouseEvent* e) {
    ziehen_ = false;
    if (schließen_ && Schließfeld().contains(e->pos())) {
        schließen_ = false;
        fenster_->close();
        return;
    }
    schließen_ = false;
}

void TitelAnmelden(Form& fenster) {
    fenster.EigeneTitelleiste();
}

} // namespace forms
