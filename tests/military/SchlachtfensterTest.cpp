// The battle result windows: what each label shows of a battle, reuse by the next battle, closing.

#include "Testumgebung.h"

#include "forms/Register.h"
#include "military/frmSEM.h"
#include "military/frmSES.h"
#include "state/Laufzeit.h"
#include "state/Spielzustand.h"

#include <QTest>

namespace {

class Schlachtfenstertest : public Fenstertest {
protected:
    void SetUp() override {
        Fenstertest::SetUp();
        spiel() = Spielzustand();
        laufzeit() = Laufzeit();
        laufzeit().Plattform = 2;
    }
};

QString Text(QLabel* l) {
    return l->text();
}

} // namespace

TEST_F(Schlachtfenstertest, ALandBattleFillsEveryRowOfBothHalves) {
    // Rot attacks violett and loses all it brought; violett loses two Husaren.
    Landschlachtergebnis e;
    e.Angreifer = 3;
    e.Verteidiger = 2;
    e.AngreiferGewonnen = false;
    e.AngreiferEinheiten[Einheitentyp::Plänkler] = 4;
    e.AngreiferEinheiten[Einheitentyp::Scharfschützen] = 9; // fights, but has no row
    e.AngreiferVerluste = e.AngreiferEinheiten;
    e.VerteidigerEinheiten[Einheitentyp::Husaren] = 5;
    e.VerteidigerEinheiten[Einheitentyp::Artillerie] = 1;
    e.VerteidigerVerluste[Einheitentyp::Husaren] = 2;

    frmSEM* f = forms::Show<frmSEM>();
    f->ErgebnisZeigen(e);
    EXPECT_EQ(f->Caption(), "Schlachtergebnis (Einheiten)");
    EXPECT_EQ(Text(f->lblAnfang) + " " + Text(f->lblGV), "Der Angreifer hat die Schlacht verloren!");
    EXPECT_EQ(Text(f->lblAngreifer), "Einheiten des Feindes (rot)");
    EXPECT_EQ(Text(f->lblVerteidiger), "Einheiten des Feindes (violett)");
    const std::array<QString, 4> plänkler = {"4", "4", "0", "0"}, husaren = {"0", "0", "5", "2"},
                                 artillerie = {"0", "0", "1", "0"}, infanterie = {"0", "0", "0", "0"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Text(f->lblPlänkler[i]), plänkler[i]);
        EXPECT_EQ(Text(f->lblHusaren[i]), husaren[i]);
        EXPECT_EQ(Text(f->lblArtillerie[i]), artillerie[i]);
        EXPECT_EQ(Text(f->lblInfanterie[i]), infanterie[i]);
    }
    EXPECT_FALSE(f->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(Schlachtfenstertest, TheHeadlineReadsAsOneSentenceInBothWindows) {
    auto prüfen = [](Schlachtergebnisfenster* f) {
        SCOPED_TRACE(f->Caption().toStdString());
        const QFontMetrics fm(f->lblAnfang->font());
        const int ende = f->lblAnfang->x() + fm.horizontalAdvance(f->lblAnfang->text());
        EXPECT_GT(f->lblGV->x(), ende);
        EXPECT_LE(f->lblGV->x(), ende + fm.horizontalAdvance("  ")) << "no gap wider than two blanks";
        EXPECT_EQ(f->lblGV->y(), f->lblAnfang->y());
        EXPECT_GE(f->lblGV->width(), QFontMetrics(f->lblGV->font()).horizontalAdvance("gewonnen!"));
    };
    prüfen(forms::Show<frmSEM>());
    prüfen(forms::Show<frmSES>());
}

TEST_F(Schlachtfenstertest, TheNextNavalBattleReusesTheOpenWindowAndLeavesNothingOfTheLast) {
    spiel().Hintergrund = 0;
    Seeschlachtergebnis erste;
    erste.Angreifer = 0;
    erste.Verteidiger = 5;
    erste.AngreiferGewonnen = true;
    erste.AngreiferSchiffe[Kriegsschiffstyp::Fregatten] = 3;
    erste.AngreiferVerluste[Kriegsschiffstyp::Fregatten] = 1;
    erste.VerteidigerSchiffe[Kriegsschiffstyp::Linienschiffe] = 2;
    erste.VerteidigerVerluste = erste.VerteidigerSchiffe;
    frmSES* f = forms::Show<frmSES>();
    f->ErgebnisZeigen(erste);
    EXPECT_EQ(Text(f->lblGV), "gewonnen!");
    EXPECT_EQ(Text(f->lblAngreifer), "Ihre Schiffe");
    EXPECT_EQ(Text(f->lblVerteidiger), "Schiffe des Feindes (braun)");
    EXPECT_EQ(Text(f->lblFregatten[1]), "1");
    EXPECT_EQ(Text(f->lblLinienschiffe[3]), "2");
    EXPECT_TRUE(f->Hintergrundbild().isNull());

    Seeschlachtergebnis zweite;
    zweite.Angreifer = 1;
    zweite.Verteidiger = 0;
    zweite.VerteidigerSchiffe[Kriegsschiffstyp::Fregatten] = 1;
    zweite.VerteidigerVerluste = zweite.VerteidigerSchiffe;
    zweite.AngreiferGewonnen = true;
    EXPECT_EQ(forms::Show<frmSES>(), f);
    f->ErgebnisZeigen(zweite);
    EXPECT_EQ(Text(f->lblAngreifer), "Schiffe des Feindes (schwarz)");
    EXPECT_EQ(Text(f->lblVerteidiger), "Ihre Schiffe");
    EXPECT_EQ(Text(f->lblFregatten[0]), "0");
    EXPECT_EQ(Text(f->lblFregatten[1]), "0");
    EXPECT_EQ(Text(f->lblFregatten[2]), "1");
    EXPECT_EQ(Text(f->lblLinienschiffe[3]), "0");
}

TEST_F(Schlachtfenstertest, OkEnterAndEscCloseTheWindowAndF1OpensItsTopic) {
    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape}) {
        frmSEM* f = forms::Show<frmSEM>();
        QTest::keyClick(f, taste);
        EXPECT_EQ(forms::IfLoaded<frmSEM>(), nullptr);
    }
    frmSES* f = forms::Show<frmSES>();
    QTest::keyClick(f, Qt::Key_F1);
    EXPECT_EQ(skript().Hilfethemen(), (std::vector<std::string>{"Schlachtergebnis (Militär oder Schiffe)"}));
    f->cmdOK->click();
    EXPECT_EQ(forms::IfLoaded<frmSES>(), nullptr);
}
