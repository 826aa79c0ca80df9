/*
 * Primes the scanner with the first character, then the first token, before any parsing rule reads
 * them.
 */
#include "compiler/parser/compiler_state.h"

namespace velmar {

void InitCompiler(CompilerState& state) {
    ReadNextChar(state);
    NextToken(state);
}

}  // namespace velmar
