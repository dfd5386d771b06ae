#pragma once
// The tutorial's frame window: the start menu on the game's background picture above, the strip
// with the back, end and forward buttons and "Zurück zum Menü" below.

#include "tutorial/Bildvorrat.h"
#include "tutorial/Navigation.h"

#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <vector>

class QLabel;

namespace tutorial {

class Bildknopf;
class Klickfeld;
class Seite;

class frmHaupt : public QWidget, private Seitenwechsel {
public:
    frmHaupt();
    ~frmHaupt() override;

    void Form_Load();
    void Form_MouseMove();

    // The page steps, each under the wait pointer but "Zurück zum Menü". The pages lie over
    // picHaupt inside this window, so that the start menu cannot be clicked while one is shown.
    void imgWeiter_Click();
    void imgZurück_Click();
    void lblZzM_Click();
    void imgEnde_Click();

    void imgZurück_MouseDown();
    void imgZurück_MouseMove();
    void imgEnde_MouseDown();
    void imgEnde_MouseMove();
    void imgWeiter_MouseDown();
    void imgWeiter_MouseMove();
    void lblZzM_MouseDown();
    void lblZzM_MouseMove();

    void lblTutorial_Click();
    void lblHauptmenü_Click();
    void lblKarte_Click();
    void lblEditor_Click();
    void lblIndex_Click();
    void lblBeschreibung_Click();
    // Every menu entry: the one under the pointer yellow, the others light red; a press light green.
    void Menüeintrag_MouseMove(Klickfeld* eintrag);
    void Menüeintrag_MouseDown(Klickfeld* eintrag);

    QLabel* picHaupt = nullptr;
    QLabel* lblWillkommen = nullptr;
    QWidget* linWillkommen = nullptr;
    QLabel* lblText = nullptr;
    Klickfeld* lblTutorial = nullptr;
    Klickfeld* lblHauptmenü = nullptr;
    Klickfeld* lblKarte = nullptr;
    Klickfeld* lblEditor = nullptr;
    Klickfeld* lblIndex = nullptr;
    Klickfeld* lblBeschreibung = nullptr;
    QWidget* Line1 = nullptr;
    Bildknopf* imgZurück = nullptr;
    Bildknopf* imgEnde = nullptr;
    Bildknopf* imgWeiter = nullptr;
    Klickfeld* lblZzM = nullptr;

    // The six entries in their order from the top.
    std::array<Klickfeld*, 6> Menüeinträge() const;

    // The open page n, or nullptr; the numbers of the open pages.
    Seite* Seitenfenster(int n) const;
    std::vector<int> OffeneSeiten() const;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void SeiteÖffnen(int n) override;
    void SeiteSchließen(int n) override;
    void ZurückZeigen(bool sichtbar) override;
    void WeiterZeigen(bool sichtbar) override;

    Bildvorrat bildvorrat_; // before the pages: they are made from it
    std::map<int, std::unique_ptr<Seite>> seiten_;

    // Sets the three buttons to their pictures and "Zurück zum Menü" to its colour.
    void Leiste(int zurück, int ende, int weiter, const QColor& zzm);
};

// The welcome text of the start menu.
extern const char* const Willkommenstext;

// The program's entry: checks the tutorial's container, then shows the frame window centred on the
// screen after its start-up. Nothing, after a message, when Tutorial.lumo is missing or broken.
std::unique_ptr<frmHaupt> Main();

// True when Tutorial.lumo is in the program folder and readable; otherwise tells the player.
bool ContainerPrüfen();

} // namespace tutorial
