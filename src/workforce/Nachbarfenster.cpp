#include "workforce/Nachbarfenster.h"

Nachbarfenster& nachbarfenster() {
    static Nachbarfenster n;
    return n;
}
