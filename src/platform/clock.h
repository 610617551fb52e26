#pragma once
// The local date, as new file headers carry it.

#include <string>

namespace vk {

class Clock {
public:
    virtual ~Clock() = default;
    // Today's local date formatted "%m/%d/%y".
    [[nodiscard]] virtual std::string Today() const = 0;
};

class SystemClock : public Clock {
public:
    std::string Today() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(std::string today) : today_(std::move(today)) {}
    std::string Today() const override { return today_; }

private:
    std::string today_;
};

}  // namespace vk
