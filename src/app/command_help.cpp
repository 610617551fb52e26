/*
 * Gives the one-sentence prompt for a command id from two lookup tables built on first use. For
 * the Add and Insert commands of the record views, CommandPrompt builds the sentence from a record
 * name and an insert flag. The recent-file ids form a numeric range that shares one sentence.
 * Every other id is looked up in a table of fixed sentences, and an id found nowhere gets an empty
 * string.
 */
#include "app/command_help.h"

#include <map>

#include "app/resources.h"
#include "editing/command_ids.h"

namespace vk {

namespace {

// The record name of each Add and Insert command of the raw data view.
const std::map<int, std::pair<bool, const char*>>& RawRecordCommands() {
    // Each entry maps a command id to whether it inserts (true) or adds (false) and the record
    // name with its article, so no command needs a sentence of its own; the map is a
    // function-local static, built once on the first call and shared by every later one.
    static const std::map<int, std::pair<bool, const char*>> commands = {
        {cmd::kAddInstrumentPoint, {false, "an Instrument Point"}},
        {cmd::kAddForesight, {false, "a Foresight"}},
        {cmd::kAddForesightTie, {false, "a Foresight Tie"}},
        {cmd::kAddReferenceBearing, {false, "a Reference Bearing"}},
        {cmd::kAddCoordinateValue, {false, "a Coordinate Value"}},
        {cmd::kAddStandardError, {false, "a Standard Error"}},
        {cmd::kAddElevation, {false, "an Elevation"}},
        {cmd::kAddScale, {false, "a Scale"}},
        {cmd::kAddLoopTraverse, {false, "a Loop Traverse mark"}},
        {cmd::kAddClosedTraverse, {false, "a Closed Traverse mark"}},
        {cmd::kAddOpenTraverse, {false, "an Open Traverse mark"}},
        {cmd::kAddEndOfTraverse, {false, "an End of Traverse mark"}},
        {cmd::kAddComment, {false, "a Comment"}},
        {cmd::kInsertInstrumentPoint, {true, "an Instrument Point"}},
        {cmd::kInsertForesight, {true, "a Foresight"}},
        {cmd::kInsertForesightTie, {true, "a Foresight Tie"}},
        {cmd::kInsertReferenceBearing, {true, "a Reference Bearing"}},
        {cmd::kInsertCoordinateValue, {true, "a Coordinate Value"}},
        {cmd::kInsertStandardError, {true, "a Standard Error"}},
        {cmd::kInsertElevation, {true, "an Elevation"}},
        {cmd::kInsertScale, {true, "a Scale"}},
        {cmd::kInsertLoopTraverse, {true, "a Loop Traverse mark"}},
        {cmd::kInsertClosedTraverse, {true, "a Closed Traverse mark"}},
        {cmd::kInsertOpenTraverse, {true, "an Open Traverse mark"}},
        {cmd::kInsertEndOfTraverse, {true, "an End of Traverse mark"}},
        {cmd::kInsertComment, {true, "a Comment"}},
        // Map check, cross-section and template records.
        {32841, {false, "a course"}},
        {32842, {true, "a course"}},
        {32843, {false, "a station"}},
        {32844, {false, "a point"}},
        {32845, {true, "a station"}},
        {32846, {true, "a point"}},
        {32861, {false, "a template"}},
        {32860, {true, "a template"}},
    };
    return commands;
}

// Fixed sentences for commands other than the record Add and Insert commands; like the record
// table, it is a static built on the first call and only read afterwards.
const std::map<int, const char*>& Prompts() {
    static const std::map<int, const char*> prompts = {
        {cmd::kFileNew, "Create a new document"},
        {cmd::kFileOpen, "Open an existing document"},
        {cmd::kFileClose, "Close the active document"},
        {cmd::kFileSave, "Save the active document"},
        {cmd::kFileSaveAs, "Save the active document with a new name"},
        {cmd::kFilePrint, "Print the active document with its job header"},
        {cmd::kFilePrintPreview, "Show the printed pages on the screen"},
        {cmd::kFilePrintSetup, "Choose the printer, the paper and its orientation"},
        {cmd::kFileExportPdf, "Write the printed pages of the active document into a PDF file"},
        {cmd::kExit, "Quit the editor, asking to save changed documents"},
        {cmd::kUndo, "Undo the last change"},
        {cmd::kRedo, "Redo the change last undone"},
        {cmd::kCut, "Copy the selection to the clipboard and delete it"},
        {cmd::kCopy, "Copy the selection to the clipboard"},
        {cmd::kPaste, "Insert the clipboard's records or column"},
        {cmd::kDelete, "Delete the selected rows, or clear the selected cells"},
        {cmd::kClear, "Clear the selected cells"},
        {cmd::kGoTo, "Go to a record"},
        {cmd::kFind, "Find a text or a number"},
        {cmd::kFindNext, "Find the next match"},
        {cmd::kFindPrev, "Find the previous match"},
        {cmd::kReplace, "Replace a text or a number"},
        {cmd::kChangePointId, "Change point identifiers by a value or a formula"},
        {cmd::kChangeHeight, "Change heights by a value or a formula"},
        {cmd::kChangeAngle, "Change angles by a value or a formula"},
        {cmd::kChangeDistance, "Change distances by a value or a formula"},
        {cmd::kDescLen, "Change the description length of the file"},
        {cmd::kCoordsFromFile, "Insert Coordinate Values picked from a coordinate or point file"},
        {cmd::kFileSettings, "Edit the settings of the open files and the defaults"},
        {cmd::kValidateRawRecords, "Check every record before saving"},
        {cmd::kRecordColor, "Choose the colour of each record kind"},
        {cmd::kAddToolbar, "Show or hide the Add toolbar"},
        {cmd::kInsertToolbar, "Show or hide the Insert toolbar"},
        {cmd::kViewToolbar, "Show or hide the standard toolbar"},
        {cmd::kViewStatusBar, "Show or hide the status bar"},
        {cmd::kWindowCascade, "Arrange the document windows so that they overlap"},
        {cmd::kWindowTile, "Arrange the document windows side by side"},
        {cmd::kWindowArrange, "Arrange the document windows"},
        {cmd::kHelpTopics, "Open the user guide"},
        {cmd::kHelp, "Open the user guide"},
        {cmd::kContextHelp, "Open the user guide"},
        {cmd::kAbout, "Show the program's version"},
    };
    return prompts;
}

}  // namespace

std::string CommandPrompt(int id) {
    // The record table is searched first, so an id listed in both tables would get the built Add
    // or Insert sentence and never its fixed one.
    if (auto it = RawRecordCommands().find(id); it != RawRecordCommands().end()) {
        const auto& [insert, record] = it->second;
        // For example cmd::kInsertScale gives "Insert a Scale before the selected row" and
        // cmd::kAddComment gives "Add a Comment at the end of the file".
        return insert ? std::string("Insert ") + record + " before the selected row"
                      : std::string("Add ") + record + " at the end of the file";
    }
    // Recent-file ids run from kFileMru1 up to, but not including, kFileMru1 + kRecentFileCount;
    // all of them share this sentence, whatever path their entry holds.
    if (id >= cmd::kFileMru1 && id < cmd::kFileMru1 + cmd::kRecentFileCount) return "Open this document";
    auto it = Prompts().find(id);
    // The char pointer is copied into a std::string only when the lookup succeeds, so an id in
    // neither table and outside the recent range gives an empty string rather than a null pointer.
    return it == Prompts().end() ? std::string() : std::string(it->second);
}

}  // namespace vk
