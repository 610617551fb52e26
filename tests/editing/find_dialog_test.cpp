// The Go To, Find and Replace dialogs as models, run through a scripted Ui as the commands
// run them.

#include "editing/find_dialog.h"

#include <gtest/gtest.h>

#include "editing/go_to_dialog.h"
#include "editing/raw_view_fixture.h"

namespace vk {
namespace {

using test::RawViewTest;

const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

class FindDialogTest : public RawViewTest {
protected:
    void SetUp() override { OpenFile(kSample); }
    // Queues a script for the next dialog, run as the model class T.
    template <class T>
    void Script(std::function<DialogResult(T&)> script) {
        ui_.dialogScripts.push_back([script](DialogModel& model) {
            auto* dialog = dynamic_cast<T*>(&model);
            EXPECT_NE(dialog, nullptr);
            return dialog ? script(*dialog) : DialogResult::Cancel;
        });
    }
    CellPos At() { return Grid().GetCurrentCell(); }
};

TEST_F(FindDialogTest, GoToTakesARecordNumberAndRefusesOthers) {
    Script<GoToDialog>([&](GoToDialog& d) {
        EXPECT_EQ(d.number, "20");  // the last record
        for (const char* refused : {"0", "21", "x", ""}) {
            d.number = refused;
            EXPECT_FALSE(d.OnOk()) << refused;
        }
        d.number = " 11 ";
        return d.OnOk() ? DialogResult::Ok : DialogResult::Cancel;
    });
    Command(cmd::kGoTo);
    EXPECT_EQ(ui_.dialogsRun, (std::vector<std::string>{"Go To"}));
    EXPECT_EQ(ui_.Texts(), (std::vector<std::string>{
                               "Please enter an integer between 1 and 20.", "Please enter an integer between 1 and 20.",
                               "Please enter an integer.", "Please enter an integer."}));
    // A Foresight's first editable column: its rod height.
    EXPECT_EQ(At(), (CellPos{11, 4}));
    Script<GoToDialog>([&](GoToDialog& d) {
        d.number = "9";
        EXPECT_TRUE(d.OnOk());
        return DialogResult::Cancel;
    });
    Command(cmd::kGoTo);
    EXPECT_EQ(At(), (CellPos{11, 4}));
}

TEST_F(FindDialogTest, FindNextSearchesWithTheStoredFieldsAndTheDialogStaysOpen) {
    app_.search.findHistory = {"OLD"};
    app_.search.searchColumns = {3, 4, 5};
    Go(1, 1);
    Script<FindDialog>([&](FindDialog& d) {
        EXPECT_EQ(d.findText, "OLD");
        EXPECT_FALSE(d.allColumns);
        EXPECT_EQ(d.columnsText, "3,4,5");
        d.findText = "iron pin";
        d.columnsText = "0,x";  // names no data column: refused, nothing searched
        d.OnFindNext();
        EXPECT_TRUE(d.columnsRefused);
        EXPECT_EQ(app_.search.findHistory, (std::vector<std::string>{"OLD"}));
        d.columnsText = "10-8";
        d.OnFindNext();
        EXPECT_EQ(At(), (CellPos{11, 10}));
        d.OnFindNext();
        EXPECT_EQ(At(), (CellPos{13, 10}));
        EXPECT_EQ(d.columnsText, "8,9,10");
        d.numberMode = true;
        EXPECT_FALSE(d.CaseOptionsEnabled());
        d.numberMode = false;
        d.searchDown = false;
        return d.OnOk() ? DialogResult::Ok : DialogResult::Cancel;
    });
    Command(cmd::kFind);
    EXPECT_EQ(ui_.messages.size(), 1u);  // the refused column list
    EXPECT_EQ(app_.search.findHistory, (std::vector<std::string>{"iron pin", "OLD"}));
    EXPECT_EQ(app_.search.searchColumns, (std::vector<int>{8, 9, 10}));
    EXPECT_FALSE(app_.search.searchDown);
    // F3 goes on in the stored direction.
    Command(cmd::kFindNext);
    EXPECT_EQ(At(), (CellPos{11, 10}));
}

TEST_F(FindDialogTest, ReplaceOnASelectionAndWithNothing) {
    Select(10, 10, 14, 10);
    Script<ReplaceDialog>([&](ReplaceDialog& d) {
        EXPECT_TRUE(d.selectionOnly);  // more than one cell was selected
        d.findText = "PIN";
        d.replaceText = "ROD";
        d.OnReplaceAll();
        EXPECT_EQ(View().GetFieldText(10, 10), "CONTROL ROD NORTH");
        EXPECT_EQ(View().GetFieldText(11, 10), "IRON ROD");
        EXPECT_EQ(View().GetFieldText(16, 10), "IRON PIN");  // outside the selection
        // Replace with an empty field takes the text out.
        d.findText = "IRON ";
        d.replaceText = "";
        Go(11, 10);
        d.OnReplace();
        EXPECT_EQ(View().GetFieldText(11, 10), "ROD");
        EXPECT_EQ(At(), (CellPos{13, 10}));  // the next match
        EXPECT_FALSE(d.selectionOnly);       // the search moved on: the whole file now
        return DialogResult::Cancel;
    });
    Command(cmd::kReplace);
    EXPECT_EQ(app_.search.replaceHistory, (std::vector<std::string>{"ROD"}));
    EXPECT_EQ(app_.search.findHistory, (std::vector<std::string>{"IRON ", "PIN"}));
    EXPECT_EQ(View().History().Size(), 2u);
    Command(cmd::kUndo);
    Command(cmd::kUndo);
    EXPECT_EQ(View().GetFieldText(11, 10), "IRON PIN");
    EXPECT_EQ(View().GetFieldText(10, 10), "CONTROL PIN NORTH");
}

TEST_F(FindDialogTest, ToolCommandsNeedDataRows) {
    NewFile();
    for (int id : {cmd::kGoTo, cmd::kFind, cmd::kReplace, cmd::kChangePointId, cmd::kChangeHeight,
                   cmd::kChangeAngle, cmd::kChangeDistance}) {
        EXPECT_FALSE(Enabled(id)) << id;
        Command(id);
    }
    EXPECT_TRUE(ui_.dialogsRun.empty());
}

}  // namespace
}  // namespace vk
