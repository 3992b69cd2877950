/*
 * Two texts of a script container are edited here, a path and a parameter string. SetupEdits loads
 * them, the text handlers write each edit straight back, and ChoosePath offers a file dialog as a
 * second way to set the path. FInSetup separates filling by code from input by the user, and each
 * access goes through Container(), which yields null when no fitting object is bound.
 */
#include "pages/map/TQFRM_SurferScriptContainer.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/ui/interpolation/TQ_SurferScriptContainer.h"
#include "platform/ScopedValue.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_SurferScriptContainer)

TQFRM_SurferScriptContainer::TQFRM_SurferScriptContainer(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Label_ScripterPath(NamedWidget<TQuarvoLabel>(this, "Label_ScripterPath")),
      Edit_ScripterPath(NamedWidget<TQuarvoButtonEdit>(this, "Edit_ScripterPath")),
      Label_ExecParam(NamedWidget<TQuarvoLabel>(this, "Label_ExecParam")),
      Edit_ExecParam(NamedWidget<TQuarvoEdit>(this, "Edit_ExecParam")) {
    Label_ScripterPath->setText(GetTextColon(8148));
    Edit_ScripterPath->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    Label_ExecParam->setText(GetTextColon(8149));
    auto* outer = new QVBoxLayout(this);
    // The order of this list is the order of the rows from top to bottom, each label above its
    // edit.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Label_ScripterPath, Edit_ScripterPath, Label_ExecParam, Edit_ExecParam})
        outer->addWidget(control);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, Edit_ScripterPath, FInSetup, [this] {
        if (Container()) Container()->SetScripterPath(Edit_ScripterPath->text());
    });
    connect(Edit_ScripterPath, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        // A click during a fill is ignored, so the dialog cannot open while the edits are being
        // set.
        if (!FInSetup) GuardedCall([this] { ChoosePath(); });
    });
    OnText(this, Edit_ExecParam, FInSetup, [this] {
        if (Container()) Container()->SetScripterExecuteParam(Edit_ExecParam->text());
    });
}

TQClass_SurferScriptContainer* TQFRM_SurferScriptContainer::Container() const {
    // Looked up at each use, so the handlers installed once by the constructor follow the object
    // that is bound at the moment.
    return dynamic_cast<TQClass_SurferScriptContainer*>(FPropQuarvo);
}

void TQFRM_SurferScriptContainer::SetupEdits() {
    const TQClass_SurferScriptContainer* container = Container();
    if (!container) return;
    InSetup(FInSetup, [&] {
        Edit_ScripterPath->setText(container->ScripterPath());
        Edit_ExecParam->setText(container->ScripterExecuteParam());
    });
}

void TQFRM_SurferScriptContainer::ChoosePath() {
    TQClass_SurferScriptContainer* container = Container();
    if (!container) return;
    QString fileName = container->ScripterPath();
    // fileName goes in as the starting path and comes back as the chosen one. On a cancel the
    // method returns before the edit or the container is touched.
    if (!ExecuteOpenDialog(GetText(8150), fileName, QString())) return;
    // The guard keeps setText from running the text handler, so the path has to be stored
    // explicitly below. It ends with the scope, also when the store throws.
    const ScopedValue<bool> guard(FInSetup, true);
    Edit_ScripterPath->setText(fileName);
    container->SetScripterPath(fileName);
}

void TQFRM_SurferScriptContainer::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Help mode shows the default texts in the edits only; under FInSetup they are not written to
    // the container.
    InSetup(FInSetup, [&] {
        Edit_ScripterPath->setText(QLatin1String(DefaultScripterPath));
        Edit_ExecParam->setText(QLatin1String(DefaultScripterExecuteParam));
    });
}

} // namespace quarvo
