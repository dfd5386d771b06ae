// The vocational school window: its start-up on paid orders, a move with its marker lines and the
// labels it refreshes, the picture rows' explanations, closing.

#include "Abteilungsfenster.h"

#include "industry/frmIndustrie.h"
#include "services/Meldungen.h"
#include "workforce/frmBerufsschule.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

using A = Ausbildungsstufe;

class Berufsschultest : public Abteilungsfenstertest {
protected:
    static frmBerufsschule* Öffnen() {
        forms::Show<frmIndustrie>()->cmdGebäude[Nr(Gebäude::Berufsschule)]->click();
        return forms::IfLoaded<frmBerufsschule>();
    }
    static std::vector<bool> Linien(const frmBerufsschule* f) {
        std::vector<bool> v;
        for (const QWidget* l : {f->Line1, f->Line2, f->Line3, f->Line4, f->Line5, f->Line6})
            v.push_back(l->isVisibleTo(f));
        return v;
    }
};

TEST_F(Berufsschultest, PaidOrdersOpenAsTheyStandAndNothingIsTakenAgain) {
    Spielzustand& s = spiel();
    s.Arbeiterausbildung[A::Facharbeiter] = 3;
    s.Arbeiterausbildung[A::Meister] = 1;
    const Spielzustand vorher = s;
    frmBerufsschule* f = Öffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "Berufsschule");
    EXPECT_EQ(f->Slider1->Value(), 3);
    EXPECT_EQ(f->Slider2->Value(), 1);
    EXPECT_EQ(Text(f->lblA1) + Text(f->lblA2), "31");
    EXPECT_EQ(Linien(f), std::vector<bool>(6, false));
    EXPECT_EQ(s.GebäudeBesucht[Gebäude::Berufsschule], 1);
    s.GebäudeBesucht = vorher.GebäudeBesucht;
    EXPECT_EQ(s, vorher);
    EXPECT_TRUE(meldungen().Leer());
}

TEST_F(Berufsschultest, AMoveToFiveEndsAtTwoUnskilledWorkersAndBackGivesAllBack) {
    Spielzustand& s = spiel();
    s.VerfügbareArbeitskräfte = 10;
    s.Lagerbestand[Ware::Papier] = 10;
    s.Geld = 1000;
    frmBerufsschule* f = Öffnen();
    const frmIndustrie* industrie = forms::IfLoaded<frmIndustrie>();
    f->Slider1->setValue(5);
    EXPECT_EQ(f->Slider1->Value(), 2);
    EXPECT_EQ(f->Slider1->Tag(), 2);
    EXPECT_EQ(Linien(f), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(Text(f->lblA1), "2");
    EXPECT_EQ(Text(industrie->lblUA) + " " + Text(industrie->lblVA), "0 8");
    EXPECT_EQ(s.Geld, 800);
    EXPECT_EQ(s.Lagerbestand[Ware::Papier], 8);

    f->Slider1->setValue(0);
    EXPECT_EQ(Linien(f), std::vector<bool>(6, false));
    EXPECT_EQ(Text(industrie->lblUA) + " " + Text(industrie->lblVA), "2 10");
    EXPECT_EQ(s.Geld, 1000);
    EXPECT_EQ(meldungen().Alle(),
              (std::vector<std::string>{"Facharbeiter-Ausbildung: 2", "Facharbeiter-Ausbildung: 0"}));
}

TEST_F(Berufsschultest, EveryPictureOfARowExplainsTheSame) {
    frmHaupt* h = Hauptfenster();
    frmBerufsschule* f = Öffnen();
    QTest::mouseClick(f->pic3.back(), Qt::LeftButton);
    EXPECT_EQ(Info(h), "1 Meister = 4 Arbeitskräfte");
    QTest::mouseClick(f->pic1.front(), Qt::LeftButton);
    EXPECT_EQ(Info(h), "1 ungelernter Arbeiter = 1 Arbeitskraft");
    QTest::mouseClick(f->pic2[2], Qt::LeftButton);
    EXPECT_EQ(Info(h), "1 Facharbeiter = 2 Arbeitskräfte");
    QTest::mouseClick(f->lbl2, Qt::LeftButton);
    EXPECT_EQ(Info(h), "1 Facharbeiter (3) + 2 Papier (30) + 1000 Geld (200000) = 1 Meister (2)");
    QTest::mouseClick(f->pic0[3], Qt::LeftButton);
    EXPECT_EQ(Info(h), "1 ungelernter Arbeiter (2) + 1 Papier (30) + 100 Geld (200000) = 1 Facharbeiter (3)");
    for (const auto* reihe : {&f->pic1, &f->pic2, &f->pic3, &f->pic0, &f->pic00})
        for (const QLabel* p : *reihe) {
            EXPECT_FALSE(p->pixmap().isNull());
            EXPECT_FALSE(p->cursor().pixmap().isNull());
        }
    QTest::mouseClick(f->lblA1, Qt::LeftButton); // answers nothing
    EXPECT_EQ(Info(h), "1 ungelernter Arbeiter (2) + 1 Papier (30) + 100 Geld (200000) = 1 Facharbeiter (3)");
}

TEST_F(Berufsschultest, EscClosesAndShowsTheIndustryWindow) {
    frmBerufsschule* f = forms::Show<frmBerufsschule>();
    QTest::keyClick(f, Qt::Key_F1);
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_EQ(forms::IfLoaded<frmBerufsschule>(), nullptr);
    EXPECT_NE(forms::IfLoaded<frmIndustrie>(), nullptr);
    EXPECT_EQ(skript().Hilfethemen(), std::vector<std::string>{"Berufsschule"});
}

} // namespace
