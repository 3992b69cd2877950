/*
 * Edits the units in which a numeric field can be shown. One frame has two grids over tables in
 * memory: the left lists the display units with decimals and default value, the right the unit
 * chosen for each unit system. The left rows go to the field's collection through WriteBack, and
 * the Build methods then read everything from the collection again, so changes must be written
 * back before a rebuild. The right grid depends on the left, because its choices are the units
 * listed there; the left is therefore built first. The second frame edits the field's own unit and
 * number format, embeds the first one and empties it when the new unit no longer fits.
 */
#include "editors/measurement/TQFRM_ParameterViews.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "definitions/TQClass_UnitSystems.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TDlgSelectUnit.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_FieldValidate.h"
#include "tables/TQClass_ParameterViews.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_ParameterViews)
QUARVO_FRAME_CLASS_IMPL(TQFRM_FieldDef_FieldUnit)

namespace {

// Column positions in the display-unit table. Records are read and written by these indexes, so
// they must match the order VUNIT, DEC, DEF of the table structure.
constexpr int VUnitField = 0;
constexpr int DecField = 1;
constexpr int DefField = 2;
// Column positions in the unit-system table, in the order in which the constructor adds its two
// fields.
constexpr int UnitSystemNameField = 0;
constexpr int UnitSymbolField = 1;
constexpr quint32 UnitSystemNameOption = 0x4000;

// The counter behind the spell-check suspension: the user's switch is kept by the first frame and given back by
// the last one, whatever order they go in.
int SpellCheckSuspensions = 0;
TQuarvoCxGridSpellCheckSwitch SuspendedSpellCheckSwitch;

// Each line: the symbol, a tab, its long name.
void AddUnitLine(TStringList& AItems, const QString& ASymbol) {
    // Without a unit system the symbol serves as its own long name, so "ft" becomes "ft", a tab
    // and "ft" again.
    const QString Long = QuarvoUnitSystem ? QuarvoUnitSystem->GetUnitSymbolLongname(
                                                ASymbol, TBuildLocalizeStringType::BuildLocalizeUIString,
                                                TResourceLanguage::gstr_automatic)
                                          : ASymbol;
    AItems.Add(ASymbol + QLatin1Char('\t') + Long);
}

} // namespace

struct TQFRM_ParameterViews::TSpellCheckSuspension {
    // Only the step from 0 to 1 saves the switch. A second frame raises the counter to 2 and must
    // not save, since it would keep the replacement that returns false instead of the user's
    // switch. On the way down, 2 to 1 changes nothing and 1 to 0 restores it.
    TSpellCheckSuspension() {
        if (SpellCheckSuspensions++ == 0) {
            SuspendedSpellCheckSwitch = QuarvoCxGridSpellCheckOn;
            QuarvoCxGridSpellCheckOn = [] { return false; };
        }
    }
    ~TSpellCheckSuspension() {
        if (--SpellCheckSuspensions == 0) {
            QuarvoCxGridSpellCheckOn = SuspendedSpellCheckSwitch;
            SuspendedSpellCheckSwitch = nullptr;
        }
    }
};

// The result only says whether the field has a unit to check: false for a field that is not a
// double, with image and hint left as they were. A bad unit still returns true and shows in image
// 420 and the hint.
bool UnitValidationImage(const TQClass_FieldDef& AField, const QString& AText, int& AImageIndex, QString& AHint) {
    if (AField.FieldTypeType() != TQuarvoFieldType::quarft_Double) return false;
    const QString Unit = Trim(AText);
    AImageIndex = 364;
    AHint.clear();
    if (!QuarvoUnitSystem || !QuarvoUnitSystem->UnitExist(Unit)) {
        AImageIndex = 420;
        AHint = GetText(8372);
    }
    const TQClass_ParameterViews* Views = AField.Field_ParameterViews();
    // Runs even after the first check has failed, and its hint then replaces the earlier one. With
    // the display units ft and m, a unit that does not convert to them gets a hint listing "ft,
    // m". An empty collection sets no such condition.
    if (Views && Views->Count() > 0 && !Views->IsConvertable(Unit)) {
        TStringList Symbols;
        Views->GetSymbolList(Symbols);
        QStringList Parts;
        for (int i = 0; i < Symbols.Count(); ++i) Parts << Symbols.Strings(i);
        AImageIndex = 420;
        AHint = Format(GetText(8379), {Parts.join(QStringLiteral(", "))});
    }
    return true;
}

// ---- TQFRM_ParameterViews ----

TQFRM_ParameterViews::TQFRM_ParameterViews(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")), pan_Units(NamedPanel(FramePanel, "pan_Units")),
      lbl_Units(new TQuarvoLabel(pan_Units)), pan_Buttons(NamedPanel(pan_Units, "pan_Buttons")),
      Btn_Add(new TQuarvoSpeedButton(pan_Buttons)), Btn_Delete(new TQuarvoSpeedButton(pan_Buttons)),
      pan_GridUnits(NamedPanel(pan_Units, "pan_GridUnits", true)), pan_UnitSystems(NamedPanel(FramePanel, "pan_UnitSystems")),
      lbl_UnitSystems(new TQuarvoLabel(pan_UnitSystems)),
      pan_GridUnitSystems(NamedPanel(pan_UnitSystems, "pan_GridUnitSystems", true)),
      FTableUnits(CreateRoot<TQClass_Table>()), FTableUnitSystems(CreateRoot<TQClass_Table>()),
      FOldEditSpellChecker(std::make_unique<TSpellCheckSuspension>()) {
    SetAlignClient(true);
    lbl_Units->setObjectName(QStringLiteral("lbl_Units"));
    lbl_UnitSystems->setObjectName(QStringLiteral("lbl_UnitSystems"));
    Btn_Add->setObjectName(QStringLiteral("Btn_Add"));
    Btn_Delete->setObjectName(QStringLiteral("Btn_Delete"));
    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* Columns = new QHBoxLayout(FramePanel);
    Columns->setContentsMargins(0, 0, 0, 0);
    Columns->setSpacing(0);
    Columns->addWidget(pan_Units);
    Columns->addWidget(pan_UnitSystems, 1);
    // A starting width; SetUnitsGridRight can replace it.
    pan_Units->setFixedWidth(260);
    auto* UnitsLayout = new QGridLayout(pan_Units);
    UnitsLayout->setContentsMargins(0, 0, 0, 0);
    UnitsLayout->addWidget(lbl_Units, 0, 0);
    UnitsLayout->addWidget(pan_GridUnits, 1, 0);
    UnitsLayout->addWidget(pan_Buttons, 1, 1);
    UnitsLayout->setRowStretch(1, 1);
    UnitsLayout->setColumnStretch(0, 1);
    auto* ButtonsLayout = new QVBoxLayout(pan_Buttons);
    ButtonsLayout->setContentsMargins(2, 15, 2, 6);
    ButtonsLayout->addWidget(Btn_Add);
    ButtonsLayout->addWidget(Btn_Delete);
    ButtonsLayout->addStretch();
    auto* SystemsLayout = new QVBoxLayout(pan_UnitSystems);
    SystemsLayout->setContentsMargins(0, 0, 0, 0);
    SystemsLayout->addWidget(lbl_UnitSystems);
    SystemsLayout->addWidget(pan_GridUnitSystems, 1);

    Btn_Add->SetImageIndex(154);
    Btn_Delete->SetImageIndex(93);
    lbl_Units->SetCaption(GetTextColon(8354));
    lbl_UnitSystems->SetCaption(GetTextColon(8639));
    Btn_Add->setEnabled(SystemObjectsMayChange());
    Btn_Delete->setEnabled(SystemObjectsMayChange());
    connect(Btn_Add, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_AddClick(); }); });
    connect(Btn_Delete, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteClick(); }); });

    // The display-unit table of the built-in structure, and the unit-system table.
    if (const TQClass_TableStructure* Structure = GetSystemStructure(QStringLiteral("PARAMVIEW")))
        FTableUnits->TableStructure()->AssignClass(Structure);
    else {
        // Builds the same three columns when the system structure is not available. The order of
        // the calls has to follow VUnitField, DecField and DefField.
        TQClass_FieldDefs* Defs = FTableUnits->TableStructure()->GetFieldDefs();
        Defs->AddField(QStringLiteral("VUNIT"), QStringLiteral("C"), 15, 0, 1, 160, quint16(8369))
            ->SetField_Dic(ConvertibleUnitsDictionary);
        Defs->AddField(QStringLiteral("DEC"), QStringLiteral("N"), 4, 0, 2, 0, quint16(7086));
        Defs->AddField(QStringLiteral("DEF"), QStringLiteral("C"), 20, 0, 3, 0, quint16(7786));
    }
    TQClass_FieldDefs* Systems = FTableUnitSystems->TableStructure()->GetFieldDefs();
    Systems->AddField(QStringLiteral("unitsystemname"), QStringLiteral("C"), 200, 0, 0, UnitSystemNameOption,
                      quint16(8621))
        ->SetField_Fmt(QStringLiteral("40"));
    TQClass_FieldDef* Symbol =
        Systems->AddField(QStringLiteral("unitsymbol"), QStringLiteral("C"), 200, 0, 0, 0, quint16(7182));
    Symbol->SetField_Fmt(QStringLiteral("10"));
    // Ties the cell to the list made by BuildDisplayUnitsDictionary, which is renewed with each
    // rebuild of this grid.
    Symbol->SetField_Dic(DisplayUnitsDictionary);
    // Leaving the unit-system grid posts the row being edited, so that a chosen unit is not lost with the frame.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* AOld, QWidget* ANow) {
        QWidget* Grid = FQuarvoCxGridUnitSystems;
        // Goes on only when the focus really leaves the grid: the old widget lies inside it and
        // the new one is outside or null, as when the application loses the focus. Moving between
        // two cell editors of the grid posts nothing.
        if (!Grid || !AOld || !Grid->isAncestorOf(AOld) || (ANow && Grid->isAncestorOf(ANow))) return;
        GuardedCall([&] { FQuarvoCxGridUnitSystems->PostDataEdit(); });
    });
    // The grid callbacks return early while this flag is set, so it is cleared last.
    FInSetup = false;
}

TQFRM_ParameterViews::~TQFRM_ParameterViews() {
    GuardedCall([&] {
        // The open cell is ended first, so that its text is in the table when WriteBack copies the
        // rows. The bound collection must still exist at this point.
        if (FQuarvoCxGridUnits) FQuarvoCxGridUnits->EndDataEdit();
        WriteBack();
    });
    // Nothing is rebuilt any more.
    FInSetup = true;
    // The grids were initialised with plain pointers to the two tables, so they go here in the
    // body, before the members that own the tables are destroyed.
    FreeUnitsGrid();
    FreeUnitSystemsGrid();
}

TQClass_ParameterViews* TQFRM_ParameterViews::Views() const {
    return dynamic_cast<TQClass_ParameterViews*>(FPropQuarvo);
}

// The field whose display units are edited; null when nothing is bound or the collection has no
// such parent.
TQClass_FieldDef* TQFRM_ParameterViews::OwnerField() const {
    return Views() ? Views()->GetParentClass<TQClass_FieldDef>() : nullptr;
}

void TQFRM_ParameterViews::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Has to be set before the grid is built, since BuildUnitsGrid shows the DEF column only for a
    // measurement parameter.
    FIsMeasurementParameter = Views() && Views()->GetParentClass<TQClass_MeasurementDataType>() != nullptr;
    BuildUnitsGrid();
    BuildUnitSystemsGrid();
}

void TQFRM_ParameterViews::SetupEdits() {
    // The order matters: this call refills FTableUnits, from which the second one takes the units
    // offered for the unit systems.
    BuildUnitsGrid();
    BuildUnitSystemsGrid();
}

// Makes the collection match the left table: rows update their view or get a new one, and views
// without a row are freed. Sample rows of the help mode are never written.
void TQFRM_ParameterViews::WriteBack() {
    TQClass_ParameterViews* Collection = Views();
    if (!Collection || FIsHelp) return;
    std::vector<TQClass_ParameterView*> Kept;
    for (int r = 0; r < FTableUnits->RecordCount(); ++r) {
        TQClass_Record* Record = FTableUnits->GetRecord(r);
        auto* View = static_cast<TQClass_ParameterView*>(Record->QuarvoTag);
        // The tag links a row to its view. A row added in the grid has none, and a tagged view may
        // have left the collection meanwhile, so membership is tested before the view is used.
        if (!View || Collection->IndexOf(View) < 0) {
            View = Collection->AddClassToCollection<TQClass_ParameterView>();
            Record->QuarvoTag = View;
        }
        View->SetUnitSymbol(Record->GetValue(VUnitField));
        bool Ok = false;
        const int Decimals = Record->GetValue(DecField).toInt(&Ok);
        // Text that is no integer, an empty cell included, counts as 4 decimals.
        View->SetViewDecimals(Ok ? Decimals : 4);
        View->SetDefaultValue(Record->GetValue(DefField));
        Kept.push_back(View);
    }
    // Runs backwards because freeing an entry moves the later ones down. With ft, m, km and the
    // row of m deleted, index 2 is kept, index 1 freed and index 0 kept.
    for (int i = Collection->Count() - 1; i >= 0; --i)
        if (std::find(Kept.begin(), Kept.end(), Collection->View(i)) == Kept.end()) Collection->AtFree(i);
}

void TQFRM_ParameterViews::FreeUnitsGrid() {
    if (!FQuarvoCxGridUnits) return;
    // A pending cell edit is posted first, and so written back.
    TQuarvoCxGrid* Grid = FQuarvoCxGridUnits;
    Grid->EndDataEdit();
    // Cleared before the grid is deleted, so that a focus callback arriving during the release
    // stops at its null test.
    FQuarvoCxGridUnits = nullptr;
    Grid->ReleaseViews();
    delete Grid;
}

void TQFRM_ParameterViews::FreeUnitSystemsGrid() {
    if (!FQuarvoCxGridUnitSystems) return;
    // Unlike the units grid, a pending edit is dropped here. Posting it would queue
    // PostUnitSystemRow for a row of a table that is about to be refilled.
    FQuarvoCxGridUnitSystems->CancelDataEdit(true);
    FQuarvoCxGridUnitSystems->ReleaseViews();
    delete FQuarvoCxGridUnitSystems;
    FQuarvoCxGridUnitSystems = nullptr;
}

// Offers the units convertible with the field's unit that no row uses yet, plus AUnit, the unit of
// the focused row, which would otherwise be missing from its own list. With ft, m and km
// convertible and ft and m in use, focus on m gives km and m; an empty AUnit gives km alone.
void TQFRM_ParameterViews::BuildConvertibleUnitsDictionary(const QString& AUnit) {
    const TQClass_FieldDef* Field = OwnerField();
    if (!Field || !QuarvoDictionaryRegistration) return;
    TStringList Convertible;
    if (QuarvoUnitSystem)
        QuarvoUnitSystem->GetConvertibleUnits(Convertible, Field->Field_Unit(),
                                              TBuildLocalizeStringType::BuildLocalizeUIString,
                                              TResourceLanguage::gstr_automatic);
    QStringList Used;
    for (int r = 0; r < FTableUnits->RecordCount(); ++r) Used << FTableUnits->GetRecord(r)->GetValue(VUnitField);
    TStringList Items;
    for (int i = 0; i < Convertible.Count(); ++i)
        if (!Used.contains(Convertible.Strings(i))) AddUnitLine(Items, Convertible.Strings(i));
    if (!AUnit.isEmpty()) AddUnitLine(Items, AUnit);
    QuarvoDictionaryRegistration->CreateInMemDic(ConvertibleUnitsDictionary, GetText(8369), 0, Items);
    // the code search lists these units by their symbols
    SearchCodeListMode = 1;
}

void TQFRM_ParameterViews::BuildDisplayUnitsDictionary() {
    if (!QuarvoDictionaryRegistration) return;
    TStringList Items;
    // The first choice stands for no unit. PostUnitSystemRow compares the chosen symbol with this
    // same text, so both must use text 8628.
    Items.Add(GetText(8628) + QLatin1Char('\t') + GetText(8628));
    for (int r = 0; r < FTableUnits->RecordCount(); ++r) AddUnitLine(Items, FTableUnits->GetRecord(r)->GetValue(VUnitField));
    QuarvoDictionaryRegistration->CreateInMemDic(DisplayUnitsDictionary, GetText(8639), 0, Items);
    SearchCodeListMode = 1;
}

void TQFRM_ParameterViews::BuildUnitsGrid() {
    // The old grid goes first because its view works on the table cleared next. Rows not yet in
    // the collection are lost here.
    FreeUnitsGrid();
    FTableUnits->ClearRecords();
    if (const TQClass_ParameterViews* Collection = Views()) {
        for (int i = 0; i < Collection->Count(); ++i) {
            TQClass_ParameterView* View = Collection->View(i);
            TQClass_Record* Record = FTableUnits->AppendRecord();
            Record->SetValue(VUnitField, View->UnitSymbol());
            Record->SetValue(DecField, QString::number(View->ViewDecimals()));
            Record->SetValue(DefField, View->DefaultValue());
            // Lets WriteBack update this view instead of adding another one for the row.
            Record->QuarvoTag = View;
        }
    }
    // Needs the filled table, since units already in use are left out. No row is focused yet, so
    // no unit is added back.
    BuildConvertibleUnitsDictionary(QString());
    FQuarvoCxGridUnits = new TQuarvoCxGrid(pan_GridUnits);
    FQuarvoCxGridUnits->setObjectName(QStringLiteral("FQuarvoCxGridUnits"));
    pan_GridUnits->layout()->setContentsMargins(6, 15, 0, 6);
    pan_GridUnits->layout()->addWidget(FQuarvoCxGridUnits);
    FQuarvoCxGridUnits->setEnabled(SystemObjectsMayChange());
    TQuarvoCxTableView* View = FQuarvoCxGridUnits->QuarvoRootLevelView();
    View->Initialize(FTableUnits.get(), true);
    View->SetColumnVisible(QStringLiteral("DEF"), FIsMeasurementParameter);
    // Limits the decimals to 0 to 15, the same range as the field's own decimals in the other
    // frame.
    if (TQClass_FieldValidate* Range = FTableUnits->TableStructure()->GetFieldDefs()->FieldDef(DecField)->ValidateOptions()) {
        Range->SetValidateType(TVAL_VType::VRangeV);
        Range->SetValidateRangeMin(0);
        Range->SetValidateRangeMax(15);
    }
    FQuarvoCxGridUnits->WithoutCustomization();
    FQuarvoCxGridUnits->QGrid_OnFocusedRecordChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int) {
        if (FInSetup || !FQuarvoCxGridUnits) return;
        // The list depends on the focused row, because each row may keep its own unit but not take
        // one used by another.
        const TQClass_Record* Record = FQuarvoCxGridUnits->FocusedQuarvoRecord();
        BuildConvertibleUnitsDictionary(Record ? Record->GetValue(VUnitField) : QString());
    };
    FQuarvoCxGridUnits->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int FieldIndex,
                                                             TQClass_IDList&, TQClass_IDList&, QString&) {
        if (FInSetup) return;
        WriteBack();
        // Only a changed unit alters the choices on the right; decimals and default value do not.
        // The rebuild can run at once because the grid that reports the change is the other one.
        if (FieldIndex == VUnitField) BuildUnitSystemsGrid();
    };
    FQuarvoCxGridUnits->QGrid_OnCellValidate = [](TQuarvoCxTableView*, TQClass_Record*, int FieldIndex,
                                                  const QString& CellText, TDateTime, TTQ_ValidInfo& ValidInfo) {
        // An empty default value is allowed; other text must be readable as a number, so "abc" is
        // refused with message 6064.
        if (FieldIndex != DefField || Trim(CellText).isEmpty()) return;
        double Value = 0;
        if (!TryStrToFloat(Trim(CellText), Value)) {
            ValidInfo.IsValid = false;
            ValidInfo.ErrorMessage = GetText(6064);
        }
    };
    QHeaderView* Header = View->MainView()->horizontalHeader();
    Header->resizeSections(QHeaderView::ResizeToContents);
    FQuarvoCxGridUnits->show();
    FQuarvoCxGridUnits->BeginDataEdit();
}

void TQFRM_ParameterViews::FillUnitSystemsTable() {
    FTableUnitSystems->ClearRecords();
    FUnitSystemGUIDs.clear();
    const TQClass_UnitSystems* Systems = QuarvoUnitSystemsHolder ? QuarvoUnitSystemsHolder->UnitSystems() : nullptr;
    // Starts at 1, so the entry at index 0 gets no row.
    for (int i = 1; Systems && i < Systems->Count(); ++i) {
        const TQClass_UnitSystem* System = Systems->UnitSystem(i);
        if (!System) continue;
        TQClass_Record* Record = FTableUnitSystems->AppendRecord();
        Record->SetValue(UnitSystemNameField, System->CurrentName());
        // In help mode only the US customary system shows a sample unit. Otherwise the unit comes
        // from the collection, or is the text for no unit while nothing is bound.
        Record->SetValue(UnitSymbolField, FIsHelp ? (System->GUID() == UnitSystemGUID_USCustomary ? QStringLiteral("ft")
                                                                                                   : QString())
                                          : Views() ? Views()->GetUnitSymbolByUnitSystemGUID(System->GUID())
                                                    : GetText(8628));
        // Kept in step with the rows, because skipped entries make row and system index differ:
        // with systems 1 and 3 present and 2 null, row 0 belongs to system 1 and row 1 to system
        // 3.
        FUnitSystemGUIDs.push_back(System->GUID());
    }
}

void TQFRM_ParameterViews::BuildUnitSystemsGrid() {
    FreeUnitSystemsGrid();
    // Reads the units from FTableUnits, so that table has to be up to date before this grid is
    // built.
    BuildDisplayUnitsDictionary();
    FillUnitSystemsTable();
    FQuarvoCxGridUnitSystems = new TQuarvoCxGrid(pan_GridUnitSystems);
    FQuarvoCxGridUnitSystems->setObjectName(QStringLiteral("FQuarvoCxGridUnitSystems"));
    pan_GridUnitSystems->layout()->setContentsMargins(0, 15, 6, 6);
    pan_GridUnitSystems->layout()->addWidget(FQuarvoCxGridUnitSystems);
    FQuarvoCxGridUnitSystems->setEnabled(SystemObjectsMayChange());
    FQuarvoCxGridUnitSystems->QuarvoRootLevelView()->Initialize(FTableUnitSystems.get(), true);
    FQuarvoCxGridUnitSystems->WithoutCustomization();
    // The rows stand for the unit systems themselves. Adding or removing one would also break the
    // match between row numbers and FUnitSystemGUIDs.
    const auto Refuse = [](TObject*, TQClass_Table*, TQClass_Record*, bool& Allow) { Allow = false; };
    FQuarvoCxGridUnitSystems->QGrid_OnBeforeInsertRecord = Refuse;
    FQuarvoCxGridUnitSystems->QGrid_OnBeforeDeleteRecord = Refuse;
    FQuarvoCxGridUnitSystems->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record* Record,
                                                          TQuarvoRecord_PostType) {
        if (FInSetup || !Record) return;
        // Only the row number is handed to the queued call, not the record, which a rebuild in
        // between could remove. The call is dropped if the frame is destroyed first.
        for (int r = 0; r < FTableUnitSystems->RecordCount(); ++r)
            if (FTableUnitSystems->GetRecord(r) == Record) {
                // The grid that posts is rebuilt: that happens after the post has finished.
                QMetaObject::invokeMethod(this, [this, r] { GuardedCall([&] { PostUnitSystemRow(r); }); },
                                          Qt::QueuedConnection);
                return;
            }
    };
    FQuarvoCxGridUnitSystems->show();
    FQuarvoCxGridUnitSystems->BeginDataEdit();
}

// Runs after the post, when the table may have been refilled or the binding changed; a row number
// outside the table or the GUID list is therefore ignored.
void TQFRM_ParameterViews::PostUnitSystemRow(int ARow) {
    TQClass_ParameterViews* Collection = Views();
    if (!Collection || ARow < 0 || ARow >= FTableUnitSystems->RecordCount() || ARow >= int(FUnitSystemGUIDs.size()))
        return;
    // Brings the left rows into the collection first, so that the assignment works on the current
    // units and the rebuild below loses nothing.
    WriteBack();
    const QString Symbol = FTableUnitSystems->GetRecord(ARow)->GetValue(UnitSymbolField);
    // A reference into the list that BuildUnitSystemsGrid clears, so it may be used only before
    // the rebuild.
    const QString& GUID = FUnitSystemGUIDs[size_t(ARow)];
    if (Symbol == GetText(8628))
        Collection->DeleteUnitSystem(GUID);
    else
        Collection->SetUnitSystem(Symbol, GUID);
    BuildUnitsGrid();
    BuildUnitSystemsGrid();
}

void TQFRM_ParameterViews::Btn_AddClick() {
    TQClass_FieldDef* Field = OwnerField();
    if (!Field || !Views()) return;
    // An empty symbol means that no further unit is free; the message then names the group of the
    // field's unit.
    const QString Symbol = Field->GetFirstFreeUnitSymbol();
    if (Symbol.isEmpty()) {
        const QString Group = QuarvoUnitSystem ? QuarvoUnitSystem->GetUnitsGroupName(Field->Field_Unit()) : QString();
        MsgDlg(Format(GetText(8657), {Group}), GetText(2787), TMsgDlgType::mtError);
        return;
    }
    // Saves the current rows before the new view is added, because the rebuild reads only the
    // collection. The new view gets just its symbol here.
    WriteBack();
    Views()->AddClassToCollection<TQClass_ParameterView>()->SetUnitSymbol(Symbol);
    BuildUnitsGrid();
    BuildUnitSystemsGrid();
}

void TQFRM_ParameterViews::Btn_DeleteClick() {
    if (!FQuarvoCxGridUnits) return;
    const int Index = FQuarvoCxGridUnits->FocusedQuarvoRecordIndex();
    if (Index < 0 || Index >= FTableUnits->RecordCount()) return;
    // The open edit may belong to the row being deleted, so it is dropped, not posted. The row
    // number was taken before that.
    FQuarvoCxGridUnits->CancelDataEdit(false);
    FTableUnits->DeleteRecord(Index);
    // The deleted row no longer names its view, so this call frees it in the collection.
    WriteBack();
    BuildUnitsGrid();
    BuildUnitSystemsGrid();
}

// Empties the list when the field's unit no longer converts to it. With no rows left, WriteBack
// keeps no view and frees the whole collection.
void TQFRM_ParameterViews::DeleteParameterRecords() {
    if (FQuarvoCxGridUnits) FQuarvoCxGridUnits->CancelDataEdit(false);
    while (FTableUnits->RecordCount() > 0) FTableUnits->DeleteRecord(0);
    WriteBack();
    BuildUnitsGrid();
    BuildUnitSystemsGrid();
}

void TQFRM_ParameterViews::SetUnitsGridRight(int ARight) {
    // ARight is the right edge wanted for the grid; the button column is added and 2 pixels are
    // taken off. An edge of 200 with buttons 30 wide gives 228.
    pan_Units->setFixedWidth(ARight + pan_Buttons->sizeHint().width() - 2);
}

void TQFRM_ParameterViews::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Set before the table is cleared and the grid freed: with help mode on, WriteBack then
    // returns at once and cannot empty a bound collection. FillUnitSystemsTable also reads it for
    // its sample.
    FIsHelp = HelpCtrlClassMode;
    FTableUnits->ClearRecords();
    FreeUnitsGrid();
    TQClass_Record* Sample = FTableUnits->AppendRecord();
    Sample->SetValue(VUnitField, QStringLiteral("ft"));
    Sample->SetValue(DecField, QStringLiteral("2"));
    FQuarvoCxGridUnits = new TQuarvoCxGrid(pan_GridUnits);
    pan_GridUnits->layout()->addWidget(FQuarvoCxGridUnits);
    FQuarvoCxGridUnits->QuarvoRootLevelView()->Initialize(FTableUnits.get(), true);
    FQuarvoCxGridUnits->QuarvoRootLevelView()->SetColumnVisible(QStringLiteral("DEF"), false);
    FQuarvoCxGridUnits->show();
    BuildUnitSystemsGrid();
}

// ---- TQFRM_FieldDef_FieldUnit ----

TQFRM_FieldDef_FieldUnit::TQFRM_FieldDef_FieldUnit(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")), lbl_Unit(new TQuarvoLabel(FramePanel)),
      tbx_Unit(new TQuarvoButtonEdit(FramePanel)), lbl_Decimals(new TQuarvoLabel(FramePanel)),
      Ed_Decimals(new TQuarvoSpinEdit(FramePanel)), lbl_MaxDigits(new TQuarvoLabel(FramePanel)),
      Ed_MaxDigits(new TQuarvoSpinEdit(FramePanel)), pan_ParameterViews(NamedPanel(FramePanel, "pan_ParameterViews", true)),
      ParameterViewsFrame(nullptr) {
    SetAlignClient(true);
    lbl_Unit->setObjectName(QStringLiteral("lbl_Unit"));
    tbx_Unit->setObjectName(QStringLiteral("tbx_Unit"));
    lbl_Decimals->setObjectName(QStringLiteral("lbl_Decimals"));
    Ed_Decimals->setObjectName(QStringLiteral("Ed_Decimals"));
    lbl_MaxDigits->setObjectName(QStringLiteral("lbl_MaxDigits"));
    Ed_MaxDigits->setObjectName(QStringLiteral("Ed_MaxDigits"));
    lbl_Unit->SetCaption(GetTextColon(8628));
    lbl_Decimals->SetCaption(GetTextColon(7086));
    lbl_MaxDigits->SetCaption(GetTextColon(6005));
    tbx_Unit->setMaxLength(40);
    tbx_Unit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    // Called with the edit's text to choose image and hint; the same call decides whether the
    // display units are visible.
    tbx_Unit->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& AText, int& AImageIndex, QString& AHint) {
            OnValidateField_Unit(AText, AImageIndex, AHint);
        });
    for (TQuarvoSpinEdit* Spin : {Ed_Decimals, Ed_MaxDigits}) {
        Spin->SetSpinValueType(TQuarvoSpinValueType::vtInteger);
        Spin->SetMinValue(0);
        Spin->SetIncrement(1);
        Spin->setFixedWidth(60);
    }
    Ed_Decimals->SetMaxValue(15);
    Ed_MaxDigits->SetMaxValue(20);

    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* Layout = new QGridLayout(FramePanel);
    Layout->setHorizontalSpacing(10);
    Layout->addWidget(lbl_Unit, 0, 0);
    Layout->addWidget(tbx_Unit, 0, 1);
    Layout->addWidget(lbl_Decimals, 0, 2);
    Layout->addWidget(Ed_Decimals, 0, 3);
    Layout->addWidget(lbl_MaxDigits, 1, 2);
    Layout->addWidget(Ed_MaxDigits, 1, 3);
    Layout->addWidget(pan_ParameterViews, 2, 0, 1, 4);
    Layout->setRowStretch(2, 1);
    // The cast relies on the class requested in the same call.
    ParameterViewsFrame = static_cast<TQFRM_ParameterViews*>(
        CreateSubFrame(TQFRM_ParameterViews::Class(), pan_ParameterViews, QStringLiteral("ParameterViewsFrame"), 0, 0));
    pan_ParameterViews->layout()->addWidget(ParameterViewsFrame);

    connect(tbx_Unit, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            // The unit is stored first, so whatever DoChange notifies finds the new unit in the
            // field and unsuitable display units already gone.
            tbx_UnitChange();
            tbx_Unit->Notify()->DoChange(tbx_Unit->text());
        });
    });
    connect(tbx_Unit, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { tbx_UnitButtonClick(); }); });
    connect(Ed_Decimals, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            // Written to the field with each change of the text, except while the frame itself
            // fills the edit.
            if (!FInSetup && Field()) Field()->SetField_FmtDecimals(Ed_Decimals->CheckedIntValue());
        });
    });
    connect(Ed_MaxDigits, &QLineEdit::textChanged, this, [this] {
        GuardedCall([&] {
            if (!FInSetup && Field()) Field()->SetField_FmtMaxDigits(Ed_MaxDigits->CheckedIntValue());
        });
    });
    FInSetup = false;
}

// Null in help mode even when a field is bound, which keeps the sample values away from it: the
// handlers store nothing without a field.
TQClass_FieldDef* TQFRM_FieldDef_FieldUnit::Field() const {
    return FIsHelp ? nullptr : dynamic_cast<TQClass_FieldDef*>(FPropQuarvo);
}

void TQFRM_FieldDef_FieldUnit::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The embedded frame gets the field's collection, not the field; it finds the field again as
    // the collection's parent.
    if (TQClass_FieldDef* F = Field()) ParameterViewsFrame->SetPropertyClassObject(F->Field_ParameterViews(), AParentFrameHandler);
}

void TQFRM_FieldDef_FieldUnit::SetupEdits() {
    TQClass_FieldDef* F = Field();
    if (!F) return;
    FInSetup = true;
    // An exception must not leave FInSetup set, or the edits would ignore all later input. It is
    // cleared and the exception passed on.
    try {
        tbx_Unit->setText(F->Field_Unit());
        Ed_Decimals->SetIntValue(F->Field_FmtDecimals());
        Ed_MaxDigits->SetIntValue(F->Field_FmtMaxDigits());
        ParameterViewsFrame->SetupEdits();
        // Setting a text equal to the old one emits no textChanged, so the notification is made
        // explicitly for the newly shown field.
        tbx_Unit->Notify()->DoChange(tbx_Unit->text());
        EnableEdits();
    } catch (...) {
        FInSetup = false;
        throw;
    }
    FInSetup = false;
}

void TQFRM_FieldDef_FieldUnit::EnableEdits() {
    const TQClass_FieldDef* F = Field();
    // Editable only where system objects may change and the field belongs to an object type
    // definition or a data sequence type. Without a field the edits are disabled.
    const bool Enabled = F && SystemObjectsMayChange() &&
                         (F->GetParentClass<TQClass_ObjectTypeDefinitionsHolder>() ||
                          F->GetParentClass<TQClass_DataSequenceType>());
    for (QWidget* W : {static_cast<QWidget*>(tbx_Unit), static_cast<QWidget*>(Ed_Decimals),
                       static_cast<QWidget*>(Ed_MaxDigits)})
        W->setEnabled(Enabled);
}

void TQFRM_FieldDef_FieldUnit::tbx_UnitChange() {
    TQClass_FieldDef* F = Field();
    if (FInSetup || !F) return;
    F->SetField_Unit(Trim(tbx_Unit->text()));
    // Tested after the new unit is stored. Display units that still convert, as from m to km, are
    // kept; otherwise their rows are deleted.
    if (!F->Field_ParameterViews()->IsConvertable(F->Field_Unit())) ParameterViewsFrame->DeleteParameterRecords();
}

void TQFRM_FieldDef_FieldUnit::tbx_UnitButtonClick() {
    const TQClass_FieldDef* F = Field();
    if (!F || F->FieldTypeType() != TQuarvoFieldType::quarft_Double) return;
    const QString Symbol = ExecuteSelectUnitDialog(QString());
    // Setting the text takes the same path as typing, so nothing is stored here. An empty symbol
    // from the dialog leaves the unit as it is.
    if (!Symbol.isEmpty()) tbx_Unit->setText(Symbol);
}

void TQFRM_FieldDef_FieldUnit::OnValidateField_Unit(const QString& AText, int& AImageIndex, QString& AHint) {
    if (FIsHelp) {
        AImageIndex = 364;
        return;
    }
    const TQClass_FieldDef* F = Field();
    if (!F || !UnitValidationImage(*F, AText, AImageIndex, AHint)) {
        pan_ParameterViews->setVisible(false);
        return;
    }
    // UnitValidationImage also returns true for an unknown unit, so its existence is asked again;
    // the display units are shown only for one the unit system knows.
    pan_ParameterViews->setVisible(QuarvoUnitSystem && QuarvoUnitSystem->UnitExist(Trim(AText)));
}

void TQFRM_FieldDef_FieldUnit::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // From here on Field() returns null, so the sample unit, decimals and digits below cannot
    // reach a bound field.
    FIsHelp = true;
    FInSetup = true;
    tbx_Unit->setText(QStringLiteral("m"));
    Ed_Decimals->setText(QStringLiteral("2"));
    Ed_MaxDigits->setText(QStringLiteral("4"));
    FInSetup = false;
}

} // namespace quarvo
