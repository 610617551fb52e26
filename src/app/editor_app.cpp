/*
 * Runs the editor at application level. Start starts the shared store once, attaches the suite
 * block and loads the user defaults; Exit shuts the store down, writes the defaults and the recent
 * files and hands the block back. Each open document is an entry owning a document, its view and a
 * pointer to its DocType, made through MakeDocument and MakeView with that type's kind. The view
 * is the handle that commands, observers, saving and closing go by, and the observer_ callbacks,
 * when set, hear of each opening, activation and closing.
 */
#include "app/editor_app.h"

#include <algorithm>

#include "app/doc_factory.h"
#include "app/new_type_dialog.h"
#include "app/resources.h"
#include "platform/suite_block.h"
#include "app/version.h"
#include "core/desc_table.h"
#include "core/raw_doc.h"
#include "core/string_table.h"
#include "editing/raw_view.h"
#include "platform/env.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/settings_store.h"
#include "platform/ui.h"
#include "settings/user_defaults_io.h"
#include "store/app_store.h"
#include "store/store_errors.h"

namespace vk {

namespace {

constexpr const char* kRecentSection = "Recent File List";

}  // namespace

// Removes one pair of enclosing quotes from each argument and splits it at every '*', keeping the
// non-empty pieces in order: "a.vkr*b.vkm" gives a.vkr and b.vkm; in a**b the empty piece between
// the stars is dropped, giving a and b; after a trailing '*' start equals the size, so the empty
// last piece is dropped and the loop breaks.
std::vector<std::string> ParseCommandLine(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    for (std::string arg : args) {
        if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') arg = arg.substr(1, arg.size() - 2);
        size_t start = 0;
        while (start <= arg.size()) {
            const size_t star = arg.find('*', start);
            std::string piece = arg.substr(start, star == std::string::npos ? std::string::npos : star - start);
            if (!piece.empty()) files.push_back(piece);
            if (star == std::string::npos) break;
            start = star + 1;
        }
    }
    return files;
}

VKEditorApp::VKEditorApp(AppServices services) : services_(services) {
    state_.settings = &services_.settings;
}

VKEditorApp::~VKEditorApp() {
    // Views go before their documents.
    for (auto& d : documents_) d->view.reset();
}

bool VKEditorApp::Start() {
    LoadRecentFiles();
    // Nothing is open yet, so a store that cannot start ends the start-up without harm.
    if (!storeOpen) {
        if (StartStore(state_) != kStoreOk) {
            services_.ui.Tell(LoadString(kIdsErrorInitializingStore), MsgIcon::Exclamation);
            return false;
        }
        storeOpen = true;
    }
    AttachSuiteBlock(services_.sharedBlock, state_);
    LoadUserDefaults(services_.settings, state_);
    state_.TakeCurrentFromDefaults();
    // Where the suite's description tables and layer file are found.
    state_.suiteLocation = SuiteLocation(services_.settings, services_.env);
    return true;
}

void VKEditorApp::OpenCommandLine(const std::vector<std::string>& files) {
    // Names are taken from the folder the editor was started in, before it enters the
    // suite's data folder.
    for (const std::string& file : files) {
        // Each name is made absolute against the current folder, and a name that does not exist is
        // skipped without a message.
        const std::string path = Absolute(file);
        if (FileExists(path)) OpenDocumentFile(path);
    }
    EnterStartupDirectory(state_, services_.env);
}

void VKEditorApp::Exit() {
    // The store is shut down only if Start opened it, and the flag is cleared so that a repeated
    // Exit does not shut it down twice.
    if (storeOpen) (void)ShutDownStore(state_);
    storeOpen = false;
    SaveUserDefaults(services_.settings, state_.defaults);
    SaveRecentFiles();
    HandBackSuiteBlock(services_.sharedBlock, state_);
}

// ---- Documents -------------------------------------------------------------------------

VKEditorApp::OpenDocument* VKEditorApp::Find(const CRawView& view) {
    // A linear search by view address; a view that this app did not create gives null.
    for (auto& d : documents_)
        if (d->view.get() == &view) return d.get();
    return nullptr;
}

VKEditorApp::OpenDocument* VKEditorApp::FindFile(const std::string& path) {
    for (auto& d : documents_)
        if (!d->doc->GetPathName().empty() && SameFile(d->doc->GetPathName(), path)) return d.get();
    return nullptr;
}

std::string VKEditorApp::Absolute(const std::string& path) const {
    return AbsolutePath(path, services_.env.CurrentDir());
}

CRawView* VKEditorApp::NewDocument(DocKind kind) {
    const DocType& type = DocTypeOf(kind);
    if (!type.available) {
        services_.ui.Tell(type.GetField(DocType::kFileNewName) + " files cannot be created in this version of VKEditor yet.",
                          MsgIcon::Exclamation);
        return nullptr;
    }
    auto entry = std::make_unique<OpenDocument>();
    entry->type = &type;
    entry->doc = MakeDocument(kind, services_.ui, state_, services_.clock);
    if (!entry->doc->OnNewDocument()) return nullptr;
    // The counter is shared by every kind and by files opened untitled, so the raw type's name
    // field gives VKRaw1, then VKRaw2.
    entry->doc->SetTitle(type.GetField(DocType::kDocName) + std::to_string(++untitledCount_));
    entry->view = MakeView(kind, *entry->doc, services_.ui);
    CRawView* view = entry->view.get();
    documents_.push_back(std::move(entry));
    if (observer_.opened) observer_.opened(*view);
    view->OnInitialUpdate();
    return view;
}

CRawView* VKEditorApp::OpenDocumentFile(const std::string& named) {
    const std::string path = Absolute(named);
    // A file that is already open is not read again: its window is activated and its existing view
    // is returned.
    if (OpenDocument* open = FindFile(path)) {
        if (observer_.activate) observer_.activate(*open->view);
        return open->view.get();
    }
    const DocType* type = DocTypeForPath(path);
    if (!type) {
        services_.ui.Tell("Cannot open \"" + path + "\".\nVKEditor opens raw data (.vkr), map check (.vkm), "
                          "cross section (.cew) and template (.ctp) files.",
                          MsgIcon::Exclamation);
        return nullptr;
    }
    if (!type->available) {
        services_.ui.Tell(KindNotAvailableMessage(*type, path), MsgIcon::Exclamation);
        return nullptr;
    }
    auto entry = std::make_unique<OpenDocument>();
    entry->type = type;
    entry->doc = MakeDocument(type->kind, services_.ui, state_, services_.clock);
    // A failed open drops the entry, so no view is made and the recent list is left unchanged.
    if (!entry->doc->OnOpenDocument(path)) return nullptr;
    // A file whose header could not be read opens untitled (CRawDoc): it is not that file.
    const bool untitled = entry->doc->GetPathName().empty();
    if (untitled) entry->doc->SetTitle(type->GetField(DocType::kDocName) + std::to_string(++untitledCount_));
    entry->view = MakeView(type->kind, *entry->doc, services_.ui);
    CRawView* view = entry->view.get();
    documents_.push_back(std::move(entry));
    if (!untitled) AddRecentFile(path);
    if (observer_.opened) observer_.opened(*view);
    view->OnInitialUpdate();
    return view;
}

const DocType& VKEditorApp::TypeOf(const CRawView& view) {
    const OpenDocument* entry = Find(view);
    // A view that is not found falls back to the raw data type, so ResourceIdOf then gives 129.
    return entry ? *entry->type : DocTypeOf(DocKind::Raw);
}

int VKEditorApp::ResourceIdOf(const CRawView& view) { return TypeOf(view).resourceId; }

void VKEditorApp::NewWithDialog() {
    std::vector<DocKind> kinds;
    for (const DocType& t : DocTypes())
        if (t.available) kinds.push_back(t.kind);
    // When only one kind is available, the choice dialog is skipped and that kind is created
    // directly.
    if (kinds.size() == 1) {
        NewDocument(kinds.front());
        return;
    }
    NewTypeDialog dialog(kinds);
    if (services_.ui.RunDialog(dialog) == DialogResult::Ok) NewDocument(dialog.Chosen());
}

CRawView* VKEditorApp::OpenWithDialog() {
    FileDialogOptions options;
    options.caption = "Open";
    for (const DocType& t : DocTypes())
        options.filters.emplace_back(t.GetField(DocType::kFilterName), "*" + t.GetField(DocType::kFilterExt));
    options.filters.emplace_back("All Files (*.*)", "*.*");
    auto path = services_.ui.AskOpenFileName(options);
    return path ? OpenDocumentFile(*path) : nullptr;
}

bool VKEditorApp::Save(CRawView& view) {
    CRawDoc& doc = view.GetRawDoc();
    if (doc.GetPathName().empty()) return SaveAs(view);
    // The edit is committed first, so a cell that is still being edited is part of what gets
    // written.
    view.CommitEdit();
    if (!doc.OnSaveDocument(doc.GetPathName())) return false;
    AddRecentFile(doc.GetPathName());
    return true;
}

bool VKEditorApp::SaveAs(CRawView& view) {
    CRawDoc& doc = view.GetRawDoc();
    view.CommitEdit();
    FileDialogOptions options;
    options.caption = "Save As";
    const DocType& type = TypeOf(view);
    const std::string ext = type.GetField(DocType::kFilterExt);
    options.filters.emplace_back(type.GetField(DocType::kFilterName), "*" + ext);
    // An untitled document suggests its title plus the extension, for example VKRaw1.vkr; a titled
    // one suggests its current path.
    options.initialPath = doc.GetPathName().empty() ? doc.GetTitle() + ext : doc.GetPathName();
    auto chosen = services_.ui.AskSaveFileName(options);
    if (!chosen) return false;
    const std::string path = Absolute(*chosen);
    // Two documents on one file would each overwrite what the other saved.
    if (OpenDocument* other = FindFile(path); other && other->view.get() != &view) {
        services_.ui.Tell("Cannot save as \"" + path + "\":\nthe file is open in another window. Close it there first, "
                          "or choose another name.",
                          MsgIcon::Exclamation);
        return false;
    }
    // Saving onto the view's own file passes the check above, since the entry found there belongs
    // to this same view.
    if (!doc.OnSaveDocument(path)) return false;
    AddRecentFile(path);
    return true;
}

bool VKEditorApp::SaveModified(CRawView& view) {
    view.CommitEdit();
    CRawDoc& doc = view.GetRawDoc();
    if (!doc.IsModified()) return true;
    Message question{"Save changes to " + doc.GetTitle() + "?", kAppCaption, MsgButtons::YesNoCancel,
                     MsgIcon::Exclamation};
    // Yes gives Save's result, which is false if the save fails or its Save As dialog is
    // cancelled; No gives true without saving; any other answer, such as Cancel, gives false.
    switch (services_.ui.ShowMessage(question)) {
        case MsgResult::Yes: return Save(view);
        case MsgResult::No: return true;
        default: return false;
    }
}

void VKEditorApp::CloseNow(CRawView& view) {
    // The order matters: observers hear of the close while the view still exists, active_ is
    // cleared so no command reaches a destroyed view, the view goes before OnCloseDocument runs on
    // its document, and erasing the entry last destroys the document.
    OpenDocument* entry = Find(view);
    if (!entry) return;
    if (observer_.closing) observer_.closing(view);
    if (active_ == &view) active_ = nullptr;
    entry->view.reset();
    entry->doc->OnCloseDocument();
    documents_.erase(std::find_if(documents_.begin(), documents_.end(),
                                  [entry](const auto& d) { return d.get() == entry; }));
}

bool VKEditorApp::Close(CRawView& view) {
    // Returns false and closes nothing for a view not opened here, or when the save question is
    // declined.
    if (!Find(view) || !SaveModified(view)) return false;
    CloseNow(view);
    return true;
}

// Every question is answered before anything is closed: a Cancel (or a save that fails) at
// the last document keeps the ones answered "No" open with their changes.
bool VKEditorApp::CloseAll() {
    // Both flags stay set while the questions are asked in list order, and they are cleared as
    // soon as one is declined.
    closingAll = state_.closingAllAtExit = true;
    for (size_t i = 0; i < documents_.size(); ++i) {
        if (!SaveModified(*documents_[i]->view)) {
            closingAll = state_.closingAllAtExit = false;
            return false;
        }
    }
    while (!documents_.empty()) CloseNow(*documents_.back()->view);
    return true;
}

// ---- Recent files ----------------------------------------------------------------------

void VKEditorApp::AddRecentFile(const std::string& path) {
    // Removes any earlier entry for the path, puts it first and keeps at most kRecentFileCount
    // entries: adding a to [b, a] gives [a, b].
    recentFiles_.erase(std::remove(recentFiles_.begin(), recentFiles_.end(), path), recentFiles_.end());
    recentFiles_.insert(recentFiles_.begin(), path);
    if (recentFiles_.size() > static_cast<size_t>(cmd::kRecentFileCount)) recentFiles_.resize(cmd::kRecentFileCount);
}

void VKEditorApp::LoadRecentFiles() {
    recentFiles_.clear();
    // Reads the keys File1 up to File plus kRecentFileCount; empty values are skipped, so the
    // later entries move up.
    for (int i = 1; i <= cmd::kRecentFileCount; ++i) {
        std::string path = services_.settings.GetText(kRecentSection, "File" + std::to_string(i), "");
        if (!path.empty()) recentFiles_.push_back(path);
    }
}

void VKEditorApp::SaveRecentFiles() {
    for (int i = 1; i <= cmd::kRecentFileCount; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        // Every key is written, the unused ones as empty text, so entries dropped from the list do
        // not survive in the settings.
        services_.settings.WriteText(kRecentSection, "File" + std::to_string(i),
                                     at < recentFiles_.size() ? recentFiles_[at] : std::string());
    }
}

// ---- Commands --------------------------------------------------------------------------

bool VKEditorApp::OnCommand(int id) {
    if (id >= cmd::kFileMru1 && id < cmd::kFileMru1 + cmd::kRecentFileCount) {
        // The id's offset is the list index, so kFileMru1 + 2 opens the third recent file; an
        // index past the end of the list is ignored but still counts as handled.
        const size_t at = static_cast<size_t>(id - cmd::kFileMru1);
        if (at >= recentFiles_.size()) return true;
        const std::string path = recentFiles_[at];
        if (!FileExists(path)) {
            services_.ui.Tell("Cannot open \"" + path + "\": the file no longer exists.", MsgIcon::Exclamation);
            recentFiles_.erase(recentFiles_.begin() + static_cast<long>(at));
            return true;
        }
        OpenDocumentFile(path);
        return true;
    }
    switch (id) {
        case cmd::kFileNew: NewWithDialog(); return true;
        case cmd::kFileOpen: OpenWithDialog(); return true;
        // Save, Save As and Close need an active view; without one they do nothing but still count
        // as handled, while ids not handled here return false.
        case cmd::kFileSave:
            if (active_) Save(*active_);
            return true;
        case cmd::kFileSaveAs:
            if (active_) SaveAs(*active_);
            return true;
        case cmd::kFileClose:
            if (active_) Close(*active_);
            return true;
        case cmd::kAbout:
            services_.ui.ShowMessage(Message{kAboutLine, "About VKEditor", MsgButtons::Ok, MsgIcon::Information});
            return true;
        default: return false;
    }
}

bool VKEditorApp::OnUpdateCommand(int id, CommandState& state) {
    if (id >= cmd::kFileMru1 && id < cmd::kFileMru1 + cmd::kRecentFileCount) {
        const size_t at = static_cast<size_t>(id - cmd::kFileMru1);
        // An item is enabled only while its index lies within the list; its text is "&1 " plus the
        // path for index 0, and "Recent File" when it is disabled.
        state.enabled = at < recentFiles_.size();
        state.text = state.enabled ? "&" + std::to_string(at + 1) + " " + recentFiles_[at] : "Recent File";
        return true;
    }
    switch (id) {
        case cmd::kFileNew:
        case cmd::kFileOpen:
        case cmd::kAbout: return true;
        case cmd::kFileSave:
        case cmd::kFileSaveAs:
        case cmd::kFileClose: state.enabled = active_ != nullptr; return true;
        default: return false;
    }
}

}  // namespace vk
