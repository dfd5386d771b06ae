#pragma once
// The overview: the whole map at two pixels a field, in the overview colours of the field kinds or
// as the enemies' distribution. Opened from the map choice it is a plain preview of the map read
// last (Übersichtsaufruf 0). Opened from the map window (Übersichtsaufruf 1) it shows a dotted frame
// around the map view, a click moves the view there, and closing it only hides it.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "map/Uebersichtsrahmen.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollArea>
#include <cstdint>

struct Spielzustand;

// The picture of the map: field (x, y) is the 2 x 2 block at pixel (2x - 2, 2y - 2), in the colour
// that Übersichtspunktfarbe gives it.
QImage Übersichtsbild(const Spielzustand& s, bool feindverteilung);

class frmÜbersicht : public forms::Form {
public:
    frmÜbersicht();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Übersicht"; }

    // Moves the frame to the map window's view: the pixels under the old frame get their fields'
    // colours back, then the frame is drawn at the view's origin.
    void Fensterneusetzen();

    void cmdFarbenändern_Click();
    void optÜbersichtskarte_Click();
    void optFeindverteilung_Click();
    void picÜbersicht_MouseMove(int x, int y);
    void picÜbersicht_MouseDown(int x, int y);
    void Zeigerweg();

    forms::Schaltfläche* cmdFarbenändern;
    QRadioButton* optÜbersichtskarte;
    QRadioButton* optFeindverteilung;
    // The picture lies in a scroll area, which shows all of it unless the screen is too small.
    QScrollArea* Bildbereich;
    QLabel* picÜbersicht;
    QLabel* lblXAchse;
    QLabel* lblYAchse;
    QLabel* lblX;
    QLabel* lblY;

    Rahmenpunkte Rahmen{};

private:
    void Zeichnen();
    void RahmenZeichnen(int32_t X, int32_t Y);
    // Scrolls a picture larger than its window so that the frame can be seen.
    void RahmenZeigen();
    bool MitRahmen() const;

    QImage bild_;
    QPixmap hintergrund_;
    int32_t rahmenfarbe_ = 0;
};
