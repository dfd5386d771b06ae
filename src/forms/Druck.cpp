#include "forms/Druck.h"

#include "forms/Fensterbau.h"
#include "forms/Konventionen.h"
#include "platform/Dateifehler.h"
#include "platform/Programmordner.h"

#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

namespace forms {

namespace {

// The file the save dialog suggests: the print-out's name in the player's documents.
std::string Vorschlag(const plattform::Druckauftrag& a) {
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
    QString name = Anzeigetext(a.Titel.empty() ? "Tarvo" : a.Titel);
    name.replace('/', '-');
    return QDir(ordner).filePath(name + ".pdf").toStdString();
}

// The question and the save dialog run with the normal pointer, whatever the caller set.
class Zeigerpause {
public:
    Zeigerpause() : sanduhr_(SanduhrAktiv()) { Normalzeiger(); }
    ~Zeigerpause() {
        if (sanduhr_) Sanduhr();
    }

private:
    bool sanduhr_;
};

} // namespace

bool Seitensatz(QPrinter& drucker, const plattform::Druckauftrag& a) {
    drucker.setDocName(Anzeigetext(a.Titel));
    QPainter p;
    if (!p.begin(&drucker)) return false;
    QFont schrift(Anzeigetext(a.Schrift));
    schrift.setStyleHint(QFont::Monospace);
    schrift.setPointSizeF(a.Punkte);
    p.setFont(schrift);
    const double rand = a.RandTwips / 1440.0 * drucker.resolution();
    const int zeilenhöhe = QFontMetrics(schrift, &drucker).lineSpacing();
    const int seitenhöhe = drucker.pageLayout().paintRectPixels(drucker.resolution()).height();
    double y = rand + zeilenhöhe;
    for (const auto& zeile : a.Zeilen) {
        if (y > seitenhöhe - zeilenhöhe) {
            drucker.newPage();
            y = rand + zeilenhöhe;
        }
        p.drawText(QPointF(rand, y), Anzeigetext(zeile));
        y += zeilenhöhe;
    }
    return p.end();
}

bool PdfSchreiben(const plattform::Druckauftrag& a, const std::string& datei) {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(Anzeigetext(datei));
    pdf.setCreator("Tarvo");
    return Seitensatz(pdf, a);
}

bool Ausdrucken(const plattform::Druckauftrag& a) {
    plattform::Host& h = plattform::host();
    if (h.DruckerEingerichtet()) return h.Drucken(a);
    std::string datei;
    {
        Zeigerpause pause;
        if (h.Meldung(KeinDruckerFrage, plattform::Knöpfe::JaNein, plattform::Symbol::Frage, "Drucken") !=
            plattform::Antwort::Ja)
            return false;
        datei = h.SpeichernDialog(Vorschlag(a), "PDF-Dateien (*.pdf)", "Als PDF-Datei speichern");
        if (datei.empty()) return false;
    }
    if (!Anzeigetext(datei).endsWith(".pdf", Qt::CaseInsensitive)) datei += ".pdf";
    bool angelegt = false;
    int fehler = plattform::Namenslänge(datei);
    // Asked before QPrinter writes: after it, errno is not the file's.
    if (fehler == 0) fehler = plattform::Schreibprobe(datei, angelegt);
    if (fehler == 0) {
        if (PdfSchreiben(a, datei)) return true;
        // Broken off while it was written (a full disk): no reason that can be told for sure.
        if (angelegt) plattform::Löschen(datei);
    }
    const std::string grund = plattform::Dateifehlergrund(datei, fehler);
    Zeigerpause pause;
    h.Meldung("Die Datei " + datei +
                  " konnte nicht geschrieben werden. Die Ausgabe wurde nicht gespeichert." +
                  (grund.empty() ? "" : "\n\n" + grund),
              plattform::Knöpfe::OK, plattform::Symbol::Ausruf, "Drucken");
    return false;
}

} // namespace forms
