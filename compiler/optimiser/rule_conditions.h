// The conditions and computed replacements that rows of the rule table name: tests on the
// texts a match binds, and the shifts and adds that multiply by a constant.
#pragma once

#include <string>
#include <vector>

#include "compiler/optimiser/peephole_rules.h"

namespace velmar {

bool ConstantRangeRuns(const RuleVariables& variables);  // numbers #1 <= #2
bool ByteConstant(const RuleVariables& variables);       // #1 a number of a byte
bool WordConstant(const RuleVariables& variables);       // #1 a number of a word
bool VariableCell(const RuleVariables& variables);       // %1 not a number
bool BytePowerOfTwo(const RuleVariables& variables);     // #1 one of 2, 4, ..., 128
bool HighPowerOfTwo(const RuleVariables& variables);     // #1 one of 512, 1024, ..., 32768
bool WordPowerOfTwo(const RuleVariables& variables);     // #1 one of 2, 4, ..., 32768

// HL = HL / #1, #1 a power of two, in the fewest T-states that take at most 12 bytes (the
// call's lines are 10): shifts right up to 8, the bits shifted left through A from 16 to
// 128, the high byte alone from 256 on.
void QuotientByShifts(const RuleVariables& variables, std::vector<AsmLine>& lines);
// bit n,l or bit n,h for the bit that HL / #1 (#1 = 2^n) brings to the bottom, then
// jp nz,%2 or jp z,%2.
void BitTestJumpNz(const RuleVariables& variables, std::vector<AsmLine>& lines);
void BitTestJumpZ(const RuleVariables& variables, std::vector<AsmLine>& lines);

// #1 a multiplier (a number, or "N*2" for a row of words) from 2 whose product by shifts
// takes at most the 10 bytes of a call with its operands, or the 8 of a row offset's call.
bool ShortProductOfCall(const RuleVariables& variables);
bool ShortProductOfRow(const RuleVariables& variables);

// HL = HL * #1 in shifts and adds; HL = %2 * #1 likewise. Added to `lines`.
void ProductByShifts(const RuleVariables& variables, std::vector<AsmLine>& lines);
void OperandTimesConstant(const RuleVariables& variables, std::vector<AsmLine>& lines);

}  // namespace velmar
