// The editor as a user meets it: started with a command line, driven with real key events on
// Qt's offscreen platform, saving, asking about invalid records and unsaved changes.

#include "gui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>

#include "app/editor_app.h"
#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "gui/grid_widget.h"
#include "gui/qt_ui.h"
#include "editor_window_fixture.h"
#include "modal_script.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/settings_store.h"
#include "platform/shared_block.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

const std::string& kSample = test::kSampleFile;

class MainWindowTest : public test::EditorWindowTest {
protected:
    // Every key the window binds in its present menu state, with the number of its bindings:
    // the shortcuts of all actions and the Alt mnemonics of the menu titles.
    std::map<QString, int> BoundKeys() {
        std::map<QString, int> count;
        for (QAction* action : window_->findChildren<QAction*>())
            for (const QKeySequence& key : action->shortcuts()) ++count[key.toString(QKeySequence::PortableText)];
        for (QAction* title : window_->menuBar()->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(title->text());
            if (!key.isEmpty()) ++count[key.toString(QKeySequence::PortableText)];
        }
        return count;
    }
    void ExpectEachKeyBoundOnce(const std::string& state) {
        const std::map<QString, int> keys = BoundKeys();
        EXPECT_GT(keys.size(), 3u) << state;
        for (const auto& [key, count] : keys) EXPECT_EQ(count, 1) << key.toStdString() << " in " << state;
    }

};

TEST_F(MainWindowTest, OpensTheCommandLineThenAddsTypesAndSavesWithRealKeys) {
    const std::string a = Copy("a.vkr");
    const std::string b = Copy("b.vkr");
    Start({"\"" + a + "*" + b + "\""});
    ASSERT_EQ(window_->MdiArea()->subWindowList().size(), 2);
    ASSERT_EQ(app_.ActiveView()->GetRawDoc().GetPathName(), b);
    EXPECT_TRUE(window_->Toolbar(130)->isVisible());  // the raw data add toolbar follows the focus
    EXPECT_FALSE(window_->Toolbar(132)->isVisible());

    GridWidget* grid = ActiveGrid();
    ASSERT_NE(grid, nullptr);
    const int rows = app_.ActiveView()->GetRawDoc().RecordCount();
    Key(grid, Qt::Key_R, Qt::AltModifier);  // Add Foresight
    CRawDoc& doc = app_.ActiveView()->GetRawDoc();
    ASSERT_EQ(doc.RecordCount(), rows + 1);
    EXPECT_EQ(app_.ActiveView()->Grid().GetCurrentCell(), (CellPos{rows, 4}));
    Key(grid, Qt::Key_Tab);
    Keys(grid, QStringLiteral("45.3015"));
    Key(grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(doc.GetRecord(rows)->Str(RawField::Angle), "45.30150");
    EXPECT_TRUE(doc.IsModified());

    Key(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(doc.IsModified());
    const std::string saved = test::TempDir::Read(b);
    EXPECT_NE(saved.find("45.30150"), std::string::npos);
    EXPECT_EQ(test::TempDir::Read(a), test::TempDir::Read(kSample));

    // Undo with Ctrl+Z takes the angle back out.
    Key(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.GetRecord(rows)->Str(RawField::Angle), "");
}

TEST_F(MainWindowTest, SavingAnInvalidRecordAsksAndGoToRecordWritesNothing) {
    const std::string a = Copy("a.vkr");
    Start({a});
    GridWidget* grid = ActiveGrid();
    CRawDoc& doc = app_.ActiveView()->GetRawDoc();
    Key(grid, Qt::Key_P, Qt::AltModifier);  // Add Instrument Point, still without its point
    const int row = doc.RecordCount() - 1;
    Key(grid, Qt::Key_Right);
    test::ModalScript goTo([](QWidget* dialog) {
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Go to Record")) button->click();
    });
    Key(grid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(goTo.Ran());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(test::TempDir::Read(a), test::TempDir::Read(kSample));
    EXPECT_EQ(app_.ActiveView()->Grid().GetCurrentCell(), (CellPos{row, 1}));
}

TEST_F(MainWindowTest, ClosingAsksAboutChangesAndWritesTheSettings) {
    Start({Copy("a.vkr")});
    Key(ActiveGrid(), Qt::Key_M, Qt::AltModifier);  // Add Comment
    test::ModalScript dontSave([](QWidget* box) {
        for (auto* button : box->findChildren<QPushButton*>())
            if (button->text().remove(QLatin1Char('&')) == QStringLiteral("No")) button->click();
    });
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(dontSave.Ran());
    EXPECT_TRUE(app_.Documents().empty());
    EXPECT_TRUE(settings_.Has("File", "Angle"));
    EXPECT_TRUE(settings_.Has("MainWindow", "CX"));
}

// Ctrl+Z during an edit is the Undo command, as the toolbar's button is: the edit is committed
// as its own step and that step undone. Paste through its accelerator still types through the
// cell's filter.
TEST_F(MainWindowTest, EditingAcceleratorsDuringAnEditReachTheCommands) {
    Start({Copy("a.vkr")});
    GridWidget* grid = ActiveGrid();
    CRawView& view = *app_.ActiveView();
    const CellPos cell = view.Grid().GetCurrentCell();
    const std::string before = view.GetFieldText(cell.row, cell.col);
    Keys(grid, QStringLiteral("77"));
    ASSERT_TRUE(view.Grid().IsEditActive());
    Key(grid->Editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(view.Grid().IsEditActive());
    EXPECT_EQ(view.GetFieldText(cell.row, cell.col), before);
    Key(grid, Qt::Key_B, Qt::ControlModifier);  // Redo brings the committed text back
    EXPECT_EQ(view.GetFieldText(cell.row, cell.col), "77");

    // Into the angle cell of a new Foresight: letters on the clipboard are refused whole.
    Key(grid, Qt::Key_R, Qt::AltModifier);
    Key(grid, Qt::Key_Tab);
    Keys(grid, QStringLiteral("1"));
    ASSERT_TRUE(view.Grid().IsEditActive());
    QApplication::clipboard()->setText(QStringLiteral("x2"));
    Key(grid->Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Editor()->text(), QStringLiteral("1"));
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    Key(grid->Editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->Editor()->text(), QStringLiteral("12.5"));
    // An Alt accelerator commits the edit and adds its record.
    const int records = view.GetRawDoc().RecordCount();
    Key(grid->Editor(), Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(view.GetRawDoc().RecordCount(), records + 1);
    EXPECT_EQ(view.GetRawDoc().GetRecord(records - 1)->Str(RawField::Angle), "12.50000");
}

// An edit in the last row on the screen: Enter stores it and moves down without scrolling,
// and a click elsewhere during such an edit selects the cell under the pointer.
TEST_F(MainWindowTest, EnterDoesNotScrollAndAClickDuringAnEditLandsUnderThePointer) {
    Start({Copy("a.vkr")});
    window_->resize(760, 330);
    QTest::qWait(20);
    GridWidget* grid = ActiveGrid();
    CRawView& view = *app_.ActiveView();
    CRawGrid& g = view.Grid();
    const int last = g.FirstVisibleRow() + g.FullyVisibleRowCount() - 1;
    ASSERT_LT(last, g.GetRowCount() - 2) << "the window must show only part of the file";
    auto editableColumn = [&](int row) {
        for (int col = 1; col <= 10; ++col)
            if (view.IsCellEditable(row, col) && view.IsCellEditable(2, col)) return col;
        return 0;
    };
    const int col = editableColumn(last);
    ASSERT_GT(col, 0);

    ASSERT_TRUE(g.SetCurrentCell(last, col));
    const int top = g.FirstVisibleRow();
    Keys(grid, QStringLiteral("1"));
    ASSERT_TRUE(g.IsEditActive());
    Key(grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(g.FirstVisibleRow(), top);
    EXPECT_EQ(g.GetCurrentCell(), (CellPos{last + 1, col}));

    g.OnVScroll(ScrollCommand::Top);
    ASSERT_TRUE(g.SetCurrentCell(last, col));
    ASSERT_EQ(g.FirstVisibleRow(), top);
    Keys(grid, QStringLiteral("2"));
    ASSERT_TRUE(g.IsEditActive());
    GridRect target;
    ASSERT_TRUE(g.GetCellRect(top + 1, col, target));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      QPoint((target.left + target.right) / 2, (target.top + target.bottom) / 2));
    EXPECT_FALSE(g.IsEditActive());
    EXPECT_EQ(g.GetCurrentCell(), (CellPos{top + 1, col}));
    EXPECT_EQ(g.FirstVisibleRow(), top);
    EXPECT_EQ(view.GetFieldText(last, col).substr(0, 1), "2");

    // The same for the row cut off at the bottom of the window.
    const int partial = last + 1;
    const int partialCol = editableColumn(partial);
    ASSERT_GT(partialCol, 0);
    for (Qt::Key end : {Qt::Key_Return, Qt::Key_unknown}) {
        g.OnVScroll(ScrollCommand::Top);
        ASSERT_TRUE(g.SetCurrentCell(partial, partialCol, false));
        Keys(grid, QStringLiteral("3"));
        ASSERT_TRUE(g.IsEditActive());
        if (end == Qt::Key_Return)
            Key(grid->Editor(), end);
        else
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              QPoint((target.left + target.right) / 2, (target.top + target.bottom) / 2));
        EXPECT_EQ(g.FirstVisibleRow(), top);
        EXPECT_EQ(g.GetCurrentCell(), (end == Qt::Key_Return ? CellPos{partial + 1, partialCol} : CellPos{top + 1, col}));
    }
    // After Enter the current row is out of view: the next value typed is not lost, it goes
    // into that row, brought into view for it.
    g.OnVScroll(ScrollCommand::Top);
    ASSERT_TRUE(g.SetCurrentCell(partial, partialCol, false));
    Keys(grid, QStringLiteral("5"));
    Key(grid->Editor(), Qt::Key_Return);
    ASSERT_FALSE(g.IsCellVisible(partial + 1, partialCol));
    ASSERT_TRUE(view.IsCellEditable(partial + 1, partialCol));
    Keys(grid, QStringLiteral("6"));
    EXPECT_TRUE(g.IsEditActive());
    EXPECT_TRUE(g.IsCellVisible(partial + 1, partialCol));
}

// The toolbar context menu: the standard toolbar and the current kind's bars, checked while
// shown; unchecking one hides it and keeps that in the user defaults and the View menu.
TEST_F(MainWindowTest, TheToolbarMenuListsTheKindsBarsAndFollowsTheirDefaults) {
    Start({});
    auto items = [&] {
        std::unique_ptr<QMenu> menu(window_->createPopupMenu());
        std::vector<std::pair<std::string, bool>> shown;
        for (QAction* item : menu->actions()) shown.emplace_back(item->text().toStdString(), item->isChecked());
        return shown;
    };
    using Items = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(items(), (Items{{"Standard Toolbar", true}}));

    ASSERT_NE(app_.OpenDocumentFile(Copy("a.vkr")), nullptr);
    EXPECT_EQ(items(), (Items{{"Standard Toolbar", true}, {"Add Toolbar", true}, {"Insert Toolbar", true}}));
    {
        std::unique_ptr<QMenu> menu(window_->createPopupMenu());
        menu->actions()[1]->trigger();
    }
    EXPECT_FALSE(window_->Toolbar(130)->isVisible());
    EXPECT_FALSE(app_.State().defaults.tbRawAdd);
    EXPECT_FALSE(window_->Action(cmd::kAddToolbar)->isChecked());
    EXPECT_EQ(items(), (Items{{"Standard Toolbar", true}, {"Add Toolbar", false}, {"Insert Toolbar", true}}));
    Key(ActiveGrid(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);  // Add Toolbar from the View menu
    EXPECT_TRUE(window_->Toolbar(130)->isVisible());
    EXPECT_EQ(items()[1], std::make_pair(std::string("Add Toolbar"), true));
}

// Alt+I and Alt+V add Elevations; the Insert and View menus open with letters of their own.
TEST_F(MainWindowTest, AltAcceleratorsAddRecordsAndEveryMenuOpensByItsLetter) {
    Start({Copy("a.vkr")});
    CRawDoc& doc = app_.ActiveView()->GetRawDoc();
    const int records = doc.RecordCount();
    Key(ActiveGrid(), Qt::Key_I, Qt::AltModifier);
    Key(ActiveGrid(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(doc.RecordCount(), records + 2);
    for (QAction* title : window_->menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(title->text());
        ASSERT_FALSE(key.isEmpty()) << title->text().toStdString();
        QTest::keySequence(window_.get(), key);
        EXPECT_EQ(QApplication::activePopupWidget(), title->menu()) << title->text().toStdString();
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    EXPECT_EQ(doc.RecordCount(), records + 2);
}

// The Window menu lists the documents, Ctrl+Tab and Ctrl+F6 go through them one by one, and
// closing a maximised document leaves the next one maximised.
TEST_F(MainWindowTest, TheWindowMenuAndCtrlTabGoThroughTheDocuments) {
    Start({"\"" + Copy("a.vkr") + "*" + Copy("b.vkr") + "*" + Copy("c.vkr") + "\""});
    auto active = [&] { return app_.ActiveView()->GetRawDoc().GetTitle(); };
    ASSERT_EQ(active(), "c.vkr");
    QAction* windowTitle = nullptr;
    for (QAction* title : window_->menuBar()->actions())
        if (title->text().remove(QLatin1Char('&')) == QStringLiteral("Window")) windowTitle = title;
    ASSERT_NE(windowTitle, nullptr);
    QTest::keySequence(window_.get(), QKeySequence::mnemonic(windowTitle->text()));
    QMenu* menu = windowTitle->menu();
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    std::vector<std::pair<std::string, bool>> listed;
    for (QAction* item : menu->actions())
        if (item->text().startsWith(QLatin1Char('&')) && item->text().at(1).isDigit())
            listed.emplace_back(item->text().toStdString(), item->isChecked());
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, bool>>{
                          {"&1 a.vkr", false}, {"&2 b.vkr", false}, {"&3 c.vkr", true}}));
    QTest::keyClick(menu, Qt::Key_1);
    EXPECT_EQ(active(), "a.vkr");
    EXPECT_EQ(window_->statusBar()->currentMessage(), QStringLiteral("Ready"));  // once the menu has gone

    const std::pair<int, Qt::KeyboardModifiers> steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_F6, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::ControlModifier}, {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier}};
    const char* expected[] = {"b.vkr", "c.vkr", "a.vkr", "c.vkr", "b.vkr"};
    for (size_t i = 0; i < std::size(steps); ++i) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(steps[i].first), steps[i].second);
        EXPECT_EQ(active(), expected[i]) << "step " << i;
    }

    ASSERT_TRUE(window_->MdiArea()->activeSubWindow()->isMaximized());
    Key(ActiveGrid(), Qt::Key_E, Qt::ControlModifier);  // Close
    QTest::qWait(10);
    ASSERT_EQ(window_->MdiArea()->subWindowList().size(), 2);
    ASSERT_NE(window_->MdiArea()->activeSubWindow(), nullptr);
    EXPECT_TRUE(window_->MdiArea()->activeSubWindow()->isMaximized());
    EXPECT_EQ(window_->MdiArea()->activeSubWindow()->widget(), ActiveGrid());
}

// The settings hold the frame, title bar included: it is placed where they say, kept on the
// screen when they say somewhere off it, and stored as it is at exit.
TEST_F(MainWindowTest, TheFrameIsPlacedAndStoredAndKeptOnTheScreen) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    const QRect stored(screen.left() + 40, screen.top() + 30, 500, 400);
    settings_.WriteInt("MainWindow", "X", stored.x());
    settings_.WriteInt("MainWindow", "Y", stored.y());
    settings_.WriteInt("MainWindow", "CX", stored.width());
    settings_.WriteInt("MainWindow", "CY", stored.height());
    Start({});
    QTest::qWait(20);
    ASSERT_NE(window_->frameGeometry(), window_->geometry()) << "the platform must draw a frame";
    EXPECT_EQ(window_->frameGeometry(), stored);
    window_->move(stored.topLeft() + QPoint(15, 25));
    QTest::qWait(20);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(settings_.GetInt("MainWindow", "X", 0), stored.x() + 15);
    EXPECT_EQ(settings_.GetInt("MainWindow", "Y", 0), stored.y() + 25);
    EXPECT_EQ(settings_.GetInt("MainWindow", "CX", 0), stored.width());
    EXPECT_EQ(settings_.GetInt("MainWindow", "CY", 0), stored.height());

    // Stored far off the screen: the next start shows it on the screen.
    settings_.WriteInt("MainWindow", "X", screen.right() + 2000);
    settings_.WriteInt("MainWindow", "Y", screen.top() - 500);
    MainWindow next(app_, ui_, settings_);
    next.show();
    QTest::qWait(20);
    EXPECT_TRUE(screen.contains(next.frameGeometry())) << next.frameGeometry().x() << "," << next.frameGeometry().y();
}

// Every menu state: no document, and a document of each kind this version can create (a kind
// becomes part of the walk as soon as it is available).
TEST_F(MainWindowTest, NoKeyIsBoundTwiceInAnyMenuStateAndTheFileKeysWorkWithoutADocument) {
    Start({});
    ExpectEachKeyBoundOnce("no document");
    test::ModalScript firstKind([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->accept(); });
    Key(window_.get(), Qt::Key_N, Qt::ControlModifier);  // asks which kind of file: the first, raw data
    EXPECT_TRUE(firstKind.Ran());
    ASSERT_EQ(app_.Documents().size(), 1u);
    EXPECT_EQ(app_.Documents()[0]->type->kind, DocKind::Raw);
    ASSERT_TRUE(app_.CloseAll());
    test::ModalScript cancel([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    Key(window_.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(cancel.Ran());

    for (const DocType& type : DocTypes()) {
        if (!type.available) continue;
        ASSERT_NE(app_.NewDocument(type.kind), nullptr);
        ExpectEachKeyBoundOnce(type.GetField(DocType::kDocName));
        ASSERT_TRUE(app_.CloseAll());
        ExpectEachKeyBoundOnce("no document after " + type.GetField(DocType::kDocName));
    }
}

TEST_F(MainWindowTest, OpeningAFileThatIsOpenBringsItsWindowForward) {
    const std::string a = Copy("a.vkr");
    const std::string b = Copy("b.vkr");
    Start({"\"" + a + "*" + b + "\""});
    CRawView* first = app_.Documents()[0]->view.get();
    ASSERT_NE(app_.ActiveView(), first);
    env_.currentDir = dir_.Path();
    EXPECT_EQ(app_.OpenDocumentFile("./a.vkr"), first);
    EXPECT_EQ(window_->MdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(app_.ActiveView(), first);
    EXPECT_EQ(window_->MdiArea()->activeSubWindow()->widget(), window_->GridOf(*first));
}

}  // namespace
}  // namespace vk
