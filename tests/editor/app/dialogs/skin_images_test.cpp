// Every skin image the editor's windows load is shipped beside the program,
// at the size the window's layout places it with.
#include "editor/app/dialogs/SkinImage.h"

#include "support/GuiApplication.h"

#include <gtest/gtest.h>

namespace joyvane {
namespace {

// The sizes are the ones the window layouts place the images at. An image replaced with one of
// another size fails here.
TEST(SkinImages, EveryPictureIsThereAtItsSize) {
    testsupport::EnsureGuiApplication();
    const struct {
        const char* name;
        QSize size;
    } pictures[] = {
        {"title", {1034, 29}},     {"head", {1034, 54}},         {"left", {195, 720}},
        {"cover", {400, 138}},     {"title-line", {2, 16}},      {"logo", {48, 48}},
        {"guide-blank", {32, 32}}, {"guide-birthday", {32, 32}},
    };
    for (const auto& picture : pictures)
        EXPECT_EQ(SkinImage(QLatin1String(picture.name)).size(), picture.size) << picture.name;

    const struct {
        const char* name;
        QSize size;
    } buttons[] = {
        {"BtnNew", {40, 40}},        {"BtnOpen", {40, 40}}, {"BtnSave", {40, 40}},
        {"BtnBackground", {40, 40}}, {"BtnText", {40, 40}}, {"BtnPicture", {40, 40}},
        {"BtnSound", {40, 40}},      {"BtnLoop", {35, 18}}, {"BtnPlay", {29, 29}},
        {"BtnPause", {29, 29}},      {"BtnStop", {29, 29}}, {"BtnBackward", {29, 29}},
        {"BtnForward", {29, 29}},    {"BtnHelp", {20, 20}}, {"BtnMini", {20, 20}},
        {"BtnClose", {20, 20}},
    };
    // Each button has four state images of one size, and each must differ from the state before
    // it. Idle is compared with a null image, so a missing idle image fails too.
    for (const auto& button : buttons) {
        QImage previous;
        for (const char* state : {"idle", "pressed", "raised", "disabled"}) {
            const QString name =
                QLatin1String(button.name) + QLatin1Char('-') + QLatin1String(state);
            const QImage image = SkinImage(name).toImage();
            EXPECT_EQ(image.size(), button.size) << name.toStdString();
            EXPECT_NE(image, previous) << name.toStdString() << " looks like the state before it";
            previous = image;
        }
    }
}

} // namespace
} // namespace joyvane
