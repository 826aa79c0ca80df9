/*
 * Derives a tape's file name and ten-character tape name from a source file name, and writes the
 * tape. WriteTape assembles the .asm and rejects code longer than kMaxCodeSize. Only then does it
 * pass the image from TapeImage, the BASIC loader program followed by the code file at
 * kCodeAddress, to ReplaceFileBytes.
 */
#include "tape/tape_file.h"

#include "tape/assembler.h"
#include "tape/basic_loader.h"
#include "tape/file_io.h"
#include "tape/tap_image.h"

#include <cctype>

namespace tape {

namespace {

const std::string kSourceExtension = ".prg";

std::string WithoutSourceExtension(const std::string& name) {
    // Works on the whole path, so "sub/GAME.PRG" gives "sub/GAME" and the tape lands beside the
    // source.
    return HasExtension(name, kSourceExtension) ? name.substr(0, name.size() - kSourceExtension.size())
                                                : name;
}

// A program that runs past address 65535 wraps round to 0, and the assembler's image then
// holds all 64K.
std::string TooLargeReport(size_t codeSize) {
    // With the code at 23900 the limit is 65367 - 512 - 23900 = 40955 bytes.
    const std::string limit = "at most " + std::to_string(kMaxCodeSize) +
                              " bytes fit from 23900 on below BASIC's machine stack";
    // 0x10000 - 23900 = 41636 bytes is the most that fits before the address wraps, so a larger
    // size reports the wrap rather than the count.
    if (codeSize > 0x10000 - kCodeAddress) return "the program runs past address 65535; " + limit;
    return "the program takes " + std::to_string(codeSize) + " bytes; " + limit;
}

// The Spectrum's character set is ASCII from space to "~", except that it shows "^" as an
// up arrow and "`" as a pound sign.
bool PrintsAsTyped(unsigned char c) { return c >= ' ' && c <= '~' && c != '^' && c != '`'; }

}  // namespace

bool HasExtension(const std::string& name, const std::string& extension) {
    // A name no longer than the extension never matches, so ".prg" alone keeps its name; only the
    // name side is lowered, so extensions must be given in lower case.
    if (name.size() <= extension.size()) return false;
    const std::string end = name.substr(name.size() - extension.size());
    for (size_t i = 0; i < end.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(end[i])) != extension[i]) return false;
    return true;
}

std::string TapeFileName(const std::string& sourceFileName) {
    return WithoutSourceExtension(sourceFileName) + ".tap";
}

std::string TapeName(const std::string& sourceFileName) {
    std::string name = WithoutSourceExtension(
        std::filesystem::path(sourceFileName).filename().string()).substr(0, kNameLength);
    for (char& c : name)
        if (!PrintsAsTyped(static_cast<unsigned char>(c))) c = '?';
    return name;
}

std::string TapeImage(const std::string& name, const std::string& code) {
    // Both files carry the same name; the loader comes first and autostarts at kLoaderFirstLine.
    return ProgramFile(name, BasicLoader(), kLoaderFirstLine) + CodeFile(name, code, kCodeAddress);
}

void WriteTape(const std::filesystem::path& asmFile, const std::filesystem::path& tapFile,
               const std::string& name) {
    const std::string code = Assemble(asmFile).code;
    // The size check comes before ReplaceFileBytes, so a program that does not fit never reaches
    // the tape-writing step.
    if (code.size() > kMaxCodeSize) throw ProgramTooLarge(TooLargeReport(code.size()));
    ReplaceFileBytes(tapFile, TapeImage(name, code));
}

}  // namespace tape
