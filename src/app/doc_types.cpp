/*
 * Holds the four document types as static data and finds one by kind or by file extension, reading
 * each needed field out of the type's newline-separated description.
 */
#include "app/doc_types.h"

#include <cctype>

#include "platform/paths.h"

namespace vk {

// Skips field newlines and returns the text up to the next one, or to the end for the last field;
// because each description starts with a newline, field 0 (window title) is empty, and kFilterExt
// (4) of the raw type gives ".vkr". A field past the last newline gives an empty string.
std::string DocType::GetField(Field field) const {
    std::string text = description;
    size_t start = 0;
    for (int i = 0; i < field; ++i) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) return {};
        start = nl + 1;
    }
    return text.substr(start, text.find('\n', start) - start);
}

const std::vector<DocType>& DocTypes() {
    static const std::vector<DocType> types = {
        {129, DocKind::Raw, "\nVKRaw\nVekor Raw Data\nVekor Raw Data (*.vkr)\n.vkr\nVK\nVK Raw Data", true},
        {131, DocKind::MapCheck,
         "\nVKMap\nVekor Map Check File\nVekor Map Check File (*.vkm)\n.vkm\nVK\nVK Map Check File", true},
        {132, DocKind::CrossSection,
         "\nVKXsec\nVekor Cross Section File\nVekor Cross Section File (*.cew)\n.cew\nVK\nVK Cross Section File",
         true},
        {133, DocKind::Template,
         "\nVKTempl\nVekor Template File\nVekor Template File (*.ctp)\n.ctp\nVK\nVK Template File", true},
    };
    return types;
}

const DocType& DocTypeOf(DocKind kind) {
    for (const DocType& t : DocTypes())
        if (t.kind == kind) return t;
    // A kind missing from the table falls back to the first type, the raw data type.
    return DocTypes().front();
}

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

const DocType* DocTypeForPath(const std::string& path) {
    const std::string ext = Lower(ExtensionOf(path));
    // A name without an extension matches no type.
    if (ext.empty()) return nullptr;
    for (const DocType& t : DocTypes())
        if (Lower(t.GetField(DocType::kFilterExt)) == ext) return &t;
    return nullptr;
}

std::string KindNotAvailableMessage(const DocType& type, const std::string& path) {
    return "Cannot open \"" + path + "\".\n" + type.GetField(DocType::kFileNewName) + " files (" +
           type.GetField(DocType::kFilterExt) + ") cannot be opened in this version of VKEditor yet.";
}

}  // namespace vk
