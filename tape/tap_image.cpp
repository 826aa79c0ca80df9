/*
 * Builds and splits .tap images. Header lays out the 17 header bytes and Block wraps any bytes
 * with their length word, flag and XOR checksum. ProgramFile and CodeFile each join a header block
 * to the data block it describes, the header's length field counting only the data bytes.
 * SplitBlocks walks an image back into its blocks using each block's own length prefix.
 */
#include "tape/tap_image.h"

#include <stdexcept>

namespace tape {

namespace {

// The header's first byte; a loader program and its machine code are the only two kinds written
// here.
enum FileType : uint8_t { kProgram = 0, kCode = 3 };

// For CODE the ROM's SAVE writes 32768 into the header's second parameter.
constexpr uint16_t kCodeParameter = 32768;

// Little-endian two-byte word: 23900 (0x5D5C) becomes "\x5C\x5D".
std::string Word(uint16_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

// The 17 header bytes: type, name padded with spaces to ten characters, length, two parameters.
std::string Header(FileType type, const std::string& name, size_t length, uint16_t parameter1,
                   uint16_t parameter2) {
    // Cut before padding so the name is exactly kNameLength bytes either way: "prog" becomes
    // "prog" plus six spaces, and a longer name keeps its first ten.
    std::string paddedName = name.substr(0, kNameLength);
    paddedName.resize(kNameLength, ' ');
    return static_cast<char>(type) + paddedName + Word(static_cast<uint16_t>(length)) +
           Word(parameter1) + Word(parameter2);
}

}  // namespace

std::string Block(uint8_t flag, const std::string& bytes) {
    // The length word counts the flag and checksum as well, so the bytes plus 2 must fit in 16
    // bits: 65533 + 2 = 65535.
    if (bytes.size() > 0xFFFF - 2) throw std::length_error("a tape block holds at most 65533 bytes");
    uint8_t checksum = flag;
    // Starting from the flag means the checksum covers it, and XORing the stored checksum back
    // over flag and bytes gives 0.
    for (char byte : bytes) checksum ^= static_cast<uint8_t>(byte);
    return Word(static_cast<uint16_t>(bytes.size() + 2)) + static_cast<char>(flag) + bytes +
           static_cast<char>(checksum);
}

std::vector<std::string> SplitBlocks(const std::string& image) {
    std::vector<std::string> blocks;
    for (size_t at = 0; at < image.size();) {
        if (image.size() - at < 2) throw std::runtime_error("the tape image ends inside a block");
        // Read low byte first; a header block gives 0x13 0x00, that is 19: 17 header bytes plus
        // flag and checksum, all of which the returned block keeps.
        const size_t length = static_cast<uint8_t>(image[at]) | static_cast<uint8_t>(image[at + 1]) << 8;
        at += 2;
        // Checked before substr so a truncated last block throws rather than coming back short.
        if (image.size() - at < length) throw std::runtime_error("the tape image ends inside a block");
        blocks.push_back(image.substr(at, length));
        at += length;
    }
    return blocks;
}

// The header's first parameter carries the autostart line and its second the program length.
std::string ProgramFile(const std::string& name, const std::string& program, uint16_t autostartLine) {
    // With no variables saved, the offset of the variables is the program's length.
    const auto length = static_cast<uint16_t>(program.size());
    return Block(kHeaderFlag, Header(kProgram, name, length, autostartLine, length)) +
           Block(kDataFlag, program);
}

std::string CodeFile(const std::string& name, const std::string& code, uint16_t address) {
    // Here the first parameter is the load address, and the length comes from the code itself.
    return Block(kHeaderFlag, Header(kCode, name, code.size(), address, kCodeParameter)) +
           Block(kDataFlag, code);
}

}  // namespace tape
