#pragma once
// The host of the real program: Qt's dialogs with German texts, programs started detached, the
// system printer, modal windows in a local event loop.

#include "platform/Host.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <memory>

namespace forms {

class QtHost : public plattform::Host {
public:
    // Loads Qt's German texts for its own dialogs.
    QtHost();

    plattform::Antwort Meldung(const std::string& text, plattform::Knöpfe knöpfe, plattform::Symbol symbol,
                               const std::string& titel) override;
    std::string Eingabe(const std::string& frage, const std::string& titel,
                        const std::string& vorgabe) override;
    std::string SpeichernDialog(const std::string& ordner, const std::string& filter,
                                const std::string& titel = "Spiel speichern") override;
    std::string ÖffnenDialog(const std::string& ordner, const std::string& filter) override;
    bool ProgrammStarten(const std::string& programm, const std::vector<std::string>& argumente) override;
    bool DateimanagerStarten(const std::string& ordner) override;
    void HilfeAnzeigen(const std::string& thema, const std::string& text) override;
    bool DruckerEingerichtet() override;
    bool Drucken(const plattform::Druckauftrag& auftrag) override;
    void ModalZeigen(Form& fenster) override;
    [[noreturn]] void Beenden(int code) override;

private:
    std::string Dateiwahl(bool speichern, const std::string& ordner, const std::string& filter,
                          const std::string& titel);

    // One file dialog for the whole run: Qt writes its settings file, with two disk syncs, whenever a
    // file dialog is destroyed, and that would come between the player's choice and the loaded game.
    std::unique_ptr<QFileDialog> dateifenster_;
};

// The dialogs as the host builds them, for a look at their texts without showing them.
std::unique_ptr<QMessageBox> Meldungsfenster(const std::string& text, plattform::Knöpfe knöpfe,
                                             plattform::Symbol symbol, const std::string& titel);
std::unique_ptr<QInputDialog> Eingabefenster(const std::string& frage, const std::string& titel,
                                             const std::string& vorgabe);
std::unique_ptr<QFileDialog> Dateifenster(bool speichern, const std::string& ordner,
                                          const std::string& filter, const std::string& titel = {});
// Sets a file dialog up for one choice, also one that has been used before: title, folder, filter,
// mode and texts, and no file name yet.
void DateifensterEinrichten(QFileDialog& d, bool speichern, const std::string& ordner,
                            const std::string& filter, const std::string& titel = {});

// Installs Qt's German translation once; true when it was found.
bool DeutscheTexteLaden();

} // namespace forms
