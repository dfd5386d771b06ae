#pragma once
// Where a save file is written: into a temporary file beside the target, which replaces the target
// only once it is complete. A failed save never destroys the earlier one.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

class Speicherziel {
public:
    virtual ~Speicherziel() = default;
    // False when the temporary file cannot be created: the folder is gone, or the folder or the
    // target may not be written.
    virtual bool Öffnen() = 0;
    // The system's error number (errno) of a failed Öffnen or Festschreiben; 0 when none is known.
    virtual int Fehlernummer() const { return 0; }
    virtual bool Schreiben(std::string_view bytes) = 0;
    // Puts the file in place. False when it could not be completed (a full disk, a name the system
    // refuses only now): the target is as before and the temporary file is gone.
    virtual bool Festschreiben() = 0;
    // Removes the temporary file; the target stays as it was.
    virtual void Verwerfen() = 0;
};

// The file of that path, written through QSaveFile.
std::unique_ptr<Speicherziel> Dateiziel(const std::filesystem::path& pfad);

// What a save writes to: the Dateiziel unless a test has put its own maker in place.
std::unique_ptr<Speicherziel> SpeicherzielFür(const std::filesystem::path& pfad);
using Speicherzielhersteller = std::function<std::unique_ptr<Speicherziel>(const std::filesystem::path&)>;
void SpeicherzielherstellerSetzen(Speicherzielhersteller hersteller); // empty: back to Dateiziel
