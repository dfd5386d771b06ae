#include "tutorial/Rollen.h"

namespace tutorial {

void Rollen::Tick() {
    if (Scrollrichtung == 1) {
        const int t = Top + Schritt;
        Top = t > StartTop ? StartTop : t;
    } else if (Scrollrichtung == -1) {
        const int tiefste = StartTop + Bereich - Höhe;
        const int t = Top - Schritt;
        Top = tiefste > t ? tiefste : t;
    }
}

} // namespace tutorial
