#include "savegame/Speicherziel.h"

#include "platform/Dateifehler.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// QSaveFile replaces an existing file by way of a sibling named like it with seven characters more.
// For a name that near the folder's limit no such sibling can be made, and a second save under the
// name of the first would fail. Such a save goes to a short sibling of its own, renamed over the
// target once it is in place.
std::filesystem::path Umweg(const std::filesystem::path& pfad) {
    std::error_code f;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(pfad, f))) return {};
    const std::filesystem::path ordner = pfad.parent_path();
    if (long(pfad.filename().native().size()) + 7 <= plattform::Namensgrenze(ordner)) return {};
    return ordner / (".Tarvo-" + std::to_string(getpid()) + ".sav");
}

QString Dateiname(const std::filesystem::path& pfad) {
    return QString::fromStdString(pfad.string());
}

class Qt_Speicherziel : public Speicherziel {
public:
    explicit Qt_Speicherziel(const std::filesystem::path& pfad)
        : pfad_(pfad), umweg_(Umweg(pfad)), datei_(Dateiname(umweg_.empty() ? pfad_ : umweg_)) {}
    bool Öffnen() override {
        errno = 0;
        // What QSaveFile tests of its target, it tests of the sibling on the detour.
        if (!umweg_.empty() && access(pfad_.c_str(), W_OK) != 0) {
            fehler_ = errno;
            return false;
        }
        if (datei_.open(QIODevice::WriteOnly)) {
            if (!umweg_.empty()) datei_.setPermissions(QFile::permissions(Dateiname(pfad_)));
            return true;
        }
        // errno is still the failed creation's, as QSaveFile itself relies on; a folder or a
        // write-protected file in the target's place it refuses by its own test, without one.
        fehler_ = errno;
        std::error_code f;
        if (std::filesystem::is_directory(pfad_, f))
            fehler_ = EISDIR;
        else if (fehler_ == 0 && std::filesystem::exists(pfad_, f))
            fehler_ = EACCES;
        return false;
    }
    int Fehlernummer() const override { return fehler_; }
    bool Schreiben(std::string_view b) override {
        return datei_.write(b.data(), qint64(b.size())) == qint64(b.size());
    }
    bool Festschreiben() override {
        errno = 0;
        if (!datei_.commit()) {
            // errno is the failed link's or rename's, QFileDevice::error() only says that it was one.
            // Where errno is lost, the length is the one refusal the game can see for itself.
            fehler_ = errno != 0 ? errno : plattform::Namenslänge(pfad_);
            return false;
        }
        if (umweg_.empty() || std::rename(umweg_.c_str(), pfad_.c_str()) == 0) return true;
        fehler_ = errno;
        std::error_code f;
        std::filesystem::remove(umweg_, f);
        return false;
    }
    void Verwerfen() override {
        if (!datei_.isOpen()) return;
        datei_.cancelWriting();
        datei_.commit(); // only removes the temporary file after cancelWriting
    }

private:
    std::filesystem::path pfad_, umweg_;
    QSaveFile datei_;
    int fehler_ = 0;
};

Speicherzielhersteller& hersteller() {
    static Speicherzielhersteller h;
    return h;
}

} // namespace

std::unique_ptr<Speicherziel> Dateiziel(const std::filesystem::path& pfad) {
    return std::make_unique<Qt_Speicherziel>(pfad);
}

std::unique_ptr<Speicherziel> SpeicherzielFür(const std::filesystem::path& pfad) {
    return hersteller() ? hersteller()(pfad) : Dateiziel(pfad);
}

void SpeicherzielherstellerSetzen(Speicherzielhersteller h) {
    hersteller() = std::move(h);
}
