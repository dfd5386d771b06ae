#pragma once
// Contact sheets for looking at the pictures: samples of the tiles, and every picture of the table.

#include <QImage>

QImage Kachelbogen();
QImage Bilderbogen();
