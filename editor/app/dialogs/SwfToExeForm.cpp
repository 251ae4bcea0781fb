/*
 * Gives the shared conversion dialog its Swf-to-Exe texts and packs the chosen movie with a Player
 * program. By default that is the companion Player path looked up when the form is made.
 */
#include "editor/app/dialogs/SwfToExeForm.h"

#include "editor/packaging/CompanionProgram.h"
#include "editor/packaging/SelfRunningCard.h"

namespace joyvane {

namespace {

const ConversionTexts kTexts = {
    "SwfToExeForm",       "Convert Swf To Exe", "SourceSwf",
    "Source file(.swf):", "SWF file (*.swf)",   "TargetExe",
    "Taget file(.exe):",  "EXE file (*.exe)",   ".exe",
    QSize(343, 122),
};

} // namespace

TSwfToExeForm::TSwfToExeForm(QWidget* parent)
    : TConversionForm(kTexts, parent), m_player(CompanionProgramPath(CompanionProgram::Player)) {}

ConversionResult TSwfToExeForm::Convert(const std::filesystem::path& source,
                                        const std::filesystem::path& target) {
    // m_player is read when the conversion runs, so a SetPlayerProgram call takes effect on the
    // next OK.
    return PackSelfRunningCard(source, target, m_player);
}

} // namespace joyvane
