#include "shell/Endfenster.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"

Endfenster::Endfenster(const char* caption, const char* thema, std::initializer_list<const char*> texte,
                       int obenTwips)
    : forms::Form(forms::Rahmen::Werkzeug), thema_(thema) {
    Caption(caption);
    int top = obenTwips;
    for (const char* t : texte) {
        QLabel* l = forms::Beschriftung(Fläche(), t, 240, top, Breite - 480, 255);
        l->setAlignment(Qt::AlignCenter);
        top += 375;
    }
    knopfTop_ = top + 240;
    cmdZumHauptmenü = forms::Farbknopf(Fläche(), "Zum Hauptmenü", Breite / 2 - 975, knopfTop_, 1950, 435);
    FlächeTwips(Breite, knopfTop_ + 435 + 240);
    QObject::connect(cmdZumHauptmenü, &QPushButton::clicked, [this] { cmdZumHauptmenü_Click(); });
}

void Endfenster::Form_Load() {
    forms::Hintergrund(*this);
    forms::Zentrieren(*this);
}

void Endfenster::cmdZumHauptmenü_Click() {
    forms::Unload(*this);
}
