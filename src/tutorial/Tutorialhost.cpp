#include "tutorial/Tutorialhost.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

namespace tutorial {

forms::Antwort Tutorialhost::Meldung(const std::string& text, forms::Knöpfe knöpfe, forms::Symbol symbol,
                                     const std::string& titel) {
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(titel));
    box.setText(QString::fromStdString(text));
    box.setIcon(symbol == forms::Symbol::Stopp ? QMessageBox::Critical : QMessageBox::Information);
    box.addButton(QMessageBox::Ok)->setText("OK");
    if (knöpfe != forms::Knöpfe::OK) box.addButton(QMessageBox::Cancel)->setText("Abbrechen");
    return box.exec() == QMessageBox::Ok ? forms::Antwort::OK : forms::Antwort::Abbrechen;
}

void Tutorialhost::Beenden(int code) {
    std::exit(code);
}

} // namespace tutorial
