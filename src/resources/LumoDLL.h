#pragma once
// The picture-container reader: one entry of a container by its id, as text, as a file or as a
// picture. Pictures are decoded from memory; no scratch file is written for them. Each container
// is opened once and its directory indexed; an entry is then one read at its position.

#include "resources/Lumoformat.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class LumoDLL {
public:
    // The item's bytes; empty when the container lacks the id or cannot be read.
    std::string LumoString(const std::string& RessourceFile, int32_t ID);
    // Writes the item to DestinationFile, or to "temp" in the program folder when none is given.
    void LumoFile(const std::string& RessourceFile, int32_t ID, const std::string& DestinationFile = {});
    // The item as a picture; a null picture when it is missing or not a picture.
    QPixmap LumoPicture(const std::string& RessourceFile, int32_t ID);
    // The same as an image, for callers without a screen.
    QImage LumoImage(const std::string& RessourceFile, int32_t ID);
    std::string Version() const { return "1.2"; }

    // The container of that file, opened at its first use and kept. A file that has changed on
    // disk since (another size, time stamp or file under the name) is opened anew; holders of the
    // old one keep its file open until they let it go.
    std::shared_ptr<const lumo::Containerdatei> Container(const std::string& RessourceFile);
    // Closes the kept containers; the next lookup opens its file again.
    void Schließen();

private:
    std::mutex sperre_;
    std::vector<std::pair<std::string, std::shared_ptr<const lumo::Containerdatei>>>
        offen_; // last used first
};

// The program-wide reader.
LumoDLL& lumoDLL();

// Full paths of the two containers in the program folder.
std::string TarvoLumo();
std::string TutorialLumo();
