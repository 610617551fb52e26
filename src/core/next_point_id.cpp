/*
 * Returns the identifier after s, carrying leftwards like an odometer through digits and letters
 * of each case.
 */
#include "core/next_point_id.h"

namespace vk {

std::string NextPointId(const std::string& s, size_t limit) {
    std::string out = s;
    for (size_t i = out.size(); i-- > 0;) {
        char& c = out[i];
        if ((c >= '0' && c <= '8') || (c >= 'A' && c <= 'Y') || (c >= 'a' && c <= 'y')) {
            ++c;
            return out;
        }
        if (c == '9') c = '0';
        else if (c == 'Z') c = 'A';
        else if (c == 'z') c = 'a';
        // Reached when the walk passes the first character: "99" with limit 10 gives "100".
        if (i == 0 && out.size() < limit) return "1" + out;
    }
    return out;
}

}  // namespace vk
