#pragma once
// The "New" dialog: when more than one kind of file can be created, File New asks which, in a
// list of the kinds' file-new names ("Vekor Raw Data", "Vekor Map Check File", ...), the first
// one selected.

#include <string>
#include <vector>

#include "app/doc_types.h"
#include "platform/ui.h"

namespace vk {

class NewTypeDialog : public DialogModel {
public:
    static constexpr const char* kName = "New";

    // The kinds offered, in the order of the list.
    explicit NewTypeDialog(std::vector<DocKind> kinds) : kinds_(std::move(kinds)) {}

    [[nodiscard]] const char* DialogName() const override { return kName; }

    // The list's texts.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (DocKind kind : kinds_) names.push_back(DocTypeOf(kind).GetField(DocType::kFileNewName));
        return names;
    }
    // The kind of the selected entry.
    [[nodiscard]] DocKind Chosen() const {
        return selected >= 0 && static_cast<size_t>(selected) < kinds_.size() ? kinds_[static_cast<size_t>(selected)]
                                                                                : kinds_.front();
    }

    int selected = 0;

private:
    std::vector<DocKind> kinds_;
};

}  // namespace vk
