#pragma once

#include "editor/app/UserAsker.h"

class QWidget;

namespace joyvane {

class TAboutForm;
class TGuideForm;

// The questions as the user sees them: file dialogs and message boxes over
// the main window.
class DialogAsker final : public UserAsker {
public:
    explicit DialogAsker(QWidget* parent) : m_parent(parent) {}

    QString OpenFileName(const QString& title, const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& filter) override;
    SaveChangesAnswer AskSaveChanges() override;
    bool AskYesNo(const QString& question) override;
    void ShowMessage(const QString& text) override;
    void ShowError(const QString& text) override;
    std::optional<int> ChooseTemplate() override;
    void RunConversion(Conversion conversion, const QString& source,
                       const QString& target) override;
    void ShowAbout() override;
    std::optional<QColor> ChooseColour(const QColor& current) override;

private:
    QWidget* m_parent;
    // Made on first use and kept, so they open as they were left.
    TGuideForm* m_guide = nullptr;
    TAboutForm* m_about = nullptr;
};

} // namespace joyvane
