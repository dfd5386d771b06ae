#include "Themenwahl.h"

#include <QString>
#include <sstream>

namespace {

std::string Ohne(std::string s, const std::string& zeichen) {
    const auto anfang = s.find_first_not_of(zeichen);
    if (anfang == std::string::npos) return {};
    const auto ende = s.find_last_not_of(zeichen);
    return s.substr(anfang, ende - anfang + 1);
}

std::string Getrimmt(const std::string& s) {
    return Ohne(s, " \t");
}

QString Gefaltet(const std::string& s) {
    return QString::fromStdString(Getrimmt(s)).toCaseFolded();
}

} // namespace

Aufruf AufrufAuswerten(const std::vector<std::string>& argumente, const std::filesystem::path& ordner) {
    Aufruf a{ordner / "tarvo.dox", {}};
    if (argumente.empty()) return a;

    std::string datei = argumente.front();
    std::string thema;
    if (argumente.size() == 1) {
        if (const auto komma = datei.find(", "); komma != std::string::npos) {
            thema = datei.substr(komma + 2);
            datei.resize(komma);
        }
    } else {
        // A topic that arrived as several words (a caller that split it at the blanks).
        for (size_t i = 1; i < argumente.size(); ++i) thema += (i > 1 ? " " : "") + argumente[i];
    }
    datei = Ohne(datei, " \t,");
    if (!datei.empty()) a.Datei = datei;
    a.Thema = Getrimmt(thema);
    return a;
}

const plattform::Hilfethema* ThemaFinden(const std::vector<plattform::Hilfethema>& themen,
                                         const std::string& name) {
    for (const auto& t : themen)
        if (t.Name == name) return &t;
    const QString gesucht = Gefaltet(name);
    if (gesucht.isEmpty()) return nullptr;
    for (const auto& t : themen)
        if (Gefaltet(t.Name) == gesucht) return &t;
    return nullptr;
}

std::vector<const plattform::Hilfethema*> ThemenSuchen(const std::vector<plattform::Hilfethema>& themen,
                                                       const std::string& wort) {
    const QString w = Gefaltet(wort);
    std::vector<const plattform::Hilfethema*> treffer;
    for (const auto& t : themen) {
        if (w.isEmpty() || QString::fromStdString(t.Name).toCaseFolded().contains(w) ||
            QString::fromStdString(t.Text).toCaseFolded().contains(w))
            treffer.push_back(&t);
    }
    return treffer;
}

std::vector<std::string> Verweise(const std::string& text) {
    std::vector<std::string> namen;
    std::istringstream zeilen(text);
    const std::string zeichen = Verweiszeichen;
    for (std::string z; std::getline(zeilen, z);) {
        if (z.rfind(zeichen, 0) != 0) continue;
        if (auto name = Getrimmt(z.substr(zeichen.size())); !name.empty()) namen.push_back(name);
    }
    return namen;
}

std::string Sortierschlüssel(const std::string& name) {
    QString s = Gefaltet(name);
    s.replace(u'ä', u'a')
        .replace(u'ö', u'o')
        .replace(u'ü', u'u')
        .replace(QStringLiteral("ß"), QStringLiteral("ss"));
    return s.toStdString();
}

std::string KeineHilfe(const std::string& thema) {
    return "Zum Thema „" + thema + "“ gibt es keine Hilfe.";
}

std::string DateiFehlt(const std::filesystem::path& datei) {
    return "Die Hilfedatei „" + datei.string() + "“ wurde nicht gefunden oder kann nicht gelesen werden.";
}

std::string DateiOhneThemen(const std::filesystem::path& datei) {
    return "Die Hilfedatei „" + datei.string() + "“ enthält keine Hilfethemen.";
}
