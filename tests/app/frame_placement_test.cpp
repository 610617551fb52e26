// Where the main frame goes at start when its stored rectangle is partly or wholly off the
// screens.

#include "app/frame_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace vk {
namespace {

// Only the position and the size are set; every other field keeps its default.
WindowPlacement Frame(int x, int y, int cx, int cy) {
    WindowPlacement p;
    p.x = x;
    p.y = y;
    p.cx = cx;
    p.cy = cy;
    return p;
}

TEST(FramePlacement, AFrameWhoseTitleBarNoScreenShowsIsMovedOntoOne) {
    // A laptop screen with a panel at the top, and a second screen to its right.
    const std::vector<ScreenArea> two = {{0, 24, 1920, 1056}, {1920, 0, 1280, 1024}};
    const std::vector<ScreenArea> one = {two[0]};
    // In the worked cases, the unplugged second screen puts x at 1920−800=1120 and y at the top of
    // the work area, 24. A title strip below the bottom gives y = 24+1056−600 = 480. A frame
    // larger than the screen, or one with damaged values, is clamped to the work area. With no
    // screens the frame is left as it was.
    struct Case {
        const char* what;
        std::vector<ScreenArea> screens;
        WindowPlacement stored;
        WindowPlacement placed;
    } cases[] = {
        {"on the first screen", two, Frame(100, 50, 800, 600), Frame(100, 50, 800, 600)},
        {"on the second screen", two, Frame(2000, 10, 800, 600), Frame(2000, 10, 800, 600)},
        {"across both, title on one", two, Frame(1800, 100, 800, 600), Frame(1800, 100, 800, 600)},
        {"title bar under the panel", two, Frame(100, 0, 800, 600), Frame(100, 24, 800, 600)},
        {"title bar above every screen", one, Frame(300, -20, 800, 600), Frame(300, 24, 800, 600)},
        {"second screen unplugged", one, Frame(2000, 10, 800, 600), Frame(1120, 24, 800, 600)},
        {"only a sliver on the left", one, Frame(-790, 100, 800, 600), Frame(0, 100, 800, 600)},
        {"title strip below the bottom", one, Frame(100, 1070, 800, 600), Frame(100, 480, 800, 600)},
        {"larger than the screen", one, Frame(-50, -40, 2500, 1500), Frame(0, 24, 1920, 1056)},
        {"damaged values", one, Frame(INT_MAX, INT_MIN, INT_MAX, 600), Frame(0, 24, 1920, 600)},
        {"no screens known", {}, Frame(-5000, -5000, 800, 600), Frame(-5000, -5000, 800, 600)},
    };
    for (const Case& c : cases) {
        const WindowPlacement p = PlaceOnScreens(c.stored, c.screens);
        // The four numbers are compared as one vector, so a failure shows all of them together.
        EXPECT_EQ(std::vector<int>({p.x, p.y, p.cx, p.cy}),
                  std::vector<int>({c.placed.x, c.placed.y, c.placed.cx, c.placed.cy}))
            << c.what;
    }
}

}  // namespace
}  // namespace vk
