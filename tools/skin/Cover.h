#pragma once

#include <QImage>

// The splash picture: the product's name beside a card, an envelope and
// balloons.
QImage PaintCover();
