#include "compiler/reader/byte_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "compiler/errors.h"

namespace velmar {

namespace {

const char kFileBeingRead[] = "it is a file being read";

FileIdentity IdentityOf(const struct stat& info) { return {info.st_dev, info.st_ino}; }

std::string SystemReason() { return errno ? std::strerror(errno) : "input/output error"; }

[[noreturn]] void ThrowFailure(const std::string& fileName) {
    throw FileFailure(fileName, SystemReason());
}

bool IsRead(const struct stat& info, const std::vector<FileIdentity>& filesRead) {
    return std::find(filesRead.begin(), filesRead.end(), IdentityOf(info)) != filesRead.end();
}

// A file name a link leads to, else the name itself.
std::string LinkTarget(const std::string& fileName) {
    struct stat info;
    if (lstat(fileName.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return fileName;
    std::unique_ptr<char, decltype(&std::free)> resolved(realpath(fileName.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : fileName;
}

mode_t NewFileMode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool ByteReader::Open(const std::string& fileName) {
    fileName_ = fileName;
    errno = 0;
    file_.reset(std::fopen(fileName.c_str(), "rb"));
    struct stat info;
    if (!file_ || fstat(fileno(file_.get()), &info) != 0) return Refuse(SystemReason());
    if (S_ISDIR(info.st_mode)) return Refuse(std::strerror(EISDIR));
    failureReason_.clear();
    identity_ = IdentityOf(info);
    buffer_.resize(kReadChunk);
    position_ = size_ = 0;
    before_ = 0;
    ended_ = false;
    return true;
}

bool ByteReader::Refuse(const std::string& reason) {
    file_.reset();
    failureReason_ = reason;
    return false;
}

bool ByteReader::Fill() {
    errno = 0;
    before_ += size_;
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

ByteWriter::~ByteWriter() {
    WriteRemaining();
    file_.reset();
    PutInPlace();
}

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
    pendingName_.clear();
    truncated_ = false;
    errno = 0;
    int descriptor = open(fileName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return Refuse(std::strerror(errno));
    struct stat info;
    if (fstat(descriptor, &info) != 0 || (S_ISREG(info.st_mode) && IsRead(info, filesRead))) {
        bool read = errno == 0;
        close(descriptor);
        return Refuse(read ? kFileBeingRead : std::strerror(errno));
    }
    if (S_ISREG(info.st_mode) && ftruncate(descriptor, 0) != 0) {
        close(descriptor);
        return Refuse(std::strerror(errno));
    }
    truncated_ = S_ISREG(info.st_mode);
    return Adopt(descriptor, info);
}

bool ByteWriter::CreateReplacing(const std::string& fileName, const std::vector<FileIdentity>& filesRead) {
    // A link stays a link: the file it leads to is the one replaced.
    const std::string target = LinkTarget(fileName);
    struct stat info;
    bool exists = stat(target.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) return Create(fileName, filesRead);
    if (exists && IsRead(info, filesRead)) {
        WriteRemaining();
        fileName_ = fileName;
        return Refuse(kFileBeingRead);
    }
    std::string pending = target + ".XXXXXX";
    int descriptor = mkostemp(pending.data(), O_CLOEXEC);
    if (descriptor < 0) return Create(fileName, filesRead);
    // mkstemp makes the file private; the renamed one gets the modes a new file would.
    if (fchmod(descriptor, NewFileMode()) != 0 || fstat(descriptor, &info) != 0) {
        close(descriptor);
        unlink(pending.c_str());
        return Create(fileName, filesRead);
    }
    WriteRemaining();
    fileName_ = fileName;
    pendingName_ = pending;
    replacedName_ = target;
    truncated_ = false;
    return Adopt(descriptor, info);
}

bool ByteWriter::Refuse(const char* reason) {
    failureReason_ = reason;
    return false;
}

bool ByteWriter::Adopt(int descriptor, const struct stat& info) {
    file_.reset(fdopen(descriptor, "wb"));
    if (!file_) {
        failureReason_ = SystemReason();
        close(descriptor);
        if (!pendingName_.empty()) unlink(pendingName_.c_str());
        pendingName_.clear();
        truncated_ = false;
        return false;
    }
    failureReason_.clear();
    identity_ = IdentityOf(info);
    std::setvbuf(file_.get(), nullptr, _IONBF, 0);  // the buffer is our own
    if (!buffer_) buffer_ = std::make_unique<char[]>(kWriteBuffer);
    return true;
}

// The file written under a temporary name takes the name it replaces.
bool ByteWriter::PutInPlace() {
    if (pendingName_.empty()) return true;
    bool renamed = rename(pendingName_.c_str(), replacedName_.c_str()) == 0;
    if (!renamed) unlink(pendingName_.c_str());
    pendingName_.clear();
    return renamed;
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
    if (!failed) error = 0;
    failed = !PutInPlace() || failed;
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
    if (!pendingName_.empty()) unlink(pendingName_.c_str());
    pendingName_.clear();
    struct stat info;
    if (truncated_ && stat(fileName_.c_str(), &info) == 0 && IdentityOf(info) == identity_)
        unlink(fileName_.c_str());
    truncated_ = false;
}

}  // namespace velmar
