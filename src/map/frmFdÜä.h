#pragma once
// The colour editor of the overview: the player picks a field kind, sees its tile and mixes its
// colour from red, green and blue with three bars or three number boxes. The edits stay in a
// working copy until "OK".

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "map/Farbeditor.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

class frmFdÜä : public forms::Form {
public:
    frmFdÜä();
    void Form_Load() override;
    std::string Hilfethema() const override { return "Farben der Übersicht ändern"; }

    void lstFelder_Click();
    void txt_Change(QLineEdit* feld, QScrollBar* balken);
    void cmdOK_Click();
    void cmdZurücksetzen_Click();
    void cmdAbbrechen_Click();

    QLabel* picFeld;
    QListWidget* lstFelder;
    QScrollBar* hscAr;
    QScrollBar* hscAg;
    QScrollBar* hscAb;
    QLineEdit* txtRot;
    QLineEdit* txtGrün;
    QLineEdit* txtBlau;
    QLabel* picTest;
    forms::Schaltfläche* cmdOK;
    forms::Schaltfläche* cmdZurücksetzen;
    forms::Schaltfläche* cmdAbbrechen;

    Farbtabelle Arbeitsfarben;

private:
    void Balkenänderung(QScrollBar* balken, QLineEdit* feld);
    void Testfarbe();
    int Gewählt() const;
};
