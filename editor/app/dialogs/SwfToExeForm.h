#pragma once

#include "editor/app/dialogs/ConversionForm.h"

namespace joyvane {

// "Convert Swf To Exe": packs a movie into a copy of the Player, so that the
// card plays by itself on another computer.
class TSwfToExeForm : public TConversionForm {
    Q_OBJECT

public:
    explicit TSwfToExeForm(QWidget* parent);

    // The Player program that is copied; by default the one beside the editor.
    void SetPlayerProgram(const std::filesystem::path& player) { m_player = player; }

protected:
    ConversionResult Convert(const std::filesystem::path& source,
                             const std::filesystem::path& target) override;

private:
    std::filesystem::path m_player;
};

} // namespace joyvane
