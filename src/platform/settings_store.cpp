/*
 * Keeps every setting in one map keyed by a (section, key) pair, each holding either an integer or
 * a text. Reads return the fallback when the entry is missing or holds the other kind. Writes
 * replace the entry whatever kind it held.
 */
#include "platform/settings_store.h"

namespace vk {

const MemorySettingsStore::Value* MemorySettingsStore::Find(std::string_view section,
                                                            std::string_view key) const {
    // The map's key is a pair of owned strings with the default comparison, so the views are
    // copied into one for the lookup.
    auto it = entries_.find(std::pair<std::string, std::string>(section, key));
    return it == entries_.end() ? nullptr : &it->second;
}

int32_t MemorySettingsStore::GetInt(std::string_view section, std::string_view key,
                                    int32_t fallback) const {
    const Value* value = Find(section, key);
    // A text stored under the key also yields the fallback.
    const int32_t* number = value ? std::get_if<int32_t>(value) : nullptr;
    return number ? *number : fallback;
}

std::string MemorySettingsStore::GetText(std::string_view section, std::string_view key,
                                         std::string_view fallback) const {
    const Value* value = Find(section, key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void MemorySettingsStore::WriteInt(std::string_view section, std::string_view key, int32_t value) {
    // operator[] creates the entry when missing, and assigning an integer replaces a text stored
    // there.
    entries_[{std::string(section), std::string(key)}] = value;
}

void MemorySettingsStore::WriteText(std::string_view section, std::string_view key,
                                    std::string_view value) {
    entries_[{std::string(section), std::string(key)}] = std::string(value);
}

std::string MemorySettingsStore::SuiteInstallDirectory() const {
    // A location longer than the limit reads as empty, the same as an uninstalled suite.
    return suiteLocation_.size() > kSuiteLocationMaxLength ? std::string() : suiteLocation_;
}

bool MemorySettingsStore::Has(std::string_view section, std::string_view key) const {
    return Find(section, key) != nullptr;
}

}  // namespace vk
