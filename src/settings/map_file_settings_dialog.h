#pragma once
// "Vekor Editor - Map Check File Settings": the job information and description length, the six
// map check options and the edit switches of every open map check file and of the user
// defaults. OK writes each file's entry into it and entry 0 into the user defaults.

#include <memory>
#include <string>
#include <vector>

#include "settings/map_settings_document.h"
#include "settings/settings_dialog_model.h"

namespace vk {

class CRawView;
class Clock;
struct AppState;
struct UserDefaults;

struct MapSettingsValues {
    enum Group { kFileInfo, kMeasurement, kEditOptions, kGroupCount };

    MapFileSettings file;
    bool dateToday = false;  // entry 0 only

    // The members of a group taken from another entry (the version and the Today switch stay).
    void CopyGroup(int group, const MapSettingsValues& from);
    [[nodiscard]] static MapSettingsValues FromDefaults(const UserDefaults& d);
    bool operator==(const MapSettingsValues&) const = default;
};

enum class MapText { Job, Operator, Date, Note, DescTable };
// The six options, in the order of their bits.
enum class MapOption { AngleUnit, Direction, AzimDirection, DistUnit, FootDef, CurveDef };
inline constexpr int kMapOptionCount = 6;
enum class MapSwitch { CodeOff, DescriptionOff, Translate };

class MapFileSettingsDialog : public EntrySettingsDialog<MapSettingsValues> {
public:
    static constexpr const char* kName = "Map Check File Settings";

    // documents: the open map check files, in document order; startTitle: the title of the
    // file the dialog was opened from.
    MapFileSettingsDialog(AppState& app, Ui& ui, const Clock& clock, std::vector<MapSettingsDocument*> documents,
                          const std::string& startTitle);

    [[nodiscard]] const char* DialogName() const override { return kName; }
    [[nodiscard]] const char* Caption() const override { return "Vekor Editor - Map Check File Settings"; }

    [[nodiscard]] static size_t Limit(MapText field);
    [[nodiscard]] const std::string& Text(MapText field) const;
    bool SetText(MapText field, const std::string& text);
    [[nodiscard]] const std::string& Version() const { return Current().file.version; }

    [[nodiscard]] bool TodayShown() const { return DefaultSelected(); }
    [[nodiscard]] bool Today() const { return EntryValues(0).dateToday; }
    void SetToday(bool today);
    [[nodiscard]] bool DateEnabled() const { return !(DefaultSelected() && Today()); }

    [[nodiscard]] int Option(MapOption which) const;
    [[nodiscard]] const char* OptionCaption(MapOption which) const;
    [[nodiscard]] bool OptionEnabled(MapOption which) const;
    void ToggleOption(MapOption which);

    [[nodiscard]] bool Switch(MapSwitch which) const;
    void SetSwitch(MapSwitch which, bool on);

    [[nodiscard]] int DescLength() const { return Current().file.descLen; }
    [[nodiscard]] int MinDescLength() const { return minDescLength_.at(static_cast<size_t>(Selected())); }
    bool SetDescLengthText(const std::string& text);

    bool ChooseDescTable();

    bool Apply() override;

protected:
    void CopyGroup(int group, int from, int to) override;
    void StoreDefaultGroup(int group) override;

private:
    AppState& app_;
    const Clock& clock_;
    std::vector<MapSettingsDocument*> documents_;
    std::vector<int> minDescLength_;
};

// The map check view's settings command (its EditFileSettings): runs the dialog on every open
// map check file, starting on the view's own. True when OK applied it.
bool EditMapFileSettings(CRawView& view);

}  // namespace vk
