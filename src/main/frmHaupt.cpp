// The main window's layout, its start-up, the stock panel and the mini map.

#include "main/frmHaupt.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Titelleiste.h"
#include "forms/Twips.h"
#include "main/Fensterdienste.h"
#include "main/Lagerpanel.h"
#include "main/LaufLineAnzeige.h"
#include "main/Minikarte.h"
#include "platform/Zahlen.h"
#include "resources/LumoDLL.h"
#include "services/Meldungen.h"
#include "services/Nahrungsinfo.h"
#include "state/Bezeichnungen.h"
#include "state/Spielzustand.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

std::unique_ptr<Fensterdienste> HauptfensterdiensteFür(frmHaupt& haupt);

namespace {

// Every command button of the window but the top band starts light red, the colour of a button
// without the focus.
forms::Schaltfläche* Rotknopf(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe,
                              bool rückmeldung = true) {
    auto* k = forms::Knopf(eltern, text, left, top, breite, höhe);
    k->BackColor(forms::Hellrot);
    if (rückmeldung) forms::Farbrückmeldung(k);
    return k;
}

// Frames, check boxes and labels of the old forms were opaque in the window's grey, also over the
// background picture.
template <class W> W* Deckend(W* w) {
    w->setAutoFillBackground(true);
    return w;
}

QFrame* Rahmen(QWidget* eltern, int left, int top, int breite, int höhe) {
    auto* f = Deckend(new QFrame(eltern));
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    forms::Platzieren(f, left, top, breite, höhe);
    return f;
}

void Linie(QWidget* eltern, int left, int top, int höhe) {
    auto* l = new QFrame(eltern);
    l->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    forms::Platzieren(l, left - 15, top, 30, höhe);
}

QCheckBox* Kästchen(QWidget* eltern, const QString& text, int left, int top, int breite, int höhe) {
    auto* c = Deckend(new QCheckBox(text, eltern));
    forms::Platzieren(c, left, top, breite, höhe);
    // The old check boxes sat their caption closer to the box; "Keinen Hintergrund" needs the room.
    c->setStyleSheet("QCheckBox { spacing: 2px; background-color: palette(window); }");
    return c;
}

// Runs the action for one kind of event of a control; true from the action uses the event up.
class Ereignisfilter : public QObject {
public:
    Ereignisfilter(QObject* eltern, std::function<bool(QEvent*)> aktion)
        : QObject(eltern), aktion_(std::move(aktion)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override { return aktion_(e) || QObject::eventFilter(o, e); }

private:
    std::function<bool(QEvent*)> aktion_;
};

} // namespace

void Kartenbild::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor(192, 192, 192));
    // The sunken border of the old picture boxes, two pixels wide.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(64, 64, 64));
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(Qt::white);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(QColor(223, 223, 223));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    const int rand = Minikartenlage::RandPixel;
    if (!Bild.isNull()) p.drawImage(rand, rand, Bild);
}

frmHaupt::frmHaupt() : forms::Form(forms::Rahmen::Fest), dienste_(HauptfensterdiensteFür(*this)) {
    Caption("Tarvo: Haupt - Menü");
    FlächeTwips(15270, 11145);
    QWidget* f = Fläche();

    // Top band.
    cmd = forms::Knopf(f, {}, -120, -120, 15495, 615);
    cmd->setEnabled(false);
    QFrame* frame1 = Rahmen(f, 0, 0, 3735, 460);
    forms::Beschriftung(frame1, "Geld:", 120, 120, 375, 255);
    lblG = forms::Beschriftung(frame1, {}, 600, 120, 1095, 255);
    Linie(frame1, 1800, 0, 480);
    forms::Beschriftung(frame1, "Runde:", 1920, 120, 615, 255);
    lblR = forms::Beschriftung(frame1, {}, 2520, 120, 1095, 255);
    Linie(frame1, 3720, 0, 480);
    QFrame* frame2 = Rahmen(f, 3840, 0, 11415, 375);
    lblInfo = forms::Beschriftung(frame2, {}, 0, 120, 11295, 255);
    lblInfo->setAlignment(Qt::AlignCenter);

    // Left column: help and settings.
    cmdHilfeInhalt = Rotknopf(f, "Inhalt", 0, 480, 615, 855);
    cmdHilfeIndex = Rotknopf(f, "Index", 600, 480, 615, 855);
    cmdInfo = Rotknopf(f, "Info", 1200, 480, 615, 855);
    cmdBE = Rotknopf(f, "Besondere Ereignisse", 0, 1320, 1815, 615, false);
    cmdBE->setEnabled(false);
    CheckKH = Kästchen(f, "Keinen Hintergrund", 120, 2040, 1695, 255);
    CheckKG = Kästchen(f, "Keine Geräusche", 120, 2400, 1695, 255);
    CheckKG->setEnabled(false);
    CheckKM = Kästchen(f, "Keine Musik", 120, 2760, 1695, 255);
    CheckKM->setEnabled(false);
    CheckAS = Kästchen(f, "Auto-Speicherung:", 120, 3120, 1695, 375);
    lblAS1 = Deckend(forms::Beschriftung(f, "Alle", 120, 3480, 975, 315));
    txtAS = new QLineEdit(f);
    forms::Platzieren(txtAS, 480, 3480, 495, 285);
    lblAS2 = Deckend(forms::Beschriftung(f, "Runden", 1080, 3480, 735, 315));
    QLabel* lblLaufLineGeschwindigkeit =
        Deckend(forms::Beschriftung(f, "LaufLine - Geschwindigkeit:", 120, 3840, 1695, 495));
    lblLaufLineGeschwindigkeit->setWordWrap(true);
    SliderLLG = Deckend(new QSlider(Qt::Horizontal, f));
    forms::Platzieren(SliderLLG, 120, 4320, 1695, 495);
    SliderLLG->setRange(1, 3);
    SliderLLG->setPageStep(1);
    SliderLLG->setTickPosition(QSlider::TicksBelow);
    SliderLLG->setValue(2);
    lblLLG = Deckend(forms::Beschriftung(f, "Normal", 120, 4800, 1695, 255));
    lblLLG->setAlignment(Qt::AlignCenter);

    // Centre column: the departments with their visited marks, and the turn end.
    const std::pair<forms::Schaltfläche**, const char*> abteilungen[] = {
        {&cmdIndustrie, "Industrie"},
        {&cmdTransportwesen, "Transportwesen"},
        {&cmdWaren, "Warenkauf / Warenverkauf"},
        {&cmdTechnologien, "Technologien"},
        {&cmdHandelsbuch, "Handelsbuch"},
        {&cmdBankwesen, "Bankwesen"},
    };
    for (int k = 0; k < 6; ++k) {
        *abteilungen[k].first = Rotknopf(f, abteilungen[k].second, 5640, 1320 + 960 * k, 3975, 615);
        imgHaupt[k] = new QLabel(f);
        forms::Platzieren(imgHaupt[k], 9720, 1440 + 960 * k, 480, 480);
    }
    cmdRundebeenden = Rotknopf(f, "Runde beenden", 5640, 7800, 3975, 615);

    // Right column: attacks, statistics, the file buttons and the mini map.
    const QFont zwölf = forms::Schrift("MS Sans Serif", 12);
    forms::Beschriftung(f, "Feind angreifen (Einheiten):", 11280, 480, 3135, 375)->setFont(zwölf);
    forms::Beschriftung(f, "Feind angreifen (Schiffe):", 11280, 1920, 3135, 375)->setFont(zwölf);
    const int left[] = {0, 11280, 12840, 12120, 11280, 12840};
    const int topM[] = {0, 840, 840, 1200, 1560, 1560};
    const int topS[] = {0, 2280, 2280, 2640, 3000, 3000};
    for (int e = 1; e <= 5; ++e) {
        const QString farbe = forms::Anzeigetext(std::string(FeindfarbeGroß(static_cast<Feind>(e))));
        cmdFAM[e] = Rotknopf(f, farbe, left[e], topM[e], 1575, 375);
        cmdFAS[e] = Rotknopf(f, farbe, left[e], topS[e], 1575, 375);
    }
    cmdStatistik = Rotknopf(f, "Statistik", 11280, 3360, 4095, 975);
    cmdStatistik->setFont(forms::Schrift("MS Sans Serif", 18));
    cmdZurück = Rotknopf(f, {}, 14400, 480, 975, 975);
    cmdZurück->setToolTip("Zurück zum Hauptmenü");
    cmdSpeichern = Rotknopf(f, {}, 14400, 1440, 975, 975);
    cmdSpeichern->setToolTip("Spiel speichern");
    cmdLaden = Rotknopf(f, {}, 14400, 2400, 975, 975);
    cmdLaden->setToolTip("Spiel laden");
    cmdKarte = Rotknopf(f, {}, 13440, 4320, 1935, 2295, false);
    cmdKarte->setEnabled(false);
    picKarte = new Kartenbild(f);
    picKarte->BeiKlick([this] { picKarte_Click(); });
    forms::Platzieren(picKarte, 13560, 4440, 1695, 1695);
    picKarte->setCursor(Qt::PointingHandCursor);
    fraKarte = new QWidget(f);
    fraKarte->setAutoFillBackground(true);
    QPalette rot = fraKarte->palette();
    rot.setColor(QPalette::Window, forms::Hellrot);
    fraKarte->setPalette(rot);
    forms::Platzieren(fraKarte, 14160, 6240, Minikartenlage::SchildBreite, Minikartenlage::SchildHöhe);
    QLabel* lblKarte = forms::Beschriftung(fraKarte, "Karte", 0, 0, 495, 255);
    lblKarte->setAlignment(Qt::AlignCenter);

    // Bottom: the stock panel and the ticker.
    for (size_t i = 0; i < Lagerwaren.size(); ++i) {
        const Lagerware& w = Lagerwaren[i];
        Lagerbilder[i] = new forms::Bildfeld(f);
        Lagerbilder[i]->BeiKlick([this, w] { Lagerbild_Click(w.ware); });
        forms::Platzieren(Lagerbilder[i], w.Left, LagerbildTop, LagerbildSeite, LagerbildSeite);
        Lagerbilder[i]->setAlignment(Qt::AlignCenter);
        Lagerbilder[i]->setObjectName(QString("pic") + w.Name);
        const auto nahrung = NahrungsartVon(w.ware);
        Lagerzahlen[i] = new forms::Bildfeld(f);
        if (nahrung) Lagerzahlen[i]->BeiKlick([this, n = *nahrung] { Nahrungszahl_Click(n); });
        Deckend(Lagerzahlen[i]);
        forms::Platzieren(Lagerzahlen[i], w.Left, LagerzahlTop, LagerbildSeite, LagerzahlHöhe);
        Lagerzahlen[i]->setAlignment(Qt::AlignCenter);
        Lagerzahlen[i]->setObjectName(QString("lbl") + w.Name);
    }
    Laufanzeige = std::make_unique<LaufLineAnzeige>(f, [this] { txt_MouseUp(); });

    // Not shown: the pop-up menus and the ticker clock.
    mnuH = new QMenu(this);
    QObject::connect(mnuH->addAction("Hilfe: Inhalt"), &QAction::triggered, [this] { mnuHilfe1_Click(); });
    QObject::connect(mnuH->addAction("Hilfe: Index"), &QAction::triggered, [this] { mnuHilfe2_Click(); });
    QObject::connect(mnuH->addAction("Info"), &QAction::triggered, [this] { mnuInfo_Click(); });
    mnuBMa = new QMenu(this);
    QObject::connect(mnuBMa->addAction("Bisherige Meldungen anzeigen"), &QAction::triggered,
                     [this] { mnuBisherigeMeldungenanzeigen_Click(); });
    f->installEventFilter(new Ereignisfilter(this, [this](QEvent* e) {
        if (e->type() != QEvent::MouseButtonRelease ||
            static_cast<QMouseEvent*>(e)->button() != Qt::RightButton)
            return false;
        Form_MouseUp();
        return true;
    }));
    txtAS->installEventFilter(new Ereignisfilter(this, [this](QEvent* e) {
        if (e->type() == QEvent::FocusOut) txtAS_LostFocus();
        return false;
    }));
    Timer = new QTimer(this);
    Timer->setInterval(100);

    QObject::connect(cmdRundebeenden, &QPushButton::clicked, [this] { cmdRundebeenden_Click(); });
    for (int e = 1; e <= 5; ++e) {
        QObject::connect(cmdFAM[e], &QPushButton::clicked, [this, e] { cmdFAM_Click(e); });
        QObject::connect(cmdFAS[e], &QPushButton::clicked, [this, e] { cmdFAS_Click(e); });
    }
    QObject::connect(cmdIndustrie, &QPushButton::clicked, [this] { cmdIndustrie_Click(); });
    QObject::connect(cmdTransportwesen, &QPushButton::clicked, [this] { cmdTransportwesen_Click(); });
    QObject::connect(cmdWaren, &QPushButton::clicked, [this] { cmdWaren_Click(); });
    QObject::connect(cmdTechnologien, &QPushButton::clicked, [this] { cmdTechnologien_Click(); });
    QObject::connect(cmdHandelsbuch, &QPushButton::clicked, [this] { cmdHandelsbuch_Click(); });
    QObject::connect(cmdBankwesen, &QPushButton::clicked, [this] { cmdBankwesen_Click(); });
    QObject::connect(cmdStatistik, &QPushButton::clicked, [this] { cmdStatistik_Click(); });
    QObject::connect(cmdHilfeInhalt, &QPushButton::clicked, [this] { cmdHilfeInhalt_Click(); });
    QObject::connect(cmdHilfeIndex, &QPushButton::clicked, [this] { cmdHilfeIndex_Click(); });
    QObject::connect(cmdInfo, &QPushButton::clicked, [this] { cmdInfo_Click(); });
    QObject::connect(cmdSpeichern, &QPushButton::clicked, [this] { cmdSpeichern_Click(); });
    QObject::connect(cmdLaden, &QPushButton::clicked, [this] { cmdLaden_Click(); });
    QObject::connect(cmdZurück, &QPushButton::clicked, [this] { cmdZurück_Click(); });
    Abbruchknopf(cmdZurück);
    QObject::connect(CheckAS, &QCheckBox::clicked, [this] { CheckAS_Click(); });
    QObject::connect(CheckKH, &QCheckBox::clicked, [this] { CheckKH_Click(); });
    QObject::connect(SliderLLG, &QSlider::valueChanged, [this] { SliderLLG_Change(); });
    QObject::connect(Timer, &QTimer::timeout, [this] { Timer_Timer(); });
}

frmHaupt::~frmHaupt() = default;

void frmHaupt::paintEvent(QPaintEvent* e) {
    forms::Form::paintEvent(e);
    if (!Laufanzeige) return;
    // The frame's light inner row would run as a thin line around the black ticker band where it
    // meets the frame: the band runs on into it.
    const QRect band = Laufanzeige->txtFläche->geometry().translated(Fläche()->pos());
    QPainter(this).fillRect(band.adjusted(-1, 0, 1, 1), Qt::black);
}

QLabel* frmHauptSteuerelemente::lblWare(Ware w) const {
    for (size_t i = 0; i < Lagerwaren.size(); ++i)
        if (Lagerwaren[i].ware == w) return Lagerzahlen[i];
    return nullptr;
}

QLabel* frmHauptSteuerelemente::picWare(Ware w) const {
    for (size_t i = 0; i < Lagerwaren.size(); ++i)
        if (Lagerwaren[i].ware == w) return Lagerbilder[i];
    return nullptr;
}

void frmHaupt::HintergrundSetzen() {
    Hintergrundbild(spiel().Hintergrund == 1 ? forms::Containerbild(36) : QPixmap());
}

void frmHaupt::Form_Load() {
    const Spielzustand& s = spiel();
    forms::TitelAnmelden(*this);
    HintergrundSetzen();

    const bool autosave = s.AutoSpeichern != 0;
    lblAS1->setEnabled(autosave);
    txtAS->setEnabled(autosave);
    lblAS2->setEnabled(autosave);
    if (autosave) {
        // Ticking the box runs its handler, which writes the same state back.
        CheckAS->setChecked(true);
        CheckAS_Click();
    }
    txtAS->setText(forms::Anzeigetext(plattform::Text(s.AutoSpeichernIntervall)));

    cmdHilfeInhalt->Bild(forms::Containerbild(130));
    cmdHilfeIndex->Bild(forms::Containerbild(130));
    cmdInfo->Bild(forms::Containerbild(131));
    cmdZurück->Bild(forms::Containerbild(8));
    cmdSpeichern->Bild(forms::Containerbild(7));
    cmdLaden->Bild(forms::Containerbild(5));

    const QCursor hand = forms::Handzeiger();
    for (size_t i = 0; i < Lagerwaren.size(); ++i) {
        Lagerbilder[i]->setPixmap(forms::Containerbild(Warenbild(Lagerwaren[i].ware)));
        Lagerbilder[i]->setCursor(hand);
        if (NahrungsartVon(Lagerwaren[i].ware)) Lagerzahlen[i]->setCursor(hand);
    }
    LagerbeständeAktualisieren();

    // The loader sets the marks from the saved game after this start-up.
    const QPixmap nichtBesucht = forms::Containerbild(203);
    for (QLabel* mark : imgHaupt) mark->setPixmap(nichtBesucht);
    Feindfarben = {"", "schwarz", "violett", "rot", "orange", "braun"};
    lblG->setText(forms::Anzeigetext(plattform::Text(s.Geld)));
    lblR->setText(forms::Anzeigetext(plattform::Text(s.Runde)));
    Laufband.LaufLineStart = 1;
    Laufband.SchaltflächenFärben = 1;
    Übersichtgenerieren();

    forms::Zentrieren(*this);
    Timer->start();
}

void frmHaupt::Auffrischen(forms::Anzeige was) {
    using forms::Anzeige;
    const Spielzustand& s = spiel();
    if (Enthält(was, Anzeige::Geld)) lblG->setText(forms::Anzeigetext(plattform::Text(s.Geld)));
    if (Enthält(was, Anzeige::Runde)) lblR->setText(forms::Anzeigetext(plattform::Text(s.Runde)));
    if (Enthält(was, Anzeige::Lager)) LagerbeständeAktualisieren();
    if (Enthält(was, Anzeige::Abteilungsmarken)) AbteilungsmarkenZeigen();
    if (Enthält(was, Anzeige::Lagerpanel)) LagerpanelZeigen(s.LagerbeständeAnzeigen != 0);
    if (Enthält(was, Anzeige::Minikarte)) Übersichtgenerieren();
}

void frmHaupt::Infozeile(const std::string& text) {
    lblInfo->setText(forms::Anzeigetext(text));
}

void frmHaupt::LagerbeständeAktualisieren() {
    for (size_t i = 0; i < Lagerwaren.size(); ++i)
        Lagerzahlen[i]->setText(forms::Anzeigetext(Lagertext(spiel(), Lagerwaren[i].ware)));
}

void frmHaupt::LagerpanelZeigen(bool sichtbar) {
    for (size_t i = 0; i < Lagerwaren.size(); ++i) {
        Lagerbilder[i]->setVisible(sichtbar);
        Lagerzahlen[i]->setVisible(sichtbar);
    }
}

void frmHaupt::Lagerbild_Click(Ware w) {
    for (const Lagerware& l : Lagerwaren)
        if (l.ware == w) lblInfo->setText(l.Infowort);
}

void frmHaupt::Nahrungszahl_Click(Nahrungsart n) {
    lblInfo->setText(forms::Anzeigetext(Nahrungsinfo(spiel(), n)));
}

void frmHaupt::Übersichtgenerieren() {
    const Spielzustand& s = spiel();
    const int32_t breite = s.Kartenfelder.Breite(), höhe = s.Kartenfelder.Höhe();
    const Minikartenlage lage = MinikarteLegen(breite, höhe, WidthTwips());
    forms::Platzieren(cmdKarte, lage.PanelLeft, Minikartenlage::PanelTop, lage.PanelBreite, lage.PanelHöhe);
    forms::Platzieren(picKarte, lage.BildLeft, Minikartenlage::BildTop, lage.BildBreite, lage.BildHöhe);
    forms::Platzieren(fraKarte, lage.SchildLeft, lage.SchildTop, Minikartenlage::SchildBreite,
                      Minikartenlage::SchildHöhe);

    QImage bild(std::max(breite, 1), std::max(höhe, 1), QImage::Format_RGB32);
    bild.fill(Qt::black);
    const std::vector<int32_t> farben = MinikartenFarben(s);
    for (int32_t y = 0; y < höhe; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int32_t x = 0; x < breite; ++x) {
            const int32_t bgr = farben[size_t(y) * size_t(breite) + size_t(x)];
            zeile[x] = qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
        }
    }
    picKarte->Bild = breite > 0 && höhe > 0 ? bild : QImage();
    picKarte->update();
}
