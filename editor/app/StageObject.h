#pragma once

#include "editor/document/TXMLObj.h"

#include <QPoint>
#include <QRectF>

#include <optional>

namespace joyvane {

class CardSession;

// The index of the object a drag on the stage moves: the current object of
// the card, when it is a text or a picture.
std::optional<int> DraggableObject(CardSession& session);

// Where a text or picture rests on the stage, in stage pixels: a picture's
// position and size, a text's line at its font size.
std::optional<QRectF> RestingBounds(CardSession& session, TXMLObj object);

// Makes the frontmost text or picture at `stagePoint` the current object
// (texts lie in front of pictures, later objects in front of earlier ones);
// returns whether one was there.
bool SelectObjectAt(CardSession& session, QPointF stagePoint);

} // namespace joyvane
