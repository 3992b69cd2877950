/*
 * Builds an editing grid over a private table with one row per field definition and writes the
 * rows back to the collection as a whole. BuildGrid sorts the collection, fills the rows and ties
 * each row to its definition through QuarvoTag; the grid's events and the buttons then work on the
 * rows. WriteBack replaces every definition and moves the tags to the new ones, so a definition
 * pointer taken before it must be fetched again afterwards. The translations sub frame works
 * directly on one definition and has to be freed before that definition goes. FrameIsValid writes
 * back, checks the result and puts the collection in position order.
 */
#include "admin/frames/TQFRM_FieldDefs_LocStrs.h"

#include "admin/frames/AdminPageControls.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoShellDialogs.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"
#include "ui/frames/FrameSetupScope.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxViewSettingsController.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_FieldDefs_LocStrs)

namespace {

// The table fields: 0 repeats the short name, 1 to 12 hold the definition's properties 1 to 12.
constexpr int NameField = 1;
constexpr int TypeField = 2;
// Fields 3 (length) and 9 (group) have no constant; the two copying functions below use the plain
// numbers.
constexpr int DecField = 4;
constexpr int CntField = 5;
constexpr int OptField = 6;
constexpr int LongField = 7;
constexpr int DicField = 8;
constexpr int UnitField = 10;
constexpr int FmtField = 11;
constexpr int LastField = 12;

const QString ViewSettingsName = QStringLiteral("ChildWindows\\LOCEDIT|ViewSettings|ObjectTable:QOTEditor");

// Bit n of Field_Opt, as line n.
const char* const OptionBitTexts[] = {
    "Index",
    "Unique - Index (0 muß dann gesetzt sein)",
    " >In Schichtdaten: Dieses Feld wird für Signatur (primär) benutzt >In Stammdaten: enthält Grundwasserstand "
    "gemessen (Symbol=1) >In Meßwerten: Ist das Offsetfeld im Datentyp",
    "Signatur (sekundär), (Grundwasser: Symbol=2)",
    "Signatur (tertiär), (Grundwasser: Symbol=3)",
    "Pflichtfeld (in Tabelleneditoren automatisch)in Masken hängt es von der Maske ab",
    "Dic: Unterscheidung, ob Kombobox (an) oder Feld mit Fragezeichen (aus)",
    "Dic: (Bit 6 aus): an  : es ist nur ein Schlüssel erlaubt aus : es sind mehrere Schlüssel erlaubt (Bit 6 an) : "
    "an  : Lange Texte können editiert werden aus : Lange Texte können nicht editiert werden",
    "veraltet",
    "veraltet",
    "WithoutChangeProtocol (Messwerte) die Änderung dieses Parameter wird nicht protokolliert",
    "veraltet",
    "Zur Laufzeit immer aktiv: negativer Wert zugelassen (Messwerte)",
    "anorganisch (Messwerte)",
    "Schreibsperre (Grids) (wenn gesetzt, nur Lesefeld)",
    "veraltet",
    "Einmaliges Editieren (z.B. BarCode-Datenfeld)",
    "Kombo Schlüssel (statt Langname) in DB schreiben",
    "TVQK_SingleNorm Umkodierung des Normtextes während der Eingabe",
    "Eingabevalidierung aus, Verwendung in allen Q1 Zahlenfeldern",
    "Letztes FixedCol-Field",
    "Wert wird in neuen Datensatz übernommen (Messwerte)",
    "Exponent-Anzeige im Editfeld",
    "AlarmFeld, in das ein EventGenerator den Descriptor des auslösenden DatenTyps eintragen kann",
    "AlarmFeld, in das ein EventGenerator den auslösenden Parameter eintragen kann",
};

// Reads a cell as an unsigned number and never fails: empty text, "abc", "3.5" and "-5" give 0,
// while "5000000000" is capped at 4294967295.
quint32 CellNumber(const TQClass_Record* ARecord, int AField) {
    bool Ok = false;
    const qlonglong Value = ARecord->GetValue(AField).trimmed().toLongLong(&Ok);
    return Ok && Value > 0 ? quint32(std::min<qlonglong>(Value, 0xFFFFFFFF)) : 0;
}

// Properties 1 to 12 of the definition from the record's fields 1 to 12.
void TakeRecordValues(TQClass_FieldDef& ADef, const TQClass_Record& ARecord) {
    ADef.SetField_Name(ARecord.GetValue(NameField));
    ADef.SetField_Type(ARecord.GetValue(TypeField));
    // The cap comes before the cast, because a bare cast to quint8 would wrap: a typed 300 is
    // stored as 255, not as 44. Decimals are capped in the same way, and the position at 65535.
    ADef.SetField_Len(quint8(std::min<quint32>(CellNumber(&ARecord, 3), 255)));
    ADef.SetField_Dec(quint8(std::min<quint32>(CellNumber(&ARecord, DecField), 255)));
    ADef.SetField_Cnt(quint16(std::min<quint32>(CellNumber(&ARecord, CntField), 0xFFFF)));
    ADef.SetField_Opt(CellNumber(&ARecord, OptField));
    ADef.SetField_Long(ARecord.GetValue(LongField));
    ADef.SetField_Dic(ARecord.GetValue(DicField));
    ADef.SetField_Grp(ARecord.GetValue(9));
    ADef.SetField_Unit(ARecord.GetValue(UnitField));
    ADef.SetField_Fmt(ARecord.GetValue(FmtField));
    ADef.SetField_Def(ARecord.GetValue(LastField));
}

// The counterpart of TakeRecordValues: both must use the same field numbers, or a value would
// change its column on the way through the table. Numbers are written as plain decimal text, which
// CellNumber reads back.
void FillRecord(TQClass_Record& ARecord, const TQClass_FieldDef& ADef) {
    ARecord.SetValue(0, ADef.Field_Name());
    ARecord.SetValue(NameField, ADef.Field_Name());
    ARecord.SetValue(TypeField, ADef.Field_Type());
    ARecord.SetValue(3, QString::number(ADef.Field_Len()));
    ARecord.SetValue(DecField, QString::number(ADef.Field_Dec()));
    ARecord.SetValue(CntField, QString::number(ADef.Field_Cnt()));
    ARecord.SetValue(OptField, QString::number(ADef.Field_Opt()));
    ARecord.SetValue(LongField, ADef.Field_Long());
    ARecord.SetValue(DicField, ADef.Field_Dic());
    ARecord.SetValue(9, ADef.Field_Grp());
    ARecord.SetValue(UnitField, ADef.Field_Unit());
    ARecord.SetValue(FmtField, ADef.Field_Fmt());
    ARecord.SetValue(LastField, ADef.Field_Def());
}

// The comparison is exact and case-sensitive: "mm", "M" or "m " do not count.
bool IsMetreUnit(const QString& AUnit) {
    return AUnit == QLatin1String("m") || AUnit == QLatin1String("cm");
}

// No views object and an empty one mean the same here. A field in another unit, or with none, does
// not need display units.
bool LacksDisplayUnits(const TQClass_FieldDef& ADef) {
    const TQClass_ParameterViews* Views = ADef.Field_ParameterViews();
    return IsMetreUnit(ADef.Field_Unit()) && (!Views || Views->Count() == 0);
}

// Text 9354 about the field: its long name and its short name in square brackets.
QString DisplayUnitMissingText(const TQClass_FieldDef& ADef) {
    return GetTextFmt(9354, {ADef.Field_Long() + QStringLiteral(" [") + ADef.Field_Name() + QLatin1Char(']')});
}

// The definitions in ascending Field_Cnt; equal positions keep their order.
void SortByPosition(TQClass_FieldDefs& ADefs) {
    std::vector<TQClass_FieldDef*> Sorted;
    // Sorting works on a list of pointers, so the collection itself stays unchanged until the
    // moves below.
    for (int i = 0; i < ADefs.Count(); ++i) Sorted.push_back(ADefs.FieldDef(i));
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const TQClass_FieldDef* A, const TQClass_FieldDef* B) { return A->Field_Cnt() < B->Field_Cnt(); });
    // Each step puts the right definition at place i and leaves places 0 to i-1 alone. The index
    // is looked up anew because earlier moves shift the rest: A, B, C with positions 3, 1, 2
    // become B, A, C and then B, C, A.
    for (int i = 0; i < int(Sorted.size()); ++i) ADefs.MoveItem(ADefs.IndexOf(Sorted[size_t(i)]), i);
}

} // namespace

// Creates only the fixed controls; the grid and the translations sub frame depend on the object
// and are made later, inside FGridPanel and grp_Localize.
TQFRM_FieldDefs_LocStrs::TQFRM_FieldDefs_LocStrs(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    for (const char* Text : OptionBitTexts) FOptionTexts << QString::fromUtf8(Text);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* TopStrip = new QWidget(this);
    TopStrip->setObjectName(QStringLiteral("pan_Top"));
    auto* TopLayout = new QHBoxLayout(TopStrip);
    TopLayout->setContentsMargins(0, 0, 0, 0);
    ViewSettings = new TQuarvoCxViewSettingsController(TopStrip);
    ViewSettings->setObjectName(QStringLiteral("ViewSettings"));
    TopLayout->addWidget(ViewSettings);
    TopLayout->addStretch(1);
    Layout->addWidget(TopStrip);

    auto* Middle = new QWidget(this);
    Middle->setObjectName(QStringLiteral("pan_Middle"));
    auto* MiddleLayout = new QHBoxLayout(Middle);
    MiddleLayout->setContentsMargins(0, 0, 0, 0);
    FGridPanel = new QWidget(Middle);
    FGridPanel->setObjectName(QStringLiteral("pan_Grid"));
    auto* GridLayout = new QVBoxLayout(FGridPanel);
    GridLayout->setContentsMargins(6, 6, 6, 6);
    MiddleLayout->addWidget(FGridPanel, 1);
    auto* Buttons = new QWidget(Middle);
    Buttons->setObjectName(QStringLiteral("pan_Buttons"));
    auto* ButtonLayout = new QVBoxLayout(Buttons);
    ButtonLayout->setContentsMargins(0, 6, 6, 6);
    Btn_Delete = NewPageImageButton(Buttons, "Btn_Delete", 93, 0);
    Btn_Delete->setToolTip(QString()); // the delete button has no hint
    Btn_Unit = NewPageImageButton(Buttons, "Btn_Unit", 666, 8354);
    Btn_DictionaryInput = NewPageImageButton(Buttons, "Btn_DictionaryInput", 649, 8614);
    for (TQuarvoButton* Button : {Btn_Delete, Btn_Unit, Btn_DictionaryInput}) ButtonLayout->addWidget(Button);
    ButtonLayout->addStretch(1);
    MiddleLayout->addWidget(Buttons);
    Layout->addWidget(Middle, 1);

    grp_Localize = new QGroupBox(GetText(1880), this);
    grp_Localize->setObjectName(QStringLiteral("grp_Localize"));
    // The minimum height keeps the space for the translations when no field is focused and the box
    // is empty.
    grp_Localize->setMinimumHeight(160);
    auto* LocalizeLayout = new QVBoxLayout(grp_Localize);
    LocalizeLayout->setContentsMargins(4, 4, 4, 4);
    Layout->addWidget(grp_Localize);

    // Both buttons depend on the focused row, and there is none yet; EnableButtons switches them
    // later. Btn_Delete stays enabled, as its handler checks for a focused row itself.
    Btn_Unit->setEnabled(false);
    Btn_DictionaryInput->setEnabled(false);
    connect(Btn_Delete, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteClick(); }); });
    connect(Btn_Unit, &QPushButton::clicked, this, [this] { GuardedCall([&] { Btn_UnitClick(); }); });
    connect(Btn_DictionaryInput, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { Btn_DictionaryInputClick(); }); });
    FInSetup = false;
}

// The sub frame goes first, while the definition it shows is still there. Nothing is written back
// here, so whoever wants the rows stored must have called WriteBack or FrameIsValid before.
TQFRM_FieldDefs_LocStrs::~TQFRM_FieldDefs_LocStrs() {
    FInSetup = true;
    FreeSubFrame();
    FreeGrid();
}

// Gives null when no object is set or when it is of another class; callers test for that before
// they touch the collection.
TQClass_FieldDefs* TQFRM_FieldDefs_LocStrs::FieldDefs() const {
    return dynamic_cast<TQClass_FieldDefs*>(FPropQuarvo);
}

// The tag is a plain pointer to an item of the collection and owns nothing. It is valid until the
// next WriteBack, which gives the row a new one.
TQClass_FieldDef* TQFRM_FieldDefs_LocStrs::RecordFieldDef(const TQClass_Record* ARecord) {
    return ARecord ? static_cast<TQClass_FieldDef*>(ARecord->QuarvoTag) : nullptr;
}

// The base call comes first because BuildGrid reads the object through FieldDefs().
void TQFRM_FieldDefs_LocStrs::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    BuildGrid();
}

// There are no single edits to fill. The rows are loaded in BuildGrid, so calling this again does
// not reload them.
void TQFRM_FieldDefs_LocStrs::SetupEdits() {
    TFrameSetupScope Setup(FInSetup);
}

void TQFRM_FieldDefs_LocStrs::FreeGrid() {
    if (EditGrid) {
        TQuarvoCxGrid* Grid = EditGrid;
        // The member is cleared before the views are released, so that a focus event raised
        // meanwhile finds no grid and does not bind a sub frame again.
        EditGrid = nullptr;
        Grid->ReleaseViews();
        delete Grid;
    }
    // The table goes last, since the grid's view was initialized with a bare pointer to it.
    FTable.reset();
}

void TQFRM_FieldDefs_LocStrs::FreeSubFrame() {
    delete SubFrameLoc;
    SubFrameLoc = nullptr;
}

// Discards the former sub frame, grid and table before it looks at the new object, so a page
// without field definitions is left empty instead of showing old rows.
void TQFRM_FieldDefs_LocStrs::BuildGrid() {
    FreeSubFrame();
    FreeGrid();
    TQClass_FieldDefs* Defs = FieldDefs();
    if (!Defs) return;
    TFrameSetupScope Setup(FInSetup);
    FTable = CreateRoot<TQClass_Table>();
    TQClass_TableStructure* Structure = FTable->TableStructure();
    if (const TQClass_TableStructure* System = GetSystemStructure(QStringLiteral("LOCSTRS")))
        Structure->AssignClass(System);
    TQClass_FieldDefs* Fields = Structure->GetFieldDefs();
    // Only this table's structure is adapted. The options become text of up to 20 characters,
    // enough for the ten digits of 4294967295, and their cell content is edited through
    // Grid_OptionsButton below.
    if (TQClass_FieldDef* Options = Fields->FieldDef(OptField)) {
        Options->SetField_Type(QStringLiteral("C"));
        Options->SetField_Len(20);
        Options->SetField_Dic(QStringLiteral("@BTNDICT"));
    }
    // Sorted before the rows are made, so that rows and definitions start in the same order. This
    // already reorders the collection itself when the page opens.
    SortByPosition(*Defs);
    for (int i = 0; i < Defs->Count(); ++i) {
        TQClass_FieldDef* Def = Defs->FieldDef(i);
        TQClass_Record* Record = FTable->AppendRecord();
        FillRecord(*Record, *Def);
        Record->QuarvoTag = Def;
    }

    EditGrid = new TQuarvoCxGrid(FGridPanel);
    EditGrid->setObjectName(QStringLiteral("EditGrid"));
    FGridPanel->layout()->addWidget(EditGrid);
    EditGrid->QGrid_OnFocusedRecordChanged = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, int) {
        // not while the grid is being freed
        if (EditGrid) Grid_FocusedRecordChanged(ARecord);
    };
    EditGrid->QGrid_OnAfterInsertRecord = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, bool) {
        Grid_AfterInsertRecord(ARecord);
    };
    EditGrid->QGrid_OnRecordValidate = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, TQClass_IDList*,
                                              TTQ_ValidInfo& AValidInfo) { Grid_RecordValidate(ARecord, AValidInfo); };
    // True tells the grid to take AContent. For any field but the options the test stops before
    // the dialog opens.
    EditGrid->QGrid_OnUserBtnContent = [this](TQuarvoCxTableView*, TQClass_Record*, int AField, QString& AContent) {
        return AField == OptField && Grid_OptionsButton(AContent);
    };
    TQuarvoCxTableView* View = EditGrid->QuarvoRootLevelView();
    // Field 0 gets no column because it only mirrors the short name. The second bound covers a
    // structure with fewer fields than expected, for example when "LOCSTRS" was not found.
    for (int Field = NameField; Field <= LastField && Field < Fields->Count(); ++Field) View->FieldList()->AddID(quint32(Field));
    View->SetViewSettingsName(ViewSettingsName);
    View->Initialize(FTable.get(), true);
    View->InitializeColWidths();
    if (View->GroupByBox()) View->GroupByBox()->hide();
    EditGrid->WithoutCustomization();
    // This orders the view by position. WriteBack goes by the order of the table's records
    // instead, which is why FrameIsValid sorts the collection once more.
    View->SetColumnSorting(Fields->GetFieldName(CntField), Qt::AscendingOrder);
    ViewSettings->SetQuarvoCxGrid(EditGrid);
    EditGrid->show();
    EditGrid->BeginDataEdit();
}

// Deletion and insertion need no handling of their own: a definition whose row is gone is simply
// not copied, and a row without a definition gets a new one.
void TQFRM_FieldDefs_LocStrs::WriteBack() {
    TQClass_FieldDefs* Defs = FieldDefs();
    if (!Defs || !FTable) return;
    // The new definitions are made before the old ones go, so that each copies its record's former definition.
    auto Fresh = CreateRoot<TQClass_FieldDefs>();
    std::vector<TQClass_FieldDef*> Made;
    for (int r = 0; r < FTable->RecordCount(); ++r) {
        TQClass_Record* Record = FTable->GetRecord(r);
        TQClass_FieldDef* Former = RecordFieldDef(Record);
        // Copying the former definition keeps what the row has no column for, such as the
        // translations of the long name and the display units; the row's values are then laid over
        // the copy.
        auto* Def = Former ? static_cast<TQClass_FieldDef*>(Fresh->AddClassCopyToCollection(Former))
                           : Fresh->AddClassToCollection<TQClass_FieldDef>();
        TakeRecordValues(*Def, *Record);
        Made.push_back(Def);
    }
    // The translations page shows a former definition's texts: it goes before that definition does.
    const bool Translations = SubFrameLoc != nullptr;
    FreeSubFrame();
    Defs->MoveCollectionItems(Fresh.get());
    // Made[r] belongs to row r, as both loops run over the unchanged table. Without this step the
    // tags would still point to the replaced definitions.
    for (int r = 0; r < FTable->RecordCount(); ++r) FTable->GetRecord(r)->QuarvoTag = Made[size_t(r)];
    // Rebinds only if translations were shown before, this time to the new definition of the
    // focused row.
    if (Translations && EditGrid) BindSubFrame(RecordFieldDef(EditGrid->FocusedQuarvoRecord()));
}

// The sub frame edits the definition's own strings, so translations do not pass through the table;
// they outlive a WriteBack because the definition is copied. Without a definition the group box
// stays empty.
void TQFRM_FieldDefs_LocStrs::BindSubFrame(TQClass_FieldDef* AFieldDef) {
    FreeSubFrame();
    if (!AFieldDef) return;
    SubFrameLoc = CreateSubFrame(TQFRM_LocalizeStrings::Class(), grp_Localize, QStringLiteral("SubFrameLoc"), 0, 0);
    grp_Localize->layout()->addWidget(SubFrameLoc);
    // The object has to be set before SetupEdits, which fills the edits from it.
    SubFrameLoc->SetPropertyClassObject(AFieldDef->Field_LongLocalizeStrings(), ParentFrameHandler());
    SubFrameLoc->SetupEdits();
    SubFrameLoc->show();
}

// Display units are offered for type "N" with at least one decimal: "N" with 2 decimals enables
// the button, "N" with 0 or another type does not. A null record disables both buttons.
void TQFRM_FieldDefs_LocStrs::EnableButtons(const TQClass_Record* ARecord) {
    Btn_Unit->setEnabled(ARecord && ARecord->GetValue(TypeField) == QLatin1String("N") &&
                         CellNumber(ARecord, DecField) > 0);
    Btn_DictionaryInput->setEnabled(ARecord && !ARecord->GetValue(DicField).isEmpty());
}

void TQFRM_FieldDefs_LocStrs::Grid_FocusedRecordChanged(TQClass_Record* ARecord) {
    BindSubFrame(RecordFieldDef(ARecord));
    EnableButtons(ARecord);
}

// The new row gets a definition at once, so that translations can be bound to it before the first
// WriteBack.
void TQFRM_FieldDefs_LocStrs::Grid_AfterInsertRecord(TQClass_Record* ARecord) {
    TQClass_FieldDefs* Defs = FieldDefs();
    if (!Defs || !ARecord) return;
    ARecord->QuarvoTag = Defs->AddClassToCollection<TQClass_FieldDef>();
    ARecord->SetValue(OptField, QStringLiteral("0"));
    // The position comes from the row count and may equal that of another row; SortByPosition then
    // keeps the two in their existing order.
    ARecord->SetValue(CntField, QString::number(FTable->RecordCount()));
}

// Checks the name on a temporary definition, so a refused row changes neither the table nor the
// collection. The name is trimmed and put in capitals first: " depth " is tested and stored as
// "DEPTH". A reserved name is refused here, whereas FrameIsValid only warns about it.
void TQFRM_FieldDefs_LocStrs::Grid_RecordValidate(TQClass_Record* ARecord, TTQ_ValidInfo& AValidInfo) {
    if (!ARecord) return;
    const QString Name = ARecord->GetValue(NameField).trimmed().toUpper();
    auto Probe = CreateRoot<TQClass_FieldDef>();
    Probe->SetField_Name(Name);
    if (!Probe->IsValidFieldName()) {
        AValidInfo.IsValid = false;
        AValidInfo.InFieldIndex = NameField;
        AValidInfo.ErrorMessage = GetTextFmt(8616, {Name});
        return;
    }
    if (Probe->HasReservedNameObject()) {
        AValidInfo.IsValid = false;
        AValidInfo.InFieldIndex = NameField;
        AValidInfo.ErrorMessage = GetTextFmt(5148, {Name});
        return;
    }
    ARecord->SetValue(NameField, Name);
    ARecord->SetValue(0, Name);
    // Written back before the unit test, because that test reads the definition and not the row.
    // The definition is fetched afterwards, as this call replaces it.
    WriteBack();
    if (const TQClass_FieldDef* Def = RecordFieldDef(ARecord); Def && LacksDisplayUnits(*Def))
        MsgDlg(DisplayUnitMissingText(*Def), GetText(8369), TMsgDlgType::mtWarning);
}

// The cell holds the bits as one decimal number: "33" is 32 + 1 and opens the dialog with bits 5
// and 0 set. Text that is not a positive number opens it with no bit set. If the dialog returns
// false, AContent stays as it was.
bool TQFRM_FieldDefs_LocStrs::Grid_OptionsButton(QString& AContent) {
    bool Ok = false;
    const qlonglong Read = AContent.trimmed().toLongLong(&Ok);
    quint32 Bits = Ok && Read > 0 ? quint32(std::min<qlonglong>(Read, 0xFFFFFFFF)) : 0;
    if (!ExecuteOptionsDialog(GetText(3675), FOptionTexts, Bits)) return false;
    AContent = QString::number(Bits);
    return true;
}

void TQFRM_FieldDefs_LocStrs::Btn_DeleteClick() {
    if (EditGrid && EditGrid->FocusedQuarvoRecord()) EditGrid->DeleteRecord();
    // Here the deletion reaches the collection: the removed row's definition is no longer copied.
    WriteBack();
    // With no row left to focus, this call clears the translations and disables the buttons.
    if (EditGrid && !EditGrid->FocusedQuarvoRecord()) Grid_FocusedRecordChanged(nullptr);
}

void TQFRM_FieldDefs_LocStrs::Btn_UnitClick() {
    if (!EditGrid) return;
    TQClass_Record* Record = EditGrid->FocusedQuarvoRecord();
    // The type or decimals may have been edited since the row got the focus, so the condition is
    // evaluated again before it is relied on.
    EnableButtons(Record);
    if (!Btn_Unit->isEnabled()) return;
    // The open cell edit goes into the row first, then the rows into the collection, so that the
    // dialog starts from the current values. The definition is read only after that.
    EditGrid->PostDataEdit();
    WriteBack();
    TQClass_FieldDef* Def = RecordFieldDef(Record);
    if (!Def) return;
    TPropertyEditOptions Options;
    if (!FEditMode) Options.Include(TPropertyEditOption::tprop_ShowDisabled);
    if (!ExecutePropertiesDialog(Def, GetText(8354), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center, Options, 800,
                                 400, -1, nullptr, QEvent::None))
        return;
    // Unit and format are taken from the definition into the row before the second WriteBack;
    // otherwise the row's old values would overwrite what was entered in the dialog.
    Record->SetValue(UnitField, Def->Field_Unit());
    Record->SetValue(FmtField, Def->Field_Fmt());
    EditGrid->DataChanged();
    WriteBack();
}

// Works on a temporary definition that gets only the dictionary and the options. The choice comes
// back as its Field_Opt and goes into the row; the collection receives it with the next WriteBack.
void TQFRM_FieldDefs_LocStrs::Btn_DictionaryInputClick() {
    if (!EditGrid) return;
    TQClass_Record* Record = EditGrid->FocusedQuarvoRecord();
    if (!Record || Record->GetValue(DicField).isEmpty()) return;
    auto Probe = CreateRoot<TQClass_FieldDef>();
    Probe->SetField_Dic(Record->GetValue(DicField));
    Probe->SetField_Opt(CellNumber(Record, OptField));
    TStringList Types;
    TQClass_FieldDef::BuildDictionaryInputTypeList(Types);
    const QStringList Names = Types.ToQStringList();
    // The list counts from 0 and the input types from 1: type 3 is preselected as index 2, and
    // choosing index 2 gives type 3 again.
    int Index = int(Probe->DictionaryInputType()) - 1;
    const QPoint At = Btn_DictionaryInput->mapToGlobal(QPoint(5, Btn_DictionaryInput->height() + 5));
    if (!ExecuteChooseNameDlg(8614, Names, Index, At, this) || Index < 0) return;
    Probe->SetDictionaryInputType(TVAL_InpFldType(Index + 1));
    Record->SetValue(OptField, QString::number(Probe->Field_Opt()));
    EditGrid->DataChanged();
}

// Stops at the first field that fails, so later fields are not reported until that one is
// corrected.
bool TQFRM_FieldDefs_LocStrs::FrameIsValid(bool ShowErrorMessage) {
    WriteBack();
    TQClass_FieldDefs* Defs = FieldDefs();
    if (!Defs) return inherited::FrameIsValid(ShowErrorMessage);
    for (int i = 0; i < Defs->Count(); ++i) {
        TQClass_FieldDef* Def = Defs->FieldDef(i);
        // Put in capitals in the collection before the test, as Grid_RecordValidate does for a
        // row.
        Def->SetField_Name(Def->Field_Name().toUpper());
        if (!Def->IsValidFieldName()) {
            MsgDlg(GetTextFmt(8616, {Def->Field_Name()}), GetText(2787), TMsgDlgType::mtError);
            return false;
        }
        if (Def->HasReservedNameObject())
            MsgDlg(GetTextFmt(5148, {Def->Field_Name()}), GetText(2787), TMsgDlgType::mtWarning);
        if (LacksDisplayUnits(*Def)) {
            MsgDlg(DisplayUnitMissingText(*Def), GetText(8369), TMsgDlgType::mtError);
            return false;
        }
    }
    // Reached only when all fields passed. After a failure the collection keeps the row order and
    // the grid stays in edit mode, so that the user can go on correcting.
    SortByPosition(*Defs);
    if (EditGrid) EditGrid->EndDataEdit();
    return true;
}

void TQFRM_FieldDefs_LocStrs::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    // Kept for Btn_UnitClick, which opens its dialog with the option tprop_ShowDisabled when the
    // page is not in edit mode.
    FEditMode = EditMode;
}

} // namespace quarvo
