#include "tutorial/frmIndex.h"

#include "tutorial/Klickfeld.h"
#include "tutorial/Tutorial.h"
#include "tutorial/frmHaupt.h"

#include <QTimer>

namespace tutorial {

using namespace std::string_view_literals;

const std::array<Indexzeile, 64> Indexzeilen = {{
    {40, "Bankwesen (Teil 1)"sv},
    {41, "Bankwesen (Teil 2)"sv},
    {42, "Bankwesen (Teil 3)"sv},
    {15, "Bekleidungsfabrik"sv},
    {20, "Berufsschule (Teil 1)"sv},
    {21, "Berufsschule (Teil 2)"sv},
    {47, "Besondere Ereignisse"sv},
    {46, "Bisherige Meldungen anzeigen"sv},
    {57, "Editor"sv},
    {58, "Editor-Menüs (Teil 1)"sv},
    {59, "Editor-Menüs (Teil 2)"sv},
    {10, "Einheit auflösen"sv},
    {55, "Farben der Übersichtskarte ändern"sv},
    {61, "Felder ersetzen"sv},
    {28, "Garnison (Teil 1)"sv},
    {29, "Garnison (Teil 2)"sv},
    {30, "Garnison (Teil 3)"sv},
    {31, "Garnison (Teil 4)"sv},
    {48, "Gespeichertes beim Rundenüberlauf"sv},
    {62, "Größe ändern"sv},
    {38, "Handelsbuch (Teil 1)"sv},
    {39, "Handelsbuch (Teil 2)"sv},
    {5, "Haupt-Menü (Teil 1)"sv},
    {6, "Haupt-Menü (Teil 2)"sv},
    {7, "Haupt-Menü (Teil 3)"sv},
    {8, "Haupt-Menü (Teil 4)"sv},
    {64, "Hilfe zu Tarvo"sv},
    {56, "Höhe und Breite"sv},
    {63, "Tarvo beenden"sv},
    {9, "Industrie (Teil 1)"sv},
    {11, "Industrie (Teil 2)"sv},
    {50, "Info"sv},
    {1, "Intro"sv},
    {19, "Kapitol"sv},
    {51, "Karte (Teil 1)"sv},
    {52, "Karte (Teil 2)"sv},
    {53, "Karte (Teil 3)"sv},
    {60, "Karte prüfen"sv},
    {4, "Karte wählen"sv},
    {32, "Lagerhaus"sv},
    {17, "Metallwerke"sv},
    {13, "Möbelfabrik"sv},
    {18, "Nahrungsmittelfabrik"sv},
    {3, "Neues Spiel"sv},
    {27, "Ölraffinerie"sv},
    {49, "Punkte"sv},
    {24, "Rangierbahnhof"sv},
    {12, "Sägewerk"sv},
    {25, "Schiffswerft (Teil 1)"sv},
    {26, "Schiffswerft (Teil 2)"sv},
    {43, "Schlachtergebnis (Einheiten)"sv},
    {44, "Schlachtergebnis (Schiffe)"sv},
    {16, "Stahlwerk"sv},
    {2, "Starten und Anfangsmenü"sv},
    {45, "Statistik"sv},
    {37, "Technologien"sv},
    {14, "Textilfabrik"sv},
    {33, "Transportwesen (Teil 1)"sv},
    {34, "Transportwesen (Teil 2)"sv},
    {54, "Übersicht"sv},
    {22, "Universität (Teil 1)"sv},
    {23, "Universität (Teil 2)"sv},
    {35, "Warenkauf / Warenverkauf (Teil 1)"sv},
    {36, "Warenkauf / Warenverkauf (Teil 2)"sv},
}};

frmIndex::frmIndex(frmHaupt& rahmen) : Rollfenster(&rahmen, 13815, 30700, 480), rahmen_(rahmen) {
    for (size_t zeile = 0; zeile < Indexzeilen.size(); ++zeile) {
        const auto& [seite, titel] = Indexzeilen[zeile];
        auto* l = new Klickfeld(QString::fromUtf8(titel.data(), static_cast<int>(titel.size())), Innen);
        l->setFont(Schrift(18, true, true));
        l->Farbe(Hellrot);
        // Neighbouring rows overlap by 75 twips; the panel cuts the last one short.
        Platzieren(l, 0, 480 * static_cast<int>(zeile), 13605, 555);
        l->MouseMove = [this, s = seite] { lblIndex_MouseMove(s); };
        l->MouseDown = [this, s = seite] { lblIndex_MouseDown(s); };
        l->Click = [this, s = seite] { lblIndex_Click(s); };
        lblIndex[seite] = l;
    }
}

void frmIndex::lblIndex_MouseMove(int Index) {
    for (int k = 1; k <= 64; ++k) lblIndex[k]->Farbe(k == Index ? Gelb : Hellrot);
}

void frmIndex::lblIndex_MouseDown(int Index) {
    lblIndex[Index]->Farbe(Hellgrün);
}

void frmIndex::lblIndex_Click(int Index) {
    if (Index == 64) {
        rahmen_.imgZurück->show();
        rahmen_.imgWeiter->hide();
    } else if (Index >= 2) {
        rahmen_.imgZurück->show();
    }
    werte().Seite = static_cast<int16_t>(Index - 1);
    Timer->stop();
    done(Index); // the index is gone before the page is shown
    rahmen_.imgWeiter_Click();
}

} // namespace tutorial
