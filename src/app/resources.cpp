/*
 * Builds the menu bars, accelerator tables and toolbars of the editor's menu states, and gives
 * each toolbar command its button label and tooltip. MenuResource and AcceleratorResource each
 * build their tables as function-local statics on the first call and return references to them:
 * 128 gives the state without a document, 129, 131, 132 and 133 the document states, and any other
 * id an empty table. The menu titles' mnemonics are later checked against the Alt letters of these
 * tables, so a change to either side can move a title's letter. ButtonText and CommandTip search
 * the button tables before their own fallbacks.
 */
#include "app/resources.h"

#include "editing/command_ids.h"

namespace vk {

namespace {

using Items = std::vector<MenuItem>;

// A default MenuItem is a separator; a submenu carries id 0 and its children, a leaf an id and no
// children.
MenuItem Sep() { return MenuItem{}; }
MenuItem Item(const char* text, int id) { return MenuItem{text, id, {}}; }
MenuItem Sub(const char* text, Items items) { return MenuItem{text, 0, std::move(items)}; }

// The slots take consecutive ids, so slot i is kFileMru1 + i; the third slot is kFileMru1 + 2.
Items RecentFiles() {
    Items items;
    for (int i = 0; i < cmd::kRecentFileCount; ++i) items.push_back(Item("Recent File", cmd::kFileMru1 + i));
    return items;
}

MenuItem HelpMenu() {
    return Sub("&Help", {Item("&Help Topics", cmd::kHelpTopics), Sep(), Item("&About VKEditor...", cmd::kAbout)});
}

// Without a document the bar has only File, View and Help, and File has no Close, Save or print
// commands.
Items NoDocumentMenu() {
    Items file = {Item("&New\tCtrl+N", cmd::kFileNew), Item("&Open...\tCtrl+O", cmd::kFileOpen), Sep(),
                  Item("P&rint Setup...", cmd::kFilePrintSetup), Sep()};
    // In both File menus the recent-file slots sit between two separators, just above Exit.
    for (MenuItem& m : RecentFiles()) file.push_back(m);
    file.push_back(Sep());
    file.push_back(Item("E&xit", cmd::kExit));
    return {Sub("&File", file),
            Sub("&View", {Item("&Toolbar", cmd::kViewToolbar), Item("&Status Bar", cmd::kViewStatusBar)}),
            HelpMenu()};
}

// The File menu while a document is open.
MenuItem DocumentFileMenu() {
    // Close, Save, Save As and the print and export commands appear here only, as they need a
    // document.
    Items file = {Item("&New\tCtrl+N", cmd::kFileNew),
                  Item("&Open...\tCtrl+O", cmd::kFileOpen),
                  Item("Clos&e\tCtrl+E", cmd::kFileClose),
                  Item("&Save\tCtrl+S", cmd::kFileSave),
                  Item("Save &As...", cmd::kFileSaveAs),
                  Sep(),
                  Item("&Print...\tCtrl+P", cmd::kFilePrint),
                  Item("Print Pre&view", cmd::kFilePrintPreview),
                  Item("P&rint Setup...", cmd::kFilePrintSetup),
                  Item("Export to P&DF...", cmd::kFileExportPdf),
                  Sep()};
    for (MenuItem& m : RecentFiles()) file.push_back(m);
    file.push_back(Sep());
    file.push_back(Item("E&xit", cmd::kExit));
    return Sub("&File", file);
}

MenuItem EditMenu() {
    return Sub("&Edit", {Item("&Undo\tCtrl+Z", cmd::kUndo), Item("&Redo\tCtrl+B", cmd::kRedo), Sep(),
                         Item("Cu&t\tCtrl+X", cmd::kCut), Item("&Copy\tCtrl+C", cmd::kCopy),
                         Item("Paste\tCtrl+V", cmd::kPaste), Item("&Delete\tDel", cmd::kDelete),
                         Item("C&lear\tCtrl+L", cmd::kClear)});
}

// The search commands that open the Tools menu of every view.
Items SearchItems() {
    // The trailing separator divides the search commands from the Change submenu that the raw data
    // and map check menus append.
    return {Item("Go &to\tCtrl+T", cmd::kGoTo),         Item("&Find\tCtrl+F", cmd::kFind),
            Item("Find Next\tF3", cmd::kFindNext),       Item("Find Prev\tShift+F3", cmd::kFindPrev),
            Item("&Replace\tCtrl+R", cmd::kReplace),     Sep()};
}

MenuItem WindowMenu() {
    return Sub("&Window", {Item("&Cascade", cmd::kWindowCascade), Item("&Tile", cmd::kWindowTile),
                           Item("&Arrange Icons", cmd::kWindowArrange)});
}

// Add keys use Alt plus a letter and Insert keys Ctrl+Alt plus the same letter. MenuBarTitles(129)
// collects the Alt letters P, R, G, B, U, I, V, C, L, D, O, N and M; F, E, A, T, S, W and H keep
// their titles' letters, Insert then finds every letter of its text taken and becomes "Insert
// (&J)", and View becomes "View (&K)". Add Standard Error uses Ctrl+Alt+E, so E is not among those
// letters and Edit keeps its mnemonic.
Items RawDataMenu() {
    Items add = {Item("Instrument &Point\tAlt+P", cmd::kAddInstrumentPoint),
                 Item("Fo&resight\tAlt+R", cmd::kAddForesight),
                 Item("Foresight Tie\tAlt+G", cmd::kAddForesightTie),
                 Item("Reference &Bearing\tAlt+B", cmd::kAddReferenceBearing),
                 Item("Coordinate Val&ue\tAlt+U", cmd::kAddCoordinateValue),
                 Item("Standard &Error\tCtrl+Alt+E", cmd::kAddStandardError),
                 Item("Elevat&ion\tAlt+I", cmd::kAddElevation),
                 Item("S&cale\tAlt+C", cmd::kAddScale),
                 Sep(),
                 Item("&Loop Traverse\tAlt+L", cmd::kAddLoopTraverse),
                 Item("Close&d Traverse\tAlt+D", cmd::kAddClosedTraverse),
                 Item("&Open Traverse\tAlt+O", cmd::kAddOpenTraverse),
                 Item("E&nd of Traverse\tAlt+N", cmd::kAddEndOfTraverse),
                 Sep(),
                 Item("Co&mment\tAlt+M", cmd::kAddComment)};
    Items insert = {Item("Instrument &Point\tCtrl+Alt+P", cmd::kInsertInstrumentPoint),
                    Item("Fo&resight\tCtrl+Alt+R", cmd::kInsertForesight),
                    Item("Foresight Tie\tCtrl+Alt+G", cmd::kInsertForesightTie),
                    Item("Reference &Bearing\tCtrl+Alt+B", cmd::kInsertReferenceBearing),
                    Item("Coordinate Val&ue\tCtrl+Alt+U", cmd::kInsertCoordinateValue),
                    Item("&Standard Error\tCtrl+Alt+S", cmd::kInsertStandardError),
                    Item("Elevat&ion\tCtrl+Alt+I", cmd::kInsertElevation),
                    Item("S&cale\tCtrl+Alt+C", cmd::kInsertScale),
                    Sep(),
                    Item("&Loop Traverse\tCtrl+Alt+L", cmd::kInsertLoopTraverse),
                    Item("Close&d Traverse\tCtrl+Alt+D", cmd::kInsertClosedTraverse),
                    Item("&Open Traverse\tCtrl+Alt+O", cmd::kInsertOpenTraverse),
                    Item("E&nd of Traverse\tCtrl+Alt+N", cmd::kInsertEndOfTraverse),
                    Sep(),
                    Item("Co&mment\tCtrl+Alt+M", cmd::kInsertComment),
                    Sep(),
                    Item("Coords From &File\tCtrl+Alt+F", cmd::kCoordsFromFile)};
    // Tools holds the search commands, a separator, then a Change submenu of field edits.
    Items tools = SearchItems();
    tools.push_back(Sub("Change", {Item("Point &ID\tCtrl+I", cmd::kChangePointId),
                                  Item("&Height\tCtrl+H", cmd::kChangeHeight),
                                  Item("An&gle\tCtrl+G", cmd::kChangeAngle),
                                  Item("&Distance\tCtrl+D", cmd::kChangeDistance), Sep(),
                                  Item("DescLen\tCtrl+J", cmd::kDescLen)}));
    // The Validate Records item carries the raw data command id; the map check, cross-section and
    // template menus each put their own id here.
    Items settings = {Item("&Raw Data File\tCtrl+Shift+R", cmd::kFileSettings),
                      Item("Validate Rec&ords\tCtrl+Shift+O", cmd::kValidateRawRecords),
                      Item("Record Co&lor\tCtrl+Shift+L", cmd::kRecordColor)};
    Items view = {Item("&Toolbar", cmd::kViewToolbar), Item("&Status Bar", cmd::kViewStatusBar), Sep(),
                  Item("A&dd Toolbar\tCtrl+Shift+D", cmd::kAddToolbar),
                  Item("&Insert Toolbar\tCtrl+Shift+I", cmd::kInsertToolbar)};
    // The bar order is File, Edit, Add, Insert, Tools, Settings, View, Window, Help; the
    // cross-section and template menus use the same order.
    return {DocumentFileMenu(),      EditMenu(),               Sub("&Add", add),
            Sub("&Insert", insert),     Sub("&Tools", tools),     Sub("&Settings", settings),
            Sub("&View", view),         WindowMenu(),             HelpMenu()};
}

// The map check menu: Add and Insert are commands of the menu bar itself, there being one
// kind of record to add.
Items MapCheckMenu() {
    // The map check Change submenu offers only Angle, Distance and DescLen, matching the Change
    // keys in the map accelerator table.
    Items tools = SearchItems();
    tools.push_back(Sub("Change", {Item("An&gle\tCtrl+G", cmd::kChangeAngle),
                                   Item("&Distance\tCtrl+D", cmd::kChangeDistance), Sep(),
                                   Item("DescLen\tCtrl+J", cmd::kDescLen)}));
    Items settings = {Item("&Map Check File\tCtrl+Shift+M", cmd::kFileSettings),
                      Item("Record Co&lor\tCtrl+Shift+L", cmd::kRecordColor),
                      Item("Validate Rec&ords\tCtrl+Shift+O", cmd::kValidateMapRecords)};
    Items view = {Item("&Toolbar", cmd::kViewToolbar), Item("&Status Bar", cmd::kViewStatusBar), Sep(),
                  Item("Add / Ins Toolbar\tCtrl+Shift+D", cmd::kMapToolbar),
                  Item("&Closure Panel", cmd::kClosurePanel)};
    // Add and Insert are leaves with command ids, so choosing the title runs the command without
    // opening a submenu.
    return {DocumentFileMenu(),          EditMenu(),
            Item("&Add", cmd::kAddMapRecord), Item("&Insert", cmd::kInsertMapRecord),
            Sub("&Tools", tools),        Sub("&Settings", settings),
            Sub("&View", view),          WindowMenu(),
            HelpMenu()};
}

// The cross-section (132) and template (133) menus: a template document has templates where a
// cross-section document has stations.
Items XseMenu(bool templateDoc) {
    // A template document takes M for its Add and Insert keys, a cross-section document N; Point
    // uses P in both.
    const MenuItem station = templateDoc ? Item("Te&mplate\tAlt+M", cmd::kAddTemplate)
                                         : Item("Statio&n\tAlt+N", cmd::kAddStation);
    const MenuItem insertStation = templateDoc ? Item("Te&mplate\tCtrl+Alt+M", cmd::kInsertTemplate)
                                               : Item("Statio&n\tCtrl+Alt+N", cmd::kInsertStation);
    Items tools = SearchItems();
    tools.pop_back();  // no Change menu follows
    // The two variants differ in the validate command id and in the case of some item texts.
    Items settings = {templateDoc ? Item("Validate Rec&ord\tCtrl+Shift+O", cmd::kValidateTmpRecords)
                                  : Item("Validate Rec&ords\tCtrl+Shift+O", cmd::kValidateXseRecords),
                      Item("Record Co&lor\tCtrl+Shift+L", cmd::kRecordColor),
                      Sep(),
                      Item(templateDoc ? "&US Foot" : "&US foot", cmd::kUsFoot),
                      Item(templateDoc ? "&International Foot" : "&International foot", cmd::kIntlFoot),
                      Sep(),
                      Item("&Feet", cmd::kFeet),
                      Item("&Meters", cmd::kMeters)};
    Items view = {Item("&Toolbar", cmd::kViewToolbar), Item("&Status Bar", cmd::kViewStatusBar), Sep(),
                  Item("Add / Ins Toolbar\tCtrl+Shift+D", cmd::kXseToolbar),
                  Item("Section &Plot\tCtrl+Shift+P", cmd::kSectionPlot)};
    // Add and Insert each hold two items, the station or template item first and Point second.
    return {DocumentFileMenu(),
            EditMenu(),
            Sub("&Add", {station, Item("&Point\tAlt+P", cmd::kAddPoint)}),
            Sub("&Insert", {insertStation, Item("&Point\tCtrl+Alt+P", cmd::kInsertPoint)}),
            Sub("&Tools", tools),
            Sub("&Settings", settings),
            Sub("&View", view),
            WindowMenu(),
            HelpMenu()};
}

// The keys every document view shares: editing, the search tools and Close.
std::vector<Accelerator> EditKeys() {
    // XseKeys starts from this list; the raw data and map check tables repeat the same editing and
    // search keys in their own entries.
    return {{cmd::kUndo, "Ctrl+Z"},    {cmd::kUndo, "Alt+Backspace"}, {cmd::kRedo, "Ctrl+B"},
            {cmd::kCut, "Ctrl+X"},     {cmd::kCut, "Shift+Del"},      {cmd::kCopy, "Ctrl+C"},
            {cmd::kCopy, "Ctrl+Insert"}, {cmd::kPaste, "Ctrl+V"},     {cmd::kPaste, "Shift+Insert"},
            {cmd::kDelete, "Del"},     {cmd::kClear, "Ctrl+L"},       {cmd::kFileClose, "Ctrl+E"},
            {cmd::kGoTo, "Ctrl+T"},    {cmd::kFind, "Ctrl+F"},        {cmd::kFindNext, "F3"},
            {cmd::kFindPrev, "Shift+F3"}, {cmd::kReplace, "Ctrl+R"}};
}

// The keys of the cross-section or template view.
std::vector<Accelerator> XseKeys(bool templateDoc) {
    // The view's own keys are appended after the shared editing keys, so the table holds both for
    // each view.
    std::vector<Accelerator> keys = EditKeys();
    const std::vector<Accelerator> own = {
        templateDoc ? Accelerator{cmd::kAddTemplate, "Alt+M"} : Accelerator{cmd::kAddStation, "Alt+N"},
        templateDoc ? Accelerator{cmd::kInsertTemplate, "Ctrl+Alt+M"} : Accelerator{cmd::kInsertStation, "Ctrl+Alt+N"},
        {cmd::kAddPoint, "Alt+P"},
        {cmd::kInsertPoint, "Ctrl+Alt+P"},
        {cmd::kXseToolbar, "Ctrl+Shift+D"},
        {templateDoc ? cmd::kValidateTmpRecords : cmd::kValidateXseRecords, "Ctrl+Shift+O"},
        {cmd::kRecordColor, "Ctrl+Shift+L"},
        {cmd::kSectionPlot, "Ctrl+Shift+P"}};
    keys.insert(keys.end(), own.begin(), own.end());
    return keys;
}

}  // namespace

// The statics are built on the first call and live for the rest of the program, so the returned
// reference stays valid. An id with no case, 130 for one, gets the empty list, and MenuBarTitles
// then returns no titles.
const std::vector<MenuItem>& MenuResource(int resourceId) {
    static const Items none;
    static const Items noDocument = NoDocumentMenu();
    static const Items raw = RawDataMenu();
    static const Items map = MapCheckMenu();
    static const Items xse = XseMenu(false);
    static const Items tmp = XseMenu(true);
    switch (resourceId) {
        case 128: return noDocument;
        case 129: return raw;
        case 131: return map;
        case 132: return xse;
        case 133: return tmp;
        default: return none;
    }
}

// AltLetters reads table 128 together with the state's own, so a key listed in 128 counts in every
// state; 128 has no Alt+letter keys and takes no mnemonic letter.
const std::vector<Accelerator>& AcceleratorResource(int resourceId) {
    static const std::vector<Accelerator> none;
    static const std::vector<Accelerator> shared = {
        {cmd::kFileNew, "Ctrl+N"}, {cmd::kFileOpen, "Ctrl+O"}, {cmd::kFileSave, "Ctrl+S"},
        {cmd::kFilePrint, "Ctrl+P"}, {cmd::kHelp, "F1"}, {cmd::kContextHelp, "Shift+F1"}};
    static const std::vector<Accelerator> raw = {
        {cmd::kAddInstrumentPoint, "Alt+P"},          {cmd::kInsertInstrumentPoint, "Ctrl+Alt+P"},
        {cmd::kAddForesight, "Alt+R"},                {cmd::kInsertForesight, "Ctrl+Alt+R"},
        {cmd::kAddForesightTie, "Alt+G"},             {cmd::kInsertForesightTie, "Ctrl+Alt+G"},
        {cmd::kAddReferenceBearing, "Alt+B"},         {cmd::kInsertReferenceBearing, "Ctrl+Alt+B"},
        {cmd::kAddCoordinateValue, "Alt+U"},          {cmd::kInsertCoordinateValue, "Ctrl+Alt+U"},
        {cmd::kAddStandardError, "Ctrl+Alt+E"},       {cmd::kInsertStandardError, "Ctrl+Alt+S"},
        {cmd::kAddElevation, "Alt+I"},                {cmd::kAddElevation, "Alt+V"},
        {cmd::kInsertElevation, "Ctrl+Alt+I"},        {cmd::kInsertElevation, "Ctrl+Alt+V"},
        {cmd::kAddScale, "Alt+C"},                    {cmd::kInsertScale, "Ctrl+Alt+C"},
        {cmd::kAddLoopTraverse, "Alt+L"},             {cmd::kInsertLoopTraverse, "Ctrl+Alt+L"},
        {cmd::kAddClosedTraverse, "Alt+D"},           {cmd::kInsertClosedTraverse, "Ctrl+Alt+D"},
        {cmd::kAddOpenTraverse, "Alt+O"},             {cmd::kInsertOpenTraverse, "Ctrl+Alt+O"},
        {cmd::kAddEndOfTraverse, "Alt+N"},            {cmd::kInsertEndOfTraverse, "Ctrl+Alt+N"},
        {cmd::kAddComment, "Alt+M"},                  {cmd::kInsertComment, "Ctrl+Alt+M"},
        {cmd::kCoordsFromFile, "Ctrl+Alt+F"},         {cmd::kAddToolbar, "Ctrl+Shift+D"},
        {cmd::kInsertToolbar, "Ctrl+Shift+I"},        {cmd::kValidateRawRecords, "Ctrl+Shift+O"},
        {cmd::kRecordColor, "Ctrl+Shift+L"},          {cmd::kFileSettings, "Ctrl+Shift+R"},
        {cmd::kUndo, "Ctrl+Z"},
        {cmd::kUndo, "Alt+Backspace"},                {cmd::kRedo, "Ctrl+B"},
        {cmd::kCut, "Ctrl+X"},                        {cmd::kCut, "Shift+Del"},
        {cmd::kCopy, "Ctrl+C"},                       {cmd::kCopy, "Ctrl+Insert"},
        {cmd::kPaste, "Ctrl+V"},                      {cmd::kPaste, "Shift+Insert"},
        {cmd::kDelete, "Del"},                        {cmd::kClear, "Ctrl+L"},
        {cmd::kFileClose, "Ctrl+E"},                  {cmd::kGoTo, "Ctrl+T"},
        {cmd::kFind, "Ctrl+F"},                       {cmd::kFindNext, "F3"},
        {cmd::kFindPrev, "Shift+F3"},                 {cmd::kReplace, "Ctrl+R"},
        {cmd::kChangePointId, "Ctrl+I"},              {cmd::kChangeHeight, "Ctrl+H"},
        {cmd::kChangeAngle, "Ctrl+G"},                {cmd::kChangeDistance, "Ctrl+D"},
        {cmd::kDescLen, "Ctrl+J"}};
    // The only Alt key here is Alt+Backspace, which is longer than five characters, so
    // AltLetters(131) is empty and every map check title keeps its own letter.
    static const std::vector<Accelerator> map = {
        {cmd::kMapToolbar, "Ctrl+Shift+D"},     {cmd::kFileSettings, "Ctrl+Shift+M"},
        {cmd::kRecordColor, "Ctrl+Shift+L"},    {cmd::kValidateMapRecords, "Ctrl+Shift+O"},
        {cmd::kFileClose, "Ctrl+E"},            {cmd::kDescLen, "Ctrl+J"},
        {cmd::kUndo, "Ctrl+Z"},                 {cmd::kUndo, "Alt+Backspace"},
        {cmd::kRedo, "Ctrl+B"},                 {cmd::kCut, "Ctrl+X"},
        {cmd::kCut, "Shift+Del"},               {cmd::kCopy, "Ctrl+C"},
        {cmd::kCopy, "Ctrl+Insert"},            {cmd::kPaste, "Ctrl+V"},
        {cmd::kPaste, "Shift+Insert"},          {cmd::kDelete, "Del"},
        {cmd::kClear, "Ctrl+L"},                {cmd::kGoTo, "Ctrl+T"},
        {cmd::kFind, "Ctrl+F"},                 {cmd::kFindNext, "F3"},
        {cmd::kFindPrev, "Shift+F3"},           {cmd::kReplace, "Ctrl+R"},
        {cmd::kChangeAngle, "Ctrl+G"},          {cmd::kChangeDistance, "Ctrl+D"}};
    // XseKeys runs once for each of the two tables, when the statics are first built.
    static const std::vector<Accelerator> xse = XseKeys(false);
    static const std::vector<Accelerator> tmp = XseKeys(true);
    switch (resourceId) {
        case 128: return shared;
        case 129: return raw;
        case 131: return map;
        case 132: return xse;
        case 133: return tmp;
        default: return none;
    }
}

// The fourth value is the menu resource whose menu carries the bar's toggle command, 0 for the
// standard bar, and the last value is that command, which sits in the View menu; a 0 in a button
// list sits between groups of buttons.
const std::vector<ToolbarResource>& Toolbars() {
    static const std::vector<ToolbarResource> bars = {
        {128,
         "Standard Toolbar",
         {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, 0, cmd::kCut, cmd::kCopy, cmd::kPaste, 0, cmd::kUndo,
          cmd::kRedo, 0, cmd::kFilePrint, cmd::kAbout, cmd::kContextHelp},
         0,
         cmd::kViewToolbar},
        {130,
         "Add Toolbar",
         {cmd::kAddInstrumentPoint, cmd::kAddForesight, cmd::kAddForesightTie, cmd::kAddReferenceBearing,
          cmd::kAddScale, cmd::kAddCoordinateValue, cmd::kAddElevation, cmd::kAddLoopTraverse, cmd::kAddOpenTraverse,
          cmd::kAddClosedTraverse, cmd::kAddEndOfTraverse, cmd::kAddStandardError, cmd::kAddComment},
         129,
         cmd::kAddToolbar},
        {131,
         "Insert Toolbar",
         {cmd::kInsertInstrumentPoint, cmd::kInsertForesight, cmd::kInsertForesightTie, cmd::kInsertReferenceBearing,
          cmd::kInsertScale, cmd::kInsertCoordinateValue, cmd::kInsertElevation, cmd::kInsertLoopTraverse,
          cmd::kInsertOpenTraverse, cmd::kInsertClosedTraverse, cmd::kInsertEndOfTraverse, cmd::kInsertStandardError,
          cmd::kInsertComment},
         129,
         cmd::kInsertToolbar},
        // The map check, cross-section and template bars are shown and hidden by their views'
        // "Add / Ins Toolbar" (32847).
        {132, "Add/Insert", {cmd::kAddMapRecord, cmd::kInsertMapRecord}, 131, cmd::kMapToolbar},
        {134, "Add/Insert", {cmd::kAddStation, cmd::kAddPoint, cmd::kInsertStation, cmd::kInsertPoint}, 132,
         cmd::kXseToolbar},
        {135, "Add/Insert", {cmd::kAddTemplate, cmd::kAddPoint, cmd::kInsertTemplate, cmd::kInsertPoint}, 133,
         cmd::kXseToolbar},
    };
    return bars;
}

namespace {

// An Add command and its Insert command share one short label; the tooltip prefixes the record
// name with Add or Insert.
struct ButtonInfo {
    int add;
    int insert;
    const char* text;
    const char* record;
};

// ButtonText and CommandTip scan this table in order and stop at the first entry that matches.
constexpr ButtonInfo kButtons[] = {
    {cmd::kAddInstrumentPoint, cmd::kInsertInstrumentPoint, "IP", "Instrument Point"},
    {cmd::kAddForesight, cmd::kInsertForesight, "FS", "Foresight"},
    {cmd::kAddForesightTie, cmd::kInsertForesightTie, "FT", "Foresight Tie"},
    {cmd::kAddReferenceBearing, cmd::kInsertReferenceBearing, "DR", "Reference Bearing"},
    {cmd::kAddScale, cmd::kInsertScale, "S", "Scale"},
    {cmd::kAddCoordinateValue, cmd::kInsertCoordinateValue, "C", "Coordinate Value"},
    {cmd::kAddElevation, cmd::kInsertElevation, "E", "Elevation"},
    {cmd::kAddLoopTraverse, cmd::kInsertLoopTraverse, "LT", "Loop Traverse"},
    {cmd::kAddOpenTraverse, cmd::kInsertOpenTraverse, "OT", "Open Traverse"},
    {cmd::kAddClosedTraverse, cmd::kInsertClosedTraverse, "CT", "Closed Traverse"},
    {cmd::kAddEndOfTraverse, cmd::kInsertEndOfTraverse, "ET", "End of Traverse"},
    {cmd::kAddStandardError, cmd::kInsertStandardError, "SE", "Standard Error"},
    {cmd::kAddComment, cmd::kInsertComment, "Cm", "Comment"},
};

// The cross-section and template bars hold Add and Insert together.
struct RowButton {
    int id;
    const char* text;
    const char* tip;
};

// Each command here has its own label and tooltip, since Add and Insert show different labels.
constexpr RowButton kRowButtons[] = {
    {cmd::kAddStation, "+Sta", "Add Station"},    {cmd::kInsertStation, "Ins Sta", "Insert Station"},
    {cmd::kAddTemplate, "+Tmp", "Add Template"},  {cmd::kInsertTemplate, "Ins Tmp", "Insert Template"},
    {cmd::kAddPoint, "+Pt", "Add Point"},         {cmd::kInsertPoint, "Ins Pt", "Insert Point"},
};

}  // namespace

// kInsertForesight matches the Foresight entry's insert field and gives "FS", the same label as
// kAddForesight; an id found nowhere gives an empty string.
std::string ButtonText(int id) {
    for (const ButtonInfo& b : kButtons)
        if (b.add == id || b.insert == id) return b.text;
    for (const RowButton& b : kRowButtons)
        if (b.id == id) return b.text;
    if (id == cmd::kAddMapRecord) return "Add";
    if (id == cmd::kInsertMapRecord) return "Ins";
    return {};
}

// kInsertForesight gives "Insert " + "Foresight" = "Insert Foresight"; the map check record
// commands give course tips, and an id found nowhere gives an empty string.
std::string CommandTip(int id) {
    for (const ButtonInfo& b : kButtons) {
        if (b.add == id) return std::string("Add ") + b.record;
        if (b.insert == id) return std::string("Insert ") + b.record;
    }
    for (const RowButton& b : kRowButtons)
        if (b.id == id) return b.tip;
    switch (id) {
        case cmd::kAddMapRecord: return "Add Course";
        case cmd::kInsertMapRecord: return "Insert Course";
        case cmd::kFileNew: return "New";
        case cmd::kFileOpen: return "Open";
        case cmd::kFileSave: return "Save";
        case cmd::kCut: return "Cut";
        case cmd::kCopy: return "Copy";
        case cmd::kPaste: return "Paste";
        case cmd::kUndo: return "Undo";
        case cmd::kRedo: return "Redo";
        case cmd::kFilePrint: return "Print";
        case cmd::kAbout: return "About";
        case cmd::kContextHelp: return "Help";
        case cmd::kHelp: return "Help";
        case 32843: return "Add Station";
        case 32844: return "Add Point";
        case 32845: return "Insert Station";
        case 32846: return "Insert Point";
        case 32861: return "Add Template";
        case 32860: return "Insert Template";
        default: return {};
    }
}

}  // namespace vk
