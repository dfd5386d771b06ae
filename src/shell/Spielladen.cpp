#include "shell/Spielladen.h"

#include "main/Spielstandfenster.h"

namespace {

std::function<void()>& lader() {
    static std::function<void()> l;
    return l;
}

} // namespace

void SpielLaden() {
    if (lader())
        lader()();
    else
        SpielstandLaden();
}

void SpielLadenSetzen(std::function<void()> l) {
    lader() = std::move(l);
}
