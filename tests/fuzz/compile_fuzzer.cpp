// libFuzzer target over the compiler core: every input is a source file, compiled twice in
// a private folder with the fixture run-time library (small, so that the runs stay fast; the
// library target reads the real one); a broken invariant aborts the run.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_folder.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_library.h"
#include "tests/support/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        velmar_test::EnterFuzzFolder();
        velmar_test::WriteBytes("libasm.lib", velmar_test::FixtureLibrary());
        return true;
    }();
    (void)ready;
    std::string problem =
        velmar_test::CheckCompilation(std::string(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
