#pragma once
// Store files in memory whose operations can be made to fail: opening or creating, or the n-th
// seek, read, write, flush or close from now on (once, or that one and every later one, as when
// a disk is full). A failing read or write moves half of its bytes.

#include <array>
#include <memory>
#include <string>

#include "store/store_file.h"

namespace vk::test {

class FaultyStoreFiles : public StoreFileSystem {
public:
    enum Op { kSeek, kRead, kWrite, kFlush, kClose, kOpCount };

    // Makes the n-th operation of the kind from now fail (n = 1: the next one).
    void Fail(Op op, int n = 1, bool andAfter = false) {
        failAt_[op] = count_[op] + n;
        failAfter_[op] = andAfter;
    }
    void Heal() { failAt_.fill(0); }
    [[nodiscard]] int Count(Op op) const { return count_[op]; }

    std::unique_ptr<StoreFile> OpenForUpdate(const std::string& name) override {
        if (failOpen) return nullptr;
        auto file = memory.OpenForUpdate(name);
        return file ? std::make_unique<File>(*this, std::move(file)) : nullptr;
    }
    std::unique_ptr<StoreFile> OpenForReading(const std::string& name) override {
        if (failOpen) return nullptr;
        auto file = memory.OpenForReading(name);
        return file ? std::make_unique<File>(*this, std::move(file)) : nullptr;
    }
    std::unique_ptr<StoreFile> Create(const std::string& name) override {
        if (failCreate) return nullptr;
        auto file = memory.Create(name);
        return file ? std::make_unique<File>(*this, std::move(file)) : nullptr;
    }

    MemoryStoreFiles memory;
    // A size every file claims to have, when not 0 (a file too large to keep in memory).
    uint64_t claimedSize = 0;
    bool failOpen = false;
    bool failCreate = false;

private:
    bool Fails(Op op) {
        const int n = ++count_[op];
        return failAt_[op] != 0 && (n == failAt_[op] || (failAfter_[op] && n > failAt_[op]));
    }

    class File : public StoreFile {
    public:
        File(FaultyStoreFiles& owner, std::unique_ptr<StoreFile> inner)
            : owner_(owner), inner_(std::move(inner)) {}
        bool Seek(uint64_t offset) override { return !owner_.Fails(kSeek) && inner_->Seek(offset); }
        size_t Read(void* buffer, size_t size) override {
            return owner_.Fails(kRead) ? inner_->Read(buffer, size / 2)
                                       : inner_->Read(buffer, size);
        }
        size_t Write(const void* buffer, size_t size) override {
            return owner_.Fails(kWrite) ? inner_->Write(buffer, size / 2)
                                        : inner_->Write(buffer, size);
        }
        uint64_t Size() override {
            return owner_.claimedSize ? owner_.claimedSize : inner_->Size();
        }
        bool Flush() override { return !owner_.Fails(kFlush) && inner_->Flush(); }
        bool Close() override { return inner_->Close() && !owner_.Fails(kClose); }

    private:
        FaultyStoreFiles& owner_;
        std::unique_ptr<StoreFile> inner_;
    };

    std::array<int, kOpCount> count_{};
    std::array<int, kOpCount> failAt_{};
    std::array<bool, kOpCount> failAfter_{};
};

}  // namespace vk::test
