/*
 * Builds the two property pages for the texts of a log and ties their controls to the object being
 * edited. Control handlers write a changed value to the object at once and then call
 * PropertyChange with a code of 201, 202 or 203. SetupEdits goes the other way, from object to
 * controls, inside InSetup, and the handlers check FInSetup so that filling a page does not write
 * back or post. Options() and Macro() look the object up at each use and give null for another
 * class, in which case handlers and setup do nothing. Each page's SetStatus derives enabled
 * states, so it has to run after the value it reads has changed.
 */
#include "pages/logs/TQFRM_LogText.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LogTextOptions)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogTextMacro)

// ---- text options ----

TQFRM_LogTextOptions::TQFRM_LogTextOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBLeftText(NamedWidget<TQuarvoLabel>(this, "LBLeftText")),
      CBDepth(NamedWidget<TQuarvoCheckBox>(this, "CBDepth")),
      CBDepthAbs(NamedWidget<TQuarvoCheckBox>(this, "CBDepthAbs")),
      CBAngle(NamedWidget<TQuarvoCheckBox>(this, "CBAngle")), CBSetDec(NamedWidget<TQuarvoCheckBox>(this, "CBSetDec")),
      EdDecimals(NamedWidget<TQuarvoSpinEdit>(this, "EdDecimals")),
      CBData(NamedWidget<TQuarvoCheckBox>(this, "CBData")), CBComp(NamedWidget<TQuarvoCheckBox>(this, "CBComp")),
      CBOnlyBottom(NamedWidget<TQuarvoCheckBox>(this, "CBOnlyBottom")),
      LBNorm(NamedWidget<TQuarvoLabel>(this, "LBNorm")), CBL_TRC(NamedWidget<TQuarvoCBDropDownList>(this, "CBL_TRC")),
      LBSelNorm(NamedWidget<TQuarvoLabel>(this, "LBSelNorm")), LBAusr(NamedWidget<TQuarvoLabel>(this, "LBAusr")),
      RBAlignAuto(NamedWidget<TQuarvoRadioButton>(this, "RBAlignAuto")),
      RBTop(NamedWidget<TQuarvoRadioButton>(this, "RBTop")),
      RBCenter(NamedWidget<TQuarvoRadioButton>(this, "RBCenter")),
      RBBottom(NamedWidget<TQuarvoRadioButton>(this, "RBBottom")) {
    LBLeftText->setText(GetTextColon(1129));
    CBDepth->setText(GetText(1130));
    CBDepthAbs->setText(GetText(1131));
    CBAngle->setText(GetText(5819));
    CBSetDec->setText(GetText(3186));
    // Decimals are limited to 0 to 5, so a single character is enough and the value fits the
    // quint8 it is stored in.
    chartpages::SetupIntSpin(EdDecimals, 0, 5);
    EdDecimals->setMaxLength(1);
    CBData->setText(GetText(1158));
    CBComp->setText(GetText(2601));
    CBOnlyBottom->setText(GetText(3620));
    LBNorm->setText(GetTextColon(1128));
    LBAusr->setText(GetTextColon(3137));
    RBAlignAuto->setText(GetText(1038));
    RBTop->setText(GetText(1020));
    RBCenter->setText(GetText(1018));
    RBBottom->setText(GetText(1021));

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBLeftText);
    auto* depth = new QGridLayout;
    // The left margin sets the depth and data options in below their heading. Rows span two
    // columns except row 3, where the spin edit sits beside its check box.
    depth->setContentsMargins(16, 0, 0, 0);
    depth->addWidget(CBDepth, 0, 0, 1, 2);
    depth->addWidget(CBDepthAbs, 1, 0, 1, 2);
    depth->addWidget(CBAngle, 2, 0, 1, 2);
    depth->addWidget(CBSetDec, 3, 0);
    depth->addWidget(EdDecimals, 3, 1);
    depth->addWidget(CBData, 4, 0, 1, 2);
    depth->addWidget(CBComp, 5, 0, 1, 2);
    depth->addWidget(CBOnlyBottom, 6, 0, 1, 2);
    // Column 2 holds no control; it takes the spare width so that EdDecimals stays next to
    // CBSetDec when the page is widened.
    depth->setColumnStretch(2, 1);
    outer->addLayout(depth);
    for (QWidget* control : std::initializer_list<QWidget*>{LBNorm, CBL_TRC, LBSelNorm, LBAusr})
        outer->addWidget(control);
    auto* align = new QGridLayout;
    align->addWidget(RBAlignAuto, 0, 0);
    align->addWidget(RBTop, 0, 1);
    align->addWidget(RBCenter, 1, 0);
    align->addWidget(RBBottom, 1, 1);
    outer->addLayout(align);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // Shared handler for check boxes that map to one bool setter. Options() is asked at click
    // time, not captured, because the page can be given another object after construction. AStatus
    // is true for DrawDepth and DrawData, the two values among these that SetStatus reads.
    const auto store = [this](QAbstractButton* AButton, quint16 ACode, void (TQClass_LogTextOptions::*ASet)(bool),
                              bool AStatus) {
        OnClick(this, AButton, FInSetup, [this, AButton, ACode, ASet, AStatus] {
            if (!Options()) return;
            (Options()->*ASet)(AButton->isChecked());
            // Comes after the setter, since SetStatus works from the stored options and not from
            // the check boxes.
            if (AStatus) SetStatus();
            PropertyChange(ACode);
        });
    };
    store(CBDepth, 202, &TQClass_LogTextOptions::SetDrawDepth, true);
    store(CBData, 202, &TQClass_LogTextOptions::SetDrawData, true);
    store(CBDepthAbs, 202, &TQClass_LogTextOptions::SetAbsoluteDepth, false);
    store(CBAngle, 201, &TQClass_LogTextOptions::SetUseObjectAngle, false);
    store(CBSetDec, 202, &TQClass_LogTextOptions::SetSetDecimals, false);
    store(CBOnlyBottom, 202, &TQClass_LogTextOptions::SetTextOnLayerBottomOnly, false);
    OnText(this, EdDecimals, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetDecimals(quint8(EdDecimals->CheckedIntValue()));
        PropertyChange(202);
    });
    // Switching this on also forces the alignment to 1 (top) and shows it on RBTop; SetStatus then
    // disables the four alignment buttons. Switching it off only enables the buttons again: the
    // alignment stays at 1, and the earlier choice does not come back.
    OnClick(this, CBComp, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetDepthRelatedComponents(CBComp->isChecked());
        if (CBComp->isChecked())
            InSetup(FInSetup, [&] {
                Options()->SetTextAlignTRC(1);
                RBTop->setChecked(true);
            });
        SetStatus();
        PropertyChange(203);
    });
    // Connected directly, so the setup check and GuardedCall are written out here. The check
    // matters because clearing and refilling the list in SetupEdits changes the current index too.
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            if (!Options()) return;
            // The stored value is the number in the entry's brackets, not its position, because
            // the list is sorted by name. The fallback 0 is the value that stands for the
            // automatic entry.
            Options()->SetTextTRC(quint8(logpages::BracketNumber(CBL_TRC->currentText(), 0)));
            SetCurrentLabel();
            PropertyChange(203);
        });
    });
    // The position in this array is the stored TextAlignTRC value: 0 automatic, 1 top, 2 center, 3
    // bottom. SetupEdits uses the same mapping in its switch, so the two must be changed together.
    const TQuarvoRadioButton* aligns[] = {RBAlignAuto, RBTop, RBCenter, RBBottom};
    for (quint8 value = 0; value < 4; ++value)
        OnClick(this, const_cast<TQuarvoRadioButton*>(aligns[value]), FInSetup, [this, value] {
            if (!Options()) return;
            Options()->SetTextAlignTRC(value);
            PropertyChange(202);
        });
}

// The page's object is the log text, while the values edited are those of its options. A null
// object or one of another class gives null.
TQClass_LogTextOptions* TQFRM_LogTextOptions::Options() const {
    const auto* text = dynamic_cast<TQClass_LogText*>(FPropQuarvo);
    return text ? text->LogTextOptions() : nullptr;
}

// Looks up the surroundings of the new object once and keeps them as plain pointers until the next
// call. Each may be null, for example when the text does not lie inside a log, and the methods
// using them check for that.
void TQFRM_LogTextOptions::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    GraphicElementar = chartpages::EnclosingOf<TQClass_GraphicElementar>(AProperty);
    CurrentObject = logpages::CurrentObject(AProperty);
    Log = chartpages::EnclosingOf<TQClass_Log>(AProperty);
}

bool TQFRM_LogTextOptions::ElementUsesAngle() const {
    return GraphicElementar && GraphicElementar->UseAngleInGraphic();
}

// Shows which entry the automatic choice leads to: with TextTRC 0 and an object whose language ID
// is 3, the label names the entry with bracket number 3. With a fixed choice, no object or no
// matching entry the label is emptied. It searches the items of CBL_TRC, so the list has to be
// filled first.
void TQFRM_LogTextOptions::SetCurrentLabel() {
    const TQClass_LogTextOptions* options = Options();
    QString label;
    if (options && options->TextTRC() == 0 && CurrentObject) {
        const int standard = CurrentObject->GetLanguageID();
        // Starts at 1 to pass over the automatic entry. The fallback -1 keeps entries without a
        // number from matching an ordinary ID.
        for (int i = 1; i < CBL_TRC->count(); ++i)
            if (logpages::BracketNumber(CBL_TRC->itemText(i), -1) == standard) {
                label = GetText(3134) + QStringLiteral(":  ") + CBL_TRC->itemText(i);
                break;
            }
    }
    LBSelNorm->setText(label);
}

void TQFRM_LogTextOptions::SetupEdits() {
    const TQClass_LogTextOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        CBDepth->setChecked(options->DrawDepth());
        CBDepthAbs->setChecked(options->AbsoluteDepth());
        // The box also appears checked when the element itself draws the angle; UseObjectAngle is
        // not changed by this, and SetStatus disables the box in that case.
        CBAngle->setChecked(options->UseObjectAngle() || ElementUsesAngle());
        CBSetDec->setChecked(options->SetDecimals());
        EdDecimals->SetIntValue(options->Decimals());
        CBData->setChecked(options->DrawData());
        CBComp->setChecked(options->DepthRelatedComponents());
        CBOnlyBottom->setChecked(options->TextOnLayerBottomOnly());
        CBL_TRC->clear();
        TStringList entries;
        if (GlobalTranslationTypes) GlobalTranslationTypes->GetInstalledTypeNames(entries);
        // Sorted by name without regard to case. Positions therefore depend on the installed
        // types, which is why entries are found again by their bracket number.
        QStringList sorted = entries.ToQStringList();
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& A, const QString& B) { return QString::compare(A, B, Qt::CaseInsensitive) < 0; });
        // The automatic entry is added after sorting so that it stays at index 0, where the
        // searches from index 1 skip it.
        CBL_TRC->addItem(QLatin1Char('(') + GetText(1038) + QLatin1Char(')'));
        CBL_TRC->addItems(sorted);
        // Index 0 stands both for TextTRC 0 and for a number that is not in the list. If 7 is
        // stored and no entry has 7, the automatic entry is shown while the stored 7 remains, as
        // the handler is blocked during setup.
        int index = 0;
        for (int i = 1; options->TextTRC() != 0 && i < CBL_TRC->count(); ++i)
            if (logpages::BracketNumber(CBL_TRC->itemText(i), -1) == options->TextTRC()) {
                index = i;
                break;
            }
        CBL_TRC->setCurrentIndex(index);
        SetCurrentLabel();
        switch (options->TextAlignTRC()) {
        case 0:
            RBAlignAuto->setChecked(true);
            break;
        case 1:
            RBTop->setChecked(true);
            break;
        case 2:
            RBCenter->setChecked(true);
            break;
        default:
            RBBottom->setChecked(true);
            break;
        }
    });
    SetStatus();
}

void TQFRM_LogTextOptions::SetStatus() {
    const TQClass_LogTextOptions* options = Options();
    if (!options) return;
    // Without a log or its graphic the depth options stay available; a log graphic with a drawing
    // type other than dlogdt_Borhole turns them off.
    const bool graphic = !Log || !Log->LogGraphic() || Log->LogGraphic()->DrawType() == TLogDrawType::dlogdt_Borhole;
    CBDepth->setEnabled(graphic);
    // The detail settings need both a suitable drawing type and a drawn depth. In a borehole
    // drawing with DrawDepth off, CBDepth can be clicked but the decimals, absolute depth and
    // angle controls are disabled.
    const bool depth = graphic && options->DrawDepth();
    for (QWidget* control : std::initializer_list<QWidget*>{CBDepthAbs, CBSetDec, EdDecimals})
        control->setEnabled(depth);
    CBAngle->setEnabled(depth && !ElementUsesAngle());
    CBComp->setEnabled(options->DrawData());
    CBOnlyBottom->setEnabled(options->DrawData() || options->DrawDepth());
    // Depth related components fix the alignment at top, so the choice is locked while they are
    // on.
    for (QWidget* control : std::initializer_list<QWidget*>{RBAlignAuto, RBTop, RBCenter, RBBottom})
        control->setEnabled(!options->DepthRelatedComponents());
}

void TQFRM_LogTextOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Example states for the help display. The setup flag keeps them from being written to an
    // object's options.
    InSetup(FInSetup, [&] {
        CBDepth->setChecked(true);
        CBData->setChecked(true);
        CBL_TRC->SetQuarvoHelpText(GetText(1038));
        LBSelNorm->setVisible(false);
        RBAlignAuto->setChecked(true);
    });
}

// ---- text macro ----

TQFRM_LogTextMacro::TQFRM_LogTextMacro(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBArt(NamedWidget<TQuarvoGroupBox>(this, "GBArt")),
      RBKlar(NamedWidget<TQuarvoRadioButton>(GBArt, "RBKlar")),
      RBCode(NamedWidget<TQuarvoRadioButton>(GBArt, "RBCode")), RBDIN(NamedWidget<TQuarvoRadioButton>(GBArt, "RBDIN")),
      RBUser(NamedWidget<TQuarvoRadioButton>(GBArt, "RBUser")), TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")),
      BTCreate(NamedWidget<TQuarvoButton>(this, "BTCreate")), CBUseBS(NamedWidget<TQuarvoCheckBox>(this, "CBUseBS")),
      LBUseBS(NamedWidget<TQuarvoLabel>(this, "LBUseBS")),
      CBIgnoreUnkown(NamedWidget<TQuarvoCheckBox>(this, "CBIgnoreUnkown")),
      LBIgnoreUnkown(NamedWidget<TQuarvoLabel>(this, "LBIgnoreUnkown")),
      CBReduce(NamedWidget<TQuarvoCheckBox>(this, "CBReduce")), LBReduce(NamedWidget<TQuarvoLabel>(this, "LBReduce")) {
    GBArt->setTitle(GetText(1071));
    RBKlar->setText(GetText(1160));
    RBCode->setText(GetText(1161));
    RBDIN->setText(GetText(1162));
    RBUser->setText(GetText(1163));
    TextMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BTCreate->setText(GetText(3138) + QStringLiteral("..."));
    LBUseBS->setText(GetText(2653));
    LBIgnoreUnkown->setText(GetText(4061));
    LBReduce->setText(GetText(1080));
    auto* types = new QGridLayout(GBArt);
    types->addWidget(RBKlar, 0, 0);
    types->addWidget(RBCode, 0, 1);
    types->addWidget(RBDIN, 1, 0);
    types->addWidget(RBUser, 1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBArt);
    // The memo alone has a stretch factor, so it takes the extra height of the page.
    outer->addWidget(TextMemo, 1);
    outer->addWidget(BTCreate, 0, Qt::AlignLeft);
    // The three check boxes have no text of their own; the caption is a separate label that takes
    // the rest of the row. Clicks on it are passed on at the end of the constructor.
    for (auto [box, label] :
         {std::pair{CBUseBS, LBUseBS}, std::pair{CBIgnoreUnkown, LBIgnoreUnkown}, std::pair{CBReduce, LBReduce}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(label, 1);
        outer->addLayout(row);
    }
    TextMemo->setMinimumHeight(90);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBKlar, RBCode, RBDIN, RBUser})
        OnClick(this, button, FInSetup, [this] { TypeClick(); });
    // textChanged is sent for typing and also for setPlainText, so text set by the macro dialog is
    // stored through this handler as well. MemoTextStored turns the memo's text into the stored
    // form; MemoTextShown is its counterpart.
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            if (!Macro()) return;
            Macro()->SetTextMacro(MemoTextStored(TextMemo->toPlainText()));
            PropertyChange(203);
        });
    });
    connect(BTCreate, &QPushButton::clicked, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            if (!Macro()) return;
            QString macro = TextMemo->toPlainText();
            // The dialog starts from the text in the memo. On acceptance setPlainText runs without
            // the setup flag, so the textChanged handler stores the macro and posts 203. On cancel
            // nothing is changed and the focus goes to the tree view.
            if (ExecuteMacroDialog(Macro(), 2, GetText(1941), TEditMacroType::tedmt_makro, macro, GetCenterPos()))
                TextMemo->setPlainText(MemoTextShown(macro));
            else
                SetFocusToTreeView();
        });
    });
    OnClick(this, CBUseBS, FInSetup, [this] {
        if (!Macro()) return;
        // The box says the opposite of the stored flag: checked stores false. SetupEdits inverts
        // it in the same way.
        Macro()->SetIgnoreBackSlashInDBFields(!CBUseBS->isChecked());
        PropertyChange(203);
    });
    OnClick(this, CBIgnoreUnkown, FInSetup, [this] {
        if (!Macro()) return;
        Macro()->SetIgnoreUnknownFields(CBIgnoreUnkown->isChecked());
        PropertyChange(203);
    });
    OnClick(this, CBReduce, FInSetup, [this] {
        if (!Macro()) return;
        Macro()->SetReduce(CBReduce->isChecked());
        PropertyChange(203);
    });
    // A click on a label acts as a click on its box, so the box's own handler stores and posts.
    // The box pointer is copied into the capture because the loop's binding ends with each pass.
    for (auto [box, label] :
         {std::pair{CBUseBS, LBUseBS}, std::pair{CBIgnoreUnkown, LBIgnoreUnkown}, std::pair{CBReduce, LBReduce}})
        chartpages::OnLabelClick(this, label, FInSetup, [box = box] { box->click(); });
}

TQClass_LogTextMacro* TQFRM_LogTextMacro::Macro() const {
    return dynamic_cast<TQClass_LogTextMacro*>(FPropQuarvo);
}

// Asks the frame info handler for the drawing log first and searches the objects enclosing the
// macro only if that is not one.
QString TQFRM_LogTextMacro::DefaultMacro() const {
    TQClass_LogTextMacro* macro = Macro();
    if (!macro) return {};
    auto* log = dynamic_cast<TQClass_DrawLog*>(macro->GetFrameInfoHandler());
    if (!log) log = chartpages::EnclosingOf<TQClass_DrawLog>(macro);
    return log ? log->GetDefaultTextMacro() : QString();
}

// Reads the button and not the stored type, so the buttons must be set before this is called.
void TQFRM_LogTextMacro::SetStatus() {
    const bool user = RBUser->isChecked();
    TextMemo->setEnabled(user);
    BTCreate->setEnabled(user);
}

void TQFRM_LogTextMacro::SetupEdits() {
    const TQClass_LogTextMacro* macro = Macro();
    if (!macro) return;
    InSetup(FInSetup, [&] {
        switch (macro->TextType()) {
        case TWB_WhatText::DIN:
            RBDIN->setChecked(true);
            break;
        case TWB_WhatText::SEP:
            RBCode->setChecked(true);
            break;
        case TWB_WhatText::Klartext:
            RBKlar->setChecked(true);
            break;
        // UserDef and any type not named above are shown as the user macro.
        default:
            RBUser->setChecked(true);
            break;
        }
        TextMemo->setPlainText(MemoTextShown(macro->TextMacro()));
        CBUseBS->setChecked(!macro->IgnoreBackSlashInDBFields());
        CBIgnoreUnkown->setChecked(macro->IgnoreUnknownFields());
        CBReduce->setChecked(macro->Reduce());
    });
    SetStatus();
}

// Stores the chosen type and, for the three fixed types, replaces the macro by the log's default.
// Clicking RBDIN overwrites a user macro with the DIN default; clicking RBUser afterwards keeps
// that text and enables the memo, so it serves as the starting point for editing.
void TQFRM_LogTextMacro::TypeClick() {
    TQClass_LogTextMacro* macro = Macro();
    if (!macro) return;
    TWB_WhatText type = TWB_WhatText::UserDef;
    if (RBKlar->isChecked())
        type = TWB_WhatText::Klartext;
    else if (RBCode->isChecked())
        type = TWB_WhatText::SEP;
    else if (RBDIN->isChecked())
        type = TWB_WhatText::DIN;
    // Must come before DefaultMacro(), which passes no type and gets the default for the type now
    // stored.
    macro->SetTextType(type);
    if (type != TWB_WhatText::UserDef)
        InSetup(FInSetup, [&] {
            macro->SetTextMacro(DefaultMacro());
            TextMemo->setPlainText(MemoTextShown(macro->TextMacro()));
        });
    SetStatus();
    PropertyChange(203);
}

void TQFRM_LogTextMacro::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows a sample macro under the setup flag, so it never reaches the stored text. The memo is
    // disabled to match the chosen RBKlar.
    InSetup(FInSetup, [&] {
        RBKlar->setChecked(true);
        CBUseBS->setChecked(true);
        TextMemo->setPlainText(QStringLiteral("$DEPTH$ $STRAT$ $[,]PETRO$"));
        TextMemo->setEnabled(false);
    });
}

void RegisterLogTextPages() {
    RegisterPropertyFrameClass(TQFRM_LogTextOptions::Class());
    RegisterPropertyFrameClass(TQFRM_LogTextMacro::Class());
}

} // namespace quarvo
