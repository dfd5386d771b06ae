#pragma once
// Everything the turn end works on, handed down to the rules that need windows besides the state.

struct Spielzustand;
struct Laufzeit;
class Meldungen;
class Fensterdienste;
namespace forms {
class Zufall;
}

struct Rundenkontext {
    Spielzustand& s;
    Laufzeit& l;
    forms::Zufall& zufall;
    Meldungen& ListLauf;
    Fensterdienste& fenster;
};
