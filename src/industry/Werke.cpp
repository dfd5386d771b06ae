#include "industry/Werke.h"

#include "state/Spielzustand.h"

#include <algorithm>

namespace {

using A = Auftragsart;

const Werksregel Werksregeln[] = {
    {{A::Bauholz, A::Papier}, 2, Fabrik::Sägewerk},
    {{A::Stoff}, 1, Fabrik::Textilfabrik},
    {{A::Stahl}, 1, Fabrik::Stahlwerk},
    {{A::Möbel}, 1, Fabrik::Möbelfabrik},
    {{A::Bekleidung}, 1, Fabrik::Bekleidungsfabrik},
    {{A::Eisenwaren, A::Waffen}, 2, Fabrik::Metallwerke},
    {{A::Waggons}, 1, {}},
    {{A::Anwerbung}, 1, {}},
};

} // namespace

const Werksregel& WerksregelVon(Werk w) {
    return Tabellenwert(Werksregeln, Nr(w));
}

Werksstart WerkStarten(Spielzustand& s, Meldungen& ListLauf, Werk w, Startart art) {
    const Werksregel& r = WerksregelVon(w);
    Werksstart start;
    // Both sliders show their orders before either step-down runs: the capacity test of the first
    // counts the second at its order.
    std::array<int64_t, 2> gebucht{};
    for (int i = 0; i < r.Reglerzahl; ++i) {
        Reglerstart& regler = start.regler[i];
        regler.max = Reglerhöchstwert(s, r.Aufträge[i]);
        regler.wert = std::clamp(Auftragsmenge(s, r.Aufträge[i]), 0, regler.max);
        // A negative order of a damaged save holds nothing to give back.
        gebucht[i] = art == Startart::Neubuchung ? 0 : std::max(Auftragsmenge(s, r.Aufträge[i]), 0);
    }
    if (art == Startart::Neubuchung && w == Werk::Textilfabrik) s.VerbrauchBaumwolle = s.VerbrauchWolle = 0;
    for (int i = 0; i < r.Reglerzahl; ++i) {
        const int64_t nachbar = r.Reglerzahl == 2 ? start.regler[1 - i].wert : 0;
        const Auftragslauf lauf =
            AuftragBuchen(s, ListLauf, r.Aufträge[i], start.regler[i].wert, gebucht[i], nachbar);
        start.regler[i].wert = lauf.wert;
        // Each handler run hides the lines first; the step-downs of an opening add to them.
        start.linien = art == Startart::Neubuchung ? lauf.linien : start.linien | lauf.linien;
    }
    return start;
}
