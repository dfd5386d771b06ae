#pragma once
// What the three end windows share: a tool window with its texts and "Zum Hauptmenü", the background
// when the player wants backgrounds, and the window's help topic.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"

#include <QLabel>
#include <initializer_list>

class Endfenster : public forms::Form {
public:
    Endfenster(const char* caption, const char* thema, std::initializer_list<const char*> texte,
               int obenTwips);
    void Form_Load() override;
    std::string Hilfethema() const override { return thema_; }

    // Closes the window; the state stays as it is.
    void cmdZumHauptmenü_Click();

    forms::Schaltfläche* cmdZumHauptmenü;

protected:
    static constexpr int Breite = 6735;
    // The top of the buttons' row.
    int KnopfTop() const { return knopfTop_; }

private:
    std::string thema_;
    int knopfTop_;
};
