// A compilation state over files in a fresh temporary folder, for testing the scanner and
// the emitter without a whole program.
#pragma once

#include <string>

#include "compiler/parser/compiler_state.h"
#include "tests/support/temp_folder.h"

namespace velmar {

class StateFixture {
public:
    // `source` is the text the reader will see; the first token is not read yet.
    explicit StateFixture(const std::string& source = "");

    CompilerState& State() { return state_; }
    std::string Output();   // what has been written to the output since the last call
    std::string Listing();

private:
    velmar_test::TempFolder folder_;
    CompilationFiles files_;
    OutputWriter writer_;
    CompilerState state_;
};

}  // namespace velmar
