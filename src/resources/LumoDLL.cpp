#include "resources/LumoDLL.h"

#include "platform/Programmordner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <utility>

namespace {
// A missing picture is told once per container and id, not on every repaint.
void Fehlt(const std::string& datei, int32_t id) {
    static std::set<std::pair<std::string, int32_t>> gemeldet;
    if (gemeldet.insert({datei, id}).second)
        std::fprintf(stderr, "Tarvo: Bild %d fehlt in %s\n", id, datei.c_str());
}

// The game and the tutorial use two containers; a few more cover the tests' folders.
constexpr size_t Offenhalten = 4;
} // namespace

std::shared_ptr<const lumo::Containerdatei> LumoDLL::Container(const std::string& RessourceFile) {
    const auto stand = lumo::StandVon(RessourceFile);
    std::lock_guard lock(sperre_);
    auto it =
        std::find_if(offen_.begin(), offen_.end(), [&](const auto& o) { return o.first == RessourceFile; });
    if (it != offen_.end() && it->second->Stand() == stand) {
        std::rotate(offen_.begin(), it, it + 1);
        return offen_.front().second;
    }
    if (it != offen_.end()) offen_.erase(it);
    offen_.insert(offen_.begin(),
                  {RessourceFile, std::make_shared<const lumo::Containerdatei>(RessourceFile)});
    if (offen_.size() > Offenhalten) offen_.pop_back();
    return offen_.front().second;
}

void LumoDLL::Schließen() {
    std::lock_guard lock(sperre_);
    offen_.clear();
}

std::string LumoDLL::LumoString(const std::string& RessourceFile, int32_t ID) {
    auto eintrag = Container(RessourceFile)->EintragLesen(ID);
    if (!eintrag) {
        Fehlt(RessourceFile, ID);
        return {};
    }
    return *eintrag;
}

void LumoDLL::LumoFile(const std::string& RessourceFile, int32_t ID, const std::string& DestinationFile) {
    const std::filesystem::path ziel = DestinationFile.empty() ? plattform::Programmordner() / "temp"
                                                               : std::filesystem::path(DestinationFile);
    const std::string bytes = LumoString(RessourceFile, ID);
    std::ofstream aus(ziel, std::ios::binary | std::ios::trunc);
    aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

QImage LumoDLL::LumoImage(const std::string& RessourceFile, int32_t ID) {
    const std::string bytes = LumoString(RessourceFile, ID);
    QImage bild;
    if (!bytes.empty())
        bild.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    return bild;
}

QPixmap LumoDLL::LumoPicture(const std::string& RessourceFile, int32_t ID) {
    return QPixmap::fromImage(LumoImage(RessourceFile, ID));
}

LumoDLL& lumoDLL() {
    static LumoDLL dll;
    return dll;
}

std::string TarvoLumo() {
    return plattform::Datei("Tarvo.lumo").string();
}
std::string TutorialLumo() {
    return plattform::Datei("Tutorial.lumo").string();
}
