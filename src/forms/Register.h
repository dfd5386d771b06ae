#pragma once
// The registry of top-level windows: one window of each class, loaded on demand.
//   Load<F>()      creates the window with its design values and runs its start-up; an open one is kept
//   Show<F>()      loads and shows; an open window only comes to the front
//   ShowModal<F>() loads and shows modally: returns when the window is hidden or unloaded
//   Hide<F>()      hides an open window
//   Unload<F>()    asks the window (Form_Unload may refuse or hide instead) and closes it
//   IfLoaded<F>()  the open window or nullptr; never creates one
// A closed window is destroyed only once no handler of the program runs any more.

#include "forms/Form.h"

#include <typeindex>
#include <vector>

namespace forms {

class Registerzugang {
public:
    static Form* Finden(std::type_index art);
    static void Laden(std::type_index art, Form* f);
};

template <class F> F* IfLoaded() {
    return static_cast<F*>(Registerzugang::Finden(typeid(F)));
}

// Nullptr when the window's start-up closed it again at once.
template <class F> F* Load() {
    if (F* f = IfLoaded<F>()) return f;
    Registerzugang::Laden(typeid(F), new F());
    return IfLoaded<F>();
}

void Zeigen(Form& f);
void ModalZeigen(Form& f);
bool Unload(Form& f);

template <class F> F* Show() {
    F* f = Load<F>();
    if (f) Zeigen(*f);
    return f;
}

template <class F> void ShowModal() {
    if (F* f = Load<F>()) ModalZeigen(*f);
}

template <class F> void Hide() {
    if (F* f = IfLoaded<F>()) f->hide();
}

// True when the window is closed afterwards (also when it was not open).
template <class F> bool Unload() {
    F* f = IfLoaded<F>();
    return f ? Unload(*f) : true;
}

// The open windows, in the order they were loaded.
std::vector<Form*> Geladene();

// Destroys the closed windows when no handler runs (the application calls it after every event).
void Aufräumen();
// Closes every window without asking and destroys them (program end, end of a test).
void AlleEntladen();

// Handlers of the program that are running now; windows are destroyed only at depth 0.
int& Handlertiefe();

} // namespace forms
