#include "resources/LumoDLL.h"

#include "platform/Programmordner.h"
#include "resources/Lumoformat.h"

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
} // namespace

std::string LumoDLL::LumoString(const std::string& RessourceFile, int32_t ID) {
    auto eintrag = lumo::EintragLesen(std::filesystem::path(RessourceFile), ID);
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
