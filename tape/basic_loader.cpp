#include "tape/basic_loader.h"

namespace tape {

namespace {

// Keyword tokens of 48K BASIC.
constexpr char kCode = '\xAF';
constexpr char kUsr = '\xC0';
constexpr char kLoad = '\xEF';
constexpr char kRandomize = '\xF9';
constexpr char kEnter = '\x0D';

// A number as the editor stores it: its digits, then the hidden number marker 14 and the
// five-byte form of a small integer (0, sign 0, value low byte first, 0).
std::string Number(uint16_t value) {
    return std::to_string(value) + '\x0E' + '\0' + '\0' + static_cast<char>(value & 0xFF) +
           static_cast<char>(value >> 8) + '\0';
}

// A line: its number high byte first, the length of the rest low byte first, the text, ENTER.
std::string Line(uint16_t number, const std::string& text) {
    const size_t length = text.size() + 1;
    return std::string{static_cast<char>(number >> 8), static_cast<char>(number & 0xFF),
                       static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)} +
           text + kEnter;
}

}  // namespace

std::string BasicLoader() {
    return Line(kLoaderFirstLine, std::string{kLoad, '"', '"', kCode}) +
           Line(20, std::string{kRandomize, kUsr} + Number(kCodeAddress));
}

}  // namespace tape
