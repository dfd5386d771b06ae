#include "savegame/Speicherziel.h"

#include <QSaveFile>
#include <QString>

namespace {

class Qt_Speicherziel : public Speicherziel {
public:
    explicit Qt_Speicherziel(const std::filesystem::path& pfad)
        : datei_(QString::fromStdString(pfad.string())) {}
    bool Öffnen() override { return datei_.open(QIODevice::WriteOnly); }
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
    QSaveFile datei_;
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
