#include "main/Rundenende.h"

#include "industry/Neubuchung.h"
#include "main/Aktienkurse.h"
#include "main/Ereignisse.h"
#include "main/Feindzug.h"
#include "main/Fensterdienste.h"
#include "main/Lieferungen.h"
#include "main/Markt.h"
#include "main/Nahrung.h"
#include "main/Spielende.h"
#include "main/Transportlimits.h"
#include "main/Unterhalt.h"
#include "main/Überlauf.h"
#include "platform/Zeitweise.h"
#include "services/Bevölkerung.h"
#include "services/Sättigung.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"
#include "trade/Warenmarkt.h"

namespace {

void Öffnen(Fensterdienste& fenster, const Hilfethemen& themen) {
    for (const std::string& thema : themen) fenster.HilfeZeigen(thema);
}

void Autospeichern(Rundenkontext& k) {
    Spielzustand& s = k.s;
    if (s.AutoSpeichern != 1) return;
    Dazu(s.AutoSpeichernZähler, 1);
    if (s.AutoSpeichernZähler < s.AutoSpeichernIntervall) return;
    // The autosave holds the state before anything of this turn end happened.
    {
        plattform::Zeitweise läuft(k.l.AutoSpeichernLäuft, 1);
        k.fenster.SpielSpeichern();
    }
    s.AutoSpeichernZähler = 0;
}

void Abschlussbuchung(Rundenkontext& k) {
    k.fenster.HandelsbuchSchließen();
    k.s.HandelsbuchRunde = 1;
    k.fenster.Normalzeiger();
    k.fenster.HandelsbuchAlsAbschlussZeigen(k.s);
    k.fenster.Sanduhr();
}

// Every standing order is booked again for the new turn by its department's rule; no order window is
// opened for it, and the windows that show the old amounts close.
void Neubuchung(Rundenkontext& k) {
    FabrikaufträgeNeuBuchen(k.s, k.ListLauf);
    k.fenster.FabrikaufträgeNeuBuchen();
    k.fenster.MarktaufträgeNeuBuchen();
    MarktaufträgeNeuBuchen(k.s, k.ListLauf);
    k.fenster.LagerZeigen();
}

} // namespace

void EintägigeAufträgeLöschen(Spielzustand& s) {
    s.Schiffbau.Füllen(0);
    s.Einheitenausbildung.Füllen(0);
    s.Rohstoffarbeiterausbildung.Füllen(0);
    s.Fabrikproduktion[Fabrikprodukt::Nahrungsmittel] = 0;
    s.VerbrauchFisch = 0;
    s.VerbrauchFleisch = 0;
    s.Fabrikproduktion[Fabrikprodukt::Waggons] = 0;
    s.Arbeiterausbildung.Füllen(0);
    s.Erweiterung.Füllen(0);
}

void RundeBeenden(Rundenkontext& k) {
    Spielzustand& s = k.s;
    Laufzeit& l = k.l;
    Fensterdienste& fenster = k.fenster;

    fenster.Sanduhr();
    Autospeichern(k);
    Setzen(s.SonstigerSaldo, int64_t{s.Geld} - s.SonstigerSaldo);
    Dazu(s.Geld, 200 * int64_t{s.Transport[Transportgut::Gold]});
    fenster.IndustrieSchließen();

    Öffnen(fenster, Lieferungen(s));
    if (s.Spielstatus != Spielstand::GewonnenWeiter) Öffnen(fenster, HandelskriegPrüfen(s, k.zufall));
    Marktlieferungen(s);
    TransportlimitsBerechnen(s, k.ListLauf);
    // The uprising later in this turn end counts everyone who stood before the hunger deaths.
    const int64_t köpfe = Köpfe(s);
    const Nahrungsergebnis nahrung = NahrungVerteilen(s, k.ListLauf);
    if (nahrung.Hilfethema) fenster.HilfeZeigen(*nahrung.Hilfethema);

    s.AbteilungBesucht.Füllen(0);
    fenster.AbteilungenAlsUnbesuchtZeigen();
    s.GebäudeBesucht.Füllen(0);
    EintägigeAufträgeLöschen(s);
    UnterhaltBerechnen(s, k.zufall);
    Abschlussbuchung(k);
    VerkäufeBezahlen(s);

    s.HandelsbuchRunde = 0;
    {
        plattform::Zeitweise warenbilder(l.Warenbilder, 0);
        plattform::Zeitweise abschluss(l.Rundenabschluss, 1);
        s.Hintergrund = 0;
        s.Geräusche = 0;
        UnterhaltBezahlen(s);
        Dazu(s.Runde, 1);
        Neubuchung(k);
        s.Geräusche = fenster.KeineGeräuscheAngekreuzt() ? 0 : 1;
        s.Hintergrund = fenster.KeinenHintergrundAngekreuzt() ? 0 : 1;
    }

    PreiseBewegen(s, k.zufall);
    AktienkurseBewegen(s, k.zufall);
    ÜberlaufPrüfen(s, l, fenster);
    fenster.GeldUndRundeZeigen(s.Geld, s.Runde);
    s.SonstigerSaldo = s.Geld;

    if (s.Spielstatus != Spielstand::GewonnenWeiter) {
        SpielendePrüfen(k);
        if (s.Spielstatus == Spielstand::Vorbei) return;
    }
    Öffnen(fenster, AufstandPrüfen(s, k.zufall, köpfe));

    if (s.Spielstatus != Spielstand::GewonnenWeiter) {
        for (Feind e : Alle<Feind>())
            if (s.FeindAktiv[e] == 1) fenster.AngriffsknöpfeFreigeben(e);
        s.AngegriffenMilitär.Füllen(0);
        s.AngegriffenSchiffe.Füllen(0);
        FeindZug(k);
        KampfverlaufAltern(s);
    }
    // After a game over in the enemy turn the main window is gone; the end check reset the pointer.
    if (s.Spielstatus != Spielstand::Vorbei) fenster.Normalzeiger();
}
