#pragma once
// The indexed record store of the suite: fixed-length records in data files and B-tree index
// files over them, each open file addressed by a small file number. Every operation returns its
// result the suite's way (0 or an error number; a record position, 0 on failure or when nothing
// is found) and leaves the error number in ErrorNumber(), 0 for success.
//
// Nothing a file holds can make an operation read or write outside a buffer, walk without end
// or allocate without bound: every header and node value is checked before it is used, and an
// inconsistent file fails the operation with an error number of 206 to 240. The store then goes
// on serving its other files.
//
// While a file is being changed its header carries a non-zero update flag on disk; Close writes
// the final header and clears the flag only when everything reached the file. A file left by
// a write that failed half-way is therefore refused at the next open (14).

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/node_pool.h"
#include "store/store_errors.h"
#include "store/store_format.h"

namespace vk {

class StoreFile;
class StoreFileSystem;

// Split modes of AddKey: where a full node is divided.
inline constexpr int kSplitHalf = 0;        // in the middle
inline constexpr int kSplitAscending = 1;   // at 6/7, for keys that arrive in ascending order
inline constexpr int kSplitDescending = 2;  // at 1/7, for keys that arrive in descending order

// Non-permanent files (opened without mode bit 2) kept open at a time; beyond, the least
// recently used one is closed until it is needed again.
inline constexpr int kStoreStreamLimit = 255;

class IndexedStore {
public:
    explicit IndexedStore(StoreFileSystem& files);
    // Shuts the store down, so every open file gets its final header.
    ~IndexedStore();
    IndexedStore(const IndexedStore&) = delete;
    IndexedStore& operator=(const IndexedStore&) = delete;

    // Node buffers (at least 3), file slots (file numbers 0 .. slots - 1) and sectors of 128
    // bytes per node (at least 1).
    [[nodiscard]] int Initialise(int buffers, int slots, int sectors);
    // Closes every open file and releases all memory; Initialise may then be called afresh.
    int ShutDown();

    [[nodiscard]] int CreateDataFile(int fileNo, const std::string& name, int recordLength,
                                     int extensionSize, int mode);
    [[nodiscard]] int CreateIndexFile(int fileNo, const std::string& name, int keyLength,
                                      int keyType, int duplicates, int members, int extensionSize,
                                      int mode);
    [[nodiscard]] int OpenFile(int fileNo, const std::string& name, int mode);
    // The mode is accepted as the suite passes it; closing is the same for every mode.
    int CloseFile(int fileNo, int mode = 0);

    // Data files. Positions are byte offsets of records; 0 is never a record.
    [[nodiscard]] uint32_t NewRecord(int fileNo);
    [[nodiscard]] int ReleaseRecord(int fileNo, uint32_t position);
    // The buffer must hold at least a record; exactly one record length of bytes moves.
    [[nodiscard]] int ReadRecord(int fileNo, uint32_t position, std::span<uint8_t> buffer);
    [[nodiscard]] int WriteRecord(int fileNo, uint32_t position, std::span<const uint8_t> buffer);

    // Index files. A key is the index's key length of bytes; a shorter one is taken as padded
    // with zero bytes, a longer one is cut. Found keys come back at the key length; a search
    // that finds nothing returns 0, an empty found key and error number 0.
    [[nodiscard]] int AddKey(int fileNo, std::string_view key, uint32_t position, int splitMode);
    [[nodiscard]] int DeleteKey(int fileNo, std::string_view key, uint32_t position);
    [[nodiscard]] uint32_t GetKey(int fileNo, std::string_view key);
    [[nodiscard]] uint32_t GetGreaterOrEqual(int fileNo, std::string_view key, std::string& found);
    [[nodiscard]] uint32_t GetGreater(int fileNo, std::string_view key, std::string& found);
    [[nodiscard]] uint32_t GetLess(int fileNo, std::string_view key, std::string& found);
    [[nodiscard]] uint32_t FirstKey(int fileNo, std::string& found);
    [[nodiscard]] uint32_t LastKey(int fileNo, std::string& found);
    // Step from the current key position that the last lookup or step of the index left.
    [[nodiscard]] uint32_t NextKey(int fileNo, std::string& found);
    [[nodiscard]] uint32_t PreviousKey(int fileNo, std::string& found);

    [[nodiscard]] int ErrorNumber() const { return error_; }

    // Beyond the suite's operations.
    [[nodiscard]] bool Initialised() const { return initialised_; }
    [[nodiscard]] int NodeSize() const { return nodeSize_; }
    // The header of an open file as the store holds it (its counters are current); nullptr when
    // the file number is not open.
    [[nodiscard]] const StoreHeader* Header(int fileNo) const;
    // 'n' free, 'y' open, 'v' closed for the moment (reopened by the next operation on it).
    [[nodiscard]] char SlotState(int fileNo) const;
    // Changes the limit of open non-permanent files (kStoreStreamLimit).
    void SetStreamLimit(int limit) { streamLimit_ = limit; }

    // The store's own bookkeeping (store_slot.h).
    struct Slot;
    struct PathStep;
    struct Found;
    // Where a key lookup or step left an index: at a key (exact) or in the gap before a slot.
    // At a key, it holds the key: each step must move past it, so that no walk can go round a
    // damaged index for ever.
    struct Cursor {
        uint32_t node = 0;
        int slot = 0;
        bool exact = false;
        std::array<uint8_t, kStoreMaxKeyLength + 2> key{};
    };
    [[nodiscard]] static Cursor CursorAt(uint32_t node, int slot, const uint8_t* key, int width);

private:
    int Done(int error) { return error_ = error; }
    uint32_t Position(uint32_t position, int error) {
        error_ = error;
        return error == 0 ? position : 0;
    }

    // Slots.
    [[nodiscard]] int UseSlot(int fileNo, Slot*& slot);
    [[nodiscard]] int UseFile(int fileNo, uint16_t fileType, Slot*& slot);
    [[nodiscard]] int FreeSlotFor(int fileNo) const;
    void MakeRoomForStream(const Slot* keep);
    [[nodiscard]] int Reopen(Slot& slot);
    int CloseSlot(Slot& slot);
    [[nodiscard]] int CreateFile(int fileNo, const std::string& name, StoreHeader& header,
                                 uint32_t area, int extensionSize, int mode,
                                 const IndexLayout* layout);
    void TakeSlot(Slot& slot, const std::string& name, std::unique_ptr<StoreFile> file, int mode);
    [[nodiscard]] int CheckOpenedHeader(Slot& slot) const;
    [[nodiscard]] int CheckFileSize(Slot& slot) const;

    // File transfers and growth.
    [[nodiscard]] int ReadAt(Slot& slot, uint64_t at, void* bytes, size_t size);
    [[nodiscard]] int WriteAt(Slot& slot, uint64_t at, const void* bytes, size_t size);
    [[nodiscard]] int BeginUpdate(Slot& slot);
    [[nodiscard]] int FinishUpdate(Slot& slot);
    [[nodiscard]] int Extend(Slot& slot, uint32_t length, uint32_t& position);
    [[nodiscard]] int CheckRecordPosition(const Slot& slot, uint32_t position) const;

    // Nodes through the buffer pool.
    [[nodiscard]] int FetchNode(Slot& slot, uint32_t position, int& buffer);
    [[nodiscard]] int InstallNode(Slot& slot, uint32_t position, const uint8_t* image);
    [[nodiscard]] int TakeBuffer(int& buffer);
    [[nodiscard]] int WriteBack(int buffer);
    [[nodiscard]] int WriteBackFile(Slot& slot);
    void DropBuffers(const Slot& slot);
    void MarkDirty(int buffer) { pool_.At(buffer).dirty = true; }

    // Keys.
    void MakeKey(const Slot& slot, std::string_view key, uint8_t* out) const;
    [[nodiscard]] int Descend(Slot& slot, const uint8_t* target, std::vector<PathStep>* path,
                              uint32_t& leaf);
    [[nodiscard]] int Search(Slot& slot, const uint8_t* target, Found& found);
    [[nodiscard]] int Step(Slot& slot, bool forward, Found& found);
    [[nodiscard]] int Edge(Slot& slot, bool first, Found& found);
    [[nodiscard]] int Leftward(Slot& slot, uint32_t from, Found& found);
    [[nodiscard]] int Rightward(Slot& slot, uint32_t from, Found& found);
    uint32_t Report(Slot& slot, int error, const Found& found, std::string& key);
    template <typename Find>
    uint32_t Lookup(int fileNo, std::string& found, Find find);
    template <typename Find>
    uint32_t KeyLookup(int fileNo, std::string_view key, std::string& found, Find find);
    [[nodiscard]] int RaiseBounds(Slot& slot, const std::vector<PathStep>& path,
                                  const uint8_t* target);
    [[nodiscard]] int SplitInsert(Slot& slot, std::vector<PathStep>& path, uint32_t leaf, int at,
                                  const uint8_t* target, uint32_t position, int splitMode);
    [[nodiscard]] int StartTree(Slot& slot, const uint8_t* target, uint32_t position);
    [[nodiscard]] uint32_t NodeCount(const Slot& slot) const;

    StoreFileSystem& files_;
    bool initialised_ = false;
    int error_ = 0;
    int nodeSize_ = 0;
    int streamLimit_ = kStoreStreamLimit;
    int openStreams_ = 0;  // non-permanent files with an open stream
    uint64_t useClock_ = 0;
    std::vector<std::unique_ptr<Slot>> slots_;
    NodePool pool_;
};

}  // namespace vk
