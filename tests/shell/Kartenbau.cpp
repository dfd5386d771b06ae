#include "Kartenbau.h"

#include "shell/Startdateien.h"
#include "state/Feldwert.h"

#include "resources/Lumoformat.h"

#include <QBuffer>
#include <QImage>
#include <fstream>

int32_t Eigen(int art) {
    return FeldwertBilden({Spieler, art, 0});
}

int32_t EigenMitGleis(int art) {
    return FeldwertBilden({Spieler, art, 2});
}

int32_t Feindland(int e, int art) {
    return FeldwertBilden({e, art, 0});
}

Karte Testkarte(const std::string& name, int breite, int höhe, std::initializer_list<Feldsetzung> felder,
                Kartenart art) {
    Karte k;
    k.Name = name;
    k.Art = art;
    k.Breite = breite;
    k.Höhe = höhe;
    k.Zusatzwert = 7;
    k.Felder.assign(static_cast<size_t>(breite) * höhe, Eigen(Feldart::Land));
    for (const auto& f : felder) k.Felder[static_cast<size_t>(f.y - 1) * breite + (f.x - 1)] = f.wert;
    return k;
}

Karte Spielbarkarte(const std::string& name, Kartenart art) {
    return Testkarte(name, 15, 10, {{15, 10, Feindland(1)}, {5, 5, Eigen(Feldart::Hauptstadt)}}, art);
}

std::string Katalog(std::initializer_list<Karte> karten) {
    std::string text;
    for (const auto& k : karten) text += EintragText(k);
    return text;
}

void KatalogSchreiben(const std::filesystem::path& ordner, const std::string& text) {
    std::ofstream(ordner / "karten.lst", std::ios::binary) << text;
}

void PflichtdateienAnlegen(const std::filesystem::path& ordner) {
    for (auto name : Pflichtdateien) std::ofstream(ordner / std::string(name), std::ios::binary) << "";
    std::ofstream(ordner / "firmen.lst", std::ios::binary)
        << "5\r\nAlpha\r\nBeta\r\nGamma\r\nDelta\r\nEpsilon\r\n";
    KatalogSchreiben(ordner, Katalog({Spielbarkarte("Insel")}));
    BildcontainerAnlegen(ordner, BenötigteBilder(), "tarvo.lumo");
}

void BildcontainerAnlegen(const std::filesystem::path& ordner, const std::vector<int32_t>& ids,
                          const std::string& name) {
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    std::vector<std::pair<int32_t, std::string>> einträge;
    for (int32_t id : ids) einträge.push_back({id, png.toStdString()});
    std::ofstream(ordner / name, std::ios::binary) << lumo::ContainerBauen(einträge);
}
