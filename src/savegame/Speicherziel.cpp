#include "savegame/Speicherziel.h"

#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <system_error>

namespace {

class Qt_Speicherziel : public Speicherziel {
public:
    explicit Qt_Speicherziel(const std::filesystem::path& pfad)
        : pfad_(pfad), datei_(QString::fromStdString(pfad.string())) {}
    bool Öffnen() override {
        errno = 0;
        if (datei_.open(QIODevice::WriteOnly)) return true;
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
    bool Festschreiben() override { return datei_.commit(); }
    void Verwerfen() override {
        if (!datei_.isOpen()) return;
        datei_.cancelWriting();
        datei_.commit(); // only removes the temporary file after cancelWriting
    }

private:
    std::filesystem::path pfad_;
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
