// How a fuzz target reports a broken invariant: a line on standard error and an abort,
// which libFuzzer takes for a crash and keeps the input of.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmar_test {

inline int RequireNoProblem(const std::string& problem) {
    if (problem.empty()) return 0;
    std::fprintf(stderr, "invariant broken: %s\n", problem.c_str());
    std::abort();
}

}  // namespace velmar_test
