#include "savegame/Spielstandformat.h"

void ÄltereZusatzwerte(Spielzustand& s) {
    s.VerbrauchWolle = 0;
    s.VerbrauchBaumwolle = 0;
    s.VerbrauchFisch = 0;
    s.VerbrauchFleisch = 0;
    s.AutoSpeichern = 1;
    s.AutoSpeichernIntervall = 5;
    s.AutoSpeichernZähler = 0;
    s.SchlachtFeindMilitär = -1;
    s.SchlachtGegnerMilitär = 0;
    s.SchlachtFeindSchiffe = -1;
    s.SchlachtGegnerSchiffe = 0;
}

void UngespeichertesBehalten(Spielzustand& neu, const Spielzustand& bisher) {
    neu.Feldzählung = bisher.Feldzählung;
    neu.UnterhaltMilitär = bisher.UnterhaltMilitär;
    neu.UnterhaltSchiffe = bisher.UnterhaltSchiffe;
    neu.HandelsbuchRunde = bisher.HandelsbuchRunde;
    neu.Handelssaldo = bisher.Handelssaldo;
    neu.Zinsen = bisher.Zinsen;
    neu.Zinssatz = bisher.Zinssatz;
    neu.HauptstadtX = bisher.HauptstadtX;
    neu.HauptstadtY = bisher.HauptstadtY;
}
