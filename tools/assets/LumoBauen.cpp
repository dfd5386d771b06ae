// lumo_bauen: draws every picture of the game and packs them into Tarvo.lumo.
//   lumo_bauen <Tarvo.lumo>
//   lumo_bauen --bogen <kacheln.png> [--bilderbogen <bilder.png>]
// The same sources give the same bytes on every run.

#include "Bilder.h"
#include "Bogen.h"
#include "Kacheln.h"
#include "resources/Lumoformat.h"
#include "state/Feldwert.h"

#include <QBuffer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string Kodiert(const QImage& bild, const char* format) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, format)) throw std::runtime_error(std::string(format) + " nicht erzeugt");
    return bytes.toStdString();
}

std::string Png(const QImage& bild) {
    return Kodiert(bild, "PNG");
}

// The menu's background is decoded on the way to the first window: stored raw it takes a tenth of
// the time for 0.9 MB more. Only an opaque picture, as the raw format keeps no alpha.
constexpr int32_t Startbilder[] = {35};

bool Deckend(const QImage& bild) {
    const QImage mitAlpha = bild.convertToFormat(QImage::Format_ARGB32);
    return mitAlpha.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32) == mitAlpha;
}

std::string Eintrag(int32_t id, const QImage& bild) {
    if (std::ranges::find(Startbilder, id) != std::end(Startbilder) && Deckend(bild))
        return Kodiert(bild.convertToFormat(QImage::Format_RGB32), "PPM");
    return Png(bild);
}

std::vector<std::pair<int32_t, std::string>> AlleEinträge() {
    std::vector<std::pair<int32_t, std::string>> einträge;
    for (const auto& e : Bildtabelle) {
        const QImage bild = Bild(e);
        if (bild.width() != e.breite || bild.height() != e.höhe)
            throw std::runtime_error("Bild " + std::to_string(e.id) + " hat die falsche Größe");
        einträge.push_back({e.id, Eintrag(e.id, bild)});
    }
    for (int32_t wert : AlleFeldwerte()) einträge.push_back({wert, Png(Kachel(wert))});
    return einträge;
}

// Written beside the target and renamed over it, so a failed run leaves no half container.
void Schreiben(const std::filesystem::path& ziel, const std::string& bytes) {
    const auto neu = std::filesystem::path(ziel).concat(".neu");
    {
        std::ofstream aus(neu, std::ios::binary | std::ios::trunc);
        aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!aus) throw std::runtime_error("Kann " + neu.string() + " nicht schreiben");
    }
    std::filesystem::rename(neu, ziel);
}

bool BildSpeichern(const QImage& bild, const char* datei) {
    if (bild.save(QString::fromLocal8Bit(datei), "PNG")) return true;
    std::fprintf(stderr, "lumo_bauen: kann %s nicht schreiben\n", datei);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 2 && args[0] == "--bogen") {
            bool gut = BildSpeichern(Kachelbogen(), argv[2]);
            if (args.size() >= 4 && args[2] == "--bilderbogen")
                gut = BildSpeichern(Bilderbogen(), argv[4]) && gut;
            return gut ? 0 : 1;
        }
        if (args.size() != 1 || args[0].starts_with("-")) {
            std::fprintf(
                stderr,
                "Aufruf: lumo_bauen <Tarvo.lumo> | --bogen <kacheln.png> [--bilderbogen <bilder.png>]\n");
            return 2;
        }
        Schreiben(args[0], lumo::ContainerBauen(AlleEinträge()));
    } catch (const std::exception& f) {
        std::fprintf(stderr, "lumo_bauen: %s\n", f.what());
        return 1;
    }
    return 0;
}
