#include "tutorial/Tutorialhost.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

namespace tutorial {

plattform::Antwort Tutorialhost::Meldung(const std::string& text, plattform::Knöpfe knöpfe,
                                         plattform::Symbol symbol, const std::string& titel) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(titel));
    box.setText(QString::fromStdString(text));
    box.setIcon(symbol == plattform::Symbol::Stopp ? QMessageBox::Critical : QMessageBox::Information);
    box.addButton(QMessageBox::Ok)->setText("OK");
    if (knöpfe != plattform::Knöpfe::OK) box.addButton(QMessageBox::Cancel)->setText("Abbrechen");
    return box.exec() == QMessageBox::Ok ? plattform::Antwort::OK : plattform::Antwort::Abbrechen;
}

void Tutorialhost::Beenden(int code) {
    std::exit(code);
}

} // namespace tutorial
