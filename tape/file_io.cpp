#include "tape/file_io.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tape {

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error("cannot read " + path.string());
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!file || !file.write(bytes.data(), bytes.size()) || !file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tape
