#include "platform/Zeilen.h"

#include <gtest/gtest.h>
#include <string>

using plattform::Zeilenart;
using plattform::ZeilenTeilen;

TEST(Zeilen, WasJedeArtAlsZeilenendeNimmt) {
    using Z = std::vector<std::string_view>;
    const Zeilenart listen{}, katalog{.OhneBom = true}, spielstand{.CrAllein = false};
    struct Fall {
        const char* name;
        std::string text;
        Zeilenart art;
        Z erwartet;
    } fälle[] = {
        {"all three ends", "a\r\nb\nc\rd", listen, {"a", "b", "c", "d"}},
        {"an empty line between, none after the last end", "a\n\nb\r\n", listen, {"a", "", "b"}},
        {"CR CR LF is two ends", "a\r\r\nb", listen, {"a", "", "b"}},
        {"nothing", "", listen, {}},
        {"a mark is data in the lists", "\xEF\xBB\xBF#a\n", listen, {"\xEF\xBB\xBF#a"}},
        {"the catalogue drops the mark", "\xEF\xBB\xBF#a\r\nb", katalog, {"#a", "b"}},
        {"only a leading mark", "a\n\xEF\xBB\xBF", katalog, {"a", "\xEF\xBB\xBF"}},
        {"a lone CR inside a save line is data", "a\rb\r\nc\n", spielstand, {"a\rb", "c"}},
        {"CR CR LF in a save", "a\r\r\n", spielstand, {"a\r"}},
        {"a CR at the very end closes the line", "a\nb\r", spielstand, {"a", "b"}},
        {"LF then CR at the end", "a\n\r", spielstand, {"a", ""}},
    };
    for (const Fall& f : fälle) EXPECT_EQ(ZeilenTeilen(f.text, f.art), f.erwartet) << f.name;
}
