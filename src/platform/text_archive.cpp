#include "platform/text_archive.h"

#include <algorithm>
#include <cstring>

namespace vk {

TextArchive TextArchive::ForLoading(std::string bytes) {
    return TextArchive(Mode::Load, std::move(bytes));
}

TextArchive TextArchive::ForStoring() { return TextArchive(Mode::Store, std::string()); }

size_t TextArchive::Next(char c, size_t& cached) const {
    if (cached == kUnknown || cached < pos_) {
        const void* found = std::memchr(buffer_.data() + pos_, c, buffer_.size() - pos_);
        cached = found ? static_cast<size_t>(static_cast<const char*>(found) - buffer_.data()) : buffer_.size();
    }
    return cached;
}

bool TextArchive::ReadLine(std::string_view& line) {
    const size_t end = buffer_.size();
    if (mode_ != Mode::Load || pos_ >= end) return false;
    const size_t stop = std::min(Next('\n', nextLf_), Next('\r', nextCr_));
    line = std::string_view(buffer_.data() + pos_, stop - pos_);
    if (stop == end) {
        pos_ = end;
    } else {
        // CR LF is one line end; a CR or an LF alone is one too.
        const bool crLf = buffer_[stop] == '\r' && stop + 1 < end && buffer_[stop + 1] == '\n';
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
