#pragma once

#include <QColor>

#include <cstdint>

class QPushButton;

namespace joyvane {

// The card stores colours as 0x00BBGGRR.
QColor ColourOf(std::int32_t stored);
std::int32_t StoredColour(const QColor& colour);

// A colour field's button shows its colour.
void ShowSwatch(QPushButton& button, const QColor& colour);

} // namespace joyvane
