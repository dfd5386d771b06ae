#include "platform/Ausgabedatei.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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
    // Output does not empty the file on opening: cutting a file to nothing makes the system first wait
    // for its old bytes still on their way to the disk. The new bytes are written over the old ones
    // and what is left of those is cut off after the first write or at the close.
    const int fd =
        ::open(d.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (m == Modus::Append ? O_APPEND : 0), 0666);
    if (fd < 0) return nullptr;
    std::FILE* f = fdopen(fd, m == Modus::Output ? "wb" : "ab");
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<Ausgabedatei>(new Ausgabedatei(f, d));
}

Ausgabedatei::Ausgabedatei(std::FILE* datei, std::filesystem::path pfad)
    : datei_(datei), pfad_(std::move(pfad)) {
    offene().push_back(this);
    struct stat st;
    if (datei_ && !(fcntl(fileno(datei_), F_GETFL) & O_APPEND) && fstat(fileno(datei_), &st) == 0 &&
        S_ISREG(st.st_mode))
        alt_ = st.st_size;
}

Ausgabedatei::~Ausgabedatei() {
    Schließen();
    auto& l = offene();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void Ausgabedatei::AltesAbschneiden() {
    if (alt_ == 0) return;
    const int fd = fileno(datei_);
    const off_t hier = lseek(fd, 0, SEEK_CUR);
    if (hier >= 0 && hier < alt_) ftruncate(fd, hier);
    alt_ = 0;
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
            if (ende >= 0 && ftruncate(fd, ende - static_cast<off_t>(geschrieben)) == 0) {
                lseek(fd, ende - static_cast<off_t>(geschrieben), SEEK_SET);
                alt_ = 0;
            }
            return false;
        }
    }
    AltesAbschneiden();
    return true;
}

void Ausgabedatei::Schließen() {
    if (!datei_) return;
    AltesAbschneiden();
    std::fclose(datei_);
    datei_ = nullptr;
}

void AlleDateienSchließen() {
    for (Ausgabedatei* d : offene()) d->Schließen();
}

} // namespace plattform
