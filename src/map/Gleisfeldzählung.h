#pragma once
// The rail-field recount: how many own fields of each yielding kind carry rails. The transport
// window caps each raw material's transport by these counts; the map window brings them up to date
// when it closes.

struct Spielzustand;

// Gleisfelder anew from the map: every own field with rails counts once for the yielding kind of
// its field kind (AbbaugebietVon, shared with the game start's count).
void GleisfelderZählen(Spielzustand& s);
