// libFuzzer target over the library reader: the first three bytes of an input choose the
// used sections, the rest is "libasm.lib"; the copied block must follow the marker rules.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_folder.h"
#include "tests/support/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmar_test::EnterFuzzFolder();
    std::string problem =
        velmar_test::CheckLibraryCopy(std::string(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "invariant broken: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
