#include "forms/Ausgabedatei.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <vector>

namespace forms {

namespace {
std::vector<Ausgabedatei*>& offene() {
    static std::vector<Ausgabedatei*> liste;
    return liste;
}
} // namespace

std::unique_ptr<Ausgabedatei> Ausgabedatei::Öffnen(const std::filesystem::path& d, Modus m) {
    std::FILE* f = std::fopen(d.c_str(), m == Modus::Output ? "wb" : "ab");
    if (!f) return nullptr;
    return std::unique_ptr<Ausgabedatei>(new Ausgabedatei(f, d));
}

Ausgabedatei::Ausgabedatei(std::FILE* datei, std::filesystem::path pfad)
    : datei_(datei), pfad_(std::move(pfad)) {
    offene().push_back(this);
}

Ausgabedatei::~Ausgabedatei() {
    Schließen();
    auto& l = offene();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

bool Ausgabedatei::Schreiben(std::string_view b) {
    if (!datei_) return false;
    const int fd = fileno(datei_);
    size_t geschrieben = 0;
    while (geschrieben < b.size()) {
        const ssize_t n = ::write(fd, b.data() + geschrieben, b.size() - geschrieben);
        if (n > 0) {
            geschrieben += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // A disk that fills up in mid-block keeps the block's start. The position after it,
            // less what got through, is where the block began, also when another handle appended
            // to the file meanwhile.
            const off_t ende = geschrieben > 0 ? lseek(fd, 0, SEEK_CUR) : -1;
            if (ende >= 0 && ftruncate(fd, ende - static_cast<off_t>(geschrieben)) == 0)
                lseek(fd, ende - static_cast<off_t>(geschrieben), SEEK_SET);
            return false;
        }
    }
    return true;
}

void Ausgabedatei::Schließen() {
    if (datei_) std::fclose(datei_);
    datei_ = nullptr;
}

void AlleDateienSchließen() {
    for (Ausgabedatei* d : offene()) d->Schließen();
}

} // namespace forms
