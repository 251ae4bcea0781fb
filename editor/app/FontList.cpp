/*
 * Returns the stored font list if it is non-empty. Otherwise it gathers the scalable, non-private
 * families, stores them and returns them, so an empty list is rebuilt on each call.
 */
#include "editor/app/FontList.h"

#include "editor/app/EditorSettings.h"

#include <QFontDatabase>

namespace joyvane {

QStringList TextFonts(EditorSettings& settings) {
    QStringList fonts = settings.Fonts();
    if (!fonts.isEmpty())
        return fonts;
    for (const QString& family : QFontDatabase::families())
        if (QFontDatabase::isScalable(family) && !QFontDatabase::isPrivateFamily(family))
            fonts << family;
    settings.WriteFonts(fonts);
    return fonts;
}

} // namespace joyvane
