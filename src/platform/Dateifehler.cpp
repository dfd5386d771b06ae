#include "platform/Dateifehler.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace plattform {

namespace {

std::filesystem::path Ordner(const std::filesystem::path& datei) {
    return datei.has_parent_path() ? datei.parent_path() : std::filesystem::path(".");
}

bool NameZuLang(const std::filesystem::path& datei) {
    return long(datei.filename().native().size()) > Namensgrenze(Ordner(datei));
}

// The limit counts the closing zero byte.
bool PfadZuLang(const std::filesystem::path& datei) {
    long grenze = pathconf(Ordner(datei).c_str(), _PC_PATH_MAX);
    if (grenze <= 0) grenze = PATH_MAX;
    return long(datei.native().size()) >= grenze;
}

} // namespace

long Namensgrenze(const std::filesystem::path& ordner) {
    const long grenze = pathconf(ordner.c_str(), _PC_NAME_MAX);
    return grenze > 0 ? grenze : 255;
}

int Namenslänge(const std::filesystem::path& datei) {
    return NameZuLang(datei) || PfadZuLang(datei) ? ENAMETOOLONG : 0;
}

std::string Dateifehlergrund(const std::filesystem::path& datei, int fehlernummer) {
    switch (fehlernummer) {
    case 0:
        return {};
    case EACCES:
    case EPERM:
        return "Sie dürfen in diesen Ordner oder diese Datei nicht schreiben.";
    case EROFS:
        return "Das Laufwerk ist schreibgeschützt.";
    case ENOSPC:
    case EDQUOT:
        return "Auf dem Laufwerk ist kein Platz mehr frei.";
    case ENOENT:
        return "Den Ordner gibt es nicht.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist eine Datei, kein Ordner.";
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return "Unter diesem Namen steht schon ein Ordner.";
    case ENAMETOOLONG:
        return PfadZuLang(datei) && !NameZuLang(datei) ? "Der Pfad ist zu lang." : "Der Name ist zu lang.";
    case ELOOP:
        return "Der Pfad führt über zu viele Verknüpfungen.";
    case EBUSY:
    case ETXTBSY:
        return "Die Datei wird gerade benutzt.";
    case EMFILE:
    case ENFILE:
        return "Es sind zu viele Dateien geöffnet.";
    case ENOMEM:
        return "Es ist nicht genug Arbeitsspeicher frei.";
    case EIO:
        return "Das Laufwerk meldet einen Schreibfehler.";
    // Anything rarer in the system's own words, which it gives in English.
    default:
        return "Das System meldet: " + std::string(std::strerror(fehlernummer)) + ".";
    }
}

int Schreibprobe(const std::filesystem::path& datei, bool& angelegt) {
    // Not blocked by a pipe under that name that nobody reads.
    const int art = O_WRONLY | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(datei.c_str(), art | O_CREAT | O_EXCL, 0666);
    angelegt = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = ::open(datei.c_str(), art);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

bool Wiederholbar(int fehlernummer) {
    return fehlernummer == ENOSPC || fehlernummer == EDQUOT || fehlernummer == EIO;
}

} // namespace plattform
