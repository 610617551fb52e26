// Creating and opening data and index files, and the checks of a header read from a file.

#include <algorithm>
#include <vector>

#include "store/store_slot.h"

namespace vk {
namespace {

// File names longer than this are refused.
constexpr size_t kMaxFileName = 143;
// The part of the file that every open reads and writes back unchanged.
constexpr size_t kTouchSize = 64;

// Writes a new file's header area (zeros) and then its header.
bool WriteNewFile(StoreFile& file, const StoreHeader& header, uint32_t headerArea) {
    std::vector<uint8_t> area(headerArea, 0);
    header.EncodeTo(area.data());
    if (!file.Seek(0) || file.Write(area.data(), area.size()) != area.size()) return false;
    return file.Flush();
}

}  // namespace

int IndexedStore::CreateDataFile(int fileNo, const std::string& name, int recordLength,
                                 int extensionSize, int mode) {
    if (int error = FreeSlotFor(fileNo)) return Done(error);
    if (mode & kStoreModeVariable) return Done(kStoreVariableLength);
    if (recordLength < 5 || recordLength > 0xFFFF) return Done(kStoreRecordTooShort);
    StoreHeader h;
    h.recordLength = static_cast<uint16_t>(recordLength);
    h.fileType = kStoreFixedData;
    h.duplicates = 1;
    return Done(
        CreateFile(fileNo, name, h, DataHeaderArea(recordLength), extensionSize, mode, nullptr));
}

int IndexedStore::CreateIndexFile(int fileNo, const std::string& name, int keyLength, int keyType,
                                  int duplicates, int members, int extensionSize, int mode) {
    // Member indexes share the file's header area; this store keeps one index per file.
    if (members < 0 || members > kStoreMaxMembers) return Done(kStoreBadMemberCount);
    if (int error = FreeSlotFor(fileNo)) return Done(error);
    if (members != 0) return Done(kStoreBadMemberCount);
    const IndexLayout layout = MakeIndexLayout(nodeSize_, keyLength, keyType, duplicates != 0);
    if (layout.nodeMax < kStoreMinKeysPerNode) return Done(kStoreNodeTooSmall);
    if (keyLength > kStoreMaxKeyLength || keyLength < 1) return Done(kStoreKeyLength);
    // Only the two plain key types have a node format here; the compressed ones are refused too.
    if (keyType != 0 && keyType != 1) return Done(kStoreKeyTypeUnsupported);
    // In an index with duplicates the key's last four bytes hold the record position.
    if (duplicates != 0 && keyLength < 4) return Done(kStoreKeyLength);
    StoreHeader h;
    h.nodeSize = static_cast<uint16_t>(nodeSize_);
    h.fileType = kStoreIndex;
    h.keyType = static_cast<uint8_t>(keyType);
    h.duplicates = duplicates != 0 ? 1 : 0;
    h.lastSlotOffset = static_cast<uint16_t>(layout.lastSlotOffset);
    h.keyAreaSize = static_cast<uint16_t>(layout.keyArea);
    h.leafMaxKeys = static_cast<uint16_t>(layout.leafMax);
    h.nodeMaxKeys = static_cast<uint16_t>(layout.nodeMax);
    h.keyLength = static_cast<uint16_t>(keyLength);
    return Done(CreateFile(fileNo, name, h, IndexHeaderArea(nodeSize_, members), extensionSize,
                           mode, &layout));
}

// Creates a file that does not exist yet with the header area and the header, and opens it in
// the slot. The header comes with its kind's fields; the rest are filled here.
int IndexedStore::CreateFile(int fileNo, const std::string& name, StoreHeader& h, uint32_t area,
                             int extensionSize, int mode, const IndexLayout* layout) {
    const bool index = h.fileType == kStoreIndex;
    if (extensionSize < 0 || extensionSize > 0xFFFF) return kStoreBadParameters;
    if (name.size() > kMaxFileName) return index ? kStoreCreateIndexFailed : kStoreCreateDataFailed;
    if (auto existing = files_.OpenForUpdate(name)) {
        (void)existing->Close();
        return index ? kStoreIndexExists : kStoreDataExists;
    }
    if (!(mode & kStoreModePermanent)) MakeRoomForStream(nullptr);
    auto file = files_.Create(name);
    if (!file) return index ? kStoreCreateIndexFailed : kStoreCreateDataFailed;
    h.extensionSize = static_cast<uint16_t>(extensionSize);
    h.mode = static_cast<uint16_t>(mode & ~(kStoreModeShared | kStoreModeReadOnly));
    h.logicalEnd = h.physicalEnd = area - 1;
    if (!WriteNewFile(*file, h, area)) {
        (void)file->Close();
        return kStoreWriteFailed;
    }
    Slot& slot = *slots_[static_cast<size_t>(fileNo)];
    TakeSlot(slot, name, std::move(file), mode);
    slot.header = h;
    slot.headerArea = area;
    if (layout) slot.layout = *layout;
    return kStoreOk;
}

// Puts an open file into its slot.
void IndexedStore::TakeSlot(Slot& slot, const std::string& name, std::unique_ptr<StoreFile> file,
                            int mode) {
    slot.state = 'y';
    slot.name = name;
    slot.file = std::move(file);
    slot.permanent = (mode & kStoreModePermanent) != 0;
    slot.readOnly = (mode & kStoreModeReadOnly) != 0;
    slot.lastUse = ++useClock_;
    if (!slot.permanent) ++openStreams_;
}

int IndexedStore::OpenFile(int fileNo, const std::string& name, int mode) {
    if (int error = FreeSlotFor(fileNo)) return Done(error);
    if ((mode & kStoreModeReadOnly) && (mode & kStoreModeShared)) mode &= ~kStoreModeShared;
    if (name.size() > kMaxFileName) return Done(kStoreOpenFailed);
    if (!(mode & kStoreModePermanent)) MakeRoomForStream(nullptr);
    Slot& slot = *slots_[static_cast<size_t>(fileNo)];
    const bool readOnly = (mode & kStoreModeReadOnly) != 0;
    // A file opened read-only is only read, so a file the user may not write can be read.
    auto file = readOnly ? files_.OpenForReading(name) : files_.OpenForUpdate(name);
    if (!file) return Done(kStoreOpenFailed);
    TakeSlot(slot, name, std::move(file), mode);

    // The first bytes go back unchanged: a file that cannot be written fails here, not later.
    uint8_t bytes[kTouchSize];
    int error = slot.file->Seek(0) ? kStoreOk : kStoreSeekFailed;
    size_t got = 0;
    if (error == kStoreOk) got = slot.file->Read(bytes, sizeof bytes);
    if (error == kStoreOk && got > 0 && !readOnly) error = WriteAt(slot, 0, bytes, got);
    if (error == kStoreOk) error = got >= kStoreHeaderSize ? kStoreOk : kStoreReadFailed;
    if (error == kStoreOk) {
        slot.header = StoreHeader::DecodeFrom(bytes);
        error = CheckOpenedHeader(slot);
    }
    if (error == kStoreOk && slot.header.mode != mode) {
        slot.header.mode = static_cast<uint16_t>(mode);
        if (!slot.readOnly) {
            slot.header.EncodeTo(bytes);
            error = WriteAt(slot, 0, bytes, kStoreHeaderSize);
        }
    }
    if (error) {
        (void)slot.file->Close();
        slot.file.reset();
        if (!slot.permanent) --openStreams_;
        slot = Slot{};
        slot.number = fileNo;
    }
    return Done(error);
}

// The checks of a header just read: first the suite's own, in its order, then that the fields
// the store relies on belong together, so that no later operation goes outside the file.
int IndexedStore::CheckOpenedHeader(Slot& slot) const {
    const StoreHeader& h = slot.header;
    if (h.fileType > kStoreVariableData) return kStoreUnknownFileType;
    if (h.nodeSize > nodeSize_) return kStoreNodeTooLarge;
    if (h.version != kStoreVersion) return kStoreBadVersion;
    if (h.keyLength > kStoreMaxKeyLength) return kStoreKeyLength;
    if (h.updateFlag == kStoreCompactedFlag) return kStoreCompacted;
    if (h.updateFlag != 0) return kStoreNotClosedProperly;
    if (h.fileType == kStoreVariableData) return kStoreVariableLength;
    if (h.keyType == 2 || h.keyType == 3) return kStoreKeyTypeUnsupported;

    const uint64_t logical = uint64_t{h.logicalEnd} + 1;
    if (h.fileType == kStoreFixedData) {
        if (h.recordLength < 5) return kStoreRecordTooShort;
        slot.headerArea = DataHeaderArea(h.recordLength);
        if (logical < slot.headerArea || (logical - slot.headerArea) % h.recordLength != 0 ||
            h.physicalEnd < h.logicalEnd)
            return kStoreFatalBadHeader;
        if (h.deletedTop != 0 && CheckRecordPosition(slot, h.deletedTop) != kStoreOk)
            return kStoreFatalBadHeader;
        return CheckFileSize(slot);
    }
    if (h.keyType != 0 && h.keyType != 1) return kStoreKeyTypeUnsupported;
    if (h.keyLength < 1 || (h.duplicates != 0 && h.keyLength < 4)) return kStoreKeyLength;
    slot.layout = MakeIndexLayout(h.nodeSize, h.keyLength, h.keyType, h.duplicates != 0);
    if (slot.layout.nodeMax < kStoreMinKeysPerNode || slot.layout.leafMax < kStoreMinKeysPerNode)
        return kStoreNodeTooSmall;
    slot.headerArea = IndexHeaderArea(h.nodeSize, 0);
    if (logical < slot.headerArea || logical % h.nodeSize != 0 || h.physicalEnd < h.logicalEnd)
        return kStoreFatalBadHeader;
    if (h.root != 0 && (h.root < slot.headerArea || h.root % h.nodeSize != 0 ||
                        h.root + uint64_t{h.nodeSize} > logical))
        return kStoreFatalBadHeader;
    return CheckFileSize(slot);
}

// The file holds every byte up to its logical end, but for the last record of a data file,
// which may not have been written yet. Space past the file's end that the header counts as
// allocated is not there: the file grows from its real end.
int IndexedStore::CheckFileSize(Slot& slot) const {
    StoreHeader& h = slot.header;
    const uint64_t size = slot.file->Size();
    const uint64_t unwritten = h.fileType == kStoreFixedData ? h.recordLength : 0;
    if (uint64_t{h.logicalEnd} + 1 > size + unwritten) return kStoreFatalBadHeader;
    if (h.physicalEnd >= size)
        h.physicalEnd = static_cast<uint32_t>(std::max<uint64_t>(h.logicalEnd, size - 1));
    return kStoreOk;
}

}  // namespace vk
