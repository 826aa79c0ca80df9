// Hands the scanner the source one character at a time and echoes each into the listing.
#pragma once

#include <cstdint>

#include "compiler/reader/byte_files.h"

namespace velmar {

// Where the source is read: the lookahead character and the lines counted so far. Error
// reports name ErrorLine and end the listing, which therefore lives here too.
struct SourceReader {
    SourceReader(ByteReader& source, ByteWriter& listing) : SourceFile(source), ListingFile(listing) {}

    ByteReader& SourceFile;
    ByteWriter& ListingFile;
    char Look = 0;
    int64_t LineNo = 0;     // line ends read so far: CR LF, CR and LF each count one
    int64_t ErrorLine = 1;  // the line an error report names: where the current token starts
    bool SourceExhausted = false;  // Look holds the "." that stands for the end of the source
};

// Advances Look by one source character; at the end of the source Look becomes ".".
// Inline: the scanner calls it for every character.
inline void ReadNextChar(SourceReader& reader) {
    if (reader.SourceFile.AtEnd()) {
        reader.Look = '.';
        reader.SourceExhausted = true;
        return;
    }
    char c = static_cast<char>(reader.SourceFile.Next());
    // CR LF, CR alone and LF alone each end one line; Look still holds the previous character.
    if (c == '\r' || (c == '\n' && reader.Look != '\r')) ++reader.LineNo;
    reader.Look = c;
    reader.ListingFile.Write(c);
}

// True when no further source character can be read.
inline bool SourceAtEnd(SourceReader& reader) { return reader.SourceFile.AtEnd(); }

}  // namespace velmar
