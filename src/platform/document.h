#pragma once
// A document: the records of one open file, its path, title and modified flag, and the
// new/open/save/close hooks that file kinds override. Opening reads the whole file and hands
// it to Serialize through a loading archive; saving writes Serialize's output, as it is made,
// to a temporary file that replaces the file once complete, so a failed save never damages the
// old file.

#include <new>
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
    // Reads the file at path; false (after telling the user) when it cannot be read, is not a
    // regular file or does not fit in memory.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes the document to path; false (after telling the user) when it cannot be written or
    // memory runs out; the file is then as it was.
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

protected:
    enum class Access { Open, Save };

    // Runs the steps of an open or a save. Running out of memory in them does not end the
    // program: the open or save fails with a message, an open leaves the document empty and
    // untitled, a save leaves the file as it was, and every other document stays as it is.
    template <typename Steps>
    bool Guarded(Access access, const std::string& path, Steps steps) {
        try {
            return steps();
        } catch (const std::bad_alloc&) {
            OnOutOfMemory(access, path);
            return false;
        }
    }

    // "Cannot open (save) the file "<path>":" and the reason, as a message box.
    void TellCannot(Access access, const std::string& path, const std::string& reason);

private:
    void OnOutOfMemory(Access access, const std::string& path);

    Ui& ui_;
    std::string path_;
    std::string title_;
    bool modified_ = false;
    std::vector<View*> views_;
};

}  // namespace vk
