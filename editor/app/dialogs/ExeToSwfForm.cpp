/*
 * Gives the shared conversion dialog its Exe-to-Swf texts and passes the work to
 * UnpackSelfRunningCard; the base form handles the fields, browsing and reporting.
 */
#include "editor/app/dialogs/ExeToSwfForm.h"

#include "editor/packaging/SelfRunningCard.h"

namespace joyvane {

namespace {

// The base form keeps only a reference to these texts, so they must outlive every dialog; a
// namespace-scope constant does.
const ConversionTexts kTexts = {
    "ExeToSwfForm",       "Convert Exe To Swf", "SourceExe",
    "Source file(.exe):", "EXE file (*.exe)",   "TargetSwf",
    "Taget file(.swf):",  "SWF file (*.swf)",   ".swf",
    QSize(342, 120),
};

} // namespace

TExeToSwfForm::TExeToSwfForm(QWidget* parent) : TConversionForm(kTexts, parent) {}

ConversionResult TExeToSwfForm::Convert(const std::filesystem::path& source,
                                        const std::filesystem::path& target) {
    return UnpackSelfRunningCard(source, target);
}

} // namespace joyvane
