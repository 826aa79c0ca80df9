// Buffered 8-bit files of a compilation. Bytes pass unchanged (no transcoding, no
// line-end translation); a failed read or write throws FileFailure with the system's words.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace velmar {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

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
    bool AtEnd();            // no further byte can be read
    unsigned char Next();    // the next byte; only when !AtEnd()
    bool NextLine(std::string& line);  // a line without its LF or CR LF; false at the end
    bool IsOpen() const { return file_ != nullptr; }
    const FileIdentity& Identity() const { return identity_; }
    const std::string& FileName() const { return fileName_; }

private:
    bool Fill();

    FileHandle file_;
    std::string fileName_;
    FileIdentity identity_;
    std::vector<unsigned char> buffer_;
    size_t position_ = 0;
    size_t size_ = 0;
    bool ended_ = false;
};

class ByteWriter {
public:
    // False when it cannot be created or is one of the files being read; such a file is
    // left as it is, nothing truncated.
    bool Create(const std::string& fileName, const std::vector<FileIdentity>& filesRead = {});
    void Write(const std::string& bytes);
    void Write(char byte);
    void Close();                              // flushes; reports a failure
    bool IsOpen() const { return file_ != nullptr; }
    const FileIdentity& Identity() const { return identity_; }
    const std::string& FileName() const { return fileName_; }

private:
    FileHandle file_;
    std::string fileName_;
    FileIdentity identity_;
};

}  // namespace velmar
