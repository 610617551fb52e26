#pragma once

namespace vk {

inline constexpr const char* kProgramName = "VKEditor";
inline constexpr const char* kVersionText = "1.1";
// The line the About box shows.
inline constexpr const char* kAboutLine = "Vekor Editor Version 1.1";

}  // namespace vk
