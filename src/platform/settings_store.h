#pragma once
// The user-settings store: named sections of keys holding 32-bit integers or texts, as the
// desktop's settings registry keeps them, plus the one machine-wide value the program reads
// of the suite's installation. The Qt shell supplies the real store; tests use the in-memory one.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace vk {

// Where the program's own settings live: the current user's Software key, then these two
// levels (on Linux an INI file named after them under the user's config folder).
inline constexpr std::string_view kSettingsOrganization = "Vekor Works";
inline constexpr std::string_view kSettingsApplication = "VKEditor";

// The suite's installation directory is the text value "Location" of this machine-wide key.
inline constexpr std::string_view kSuiteLocationKey =
    "SOFTWARE\\Vekor Works\\VKSurvey for Windows\\VKSurvey CAD";
inline constexpr std::string_view kSuiteLocationValue = "Location";
// Longest installation directory accepted, in bytes; a longer value counts as missing.
inline constexpr size_t kSuiteLocationMaxLength = 999;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // A stored integer; `fallback` when the key is missing or does not hold an integer.
    [[nodiscard]] virtual int32_t GetInt(std::string_view section, std::string_view key,
                                         int32_t fallback) const = 0;
    // A stored text; `fallback` when the key is missing or does not hold a text.
    [[nodiscard]] virtual std::string GetText(std::string_view section, std::string_view key,
                                              std::string_view fallback) const = 0;
    virtual void WriteInt(std::string_view section, std::string_view key, int32_t value) = 0;
    virtual void WriteText(std::string_view section, std::string_view key,
                           std::string_view value) = 0;

    // The suite's installation directory (the machine-wide "Location" value); empty when the
    // suite is not installed or the value is longer than kSuiteLocationMaxLength.
    [[nodiscard]] virtual std::string SuiteInstallDirectory() const = 0;
};

// A store kept in memory: nothing is read from or written to the user's real settings.
class MemorySettingsStore : public SettingsStore {
public:
    using Value = std::variant<int32_t, std::string>;
    using Entries = std::map<std::pair<std::string, std::string>, Value>;

    int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const override;
    std::string GetText(std::string_view section, std::string_view key,
                        std::string_view fallback) const override;
    void WriteInt(std::string_view section, std::string_view key, int32_t value) override;
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override;
    std::string SuiteInstallDirectory() const override;

    // Sets (or, with an empty text, removes) the suite's installation directory.
    void SetSuiteInstallDirectory(std::string location) { suiteLocation_ = std::move(location); }
    [[nodiscard]] bool Has(std::string_view section, std::string_view key) const;
    // Every stored value, by section and key.
    [[nodiscard]] const Entries& All() const { return entries_; }

private:
    [[nodiscard]] const Value* Find(std::string_view section, std::string_view key) const;

    Entries entries_;
    std::string suiteLocation_;
};

}  // namespace vk
