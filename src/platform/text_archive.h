#pragma once
// A text-line archive over a whole file held in memory: documents read their lines from it
// when loading and write their text to it when storing. Reading accepts lines ended by LF,
// CR LF or CR alone, mixed in any way, and a last line without any line end; writing keeps the
// text exactly as given.

#include <cstddef>
#include <string>
#include <string_view>

namespace vk {

class TextArchive {
public:
    enum class Mode { Load, Store };

    // An archive that reads the given bytes.
    static TextArchive ForLoading(std::string bytes);
    // An empty archive that collects written text.
    static TextArchive ForStoring();

    [[nodiscard]] bool IsLoading() const { return mode_ == Mode::Load; }
    [[nodiscard]] bool IsStoring() const { return mode_ == Mode::Store; }

    // Reads the next line without its line end; false when no line is left.
    [[nodiscard]] bool ReadString(std::string& line);
    // The same without copying: the view stays valid as long as the archive lives.
    [[nodiscard]] bool ReadLine(std::string_view& line);
    // Appends text as given (the caller supplies any line end).
    void WriteString(std::string_view text) { buffer_.append(text); }

    [[nodiscard]] const std::string& Buffer() const { return buffer_; }
    [[nodiscard]] std::string TakeBuffer() { return std::move(buffer_); }
    // Lets a writer reserve room when it knows how much it will write.
    void Reserve(size_t bytes) { buffer_.reserve(bytes); }

private:
    TextArchive(Mode mode, std::string bytes) : mode_(mode), buffer_(std::move(bytes)) {}

    // Where the next LF and CR at or after pos_ lie (the end when there is none), so that each
    // byte is searched once however the lines end.
    static constexpr size_t kUnknown = static_cast<size_t>(-1);
    [[nodiscard]] size_t Next(char c, size_t& cached) const;

    Mode mode_;
    std::string buffer_;
    size_t pos_ = 0;
    size_t nextLf_ = kUnknown;
    size_t nextCr_ = kUnknown;
};

}  // namespace vk
