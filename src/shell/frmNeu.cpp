#include "shell/frmNeu.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "forms/Titelleiste.h"
#include "platform/Host.h"
#include "platform/Zufall.h"
#include "shell/Kartenleser.h"
#include "shell/SpielBeginnen.h"
#include "shell/frmKartewählen.h"
#include "shell/frmMenü.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

frmNeu::frmNeu() : forms::Form(forms::Rahmen::Fest) {
    Caption("Tarvo: Neu");
    FlächeTwips(7935, 3975);
    const QFont groß = forms::Schrift("MS Sans Serif", 24);
    cmdZufälligeKarte = forms::Farbknopf(Fläche(), "Spiel mit zufälliger Karte starten", 360, 240, 7215, 735);
    cmdKartewählen = forms::Farbknopf(Fläche(), "Karte wählen", 360, 1215, 7215, 735);
    cmdNeueKarteerstellen = forms::Knopf(Fläche(), "Neue Karte erstellen", 360, 2190, 7215, 735);
    for (auto* k : {cmdZufälligeKarte, cmdKartewählen, cmdNeueKarteerstellen}) {
        k->setFont(groß);
        forms::SchriftEinpassen(k, k->text());
    }
    cmdNeueKarteerstellen->setEnabled(false);
    cmdZurück = forms::Farbknopf(Fläche(), "Zurück", 360, 3240, 1815, 375);
    cmdZurück->setFont(forms::Schrift("MS Sans Serif", 8.25, true));

    QObject::connect(cmdZufälligeKarte, &QPushButton::clicked, [this] { cmdZufälligeKarte_Click(); });
    QObject::connect(cmdKartewählen, &QPushButton::clicked, [this] { cmdKartewählen_Click(); });
    QObject::connect(cmdZurück, &QPushButton::clicked, [this] { cmdZurück_Click(); });
    Abbruchknopf(cmdZurück);
}

void frmNeu::Form_Load() {
    forms::TitelAnmelden(*this);
    Hintergrundbild(forms::Containerbild(36));
    for (Feind e : Alle<Feind>()) spiel().FeindVorhanden[e] = 0;
    HauptstadtVorhanden = 0;
    forms::Zentrieren(*this);
    cmdZufälligeKarte->setFocus();
}

void frmNeu::Form_Unload(int&) {
    if (laufzeit().NeuWeiter == 0)
        forms::Show<frmMenü>();
    else
        laufzeit().NeuWeiter = 0;
}

void frmNeu::cmdZufälligeKarte_Click() {
    forms::Sanduhrzeit sanduhr;
    const auto katalog = KatalogLesen();
    const auto lesung = katalog ? ZufallskarteEinlesen(spiel(), *katalog, plattform::zufall()) : std::nullopt;
    if (!lesung) {
        sanduhr.Ende();
        plattform::host().Meldung(katalog ? KeineSpielbareKarteText : KatalogFehlerText,
                                  plattform::Knöpfe::OK, plattform::Symbol::Ausruf, KartenfehlerTitel);
        return;
    }
    HauptstadtVorhanden = lesung->HauptstadtVorhanden;
    SpielBeginnen();
    laufzeit().NeuWeiter = 1;
    forms::Unload(*this);
}

void frmNeu::cmdKartewählen_Click() {
    const forms::Sanduhrzeit sanduhr;
    forms::Show<frmKartewählen>();
    laufzeit().NeuWeiter = 1;
    forms::Unload(*this);
}

void frmNeu::cmdZurück_Click() {
    forms::Unload(*this);
}
