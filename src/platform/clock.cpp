/*
 * Formats the current local date for SystemClock, using the thread-safe localtime variant each
 * platform provides.
 */
#include "platform/clock.h"

#include <ctime>

namespace vk {

std::string SystemClock::Today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[16];
    std::size_t n = std::strftime(text, sizeof text, "%m/%d/%y", &local);
    return std::string(text, n);
}

}  // namespace vk
