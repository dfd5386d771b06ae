#pragma once
// The order window of the template, laid out from a design: the six factories, the rail yard and the
// capitol. One or two order sliders, the recipe row with its marker lines, the amount labels, the
// capacity and, in the six factories, the expansion button with its sign. Each slider's handler runs
// the order rule (industry/Aufträge.h) and sets the window from its result.

#include "forms/Auftragsregler.h"
#include "industry/Gebäudefenster.h"
#include "industry/Werke.h"

#include <array>
#include <optional>
#include <vector>

// Places in twips.
struct Auftragsentwurf {
    struct Ort {
        int left, top;
    };
    struct Rezeptbild {
        int bild, left, top; // 480 × 480
    };
    struct Strecke {
        int x1, x2, y;
    };

    Gebäudeentwurf Fenster;
    Werk Betrieb;
    int Gebäudebild;
    Ort Gebäudeort;                 // Picture1, 5775 × 3975
    std::vector<Rezeptbild> Rezept; // pic(0) …
    std::optional<Ort> Oder;        // lbl "oder", 375 × 255
    std::vector<Strecke> Linien;    // Line1 …: red, hidden
    int Linienbreite;               // in pixels
    std::array<Ort, 2> Menge;       // lblA1 and lblA2, or lblA: 5775 × 255
    std::array<Ort, 2> Regler;      // Slider1 and Slider2, or Slider: 5775 × 495
    std::optional<Ort> Kapazität;   // lblKapazität; lblK stands 840 twips right of it
    int KapazitätBreite;            // lblK's width
    bool BilderImmer;               // pictures whatever Warenbilder holds (the rail yard)
};

// The sawmill's places, which the metal works share: two sliders under eight recipe pictures.
Auftragsentwurf Zweireglerentwurf(const char* caption, Werk w, int gebäudebild,
                                  const std::array<int, 8>& rezept);
// The furniture factory's places, which the clothing factory shares: one slider, seven pictures.
Auftragsentwurf Einreglerentwurf(const char* caption, Werk w, int gebäudebild,
                                 const std::array<int, 7>& rezept);

class Auftragsfenster : public Gebäudefenster {
public:
    explicit Auftragsfenster(const Auftragsentwurf& entwurf);
    void Form_Load() override;

    // The order handler of Slider1 (or Slider) and of Slider2.
    void Slider_Change(int i);
    // pic_Click and lbl_Click: the recipe line into the main window's info line.
    void pic_Click();
    // The expansion sign's click: "Wird erweitert".
    void pic0_Click();
    // Shows frmFE, then orders, keeps or takes back the expansion.
    void cmdErweitern_Click();

    const Werksregel& Regel() const { return WerksregelVon(entwurf_.Betrieb); }

    forms::Bildfeld* pic0 = nullptr;             // the expansion sign; only the six factories
    forms::Schaltfläche* cmdErweitern = nullptr; // likewise
    QLabel* Picture1;
    std::vector<forms::Bildfeld*> pic;
    forms::Bildfeld* lbl = nullptr; // "oder"
    QLabel* lblKapazität = nullptr;
    QLabel* lblK = nullptr;
    std::array<forms::Auftragsregler*, 2> Slider{};
    std::array<QLabel*, 2> lblA{};
    std::vector<forms::Strich*> Line; // Line1 is Line[0]

private:
    const Auftragsentwurf& entwurf_;
};
