/*
 * Opens the program's guide and its About box for the help commands. Run sends About to a modal
 * message box, context help to the guide page for the active view's kind, and the other handled
 * ids to the start page. The guide window is built on the first ShowGuide and kept in window_ and
 * browser_; later calls only change its page and bring it forward.
 */
#include "gui/help_commands.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/resources.h"
#include "app/version.h"
#include "editing/raw_view.h"
#include "gui/icons.h"

namespace vk {

QString GuideStartPage() { return QStringLiteral("qrc:/guide/index.html"); }

// Kinds 2 and 3 share one page, and every other kind, an unknown one included, falls back to the
// raw data page.
QString GuidePageOf(int viewKind) {
    switch (viewKind) {
        case 1: return QStringLiteral("qrc:/guide/map_check.html");
        case 2:
        case 3: return QStringLiteral("qrc:/guide/cross_sections.html");
        default: return QStringLiteral("qrc:/guide/raw_data.html");
    }
}

HelpCommands::HelpCommands(QWidget* parent) : QObject(parent), parent_(parent) {}

bool HelpCommands::Handles(int id) {
    return id == cmd::kHelpTopics || id == cmd::kHelp || id == cmd::kContextHelp || id == cmd::kAbout;
}

// kHelpTopics and kHelp both reach the default branch; context help without a view also opens the
// start page.
void HelpCommands::Run(int id, const CRawView* view) {
    switch (id) {
        case cmd::kAbout: About(); break;
        case cmd::kContextHelp: ShowGuide(view ? GuidePageOf(view->GetViewKind()) : GuideStartPage()); break;
        default: ShowGuide(GuideStartPage()); break;
    }
}

QWidget* HelpCommands::GuideWindow() const { return window_; }

QTextBrowser* HelpCommands::GuideBrowser() const { return browser_; }

void HelpCommands::ShowGuide(const QString& page) {
    if (!window_) {
        // A window of its own (not modal): the guide stays open beside the editor.
        auto* window = new QWidget(parent_, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("VKEditor Help"));
        window->setWindowIcon(ProgramIcon());
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("guide"));
        browser->setOpenExternalLinks(true);
        auto* bar = new QToolBar(window);
        bar->addAction(CommandIcon(cmd::kHelpTopics), QStringLiteral("Contents"), browser,
                       [browser] { browser->setSource(QUrl(GuideStartPage())); });
        QAction* back = bar->addAction(QStringLiteral("Back"), browser, &QTextBrowser::backward);
        QAction* forward = bar->addAction(QStringLiteral("Forward"), browser, &QTextBrowser::forward);
        // Back and Forward follow the browser's history; they start disabled because a new browser
        // has none.
        connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
        back->setEnabled(false);
        forward->setEnabled(false);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar);
        layout->addWidget(browser);
        window->resize(760, 640);
        window_ = window;
        browser_ = browser;
    }
    // Once the window exists, a repeat request only navigates and brings it to the front, above
    // the editor.
    browser_->setSource(QUrl(page));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// exec blocks until the box is closed with Ok.
void HelpCommands::About() {
    QMessageBox box(parent_);
    box.setWindowTitle(QStringLiteral("About VKEditor"));
    box.setIconPixmap(ProgramIcon().pixmap(64, 64));
    box.setText(QString::fromLatin1(kAboutLine));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace vk
