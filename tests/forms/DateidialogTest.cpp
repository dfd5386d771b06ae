// The real save dialog, typed into as the player does: a name with or without ".sav" over a file
// that is there or not.

#include "Testumgebung.h"

#include "forms/QtHost.h"
#include "savegame/Speichervorgang.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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
