#pragma once
// The tile pictures of the map view: each picture is read from the opened container and decoded
// the first time it is asked for, then kept by its id. No scratch file is written.

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lumo {
class Containerdatei;
}

class Kachelvorrat {
public:
    // Takes the program's opened container; the pictures kept stay while it is the same one.
    void Öffnen(const std::string& pfad);
    // The 64 x 64 picture of a field value. A value the container lacks gets a drawn stand-in in
    // its kind's overview colour, so that the view never shows a hole.
    const QImage& Bild(int32_t feldwert);
    // Decodes these pictures now (many of them on several processors), so that the first painting
    // need not.
    void Vorladen(std::vector<int32_t> feldwerte);

private:
    QImage Dekodieren(int32_t feldwert) const;

    std::string pfad_;
    std::shared_ptr<const lumo::Containerdatei> container_;
    std::unordered_map<int32_t, QImage> bilder_; // images: they outlive the application safely
};

Kachelvorrat& kachelvorrat();
