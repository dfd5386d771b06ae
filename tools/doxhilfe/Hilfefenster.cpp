#include "Hilfefenster.h"

#include "Themenwahl.h"
#include "platform/Programmordner.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Each row keeps its topic's name as the file holds it: a name in another code page shows with
// replaced characters, and that text would no longer find the topic.
constexpr int Themenname = Qt::UserRole;

std::string NameDerZeile(const QListWidgetItem* zeile) {
    return zeile->data(Themenname).toByteArray().toStdString();
}

// The text as the browser shows it: one paragraph a line, "- " lines as points, a line ending in ":" as
// a heading, "→ " lines as links (the link is the topic's place in `verweise`, so that no name needs
// encoding in a URL).
QString AlsHtml(const std::string& text, std::vector<std::string>& verweise) {
    verweise.clear();
    QString html;
    std::istringstream zeilen(text);
    const std::string zeichen = Verweiszeichen;
    bool inVerweisen = false;
    for (std::string z; std::getline(zeilen, z);) {
        if (z.rfind(zeichen, 0) == 0) {
            const auto ziele = Verweise(z);
            if (ziele.empty()) continue;
            verweise.push_back(ziele.front());
            html += QString("<p style='margin:%1px 0 2px 0'>→ <a href='#%2'>%3</a></p>")
                        .arg(inVerweisen ? 2 : 12)
                        .arg(verweise.size() - 1)
                        .arg(Q(ziele.front()).toHtmlEscaped());
            inVerweisen = true;
            continue;
        }
        inVerweisen = false;
        if (z.empty()) continue;
        const QString zeile = Q(z).toHtmlEscaped();
        if (z.rfind("- ", 0) == 0)
            html += "<p style='margin:2px 0 2px 16px'>• " + zeile.mid(2) + "</p>";
        else if (z.back() == ':')
            html += "<p style='margin-top:10px'><b>" + zeile + "</b></p>";
        else
            html += "<p>" + zeile + "</p>";
    }
    return html;
}

} // namespace

Hilfefenster::Hilfefenster(const std::filesystem::path& datei, const std::string& thema,
                           const std::filesystem::path& eigeneHilfe)
    : datei_(datei), eigeneHilfe_(eigeneHilfe) {
    setWindowTitle("Tarvo - Hilfe");
    resize(900, 580);

    suche_ = new QLineEdit(this);
    suche_->setPlaceholderText("Suchen …");
    suche_->setClearButtonEnabled(true);
    liste_ = new QListWidget(this);
    // Long topic names wrap rather than hide behind a scroll bar.
    liste_->setWordWrap(true);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setResizeMode(QListView::Adjust);
    auto* links = new QWidget(this);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->addWidget(new QLabel("Themen:", links));
    linksLayout->addWidget(suche_);
    linksLayout->addWidget(liste_);

    hinweis_ = new QLabel(this);
    hinweis_->setWordWrap(true);
    hinweis_->setStyleSheet("QLabel { background: #fff3c4; border: 1px solid #c9a500; padding: 6px; }");
    hinweis_->hide();
    titel_ = new QLabel(this);
    titel_->setWordWrap(true);
    QFont f = titel_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.5);
    titel_->setFont(f);
    text_ = new QTextBrowser(this);
    text_->setOpenLinks(false);
    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addWidget(hinweis_);
    rechtsLayout->addWidget(titel_);
    rechtsLayout->addWidget(text_, 1);

    auto* teiler = new QSplitter(this);
    teiler->addWidget(links);
    teiler->addWidget(rechts);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({300, 600});

    inhalt_ = new QPushButton("&Inhalt", this);
    index_ = new QPushButton("In&dex", this);
    zurück_ = new QPushButton("&Zurück", this);
    auto* schließen = new QPushButton("&Schließen", this);
    auto* knöpfe = new QHBoxLayout;
    knöpfe->addWidget(inhalt_);
    knöpfe->addWidget(index_);
    knöpfe->addWidget(zurück_);
    knöpfe->addStretch();
    knöpfe->addWidget(new QLabel("F1: Hilfe zur Hilfe", this));
    knöpfe->addWidget(schließen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(teiler, 1);
    layout->addLayout(knöpfe);

    connect(suche_, &QLineEdit::textChanged, this, [this](const QString& w) { Suchen(w.toStdString()); });
    connect(liste_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* e) { ThemaZeigen(NameDerZeile(e)); });
    connect(liste_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* e) { ThemaZeigen(NameDerZeile(e)); });
    connect(text_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        bool ok = false;
        const int i = url.fragment().toInt(&ok);
        if (ok && i >= 0 && i < static_cast<int>(verweise_.size())) ThemaZeigen(verweise_[i]);
    });
    connect(inhalt_, &QPushButton::clicked, this, [this] {
        if (!themen_.empty()) ThemaZeigen(themen_.front().Name);
    });
    connect(index_, &QPushButton::clicked, this, [this] { ThemaZeigen("Index"); });
    connect(zurück_, &QPushButton::clicked, this, [this] { Zurück(); });
    connect(schließen, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { EigeneHilfeZeigen(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    const bool lesbar = plattform::ZeilenLesen(datei).has_value();
    themen_ = plattform::HilfedateiLesen(datei);
    index_->setVisible(ThemaFinden(themen_, "Index") != nullptr);
    inhalt_->setEnabled(!themen_.empty());
    ListeFüllen(ThemenSuchen(themen_, {}));
    if (!lesbar) {
        Melden(DateiFehlt(datei), "Keine Hilfe verfügbar",
               "Die Hilfetexte werden mit dem Spiel im Programmordner ausgeliefert. Installieren Sie Tarvo "
               "erneut, damit die Datei wieder vorhanden ist.");
    } else if (themen_.empty()) {
        Melden(DateiOhneThemen(datei), "Keine Hilfe verfügbar",
               "Die Datei ist leer oder beschädigt. Installieren Sie Tarvo erneut.");
    } else {
        ThemaZeigen(thema.empty() ? themen_.front().Name : thema);
    }
}

void Hilfefenster::ListeFüllen(const std::vector<const plattform::Hilfethema*>& themen) {
    std::vector<const plattform::Hilfethema*> sortiert = themen;
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](auto* a, auto* b) { return Sortierschlüssel(a->Name) < Sortierschlüssel(b->Name); });
    liste_->clear();
    for (const auto* t : sortiert) {
        auto* zeile = new QListWidgetItem(Q(t->Name), liste_);
        zeile->setData(Themenname, QByteArray::fromStdString(t->Name));
    }
}

void Hilfefenster::ThemaZeigen(const std::string& name) {
    const plattform::Hilfethema* t = ThemaFinden(themen_, name);
    if (!t) {
        Melden(KeineHilfe(name), "Thema nicht gefunden",
               "Wählen Sie links ein Thema aus der Liste oder suchen Sie mit einem Stichwort danach.");
        liste_->setFocus();
        return;
    }
    if (verlauf_.empty() || verlauf_.back() != t->Name) verlauf_.push_back(t->Name);
    Anzeigen(*t);
}

void Hilfefenster::Anzeigen(const plattform::Hilfethema& t) {
    hinweis_->hide();
    hinweis_->clear();
    titel_->setText(Q(t.Name));
    text_->setHtml(AlsHtml(t.Text, verweise_));
    setWindowTitle("Tarvo - Hilfe: " + Q(t.Name));
    zurück_->setEnabled(verlauf_.size() > 1);
    // A topic that a search has left out of the list highlights nothing, not the one before.
    liste_->setCurrentItem(nullptr);
    for (int i = 0; i < liste_->count(); ++i)
        if (NameDerZeile(liste_->item(i)) == t.Name) liste_->setCurrentRow(i);
}

void Hilfefenster::Melden(const std::string& hinweis, const std::string& titel, const std::string& rat) {
    hinweis_->setText(Q(hinweis));
    hinweis_->show();
    titel_->setText(Q(titel));
    verweise_.clear();
    text_->setHtml("<p>" + Q(rat).toHtmlEscaped() + "</p>");
    setWindowTitle("Tarvo - Hilfe");
    zurück_->setEnabled(!verlauf_.empty());
    liste_->clearSelection();
}

void Hilfefenster::Suchen(const std::string& wort) {
    if (suche_->text().toStdString() != wort) {
        const QSignalBlocker sperre(suche_);
        suche_->setText(Q(wort));
    }
    ListeFüllen(ThemenSuchen(themen_, wort));
}

void Hilfefenster::Zurück() {
    // After a notice the last topic shown is the way back; otherwise the one before it.
    if (hinweis_->isHidden() && verlauf_.size() > 1) verlauf_.pop_back();
    if (verlauf_.empty()) return;
    const std::string name = verlauf_.back();
    if (const auto* t = ThemaFinden(themen_, name)) Anzeigen(*t);
}

void Hilfefenster::EigeneHilfeZeigen() {
    auto* f = new Hilfefenster(eigeneHilfe_, {}, eigeneHilfe_);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->move(pos() + QPoint(40, 40));
    f->show();
}

std::string Hilfefenster::Titel() const {
    return titel_->text().toStdString();
}
std::string Hilfefenster::Hinweis() const {
    return hinweis_->isHidden() ? std::string() : hinweis_->text().toStdString();
}
std::string Hilfefenster::Text() const {
    return text_->toPlainText().toStdString();
}
std::vector<std::string> Hilfefenster::Liste() const {
    std::vector<std::string> namen;
    for (int i = 0; i < liste_->count(); ++i) namen.push_back(NameDerZeile(liste_->item(i)));
    return namen;
}
std::string Hilfefenster::Markiert() const {
    const auto gewählt = liste_->selectedItems();
    return gewählt.isEmpty() ? std::string() : NameDerZeile(gewählt.front());
}
std::vector<std::string> Hilfefenster::Verweisziele() const {
    return verweise_;
}
