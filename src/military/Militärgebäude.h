#pragma once
// What the garrison and the shipyard share beyond every building window of the industry window:
// two tabs above the OK button, the tab the industry window's Tag names, and the pieces both lay out
// alike (order rows, the building's picture, cost pictures with their shortage lines, the need of an
// assignment).

#include "forms/Auftragsregler.h"
#include "forms/Bildfeld.h"
#include "forms/Strich.h"
#include "industry/Gebäudefenster.h"
#include "military/Zuweisungen.h"

#include <QLabel>
#include <QTabWidget>
#include <initializer_list>
#include <utility>

class Militärgebäude : public Gebäudefenster {
public:
    Militärgebäude(const char* caption, const char* hilfethema, const char* tab0, const char* tab1);

    QTabWidget* Tabs;

protected:
    QWidget* Tab(int i) const { return Tabs->widget(i); }
    // The last start-up step: the tab the industry window's Tag names (1 after a disbanding).
    void TabWählen();

    // An order row of tab 0: the button that fills the panel, the slider 0..10 and its count.
    struct Bestellzeile {
        forms::Schaltfläche* knopf;
        forms::Auftragsregler* regler;
        QLabel* anzahl;
    };
    static Bestellzeile BestellzeileBauen(QWidget* seite, const QString& text, int top);
    // The building's picture right of the order rows, with the lines that divide tab 0.
    static QLabel* GebäudebildBauen(QWidget* seite);
    // A cost picture with its quantity beside it and its shortage line below; a click writes wort
    // into the main window's info line.
    struct Kostenfeld {
        forms::Bildfeld* bild;
        QLabel* menge;
        forms::Strich* linie;
    };
    static Kostenfeld KostenfeldBauen(QWidget* seite, int left, int top, std::string wort);
    // Container pictures into the cost pictures, with the hand pointer over them.
    static void Kostenbilder(std::initializer_list<std::pair<forms::Bildfeld*, int>> bilder);
    // "<was> benötigt:", "<was> vorhanden:" and "Noch nötig:" right of the assignment sliders.
    struct Bedarfsfeld {
        QLabel* benötigt;
        QLabel* vorhanden;
        QLabel* nochNötig;
    };
    static Bedarfsfeld BedarfsfeldBauen(QWidget* seite, const QString& was);
    // The need, what is assigned and what is missing, dark red above 0.
    static void BedarfZeigen(const Bedarfsstand& stand, const Bedarfsfeld& feld);

    static QLabel* Wert(QWidget* seite, int left, int top, int breite);
    static void Zahl(QLabel* l, int64_t wert);
};
