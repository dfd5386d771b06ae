// A picture decoded through the container reader: any bytes as the item of an id, read back
// through LumoImage. What the container hands over must decode as the bytes themselves do.

#include "Fuzzhilfe.h"
#include "resources/LumoDLL.h"
#include "resources/Lumoformat.h"

#include <QImage>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    QtStarten(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t größe) {
    const std::string bytes(Eingabe(daten, größe));
    const auto datei = Schreiben("bild.lumo", lumo::ContainerBauen({{36, bytes}, {37, "x"}}));
    // The same name is written anew at every run, often within one tick of the file clock.
    lumoDLL().Schließen();
    const QImage bild = lumoDLL().LumoImage(datei.string(), 36);
    const QImage direkt = QImage::fromData(daten, static_cast<int>(größe));
    Prüfen(bild == direkt, "der Container reicht andere Bytes weiter");
    Prüfen(lumoDLL().LumoString(datei.string(), 37) == "x", "das Bild dahinter ist verschoben");
    return 0;
}
