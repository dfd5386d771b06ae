#include "forms/Auftragsregler.h"

#include "platform/Zeitweise.h"

#include <algorithm>

namespace forms {

namespace {
int AufInt(int64_t wert) {
    return static_cast<int>(std::clamp<int64_t>(wert, 0, INT32_MAX));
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
        plattform::Zeitweise lauf(imLauf_, true);
        handler_();
    });
}

void Auftragsregler::BeiÄnderung(std::function<void()> handler) {
    handler_ = std::move(handler);
}

void Auftragsregler::Value(int64_t wert) {
    plattform::Zeitweise still(still_, true);
    setValue(AufInt(wert));
}

void Auftragsregler::Max(int64_t höchst) {
    plattform::Zeitweise still(still_, true);
    setMaximum(AufInt(höchst));
}

} // namespace forms
