// The .tap tape image: the blocks a Spectrum's SAVE writes, one after another. A block is
// its length (two bytes, low first), a flag byte (0 for a header, 255 for data), the bytes,
// and a checksum byte that XORs the flag and every byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tape {

constexpr uint8_t kHeaderFlag = 0x00;
constexpr uint8_t kDataFlag = 0xFF;
constexpr int kNameLength = 10;

// One block with its length, flag and checksum.
std::string Block(uint8_t flag, const std::string& bytes);

// The blocks of an image, each its flag, bytes and checksum. Throws std::runtime_error when
// the image ends inside a block.
std::vector<std::string> SplitBlocks(const std::string& image);

// A BASIC program as SAVE "name" LINE autostart writes it: its header and its data block.
std::string ProgramFile(const std::string& name, const std::string& program, uint16_t autostartLine);

// Machine code as SAVE "name" CODE address,length writes it: its header and its data block.
std::string CodeFile(const std::string& name, const std::string& code, uint16_t address);

}  // namespace tape
