#pragma once
// The four kinds of document the editor knows, as data: each has a resource id (which also
// selects its menu and accelerators) and a description of seven newline-separated fields
// (window title, document name, file-new name, filter name, filter extension, type id, type
// name). The document type of a file is chosen by its extension.

#include <string>
#include <vector>

namespace vk {

enum class DocKind { Raw, MapCheck, CrossSection, Template };

struct DocType {
    enum Field { kWindowTitle, kDocName, kFileNewName, kFilterName, kFilterExt, kRegId, kRegName };

    int resourceId;
    DocKind kind;
    const char* description;
    // Whether documents of this kind can be opened and created in this version.
    bool available;

    [[nodiscard]] std::string GetField(Field field) const;
};

// The document types in the order they are registered: 129, 131, 132, 133.
[[nodiscard]] const std::vector<DocType>& DocTypes();
[[nodiscard]] const DocType& DocTypeOf(DocKind kind);
// The type whose extension the file name has (compared without regard to case); null if none.
[[nodiscard]] const DocType* DocTypeForPath(const std::string& path);

// The message for a file whose kind this version cannot open yet.
[[nodiscard]] std::string KindNotAvailableMessage(const DocType& type, const std::string& path);

}  // namespace vk
