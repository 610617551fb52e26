#pragma once
// The process environment the program consults: environment variables and the working
// directory. The system one reads the real process; tests use the fake.

#include <map>
#include <optional>
#include <set>
#include <string>

namespace vk {

class Env {
public:
    virtual ~Env() = default;
    // The value of an environment variable; nullopt when it is not set.
    [[nodiscard]] virtual std::optional<std::string> GetVar(const std::string& name) const = 0;
    // Makes `path` the working directory; false (and unchanged) when it cannot be entered.
    [[nodiscard]] virtual bool ChangeDir(const std::string& path) = 0;
    // The working directory; empty when it cannot be determined.
    [[nodiscard]] virtual std::string CurrentDir() const = 0;
};

class SystemEnv : public Env {
public:
    std::optional<std::string> GetVar(const std::string& name) const override;
    bool ChangeDir(const std::string& path) override;
    std::string CurrentDir() const override;
};

// An environment held in memory. Every directory can be entered except those listed in
// `missingDirs`; entering one changes only `currentDir`.
class FakeEnv : public Env {
public:
    std::optional<std::string> GetVar(const std::string& name) const override;
    bool ChangeDir(const std::string& path) override;
    std::string CurrentDir() const override { return currentDir; }

    std::map<std::string, std::string> vars;
    std::set<std::string> missingDirs;
    std::string currentDir = "/start";
};

}  // namespace vk
