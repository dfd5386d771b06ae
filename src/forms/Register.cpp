#include "forms/Register.h"

#include "platform/Host.h"
#include "platform/Zeitweise.h"

#include <QTimer>
#include <algorithm>
#include <map>

namespace forms {

namespace {
struct Eintrag {
    std::type_index art;
    Form* form;
};
std::vector<Eintrag>& geladen() {
    static std::vector<Eintrag> v;
    return v;
}
std::vector<Form*>& abzubauen() {
    static std::vector<Form*> v;
    return v;
}

void Austragen(Form* f) {
    auto& v = geladen();
    v.erase(std::remove_if(v.begin(), v.end(), [f](const Eintrag& e) { return e.form == f; }), v.end());
}
} // namespace

int& Handlertiefe() {
    static int tiefe = 0;
    return tiefe;
}

Form* Registerzugang::Finden(std::type_index art) {
    for (const auto& e : geladen())
        if (e.art == art) return e.form;
    return nullptr;
}

void Registerzugang::Laden(std::type_index art, Form* f) {
    geladen().push_back({art, f});
    f->geladen_ = true;
    plattform::Zeitweise tiefe(Handlertiefe(), Handlertiefe() + 1);
    f->Form_Load();
}

void Zeigen(Form& f) {
    if (!f.Geladen()) return;
    if (f.isMinimized()) f.showNormal();
    f.show();
    f.raise();
    f.activateWindow();
}

void ModalZeigen(Form& f) {
    if (f.Geladen()) plattform::host().ModalZeigen(f);
}

bool Unload(Form& f) {
    if (!f.Geladen()) return true;
    if (f.imEntladen_) return false;
    plattform::Zeitweise entladen(f.imEntladen_, true);
    int Cancel = 0;
    {
        plattform::Zeitweise tiefe(Handlertiefe(), Handlertiefe() + 1);
        f.Form_Unload(Cancel);
    }
    if (Cancel != 0 || !f.Geladen()) return !f.Geladen();
    f.geladen_ = false;
    Austragen(&f);
    // A closed window takes no more timer events; its widgets stay valid until it is destroyed.
    for (QTimer* t : f.findChildren<QTimer*>()) t->stop();
    const bool sichtbar = f.isVisible();
    f.hide();
    if (!sichtbar) emit f.Verborgen();
    abzubauen().push_back(&f);
    QTimer::singleShot(0, [] { Aufräumen(); });
    return true;
}

std::vector<Form*> Geladene() {
    std::vector<Form*> v;
    for (const auto& e : geladen()) v.push_back(e.form);
    return v;
}

void Aufräumen() {
    if (Handlertiefe() > 0) return;
    auto liste = std::move(abzubauen());
    abzubauen().clear();
    for (Form* f : liste) delete f;
}

void AlleEntladen() {
    for (Form* f : Geladene()) {
        f->geladen_ = false;
        Austragen(f);
        for (QTimer* t : f->findChildren<QTimer*>()) t->stop();
        f->hide();
        abzubauen().push_back(f);
    }
    plattform::Zeitweise tiefe(Handlertiefe(), 0);
    Aufräumen();
}

} // namespace forms
