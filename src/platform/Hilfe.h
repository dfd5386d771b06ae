#pragma once
// The help call: every F1 key and every refusal or event told by a help topic.

#include <string>

namespace plattform {

inline constexpr const char* Hilfeprogramm = "doxhilfe.exe";
inline constexpr const char* Themendatei = "tarvo.dox";

// Starts the help viewer of the program folder with the topic file and the topic, without waiting.
// When it cannot be started the topic is shown in a window of the game's own.
void HilfeZeigen(const std::string& thema);

} // namespace plattform
