#include "forms/QtHost.h"

#include "forms/Druck.h"
#include "forms/Fensterbau.h"
#include "forms/Form.h"
#include "forms/Register.h"
#include "platform/Zeitweise.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTranslator>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {
QWidget* Vordergrund() {
    return QApplication::activeWindow();
}

// A word longer than a line, such as a long file name, may break anywhere instead of being cut off
// at the box's edge: an invisible break chance after every few dozen characters of it.
QString Umbrechbar(const QString& text) {
    constexpr int Stück = 60;
    QString ergebnis;
    int lauf = 0;
    for (const QChar c : text) {
        ergebnis += c;
        lauf = c.isSpace() ? 0 : lauf + 1;
        if (lauf >= Stück && !c.isHighSurrogate()) {
            ergebnis += QChar(0x200B);
            lauf = 0;
        }
    }
    return ergebnis;
}
} // namespace

bool DeutscheTexteLaden() {
    static bool geladen = [] {
        auto* t = new QTranslator(qApp);
        if (!t->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
        QCoreApplication::installTranslator(t);
        return true;
    }();
    return geladen;
}

QtHost::QtHost() {
    DeutscheTexteLaden();
}

std::unique_ptr<QMessageBox> Meldungsfenster(const std::string& text, plattform::Knöpfe knöpfe,
                                             plattform::Symbol symbol, const std::string& titel) {
    auto box = std::make_unique<QMessageBox>(Vordergrund());
    box->setWindowTitle(Anzeigetext(titel));
    box->setText(Umbrechbar(Anzeigetext(text)));
    switch (symbol) {
    case plattform::Symbol::Keins:
        box->setIcon(QMessageBox::NoIcon);
        break;
    case plattform::Symbol::Stopp:
        box->setIcon(QMessageBox::Critical);
        break;
    case plattform::Symbol::Frage:
        box->setIcon(QMessageBox::Question);
        break;
    case plattform::Symbol::Ausruf:
        box->setIcon(QMessageBox::Warning);
        break;
    case plattform::Symbol::Information:
        box->setIcon(QMessageBox::Information);
        break;
    }
    auto knopf = [&](QMessageBox::StandardButton b, const char* t) { box->addButton(b)->setText(t); };
    switch (knöpfe) {
    case plattform::Knöpfe::OK:
        knopf(QMessageBox::Ok, "OK");
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Ok);
        break;
    case plattform::Knöpfe::JaNein:
        knopf(QMessageBox::Yes, "&Ja");
        knopf(QMessageBox::No, "&Nein");
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
        break;
    case plattform::Knöpfe::WiederholenAbbrechen:
        knopf(QMessageBox::Retry, "&Wiederholen");
        knopf(QMessageBox::Cancel, "Abbrechen");
        box->setDefaultButton(QMessageBox::Retry);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    case plattform::Knöpfe::OKAbbrechen:
        knopf(QMessageBox::Ok, "OK");
        knopf(QMessageBox::Cancel, "Abbrechen");
        box->setDefaultButton(QMessageBox::Ok);
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    }
    return box;
}

plattform::Antwort QtHost::Meldung(const std::string& text, plattform::Knöpfe knöpfe,
                                   plattform::Symbol symbol, const std::string& titel) {
    auto box = Meldungsfenster(text, knöpfe, symbol, titel);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return plattform::Antwort::Ja;
    case QMessageBox::No:
        return plattform::Antwort::Nein;
    case QMessageBox::Retry:
        return plattform::Antwort::Wiederholen;
    case QMessageBox::Cancel:
        return plattform::Antwort::Abbrechen;
    default:
        return plattform::Antwort::OK;
    }
}

std::unique_ptr<QInputDialog> Eingabefenster(const std::string& frage, const std::string& titel,
                                             const std::string& vorgabe) {
    auto d = std::make_unique<QInputDialog>(Vordergrund());
    d->setWindowTitle(Anzeigetext(titel));
    d->setLabelText(Anzeigetext(frage));
    d->setTextValue(Anzeigetext(vorgabe));
    d->setOkButtonText("OK");
    d->setCancelButtonText("Abbrechen");
    return d;
}

std::string QtHost::Eingabe(const std::string& frage, const std::string& titel, const std::string& vorgabe) {
    auto d = Eingabefenster(frage, titel, vorgabe);
    if (d->exec() != QDialog::Accepted) return {};
    return d->textValue().toStdString();
}

namespace {

// Qt's file list writes sizes and dates in the desktop's language, not in the program's, and takes
// the type of a file from the desktop, which knows ".sav" as another program's data file.
class DeutscheDateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !dateien) return QIdentityProxyModel::data(index, role);
        const QModelIndex quelle = mapToSource(index);
        const QLocale deutsch;
        if (index.column() == Größenspalte && !dateien->isDir(quelle))
            return deutsch.formattedDataSize(dateien->size(quelle));
        if (index.column() == Typspalte && !dateien->isDir(quelle) &&
            dateien->filePath(quelle).endsWith(".sav", Qt::CaseInsensitive))
            return QStringLiteral("Spielstand");
        if (index.column() == Datumsspalte)
            return deutsch.toString(dateien->lastModified(quelle), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int Größenspalte = 1;
    static constexpr int Typspalte = 2;
    static constexpr int Datumsspalte = 3;
};

// "*.sav" gives "sav": a name typed without it is completed before the dialog looks for the file,
// so that an existing one is asked about under either spelling.
QString Endung(const std::string& filter) {
    const auto treffer = QRegularExpression(R"(\*\.(\w+))").match(Anzeigetext(filter));
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

} // namespace

void DateifensterEinrichten(QFileDialog& d, bool speichern, const std::string& ordner,
                            const std::string& filter, const std::string& titel) {
    d.setWindowTitle(!titel.empty() ? Anzeigetext(titel) : speichern ? "Spiel speichern" : "Spiel laden");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    d.setNameFilter(Anzeigetext(filter));
    d.setDirectory(Anzeigetext(ordner));
    d.setDefaultSuffix(speichern ? Endung(filter) : QString());
    if (!dynamic_cast<DeutscheDateiliste*>(d.proxyModel())) d.setProxyModel(new DeutscheDateiliste(&d));
    // Wide enough that size, type and date stand whole beside a name of some length.
    d.resize(820, 500);
    if (auto* liste = d.findChild<QTreeView*>("treeView")) {
        QHeaderView* kopf = liste->header();
        kopf->setStretchLastSection(false);
        kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (auto* teilung = d.findChild<QSplitter*>("splitter")) teilung->setSizes({150, 670});
    d.setLabelText(QFileDialog::Accept, speichern ? "Speichern" : "Öffnen");
    d.setLabelText(QFileDialog::Reject, "Abbrechen");
    d.setLabelText(QFileDialog::LookIn, "Suchen in:");
    d.setLabelText(QFileDialog::FileName, "Dateiname:");
    d.setLabelText(QFileDialog::FileType, "Dateityp:");
    // The name of the last choice would otherwise stand in the box again.
    if (auto* name = d.findChild<QLineEdit*>("fileNameEdit")) name->clear();
    for (auto* ansicht : d.findChildren<QAbstractItemView*>()) ansicht->clearSelection();
}

std::unique_ptr<QFileDialog> Dateifenster(bool speichern, const std::string& ordner,
                                          const std::string& filter, const std::string& titel) {
    auto d = std::make_unique<QFileDialog>();
    DateifensterEinrichten(*d, speichern, ordner, filter, titel);
    return d;
}

std::string QtHost::Dateiwahl(bool speichern, const std::string& ordner, const std::string& filter,
                              const std::string& titel) {
    if (!dateifenster_) dateifenster_ = std::make_unique<QFileDialog>();
    QFileDialog& d = *dateifenster_;
    DateifensterEinrichten(d, speichern, ordner, filter, titel);
    // Placed and kept over the window in front; no window is its parent, so that no window's
    // closing takes it along.
    QWidget* vorne = Vordergrund();
    d.winId();
    d.windowHandle()->setTransientParent(vorne && vorne != &d ? vorne->window()->windowHandle() : nullptr);
    const bool gewählt = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
    // A completion list left open under the name box would take the game's next click.
    for (QCompleter* c : d.findChildren<QCompleter*>()) c->popup()->hide();
    return gewählt ? d.selectedFiles().front().toStdString() : std::string{};
}

std::string QtHost::SpeichernDialog(const std::string& ordner, const std::string& filter,
                                    const std::string& titel) {
    return Dateiwahl(true, ordner, filter, titel);
}

std::string QtHost::ÖffnenDialog(const std::string& ordner, const std::string& filter) {
    return Dateiwahl(false, ordner, filter, {});
}

bool QtHost::ProgrammStarten(const std::string& programm, const std::vector<std::string>& argumente) {
    QStringList args;
    for (const auto& a : argumente) args << Anzeigetext(a);
    return QProcess::startDetached(Anzeigetext(programm), args);
}

bool QtHost::DateimanagerStarten(const std::string& ordner) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Anzeigetext(ordner)));
}

void QtHost::HilfeAnzeigen(const std::string& thema, const std::string& text) {
    auto* d = new QDialog(Vordergrund());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowTitle("Hilfe - " + Anzeigetext(thema));
    auto* lay = new QVBoxLayout(d);
    auto* kopf = new QLabel(Anzeigetext(thema), d);
    QFont f = kopf->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    kopf->setFont(f);
    lay->addWidget(kopf);
    auto* inhalt = new QPlainTextEdit(d);
    inhalt->setReadOnly(true);
    inhalt->setPlainText(text.empty() ? "Zu diesem Thema gibt es keinen Hilfetext." : Anzeigetext(text));
    lay->addWidget(inhalt);
    auto* knöpfe = new QDialogButtonBox(d);
    knöpfe->addButton("OK", QDialogButtonBox::AcceptRole);
    QObject::connect(knöpfe, &QDialogButtonBox::accepted, d, &QDialog::accept);
    lay->addWidget(knöpfe);
    d->resize(480, 360);
    d->show();
}

bool QtHost::DruckerEingerichtet() {
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool QtHost::Drucken(const plattform::Druckauftrag& a) {
    QPrinter drucker(QPrinterInfo::defaultPrinter());
    if (!Seitensatz(drucker, a)) {
        Meldung("Der Drucker konnte nicht angesprochen werden.", plattform::Knöpfe::OK,
                plattform::Symbol::Ausruf, "Drucken");
        return false;
    }
    return true;
}

void QtHost::ModalZeigen(Form& fenster) {
    // The window outlives the loop even when its own handler closes it.
    plattform::Zeitweise tiefe(Handlertiefe(), Handlertiefe() + 1);
    QEventLoop schleife;
    QObject::connect(&fenster, &Form::Verborgen, &schleife, &QEventLoop::quit);
    fenster.setWindowModality(Qt::ApplicationModal);
    fenster.show();
    fenster.raise();
    fenster.activateWindow();
    if (fenster.isVisible()) schleife.exec();
    if (fenster.Geladen()) fenster.setWindowModality(Qt::NonModal);
}

void QtHost::Beenden(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace forms
