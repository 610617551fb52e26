#pragma once
// The user-settings store on QSettings. On Linux the user's settings are the INI file
// "<config folder>/Vekor Works/VKEditor.ini" (usually ~/.config), one INI group per section;
// on Windows they are the registry key HKEY_CURRENT_USER\Software\Vekor Works\VKEditor.
//
// The suite's installation directory is machine-wide. On Windows it is the registry value
// "Location" of HKEY_LOCAL_MACHINE\SOFTWARE\Vekor Works\VKSurvey for Windows\VKSurvey CAD
// (the suite is a 32-bit program, so its key lives in the 32-bit registry view). On Linux
// the same key is mirrored by an INI file readable by every user:
//
//     /etc/xdg/Vekor Works/VKSurvey for Windows.ini
//         [VKSurvey CAD]
//         Location=/opt/vksurvey
//
// (the folder is Qt's system settings folder, /etc/xdg on common distributions).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

class QSettings;

namespace vk {

class QtSettingsStore : public SettingsStore {
public:
    // The user's settings and the suite's machine-wide value at their usual places.
    QtSettingsStore();
    // Settings in the INI file `iniPath`; the suite's installation directory is read from the
    // INI file `suiteIniPath` (none when empty). Tests use this to stay away from the user's
    // real settings.
    explicit QtSettingsStore(const std::string& iniPath, const std::string& suiteIniPath = {});
    ~QtSettingsStore() override;
    QtSettingsStore(const QtSettingsStore&) = delete;
    QtSettingsStore& operator=(const QtSettingsStore&) = delete;

    // A stored value that reads as a decimal 32-bit integer; INI files keep no types, so a
    // text of digits serves as well as a written integer.
    int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const override;
    // Any stored value, as its text.
    std::string GetText(std::string_view section, std::string_view key,
                        std::string_view fallback) const override;
    void WriteInt(std::string_view section, std::string_view key, int32_t value) override;
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override;
    std::string SuiteInstallDirectory() const override;

    // Writes pending changes to the file (also done on destruction); false when the file
    // cannot be written.
    [[nodiscard]] bool Sync();
    // The file (or registry path) the settings live in.
    [[nodiscard]] std::string Location() const;
    // Where this machine keeps the suite's installation directory.
    [[nodiscard]] static std::string SystemSuiteSettingsPath();
    // The key of the installation directory inside the suite's settings.
    static constexpr const char* kSuiteLocationKeyPath = "VKSurvey CAD/Location";

private:
    std::unique_ptr<QSettings> settings_;
    // The suite's machine-wide settings; null when there are none to read.
    std::unique_ptr<QSettings> suite_;
};

}  // namespace vk
