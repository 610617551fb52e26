#include "platform/document.h"

#include <algorithm>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "platform/view.h"

namespace vk {

Document::~Document() {
    for (View* view : views_) view->document_ = nullptr;
}

void Document::SetPathName(const std::string& path) {
    path_ = path;
    title_ = FileNameOf(path);
}

bool Document::OnNewDocument() {
    DeleteContents();
    SetModifiedFlag(false);
    return true;
}

bool Document::OnOpenDocument(const std::string& path) {
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, error)) {
        ui_.Tell("Cannot open the file \"" + path + "\":\n" + error + ".", MsgIcon::Exclamation);
        return false;
    }
    DeleteContents();
    SetModifiedFlag(false);
    SetPathName(path);
    TextArchive archive = TextArchive::ForLoading(std::move(bytes));
    Serialize(archive);
    return true;
}

bool Document::OnSaveDocument(const std::string& path) {
    TextArchive archive = TextArchive::ForStoring();
    Serialize(archive);
    std::string error;
    if (!ReplaceFileContents(path, archive.Buffer(), error)) {
        ui_.Tell("Cannot save the file \"" + path + "\":\n" + error + ".\nThe file on disk was not changed.",
                 MsgIcon::Exclamation);
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

void Document::OnCloseDocument() {
    DeleteContents();
    for (View* view : views_) view->document_ = nullptr;
    views_.clear();
}

void Document::AddView(View* view) {
    if (std::find(views_.begin(), views_.end(), view) != views_.end()) return;
    views_.push_back(view);
    view->document_ = this;
}

void Document::RemoveView(View* view) {
    auto it = std::find(views_.begin(), views_.end(), view);
    if (it == views_.end()) return;
    views_.erase(it);
    view->document_ = nullptr;
}

}  // namespace vk
