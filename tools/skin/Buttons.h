#pragma once

#include "Icons.h"

#include <QImage>

// The four pictures each button shows, named as the editor loads them.
enum class ButtonState { Idle, Pressed, Raised, Disabled };

// The button families: tool tiles on the head band, round playback buttons,
// the loop pill beside them, and the small buttons on the title strip.
enum class ButtonShape { Tile, Round, Pill, Title };

QImage PaintButton(Icon icon, ButtonShape shape, ButtonState state, QSize size);

const char* StateName(ButtonState state);
