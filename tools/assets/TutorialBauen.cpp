// Makes Tutorial.lumo: the drawn buttons and arrows, and a picture of the game's own window for
// every page, taken offscreen in a scratch program folder with the built Tarvo.lumo, karten.lst,
// firmen.lst and tarvo.dox, scaled to the page's box. The same sources give the same file.
// The pictures are taken under the game's application set-up; the caption widths measured in the
// game (beschriftungen_messen) must come out the same in them, or nothing is written.
//   tutorial_bauen <Tutorial.lumo> <program folder with the game's data> <scratch folder>
//                  <caption widths of the game>

#include "Aufnahmehilfen.h"
#include "Tutorialbilder.h"

#include "forms/Anwendung.h"
#include "forms/Register.h"
#include "forms/Twips.h"
#include "main/Abteilungsanschlüsse.h"
#include "platform/Host.h"
#include "platform/Programmordner.h"
#include "platform/Zufall.h"
#include "resources/Lumoformat.h"

#include <QApplication>
#include <QStyle>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

// The game asks nobody anything here: every box is answered at once, nothing is started or printed.
class Stillhost : public plattform::Host {
public:
    plattform::Antwort Meldung(const std::string&, plattform::Knöpfe, plattform::Symbol,
                               const std::string&) override {
        return plattform::Antwort::OK;
    }
    std::string Eingabe(const std::string&, const std::string&, const std::string&) override {
        return "Tutor";
    }
    std::string SpeichernDialog(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    std::string ÖffnenDialog(const std::string&, const std::string&) override { return {}; }
    bool ProgrammStarten(const std::string&, const std::vector<std::string>&) override { return true; }
    bool DateimanagerStarten(const std::string&) override { return true; }
    void HilfeAnzeigen(const std::string&, const std::string&) override {}
    bool DruckerEingerichtet() override { return true; }
    bool Drucken(const plattform::Druckauftrag&) override { return true; }
    void ModalZeigen(forms::Form& fenster) override { fenster.show(); }
    [[noreturn]] void Beenden(int code) override {
        std::fprintf(stderr, "tutorial_bauen: das Spiel wollte enden (%d)\n", code);
        std::exit(1);
    }
};

// The same draws at every build: seeded once, never from the clock.
class FesterZufall : public plattform::Zufall {
public:
    double Rnd() override { return quelle_.Rnd(); }
    void Randomize() override {}

private:
    plattform::Uhrzufall quelle_{20240611};
};

// The offscreen platform tells of every raise it cannot do; the build log needs none of that.
void Meldungsfilter(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (text.startsWith("This plugin does not support")) return;
    std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(art, ort, text)));
}

void Bereitlegen(const std::filesystem::path& daten, const std::filesystem::path& ordner) {
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    for (const char* name : {"Tarvo.lumo", "karten.lst", "firmen.lst", "tarvo.dox", "doxhilfe.dox"})
        std::filesystem::copy_file(daten / name, ordner / name);
    for (const char* name : {"punkte.lst", "sonderer.lst"}) std::ofstream(ordner / name);
}

// Compares the style and the caption widths of the game, one a line as beschriftungen_messen
// writes them, with those of the pictures; the first difference in German, nothing when all agree.
std::optional<std::string> BeschriftungenPrüfen(const std::filesystem::path& datei) {
    std::ifstream ein(datei);
    if (!ein) return datei.string() + " fehlt";
    const auto& gemessen = aufnahme::GemesseneBeschriftungen();
    std::string wort;
    int zeilen = 0;
    while (ein >> wort) {
        std::string rest;
        std::getline(ein, rest);
        if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        ++zeilen;
        if (wort == "Stil") {
            const std::string stil = QApplication::style()->name().toStdString();
            if (stil != rest) return "die Bilder haben den Stil " + stil + ", das Spiel " + rest;
            continue;
        }
        const auto bild = gemessen.find(QString::fromStdString(rest));
        if (bild == gemessen.end()) return "„" + rest + "“ steht in keinem Bild";
        if (std::to_string(bild->second) != wort)
            return "„" + rest + "“ ist in den Bildern " + std::to_string(bild->second) +
                   " Pixel breit, im Spiel " + wort;
    }
    if (zeilen == 0) return datei.string() + " ist leer";
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "Aufruf: tutorial_bauen <Tutorial.lumo> <Programmordner mit den Spieldaten> "
                             "<Arbeitsordner> <Beschriftungsbreiten des Spiels>\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Meldungsfilter);
    QApplication app(argc, argv);
    forms::AnwendungEinrichten(app);
    const std::filesystem::path ziel = argv[1];
    const std::filesystem::path ordner = argv[3];
    Stillhost host;
    plattform::HostSetzen(&host);
    FesterZufall zufall;
    plattform::ZufallSetzen(&zufall);
    AbteilungsfensterAnschließen();

    std::vector<std::pair<int32_t, std::string>> einträge = Knopfbilder();
    try {
        Bereitlegen(argv[2], ordner);
        plattform::ProgrammordnerSetzen(ordner);
        std::map<int, tutorial::Kasten> kästen;
        for (const auto& seite : tutorial::Seitentabelle())
            for (const auto& b : seite.bilder) kästen[b.id] = b.kasten;
        for (const Aufnahme& a : Aufnahmen()) {
            const tutorial::Kasten& kasten = kästen.at(a.id);
            // Down to the box, never up: a small window keeps its own pixels.
            QImage bild = a.aufnehmen();
            const QSize box(forms::Px(kasten.breite), forms::Px(kasten.höhe));
            if (bild.width() > box.width() || bild.height() > box.height())
                bild = bild.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            einträge.push_back({a.id, Png(bild.convertToFormat(QImage::Format_RGB32))});
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tutorial_bauen: %s\n", e.what());
        return 1;
    }
    forms::AlleEntladen();
    plattform::ZufallSetzen(nullptr);
    std::filesystem::remove_all(ordner);
    if (const auto fehler = BeschriftungenPrüfen(argv[4])) {
        std::fprintf(stderr, "tutorial_bauen: %s: die Bilder sind nicht wie im Spiel eingerichtet\n",
                     fehler->c_str());
        return 1;
    }

    std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
    aus << lumo::ContainerBauen(einträge);
    if (!aus) {
        std::fprintf(stderr, "tutorial_bauen: %s kann nicht geschrieben werden\n", argv[1]);
        return 1;
    }
    return 0;
}
