#pragma once
// The suite's shared settings block: a named piece of shared memory of kSuiteBlockSize bytes
// that the suite publishes while it runs. The program attaches to it at start-up, copies it
// into its private copy, and copies the private copy back over it at exit.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/app_state.h"

namespace vk {

// The name under which the suite publishes the block.
inline constexpr const char* kSuiteBlockName = "GL_Settings";

using SuiteBlockBytes = std::array<uint8_t, kSuiteBlockSize>;

class SharedBlock {
public:
    virtual ~SharedBlock() = default;

    // Opens the published block with full access and maps it for writing. False when none is
    // published, or when the published object is smaller than kSuiteBlockSize (it cannot be
    // the suite's block, and reading it whole would run past its end).
    [[nodiscard]] virtual bool Attach() = 0;
    [[nodiscard]] virtual bool IsAttached() const = 0;
    // Copies the block into `copy`; false, leaving `copy` alone, when not attached.
    [[nodiscard]] virtual bool Read(SuiteBlockBytes& copy) const = 0;
    // Copies `copy` over the block; false when not attached.
    [[nodiscard]] virtual bool Write(const SuiteBlockBytes& copy) = 0;
    // Unmaps the block; the block itself stays published.
    virtual void Detach() = 0;
};

// The block in the operating system's named shared memory: POSIX shm_open("/" + name) and
// mmap. The name is "GL_Settings" in the program; tests and the suite stand-in may choose
// another so they never meet a real suite.
class SystemSharedBlock : public SharedBlock {
public:
    explicit SystemSharedBlock(std::string name = kSuiteBlockName);
    // Detaches, and withdraws the block when this object published it.
    ~SystemSharedBlock() override;
    SystemSharedBlock(const SystemSharedBlock&) = delete;
    SystemSharedBlock& operator=(const SystemSharedBlock&) = delete;

    bool Attach() override;
    bool IsAttached() const override { return view_ != nullptr; }
    bool Read(SuiteBlockBytes& copy) const override;
    bool Write(const SuiteBlockBytes& copy) override;
    void Detach() override;

    // What the suite does: creates the block zero-filled and maps it, leaving this object
    // attached. False when a block of that name already exists or it cannot be created.
    [[nodiscard]] bool Publish();
    // Detaches and removes the name, when this object published it.
    void Withdraw();

    [[nodiscard]] const std::string& Name() const { return name_; }

private:
    [[nodiscard]] bool StillWhole() const;

    std::string name_;
    int fd_ = -1;
    uint8_t* view_ = nullptr;
    bool publisher_ = false;
};

// A block held in memory, for tests. It may be published with any number of bytes, so a
// damaged (short) block can be shown to be refused.
class MemorySharedBlock : public SharedBlock {
public:
    MemorySharedBlock() = default;  // nothing published
    explicit MemorySharedBlock(std::vector<uint8_t> published) : bytes_(std::move(published)) {}

    bool Attach() override;
    bool IsAttached() const override { return attached_; }
    bool Read(SuiteBlockBytes& copy) const override;
    bool Write(const SuiteBlockBytes& copy) override;
    void Detach() override { attached_ = false; }

    // The published bytes; nullopt when nothing is published.
    [[nodiscard]] const std::optional<std::vector<uint8_t>>& Published() const { return bytes_; }
    [[nodiscard]] int WriteCount() const { return writes_; }

private:
    std::optional<std::vector<uint8_t>> bytes_;
    bool attached_ = false;
    int writes_ = 0;
};

}  // namespace vk
