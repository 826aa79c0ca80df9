// Whole files as byte strings.
#pragma once

#include <filesystem>
#include <string>

namespace tape {

// Both throw std::runtime_error naming the file when it cannot be read or written.
std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// Writes a temporary file beside the path and renames it to the path once complete, so that
// the path holds either its old contents or all the new bytes. Throws std::runtime_error
// "path: reason" and removes the temporary file when that fails.
void ReplaceFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace tape
