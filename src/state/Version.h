#pragma once
// The program's version, as the splash, the About window, the score sheet and the saves show it.

namespace tarvo {
inline constexpr int VersionHaupt = 1;
inline constexpr int VersionNeben = 3;
inline constexpr const char* VersionText = "1.3";
} // namespace tarvo
