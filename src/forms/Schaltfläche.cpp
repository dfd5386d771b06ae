#include "forms/Schaltfläche.h"

#include "state/Laufzeit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace forms {

Schaltfläche::Schaltfläche(const QString& text, QWidget* eltern) : QPushButton(text, eltern) {}

void Schaltfläche::BackColor(const QColor& farbe) {
    farbe_ = farbe;
    update();
}

void Schaltfläche::Bild(const QPixmap& bild) {
    bild_ = bild;
    update();
}

namespace {

// A disabled caption or picture is sunk into the face: a light copy one pixel down and right under a
// dark one. On the grey face they are white and grey, as the old buttons drew them; on a coloured
// face (the light red of a bought technology) the grey would vanish, so both are shades of the colour.
struct Prägung {
    QColor licht, tinte;
};

Prägung PrägungAuf(const QColor& grund) {
    if (grund.hsvSaturation() <= 64) return {Qt::white, QColor(128, 128, 128)};
    const int r = grund.red(), g = grund.green(), b = grund.blue();
    return {QColor((r + 255) / 2, (g + 255) / 2, (b + 255) / 2), QColor(r * 7 / 20, g * 7 / 20, b * 7 / 20)};
}

// The picture's darker parts as one shape, sunk into the face.
QPixmap Geprägt(const QPixmap& bild, const Prägung& prägung) {
    const QImage quelle = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage form(quelle.size(), QImage::Format_ARGB32);
    form.fill(Qt::transparent);
    for (int y = 0; y < quelle.height(); ++y)
        for (int x = 0; x < quelle.width(); ++x) {
            const QRgb p = quelle.pixel(x, y);
            if (qAlpha(p) >= 128 && qGray(p) < 192) form.setPixel(x, y, qRgba(0, 0, 0, 255));
        }
    auto gefärbt = [&form](const QColor& farbe) {
        QImage i = form;
        QPainter p(&i);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(i.rect(), farbe);
        return i;
    };
    QPixmap ergebnis(bild.size() + QSize(1, 1));
    ergebnis.fill(Qt::transparent);
    QPainter p(&ergebnis);
    p.drawImage(1, 1, gefärbt(prägung.licht));
    p.drawImage(0, 0, gefärbt(prägung.tinte));
    return ergebnis;
}

} // namespace

void Schaltfläche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool unten = isDown();
    const QColor grund = isEnabled() ? farbe_ : farbe_.lighter(110);
    p.fillRect(r, grund);
    // The raised or sunken edge of the old buttons.
    const QColor hell = unten ? QColor(64, 64, 64) : Qt::white;
    const QColor dunkel = unten ? Qt::white : QColor(64, 64, 64);
    p.setPen(hell);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dunkel);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const int versatz = unten ? 1 : 0;
    QRect innen = r.adjusted(2 + versatz, 2 + versatz, -2 + versatz, -2 + versatz);
    const QFontMetrics fm(font());
    const Prägung prägung = PrägungAuf(grund);
    if (!bild_.isNull()) {
        const int textHöhe = text().isEmpty() ? 0 : fm.height();
        QRect bildFeld = innen.adjusted(0, 0, 0, -textHöhe);
        QPoint ort(bildFeld.center().x() - bild_.width() / 2 + 1,
                   bildFeld.center().y() - bild_.height() / 2 + 1);
        p.drawPixmap(ort, isEnabled() ? bild_ : Geprägt(bild_, prägung));
        innen.setTop(innen.bottom() - textHöhe);
    }
    const int ausrichtung = Qt::AlignCenter | Qt::TextWordWrap;
    if (isEnabled()) {
        p.setPen(Qt::black);
    } else {
        p.setPen(prägung.licht);
        p.drawText(innen.translated(1, 1), ausrichtung, text());
        p.setPen(prägung.tinte);
    }
    p.drawText(innen, ausrichtung, text());
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

namespace {

bool ZeigtFokus(const Schaltfläche* k) {
    return k->BackColor() == Hellgelb || k->BackColor() == Hellgrün;
}

// One filter for all buttons. Qt gives the focus before it delivers the press, the old runtime the
// other way round; a focus gain by the mouse is therefore held back until the press.
// Qt sends no focus loss to a button that is disabled, or clicked, while its window is not the active
// one: the filter keeps the focus colours on one button, so that none stays yellow after its focus.
class Rückmeldung : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        // A button being destroyed still sends its focus loss; it is no Schaltfläche by then.
        auto* k = dynamic_cast<Schaltfläche*>(o);
        if (!k) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason)
                k->setProperty(offen, true);
            else
                FokusErhalten(k);
            break;
        case QEvent::FocusOut:
            k->BackColor(Hellrot);
            break;
        case QEvent::EnabledChange:
            // A disabled button cannot keep the focus.
            if (!k->isEnabled() && ZeigtFokus(k)) k->BackColor(Hellrot);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::RightButton) {
                Färben(k, Hellgrün);
                laufzeit().SchaltflächeGedrückt = 1;
            }
            if (k->property(offen).toBool()) {
                k->setProperty(offen, false);
                FokusErhalten(k);
            }
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(e)->button() != Qt::RightButton) Färben(k, Hellgelb);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr const char* offen = "tarvoFokusOffen";

    void FokusErhalten(Schaltfläche* k) {
        Übernehmen(k);
        if (laufzeit().SchaltflächeGedrückt == 1)
            laufzeit().SchaltflächeGedrückt = 0;
        else
            k->BackColor(Hellgelb);
    }
    void Färben(Schaltfläche* k, const QColor& farbe) {
        Übernehmen(k);
        k->BackColor(farbe);
    }
    // The focus is with k now: the button that had it has lost it, whether Qt told it or not.
    void Übernehmen(Schaltfläche* k) {
        if (träger_ && träger_ != k && ZeigtFokus(träger_)) träger_->BackColor(Hellrot);
        träger_ = k;
    }

    QPointer<Schaltfläche> träger_;
};

} // namespace

void Farbrückmeldung(Schaltfläche* knopf) {
    static Rückmeldung filter;
    knopf->installEventFilter(&filter);
}

} // namespace forms
