#include "main/frmBMa.h"

#include "forms/Druck.h"
#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "main/Meldungslog.h"
#include "platform/Hilfe.h"
#include "platform/Zahlen.h"
#include "services/Meldungen.h"

#include <QCollator>
#include <QDate>
#include <QLocale>
#include <algorithm>

namespace {

// The list keeps its entries in alphabetical order, without regard to letter case.
void Sortiert(QListWidget* liste, const std::vector<std::string>& zeilen) {
    QStringList einträge;
    einträge.reserve(qsizetype(zeilen.size()));
    for (const std::string& z : zeilen) einträge.push_back(forms::Anzeigetext(z));
    QCollator vergleich(QLocale(QLocale::German, QLocale::Germany));
    vergleich.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(einträge.begin(), einträge.end(),
                     [&](const QString& a, const QString& b) { return vergleich.compare(a, b) < 0; });
    liste->addItems(einträge);
}

} // namespace

frmBMa::frmBMa() : forms::Form(forms::Rahmen::Werkzeug) {
    Caption("Bisherige Meldungen anzeigen");
    FlächeTwips(8895, 8415);
    optUnsortiert = new QRadioButton("Unsortiert", Fläche());
    forms::Platzieren(optUnsortiert, 360, 360, 1815, 255);
    optSortiert = new QRadioButton("Sortiert", Fläche());
    forms::Platzieren(optSortiert, 4440, 360, 1815, 255);
    optUnsortiert->setChecked(true);

    rtfMeldungen = new QPlainTextEdit(Fläche());
    rtfMeldungen->setReadOnly(true);
    rtfMeldungen->setLineWrapMode(QPlainTextEdit::NoWrap);
    forms::Platzieren(rtfMeldungen, 360, 720, 8175, 5325);
    lstMeldungen = new QListWidget(Fläche());
    forms::Platzieren(lstMeldungen, 360, 720, 8175, 5325);
    lstMeldungen->hide();

    // The captions may reach up to their numbers, which stand right after them: a blank's width of
    // indent keeps the two apart.
    forms::Beschriftung(Fläche(), "Anzahl der bisherigen Meldungen:", 360, 6240, 2520, 255);
    lblAdbM = forms::Beschriftung(Fläche(), {}, 2880, 6240, 1455, 255);
    forms::Beschriftung(Fläche(), "Noch in Warteschlange:", 360, 6480, 2520, 255);
    lblNiW = forms::Beschriftung(Fläche(), {}, 2880, 6480, 1455, 255);
    for (QLabel* zahl : {lblAdbM, lblNiW}) zahl->setIndent(zahl->fontMetrics().horizontalAdvance(' '));

    cmdAktualisieren = forms::Farbknopf(Fläche(), "Aktualisieren", 5520, 6240, 3015, 495);
    cmdBMl = forms::Farbknopf(Fläche(), "Bisherige Meldungen löschen", 1920, 6960, 2415, 375);
    cmdBMd = forms::Knopf(Fläche(), "Bisherige Meldungen drucken", 4560, 6960, 2415, 375);
    cmdOK = forms::Farbknopf(Fläche(), "OK", 3720, 7560, 1455, 495);
    forms::SchriftEinpassen(cmdBMl, cmdBMl->text());
    forms::SchriftEinpassen(cmdBMd, cmdBMd->text());

    QObject::connect(cmdAktualisieren, &QPushButton::clicked, [this] { cmdAktualisieren_Click(); });
    QObject::connect(cmdBMl, &QPushButton::clicked, [this] { cmdBMl_Click(); });
    QObject::connect(cmdBMd, &QPushButton::clicked, [this] { cmdBMd_Click(); });
    QObject::connect(cmdOK, &QPushButton::clicked, [this] { cmdOK_Click(); });
    OKKnopf(cmdOK);
    QObject::connect(optSortiert, &QRadioButton::clicked, [this] { optSortiert_Click(); });
    QObject::connect(optUnsortiert, &QRadioButton::clicked, [this] { optUnsortiert_Click(); });
}

void frmBMa::Form_Load() {
    forms::Hintergrund(*this);
    MeldungenLaden();
    forms::Zentrieren(*this);
}

void frmBMa::MeldungenLaden() {
    lstMeldungen->clear();
    const Meldungsverlauf verlauf = MeldungsverlaufLesen();
    rtfMeldungen->setPlainText(forms::Anzeigetext(verlauf.Text));
    if (verlauf.ZuViele()) {
        plattform::HilfeZeigen("Zu viele Meldungen");
        // Stays off while the window is open, even when the log becomes shorter.
        optSortiert->setEnabled(false);
    } else {
        Sortiert(lstMeldungen, verlauf.Zeilen);
    }
    lblAdbM->setText(forms::Anzeigetext(plattform::Text(verlauf.Anzahl)));
    lblNiW->setText(forms::Anzeigetext(plattform::Text(int64_t(meldungen().Anzahl()))));
}

void frmBMa::cmdAktualisieren_Click() {
    const forms::Sanduhrzeit sanduhr;
    MeldungenLaden();
}

void frmBMa::cmdBMl_Click() {
    const forms::Sanduhrzeit sanduhr;
    MeldungslogLeeren();
    rtfMeldungen->clear();
    lstMeldungen->clear();
    lblAdbM->setText("0");
}

void frmBMa::cmdBMd_Click() {
    const forms::Sanduhrzeit sanduhr;
    const bool sortiert = optSortiert->isChecked();
    std::vector<std::string> zeilen;
    if (sortiert) {
        for (int i = 0; i < lstMeldungen->count(); ++i)
            zeilen.push_back(lstMeldungen->item(i)->text().toStdString());
    } else if (!rtfMeldungen->toPlainText().isEmpty()) {
        for (const QString& z : rtfMeldungen->toPlainText().split('\n')) zeilen.push_back(z.toStdString());
    }
    const QString datum = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    plattform::Druckauftrag auftrag;
    auftrag.Titel = "Bisherige Meldungen";
    auftrag.Zeilen = MeldungsverlaufDrucktext(sortiert, zeilen, datum.toStdString());
    forms::Ausdrucken(auftrag);
}

void frmBMa::cmdOK_Click() {
    forms::Unload(*this);
}

void frmBMa::optSortiert_Click() {
    const forms::Sanduhrzeit sanduhr;
    rtfMeldungen->hide();
    lstMeldungen->show();
}

void frmBMa::optUnsortiert_Click() {
    lstMeldungen->hide();
    rtfMeldungen->show();
}
