// The real file dialogs: the save dialog typed into as the player does, a name with or without
// ".sav" over a file that is there or not; and what the file list shows.

#include "Testumgebung.h"

#include "forms/QtHost.h"
#include "savegame/Speichervorgang.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Plays the player at the modal dialogs while the host waits in them: types the name into the file
// dialog and saves, and answers "Ja" to the question that may follow.
class Bediener {
public:
    explicit Bediener(QString name) : name_(std::move(name)) {
        QObject::connect(&takt_, &QTimer::timeout, [this] { Schritt(); });
        takt_.start(10);
    }
    QString Frage;

private:
    void Schritt() {
        QWidget* oben = QApplication::activeModalWidget();
        if (auto* frage = qobject_cast<QMessageBox*>(oben)) {
            Frage = frage->text();
            Drücken(frage->button(QMessageBox::Yes));
        } else if (auto* dialog = qobject_cast<QFileDialog*>(oben); dialog && !getippt_) {
            getippt_ = true;
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name_);
            Drücken(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save));
        } else if (++leer_ > 500) {
            if (oben) oben->close(); // stuck: let the test fail instead of hanging
        }
    }
    // Out of the timer's handler: the dialog that the click opens waits in a loop of its own, in
    // which this timer does not fire while its handler runs.
    static void Drücken(QAbstractButton* knopf) {
        QMetaObject::invokeMethod(knopf, &QAbstractButton::click, Qt::QueuedConnection);
    }
    QString name_;
    QTimer takt_;
    bool getippt_ = false;
    int leer_ = 0;
};

} // namespace

TEST(Speicherdialog, EinVorhandenerSpielstandWirdMitUndOhneEndungErstNachgefragt) {
    Testordner ordner;
    forms::QtHost host;
    const std::string mid = (ordner / "mid.sav").string();
    struct Fall {
        const char* getippt;
        bool vorhanden;
    };
    for (const Fall fall :
         {Fall{"mid", true}, Fall{"mid.sav", true}, Fall{"mid", false}, Fall{"mid.sav", false}}) {
        const std::string name = std::string(fall.getippt) + (fall.vorhanden ? ", there" : ", not there");
        std::filesystem::remove(mid);
        if (fall.vorhanden) ordner.Schreiben("mid.sav", "früher");
        Bediener bediener(fall.getippt);
        EXPECT_EQ(host.SpeichernDialog(ordner.Pfad().string(), Spielstandfilter), mid) << name;
        if (fall.vorhanden) {
            EXPECT_TRUE(bediener.Frage.contains("existiert bereits"))
                << name << ": " << bediener.Frage.toStdString();
            EXPECT_TRUE(bediener.Frage.contains("mid.sav")) << name;
        } else {
            EXPECT_TRUE(bediener.Frage.isEmpty()) << name;
        }
    }
}

// Qt's file list writes size and date in the desktop's language and calls a save game what the
// desktop calls other ".sav" files; the game's list writes them in German and names its own.
TEST(Dateidialog, DieListeZeigtGrößeTypUndDatumDeutsch) {
    Testordner ordner;
    ordner.Schreiben("mid.sav", std::string(20000, 'x'));
    std::filesystem::create_directory(ordner / "alt.sav");
    auto dialog = forms::Dateifenster(false, ordner.Pfad().string(), Spielstandfilter);
    dialog->show();
    ASSERT_NE(dialog->proxyModel(), nullptr);
    auto* dateien = qobject_cast<QFileSystemModel*>(dialog->proxyModel()->sourceModel());
    ASSERT_NE(dateien, nullptr);
    const QString pfad = QString::fromStdString((ordner / "mid.sav").string());
    for (int i = 0; i < 500 && dateien->size(dateien->index(pfad)) == 0; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    const QModelIndex zeile = dialog->proxyModel()->mapFromSource(dateien->index(pfad));
    ASSERT_TRUE(zeile.isValid());
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QFileInfo info(pfad);
    auto text = [&](int spalte) { return zeile.siblingAtColumn(spalte).data().toString().toStdString(); };
    EXPECT_EQ(text(1), deutsch.formattedDataSize(20000).toStdString());
    EXPECT_EQ(text(3), deutsch.toString(info.lastModified(), QLocale::ShortFormat).toStdString());
    EXPECT_EQ(text(2), "Spielstand");
    const QModelIndex ordnerzeile = dialog->proxyModel()->mapFromSource(
        dateien->index(QString::fromStdString((ordner / "alt.sav").string())));
    ASSERT_TRUE(ordnerzeile.isValid());
    EXPECT_NE(ordnerzeile.siblingAtColumn(2).data().toString().toStdString(), "Spielstand") << "a folder";
}
