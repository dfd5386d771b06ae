#pragma once
// The message queue (ListLauf): every part of the game tells the player its news by adding one line at
// the end; the main window's ticker takes them from the front, shows them and writes them to the log.
// The queue belongs to the game, not to a window: a line queued while no main window is loaded waits
// for the next one.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

class Meldungen {
public:
    void Dazu(std::string zeile);
    // The line of a count: the text, one blank and the number ("Gestorbene Meister: 2").
    void Dazu(std::string_view text, int64_t zahl);

    size_t Anzahl() const { return zeilen_.size(); }
    bool Leer() const { return zeilen_.empty(); }
    // Index 0 is the oldest line.
    const std::string& Zeile(size_t i) const { return zeilen_.at(i); }
    // Takes the oldest line out; "" when the queue is empty.
    std::string Entnehmen();
    void Leeren() { zeilen_.clear(); }
    std::vector<std::string> Alle() const { return {zeilen_.begin(), zeilen_.end()}; }

private:
    std::deque<std::string> zeilen_;
};

// The program-wide queue. Rules take a Meldungen& and are handed this one by the windows.
Meldungen& meldungen();

// The message log, where the ticker writes every line it shows.
inline constexpr std::string_view Meldungsdatei = "meldung.lst";

// What a save does once its file is in place: the queued lines that the file's log holds (the oldest
// `anzahl`, all of them by default) into the log, oldest first, and out of the queue.
void WarteschlangeProtokollieren(Meldungen& ListLauf, size_t anzahl = SIZE_MAX);
