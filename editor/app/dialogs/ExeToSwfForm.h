#pragma once

#include "editor/app/dialogs/ConversionForm.h"

namespace joyvane {

// "Convert Exe To Swf": takes the movie out of a self-running card again.
class TExeToSwfForm : public TConversionForm {
    Q_OBJECT

public:
    explicit TExeToSwfForm(QWidget* parent);

protected:
    ConversionResult Convert(const std::filesystem::path& source,
                             const std::filesystem::path& target) override;
};

} // namespace joyvane
