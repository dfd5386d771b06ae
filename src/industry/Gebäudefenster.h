#pragma once
// What the building windows of the industry share: a fixed window 825 twips below the main window,
// beside the overview or over it; OK as the default and the cancel button, so Enter and Esc press
// it; F1 to the window's help topic; the hand over every picture that answers a click; and, but for
// the warehouse, the overview brought back when the window closes.

#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "forms/Strich.h"

#include <QLabel>
#include <functional>
#include <string>
#include <vector>

struct Gebäudeentwurf {
    const char* Caption;
    const char* Hilfethema;
    int Breite, Höhe;    // client area in twips
    int OkLeft, OkTop;   // cmdOK, 1455 × 495
    bool ZeigtIndustrie; // closing brings the overview back
    bool NebenIndustrie; // at the overview's right edge, else 660 twips right of the main window's left
};

class Gebäudefenster : public forms::Form {
public:
    explicit Gebäudefenster(const Gebäudeentwurf& entwurf);
    void Form_Unload(int& Cancel) override;
    std::string Hilfethema() const override { return hilfethema_; }

    void cmdOK_Click();

    forms::Schaltfläche* cmdOK;

protected:
    // Start-up steps 1 and 2: the background picture and the place.
    void Einrichten();
    // A picture box that answers a left click; Bilder() gives it its container picture (0: none, a
    // clickable label) and the hand.
    forms::Bildfeld* Bild(int left, int top, int breite, int höhe, int bild, std::function<void()> klick);
    // Every picture of Bild() gets its container picture and the hand as mouse pointer.
    void Bilder();
    // A label of the window's design.
    QLabel* Text(const QString& text, int left, int top, int breite, int höhe);

private:
    std::string hilfethema_;
    bool zeigtIndustrie_, nebenIndustrie_;
    struct Bildeintrag {
        forms::Bildfeld* feld;
        int bild;
    };
    std::vector<Bildeintrag> bilder_;
};

// Shows the lines whose bit is set (bit n = Line n, Linie(n)) and hides the others.
void LinienZeigen(const std::vector<forms::Strich*>& linien, uint32_t bits);
