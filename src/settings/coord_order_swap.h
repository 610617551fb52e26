#pragma once
// A change of a raw data file's coordinate order: the question whether the Northings and
// Eastings already typed are in the right columns, and the exchange when they are not.

#include <string>

#include "platform/ui.h"

namespace vk {

class CRawDoc;
class CRawView;

// Whether the document holds a Coordinate Value or Standard Error record, the records whose
// Northing and Easting a change of the coordinate order concerns.
[[nodiscard]] bool HasCoordinateRecords(const CRawDoc& doc);

// Asks, for the document titled `title`, whether the values are in the proper columns: Yes
// keeps them, No asks for the exchange, Cancel stops the change.
[[nodiscard]] MsgResult AskCoordinateSwap(Ui& ui, const std::string& title);

// Exchanges the Northing and Easting texts of every Coordinate Value and Standard Error record,
// redraws their rows and marks the document modified.
void SwapNorthingEasting(CRawView& view);

}  // namespace vk
