// Reading the 64-column text back from the Spectrum's display: each 4x8 half-cell is
// matched against the glyphs of the run-time library's font (label font64).
#pragma once

#include "tools/zxrun/machine.h"

#include <array>
#include <optional>
#include <string>

namespace zxrun {

constexpr int kTextRows = 24;
constexpr int kTextColumns = 64;
constexpr uint8_t kBlankCode = 32;
constexpr uint8_t kUnrecognisedCode = 0;

using TextRow = std::array<uint8_t, kTextColumns>;
using ScreenCodes = std::array<TextRow, kTextRows>;

// The font code of every half-cell; without a font only blank half-cells are recognised.
ScreenCodes DecodeScreen(const Memory& memory, std::optional<uint16_t> fontAddress);

// UTF-8 text of a font code: "?" for an unrecognised half-cell or a code with no character.
std::string FontCodeText(uint8_t code);
std::string RowText(const TextRow& row);

// The 24 rows in a box drawn with line characters, one line each.
std::string FramedScreen(const ScreenCodes& screen);

}  // namespace zxrun
