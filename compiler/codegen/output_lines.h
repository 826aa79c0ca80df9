// Line ends of the output file: every line ends in CR LF, and the separating empty lines
// hold a lone carriage return.
#pragma once

namespace velmar {

inline constexpr char kIndent[] = "      ";  // in front of every instruction line
inline constexpr char kLineEnd[] = "\r\n";
inline constexpr char kCarriageReturn[] = "\r";  // the text of a separating line

}  // namespace velmar
