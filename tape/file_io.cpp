/*
 * Reads and writes whole files as byte strings and throws std::runtime_error when that fails.
 * ReplaceFileBytes goes through PendingFile, which runs mkstemp on a name beside the target. Its
 * Write, Finish and RenameTo must run in that order. The destructor closes and unlinks the
 * temporary file on any path that never reached a successful rename.
 */
#include "tape/file_io.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tape {

namespace {

// Closes and removes the temporary file unless it has been renamed.
class PendingFile {
public:
    // path_ is declared before fd_, so it exists when mkstemp fills in its XXXXXX in place; fd_ is
    // -1 on failure.
    explicit PendingFile(std::string pattern) : path_(std::move(pattern)), fd_(mkstemp(path_.data())) {}
    ~PendingFile() {
        if (fd_ >= 0) close(fd_);
        if (!renamed_) unlink(path_.c_str());
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool Opened() const { return fd_ >= 0; }
    bool Write(const std::string& bytes) {
        for (size_t done = 0; done < bytes.size();) {
            ssize_t written = write(fd_, bytes.data() + done, bytes.size() - done);
            // An interrupted write is retried; a zero return also loops again without advancing.
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) done += written;
        }
        return true;
    }
    // mkstemp makes the file private; a finished file gets the modes a new file would.
    bool Finish() {
        // The umask can only be read by setting it, so it is put back at once; with umask 022 the
        // file ends as 0644.
        mode_t mask = umask(0);
        umask(mask);
        bool ok = fchmod(fd_, 0666 & ~mask) == 0 && close(fd_) == 0;
        fd_ = -1;
        return ok;
    }
    bool RenameTo(const std::filesystem::path& path) {
        renamed_ = rename(path_.c_str(), path.c_str()) == 0;
        return renamed_;
    }

private:
    std::string path_;
    int fd_;
    bool renamed_ = false;
};

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A directory is refused here even when the stream itself opened.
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

void ReplaceFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    PendingFile pending(path.string() + ".XXXXXX");
    // errno from whichever step failed gives the reason.
    if (!pending.Opened() || !pending.Write(bytes) || !pending.Finish() || !pending.RenameTo(path))
        throw std::runtime_error(path.string() + ": " + std::strerror(errno));
}

}  // namespace tape
