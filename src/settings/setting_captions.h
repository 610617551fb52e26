#pragma once
// The captions the settings dialogs' toggle buttons show for each value of a setting; a press
// moves the setting on to its next value.

#include "platform/file_settings.h"

namespace vk {

// How many values a file setting has (2, or 3 for traverse angles and vertical reference).
[[nodiscard]] int FileSettingValueCount(FileSetting which);
// The value after `value` (back to 0 after the last).
[[nodiscard]] int NextFileSettingValue(FileSetting which, int value);
// "&Grad"/"De&gree", "&Azimuth"/"Be&aring", "Horiz. Angles"/"Azimuths"/"Deflection Angles", ...
// Empty for a value the setting does not have.
[[nodiscard]] const char* FileSettingCaption(FileSetting which, int value);

// The distance component of raw edit options: 0 horizontal and vertical distance, 1 slope
// distance and vertical angle.
[[nodiscard]] const char* DistComponentCaption(int value);

// The sixth map check option: 0 curves by arc, 1 by chord.
[[nodiscard]] const char* CurveDefinitionCaption(int value);

}  // namespace vk
