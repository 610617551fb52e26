// Adding and deleting keys. A key goes into its leaf in place while the leaf has room. A full
// leaf is split, and the separating key carried up, splitting full parents in turn; a split of
// the root makes a new root. Every node a split touches is read and every new node taken from
// the file before the first change, so a split either fails with nothing changed or changes
// only nodes in the buffer pool.
//
// The key of each non-leaf entry is the highest key below it (deleting keys may leave it
// higher): a new key above every key of the index raises the last entries on its way down.

#include <cstring>
#include <vector>

#include "platform/bytes.h"
#include "store/node_view.h"
#include "store/store_slot.h"

namespace vk {
namespace {

// Where a node of n entries (counting the new one) is divided: the number of entries that stay.
int SplitPoint(int n, int maxKeys, int splitMode) {
    int at = n / 2;
    if (splitMode == kSplitAscending)
        at = (6 * n) / 7;
    else if (splitMode == kSplitDescending)
        at = n / 7 + 1;
    if (at < 1 || at > maxKeys || n - at < 1 || n - at > maxKeys) at = n / 2;
    return at;
}

// A node being changed by a split, held apart from the pool until all of them are ready.
struct Work {
    uint32_t position = 0;
    std::vector<uint8_t> bytes;
    bool changed = false;
};

// The nodes a split changes.
struct SplitPlan {
    std::vector<Work> nodes;     // the path, root first, then the leaf
    std::vector<Work> siblings;  // the right sibling of each node that splits, from the leaf up
    std::vector<Work> fresh;     // a new node for each split, then the new root when there is one
    int splits = 0;
    bool newRoot = false;
};

using PathStep = IndexedStore::PathStep;

// Each parent's entry must lead to the node below it; after a step along a sibling chain the
// entry is looked for among the parent's others. False when there is none.
bool FindParentEntries(const IndexLayout& layout, std::vector<PathStep>& path, SplitPlan& plan) {
    for (size_t i = 0; i < path.size(); ++i) {
        NodeView parent(plan.nodes[i].bytes.data(), layout);
        const uint32_t child = plan.nodes[i + 1].position;
        int& entry = path[i].slot;
        if (parent.Pointer(entry) == child) continue;
        entry = -1;
        for (int k = 0; k < parent.Count() && entry < 0; ++k)
            if (parent.Pointer(k) == child) entry = k;
        if (entry < 0) return false;
    }
    return true;
}

// Divides one node of the plan (s levels above the leaf) into itself and its new right
// neighbour, and links the neighbours. Returns the number of entries that stayed.
int SplitNode(const IndexLayout& layout, SplitPlan& plan, int s, int splitMode) {
    Work& left = plan.nodes[plan.nodes.size() - 1 - static_cast<size_t>(s)];
    Work& right = plan.fresh[static_cast<size_t>(s)];
    NodeView l(left.bytes.data(), layout);
    NodeView r(right.bytes.data(), layout);
    const int n = l.Count();
    const int keep = SplitPoint(n, l.MaxKeys(), splitMode);
    r.Format(l.Leaf());
    std::memcpy(r.Entry(0), l.Entry(keep), static_cast<size_t>((n - keep) * l.EntrySize()));
    r.SetCount(n - keep);
    r.SetLeft(left.position);
    r.SetRight(l.Right());
    if (l.Right() != 0) {
        Work& sibling = plan.siblings[static_cast<size_t>(s)];
        NodeView(sibling.bytes.data(), layout).SetLeft(right.position);
        sibling.changed = true;
    }
    l.SetCount(keep);
    l.SetRight(right.position);
    left.changed = true;
    return keep;
}

// Raises the bounds the new key passes, puts it into the leaf and splits upwards: each split
// carries the left part's highest key into the parent, or into a new root. Returns where the
// new key went; root becomes the new root's position when there is one.
IndexedStore::Cursor ApplySplits(const IndexLayout& layout, const std::vector<PathStep>& path,
                                 SplitPlan& plan, int at, const uint8_t* target, uint32_t position,
                                 int splitMode, uint32_t& root) {
    const size_t depth = path.size();
    for (size_t i = 0; i < depth; ++i) {
        NodeView v(plan.nodes[i].bytes.data(), layout);
        if (path[i].raise && v.Compare(v.Key(path[i].slot), target) < 0) {
            v.SetKey(path[i].slot, target);
            plan.nodes[i].changed = true;
        }
    }
    NodeView(plan.nodes[depth].bytes.data(), layout).Insert(at, target, position);
    IndexedStore::Cursor cursor;
    for (int s = 0; s < plan.splits; ++s) {
        const int keep = SplitNode(layout, plan, s, splitMode);
        Work& left = plan.nodes[depth - static_cast<size_t>(s)];
        Work& right = plan.fresh[static_cast<size_t>(s)];
        if (s == 0)
            cursor = at < keep
                         ? IndexedStore::CursorAt(left.position, at, target, layout.width)
                         : IndexedStore::CursorAt(right.position, at - keep, target, layout.width);
        const uint8_t* separator = NodeView(left.bytes.data(), layout).Key(keep - 1);
        if (static_cast<size_t>(s) < depth) {
            Work& up = plan.nodes[depth - 1 - static_cast<size_t>(s)];
            NodeView p(up.bytes.data(), layout);
            const int entry = path[depth - 1 - static_cast<size_t>(s)].slot;
            p.SetPointer(entry, right.position);
            p.Insert(entry, separator, left.position);
            up.changed = true;
        } else {
            NodeView r(right.bytes.data(), layout);
            NodeView t(plan.fresh.back().bytes.data(), layout);
            t.Format(false);
            t.Insert(0, separator, left.position);
            t.Insert(1, r.Key(r.Count() - 1), right.position);
            root = plan.fresh.back().position;
        }
    }
    return cursor;
}

void PutPositionLast(uint8_t* key, int width, uint32_t position) {
    uint8_t* p = key + width - 4;
    p[0] = static_cast<uint8_t>(position >> 24);
    p[1] = static_cast<uint8_t>(position >> 16);
    p[2] = static_cast<uint8_t>(position >> 8);
    p[3] = static_cast<uint8_t>(position);
}

}  // namespace

int IndexedStore::AddKey(int fileNo, std::string_view key, uint32_t position, int splitMode) {
    Slot* slot = nullptr;
    if (int error = UseFile(fileNo, kStoreIndex, slot)) return Done(error);
    if (position == 0) return Done(kStoreZeroKeyRecord);
    if (slot->readOnly) return Done(kStoreReadOnly);
    const IndexLayout& layout = slot->layout;
    uint8_t target[sizeof Found::key];
    MakeKey(*slot, key, target);
    if (layout.duplicates) PutPositionLast(target, layout.width, position);
    if (int error = BeginUpdate(*slot)) return Done(error);
    if (slot->header.root == 0) return Done(StartTree(*slot, target, position));

    std::vector<PathStep> path;
    uint32_t leaf = 0;
    if (int error = Descend(*slot, target, &path, leaf)) return Done(error);
    int b = 0;
    if (int error = FetchNode(*slot, leaf, b)) return Done(error);
    NodeView v(pool_.Bytes(b), layout);
    const int at = v.LowerBound(target);
    if (at < v.Count() && v.Compare(v.Key(at), target) == 0) return Done(kStoreKeyExists);
    if (v.Count() >= v.MaxKeys())
        return Done(SplitInsert(*slot, path, leaf, at, target, position, splitMode));

    bool raise = false;
    for (const PathStep& step : path) raise = raise || step.raise;
    if (raise) {
        if (int error = RaiseBounds(*slot, path, target)) return Done(error);
        if (int error = FetchNode(*slot, leaf, b)) return Done(error);
    }
    NodeView leafView(pool_.Bytes(b), layout);
    leafView.Insert(at, target, position);
    MarkDirty(b);
    ++slot->header.activeCount;
    slot->cursor = CursorAt(leaf, at, target, layout.width);
    return Done(kStoreOk);
}

// The first key of an empty index: a root leaf.
int IndexedStore::StartTree(Slot& slot, const uint8_t* target, uint32_t position) {
    uint32_t node = 0;
    if (int error = Extend(slot, static_cast<uint32_t>(slot.layout.nodeSize), node)) return error;
    std::vector<uint8_t> image(pool_.BytesEach(), 0);
    NodeView v(image.data(), slot.layout);
    v.Format(true);
    v.Insert(0, target, position);
    if (int error = InstallNode(slot, node, image.data())) return error;
    slot.header.root = node;
    ++slot.header.activeCount;
    slot.cursor = CursorAt(node, 0, target, slot.layout.width);
    return kStoreOk;
}

// Raises the keys of the entries the path took past every key of their node to the new key.
int IndexedStore::RaiseBounds(Slot& slot, const std::vector<PathStep>& path,
                              const uint8_t* target) {
    for (const PathStep& step : path) {
        if (!step.raise) continue;
        int b = 0;
        if (int error = FetchNode(slot, step.node, b)) return error;
        NodeView v(pool_.Bytes(b), slot.layout);
        if (step.slot >= v.Count() || v.Compare(v.Key(step.slot), target) >= 0) continue;
        v.SetKey(step.slot, target);
        MarkDirty(b);
    }
    return kStoreOk;
}

int IndexedStore::SplitInsert(Slot& slot, std::vector<PathStep>& path, uint32_t leaf, int at,
                              const uint8_t* target, uint32_t position, int splitMode) {
    const IndexLayout& layout = slot.layout;
    const size_t depth = path.size();
    // The leaf splits; so does each parent that is full, from the bottom up.
    SplitPlan plan;
    plan.splits = 1;
    while (static_cast<size_t>(plan.splits) <= depth &&
           path[depth - static_cast<size_t>(plan.splits)].count >= layout.nodeMax)
        ++plan.splits;
    plan.newRoot = static_cast<size_t>(plan.splits) > depth;
    if (plan.newRoot && depth + 1 >= kStoreMaxDepth) return kStoreFatalTooDeep;

    // Everything is read before anything changes: the path and the leaf, and the right sibling
    // of every node that splits.
    auto load = [&](Work& w, uint32_t at) {
        int b = 0;
        if (int error = FetchNode(slot, at, b)) return error;
        w.position = at;
        w.bytes.assign(pool_.Bytes(b), pool_.Bytes(b) + pool_.BytesEach());
        return static_cast<int>(kStoreOk);
    };
    plan.nodes.resize(depth + 1);
    for (size_t i = 0; i <= depth; ++i)
        if (int error = load(plan.nodes[i], i < depth ? path[i].node : leaf)) return error;
    if (!FindParentEntries(layout, path, plan)) return kStoreFatalBadTree;
    plan.siblings.resize(static_cast<size_t>(plan.splits));
    for (int s = 0; s < plan.splits; ++s) {
        const Work& node = plan.nodes[depth - static_cast<size_t>(s)];
        const uint32_t right = GetU32(node.bytes.data() + node_at::kRight);
        if (right == node.position) return kStoreFatalBadTree;
        if (right != 0)
            if (int error = load(plan.siblings[static_cast<size_t>(s)], right)) return error;
    }
    // New nodes from the end of the file, given back if the file cannot grow for all of them.
    const uint32_t oldLogical = slot.header.logicalEnd, oldPhysical = slot.header.physicalEnd;
    plan.fresh.resize(static_cast<size_t>(plan.splits + (plan.newRoot ? 1 : 0)));
    for (Work& w : plan.fresh) {
        if (int error = Extend(slot, static_cast<uint32_t>(layout.nodeSize), w.position)) {
            slot.header.logicalEnd = oldLogical;
            slot.header.physicalEnd = oldPhysical;
            return error;
        }
        w.bytes.assign(pool_.BytesEach(), 0);
        w.changed = true;
    }

    const Cursor cursor =
        ApplySplits(layout, path, plan, at, target, position, splitMode, slot.header.root);
    // Into the pool: only a node that cannot be written back for another can fail here, and it
    // leaves the file marked as damaged.
    for (const std::vector<Work>* group : {&plan.fresh, &plan.nodes, &plan.siblings}) {
        for (const Work& w : *group) {
            if (!w.changed) continue;
            if (int error = InstallNode(slot, w.position, w.bytes.data())) {
                if (!slot.damage) slot.damage = error;
                return error;
            }
        }
    }
    ++slot.header.activeCount;
    slot.cursor = cursor;
    return kStoreOk;
}

int IndexedStore::DeleteKey(int fileNo, std::string_view key, uint32_t position) {
    Slot* slot = nullptr;
    if (int error = UseFile(fileNo, kStoreIndex, slot)) return Done(error);
    if (slot->readOnly) return Done(kStoreReadOnly);
    const IndexLayout& layout = slot->layout;
    uint8_t target[sizeof Found::key];
    MakeKey(*slot, key, target);
    if (layout.duplicates) PutPositionLast(target, layout.width, position);
    Found found;
    if (int error = Search(*slot, target, found)) return Done(error);
    if (!found.found || CompareStoreKeys(found.key, target, layout.width, layout.keyType) != 0) {
        if (!layout.duplicates) return Done(kStoreKeyNotFound);
        // The key may be there under another record position.
        const int compared = layout.width - 4;
        std::memset(target + compared, 0, 4);
        if (int error = Search(*slot, target, found)) return Done(error);
        const bool other =
            found.found && CompareStoreKeys(found.key, target, compared, layout.keyType) == 0;
        return Done(other ? kStoreKeyOtherRecord : kStoreKeyNotFound);
    }
    if (found.pointer != position) return Done(kStoreKeyOtherRecord);
    if (int error = BeginUpdate(*slot)) return Done(error);
    int b = 0;
    if (int error = FetchNode(*slot, found.node, b)) return Done(error);
    NodeView v(pool_.Bytes(b), layout);
    if (found.slot >= v.Count()) return Done(kStoreFatalBadTree);
    v.Remove(found.slot);
    MarkDirty(b);
    if (slot->header.activeCount > 0) --slot->header.activeCount;
    slot->cursor = Cursor{found.node, found.slot, false};
    return Done(kStoreOk);
}

}  // namespace vk
