#pragma once
// The error numbers of the indexed record store. Every operation leaves one of them in the
// store's error number (0 for success); callers show them in their own messages. The numbers
// are those the rest of the suite knows, so they never change.

namespace vk {

inline constexpr int kStoreOk = 0;
inline constexpr int kStoreKeyExists = 2;       // add key: the key is there already (no duplicates)
inline constexpr int kStoreKeyOtherRecord = 3;  // delete key: the key points at another record
inline constexpr int kStoreKeyNotFound = 4;     // delete key: no such key
inline constexpr int kStoreNoMemory = 10;       // initialise: the buffers cannot be allocated
inline constexpr int kStoreBadParameters =
    11;                                      // initialise: buffers, slots or sectors out of range
inline constexpr int kStoreOpenFailed = 12;  // open: the file cannot be opened for update
inline constexpr int kStoreUnknownFileType = 13;  // open: file type other than 0, 1 or 2
inline constexpr int kStoreNotClosedProperly =
    14;                                     // open: update flag set, or members on a data file
inline constexpr int kStoreCompacted = 15;  // open: update flag holds 'c'
inline constexpr int kStoreCreateIndexFailed = 16;
inline constexpr int kStoreCreateDataFailed = 17;
inline constexpr int kStoreIndexExists = 18;
inline constexpr int kStoreDataExists = 19;
inline constexpr int kStoreNodeTooSmall = 20;    // fewer than 3 keys fit in a node
inline constexpr int kStoreRecordTooShort = 21;  // record length below 5
inline constexpr int kStoreBadFileNumber = 22;   // file number outside the slot table
inline constexpr int kStoreBadMemberCount = 23;
inline constexpr int kStoreCloseFailed = 24;
inline constexpr int kStoreFileNotOpen = 26;
inline constexpr int kStoreZeroKeyRecord = 28;    // add key: record position 0
inline constexpr int kStoreZeroPosition = 29;     // no record can be at this position
inline constexpr int kStoreBeyondEnd = 30;        // record position beyond the logical end
inline constexpr int kStoreBadDeletedChain = 31;  // deleted-chain record not marked with 0xFF
inline constexpr int kStoreReleasedTwice = 32;
inline constexpr int kStoreNullBuffer = 33;        // no buffer, or one shorter than a record
inline constexpr int kStoreSiblingsDisagree = 34;  // previous key: the sibling links disagree
inline constexpr int kStoreSeekFailed = 35;
inline constexpr int kStoreReadFailed = 36;
inline constexpr int kStoreWriteFailed = 37;
inline constexpr int kStoreReopenFailed = 38;  // a temporarily closed file cannot be reopened
inline constexpr int kStoreSizeOverflow = 39;  // the file would pass 4 GiB
inline constexpr int kStoreNodeTooLarge = 40;  // the file's node size exceeds the store's
inline constexpr int kStoreBadVersion = 43;    // version word not 97
inline constexpr int kStoreSerialOverflow = 44;
inline constexpr int kStoreKeyLength = 45;  // key length 65 or more (or 0)
inline constexpr int kStoreSlotInUse = 46;
inline constexpr int kStoreNotInitialised = 47;
inline constexpr int kStoreWrongFileType = 48;  // a data operation on an index or the reverse
inline constexpr int kStoreExtendFailed = 49;   // the grown file cannot be brought to disk
inline constexpr int kStoreKeyTypeUnsupported = 52;
inline constexpr int kStoreVariableLength = 53;
inline constexpr int kStoreReadOnly = 54;
inline constexpr int kStoreInitialisedTwice = 125;

// Inconsistencies inside a file (206 to 240). They fail the operation on that file only; the
// store goes on serving its other files.
inline constexpr int kStoreFatalDirtyBuffer = 206;  // a changed node of a file not marked in update
inline constexpr int kStoreFatalBadHeader = 207;    // header counters that cannot belong together
inline constexpr int kStoreFatalKeyType = 210;      // no comparison for the key type
inline constexpr int kStoreFatalMember = 212;       // node member number not 0
inline constexpr int kStoreFatalZeroNode = 214;     // a node link of 0 where a node must be
inline constexpr int kStoreFatalNodePosition =
    216;                                           // a node link outside the index or between nodes
inline constexpr int kStoreFatalNodeLayout = 218;  // node leaf flag, key count or bytes in use
inline constexpr int kStoreFatalChainLoop = 222;   // a sibling chain longer than the index
inline constexpr int kStoreFatalBadTree = 226;     // keys or links that contradict the tree
inline constexpr int kStoreFatalDamaged = 230;     // an earlier change to the file failed half-way
inline constexpr int kStoreFatalTooDeep = 240;     // a tree of more than 9 levels

// What an error number means, in a few words ("" for 0, "unknown error" for numbers not listed).
[[nodiscard]] const char* StoreErrorText(int error);

}  // namespace vk
