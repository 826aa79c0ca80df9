#include "state_fixture.h"

#include <algorithm>

#include "compiler/codegen/library_linker.h"
#include "compiler/tables/symbol_table.h"
#include "tests/support/file_bytes.h"

namespace velmar {

using velmar_test::ReadBytes;
using velmar_test::WriteBytes;

StateFixture::StateFixture(const std::string& source) : state_(files_) {
    WriteBytes("source.prg", source);
    files_.SourceFile.Open("source.prg");
    files_.OutputFile.Create("out.asm");
    files_.ListingFile.Create("error.prg");
    ResetLibrarySections(files_.LibrarySections);
    std::copy(std::begin(PredefinedTypes), std::end(PredefinedTypes), state_.Types.begin());
    state_.TypeCount = 8;
}

std::string StateFixture::Output() {
    files_.OutputFile.Close();
    std::string bytes = ReadBytes("out.asm");
    files_.OutputFile.Create("out.asm");
    return bytes;
}

std::string StateFixture::Listing() {
    if (files_.ListingFile.IsOpen()) files_.ListingFile.Close();
    return ReadBytes("error.prg");
}

}  // namespace velmar
