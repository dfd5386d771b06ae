#include "Tutorialbilder.h"

#include "forms/Twips.h"

#include <QPainter>

QImage Platzhalter(int id, const char* fenster, const tutorial::Seitendaten& seite,
                   const tutorial::Kasten& kasten) {
    QImage bild(forms::Px(kasten.breite), forms::Px(kasten.höhe), QImage::Format_RGB32);
    bild.fill(QColor(40, 40, 48));
    QPainter p(&bild);
    // Hatched and framed in yellow, so that no one takes it for the window itself.
    p.setPen(QPen(QColor(70, 70, 80), 6));
    for (int x = -bild.height(); x < bild.width(); x += 28)
        p.drawLine(x, bild.height(), x + bild.height(), 0);
    p.setPen(QPen(QColor(255, 255, 0), 4));
    p.drawRect(bild.rect().adjusted(2, 2, -3, -3));

    QFont groß("Liberation Sans");
    groß.setStyleHint(QFont::SansSerif);
    groß.setPixelSize(std::max(14, bild.height() / 12));
    groß.setBold(true);
    QFont klein = groß;
    klein.setPixelSize(std::max(11, bild.height() / 22));
    klein.setBold(false);
    const QString titel = QString::fromUtf8(seite.titel.data(), static_cast<int>(seite.titel.size()));
    const QRect innen = bild.rect().adjusted(16, 16, -16, -16);
    p.setPen(Qt::white);
    p.setFont(groß);
    p.drawText(innen, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Platzhalter\n%1").arg(QString::fromUtf8(fenster)));
    p.setFont(klein);
    p.drawText(innen, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
               QStringLiteral("Bild %1 zu Seite „%2“:\ndieses Fenster gibt es im Spiel noch nicht.")
                   .arg(id)
                   .arg(titel));
    return bild;
}
