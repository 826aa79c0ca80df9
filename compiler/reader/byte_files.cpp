#include "compiler/reader/byte_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "compiler/errors.h"

namespace velmar {

namespace {

FileIdentity IdentityOf(const struct stat& info) { return {info.st_dev, info.st_ino}; }

[[noreturn]] void ThrowFailure(const std::string& fileName) {
    throw FileFailure(fileName, errno ? std::strerror(errno) : "input/output error");
}

}  // namespace

bool ByteReader::Open(const std::string& fileName) {
    fileName_ = fileName;
    file_.reset(std::fopen(fileName.c_str(), "rb"));
    if (!file_) return false;
    struct stat info;
    if (fstat(fileno(file_.get()), &info) != 0 || S_ISDIR(info.st_mode)) {
        file_.reset();
        return false;
    }
    identity_ = IdentityOf(info);
    buffer_.resize(kReadChunk);
    return true;
}

bool ByteReader::Fill() {
    errno = 0;
    size_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
    position_ = 0;
    if (size_ == 0 && std::ferror(file_.get())) ThrowFailure(fileName_);
    return size_ > 0;
}

bool ByteReader::AtBufferEnd() {
    if (ended_) return true;
    if (position_ == size_ && !Fill()) ended_ = true;
    else if (buffer_[position_] == kEndOfText) ended_ = true;
    return ended_;
}

bool ByteReader::NextLine(std::string& line) {
    if (AtEnd()) return false;
    line.clear();
    bool lineFeed = false;
    while (!lineFeed && !AtEnd()) {
        unsigned char c = Next();
        lineFeed = c == '\n';
        if (!lineFeed) line += static_cast<char>(c);
    }
    // Only a CR in front of an LF belongs to the line end; a CR at the end of the file stays.
    if (lineFeed && !line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

ByteWriter::~ByteWriter() { WriteRemaining(); }

// What is left of a file that was not closed goes out as the C library's own buffer would.
void ByteWriter::WriteRemaining() {
    if (file_ && used_ > 0) std::fwrite(buffer_.get(), 1, used_, file_.get());
    used_ = 0;
}

// Opened without truncation first, so that a name that leads to a file being read (a
// symbolic or hard link) is refused before a byte of it is lost. Devices and pipes are
// never truncated and may be shared (/dev/null for both output and listing).
bool ByteWriter::Create(const std::string& fileName, const std::vector<FileIdentity>& filesRead) {
    WriteRemaining();
    fileName_ = fileName;
    truncated_ = false;
    int descriptor = open(fileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    struct stat info;
    bool usable = fstat(descriptor, &info) == 0 &&
                  (!S_ISREG(info.st_mode) ||
                   (std::find(filesRead.begin(), filesRead.end(), IdentityOf(info)) == filesRead.end() &&
                    ftruncate(descriptor, 0) == 0));
    file_.reset(usable ? fdopen(descriptor, "wb") : nullptr);
    if (!file_) {
        close(descriptor);
        return false;
    }
    identity_ = IdentityOf(info);
    truncated_ = S_ISREG(info.st_mode);
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);  // the buffer is our own
    if (!buffer_) buffer_ = std::make_unique<char[]>(kWriteBuffer);
    return true;
}

void ByteWriter::Flush() {
    size_t size = used_;
    used_ = 0;
    errno = 0;
    if (std::fwrite(buffer_.get(), 1, size, file_.get()) != size) ThrowFailure(fileName_);
}

// Bytes that do not fit behind the buffered ones: the buffer is written first, and a block
// larger than the buffer goes to the file at once.
void ByteWriter::WriteThrough(std::string_view bytes) {
    Flush();
    if (bytes.size() < kWriteBuffer) return Write(bytes);
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size())
        ThrowFailure(fileName_);
}

void ByteWriter::Close() {
    if (!file_) return;
    Flush();
    errno = 0;
    bool failed = std::fflush(file_.get()) != 0 || std::ferror(file_.get());
    int error = errno;
    failed = std::fclose(file_.release()) != 0 || failed;
    if (failed) {
        errno = error ? error : errno;
        ThrowFailure(fileName_);
    }
}

// The name is looked up again: if it no longer leads to the file written (the file was
// renamed, or another took its place), nothing is removed.
void ByteWriter::Remove() {
    used_ = 0;
    file_.reset();
    struct stat info;
    if (truncated_ && stat(fileName_.c_str(), &info) == 0 && IdentityOf(info) == identity_)
        unlink(fileName_.c_str());
    truncated_ = false;
}

}  // namespace velmar
