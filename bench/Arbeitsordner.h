#pragma once
// A program folder of the benchmark's own: a fresh folder under the system's temporary folder, so
// that two runs at once never delete each other's files. The built program folder's containers and
// programs are linked in (only read), its other files copied (a benchmark may write them).

#include <filesystem>

class Arbeitsordner {
public:
    // Makes the folder and sets it as the program folder.
    Arbeitsordner();
    // Removes it, with all the benchmark wrote.
    ~Arbeitsordner();
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

    const std::filesystem::path& Pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// The built program folder, where the benchmarks' files come from.
std::filesystem::path GebauterProgrammordner();
