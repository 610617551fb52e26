/*
 * Loading walks loaded_ line by line by advancing pos_, while storing appends to buffer_ and Flush
 * hands that buffer to the sink when there is one.
 */
#include "platform/text_archive.h"

#include <algorithm>
#include <cstring>

#include "platform/file_io.h"

namespace vk {

TextArchive TextArchive::ForLoading(FileBytes bytes) {
    TextArchive archive(Mode::Load);
    archive.loaded_ = std::move(bytes);
    return archive;
}

TextArchive TextArchive::ForStoring() { return TextArchive(Mode::Store); }

TextArchive TextArchive::ForStoring(FileSink& sink) {
    TextArchive archive(Mode::Store);
    archive.sink_ = &sink;
    archive.buffer_.reserve(kChunk + kChunk / 4);
    return archive;
}

bool TextArchive::Flush() {
    if (!sink_) return true;
    // After the sink has failed once, later text is dropped, but the buffer is still cleared so it
    // does not keep growing.
    if (!sinkFailed_ && !buffer_.empty()) sinkFailed_ = !sink_->Write(buffer_);
    buffer_.clear();
    return !sinkFailed_;
}

size_t TextArchive::Next(char c, size_t& cached) const {
    // Searches again only when nothing is cached yet or the cached hit lies behind pos_. In a file
    // with LF endings only, the CR search returns the end once, and that value never falls behind
    // pos_, so it is never searched again.
    if (cached == kUnknown || cached < pos_) {
        const void* found = std::memchr(loaded_.data() + pos_, c, loaded_.size() - pos_);
        cached = found ? static_cast<size_t>(static_cast<const char*>(found) - loaded_.data()) : loaded_.size();
    }
    return cached;
}

bool TextArchive::ReadLine(std::string_view& line) {
    const size_t end = loaded_.size();
    if (mode_ != Mode::Load || pos_ >= end) return false;
    // The earlier of the two hits ends the line, whichever character it is.
    const size_t stop = std::min(Next('\n', nextLf_), Next('\r', nextCr_));
    line = std::string_view(loaded_.data() + pos_, stop - pos_);
    if (stop == end) {
        pos_ = end;
    } else {
        // CR LF is one line end; a CR or an LF alone is one too.
        const bool crLf = loaded_.data()[stop] == '\r' && stop + 1 < end && loaded_.data()[stop + 1] == '\n';
        // For "a\r\nb", stop is 1 and the pair is a CR LF, so pos_ moves to 3; for "a\rb", pos_
        // moves to 2.
        pos_ = stop + (crLf ? 2 : 1);
    }
    return true;
}

bool TextArchive::ReadString(std::string& line) {
    std::string_view view;
    if (!ReadLine(view)) return false;
    line.assign(view);
    return true;
}

}  // namespace vk
