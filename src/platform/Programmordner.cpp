#include "platform/Programmordner.h"

#include "platform/Zeilen.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace plattform {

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
    // Opened without waiting, then asked what it is: a pipe would block the open or the first
    // read for good, and a folder would read as an empty file.
    const int fd = ::open(d.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Schließer {
        int fd;
        ~Schließer() { ::close(fd); }
    } schließer{fd};
    struct stat art;
    if (::fstat(fd, &art) != 0 || !S_ISREG(art.st_mode)) return std::nullopt;
    // One byte more than the file holds: a single read then also shows the end. A file that grows
    // meanwhile is read on to its end; a read error gives nothing rather than half a file.
    std::string bytes(static_cast<size_t>(art.st_size) + 1, '\0');
    size_t gelesen = 0;
    for (;;) {
        const size_t gewollt = bytes.size() - gelesen;
        const ssize_t n = ::read(fd, bytes.data() + gelesen, gewollt);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        gelesen += static_cast<size_t>(n);
        // A regular file gives less than asked for only at its end.
        if (static_cast<size_t>(n) < gewollt) break;
        if (gelesen == bytes.size()) bytes.resize(bytes.size() * 2);
    }
    bytes.resize(gelesen);
    return bytes;
}

std::optional<std::vector<std::string>> ZeilenLesen(const std::filesystem::path& d) {
    const auto inhalt = DateiLesen(d);
    if (!inhalt) return std::nullopt;
    const auto teile = ZeilenTeilen(*inhalt);
    std::vector<std::string> zeilen;
    zeilen.reserve(teile.size());
    for (std::string_view z : teile) zeilen.emplace_back(z);
    return zeilen;
}

} // namespace plattform
