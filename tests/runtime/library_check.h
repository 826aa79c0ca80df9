// A routine of the run-time library checked on the emulated Spectrum: check_driver.asm
// runs a checker's run_case, which calls the routine, once for each record of a table and
// stops at the first record whose result is wrong.
#pragma once

#include "tape/assembler.h"
#include "tools/zxrun/program_run.h"

#include <optional>
#include <string>

namespace velmar_test {

struct LibraryCheck {
    tape::Assembly assembly;
    zxrun::RunResult run;
    std::optional<size_t> failedRecord;  // the index of the record that failed

    uint16_t Address(const std::string& label) const;
};

// Assembles the driver and the checker `checkerFile` of this folder with the library's
// section `section` and `data` (the table: case_count, then the label cases in front of
// records of `recordSize` bytes), and runs it.
LibraryCheck RunLibraryCheck(const std::string& checkerFile, const std::string& section,
                             const std::string& data, int recordSize);

}  // namespace velmar_test
