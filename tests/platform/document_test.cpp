// The open and save boundary of a document: what the user is told when a file cannot be
// opened or saved.

#include "platform/document.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

// A document whose contents are its lines.
class LinesDocument : public Document {
public:
    using Document::Document;
    // Loading into a document that already holds lines would append to them, so this must empty
    // the lines before anything is read.
    void DeleteContents() override { lines.clear(); }
    // Loading appends each string ReadString yields until it returns false; storing writes every
    // line with "\n" added, so the lines "one" and "two" are written as "one\ntwo\n".
    void Serialize(TextArchive& archive) override {
        if (archive.IsLoading()) {
            std::string line;
            while (archive.ReadString(line)) lines.push_back(line);
        } else {
            for (const std::string& line : lines) archive.WriteString(line + "\n");
        }
    }
    std::vector<std::string> lines;
};

TEST(Document, OpeningSomethingThatIsNotAFileNamesItAndSaysWhy) {
    test::TempDir dir;
    // A named pipe, which the document must refuse to open rather than wait on a writer.
    ASSERT_EQ(::mkfifo(dir.File("pipe.vkr").c_str(), 0644), 0);
    for (const auto& [path, reason] : {std::pair<std::string, std::string>{dir.File("pipe.vkr"), "it is a pipe, not a file"},
                                       {"/dev/zero", "it is a device, not a file"},
                                       {dir.Path(), "it is a folder"}}) {
        // A fresh UI and document for each case, so each case's messages are checked on their own.
        ScriptedUi ui;
        LinesDocument doc(ui);
        EXPECT_FALSE(doc.OnOpenDocument(path));
        // Each refusal shows exactly one message: the quoted path, a colon and a line break, then
        // the reason and a full stop. The document also keeps no path name.
        EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Cannot open the file \"" + path + "\":\n" + reason + "."});
        EXPECT_EQ(doc.GetPathName(), "");
    }
}

TEST(Document, SavingAReadOnlyFileIsRefusedAndTheDocumentStaysModified) {
    test::TempDir dir;
    std::string path = dir.Write("a.txt", "one\n");
    // Mode 0444 makes the file read-only after it is written, so it can still be opened but not
    // saved.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ScriptedUi ui;
    LinesDocument doc(ui);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    doc.lines.push_back("two");
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.OnSaveDocument(path));
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Cannot save the file \"" + path +
                                                   "\":\nthe file is read-only.\nThe file on disk was not changed."});
    // A refused save leaves the modified flag set, so the edit is not counted as saved, and the
    // disk still holds only the original line.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(test::TempDir::Read(path), "one\n");
}

}  // namespace
}  // namespace vk
