// Other Edit Options: the new-record defaults of every open raw data file and of the user
// defaults, and the records added afterwards.

#include "settings/other_edit_options_dialog.h"

#include <gtest/gtest.h>

#include "settings/settings_fixture.h"

namespace vk {
namespace {

using test::SettingsTest;
using D = NewRecordDefault;

// The labels and explanations are looked up by the NewRecordDefault values from 0 up to the count,
// in the order kShown lists them.
TEST_F(SettingsTest, OtherEditOptionsListsEverySwitchWithItsExplanation) {
    const std::pair<const char*, const char*> kShown[] = {
        {"Backsight ID", "( Previous Instr.Point ID )"}, {"Horz. Angle", "( '0' - Instr.Points only )"},
        {"Foresight ID", "( Previous Foresight ID + 1)"}, {"Rod Height", "( Previous Rod Height )"},
        {"Code", "( Previous Code )"},                    {"Description", "( Previous Description )"},
        {"Vert. Angle", "( '90' - Foresights only )"}};
    for (int i = 0; i < kNewRecordDefaultCount; ++i) {
        EXPECT_STREQ(OtherEditOptionsDialog::Label(static_cast<D>(i)), kShown[i].first);
        EXPECT_STREQ(OtherEditOptionsDialog::Explanation(static_cast<D>(i)), kShown[i].second);
    }
}

// Foresight and Code are cleared on A's entry, and RodHeight is cleared on entry 0. Apply writes A
// and the defaults, while B and the other default values are left as they were.
TEST_F(SettingsTest, OtherEditOptionsAppliesToTheFilesNewRecordsAndTheDefaults) {
    CRawView& a = NewFile("A.vkr");
    CRawView& b = NewFile("B.vkr");
    AddRecord(a, cmd::kAddForesight, {{RawField::Foresight, "101"}, {RawField::Code, "TREE"}});
    OtherEditOptionsDialog d(app_, ui_, {&a, &b}, "A.vkr");
    d.SetValue(D::Foresight, false);
    d.SetValue(D::Code, false);
    d.Select(0);
    d.SetValue(D::RodHeight, false);
    // The flag is cleared so the next check shows that Apply set it.
    Doc(0).SetModifiedFlag(false);
    ASSERT_TRUE(d.Apply());

    EXPECT_TRUE(Doc(0).IsModified());
    EXPECT_FALSE(Doc(1).IsModified());
    EXPECT_FALSE(app_.defaults.defRodHeight);
    EXPECT_TRUE(app_.defaults.defForesight);
    // A's next foresight no longer copies the foresight ID or code of the record before it.
    const CRawRecord& next = AddRecord(a, cmd::kAddForesight);
    EXPECT_EQ(next.Str(RawField::Foresight), "");
    EXPECT_EQ(next.Str(RawField::Code), "");
    EXPECT_TRUE(Doc(1).defForesight);
}

// SaveAsDefault writes the group to the user defaults at once. SetDefaults reloads the whole group
// from those defaults, so Backsight returns to true and VertAngle stays false.
TEST_F(SettingsTest, OtherEditOptionsSaveAsDefaultAndSetDefaultsMoveTheWholeGroup) {
    CRawView& a = NewFile("A.vkr");
    OtherEditOptionsDialog d(app_, ui_, {&a}, "A.vkr");
    d.SetValue(D::VertAngle, false);
    d.SaveAsDefault(0);
    EXPECT_FALSE(app_.defaults.defVertAngle);
    d.SetValue(D::Backsight, false);
    d.SetDefaults(0);
    EXPECT_TRUE(d.Value(D::Backsight));
    EXPECT_FALSE(d.Value(D::VertAngle));
    // RestoreValues brings back the file's own values, discarding the loaded defaults.
    d.RestoreValues(0);
    EXPECT_TRUE(d.Value(D::VertAngle));
}

}  // namespace
}  // namespace vk
