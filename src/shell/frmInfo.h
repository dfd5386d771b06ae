#pragma once
// The About window: the versions of the program and its two component classes, with logos and
// credits, rolling slowly up through the window.

#include "forms/Form.h"
#include "shell/Inforolle.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

class frmInfo : public forms::Form {
public:
    frmInfo();
    void Form_Load() override;
    bool Form_KeyDown(int KeyCode, int Shift) override;
    std::string Hilfethema() const override { return "Info"; }

    void Timer_Timer();

    QFrame* Frame;
    QLabel* imgTarvo1;
    QLabel* imgTarvo2;
    QLabel* imgTarvo3;
    QLabel* lblVersion;
    QLabel* lblVDLL1;
    QLabel* lblVDLL2;
    QTimer* Timer;

    Inforolle Rolle;
};
