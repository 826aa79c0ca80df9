// Line ends of the output file: every line ends in CR LF, and the separating empty lines
// hold a lone carriage return.
#pragma once

namespace velmar {

inline constexpr char kLineEnd[] = "\r\n";
inline constexpr char kCarriageReturnLine[] = "\r\r\n";

}  // namespace velmar
