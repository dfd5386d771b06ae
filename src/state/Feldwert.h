#pragma once
// The map cell code. One number per field says its kind, its owner and the rail pieces on it; the
// same number is the id of the field's tile picture. This is the one decoder and encoder of it:
// every reader of the map (catalogue, save, view, overview, rails, recount) goes through here.
//
// Enemy land:  500 * (Feind + 1) + kind          1201..3310
// Own land:    Basiswert(Gleiszustand) + kind    10201..32610
// where the kind is 201..218, 251..264 or 301..310.

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

// ---- Field kinds -------------------------------------------------------------------------------

// The 42 kind numbers. Their index 0..41 orders the overview colours.
namespace Feldart {
inline constexpr int Land = 201;
inline constexpr int Wasser = 202;
inline constexpr int KüsteOben = 203;
inline constexpr int KüsteUnten = 204;
inline constexpr int KüsteRechts = 205;
inline constexpr int KüsteLinks = 206;
// Outer curves: water along the two named edges, land in the opposite corner.
inline constexpr int KüstenkurveAor = 207;
inline constexpr int KüstenkurveAur = 208;
inline constexpr int KüstenkurveAul = 209;
inline constexpr int KüstenkurveAol = 210;
// Inner curves: land with a water corner at the named corner.
inline constexpr int KüstenkurveIul = 211;
inline constexpr int KüstenkurveIol = 212;
inline constexpr int KüstenkurveIor = 213;
inline constexpr int KüstenkurveIur = 214;
inline constexpr int HafenOben = 215;
inline constexpr int HafenUnten = 216;
inline constexpr int HafenRechts = 217;
inline constexpr int HafenLinks = 218;
inline constexpr int Hügel = 251;
inline constexpr int HügelKohle = 252;
inline constexpr int HügelEisen = 253;
inline constexpr int HügelGold = 254;
inline constexpr int Gebirge = 255;
inline constexpr int GebirgeKohle = 256;
inline constexpr int GebirgeEisen = 257;
inline constexpr int GebirgeGold = 258;
inline constexpr int Tundra = 259;
inline constexpr int TundraÖl = 260;
inline constexpr int Wüste = 261;
inline constexpr int WüsteÖl = 262;
inline constexpr int Sumpf = 263;
inline constexpr int SumpfÖl = 264;
inline constexpr int Stadt = 301;
inline constexpr int Unterholz = 302;
inline constexpr int Wald = 303;
inline constexpr int Getreideanbau = 304;
inline constexpr int Obstanbau = 305;
inline constexpr int OffenesGrasland = 306;
inline constexpr int Pferdezucht = 307;
inline constexpr int FruchtbaresHügelland = 308;
inline constexpr int Baumwollplantage = 309;
inline constexpr int Hauptstadt = 310;

inline constexpr int Anzahl = 42;
} // namespace Feldart

bool IstFeldart(int nummer);
// 0..41, or -1 when the number is no kind.
int FeldartIndex(int nummer);
// The kind number of index 0..41; throws std::out_of_range otherwise.
int FeldartNummer(int index);
// The name the program shows ("Land", "Küste (oben)", ...); throws std::out_of_range for a bad index.
const char* FeldartName(int index);

// ---- Rail pieces and rail states ---------------------------------------------------------------

enum class Kante { Oben, Unten, Rechts, Links };

// In this order everywhere (undo records, messages).
enum class Gleisstück {
    Oben,
    Unten,
    Rechts,
    Links,
    KurveObenRechts,
    KurveObenLinks,
    KurveUntenRechts,
    KurveUntenLinks
};
inline constexpr int GleisstückAnzahl = 8;

// "Gleis (oben)", ..., "Kurve (unten-links)".
const char* GleisstückName(Gleisstück s);
// The one edge of a straight piece, the two edges of a curve.
std::vector<Kante> Kanten(Gleisstück s);
bool IstKurve(Gleisstück s);

// A set of pieces; bit i is Gleisstück i.
using Gleisstücke = std::bitset<GleisstückAnzahl>;
Gleisstücke Stücke(std::initializer_list<Gleisstück> liste);

// States 0 and 2..47; state 1 has a base value but is never produced.
inline constexpr int GleiszustandHöchster = 47;
bool IstGleiszustand(int zustand);
// The pieces of a state; throws std::out_of_range for 1 and numbers outside 0..47.
Gleisstücke StückeVon(int zustand);
// The state of a set of pieces, or nothing when no state holds exactly this set
// (a straight piece on an edge that a curve of the set touches).
std::optional<int> ZustandVon(Gleisstücke stücke);
// 10000 + 500 * state for 0..43, then 31700, 31900, 32100, 32300; throws outside 0..47.
int32_t Basiswert(int zustand);

// ---- Field values ------------------------------------------------------------------------------

inline constexpr int Spieler = 0;

struct Feldinhalt {
    int Besitzer = Spieler;  // 0 = the player, 1..5 = Feind
    int Art = Feldart::Land; // kind number
    int Gleiszustand = 0;    // 0..47; always 0 on enemy land
    bool operator==(const Feldinhalt&) const = default;
};

// Kind, owner and rails of a value; nothing when the value is no field value.
std::optional<Feldinhalt> FeldwertZerlegen(int32_t wert);
// The value of a field; throws std::invalid_argument for a kind, owner or state that does not exist
// (state 1, rails on enemy land, an enemy outside 1..5).
int32_t FeldwertBilden(const Feldinhalt& inhalt);

bool IstFeldwert(int32_t wert);
// The kind number, or nothing for an invalid value.
std::optional<int> FeldartVon(int32_t wert);
bool HatGleise(int32_t wert); // own land in a state other than 0

// Every value that may stand on a map, ascending: 5 * 42 enemy and 47 * 42 own values.
std::vector<int32_t> AlleFeldwerte();
inline constexpr int FeldwertAnzahl = 2184;
