/*
 * Edits the registration of code dictionaries: one frame for a single item, another for the whole
 * list with a collection frame inside. Binding an item fills the option, object-type and usage
 * lists, SetupEdits copies the item's values into the edits, and from then on the change handlers
 * write user input straight back into the item. FInSetup is the shared switch that keeps
 * programmatic filling from being taken for user input. A changed descriptor goes further than the
 * item: FrameIsValid renames the references and the dictionary file and then has the structures
 * saved, so it must run after editing and before the frame is left.
 */
#include "dictionaries/ui/TQFRM_DictionaryRegistrationItem.h"

#include "base/EQuarvoError.h"
#include "base/Q3_TC.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlg_TGProp.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QFile>
#include <QGridLayout>
#include <QScopeGuard>
#include <QToolButton>

#include <functional>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_DictionaryRegistrationItem)
QUARVO_FRAME_CLASS_IMPL(TQFRM_DictionaryRegistrationItems)

namespace {

// FrameIsValid looks for the holder above the registration with this number. The result is cast
// dynamically there, so a number that leads to another class means no save, not a wrongly typed
// pointer.
constexpr quint16 ObjectTypeDefinitionsHolderClassNumber = 1256;

// The captions of the option bits 0 to 12, in bit order.
const char* const OptionCaptions[] = {
    "Standardwörterbuch",
    "Wörterbuch für Rohrelemente",
    "Wörterbuch für Probenarten",
    "CODE, CODE_DB, CODE_LONG, DINKURZ dürfen nicht verändert werden",
    "Klammerschreibweise SEP3 - veranlasst speziellen Sysntaxcheck",
    "Nachgestellte Ziffern werden ausgewertet z.B.: fs4 (wobei nur fs im WB)",
    "unterstütze zusammengesetzte Kürzel (Farbe)",
    "Benutze CODE_DB für Konvertierungen",
    "erstes Trennzeichen teilt Haupt- und Nebenkomponente",
    "Klartexte sind in der Eingabe nicht erlaubt",
    "KA4-Syntaxprüfung, nur wenn Bit4 gesetzt",
    "Speicherformat: Quarvo-Class-XML",
    "Eingegebene Schlüssel müssen eindeutig sein",
};

// The lambda refers to the caller's flag itself, not to a copy, so each text change sees the
// flag's current value. The flag must therefore live as long as AContext; the callers here pass
// the frame and the frame's own member.
void ConnectEdit(QObject* AContext, QLineEdit* AEdit, const bool& AInSetup, std::function<void()> AHandler) {
    QObject::connect(AEdit, &QLineEdit::textChanged, AContext, [&AInSetup, AHandler] {
        if (!AInSetup) GuardedCall([&] { AHandler(); });
    });
}

// Takes no set-up flag: clicked comes from the user or from click(), not from filling the
// controls.
void ConnectButton(QObject* AContext, QAbstractButton* AButton, std::function<void()> AHandler) {
    QObject::connect(AButton, &QAbstractButton::clicked, AContext, [AHandler] { GuardedCall([&] { AHandler(); }); });
}

void InformDone(const QString& ACaption) {
    MsgDlg(QStringLiteral("Fertig."), ACaption, TMsgDlgType::mtInformation);
}

// A check list headed by the text, not sorted, filling its panel.
void PrepareCheckList(TQuarvoCxTreeList* AList, TQuarvoPanel* APanel, quint16 ACaption) {
    // The panel must already have a layout, because the list is added through it without a test.
    AList->PrepareAsCheckListBox(ACaption, TQuarvoColumnSortOrder::cso_None);
    APanel->layout()->addWidget(AList);
}

} // namespace

// Gives the text between the last '[' and the next ']' after it, which is how an object-type entry
// carries its descriptor. For "Abc [XY]" Open is 4 and Close is 7, so two characters from position
// 5 are taken: "XY". Without '[' the result is empty; without a closing bracket everything after
// '[' is returned, as "Abc [XY" also gives "XY".
QString LastBracketDescriptor(const QString& AEntry) {
    const qsizetype Open = AEntry.lastIndexOf(QLatin1Char('['));
    if (Open < 0) return {};
    const qsizetype Close = AEntry.indexOf(QLatin1Char(']'), Open);
    return AEntry.mid(Open + 1, Close < 0 ? -1 : Close - Open - 1);
}

// ---- one registration item ----

TQFRM_DictionaryRegistrationItem::TQFRM_DictionaryRegistrationItem(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(NamedPanel(this, "pan_Top")),
      lbl_Desc(NamedWidget<TQuarvoLabel>(pan_Top, "lbl_Desc")), tbx_Desc(NamedWidget<TQuarvoEdit>(pan_Top, "tbx_Desc")),
      lbl_DisplayName(NamedWidget<TQuarvoLabel>(pan_Top, "lbl_DisplayName")),
      tbx_DisplayName(NamedWidget<TQuarvoButtonEdit>(pan_Top, "tbx_DisplayName")),
      lbl_TRC(NamedWidget<TQuarvoLabel>(pan_Top, "lbl_TRC")), ddl_TRC(NamedWidget<TQuarvoComboBox>(pan_Top, "ddl_TRC")),
      pan_Client(NamedPanel(this, "pan_Client")), pan_Options(NamedPanel(pan_Client, "pan_Options", true)),
      pan_ShowUse(NamedPanel(pan_Client, "pan_ShowUse", true)),
      pan_ObjectTypes(NamedPanel(pan_Client, "pan_ObjectTypes", true)), pan_Bottom(NamedPanel(this, "pan_Bottom")),
      cbx_IsDatabaseDictionary(NamedWidget<TQuarvoCheckBox>(pan_Bottom, "cbx_IsDatabaseDictionary")),
      grp_IsDataBaseDictionary(NamedWidget<TQuarvoGroupBox>(pan_Bottom, "grp_IsDataBaseDictionary")),
      lbl_DatabaseSource(NamedWidget<TQuarvoLabel>(grp_IsDataBaseDictionary, "lbl_DatabaseSource")),
      tbx_DatabaseSource(NamedWidget<TQuarvoEdit>(grp_IsDataBaseDictionary, "tbx_DatabaseSource")),
      lbl_DatabaseFieldCode(NamedWidget<TQuarvoLabel>(grp_IsDataBaseDictionary, "lbl_DatabaseFieldCode")),
      tbx_DatabaseFieldCode(NamedWidget<TQuarvoEdit>(grp_IsDataBaseDictionary, "tbx_DatabaseFieldCode")),
      lbl_DatabaseFieldLong(NamedWidget<TQuarvoLabel>(grp_IsDataBaseDictionary, "lbl_DatabaseFieldLong")),
      tbx_DatabaseFieldLong(NamedWidget<TQuarvoEdit>(grp_IsDataBaseDictionary, "tbx_DatabaseFieldLong")),
      lbl_DatabaseFieldNorm(NamedWidget<TQuarvoLabel>(grp_IsDataBaseDictionary, "lbl_DatabaseFieldNorm")),
      tbx_DatabaseFieldNorm(NamedWidget<TQuarvoEdit>(grp_IsDataBaseDictionary, "tbx_DatabaseFieldNorm")),
      lbl_VisibleCondition(NamedWidget<TQuarvoLabel>(grp_IsDataBaseDictionary, "lbl_VisibleCondition")),
      tbx_VisibleCondition(NamedWidget<TQuarvoEdit>(grp_IsDataBaseDictionary, "tbx_VisibleCondition")),
      btn_GQWhere(NamedWidget<TQuarvoButton>(grp_IsDataBaseDictionary, "btn_GQWhere")),
      lbl_ReloadTableStructureName(NamedWidget<TQuarvoLabel>(grp_IsDataBaseDictionary, "lbl_ReloadTableStructureName")),
      tbx_ReloadTableStructureName(NamedWidget<TQuarvoEdit>(grp_IsDataBaseDictionary, "tbx_ReloadTableStructureName")),
      btn_Create(NamedWidget<TQuarvoButton>(this, "btn_Create")), OptionsList(new TQuarvoCxTreeList(pan_Options)),
      OTList(new TQuarvoCxTreeList(pan_ObjectTypes)), UseList(new TQuarvoCxTreeList(pan_ShowUse)) {
    OptionsList->setObjectName(QStringLiteral("OptionsList"));
    OTList->setObjectName(QStringLiteral("OTList"));
    UseList->setObjectName(QStringLiteral("UseList"));
    SetAlignClient(true);

    auto* Top = new QGridLayout(pan_Top);
    Top->addWidget(lbl_Desc, 0, 0);
    Top->addWidget(tbx_Desc, 0, 1);
    Top->addWidget(lbl_DisplayName, 1, 0);
    Top->addWidget(tbx_DisplayName, 1, 1);
    Top->addWidget(lbl_TRC, 2, 0);
    Top->addWidget(ddl_TRC, 2, 1);
    Top->setColumnStretch(1, 1);
    auto* Client = new QHBoxLayout(pan_Client);
    Client->setContentsMargins(0, 0, 0, 0);
    // The stretch factors divide the width 3:2:2, so the long option captions get the largest
    // share.
    Client->addWidget(pan_Options, 3);
    Client->addWidget(pan_ShowUse, 2);
    Client->addWidget(pan_ObjectTypes, 2);
    auto* Group = new QGridLayout(grp_IsDataBaseDictionary);
    // The position in this array is the grid row, counted from 0.
    const std::pair<TQuarvoLabel*, QWidget*> Rows[] = {
        {lbl_DatabaseSource, tbx_DatabaseSource},       {lbl_DatabaseFieldCode, tbx_DatabaseFieldCode},
        {lbl_DatabaseFieldLong, tbx_DatabaseFieldLong}, {lbl_DatabaseFieldNorm, tbx_DatabaseFieldNorm},
        {lbl_VisibleCondition, tbx_VisibleCondition},   {lbl_ReloadTableStructureName, tbx_ReloadTableStructureName}};
    int Row = 0;
    for (const auto& [Label, Edit] : Rows) {
        Group->addWidget(Label, Row, 0);
        Group->addWidget(Edit, Row, 1);
        ++Row;
    }
    // Row 4 is the row of tbx_VisibleCondition, the fifth pair in Rows. Reordering Rows without
    // changing this number puts the button beside another edit.
    Group->addWidget(btn_GQWhere, 4, 2);
    Group->setColumnStretch(1, 1);
    auto* Bottom = new QVBoxLayout(pan_Bottom);
    Bottom->setContentsMargins(0, 0, 0, 0);
    Bottom->addWidget(cbx_IsDatabaseDictionary);
    Bottom->addWidget(grp_IsDataBaseDictionary);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(pan_Top);
    Layout->addWidget(pan_Client, 1);
    Layout->addWidget(pan_Bottom);
    Layout->addWidget(btn_Create);

    lbl_Desc->SetCaption(GetTextColon(3669));
    // A line edit also cuts text set by the program to this length, so a longer descriptor would
    // be shown shortened. SetupEdits sets it with the flag raised, so the shortened text is not
    // written back to the item.
    tbx_Desc->setMaxLength(8);
    lbl_DisplayName->SetCaption(GetTextColon(5519));
    tbx_DisplayName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    lbl_TRC->SetCaption(GetTextColon(4982));
    cbx_IsDatabaseDictionary->setText(GetText(5591));
    lbl_DatabaseSource->SetCaption(GetTextColon(2475));
    lbl_DatabaseFieldCode->SetCaption(GetText(2476));
    lbl_DatabaseFieldLong->SetCaption(GetText(2477));
    lbl_DatabaseFieldNorm->SetCaption(GetText(2804));
    lbl_VisibleCondition->SetCaption(GetText(8699));
    btn_GQWhere->setText(GetText(1948));
    lbl_ReloadTableStructureName->SetCaption(QStringLiteral("Refresh ") + GetText(2475));
    btn_Create->setText(QStringLiteral("Wörterbuch leer herstellen"));
    // Both check lists stay empty here; their rows depend on the bound item and are added in
    // SetPropertyClassObject.
    PrepareCheckList(OptionsList, pan_Options, 7081);
    PrepareCheckList(OTList, pan_ObjectTypes, 1982);
    UseList->AddColumn(quint16(8724));
    UseList->AddColumn(quint16(3669), 30);
    UseList->SimpleView();
    pan_ShowUse->layout()->addWidget(UseList);

    // The names are read once, at construction. Their order matters: the position in the combo box
    // plus one is stored as the item's default standard.
    if (GlobalTranslationTypes) {
        TStringList Names;
        GlobalTranslationTypes->GetCollectionItemNames(Names);
        FAllPossibleTRC = Names.ToQStringList();
    }
    // Adding entries to an empty combo box can change its current index. The change signal is
    // connected only further down, so this does not reach ddl_TRCChange.
    ddl_TRC->addItems(FAllPossibleTRC);

    ConnectEdit(this, tbx_Desc, FInSetup, [this] { tbx_DescChange(); });
    ConnectEdit(this, tbx_DisplayName, FInSetup, [this] { tbx_DisplayNameChange(); });
    connect(tbx_DisplayName, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { tbx_DisplayNameButtonClick(); }); });
    connect(ddl_TRC, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { ddl_TRCChange(); });
    });
    // Unlike a toggled signal, clicked is not emitted by setChecked, so only an action on the box
    // gets here.
    connect(cbx_IsDatabaseDictionary, &QAbstractButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([&] { cbx_IsDatabaseDictionaryClick(); });
    });
    ConnectEdit(this, tbx_DatabaseSource, FInSetup, [this] { tbx_DatabaseSourceChange(); });
    ConnectEdit(this, tbx_DatabaseFieldCode, FInSetup, [this] { tbx_DatabaseFieldCodeChange(); });
    ConnectEdit(this, tbx_DatabaseFieldLong, FInSetup, [this] { tbx_DatabaseFieldLongChange(); });
    ConnectEdit(this, tbx_DatabaseFieldNorm, FInSetup, [this] { tbx_DatabaseFieldNormChange(); });
    ConnectEdit(this, tbx_VisibleCondition, FInSetup, [this] { tbx_VisibleConditionChange(); });
    ConnectEdit(this, tbx_ReloadTableStructureName, FInSetup, [this] { tbx_ReloadTableStructureNameChange(); });
    ConnectButton(this, btn_GQWhere, [this] { btn_GQWhereClick(); });
    ConnectButton(this, btn_Create, [this] { btn_CreateClick(); });
    // The two check lists are connected without a test of the flag; their handlers test FInSetup
    // themselves.
    connect(OptionsList, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { OnNodeCheckChangedOptions(Node); }); });
    connect(OTList, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { OnNodeCheckChangedOT(Node); }); });
}

TQFRM_DictionaryRegistrationItem::~TQFRM_DictionaryRegistrationItem() = default;

// Null when nothing is bound or the bound object is of another class. The handlers are connected
// for the whole life of the frame, so each use has to allow for null.
TQClass_DictionaryRegistrationItem* TQFRM_DictionaryRegistrationItem::Item() const {
    return dynamic_cast<TQClass_DictionaryRegistrationItem*>(FPropQuarvo);
}

// Joins the same conditions that UpdateRegistrationControls uses for Editable. The button handlers
// ask here at the moment of the click instead of relying on the enabled state last set.
bool TQFRM_DictionaryRegistrationItem::FrameEditable() const {
    return SystemObjectsMayChange() && ShowEnabled() && Item() && !Item()->Dic_UGLDict();
}

void TQFRM_DictionaryRegistrationItem::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    // The base class has to go first: Item() reads the bound property, and all steps below depend
    // on it.
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Filling the lists changes nothing; the flag stays raised until the first SetupEdits has finished.
    const bool WasInSetup = FInSetup;
    FInSetup = true;
    const auto Done = qScopeGuard([this, WasInSetup] { FInSetup = WasInSetup; });
    // Remembers the descriptor under which the file and the references are known at this moment.
    // FrameIsValid compares against it to recognise a rename, so it must not follow the typing in
    // tbx_Desc.
    FOldDesc = Item() ? Item()->Descriptor() : QString();
    // Read again with each binding and before FillObjectTypes, which makes one row per entry.
    FObjectDescriptors.clear();
    if (QuarvoObjectTypeDefinitions) {
        TStringList Names;
        QuarvoObjectTypeDefinitions->GetObjectTypeNames(Names, -1, -1, true, QString());
        FObjectDescriptors = Names.ToQStringList();
    }
    FillOptions();
    FillObjectTypes();
    RefreshUsage();
}

// Shows the option word as one check row per bit. With Options 5, binary 101, the rows of bits 0
// and 2 are checked and the others are not; without an item no row is checked.
void TQFRM_DictionaryRegistrationItem::FillOptions() {
    const quint32 Options = Item() ? Item()->Options() : 0;
    OptionsList->BeginUpdate();
    // The guard ends the update even when an exception leaves the method; otherwise the list would
    // stay in its update state.
    const auto End = qScopeGuard([this] { OptionsList->EndUpdate(); });
    // The frame can be bound more than once, so the old rows go first; otherwise the options would
    // appear twice.
    OptionsList->Root()->DeleteChildren();
    // The index in the caption array is the bit number. A new caption may only be appended;
    // inserting or moving one would tie the captions to other bits of options already stored.
    for (int Bit = 0; Bit < int(std::size(OptionCaptions)); ++Bit) {
        TQuarvoCxTreeListNode* Node = OptionsList->AddItem();
        Node->SetTexts(0, QString::fromUtf8(OptionCaptions[Bit]));
        // The node data of an option row: its bit number plus one.
        Node->SetStateIndex(Bit + 1);
        Node->SetChecked((Options & (1u << Bit)) != 0);
    }
}

// The check marks do not come from the item. Each one is the answer of the object-type definitions
// to whether the type in the entry's last brackets has this dictionary; without the definitions
// the marks stay off.
void TQFRM_DictionaryRegistrationItem::FillObjectTypes() {
    OTList->BeginUpdate();
    const auto End = qScopeGuard([this] { OTList->EndUpdate(); });
    OTList->Clear();
    const QString Desc = Item() ? Item()->Descriptor() : QString();
    for (const QString& Entry : std::as_const(FObjectDescriptors)) {
        TQuarvoCxTreeListNode* Node = OTList->AddItem();
        Node->SetTexts(0, Entry);
        Node->SetChecked(QuarvoObjectTypeDefinitions &&
                         QuarvoObjectTypeDefinitions->DoObjectTypeDictionary(LastBracketDescriptor(Entry), Desc,
                                                                             int(TOTD_Action::otd_Find)));
    }
}

// Collects the places that use the dictionary in a temporary tree and shows that tree fully
// expanded. Without an item or a measurement description the list is built from the tree as
// created, so no usage of a previously bound item is added.
void TQFRM_DictionaryRegistrationItem::RefreshUsage() {
    const std::unique_ptr<TQClass_QuarvoTree> Tree = CreateRoot<TQClass_QuarvoTree>();
    if (QuarvoMeasurementDescription && Item())
        QuarvoMeasurementDescription->DICT_DictionaryUsageTree(*Item(), Tree.get(), false);
    UseList->BuildFromQuarvoTree(Tree.get(), {TQuarvoTreeBuildOption::gtbo_NameDescriptor});
    UseList->expandAll();
}

void TQFRM_DictionaryRegistrationItem::SetupEdits() {
    TQClass_DictionaryRegistrationItem* I = Item();
    if (!I) return;
    // setText and setCurrentIndex emit the same signals as user input. Without the raised flag,
    // merely showing an item would write to it, for instance a database source stripped of its
    // outer blanks.
    FInSetup = true;
    // This guard lowers the flag instead of restoring its former value, so after this method the
    // edits take input.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    tbx_DisplayName->setText(I->DisplayNameCLDefault());
    tbx_Desc->setText(I->Descriptor());
    // The standard counts from 1, the combo box from 0: standard 3 selects index 2, and
    // ddl_TRCChange turns index 2 back into 3. Standard 0 gives index -1, which is no selection.
    ddl_TRC->setCurrentIndex(int(I->DefaultStandard()) - 1);
    cbx_IsDatabaseDictionary->setChecked(I->IsDatabaseDictionary());
    tbx_DatabaseSource->setText(I->DatabaseSource());
    tbx_DatabaseFieldCode->setText(I->DatabaseFieldCode());
    tbx_DatabaseFieldLong->setText(I->DatabaseFieldLong());
    tbx_DatabaseFieldNorm->setText(I->DatabaseFieldNorm());
    // The option object may be absent, so its two values are read only when it exists; the
    // matching handlers make the same test.
    if (TQClass_DRI_DBOption* Option = I->DRI_DBOption()) {
        tbx_VisibleCondition->setText(Option->VisibleCondition());
        tbx_ReloadTableStructureName->setText(Option->ReloadTableStructureName());
    }
    UpdateRegistrationControls();
}

// Brings the enabled states in line with the item and the edit mode. It runs after SetupEdits has
// filled the controls and again after the database check box is clicked.
void TQFRM_DictionaryRegistrationItem::UpdateRegistrationControls() {
    TQClass_DictionaryRegistrationItem* I = Item();
    if (!I) return;
    // The group lies inside pan_Bottom, so it takes input only when both are enabled. Qt remembers
    // the group's own setting while the parent is disabled, so the order of the two calls does not
    // matter.
    grp_IsDataBaseDictionary->setEnabled(I->IsDatabaseDictionary());
    // Outside system-edit mode the whole frame only shows the item; an item of a ground-description standard
    // configuration shows its values without accepting input.
    const bool SystemEdit = SystemObjectsMayChange() && ShowEnabled();
    const bool Editable = SystemEdit && !I->Dic_UGLDict();
    for (QWidget* W : std::initializer_list<QWidget*>{pan_Client, pan_Bottom, tbx_Desc, ddl_TRC, tbx_DisplayName})
        W->setEnabled(Editable);
    // The top panel follows SystemEdit alone. For an item with Dic_UGLDict in system-edit mode the
    // panel and its labels stay enabled while the three input controls on it are disabled.
    pan_Top->setEnabled(SystemEdit);
    // The button sits directly on the frame, outside the panels above, and needs its own call.
    btn_Create->setEnabled(Editable);
}

// Each keystroke changes only the item's descriptor. The file and the references keep the old name
// until FrameIsValid compares the result with FOldDesc.
void TQFRM_DictionaryRegistrationItem::tbx_DescChange() {
    if (Item()) Item()->SetDescriptor(tbx_Desc->text());
}

void TQFRM_DictionaryRegistrationItem::tbx_DisplayNameChange() {
    if (!Item()) return;
    Item()->DisplayName_LocalizeStrings()->SetUIString(tbx_DisplayName->text());
    RefreshClassName();
}

void TQFRM_DictionaryRegistrationItem::tbx_DisplayNameButtonClick() {
    if (!Item()) return;
    // The dialog opens 5 pixels in from the left edge of the edit and 4 pixels below its lower
    // edge.
    const QPoint At = tbx_DisplayName->mapToGlobal(QPoint(5, tbx_DisplayName->height() + 4));
    if (ExecuteLocalizeStringsDialog(GetText(1880), Item()->DisplayName_LocalizeStrings(), At)) {
        // The dialog has already worked on the localized strings. With the flag raised, showing
        // the name again does not run tbx_DisplayNameChange, which would store the shown text as
        // the UI string; that is why RefreshClassName is called here directly.
        FInSetup = true;
        const auto Done = qScopeGuard([this] { FInSetup = false; });
        tbx_DisplayName->setText(Item()->DisplayNameCLDefault());
        RefreshClassName();
    }
}

void TQFRM_DictionaryRegistrationItem::ddl_TRCChange() {
    // An index of -1 means no selection. Without the test it would be stored as standard 0.
    if (Item() && ddl_TRC->currentIndex() >= 0) Item()->SetDefaultStandard(quint16(ddl_TRC->currentIndex() + 1));
}

void TQFRM_DictionaryRegistrationItem::cbx_IsDatabaseDictionaryClick() {
    if (!Item()) return;
    Item()->SetIsDatabaseDictionary(cbx_IsDatabaseDictionary->isChecked());
    // The database group has to follow the new state at once, as its edits apply only to a
    // database dictionary.
    UpdateRegistrationControls();
}

// The item gets the text without outer blanks, but the edit is not rewritten, so a blank typed
// between two words is not lost while typing. The handlers down to the table structure name work
// the same way.
void TQFRM_DictionaryRegistrationItem::tbx_DatabaseSourceChange() {
    if (Item()) Item()->SetDatabaseSource(tbx_DatabaseSource->text().trimmed());
}

void TQFRM_DictionaryRegistrationItem::tbx_DatabaseFieldCodeChange() {
    if (Item()) Item()->SetDatabaseFieldCode(tbx_DatabaseFieldCode->text().trimmed());
}

void TQFRM_DictionaryRegistrationItem::tbx_DatabaseFieldLongChange() {
    if (Item()) Item()->SetDatabaseFieldLong(tbx_DatabaseFieldLong->text().trimmed());
}

void TQFRM_DictionaryRegistrationItem::tbx_DatabaseFieldNormChange() {
    if (Item()) Item()->SetDatabaseFieldNorm(tbx_DatabaseFieldNorm->text().trimmed());
}

void TQFRM_DictionaryRegistrationItem::tbx_VisibleConditionChange() {
    if (Item() && Item()->DRI_DBOption()) Item()->DRI_DBOption()->SetVisibleCondition(tbx_VisibleCondition->text().trimmed());
}

void TQFRM_DictionaryRegistrationItem::tbx_ReloadTableStructureNameChange() {
    if (Item() && Item()->DRI_DBOption())
        Item()->DRI_DBOption()->SetReloadTableStructureName(tbx_ReloadTableStructureName->text().trimmed());
}

void TQFRM_DictionaryRegistrationItem::btn_GQWhereClick() {
    // Edit rights are tested before the dialog opens because it is handed the item's own condition
    // object.
    if (!Item() || !Item()->DRI_DBOption() || !FrameEditable()) return;
    ExecutePropertiesDialog(Item()->DRI_DBOption()->GQWhere(), GetTextColon(1948), nullptr,
                            btn_GQWhere->mapToGlobal(QPoint(btn_GQWhere->width() + 2, 2)), TEW_PosType::ewpt_TopLeft,
                            {}, -1, 0, 0, nullptr, QEvent::None);
}

void TQFRM_DictionaryRegistrationItem::btn_CreateClick() {
    if (!Item() || !FrameEditable()) return;
    // The item's descriptor restricts the call to this one dictionary; the button of the list
    // frame passes an empty string instead.
    if (auto* Registration = Item()->GetParentClass<TQClass_DictionaryRegistration>())
        Registration->CreateEmptyFiles(SystemLibraryFolder(), Item()->Descriptor());
    InformDone(QStringLiteral("Wörterbüch erstellen"));
}

// Turns the row back into its bit. The row of bit 3 has state index 4 and so the mask 8: checking
// it makes Options 5 into 13, unchecking it makes 13 into 5 again. Bits without a row keep their
// value, because only the mask's bit is touched.
void TQFRM_DictionaryRegistrationItem::OnNodeCheckChangedOptions(TQuarvoCxTreeListNode* Node) {
    // A state index of 0 or less belongs to no option row; shifting by the negative count it would
    // give is undefined.
    if (FInSetup || !Item() || !Node || Node->StateIndex() <= 0) return;
    const quint32 Mask = 1u << (Node->StateIndex() - 1);
    Item()->SetOptions(Node->Checked() ? Item()->Options() | Mask : Item()->Options() & ~Mask);
}

// Adds the dictionary to the object type or removes it. The change goes into the shared
// object-type definitions, not into the item, and takes effect at once.
void TQFRM_DictionaryRegistrationItem::OnNodeCheckChangedOT(TQuarvoCxTreeListNode* Node) {
    if (FInSetup || !Item() || !Node || !QuarvoObjectTypeDefinitions) return;
    QuarvoObjectTypeDefinitions->DoObjectTypeDictionary(
        LastBracketDescriptor(Node->Texts(0)), Item()->Descriptor(),
        int(Node->Checked() ? TOTD_Action::otd_Add : TOTD_Action::otd_Delete));
    // The assignment just changed can alter where the dictionary is used, so the usage list is
    // built again.
    RefreshUsage();
}

// Renames the file from FOldDesc to the new descriptor, or throws. It leaves FOldDesc alone; the
// caller updates it once the move has succeeded.
void TQFRM_DictionaryRegistrationItem::MoveDictionaryFile(const QString& ANewDesc) const {
    const QString Folder = SystemLibraryFolder();
    const QString OldFile = TQClass_DictionaryRegistration::DictionaryFileName(Folder, FOldDesc);
    const QString NewFile = TQClass_DictionaryRegistration::DictionaryFileName(Folder, ANewDesc);
    // The message names the file, or the descriptor when no file name could be formed from it.
    if (OldFile.isEmpty() || !QFile::exists(OldFile))
        throw EQuarvoError::CreateResFmt(1044, {OldFile.isEmpty() ? FOldDesc : OldFile},
                                         TQuarvoErrorCategorie::EC_IOError);
    // QFile::rename does not overwrite: if a file with the new name exists it returns false, and
    // the error is raised with the old file still in place.
    if (NewFile.isEmpty() || !QFile::rename(OldFile, NewFile))
        throw EQuarvoError::CreateResFmt(1709, {NewFile.isEmpty() ? ANewDesc : NewFile},
                                         TQuarvoErrorCategorie::EC_IOError);
}

// More than a check: with a changed descriptor it carries out the rename. Duplicates are refused
// first, before anything is altered; then come the references, the file and the saving.
// ShowErrorMessage governs only the duplicate message, while a failed move throws in either case.
bool TQFRM_DictionaryRegistrationItem::FrameIsValid(bool ShowErrorMessage) {
    TQClass_DictionaryRegistrationItem* I = Item();
    if (!I) return true;
    const QString Desc = I->Descriptor();
    if (const TQ_Quarvo* Items = I->ParentQuarvo) {
        for (int Index = 0; Index < Items->Count(); ++Index) {
            const auto* Other = dynamic_cast<const TQClass_DictionaryRegistrationItem*>(Items->At(Index));
            // The comparison ignores case, so "Sand" and "SAND" in two items count as duplicates.
            // The item itself is skipped, otherwise it would collide with its own descriptor.
            if (!Other || Other == I || Other->Descriptor().compare(Desc, Qt::CaseInsensitive) != 0) continue;
            if (ShowErrorMessage) MsgDlg(GetTextFmt(5532, {Desc}), GetText(2787), TMsgDlgType::mtError);
            return false;
        }
    }
    // An item bound without a descriptor has no old name to move from. This comparison does
    // respect case, so changing "sand" to "SAND" in the same item counts as a rename.
    if (FOldDesc.isEmpty() || FOldDesc == Desc) return true;

    // Taking both names as parameters lets the same function undo the change by swapping them.
    const auto Rename = [](const QString& AFrom, const QString& ATo) {
        if (QuarvoMeasurementDescription) QuarvoMeasurementDescription->DICT_ChangeDictionaryItemDescriptor(AFrom, ATo);
        if (QuarvoObjectTypeDefinitions) QuarvoObjectTypeDefinitions->ObjectType_ChangeDictionaryItemDescriptor(AFrom, ATo);
    };
    Rename(FOldDesc, Desc);
    const QString Folder = SystemLibraryFolder();
    // A missing old file leaves the renamed references as they are; a failed move puts them back, so that they
    // keep naming the dictionary file that exists.
    if (!QFile::exists(TQClass_DictionaryRegistration::DictionaryFileName(Folder, FOldDesc))) MoveDictionaryFile(Desc);
    try {
        MoveDictionaryFile(Desc);
    } catch (...) {
        // The exception is passed on unchanged once the references are back. FOldDesc still holds
        // the old name, so the next check attempts the rename again.
        Rename(Desc, FOldDesc);
        throw;
    }
    // The file and the references now carry the new descriptor: a second check of the same frame is no rename.
    FOldDesc = Desc;
    // Saving comes after the move, so a failed move does not get the new descriptor saved from
    // here. Without a registration or a holder above the item, nothing is saved and the frame is
    // still valid.
    if (auto* Registration = I->GetParentClass<TQClass_DictionaryRegistration>())
        if (auto* Holder = dynamic_cast<TQClass_ObjectTypeDefinitionsHolder*>(
                Registration->GetParentClass(ObjectTypeDefinitionsHolderClassNumber)))
            Holder->SaveStructures(Folder);
    return true;
}

// ---- the item list ----

TQFRM_DictionaryRegistrationItems::TQFRM_DictionaryRegistrationItems(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(NamedPanel(this, "pan_Top")),
      btn_Create(NamedWidget<TQuarvoButton>(pan_Top, "btn_Create")), pan_Bottom(NamedPanel(this, "pan_Bottom", true)),
      CollectionFrame(NamedWidget<TQFRM_Collection>(pan_Bottom, "CollectionFrame")) {
    SetAlignClient(true);
    btn_Create->setText(QStringLiteral("Alle Wörterbücher leer erzeugen"));
    auto* TopLayout = new QHBoxLayout(pan_Top);
    TopLayout->addWidget(btn_Create);
    TopLayout->addStretch(1);
    pan_Bottom->layout()->addWidget(CollectionFrame);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(pan_Top);
    Layout->addWidget(pan_Bottom, 1);
    // Nothing is bound yet, so only the system-edit mode counts here; SetupEdits later adds
    // whether the frame is shown enabled.
    btn_Create->setEnabled(SystemObjectsMayChange());
    ConnectButton(this, btn_Create, [this] { btn_CreateClick(); });
}

void TQFRM_DictionaryRegistrationItems::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The inner frame is bound to the same object as this one, since that object is itself the
    // collection to list.
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

// Leaves the list to the collection frame and sets only the state of its own button.
void TQFRM_DictionaryRegistrationItems::SetupEdits() {
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    CollectionFrame->SetupEdits();
    btn_Create->setEnabled(SystemObjectsMayChange() && ShowEnabled());
}

void TQFRM_DictionaryRegistrationItems::btn_CreateClick() {
    // The conditions are tested again at the click, as the button's state dates from the last
    // SetupEdits.
    if (!GetPropertyClassObject() || !SystemObjectsMayChange() || ShowDisabled()) return;
    // The registration is searched upwards from the bound list. The empty descriptor takes the
    // place where the item frame names its one dictionary.
    if (auto* Registration = GetPropertyClassObject()->GetParentClass<TQClass_DictionaryRegistration>())
        Registration->CreateEmptyFiles(SystemLibraryFolder(), QString());
    InformDone(QStringLiteral("Wörterbücher erstellen"));
}

} // namespace quarvo
