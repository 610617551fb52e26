#pragma once
// The structural check of a data/index pair (`vktool store-check`): both headers, the space
// past the logical end (0xFF), the deleted-record chain, and the whole tree: node layout, key
// order, the bounds the parent entries give, sibling links, one level for all leaves, every
// node of the file in the tree, and every key on a live record of its own. The files are only
// read.

#include <string>
#include <vector>

#include "store/store_format.h"

namespace vk {

class StoreFileSystem;

struct StoreCheckReport {
    std::vector<std::string> problems;  // one text per problem found
    StoreHeader data;                   // the headers as read
    StoreHeader index;
    int depth = 0;         // levels of the tree
    uint64_t keys = 0;     // keys in the leaves
    uint64_t records = 0;  // live records: record slots less the deleted chain
};

// False, with the reason in error, when a file cannot be opened or is shorter than a header;
// otherwise true with every problem found in the report.
[[nodiscard]] bool CheckStorePair(StoreFileSystem& files, const std::string& dataName,
                                  const std::string& indexName, StoreCheckReport& report,
                                  std::string& error);

}  // namespace vk
