#pragma once

#include <QPainterPath>

// The heart every picture of the skin uses: `size` wide, its middle at
// `centre`.
QPainterPath HeartPath(QPointF centre, qreal size);
