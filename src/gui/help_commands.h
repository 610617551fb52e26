#pragma once
// Help Topics, F1 and context help open the user guide, kept as HTML pages compiled into the
// program, in a window of its own beside the editor; About shows the program's icon and
// version.

#include <QObject>
#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

namespace vk {

class CRawView;

// The guide's start page, and the page about the documents of a view kind (0 raw data,
// 1 map check, 2 cross section, 3 template).
[[nodiscard]] QString GuideStartPage();
[[nodiscard]] QString GuidePageOf(int viewKind);

class HelpCommands : public QObject {
    Q_OBJECT

public:
    explicit HelpCommands(QWidget* parent);

    [[nodiscard]] static bool Handles(int id);
    void Run(int id, const CRawView* view);

    // Shows the guide at a page ("qrc:/guide/..."), opening its window when needed.
    void ShowGuide(const QString& page);
    // The guide's window and browser while it is open (tests read them).
    [[nodiscard]] QWidget* GuideWindow() const;
    [[nodiscard]] QTextBrowser* GuideBrowser() const;

private:
    void About();

    QWidget* parent_;
    QPointer<QWidget> window_;
    QPointer<QTextBrowser> browser_;
};

}  // namespace vk
