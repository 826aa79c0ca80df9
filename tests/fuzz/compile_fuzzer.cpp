// libFuzzer target over the compiler core: every input is a source file, compiled twice in
// a fresh folder with the fixture run-time library (small, so that the runs stay fast; the
// library target reads the real one), and twice more as velmarc --checks compiles it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/fuzz/fuzz_check.h"
#include "tests/support/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    velmar_test::RequireNoProblem(velmar_test::CheckCompilation(source));
    return velmar_test::RequireNoProblem(velmar_test::CheckCompilation(source, true));
}
