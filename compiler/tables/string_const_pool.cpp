/*
 * Pools literals, each as one length byte followed by its text. New literals are appended to an
 * in-memory buffer. When the next literal would take the buffer past its limit, the buffer is
 * appended to a temporary file opened at the first spill. ForEach replays the file and then the
 * buffer, so rows come back in the order they were added. File failures are thrown as FileFailure
 * with errno's text.
 */
#include "compiler/tables/string_const_pool.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "compiler/errors.h"

namespace velmar {

namespace {

const char kSpillName[] = "temporary file of string constants";

[[noreturn]] void ThrowSpillFailure() {
    // Callers clear errno first, so a zero here means the library gave no cause and a generic
    // message is used.
    throw FileFailure(kSpillName, errno ? std::strerror(errno) : "input/output error");
}

}  // namespace

void StringConstPool::Clear() {
    pending_.clear();
    spilled_.reset();
    count_ = 0;
    lastLength_ = 0;
}

void StringConstPool::Add(std::string_view text) {
    // With the limit at 65536 and 65500 bytes pending, a 40-byte text needs 41 more, so the buffer
    // is spilled before it is added.
    if (pending_.size() + 1 + text.size() > pendingLimit_) Spill();
    // One byte holds the length, which is why Add accepts at most kMaxLength (255) bytes.
    pending_ += static_cast<char>(text.size());
    pending_ += text;
    ++count_;
    lastLength_ = text.size();
}

void StringConstPool::Spill() {
    errno = 0;
    if (!spilled_) spilled_.reset(std::tmpfile());
    if (!spilled_) ThrowSpillFailure();
    if (std::fwrite(pending_.data(), 1, pending_.size(), spilled_.get()) != pending_.size())
        ThrowSpillFailure();
    pending_.clear();
}

void StringConstPool::ForEach(const std::function<void(int32_t, const TStringConst&)>& visit) {
    int32_t row = 0;
    TStringConst literal;
    if (spilled_) {
        errno = 0;
        // Flushing before the rewind makes a failed write show up here, before anything is read
        // back.
        if (std::fflush(spilled_.get()) != 0) ThrowSpillFailure();
        std::rewind(spilled_.get());
        // visit runs after each literal's text has been read; the loop ends at the first getc that
        // reaches EOF.
        for (int length; (length = std::getc(spilled_.get())) != EOF; visit(row++, literal)) {
            literal.Len = static_cast<uint16_t>(length);
            literal.Text.resize(literal.Len);
            if (std::fread(literal.Text.data(), 1, literal.Len, spilled_.get()) != literal.Len)
                ThrowSpillFailure();
        }
        if (std::ferror(spilled_.get())) ThrowSpillFailure();
    }
    // The step uses the length read in the body, which runs before the increment, so each pass
    // skips exactly one length byte and its text.
    for (size_t at = 0; at < pending_.size(); at += 1 + literal.Len) {
        literal.Len = static_cast<unsigned char>(pending_[at]);
        literal.Text.assign(pending_, at + 1, literal.Len);
        visit(row++, literal);
    }
}

}  // namespace velmar
