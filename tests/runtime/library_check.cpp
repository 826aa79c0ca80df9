/*
 * Builds and runs one check of a library routine. The routine's section is cut out of the library
 * text and assembled behind the driver and the named checker, followed by the caller's table. The
 * code then runs on an emulated Spectrum booted from the ROM, and afterwards the bytes at the
 * labels passed and failed_case give the index of the first wrong record. Address reads symbols
 * from the assembly, so it only works on a LibraryCheck whose assembly has been filled.
 */
#include "tests/runtime/library_check.h"

#include "tape/file_io.h"
#include "tests/support/temp_folder.h"
#include "tools/zxrun/rom_boot.h"

#include <stdexcept>

namespace velmar_test {

namespace {

// From the section's marker line to the next marker.
std::string LibrarySection(const std::string& library, const std::string& name) {
    // The space after the name keeps a name from matching a longer section name that begins with
    // it. With no later marker, end is npos, the count wraps around, and substr takes the rest of
    // the text; otherwise the +1 keeps the newline that ends the section.
    size_t start = library.find("; ===== " + name + " ");
    if (start == std::string::npos) throw std::runtime_error("no library section " + name);
    size_t end = library.find("\n; ===== ", start + 1);
    return library.substr(start, end - start + 1);
}

}  // namespace

uint16_t LibraryCheck::Address(const std::string& label) const {
    std::optional<uint16_t> address = tape::FindSymbol(assembly.symbols, label);
    if (!address) throw std::runtime_error("no label " + label);
    return *address;
}

LibraryCheck RunLibraryCheck(const std::string& checkerFile, const std::string& section,
                             const std::string& data, int recordSize) {
    TempFolder folder;
    // The equate comes first so the driver, the checker and the table can all use record_size, and
    // the table comes last, behind the routine.
    tape::WriteFileBytes("check.asm",
                         "record_size equ " + std::to_string(recordSize) + "\n" +
                             tape::ReadFileBytes(CHECKER_DIR "/check_driver.asm") +
                             tape::ReadFileBytes(CHECKER_DIR "/" + checkerFile) +
                             LibrarySection(tape::ReadFileBytes(LIBRARY_PATH), section) + data);
    LibraryCheck check{tape::Assemble("check.asm"), {}, std::nullopt};
    check.run = zxrun::RunProgram(zxrun::BootRom(zxrun::kDefaultRomPath), check.assembly.code,
                                  {{}, 1000});
    // Any byte at passed other than 1 counts as a failure. failed_case holds the address of the
    // failing record, so its offset from cases divided by recordSize is the index: with cases at
    // 0x8000, failed at 0x8012 and size 6, that is record 3.
    if (check.run.memory[check.Address("passed")] != 1) {
        uint16_t failed = zxrun::ReadWord(check.run.memory, check.Address("failed_case"));
        check.failedRecord = (failed - check.Address("cases")) / recordSize;
    }
    return check;
}

}  // namespace velmar_test
