#include "map/Kachelvorrat.h"

#include "map/Uebersicht.h"
#include "resources/LumoDLL.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <thread>

namespace {

constexpr int Seite = 64;

QImage Ersatzbild(int32_t feldwert) {
    const int32_t farbe = uebersicht().Farbe(feldwert).value_or(0x808080);
    QImage bild(Seite, Seite, QImage::Format_ARGB32_Premultiplied);
    bild.fill(QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF));
    QPainter p(&bild);
    p.setPen(QColor(255, 255, 255, 160));
    p.drawLine(0, 0, Seite - 1, Seite - 1);
    p.drawLine(0, Seite - 1, Seite - 1, 0);
    return bild;
}

} // namespace

void Kachelvorrat::Öffnen(const std::string& pfad) {
    auto container = lumoDLL().Container(pfad);
    if (container == container_) return;
    pfad_ = pfad;
    container_ = std::move(container);
    bilder_.clear();
}

QImage Kachelvorrat::Dekodieren(int32_t feldwert) const {
    QImage bild;
    if (const auto eintrag = container_ ? container_->EintragLesen(feldwert) : std::nullopt)
        bild.loadFromData(reinterpret_cast<const uchar*>(eintrag->data()), static_cast<int>(eintrag->size()));
    QImage kachel;
    if (bild.isNull()) {
        std::fprintf(stderr, "Tarvo: Kachel %d fehlt in %s\n", feldwert, pfad_.c_str());
        kachel = Ersatzbild(feldwert);
    } else {
        if (bild.size() != QSize(Seite, Seite)) bild = bild.scaled(Seite, Seite);
        // The format the screen paints fastest.
        kachel = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return kachel;
}

const QImage& Kachelvorrat::Bild(int32_t feldwert) {
    auto it = bilder_.find(feldwert);
    if (it != bilder_.end()) return it->second;
    return bilder_.emplace(feldwert, Dekodieren(feldwert)).first->second;
}

void Kachelvorrat::Vorladen(std::vector<int32_t> feldwerte) {
    std::sort(feldwerte.begin(), feldwerte.end());
    feldwerte.erase(std::unique(feldwerte.begin(), feldwerte.end()), feldwerte.end());
    std::erase_if(feldwerte, [this](int32_t w) { return bilder_.count(w) != 0; });
    // The few different tiles of a view decode here about as fast as helpers would share them out;
    // only many at once are worth the helpers' start.
    const size_t n = std::min<size_t>(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 16),
                                      feldwerte.size() / 32);
    if (n <= 1) {
        for (int32_t w : feldwerte) bilder_.emplace(w, Dekodieren(w));
        return;
    }
    std::vector<QImage> bilder(feldwerte.size());
    std::vector<std::thread> helfer;
    for (size_t t = 0; t < n; ++t)
        helfer.emplace_back([&, t] {
            for (size_t i = t; i < feldwerte.size(); i += n) bilder[i] = Dekodieren(feldwerte[i]);
        });
    for (auto& h : helfer) h.join();
    for (size_t i = 0; i < feldwerte.size(); ++i) bilder_.emplace(feldwerte[i], std::move(bilder[i]));
}

Kachelvorrat& kachelvorrat() {
    static Kachelvorrat v;
    return v;
}
