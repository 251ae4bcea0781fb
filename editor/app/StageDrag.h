#pragma once

#include "editor/document/TXMLObj.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTransform>

namespace widget {
class MovieWidget;
}

namespace joyvane {

class CardSession;
class DragOutline;

// The drag that moves the selected text or picture on the stage: a left
// button press over the movie starts it with the size-all cursor and shows
// the object's outline following the mouse (with nothing selected yet, the
// press selects the object under it); the release moves the object by
// the distance in stage pixels, one step of the card's history. The mouse
// events still reach the movie, whose buttons keep working.
class StageDrag : public QObject {
    Q_OBJECT

public:
    StageDrag(widget::MovieWidget& movie, CardSession& session, QObject* parent = nullptr);

    bool IsDragging() const { return m_dragging; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(const QPoint& position);
    void Move(const QPoint& position);
    void Release(const QPoint& position);
    void EndDrag();
    QTransform StageTransform() const;
    // The object's resting place in the movie widget's pixels; empty when
    // it is not known.
    QRect OutlineOf(TXMLObj object) const;
    QPointF ToStagePoint(const QPoint& position) const;
    QPoint ToStagePixels(const QPoint& widgetOffset) const;

    widget::MovieWidget& m_movie;
    CardSession& m_session;
    DragOutline* m_outline;
    QPoint m_dragStart;
    // Stage twips to the movie widget's pixels, taken when the drag starts.
    QTransform m_stageToWidget;
    QRect m_restingOutline;
    bool m_dragging = false;
};

} // namespace joyvane
