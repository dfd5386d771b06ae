#pragma once
// What a test needs around it: a fresh program folder, the scripted host, a clean window registry.

#include "SkriptHost.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// A program folder of its own for the test, removed afterwards.
class Testordner {
public:
    Testordner();
    ~Testordner();
    const std::filesystem::path& Pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::string& name) const { return pfad_ / name; }
    void Schreiben(const std::string& name, const std::string& inhalt) const;
    std::string Lesen(const std::string& name) const;

private:
    std::filesystem::path pfad_, vorher_;
};

// The folder of the built program (containers, catalogue, topic file).
std::filesystem::path GebauterProgrammordner();

// Base of window tests: a test folder, a reset host, and every window closed at the end.
class Fenstertest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Testordner ordner;
};
