#include "tutorial/frmHaupt.h"

#include "forms/Twips.h"
#include "platform/Host.h"
#include "platform/Programmordner.h"
#include "resources/LumoDLL.h"
#include "tutorial/Klickfeld.h"
#include "tutorial/Seite.h"
#include "tutorial/Tutorial.h"
#include "tutorial/frmAllgemein.h"
#include "tutorial/frmIndex.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tutorial {

const char* const Willkommenstext =
    "Dieses Tutorial hilft Ihnen zu verstehen, wie Tarvo gespielt wird. Sie können es Seite für Seite der "
    "Reihe nach durchsehen oder gezielt zu einzelnen Themen springen: Über „Index aller Themen“ gelangen "
    "Sie direkt zur Seite eines Themas, und die „Allgemeine Beschreibung“ erklärt Ihnen das Prinzip des "
    "Spiels.";

namespace {

QLabel* Beschriftung(const QString& text, QWidget* parent, const QFont& schrift) {
    auto* l = Weißtext(parent, schrift, text);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A white line drawn as a thin bar; the pointer passes through it to what lies below.
QWidget* Linie(QWidget* parent, int x1, int x2, int y, int pixel) {
    auto* l = new QWidget(parent);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Weiß);
    l->setPalette(p);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int links = forms::Px(x1);
    l->setGeometry(links, forms::Px(y) - pixel / 2, forms::Px(x2) - links, pixel);
    return l;
}

} // namespace

frmHaupt::frmHaupt() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setAutoFillBackground(true);
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    setFixedSize(forms::Px(15360), forms::Px(11520));
    setMouseTracking(true);

    picHaupt = new QLabel(this);
    picHaupt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture and its labels have no handlers: the pointer there changes nothing.
    picHaupt->setAttribute(Qt::WA_NoMousePropagation);
    Platzieren(picHaupt, 0, 0, 15360, 10080);

    lblWillkommen = Beschriftung("Willkommen zum Tutorial von Tarvo", picHaupt, Schrift(24, true, true));
    Platzieren(lblWillkommen, 3750, 600, 7755, 555);
    Einpassen(lblWillkommen);
    linWillkommen = Linie(picHaupt, 3760, 11470, 1200, 3);
    if (lblWillkommen->width() > forms::Px(7755)) // the line stays under a title widened for its font
        linWillkommen->setGeometry(lblWillkommen->x() + 1, linWillkommen->y(), lblWillkommen->width() - 3, 3);
    lblText = Beschriftung(Willkommenstext, picHaupt, Schrift(13.5, true));
    lblText->setWordWrap(true);
    Platzieren(lblText, 480, 1800, 14295, 1455);

    struct Eintrag {
        Klickfeld*& feld;
        const char* text;
        int left, top, breite;
        void (frmHaupt::*click)();
    };
    const Eintrag einträge[] = {
        {lblTutorial, "Tutorial der Reihe nach durchsehen", 3540, 3840, 8175, &frmHaupt::lblTutorial_Click},
        {lblHauptmenü, "Haupt-Menü von Tarvo", 5205, 4920, 4845, &frmHaupt::lblHauptmenü_Click},
        {lblKarte, "Karte", 7005, 5640, 1245, &frmHaupt::lblKarte_Click},
        {lblEditor, "Editor", 6930, 6360, 1395, &frmHaupt::lblEditor_Click},
        {lblIndex, "Index aller Themen", 5445, 7560, 4365, &frmHaupt::lblIndex_Click},
        {lblBeschreibung, "Allgemeine Beschreibung", 4725, 8760, 5805, &frmHaupt::lblBeschreibung_Click},
    };
    for (const auto& e : einträge) {
        auto* f = new Klickfeld(e.text, picHaupt);
        f->setFont(Schrift(24, true, true));
        f->Farbe(Hellrot);
        Platzieren(f, e.left, e.top, e.breite, 555);
        Einpassen(f);
        f->MouseMove = [this, f] { Menüeintrag_MouseMove(f); };
        f->MouseDown = [this, f] { Menüeintrag_MouseDown(f); };
        f->Click = [this, c = e.click] { (this->*c)(); };
        e.feld = f;
    }

    Line1 = Linie(this, 0, 15360, 10120, 4);

    imgZurück = new Bildknopf(this);
    Platzieren(imgZurück, 4560, 10560, 1740, 435);
    imgZurück->hide();
    imgEnde = new Bildknopf(this);
    Platzieren(imgEnde, 6840, 10560, 1710, 435);
    imgWeiter = new Bildknopf(this);
    Platzieren(imgWeiter, 9000, 10560, 1725, 435);
    lblZzM = new Klickfeld("Zurück zum Menü", this);
    lblZzM->setFont(Schrift(12, true));
    lblZzM->Farbe(Hellrot);
    Platzieren(lblZzM, 6600, 11160, 2175, 255);
    Einpassen(lblZzM);

    imgZurück->MouseMove = [this] { imgZurück_MouseMove(); };
    imgZurück->MouseDown = [this] { imgZurück_MouseDown(); };
    imgZurück->Click = [this] { imgZurück_Click(); };
    imgEnde->MouseMove = [this] { imgEnde_MouseMove(); };
    imgEnde->MouseDown = [this] { imgEnde_MouseDown(); };
    imgEnde->Click = [this] { imgEnde_Click(); };
    imgWeiter->MouseMove = [this] { imgWeiter_MouseMove(); };
    imgWeiter->MouseDown = [this] { imgWeiter_MouseDown(); };
    imgWeiter->Click = [this] { imgWeiter_Click(); };
    lblZzM->MouseMove = [this] { lblZzM_MouseMove(); };
    lblZzM->MouseDown = [this] { lblZzM_MouseDown(); };
    lblZzM->Click = [this] { lblZzM_Click(); };
}

std::array<Klickfeld*, 6> frmHaupt::Menüeinträge() const {
    return {lblTutorial, lblHauptmenü, lblKarte, lblEditor, lblIndex, lblBeschreibung};
}

void frmHaupt::Form_Load() {
    // Without the game's container the menu stands on black.
    picHaupt->setPixmap(lumoDLL().LumoPicture(TarvoLumo(), 36));
    // Normal, pointed at, pressed.
    imgZurück->Vorladen({1, 2, 3});
    imgEnde->Vorladen({4, 5, 6});
    imgWeiter->Vorladen({7, 8, 9});
    imgZurück->Bild(1);
    imgEnde->Bild(4);
    imgWeiter->Bild(7);
    werte().Plattform = PlattformErmitteln();
}

void frmHaupt::mouseMoveEvent(QMouseEvent* e) {
    Form_MouseMove();
    e->accept();
}

void frmHaupt::Leiste(int zurück, int ende, int weiter, const QColor& zzm) {
    imgZurück->Bild(zurück);
    imgEnde->Bild(ende);
    imgWeiter->Bild(weiter);
    lblZzM->Farbe(zzm);
}

void frmHaupt::Form_MouseMove() {
    Leiste(1, 4, 7, Hellrot);
}
void frmHaupt::imgZurück_MouseMove() {
    Leiste(2, 4, 7, Hellrot);
}
void frmHaupt::imgEnde_MouseMove() {
    Leiste(1, 5, 7, Hellrot);
}
void frmHaupt::imgWeiter_MouseMove() {
    Leiste(1, 4, 8, Hellrot);
}
void frmHaupt::lblZzM_MouseMove() {
    Leiste(1, 4, 7, Gelb);
}

void frmHaupt::imgZurück_MouseDown() {
    imgZurück->Bild(3);
}
void frmHaupt::imgEnde_MouseDown() {
    imgEnde->Bild(6);
}
void frmHaupt::imgWeiter_MouseDown() {
    imgWeiter->Bild(9);
}
void frmHaupt::lblZzM_MouseDown() {
    lblZzM->Farbe(Hellgrün);
}

void frmHaupt::Menüeintrag_MouseMove(Klickfeld* eintrag) {
    for (auto* e : Menüeinträge()) e->Farbe(e == eintrag ? Gelb : Hellrot);
}

void frmHaupt::Menüeintrag_MouseDown(Klickfeld* eintrag) {
    eintrag->Farbe(Hellgrün);
}

void frmHaupt::imgEnde_Click() {
    // Ends at once: no question, nothing saved, no window's closing handling.
    plattform::host().Beenden(0);
}

frmHaupt::~frmHaupt() = default;

void frmHaupt::imgWeiter_Click() {
    const forms::Sanduhrzeit warten;
    Vorwärts(werte().Seite, *this);
}
void frmHaupt::imgZurück_Click() {
    const forms::Sanduhrzeit warten;
    Rückwärts(werte().Seite, *this);
}
void frmHaupt::lblZzM_Click() {
    ZumMenü(werte().Seite, *this);
}

void frmHaupt::lblTutorial_Click() {
    imgWeiter_Click(); // from Seite as it stands: page 1 from the start menu
}
void frmHaupt::lblHauptmenü_Click() {
    werte().Seite = 4;
    imgZurück->show();
    imgWeiter_Click();
}
void frmHaupt::lblKarte_Click() {
    werte().Seite = 50;
    imgZurück->show();
    imgWeiter_Click();
}
void frmHaupt::lblEditor_Click() {
    werte().Seite = 56;
    imgZurück->show();
    imgWeiter_Click();
}
void frmHaupt::lblIndex_Click() {
    frmIndex index(*this);
    index.Zeigen();
}
void frmHaupt::lblBeschreibung_Click() {
    frmAllgemein beschreibung(this);
    beschreibung.Zeigen();
}

void frmHaupt::SeiteÖffnen(int n) {
    if (auto offen = seiten_.find(n); offen != seiten_.end()) return offen->second->raise();
    auto seite = std::make_unique<Seite>(n, this);
    seite->Form_Load(&bildvorrat_);
    seite->show();
    seite->raise();
    Line1->raise(); // the strip's edge stays whole below the page
    seiten_[n] = std::move(seite);
    bildvorrat_.UmSeite(n);
}
void frmHaupt::SeiteSchließen(int n) {
    seiten_.erase(n);
}
void frmHaupt::ZurückZeigen(bool sichtbar) {
    imgZurück->setVisible(sichtbar);
}
void frmHaupt::WeiterZeigen(bool sichtbar) {
    imgWeiter->setVisible(sichtbar);
}

Seite* frmHaupt::Seitenfenster(int n) const {
    const auto it = seiten_.find(n);
    return it == seiten_.end() ? nullptr : it->second.get();
}
std::vector<int> frmHaupt::OffeneSeiten() const {
    std::vector<int> n;
    for (const auto& [nummer, seite] : seiten_) n.push_back(nummer);
    return n;
}

bool ContainerPrüfen() {
    const auto datei = plattform::Datei("Tutorial.lumo");
    // Opened once here; the pages read their pictures from it.
    if (lumoDLL().Container(datei.string())->Anzahl() > 0) return true;
    plattform::host().Meldung(
        "Die Datei " + datei.string() +
            " konnte nicht gefunden oder nicht gelesen werden. Diese wird zum Ausführen des "
            "Tutorials benötigt und muss sich im selben Verzeichnis wie die tutorial.exe "
            "befinden!",
        plattform::Knöpfe::OK, plattform::Symbol::Stopp, "Datei nicht gefunden!");
    return false;
}

std::unique_ptr<frmHaupt> Main() {
    if (!ContainerPrüfen()) return nullptr;
    auto f = std::make_unique<frmHaupt>();
    f->Form_Load();
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect b = s->geometry();
        f->move(b.x() + std::max(0, (b.width() - f->width()) / 2),
                b.y() + std::max(0, (b.height() - f->height()) / 2));
    }
    f->show();
    return f;
}

} // namespace tutorial
