#include "pages/elements/TQFRM_GraphicSelector.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_ReportDataSource.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_Selectors.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_GraphicSelector)

namespace {

class TOneLineFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

} // namespace

void KeepOnOneLine(QPlainTextEdit* AMemo) {
    AMemo->installEventFilter(new TOneLineFilter(AMemo));
}

bool EditSelectorParameter(TQClass_Selector& ASelector, const QString& ALabel, const QPoint& APoint) {
    // the two text dialogs: the right-trimmed text, stored only when it changed
    const auto EditText = [&](const QString& AStored, auto&& AExecute, auto&& AStore) {
        QString text = AStored;
        if (!AExecute(text)) return false;
        text = TrimRight(text);
        if (text == AStored) return false;
        AStore(text);
        return true;
    };
    switch (ASelector.ParamType()) {
    case TSelectorParamType::tspt_without:
        return EditText(
            ASelector.ExpressionMacro(),
            [&](QString& AText) { return ExecuteStringDialog(AText, ALabel, false, APoint); },
            [&](const QString& AText) { ASelector.SetExpressionMacro(AText); });
    case TSelectorParamType::tspt_string:
        return EditText(
            ASelector.SelectorDefaultParam(),
            [&](QString& AText) {
                return ASelector.HasDictionary()
                           ? ExecuteStringDictDialog(ASelector.SelectorDictionary(), AText, ALabel, APoint)
                           : ExecuteStringDialog(AText, ALabel, false, APoint);
            },
            [&](const QString& AText) { ASelector.SetSelectorDefaultParam(AText); });
    case TSelectorParamType::tspt_numeric: {
        double value = ASelector.ParamAsNumber();
        if (!ExecuteNumberDialog(value, ALabel, APoint)) return false;
        ASelector.SetParamAsNumber(value);
        return true;
    }
    case TSelectorParamType::tspt_date: {
        TDateTime value = ASelector.ParamAsDate();
        if (!ExecuteDateDialog(value, ALabel, APoint)) return false;
        ASelector.SetParamAsDate(value);
        return true;
    }
    }
    return false;
}

TQFRM_GraphicSelector::TQFRM_GraphicSelector(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), LBSelObject(NamedWidget<TQuarvoLabel>(this, "LBSelObject")),
      Leg1(NamedWidget<TQuarvoImage>(this, "Leg1")), EDObject(NamedWidget<TQuarvoButtonEdit>(this, "EDObject")),
      LBExpression(NamedWidget<TQuarvoLabel>(this, "LBExpression")),
      TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")), LBDefault(NamedWidget<TQuarvoLabel>(this, "LBDefault")),
      EDDefault(NamedWidget<TQuarvoEdit>(this, "EDDefault")),
      CBUseDict(NamedWidget<TQuarvoCheckBox>(this, "CBUseDict")), LBDict(NamedWidget<TQuarvoLabel>(this, "LBDict")),
      CBAllowQV(NamedWidget<TQuarvoCheckBox>(this, "CBAllowQV")) {
    LBName->setText(GetTextColon(2051));
    LBSelObject->setText(GetTextColon(1173));
    LBExpression->setText(GetTextColon(1948));
    LBDefault->setText(GetTextColon(3664));
    CBUseDict->setText(GetTextColon(4163));
    CBAllowQV->setText(GetText(3623));
    Leg1->setFixedSize(16, 16);
    if (PropertyImages) Leg1->SetImageFromImageList(*PropertyImages, int(CPR_PropertiesImages::PR_Datentyp));
    EDObject->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    TextMemo->setFixedHeight(MemoHeight);
    KeepOnOneLine(TextMemo);
    EDDefault->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LBName);
    layout->addWidget(EDName);
    layout->addWidget(LBSelObject);
    auto* objectRow = new QHBoxLayout;
    objectRow->addWidget(Leg1);
    objectRow->addWidget(EDObject, 1);
    layout->addLayout(objectRow);
    layout->addWidget(LBExpression);
    layout->addWidget(TextMemo);
    layout->addWidget(LBDefault);
    layout->addWidget(EDDefault);
    auto* dictRow = new QHBoxLayout;
    dictRow->addWidget(CBUseDict);
    dictRow->addWidget(LBDict, 1);
    layout->addLayout(dictRow);
    layout->addWidget(CBAllowQV);
    layout->addStretch(1);
    dictionaryframes::FitHeight(this);

    const auto Guarded = [this](auto AHandler) {
        return [this, AHandler] {
            if (!FInSetup && Selector()) GuardedCall([&] { AHandler(); });
        };
    };
    connect(EDName, &QLineEdit::textChanged, this, Guarded([this] {
                Selector()->SetSelectorName(EDName->text().trimmed());
                RefreshClassName();
                PropertyChange(293);
            }));
    connect(EDObject, &QLineEdit::textChanged, this, Guarded([this] {
                Selector()->SetSelectionObject(
                    LastBracketContent(EDObject->text(), QLatin1Char('['), QLatin1Char(']')));
                PropertyChange(203);
            }));
    connect(EDObject, &TQuarvoButtonEdit::ButtonClick, this, Guarded([this] { EDObjectButtonClick(); }));
    connect(TextMemo, &QPlainTextEdit::textChanged, this, Guarded([this] {
                Selector()->SetExpressionMacro(TextMemo->toPlainText().trimmed());
                EnableParameter();
                PropertyChange(204);
            }));
    OnFocusEnter(this, TextMemo, FInSetup, [this] { GuardedCall([this] { TextMemoEnter(); }); });
    OnFocusEnter(this, EDDefault, FInSetup, [this] { GuardedCall([this] { EDDefaultEnter(); }); });
    connect(CBUseDict, &QAbstractButton::clicked, this, Guarded([this] { CBUseDictClick(); }));
    connect(CBAllowQV, &QAbstractButton::clicked, this, Guarded([this] {
                Selector()->SetAllowQuickConfig(CBAllowQV->isChecked());
                PropertyChange(293);
            }));
    FInSetup = false;
}

TQClass_Selector* TQFRM_GraphicSelector::Selector() const {
    return dynamic_cast<TQClass_Selector*>(FPropQuarvo);
}

void TQFRM_GraphicSelector::ShowTableRow(bool AShown) {
    for (QWidget* control : std::initializer_list<QWidget*>{LBSelObject, Leg1, EDObject}) control->setVisible(AShown);
    TextMemo->setFixedHeight(AShown ? MemoHeight : MemoHeight + 50);
    dictionaryframes::FitHeight(this);
}

void TQFRM_GraphicSelector::SetupEdits() {
    TQClass_Selector* selector = Selector();
    if (!selector) return;
    const auto* source = selector->GetParentClass<TQClass_ReportDataSource>();
    ShowTableRow(!source || source->HasMessReportDesc());
    const ScopedValue<bool> Setup(FInSetup, true);
    EDName->setText(selector->SelectorName());
    SetupTableListEntry(selector->SelectionObject(), quint16(CPR_PropertiesImages::PR_TreeLine), EDObject, Leg1, 2, {});
    TextMemo->setPlainText(selector->ExpressionMacro());
    EDDefault->setText(selector->GetParamFrameText());
    CBAllowQV->setChecked(selector->AllowQuickConfig());
    CBUseDict->setChecked(!selector->SelectorDictionary().isEmpty());
    EnableParameter();
}

void TQFRM_GraphicSelector::EnableParameter() {
    const TQClass_Selector* selector = Selector();
    if (!selector) return;
    LBDefault->setEnabled(selector->HasParam());
    EDDefault->setEnabled(LBDefault->isEnabled());
    LBDict->setText(CBUseDict->isChecked() && QuarvoDictionaryRegistration
                        ? QuarvoDictionaryRegistration->GetDictionaryName(selector->SelectorDictionary())
                        : QStringLiteral("---"));
}

void TQFRM_GraphicSelector::EDObjectButtonClick() {
    TQClass_Selector* selector = Selector();
    QString entry = EDObject->text();
    if (ExecuteSelectTableDialog(selector, 2, quint16(CPR_PropertiesImages::PR_TreeLine), {}, GetText(2453),
                                 GetText(2380) + QLatin1Char('/') + GetText(1137), entry, GetCenterPos()))
        SetTableListEntry(entry, EDObject, Leg1);
}

void TQFRM_GraphicSelector::TextMemoEnter() {
    TQClass_Selector* selector = Selector();
    if (!selector) return;
    QString macro = selector->ExpressionMacro();
    if (ExecuteMacroDialog(selector, 3, GetText(1948), TEditMacroType::tedmt_selection, macro, GetCenterPos()))
        TextMemo->setPlainText(macro.trimmed());
    SetFocusToTreeView();
}

void TQFRM_GraphicSelector::EDDefaultEnter() {
    TQClass_Selector* selector = Selector();
    if (!selector || !selector->HasParam()) return;
    if (EditSelectorParameter(*selector, GetTextColon(3664), EDDefault->mapToGlobal(QPoint(0, 0)))) {
        {
            const ScopedValue<bool> Setup(FInSetup, true);
            EDDefault->setText(selector->GetParamFrameText());
        }
        PropertyChange(204);
    }
    SetFocusToTreeView();
}

void TQFRM_GraphicSelector::CBUseDictClick() {
    TQClass_Selector* selector = Selector();
    if (CBUseDict->isChecked()) {
        TStringList list;
        if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->GetDictionaryNameDescList(list);
        QString desc = selector->SelectorDictionary();
        bool changed = false;
        if (!ExecuteSelectDescDialog(list, 1781, desc, changed)) {
            const ScopedValue<bool> Setup(FInSetup, true);
            CBUseDict->setChecked(false);
        } else if (changed) {
            selector->SetSelectorDictionary(desc);
            PropertyChange(205);
        }
    } else {
        selector->SetSelectorDictionary(QString());
        PropertyChange(205);
    }
    EnableParameter();
}

void TQFRM_GraphicSelector::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    EDName->setText(GetText(3551) + QStringLiteral(" $NO3$ > 10"));
    EDObject->setText(GetText(3551) + QStringLiteral(" [WAS]"));
    TextMemo->setPlainText(QStringLiteral("$NO3$ > 10"));
}

} // namespace quarvo
