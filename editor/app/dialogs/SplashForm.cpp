/*
 * Builds a frameless, always-on-top splash window that holds only the cover image in a label,
 * sized to the image and centred on the screen.
 */
#include "editor/app/dialogs/SplashForm.h"

#include "editor/app/dialogs/NamedWidget.h"
#include "editor/app/dialogs/ScreenCentre.h"
#include "editor/app/dialogs/SkinImage.h"

#include <QLabel>

namespace joyvane {

namespace {

constexpr QSize kCoverSize(400, 138);

} // namespace

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("SplashForm"));
    auto* body = Named(new QLabel(this), "imgBody");
    const QPixmap cover = SkinImage(QStringLiteral("cover"));
    body->setPixmap(cover);
    // The device-independent size keeps a high-density cover at its logical size. A missing cover
    // falls back to 400 × 138, so the window is never zero-sized.
    const QSize size = cover.isNull() ? kCoverSize : cover.deviceIndependentSize().toSize();
    body->setGeometry(QRect(QPoint(0, 0), size));
    setFixedSize(size);
    // Centring uses the window's size, so it has to come after setFixedSize.
    MoveToScreenCentre(*this);
}

} // namespace joyvane
