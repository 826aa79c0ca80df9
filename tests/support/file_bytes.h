// Whole files as byte strings, with no translation of line ends.
#pragma once

#include <string>

namespace velmar_test {

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace velmar_test
