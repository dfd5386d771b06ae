#include "platform/Programmordner.h"

#include "Testumgebung.h"

#include <gtest/gtest.h>

namespace {

using Zeilen = std::vector<std::string>;

TEST(ZeilenLesen, EachLineEndEndsALineAndALastLineNeedsNone) {
    struct Fall {
        std::string inhalt;
        Zeilen zeilen;
    };
    const Fall fälle[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"a\r\r\nb\n\n", {"a", "", "b", ""}},
        {"  7 \r\nZürich", {"  7 ", "Zürich"}},
        {"a\r", {"a"}},
    };
    Testordner ordner;
    for (const Fall& f : fälle) {
        ordner.Schreiben("liste.lst", f.inhalt);
        EXPECT_EQ(plattform::ZeilenLesen(ordner / "liste.lst"), f.zeilen) << f.inhalt;
    }
    EXPECT_FALSE(plattform::ZeilenLesen(ordner / "fehlt.lst"));
}

} // namespace
