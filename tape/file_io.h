// Whole files as byte strings.
#pragma once

#include <filesystem>
#include <string>

namespace tape {

// Both throw std::runtime_error naming the file when it cannot be read or written.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace tape
