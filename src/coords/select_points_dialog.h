#pragma once
// The Select Points dialog as a model: the loaded points of one source, the available list
// (loaded, not yet picked, in load order) and the picked list (the rows, sorted by a column),
// the seven selection methods with Include/Exclude, the checks of every input with their
// messages and focus moves, and OK/Cancel. The Qt dialog binds its widgets to it; tests
// drive it directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "coords/load_progress.h"
#include "coords/point.h"
#include "coords/point_filter.h"
#include "coords/point_order.h"
#include "coords/point_source.h"
#include "platform/ui.h"

namespace vk {

struct AppState;

// Every control the dialog can move the focus to. The input fields come first, in the order
// of SpField; the rest are buttons, choices and the list.
enum class SpControl : int {
    FileName,
    BlockStart,
    BlockEnd,
    Text,
    LowId,
    LowElev,
    HighId,
    HighElev,
    CentreId,
    CentreNorth,
    CentreEast,
    Radius,
    CornerId,
    CornerNorth,
    CornerEast,
    OppositeId,
    OppositeNorth,
    OppositeEast,
    FileButton,
    OpenButton,
    Methods,
    Include,
    Numbers,
    MatchCase,
    WholeWord,
    AddButton,
    RemoveButton,
    List,
    DefaultWidths,
    Ok,
    Cancel,
    None
};

inline constexpr int kSpFieldCount = static_cast<int>(SpControl::OppositeEast) + 1;
inline constexpr int kPointColumnCount = 6;

// What the caller gives the dialog before it is shown.
struct SelectPointsSetup {
    std::string fileName;     // loaded when the dialog opens (nothing when empty)
    std::string startFolder;  // where "&File" looks first while no file is named
    PointSourceType type = PointSourceType::Vkc;
    int coordOrder = 0;   // 0 north before east, 1 east before north
    int descLength = 20;  // of the points read from text files
    std::array<int, kPointColumnCount> defaultWidths{70, 120, 120, 110, 50, 170};
    std::array<int, kPointColumnCount> widths = defaultWidths;
};

class SelectPointsDialog : public DialogModel {
public:
    static constexpr const char* kName = "Select Points";
    static constexpr const char* kBaseTitle = "Vekor Select Points";

    SelectPointsDialog(AppState& app, Ui& ui, SelectPointsSetup setup);

    [[nodiscard]] const char* DialogName() const override { return kName; }

    // ---- Opening, loading ---------------------------------------------------------------
    // The dialog was opened: method All, Include, the caller's file loaded.
    void OnInitDialog();
    // "&File": asks for a file and loads it.
    void OnFile();
    // "&Open" (and Enter in the file name field): loads the file named in the field.
    void OnOpen();
    // Loads a file by name. False when nothing changed: the name was refused (a message said
    // why) or the load was cancelled through progress. A file that failed to load leaves the
    // lists empty (after its message).
    bool Load(const std::string& name);
    // Told how a long load goes; returns false to cancel it. Set by the Qt dialog.
    LoadProgress progress;

    // ---- Method and inputs --------------------------------------------------------------
    // Chooses a method: its fields are cleared and the focus goes to the first of them.
    void SetMethod(SelectMethod method);
    [[nodiscard]] static SpControl FirstField(SelectMethod method);
    [[nodiscard]] SelectMethod Method() const { return method_; }
    void SetInclude(bool include) { include_ = include; }
    [[nodiscard]] bool Include() const { return include_; }
    void SetCompareNumbers(bool numbers) { numbers_ = numbers; }
    [[nodiscard]] bool CompareNumbers() const { return numbers_; }
    void SetMatchCase(bool on) { matchCase_ = on; }
    [[nodiscard]] bool MatchCase() const { return matchCase_; }
    void SetWholeWord(bool on) { wholeWord_ = on; }
    [[nodiscard]] bool WholeWord() const { return wholeWord_; }

    // The group's caption ("" when the group is hidden) and whether a control is shown.
    [[nodiscard]] std::string GroupCaption() const;
    [[nodiscard]] bool IsShown(SpControl control) const;
    // The label of a north or east field ("North", "E", ...).
    [[nodiscard]] std::string Label(SpControl field) const;
    // Where a field sits in its group: north and east trade places when east comes first.
    [[nodiscard]] bool EastFirst() const { return setup_.coordOrder == 1; }

    // A field's text; typing into it. Text typed into a north, east or elevation field clears
    // the point ID of the same group. Longer texts than the field takes are cut.
    [[nodiscard]] const std::string& FieldText(SpControl field) const;
    void SetFieldText(SpControl field, std::string text);
    [[nodiscard]] static size_t FieldLimit(SpControl field);

    // The focus left a field: its text is checked (an ID), evaluated (a number) or looked up
    // (a point). False when it was refused: the message was shown and Focus() names the
    // control to go to. A field unchanged since its last check passes at once.
    bool OnLeaveField(SpControl field);
    // Enter in a field: as leaving it, then the focus moves on (Focus()).
    void OnEnterInField(SpControl field);
    // Where the focus goes after the last action; None when it stays.
    [[nodiscard]] SpControl Focus() const { return focus_; }
    void ClearFocus() { focus_ = SpControl::None; }

    // ---- Lists --------------------------------------------------------------------------
    // "&ADD from FILE": moves the points that match (or, with Exclude, do not) from the
    // available list to the picked list.
    void OnAdd();
    // "REMO&VE from SELECTION": moves the rows that match back; highlighted rows (by index)
    // count as matching.
    void OnRemove(const std::vector<int>& highlighted);
    // Column header click.
    void SortBy(int column);
    [[nodiscard]] int SortColumn() const { return sortColumn_; }

    [[nodiscard]] bool AddEnabled() const { return !available_.empty(); }
    [[nodiscard]] bool RemoveEnabled() const { return !rows_.empty(); }
    [[nodiscard]] size_t RowCount() const { return rows_.size(); }
    [[nodiscard]] size_t AvailableCount() const { return available_.size(); }
    [[nodiscard]] size_t LoadedCount() const { return points_.size(); }
    [[nodiscard]] const Point& RowPoint(size_t row) const { return points_[rows_[row]]; }
    // What a cell of the picked list shows; the column captions and alignment (-1 left,
    // 0 centre, 1 right).
    [[nodiscard]] std::string CellText(size_t row, int column) const;
    [[nodiscard]] std::string ColumnCaption(int column) const;
    [[nodiscard]] static int ColumnAlignment(int column);

    // ---- Columns, title -----------------------------------------------------------------
    [[nodiscard]] const std::array<int, kPointColumnCount>& ColumnWidths() const {
        return setup_.widths;
    }
    void SetColumnWidth(int column, int width);
    // "Defa&ult column width".
    void ResetColumnWidths() { setup_.widths = setup_.defaultWidths; }
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] const std::string& LoadedPath() const { return loadedPath_; }
    [[nodiscard]] PointSourceType SourceType() const { return setup_.type; }
    // "Total Selected Points:" shows this.
    [[nodiscard]] std::string TotalText() const { return std::to_string(rows_.size()); }

    // ---- Closing ------------------------------------------------------------------------
    // "O&K": false (after a message) when nothing is picked; otherwise the picked points are
    // in Result(): in load order when every point was picked, else ordered by ID.
    bool OnOk();
    // "Ca&ncel": every point is released.
    void OnCancel();
    [[nodiscard]] std::vector<Point>& Result() { return result_; }

private:
    struct Problem {
        std::string message;  // empty: no message
        SpControl focus;
    };

    [[nodiscard]] std::optional<Problem> CheckInputs(PointFilter& filter);
    [[nodiscard]] std::optional<Problem> CheckBlock(PointFilter& filter);
    [[nodiscard]] std::optional<Problem> CheckPair(SpControl id, SpControl north, SpControl east,
                                                   double& n, double& e);
    [[nodiscard]] std::optional<Problem> ReadNumber(SpControl field, double& value) const;
    bool Refuse(const std::string& message, SpControl focus);
    bool LeaveIdField(SpControl field);
    bool LeaveNumberField(SpControl field);
    bool LeaveRadius();
    // The point with this ID among the rows, then the available points; a message (and
    // focus) when there is none.
    [[nodiscard]] const Point* LookUp(const std::string& id, SpControl field);
    void Fill(SpControl field, std::string text);
    // Leaves every shown field in turn, as the focus would; false at the first refused one.
    bool CommitFields();
    [[nodiscard]] SpControl NextControl(SpControl from) const;
    [[nodiscard]] SpControl ListButton() const;
    // The order of the picked list by a column (points given by index).
    struct RowOrder {
        const SelectPointsDialog* dialog;
        int column;
        bool operator()(uint32_t a, uint32_t b) const;
    };
    void SortRows(std::vector<uint32_t>& rows, int column) const;
    [[nodiscard]] PointField ColumnField(int column) const;
    void ReleasePoints();

    AppState& app_;
    Ui& ui_;
    SelectPointsSetup setup_;

    std::vector<Point> points_;
    std::vector<uint32_t> available_;  // indices into points_, in load order
    std::vector<uint32_t> rows_;       // the picked list, sorted by sortColumn_
    int sortColumn_ = 0;
    std::string loadedPath_;
    std::vector<Point> result_;

    SelectMethod method_ = SelectMethod::All;
    bool include_ = true, numbers_ = true, matchCase_ = false, wholeWord_ = false;
    std::array<std::string, kSpFieldCount> fields_;
    std::array<bool, kSpFieldCount> dirty_{};
    SpControl focus_ = SpControl::None;
};

}  // namespace vk
