// libFuzzer target over the library reader: the first three bytes of an input choose the
// used sections, the rest is "libasm.lib"; the copied block must follow the marker rules.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "tests/support/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return velmar_test::RequireNoProblem(
        velmar_test::CheckLibraryCopy(std::string(reinterpret_cast<const char*>(data), size)));
}
