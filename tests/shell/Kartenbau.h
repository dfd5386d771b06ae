#pragma once
// Small maps and catalogues for the shell's tests.

#include "shell/Kartenkatalog.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

struct Feldsetzung {
    int x, y;
    int32_t wert;
};

// Own field values: the kind without rails, or with rails in state 2.
int32_t Eigen(int art);
int32_t EigenMitGleis(int art);
// Land of enemy e.
int32_t Feindland(int e, int art = 201);

// A map of plain own land with the fields set on it.
Karte Testkarte(const std::string& name, int breite, int höhe, std::initializer_list<Feldsetzung> felder = {},
                Kartenart art = Kartenart::Standard);
// A map with enemy 1's land in its corner and the capital at (5, 5).
Karte Spielbarkarte(const std::string& name, Kartenart art = Kartenart::Standard);

std::string Katalog(std::initializer_list<Karte> karten);
void KatalogSchreiben(const std::filesystem::path& ordner, const std::string& text);

// A Tarvo.lumo holding a small picture under each id.
void BildcontainerAnlegen(const std::filesystem::path& ordner, const std::vector<int32_t>& ids,
                          const std::string& name = "Tarvo.lumo");

// The files the splash tests for, with a valid company list and a container of every picture.
void PflichtdateienAnlegen(const std::filesystem::path& ordner);
