#include "forms/Auftragsregler.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

namespace forms {

namespace {
int AufInt(int64_t wert) {
    return static_cast<int>(std::clamp<int64_t>(wert, 0, INT32_MAX));
}

// A capacity from a save may stand at 2^31 − 1; a tick per unit would take minutes to paint.
constexpr int64_t MeisteTicks = 200;

// Grey and flat: every colour goes to its brightness, drawn most of the way to a light grey.
void Vergrauen(QImage& bild) {
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = zeile[x];
            const int a = qAlpha(p);
            if (a == 0) continue;
            // Premultiplied: the light grey is weighted by the pixel's cover as well.
            const int grau = (2 * qGray(p) + 3 * 192 * a / 255) / 5;
            zeile[x] = qRgba(grau, grau, grau, a);
        }
    }
}
} // namespace

Auftragsregler::Auftragsregler(QWidget* eltern) : QSlider(Qt::Horizontal, eltern) {
    setRange(0, 10);
    setSingleStep(1);
    setPageStep(5);
    setTickPosition(QSlider::TicksBelow);
    setTracking(true);
    QObject::connect(this, &QSlider::valueChanged, [this] {
        if (still_ || imLauf_ || !handler_) return;
        imLauf_ = true;
        struct Ende {
            bool& lauf;
            ~Ende() { lauf = false; }
        } ende{imLauf_};
        handler_();
    });
}

void Auftragsregler::paintEvent(QPaintEvent* e) {
    if (isEnabled()) {
        QSlider::paintEvent(e);
        return;
    }
    // The style draws a disabled slider as an enabled one; the player must see that it does not move.
    QImage bild(size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(devicePixelRatioF());
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        if (tickPosition() != NoTicks) opt.subControls |= QStyle::SC_SliderTickmarks;
        style()->drawComplexControl(QStyle::CC_Slider, &opt, &p, this);
    }
    Vergrauen(bild);
    QPainter(this).drawImage(0, 0, bild);
}

void Auftragsregler::BeiÄnderung(std::function<void()> handler) {
    handler_ = std::move(handler);
}

void Auftragsregler::Value(int64_t wert) {
    const bool vorher = still_;
    still_ = true;
    setValue(AufInt(wert));
    still_ = vorher;
}

void Auftragsregler::Max(int64_t höchst) {
    const bool vorher = still_;
    still_ = true;
    setMaximum(AufInt(höchst));
    still_ = vorher;
    TicksAnpassen();
}

void Auftragsregler::SmallChange(int schritt) {
    setSingleStep(schritt);
    TicksAnpassen();
}

void Auftragsregler::LargeChange(int schritt) {
    setPageStep(schritt);
    TicksAnpassen();
}

void Auftragsregler::TickFrequency(int abstand) {
    tickabstand_ = abstand;
    TicksAnpassen();
}

void Auftragsregler::TicksAnpassen() {
    // Left to itself the style ticks every small step, or every large one where those would
    // crowd: the wider of the two bounds its count.
    const int64_t abstand = tickabstand_ > 0 ? tickabstand_ : std::max({singleStep(), pageStep(), 1});
    const int64_t spanne = int64_t{maximum()} - minimum();
    if (spanne / abstand <= MeisteTicks)
        setTickInterval(tickabstand_);
    else
        setTickInterval(static_cast<int>((spanne + MeisteTicks - 1) / MeisteTicks));
}

} // namespace forms
