// The Spectrum's picture as a PNG file: the 256x192 display in its attribute colours,
// framed by the border.
#pragma once

#include "tools/zxrun/machine.h"

#include <filesystem>

namespace zxrun {

constexpr int kBorderPixels = 32;

// Flashing cells are drawn unflashed. Throws std::runtime_error when the file cannot be written.
void WriteScreenPng(const std::filesystem::path& path, const Memory& memory, uint8_t border);

}  // namespace zxrun
