#pragma once
// Captions of the page pictures whose width the picture step checks against the game's: cut ones
// ("Gelc", "Kapazitä") were the sign that the pictures were taken under another set-up than the
// game's. A caption is drawn in its label's font, so its width is that font's advance.

#include <QFontMetrics>
#include <QLabel>
#include <array>

inline constexpr std::array Beschriftungsproben = {
    "Geld:", "Kapazität:", "Handelsschiffskapazität:", "Anteil grün:"};

inline int Beschriftungsbreite(const QLabel& l) {
    return QFontMetrics(l.font()).horizontalAdvance(l.text());
}
