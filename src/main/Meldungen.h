#pragma once
// The message queue of the main window: every part of the game tells the player its news by adding
// one line at the end; the ticker takes them from the front, shows them and writes them to the log.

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
