#pragma once
// How the trade windows write their figures (plain decimals, dark red for a loss or a warning) and
// the plain panels that lie behind their rows.

#include "forms/Fensterbau.h"
#include "platform/Zahlen.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string>

inline const QColor Dunkelrot(128, 0, 0);

// The text of a label or field in dark red, or black again.
inline void Rot(QWidget* w, bool rot, QPalette::ColorRole rolle = QPalette::WindowText) {
    QPalette p = w->palette();
    p.setColor(rolle, rot ? Dunkelrot : QColor(Qt::black));
    w->setPalette(p);
}

// A caption-less label in the label colour, drawn over the background picture.
inline QLabel* Tafel(QWidget* eltern, int left, int top, int breite, int höhe) {
    QLabel* l = forms::Beschriftung(eltern, {}, left, top, breite, höhe);
    l->setAutoFillBackground(true);
    return l;
}
