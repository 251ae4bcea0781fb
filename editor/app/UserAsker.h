#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace joyvane {

// The answer to "Save changes?".
enum class SaveChangesAnswer { Save, Discard, Cancel };

enum class Conversion { SwfToExe, ExeToSwf };

// Every question the editor asks the user and every message it shows goes
// through here, so that tests answer them from a script instead of modal
// boxes.
class UserAsker {
public:
    virtual ~UserAsker() = default;

    // A file to open or to save under; an empty string when cancelled.
    // `filter` is in Qt's form, "Joyvane file (*.jvd)".
    virtual QString OpenFileName(const QString& title, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& title, const QString& filter) = 0;
    virtual SaveChangesAnswer AskSaveChanges() = 0;
    // A question answered with Yes (true) or No.
    virtual bool AskYesNo(const QString& question) = 0;
    virtual void ShowMessage(const QString& text) = 0;
    virtual void ShowError(const QString& text) = 0;

    // The template guide: the index of the chosen template, or nullopt when
    // it was cancelled.
    virtual std::optional<int> ChooseTemplate() = 0;
    // The conversion dialog, which converts and tells how it went.
    virtual void RunConversion(Conversion conversion, const QString& source,
                               const QString& target) = 0;
    virtual void ShowAbout() = 0;
    // A colour picked starting from `current`, or nullopt when cancelled.
    virtual std::optional<QColor> ChooseColour(const QColor& current) = 0;
};

} // namespace joyvane
