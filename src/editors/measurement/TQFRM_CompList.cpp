/*
 * Edits a comparison list of a measurement data type: one frame for the list with its name, texts
 * and value grid, one for a single value. The grid works on a table, FTable, not on the list
 * object: BuildValueList fills the table from CompListFields and WriteBack copies it back. Adding,
 * editing and moving a value therefore write back first, change the collection and then rebuild
 * the table, so that both keep the same rows in the same order. New and edited values live in a
 * separate object until the properties dialog is confirmed. FInSetup mutes the change handlers
 * while code fills the edits.
 */
#include "editors/measurement/TQFRM_CompList.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/Format.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlgSelectUserEditUnit.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQfrm_CompListField)
QUARVO_FRAME_CLASS_IMPL(TQFRM_CompList)

namespace {

// Passed to PropertyChange whenever the list name may be different: after typing in the name edit
// and after an import.
constexpr quint16 ListNameChangeCode = 208;
// Shared by the import and the export dialog.
const QString CompareListsKey = QStringLiteral("MeasurementCompareLists");

QString CompareListFilter() {
    return GetText(7379) + QStringLiteral(" (*.txt)|*.txt");
}

// Shows the message first and then puts the focus on the edit at fault. The result is always
// false, so that FrameIsValid can return the call directly.
bool FieldError(quint16 AText, QWidget* AFocus) {
    MsgDlg(GetText(AText), GetText(6926), TMsgDlgType::mtError);
    AFocus->setFocus();
    return false;
}

} // namespace

// ---- TQfrm_CompListField ----

TQfrm_CompListField::TQfrm_CompListField(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")), lbl_LongName(new TQuarvoLabel(FramePanel)),
      tbx_FieldLong(new TQuarvoEdit(FramePanel)), lbl_FieldName(new TQuarvoLabel(FramePanel)),
      tbx_FieldName(new TQuarvoButtonEdit(FramePanel)), lbl_CompValue(new TQuarvoLabel(FramePanel)),
      tbx_CompValue(new TQuarvoEdit(FramePanel)), lbl_Decimals(new TQuarvoLabel(FramePanel)),
      tbx_Decimals(new TQuarvoSpinEdit(FramePanel)), lbl_FieldUnit(new TQuarvoLabel(FramePanel)),
      tbx_FieldUnit(new TQuarvoButtonEdit(FramePanel)) {
    SetAlignClient(true);
    resize(241, 154);
    const std::pair<QWidget*, const char*> Names[] = {{tbx_FieldLong, "tbx_FieldLong"}, {tbx_FieldName, "tbx_FieldName"},
                                                      {tbx_CompValue, "tbx_CompValue"}, {tbx_Decimals, "tbx_Decimals"},
                                                      {tbx_FieldUnit, "tbx_FieldUnit"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* Grid = new QGridLayout(FramePanel);
    const std::pair<TQuarvoLabel*, QWidget*> Rows[] = {{lbl_LongName, tbx_FieldLong}, {lbl_FieldName, tbx_FieldName},
                                                       {lbl_CompValue, tbx_CompValue}, {lbl_Decimals, tbx_Decimals},
                                                       {lbl_FieldUnit, tbx_FieldUnit}};
    // Counts the rows while they are added. After the five pairs it is 5, the empty row below
    // them, which gets the stretch and so takes the spare height.
    int Row = 0;
    for (const auto& [Label, Edit] : Rows) {
        Grid->addWidget(Label, Row, 0);
        Grid->addWidget(Edit, Row++, 1);
    }
    Grid->setColumnStretch(1, 1);
    Grid->setRowStretch(Row, 1);
    lbl_LongName->SetCaption(GetText(6956));
    lbl_FieldName->SetCaption(GetText(6947));
    lbl_CompValue->SetCaption(GetText(6969));
    lbl_Decimals->SetCaption(GetText(7086));
    lbl_FieldUnit->SetCaption(GetText(6968));
    tbx_FieldLong->setReadOnly(true);
    tbx_FieldUnit->setReadOnly(true);
    tbx_Decimals->SetMinValue(0);
    tbx_Decimals->SetMaxValue(15);
    tbx_FieldName->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    tbx_FieldUnit->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // Image -1 with an empty hint stands for a valid number, image 93 with a hint for anything
    // else. The test is the one FrameIsValid uses, so the mark and the final check agree.
    tbx_CompValue->Notify()->SetOnRefreshValidationImage([this](QWidget*, const QString&, int& I, QString& H) {
        const bool Valid = ValueTextIsValid();
        I = Valid ? -1 : 93;
        H = Valid ? QString() : GetText(6927);
    });

    // textChanged also fires when code calls setText, hence the FInSetup test; without it, filling
    // the edits would write the texts straight back into the value.
    connect(tbx_FieldName, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { tbx_FieldNameChange(); });
    });
    connect(tbx_FieldName, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { tbx_FieldNameButtonClick(); }); });
    connect(tbx_CompValue, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { tbx_CompValueChange(); });
    });
    connect(tbx_Decimals, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { tbx_DecimalsChange(); });
    });
    connect(tbx_FieldUnit, &TQuarvoButtonEdit::ButtonClick, this,
            [this] { GuardedCall([&] { tbx_FieldUnitButtonClick(); }); });
    // The edits exist and are connected; from here on a change counts as user input.
    FInSetup = false;
}

// Null when no object is set or it is of another class; the methods of this frame test for that
// before they use it.
TQClass_CompListField* TQfrm_CompListField::Field() const {
    return dynamic_cast<TQClass_CompListField*>(FPropQuarvo);
}

bool TQfrm_CompListField::ValueTextIsValid() const {
    return IsLocaleNumberText(Trim(tbx_CompValue->text()));
}

// Copies the value object into the edits. The guard resets FInSetup on every way out, also on an
// exception; if it stayed set, later typing would be ignored.
void TQfrm_CompListField::SetupEdits() {
    TQClass_CompListField* F = Field();
    if (!F) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    tbx_FieldLong->setText(F->FieldLong());
    tbx_FieldName->setText(F->FieldName());
    // A negative number of decimals is shown as 0. The decimals shape only the text: with 2
    // decimals a value of 1.256 appears as 1.26, while the object keeps 1.256 because the change
    // handlers are muted here.
    const int Decimals = std::max(F->Decimals(), 0);
    // in the user's number format, which the value edit reads back
    tbx_CompValue->setText(PointToDecimalSeparator(FloatToStrFixedPoint(F->Value(), Decimals)));
    tbx_Decimals->setText(QString::number(Decimals));
    tbx_FieldUnit->setText(F->FieldUnitSymbol());
    // setText emits no textChanged when the text is the same as before, so the notifier is called
    // explicitly with the current text.
    tbx_CompValue->Notify()->DoChange(tbx_CompValue->text());
}

// The object gets the name trimmed and in capitals, \" ph \" as \"PH\", while the edit keeps what
// was typed. Later checks read the name from the object.
void TQfrm_CompListField::tbx_FieldNameChange() {
    if (Field()) Field()->SetFieldName(Trim(tbx_FieldName->text()).toUpper());
}

// Lets the user pick one of the data type's parameters and takes over its decimals, name and unit
// together. Without a data type above the value, with an empty choice or with an unknown name
// nothing changes.
void TQfrm_CompListField::tbx_FieldNameButtonClick() {
    TQClass_CompListField* F = Field();
    auto* Type = F ? F->GetParentClass<TQClass_MeasurementDataType>() : nullptr;
    if (!Type) return;
    const QString Name = ExecuteSimpleParameterDialog(Type, 0, GetText(5896), GetCenterPos());
    const TQClass_FieldDef* Parameter = Name.isEmpty() ? nullptr : Type->MESPARAM_DATTYPE_FindFieldDef(Name);
    if (!Parameter) return;
    F->SetDecimals(Parameter->Field_FmtDecimals());
    F->SetFieldName(Parameter->Field_Name());
    F->SetFieldUnitSymbol(Parameter->Field_Unit());
    // The setters above changed only the object; this brings the edits in line with it.
    SetupEdits();
}

void TQfrm_CompListField::tbx_CompValueChange() {
    // An unfinished number ("-", "1e") only marks the edit; Value keeps the last valid number.
    if (Field() && ValueTextIsValid()) Field()->SetValue(StrToFloat(Trim(tbx_CompValue->text())));
}

// Text that is no whole number, such as an empty edit, leaves the stored decimals alone. The value
// edit is not reformatted here; that happens at the next SetupEdits.
void TQfrm_CompListField::tbx_DecimalsChange() {
    bool Ok = false;
    const int Value = tbx_Decimals->text().toInt(&Ok);
    if (Field() && Ok) Field()->SetDecimals(Value);
}

// The unit edit is read-only and has no change handler. The dialog gets the value object itself,
// and SetupEdits then shows the unit it holds.
void TQfrm_CompListField::tbx_FieldUnitButtonClick() {
    if (!Field()) return;
    ExecuteSelectUserEditUnit(Field());
    SetupEdits();
}

// Checks in order: a readable number, a name, then the name against list and data type. The first
// failure is reported and ends the check. Without a value object there is nothing to refuse.
bool TQfrm_CompListField::FrameIsValid(bool) {
    TQClass_CompListField* F = Field();
    if (!F) return true;
    if (!ValueTextIsValid()) return FieldError(6927, tbx_CompValue);
    if (F->FieldName().isEmpty()) return FieldError(6931, tbx_FieldName);
    const auto* Type = F->GetParentClass<TQClass_MeasurementDataType>();
    const auto* List = F->GetParentClass<TQClass_CompList>();
    // Both checks inside need the parents. A new value from Btn_AddClick is created below the list
    // and can reach them; the parentless copy from EditFocusedValue skips them.
    if (Type && List) {
        // Another value of the list with that name (the edited one itself does not count).
        const TQClass_CompListField* Existing =
            List->CompListFields() ? List->CompListFields()->FIELD_Get(F->FieldName()) : nullptr;
        if (Existing && Existing != F) return FieldError(6930, tbx_FieldName);
        // The name must be a parameter of the data type the list belongs to.
        if (!Type->MESPARAM_DATTYPE_HasField(F->FieldName())) return FieldError(6932, tbx_FieldName);
    }
    return true;
}

// Fills the edits with sample contents for the help mode. FInSetup is set meanwhile, so none of
// them reaches a value object. The sample number goes through the separator conversion, because
// the validation expects the user's number format.
void TQfrm_CompListField::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    FInSetup = true;
    tbx_FieldLong->setText(GetText(7093));
    tbx_FieldName->setText(GetText(7085).toUpper());
    tbx_CompValue->setText(PointToDecimalSeparator(QStringLiteral("1.5")));
    tbx_FieldUnit->setText(QStringLiteral("mg/l"));
    tbx_Decimals->setText(QStringLiteral("4"));
    FInSetup = false;
}

// ---- TQFRM_CompList ----

TQFRM_CompList::TQFRM_CompList(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(NamedPanel(this, "FramePanel")), lbl_ListName(new TQuarvoLabel(FramePanel)),
      tbx_ListName(new TQuarvoEdit(FramePanel)), lbl_Stand(new TQuarvoLabel(FramePanel)),
      tbx_Stand(new TQuarvoEdit(FramePanel)), lbl_Short(new TQuarvoLabel(FramePanel)),
      tbx_Short(new TQuarvoEdit(FramePanel)), btn_Import(new TQuarvoButton(FramePanel)),
      btn_Export(new TQuarvoButton(FramePanel)), pan_Grid(NamedPanel(FramePanel, "pan_Grid")),
      ValueGrid(new TQuarvoCxGrid(pan_Grid)), Btn_Add(new TQuarvoSpeedButton(pan_Grid)),
      Btn_Delete(new TQuarvoSpeedButton(pan_Grid)), Btn_Up(new TQuarvoSpeedButton(pan_Grid)),
      Btn_Down(new TQuarvoSpeedButton(pan_Grid)) {
    SetAlignClient(true);
    setMinimumSize(409, 461);
    auto* FrameLayout = new QVBoxLayout(this);
    FrameLayout->setContentsMargins(0, 0, 0, 0);
    FrameLayout->addWidget(FramePanel);
    auto* Layout = new QGridLayout(FramePanel);
    Layout->addWidget(lbl_ListName, 0, 0);
    Layout->addWidget(tbx_ListName, 0, 1, 1, 2);
    Layout->addWidget(lbl_Stand, 1, 0);
    Layout->addWidget(tbx_Stand, 1, 1, 1, 2);
    Layout->addWidget(lbl_Short, 2, 0);
    Layout->addWidget(tbx_Short, 2, 1, 1, 2);
    auto* FileButtons = new QHBoxLayout;
    FileButtons->addStretch(1);
    FileButtons->addWidget(btn_Import);
    FileButtons->addWidget(btn_Export);
    Layout->addLayout(FileButtons, 3, 0, 1, 3);
    Layout->addWidget(pan_Grid, 4, 0, 1, 3);
    Layout->setRowStretch(4, 1);
    Layout->setColumnStretch(1, 1);
    auto* GridLayout = new QHBoxLayout(pan_Grid);
    GridLayout->setContentsMargins(6, 6, 0, 0);
    GridLayout->addWidget(ValueGrid, 1);
    auto* Buttons = new QVBoxLayout;
    // Image index and hint text number for each button, from top to bottom.
    for (const auto& [Button, Image, Hint] : {std::tuple{Btn_Add, 154, 4197}, std::tuple{Btn_Delete, 93, 4200},
                                              std::tuple{Btn_Up, 597, 3227}, std::tuple{Btn_Down, 162, 3228}}) {
        Button->SetImageIndex(Image);
        Button->setToolTip(GetText(quint16(Hint)));
        Buttons->addWidget(Button);
    }
    Buttons->addStretch(1);
    GridLayout->addLayout(Buttons);

    lbl_ListName->SetCaption(GetTextColon(6960));
    lbl_Stand->SetCaption(GetTextColon(6963));
    lbl_Short->SetCaption(GetTextColon(6967));
    btn_Import->setText(GetText(6510));
    btn_Export->setText(GetText(6446));
    ValueGrid->setObjectName(QStringLiteral("ValueGrid"));
    ValueGrid->WithoutCustomization();
    // A changed cell goes into the list object at once, provided the user may change system
    // objects.
    ValueGrid->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int, TQClass_IDList&,
                                                    TQClass_IDList&, QString&) {
        if (FInSetup) return;
        if (SystemObjectsMayChange()) WriteBack();
        UpdateButtons();
    };
    ValueGrid->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record*, TQuarvoRecord_PostType) {
        if (!FInSetup && SystemObjectsMayChange()) WriteBack();
    };
    // A row asked for in the grid comes only through the value dialog, once it is confirmed.
    ValueGrid->QGrid_OnBeforeInsertRecord = [this](TObject*, TQClass_Table*, TQClass_Record*, bool& Allow) {
        Allow = false;
        // Queued, so that the grid has returned from this callback before the dialog opens and
        // BuildValueList clears the table. With the frame as context object, the call is dropped
        // if the frame is destroyed first.
        if (!FInSetup)
            QMetaObject::invokeMethod(this, [this] { GuardedCall([&] { Btn_AddClick(); }); }, Qt::QueuedConnection);
    };
    // The grid may not remove rows by itself; Btn_DeleteClick deletes from the table, writes back
    // and chooses the next focus.
    ValueGrid->QGrid_OnBeforeDeleteRecord = [](TObject*, TQClass_Table*, TQClass_Record*, bool& Allow) {
        Allow = false;
    };
    ValueGrid->QGrid_OnCellDblClick = [this](TQuarvoCxTableView*, TQClass_Record*, int, const QRect&) {
        if (!FInSetup) GuardedCall([&] { EditFocusedValue(); });
    };
    ValueGrid->QGrid_OnFocusedRecordChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int) {
        UpdateButtons();
    };
    // FValuesDiffer applies to the value collection as a whole, so every cell turns red, not just
    // the ones that differ.
    ValueGrid->QGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TQClass_Record*, TQClass_FieldDef*, int, bool,
                                                TColor&, TColor& Text, QString&, TQuarvoCxFontStyles&) {
        if (FValuesDiffer) Text = RGBColor(255, 0, 0);
    };

    // The name also feeds the displayed class name, so unlike the two texts below it is announced
    // after it is stored.
    connect(tbx_ListName, &QLineEdit::textChanged, this, [this] {
        if (FInSetup || !List()) return;
        List()->SetListName(tbx_ListName->text());
        RefreshClassName();
        PropertyChange(ListNameChangeCode);
    });
    connect(tbx_Short, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && List()) List()->SetShort(tbx_Short->text());
    });
    connect(tbx_Stand, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup && List()) List()->SetStand(tbx_Stand->text());
    });
    connect(Btn_Add, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_AddClick(); }); });
    connect(Btn_Delete, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_DeleteClick(); }); });
    connect(Btn_Up, &QToolButton::clicked, this, [this] { GuardedCall([&] { MoveFocused(-1); }); });
    connect(Btn_Down, &QToolButton::clicked, this, [this] { GuardedCall([&] { MoveFocused(1); }); });
    connect(btn_Import, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_ImportClick(); }); });
    connect(btn_Export, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_ExportClick(); }); });
    FInSetup = false;
}

// The grid has to go in this body: members are destroyed right after it, whereas Qt deletes
// remaining child widgets only later, in the QWidget destructor. Left to Qt, the grid would
// outlive FTable.
TQFRM_CompList::~TQFRM_CompList() {
    // the grid's views point into the table
    delete ValueGrid;
    ValueGrid = nullptr;
}

TQClass_CompList* TQFRM_CompList::List() const {
    return dynamic_cast<TQClass_CompList*>(FPropQuarvo);
}

// The inherited call comes first, since List() reads the object it sets. Table and view are set up
// once per frame; a later object only refills them. FDataType stays null without a data type above
// the list, and adding, editing, import and export then do nothing.
void TQFRM_CompList::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FDataType = List() ? List()->GetParentClass<TQClass_MeasurementDataType>() : nullptr;
    if (!FTable) {
        FTable = TQClass_Table::CreateFromSystemStructure(QStringLiteral("COMPLISTFIELD"));
        ValueGrid->QuarvoRootLevelView()->Initialize(FTable.get(), true);
        ValueGrid->QuarvoRootLevelView()->MainView()->horizontalHeader()->setStretchLastSection(true);
        ValueGrid->BeginDataEdit();
    }
    BuildValueList(0);
}

// Refuses nothing, but closes the grid's pending edit: PostDataEdit has to run before WriteBack,
// so that a cell still being edited is in the table when it is copied.
bool TQFRM_CompList::FrameIsValid(bool ShowErrorMessage) {
    Q_UNUSED(ShowErrorMessage);
    ValueGrid->PostDataEdit();
    if (SystemObjectsMayChange()) WriteBack();
    return true;
}

// Fills the three edits and sets the rights; the rows themselves come from BuildValueList.
void TQFRM_CompList::SetupEdits() {
    TQClass_CompList* L = List();
    if (!L) return;
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    tbx_ListName->setText(L->ListName());
    tbx_Short->setText(L->Short());
    tbx_Stand->setText(L->Stand());
    const bool Rights = SystemObjectsMayChange();
    for (QWidget* W : std::initializer_list<QWidget*>{btn_Import, btn_Export, tbx_ListName, Btn_Add, Btn_Delete, Btn_Up,
                                                      Btn_Down})
        W->setEnabled(Rights);
    // Read-only instead of disabled, so that the texts can still be selected and copied without
    // the right to change them.
    tbx_Short->setReadOnly(!Rights);
    tbx_Stand->setReadOnly(!Rights);
    const TQClass_CompListFields* Values = L->CompListFields();
    const TClassCompareState State = Values ? Values->Compare_GetCompareState() : TClassCompareState::ccmpst_Unknown;
    // Only a comparison with a known result other than equal counts as a difference; an unknown
    // state leaves the normal colour.
    FValuesDiffer = ShowCompareFrame() && State != TClassCompareState::ccmpst_Unknown &&
                    State != TClassCompareState::ccmpst_SameClass;
    // The colour is chosen while painting, so a changed flag needs a repaint to show.
    ValueGrid->QuarvoRootLevelView()->MainView()->viewport()->update();
    UpdateButtons();
}

// The row in FTable, or -1 without a focused record of this table. Callers also use it as the
// position in CompListFields, which holds only while both have the same rows in the same order.
int TQFRM_CompList::FocusedIndex() const {
    const TQClass_Record* Record = ValueGrid->FocusedQuarvoRecord();
    return Record && FTable && Record->ParentTable() == FTable.get() ? Record->RecordIndex() : -1;
}

// Refills the table from the list object and drops whatever the table held, so changes not yet
// written back are lost. Without a list the table stays empty. An AFocused outside the rows, such
// as -1 for an empty list, sets no focus.
void TQFRM_CompList::BuildValueList(int AFocused) {
    if (!FTable) return;
    FTable->ClearRecords();
    if (TQClass_CompList* L = List()) FTable->CollectionClassToTable(L->CompListFields(), {});
    ValueGrid->QuarvoRootLevelView()->DataChanged();
    // the columns as wide as their contents
    ValueGrid->QuarvoRootLevelView()->MainView()->resizeColumnsToContents();
    if (AFocused >= 0 && AFocused < FTable->RecordCount()) ValueGrid->SetFocusedQuarvoRecordIndex(AFocused);
    UpdateButtons();
}

// The opposite direction of BuildValueList. It does not test the user's rights; each caller does
// that first.
void TQFRM_CompList::WriteBack() {
    if (FTable && List()) FTable->CollectionTableToClass(List()->CompListFields(), {});
}

// With three rows, index 0 allows only Down, index 1 both directions and index 2 only Up. Without
// a focused row (-1) all three buttons are off.
void TQFRM_CompList::UpdateButtons() {
    const bool Rights = SystemObjectsMayChange();
    const int Index = FocusedIndex();
    Btn_Up->setEnabled(Rights && Index > 0);
    Btn_Down->setEnabled(Rights && Index >= 0 && FTable && Index < FTable->RecordCount() - 1);
    Btn_Delete->setEnabled(Rights && Index >= 0);
}

void TQFRM_CompList::Btn_AddClick() {
    TQClass_CompList* L = List();
    if (!L || !FDataType || !SystemObjectsMayChange()) return;
    // Saves the table's state first, because BuildValueList at the end refills the table from the
    // collection.
    WriteBack();
    // Created below the list but not inserted into it: the value can find its list and data type
    // for the checks, and a cancelled dialog leaves the collection as it was.
    std::unique_ptr<TQ_Quarvo> New = CreateRuntime(TQClass_CompListField::Class(), L);
    if (!ExecutePropertiesDialog(New.get(), GetText(6943), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center, {}, 306,
                                 164, -1, nullptr, QEvent::None))
        return;
    // The list takes ownership of a copy; the object from the dialog is released when this method
    // ends.
    std::unique_ptr<TQ_Quarvo> Copy = New->CreateCopy();
    L->CompListFields()->Insert(std::move(Copy));
    BuildValueList(L->CompListFields()->Count() - 1);
}

void TQFRM_CompList::EditFocusedValue() {
    TQClass_CompList* L = List();
    const int Index = FocusedIndex();
    // without the right to change the system configuration the list is only shown
    if (!L || !FDataType || Index < 0 || !SystemObjectsMayChange()) return;
    WriteBack();
    TQClass_CompListField* Field = L->CompListFields()->Field(Index);
    // A copy without parent: it is not checked against the list it already belongs to.
    auto Copy = CreateRoot<TQClass_CompListField>();
    // The dialog works on the copy, so cancelling leaves the list's value untouched. Only after
    // confirmation are the contents assigned back, and the value keeps its place in the list.
    Copy->AssignClass(Field);
    if (!ExecutePropertiesDialog(Copy.get(), GetText(6943), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center, {}, 306,
                                 164, -1, nullptr, QEvent::None))
        return;
    Field->AssignClass(Copy.get());
    BuildValueList(Index);
}

void TQFRM_CompList::Btn_DeleteClick() {
    const int Index = FocusedIndex();
    if (!List() || Index < 0 || !SystemObjectsMayChange()) return;
    FTable->DeleteRecord(Index);
    WriteBack();
    // The focus stays at the same position, now the following row, or moves to the new last one.
    // Deleting index 2 of three rows gives min(2, 1) = 1; deleting the only row gives -1 and no
    // focus.
    BuildValueList(std::min(Index, List()->CompListFields()->Count() - 1));
}

// ADelta is -1 for up and 1 for down. From index 2 up the target is 1; from index 0 up it would be
// -1, and the method returns without a change.
void TQFRM_CompList::MoveFocused(int ADelta) {
    const int Index = FocusedIndex();
    if (!List() || Index < 0 || !SystemObjectsMayChange()) return;
    const int Target = Index + ADelta;
    if (Target < 0 || Target >= FTable->RecordCount()) return;
    // Has to precede MoveItem: the table still has the old order, and copying it afterwards would
    // undo the move.
    WriteBack();
    List()->CompListFields()->MoveItem(Index, Target);
    BuildValueList(Target);
}

void TQFRM_CompList::btn_ExportClick() {
    if (!List() || !FDataType) return;
    QString FileName;
    if (!ExecuteSaveDialogFilter(CompareListFilter(), FileName, CompareListsKey, false)) return;
    FDataType->COMPLIST_ExportToFile(FileName, *List());
}

void TQFRM_CompList::btn_ImportClick() {
    if (!List() || !FDataType) return;
    // No is the default button, and any answer but Yes ends the import before a file is chosen.
    if (MsgDlgButtons(GetText(7381), GetText(6921), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    QString FileName;
    if (!ExecuteOpenDialog(CompareListFilter(), FileName, CompareListsKey)) return;
    FDataType->COMPLIST_ImportFromFile(FileName, *List());
    // The table still holds the rows from before the import. Unless it is refilled, the next
    // WriteBack would copy them over the imported values.
    if (!FInSetup) BuildValueList(0);
    SetupEdits();
    // The import works on the whole list object, so the name is announced here just as after
    // typing.
    RefreshClassName();
    PropertyChange(ListNameChangeCode);
}

} // namespace quarvo
