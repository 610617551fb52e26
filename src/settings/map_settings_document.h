#pragma once
// What the Map Check File Settings dialog reads from and writes to an open map check file: its
// header (job information, description length, options mask) and its edit switches.

#include <string>

namespace vk {

struct MapFileSettings {
    // Header. The version is shown only.
    std::string job, operatorName, date, note, version;
    int descLen = 20;
    int options = 63;  // the MapFileOptions mask, bit 0 first
    // Edit switches.
    bool editCode = true, editDesc = true, descFilter = false;
    std::string descTable;

    bool operator==(const MapFileSettings&) const = default;
};

class MapSettingsDocument {
public:
    virtual ~MapSettingsDocument() = default;
    // How the dialog's selector names the file: its title, or its path when it has none.
    [[nodiscard]] virtual std::string Title() const = 0;
    [[nodiscard]] virtual MapFileSettings Settings() const = 0;
    // The longest description the file holds: its description length cannot go below it.
    [[nodiscard]] virtual int LongestDescription() const = 0;
    // Writes changed settings into the file's header and switches, marks it modified and lays
    // out its view's columns again; nothing happens when settings equal Settings().
    virtual void ApplySettings(const MapFileSettings& settings) = 0;
};

}  // namespace vk
