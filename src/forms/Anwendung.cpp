#include "forms/Anwendung.h"

#include "forms/Fensterbau.h"
#include "forms/Form.h"
#include "forms/QtHost.h"
#include "forms/Register.h"
#include "forms/Tasten.h"
#include "platform/Zeitweise.h"

#include <QKeyEvent>
#include <QLocale>
#include <QStyleFactory>

namespace forms {

void DeutschEinstellen() {
    // The game speaks German on any desktop: dates, numbers and Qt's own dialogs.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DeutscheTexteLaden();
}

void AnwendungEinrichten(QApplication& anwendung) {
    anwendung.setQuitOnLastWindowClosed(false);
    // One look on every desktop; the buttons draw their own colours on it.
    anwendung.setStyle(QStyleFactory::create("Fusion"));
    // The old system font is not on Linux; its nearest metric twin is Liberation Sans, where the
    // style-hint fallback would take a much wider face and cut the captions short.
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    anwendung.setFont(Schrift("MS Sans Serif", 8.25));
    DeutschEinstellen();
}

Anwendung::Anwendung(int& argc, char** argv) : QApplication(argc, argv) {
    AnwendungEinrichten(*this);
}

bool Anwendung::notify(QObject* empfänger, QEvent* ereignis) {
    bool verbraucht;
    {
        plattform::Zeitweise tiefe(Handlertiefe(), Handlertiefe() + 1);
        verbraucht = Zustellen(empfänger, ereignis);
    }
    // Windows closed under a handler are destroyed once the outermost one has returned.
    if (Handlertiefe() == 0) Aufräumen();
    return verbraucht;
}

bool Anwendung::Zustellen(QObject* empfänger, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress && empfänger->isWidgetType()) {
        auto* fenster = qobject_cast<Form*>(static_cast<QWidget*>(empfänger)->window());
        if (fenster && fenster->Geladen()) {
            const auto& taste = *static_cast<QKeyEvent*>(ereignis);
            const Taste t = Tastencode(taste);
            plattform::Zeitweise wiederholt(TasteWiederholt(), taste.isAutoRepeat());
            if (t.KeyCode != 0 && fenster->Form_KeyDown(t.KeyCode, t.Shift)) return true;
        }
    }
    return QApplication::notify(empfänger, ereignis);
}

} // namespace forms
