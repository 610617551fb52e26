/*
 * Maps the store's error numbers to short texts for messages.
 */
#include "store/store_errors.h"

namespace vk {

// Returns string literals, so the pointer stays valid for the whole program; 0 gives an empty
// string rather than a message.
const char* StoreErrorText(int error) {
    switch (error) {
        case kStoreOk:
            return "";
        case kStoreKeyExists:
            return "the key is already in the index";
        case kStoreKeyOtherRecord:
            return "the key belongs to another record";
        case kStoreKeyNotFound:
            return "the key is not in the index";
        case kStoreNoMemory:
            return "not enough memory for the store";
        case kStoreBadParameters:
            return "bad store settings";
        case kStoreOpenFailed:
            return "the file cannot be opened";
        case kStoreUnknownFileType:
            return "not a store file";
        case kStoreNotClosedProperly:
            return "the file was not closed properly";
        case kStoreCompacted:
            return "the file is marked as being rebuilt";
        // The index and data numbers share one text here and again for existing files, so the text
        // alone does not tell which file was meant.
        case kStoreCreateIndexFailed:
        case kStoreCreateDataFailed:
            return "the file cannot be created";
        case kStoreIndexExists:
        case kStoreDataExists:
            return "the file exists already";
        case kStoreNodeTooSmall:
            return "fewer than 3 keys fit in an index node";
        case kStoreRecordTooShort:
            return "records shorter than 5 bytes";
        case kStoreBadFileNumber:
            return "file number out of range";
        case kStoreBadMemberCount:
            return "member indexes are not supported";
        case kStoreCloseFailed:
            return "the file cannot be closed";
        case kStoreFileNotOpen:
            return "the file is not open";
        case kStoreZeroKeyRecord:
            return "a key for record position 0";
        case kStoreZeroPosition:
            return "no record at this position";
        case kStoreBeyondEnd:
            return "record position beyond the end of the file";
        // Raised for a chain record whose first byte is not 0xFF, the mark the store check also
        // looks for.
        case kStoreBadDeletedChain:
            return "the chain of deleted records is damaged";
        case kStoreReleasedTwice:
            return "the record was released twice";
        case kStoreNullBuffer:
            return "no room for the record";
        case kStoreSiblingsDisagree:
            return "the index's sibling links disagree";
        case kStoreSeekFailed:
            return "seek failed";
        case kStoreReadFailed:
            return "read failed";
        case kStoreWriteFailed:
            return "write failed";
        case kStoreReopenFailed:
            return "the file cannot be opened again";
        case kStoreSizeOverflow:
            return "the file would grow past 4 GiB";
        // Raised when an opened file's node size exceeds the one the store was started with.
        case kStoreNodeTooLarge:
            return "index nodes larger than the store's";
        case kStoreBadVersion:
            return "not a store file of this version";
        case kStoreSerialOverflow:
            return "the record serial number is used up";
        case kStoreKeyLength:
            return "key length not supported";
        case kStoreSlotInUse:
            return "the file number is in use";
        // Not started and started twice have separate numbers, so a missing and a repeated start
        // can be told apart.
        case kStoreNotInitialised:
            return "the store is not started";
        case kStoreWrongFileType:
            return "not valid for this kind of file";
        case kStoreExtendFailed:
            return "the grown file cannot be brought to disk";
        case kStoreKeyTypeUnsupported:
            return "key type not supported";
        case kStoreVariableLength:
            return "variable-length data files are not supported";
        case kStoreReadOnly:
            return "the file is open read-only";
        case kStoreInitialisedTwice:
            return "the store is already started";
        // These two fatal numbers get their own texts because their cases match before the
        // default.
        case kStoreFatalDamaged:
            return "an earlier change to the file failed";
        case kStoreFatalTooDeep:
            return "the index is deeper than 9 levels";
        default:
            // Any other number from 206 to 240, such as 207 or 218, reads as a damaged file;
            // unlisted numbers outside it, such as 1 or 241, give "unknown error".
            return error >= kStoreFatalDirtyBuffer && error <= kStoreFatalTooDeep
                       ? "the file is damaged"
                       : "unknown error";
    }
}

}  // namespace vk
