#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// What a greeting card shows on its front.
enum class CardFace { Heart, Play, Blank };

// A card with a soft shadow, turned by `degrees` about its centre. Small
// cards (under 20 pixels) leave out the shadow and the ribbon, which would
// only blur.
void DrawGreetingCard(QPainter& painter, const QRectF& card, qreal degrees, CardFace face);

void DrawEnvelope(QPainter& painter, const QRectF& envelope, qreal degrees);

void DrawBalloon(QPainter& painter, QPointF centre, qreal radius, const QColor& colour,
                 QPointF stringEnd);

// A two-tier cake with candles, filling `box`.
void DrawCake(QPainter& painter, const QRectF& box);
