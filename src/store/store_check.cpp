/*
 * Checks a data file and its index file against each other without writing to either, and records
 * each problem as a line of text in the report instead of stopping at the first. CheckStorePair
 * reads both headers, then a Checker runs its stages in a fixed order: headers, data layout and
 * deleted chain, index layout and a level-by-level walk of the tree, and last the records the leaf
 * keys point at. A stage runs only when the stages it depends on succeeded. The walks leave their
 * findings in the checker's sets and the report's counters for the stages after them.
 */
#include "store/store_check.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <tuple>
#include <unordered_set>

#include "platform/bytes.h"
#include "store/node_view.h"
#include "store/store_file.h"

namespace vk {
namespace {

// Every conversion in format must be %llu, since each argument is passed as unsigned long long;
// unused arguments are ignored, and snprintf cuts text longer than the 160-byte buffer.
std::string Text(const char* format, uint64_t a, uint64_t b = 0, uint64_t c = 0) {
    char line[160];
    std::snprintf(line, sizeof line, format, static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b), static_cast<unsigned long long>(c));
    return line;
}

// A node waiting to be checked with the bounds its parent entry gives: every key above lower
// (when there is one) and none above upper.
struct Pending {
    uint32_t position;
    // An empty string means no bound; stored keys are at least one byte wide, so a real bound is
    // never empty.
    std::string lower;
    std::string upper;
};

// Carries state from stage to stage: the header-area sizes, the index layout, the deleted
// positions, the nodes reached and the record positions the leaves point at.
class Checker {
public:
    Checker(StoreFile& data, StoreFile& index, StoreCheckReport& report)
        : dataFile_(data), indexFile_(index), r_(report) {}

    // CheckKeyedRecords needs chain_ from WalkChain and keyed_ from WalkTree; when the index
    // layout fails, keyed_ stays empty.
    void Run() {
        const bool data = CheckHeader("data", r_.data, kStoreFixedData, dataFile_);
        const bool index = CheckHeader("index", r_.index, kStoreIndex, indexFile_);
        if (!data || !index) return;
        const bool records = CheckDataLayout();
        if (records) WalkChain();
        if (CheckIndexLayout()) WalkTree();
        // Keys can be checked against records only where the data file's layout is known.
        if (records) CheckKeyedRecords();
    }

private:
    bool Read(StoreFile& file, uint64_t at, void* bytes, size_t size) {
        return file.Seek(at) && file.Read(bytes, size) == size;
    }
    void Problem(std::string text) { r_.problems.push_back(std::move(text)); }

    // False when the file cannot be read as the kind it should be.
    bool CheckHeader(const char* name, const StoreHeader& h, uint16_t type, StoreFile& file) {
        const std::string n = std::string(name) + ": ";
        if (h.version != kStoreVersion || h.fileType != type) {
            Problem(n + Text("version %llu and file type %llu, not 97 and %llu", h.version,
                             h.fileType, type));
            return false;
        }
        if (h.updateFlag != 0)
            Problem(n + Text("update flag %llu: the file was not closed properly", h.updateFlag));
        // This is reported but the later stages still run; only the fill check is skipped.
        if (h.physicalEnd < h.logicalEnd) {
            Problem(n + Text("physical end %llu before the logical end %llu", h.physicalEnd,
                             h.logicalEnd));
            return true;
        }
        // The space past the logical end is 0xFF, and the file holds it.
        uint8_t chunk[1 << 16];
        // Ends are offsets of the last byte, so bytes logicalEnd+1 through physicalEnd are read in
        // 64 KiB chunks: logical end 1023 and physical end 2047 give one 1024-byte chunk, offsets
        // 1024 to 2047. Only the first wrong byte or short read is reported.
        for (uint64_t at = uint64_t{h.logicalEnd} + 1; at <= h.physicalEnd;) {
            const size_t size = static_cast<size_t>(
                std::min<uint64_t>(sizeof chunk, uint64_t{h.physicalEnd} + 1 - at));
            if (!file.Seek(at)) break;
            const size_t got = file.Read(chunk, size);
            const uint8_t* other =
                std::find_if(chunk, chunk + got, [](uint8_t b) { return b != 0xFF; });
            if (other != chunk + got) {
                Problem(n + Text("byte %llu past the logical end is not 0xFF",
                                 at + static_cast<uint64_t>(other - chunk)));
                break;
            }
            if (got < size) {
                Problem(n + Text("the file ends at byte %llu, before its physical end %llu",
                                 at + got, h.physicalEnd));
                break;
            }
            at += size;
        }
        return true;
    }

    bool CheckDataLayout() {
        const StoreHeader& h = r_.data;
        // WalkChain reads a 0xFF mark and a four-byte link from each deleted record, which takes
        // five bytes.
        if (h.recordLength < 5) {
            Problem(Text("data: record length %llu", h.recordLength));
            return false;
        }
        // Records start after the header area rounded up to a whole record, so each record offset
        // is dataArea_ plus a multiple of the record length.
        dataArea_ = DataHeaderArea(h.recordLength);
        const uint64_t logical = uint64_t{h.logicalEnd} + 1;
        if (logical < dataArea_ || (logical - dataArea_) % h.recordLength != 0) {
            Problem(Text("data: logical end %llu is not at the end of a record", h.logicalEnd));
            return false;
        }
        return true;
    }

    // If the area were 150 bytes and records 50, offset 200 would pass and 225 would not; the
    // record's last byte must also be at or before the logical end.
    bool IsRecord(uint32_t position) const {
        const StoreHeader& h = r_.data;
        return position >= dataArea_ && (position - dataArea_) % h.recordLength == 0 &&
               uint64_t{position} + h.recordLength - 1 <= h.logicalEnd;
    }

    void WalkChain() {
        const StoreHeader& h = r_.data;
        const uint64_t slots = (uint64_t{h.logicalEnd} + 1 - dataArea_) / h.recordLength;
        // The chain runs from deletedTop through each record's link to 0, and the walk stops at
        // the first bad link, repeat or unreadable record because the next link cannot be known.
        for (uint32_t position = h.deletedTop; position != 0;) {
            if (!IsRecord(position)) {
                Problem(
                    Text("data: the deleted chain reaches position %llu, not a record", position));
                break;
            }
            // A position seen twice means the chain loops; without this set the walk would not
            // end.
            if (!chain_.insert(position).second) {
                Problem(Text("data: the deleted chain comes back to record %llu", position));
                break;
            }
            uint8_t link[5];
            if (!Read(dataFile_, position, link, sizeof link)) {
                Problem(Text("data: deleted record %llu cannot be read", position));
                break;
            }
            if (link[0] != 0xFF)
                Problem(Text("data: deleted record %llu does not start with 0xFF", position));
            position = GetU32(link + 1);
        }
        // Live records are the slots not on the chain; when the walk stopped early, only the
        // positions reached are subtracted.
        r_.records = slots - chain_.size();
        if (h.activeCount != r_.records)
            Problem(
                Text("data: active count %llu, but %llu live records", h.activeCount, r_.records));
    }

    bool CheckIndexLayout() {
        const StoreHeader& h = r_.index;
        if (h.keyLength < 1 || h.keyLength > kStoreMaxKeyLength ||
            (h.keyType != 0 && h.keyType != 1) || (h.duplicates && h.keyLength < 4)) {
            Problem(Text("index: key length %llu and key type %llu cannot be read", h.keyLength,
                         h.keyType));
            return false;
        }
        // The layout is derived from node size, key length, key type and duplicates alone; stored
        // counts and offsets that differ from it are reported without stopping the walk.
        layout_ = MakeIndexLayout(h.nodeSize, h.keyLength, h.keyType, h.duplicates != 0);
        if (layout_.nodeMax < kStoreMinKeysPerNode || layout_.leafMax < kStoreMinKeysPerNode) {
            Problem(Text("index: node size %llu holds fewer than 3 keys", h.nodeSize));
            return false;
        }
        const struct {
            const char* name;
            uint64_t stored, expected;
        } fields[] = {{"key-area size", h.keyAreaSize, uint64_t(layout_.keyArea)},
                      {"leaf maximum", h.leafMaxKeys, uint64_t(layout_.leafMax)},
                      {"non-leaf maximum", h.nodeMaxKeys, uint64_t(layout_.nodeMax)},
                      {"last slot offset", h.lastSlotOffset, uint64_t(layout_.lastSlotOffset)}};
        for (const auto& f : fields)
            if (f.stored != f.expected)
                Problem("index: " + std::string(f.name) +
                        Text(" %llu, expected %llu", f.stored, f.expected));
        indexArea_ = IndexHeaderArea(h.nodeSize, 0);
        const uint64_t logical = uint64_t{h.logicalEnd} + 1;
        // The header area is a whole number of nodes, so the bytes up to the logical end must be
        // one too.
        if (logical < indexArea_ || logical % h.nodeSize != 0) {
            Problem(Text("index: logical end %llu is not at the end of a node", h.logicalEnd));
            return false;
        }
        fileNodes_ = (logical - indexArea_) / h.nodeSize;
        return true;
    }

    bool IsNode(uint32_t position) const {
        return position >= indexArea_ && position % r_.index.nodeSize == 0 &&
               uint64_t{position} + r_.index.nodeSize - 1 <= r_.index.logicalEnd;
    }

    void WalkTree();
    void CheckNode(const Pending& at, std::vector<Pending>& below, std::vector<NodeHeader>& level,
                   std::vector<uint32_t>& positions);
    void CheckLevel(const std::vector<NodeHeader>& level, const std::vector<uint32_t>& positions);
    void CheckKeyedRecords();

    StoreFile& dataFile_;
    StoreFile& indexFile_;
    StoreCheckReport& r_;
    uint32_t dataArea_ = 0;
    uint32_t indexArea_ = 0;
    uint64_t fileNodes_ = 0;
    IndexLayout layout_;
    std::unordered_set<uint32_t> chain_;
    std::unordered_set<uint32_t> seen_;
    std::vector<uint32_t> keyed_;  // record positions of the keys, in key order
};

// Level by level from the root, each node with the bounds its parent entry gives.
void Checker::WalkTree() {
    // Each pass checks one level left to right and collects the next level from its non-leaf
    // entries in key order; root 0 means an empty tree with no levels.
    std::vector<Pending> level;
    if (r_.index.root != 0) level.push_back({r_.index.root, {}, {}});
    while (!level.empty()) {
        // r_.depth counts levels walked and is the level number CheckLevel reports.
        if (++r_.depth > kStoreMaxDepth) {
            Problem("index: the tree is deeper than 9 levels");
            break;
        }
        std::vector<Pending> below;
        std::vector<NodeHeader> headers;
        std::vector<uint32_t> positions;
        for (const Pending& at : level) CheckNode(at, below, headers, positions);
        CheckLevel(headers, positions);
        level = std::move(below);
    }
    // Every node after the header area must be reached from the root; a node left out of the tree
    // makes these differ.
    if (seen_.size() != fileNodes_)
        Problem(Text("index: %llu nodes in the file, %llu of them in the tree", fileNodes_,
                     seen_.size()));
    if (r_.index.activeCount != r_.keys)
        Problem(Text("index: active count %llu, but %llu keys in the leaves", r_.index.activeCount,
                     r_.keys));
}

// A node's header goes into level before its layout is checked, so CheckLevel compares sibling
// links even for a node whose keys are not read.
void Checker::CheckNode(const Pending& at, std::vector<Pending>& below,
                        std::vector<NodeHeader>& level, std::vector<uint32_t>& positions) {
    if (!IsNode(at.position)) {
        Problem(Text("index: a link to position %llu, not a node", at.position));
        return;
    }
    // A second link to a node is reported and the node is not read again, which also keeps a cycle
    // of links from being walked forever.
    if (!seen_.insert(at.position).second) {
        Problem(Text("index: node %llu is reached twice", at.position));
        return;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(layout_.nodeSize));
    if (!Read(indexFile_, at.position, bytes.data(), bytes.size())) {
        Problem(Text("index: node %llu cannot be read", at.position));
        return;
    }
    const NodeHeader h = NodeHeader::DecodeFrom(bytes.data());
    level.push_back(h);
    positions.push_back(at.position);
    // A nonzero result from the layout check ends the node here; its keys and children are not
    // read.
    if (vk::CheckNode(bytes.data(), layout_) != 0) {
        Problem(
            Text("index: node %llu: leaf flag %llu, member %llu,", at.position, h.leaf, h.member) +
            Text(" %llu keys in %llu bytes", h.keyCount, h.bytesInUse));
        return;
    }
    NodeView v(bytes.data(), layout_);
    const size_t width = static_cast<size_t>(layout_.width);
    const uint8_t* previous =
        at.lower.empty() ? nullptr : reinterpret_cast<const uint8_t*>(at.lower.data());
    for (int i = 0; i < v.Count(); ++i) {
        const uint8_t* key = v.Key(i);
        // Keys must rise strictly, the first one past the lower bound, while a key equal to the
        // upper bound is allowed: a parent entry's key is the highest its child may hold.
        if (previous && v.Compare(previous, key) >= 0)
            Problem(Text("index: node %llu key %llu is not above the key before it", at.position,
                         i + 1));
        if (!at.upper.empty() &&
            v.Compare(key, reinterpret_cast<const uint8_t*>(at.upper.data())) > 0)
            Problem(Text("index: node %llu key %llu is above its parent entry's key", at.position,
                         i + 1));
        if (v.Leaf()) {
            // As levels run left to right, leaf record positions reach keyed_ in key order.
            keyed_.push_back(v.Pointer(i));
            ++r_.keys;
        } else {
            // The child's bounds are the previous entry's key, or this node's own lower bound for
            // the first entry, and this entry's key: under a root with keys c and f, the first
            // child gets no lower bound and c, the second gets c and f.
            below.push_back(
                {v.Pointer(i),
                 previous ? std::string(reinterpret_cast<const char*>(previous), width) : at.lower,
                 std::string(reinterpret_cast<const char*>(key), width)});
        }
        previous = key;
    }
}

// The nodes of one level, left to right, are linked to each other and are all leaves or none.
void Checker::CheckLevel(const std::vector<NodeHeader>& level,
                         const std::vector<uint32_t>& positions) {
    // Right links must name the next node of the level and left links the one before, with 0 at
    // both ends: for positions 1024, 3072, 2048 the middle node must link 2048 right and 1024
    // left.
    for (size_t j = 0; j < level.size(); ++j) {
        const uint32_t right = j + 1 < level.size() ? positions[j + 1] : 0;
        const uint32_t left = j > 0 ? positions[j - 1] : 0;
        if (level[j].right != right || level[j].left != left)
            Problem(Text("index: node %llu links to %llu on the right and ", positions[j],
                         level[j].right) +
                    Text("%llu on the left, not %llu and %llu", level[j].left, right, left));
        // Each node is compared with the first, so every node differing from it is reported.
        if (j > 0 && level[j].leaf != level[0].leaf)
            Problem(Text("index: node %llu is not of the same kind as the others of level %llu",
                         positions[j], r_.depth));
    }
}

void Checker::CheckKeyedRecords() {
    // Sorting a copy leaves keyed_ in key order and puts equal positions side by side; a position
    // appearing three times is reported twice.
    std::vector<uint32_t> sorted = keyed_;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < sorted.size(); ++i) {
        const uint32_t p = sorted[i];
        if (i > 0 && sorted[i - 1] == p) {
            Problem(Text("index: record %llu has more than one key", p));
            continue;
        }
        uint8_t first = 0;
        // An unreadable record is reported as deleted, like one on the chain or one starting with
        // 0xFF.
        if (!IsRecord(p))
            Problem(Text("index: a key points at position %llu, not a record", p));
        else if (chain_.count(p) || !Read(dataFile_, p, &first, 1) || first == 0xFF)
            Problem(Text("index: a key points at deleted record %llu", p));
    }
    // The key and record counts are compared only when no other problem has been reported.
    if (r_.problems.empty() && r_.keys != r_.records)
        Problem(Text("pair: %llu keys for %llu live records", r_.keys, r_.records));
}

}  // namespace

// The report is reset first, so nothing carries over from an earlier call. False only when a file
// cannot be opened or its header read in full, the data file first; otherwise true, whatever the
// report holds.
bool CheckStorePair(StoreFileSystem& files, const std::string& dataName,
                    const std::string& indexName, StoreCheckReport& report, std::string& error) {
    report = StoreCheckReport{};
    auto data = files.OpenForReading(dataName);
    auto index = files.OpenForReading(indexName);
    for (auto [file, name, header] : {std::tuple{data.get(), &dataName, &report.data},
                                      std::tuple{index.get(), &indexName, &report.index}}) {
        uint8_t bytes[kStoreHeaderSize];
        if (!file) {
            error = *name + ": cannot be opened";
            return false;
        }
        if (!file->Seek(0) || file->Read(bytes, sizeof bytes) != sizeof bytes) {
            error = *name + ": shorter than a store header";
            return false;
        }
        *header = StoreHeader::DecodeFrom(bytes);
    }
    Checker(*data, *index, report).Run();
    return true;
}

}  // namespace vk
