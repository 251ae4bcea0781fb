/*
 * Checks which environment variable TempFolderPath takes the folder from. TemporaryEnvironment
 * sets the variables for each case and puts them back when the case ends.
 */
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include <stdlib.h>

namespace common {
namespace {

// The variables in the order the test expects them to be tried. TemporaryEnvironment and each
// Case's values use this same index order.
constexpr std::array<const char*, 4> variables = {"temp", "TEMP", "TMP", "TMPDIR"};

// Sets the four variables for one test and restores them afterwards.
class TemporaryEnvironment {
public:
    // For each index it first saves the current value, then sets the variable, or removes it when
    // the value is null. A null here therefore means unset, not empty.
    explicit TemporaryEnvironment(const std::array<const char*, 4>& values) {
        for (std::size_t index = 0; index < variables.size(); ++index) {
            if (const char* saved = ::getenv(variables[index]))
                m_saved[index] = saved;
            if (values[index])
                ::setenv(variables[index], values[index], 1);
            else
                ::unsetenv(variables[index]);
        }
    }
    // Puts back exactly what the constructor saved, and removes variables that were unset before,
    // so one case's values never reach the next.
    ~TemporaryEnvironment() {
        for (std::size_t index = 0; index < variables.size(); ++index) {
            if (m_saved[index])
                ::setenv(variables[index], m_saved[index]->c_str(), 1);
            else
                ::unsetenv(variables[index]);
        }
    }

private:
    std::array<std::optional<std::string>, 4> m_saved;
};

TEST(TempFolder, TakesTheFirstVariableThatIsSet) {
    struct Case {
        std::array<const char*, 4> values; // temp, TEMP, TMP, TMPDIR
        const char* expected;
    };
    // The third case expects empty values to be passed over like unset ones. The last case expects
    // /tmp when none of the four is set.
    for (const Case& test :
         {Case{{"/a", "/b", "/c", "/d"}, "/a"}, Case{{nullptr, "/b", "/c", "/d"}, "/b"},
          Case{{"", "", "/c", "/d"}, "/c"}, Case{{nullptr, nullptr, nullptr, "/d"}, "/d"},
          Case{{nullptr, nullptr, nullptr, nullptr}, "/tmp"}}) {
        // Scoped to one pass of the loop, so each case starts from only the values it lists, and
        // the real environment returns after the last case.
        TemporaryEnvironment environment(test.values);
        EXPECT_EQ(TempFolderPath(), test.expected);
    }
}

} // namespace
} // namespace common
