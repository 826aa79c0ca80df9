/*
 * Writes the source text into the fixture's temporary folder, creates the output and listing files
 * there, and closes each file before reading its bytes back.
 */
#include "state_fixture.h"

#include "tests/support/file_bytes.h"

namespace velmar {

using velmar_test::ReadBytes;
using velmar_test::WriteBytes;

StateFixture::StateFixture(const std::string& source)
    : writer_(files_.OutputFile), state_(files_, writer_) {
    WriteBytes("source.prg", source);
    files_.SourceFile.Open("source.prg");
    files_.OutputFile.Create("out.asm");
    files_.ListingFile.Create("error.prg");
}

std::string StateFixture::Output() {
    files_.OutputFile.Close();
    std::string bytes = ReadBytes("out.asm");
    // Creating the file again starts it empty, so the next call returns only later output.
    files_.OutputFile.Create("out.asm");
    return bytes;
}

std::string StateFixture::Listing() {
    if (files_.ListingFile.IsOpen()) files_.ListingFile.Close();
    return ReadBytes("error.prg");
}

}  // namespace velmar
