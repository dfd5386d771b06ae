#include "shell/Schrittfenster.h"

#include "forms/Form.h"
#include "forms/Konventionen.h"
#include "state/Version.h"

#include <QFrame>

void Schrittliste::VersionZeigen(const char* wie) {
    lblTarvo->setText(lblTarvo->text() + QString::number(tarvo::VersionHaupt) + "." +
                      QString::number(tarvo::VersionNeben) + " " + wie);
}

Schrittliste SchrittfensterBauen(forms::Form& f, int höhe, const std::vector<const char*>& schritte) {
    Schrittliste l;
    f.FlächeTwips(6300, höhe);
    auto* rand = new QFrame(f.Fläche());
    rand->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rand->setLineWidth(2);
    forms::Platzieren(rand, 0, 0, 6300, höhe);

    l.lblTarvo = forms::Beschriftung(f.Fläche(), "Tarvo v", 240, 180, 5820, 435);
    l.lblTarvo->setFont(forms::Schrift("MS Sans Serif", 14, true));
    l.lblTarvo->setAlignment(Qt::AlignCenter);

    auto* fraStart = new QFrame(f.Fläche());
    fraStart->setFrameStyle(QFrame::Box | QFrame::Sunken);
    forms::Platzieren(fraStart, 240, 780, 5820, höhe - 1020);
    l.lblGeduld = forms::Beschriftung(fraStart, "Bitte haben Sie etwas Geduld:", 240, 150, 5000, 255);
    l.Label.assign(schritte.size() + 1, nullptr);
    l.Image.assign(schritte.size() + 1, nullptr);
    for (size_t i = 1; i <= schritte.size(); ++i) {
        const int top = 510 + static_cast<int>(i - 1) * 345;
        l.Image[i] = forms::Beschriftung(fraStart, {}, 360, top, 240, 240);
        l.Image[i]->hide();
        l.Label[i] = forms::Beschriftung(fraStart, schritte[i - 1], 720, top, 4800, 255);
    }

    l.Timer = new QTimer(&f);
    l.Timer->setInterval(1);
    return l;
}
