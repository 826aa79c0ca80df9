// The I/O floor of a compilation: the compiler's reads and writes without the compiling.
//   io_floor SOURCE OUTPUT_BYTES OUTPUT_LINES   (writes floor.lst and floor.asm here)
// It reads the source byte by byte and echoes each byte to the listing, as the compiler's
// reader does, and writes OUTPUT_BYTES bytes as OUTPUT_LINES lines, all through the
// compiler's own buffered files.
//   io_floor --bulk SOURCE OUTPUT_BYTES         copies in whole buffers instead
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "compiler/reader/byte_files.h"

namespace {

// Writes `bytes` bytes in pieces of `pieceLength` bytes (the last may be shorter).
void WritePieces(velmar::ByteWriter& output, unsigned long long bytes, size_t pieceLength) {
    const std::string piece = std::string(pieceLength > 2 ? pieceLength - 2 : 0, ';') + "\r\n";
    for (; bytes >= piece.size(); bytes -= piece.size()) output.Write(piece);
    output.Write(std::string(bytes, ';'));
}

}  // namespace

int main(int argc, char** argv) {
    bool bulk = argc == 4 && std::string(argv[1]) == "--bulk";
    if (argc != 4) {
        std::fprintf(stderr, "usage: io_floor [--bulk] SOURCE OUTPUT_BYTES [OUTPUT_LINES]\n");
        return 64;
    }
    const char* sourceName = argv[bulk ? 2 : 1];
    unsigned long long bytes = std::strtoull(argv[bulk ? 3 : 2], nullptr, 10);
    unsigned long long lines = bulk ? 0 : std::strtoull(argv[3], nullptr, 10);
    velmar::ByteReader source;
    velmar::ByteWriter listing, output;
    if (!source.Open(sourceName) || !listing.Create("floor.lst") || !output.Create("floor.asm")) {
        std::fprintf(stderr, "io_floor: cannot open the files\n");
        return 1;
    }
    if (bulk) {
        velmar::FileHandle file(std::fopen(sourceName, "rb"));
        std::vector<char> chunk(velmar::kReadChunk);
        while (size_t size = std::fread(chunk.data(), 1, chunk.size(), file.get()))
            listing.Write(std::string_view(chunk.data(), size));
    } else {
        while (!source.AtEnd()) listing.Write(static_cast<char>(source.Next()));
    }
    WritePieces(output, bytes, bulk ? velmar::kWriteBuffer : bytes / (lines ? lines : 1));
    listing.Close();
    output.Close();
}
