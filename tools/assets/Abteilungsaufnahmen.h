#pragma once
// The page pictures of the departments, 110 to 148 but the map's and the battles': each brings the
// seeded game to the state its page explains and takes the window.

#include <QImage>

namespace aufnahme {

QImage IndustrieÜbersicht();
QImage Auflösen();
QImage Fabrikfenster();
QImage Fehlmarken();
QImage Erweitern();
QImage Sägewerk();
QImage Möbelfabrik();
QImage Textilfabrik();
QImage Bekleidungsfabrik();
QImage Stahlwerk();
QImage Metallwerke();
QImage Nahrungsmittelfabrik();
QImage Kapitol();
QImage Berufsschule();
QImage Arbeitswert();
QImage Universität();
QImage UniversitätVorhanden();
QImage Rangierbahnhof();
QImage Schiffswerft();
QImage Geleitschutz();
QImage GarnisonEinheiten();
QImage GarnisonUnterhalt();
QImage GarnisonOrdnung();
QImage GarnisonBedarf();
QImage Lagerhaus();
QImage Transport();
QImage TransportZeilen();
QImage Fertigwaren();
QImage Rohwaren();
QImage Technologien();
QImage Abschluss();
QImage Handelsbuch();
QImage Börse();
QImage Börsendetail();
QImage Kredit();
QImage Statistik();

} // namespace aufnahme
