#pragma once
// Everything the game asks of the outside world goes through the host: message and input boxes,
// file dialogs, starting programs, the printer, modal windows and the end of the program.
// The Qt host serves the real program; tests install a scripted one.

#include <string>
#include <vector>

namespace forms {
class Form;
}

namespace plattform {

enum class Knöpfe { OK, JaNein, WiederholenAbbrechen, OKAbbrechen };
enum class Symbol { Keins, Stopp, Frage, Ausruf, Information };
enum class Antwort { OK, Ja, Nein, Wiederholen, Abbrechen };

// A print-out: lines of text in one font, the origin shifted by a margin.
struct Druckauftrag {
    std::string Titel; // the document's name for the print queue
    std::vector<std::string> Zeilen;
    std::string Schrift = "Courier New";
    double Punkte = 12;
    int RandTwips = 600;
};

class Host {
public:
    virtual ~Host() = default;

    virtual Antwort Meldung(const std::string& text, Knöpfe knöpfe, Symbol symbol,
                            const std::string& titel) = 0;
    // An empty answer and Cancel both give "".
    virtual std::string Eingabe(const std::string& frage, const std::string& titel,
                                const std::string& vorgabe = {}) = 0;
    // The chosen path, or "" when the player cancelled. ordner may end in a file name to suggest.
    virtual std::string SpeichernDialog(const std::string& ordner, const std::string& filter,
                                        const std::string& titel = "Spiel speichern") = 0;
    virtual std::string ÖffnenDialog(const std::string& ordner, const std::string& filter) = 0;

    // Starts a program with an argument list, no shell, without waiting. False when it did not start.
    virtual bool ProgrammStarten(const std::string& programm, const std::vector<std::string>& argumente) = 0;
    // Opens a file manager on the folder so that the player can free space; not waited for.
    virtual bool DateimanagerStarten(const std::string& ordner) = 0;
    // Shows a help topic in a window of the game's own (when the viewer cannot be started).
    virtual void HilfeAnzeigen(const std::string& thema, const std::string& text) = 0;

    // Whether the system has a printer to print on.
    virtual bool DruckerEingerichtet() = 0;
    // Prints on the system printer. False, after telling the player, when it cannot be reached.
    // Windows print through forms::Ausdrucken, which offers a PDF file where there is no printer.
    virtual bool Drucken(const Druckauftrag& auftrag) = 0;

    // Shows the window modally: returns once it is hidden or unloaded.
    virtual void ModalZeigen(forms::Form& fenster) = 0;

    // Ends the program at once; no window's closing handling runs. Does not return.
    [[noreturn]] virtual void Beenden(int code) = 0;
};

Host& host();
void HostSetzen(Host* h);

// The texts of the player's-name question (score sheet, overflow records).
inline constexpr const char* NamensFrage = "Geben Sie Ihren Namen ein.";
inline constexpr const char* NamensTitel = "Namen eingeben.";
std::string NamenErfragen();

} // namespace plattform
