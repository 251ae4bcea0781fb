#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The pictures on the buttons. The seven tool pictures are drawn in colour;
// the playback and title pictures are plain glyphs in one colour, since
// they sit on coloured buttons.
enum class Icon {
    New,
    Open,
    Save,
    Background,
    Text,
    Picture,
    Sound,
    Play,
    Pause,
    Stop,
    Backward,
    Forward,
    Loop,
    Help,
    Minimize,
    Close,
};

// Draws `icon` into `box`, whose shorter side is taken as the icon's size.
// `glyph` colours the one-colour glyphs.
void DrawIcon(QPainter& painter, Icon icon, const QRectF& box, const QColor& glyph);
