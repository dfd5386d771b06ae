// The tutorial's content as compiled in: titles, the index, picture ids, counts, every text in its
// box in the font as drawn, every line from its label to its picture.

#include "forms/Twips.h"
#include "tutorial/Schrift.h"
#include "tutorial/Seitentabelle.h"
#include "tutorial/Tutorial.h"
#include "tutorial/frmAllgemein.h"
#include "tutorial/frmHaupt.h"
#include "tutorial/frmIndex.h"

#include <gtest/gtest.h>
#include <set>

using tutorial::Kasten;
using tutorial::Seitentabelle;

namespace {

bool Innen(const Kasten& k, int x, int y, int spiel) {
    return x >= k.left - spiel && x <= k.left + k.breite + spiel && y >= k.top - spiel &&
           y <= k.top + k.höhe + spiel;
}

bool Passt(const QFont& schrift, const Kasten& k, bool mittig, std::string_view text) {
    const QSize g = tutorial::Textgröße(schrift, forms::Px(k.breite), mittig,
                                        QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    return g.width() <= forms::Px(k.breite) && g.height() <= forms::Px(k.höhe);
}

} // namespace

TEST(Inhalt, TitlesIdsAndCountsAsThePagesAsk) {
    int texte = 0, linien = 0, seitenMitLinien = 0, nächsteId = 101;
    for (const auto& s : Seitentabelle()) {
        const std::string titel(s.titel);
        EXPECT_EQ(titel.substr(0, titel.find(". ")), std::to_string(s.nummer));
        // One picture to a page but four; the ids run on in page order.
        const size_t bilder = s.nummer == 2 || s.nummer == 58 || s.nummer == 59 ? 2 : s.nummer == 11 ? 3 : 1;
        ASSERT_EQ(s.bilder.size(), bilder) << titel;
        for (const auto& b : s.bilder) EXPECT_EQ(b.id, nächsteId++) << titel;
        texte += static_cast<int>(s.texte.size());
        linien += static_cast<int>(s.linien.size());
        seitenMitLinien += !s.linien.empty();
        EXPECT_EQ(s.titelkasten.left, s.nummer == 47 ? 600 : 480) << titel;
        EXPECT_EQ(s.titelkasten.top, 480);
    }
    EXPECT_EQ(nächsteId, 170);
    EXPECT_EQ(texte, 131);
    EXPECT_EQ(linien, 86);
    EXPECT_EQ(seitenMitLinien, 13);
    EXPECT_EQ(Seitentabelle()[4].titel, "5. Haupt - Menü (Teil 1)");
    EXPECT_EQ(Seitentabelle()[46].titel, "47. Besondere Ereignisse");
}

TEST(Inhalt, TheIndexListsEveryTitleOnceWithoutItsNumber) {
    std::set<int> gesehen;
    for (const auto& [seite, caption] : tutorial::Indexzeilen) {
        EXPECT_TRUE(gesehen.insert(seite).second) << seite;
        std::string titel(Seitentabelle().at(seite - 1).titel);
        titel = titel.substr(titel.find(". ") + 2);
        for (const char* mit : {"Haupt - Menü", "Editor - Menüs"}) // written without the blanks
            if (titel.rfind(mit, 0) == 0) titel.replace(titel.find(" - "), 3, "-");
        EXPECT_EQ(caption, titel) << seite;
    }
    EXPECT_EQ(gesehen.size(), 64u);
    EXPECT_EQ(tutorial::Indexzeilen.front().seite, 40);
    EXPECT_EQ(tutorial::Indexzeilen.back().seite, 36);
}

TEST(Inhalt, EveryTextFitsItsBox) {
    for (const auto& s : Seitentabelle())
        for (size_t i = 0; i < s.texte.size(); ++i)
            EXPECT_TRUE(Passt(tutorial::Textschrift(), s.texte[i].kasten, s.texte[i].mittig, s.texte[i].text))
                << "Seite " << s.nummer << ", Text " << i + 1;
    for (const auto& a : tutorial::Absätze)
        EXPECT_TRUE(Passt(tutorial::Schrift(12, false), {0, a.top, 13695, a.höhe}, false, a.text)) << a.text;
    EXPECT_TRUE(
        Passt(tutorial::Schrift(13.5, true), {480, 1800, 14295, 1455}, true, tutorial::Willkommenstext));
}

TEST(Inhalt, EveryLineJoinsALabelToAPicture) {
    for (const auto& s : Seitentabelle())
        for (const auto& l : s.linien) {
            auto amText = [&](int x, int y) {
                for (const auto& t : s.texte)
                    if (Innen(t.kasten, x, y, 90)) return true;
                return false;
            };
            auto imBild = [&](int x, int y) {
                for (const auto& b : s.bilder)
                    if (Innen(b.kasten, x, y, 0)) return true;
                return false;
            };
            EXPECT_TRUE((amText(l.x1, l.y1) && imBild(l.x2, l.y2)) ||
                        (amText(l.x2, l.y2) && imBild(l.x1, l.y1)))
                << "Seite " << s.nummer;
        }
}
