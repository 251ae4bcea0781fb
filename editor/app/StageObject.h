#pragma once

#include "editor/document/TXMLObj.h"

#include <QRect>

#include <optional>

namespace joyvane {

class CardSession;

// The object a drag on the stage moves: the one selected last, when it is a
// text or a picture.
std::optional<TXMLObj> DraggableObject(CardSession& session);

// Where the object rests on the stage, in stage pixels, when that is known
// from the document alone (a picture: its position and size); nullopt else.
std::optional<QRect> RestingBounds(TXMLObj object);

// Moves a text or picture by (dx, dy) stage pixels in the document.
void MoveObject(TXMLObj object, QPoint offset);

} // namespace joyvane
