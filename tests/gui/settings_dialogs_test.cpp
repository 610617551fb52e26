// The settings and colour dialogs as a user meets them: opened from their menu commands with
// real keys, changed with real clicks and keys, and what OK leaves in the files, the views and
// the settings read at the next start.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/editor_app.h"
#include "core/raw_doc.h"
#include "editing/command_ids.h"
#include "editing/raw_grid.h"
#include "editing/raw_view.h"
#include "gui/color_picker_dialog_widget.h"
#include "gui/grid_widget.h"
#include "gui/main_window.h"
#include "gui/map_file_settings_dialog_widget.h"
#include "gui/qt_ui.h"
#include "gui/record_color_dialog_widget.h"
#include "modal_script.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/settings_store.h"
#include "platform/shared_block.h"
#include "settings/map_file_settings_dialog.h"
#include "support/temp_dir.h"

namespace vk {
namespace {

using test::ModalScript;

// The sample raw data file from the source tree. Each test copies it into a temporary directory,
// so no test changes it.
const std::string kSample = VK_SOURCE_DIR "/examples/closed_traverse.vkr";

// Finds a child widget by object name. A missing child fails the test but still returns null, so
// helpers that use the child check for null first.
template <class W>
W* Child(QWidget* parent, const char* name) {
    W* child = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Makes a modal window the active one, as the desktop does when it opens, so that the focus
// moves inside it.
void Activate(QWidget* modal) { QApplication::setActiveWindow(modal); }

// Clicks with a real mouse event, so the button's clicked handling runs just as for a user.
void Click(QWidget* parent, const char* name) {
    if (auto* button = Child<QPushButton>(parent, name)) QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces a line edit's text by typing, as a user would after selecting it.
void TypeInto(QWidget* parent, const char* name, const QString& text) {
    auto* edit = Child<QLineEdit>(parent, name);
    if (!edit) return;
    edit->setFocus();
    // Selecting everything first makes the typed keys replace the old text instead of adding to
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Clicks the button of a message box whose text, without its mnemonic, is `text`.
void Answer(QWidget* box, const QString& text) {
    // Mnemonic ampersands are removed before comparing, so "&No" matches "No". Every matching
    // button is clicked, not just the first.
    for (auto* button : box->findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == text) button->click();
}

class SettingsDialogs : public testing::Test {
protected:
    // A fixed clock keeps dates that the dialogs fill in the same on every run.
    SettingsDialogs() : clock_("01/02/26") {}

    // Starts the editor on copies of the sample, one per name.
    void Start(const std::vector<std::string>& names) {
        // The application and every later VKEditorApp share the same in-memory settings, shared
        // block, environment and clock, which lets a later start read what an earlier one saved.
        app_ = std::make_unique<VKEditorApp>(AppServices{ui_, settings_, block_, env_, clock_});
        ASSERT_TRUE(app_->Start());
        window_ = std::make_unique<MainWindow>(*app_, ui_, settings_);
        // The main window is handed to QtUi so that dialogs opened by commands are parented to it.
        ui_.SetMainWindow(window_.get());
        std::vector<std::string> files;
        for (const std::string& name : names) files.push_back(dir_.Write(name, test::TempDir::Read(kSample)));
        app_->OpenCommandLine(files);
        window_->show();
        // Showing, activating and waiting for the window to be exposed must all happen first, so
        // that key presses sent to the grid are delivered.
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Views are indexed in the order the files were opened, and at() fails on an index beyond the
    // open documents.
    CRawView& View(size_t i) { return *app_->Documents().at(i)->view; }
    GridWidget* ActiveGrid() { return window_->GridOf(*app_->ActiveView()); }
    // Closes the editor as the user would, answering No to any unsaved-changes question.
    void Quit() {
        ModalScript dontSave([](QWidget* box) { Answer(box, QStringLiteral("No")); });
        ASSERT_TRUE(window_->close());
        // The window is released before the application it was built on.
        window_.reset();
        app_.reset();
    }
    // The user defaults the editor reads at its next start.
    UserDefaults NextStartDefaults() {
        // A second application started on the same settings store reads back whatever the closed
        // one wrote there.
        VKEditorApp next(AppServices{ui_, settings_, block_, env_, clock_});
        EXPECT_TRUE(next.Start());
        return next.State().defaults;
    }

    QtUi ui_;
    MemorySettingsStore settings_;
    MemorySharedBlock block_;
    FakeEnv env_;
    FixedClock clock_;
    test::TempDir dir_;
    std::unique_ptr<VKEditorApp> app_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(SettingsDialogs, RawDataFileSettingsChangesTheFileAndItsCaptionsAtOnce) {
    Start({"a.vkr", "b.vkr"});
    CRawView& b = View(1);
    // Moving to record 10 in b makes the header captions follow that record's type, so column 5
    // reads "Horz.Angle".
    b.GoToRecordCell(10, 1, true);  // an instrument point
    ASSERT_EQ(b.HeaderCaption(5), "Horz.Angle");
    bool refused = false;
    ModalScript settings([&](QWidget* dialog) {
        Activate(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vekor Editor - Raw Data File Settings"));
        auto* entries = Child<QComboBox>(dialog, "entries");
        // The entries list holds three items, one more than the open files. Because b is active,
        // its entry is selected and labelled "Current File", and the "today" box stays hidden for
        // a file that already exists.
        EXPECT_EQ(entries->count(), 3);
        EXPECT_EQ(entries->currentText(), QStringLiteral("b.vkr"));
        EXPECT_EQ(Child<QLabel>(dialog, "entryLabel")->text(), QStringLiteral("Current File"));
        EXPECT_FALSE(Child<QCheckBox>(dialog, "today")->isVisible());
        // The file's long note shows its beginning, not its end.
        EXPECT_EQ(Child<QLineEdit>(dialog, "note")->cursorPosition(), 0);

        Click(dialog, "travAngles");
        EXPECT_EQ(Child<QPushButton>(dialog, "travAngles")->text(), QStringLiteral("Azimuths"));
        EXPECT_TRUE(Child<QPushButton>(dialog, "setDefaults1")->isEnabled());
        // The job field holds 15 characters, so the longer text typed here is cut to its first 15.
        TypeInto(dialog, "job", QStringLiteral("NEWJOB-LONGER-THAN-FIFTEEN"));
        // The description length is checked when the field is left: the file's longest
        // description is longer than 5.
        ModalScript refusal([&](QWidget* box) {
            refused = qobject_cast<QMessageBox*>(box)->text().startsWith(
                QStringLiteral("This file contains descriptions with lengths exceeding 5 characters."));
            Answer(box, QStringLiteral("OK"));
        });
        // Leaving the length field with Tab triggers the check. The refusal box is answered OK,
        // and the field returns to the file's 20.
        TypeInto(dialog, "descLength", QStringLiteral("5"));
        QTest::keyClick(Child<QLineEdit>(dialog, "descLength"), Qt::Key_Tab);
        EXPECT_EQ(Child<QLineEdit>(dialog, "descLength")->text(), QStringLiteral("20"));
        Click(dialog, "ok");
    });
    QTest::keyClick(ActiveGrid(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(settings.Ran());
    EXPECT_TRUE(refused);

    CRawDoc& doc = b.GetRawDoc();
    EXPECT_EQ(doc.Header()->Str(RawField::Job), "NEWJOB-LONGER-T");  // the field takes 15
    // The traverse-angle setting reads 1 after a single click on its button, which also changes
    // the column 5 caption in the view and in the grid at once.
    EXPECT_EQ(doc.Header()->settings[kTravAngles], 1);
    EXPECT_EQ(doc.Header()->descWidth, 20);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(b.HeaderCaption(5), "Azimuth");
    EXPECT_EQ(ActiveGrid()->Grid()->GetCellText(0, 5), "Azimuth");
    // Only the file chosen in the dialog is changed, and the other open file stays unmodified.
    EXPECT_FALSE(View(0).GetRawDoc().IsModified());
}

TEST_F(SettingsDialogs, OtherOptionsAppliesOnItsOwnOk) {
    Start({"a.vkr"});
    ModalScript settings([&](QWidget* dialog) {
        // The nested script answers the Other Edit Options window that opens from inside the
        // settings dialog.
        ModalScript other([](QWidget* options) {
            EXPECT_EQ(options->windowTitle(), QStringLiteral("Other Edit Options"));
            QTest::mouseClick(Child<QCheckBox>(options, "default2"), Qt::LeftButton);  // Foresight ID
            Click(options, "ok");
        });
        Click(dialog, "otherOptions");
        EXPECT_TRUE(other.Ran());
        // The outer dialog is cancelled, yet the default set in the inner window has already been
        // applied by that window's own OK. It goes to the application defaults only, leaving the
        // open document's value untouched.
        Click(dialog, "cancel");
    });
    window_->RunCommand(cmd::kFileSettings);
    EXPECT_TRUE(settings.Ran());
    EXPECT_FALSE(View(0).GetRawDoc().defForesight);
    EXPECT_TRUE(app_->State().defaults.defForesight);
}

TEST_F(SettingsDialogs, DefaultsChangedInTheDialogAreWrittenAtExitAndReadAtTheNextStart) {
    Start({"a.vkr"});
    ModalScript settings([&](QWidget* dialog) {
        auto* entries = Child<QComboBox>(dialog, "entries");
        entries->setFocus();
        // Home selects the first entry, "New File". Changes there edit the defaults for new files
        // instead of the open file, which stays unmodified.
        QTest::keyClick(entries, Qt::Key_Home);
        EXPECT_EQ(Child<QLabel>(dialog, "entryLabel")->text(), QStringLiteral("New File"));
        EXPECT_TRUE(Child<QCheckBox>(dialog, "today")->isVisible());
        Click(dialog, "distUnit");
        TypeInto(dialog, "operator", QStringLiteral("SURVEYOR"));
        TypeInto(dialog, "descLength", QStringLiteral("32"));
        Click(dialog, "ok");
    });
    window_->RunCommand(cmd::kFileSettings);
    ASSERT_TRUE(settings.Ran());
    EXPECT_FALSE(View(0).GetRawDoc().IsModified());
    // Quitting writes the changed defaults into the shared settings store, and the next start
    // reads them back.
    Quit();

    const UserDefaults next = NextStartDefaults();
    EXPECT_EQ(next.fileSettings[kDistUnit], 0);
    EXPECT_EQ(next.operatorName, "SURVEYOR");
    EXPECT_EQ(next.descLen, 32);
    // A file made at the next start takes them.
    VKEditorApp again(AppServices{ui_, settings_, block_, env_, clock_});
    ASSERT_TRUE(again.Start());
    // A document made by the restarted application takes the saved defaults for distance unit,
    // operator name and description width.
    CRawView* made = again.NewDocument(DocKind::Raw);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRawDoc().Header()->settings[kDistUnit], 0);
    EXPECT_EQ(made->GetRawDoc().Header()->Str(RawField::OperatorName), "SURVEYOR");
    EXPECT_EQ(made->GetRawDoc().Header()->descWidth, 32);
    EXPECT_TRUE(again.CloseAll());
}

TEST_F(SettingsDialogs, RecordColorRecoloursEveryOpenViewAndTheChoiceSurvivesARestart) {
    Start({"a.vkr", "b.vkr"});
    const int elevationRow = 6;
    // Row 6 is an elevation record whose colour is changed. Row 7, a reference bearing, shows that
    // other record types keep their colour.
    ASSERT_EQ(View(0).GetRecordType(elevationRow), RawType::kElevation);
    ASSERT_EQ(View(0).GetRecordType(7), RawType::kReferenceBearing);
    bool pickerFocus = false;
    ModalScript colours([&](QWidget* modal) {
        auto* dialog = qobject_cast<RecordColorDialogWidget*>(modal);
        ASSERT_NE(dialog, nullptr);
        Activate(dialog);
        EXPECT_EQ(dialog->Kinds()->currentText(), QStringLiteral("Raw Data File"));
        ColourList* list = dialog->List(0);
        EXPECT_TRUE(list->isVisible());
        EXPECT_FALSE(dialog->List(1)->isVisible());
        list->setFocus();
        // Tab moves between rows of the colour list, so five presses from the first row reach row
        // 5, the elevation entry.
        for (int i = 0; i < 5; ++i) QTest::keyClick(list, Qt::Key_Tab);  // down to "Elevation"
        EXPECT_EQ(list->currentRow(), 5);
        ModalScript picker([&](QWidget* p) {
            auto* pick = qobject_cast<ColorPickerDialogWidget*>(p);
            ASSERT_NE(pick, nullptr);
            Activate(pick);
            EXPECT_EQ(pick->windowTitle(), QStringLiteral("Color Elevation"));
            // The picker opens with focus on the button of the current colour, here button 5.
            pickerFocus = pick->Button(5)->hasFocus();  // 0x808000, the current colour
            QTest::mouseClick(pick->Button(0), Qt::LeftButton);
            QTest::mouseClick(pick->OkButton(), Qt::LeftButton);
        });
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_TRUE(picker.Ran());
        Activate(dialog);
        // The list cell shows the colour picked from button 0, QColor(255, 0, 0), before the
        // dialog is confirmed.
        EXPECT_EQ(list->item(5, 1)->background().color(), QColor(255, 0, 0));
        // Tab after the last row reaches O&K.
        for (int i = 5; i < list->rowCount(); ++i) QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_TRUE(dialog->OkButton()->hasFocus());
        QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
    });
    QTest::keyClick(ActiveGrid(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(colours.Ran());
    EXPECT_TRUE(pickerFocus);
    for (size_t v = 0; v < 2; ++v) {
        // Both open views are redrawn. Elevation cells now carry 0x0000FF, while the reference
        // bearing row keeps 0xFF0000.
        EXPECT_EQ(View(v).Grid().DrawCell(elevationRow, 1).textColour, 0x0000FFu);
        EXPECT_EQ(View(v).Grid().DrawCell(7, 1).textColour, 0xFF0000u);
    }
    Quit();
    // The new colour is saved at exit under kColourE and read at the next start.
    EXPECT_EQ(NextStartDefaults().colours[kColourE], 0x0000FFu);
}

TEST_F(SettingsDialogs, MapCheckFileSettingsEditsTheMapDefaults) {
    AppState app;
    // The map check dialog model is built directly on a bare AppState and run through QtUi,
    // without starting the editor or opening a file.
    MapFileSettingsDialog model(app, ui_, clock_, {}, "");
    ModalScript run([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Vekor Editor - Map Check File Settings"));
        EXPECT_EQ(Child<QLineEdit>(dialog, "job")->text(), QStringLiteral("Job"));
        // One click on the curve definition button changes its caption to "Ar&c", mnemonic
        // included.
        Click(dialog, "curveDef");
        EXPECT_EQ(Child<QPushButton>(dialog, "curveDef")->text(), QStringLiteral("Ar&c"));
        TypeInto(dialog, "note", QStringLiteral("EAST BOUNDARY"));
        // Clicking "today" clears it, which enables the date field for a typed date and leaves
        // dateToday false after OK.
        QTest::mouseClick(Child<QCheckBox>(dialog, "today"), Qt::LeftButton);
        EXPECT_TRUE(Child<QLineEdit>(dialog, "date")->isEnabled());
        Click(dialog, "ok");
    });
    EXPECT_EQ(ui_.RunDialog(model), DialogResult::Ok);
    EXPECT_EQ(app.defaults.mapOptions, 31);
    EXPECT_EQ(app.defaults.mapNote, "EAST BOUNDARY");
    EXPECT_FALSE(app.defaults.dateToday);
}

}  // namespace
}  // namespace vk
