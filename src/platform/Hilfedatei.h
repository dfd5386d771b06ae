#pragma once
// The help topic file (tarvo.dox): a line "[Topic]" opens a topic, the lines up to the next
// such line are its text.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plattform {

struct Hilfethema {
    std::string Name;
    std::string Text;
};

std::vector<Hilfethema> HilfedateiLesen(const std::filesystem::path& datei);
std::optional<std::string> HilfetextSuchen(const std::vector<Hilfethema>& themen, const std::string& name);

} // namespace plattform
