#pragma once

#include <QImage>

// The window's frame: the title strip, the head band under it, the left
// panel and the divider between the title's small buttons.
QImage PaintTitle();
QImage PaintHead();
QImage PaintLeft();
QImage PaintTitleLine();
