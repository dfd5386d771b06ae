#include "platform/Host.h"

#include <stdexcept>

namespace plattform {

namespace {
Host* aktiv = nullptr;
}

Host& host() {
    if (!aktiv) throw std::logic_error("no host installed");
    return *aktiv;
}

void HostSetzen(Host* h) {
    aktiv = h;
}

std::string NamenErfragen() {
    std::string name = host().Eingabe(NamensFrage, NamensTitel);
    // The name goes into one line of a file: a pasted line break must not split it.
    std::string sauber;
    for (char c : name)
        if (c != '\r' && c != '\n') sauber += c;
    return sauber;
}

} // namespace plattform
