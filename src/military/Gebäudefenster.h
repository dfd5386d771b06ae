#pragma once
// What the garrison and the shipyard share as building windows of the industry window: two tabs and
// an OK button below them that is the default and the cancel button, the place beside the main
// window, the tab the industry window's Tag names, and the pieces both lay out alike (order rows,
// the building's picture, cost pictures with their shortage lines, the need of an assignment).

#include "forms/Auftragsregler.h"
#include "forms/Bildfeld.h"
#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "forms/Strich.h"
#include "military/Zuweisungen.h"

#include <QLabel>
#include <QTabWidget>
#include <initializer_list>
#include <string>
#include <utility>

class Gebäudefenster : public forms::Form {
public:
    // A client area of breite × höhe twips: the tab control fills it but for the OK button below.
    Gebäudefenster(const char* caption, int breite, int höhe, const char* tab0, const char* tab1);
    // Every way of closing shows the industry window again (not while it closes this one itself).
    void Form_Unload(int& Cancel) override;

    void cmdOK_Click();

    QTabWidget* Tabs;
    forms::Schaltfläche* cmdOK;

protected:
    QWidget* Tab(int i) const { return Tabs->widget(i); }
    // Start-up steps of every building window: the background, then 825 twips below and 660 right
    // of the main window's top-left corner.
    void HintergrundUndPlatz();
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
    // Container pictures into picture boxes, with the hand pointer over them.
    static void Bilder(std::initializer_list<std::pair<forms::Bildfeld*, int>> bilder);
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
