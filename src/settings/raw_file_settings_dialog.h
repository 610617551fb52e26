#pragma once
// "Vekor Editor - Raw Data File Settings": the job information, the eight measurement settings
// and the edit options of every open raw data file and of the user defaults, with "Other
// Options" for the new-record defaults. OK writes the settings into the files' headers and
// switches (asking first whether coordinates must be swapped when a file's coordinate order
// changes), and entry 0 into the user defaults; each file's view lays out its columns again.

#include <string>
#include <vector>

#include "platform/file_settings.h"
#include "settings/settings_dialog_model.h"

namespace vk {

class CRawDoc;
class CRawView;
class Clock;
struct AppState;
struct UserDefaults;

struct RawFileSettingsValues {
    enum Group { kFileInfo, kMeasurement, kEditOptions, kGroupCount };

    // File information. The version is shown only; dateToday belongs to entry 0.
    std::string job, operatorName, client, temperature, pressure, date, book, page, note, version;
    bool dateToday = false;
    FileSettings measurement = kDefaultFileSettings;
    // Edit options.
    bool editElev = true, editCode = true, editDesc = true;
    int descLen = 20;
    std::string descTable;
    bool descFilter = false;
    int distComponent = 1;

    // The members of a group taken from another entry (the version and the Today switch stay).
    void CopyGroup(int group, const RawFileSettingsValues& from);

    [[nodiscard]] static RawFileSettingsValues FromDefaults(const UserDefaults& d);
    [[nodiscard]] static RawFileSettingsValues FromDocument(const CRawDoc& doc);
    bool operator==(const RawFileSettingsValues&) const = default;
};

// The text fields of the dialog.
enum class RawText { Job, Operator, Client, Temperature, Pressure, Date, Book, Page, Note, DescTable };
// The check boxes of the edit options.
enum class RawSwitch { ElevationOff, CodeOff, DescriptionOff, Translate };

class RawFileSettingsDialog : public EntrySettingsDialog<RawFileSettingsValues> {
public:
    static constexpr const char* kName = "Raw Data File Settings";

    // views: the open raw data views, in document order; startTitle: the title of the document
    // the dialog was opened from.
    RawFileSettingsDialog(AppState& app, Ui& ui, const Clock& clock, std::vector<CRawView*> views,
                          const std::string& startTitle);

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] const char* Caption() const override { return "Vekor Editor - Raw Data File Settings"; }

    // Longest text each field takes.
    [[nodiscard]] static size_t Limit(RawText field);
    [[nodiscard]] const std::string& Text(RawText field) const;
    // False (after the platform's message) when the text is longer than its field.
    bool SetText(RawText field, const std::string& text);
    [[nodiscard]] const std::string& Version() const { return Current().version; }

    // "Today": shown while entry 0 is selected; while checked the date cannot be typed.
    [[nodiscard]] bool TodayShown() const { return DefaultSelected(); }
    [[nodiscard]] bool Today() const { return EntryValues(0).dateToday; }
    void SetToday(bool today);
    [[nodiscard]] bool DateEnabled() const { return !(DefaultSelected() && Today()); }

    // Measurement toggles: the value, its caption, whether the toggle can be pressed, a press.
    [[nodiscard]] int Setting(FileSetting which) const { return Current().measurement[which]; }
    [[nodiscard]] const char* SettingCaption(FileSetting which) const;
    [[nodiscard]] bool SettingEnabled(FileSetting which) const;
    void ToggleSetting(FileSetting which);

    [[nodiscard]] bool Switch(RawSwitch which) const;
    void SetSwitch(RawSwitch which, bool on);
    [[nodiscard]] int DistComponent() const { return Current().distComponent; }
    [[nodiscard]] const char* DistComponentText() const;
    void ToggleDistComponent();

    // The description length: the selected entry's, its least allowed value (0 for entry 0,
    // else the longest description in the file), and the field's text checked on leaving it.
    [[nodiscard]] int DescLength() const { return Current().descLen; }
    [[nodiscard]] int MinDescLength() const { return MinDescLengthOf(Selected()); }
    // Takes a typed description length; false (after the message) when it is refused.
    bool SetDescLengthText(const std::string& text);

    // "Desc Tbl": lets the user pick the table file; false when cancelled.
    bool ChooseDescTable();
    // "Other Options": runs "Other Edit Options" on the same files.
    void OtherOptions();

    bool Apply() override;

protected:
    void CopyGroup(int group, int from, int to) override;
    void StoreDefaultGroup(int group) override;

private:
    [[nodiscard]] int MinDescLengthOf(int entry) const;
    [[nodiscard]] std::string& TextRef(RawText field);
    // Asks about every file whose coordinate order changes; false when one was cancelled.
    // swap[i] says whether entry i + 1's coordinates are to be exchanged.
    [[nodiscard]] bool AskCoordinateSwaps(std::vector<bool>& swap);
    void ApplyToDocument(int entry, bool swapCoordinates);
    void ApplyToDefaults();

    AppState& app_;
    const Clock& clock_;
    std::vector<CRawView*> views_;
    std::vector<int> minDescLength_;
};

// The raw data view's settings command: runs the dialog on every open raw data file, starting
// on the view's own. True when OK applied it.
bool EditRawFileSettings(CRawView& view);

}  // namespace vk
