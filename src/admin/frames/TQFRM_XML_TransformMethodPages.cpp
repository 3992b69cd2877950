/*
 * Builds the property pages on which the transform methods of an XML template item are edited, one
 * page per method. A page's constructor creates the controls and connects their signals to
 * handlers that store into the item; SetupEdits carries the item's values back into the controls.
 * Both directions share FInSetup: the storing handlers are wrapped in Guarded with that flag and
 * the fills run inside a TSetupScope on it, so that filling a control is not taken for an edit.
 * The item is fetched through Item() at each use and not kept in a field.
 */
#include "admin/frames/TQFRM_XML_TransformMethodPages.h"

#include "admin/frames/TQFRM_XML_PageLayout.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "exchange/publications/TQClass_XML_TransformItem.h"
#include "platform/StringList.h"
#include "queries/ui/QueryWindowHooks.h"
#include "shell/TDlgSearchCode.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>

namespace quarvo {

using namespace xmlpages;
using enum TTransformItemType;

// The ten classes named here are the same ten that RegisterXMLTransformMethodPages hands over at
// the end; a further page takes a line in both places.
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_Simple)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_Macro)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_Table)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_SLQ)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_SingleLayerQuery)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_Coord)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_ColorSEP3)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_GeneseSEP3)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_WKTCoords)
QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformItem_TreeMatch)

QString CleanedMacroText(const QString& AText) {
    // Carriage returns go wherever they stand, line feeds only at the two ends, through trimmed():
    // " $A$\r\n$B$ \n" becomes "$A$\n$B$", so a macro of several lines keeps its lines. The memo
    // is not rewritten with the result; it can show outer blanks the item does not hold until the
    // page is filled again.
    QString text = AText;
    text.remove(QLatin1Char('\r'));
    return text.trimmed();
}

// Joins the lines with nothing between them: "$A$\n$B$" becomes "$A$$B$". Only the outer blanks
// are trimmed, so "$A$ \n$B$" becomes "$A$ $B$"; a gap wanted between two lines has to be typed as
// a blank.
QString OneLineMacroText(const QString& AText) {
    QString text = AText;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text.trimmed();
}

namespace {

// A radio button with its caption, added to the column.
TQuarvoRadioButton* AddRadio(QVBoxLayout* AColumn, const char* AName, quint16 AText) {
    // Qt makes radio buttons exclude each other among the children of one parent widget, so the
    // column passed in also decides which buttons form a group. A page with two independent pairs
    // needs a panel for each.
    auto* button = AddControl<TQuarvoRadioButton>(AColumn, AName);
    button->setText(GetText(AText));
    return button;
}

// Checks the button of the value; none of the two when the value is neither 0 nor 1.
void CheckOfValue(TQuarvoRadioButton* AZero, TQuarvoRadioButton* AOne, int AValue) {
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so without
    // this line a value such as 2 would leave the choice of the item shown before. With the
    // exclusion off both calls below take effect: 0 checks the first button, 1 the second, 2
    // neither.
    for (TQuarvoRadioButton* button : {AZero, AOne}) button->setAutoExclusive(false);
    AZero->setChecked(AValue == 0);
    AOne->setChecked(AValue == 1);
    // Has to be restored before returning, or the user could check both buttons of the pair.
    for (TQuarvoRadioButton* button : {AZero, AOne}) button->setAutoExclusive(true);
}

// The descriptor of a dictionary line: the content of its last square brackets; a loaded dictionary is listed as its
// bare descriptor.
QString DictionaryOfLine(const QString& ALine) {
    // "Petrographie [PETRO]" gives "PETRO", a bare " PETRO " gives "PETRO" as well. Only the
    // closing bracket is tested: while a line is being typed, "Petrographie [PET" counts as a bare
    // descriptor and is returned whole.
    return ALine.contains(QLatin1Char(']')) ? LastBracketContent(ALine) : ALine.trimmed();
}

} // namespace

// ---- code transformation

TQFRM_XML_TransformItem_Simple::TQFRM_XML_TransformItem_Simple(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Edit_SourceTable = AddCaptioned<TQuarvoEdit>(column, LB1, "LB1", LabelText(5708), "Edit_SourceTable");
    Memo1 = AddCaptioned<TQuarvoMemo>(column, LB2, "LB2", LabelText(5935), "Memo1");
    Edit_Condition = AddCaptioned<TQuarvoEdit>(column, LB_Condition, "LB_Condition", LabelText(1948), "Edit_Condition");
    RB_Internal = AddRadio(column, "RB_Internal", 4965);
    RB_DBTable = AddRadio(column, "RB_DBTable", 4976);
    Edit_ListName = AddCaptioned<TQuarvoEdit>(column, LB3, "LB3", LabelText(3998), "Edit_ListName");
    column->addStretch(1);

    // textChanged comes with each character typed, so the item takes the intermediate texts too
    // and PropertyChange follows each of them. The test of Item() lets the page be typed in while
    // it has no item.
    connect(Edit_SourceTable, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetSourceTable(Edit_SourceTable->text());
                PropertyChange(320);
            }));
    connect(Memo1, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetMacroText(CleanedMacroText(Memo1->toPlainText()));
                PropertyChange(320);
            }));
    connect(Edit_Condition, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetMacroCondition(Edit_Condition->text());
                PropertyChange(320);
            }));
    // clicked comes from the user's click and not from setChecked, so CheckOfValue does not get
    // here. Qt has switched the pair by the time it is emitted, which is why one handler that
    // reads the buttons' state serves both.
    connect(RB_Internal, &QRadioButton::clicked, this, Guarded(FInSetup, [this] { RBClick(); }));
    connect(RB_DBTable, &QRadioButton::clicked, this, Guarded(FInSetup, [this] { RBClick(); }));
    connect(Edit_ListName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Item()) Item()->SetKeyListDescriptor(Edit_ListName->text());
            }));
    // The last step, once the controls exist and are connected: from here on a change counts as
    // the user's edit.
    FInSetup = false;
}

// Null when the page has no object or one of another class. The handlers and SetupEdits test for
// that and return without a change; the Item() of the other pages works alike.
TQClass_XML_TransformItem_Simple* TQFRM_XML_TransformItem_Simple::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_Simple*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_Simple::SetupEdits() {
    TQClass_XML_TransformItem_Simple* item = Item();
    if (!item) return;
    // Has to stand before the first setText: setText and setPlainText emit the change signals
    // themselves. Without the scope, merely showing an item whose macro ends in a blank would
    // store the trimmed text and report a property change.
    TSetupScope setup(FInSetup);
    Edit_SourceTable->setText(item->SourceTable());
    Memo1->setPlainText(item->MacroText());
    Edit_Condition->setText(item->MacroCondition());
    // Value 0 checks RB_Internal, 1 checks RB_DBTable; the order of the two arguments carries this
    // mapping.
    CheckOfValue(RB_Internal, RB_DBTable, int(item->ItemListType()));
    Edit_ListName->setText(item->KeyListDescriptor());
    // The list name can be edited only while the item uses the linked table. RBClick sets the same
    // state again when the user switches.
    Edit_ListName->setEnabled(item->UseLinkedDBTable());
    if (item->UseLinkedDBTable()) {
        // This step can throw and therefore comes last: by then the controls already show the
        // item. Exceptions not derived from std::exception still pass on to the caller.
        try {
            item->InitRuntimeTransformNodes(false);
        } catch (const std::exception&) {
            // the page stays usable without the code list
        }
    }
}

// Fills the controls with sample texts for the help mode. The setup scope keeps the samples out of
// an item the page may hold. A call with false goes to the inherited method alone and leaves the
// texts in the controls as they are; the other pages follow the same pattern.
void TQFRM_XML_TransformItem_Simple::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    Edit_SourceTable->setText(QStringLiteral("S3STAMM"));
    Memo1->setPlainText(QStringLiteral("$BVER$"));
}

// Stores the choice of the two radio buttons, then brings the dependent parts in line: the list
// name's enabled state, the tree's child nodes and the change report.
void TQFRM_XML_TransformItem_Simple::RBClick() {
    TQClass_XML_TransformItem_Simple* item = Item();
    if (!item) return;
    // One button is enough to tell the case, since a click leaves exactly one of the pair checked,
    // even if neither was checked before.
    const bool linked = RB_DBTable->isChecked();
    item->SetItemListType(linked ? TItemListType::ilt_LinkedDBTable : TItemListType::ilt_Internal);
    Edit_ListName->setEnabled(linked);
    // Comes after SetItemListType, so that the refresh meets the item with its new list type.
    item->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(320);
}

// ---- macro

TQFRM_XML_TransformItem_Macro::TQFRM_XML_TransformItem_Macro(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Memo1 = AddCaptioned<TQuarvoMemo>(column, LB1, "LB1", LabelText(5935), "Memo1");
    Edit_Condition = AddCaptioned<TQuarvoEdit>(column, LB2, "LB2", LabelText(1948), "Edit_Condition");
    column->addStretch(1);
    connect(Memo1, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetMacroText(CleanedMacroText(Memo1->toPlainText()));
                PropertyChange(320);
            }));
    connect(Edit_Condition, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                // Stored without outer blanks, so a condition made of blanks alone is stored as an
                // empty text, while the edit goes on showing what was typed.
                Item()->SetMacroCondition(Edit_Condition->text().trimmed());
                PropertyChange(320);
            }));
    FInSetup = false;
}

TQClass_XML_TransformItem_Macro* TQFRM_XML_TransformItem_Macro::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_Macro*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_Macro::SetupEdits() {
    TQClass_XML_TransformItem_Macro* item = Item();
    if (!item) return;
    // Needed here for the memo above all: its handler stores the cleaned text, not the text it was
    // given.
    TSetupScope setup(FInSetup);
    Memo1->setPlainText(item->MacroText());
    Edit_Condition->setText(item->MacroCondition());
}

void TQFRM_XML_TransformItem_Macro::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    Memo1->setPlainText(QStringLiteral("$LONGNAME$"));
}

// ---- table generator

TQFRM_XML_TransformItem_Table::TQFRM_XML_TransformItem_Table(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    // Comes first because FramePanel, which is passed in here, is the parent of the two panels
    // created below.
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Edit_SourceTable = AddCaptioned<TQuarvoEdit>(column, LB_Table, "LB_Table", LabelText(5708), "Edit_SourceTable");
    // The page has two independent pairs of radio buttons, and each gets a panel of its own. With
    // one common parent the four would form a single exclusive group, and choosing the kind of
    // table would clear the choice of generator.
    auto* kindPanel = Named(new QWidget(FramePanel), "pan_TableKind");
    column->addWidget(kindPanel);
    auto* kinds = new QVBoxLayout(kindPanel);
    kinds->setContentsMargins(0, 0, 0, 0);
    RB_QuarvoTable = AddRadio(kinds, "RB_QuarvoTable", 8503);
    RB_ExternalTable = AddRadio(kinds, "RB_ExternalTable", 8504);
    Edit_RecordCondition = AddCaptioned<TQuarvoEdit>(column, LB_RecordCondition, "LB_RecordCondition",
                                                     LabelText(3440), "Edit_RecordCondition");
    LB_TableConditions = AddLabel(column, "LB_TableConditions", LabelText(11014));
    auto* generatorPanel = Named(new QWidget(FramePanel), "pan_Generator");
    column->addWidget(generatorPanel);
    auto* generators = new QVBoxLayout(generatorPanel);
    generators->setContentsMargins(0, 0, 0, 0);
    RB_multiplySubnodes = AddRadio(generators, "RB_multiplySubnodes", 5712);
    RB_multiplySelf = AddRadio(generators, "RB_multiplySelf", 8225);
    Check_RecordsAvail = AddControl<TQuarvoCheckBox>(column, "Check_RecordsAvail");
    Check_RecordsAvail->setText(GetText(11015));
    column->addStretch(1);

    connect(Edit_SourceTable, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetSourceTable(Edit_SourceTable->text());
                RefreshClassName();
                PropertyChange(320);
            }));
    // One handler for both buttons of the pair: it reads RB_ExternalTable, whichever of the two
    // was clicked, and takes the Quarvo table when that one is not checked.
    const auto tableKind = Guarded(FInSetup, [this] {
        if (!Item()) return;
        Item()->SetSourceTableType(RB_ExternalTable->isChecked() ? TSourceTableType::stt_ExternalTable
                                                                 : TSourceTableType::stt_QuarvoTable);
        PropertyChange(320);
    });
    connect(RB_QuarvoTable, &QRadioButton::clicked, this, tableKind);
    connect(RB_ExternalTable, &QRadioButton::clicked, this, tableKind);
    connect(Edit_RecordCondition, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetRecordCondition(Edit_RecordCondition->text());
                PropertyChange(320);
            }));
    // The generator pair goes through a method of its own, as the tree image of the node has to
    // follow this choice.
    connect(RB_multiplySubnodes, &QRadioButton::clicked, this, Guarded(FInSetup, [this] { GeneratorClick(); }));
    connect(RB_multiplySelf, &QRadioButton::clicked, this, Guarded(FInSetup, [this] { GeneratorClick(); }));
    connect(Check_RecordsAvail, &QCheckBox::clicked, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetCheckRecordCount(Check_RecordsAvail->isChecked());
                PropertyChange(320);
            }));
    FInSetup = false;
}

TQClass_XML_TransformItem_Table* TQFRM_XML_TransformItem_Table::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_Table*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_Table::SetupEdits() {
    TQClass_XML_TransformItem_Table* item = Item();
    if (!item) return;
    TSetupScope setup(FInSetup);
    Edit_SourceTable->setText(item->SourceTable());
    CheckOfValue(RB_QuarvoTable, RB_ExternalTable, int(item->SourceTableType()));
    Edit_RecordCondition->setText(item->RecordCondition());
    // The arguments run against the order on the page: value 0 is RB_multiplySelf, though
    // RB_multiplySubnodes stands first in the column. Swapping them would show the opposite of
    // what GeneratorClick stores.
    CheckOfValue(RB_multiplySelf, RB_multiplySubnodes, int(item->GeneratorType()));
    Check_RecordsAvail->setChecked(item->CheckRecordCount());
}

void TQFRM_XML_TransformItem_Table::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    Edit_SourceTable->setText(QStringLiteral("S3STAMM"));
    // Checking one button is enough here, since the auto-exclusive partner in the same panel is
    // unchecked by Qt.
    RB_multiplySubnodes->setChecked(true);
    RB_QuarvoTable->setChecked(true);
}

// Stores the generator type from RB_multiplySubnodes; if that is not checked, the item multiplies
// itself.
void TQFRM_XML_TransformItem_Table::GeneratorClick() {
    TQClass_XML_TransformItem_Table* item = Item();
    if (!item) return;
    item->SetGeneratorType(RB_multiplySubnodes->isChecked() ? TGeneratorType::gt_multiplySubnodes
                                                            : TGeneratorType::gt_multiplyMyself);
    // The image is refreshed on the node above the item, not on the item, and only after the new
    // type is stored. Without a node among the parents this step is skipped and the change is
    // still reported.
    if (TQ_Quarvo* node = item->GetParentClass(TQClass_XML_Node::ClassNumber)) node->TreeViewUI_RefreshImage();
    PropertyChange(320);
}

// ---- layer query

TQFRM_XML_TransformItem_SLQ::TQFRM_XML_TransformItem_SLQ(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    CB_SourceField = AddCaptioned<TQuarvoCBDropDown>(column, LB1, "LB1", GetText(5709) + QLatin1Char(':'),
                                                     "CB_SourceField");
    Btn_Import = AddControl<TQuarvoButton>(column, "Btn_Import");
    Btn_Import->setText(QStringLiteral("Import"));
    Btn_Import->setVisible(false);
    column->addStretch(1);
    // The combo shows whole lines, the item holds only the part in brackets: choosing
    // "Petrographie [PETRO]" stores "PETRO". The SetupEdits below compares by the same part to
    // find the line again.
    connect(CB_SourceField, &QComboBox::currentTextChanged, this, Guarded(FInSetup, [this] {
                if (Item()) Item()->SetSourceField(LastBracketContent(CB_SourceField->currentText()));
            }));
    FInSetup = false;
}

TQClass_XML_TransformItem_SLQ* TQFRM_XML_TransformItem_SLQ::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_SLQ*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_SLQ::SetupEdits() {
    TQClass_XML_TransformItem_SLQ* item = Item();
    if (!item) return;
    TSetupScope setup(FInSetup);
    // Already inside the setup scope, because clear() and the first addItem change the current
    // text and would otherwise overwrite the stored field.
    CB_SourceField->clear();
    TStringList fields;
    // The lines come from the transform item above this one. Without such a parent the list stays
    // empty and the page shows no selection.
    if (const auto* owner = item->GetParentClass<TQClass_XML_TransformItem>()) owner->GetPossibleFieldNames(fields);
    int shown = -1;
    for (int i = 0; i < fields.Count(); ++i) {
        CB_SourceField->addItem(fields[i]);
        // Compares the bracket part, letter case included. The loop runs to the end, so of several
        // lines with the same field name the last one is shown.
        if (LastBracketContent(fields[i]) == item->SourceField()) shown = i;
    }
    // Needed even when nothing matched: a combo box makes the first line added to an empty list
    // current by itself, and the page would show a field the item does not have.
    CB_SourceField->setCurrentIndex(shown);
    // The edit text is emptied as well. The item keeps its stored field name, though the page does
    // not show it, until the user picks or types another.
    if (shown < 0) CB_SourceField->setEditText(QString());
}

void TQFRM_XML_TransformItem_SLQ::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    CB_SourceField->SetQuarvoHelpText(QStringLiteral("Petrographie [PETRO]"));
}

// ---- a single condition of the layer query

TQFRM_XML_TransformItem_SingleLayerQuery::TQFRM_XML_TransformItem_SingleLayerQuery(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    LB1 = AddLabel(column, "LB1", GetText(5721));
    LB1->setWordWrap(true);
    ED_Conditions = AddCaptioned<TQuarvoMemo>(column, LB2, "LB2", LabelText(5738), "ED_Conditions");
    ED_Conditions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* buttons = new QHBoxLayout;
    Btn_DictionarySearch = Named(new TQuarvoSpeedButton(FramePanel), "Btn_DictionarySearch");
    Btn_DictionarySearch->SetImageIndex(197);
    Btn_DictionarySearch->setToolTip(GetText(1747));
    // Whether this button can be seen is settled once, when the page is built: a hook installed
    // later does not bring it up on a page that already exists.
    Btn_DictionaryWildcard = Named(new TQuarvoSpeedButton(FramePanel), "Btn_DictionaryWildcard");
    Btn_DictionaryWildcard->SetImageIndex(652);
    Btn_DictionaryWildcard->setToolTip(GetText(5932));
    // the result list needs the code list of the layer queries
    Btn_DictionaryWildcard->setVisible(bool(QueryWindowHooks().ShowDictionaryCodes));
    buttons->addWidget(Btn_DictionarySearch);
    buttons->addWidget(Btn_DictionaryWildcard);
    buttons->addStretch(1);
    column->addLayout(buttons);
    Edit_DestKey = AddCaptioned<TQuarvoEdit>(column, LB3, "LB3", LabelText(5719), "Edit_DestKey");
    column->addStretch(1);

    connect(ED_Conditions, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (Item()) Item()->SetSingleCondition(ED_Conditions->toPlainText());
            }));
    connect(Edit_DestKey, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetDestKey(Edit_DestKey->text());
                RefreshClassName();
                PropertyChange(208);
            }));
    // The two buttons are wired without the setup flag, since filling the page cannot click them.
    // What their handlers throw goes through GuardedCall.
    connect(Btn_DictionarySearch, &QToolButton::clicked, this,
            [this] { GuardedCall([this] { Btn_DictionarySearchClick(); }); });
    connect(Btn_DictionaryWildcard, &QToolButton::clicked, this,
            [this] { GuardedCall([this] { Btn_DictionaryWildcardClick(); }); });
    FInSetup = false;
}

TQClass_XML_TransformItem_SingleLayerQuery* TQFRM_XML_TransformItem_SingleLayerQuery::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_SingleLayerQuery*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_SingleLayerQuery::SetupEdits() {
    TQClass_XML_TransformItem_SingleLayerQuery* item = Item();
    if (!item) return;
    TSetupScope setup(FInSetup);
    ED_Conditions->setPlainText(item->SingleCondition());
    Edit_DestKey->setText(item->DestKey());
    const auto* query = item->GetParentClass<TQClass_XML_TransformItem_SLQ>();
    // SourceField and SourceTable are copies taken for SourceDictionary while the page is filled.
    // A later change of the query's field or of the node's table reaches them only with the next
    // SetupEdits.
    SourceField = query ? query->SourceField() : QString();
    // Cleared before the search, so that the table of the item shown before does not remain when
    // no parent supplies one.
    SourceTable.clear();
    // Climbs from the item to the nearest node that generates from a table. With a node of method
    // Table on "S3STAMM", below it a node with a macro and below that this item, the macro node is
    // passed over and "S3STAMM" is taken.
    for (const TQ_Quarvo* parent = item->ParentQuarvo; parent; parent = parent->ParentQuarvo) {
        const auto* node = dynamic_cast<const TQClass_XML_Node*>(parent);
        // Parents that are not nodes are passed over as well; the null test has to come first, as
        // the cast fails for them.
        if (!node || node->XML_TransformItem()->TransformType() != Transform_Table) continue;
        SourceTable = node->XML_TransformItem()->XML_TransformItem_Table()->SourceTable();
        break;
    }
}

void TQFRM_XML_TransformItem_SingleLayerQuery::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    ED_Conditions->setPlainText(QStringLiteral("*Am%"));
    Edit_DestKey->setText(QStringLiteral("Amp"));
}

// Finds the dictionary behind the queried field in steps: the table's structure, the field's
// definition in it, the dictionary descriptor of that field, then the dictionary. A missing link
// at any step gives null, and the two buttons then do nothing. It relies on SourceField and
// SourceTable, so SetupEdits must have run for the item.
TQClass_Dictionary* TQFRM_XML_TransformItem_SingleLayerQuery::SourceDictionary() const {
    if (SourceField.isEmpty() || SourceTable.isEmpty() || !QuarvoObjectTypeDefinitions ||
        !QuarvoDictionaryRegistration)
        return nullptr;
    const TQClass_TableStructure* structure = QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(SourceTable);
    if (!structure) return nullptr;
    const TQClass_FieldDef* field = structure->GetFieldDefs()->FindFieldDef(SourceField);
    QString descriptor;
    if (!field || !field->DICT_GetDictDesc(descriptor)) return nullptr;
    // A dictionary already loaded is preferred; the registration is asked to load one only when
    // none is found under the descriptor.
    if (TQClass_Dictionary* loaded = FindLoadedDictionary(descriptor)) return loaded;
    return QuarvoDictionaryRegistration->LoadStreamDictionary(descriptor);
}

// Lets the user look up a code and adds it to the conditions. Without a dictionary, or when the
// search returns false, the text stays as it was.
void TQFRM_XML_TransformItem_SingleLayerQuery::Btn_DictionarySearchClick() {
    TQClass_Dictionary* dictionary = SourceDictionary();
    if (!dictionary) return;
    QString result;
    const QString text = ED_Conditions->toPlainText();
    if (!SearchDictionaryCode(dictionary, text, TSIDOptions(), result)) return;
    // The code goes to the end after a comma: "*Am%" and a result "Amp" give "*Am%,Amp", an empty
    // memo just "Amp". No setup scope is set here on purpose of the flow: setPlainText emits
    // textChanged, and it is that handler which stores the new text in the item.
    ED_Conditions->setPlainText(text.isEmpty() ? result : text + QLatin1Char(',') + result);
}

void TQFRM_XML_TransformItem_SingleLayerQuery::Btn_DictionaryWildcardClick() {
    TQClass_Dictionary* dictionary = SourceDictionary();
    // The hook is tested again before the call, since the visibility set in the constructor says
    // nothing about its state now. The conditions are passed as they stand in the memo.
    if (!dictionary || !QueryWindowHooks().ShowDictionaryCodes) return;
    QueryWindowHooks().ShowDictionaryCodes(*dictionary, ED_Conditions->toPlainText());
}

// ---- coordinates

TQFRM_XML_TransformItem_Coord::TQFRM_XML_TransformItem_Coord(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    // Puts the system's text in brackets behind the common text, so that the source and
    // destination captions differ only there: the texts "A" and "B" give "A (B)" with the colon
    // added.
    const auto epsg = [](quint16 ASystem) {
        return ColonAdded(GetText(5084) + QStringLiteral(" (") + GetText(ASystem) + QLatin1Char(')'));
    };
    const auto field = [](quint16 ACoordinate) { return GetText(5896) + QLatin1Char(' ') + GetTextColon(ACoordinate); };
    Edit_SourceEPSGMacro = AddCaptioned<TQuarvoEdit>(column, LB_SourceEPSGMacro, "LB_SourceEPSGMacro", epsg(8469),
                                                     "Edit_SourceEPSGMacro");
    Edit_DestEPSGMacro =
        AddCaptioned<TQuarvoEdit>(column, LB_DestEPSGMacro, "LB_DestEPSGMacro", epsg(8470), "Edit_DestEPSGMacro");
    Edit_XCoordMacro =
        AddCaptioned<TQuarvoEdit>(column, LB_XCoordMacro, "LB_XCoordMacro", field(3849), "Edit_XCoordMacro");
    Edit_YCoordMacro =
        AddCaptioned<TQuarvoEdit>(column, LB_YCoordMacro, "LB_YCoordMacro", field(3850), "Edit_YCoordMacro");
    Edit_ZCoordMacro =
        AddCaptioned<TQuarvoEdit>(column, LB_ZCoordMacro, "LB_ZCoordMacro", field(8426), "Edit_ZCoordMacro");
    Edit_ListName = AddCaptioned<TQuarvoEdit>(column, LB_ListName, "LB_ListName", LabelText(3998), "Edit_ListName");
    RB_Use3D = AddRadio(column, "RB_Use3D", 8485);
    RB_Use2D = AddRadio(column, "RB_Use2D", 8486);
    column->addStretch(1);

    // Pairs each edit with the property number under which SetPVString stores its text. The
    // numbers do not follow the order on the page: the destination EPSG is second in the column
    // but number 5. SetupEdits reads through named getters, so a changed number here would store
    // an edit's text under another property without the fill following.
    const std::pair<TQuarvoEdit*, int> edits[] = {{Edit_SourceEPSGMacro, 1}, {Edit_XCoordMacro, 2},
                                                  {Edit_YCoordMacro, 3},     {Edit_ZCoordMacro, 4},
                                                  {Edit_DestEPSGMacro, 5},   {Edit_ListName, 6}};
    // The pointer and the number are copied into each handler. The array and the loop's names end
    // with the constructor, so capturing them by reference would leave the handlers with dangling
    // references.
    for (const auto& [edit, property] : edits)
        connect(edit, &QLineEdit::textChanged, this, Guarded(FInSetup, [this, Edit = edit, Property = property] {
                    if (!Item()) return;
                    Item()->SetPVString(Property, Edit->text());
                    PropertyChange(320);
                }));
    // Serves both buttons and reads RB_Use2D alone; when that is not checked, the 3D option is
    // stored.
    const auto option = Guarded(FInSetup, [this] {
        if (!Item()) return;
        Item()->SetZCoordOption(RB_Use2D->isChecked() ? TZCOORDOption::zco_use2D : TZCOORDOption::zco_Use3D);
        PropertyChange(320);
    });
    connect(RB_Use3D, &QRadioButton::clicked, this, option);
    connect(RB_Use2D, &QRadioButton::clicked, this, option);
    FInSetup = false;
}

TQClass_XML_TransformItem_Coord* TQFRM_XML_TransformItem_Coord::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_Coord*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_Coord::SetupEdits() {
    TQClass_XML_TransformItem_Coord* item = Item();
    if (!item) return;
    TSetupScope setup(FInSetup);
    Edit_SourceEPSGMacro->setText(item->Macro_SourceEPSG());
    Edit_XCoordMacro->setText(item->Macro_SourceCoordX());
    Edit_YCoordMacro->setText(item->Macro_SourceCoordY());
    Edit_ZCoordMacro->setText(item->Macro_SourceCoordZ());
    Edit_DestEPSGMacro->setText(item->Macro_DestEPSG());
    Edit_ListName->setText(item->KeyListDescriptor());
    // Value 0 stands for RB_Use3D and 1 for RB_Use2D, in the order of the page.
    CheckOfValue(RB_Use3D, RB_Use2D, int(item->ZCoordOption()));
}

void TQFRM_XML_TransformItem_Coord::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    Edit_SourceEPSGMacro->setText(QStringLiteral("61324"));
    Edit_DestEPSGMacro->setText(QStringLiteral("72314"));
    Edit_XCoordMacro->setText(QStringLiteral("$XCOORD$"));
    Edit_YCoordMacro->setText(QStringLiteral("$YCOORD$"));
    Edit_ZCoordMacro->setText(QStringLiteral("$ZCOORDB$"));
}

// ---- SEP3 colours

TQFRM_XML_TransformItem_ColorSEP3::TQFRM_XML_TransformItem_ColorSEP3(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Edit_ListName = AddCaptioned<TQuarvoEdit>(column, LB_ListName, "LB_ListName", LabelText(3998), "Edit_ListName");
    LB_ColorTarget = AddLabel(column, "LB_ColorTarget", LabelText(8489));
    RB_Color = AddRadio(column, "RB_Color", 8490);
    RB_Mixture = AddRadio(column, "RB_Mixture", 8491);
    column->addStretch(1);
    // Runs for each character typed, so the child nodes are refreshed for unfinished list names
    // too. The descriptor is set first, so that the refresh meets the new name.
    connect(Edit_ListName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetKeyListDescriptor(Edit_ListName->text());
                Item()->TreeViewUI_RefreshChildNodes(false);
                PropertyChange(320);
            }));
    // Shared by both buttons: RB_Mixture checked stores the mixture, otherwise the colour is
    // stored.
    const auto target = Guarded(FInSetup, [this] {
        if (!Item()) return;
        Item()->SetTarget(RB_Mixture->isChecked() ? TSEP3ColorTarget::s3ct_Mixture : TSEP3ColorTarget::s3ct_Color);
        PropertyChange(320);
    });
    connect(RB_Color, &QRadioButton::clicked, this, target);
    connect(RB_Mixture, &QRadioButton::clicked, this, target);
    FInSetup = false;
}

TQClass_XML_TransformItem_ColorSEP3* TQFRM_XML_TransformItem_ColorSEP3::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_ColorSEP3*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_ColorSEP3::SetupEdits() {
    TQClass_XML_TransformItem_ColorSEP3* item = Item();
    if (!item) return;
    TSetupScope setup(FInSetup);
    Edit_ListName->setText(item->KeyListDescriptor());
    // The target with value 0 checks RB_Color, 1 checks RB_Mixture; any other value leaves both
    // unchecked.
    CheckOfValue(RB_Color, RB_Mixture, int(item->Target()));
}

void TQFRM_XML_TransformItem_ColorSEP3::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    Edit_ListName->setText(QStringLiteral("RockColorNameList"));
}

// ---- SEP3 genetic terms

TQFRM_XML_TransformItem_GeneseSEP3::TQFRM_XML_TransformItem_GeneseSEP3(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Edit_ListName = AddCaptioned<TQuarvoEdit>(column, LB_ListName, "LB_ListName", LabelText(3998), "Edit_ListName");
    column->addStretch(1);
    // Same order as on the colour page: store the descriptor, refresh the child nodes, then report
    // the change.
    connect(Edit_ListName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetKeyListDescriptor(Edit_ListName->text());
                Item()->TreeViewUI_RefreshChildNodes(false);
                PropertyChange(320);
            }));
    FInSetup = false;
}

TQClass_XML_TransformItem_GeneseSEP3* TQFRM_XML_TransformItem_GeneseSEP3::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_GeneseSEP3*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_GeneseSEP3::SetupEdits() {
    TQClass_XML_TransformItem_GeneseSEP3* item = Item();
    if (!item) return;
    TSetupScope setup(FInSetup);
    Edit_ListName->setText(item->KeyListDescriptor());
}

void TQFRM_XML_TransformItem_GeneseSEP3::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    Edit_ListName->setText(QStringLiteral("GenesisList"));
}

// ---- WKT coordinates

TQFRM_XML_TransformItem_WKTCoords::TQFRM_XML_TransformItem_WKTCoords(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Memo1 = AddCaptioned<TQuarvoMemo>(column, LB1, "LB1", LabelText(5935), "Memo1");
    column->addStretch(1);
    connect(Memo1, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                // Line breaks inside the macro are kept here, in contrast to the common-parent
                // page, which stores its macro as one line.
                Item()->SetMacroText(CleanedMacroText(Memo1->toPlainText()));
                PropertyChange(320);
            }));
    FInSetup = false;
}

TQClass_XML_TransformItem_WKTCoords* TQFRM_XML_TransformItem_WKTCoords::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_WKTCoords*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_WKTCoords::SetupEdits() {
    TQClass_XML_TransformItem_WKTCoords* item = Item();
    if (!item) return;
    TSetupScope setup(FInSetup);
    Memo1->setPlainText(item->MacroText());
}

void TQFRM_XML_TransformItem_WKTCoords::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    Memo1->setPlainText(QStringLiteral("$BMLGENIN.BPATHWKT$"));
}

// ---- common-parent search

TQFRM_XML_TransformItem_TreeMatch::TQFRM_XML_TransformItem_TreeMatch(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Memo1 = AddCaptioned<TQuarvoMemo>(column, LB1, "LB1", LabelText(5935), "Memo1");
    Edit_Separator = AddCaptioned<TQuarvoEdit>(column, LB2, "LB2", LabelText(1791), "Edit_Separator");
    Cbx_Dictionary = AddCaptioned<TQuarvoCBDropDown>(column, LB3, "LB3", LabelText(5832), "Cbx_Dictionary");
    Edit_ListName = AddCaptioned<TQuarvoEdit>(column, LB4, "LB4", LabelText(3998), "Edit_ListName");
    column->addStretch(1);
    connect(Memo1, &QPlainTextEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                // Stored as one line. A macro typed over several lines therefore comes back joined
                // when the page is next filled.
                Item()->SetMacroText(OneLineMacroText(Memo1->toPlainText()));
                PropertyChange(320);
            }));
    connect(Edit_Separator, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                // Outer blanks are dropped: " , " is stored as ",", and a separator of blanks
                // alone as an empty text.
                Item()->SetSeparator(Edit_Separator->text().trimmed());
                PropertyChange(320);
            }));
    connect(Cbx_Dictionary, &QComboBox::currentTextChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                // The combo can be typed in as well as chosen from, so both a listed line with
                // brackets and a bare descriptor have to end up as a descriptor.
                Item()->SetDicDescriptor(DictionaryOfLine(Cbx_Dictionary->currentText()));
                PropertyChange(320);
            }));
    connect(Edit_ListName, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (!Item()) return;
                Item()->SetKeyListDescriptor(Edit_ListName->text());
                PropertyChange(320);
            }));
    FInSetup = false;
}

TQClass_XML_TransformItem_TreeMatch* TQFRM_XML_TransformItem_TreeMatch::Item() const {
    return dynamic_cast<TQClass_XML_TransformItem_TreeMatch*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformItem_TreeMatch::SetupEdits() {
    TQClass_XML_TransformItem_TreeMatch* item = Item();
    if (!item) return;
    TSetupScope setup(FInSetup);
    Memo1->setPlainText(item->MacroText());
    Edit_Separator->setText(item->Separator());
    Edit_ListName->setText(item->KeyListDescriptor());
    // The setup scope above covers the rebuilding of the list too; clear() and addItem change the
    // current text and would otherwise replace the stored descriptor.
    Cbx_Dictionary->clear();
    TStringList dictionaries;
    item->LoadPossibleDictionaries(dictionaries);
    int selected = -1;
    for (int i = 0; i < dictionaries.Count(); ++i) {
        Cbx_Dictionary->addItem(dictionaries[i]);
        // Takes the first matching line and ignores letter case, so a stored "petro" selects
        // "Petrographie [PETRO]". The lines are reduced by the same function that the change
        // handler uses, which keeps filling and storing in step.
        if (selected < 0 && DictionaryOfLine(dictionaries[i]).compare(item->DicDescriptor(), Qt::CaseInsensitive) == 0)
            selected = i;
    }
    // Set explicitly even to -1, since the combo has made the first line added current on its own.
    Cbx_Dictionary->setCurrentIndex(selected);
    // A stored descriptor that no line matches is not shown; it remains in the item until the
    // combo is edited.
    if (selected < 0) Cbx_Dictionary->setEditText(QString());
}

void TQFRM_XML_TransformItem_TreeMatch::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    TSetupScope setup(FInSetup);
    Memo1->setPlainText(QStringLiteral("{$STRAT@C$|$STRATO@C[,]$$STRATU@C$}"));
    Edit_Separator->setText(QStringLiteral(","));
}

// Hands over the class objects of the pages, not pages: no control is created here.
void RegisterXMLTransformMethodPages() {
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_Simple::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_Macro::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_Table::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_SLQ::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_SingleLayerQuery::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_Coord::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_ColorSEP3::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_GeneseSEP3::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_WKTCoords::Class());
    RegisterPropertyFrameClass(TQFRM_XML_TransformItem_TreeMatch::Class());
}

} // namespace quarvo
