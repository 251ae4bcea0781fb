#pragma once

#include <QSizeF>

class QPainter;

// Every library picture is drawn on a canvas of this size, in its own units;
// the painter scales the canvas to the picture's pixels, so one drawing
// serves every picture size of the same 4:3 shape.
inline constexpr QSizeF kCanvas(160, 120);

void DrawBalloonBunch(QPainter& painter);
void DrawGiftBox(QPainter& painter);
void DrawBirthdayCake(QPainter& painter);
void DrawBigHeart(QPainter& painter);
void DrawFlower(QPainter& painter);
void DrawSmilingStar(QPainter& painter);
void DrawSmilingSun(QPainter& painter);
void DrawSnowman(QPainter& painter);
