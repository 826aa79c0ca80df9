// velmarc as a process, and the fresh current folder every test of it runs in.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temp_folder.h"

namespace velmar_test {

inline ProcessResult Velmarc(const std::vector<std::string>& arguments,
                             Stream out = Stream::kCaptured, Stream err = Stream::kCaptured) {
    return RunProcess(VELMARC_PATH, arguments, out, err);
}

// A test that runs in a fresh current folder of its own.
template <typename Base = testing::Test>
class InFreshFolder : public Base {
protected:
    TempFolder folder_;
};

}  // namespace velmar_test
