#include "tutorial/Bildvorrat.h"

#include "resources/LumoDLL.h"
#include "tutorial/Seitentabelle.h"

#include <set>

namespace tutorial {

namespace {

QImage Dekodieren(const lumo::Containerdatei& quelle, int id) {
    QImage bild;
    if (const auto bytes = quelle.EintragLesen(id); bytes && !bytes->empty())
        bild.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
    return bild;
}

std::shared_future<QImage> Fertig(QImage bild) {
    std::promise<QImage> versprechen;
    versprechen.set_value(std::move(bild));
    return versprechen.get_future().share();
}

} // namespace

Bildvorrat::Bildvorrat() = default;

Bildvorrat::~Bildvorrat() {
    helfer_.waitForDone();
}

QImage Bildvorrat::Bild(int id) {
    std::shared_future<QImage> vorab;
    std::shared_ptr<const lumo::Containerdatei> quelle;
    {
        std::lock_guard lock(sperre_);
        quelle = lumoDLL().Container(TutorialLumo());
        if (quelle != quelle_) {
            bilder_.clear();
            quelle_ = quelle;
        }
        if (const auto it = bilder_.find(id); it != bilder_.end()) vorab = it->second;
    }
    if (vorab.valid()) return vorab.get();
    QImage bild = quelle ? Dekodieren(*quelle, id) : QImage();
    std::lock_guard lock(sperre_);
    if (quelle == quelle_) bilder_.emplace(id, Fertig(bild));
    return bild;
}

void Bildvorrat::UmSeite(int n) {
    std::set<int> ids;
    for (int seite = n - 1; seite <= n + 1; ++seite)
        if (seite >= 1 && seite <= Seitenzahl)
            for (const auto& b : Seitentabelle()[seite - 1].bilder) ids.insert(b.id);

    std::lock_guard lock(sperre_);
    const auto quelle = lumoDLL().Container(TutorialLumo());
    if (quelle != quelle_) {
        bilder_.clear();
        quelle_ = quelle;
    }
    std::erase_if(bilder_, [&](const auto& eintrag) { return !ids.contains(eintrag.first); });
    if (!quelle_) return;
    for (int id : ids) {
        if (bilder_.contains(id)) continue;
        auto auftrag = std::make_shared<std::packaged_task<QImage()>>(
            [quelle = quelle_, id] { return Dekodieren(*quelle, id); });
        bilder_.emplace(id, auftrag->get_future().share());
        helfer_.start([auftrag] { (*auftrag)(); });
    }
}

} // namespace tutorial
