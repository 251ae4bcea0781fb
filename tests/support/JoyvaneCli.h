#pragma once

#include <QStringList>

namespace testsupport {

// Runs the build's joyvane-cli with `arguments` and fails the test when it
// does not end with exit code 0, with the program's error text.
void RunJoyvaneCli(const QStringList& arguments);

} // namespace testsupport
