/*
 * Implements the document's open, save and close paths and its two-way link to views. Opening
 * reads the file whole, empties the document, then loads it through Serialize. Saving streams
 * Serialize's output through ReplaceFileWith and takes the new path and title only once the file
 * is replaced. Both run inside Guarded, so a std::bad_alloc ends in OnOutOfMemory rather than
 * ending the program. AddView, RemoveView, close and the destructor keep each view's document_
 * pointer in step with views_.
 */
#include "platform/document.h"

#include <algorithm>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui.h"
#include "platform/view.h"

namespace vk {

Document::~Document() {
    // Views can outlive the document, so their back pointers are cleared instead of left dangling.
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
    return Guarded(Access::Open, path, [&] {
        FileBytes bytes;
        std::string error;
        if (!ReadWholeFile(path, bytes, error)) {
            TellCannot(Access::Open, path, error);
            return false;
        }
        // The old contents are dropped only after the read succeeds, so a failed read leaves the
        // document as it was.
        DeleteContents();
        SetModifiedFlag(false);
        SetPathName(path);
        TextArchive archive = TextArchive::ForLoading(std::move(bytes));
        Serialize(archive);
        return true;
    });
}

bool Document::OnSaveDocument(const std::string& path) {
    return Guarded(Access::Save, path, [&] {
        // Everything that needs memory is done before the file is replaced: once it is, the
        // save must not be reported as failed.
        std::string newPath = path;
        std::string newTitle = FileNameOf(path);
        std::string error;
        // The text goes to the file as it is made, so a large document is never held twice.
        const auto write = [this](FileSink& sink) {
            TextArchive archive = TextArchive::ForStoring(sink);
            Serialize(archive);
            return archive.Flush();
        };
        if (!ReplaceFileWith(path, write, error)) {
            TellCannot(Access::Save, path, error);
            return false;
        }
        path_ = std::move(newPath);
        title_ = std::move(newTitle);
        SetModifiedFlag(false);
        return true;
    });
}

void Document::OnOutOfMemory(Access access, const std::string& path) {
    if (access == Access::Open) {
        // Whatever was read so far is dropped; the document is not kept.
        DeleteContents();
        SetPathName(std::string());
        TellCannot(access, path, "there is not enough memory");
    } else {
        TellCannot(access, path, "there is not enough memory.\nThe file on disk was not changed");
    }
}

void Document::TellCannot(Access access, const std::string& path, const std::string& reason) {
    const char* verb = access == Access::Open ? "open" : "save";
    ui_.Tell(std::string("Cannot ") + verb + " the file \"" + path + "\":\n" + reason + ".", MsgIcon::Exclamation);
}

void Document::OnCloseDocument() {
    DeleteContents();
    for (View* view : views_) view->document_ = nullptr;
    views_.clear();
}

void Document::AddView(View* view) {
    // Adding a view twice is ignored, which keeps views_ free of duplicates.
    if (std::find(views_.begin(), views_.end(), view) != views_.end()) return;
    views_.push_back(view);
    view->document_ = this;
}

void Document::RemoveView(View* view) {
    auto it = std::find(views_.begin(), views_.end(), view);
    // A view that is not attached here is left untouched.
    if (it == views_.end()) return;
    views_.erase(it);
    view->document_ = nullptr;
}

}  // namespace vk
