#include "shell/Start.h"

#include "forms/Konventionen.h"
#include "forms/Register.h"
#include "shell/frmStart.h"

void Main() {
    const forms::Sanduhrzeit sanduhr;
    forms::Show<frmStart>();
}
