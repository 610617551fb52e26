/*
 * Serves the program's UI requests with Qt: message boxes, modal dialogs, file and folder pickers,
 * and the clipboard. Dialog models are matched by DialogName to widget factories in dialogs_, and
 * RunDialog builds the widget over the main window, runs it modally and turns its outcome into Ok
 * or Cancel. Message boxes and dialogs are owned by a unique_ptr but watched by a QPointer,
 * because closing the main window can delete them while they run. Paths cross in the file system's
 * encoding, and other texts go through ToQt and FromQt.
 */
#include "gui/qt_ui.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <cstdio>
#include <utility>

#include "app/new_type_dialog.h"
#include "core/invalid_record_dialog.h"
#include "settings/map_file_settings_dialog.h"
#include "settings/other_edit_options_dialog.h"
#include "settings/raw_file_settings_dialog.h"
#include "settings/record_color_dialog.h"
#include "gui/color_picker_dialog_widget.h"
#include "gui/invalid_record_dialog_widget.h"
#include "gui/map_file_settings_dialog_widget.h"
#include "gui/other_edit_options_dialog_widget.h"
#include "gui/raw_file_settings_dialog_widget.h"
#include "gui/record_color_dialog_widget.h"
#include "gui/new_type_dialog_widget.h"
#include "gui/latin1.h"
#include "gui/tool_dialogs.h"
#include "gui/select_points_dialog_widget.h"
#include "gui/standard_error_dialog_widget.h"

namespace vk {

QMessageBox::StandardButtons QtButtons(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return QMessageBox::Ok;
        case MsgButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // An enum value not listed above falls back to a plain Ok button.
    return QMessageBox::Ok;
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Stop:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A pressed Ok, Cancel, Yes or No maps directly. Anything else, such as NoButton when nothing was
// clicked or the box was destroyed, gives Ok for an Ok-only box, No for YesNo and Cancel when
// Cancel is offered.
MsgResult ResultOf(QMessageBox::StandardButton pressed, MsgButtons buttons) {
    switch (pressed) {
        case QMessageBox::Ok:
            return MsgResult::Ok;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        default:
            break;
    }
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgResult::Ok;
        case MsgButtons::YesNo:
            return MsgResult::No;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel:
            return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(ToQt(message.caption));
    // Record texts may hold "<" or "&": show them as they are.
    box->setTextFormat(Qt::PlainText);
    box->setText(ToQt(message.text));
    box->setIcon(QtIcon(message.icon));
    box->setStandardButtons(QtButtons(message.buttons));
    // The first button is the default, as on every desktop the program knows.
    const bool yesFirst =
        message.buttons == MsgButtons::YesNo || message.buttons == MsgButtons::YesNoCancel;
    box->setDefaultButton(yesFirst ? QMessageBox::Yes : QMessageBox::Ok);
    return box;
}

namespace {

// One file-dialog pattern list in Qt's form.
QString QtPatterns(const std::string& patterns) {
    // Splits on ';', trims each pattern, turns "*.*" into "*" and joins with spaces, so "*.vkr;
    // *.*" gives "*.vkr *".
    QStringList out;
    for (const QString& pattern : ToQt(patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = pattern.trimmed();
        if (trimmed.isEmpty()) continue;
        out << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    return out.join(QLatin1Char(' '));
}

// A filter name without the pattern list it may already show, as in "Raw Data (*.vkr)".
QString BareFilterName(const std::string& name) {
    QString bare = ToQt(name).trimmed();
    // Only a trailing parenthesised part is cut, and only when '(' is not the first character.
    // "Raw Data (*.vkr)" gives "Raw Data", while "(*.vkr)" stays as it is.
    if (bare.endsWith(QLatin1Char(')'))) {
        const qsizetype open = bare.lastIndexOf(QLatin1Char('('));
        if (open > 0) bare = bare.left(open).trimmed();
    }
    return bare;
}

// The extension a saved file gets when the user types none: that of the first filter.
QString DefaultSuffix(const FileDialogOptions& opts) {
    if (opts.filters.empty()) return {};
    // Uses the first pattern of the first filter: "*.pdf" gives "pdf", while "*", "*.*", "*.v?r"
    // or "data.*" give no suffix.
    const QString first = QtPatterns(opts.filters.front().second).section(QLatin1Char(' '), 0, 0);
    if (!first.startsWith(QLatin1String("*."))) return {};
    const QString suffix = first.mid(2);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
        return {};
    return suffix;
}

// The dialog's entry for one filter of the options.
QString FilterEntry(const FileDialogOptions& opts, size_t index) {
    // A one-filter option set run through FileDialogFilter gives exactly the text the dialog shows
    // for that filter, so selecting and comparing entries match.
    FileDialogOptions one;
    one.filters.push_back(opts.filters[index]);
    return FileDialogFilter(one);
}

std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogOptions& opts,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, ToQt(opts.caption), QFile::decodeName(opts.initialPath.c_str()),
                       FileDialogFilter(opts));
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(DefaultSuffix(opts));
    }
    // Only indices from 1 to filters.size() - 1 are selected here; 0 and out-of-range values leave
    // the dialog's own first filter.
    if (opts.initialFilter > 0 && static_cast<size_t>(opts.initialFilter) < opts.filters.size())
        dialog.selectNameFilter(FilterEntry(opts, static_cast<size_t>(opts.initialFilter)));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (opts.chosenFilter) {
        const QString selected = dialog.selectedNameFilter();
        // chosenFilter gets the index whose entry equals the selected filter. When none matches it
        // keeps its old value, and among equal entries the last one wins.
        for (size_t i = 0; i < opts.filters.size(); ++i)
            if (FilterEntry(opts, i) == selected) *opts.chosenFilter = static_cast<int>(i);
    }
    const QStringList chosen = dialog.selectedFiles();
    // An empty selection is treated like a cancel.
    if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
    // A path: in the file system's encoding, so that any name found can be opened again.
    return QFile::encodeName(chosen.front()).toStdString();
}

bool HaveGuiApplication() {
    // Clipboard access needs a QGuiApplication; under a plain QCoreApplication the clipboard
    // methods report failure or nothing.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

// Filters with no usable patterns are dropped, and a filter without a name shows its patterns
// alone. For example, {"Raw Data (*.vkr)", "*.vkr;*.raw"} gives "Raw Data (*.vkr *.raw)", with
// entries joined by ";;".
QString FileDialogFilter(const FileDialogOptions& opts) {
    QStringList entries;
    for (const auto& [name, patterns] : opts.filters) {
        const QString qtPatterns = QtPatterns(patterns);
        const QString bare = BareFilterName(name);
        if (qtPatterns.isEmpty()) continue;
        entries << (bare.isEmpty() ? qtPatterns : bare + QStringLiteral(" (") + qtPatterns + ')');
    }
    return entries.join(QStringLiteral(";;"));
}

// A registration under a name already in dialogs_ replaces the earlier factory, so a later line
// wins.
QtUi::QtUi() {
    RegisterWindow<InvalidRecordDialog, InvalidRecordDialogWidget>();
    RegisterWindow<RawFileSettingsDialog, RawFileSettingsDialogWidget>();
    RegisterWindow<MapFileSettingsDialog, MapFileSettingsDialogWidget>();
    RegisterWindow<OtherEditOptionsDialog, OtherEditOptionsDialogWidget>();
    RegisterWindow<RecordColorDialog, RecordColorDialogWidget>();
    RegisterWindow<ColorPickerDialog, ColorPickerDialogWidget>();
    RegisterToolDialogs(*this);
    RegisterWindow<NewTypeDialog, NewTypeDialogWidget>();
    RegisterWindow<SelectPointsDialog, SelectPointsDialogWidget>();
    RegisterWindow<StandardErrorDialog, StandardErrorDialogWidget>();
}

void QtUi::RegisterDialog(std::string name, DialogFactory factory) {
    dialogs_[std::move(name)] = std::move(factory);
}

bool QtUi::HasDialog(std::string_view name) const {
    return dialogs_.find(name) != dialogs_.end();
}

MsgResult QtUi::ShowMessage(const Message& message) {
    std::unique_ptr<QMessageBox> box = MakeMessageBox(message, mainWindow_);
    // exec runs a nested event loop in which closing the main window can delete the box as its
    // child. The QPointer then turns null, and release keeps the unique_ptr from deleting it a
    // second time.
    QPointer<QMessageBox> alive(box.get());
    box->exec();
    if (!alive) {
        // Destroyed with its parent while it was open.
        (void)box.release();
        return ResultOf(QMessageBox::NoButton, message.buttons);
    }
    // standardButton of a null clickedButton is NoButton, which ResultOf maps by the button set.
    return ResultOf(box->standardButton(box->clickedButton()), message.buttons);
}

void QtUi::Beep() {
    QApplication::beep();
}

bool QtUi::SetClipboardText(const std::string& text) {
    if (!HaveGuiApplication()) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setText(ToQt(text));
    return true;
}

std::optional<std::string> QtUi::ClipboardText() {
    if (!HaveGuiApplication()) return std::nullopt;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText()) return std::nullopt;
    return FromQt(data->text());
}

std::optional<char> QtUi::ClipboardLead() {
    if (!HaveGuiApplication()) return std::nullopt;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText()) return std::nullopt;
    const QString text = data->text();
    if (text.isEmpty()) return std::nullopt;
    // Only the first character is returned, as Latin-1; a character outside Latin-1 becomes 0.
    return text.front().toLatin1();
}

DialogResult QtUi::RunDialog(DialogModel& dialog) {
    const char* name = dialog.DialogName();
    // A null dialog name is looked up as empty text.
    const std::string_view key = name ? name : "";
    auto it = dialogs_.find(key);
    std::unique_ptr<QDialog> widget =
        it != dialogs_.end() ? it->second(dialog, mainWindow_) : nullptr;
    // With no factory, or one that returns null, the problem goes to stderr and the dialog counts
    // as cancelled, with no widget ever touching the model.
    if (!widget) {
        std::fprintf(stderr, "VKEditor: no dialog is registered for the model \"%.*s\"\n",
                     static_cast<int>(key.size()), key.data());
        return DialogResult::Cancel;
    }
    QPointer<QDialog> alive(widget.get());
    const int code = widget->exec();
    if (!alive) {
        // Destroyed with its parent while it was open: nothing was confirmed.
        (void)widget.release();
        return DialogResult::Cancel;
    }
    // Only QDialog::Accepted means Ok; any other code, including custom values passed to done(),
    // is Cancel.
    return code == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
}

std::optional<std::string> QtUi::AskOpenFileName(const FileDialogOptions& opts) {
    return RunFileDialog(mainWindow_, opts, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtUi::AskSaveFileName(const FileDialogOptions& opts) {
    return RunFileDialog(mainWindow_, opts, QFileDialog::AcceptSave);
}

std::optional<std::string> QtUi::AskFolder(const std::string& prompt) {
    const QString folder = QFileDialog::getExistingDirectory(mainWindow_, ToQt(prompt));
    // getExistingDirectory returns an empty string when the user cancels.
    if (folder.isEmpty()) return std::nullopt;
    return QFile::encodeName(folder).toStdString();
}

}  // namespace vk
