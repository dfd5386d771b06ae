#pragma once
// Everything the turn end works on, handed down to the rules that need windows besides the state.

struct Spielzustand;
struct Laufzeit;
class Meldungen;
class Fensterdienste;
namespace plattform {
class Zufall;
}

struct Rundenkontext {
    Spielzustand& s;
    Laufzeit& l;
    plattform::Zufall& zufall;
    Meldungen& ListLauf;
    Fensterdienste& fenster;
};
