// Buffered 8-bit files of a compilation. Bytes pass unchanged (no transcoding, no
// line-end translation); a failed read or write throws FileFailure with the system's words.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmar {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

constexpr size_t kReadChunk = 1 << 16;    // bytes a ByteReader reads at once
constexpr size_t kWriteBuffer = 1 << 16;  // bytes a ByteWriter gathers before it writes them

// What makes two names the same file: links of either kind share device and inode.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

// A text file read byte by byte; a byte 26 (Ctrl+Z) ends it as the physical end does.
class ByteReader {
public:
    // Opens for reading; false when the file cannot be opened or is a folder.
    bool Open(const std::string& fileName);
    const std::string& FailureReason() const { return failureReason_; }  // why Open failed
    // No further byte can be read.
    bool AtEnd() {
        return position_ == size_ || buffer_[position_] == kEndOfText ? AtBufferEnd() : false;
    }
    unsigned char Next() { return buffer_[position_++]; }  // the next byte; only when !AtEnd()
    uint64_t BytesRead() const { return before_ + position_; }  // bytes Next has given
    bool NextLine(std::string& line);  // a line without its LF or CR LF; false at the end
    bool IsOpen() const { return file_ != nullptr; }
    const FileIdentity& Identity() const { return identity_; }
    const std::string& FileName() const { return fileName_; }

private:
    static constexpr unsigned char kEndOfText = 26;

    bool AtBufferEnd();
    bool Fill();
    bool Refuse(const std::string& reason);

    FileHandle file_;
    std::string fileName_;
    std::string failureReason_;
    FileIdentity identity_;
    std::vector<unsigned char> buffer_;
    size_t position_ = 0;
    size_t size_ = 0;
    uint64_t before_ = 0;  // bytes of the chunks read before the one in the buffer
    bool ended_ = false;
};

// Gathers the bytes in its own buffer: a line or a byte costs a copy, not a library call.
// Bytes still in the buffer are written when the writer is closed or destroyed.
class ByteWriter {
public:
    ByteWriter() = default;
    ByteWriter(const ByteWriter&) = delete;
    ByteWriter& operator=(const ByteWriter&) = delete;
    ~ByteWriter();

    // False when it cannot be created or is one of the files being read; such a file is
    // left as it is, nothing truncated.
    bool Create(const std::string& fileName, const std::vector<FileIdentity>& filesRead = {});
    // As Create, but a regular file is written under a temporary name beside it and renamed
    // to its name when the writer is closed or destroyed: whoever reads the name sees a whole
    // file, the earlier one until then. Where no file can be made beside it (a folder
    // without write access), the file is written in place as Create does.
    bool CreateReplacing(const std::string& fileName, const std::vector<FileIdentity>& filesRead);
    const std::string& FailureReason() const { return failureReason_; }  // why Create failed
    void Write(std::string_view bytes) {
        if (bytes.size() > kWriteBuffer - used_) return WriteThrough(bytes);
        std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    void Write(char byte) {
        if (used_ == kWriteBuffer) Flush();
        buffer_[used_++] = byte;
    }
    void Close();                              // flushes; reports a failure
    // Drops what is still buffered, closes, and removes the file this writer created and
    // truncated, while its name still leads to it. Devices and pipes stay.
    void Remove();
    bool IsOpen() const { return file_ != nullptr; }
    const FileIdentity& Identity() const { return identity_; }
    const std::string& FileName() const { return fileName_; }

private:
    void Flush();
    void WriteRemaining();
    void WriteThrough(std::string_view bytes);
    bool Adopt(int descriptor, const struct stat& info);
    bool Refuse(const char* reason);
    bool PutInPlace();

    FileHandle file_;
    std::string fileName_;
    std::string pendingName_;   // the temporary name until the file is renamed
    std::string replacedName_;  // what it is renamed to: fileName_, or the file a link leads to
    std::string failureReason_;
    FileIdentity identity_;
    bool truncated_ = false;  // a regular file, emptied by Create
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
};

// The files of one compilation.
struct CompilationFiles {
    ByteReader SourceFile;
    ByteWriter OutputFile;
    ByteWriter ListingFile;
    ByteReader LibraryFile;  // not open when no library could be found
};

}  // namespace velmar
