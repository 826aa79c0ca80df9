// Fragment cases: a program's declarations and main-block statements in, the exact lines of
// the main block out. Each suite instantiates Fragment with its own table.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velmar_test {

struct MainBlockCase {
    std::string name;           // test name: letters, digits and underscores
    std::string declarations;   // the VAR section's text, or empty
    std::string statements;
    std::string expected;       // the main block between "MAIN" and its "ret"
};

inline void PrintTo(const MainBlockCase& c, std::ostream* out) { *out << c.statements; }

inline std::string CaseName(const testing::TestParamInfo<MainBlockCase>& info) {
    return info.param.name;
}

class Fragment : public testing::TestWithParam<MainBlockCase> {};

}  // namespace velmar_test
