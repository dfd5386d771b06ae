#include "forms/Programmordner.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace forms {

namespace {
std::filesystem::path& ordner() {
    static std::filesystem::path o = [] {
        std::error_code f;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", f);
        return f ? std::filesystem::current_path() : exe.parent_path();
    }();
    return o;
}

// Lower case for ASCII and the umlauts, enough for the game's own file names.
std::string Klein(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = s[i];
        if (c >= 'A' && c <= 'Z') {
            r += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < s.size()) {
            unsigned char d = s[i + 1];
            if (d == 0x84 || d == 0x96 || d == 0x9C) d += 0x20; // Ä Ö Ü
            r += static_cast<char>(c);
            r += static_cast<char>(d);
            ++i;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}
} // namespace

std::filesystem::path Programmordner() {
    return ordner();
}
void ProgrammordnerSetzen(const std::filesystem::path& o) {
    ordner() = o;
}

bool GleicherName(std::string_view a, std::string_view b) {
    return Klein(a) == Klein(b);
}

std::filesystem::path InOrdner(const std::filesystem::path& o, std::string_view name) {
    std::filesystem::path genau = o / std::string(name);
    std::error_code f;
    if (std::filesystem::exists(genau, f)) return genau;
    for (auto it = std::filesystem::directory_iterator(o, f);
         !f && it != std::filesystem::directory_iterator(); it.increment(f)) {
        if (GleicherName(it->path().filename().string(), name)) return it->path();
    }
    return genau;
}

bool Vorhanden(const std::filesystem::path& d) {
    std::error_code f;
    return std::filesystem::is_regular_file(d, f);
}

void Löschen(const std::filesystem::path& d) {
    std::error_code f;
    std::filesystem::remove(d, f);
}

uintmax_t Länge(const std::filesystem::path& d) {
    std::error_code f;
    auto n = std::filesystem::file_size(d, f);
    return f ? 0 : n;
}

std::optional<std::string> DateiLesen(const std::filesystem::path& d) {
    std::ifstream ein(d, std::ios::binary);
    if (!ein) return std::nullopt;
    std::ostringstream s;
    s << ein.rdbuf();
    return s.str();
}

std::optional<std::vector<std::string>> ZeilenLesen(const std::filesystem::path& d) {
    auto inhalt = DateiLesen(d);
    if (!inhalt) return std::nullopt;
    const std::string& s = *inhalt;
    // Room for every line at once: a list of thousands would otherwise be moved again and again.
    size_t zeilenenden = 0;
    for (char c : s) zeilenenden += c == '\n';
    std::vector<std::string> zeilen;
    zeilen.reserve(zeilenenden + 1);
    const char* p = s.data();
    const char* const ende = p + s.size();
    while (p < ende) {
        const char* q = p;
        while (q < ende && *q != '\r' && *q != '\n') ++q;
        zeilen.emplace_back(p, q);
        if (q == ende) break;
        p = q + (*q == '\r' && q + 1 < ende && q[1] == '\n' ? 2 : 1);
    }
    return zeilen;
}

} // namespace forms
