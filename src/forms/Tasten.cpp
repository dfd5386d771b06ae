#include "forms/Tasten.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace forms {

namespace {
int Ziffernblock(int key) {
    switch (key) {
    case Qt::Key_Insert:
        return 0;
    case Qt::Key_End:
        return 1;
    case Qt::Key_Down:
        return 2;
    case Qt::Key_PageDown:
        return 3;
    case Qt::Key_Left:
        return 4;
    case Qt::Key_Clear:
        return 5;
    case Qt::Key_Right:
        return 6;
    case Qt::Key_Home:
        return 7;
    case Qt::Key_Up:
        return 8;
    case Qt::Key_PageUp:
        return 9;
    default:
        return (key >= Qt::Key_0 && key <= Qt::Key_9) ? key - Qt::Key_0 : -1;
    }
}
} // namespace

Taste Tastencode(const QKeyEvent& e) {
    Taste t;
    const auto m = e.modifiers();
    if (m & Qt::ShiftModifier) t.Shift |= vbShiftMask;
    if (m & Qt::ControlModifier) t.Shift |= vbCtrlMask;
    if (m & Qt::AltModifier) t.Shift |= vbAltMask;
    const int k = e.key();
    if (m & Qt::KeypadModifier) {
        const int z = Ziffernblock(k);
        if (z >= 0) {
            t.KeyCode = vbKeyNumpad0 + z;
            return t;
        }
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        t.KeyCode = vbKeyF1 + (k - Qt::Key_F1);
    else if (k >= Qt::Key_A && k <= Qt::Key_Z)
        t.KeyCode = vbKeyA + (k - Qt::Key_A);
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        t.KeyCode = vbKey0 + (k - Qt::Key_0);
    else {
        switch (k) {
        case Qt::Key_Backspace:
            t.KeyCode = vbKeyBack;
            break;
        case Qt::Key_Tab:
            t.KeyCode = vbKeyTab;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            t.KeyCode = vbKeyReturn;
            break;
        case Qt::Key_Escape:
            t.KeyCode = vbKeyEscape;
            break;
        case Qt::Key_Space:
            t.KeyCode = vbKeySpace;
            break;
        case Qt::Key_PageUp:
            t.KeyCode = vbKeyPageUp;
            break;
        case Qt::Key_PageDown:
            t.KeyCode = vbKeyPageDown;
            break;
        case Qt::Key_End:
            t.KeyCode = vbKeyEnd;
            break;
        case Qt::Key_Home:
            t.KeyCode = vbKeyHome;
            break;
        case Qt::Key_Left:
            t.KeyCode = vbKeyLeft;
            break;
        case Qt::Key_Up:
            t.KeyCode = vbKeyUp;
            break;
        case Qt::Key_Right:
            t.KeyCode = vbKeyRight;
            break;
        case Qt::Key_Down:
            t.KeyCode = vbKeyDown;
            break;
        case Qt::Key_Insert:
            t.KeyCode = vbKeyInsert;
            break;
        case Qt::Key_Delete:
            t.KeyCode = vbKeyDelete;
            break;
        default:
            break;
        }
    }
    return t;
}

bool NimmtZeilenumbruch(const QWidget* w) {
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    return false;
}

bool& TasteWiederholt() {
    static bool wiederholt = false;
    return wiederholt;
}

} // namespace forms
