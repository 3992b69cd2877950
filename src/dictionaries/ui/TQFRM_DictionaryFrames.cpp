/*
 * Shows and edits the parts of a dictionary: tree nodes, the description, codes, their definitions
 * and the fill signs. Handlers write each change straight into the object found through
 * FPropQuarvo, while SetupEdits goes the other way with FInSetup set, so that filling a widget
 * does not count as an edit. The sign frame has more state: SignTab names the sign table of the
 * current definition, and the sign box, default colours and preview all depend on it. Help mode
 * fills some frames with sample values under the same flag, without storing them.
 */
#include "dictionaries/ui/TQFRM_DictionaryFrames.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/TSGN_SgnReg.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/SysUtils.h"
#include "shell/TDlgSearchCode.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QGridLayout>
#include <QPainter>
#include <QScopeGuard>

#include <functional>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DictionaryTreeNode)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DictionaryDescription)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DictionaryCode)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DictionaryCodeDef)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DictionaryCodeSign)

namespace {

// The colour of the help example's background: hexadecimal 84C4FF, a light orange.
constexpr TColor HelpBackColor = 8701183;

} // namespace

// ---- a node of the class tree ----

TQFRM_DictionaryTreeNode::TQFRM_DictionaryTreeNode(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBType(NamedWidget<TQuarvoLabel>(this, "LBType")),
      RB1(NamedWidget<TQuarvoRadioButton>(this, "RB1")), RB2(NamedWidget<TQuarvoRadioButton>(this, "RB2")),
      LBCap(NamedWidget<TQuarvoLabel>(this, "LBCap")), EDCode(NamedWidget<TQuarvoButtonEdit>(this, "EDCode")),
      EDClassNode(NamedWidget<TQuarvoEdit>(this, "EDClassNode")), LBCData(NamedWidget<TQuarvoLabel>(this, "LBCData")),
      EDClassData(NamedWidget<TQuarvoEdit>(this, "EDClassData")),
      LBSubNodes(NamedWidget<TQuarvoLabel>(this, "LBSubNodes")),
      CollectionFrame(NamedWidget<TQFRM_Collection>(this, "CollectionFrame")) {
    auto* Layout = new QVBoxLayout(this);
    auto* Grid = new QGridLayout;
    auto* Types = new QHBoxLayout;
    Types->addWidget(RB1);
    Types->addWidget(RB2);
    Types->addStretch(1);
    Grid->addWidget(LBType, 0, 0);
    Grid->addLayout(Types, 0, 1);
    Grid->addWidget(LBCap, 1, 0);
    Grid->addWidget(EDCode, 1, 1);
    // This row has no label. LBCap in the row above serves both name edits; ShowNodeType changes
    // its caption and leaves only one of the two visible.
    Grid->addWidget(EDClassNode, 2, 1);
    Grid->addWidget(LBCData, 3, 0);
    Grid->addWidget(EDClassData, 3, 1);
    Grid->setColumnStretch(1, 1);
    Layout->addLayout(Grid);
    Layout->addWidget(LBSubNodes);
    Layout->addWidget(CollectionFrame, 1);

    LBType->SetCaption(GetTextColon(5842));
    RB1->setText(GetText(1778));
    RB2->setText(GetText(5843));
    LBCData->SetCaption(GetTextColon(5848));
    LBSubNodes->SetCaption(GetTextColon(5849));
    SetAutoClassValid(true);
    SetAlignClient(true);

    // Both radio buttons lead to the same handler, which reads the choice from RB1.
    OnClick(this, RB1, FInSetup, [this] { RBTypeClick(); });
    OnClick(this, RB2, FInSetup, [this] { RBTypeClick(); });
    OnText(this, EDCode, FInSetup, [this] { EDCodeChange(); });
    OnText(this, EDClassNode, FInSetup, [this] { EDClassNodeChange(); });
    OnText(this, EDClassData, FInSetup, [this] { EDClassDataChange(); });
    // This connection has no FInSetup test, as filling the edits does not press the button;
    // GuardedCall still wraps the call.
    connect(EDCode, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EDCodeButtonClick(); }); });
}

TQClass_DictionaryTreeNode* TQFRM_DictionaryTreeNode::Node() const {
    return dynamic_cast<TQClass_DictionaryTreeNode*>(FPropQuarvo);
}

void TQFRM_DictionaryTreeNode::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base call comes first because Node() reads the object of the frame, and the lines below
    // must see the new one.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_DictionaryTreeNode* N = Node();
    // Null is passed on when the object is no tree node, so the collection frame does not keep the
    // children of the node shown before. DictionaryTree is reset in the same way.
    CollectionFrame->SetPropertyClassObject(N ? N->ChildNodes() : nullptr, AParentFrameHandler);
    DictionaryTree = N ? N->GetParentClass<TQClass_DictionaryTree>() : nullptr;
}

void TQFRM_DictionaryTreeNode::ShowNodeType() {
    // No node counts as a class node here. A code node shows EDCode under caption 1778; a class
    // node shows EDClassNode and the class data under caption 5843.
    const bool CodeNode = Node() && !Node()->IsClassNode();
    LBCap->SetCaption(GetTextColon(CodeNode ? 1778 : 5843));
    EDCode->setVisible(CodeNode);
    EDClassNode->setVisible(!CodeNode);
    LBCData->setVisible(!CodeNode);
    EDClassData->setVisible(!CodeNode);
}

void TQFRM_DictionaryTreeNode::SetupEdits() {
    TQClass_DictionaryTreeNode* N = Node();
    if (!N) return;
    InSetup(FInSetup, [&] {
        (N->IsClassNode() ? RB2 : RB1)->setChecked(true);
        // Both name edits are filled although one of them gets hidden, so neither holds the name
        // of an earlier node.
        EDCode->setText(N->NodeName());
        EDClassNode->setText(N->NodeName());
        EDClassData->setText(N->NodeData());
        CollectionFrame->SetupEdits();
        // The visibility follows the node's own type and not the radio buttons, so it suits any
        // node just loaded.
        ShowNodeType();
    });
}

void TQFRM_DictionaryTreeNode::RBTypeClick() {
    if (!Node()) return;
    // The type has to be stored before ShowNodeType and RefreshClassImage run, as ShowNodeType
    // asks the node and not the buttons.
    Node()->SetNodeType(RB1->isChecked() ? TDictTreeNodeType::dicttn_code : TDictTreeNodeType::dicttn_class);
    // The name stays; the edit of the new type shows it.
    InSetup(FInSetup, [&] {
        EDCode->setText(Node()->NodeName());
        EDClassNode->setText(Node()->NodeName());
    });
    ShowNodeType();
    RefreshClassImage();
}

void TQFRM_DictionaryTreeNode::EDCodeChange() {
    if (!Node()) return;
    // A code loses blanks at both ends, a class name only those at its end: " fS " is stored as
    // "fS", but " Sand " as " Sand". The edit keeps what was typed.
    Node()->SetNodeName(EDCode->text().trimmed());
    RefreshClassName();
}

void TQFRM_DictionaryTreeNode::EDClassNodeChange() {
    if (!Node()) return;
    Node()->SetNodeName(TrimRight(EDClassNode->text()));
    RefreshClassName();
}

void TQFRM_DictionaryTreeNode::EDClassDataChange() {
    if (Node()) Node()->SetNodeData(TrimRight(EDClassData->text()));
}

void TQFRM_DictionaryTreeNode::EDCodeButtonClick() {
    // The search needs the dictionary that owns the node; a node outside a dictionary makes the
    // button do nothing.
    auto* Dictionary = Node() ? Node()->GetParentClass<TQClass_Dictionary>() : nullptr;
    if (!Dictionary) return;
    TDictionaryQueryHelper Query;
    // EditText carries the code both ways: the current text goes into the search, and the chosen
    // code comes back in it.
    Query.EditText = EDCode->text();
    Query.InpFldType = TVAL_InpFldType::TVQC_Single;
    Query.SIDOptions = {TSIDOption::sido_DisableTreeSearch};
    // The text is set without InSetup, so the chosen code reaches the node through EDCodeChange
    // just like a typed one. When the search returns false the edit stays as it was.
    if (ExecuteSearchDicCode(Dictionary, Query)) EDCode->setText(Query.EditText);
}

// ---- the description of a dictionary ----

TQFRM_DictionaryDescription::TQFRM_DictionaryDescription(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBDesc(NamedWidget<TQuarvoLabel>(this, "LBDesc")),
      EDDesc(NamedWidget<TQuarvoEdit>(this, "EDDesc")), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), LBDelis(NamedWidget<TQuarvoLabel>(this, "LBDelis")),
      EDDelis(NamedWidget<TQuarvoEdit>(this, "EDDelis")) {
    LabelEditGrid(this, {{LBDesc, EDDesc}, {LBName, EDName}, {LBDelis, EDDelis}});
    LBDesc->SetCaption(GetTextColon(5832));
    LBName->SetCaption(GetTextColon(2051));
    LBDelis->SetCaption(GetTextColon(1791));
    // QLineEdit also cuts a text given by setText to its maximum length. SetupEdits fills under
    // FInSetup, so a shortened display is not written back into the description.
    EDDesc->setMaxLength(8);
    EDDelis->setMaxLength(8);
    // Descriptor and display name are shown read-only; the separators are not shown.
    EDDesc->setEnabled(false);
    EDName->setEnabled(false);
    LBDelis->hide();
    EDDelis->hide();
    connect(EDDesc, &QLineEdit::textEdited, EDDesc, [this](const QString& AText) {
        if (AText != AText.toUpper()) EDDesc->setText(AText.toUpper());
    });
    FitHeight(this);
    OnText(this, EDDesc, FInSetup, [this] { EDDescChange(); });
    OnText(this, EDName, FInSetup, [this] { EDNameChange(); });
    OnText(this, EDDelis, FInSetup, [this] { EDDelisChange(); });
}

// FPropQuarvo is the dictionary here and not the description itself, so the description is fetched
// from it on each call.
TQClass_DictionaryDescription* TQFRM_DictionaryDescription::Description() const {
    auto* Dictionary = dynamic_cast<TQClass_Dictionary*>(FPropQuarvo);
    return Dictionary ? Dictionary->Description() : nullptr;
}

void TQFRM_DictionaryDescription::SetupEdits() {
    TQClass_DictionaryDescription* D = Description();
    if (!D) return;
    InSetup(FInSetup, [&] {
        EDDesc->setText(D->Descriptor());
        EDName->setText(D->DisplayName());
        EDDelis->setText(D->Delimiters());
    });
}

void TQFRM_DictionaryDescription::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Under the flag the sample texts stay in the widgets; without it they would overwrite the
    // description of a dictionary that the frame holds.
    InSetup(FInSetup, [&] {
        EDDesc->setText(QStringLiteral("BRSTPSTY"));
        EDName->setText(QStringLiteral("Principal Soil Type"));
        EDDelis->setText(QStringLiteral(",-()"));
    });
}

void TQFRM_DictionaryDescription::EDDescChange() {
    if (Description()) Description()->SetDescriptor(EDDesc->text().trimmed());
}

void TQFRM_DictionaryDescription::EDNameChange() {
    // The display name is stored exactly as it stands in the edit, while descriptor and delimiters
    // are trimmed at both ends.
    if (Description()) Description()->SetDisplayName(EDName->text());
}

void TQFRM_DictionaryDescription::EDDelisChange() {
    if (Description()) Description()->SetDelimiters(EDDelis->text().trimmed());
}

// ---- a code ----

TQFRM_DictionaryCode::TQFRM_DictionaryCode(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBCode(NamedWidget<TQuarvoLabel>(this, "LBCode")),
      EDCode(NamedWidget<TQuarvoEdit>(this, "EDCode")), LBCodeDB(NamedWidget<TQuarvoLabel>(this, "LBCodeDB")),
      EDCodeDB(NamedWidget<TQuarvoEdit>(this, "EDCodeDB")), LBLong(NamedWidget<TQuarvoLabel>(this, "LBLong")),
      EDLong(NamedWidget<TQuarvoEdit>(this, "EDLong")) {
    LabelEditGrid(this, {{LBCode, EDCode}, {LBCodeDB, EDCodeDB}, {LBLong, EDLong}});
    LBCode->SetCaption(GetTextColon(1778));
    LBCodeDB->SetCaption(GetTextColon(1779));
    LBLong->SetCaption(GetTextColon(1160));
    SetAutoClassValid(true);
    FitHeight(this);
    // Only the code has a follow-up, the refresh of the class name; the long text and the database
    // code are just stored.
    OnText(this, EDCode, FInSetup, [this] { EDCodeChange(); });
    OnText(this, EDCodeDB, FInSetup, [this] { EDCodeDBChange(); });
    OnText(this, EDLong, FInSetup, [this] { EDLongChange(); });
}

TQClass_DictionaryCode* TQFRM_DictionaryCode::Code() const {
    return dynamic_cast<TQClass_DictionaryCode*>(FPropQuarvo);
}

void TQFRM_DictionaryCode::SetupEdits() {
    TQClass_DictionaryCode* C = Code();
    if (!C) return;
    InSetup(FInSetup, [&] {
        EDCode->setText(C->Code());
        EDLong->setText(C->DefaultLong());
        EDCodeDB->setText(C->CodeDB());
    });
}

void TQFRM_DictionaryCode::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Only code and long text get a sample; EDCodeDB keeps what it held.
    InSetup(FInSetup, [&] {
        EDCode->setText(QStringLiteral("fS"));
        EDLong->setText(QStringLiteral("Sand"));
    });
}

void TQFRM_DictionaryCode::EDCodeChange() {
    if (!Code()) return;
    // Trimming affects the stored code only. The class name is refreshed afterwards, so that it is
    // built from the new code.
    Code()->SetCode(EDCode->text().trimmed());
    RefreshClassName();
}

void TQFRM_DictionaryCode::EDLongChange() {
    if (Code()) Code()->SetDefaultLong(EDLong->text().trimmed());
}

void TQFRM_DictionaryCode::EDCodeDBChange() {
    if (Code()) Code()->SetCodeDB(EDCodeDB->text().trimmed());
}

// ---- one definition of a code ----

TQFRM_DictionaryCodeDef::TQFRM_DictionaryCodeDef(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBLong(NamedWidget<TQuarvoLabel>(this, "LBLong")),
      EDLong(NamedWidget<TQuarvoEdit>(this, "EDLong")) {
    LabelEditGrid(this, {{LBLong, EDLong}});
    LBLong->SetCaption(GetTextColon(1160));
    EDLong->setMaxLength(8);
    // textEdited is sent for user input but not for setText, so the correction does not call
    // itself, and the sample "Sand" of the help mode keeps its small letters. Typing "ab" leaves
    // "AB" in the edit. The comparison avoids setting a text that is already in capitals, which
    // would move the cursor to the end.
    connect(EDLong, &QLineEdit::textEdited, EDLong, [this](const QString& AText) {
        if (AText != AText.toUpper()) EDLong->setText(AText.toUpper());
    });
    FitHeight(this);
    OnText(this, EDLong, FInSetup, [this] { EDLongChange(); });
}

TQClass_DictionaryCodeDef* TQFRM_DictionaryCodeDef::CodeDef() const {
    return dynamic_cast<TQClass_DictionaryCodeDef*>(FPropQuarvo);
}

void TQFRM_DictionaryCodeDef::SetupEdits() {
    // Without a definition the edit is left untouched.
    if (TQClass_DictionaryCodeDef* D = CodeDef()) InSetup(FInSetup, [&] { EDLong->setText(D->Long()); });
}

void TQFRM_DictionaryCodeDef::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { EDLong->setText(QStringLiteral("Sand")); });
}

void TQFRM_DictionaryCodeDef::EDLongChange() {
    if (CodeDef()) CodeDef()->SetLong(EDLong->text().trimmed());
}

// ---- the fill sign of a definition ----

namespace {

// The paint box of the preview: MonBoxPaint of its frame.
class TSignPreviewBox : public QWidget {
public:
    // The frame creates the box from its own initialiser list, while later members do not exist
    // yet. This constructor may therefore only keep the reference and must not call the frame.
    TSignPreviewBox(QWidget* AParent, const TQFRM_DictionaryCodeSign& AFrame) : QWidget(AParent), FFrame(AFrame) {
        setMinimumSize(111, 87);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        // Nothing is cached in the box: each repaint reads the current sign and table from the
        // frame, so an update() after a change is all the handlers need.
        FFrame.MonBoxPaint(Painter);
    }

private:
    const TQFRM_DictionaryCodeSign& FFrame;
};

// The two additional types matter for the first sign: UpdateSignControls allows no second sign
// beside them.
bool IsAdditionalSign(const QString& ASignTable, int ANumber) {
    const int Type = SignTypeByNumber(ASignTable, ANumber);
    return Type == int(TSgnDrawType::SgnAddA) || Type == int(TSgnDrawType::SgnAddB);
}

// The sign table's background colour of the sign; white when the table does not hold it.
TColor TableBackColor(const QString& ASignTable, int ANumber) {
    TColor Back = 0xFFFFFF;
    // The call delivers a pen colour too, which is dropped; the default sign colour in this frame
    // is 0 whatever the table says.
    TColor Pen = 0;
    GetSignDefaultColors(ASignTable, ANumber, Back, Pen);
    return Back;
}

} // namespace

// The panels are parents of the controls that follow. Members are initialised in the order of
// their declaration, not of this list, so each panel must be declared before its controls. The
// parents also separate the radio buttons: RBS1 and RBS2 exclude each other within PNHauptart,
// RBDefault and RBUser within PN4, and the pairs do not affect one another.
TQFRM_DictionaryCodeSign::TQFRM_DictionaryCodeSign(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNHauptart(NamedPanel(this, "PNHauptart")),
      RBS1(NamedWidget<TQuarvoRadioButton>(PNHauptart, "RBS1")),
      RBS2(NamedWidget<TQuarvoRadioButton>(PNHauptart, "RBS2")), PN4(NamedPanel(this, "PN4")),
      LBColors(NamedWidget<TQuarvoLabel>(PN4, "LBColors")), TheSignBox(NamedWidget<TSignBox>(PN4, "TheSignBox")),
      RBDefault(NamedWidget<TQuarvoRadioButton>(PN4, "RBDefault")),
      RBUser(NamedWidget<TQuarvoRadioButton>(PN4, "RBUser")), LBBack(NamedWidget<TQuarvoLabel>(PN4, "LBBack")),
      BackColBox(NamedWidget<TQuarvoGDIComboBox>(PN4, "BackColBox")), LBC(NamedWidget<TQuarvoLabel>(PN4, "LBC")),
      SignColBox(NamedWidget<TQuarvoGDIComboBox>(PN4, "SignColBox")), PNMon(NamedPanel(this, "PNMon")),
      LBV(NamedWidget<TQuarvoLabel>(PNMon, "LBV")), MonBox(new TSignPreviewBox(PNMon, *this)),
      PNOptions(NamedPanel(this, "PNOptions")), LbInt(NamedWidget<TQuarvoLabel>(PNOptions, "LbInt")),
      EdInt(NamedWidget<TQuarvoSpinEdit>(PNOptions, "EdInt")), LbNorm(NamedWidget<TQuarvoLabel>(PNOptions, "LbNorm")),
      EdNormText(NamedWidget<TQuarvoEdit>(PNOptions, "EdNormText")) {
    MonBox->setObjectName(QStringLiteral("MonBox"));
    auto* Layout = new QVBoxLayout(this);
    auto* Main = new QHBoxLayout(PNHauptart);
    Main->setContentsMargins(0, 0, 0, 0);
    Main->addWidget(RBS1);
    Main->addWidget(RBS2);
    Main->addStretch(1);
    Layout->addWidget(PNHauptart);
    auto* Colours = new QGridLayout(PN4);
    Colours->setContentsMargins(0, 0, 0, 0);
    Colours->addWidget(TheSignBox, 0, 0, 1, 3);
    Colours->addWidget(LBColors, 1, 0);
    Colours->addWidget(RBDefault, 1, 1);
    Colours->addWidget(RBUser, 1, 2);
    Colours->addWidget(LBBack, 2, 0);
    Colours->addWidget(BackColBox, 2, 1, 1, 2);
    Colours->addWidget(LBC, 3, 0);
    Colours->addWidget(SignColBox, 3, 1, 1, 2);
    Layout->addWidget(PN4);
    auto* Monitor = new QVBoxLayout(PNMon);
    Monitor->setContentsMargins(0, 0, 0, 0);
    Monitor->addWidget(LBV);
    Monitor->addWidget(MonBox, 0, Qt::AlignLeft);
    Layout->addWidget(PNMon);
    auto* Options = new QGridLayout(PNOptions);
    Options->setContentsMargins(0, 0, 0, 0);
    Options->addWidget(LbInt, 0, 0);
    Options->addWidget(EdInt, 0, 1);
    Options->addWidget(LbNorm, 1, 0);
    Options->addWidget(EdNormText, 1, 1);
    Layout->addWidget(PNOptions);
    Layout->addStretch(1);

    RBS1->setText(QStringLiteral("1."));
    RBS2->setText(QStringLiteral("2."));
    LBColors->SetCaption(GetTextColon(1233));
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetShowNames(true);
    TheSignBox->SetSgnStyle(TSignStyle::sbsVector);
    RBDefault->setText(GetText(3088));
    RBUser->setText(GetText(1219));
    LBBack->SetCaption(GetTextColon(3089));
    LBC->SetCaption(GetTextColon(3090));
    BackColBox->SetGDIStyle(TSignStyle::sbsUniqueColor);
    SignColBox->SetGDIStyle(TSignStyle::sbsColor);
    LBV->SetCaption(GetTextColon(1203));
    LbInt->SetCaption(GetText(1832));
    EdInt->SetIncrement(1);
    EdInt->SetMinValue(0);
    EdInt->SetMaxValue(20);
    LbNorm->SetCaption(GetTextColon(1833));
    FitHeight(this);

    OnClick(this, RBS1, FInSetup, [this] { RBS1Click(); });
    OnClick(this, RBS2, FInSetup, [this] { RBS2Click(); });
    OnClick(this, RBDefault, FInSetup, [this] { ApplyDefaultColors(); });
    OnClick(this, RBUser, FInSetup, [this] { RBUserClick(); });
    // The sign box and the colour boxes have signals of their own, so FInSetup and GuardedCall are
    // written out here; SetupEdits sets all three and must not cause a write.
    connect(TheSignBox, &TSignBox::SgnChange, this, [this] {
        if (!FInSetup) GuardedCall([&] { TheSignBoxSgnChange(); });
    });
    connect(BackColBox, &TQuarvoGDIComboBox::Change, this, [this] {
        if (!FInSetup) GuardedCall([&] { BackColBoxChange(); });
    });
    connect(SignColBox, &TQuarvoGDIComboBox::Change, this, [this] {
        if (!FInSetup) GuardedCall([&] { SignColBoxChange(); });
    });
    OnText(this, EdInt, FInSetup, [this] { EdIntChange(); });
    OnText(this, EdNormText, FInSetup, [this] { EdNormTextChange(); });
}

TQClass_DictionaryCodeSign* TQFRM_DictionaryCodeSign::Sign() const {
    return dynamic_cast<TQClass_DictionaryCodeSign*>(FPropQuarvo);
}

// Colours, sign numbers and intensity belong to the sign, but code standard and norm belong to the
// definition above it, which may be null.
TQClass_DictionaryCodeDef* TQFRM_DictionaryCodeSign::CodeDef() const {
    return Sign() ? Sign()->GetParentClass<TQClass_DictionaryCodeDef>() : nullptr;
}

void TQFRM_DictionaryCodeSign::SetupEdits() {
    TQClass_DictionaryCodeSign* S = Sign();
    if (!S) return;
    InSetup(FInSetup, [&] {
        // Cleared first, so that a sign without a definition or without translation types does not
        // go on using the table of the sign shown before.
        SignTab.clear();
        if (TQClass_DictionaryCodeDef* Def = CodeDef()) {
            if (GlobalTranslationTypes) SignTab = GlobalTranslationTypes->GetSignTable(Def->CodeStandard());
            // The library is loaded only if it is not registered yet, and before the sign box and
            // the colour lookups below use the table.
            if (!SignTab.isEmpty() && !FindSignLib(SignTab)) LoadSignLib(SignTab, false);
        }
        // The first sign is preselected to match the index set below, which is that of Sign1;
        // SignChosen relies on this button to know which sign a choice belongs to.
        RBS1->setChecked(true);
        TheSignBox->SetSignTable(SignTab);
        // The object stores sign numbers while the box works with positions in the table, so the
        // table must be set first and the number converted.
        TheSignBox->SetSgnIndex(GetSignIndexByNumber(SignTab, S->Sign1()));
        SignColBox->SetColTab(QString());
        BackColBox->SetColTab(SignTab);
        BackColBox->SetGDIColor(S->BackColor());
        // Whether the colours are the user's own is not stored but derived next. Background equal
        // to that of the table and sign colour 0 select RBDefault; a differing background, or a
        // sign colour of 255, selects RBUser.
        SignColBox->SetGDIColor(S->SignColor());
        (S->BackColor() != TableBackColor(SignTab, S->Sign1()) || S->SignColor() != 0 ? RBUser : RBDefault)
            ->setChecked(true);
        EdInt->SetIntValue(S->Intensity());
        if (TQClass_DictionaryCodeDef* Def = CodeDef()) EdNormText->setText(Def->Norm());
        // Has to follow the choice of RBUser or RBDefault, since it enables the colour boxes
        // according to it.
        UpdateSignControls();
    });
    // Asked for after the setup has ended, because MonBoxPaint draws nothing while FInSetup is
    // set.
    MonBox->update();
}

void TQFRM_DictionaryCodeSign::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        TheSignBox->SetSignTable(TQClass_TranslationTypes::DefaultTableName());
        TheSignBox->SetSgnStyle(TSignStyle::sbsVector);
        // The sample background is given as a user colour, so the matching button is checked as
        // well. Only widgets are set, never a sign.
        RBUser->setChecked(true);
        BackColBox->SetGDIColor(HelpBackColor);
        SignColBox->SetGDIColor(0);
    });
}

void TQFRM_DictionaryCodeSign::UpdateSignControls() {
    TQClass_DictionaryCodeSign* S = Sign();
    // A frame shown as disabled is left alone; otherwise the lines below would enable single
    // controls again.
    if (!S || ShowDisabled()) return;
    if (IsAdditionalSign(SignTab, S->Sign1())) {
        // This changes the object and not just the button: an additional sign in first place
        // clears the second sign. It also happens when SetupEdits merely shows such a sign.
        S->SetSign2(0);
        RBS2->setEnabled(false);
    } else {
        RBS2->setEnabled(true);
    }
    const bool User = RBUser->isChecked();
    for (QWidget* W : std::initializer_list<QWidget*>{BackColBox, SignColBox, LBBack, LBC}) W->setEnabled(User);
}

void TQFRM_DictionaryCodeSign::ApplyDefaultColors() {
    TQClass_DictionaryCodeSign* S = Sign();
    if (!S) return;
    // The default background is that of the first sign; the second has no say in it. The object is
    // set first, and the boxes then take their colours from it, under the flag so that their
    // change handlers do not store them again.
    S->SetBackColor(TableBackColor(SignTab, S->Sign1()));
    S->SetSignColor(0);
    InSetup(FInSetup, [&] {
        BackColBox->SetGDIColor(S->BackColor());
        SignColBox->SetGDIColor(S->SignColor());
    });
    UpdateSignControls();
    MonBox->update();
}

void TQFRM_DictionaryCodeSign::RBS1Click() {
    // Only switches the box to the first sign. If the box kept the position of the other sign, the
    // user would start from the wrong one.
    if (Sign()) TheSignBox->SetSgnIndex(GetSignIndexByNumber(SignTab, Sign()->Sign1()));
}

void TQFRM_DictionaryCodeSign::RBS2Click() {
    if (Sign()) TheSignBox->SetSgnIndex(GetSignIndexByNumber(SignTab, Sign()->Sign2()));
}

void TQFRM_DictionaryCodeSign::TheSignBoxSgnChange() {
    SignChosen(TheSignBox->SgnIndex());
}

void TQFRM_DictionaryCodeSign::SignChosen(int AIndex) {
    TQClass_DictionaryCodeSign* S = Sign();
    if (!S) return;
    // The position chosen in the box is turned back into the number that the object stores.
    const quint16 Number = quint16(GetSignNumberByIndex(SignTab, AIndex));
    if (RBS1->isChecked()) {
        S->SetSign1(Number);
        // With default colours a new first sign brings its own background along; with user colours
        // both stay as they are. A new second sign leaves the colours alone.
        if (RBDefault->isChecked()) ApplyDefaultColors();
    } else if (RBS2->isChecked()) {
        S->SetSign2(Number);
    }
    // Needed after each choice, as the new first sign may be an additional one, which rules out
    // the second, or may allow it again.
    UpdateSignControls();
    MonBox->update();
}

void TQFRM_DictionaryCodeSign::RBUserClick() {
    // Only frees the colour boxes; the colours themselves stay until one is picked. If none is
    // picked and they still equal the defaults, the next SetupEdits selects RBDefault again.
    UpdateSignControls();
}

void TQFRM_DictionaryCodeSign::BackColBoxChange() {
    if (!Sign()) return;
    Sign()->SetBackColor(BackColBox->GDIColor());
    MonBox->update();
}

void TQFRM_DictionaryCodeSign::SignColBoxChange() {
    if (!Sign()) return;
    Sign()->SetSignColor(SignColBox->GDIColor());
    MonBox->update();
}

void TQFRM_DictionaryCodeSign::EdIntChange() {
    // The limit of 255 guards the conversion to quint8: 300 would become 255, where a bare cast
    // would give 44. The spin edit itself is set to 0 to 20.
    if (Sign()) Sign()->SetIntensity(quint8(qBound(0, EdInt->IntValue(), 255)));
}

void TQFRM_DictionaryCodeSign::EdNormTextChange() {
    // The norm goes to the definition and not to the sign, and loses only the blanks at its end.
    if (TQClass_DictionaryCodeDef* Def = CodeDef()) Def->SetNorm(TrimRight(EdNormText->text()));
}

void TQFRM_DictionaryCodeSign::MonBoxPaint(QPainter& APainter) const {
    const TQClass_DictionaryCodeSign* S = Sign();
    // During setup the sign, SignTab and the widgets may not match yet, so nothing is drawn until
    // the update() that follows.
    if (FInSetup || !S) return;
    TCodeEditSign Preview;
    Preview.SignTab = SignTab;
    // Signs and colours come from the object and not from the widgets, so a handler has to store
    // its value before it calls update().
    Preview.SignNr1 = S->Sign1();
    Preview.SignNr2 = S->Sign2();
    Preview.PenCol = S->SignColor();
    Preview.BackCol = S->BackColor();
    // the hatch preview of the legends over the whole box, not the dictionary editor's inset preview
    ShowVectorSignPreview(APainter, MonBox->rect(), Preview, 200);
}

} // namespace quarvo
