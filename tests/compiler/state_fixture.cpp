#include "state_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "compiler/codegen/library_linker.h"
#include "compiler/tables/symbol_table.h"

namespace velmar {

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

StateFixture::StateFixture(const std::string& source) : state_(files_) {
    char pattern[] = "/tmp/velmar-unit-XXXXXX";
    folder_ = mkdtemp(pattern);
    std::ofstream(folder_ + "/source.prg", std::ios::binary) << source;
    files_.SourceFile.Open(folder_ + "/source.prg");
    files_.OutputFile.Create(folder_ + "/out.asm");
    files_.ListingFile.Create(folder_ + "/error.prg");
    ResetLibrarySections(files_.LibrarySections);
    std::copy(std::begin(PredefinedTypes), std::end(PredefinedTypes), state_.Types.begin());
    state_.TypeCount = 8;
}

StateFixture::~StateFixture() { std::filesystem::remove_all(folder_); }

std::string StateFixture::Output() {
    files_.OutputFile.Close();
    std::string bytes = ReadBytes(folder_ + "/out.asm");
    files_.OutputFile.Create(folder_ + "/out.asm");
    return bytes;
}

std::string StateFixture::Listing() {
    if (files_.ListingFile.IsOpen()) files_.ListingFile.Close();
    return ReadBytes(folder_ + "/error.prg");
}

}  // namespace velmar
