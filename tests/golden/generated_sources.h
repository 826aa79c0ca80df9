// Sources too long to write out: repeated text, relation chains, long name lists.
#pragma once

#include <string>

namespace velmar_test {

inline std::string Repeat(const std::string& text, int times) {
    std::string result;
    result.reserve(text.size() * times);
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// "REPEAT UNTIL 1<=1<=1...": two label numbers for REPEAT and one for every "<=".
inline std::string LabelSource(int labels) {
    return "BEGIN REPEAT UNTIL 1" + Repeat("<=1", labels - 2) + " END.";
}

// One declaration of the WORD variables N1 .. N<names>.
inline std::string NameListSource(int names) {
    std::string list = "N1";
    for (int i = 2; i <= names; ++i) list += ", N" + std::to_string(i);
    return "VAR " + list + ": WORD; BEGIN END.";
}

}  // namespace velmar_test
