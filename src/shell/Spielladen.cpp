#include "shell/Spielladen.h"

#include "shell/Hauptfensterhaken.h"

namespace {

std::function<void()>& lader() {
    static std::function<void()> l;
    return l;
}

void Aufrufen(const std::function<void()>& f) {
    if (f) f();
}

} // namespace

Hauptfensterhaken& hauptfensterhaken() {
    static Hauptfensterhaken h;
    return h;
}

void SpielLaden() {
    Aufrufen(lader() ? lader() : hauptfensterhaken().SpielstandLaden);
}

void SpielLadenSetzen(std::function<void()> l) {
    lader() = std::move(l);
}
