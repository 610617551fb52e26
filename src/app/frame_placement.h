#pragma once
// Where the main frame goes at start: the frame rectangle stored at the last exit, unless that
// would leave its title bar where no screen shows it (a screen unplugged since, a resolution
// lowered, a damaged setting). Such a frame is moved onto a screen, and made no larger than it,
// so that it can always be seen and dragged.

#include <vector>

#include "settings/user_defaults_io.h"

namespace vk {

// The part of a screen windows may use (without the desktop's panels), in desktop pixels.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The height of the strip at the top of a frame that holds its title bar, and how much of its
// width must be on a screen to take hold of it.
inline constexpr int kTitleStripHeight = 32;
inline constexpr int kTitleGripWidth = 64;

// The frame rectangle (x, y, cx, cy) to use; screens in order of preference, the primary one
// first. A frame whose title strip lies on a screen is kept as it is; any other goes onto the
// screen it overlaps most (the first one when it overlaps none), as close to where it was as
// the screen allows.
[[nodiscard]] WindowPlacement PlaceOnScreens(const WindowPlacement& stored, const std::vector<ScreenArea>& screens);

}  // namespace vk
