#include "main/LaufLineAnzeige.h"

#include "forms/Konventionen.h"
#include "forms/Twips.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

constexpr int KastenTop = 10860, KastenHöhe = 240;

QLabel* Schwarzfeld(QWidget* eltern) {
    auto* l = new QLabel(eltern);
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    // Liberation Mono is the metric twin of Courier New: one character in 120 twips.
    QFont schrift;
    schrift.setFamilies({"Courier New", "Liberation Mono"});
    schrift.setStyleHint(QFont::Monospace);
    schrift.setPointSizeF(9.75);
    l->setFont(schrift);
    l->setTextFormat(Qt::PlainText);
    l->setContextMenuPolicy(Qt::PreventContextMenu);
    return l;
}

} // namespace

LaufLineAnzeige::LaufLineAnzeige(QWidget* fläche, std::function<void()> rechtsklick)
    : QObject(fläche), rechtsklick_(std::move(rechtsklick)) {
    txtFläche = Schwarzfeld(fläche);
    // The old text box hid its border outside the client area; ours has none, so the band is the
    // strip from its top to the window's lower edge, no wider than the window.
    constexpr int BandTop = 10800;
    forms::Platzieren(txtFläche, 0, BandTop, forms::Tw(fläche->width()),
                      forms::Tw(fläche->height()) - BandTop);
    txtFläche->installEventFilter(this);
    for (auto& kasten : txt) {
        kasten = Schwarzfeld(fläche);
        kasten->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        forms::Platzieren(kasten, int(Tickerkasten::Startposition), KastenTop, Tickerkasten::Designbreite,
                          KastenHöhe);
        kasten->installEventFilter(this);
    }
}

void LaufLineAnzeige::Übernehmen(const LaufLine& lauf) {
    for (int k = 0; k < LaufLine::Kastenzahl; ++k) {
        const Tickerkasten& kasten = lauf.txt[k];
        QLabel* l = txt[k];
        const QString text = QString::fromStdString(kasten.Text);
        if (l->text() != text) l->setText(text);
        const QRect ort(forms::Px(int(kasten.Left)), forms::Px(KastenTop), forms::Px(kasten.Width),
                        forms::Px(KastenHöhe));
        if (l->geometry() != ort) l->setGeometry(ort);
    }
}

bool LaufLineAnzeige::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        rechtsklick_();
        return true;
    }
    return QObject::eventFilter(o, e);
}
