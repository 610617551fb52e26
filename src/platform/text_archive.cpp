#include "platform/text_archive.h"

#include <cstring>

namespace vk {

TextArchive TextArchive::ForLoading(std::string bytes) {
    return TextArchive(Mode::Load, std::move(bytes));
}

TextArchive TextArchive::ForStoring() { return TextArchive(Mode::Store, std::string()); }

bool TextArchive::ReadLine(std::string_view& line) {
    if (mode_ != Mode::Load || pos_ >= buffer_.size()) return false;
    const char* begin = buffer_.data() + pos_;
    size_t left = buffer_.size() - pos_;
    const void* lf = std::memchr(begin, '\n', left);
    size_t len = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : left;
    pos_ += lf ? len + 1 : len;
    if (lf && len > 0 && begin[len - 1] == '\r') --len;
    line = std::string_view(begin, len);
    return true;
}

bool TextArchive::ReadString(std::string& line) {
    std::string_view view;
    if (!ReadLine(view)) return false;
    line.assign(view);
    return true;
}

}  // namespace vk
