// Start-up, documents and exit of the application, with in-memory settings and suite block.

#include "app/editor_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "app/menu_titles.h"
#include "app/resources.h"
#include "platform/suite_block.h"
#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/raw_view.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/scripted_ui.h"
#include "platform/settings_store.h"
#include "platform/shared_block.h"
#include "store/app_store.h"
#include "store/indexed_store.h"
#include "store/store_file.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

// The sample is copied into the temporary folder wherever a test changes or saves it, and
// comparing a saved copy with it shows whether anything was written.
const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

// The surrounding quotes are removed and each argument is split at every star, with empty pieces
// dropped. So "*x.vkr**" gives only x.vkr, and a quoted empty argument gives no file at all.
TEST(CommandLine, QuotesAreDroppedAndNamesSplitAtStars) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> files;
    } cases[] = {
        {{"\"a.vkr*b.vkm\""}, {"a.vkr", "b.vkm"}},
        {{"a.vkr*b.vkr"}, {"a.vkr", "b.vkr"}},
        {{"one.vkr", "\"two.vkr\""}, {"one.vkr", "two.vkr"}},
        {{"\"\""}, {}},
        {{}, {}},
        {{"*x.vkr**"}, {"x.vkr"}},
    };
    // PrintToString names the failing arguments in the message, since the cases themselves carry
    // no label.
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args), c.files) << testing::PrintToString(c.args);
}

// Each test gets fresh in-memory services. app_ is declared last so that the services it is built
// from exist before it and outlive it.
class EditorAppTest : public testing::Test {
protected:
    // The clock is fixed, so anything the app stamps with the date is the same on every run.
    EditorAppTest() : clock_("01/02/26"), app_(AppServices{ui_, settings_, block_, env_, clock_}) {}

    ScriptedUi ui_;
    MemorySettingsStore settings_;
    MemorySharedBlock block_;
    FakeEnv env_;
    FixedClock clock_;
    test::TempDir dir_;
    VKEditorApp app_;
};

// One quoted argument names five files. The two raw files open, and the upper-case extension still
// counts as raw. The missing file is passed over without a message, the map check file opens as
// its own kind, and the cross-section file fails with one store error.
TEST_F(EditorAppTest, TheCommandLineOpensEachExistingFileByItsKind) {
    ASSERT_TRUE(app_.Start());
    const std::string a = dir_.Write("a.vkr", test::TempDir::Read(kSample));
    const std::string b = dir_.Write("b.VKR", test::TempDir::Read(kSample));
    // The map check file is a single line of blanks ended by CR LF.
    const std::string map = dir_.Write("c.vkm", std::string(498, ' ') + "\r\n");
    const std::string section = dir_.Write("d.cew", "x");
    app_.OpenCommandLine(ParseCommandLine(
        {"\"" + a + "*" + b + "*" + dir_.File("missing.vkr") + "*" + map + "*" + section + "\""}));
    // Three documents result: a, b and the map check file.
    ASSERT_EQ(app_.Documents().size(), 3u);
    EXPECT_EQ(app_.Documents()[1]->doc->GetPathName(), b);
    EXPECT_EQ(app_.Documents()[2]->type->kind, DocKind::MapCheck);
    EXPECT_EQ(app_.Documents()[2]->view->GetViewKind(), 1);
    ASSERT_EQ(ui_.messages.size(), 1u);  // the cross-section file is no store pair
    // rfind with position 0 succeeds only at the start, so this checks that the message begins
    // with the prefix.
    EXPECT_EQ(ui_.messages[0].text.rfind("Store ERROR ", 0), 0u) << ui_.messages[0].text;
    // The last file to open successfully heads the recent list.
    EXPECT_EQ(app_.RecentFiles().front(), map);
}

// With no suite block attached, Dist and DescLen come from the settings store. The working folder
// becomes the root variable's folder plus /data, and a new raw document takes its description
// width from the state's description length.
TEST_F(EditorAppTest, WithoutTheSuiteTheDefaultsComeFromTheSettingsAndTheWorkingFolderFromTheEnvironment) {
    settings_.WriteInt("File", "Dist", 0);
    settings_.WriteInt("File", "DescLen", 35);
    env_.vars["VKSURVEY_ICADROOT"] = "/opt/icad";
    ASSERT_TRUE(app_.Start());
    app_.OpenCommandLine({});
    EXPECT_EQ(app_.State().defaults.fileSettings[kDistUnit], 0);
    EXPECT_EQ(app_.State().fileSettings[kDistUnit], 0);
    EXPECT_EQ(app_.State().descLength, 35);
    EXPECT_EQ(env_.currentDir, "/opt/icad/data");
    CRawView* view = app_.NewDocument(DocKind::Raw);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetRawDoc().Header()->descWidth, 35);
}

// The block's own distance unit outweighs the 1 in the settings store. Its data path becomes the
// working folder, and Exit writes the block back exactly once.
TEST_F(EditorAppTest, WithTheSuiteTheBlockGivesTheDefaultsAndTheDataFolderAndIsHandedBack) {
    std::vector<uint8_t> bytes(kSuiteBlockSize, 0);
    SuiteBlockBytes image{};
    PutSuiteInt(image, suite::kDistUnit, 0);
    PutSuiteInt(image, suite::kAngleUnit, 1);
    PutSuiteInt(image, suite::kDirection, 1);
    PutSuiteInt(image, suite::kCoordOrder, 1);
    PutSuiteText(image, suite::kDataPath, "/survey/data");
    // The image goes over the front of a zeroed buffer of the block's full size, which requires
    // the image to be no larger than kSuiteBlockSize.
    std::copy(image.begin(), image.end(), bytes.begin());
    // The member is replaced before Start, because the app holds a reference to block_ and reads
    // it only when it starts.
    block_ = MemorySharedBlock(bytes);
    settings_.WriteInt("File", "Dist", 1);
    ASSERT_TRUE(app_.Start());
    app_.OpenCommandLine({});
    EXPECT_TRUE(app_.State().suiteBlockAttached);
    EXPECT_EQ(app_.State().defaults.fileSettings[kDistUnit], 0);
    EXPECT_EQ(env_.currentDir, "/survey/data");
    app_.Exit();
    EXPECT_EQ(block_.WriteCount(), 1);
    // Everything is written at exit, the value the block supplied included.
    EXPECT_EQ(settings_.GetInt("File", "Dist", -1), 0);
}

// A second app built on the same fake services reads what the first wrote at Exit, which is how
// this round trip is checked.
TEST_F(EditorAppTest, SettingsAndRecentFilesWrittenAtExitAreReadAtTheNextStart) {
    ASSERT_TRUE(app_.Start());
    app_.State().defaults.job = "NEXT JOB";
    app_.State().defaults.tbRawInsert = false;
    ASSERT_NE(app_.OpenDocumentFile(kSample), nullptr);
    ASSERT_TRUE(app_.CloseAll());
    app_.Exit();

    VKEditorApp next(AppServices{ui_, settings_, block_, env_, clock_});
    ASSERT_TRUE(next.Start());
    EXPECT_EQ(next.State().defaults.job, "NEXT JOB");
    EXPECT_FALSE(next.State().defaults.tbRawInsert);
    EXPECT_EQ(next.RecentFiles(), std::vector<std::string>{kSample});
    CommandState state;
    ASSERT_TRUE(next.OnUpdateCommand(cmd::kFileMru1, state));
    // The recent-file command's text is "&1 " followed by the full path.
    EXPECT_EQ(state.text, "&1 " + kSample);
}

// The store is set in the state before Start, so Start opens it and Exit closes it.
TEST_F(EditorAppTest, TheStoreRunsFromStartUpToExitAndExitClosesItsFiles) {
    MemoryStoreFiles files;
    app_.State().store = std::make_shared<IndexedStore>(files);
    ASSERT_TRUE(app_.Start());
    EXPECT_TRUE(app_.storeOpen);
    IndexedStore* store = RunningStore(app_.State());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->NodeSize(), 1024);
    ASSERT_EQ(store->CreateDataFile(kXseDataFile, "A.CEW", 48, kProgramDataExtension, kProgramFileMode), kStoreOk);
    ASSERT_NE(store->NewRecord(kXseDataFile), 0u);
    // Byte 16 of the data file is 1 while a record is being added, and after Exit it is 0 again.
    EXPECT_EQ(files.files["A.CEW"][16], 1);  // the update flag, while the file changes
    app_.Exit();
    EXPECT_FALSE(app_.storeOpen);
    EXPECT_EQ(RunningStore(app_.State()), nullptr);
    EXPECT_EQ(files.files["A.CEW"][16], 0);
    EXPECT_TRUE(ui_.messages.empty());
}

// Adding a comment marks the document modified. Cancel leaves it open and Close returns false,
// while Yes saves it and closes it.
TEST_F(EditorAppTest, ClosingAModifiedDocumentAsksFirst) {
    ASSERT_TRUE(app_.Start());
    CRawView* view = app_.OpenDocumentFile(dir_.Write("a.vkr", test::TempDir::Read(kSample)));
    ASSERT_NE(view, nullptr);
    view->OnCommand(cmd::kAddComment);
    ui_.answers = {MsgResult::Cancel};
    EXPECT_FALSE(app_.Close(*view));
    EXPECT_EQ(ui_.messages.back().text, "Save changes to a.vkr?");
    ui_.answers = {MsgResult::Yes};
    EXPECT_TRUE(app_.Close(*view));
    EXPECT_TRUE(app_.Documents().empty());
    // Yes saved it: the new comment is in the file.
    VKEditorApp again(AppServices{ui_, settings_, block_, env_, clock_});
    ASSERT_TRUE(again.Start());
    CRawView* reopened = again.OpenDocumentFile(dir_.File("a.vkr"));
    ASSERT_NE(reopened, nullptr);
    // The count of 22 includes the comment added before the save.
    EXPECT_EQ(reopened->GetRawDoc().RecordCount(), 22);
}

// Answers are consumed in the order of the documents. Cancel on the third stops CloseAll before
// anything closes, so even the document answered No stays open with its change.
TEST_F(EditorAppTest, CancelAtExitClosesNothingAndKeepsTheDocumentsAnsweredNo) {
    ASSERT_TRUE(app_.Start());
    std::vector<std::string> paths;
    for (const char* name : {"a.vkr", "b.vkr", "c.vkr"}) {
        paths.push_back(dir_.Write(name, test::TempDir::Read(kSample)));
        ASSERT_NE(app_.OpenDocumentFile(paths.back()), nullptr);
        app_.Documents().back()->view->OnCommand(cmd::kAddComment);
    }
    ui_.answers = {MsgResult::No, MsgResult::Yes, MsgResult::Cancel};
    EXPECT_FALSE(app_.CloseAll());
    ASSERT_EQ(app_.Documents().size(), 3u);
    EXPECT_TRUE(app_.Documents()[0]->doc->IsModified());  // answered No, still open with its change
    EXPECT_FALSE(app_.Documents()[1]->doc->IsModified());  // answered Yes: saved
    EXPECT_FALSE(app_.closingAll);

    // Answered without Cancel, every document closes; "No" drops its changes.
    ui_.answers = {MsgResult::No, MsgResult::No};
    // b was saved in the first round and is no longer modified, so the two answers are used by a
    // and c alone.
    EXPECT_TRUE(app_.CloseAll());
    EXPECT_TRUE(app_.Documents().empty());
    EXPECT_EQ(test::TempDir::Read(paths[0]), test::TempDir::Read(kSample));
    // Only b, answered Yes earlier, differs from the sample on disk.
    EXPECT_NE(test::TempDir::Read(paths[1]), test::TempDir::Read(kSample));
    EXPECT_EQ(test::TempDir::Read(paths[2]), test::TempDir::Read(kSample));
}

// A file named relatively belongs to the folder it was named in, for good: entering the
// suite's data folder afterwards must not send its saves there.
TEST_F(EditorAppTest, ARelativeNameIsKeptAbsoluteAndTheFileIsNeverOpenedTwice) {
    // a.vkr is named relative to job while job is the working folder. The command-line open then
    // moves the working folder to the data folder, which holds an unrelated a.vkr.
    std::filesystem::create_directories(dir_.File("job/sub"));
    std::filesystem::create_directories(dir_.File("data"));
    const std::string a = dir_.Write("job/a.vkr", test::TempDir::Read(kSample));
    const std::string unrelated = dir_.Write("data/a.vkr", "unrelated\n");
    // The link makes identity a question of the file itself, so the same file must be recognised
    // even when its spelled path cannot be reduced to a's.
    std::filesystem::create_symlink(a, dir_.File("job/link.vkr"));
    env_.currentDir = dir_.File("job");
    env_.vars["VKSURVEY_ICADROOT"] = dir_.Path();
    ASSERT_TRUE(app_.Start());
    int activated = 0;
    // Only the third callback, the one run on activation, is given; it counts activations.
    app_.SetObserver({{}, {}, [&](CRawView&) { ++activated; }});
    app_.OpenCommandLine(ParseCommandLine({"\"a.vkr\""}));
    ASSERT_EQ(app_.Documents().size(), 1u);
    ASSERT_EQ(env_.currentDir, dir_.File("data"));
    CRawView* view = app_.Documents()[0]->view.get();
    EXPECT_EQ(view->GetRawDoc().GetPathName(), a);
    EXPECT_EQ(app_.RecentFiles(), std::vector<std::string>{a});

    env_.currentDir = dir_.File("job/sub");
    // The five spellings are: relative from job/sub, relative with doubled slashes and dots,
    // absolute, absolute with // and ./, and through the link.
    for (const std::string& spelling : {std::string("../a.vkr"), std::string(".//..//sub/../a.vkr"), a,
                                        dir_.Path() + "//job/./a.vkr", std::string("../link.vkr")}) {
        EXPECT_EQ(app_.OpenDocumentFile(spelling), view) << spelling;
    }
    EXPECT_EQ(app_.Documents().size(), 1u);
    // All five reopenings return the first view, and the activation count matches them.
    EXPECT_EQ(activated, 5);

    view->OnCommand(cmd::kAddComment);
    ASSERT_TRUE(app_.Save(*view));
    // The save goes to the absolute path kept at open, not to the data folder that is now current.
    EXPECT_EQ(test::TempDir::Read(unrelated), "unrelated\n");
    const std::string saved = test::TempDir::Read(a);
    EXPECT_NE(saved, test::TempDir::Read(kSample));

    // Nor does Save As put a second document on it.
    CRawView* untitled = app_.NewDocument(DocKind::Raw);
    // The scripted file name answers the Save As dialog. It resolves through the link to the file
    // already open, so the save is refused and the untitled document stays untitled.
    ui_.fileNames = {"../link.vkr"};
    EXPECT_FALSE(app_.SaveAs(*untitled));
    EXPECT_NE(ui_.messages.back().text.find("open in another window"), std::string::npos);
    EXPECT_EQ(test::TempDir::Read(a), saved);
    EXPECT_TRUE(untitled->GetRawDoc().GetPathName().empty());
}

// Keys written with their modifiers in one order ("Alt+Ctrl+P" is "Ctrl+Alt+P").
std::string KeyName(const std::string& keys) {
    // The name is split at each '+', the modifiers are sorted, and the last piece is kept as the
    // key. Both "Ctrl+Alt+P" and "Alt+Ctrl+P" give "Alt+Ctrl+P".
    std::vector<std::string> parts;
    size_t start = 0;
    // Searching from position 1, and then from start+1, keeps a '+' key from being taken as a
    // separator. "Ctrl++" gives the parts {Ctrl} and the key "+".
    for (size_t plus = keys.find('+', 1); plus != std::string::npos; plus = keys.find('+', start + 1)) {
        parts.push_back(keys.substr(start, plus - start));
        start = plus + 1;
    }
    const std::string key = keys.substr(start);
    std::sort(parts.begin(), parts.end());
    std::string name;
    for (const std::string& p : parts) name += p + "+";
    return name + key;
}

// The shared accelerators and those of each document kind's menu state, the kinds not yet
// available included, bind every key to one command only.
TEST(Resources, NoMenuStateBindsAKeyTwice) {
    // The shared resource 128 is checked on its own, and each document type's resource is checked
    // together with it.
    std::vector<int> states = {128};
    for (const DocType& type : DocTypes()) states.push_back(type.resourceId);
    for (int state : states) {
        std::map<std::string, int> bound;
        const std::vector<int> resources = state == 128 ? std::vector<int>{128} : std::vector<int>{128, state};
        for (int resource : resources)
            for (const Accelerator& a : AcceleratorResource(resource))
                EXPECT_TRUE(bound.emplace(KeyName(a.keys), a.id).second) << a.keys << " in menu state " << state;
    }
}

// In every menu state each menu title has a letter of its own that no Alt accelerator uses;
// titles keep the letter they were given where it is free.
TEST(Resources, EveryMenuTitleHasAFreeMnemonic) {
    // Only keys of the form "Alt+" plus one character take a letter. For state 128 the shared
    // resource is read twice, which the set absorbs.
    std::vector<int> states = {128};
    for (const DocType& type : DocTypes()) states.push_back(type.resourceId);
    for (int state : states) {
        std::set<char> letters;
        for (int resource : {128, state}) {
            for (const Accelerator& a : AcceleratorResource(resource)) {
                const std::string keys = a.keys;
                if (keys.size() == 5 && keys.rfind("Alt+", 0) == 0) letters.insert(keys[4]);
            }
        }
        const std::vector<std::string> titles = MenuBarTitles(state);
        ASSERT_EQ(titles.size(), MenuResource(state).size());
        for (size_t i = 0; i < titles.size(); ++i) {
            const char letter = MnemonicOf(titles[i]);
            // A result of 0 would mean the title has no mnemonic.
            EXPECT_NE(letter, 0) << titles[i];
            EXPECT_TRUE(letters.insert(letter).second) << titles[i] << " in menu state " << state;
            // Where the title's original letter survived, the title is unchanged.
            if (MnemonicOf(MenuResource(state)[i].text) == letter) {
                EXPECT_EQ(titles[i], MenuResource(state)[i].text);
            }
        }
    }
    // The raw data menus: Alt+I and Alt+V add Elevations, so Insert and View choose again.
    const std::vector<std::string> raw = MenuBarTitles(129);
    // 129 is the raw data menu state, as DocTypeForPath below shows for a .VKR path.
    EXPECT_EQ(raw[0], "&File");
    EXPECT_NE(MnemonicOf(raw[3]), 'I');
    EXPECT_NE(MnemonicOf(raw[6]), 'V');
}

// Menu ids are gathered from every nesting level, and items with id 0 are passed over.
TEST(Resources, EveryRawCommandHasAMenuItemAndTheToolbarsHoldTheirButtons) {
    std::vector<int> ids;
    // A std::function is used so the lambda can call itself through the reference it captures.
    std::function<void(const std::vector<MenuItem>&)> collect = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& m : items) {
            if (m.id) ids.push_back(m.id);
            collect(m.children);
        }
    };
    collect(MenuResource(129));
    for (int id : {cmd::kAddInstrumentPoint, cmd::kInsertComment, cmd::kUndo, cmd::kRedo, cmd::kDelete,
                   cmd::kClear, cmd::kValidateRawRecords, cmd::kAddToolbar, cmd::kInsertToolbar})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    ASSERT_EQ(Toolbars().size(), 6u);
    EXPECT_EQ(Toolbars()[1].caption, std::string("Add Toolbar"));
    EXPECT_EQ(Toolbars()[1].buttons.size(), 13u);
    // The extension matches regardless of case.
    EXPECT_EQ(DocTypeForPath("/x/Y.VKR")->resourceId, 129);
    EXPECT_EQ(DocTypeOf(DocKind::Template).GetField(DocType::kFilterName), "Vekor Template File (*.ctp)");
}

// A file with a bad header opens untitled and does not head the recent list. Saving must therefore
// ask for a new name and must never write to the original path.
TEST_F(EditorAppTest, AFileWithABadHeaderOpensUntitledSoSaveNeverReplacesIt) {
    ASSERT_TRUE(app_.Start());
    const std::string bytes = "6 not a header\r\n6 a comment the surveyor wants to keep\r\n";
    const std::string path = dir_.Write("job.vkr", bytes);
    CRawView* view = app_.OpenDocumentFile(path);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_NE(ui_.messages[0].text.find("ERROR: Bad Header Record.\nThe first line of \"job.vkr\""), std::string::npos);
    CRawDoc& doc = view->GetRawDoc();
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_NE(doc.GetTitle(), "");
    EXPECT_NE(doc.GetTitle(), "job.vkr");
    EXPECT_TRUE(app_.RecentFiles().empty() || app_.RecentFiles().front() != path);

    doc.AppendNewRecord(RawType::kComment);
    // No file name is scripted, so the dialog acts as cancelled and the file on disk is untouched.
    EXPECT_FALSE(app_.Save(*view));  // asks for a name; the user cancels
    EXPECT_EQ(test::TempDir::Read(path), bytes);
    ui_.fileNames.push_back(dir_.File("new.vkr"));
    EXPECT_TRUE(app_.Save(*view));
    // The original file stays as it was even after the save under the new name.
    EXPECT_EQ(test::TempDir::Read(path), bytes);
    EXPECT_EQ(doc.GetPathName(), dir_.File("new.vkr"));
}

}  // namespace
}  // namespace vk
