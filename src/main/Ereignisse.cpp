#include "main/Ereignisse.h"

#include "platform/Zufall.h"
#include "services/Frachtraum.h"
#include "state/Spielzustand.h"

#include <algorithm>

Hilfethemen AufstandPrüfen(Spielzustand& s, plattform::Zufall& zufall, int64_t köpfe) {
    Hilfethemen themen;
    if (s.AufstandFällig == 1 && s.Runde >= 15) {
        int64_t R = köpfe;
        int64_t O = 0;
        for (int32_t n : s.Ordnungseinheiten) O += n;
        themen.push_back("Aufstand ausgebrochen");
        R = std::min<int64_t>(R, 200);
        if (O < R / 8) {
            themen.push_back("Aufstand ausßer Kontrolle");
            s.TransportLimit.Füllen(0);
        } else {
            themen.push_back("Aufstand unter Kontrolle");
        }
    }
    s.AufstandFällig = static_cast<int16_t>(zufall.Ziehen(25, 1));
    return themen;
}

Hilfethemen HandelskriegPrüfen(Spielzustand& s, plattform::Zufall& zufall) {
    Hilfethemen themen;
    if (s.HandelskriegFällig == 1 && s.Runde >= 15) {
        int64_t E = 0;
        for (int32_t n : s.Geleitschiffe) E += n;
        themen.push_back("Handelskrieg ausgebrochen");
        if (E < Geleitbedarf(s)) {
            themen.push_back("Handelskrieg außer Kontrolle");
            s.FKauf.Füllen(0);
            s.FVerkauf.Füllen(0);
            s.NKauf.Füllen(0);
            s.NVerkauf.Füllen(0);
        } else {
            themen.push_back("Handelskrieg unter Kontrolle");
        }
    }
    s.HandelskriegFällig = static_cast<int16_t>(zufall.Ziehen(25, 1));
    return themen;
}
