#pragma once
// One item of the job information printed at the top of every page: a label ("Job:") and
// the file's value for it.

#include <string>

namespace vk {

struct PrintField {
    std::string label;
    std::string value;
};

}  // namespace vk
