#include "forms/Form.h"

#include "forms/Register.h"
#include "forms/Tasten.h"
#include "forms/Titelleiste.h"
#include "forms/Twips.h"
#include "platform/Hilfe.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

namespace forms {

namespace {

// The client area; it shows the window's background picture behind the controls.
class Flächenwidget : public QWidget {
public:
    Flächenwidget(Form* form) : QWidget(form), form_(form) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (form_->Hintergrundbild().isNull()) return;
        QPainter p(this);
        p.drawPixmap(0, 0, form_->Hintergrundbild());
    }

private:
    Form* form_;
};

Qt::WindowFlags Fensterart(Rahmen r) {
    switch (r) {
    case Rahmen::Werkzeug:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case Rahmen::Fest:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case Rahmen::Randlos:
        return Qt::Window | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}

} // namespace

Form::Form(Rahmen rahmen) : QWidget(nullptr, Fensterart(rahmen)), fläche_(new Flächenwidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    fläche_->setAutoFillBackground(false);
    Anordnen();
}

Form::~Form() = default;

namespace {

// A button pressed by a key, as the old runtime did: only while the player could click it.
void Drücken(QAbstractButton* knopf) {
    if (knopf->isEnabled() && knopf->isVisible()) knopf->click();
}

} // namespace

bool Form::Knopftaste(int KeyCode) {
    if (KeyCode == vbKeyEscape) {
        if (!abbruch_) return false;
        Drücken(abbruch_);
        return true;
    }
    if (KeyCode != vbKeyReturn) return false;
    QWidget* fokus = focusWidget();
    if (auto* knopf = qobject_cast<QPushButton*>(fokus); knopf && knopf->isEnabled()) {
        knopf->click();
        return true;
    }
    if (NimmtZeilenumbruch(fokus) || !standard_) return false;
    Drücken(standard_);
    return true;
}

bool Form::Form_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == vbKeyF1 && !Hilfethema().empty()) {
        plattform::HilfeZeigen(Hilfethema());
        return true;
    }
    return false;
}

void Form::FlächeTwips(int breite, int höhe) {
    fläche_->setFixedSize(Px(breite), Px(höhe));
    Anordnen();
}

int Form::FlächeBreiteTwips() const {
    return Tw(fläche_->width());
}
int Form::FlächeHöheTwips() const {
    return Tw(fläche_->height());
}

void Form::PositionTwips(int left, int top) {
    move(Px(left), Px(top));
}
int Form::LeftTwips() const {
    return Tw(frameGeometry().x());
}
int Form::TopTwips() const {
    return Tw(frameGeometry().y());
}
int Form::WidthTwips() const {
    return Tw(isVisible() ? frameGeometry().width() : width());
}
int Form::HeightTwips() const {
    return Tw(isVisible() ? frameGeometry().height() : height());
}

void Form::Caption(const QString& text) {
    setWindowTitle(text);
    if (leiste_) leiste_->update();
}

void Form::Hintergrundbild(const QPixmap& bild) {
    bild_ = bild;
    fläche_->update();
}

void Form::EigeneTitelleiste() {
    if (leiste_) return;
    const bool sichtbar = isVisible();
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    leiste_ = new Titelleiste(this);
    Anordnen();
    if (sichtbar) show();
}

void Form::Anordnen() {
    const QSize f = fläche_->size();
    if (leiste_) {
        fläche_->move(RahmenPixel, RahmenPixel + TitelPixel);
        leiste_->setGeometry(RahmenPixel, RahmenPixel, f.width(), TitelPixel);
        setFixedSize(f.width() + 2 * RahmenPixel, f.height() + 2 * RahmenPixel + TitelPixel);
    } else {
        fläche_->move(0, 0);
        setFixedSize(f);
    }
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (leiste_) leiste_->update();
}

void Form::paintEvent(QPaintEvent*) {
    if (!leiste_) return;
    // The fixed single border around our own title bar, raised like the old frames.
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Window));
    p.setPen(QColor(223, 223, 223));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    p.setPen(Qt::black);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void Form::closeEvent(QCloseEvent* e) {
    // The close box goes through the same closing as Unload; the registry hides the window.
    if (!geladen_ || imEntladen_) {
        e->accept();
        return;
    }
    e->ignore();
    Unload(*this);
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit Verborgen();
}

} // namespace forms
