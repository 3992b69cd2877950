/*
 * Writes every edit straight into the bound table selection and then reports it through
 * PropertyChange. SetupEdits carries the values the other way, with FInSetup raised so that
 * filling the controls stores nothing. The condition and the default value are entered in dialogs
 * that open when their field takes the focus; afterwards the focus goes to the tree view. Whether
 * a default value can be given depends on the condition, so each change of the condition text runs
 * EnableDefault again.
 */
#include "pages/elements/TQFRM_TableSelection.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_ReportDataSource.h"
#include "pages/elements/TQFRM_GraphicSelector.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_TableSelection)

TQFRM_TableSelection::TQFRM_TableSelection(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), LBCondition(NamedWidget<TQuarvoLabel>(this, "LBCondition")),
      TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")), LBDefault(NamedWidget<TQuarvoLabel>(this, "LBDefault")),
      EDDefault(NamedWidget<TQuarvoEdit>(this, "EDDefault")),
      CBAllowQV(NamedWidget<TQuarvoCheckBox>(this, "CBAllowQV")) {
    LBName->setText(GetTextColon(2051));
    LBCondition->setText(GetTextColon(1948));
    LBDefault->setText(GetTextColon(3664));
    CBAllowQV->setText(GetText(3623));
    TextMemo->setFixedHeight(60);
    KeepOnOneLine(TextMemo);
    EDDefault->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{LBName, EDName, LBCondition, TextMemo, LBDefault, EDDefault, CBAllowQV})
        layout->addWidget(control);
    layout->addStretch(1);
    dictionaryframes::FitHeight(this);

    // Lets a handler run only outside setup and with a selection bound, so the handlers below use
    // Selection() without a null check of their own. AHandler is captured by value because the
    // returned lambda outlives this constructor.
    const auto Guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (!FInSetup && Selection()) GuardedCall([&] { AHandler(); });
        };
    };
    connect(EDName, &QLineEdit::textChanged, this, Guarded([this] {
                // Stored trimmed while the edit keeps the typed text: "Depth " goes into the
                // selection as "Depth".
                Selection()->SetSelectionName(EDName->text().trimmed());
                RefreshClassName();
                PropertyChange(293);
            }));
    connect(TextMemo, &QPlainTextEdit::textChanged, this, Guarded([this] {
                // Must be stored before EnableDefault, which asks the selection and not the memo
                // whether there is a parameter.
                Selection()->SetExpressionMacro(TextMemo->toPlainText().trimmed());
                EnableDefault();
                PropertyChange(203);
            }));
    connect(CBAllowQV, &QAbstractButton::clicked, this, Guarded([this] {
                Selection()->SetAllowQuickConfig(CBAllowQV->isChecked());
                PropertyChange(293);
            }));
    OnFocusEnter(this, TextMemo, FInSetup, [this] { GuardedCall([this] { TextMemoEnter(); }); });
    OnFocusEnter(this, EDDefault, FInSetup, [this] { GuardedCall([this] { EDDefaultEnter(); }); });
}

// Null when nothing is bound or the bound object has another class.
TQClass_TableSelection* TQFRM_TableSelection::Selection() const {
    return dynamic_cast<TQClass_TableSelection*>(FPropQuarvo);
}

void TQFRM_TableSelection::SetupEdits() {
    const TQClass_TableSelection* selection = Selection();
    if (!selection) return;
    // Filling the edits emits textChanged; without the flag the values just read would be written
    // back and posted as changes.
    FInSetup = true;
    EDName->setText(selection->SelectionName());
    TextMemo->setPlainText(selection->ExpressionMacro());
    EDDefault->setText(selection->GetParamFrameText());
    CBAllowQV->setChecked(selection->AllowQuickConfig());
    EnableDefault();
    FInSetup = false;
}

void TQFRM_TableSelection::EnableDefault() {
    const TQClass_TableSelection* selection = Selection();
    const bool hasParam = selection && selection->HasParam();
    LBDefault->setEnabled(hasParam);
    EDDefault->setEnabled(hasParam);
}

void TQFRM_TableSelection::TextMemoEnter() {
    TQClass_TableSelection* selection = Selection();
    if (!selection) return;
    QString macro = selection->ExpressionMacro();
    // The dialog works on a local copy. The result is stored by the memo's change handler, so
    // cancel leaves both the memo and the selection as they were.
    if (ExecuteMacroDialog(selection, 1, GetText(7550), TEditMacroType::tedmt_selection, macro, GetCenterPos()))
        TextMemo->setPlainText(macro.trimmed());
    SetFocusToTreeView();
}

void TQFRM_TableSelection::EDDefaultEnter() {
    TQClass_TableSelection* selection = Selection();
    // Without a parameter EditSelectorParameter would edit the condition instead, which has no
    // place in the default value field.
    if (!selection || !selection->HasParam() || !selection->Selector()) return;
    TQClass_Selector& selector = *selection->Selector();
    if (EditSelectorParameter(selector, GetTextColon(3664), EDDefault->mapToGlobal(QPoint(0, 0)))) {
        // The dialog leaves the new value in the selector; it is handed to the selection first,
        // because the text shown next is read from the selection.
        selection->SetSelectorDefaultParam(selector.SelectorDefaultParam());
        FInSetup = true;
        EDDefault->setText(selection->GetParamFrameText());
        FInSetup = false;
        PropertyChange(203);
    }
    SetFocusToTreeView();
}

void TQFRM_TableSelection::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample texts are for display only; the flag keeps them out of a bound selection.
    FInSetup = true;
    EDName->setText(GetText(3551) + QStringLiteral(" $WAS:CL$ > 100"));
    TextMemo->setPlainText(QStringLiteral("$WAS:CL$ > 100"));
    FInSetup = false;
}

} // namespace quarvo
