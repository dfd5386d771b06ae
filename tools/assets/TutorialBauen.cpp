// Makes Tutorial.lumo: the drawn buttons and arrows, and a picture of the game's own window for
// every page, taken offscreen in a scratch program folder with the built Tarvo.lumo, karten.lst,
// firmen.lst and tarvo.dox, scaled to the page's box. The same sources give the same file.
//   tutorial_bauen <Tutorial.lumo> <program folder with the game's data> <scratch folder>

#include "Tutorialbilder.h"

#include "forms/Register.h"
#include "forms/Twips.h"
#include "main/Abteilungsanschlüsse.h"
#include "platform/Host.h"
#include "platform/Programmordner.h"
#include "platform/Zufall.h"
#include "resources/Lumoformat.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(
            stderr,
            "Aufruf: tutorial_bauen <Tutorial.lumo> <Programmordner mit den Spieldaten> <Arbeitsordner>\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Meldungsfilter);
    QApplication app(argc, argv);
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

    std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
    aus << lumo::ContainerBauen(einträge);
    if (!aus) {
        std::fprintf(stderr, "tutorial_bauen: %s kann nicht geschrieben werden\n", argv[1]);
        return 1;
    }
    return 0;
}
