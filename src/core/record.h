#pragma once
// The root of every record class a document can hold (raw data, map check, cross-section rows),
// so that one record list and one set of undo steps serve every kind of document.

#include <memory>

namespace vk {

class Record {
public:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;

    // A new record equal to this one.
    [[nodiscard]] virtual std::unique_ptr<Record> Clone() const = 0;
};

}  // namespace vk
