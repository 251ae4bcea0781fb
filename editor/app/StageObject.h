#pragma once

#include "editor/document/TXMLObj.h"

#include <QPoint>
#include <QRectF>

#include <optional>

namespace joyvane {

class CardSession;

// The object a drag on the stage moves: the one selected last, when it is a
// text or a picture.
std::optional<TXMLObj> DraggableObject(CardSession& session);

// Where a text or picture rests on the stage, in stage pixels: a picture's
// position and size, a text's line at its font size.
std::optional<QRectF> RestingBounds(CardSession& session, TXMLObj object);

// Selects the frontmost text or picture at `stagePoint` (texts lie in front
// of pictures, later objects in front of earlier ones); returns whether one
// was there.
bool SelectObjectAt(CardSession& session, QPointF stagePoint);

// Moves a text or picture by `offset` stage pixels in the document.
void MoveObject(TXMLObj object, QPoint offset);

} // namespace joyvane
