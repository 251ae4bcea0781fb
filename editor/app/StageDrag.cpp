#include "editor/app/StageDrag.h"

#include "common/StageProbe.h"
#include "editor/app/CardSession.h"
#include "editor/app/DragOutline.h"
#include "editor/app/StageObject.h"
#include "editor/generation/Twips.h"
#include "viewer/render/FrameRenderer.h"
#include "viewer/widget/MovieWidget.h"

#include "common/widgets/HandlerGuard.h"

#include <QMouseEvent>

#include <cmath>

namespace joyvane {

StageDrag::StageDrag(widget::MovieWidget& movie, CardSession& session, QObject* parent)
    : QObject(parent), m_movie(movie), m_session(session), m_outline(new DragOutline(&movie)) {
    m_movie.installEventFilter(this);
}

bool StageDrag::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != &m_movie || (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
                                type != QEvent::MouseButtonRelease))
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const QPoint position = mouse->position().toPoint();
    // A drag that fails leaves the card as it was; like the preview's other
    // failures, it is logged and not shown.
    common::RunGuarded(common::LogFailure, [&] {
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            Press(position);
        else if (type == QEvent::MouseMove && m_dragging)
            Move(position);
        else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
                 m_dragging)
            Release(position);
    });
    return QObject::eventFilter(watched, event);
}

// An object whose fields cannot be read starts no drag. The stage's size is
// the loaded movie's, so a press reads no file. Before anything is selected,
// the press picks the object under the mouse.
void StageDrag::Press(const QPoint& position) {
    if (!m_session.HasCard() || !m_movie.isActiveWindow() || m_movie.Movie().empty())
        return;
    m_stageToWidget = StageTransform();
    if (!m_session.Editor().CurrentObject())
        SelectObjectAt(m_session, ToStagePoint(position));
    const std::optional<int> object = DraggableObject(m_session);
    if (!object)
        return;
    m_restingOutline = OutlineOf(m_session.Document().Movie().Obj().Item(*object));
    m_dragging = true;
    m_dragStart = position;
    m_movie.setCursor(Qt::SizeAllCursor);
    Move(position);
}

QRect StageDrag::OutlineOf(TXMLObj object) const {
    const std::optional<QRectF> bounds = RestingBounds(m_session, object);
    if (!bounds)
        return QRect();
    const QRectF twips(bounds->x() * kTwipsPerPixel, bounds->y() * kTwipsPerPixel,
                       bounds->width() * kTwipsPerPixel, bounds->height() * kTwipsPerPixel);
    return m_stageToWidget.mapRect(twips).toAlignedRect();
}

// The outline is the object's resting place moved by the mouse's way so far.
void StageDrag::Move(const QPoint& position) {
    const QRect outline =
        m_restingOutline.isEmpty() ? QRect() : m_restingOutline.translated(position - m_dragStart);
    m_outline->ShowAt(outline, m_dragStart, position);
}

// A release outside the stage ends the drag without moving anything.
void StageDrag::Release(const QPoint& position) {
    const QPoint offset = ToStagePixels(position - m_dragStart);
    const bool inside = m_movie.rect().contains(position);
    EndDrag();
    const std::optional<int> object = DraggableObject(m_session);
    if (!inside || !object || offset.isNull())
        return;
    m_session.Editor().MoveObject(*object, offset.x(), offset.y());
}

// The movie is drawn scaled to fit with its aspect kept, so a distance on
// the screen is a distance on the stage only once scaled back.
QTransform StageDrag::StageTransform() const {
    const common::StageSize stage = m_movie.StageSize();
    const swf::Rect frame{0, std::int32_t(stage.widthPixels) * kTwipsPerPixel, 0,
                          std::int32_t(stage.heightPixels) * kTwipsPerPixel};
    return render::FrameRenderer::StageTransform(frame, QRectF(m_movie.rect()));
}

QPointF StageDrag::ToStagePoint(const QPoint& position) const {
    return m_stageToWidget.inverted().map(QPointF(position)) / kTwipsPerPixel;
}

QPoint StageDrag::ToStagePixels(const QPoint& widgetOffset) const {
    const QTransform widgetToStage = m_stageToWidget.inverted();
    const QPointF twips = widgetToStage.map(QPointF(widgetOffset)) - widgetToStage.map(QPointF());
    return QPoint(int(std::lround(twips.x() / kTwipsPerPixel)),
                  int(std::lround(twips.y() / kTwipsPerPixel)));
}

void StageDrag::EndDrag() {
    m_dragging = false;
    m_outline->hide();
    m_movie.unsetCursor();
}

} // namespace joyvane
