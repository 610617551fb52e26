#include "platform/shared_block.h"

#include <algorithm>
#include <cstring>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vk {

// ---- SystemSharedBlock ----

SystemSharedBlock::SystemSharedBlock(std::string name) : name_(std::move(name)) {}

SystemSharedBlock::~SystemSharedBlock() {
    if (publisher_)
        Withdraw();
    else
        Detach();
}

#if defined(_WIN32)

// On Windows the suite publishes the block as a named file mapping (OpenFileMapping with full
// access, MapViewOfFile). The program is built and tested on Linux; until the Windows build
// exists no block is ever found there, which the program treats as "no suite running".
bool SystemSharedBlock::Attach() {
    return false;
}
bool SystemSharedBlock::Read(SuiteBlockBytes&) const {
    return false;
}
bool SystemSharedBlock::Write(const SuiteBlockBytes&) {
    return false;
}
void SystemSharedBlock::Detach() {}
bool SystemSharedBlock::Publish() {
    return false;
}
void SystemSharedBlock::Withdraw() {}
bool SystemSharedBlock::StillWhole() const {
    return false;
}

#else

namespace {

std::string PosixName(const std::string& name) {
    return "/" + name;
}

// Maps a block that is already open as `fd`; nullptr when it is too small or cannot be mapped.
uint8_t* MapWhole(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0 || info.st_size < static_cast<off_t>(kSuiteBlockSize)) return nullptr;
    void* view = mmap(nullptr, kSuiteBlockSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    return view == MAP_FAILED ? nullptr : static_cast<uint8_t*>(view);
}

}  // namespace

bool SystemSharedBlock::Attach() {
    if (IsAttached()) return true;
    int fd = shm_open(PosixName(name_).c_str(), O_RDWR, 0);
    if (fd < 0) return false;
    uint8_t* view = MapWhole(fd);
    if (!view) {
        close(fd);
        return false;
    }
    fd_ = fd;
    view_ = view;
    return true;
}

// The mapping stays valid only while the object keeps its size; another process that shrinks
// it would make an access fault. The size is checked before every copy so a shrunken block
// counts as gone rather than ending the program.
bool SystemSharedBlock::StillWhole() const {
    struct stat info {};
    return view_ && fstat(fd_, &info) == 0 && info.st_size >= static_cast<off_t>(kSuiteBlockSize);
}

bool SystemSharedBlock::Read(SuiteBlockBytes& copy) const {
    if (!StillWhole()) return false;
    std::memcpy(copy.data(), view_, kSuiteBlockSize);
    return true;
}

bool SystemSharedBlock::Write(const SuiteBlockBytes& copy) {
    if (!StillWhole()) return false;
    std::memcpy(view_, copy.data(), kSuiteBlockSize);
    return true;
}

void SystemSharedBlock::Detach() {
    if (view_) munmap(view_, kSuiteBlockSize);
    if (fd_ >= 0) close(fd_);
    view_ = nullptr;
    fd_ = -1;
}

bool SystemSharedBlock::Publish() {
    if (IsAttached()) return false;
    const std::string posixName = PosixName(name_);
    int fd = shm_open(posixName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    // A new object is empty; growing it fills it with zeros.
    uint8_t* view =
        ftruncate(fd, static_cast<off_t>(kSuiteBlockSize)) == 0 ? MapWhole(fd) : nullptr;
    if (!view) {
        close(fd);
        shm_unlink(posixName.c_str());
        return false;
    }
    fd_ = fd;
    view_ = view;
    publisher_ = true;
    return true;
}

void SystemSharedBlock::Withdraw() {
    Detach();
    if (publisher_) shm_unlink(PosixName(name_).c_str());
    publisher_ = false;
}

#endif

// ---- MemorySharedBlock ----

bool MemorySharedBlock::Attach() {
    attached_ = bytes_ && bytes_->size() >= kSuiteBlockSize;
    return attached_;
}

bool MemorySharedBlock::Read(SuiteBlockBytes& copy) const {
    if (!attached_) return false;
    std::copy_n(bytes_->begin(), kSuiteBlockSize, copy.begin());
    return true;
}

bool MemorySharedBlock::Write(const SuiteBlockBytes& copy) {
    if (!attached_) return false;
    std::copy(copy.begin(), copy.end(), bytes_->begin());
    ++writes_;
    return true;
}

}  // namespace vk
