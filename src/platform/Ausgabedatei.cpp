#include "platform/Ausgabedatei.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace plattform {

namespace {
std::vector<Ausgabedatei*>& offene() {
    static std::vector<Ausgabedatei*> liste;
    return liste;
}
} // namespace

std::unique_ptr<Ausgabedatei> Ausgabedatei::Öffnen(const std::filesystem::path& d, Modus m) {
    std::FILE* f = std::fopen(d.c_str(), m == Modus::Output ? "wb" : "ab");
    if (!f) return nullptr;
    // Unbuffered: a failed write leaves nothing behind that a retry would write twice.
    std::setvbuf(f, nullptr, _IONBF, 0);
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
    struct stat vorher;
    const bool regulär = fstat(fileno(datei_), &vorher) == 0 && S_ISREG(vorher.st_mode);
    if (std::fwrite(b.data(), 1, b.size(), datei_) != b.size()) {
        std::clearerr(datei_);
        // A disk that fills up in mid-line keeps the line's start: cut it off again, so that a
        // retry does not write it twice.
        if (regulär && ftruncate(fileno(datei_), vorher.st_size) == 0)
            fseeko(datei_, vorher.st_size, SEEK_SET);
        return false;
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

} // namespace plattform
