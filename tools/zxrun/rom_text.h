// Reading what BASIC printed in its own 32-column characters, such as the report in the
// lower screen after a program or a LOAD ended.
#pragma once

#include "tools/zxrun/machine.h"

#include <string>

namespace zxrun {

// The text of the two lower-screen rows in the ROM's character set (found through the
// system variable CHARS), each row without its trailing blanks, the non-empty rows joined by
// a blank; "?" for a cell that is no character.
std::string LowerScreenText(const Memory& memory);

}  // namespace zxrun
