#include "shell/Start.h"

#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "shell/frmStart.h"

void Main() {
    forms::Sanduhr();
    forms::Show<frmStart>();
    forms::Normalzeiger();
}
