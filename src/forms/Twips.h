#pragma once
// Screen coordinates of the windows are twips, 15 to a pixel.

namespace forms {

inline constexpr int TwipsJePixel = 15;

// Twips to pixels, to the nearest pixel.
constexpr int Px(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
constexpr int Tw(int pixel) {
    return pixel * TwipsJePixel;
}

} // namespace forms
