// The tokeniser: one current token (Token, TokenText, TokenValue) read through Look.
#pragma once

#include <cstdint>
#include <string>

#include "compiler/tables/compiler_state.h"

namespace velmar {

void SkipWhite(CompilerState& state);
void NextToken(CompilerState& state);
void ExpectToken(CompilerState& state, uint8_t code);
std::string GetName(CompilerState& state);   // "_" + the upper-case identifier
int32_t GetNumber(CompilerState& state);

}  // namespace velmar
