#pragma once

#include <QPixmap>
#include <QString>

namespace joyvane {

// The skin image `name` ("title", "head", "BtnNew-idle", ...): the PNG file
// skin/<name>.png in the program's folder. A missing or unreadable file gives
// a null pixmap; the window then shows that place empty and runs on.
QPixmap SkinImage(const QString& name);

} // namespace joyvane
