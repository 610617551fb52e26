/*
 * Keeps a stored frame rectangle when its title strip lies on some screen, and otherwise fits it
 * onto the screen it overlaps most. Sums such as x + cx are taken in 64 bits so that stored values
 * cannot overflow int.
 */
#include "app/frame_placement.h"

#include <algorithm>
#include <cstdint>

namespace vk {

namespace {

// The length two spans [a, a + al) and [b, b + bl) share; 64-bit, as stored values may be
// anything.
int64_t Overlap(int64_t a, int64_t al, int64_t b, int64_t bl) {
    return std::max<int64_t>(0, std::min(a + al, b + bl) - std::max(a, b));
}

bool TitleOnScreen(const WindowPlacement& p, const ScreenArea& s) {
    // A frame narrower than the grip width needs its whole width on a screen; cx 40 needs an
    // overlap of 40, not 64.
    const int64_t grip = std::min<int64_t>(kTitleGripWidth, p.cx);
    return p.y >= s.y && int64_t{p.y} + kTitleStripHeight <= int64_t{s.y} + s.height &&
           Overlap(p.x, p.cx, s.x, s.width) >= grip;
}

int64_t Area(const WindowPlacement& p, const ScreenArea& s) {
    return Overlap(p.x, p.cx, s.x, s.width) * Overlap(p.y, p.cy, s.y, s.height);
}

int32_t Clamp(int64_t value, int64_t low, int64_t high) {
    return static_cast<int32_t>(std::clamp(value, low, std::max(low, high)));
}

}  // namespace

WindowPlacement PlaceOnScreens(const WindowPlacement& stored, const std::vector<ScreenArea>& screens) {
    if (screens.empty()) return stored;
    for (const ScreenArea& s : screens)
        if (TitleOnScreen(stored, s)) return stored;
    const ScreenArea* best = &screens.front();
    for (const ScreenArea& s : screens)
        if (Area(stored, s) > Area(stored, *best)) best = &s;
    WindowPlacement placed = stored;
    placed.cx = Clamp(stored.cx, 1, best->width);
    placed.cy = Clamp(stored.cy, 1, best->height);
    // The size is clamped first, so this upper bound leaves room for it: a screen 1000 wide at x 0
    // takes a 1200-wide frame at x 300 to cx 1000, x 0.
    placed.x = Clamp(stored.x, best->x, int64_t{best->x} + best->width - placed.cx);
    placed.y = Clamp(stored.y, best->y, int64_t{best->y} + best->height - placed.cy);
    return placed;
}

}  // namespace vk
