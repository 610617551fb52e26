// The Select Points dialog's input fields: point IDs checked and looked up, numbers evaluated,
// the radius from two points, the checks before Add and Remove, and where Enter moves the
// focus.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "coords/expression.h"
#include "coords/select_points_dialog.h"
#include "core/text_util.h"

namespace vk {

namespace {

using C = SpControl;

constexpr const char* kNotValid = "Entered Data is Not Valid!";
constexpr const char* kNotEnough = "Not Enough Data!";

// Gives a control's enum value as an array index. Only values below kSpFieldCount may index
// fields_ and dirty_.
size_t Index(SpControl c) {
    return static_cast<size_t>(c);
}

// Text in these fields must pass ValidId. All of them but the two block fields are then looked up
// as points.
bool IsIdField(SpControl c) {
    return c == C::BlockStart || c == C::BlockEnd || c == C::LowId || c == C::HighId ||
           c == C::CentreId || c == C::CornerId || c == C::OppositeId;
}

bool IsBlockField(SpControl c) {
    return c == C::BlockStart || c == C::BlockEnd;
}

// The point ID field of the group a north, east or elevation field belongs to.
SpControl GroupIdOf(SpControl c) {
    // Every other control gives None, which SetFieldText and OnLeaveField take to mean the control
    // is not a coordinate or elevation of a group.
    switch (c) {
        case C::LowElev:
            return C::LowId;
        case C::HighElev:
            return C::HighId;
        case C::CentreNorth:
        case C::CentreEast:
            return C::CentreId;
        case C::CornerNorth:
        case C::CornerEast:
            return C::CornerId;
        case C::OppositeNorth:
        case C::OppositeEast:
            return C::OppositeId;
        default:
            return C::None;
    }
}

// A point ID as the dialog accepts it: 1 to 10 printable characters without blanks, "/",
// "*", "-" or "+".
bool ValidId(std::string_view id) {
    // For example, "A12" passes, while "A-1", "A 1", an empty ID and an 11-character ID fail.
    // Codes 33..126 exclude blanks, control characters and bytes above 126.
    if (id.empty() || id.size() > kPointIdWidth) return false;
    for (char c : id) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 33 || u > 126 || c == '/' || c == '*' || c == '-' || c == '+') return false;
    }
    return true;
}

}  // namespace

// ---- Typing and leaving fields -----------------------------------------------------------

void SelectPointsDialog::SetFieldText(SpControl field, std::string text) {
    const size_t i = Index(field);
    // Buttons, choices, the list and None hold no text, so typing into them is ignored.
    if (i >= static_cast<size_t>(kSpFieldCount)) return;
    if (text.size() > FieldLimit(field)) text.resize(FieldLimit(field));
    // Setting the same text again leaves the field clean and keeps the group's point ID.
    if (fields_[i] == text) return;
    fields_[i] = std::move(text);
    // A dirty field is checked the next time the focus leaves it.
    dirty_[i] = true;
    // A coordinate typed by hand no longer belongs to the point named in its group.
    const SpControl id = GroupIdOf(field);
    // For example, typing into CentreNorth empties CentreId. Fill also marks that ID clean, so it
    // is not looked up again.
    if (id != C::None) Fill(id, {});
}

// Text put in by the dialog itself is marked clean, so leaving the field later passes without a
// check.
void SelectPointsDialog::Fill(SpControl field, std::string text) {
    fields_[Index(field)] = std::move(text);
    dirty_[Index(field)] = false;
}

// It always returns false, so callers can return its result directly.
bool SelectPointsDialog::Refuse(const std::string& message, SpControl focus) {
    ui_.Tell(message, MsgIcon::Exclamation);
    focus_ = focus;
    return false;
}

bool SelectPointsDialog::OnLeaveField(SpControl field) {
    focus_ = C::None;
    const size_t i = Index(field);
    // Unchanged fields and non-field controls pass at once. The dirty flag is cleared only on
    // success, so a refused field is checked again next time.
    if (i >= static_cast<size_t>(kSpFieldCount) || !dirty_[i]) return true;
    bool ok = true;
    // The file name and the Text field match no branch and pass unchecked.
    if (IsIdField(field)) {
        ok = LeaveIdField(field);
    } else if (field == C::Radius) {
        ok = LeaveRadius();
    } else if (GroupIdOf(field) != C::None) {
        ok = LeaveNumberField(field);
    }
    if (ok) dirty_[i] = false;
    return ok;
}

bool SelectPointsDialog::LeaveIdField(SpControl field) {
    // The trimmed ID is written back, so the stored text has no surrounding blanks.
    std::string id = Trimmed(fields_[Index(field)]);
    fields_[Index(field)] = id;
    // An empty ID is accepted here; CheckInputs later decides whether there is enough data.
    if (id.empty()) return true;
    const size_t hyphen = id.find('-');
    // Only block fields may hold a range; in any other field a hyphen fails ValidId.
    if (IsBlockField(field) && hyphen != std::string::npos) {
        // A range in one field: "10-20".
        if (!ValidId(id.substr(0, hyphen)) || !ValidId(id.substr(hyphen + 1)))
            return Refuse(kNotValid, field);
        return true;
    }
    if (!ValidId(id)) return Refuse(kNotValid, field);
    // Block IDs are not looked up, because the ends of a range need not exist among the points.
    if (IsBlockField(field)) return true;

    const Point* p = LookUp(id, field);
    // LookUp has already shown the message and set the focus.
    if (!p) return false;
    switch (field) {
        case C::LowId:
            Fill(C::LowElev, p->HasElevation() ? FormatCoordinate(p->elevation) : std::string());
            break;
        case C::HighId:
            Fill(C::HighElev, p->HasElevation() ? FormatCoordinate(p->elevation) : std::string());
            break;
        case C::CentreId:
            // Fill is used instead of SetFieldText, which would clear the ID just accepted.
            Fill(C::CentreNorth, FormatCoordinate(p->north));
            Fill(C::CentreEast, FormatCoordinate(p->east));
            break;
        case C::CornerId:
            Fill(C::CornerNorth, FormatCoordinate(p->north));
            Fill(C::CornerEast, FormatCoordinate(p->east));
            break;
        case C::OppositeId:
            Fill(C::OppositeNorth, FormatCoordinate(p->north));
            Fill(C::OppositeEast, FormatCoordinate(p->east));
            break;
        default:
            break;
    }
    return true;
}

bool SelectPointsDialog::LeaveNumberField(SpControl field) {
    const std::string text = Trimmed(fields_[Index(field)]);
    if (text.empty()) {
        fields_[Index(field)].clear();
        return true;
    }
    // The expression's value replaces the typed text, so a later ReadNumber evaluates the
    // formatted number.
    const std::optional<double> value = EvaluateExpression(text);
    if (!value) return Refuse(kNotValid, field);
    Fill(field, FormatFieldValue(*value));
    return true;
}

bool SelectPointsDialog::LeaveRadius() {
    const std::string text = Trimmed(fields_[Index(C::Radius)]);
    if (text.empty()) return true;
    if (text.find_first_not_of("1234567890.*/-+") != std::string::npos)
        return Refuse(kNotValid, C::Radius);
    // A hyphen inside joins two point IDs: the radius is the distance between the points,
    // and a "*", "+" or "/" part after the second ID applies to that distance.
    const size_t hyphen = text.size() > 2 ? text.find('-', 1) : std::string::npos;
    std::optional<double> value;
    // A trailing hyphen, as in "12-", leaves the text to the expression evaluator.
    if (hyphen == std::string::npos || hyphen + 1 >= text.size()) {
        value = EvaluateExpression(text);
    } else {
        const std::string first = text.substr(0, hyphen);
        const std::string rest = text.substr(hyphen + 1);
        // The rest splits at its first "*", "+" or "/": "5-9*2" gives second ID "9" and suffix
        // "*2". "5-9-1" gives "9-1", which fails ValidId.
        const size_t op = rest.find_first_of("*+/");
        const std::string second = rest.substr(0, op);
        if (!ValidId(first) || !ValidId(second)) return Refuse(kNotValid, C::Radius);
        const Point* a = LookUp(first, C::Radius);
        if (!a) return false;
        const Point* b = LookUp(second, C::Radius);
        if (!b) return false;
        char distance[64];
        // %.17g prints the distance with enough digits to read it back unchanged. A plan distance
        // of 5 with suffix "*2" evaluates "5*2", giving 10.
        std::snprintf(distance, sizeof distance, "%.17g",
                      std::hypot(a->north - b->north, a->east - b->east));
        value = EvaluateExpression(distance +
                                   (op == std::string::npos ? std::string() : rest.substr(op)));
    }
    if (!value) return Refuse(kNotValid, C::Radius);
    Fill(C::Radius, FormatFieldValue(*value));
    return true;
}

const Point* SelectPointsDialog::LookUp(const std::string& id, SpControl field) {
    // Both empty means no file was loaded. A loaded file with no points goes on and reports the ID
    // not found.
    if (points_.empty() && loadedPath_.empty()) {
        Refuse("There is no open file", C::FileButton);
        return nullptr;
    }
    // Picked rows are searched before available points, and the first match wins. Stored IDs are
    // compared with leading blanks dropped.
    for (const std::vector<uint32_t>* list : {&rows_, &available_})
        for (uint32_t i : *list)
            if (TrimmedLeftView(points_[i].id) == id) return &points_[i];
    Refuse("Point: \" " + id + " \" Not Found!", field);
    return nullptr;
}

// ---- Enter and the focus -----------------------------------------------------------------

SpControl SelectPointsDialog::ListButton() const {
    // After the last input, the focus goes to Add while points are available, else to Remove while
    // rows are picked, else to File.
    if (AddEnabled()) return C::AddButton;
    return RemoveEnabled() ? C::RemoveButton : C::FileButton;
}

void SelectPointsDialog::OnEnterInField(SpControl field) {
    focus_ = C::None;
    if (field == C::FileName) {
        OnOpen();
        return;
    }
    // A refused field keeps the focus where Refuse sent it.
    if (!OnLeaveField(field)) return;
    switch (field) {
        case C::CentreId:
            focus_ = C::Radius;
            break;
        case C::CornerId:
            focus_ = C::OppositeId;
            break;
        case C::LowId:
            focus_ = C::HighId;
            break;
        case C::OppositeId:
        case C::HighId:
            focus_ = ListButton();
            break;
        case C::BlockStart:
        case C::BlockEnd:
            // A range in one block field completes the block, so the focus goes to a list button.
            // Otherwise BlockStart moves on to BlockEnd, for example.
            focus_ =
                FieldText(field).find('-') != std::string::npos ? ListButton() : NextControl(field);
            break;
        default:
            focus_ = NextControl(field);
            break;
    }
}

SpControl SelectPointsDialog::NextControl(SpControl from) const {
    // The order of the controls on the screen; north and east trade places when east is first.
    std::vector<C> order = {C::FileName,      C::FileButton, C::OpenButton,   C::Methods,
                            C::Include,       C::BlockStart, C::BlockEnd,     C::Numbers,
                            C::Text,          C::MatchCase,  C::WholeWord,    C::LowId,
                            C::LowElev,       C::HighId,     C::HighElev,     C::CentreId,
                            C::CentreNorth,   C::CentreEast, C::Radius,       C::CornerId,
                            C::CornerNorth,   C::CornerEast, C::OppositeId,   C::OppositeNorth,
                            C::OppositeEast,  C::AddButton,  C::RemoveButton, C::List,
                            C::DefaultWidths, C::Ok,         C::Cancel};
    if (EastFirst()) {
        // Each north/east pair of one group swaps, and ++i skips past the pair. ID and elevation
        // fields have no partner, so the Low and High groups stay as they are.
        for (size_t i = 0; i + 1 < order.size(); ++i)
            if (GroupIdOf(order[i]) != C::None && GroupIdOf(order[i]) == GroupIdOf(order[i + 1]))
                std::swap(order[i], order[i + 1]), ++i;
    }
    auto usable = [&](C c) {
        if (c == C::AddButton) return AddEnabled();
        if (c == C::RemoveButton) return RemoveEnabled();
        return IsShown(c);
    };
    // A control not in the list, such as None, leaves at at the end, and the search then begins at
    // order[1].
    size_t at = 0;
    while (at < order.size() && order[at] != from) ++at;
    for (size_t step = 1; step <= order.size(); ++step) {
        const C next = order[(at + step) % order.size()];
        if (usable(next)) return next;
    }
    return from;
}

// ---- Checks before Add and Remove ----------------------------------------------------------

std::optional<SelectPointsDialog::Problem> SelectPointsDialog::ReadNumber(SpControl field,
                                                                          double& value) const {
    // The raw field text is evaluated here, whether or not OnLeaveField has already formatted it.
    const std::optional<double> v = EvaluateExpression(FieldText(field));
    if (!v) return Problem{kNotValid, field};
    value = *v;
    return std::nullopt;
}

std::optional<SelectPointsDialog::Problem> SelectPointsDialog::CheckPair(SpControl id,
                                                                         SpControl north,
                                                                         SpControl east, double& n,
                                                                         double& e) {
    const bool noNorth = Trimmed(FieldText(north)).empty();
    const bool noEast = Trimmed(FieldText(east)).empty();
    // With both coordinates empty the focus goes to the ID field; with one empty it goes to that
    // coordinate.
    if (noNorth && noEast) return Problem{kNotEnough, id};
    if (noNorth) return Problem{kNotEnough, north};
    if (noEast) return Problem{kNotEnough, east};
    if (auto p = ReadNumber(north, n)) return p;
    return ReadNumber(east, e);
}

std::optional<SelectPointsDialog::Problem> SelectPointsDialog::CheckBlock(PointFilter& filter) {
    std::string start = Trimmed(FieldText(C::BlockStart));
    std::string end = Trimmed(FieldText(C::BlockEnd));
    if (start.empty() && end.empty()) return Problem{kNotEnough, C::BlockStart};
    if (start.empty() || end.empty()) {
        // One field alone: a range "10-20" in it, or a single ID.
        const std::string one = start.empty() ? end : start;
        const size_t hyphen = one.find('-');
        start = one.substr(0, hyphen);
        end = hyphen == std::string::npos ? one : one.substr(hyphen + 1);
        Fill(C::BlockStart, start);
        Fill(C::BlockEnd, end);
    }
    // With numbers compared, both ends must be all digits: "A1" in the start field is refused with
    // the focus there.
    if (numbers_) {
        if (!AllDigits(start)) return Problem{"Enter Numbers only", C::BlockStart};
        if (!AllDigits(end)) return Problem{"Enter Numbers only", C::BlockEnd};
    }
    filter.start = start;
    filter.end = end;
    filter.numbers = numbers_;
    return std::nullopt;
}

std::optional<SelectPointsDialog::Problem> SelectPointsDialog::CheckInputs(PointFilter& filter) {
    // The filter is reset each time so values from an earlier method cannot carry over.
    filter = PointFilter{};
    filter.method = method_;
    switch (method_) {
        case SelectMethod::All:
            return std::nullopt;
        case SelectMethod::Block:
            return CheckBlock(filter);
        case SelectMethod::Desc:
        case SelectMethod::Code:
            // Empty text gives a problem without a message: only the focus moves. Text of blanks
            // counts as text.
            if (FieldText(C::Text).empty()) return Problem{{}, C::Text};
            filter.text = FieldText(C::Text);
            filter.matchCase = matchCase_;
            filter.wholeWord = wholeWord_;
            return std::nullopt;
        case SelectMethod::Elev: {
            const bool noLow = Trimmed(FieldText(C::LowElev)).empty();
            const bool noHigh = Trimmed(FieldText(C::HighElev)).empty();
            if (noLow && noHigh) return Problem{kNotEnough, C::LowId};
            // One elevation alone picks that elevation, as one ID alone does in a block.
            if (noLow) Fill(C::LowElev, FieldText(C::HighElev));
            if (noHigh) Fill(C::HighElev, FieldText(C::LowElev));
            if (auto p = ReadNumber(C::LowElev, filter.low)) return p;
            return ReadNumber(C::HighElev, filter.high);
        }
        case SelectMethod::Circle:
            if (auto p = CheckPair(C::CentreId, C::CentreNorth, C::CentreEast, filter.north,
                                   filter.east))
                return p;
            // The radius is checked only after the centre pair passes.
            if (Trimmed(FieldText(C::Radius)).empty()) return Problem{kNotEnough, C::Radius};
            return ReadNumber(C::Radius, filter.radius);
        case SelectMethod::Rect:
            if (auto p = CheckPair(C::CornerId, C::CornerNorth, C::CornerEast, filter.north1,
                                   filter.east1))
                return p;
            return CheckPair(C::OppositeId, C::OppositeNorth, C::OppositeEast, filter.north2,
                             filter.east2);
    }
    return std::nullopt;
}

// ---- Add and Remove ------------------------------------------------------------------------

bool SelectPointsDialog::CommitFields() {
    // Index 1 on skips the file name. Only shown fields are left, in enum order, so corner fields
    // come before opposite ones.
    for (int i = 1; i < kSpFieldCount; ++i) {
        const auto field = static_cast<SpControl>(i);
        if (IsShown(field) && !OnLeaveField(field)) return false;
    }
    return true;
}

void SelectPointsDialog::OnAdd() {
    focus_ = C::None;
    // A refused field has already shown its message and set the focus.
    if (!CommitFields()) return;
    PointFilter filter;
    if (const std::optional<Problem> problem = CheckInputs(filter)) {
        if (!problem->message.empty()) ui_.Tell(problem->message, MsgIcon::Exclamation);
        focus_ = problem->focus;
        return;
    }
    // Prepare runs once, before Matches is called on any point.
    filter.Prepare();
    std::vector<uint32_t> moved;
    std::vector<uint32_t> kept;
    kept.reserve(available_.size());
    for (uint32_t i : available_)
        (filter.Matches(points_[i]) == include_ ? moved : kept).push_back(i);
    // kept is built in available_'s order, so the points left keep their order.
    available_.swap(kept);
    // The rows are in order already: the new ones are sorted and merged in.
    SortRows(moved, sortColumn_);
    std::vector<uint32_t> merged(rows_.size() + moved.size());
    std::merge(rows_.begin(), rows_.end(), moved.begin(), moved.end(), merged.begin(),
               RowOrder{this, sortColumn_});
    rows_.swap(merged);
}

void SelectPointsDialog::OnRemove(const std::vector<int>& highlighted) {
    focus_ = C::None;
    // With highlighted rows, fields are not committed and input problems are tolerated; the
    // highlighted rows alone still count.
    if (highlighted.empty() && !CommitFields()) return;
    PointFilter filter;
    const std::optional<Problem> problem = CheckInputs(filter);
    if (problem && highlighted.empty()) {
        if (!problem->message.empty()) ui_.Tell(problem->message, MsgIcon::Exclamation);
        focus_ = problem->focus;
        return;
    }
    // With a problem, the filter is not used at all.
    if (!problem) filter.Prepare();
    std::vector<char> marked(rows_.size(), 0);
    for (int h : highlighted)
        if (h >= 0 && static_cast<size_t>(h) < rows_.size()) marked[static_cast<size_t>(h)] = 1;
    std::vector<uint32_t> kept;
    kept.reserve(rows_.size());
    for (size_t r = 0; r < rows_.size(); ++r) {
        const bool match = marked[r] || (!problem && filter.Matches(points_[rows_[r]]));
        // A highlighted row goes back under Include but stays under Exclude, as does a filter
        // match.
        if (match == include_) {
            // Returned indices are appended at the end of available_, in picked-list order.
            available_.push_back(rows_[r]);
        } else {
            kept.push_back(rows_[r]);
        }
    }
    rows_.swap(kept);
}

}  // namespace vk
