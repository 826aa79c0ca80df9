// Hands the scanner the source one character at a time and echoes each into the listing.
#pragma once

#include <cstdint>
#include <string>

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
    int64_t ErrorColumn = 1;  // and its column
    bool SourceExhausted = false;  // Look holds the "." that stands for the end of the source
    uint64_t LineStart = 0;  // source bytes read before the first one of the current line
    std::string UndeclaredName;  // the name an "identifier Expected" is about, when it is one
    bool UndeclaredIsCurrent = false;  // that name is the current token, not the one taken last
};

// The column of Look, counted from 1; at the end of the source, the column behind the last
// character.
inline int64_t LookColumn(const SourceReader& reader) {
    return static_cast<int64_t>(reader.SourceFile.BytesRead() - reader.LineStart) + (reader.SourceExhausted ? 1 : 0);
}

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
    if (c == '\r' || c == '\n') {
        reader.LineStart = reader.SourceFile.BytesRead();
        if (c == '\r' || reader.Look != '\r') ++reader.LineNo;
    }
    reader.Look = c;
    reader.ListingFile.Write(c);
}

// True when no further source character can be read.
inline bool SourceAtEnd(SourceReader& reader) { return reader.SourceFile.AtEnd(); }

}  // namespace velmar
