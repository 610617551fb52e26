#pragma once
// The application: start-up and exit in their fixed order, the open documents with their
// views, File New/Open/Save/Save As/Close with the question about unsaved changes, the recent
// files, and the command line. It works without a window: the Qt shell shows what it holds and
// routes the commands it does not handle itself here.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/doc_types.h"
#include "platform/app_state.h"
#include "platform/command.h"

namespace vk {

class Clock;
class CRawDoc;
class CRawView;
class Env;
class SettingsStore;
class SharedBlock;
class Ui;

// What the application needs of the platform.
struct AppServices {
    Ui& ui;
    SettingsStore& settings;
    SharedBlock& sharedBlock;
    Env& env;
    const Clock& clock;
};

// Splits the command line into file names: the enclosing quotation marks (when present) are
// dropped, the rest is split at every "*". Several arguments are each read the same way.
[[nodiscard]] std::vector<std::string> ParseCommandLine(const std::vector<std::string>& args);

class VKEditorApp : public CommandTarget {
public:
    // An open document and its view.
    struct OpenDocument {
        const DocType* type;
        std::unique_ptr<CRawDoc> doc;
        std::unique_ptr<CRawView> view;
    };

    // The frame hears about documents coming and going, and about a document asked for again
    // (its window is brought forward).
    struct Observer {
        std::function<void(CRawView&)> opened;
        std::function<void(CRawView&)> closing;
        std::function<void(CRawView&)> activate;
    };

    explicit VKEditorApp(AppServices services);
    ~VKEditorApp() override;
    VKEditorApp(const VKEditorApp&) = delete;
    VKEditorApp& operator=(const VKEditorApp&) = delete;

    // Start-up before the main window exists: the store, the suite's block, the user defaults,
    // the recent files. False ends the program.
    [[nodiscard]] bool Start();
    // Start-up after the main window exists: opens the files named on the command line (files
    // that do not exist are passed over) and chooses the working directory.
    void OpenCommandLine(const std::vector<std::string>& files);
    // Exit: closes the store, saves the user defaults and recent files, hands the suite's block
    // back. Documents must have been closed (see CloseAll).
    void Exit();

    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    // File commands. Each returns the view concerned or whether it went ahead.
    CRawView* NewDocument(DocKind kind);
    // Opens a file named by any path, relative ones taken from the working folder; the
    // document keeps the absolute, cleaned path. A file already open, under any spelling of its
    // path, is not opened twice: its view is activated and returned.
    CRawView* OpenDocumentFile(const std::string& path);
    // Asks for a file and opens it.
    CRawView* OpenWithDialog();
    // File New: a document of the one kind that can be created, or of the kind the user
    // picks in the "New" dialog when there are several.
    void NewWithDialog();
    bool Save(CRawView& view);
    bool SaveAs(CRawView& view);
    // Asks about unsaved changes (Yes saves, No drops them, Cancel keeps the document open).
    bool Close(CRawView& view);
    // Closes every document, asking about each modified one first; false (and nothing closed)
    // when the user cancelled or a save failed.
    bool CloseAll();

    [[nodiscard]] const std::vector<std::unique_ptr<OpenDocument>>& Documents() const { return documents_; }
    [[nodiscard]] const std::vector<std::string>& RecentFiles() const { return recentFiles_; }
    [[nodiscard]] AppState& State() { return state_; }
    [[nodiscard]] Ui& GetUi() const { return services_.ui; }
    // The view that commands go to (the active MDI child); set by the frame.
    void SetActiveView(CRawView* view) { active_ = view; }
    [[nodiscard]] CRawView* ActiveView() const { return active_; }
    // The document type of a view's document (raw data when the view is not open here), and
    // the resource id of its menu and accelerators.
    [[nodiscard]] const DocType& TypeOf(const CRawView& view);
    [[nodiscard]] int ResourceIdOf(const CRawView& view);

    // Application commands: New, Open, Save, Save As, Close, recent files, Validate Records
    // default, About.
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // Set while the save-all at exit runs; documents consult it when they close.
    bool closingAll = false;
    // The indexed record store has been initialised.
    bool storeOpen = false;
    // The paper orientation chosen in Print Setup: 1 portrait, 2 landscape.
    short printerOrientation = 1;

private:
    OpenDocument* Find(const CRawView& view);
    // Asks about unsaved changes: true when the document may be closed (saved, or "No").
    bool SaveModified(CRawView& view);
    // Closes the document of a view without asking.
    void CloseNow(CRawView& view);
    // The document open on the file at path, if any.
    OpenDocument* FindFile(const std::string& path);
    // The absolute, cleaned spelling of a path named in the working folder.
    [[nodiscard]] std::string Absolute(const std::string& path) const;
    void AddRecentFile(const std::string& path);
    void LoadRecentFiles();
    void SaveRecentFiles();

    AppServices services_;
    AppState state_;
    std::vector<std::unique_ptr<OpenDocument>> documents_;
    std::vector<std::string> recentFiles_;
    CRawView* active_ = nullptr;
    Observer observer_;
    int untitledCount_ = 0;
};

}  // namespace vk
