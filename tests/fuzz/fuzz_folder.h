// The private folder a fuzz target works in: made once per process under the temporary
// folder and made current, so that the files of every input land there.
#pragma once

#include "tests/support/temp_folder.h"

namespace velmar_test {

inline void EnterFuzzFolder() {
    static TempFolder folder;
}

}  // namespace velmar_test
