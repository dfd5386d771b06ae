#pragma once
// A top-level window of the game with the lifecycle of the old forms runtime: loaded once with
// its design values, start-up run once per load, closing that may refuse or hide instead, and
// destruction only once no handler runs. Windows are opened and closed through the registry
// (Register.h), never by new and delete.

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <string>

namespace forms {

enum class Rahmen {
    Werkzeug, // fixed tool window: small title bar, close box only, not resizable
    Fest,     // fixed single border with the system's title bar (TitelAnmelden paints our own)
    Randlos,  // no border at all (splash and closing windows)
};

class Titelleiste;

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(Rahmen rahmen = Rahmen::Werkzeug);
    ~Form() override;

    // The start-up, run once per load.
    virtual void Form_Load() {}
    // Asked before the window closes: set Cancel to a non-zero value to refuse, or to hide instead.
    virtual void Form_Unload(int& Cancel) {}
    // Key preview: the window sees every key before its controls (key codes and shift mask of the
    // old runtime, see Tasten.h). True when the key is used up. F1 opens the help topic.
    virtual bool Form_KeyDown(int KeyCode, int Shift);

    // The keyboard rule of the old forms, for every window alike: Enter presses the command button
    // that has the focus, otherwise the default button; Esc presses the cancel button. A window
    // only names its two buttons (none, one, or the same for both).
    void Standardknopf(QAbstractButton* knopf) { standard_ = knopf; }
    void Abbruchknopf(QAbstractButton* knopf) { abbruch_ = knopf; }
    // OK as the default and the cancel button.
    void OKKnopf(QAbstractButton* ok) {
        Standardknopf(ok);
        Abbruchknopf(ok);
    }
    // Enter or Esc by that rule, before the key preview sees the key; true when a button took it.
    bool Knopftaste(int KeyCode);
    // The help topic of this window; empty for a window without one.
    virtual std::string Hilfethema() const { return {}; }

    // The client area: controls are placed here, in twips from its top-left corner.
    QWidget* Fläche() const { return fläche_; }
    void FlächeTwips(int breite, int höhe);
    int FlächeBreiteTwips() const;
    int FlächeHöheTwips() const;
    // The outer position and size of the window, in twips.
    void PositionTwips(int left, int top);
    int LeftTwips() const;
    int TopTwips() const;
    int WidthTwips() const;
    int HeightTwips() const;

    void Caption(const QString& text);
    QString Caption() const { return windowTitle(); }
    // The window's background picture (Picture); a null picture shows none.
    void Hintergrundbild(const QPixmap& bild);
    const QPixmap& Hintergrundbild() const { return bild_; }

    bool Geladen() const { return geladen_; }

    // For the title bar module: replaces the system title bar by ours.
    void EigeneTitelleiste();
    Titelleiste* Leiste() const { return leiste_; }

signals:
    // The window was hidden or unloaded (ends a modal show).
    void Verborgen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend class Registerzugang;
    friend bool Unload(Form& f);
    friend void AlleEntladen();
    void Anordnen();

    QWidget* fläche_;
    Titelleiste* leiste_ = nullptr;
    QPixmap bild_;
    QPointer<QAbstractButton> standard_, abbruch_;
    bool geladen_ = false;
    bool imEntladen_ = false;
};

// Border width and caption height of our own title bar, in pixels.
inline constexpr int RahmenPixel = 3;
inline constexpr int TitelPixel = 18;

} // namespace forms
