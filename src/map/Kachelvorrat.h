#pragma once
// The tile pictures of the map view: the container is read into memory once and each picture is
// decoded the first time it is asked for, then kept by its id. No scratch file is written.

#include <QImage>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class Kachelvorrat {
public:
    // Reads the container; again only when another file, or a changed one, is asked for.
    void Öffnen(const std::string& pfad);
    // The 64 x 64 picture of a field value. A value the container lacks gets a drawn stand-in in
    // its kind's overview colour, so that the view never shows a hole.
    const QImage& Bild(int32_t feldwert);
    // Decodes these pictures now, on all processors, so that no later painting waits for one.
    void Vorladen(std::vector<int32_t> feldwerte);

private:
    QImage Dekodieren(int32_t feldwert) const;

    std::string pfad_;
    long long kennung_ = -1; // size and time of the file read
    std::string bytes_;
    std::unordered_map<int32_t, QImage> bilder_; // images: they outlive the application safely
};

Kachelvorrat& kachelvorrat();
