#include "tutorial/frmAllgemein.h"

#include "tutorial/Tutorial.h"

#include <QLabel>

namespace tutorial {

const std::array<Absatz, 10> Absätze = {{
    {0, 615,
     "Ziel des Spiels: Bauen Sie Ihre Wirtschaft so weit auf, dass Sie aufrüsten können, und greifen Sie "
     "dann "
     "die Feinde an. Gewonnen ist das Spiel, sobald jeder Feind vernichtet ist."},
    {900, 1575,
     "Die ersten Schritte: Stärken Sie zuerst die Wirtschaft. Werben Sie im Kapitol Arbeiter an und bilden "
     "Sie, "
     "damit alle satt werden, genug Bauern (Getreide und Obst), Viehzüchter (Fleisch) und Fischer aus. Wie "
     "viel "
     "Nahrung jede Runde gebraucht wird, zeigt das Fenster Industrie. Auf der Karte müssen Gleise bis zu den "
     "Rohstoffgebieten gelegt werden: Waggons bringen die Waren zur Hauptstadt, und wie viel sie bringen, "
     "stellen Sie im Fenster Transportwesen ein."},
    {2700, 675,
     "Technologien: Kaufen Sie neue Technologien, sobald sie angeboten werden, vor allem die für die "
     "Nahrungsproduktion. Sehen Sie dazu regelmäßig im Fenster Technologien nach."},
    {3600, 615,
     "Verkaufen: Verkaufen Sie eine Ware, von der Sie mehr haben, als Sie brauchen, deren Verkaufspreis "
     "gerade "
     "hoch ist und die Sie so bald nicht brauchen werden."},
    {4500, 975,
     "Papier und Bauholz: Beides liefert das Sägewerk. Bilden Sie früh Förster aus, damit das Holz nicht "
     "ausgeht. Papier brauchen vor allem die Berufsschule (Weiterbildung) und die Universität (Ausbildung), "
     "Bauholz die Waggons, die Möbel und die Schiffe."},
    {5700, 1215,
     "Streitkräfte: Bilden Sie ab der 15. Runde Militäreinheiten aus und bauen Sie Kriegsschiffe. Stellen "
     "Sie in "
     "der Garnison Einheiten zur Ordnung im Inneren des Landes ab und in der Schiffswerft Kriegsschiffe zum "
     "Schutz der Handelsschiffe: So halten Aufstände die Lieferungen zur Hauptstadt nicht auf, und Angriffe "
     "auf die Handelsschiffe stören den Handel nicht."},
    {7200, 3015,
     "Lager und Produktionsketten: Füllen Sie die Lagerbestände der Waren wieder auf, die Sie später "
     "brauchen. "
     "Um Arbeitskräfte anzuwerben, müssen Möbel und Kleidung auf Lager sein. Kleidung wird aus Stoff "
     "gemacht, "
     "und Stoff kommt von den Baumwollplantagen oder aus der Schafzucht, deren Arbeiter an der Universität "
     "ausgebildet werden. Sorgen Sie stets für genug Nahrung und genug Arbeitskräfte, und stellen Sie in der "
     "Nahrungsmittelfabrik Nahrung her, wenn der Vorrat an Nahrung gesunken ist. Waffen, die Sie zum "
     "Ausbilden von Militäreinheiten und zum Bau von Kriegsschiffen brauchen, werden aus Stahl gemacht; den "
     "Stahl macht das Stahlwerk aus Kohle und Eisen. Bilden Sie für diese Minen an der Universität Bergleute "
     "aus, versorgen Sie sie, und lassen Sie die Rohstoffe im Fenster Transportwesen mit Waggons zur "
     "Hauptstadt bringen."},
    {10500, 615,
     "Die Bank: Im Fenster Bankwesen können Sie Anleihen aufnehmen und die Aktienkurse verfolgen; Aktien "
     "kaufen "
     "oder verkaufen können Sie in dieser Version nicht. Meist kommt man ohne beides aus."},
    {11400, 615,
     "Fabriken erweitern: Hat eine Fabrik ihre Kapazität erreicht und wollen Sie mehr herstellen, erweitern "
     "Sie "
     "ihre Kapazität. Eine Erweiterung braucht 5 Bauholz und 5 Stahl."},
    {12300, 1215,
     "Angreifen: Haben Sie genug Militäreinheiten und Kriegsschiffe, vernichten Sie die Feinde einen nach "
     "dem "
     "anderen. Behalten Sie dabei immer mindestens eine Militäreinheit und ein Kriegsschiff, die weder zur "
     "Ordnung im Land noch zum Schutz der Handelsschiffe abgestellt sind: Solange das gilt, können die "
     "Feinde "
     "Ihnen das Spiel nicht nehmen. Verloren ist es aber trotzdem, sobald Ihr Geld unter null fällt."},
}};

frmAllgemein::frmAllgemein(QWidget* rahmen) : Rollfenster(rahmen, 13695, 13500, 300) {
    for (size_t i = 0; i < Absätze.size(); ++i) {
        auto* l = Weißtext(Innen, Schrift(12, false), QString::fromUtf8(Absätze[i].text));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Platzieren(l, 0, Absätze[i].top, 13695, Absätze[i].höhe);
        Label[i] = l;
    }
}

} // namespace tutorial
