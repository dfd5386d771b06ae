#include "forms/Hauptfenster.h"

#include "forms/Register.h"

namespace forms {

Hauptfensteransicht* Hauptfenster() {
    for (Form* f : Geladene())
        if (auto* h = dynamic_cast<Hauptfensteransicht*>(f)) return h;
    return nullptr;
}

void Auffrischen(Anzeige was) {
    for (Form* f : Geladene())
        if (auto* e = dynamic_cast<Anzeigeempfänger*>(f)) e->Auffrischen(was);
}

void Infozeile(const std::string& text) {
    if (Hauptfensteransicht* h = Hauptfenster()) h->Infozeile(text);
}

} // namespace forms
