#include "Aufnahmehilfen.h"

#include "Beschriftungsproben.h"

#include "main/frmHaupt.h"
#include "shell/frmKartewählen.h"
#include "shell/frmMenü.h"
#include "shell/frmNeu.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTimer>

namespace aufnahme {

void Ruhig(QWidget& w) {
    for (auto* t : w.findChildren<QTimer*>()) t->stop();
    QCoreApplication::processEvents();
}

namespace {

std::map<QString, int>& Gemessen() {
    static std::map<QString, int> breiten;
    return breiten;
}

void Messen(QWidget& w) {
    for (const QLabel* l : w.findChildren<QLabel*>())
        for (const char* probe : Beschriftungsproben)
            if (l->isVisibleTo(&w) && l->text() == QString::fromUtf8(probe))
                Gemessen().emplace(l->text(), Beschriftungsbreite(*l));
}

} // namespace

QImage Bild(QWidget& w) {
    Ruhig(w);
    Messen(w);
    return w.grab().toImage();
}

const std::map<QString, int>& GemesseneBeschriftungen() {
    return Gemessen();
}

void Wählen(QListWidget* liste, const QString& name) {
    const auto treffer = liste->findItems(name, Qt::MatchExactly);
    if (treffer.isEmpty()) throw std::runtime_error("Karte " + name.toStdString() + " fehlt im Katalog");
    liste->setCurrentItem(treffer.front());
}

frmHaupt& Hauptfenster() {
    if (frmHaupt* h = forms::IfLoaded<frmHaupt>()) return *h;
    Offen<frmMenü>().cmdNeu_Click();
    Offen<frmNeu>().cmdKartewählen_Click();
    frmKartewählen& wahl = Offen<frmKartewählen>();
    Wählen(wahl.lstSK, Tutorialkarte);
    wahl.lstSK_Click();
    wahl.cmdKartestarten_Click();
    frmHaupt* h = forms::IfLoaded<frmHaupt>();
    if (!h) throw std::runtime_error("das Spiel ließ sich nicht starten");
    Ruhig(*h);
    return *h;
}

void Laufen(frmHaupt& h, int ticks) {
    for (int i = 0; i < ticks; ++i) h.Timer_Timer();
}

void Runden(int n) {
    frmHaupt& h = Hauptfenster();
    for (int i = 0; i < n; ++i) {
        h.cmdRundebeenden_Click();
        Laufen(h, 40);
    }
}

frmIndustrie& Industrie() {
    Hauptfenster().cmdIndustrie_Click();
    return Offen<frmIndustrie>();
}

} // namespace aufnahme
