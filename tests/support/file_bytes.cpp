/*
 * Reads and writes whole files in binary mode, so CR LF pairs and lone CR bytes pass through
 * unchanged. Both throw std::runtime_error naming the path when a file cannot be opened or
 * written.
 */
#include "tests/support/file_bytes.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace velmar_test {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The explicit flush makes a failed write show up here, rather than being lost when the stream
    // closes.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace velmar_test
