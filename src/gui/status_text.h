#pragma once
// What the status bar says about the document in front: the kind of record under the current
// cell and its place in the file ("Instr.Point   Record 9 of 20").

#include <QString>

namespace vk {

class CRawView;

// The name of a record type of a view kind (0 raw data, 1 map check, 2 cross section,
// 3 template); record type codes share one numbering across the kinds.
[[nodiscard]] QString RecordKindName(int type, int viewKind);

// The record pane's text for a view: empty when the file has no records.
[[nodiscard]] QString RecordPositionText(const CRawView& view);

}  // namespace vk
