#pragma once
// What the two battle result windows share: the headline "Der Angreifer hat die Schlacht ...", the
// attacker's half on the left and the defender's on the right, each with the columns "Am Anfang"
// and "Verloren", one row per unit or ship type, and "OK". The windows compute nothing: the battle
// writes their labels.

#include "forms/Form.h"
#include "forms/Schaltfläche.h"
#include "military/Schlacht.h"

#include <QLabel>
#include <array>
#include <string>
#include <vector>

class Schlachtergebnisfenster : public forms::Form {
public:
    // The columns of a row: 0 attacker at the start, 1 attacker's losses, 2 defender at the start,
    // 3 defender's losses.
    using Zeile = std::array<QLabel*, 4>;

    Schlachtergebnisfenster(const char* caption, int breite, int höhe,
                            const std::vector<const char*>& reihen);
    void Form_Load() override;
    std::string Hilfethema() const override { return "Schlachtergebnis (Militär oder Schiffe)"; }

    void cmdOK_Click();

    QLabel* lblAnfang;
    QLabel* lblGV;
    QLabel* lblAngreifer;
    QLabel* lblVerteidiger;
    forms::Schaltfläche* cmdOK;

protected:
    // The value labels of row r, top to bottom.
    const Zeile& Reihe(size_t r) const { return reihen_.at(r); }
    // The headline and the two captions of a battle.
    void Kopf(bool angreiferGewonnen, const std::string& angreifer, const std::string& verteidiger);
    static void Zahl(QLabel* l, int64_t wert);

    // Writes every label from a battle, so nothing of an earlier one stays visible: row r shows
    // type typen[r] of what went in and what was lost.
    template <class Seite, class Typ, size_t N>
    void Zeigen(const Schlachtausgang<Seite>& e, const Seite& angreifer, const Seite& verteidiger,
                std::string (*seitenname)(int), const Typ (&typen)[N]) {
        Kopf(e.AngreiferGewonnen, seitenname(e.Angreifer), seitenname(e.Verteidiger));
        for (size_t r = 0; r < N; ++r) {
            const Typ t = typen[r];
            Zahl(Reihe(r)[0], angreifer[t]);
            Zahl(Reihe(r)[1], e.AngreiferVerluste[t]);
            Zahl(Reihe(r)[2], verteidiger[t]);
            Zahl(Reihe(r)[3], e.VerteidigerVerluste[t]);
        }
    }

private:
    std::vector<Zeile> reihen_;
};
