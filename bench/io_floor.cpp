// The I/O floor of a compilation: reads the source in the compiler's chunks and writes it
// as the listing, and writes OUTPUT_BYTES bytes as the output, through the compiler's own
// buffered writer, and does nothing else.
//   io_floor SOURCE OUTPUT_BYTES     (writes floor.lst and floor.asm in the current folder)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "compiler/reader/byte_files.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: io_floor SOURCE OUTPUT_BYTES\n");
        return 64;
    }
    velmar::FileHandle source(std::fopen(argv[1], "rb"));
    velmar::ByteWriter listing, output;
    if (!source || !listing.Create("floor.lst") || !output.Create("floor.asm")) {
        std::fprintf(stderr, "io_floor: cannot open the files\n");
        return 1;
    }
    std::vector<char> chunk(velmar::kReadChunk);
    while (size_t size = std::fread(chunk.data(), 1, chunk.size(), source.get()))
        listing.Write(std::string_view(chunk.data(), size));
    const std::string block(velmar::kWriteBuffer, ';');
    for (unsigned long long left = std::strtoull(argv[2], nullptr, 10); left > 0;) {
        size_t size = left < block.size() ? left : block.size();
        output.Write(std::string_view(block.data(), size));
        left -= size;
    }
    listing.Close();
    output.Close();
}
