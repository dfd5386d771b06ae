#include "Testumgebung.h"

#include "forms/Register.h"
#include "platform/Programmordner.h"
#include "services/Meldungen.h"

#include <fstream>
#include <random>
#include <sstream>

Testordner::Testordner() : vorher_(plattform::Programmordner()) {
    std::random_device zufall;
    pfad_ = std::filesystem::temp_directory_path() / ("tarvo-test-" + std::to_string(zufall()));
    std::filesystem::create_directories(pfad_);
    plattform::ProgrammordnerSetzen(pfad_);
}

Testordner::~Testordner() {
    plattform::ProgrammordnerSetzen(vorher_);
    std::error_code f;
    std::filesystem::remove_all(pfad_, f);
}

void Testordner::Schreiben(const std::string& name, const std::string& inhalt) const {
    std::ofstream(pfad_ / name, std::ios::binary) << inhalt;
}

std::string Testordner::Lesen(const std::string& name) const {
    std::ifstream ein(pfad_ / name, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

std::filesystem::path GebauterProgrammordner() {
    return TARVO_PROGRAMMORDNER;
}

// The message queue belongs to the program: every window test starts with it empty.
void Fenstertest::SetUp() {
    skript().Zurücksetzen();
    meldungen().Leeren();
}

void Fenstertest::TearDown() {
    forms::AlleEntladen();
    skript().Zurücksetzen();
    meldungen().Leeren();
}
