#include "DatenListen.h"

#include <set>
#include <vector>

std::string FirmenlisteBauen(std::string_view quelle, const std::string& datei) {
    std::vector<std::string> namen;
    std::set<std::string> gesehen;
    size_t a = 0, nr = 0;
    for (size_t i = 0; i <= quelle.size(); ++i) {
        if (i < quelle.size() && quelle[i] != '\n') continue;
        std::string_view z = quelle.substr(a, i - a);
        a = i + 1;
        ++nr;
        while (!z.empty() && (z.back() == '\r' || z.back() == ' ' || z.back() == '\t')) z.remove_suffix(1);
        while (!z.empty() && (z.front() == ' ' || z.front() == '\t')) z.remove_prefix(1);
        if (z.empty() || z.front() == ';') continue;
        if (!gesehen.emplace(z).second)
            throw Listenfehler(datei + ":" + std::to_string(nr) + ": \"" + std::string(z) +
                               "\" steht zweimal da");
        namen.emplace_back(z);
    }
    if (namen.size() < FirmenMindestens)
        throw Listenfehler(datei + ": " + std::to_string(namen.size()) + " Namen, mindestens " +
                           std::to_string(FirmenMindestens) + " gebraucht");
    std::string liste = std::to_string(namen.size()) + "\r\n";
    for (const auto& n : namen) liste += n + "\r\n";
    return liste;
}
