// Finding keys: the descent from the root, the search in the leaves, first and last key, and
// the steps from the current key position. Every walk along a sibling chain is bounded by the
// number of nodes in the file, and every descent by the deepest tree the store allows, so a
// damaged index ends a walk with an error instead of going round for ever.

#include <algorithm>
#include <cstring>

#include "store/node_view.h"
#include "store/store_slot.h"

namespace vk {
namespace {

void TakeKey(const NodeView& v, uint32_t node, int i, int width, IndexedStore::Found& f) {
    f.node = node;
    f.slot = i;
    f.found = true;
    f.pointer = v.Pointer(i);
    std::memcpy(f.key, v.Key(i), static_cast<size_t>(width));
}

void TakeGap(uint32_t node, int i, IndexedStore::Found& f) {
    f.node = node;
    f.slot = i;
    f.found = false;
}

}  // namespace

IndexedStore::Cursor IndexedStore::CursorAt(uint32_t node, int slot, const uint8_t* key,
                                            int width) {
    Cursor c{node, slot, true, {}};
    std::memcpy(c.key.data(), key, static_cast<size_t>(width));
    return c;
}

void IndexedStore::MakeKey(const Slot& slot, std::string_view key, uint8_t* out) const {
    const size_t width = static_cast<size_t>(slot.layout.width);
    const size_t n = std::min(width, key.size());
    std::memcpy(out, key.data(), n);
    std::memset(out + n, 0, width - n);
}

// Goes from the root to the leaf where the target belongs: in each node the first entry whose
// key is >= the target; past every key, along the right sibling, or at the end of its level into
// the last entry (whose key must then be raised to take the target). The path records each
// non-leaf node passed.
int IndexedStore::Descend(Slot& slot, const uint8_t* target, std::vector<PathStep>* path,
                          uint32_t& leaf) {
    uint32_t position = slot.header.root;
    const uint32_t limit = NodeCount(slot);
    uint32_t sideSteps = 0;
    int levels = 0;
    for (;;) {
        int b = 0;
        if (int error = FetchNode(slot, position, b)) return error;
        NodeView v(pool_.Bytes(b), slot.layout);
        if (v.Leaf()) {
            leaf = position;
            return kStoreOk;
        }
        int i = v.LowerBound(target);
        bool raise = false;
        if (i == v.Count()) {
            if (v.Right() != 0) {
                if (++sideSteps > limit) return kStoreFatalChainLoop;
                position = v.Right();
                continue;
            }
            i = v.Count() - 1;
            raise = true;
        }
        if (path) path->push_back(PathStep{position, i, v.Count(), raise});
        if (++levels >= kStoreMaxDepth) return kStoreFatalTooDeep;
        position = v.Pointer(i);
    }
}

// The first key >= the target, moving right past leaves that are empty or hold only smaller
// keys; when there is none, the gap after the last key of the last leaf.
int IndexedStore::Search(Slot& slot, const uint8_t* target, Found& found) {
    found = Found{};
    if (slot.header.root == 0) return kStoreOk;
    uint32_t leaf = 0;
    if (int error = Descend(slot, target, nullptr, leaf)) return error;
    int b = 0;
    if (int error = FetchNode(slot, leaf, b)) return error;
    NodeView v(pool_.Bytes(b), slot.layout);
    const int i = v.LowerBound(target);
    if (i < v.Count()) {
        TakeKey(v, leaf, i, slot.layout.width, found);
        return kStoreOk;
    }
    if (int error = Rightward(slot, leaf, found)) return error;
    // Keys further right are never below the target, unless the index is damaged.
    const bool below = found.found && CompareStoreKeys(found.key, target, slot.layout.width,
                                                       slot.layout.keyType) < 0;
    return below ? kStoreFatalBadTree : kStoreOk;
}

// The first key of the leaves right of a leaf; or the gap after the last one.
int IndexedStore::Rightward(Slot& slot, uint32_t from, Found& found) {
    const uint32_t limit = NodeCount(slot);
    uint32_t position = from;
    for (uint32_t steps = 0;; ++steps) {
        int b = 0;
        if (int error = FetchNode(slot, position, b)) return error;
        NodeView v(pool_.Bytes(b), slot.layout);
        if (!v.Leaf()) return kStoreFatalBadTree;
        if (position != from && v.Count() > 0) {
            TakeKey(v, position, 0, slot.layout.width, found);
            return kStoreOk;
        }
        if (v.Right() == 0) {
            TakeGap(position, v.Count(), found);
            return kStoreOk;
        }
        if (steps >= limit) return kStoreFatalChainLoop;
        position = v.Right();
    }
}

// The last key of the leaves left of a leaf; or the gap before the first one. Each left
// sibling must name the leaf it was reached from as its right sibling.
int IndexedStore::Leftward(Slot& slot, uint32_t from, Found& found) {
    const uint32_t limit = NodeCount(slot);
    uint32_t position = from;
    uint32_t cameFrom = 0;
    for (uint32_t steps = 0;; ++steps) {
        int b = 0;
        if (int error = FetchNode(slot, position, b)) return error;
        NodeView v(pool_.Bytes(b), slot.layout);
        if (!v.Leaf()) return kStoreFatalBadTree;
        if (cameFrom != 0 && v.Right() != cameFrom) return kStoreSiblingsDisagree;
        if (position != from && v.Count() > 0) {
            TakeKey(v, position, v.Count() - 1, slot.layout.width, found);
            return kStoreOk;
        }
        if (v.Left() == 0) {
            TakeGap(position, 0, found);
            return kStoreOk;
        }
        if (steps >= limit) return kStoreFatalChainLoop;
        cameFrom = position;
        position = v.Left();
    }
}

// The first or last key of the index, down the outermost entries.
int IndexedStore::Edge(Slot& slot, bool first, Found& found) {
    found = Found{};
    uint32_t position = slot.header.root;
    if (position == 0) return kStoreOk;
    for (int levels = 0;; ++levels) {
        int b = 0;
        if (int error = FetchNode(slot, position, b)) return error;
        NodeView v(pool_.Bytes(b), slot.layout);
        if (v.Leaf()) {
            if (v.Count() > 0) {
                TakeKey(v, position, first ? 0 : v.Count() - 1, slot.layout.width, found);
                return kStoreOk;
            }
            return first ? Rightward(slot, position, found) : Leftward(slot, position, found);
        }
        if (levels + 1 >= kStoreMaxDepth) return kStoreFatalTooDeep;
        position = v.Pointer(first ? 0 : v.Count() - 1);
    }
}

// One key on from the current key position.
int IndexedStore::Step(Slot& slot, bool forward, Found& found) {
    found = Found{};
    const Cursor c = slot.cursor;
    if (c.node == 0 || slot.header.root == 0) return kStoreOk;
    int b = 0;
    if (int error = FetchNode(slot, c.node, b)) return error;
    NodeView v(pool_.Bytes(b), slot.layout);
    if (!v.Leaf()) return kStoreFatalBadTree;
    const int at = std::min(c.slot, v.Count());
    const int i = forward ? (c.exact ? at + 1 : at) : at - 1;
    int error = kStoreOk;
    if (i >= 0 && i < v.Count())
        TakeKey(v, c.node, i, slot.layout.width, found);
    else
        error = forward ? Rightward(slot, c.node, found) : Leftward(slot, c.node, found);
    // A step moves past the key it started from; in a damaged index it could come back.
    if (error == kStoreOk && found.found && c.exact) {
        const int order =
            CompareStoreKeys(found.key, c.key.data(), slot.layout.width, slot.layout.keyType);
        if (forward ? order <= 0 : order >= 0) return kStoreFatalBadTree;
    }
    return error;
}

// Hands a lookup's result to the caller and leaves the current key position there.
uint32_t IndexedStore::Report(Slot& slot, int error, const Found& found, std::string& key) {
    key.clear();
    if (error) return Position(0, error);
    slot.cursor = found.found ? CursorAt(found.node, found.slot, found.key, slot.layout.width)
                              : Cursor{found.node, found.slot, false, {}};
    if (!found.found) return Position(0, kStoreOk);
    key.assign(reinterpret_cast<const char*>(found.key), slot.header.keyLength);
    return Position(found.pointer, kStoreOk);
}

// ---- The lookups ------------------------------------------------------------------------

uint32_t IndexedStore::GetKey(int fileNo, std::string_view key) {
    Slot* slot = nullptr;
    if (int error = UseFile(fileNo, kStoreIndex, slot)) return Position(0, error);
    uint8_t target[sizeof Found::key];
    MakeKey(*slot, key, target);
    // With duplicates the record position is part of the stored key: the first key equal in
    // the part before it is the one found.
    const int compared = slot->layout.duplicates ? slot->layout.width - 4 : slot->layout.width;
    if (slot->layout.duplicates) std::memset(target + compared, 0, 4);
    Found found;
    const int error = Search(*slot, target, found);
    if (error == kStoreOk && found.found &&
        CompareStoreKeys(found.key, target, compared, slot->layout.keyType) != 0)
        found.found = false;
    std::string ignored;
    return Report(*slot, error, found, ignored);
}

// Runs a lookup or step on an index and reports what it found.
template <typename Find>
uint32_t IndexedStore::Lookup(int fileNo, std::string& found, Find find) {
    Slot* slot = nullptr;
    if (int error = UseFile(fileNo, kStoreIndex, slot)) return found.clear(), Position(0, error);
    Found f;
    const int error = find(*slot, f);
    return Report(*slot, error, f, found);
}

// The same for a lookup by a key, made from the caller's.
template <typename Find>
uint32_t IndexedStore::KeyLookup(int fileNo, std::string_view key, std::string& found, Find find) {
    return Lookup(fileNo, found, [&](Slot& slot, Found& f) {
        uint8_t target[sizeof Found::key];
        MakeKey(slot, key, target);
        return find(slot, target, f);
    });
}

uint32_t IndexedStore::GetGreaterOrEqual(int fileNo, std::string_view key, std::string& found) {
    return KeyLookup(fileNo, key, found, [&](Slot& slot, const uint8_t* target, Found& f) {
        return Search(slot, target, f);
    });
}

uint32_t IndexedStore::GetGreater(int fileNo, std::string_view key, std::string& found) {
    return KeyLookup(fileNo, key, found, [&](Slot& slot, const uint8_t* target, Found& f) {
        const int error = Search(slot, target, f);
        if (error || !f.found ||
            CompareStoreKeys(f.key, target, slot.layout.width, slot.layout.keyType) != 0)
            return error;
        slot.cursor = CursorAt(f.node, f.slot, f.key, slot.layout.width);
        return Step(slot, true, f);
    });
}

uint32_t IndexedStore::GetLess(int fileNo, std::string_view key, std::string& found) {
    return KeyLookup(fileNo, key, found, [&](Slot& slot, const uint8_t* target, Found& f) {
        int error = Search(slot, target, f);
        if (error || slot.header.root == 0) return error;
        slot.cursor = Cursor{f.node, f.slot, false, {}};
        error = Step(slot, false, f);
        // Only keys below the target lie to the left, unless the index is damaged.
        if (error == kStoreOk && f.found &&
            CompareStoreKeys(f.key, target, slot.layout.width, slot.layout.keyType) >= 0)
            error = kStoreFatalBadTree;
        return error;
    });
}

uint32_t IndexedStore::FirstKey(int fileNo, std::string& found) {
    return Lookup(fileNo, found, [&](Slot& slot, Found& f) { return Edge(slot, true, f); });
}

uint32_t IndexedStore::LastKey(int fileNo, std::string& found) {
    return Lookup(fileNo, found, [&](Slot& slot, Found& f) { return Edge(slot, false, f); });
}

uint32_t IndexedStore::NextKey(int fileNo, std::string& found) {
    return Lookup(fileNo, found, [&](Slot& slot, Found& f) { return Step(slot, true, f); });
}

uint32_t IndexedStore::PreviousKey(int fileNo, std::string& found) {
    return Lookup(fileNo, found, [&](Slot& slot, Found& f) { return Step(slot, false, f); });
}

}  // namespace vk
