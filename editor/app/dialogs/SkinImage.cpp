#include "editor/app/dialogs/SkinImage.h"

#include "editor/app/dialogs/ProgramFolder.h"

#include <QImageReader>

namespace joyvane {

namespace {

// The largest skin image is the head band, 1034 × 54; a file claiming far more
// is not ours and is not decoded.
constexpr int kLargestSkinSide = 4096;

} // namespace

QPixmap SkinImage(const QString& name) {
    QImageReader reader(ProgramFolder() + QStringLiteral("/skin/") + name + QStringLiteral(".png"),
                        "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestSkinSide || size.height() > kLargestSkinSide)
        return {};
    return QPixmap::fromImage(reader.read());
}

} // namespace joyvane
