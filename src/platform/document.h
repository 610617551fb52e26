#pragma once
// A document: the records of one open file, its path, title and modified flag, and the
// new/open/save/close hooks that file kinds override. Opening reads the whole file and hands
// it to Serialize through a loading archive; saving collects Serialize's output and replaces
// the file through a temporary file, so a failed save never damages the old file.

#include <string>
#include <vector>

#include "platform/text_archive.h"

namespace vk {

class Ui;
class View;

class Document {
public:
    explicit Document(Ui& ui) : ui_(ui) {}
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    virtual ~Document();

    [[nodiscard]] const std::string& GetPathName() const { return path_; }
    // Sets the path and the title (the file name).
    void SetPathName(const std::string& path);
    [[nodiscard]] const std::string& GetTitle() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    [[nodiscard]] bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true) { modified_ = modified; }

    // Empties the document for a new file.
    virtual bool OnNewDocument();
    // Reads the file at path; false (after telling the user) when it cannot be read.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes the document to path; false (after telling the user) when it cannot be written.
    virtual bool OnSaveDocument(const std::string& path);
    // Closing: empties the document and detaches its views.
    virtual void OnCloseDocument();
    // Releases every record the document holds.
    virtual void DeleteContents() {}
    // Loads from or stores to the archive.
    virtual void Serialize(TextArchive& archive) = 0;

    void AddView(View* view);
    void RemoveView(View* view);
    [[nodiscard]] View* FirstView() const { return views_.empty() ? nullptr : views_.front(); }
    [[nodiscard]] const std::vector<View*>& Views() const { return views_; }

    [[nodiscard]] Ui& GetUi() const { return ui_; }

private:
    Ui& ui_;
    std::string path_;
    std::string title_;
    bool modified_ = false;
    std::vector<View*> views_;
};

}  // namespace vk
