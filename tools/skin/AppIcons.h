#pragma once

#include <QImage>

// The programs' icons: the editor shows a card with a heart, the Player a
// card with a play mark, both on the plum tile of the skin.
enum class Program { Editor, Player };
QImage PaintProgramIcon(Program program, int size);

// The template guide's pictures for "Blank" and "Birthday", 32 × 32.
QImage PaintBlankTemplateIcon();
QImage PaintBirthdayTemplateIcon();
