/*
 * Builds a page that edits the text parameters of a report or graphic object, in variants that two
 * constructor flags select: with rich text, with macro options, or both. Placing an object
 * resolves it to its text parameters, and SetupEdits then copies their values into the controls.
 * From there each handler writes one change back and reports it through PropertyChange. FInSetup
 * is the shared guard that keeps handlers quiet while code fills the controls. Without resolved
 * text parameters the handlers do nothing, so an object has to be placed before SetupEdits can
 * show its values.
 */
#include "pages/texts/TQFRM_TextPages.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQClass_ReportCols.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "platform/StringList.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/richtext/TQFRM_BasicRTF.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_TextParamsPage)
QUARVO_FRAME_CLASS_IMPL(TQFRM_RTFSimpleText)
QUARVO_FRAME_CLASS_IMPL(TQFRM_RTFVarTextMacro)
QUARVO_FRAME_CLASS_IMPL(TQFRM_VarTextMacro)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PreSelection)

namespace {

// The stored text (one CR a line) as the memo shows it, and the memo's text as the text parameters take it.
QString MemoShown(const QString& AText) {
    // The pair has to go before the single CR; the other way round each CR LF would turn into two
    // line feeds. "a\r\nb\rc" becomes "a\nb\nc".
    QString shown = AText;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
// Trailing blanks and line breaks are dropped first.
QString MemoTaken(const QString& AText) {
    // A memo holding "a\nb \n" is stored as "a\r\nb", and one of blanks alone as an empty text.
    // Leading blanks stay.
    QString taken = AText;
    while (!taken.isEmpty() && taken.back().isSpace()) taken.chop(1);
    return taken.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The parent owns the new widget, so nothing here deletes it. The object name equals the member
// name, which lets the widget be found by name.
template <class W> W* Named(QWidget* AParent, const char* AName) {
    auto* widget = new W(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

// Style bit 8 of the element that owns the object: set while word wrap is on.
void ApplyWordBreakStyle(const TQ_Quarvo* AObject, bool AOn) {
    // A null object, or one outside a graphic element, ends up as null here and leaves all styles
    // alone.
    auto* element = AObject ? dynamic_cast<TQClass_GraphicElementar*>(AObject->GetParentGraphicElementar()) : nullptr;
    if (!element) return;
    if (AOn)
        element->AddStyle(8);
    else
        element->RemoveStyle(8);
}

const bool NeverInSetup = false;

} // namespace

// Clears first because every placed object refills the list. Without the global translation types
// the list stays empty; entries that differ just in case keep the order they arrived in.
void FillTranslationList(QComboBox* AList) {
    AList->clear();
    TStringList standards;
    if (GlobalTranslationTypes) GlobalTranslationTypes->GetTypeNamesAuto(standards);
    QStringList entries = standards.ToQStringList();
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    AList->addItems(entries);
}

// The number travels in the entry's text: "Norm [7]" gives 7. toInt yields 0 for content that is
// no number, and max lifts a negative one to 0.
int TranslationOfEntry(const QString& AEntry) {
    return std::max(0, LastBracketContent(AEntry, QLatin1Char('['), QLatin1Char(']')).toInt());
}

// Compares the numbers inside the entries, since the list is sorted by name and a position says
// nothing about the value. The first match wins; an unknown value clears the selection instead of
// showing a wrong entry.
void SelectTranslationEntry(QComboBox* AList, int AValue) {
    for (int item = 0; item < AList->count(); ++item)
        if (TranslationOfEntry(AList->itemText(item)) == AValue) {
            AList->setCurrentIndex(item);
            return;
        }
    AList->setCurrentIndex(-1);
}

// Centimetres become hundredths within 100 to 5000: 5.25 gives 525, 0.5 gives 100 and 80 gives
// 5000. Rounding matters because 1.15 * 100 lies just below 115 in binary and a plain cast would
// store 114.
qint32 StoredBreakBy(double ACentimetres) {
    return qint32(std::nearbyint(std::clamp(ACentimetres, 1.0, 50.0) * 100.0));
}

// ---- text parameters ----

TQFRM_TextParamsPage::TQFRM_TextParamsPage(QWidget* AOwner, bool AWithRTF, bool AWithMacro)
    : TQ3PropertyFrame(AOwner), PNMacro(Named<TQuarvoPanel>(this, "PNMacro")),
      PNSimple(Named<TQuarvoPanel>(PNMacro, "PNSimple")), TextMemo(Named<TQuarvoMemo>(PNSimple, "TextMemo")),
      PNWordBreak(Named<TQuarvoPanel>(this, "PNWordBreak")),
      CBWordBreak(Named<TQuarvoCheckBox>(PNWordBreak, "CBWordBreak")), LBBy(Named<TQuarvoLabel>(PNWordBreak, "LBBy")),
      EdBreakBy(Named<TQuarvoSpinEdit>(PNWordBreak, "EdBreakBy")), LBCm(Named<TQuarvoLabel>(PNWordBreak, "LBCm")),
      PNQV(Named<TQuarvoPanel>(this, "PNQV")), CBAllowQV(Named<TQuarvoCheckBox>(PNQV, "CBAllowQV")),
      FWithRTF(AWithRTF), FWithMacro(AWithMacro) {
    // The initialiser list creates controls inside PNMacro, PNWordBreak and PNQV. Members are
    // initialised in declaration order, so these panels have to be declared ahead of the controls
    // that take them as parents.
    auto* macro = new QVBoxLayout(PNMacro);
    macro->setContentsMargins(0, 0, 0, 0);
    if (FWithRTF) {
        PNChoose = Named<TQuarvoPanel>(PNMacro, "PNChoose");
        // Both buttons share the parent PNChoose, which makes Qt treat them as one exclusive pair.
        RBSimple = Named<QRadioButton>(PNChoose, "RBSimple");
        RBRTF = Named<QRadioButton>(PNChoose, "RBRTF");
        BevelChoose = Named<TQuarvoBevel>(PNChoose, "BevelChoose");
        RBSimple->setText(GetText(3696));
        RBRTF->setText(GetText(3697));
        auto* choose = new QGridLayout(PNChoose);
        choose->addWidget(RBSimple, 0, 0);
        choose->addWidget(RBRTF, 0, 1);
        choose->addWidget(BevelChoose, 1, 0, 1, 2);
        macro->addWidget(PNChoose);
    }
    auto* simple = new QVBoxLayout(PNSimple);
    simple->setContentsMargins(4, 2, 4, 2);
    simple->addWidget(TextMemo);
    TextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    macro->addWidget(PNSimple, 1);
    if (FWithRTF) {
        PNRTF = Named<TQuarvoPanel>(PNMacro, "PNRTF");
        auto* rtf = new QVBoxLayout(PNRTF);
        rtf->setContentsMargins(0, 0, 0, 0);
        SubFrameRTF = CreateSubFrame(TQFRM_BasicRTF::Class(), PNRTF, QStringLiteral("SubFrameRTF"), 0, 0);
        rtf->addWidget(SubFrameRTF);
        // PNRTF and PNSimple have the same stretch, and ShowKind shows one of them at a time, so
        // the visible one takes the whole free height.
        macro->addWidget(PNRTF, 1);
        PNRTF->hide();
    }
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 2, 0, 2);
    outer->setSpacing(2);
    outer->addWidget(PNMacro, 1);
    if (FWithMacro) {
        PNOptions = Named<TQuarvoPanel>(this, "PNOptions");
        BTCreate = Named<TQuarvoButton>(PNOptions, "BTCreate");
        LBNorm = Named<TQuarvoLabel>(PNOptions, "LBNorm");
        CBL_TRC = Named<TQuarvoCBDropDownList>(PNOptions, "CBL_TRC");
        BevelOptions = Named<TQuarvoBevel>(PNOptions, "BevelOptions");
        CBUseBS = Named<TQuarvoCheckBox>(PNOptions, "CBUseBS");
        LBUseBS = Named<TQuarvoLabel>(PNOptions, "LBUseBS");
        CBReplaceBS = Named<TQuarvoCheckBox>(PNOptions, "CBReplaceBS");
        LBReplaceBS = Named<TQuarvoLabel>(PNOptions, "LBReplaceBS");
        CBIgnoreUnkown = Named<TQuarvoCheckBox>(PNOptions, "CBIgnoreUnkown");
        LBIgnoreUnkown = Named<TQuarvoLabel>(PNOptions, "LBIgnoreUnkown");
        BTCreate->setText(GetText(3138) + QStringLiteral("..."));
        LBNorm->setText(GetTextColon(1128));
        LBUseBS->setText(GetText(2653));
        LBReplaceBS->setText(GetText(3020));
        LBIgnoreUnkown->setText(GetText(4061));
        auto* options = new QGridLayout(PNOptions);
        options->setContentsMargins(4, 2, 4, 2);
        options->addWidget(BTCreate, 0, 1, Qt::AlignRight);
        options->addWidget(LBNorm, 1, 0, 1, 2);
        options->addWidget(CBL_TRC, 2, 0, 1, 2);
        options->addWidget(BevelOptions, 3, 0, 1, 2);
        int row = 4;
        // The captions are separate labels because a Qt check box does not wrap its own text. The
        // box is copied into the lambda, which outlives the loop variables.
        for (const auto& [box, label] : std::initializer_list<std::pair<TQuarvoCheckBox*, TQuarvoLabel*>>{
                 {CBUseBS, LBUseBS}, {CBReplaceBS, LBReplaceBS}, {CBIgnoreUnkown, LBIgnoreUnkown}}) {
            label->setWordWrap(true);
            options->addWidget(box, row, 0, Qt::AlignTop);
            options->addWidget(label, row++, 1);
            // the caption toggles its box at any time; the box's own handler keeps quiet in setup
            chartpages::OnLabelClick(this, label, NeverInSetup, [box = box] { box->click(); });
        }
        options->setColumnStretch(1, 1);
        outer->addWidget(PNOptions);
    }
    // With macro options the caption moves to LBWordBreak, which can wrap, so the box itself stays
    // without text.
    CBWordBreak->setText(FWithMacro ? QString() : GetText(3055));
    LBBy->setText(GetTextColon(3126));
    LBCm->setText(QStringLiteral("cm"));
    EdBreakBy->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    EdBreakBy->SetFloatDecimals(2);
    // These limits match the clamp in StoredBreakBy; change both together, or the field shows a
    // length that is not the one stored.
    EdBreakBy->SetMinValue(1);
    EdBreakBy->SetMaxValue(50);
    EdBreakBy->SetIncrement(1);
    EdBreakBy->setMinimumWidth(90);
    auto* wordBreak = new QGridLayout(PNWordBreak);
    wordBreak->setContentsMargins(4, 2, 4, 2);
    if (FWithMacro) {
        LBWordBreak = Named<TQuarvoLabel>(PNWordBreak, "LBWordBreak");
        LBWordBreak->setText(GetText(3055));
        auto* row = new QHBoxLayout;
        row->addWidget(CBWordBreak);
        row->addWidget(LBWordBreak, 1);
        wordBreak->addLayout(row, 0, 0, 1, 3);
        chartpages::OnLabelClick(this, LBWordBreak, NeverInSetup, [this] {
            // RefreshEnabled can lock this box, so its caption asks before it toggles.
            if (CBWordBreak->isEnabled()) CBWordBreak->click();
        });
    } else {
        wordBreak->addWidget(CBWordBreak, 0, 0, 1, 3);
    }
    wordBreak->addWidget(LBBy, 1, 0, 1, 3);
    wordBreak->addWidget(EdBreakBy, 2, 0);
    wordBreak->addWidget(LBCm, 2, 1);
    wordBreak->setColumnStretch(2, 1);
    outer->addWidget(PNWordBreak);
    CBAllowQV->setText(GetText(3623));
    auto* qv = new QVBoxLayout(PNQV);
    qv->setContentsMargins(4, 2, 4, 2);
    qv->addWidget(CBAllowQV);
    // the plain macro page keeps the quick-setting box inside its word-wrap panel
    if (FWithMacro && !FWithRTF) {
        // Adding PNQV to this layout makes it a child of PNWordBreak. Whatever hides the word-wrap
        // panel therefore hides the quick-setting box too, as happens for a report column.
        wordBreak->addWidget(PNQV, 3, 0, 1, 3);
    } else {
        outer->addWidget(PNQV);
    }

    // The handlers read FTextParams and FTextCode when they fire, not when they are connected, so
    // they follow the object placed last.
    OnMemoText(this, TextMemo, FInSetup, [this] { TextMemoChange(); });
    OnClick(this, CBWordBreak, FInSetup, [this] { CBWordBreakClick(); });
    OnText(this, EdBreakBy, FInSetup, [this] {
        if (!FTextParams) return;
        FTextParams->SetWordBreakBy(StoredBreakBy(EdBreakBy->Value()));
        PropertyChange(FTextCode);
    });
    OnClick(this, CBAllowQV, FInSetup, [this] {
        if (!FTextParams) return;
        FTextParams->SetAllowQuickConfig(CBAllowQV->isChecked());
        // The quick setting has its own code and does not use FTextCode, whatever object is
        // placed.
        PropertyChange(293);
    });
    if (FWithRTF)
        for (QRadioButton* button : {RBSimple, RBRTF}) OnClick(this, button, FInSetup, [this] { OnChooseClick(); });
    if (FWithMacro) {
        OnClick(this, BTCreate, FInSetup, [this] { BTCreateClick(); });
        OnIndex(this, CBL_TRC, FInSetup, [this] {
            if (!FTextParams) return;
            // The cast keeps eight bits, so an entry's number has to lie within 0 to 255 to be
            // stored unchanged.
            FTextParams->SetTranslation(quint8(TranslationOfEntry(CBL_TRC->currentText())));
            PropertyChange(FTextCode);
        });
        OnClick(this, CBUseBS, FInSetup, [this] {
            if (!FTextParams) return;
            // The box says "use" while the stored flag says "ignore", hence the negation here and
            // again in SetupEdits.
            FTextParams->SetIgnoreDBBackSlash(!CBUseBS->isChecked());
            PropertyChange(FTextCode);
        });
        OnClick(this, CBReplaceBS, FInSetup, [this] {
            if (!FTextParams) return;
            FTextParams->SetReplaceDBBackSlash(CBReplaceBS->isChecked());
            PropertyChange(FTextCode);
        });
        OnClick(this, CBIgnoreUnkown, FInSetup, [this] {
            if (!FTextParams) return;
            FTextParams->SetIgnoreUnknownFields(CBIgnoreUnkown->isChecked());
            PropertyChange(FTextCode);
        });
    }
    resize(width(), 420);
}

// Resets all four fields first, because the page can be given one object after another. Columns
// and laboratory lines are resolved just on pages with macro options; there the change code is 203
// and word wrap is hidden. Anything else is taken as text parameters itself, and FTextParams stays
// null if it is none.
void TQFRM_TextParamsPage::PlaceObject(TQ_Quarvo* AProperty) {
    FTextParams = nullptr;
    FParentText = nullptr;
    FTextCode = 202;
    FWordBreakHidden = false;
    if (auto* column = dynamic_cast<TQClass_ReportCol*>(AProperty); column && FWithMacro) {
        FTextParams = column->TextParams();
        FTextCode = 203;
        FWordBreakHidden = true;
    } else if (auto* line = dynamic_cast<TQClass_ReportLaborLineText*>(AProperty); line && FWithMacro) {
        FTextParams = line->TextParams();
        FTextCode = 203;
        FWordBreakHidden = true;
    } else {
        FTextParams = dynamic_cast<TQClass_TextParams*>(AProperty);
        FParentText = chartpages::EnclosingOf<TQClass_DrawText>(AProperty);
    }
    PNWordBreak->setVisible(!FWordBreakHidden);
    if (FWithMacro) FillTranslationList(CBL_TRC);
}

void TQFRM_TextParamsPage::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // the sub-page stores the formatted text of the text parameters the page edits: given a report column or a
    // laboratory text line, their text parameters, never the column itself, whose own formatted text is its title
    PlaceObject(AProperty);
    // An object without text parameters is passed on as it is, so the base frame and the sub-page
    // still learn of the new object.
    inherited::SetPropertyClassObject(FTextParams ? FTextParams : AProperty, AParentFrameHandler);
    if (SubFrameRTF) SubFrameRTF->SetPropertyClassObject(FTextParams ? FTextParams : AProperty, AParentFrameHandler);
}



// Word wrap is offered for simple text alone, and not even then if PlaceObject has hidden it.
// Without the rich text part there is nothing to switch.
void TQFRM_TextParamsPage::ShowKind(bool AsRTF) {
    if (!FWithRTF) return;
    RBRTF->setChecked(AsRTF);
    RBSimple->setChecked(!AsRTF);
    PNRTF->setVisible(AsRTF);
    PNSimple->setVisible(!AsRTF);
    PNWordBreak->setVisible(!AsRTF && !FWordBreakHidden);
}

void TQFRM_TextParamsPage::SetupEdits() {
    if (SubFrameRTF) SubFrameRTF->SetupEdits();
    const TQClass_TextParams* text = FTextParams;
    if (!text) return;
    InSetup(FInSetup, [&] {
        const bool rtf = FWithRTF && text->AsRTF();
        // A rich text leaves the memo as it was; OnChooseClick fills it when the user switches to
        // simple text.
        if (!rtf) TextMemo->setPlainText(MemoShown(text->UIEditText()));
        ShowKind(rtf);
        if (FWithMacro) {
            SelectTranslationEntry(CBL_TRC, text->Translation());
            CBUseBS->setChecked(!text->IgnoreDBBackSlash());
            CBReplaceBS->setChecked(text->ReplaceDBBackSlash());
            CBIgnoreUnkown->setChecked(text->IgnoreUnknownFields());
        }
        CBWordBreak->setChecked(text->WordBreak());
        // Reverses StoredBreakBy: 525 shows as 5.25.
        EdBreakBy->SetValue(text->WordBreakBy() / 100.0);
        CBAllowQV->setChecked(text->AllowQuickConfig());
        // Has to follow the word-wrap box, whose checked state it reads.
        RefreshEnabled();
    });
}

// The break length follows the box, not the stored value, so it suits both setup and clicks. Below
// a site plan the word-wrap box is locked, while the length controls still follow its state.
void TQFRM_TextParamsPage::RefreshEnabled() {
    const bool on = CBWordBreak->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBBy, EdBreakBy, LBCm}) control->setEnabled(on);
    if (FWithMacro) {
        const bool sitePlan = FTextParams && FTextParams->HasAsParent(SitePlanClassID);
        CBWordBreak->setEnabled(!sitePlan);
        LBWordBreak->setEnabled(!sitePlan);
    }
}

void TQFRM_TextParamsPage::TextMemoChange() {
    if (!FTextParams) return;
    // The trimmed text goes to the parameters but not back to the memo, so blanks and line breaks
    // at the end survive while the user is still typing.
    FTextParams->SetUIEditText(MemoTaken(TextMemo->toPlainText()));
    PropertyChange(FTextCode);
    // Lets pending events such as repaints run before the tree names are refreshed. Keyboard and
    // mouse input is held back, so no further typing comes in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (FWithMacro)
        if (auto* column = chartpages::EnclosingOf<TQClass_ReportCol>(FTextParams)) column->TreeViewUI_RefreshNodeName();
    if (FParentText) FParentText->TreeViewUI_RefreshNodeName();
}

void TQFRM_TextParamsPage::CBWordBreakClick() {
    if (!FTextParams) return;
    FTextParams->SetWordBreak(CBWordBreak->isChecked());
    // The wrap flag and the element's style bit change together here and in OnChooseClick; keep
    // them in step.
    ApplyWordBreakStyle(FTextParams, CBWordBreak->isChecked());
    RefreshEnabled();
    PropertyChange(FTextCode);
}

void TQFRM_TextParamsPage::OnChooseClick() {
    TQClass_TextParams* text = FTextParams;
    auto* rich = dynamic_cast<TQFRM_BasicRTF*>(SubFrameRTF);
    if (!text || !rich) return;
    const bool toSimple = RBSimple->isChecked();
    // Leaves if the text already is of the chosen kind: with RBSimple checked and AsRTF false both
    // sides are true. This also absorbs a second signal from the button pair.
    if (toSimple == !text->AsRTF()) return;
    {
        // Changes to the buttons, the memo and the wrap box below must not run their handlers. The
        // guard ends with this block, so the whole switch is reported once, after it.
        const ScopedValue<bool> guard(FInSetup, true);
        if (toSimple) {
            if (MsgDlgButtonsRes(3698, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                 TMsgDlgType::mtConfirmation) != mrYes) {
                // refused: text, kind and panels stay
                RBRTF->setChecked(true);
                rich->cxRichEdit1->setFocus();
                return;
            }
            text->SetAsRTF(false);
            // The formatting is lost at this step, which is why the user is asked first. The guard
            // silences the memo's handler, so the text is stored explicitly on the next line.
            TextMemo->setPlainText(rich->cxRichEdit1->toPlainText());
            text->SetUIEditText(MemoTaken(TextMemo->toPlainText()));
            ShowKind(false);
        } else {
            text->SetAsRTF(true);
            if (FParentText) rich->SetContentFromFrame(text->Text(), FParentText);
            // Stores what the sub-page returns rather than the old plain text, so the parameters
            // hold rich text content to match the flag set above.
            text->SetText(rich->GetContentFromDialog());
            // A rich text gets word wrap switched on, in the flag, the box and the style bit
            // alike. It stays on after a change back to simple text.
            text->SetWordBreak(true);
            CBWordBreak->setChecked(true);
            ApplyWordBreakStyle(text, true);
            ShowKind(true);
        }
        if (auto* textOut = chartpages::EnclosingOf<TQClass_TextOut>(text); textOut && textOut->Font())
            textOut->Font()->TreeViewUI_RefreshNodeName();
    }
    PropertyChange(FTextCode);
    RefreshEnabled();
}

// Starts the dialog from the content now in the editor, rich or simple. If the dialog is not
// confirmed, neither the editor nor the parameters change.
void TQFRM_TextParamsPage::BTCreateClick() {
    TQClass_TextParams* text = FTextParams;
    if (!text) return;
    const bool rtf = FWithRTF && text->AsRTF();
    auto* rich = dynamic_cast<TQFRM_BasicRTF*>(SubFrameRTF);
    QString macro = rtf && rich ? rich->GetContentFromDialog() : MemoTaken(TextMemo->toPlainText());
    TEditMacroOptions options;
    if (rtf) options.Include(TEditMacroOption::tedmo_rtf);
    if (!ExecuteMacroDialog(GetPropertyClassObject(), 0, GetText(1941), TEditMacroType::tedmt_makro, options, macro,
                            GetCenterPos()))
        return;
    if (rtf && rich) {
        rich->SetContentFromDialog(macro);
        // The rich branch stores the macro and reports the change itself.
        text->SetText(macro);
        PropertyChange(FTextCode);
    } else {
        // Deliberately outside the setup guard: the memo's own handler, TextMemoChange, stores the
        // text and reports it. Under the guard the macro would be shown but not stored.
        TextMemo->setPlainText(MemoShown(macro));
    }
}

// Fills the page with sample values for the help picture, under the setup guard so that nothing is
// written to an object. Leaving the mode restores nothing here.
void TQFRM_TextParamsPage::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        ShowKind(false);
        TextMemo->setPlainText(FWithMacro ? QStringLiteral("$LONGNAME$") : GetText(1008));
        if (FWithMacro) {
            CBL_TRC->SetQuarvoHelpText(GetText(1038));
            CBUseBS->setChecked(true);
        }
        EdBreakBy->SetValue(5);
        for (QWidget* control : std::initializer_list<QWidget*>{LBBy, EdBreakBy, LBCm}) control->setEnabled(false);
        // the macro pages show their help picture without the word-wrap panel
        if (FWithMacro) PNWordBreak->hide();
    });
}

// ---- pre-selection ----

TQFRM_PreSelection::TQFRM_PreSelection(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBInfo(Named<TQuarvoLabel>(this, "LBInfo")) {
    // This page just shows a wrapped note; it has no handlers and writes nothing back.
    LBInfo->setWordWrap(true);
    LBInfo->setText(GetText(3326));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(LBInfo);
    column->addStretch(1);
    setMinimumHeight(60);
}

// Registers the concrete pages. TQFRM_TextParamsPage is not among them, as its constructor takes
// the two flags besides the owner.
void RegisterTextPages() {
    for (TQ3PropertyFrameClass Frame : {TQFRM_RTFSimpleText::Class(), TQFRM_RTFVarTextMacro::Class(),
                                        TQFRM_VarTextMacro::Class(), TQFRM_PreSelection::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
