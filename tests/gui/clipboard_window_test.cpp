// Copy, Cut and Paste with their keys in the running editor, through the system clipboard and
// from one open file into another.

#include <QAction>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "editing/command_ids.h"
#include "editor_window_fixture.h"
#include "gui/latin1.h"

namespace vk {
namespace {

class ClipboardWindowTest : public test::EditorWindowTest {};

TEST_F(ClipboardWindowTest, RowsCopiedInOneFilePasteIntoAnother) {
    const std::string a = Copy("a.vkr");
    const std::string b = Copy("b.vkr");
    Start({"\"" + a + "*" + b + "\""});
    CRawView& second = ActiveView();
    QMdiSubWindow* secondWindow = window_->MdiArea()->activeSubWindow();
    window_->MdiArea()->activatePreviousSubWindow();
    CRawView& first = ActiveView();
    ASSERT_NE(&first, &second);

    // Rows 9 to 11 of the first file, copied with Ctrl+C (selected on the row numbers).
    first.Grid().SetSelection(CellRange{9, 0, 11, 10}, true);
    Key(ActiveGrid(), Qt::Key_C, Qt::ControlModifier);
    const QString text = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(text.startsWith(QLatin1Char('r')));
    EXPECT_EQ(text.mid(1, 107), ToQt(first.GetRecordLine(9)));
    window_->UpdateCommands();
    EXPECT_EQ(window_->Action(cmd::kPaste)->text(), QStringLiteral("Insert\tCtrl+V"));

    // Pasted before row 2 of the second file with Ctrl+V.
    window_->MdiArea()->setActiveSubWindow(secondWindow);
    ASSERT_EQ(&ActiveView(), &second);
    second.Grid().SetSelection(CellRange{2, 1, 2, 1}, true);
    Key(ActiveGrid(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(second.GetRawDoc().RecordCount(), 24);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(second.GetRecordLine(2 + i), first.GetRecordLine(9 + i)) << i;

    // Ctrl+X of a column leaves it on the clipboard and clears it; Paste is "Paste" again.
    second.Grid().SetSelection(CellRange{2, 2, 4, 2}, true);
    Key(ActiveGrid(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("c1.512\n\n\n"));
    EXPECT_EQ(second.GetFieldText(2, 2), "");
    window_->UpdateCommands();
    EXPECT_EQ(window_->Action(cmd::kPaste)->text(), QStringLiteral("Paste\tCtrl+V"));
    Key(ActiveGrid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(second.GetFieldText(2, 2), "1.512");
}

}  // namespace
}  // namespace vk
