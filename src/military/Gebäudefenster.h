#pragma once
// What the garrison and the shipyard share as building windows of the industry window: two tabs and
// an OK button below them that is the default and the cancel button, the place beside the main
// window, the tab the industry window's Tag names, and the "Noch nötig:" figure of an assignment.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "military/Zuweisungen.h"

#include <QLabel>
#include <QTabWidget>
#include <string>

class Gebäudefenster : public forms::Form {
public:
    // A client area of breite × höhe twips: the tab control fills it but for the OK button below.
    Gebäudefenster(const char* caption, int breite, int höhe, const char* tab0, const char* tab1);
    bool Form_KeyDown(int KeyCode, int Shift) override;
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
    // The need, what is assigned and what is missing, dark red above 0.
    static void BedarfZeigen(const Bedarfsstand& stand, QLabel* benötigt, QLabel* vorhanden,
                             QLabel* nochNötig);
    static void Zahl(QLabel* l, int64_t wert);
};
