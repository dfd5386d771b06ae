#include "forms/Anwendung.h"

#include "forms/Fensterbau.h"
#include "forms/Form.h"
#include "forms/QtHost.h"
#include "forms/Register.h"
#include "forms/Tasten.h"
#include "platform/Zeitweise.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace forms {

namespace {

// Fusion, with the default button framed in black as the old system drew it: in a message box the
// player sees which button Enter presses. Our own command buttons paint themselves.
class Spielstil : public QProxyStyle {
public:
    Spielstil() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, maler, widget);
        const auto* knopf = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButtonBevel || !knopf || !(knopf->features & QStyleOptionButton::DefaultButton))
            return;
        maler->save();
        maler->setPen(QPen(Qt::black, 1));
        maler->setBrush(Qt::NoBrush);
        maler->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        maler->restore();
    }
};

} // namespace

void DeutschEinstellen() {
    // The game speaks German on any desktop: dates, numbers and Qt's own dialogs.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    DeutscheTexteLaden();
}

void AnwendungEinrichten(QApplication& anwendung) {
    anwendung.setQuitOnLastWindowClosed(false);
    // One look on every desktop; the buttons draw their own colours on it.
    anwendung.setStyle(new Spielstil);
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

namespace {

// Held down, Enter would press a button again with every repeat: the window it opens closes at once
// and opens anew. Esc would close one window after the other and then ask to leave the game. A text
// box of several lines keeps its repeated Enter.
bool DrücktKnopf(const QKeyEvent& taste, const QWidget* empfänger) {
    switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !NimmtZeilenumbruch(empfänger);
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Space:
        return qobject_cast<const QAbstractButton*>(empfänger) != nullptr;
    default:
        return false;
    }
}

} // namespace

bool Anwendung::Wiederholt(const QKeyEvent& taste) const {
    // The keyboard repeats a held key as a release and a press of the same moment; Qt marks the pair
    // only when it reads both at once, which a busy program often does not.
    return taste.isAutoRepeat() || (taste.timestamp() != 0 && losgelassen_.taste == taste.key() &&
                                    losgelassen_.zeit == taste.timestamp());
}

bool Anwendung::Zustellen(QObject* empfänger, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyRelease) {
        const auto& taste = *static_cast<QKeyEvent*>(ereignis);
        losgelassen_ = {taste.key(), taste.timestamp()};
    }
    if (ereignis->type() == QEvent::KeyPress && empfänger->isWidgetType()) {
        const auto& taste = *static_cast<QKeyEvent*>(ereignis);
        auto* widget = static_cast<QWidget*>(empfänger);
        const bool wiederholt = Wiederholt(taste);
        if (wiederholt && DrücktKnopf(taste, widget)) return true;
        auto* fenster = qobject_cast<Form*>(widget->window());
        if (fenster && fenster->Geladen()) {
            const Taste t = Tastencode(taste);
            plattform::Zeitweise wiederholtZeigen(TasteWiederholt(), wiederholt);
            if (fenster->Knopftaste(t.KeyCode)) return true;
            if (t.KeyCode != 0 && fenster->Form_KeyDown(t.KeyCode, t.Shift)) return true;
        }
    }
    return QApplication::notify(empfänger, ereignis);
}

} // namespace forms
