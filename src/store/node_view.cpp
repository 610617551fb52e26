#include "store/node_view.h"

#include "store/store_errors.h"

namespace vk {

int CheckNode(const uint8_t* node, const IndexLayout& layout) {
    const NodeHeader h = NodeHeader::DecodeFrom(node);
    if (h.member != 0) return kStoreFatalMember;
    if (h.leaf > 1) return kStoreFatalNodeLayout;
    const bool leaf = h.leaf == 1;
    const int maxKeys = leaf ? layout.leafMax : layout.nodeMax;
    const int entry = leaf ? layout.leafEntry : layout.nodeEntry;
    // A non-leaf node is never emptied: deleting only takes keys out of leaves.
    if (h.keyCount > maxKeys || (!leaf && h.keyCount == 0)) return kStoreFatalNodeLayout;
    if (h.bytesInUse != h.keyCount * entry) return kStoreFatalNodeLayout;
    return 0;
}

}  // namespace vk
