#pragma once
// The motifs painted on the tiles' ground, in tile coordinates (0..64).

#include <QPainter>
#include <cstdint>

enum class Vorkommen { Kohle, Eisen, Gold };

void Hügelkuppen(QPainter& p, QColor hell, QColor dunkel);
void Berggipfel(QPainter& p);
void Lagerstätte(QPainter& p, Vorkommen v, QPointF ort);
void Bohrturm(QPainter& p, QPointF fuß);
void Schneeflecken(QPainter& p);
void Dünen(QPainter& p);
void Sumpflöcher(QPainter& p);
void Häuser(QPainter& p, bool umDieMitte);
void Palast(QPainter& p);
void Büsche(QPainter& p);
void Waldbäume(QPainter& p);
void Ährenreihen(QPainter& p);
void Obstbäume(QPainter& p);
void Kuh(QPainter& p, QPointF ort, bool nachRechts);
void Koppel(QPainter& p);
void Pferd(QPainter& p, QPointF ort, bool nachRechts, QColor fell);
void Schaf(QPainter& p, QPointF ort);
void Baumwollreihen(QPainter& p);
void Anleger(QPainter& p);
