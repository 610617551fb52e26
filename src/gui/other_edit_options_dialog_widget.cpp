/*
 * Builds one grid row per new-record default, each with a check box bound to the model through
 * getter and setter lambdas and a label with its explanation. The grid goes to the base settings
 * widget as one untitled group.
 */
#include "gui/other_edit_options_dialog_widget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "settings/other_edit_options_dialog.h"

namespace vk {

OtherEditOptionsDialogWidget::OtherEditOptionsDialogWidget(OtherEditOptionsDialog& model, QWidget* parent)
    : SettingsDialogWidget(model, parent) {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Default values for a new record:"), this), 0, 0, 1, 2);
    // Row 0 holds the heading, so default i sits on row i + 1. The lambdas hold the model by
    // reference, so the model must outlive this widget.
    for (int i = 0; i < kNewRecordDefaultCount; ++i) {
        const auto which = static_cast<NewRecordDefault>(i);
        QCheckBox* box = CheckBox(QString::fromLatin1(OtherEditOptionsDialog::Label(which)),
                                  [&model, which] { return model.Value(which); },
                                  [&model, which](bool on) { model.SetValue(which, on); });
        box->setObjectName(QStringLiteral("default%1").arg(i));
        grid->addWidget(box, i + 1, 0);
        grid->addWidget(new QLabel(QString::fromLatin1(OtherEditOptionsDialog::Explanation(which)), this), i + 1, 1);
    }
    Build({{QString(), grid}});
}

}  // namespace vk
