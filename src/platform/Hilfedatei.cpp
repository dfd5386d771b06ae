#include "platform/Hilfedatei.h"

#include "platform/Programmordner.h"

namespace plattform {

std::vector<Hilfethema> HilfedateiLesen(const std::filesystem::path& datei) {
    std::vector<Hilfethema> themen;
    auto zeilen = ZeilenLesen(datei);
    if (!zeilen) return themen;
    for (const std::string& z : *zeilen) {
        if (z.size() >= 2 && z.front() == '[' && z.back() == ']') {
            themen.push_back({z.substr(1, z.size() - 2), {}});
        } else if (!themen.empty()) {
            themen.back().Text += z + "\n";
        }
    }
    for (auto& t : themen) {
        while (!t.Text.empty() && (t.Text.back() == '\n' || t.Text.back() == ' ')) t.Text.pop_back();
    }
    return themen;
}

std::optional<std::string> HilfetextSuchen(const std::vector<Hilfethema>& themen, const std::string& name) {
    for (const auto& t : themen)
        if (t.Name == name) return t.Text;
    return std::nullopt;
}

} // namespace plattform
