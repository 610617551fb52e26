#pragma once
// A window onto a document. Documents reach their views only through this interface.

namespace vk {

class Document;

class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    [[nodiscard]] Document* GetDocument() const { return document_; }

    // Makes a record's cell the current cell and shows that row's captions; documents call it
    // on their first view when a check at save finds an invalid record.
    virtual void GoToRecordCell(int row, int column, bool select) = 0;

private:
    friend class Document;
    Document* document_ = nullptr;
};

}  // namespace vk
