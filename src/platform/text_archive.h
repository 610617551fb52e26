#pragma once
// A text-line archive over a whole file held in memory: documents read their lines from it
// when loading and write their text to it when storing. Reading accepts lines ended by LF,
// CR LF or CR alone, mixed in any way, and a last line without any line end; writing keeps the
// text exactly as given.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/file_bytes.h"

namespace vk {

class FileSink;

class TextArchive {
public:
    enum class Mode { Load, Store };

    // An archive that reads the given bytes.
    static TextArchive ForLoading(FileBytes bytes);
    static TextArchive ForLoading(std::string_view bytes) { return ForLoading(FileBytes(bytes)); }
    // An empty archive that collects written text.
    static TextArchive ForStoring();
    // An archive that hands written text to a sink in pieces of about kChunk bytes; Flush()
    // hands over the rest.
    static TextArchive ForStoring(FileSink& sink);
    static constexpr size_t kChunk = 256 * 1024;

    [[nodiscard]] bool IsLoading() const { return mode_ == Mode::Load; }
    [[nodiscard]] bool IsStoring() const { return mode_ == Mode::Store; }

    // Reads the next line without its line end; false when no line is left.
    [[nodiscard]] bool ReadString(std::string& line);
    // The same without copying: the view stays valid as long as the archive lives.
    [[nodiscard]] bool ReadLine(std::string_view& line);
    // Appends text as given (the caller supplies any line end).
    void WriteString(std::string_view text) {
        buffer_.append(text);
        if (sink_ && buffer_.size() >= kChunk) (void)Flush();
    }
    // Appends what `append` writes into the archive's own buffer, without copying it.
    template <typename Append>
    void WriteWith(Append&& append) {
        append(buffer_);
        if (sink_ && buffer_.size() >= kChunk) (void)Flush();
    }
    // Hands the text written so far to the sink; false once the sink has failed. Without a
    // sink the text stays in Buffer().
    [[nodiscard]] bool Flush();

    // What a storing archive collected.
    [[nodiscard]] const std::string& Buffer() const { return buffer_; }
    [[nodiscard]] std::string TakeBuffer() { return std::move(buffer_); }
    // What a loading archive reads, and handing it over (lines read so far stay valid as long
    // as the bytes live).
    [[nodiscard]] std::string_view Bytes() const { return loaded_.View(); }
    [[nodiscard]] FileBytes TakeBytes() { return std::move(loaded_); }
    // Lets a writer reserve room when it knows how much it will write.
    void Reserve(size_t bytes) { buffer_.reserve(bytes); }

private:
    explicit TextArchive(Mode mode) : mode_(mode) {}

    // Where the next LF and CR at or after pos_ lie (the end when there is none), so that each
    // byte is searched once however the lines end.
    static constexpr size_t kUnknown = static_cast<size_t>(-1);
    [[nodiscard]] size_t Next(char c, size_t& cached) const;

    Mode mode_;
    FileBytes loaded_;
    std::string buffer_;
    FileSink* sink_ = nullptr;
    bool sinkFailed_ = false;
    size_t pos_ = 0;
    size_t nextLf_ = kUnknown;
    size_t nextCr_ = kUnknown;
};

}  // namespace vk
