/*
 * Keeps one NewRecordDefaults entry for the user defaults and one per raw data view, all in a
 * single group. kSwitches ties each NewRecordDefault to a label, an explanation and the matching
 * bool member in both UserDefaults and CRawDoc. Read and Write therefore move all seven flags by
 * walking that table, and Apply writes each changed entry back to its document and entry 0 to the
 * defaults.
 */
#include "settings/other_edit_options_dialog.h"

#include "core/raw_doc.h"
#include "editing/raw_view.h"
#include "platform/app_state.h"
#include "settings/open_views.h"

namespace vk {

namespace {

// Holding pointers to members lets one row name the same flag in either owner type.
struct Switch {
    const char* label;
    const char* explanation;
    bool UserDefaults::*inDefaults;
    bool CRawDoc::*inDocument;
};

// In NewRecordDefault order.
const Switch kSwitches[kNewRecordDefaultCount] = {
    {"Backsight ID", "( Previous Instr.Point ID )", &UserDefaults::defBacksight, &CRawDoc::defBacksight},
    {"Horz. Angle", "( '0' - Instr.Points only )", &UserDefaults::defHorzAngle, &CRawDoc::defHorzAngle},
    {"Foresight ID", "( Previous Foresight ID + 1)", &UserDefaults::defForesight, &CRawDoc::defForesight},
    {"Rod Height", "( Previous Rod Height )", &UserDefaults::defRodHeight, &CRawDoc::defRodHeight},
    {"Code", "( Previous Code )", &UserDefaults::defCode, &CRawDoc::defCode},
    {"Description", "( Previous Description )", &UserDefaults::defDesc, &CRawDoc::defDesc},
    {"Vert. Angle", "( '90' - Foresights only )", &UserDefaults::defVertAngle, &CRawDoc::defVertAngle},
};

// member picks a column of the table, inDefaults or inDocument, and Owner must be that column's
// class. Index i of values.on matches kSwitches[i], so the table must stay in NewRecordDefault
// order.
template <class Owner>
NewRecordDefaults Read(const Owner& owner, bool Owner::*Switch::*member) {
    NewRecordDefaults values;
    for (size_t i = 0; i < values.on.size(); ++i) values.on[i] = owner.*(kSwitches[i].*member);
    return values;
}

template <class Owner>
void Write(Owner& owner, bool Owner::*Switch::*member, const NewRecordDefaults& values) {
    for (size_t i = 0; i < values.on.size(); ++i) owner.*(kSwitches[i].*member) = values.on[i];
}

}  // namespace

OtherEditOptionsDialog::OtherEditOptionsDialog(AppState& app, Ui& ui, std::vector<CRawView*> views,
                                               const std::string& startTitle)
    : EntrySettingsDialog(ui, 1), app_(app), views_(std::move(views)) {
    std::vector<std::string> titles;
    AddValues(Read(app_.defaults, &Switch::inDefaults));
    for (CRawView* view : views_) {
        titles.push_back(EntryTitleOf(*view));
        AddValues(Read(view->GetRawDoc(), &Switch::inDocument));
    }
    InitEntries(titles, startTitle);
}

const char* OtherEditOptionsDialog::Label(NewRecordDefault which) { return kSwitches[Index(which)].label; }

const char* OtherEditOptionsDialog::Explanation(NewRecordDefault which) {
    return kSwitches[Index(which)].explanation;
}

// Changed(0) is used because this dialog has a single group.
void OtherEditOptionsDialog::SetValue(NewRecordDefault which, bool on) {
    if (Value(which) == on) return;
    Mutable().on[Index(which)] = on;
    Changed(0);
}

void OtherEditOptionsDialog::StoreDefaultGroup(int /*group*/) {
    Write(app_.defaults, &Switch::inDefaults, EntryValues(0));
}

// Documents whose flags already match their entry are skipped, so they are not marked modified.
// The defaults are always written, and the result is always true.
bool OtherEditOptionsDialog::Apply() {
    for (size_t i = 0; i < views_.size(); ++i) {
        CRawDoc& doc = views_[i]->GetRawDoc();
        const NewRecordDefaults& values = EntryValues(static_cast<int>(i) + 1);
        if (values == Read(doc, &Switch::inDocument)) continue;
        Write(doc, &Switch::inDocument, values);
        doc.SetModifiedFlag();
    }
    StoreDefaultGroup(0);
    return true;
}

}  // namespace vk
