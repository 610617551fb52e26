#pragma once
// Command ids of the editing commands (menus, accelerators, toolbars).

namespace vk::cmd {

// Edit.
inline constexpr int kClear = 57632;
inline constexpr int kCopy = 57634;
inline constexpr int kCut = 57635;
inline constexpr int kPaste = 57637;
inline constexpr int kUndo = 57643;
inline constexpr int kRedo = 57644;
inline constexpr int kDelete = 32771;

// Add and Insert of each raw record type.
inline constexpr int kAddForesight = 32773;
inline constexpr int kAddElevation = 32774;
inline constexpr int kAddInstrumentPoint = 32775;
inline constexpr int kAddReferenceBearing = 32776;
inline constexpr int kAddCoordinateValue = 32777;
inline constexpr int kAddLoopTraverse = 32778;
inline constexpr int kAddClosedTraverse = 32779;
inline constexpr int kAddOpenTraverse = 32780;
inline constexpr int kAddEndOfTraverse = 32781;
inline constexpr int kAddComment = 32782;
inline constexpr int kAddScale = 32783;
inline constexpr int kAddForesightTie = 32854;
inline constexpr int kAddStandardError = 32871;
inline constexpr int kInsertInstrumentPoint = 32784;
inline constexpr int kInsertForesight = 32785;
inline constexpr int kInsertReferenceBearing = 32786;
inline constexpr int kInsertCoordinateValue = 32787;
inline constexpr int kInsertElevation = 32788;
inline constexpr int kInsertLoopTraverse = 32789;
inline constexpr int kInsertScale = 32790;
inline constexpr int kInsertClosedTraverse = 32791;
inline constexpr int kInsertOpenTraverse = 32792;
inline constexpr int kInsertEndOfTraverse = 32793;
inline constexpr int kInsertComment = 32794;
inline constexpr int kInsertForesightTie = 32857;
inline constexpr int kInsertStandardError = 32872;

// Tools: go to, find and replace, the change tools and the description length.
inline constexpr int kGoTo = 32821;
inline constexpr int kFind = 32822;
inline constexpr int kReplace = 32823;
inline constexpr int kChangePointId = 32825;
inline constexpr int kChangeHeight = 32826;
inline constexpr int kChangeAngle = 32827;
inline constexpr int kChangeDistance = 32828;
inline constexpr int kFindNext = 32829;
inline constexpr int kFindPrev = 32830;
inline constexpr int kDescLen = 32837;

// Insert, Coords From File.
inline constexpr int kCoordsFromFile = 32873;

// Toolbars and settings of the raw data view.
inline constexpr int kAddToolbar = 32818;
inline constexpr int kInsertToolbar = 32819;
inline constexpr int kValidateRawRecords = 32851;
// The file settings dialog of the view's kind, and the record colours (every view).
inline constexpr int kFileSettings = 32795;
inline constexpr int kRecordColor = 32796;

// The map check view: Add and Insert of a course, its toolbar, settings and record check.
inline constexpr int kAddMapRecord = 32841;
inline constexpr int kInsertMapRecord = 32842;
inline constexpr int kMapToolbar = 32847;
inline constexpr int kValidateMapRecords = 32852;

// The cross-section and template views: Add and Insert of a station (a template in a template
// document) and of a point, their toolbar (the same command as the map check view's, each view
// showing its own bar), the record check, and the units of typed values.
inline constexpr int kAddStation = 32843;
inline constexpr int kAddPoint = 32844;
inline constexpr int kInsertStation = 32845;
inline constexpr int kInsertPoint = 32846;
inline constexpr int kAddTemplate = 32861;
inline constexpr int kInsertTemplate = 32860;
inline constexpr int kXseToolbar = kMapToolbar;
inline constexpr int kValidateXseRecords = 32850;
inline constexpr int kValidateTmpRecords = 32853;
inline constexpr int kUsFoot = 32862;
inline constexpr int kMeters = 32864;
inline constexpr int kIntlFoot = 32865;
inline constexpr int kFeet = 32866;
// Shows or hides the section plot beside the grid.
inline constexpr int kSectionPlot = 32899;

}  // namespace vk::cmd
