#include "tutorial/Seite.h"

#include "forms/Twips.h"
#include "resources/LumoDLL.h"
#include "tutorial/Bildvorrat.h"
#include "tutorial/Seitentabelle.h"
#include "tutorial/Tutorial.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace tutorial {

namespace {

void Setzen(QWidget* w, const Kasten& k) {
    Platzieren(w, k.left, k.top, k.breite, k.höhe);
}

// The page's lines, drawn over its pictures.
class Linien : public QWidget {
public:
    Linien(QWidget* eltern, std::span<const Seitenlinie> linien) : QWidget(eltern), linien_(linien) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        for (const auto& l : linien_) {
            p.setPen(QPen(Weiß, l.pixel, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(forms::Px(l.x1), forms::Px(l.y1), forms::Px(l.x2), forms::Px(l.y2));
        }
    }

private:
    std::span<const Seitenlinie> linien_;
};

} // namespace

QString Seite::FehltText(int id) {
    return QStringLiteral("Bild %1 fehlt in Tutorial.lumo").arg(id);
}

Seite::Seite(int nummer, QWidget* rahmen) : QWidget(rahmen), daten_(Seitentabelle().at(nummer - 1)) {
    setAutoFillBackground(true);
    QPalette schwarz = palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    setPalette(schwarz);
    setGeometry(0, 0, forms::Px(Seitenbreite), forms::Px(Seitenhöhe));
    setFocusPolicy(Qt::NoFocus);
    // The frame's own surface lies below: the pointer over a page must not reach it.
    setAttribute(Qt::WA_NoMousePropagation);

    for (const auto& b : daten_.bilder) {
        auto* bild = new QLabel(this);
        bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        bild->setAttribute(Qt::WA_TransparentForMouseEvents);
        Setzen(bild, b.kasten);
        img.push_back(bild);
    }

    lbl = Weißtext(this, Titelschrift());
    lbl->setText(QString::fromUtf8(daten_.titel.data(), static_cast<int>(daten_.titel.size())));
    Setzen(lbl, daten_.titelkasten);
    if (daten_.titelkasten.höhe > 615)
        lbl->setWordWrap(true); // pages 35 and 36: two lines
    else
        Einpassen(lbl, false);

    for (const auto& t : daten_.texte) {
        auto* l = Weißtext(this, Textschrift());
        l->setText(QString::fromUtf8(t.text.data(), static_cast<int>(t.text.size())));
        l->setWordWrap(true);
        l->setAlignment((t.mittig ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        Setzen(l, t.kasten);
        Texte.push_back(l);
    }
    auto* linien = new Linien(this, daten_.linien);
    linien->setGeometry(rect());
}

void Seite::Form_Load(Bildvorrat* vorrat) {
    // Plattform is 2 here: an embedded page lies over the start menu as it is, topmost or not.
    for (size_t i = 0; i < img.size(); ++i) {
        const int id = daten_.bilder[i].id;
        const QPixmap bild =
            vorrat ? QPixmap::fromImage(vorrat->Bild(id)) : lumoDLL().LumoPicture(TutorialLumo(), id);
        QLabel* element = img[i];
        if (!bild.isNull()) {
            element->setPixmap(bild);
            element->resize(bild.size());
            continue;
        }
        // An older or broken container: the place says so and the tutorial goes on.
        element->setText(FehltText(id));
        element->setAlignment(Qt::AlignCenter);
        element->setFont(Schrift(12, true));
        element->setStyleSheet("color: white; background: #303030; border: 1px solid white;");
    }
}

void Seite::mousePressEvent(QMouseEvent* e) {
    e->accept();
}
void Seite::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
}
void Seite::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
}

} // namespace tutorial
