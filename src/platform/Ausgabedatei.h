#pragma once
// A text file open for writing (Output cuts it, Append adds to it). Every open file is known, so
// that the write-error dialog can close them all before the program ends.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>
#include <sys/types.h>

namespace plattform {

enum class Modus { Output, Append };

class Ausgabedatei {
public:
    // Nothing when the file cannot be opened.
    static std::unique_ptr<Ausgabedatei> Öffnen(const std::filesystem::path& datei, Modus modus);
    virtual ~Ausgabedatei();

    // Writes the bytes straight to the file in one write, so that a full disk shows here. When the
    // write fails, the file is cut back to where the bytes began: a retry does not write their start
    // twice.
    virtual bool Schreiben(std::string_view bytes);
    void Schließen();

    const std::filesystem::path& Pfad() const { return pfad_; }

protected:
    Ausgabedatei(std::FILE* datei, std::filesystem::path pfad);

private:
    // Cuts off what is left of the bytes the file held before an Output opening.
    void AltesAbschneiden();

    std::FILE* datei_;
    std::filesystem::path pfad_;
    off_t alt_ = 0; // how long the file was before it was opened for Output, until that is cut off
};

// Closes every file the program has open.
void AlleDateienSchließen();

} // namespace plattform
