#include "tutorial/Schrift.h"

#include <QFontMetrics>

namespace tutorial {

QFont Schrift(double punkte, bool fett, bool unterstrichen) {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    f.setUnderline(unterstrichen);
    return f;
}

QFont Titelschrift() {
    return Schrift(24, false, true);
}

QFont Textschrift() {
    return Schrift(18, false);
}

QSize Textgröße(const QFont& schrift, int breite, bool mittig, const QString& text) {
    const int ausrichtung = Qt::TextWordWrap | (mittig ? Qt::AlignHCenter : Qt::AlignLeft);
    return QFontMetrics(schrift).boundingRect(QRect(0, 0, breite, 1 << 20), ausrichtung, text).size();
}

} // namespace tutorial
