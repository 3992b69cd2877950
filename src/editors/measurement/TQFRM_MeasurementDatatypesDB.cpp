/*
 * Lists the data types of a project database and lets the user search, count, add and delete them,
 * copy one to the system configuration and remove parameters that hold no values. FillDataTypeList
 * rebuilds the tree from the collection, and type rows carry a pointer to their data type, by
 * which the handlers get from a row to the object. RecordCount on the data type serves as a cache
 * shared by the list, the delete question and the parameter cleanup, with -1 for not yet counted.
 * FInSetup keeps the handlers quiet while the list is rebuilt.
 */
#include "editors/measurement/TQFRM_MeasurementDatatypesDB.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/DatabaseParameterImages.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TDlgAddDataTypeToDB.h"
#include "editors/measurement/TDlgSelectParameters.h"
#include "editors/measurement/TQFRM_MeasurementParameterGroupsDB.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementDatatypesDB)

namespace {

// These positions must match the order of the AddColumn and AddImageColumn calls in the
// constructor. A column inserted there shifts all those after it.
constexpr int ColName = 0;
constexpr int ColDesc = 1;
constexpr int ColSystem = 2;
constexpr int ColParams = 3;
constexpr int ColRecords = 4;
constexpr int ColModel = 5;

constexpr int ImagePresent = ParameterImage::UsedDefined;
constexpr int ImageAbsent = ParameterImage::UsedNotDefined;
constexpr int ImageGroup = ParameterImage::Group;
// Besides being the picture of a parameter row, this index is how OnNodeDblClick tells a parameter
// row from a group row, so group rows must not use it.
constexpr int ImageParameter = 110;

// Null for group and parameter rows, which AddParameterRows creates without data. Callers use this
// to tell data type rows from the rows below them.
TQClass_MeasurementDataType* DataTypeOf(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TQClass_MeasurementDataType*>(ANode->Data()) : nullptr;
}

// Also false when no system description is loaded, in which case the data types are shown as
// absent from it.
bool InSystemConfiguration(const QString& ADescriptor) {
    return QuarvoMeasurementDescription && QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADescriptor);
}

// Finds the text anywhere in the long name or in the field name, ignoring case: "temp" finds a
// parameter called "Water Temperature".
bool Matches(const TQClass_FieldDef& AField, const QString& ASearch) {
    return AField.Field_Long().contains(ASearch, Qt::CaseInsensitive) ||
           AField.Field_Name().contains(ASearch, Qt::CaseInsensitive);
}

void ShowImage(TQuarvoImage* AImage, int AIndex) {
    if (PropertyImages) AImage->SetImageFromImageList(*PropertyImages, AIndex);
}

// Stops the progress window on every exit.
struct TProgressWindow {
    TProgressWindow(quint16 ACaption, int AMax) {
        // The window can be cancelled, but that interrupts nothing by itself: the loops that run
        // under it have to test ProgressCancelled.
        if (QAction) QAction->Start(ACaption, AMax, {TQDActionOption::qdaOpt_AllowCancel});
    }
    ~TProgressWindow() {
        if (QAction) QAction->Stop();
    }
};

} // namespace

TQFRM_MeasurementDatatypesDB::TQFRM_MeasurementDatatypesDB(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNRight(NamedPanel(this, "PNRight")), btn_Add(new TQuarvoSpeedButton(PNRight)),
      btn_Delete(new TQuarvoSpeedButton(PNRight)), btn_Count(new TQuarvoSpeedButton(PNRight)),
      btn_DataTypeToSys(new TQuarvoSpeedButton(PNRight)), PNDataTypesTop(NamedPanel(this, "PNDataTypesTop")),
      LBSearchDT(new TQuarvoLabel(PNDataTypesTop)), EDSearchDT(new TQuarvoEdit(PNDataTypesTop)),
      LBSearchParam(new TQuarvoLabel(PNDataTypesTop)), EDSearchParam(new TQuarvoEdit(PNDataTypesTop)),
      btn_DeleteParameters(new TQuarvoButton(PNDataTypesTop)), PNDataTypes(NamedPanel(this, "PNDataTypes")),
      PNLegend(NamedPanel(this, "PNLegend")), LI1(new TQuarvoImage(PNLegend)), LBL1(new TQuarvoLabel(PNLegend)),
      LI2(new TQuarvoImage(PNLegend)), LBL2(new TQuarvoLabel(PNLegend)), DataTypesList(new TQuarvoCxTreeList(PNDataTypes)) {
    SetAlignClient(true);
    const std::pair<QObject*, const char*> Names[] = {
        {btn_Add, "btn_Add"},
        {btn_Delete, "btn_Delete"},
        {btn_Count, "btn_Count"},
        {btn_DataTypeToSys, "btn_DataTypeToSys"},
        {LBSearchDT, "LBSearchDT"},
        {EDSearchDT, "EDSearchDT"},
        {LBSearchParam, "LBSearchParam"},
        {EDSearchParam, "EDSearchParam"},
        {btn_DeleteParameters, "btn_DeleteParameters"},
        {LI1, "LI1"},
        {LBL1, "LBL1"},
        {LI2, "LI2"},
        {LBL2, "LBL2"},
        {DataTypesList, "DataTypesList"}};
    for (const auto& [Object, Name] : Names) Object->setObjectName(QLatin1String(Name));

    ShowImage(LI1, ImagePresent);
    LBL1->SetCaption(GetText(5264));
    ShowImage(LI2, ImageAbsent);
    LBL2->SetCaption(GetText(5265));
    btn_DeleteParameters->setText(GetText(6942));

    DataTypesList->AlignMargins(PNDataTypes, 10, 10, 10, 5);
    DataTypesList->AddColumn(6420, -1, TQuarvoColumnSortOrder::cso_Ascending);
    DataTypesList->AddColumn(7097, 20);
    // The cell value picks the image by its position in this list, so 0 shows the present image
    // and 1 the absent one. FillDataTypeList and btn_DataTypeToSysClick write these values.
    DataTypesList->AddImageColumn(2461, 15, {ImagePresent, ImageAbsent});
    DataTypesList->AddColumn(5209, 20, QMetaType(QMetaType::Int));
    DataTypesList->AddColumn(5210, 20, QMetaType(QMetaType::Int));
    DataTypesList->AddColumn(6408, 20);
    DataTypesList->SimpleView();
    // the name takes the width that the other columns, sized to their captions and values, leave
    DataTypesList->header()->setStretchLastSection(false);
    DataTypesList->header()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    for (int Column : {ColDesc, ColSystem, ColParams, ColRecords, ColModel})
        DataTypesList->header()->setSectionResizeMode(Column, QHeaderView::ResizeToContents);
    // Several rows can be selected at once, yet deleting and copying to the system work on one
    // data type. SelectedDataType therefore returns null unless exactly one row is selected.
    DataTypesList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const std::tuple<TQuarvoSpeedButton*, int, quint16> Buttons[] = {
        {btn_Add, ParameterImage::Add, 7066},
        {btn_Delete, ParameterImage::Remove, 5178},
        {btn_Count, ParameterImage::Count, 5211},
        {btn_DataTypeToSys, ParameterImage::SysToDB, 5266}};
    for (const auto& [Button, Image, Hint] : Buttons) {
        Button->SetImageIndex(Image);
        Button->setToolTip(GetText(Hint));
    }
    // Nothing is selected at the start; OnSelectionChanged enables these two once a single data
    // type row is.
    btn_Delete->setEnabled(false);
    btn_DataTypeToSys->setEnabled(false);
    LBSearchDT->SetCaption(GetTextColon(5270));
    LBSearchParam->SetCaption(GetTextColon(5271));

    auto* RightLayout = new QVBoxLayout(PNRight);
    RightLayout->setContentsMargins(0, 10, 10, 0);
    for (TQuarvoSpeedButton* Button : {btn_Add, btn_Delete, btn_Count, btn_DataTypeToSys}) RightLayout->addWidget(Button);
    RightLayout->addStretch(1);
    // left to right: 10 after a label, 20 after an edit
    auto* TopLayout = new QHBoxLayout(PNDataTypesTop);
    TopLayout->setContentsMargins(10, 10, 10, 0);
    TopLayout->setSpacing(0);
    TopLayout->addWidget(LBSearchDT);
    TopLayout->addSpacing(10);
    TopLayout->addWidget(EDSearchDT, 1);
    TopLayout->addSpacing(20);
    TopLayout->addWidget(LBSearchParam);
    TopLayout->addSpacing(10);
    TopLayout->addWidget(EDSearchParam, 1);
    TopLayout->addSpacing(20);
    TopLayout->addWidget(btn_DeleteParameters);
    auto* LegendLayout = new QGridLayout(PNLegend);
    LegendLayout->setContentsMargins(10, 0, 10, 4);
    LegendLayout->addWidget(LI1, 0, 0);
    LegendLayout->addWidget(LBL1, 0, 1);
    LegendLayout->addWidget(LI2, 1, 0);
    LegendLayout->addWidget(LBL2, 1, 1);
    LegendLayout->setColumnStretch(1, 1);
    auto* Left = new QVBoxLayout;
    Left->addWidget(PNDataTypesTop);
    Left->addWidget(PNDataTypes, 1);
    Left->addWidget(PNLegend);
    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addLayout(Left, 1);
    Layout->addWidget(PNRight);

    // Both search fields rebuild the list on each change of their text, without a separate search
    // button.
    connect(EDSearchDT, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDSearchDTChange(); }); });
    connect(EDSearchParam, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDSearchParamChange(); }); });
    connect(DataTypesList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { OnSelectionChanged(); }); });
    connect(DataTypesList, &QAbstractItemView::doubleClicked, this, [this] { GuardedCall([&] { OnNodeDblClick(); }); });
    connect(btn_Add, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_AddClick(); }); });
    connect(btn_Delete, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_DeleteClick(); }); });
    connect(btn_Count, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_CountClick(); }); });
    connect(btn_DataTypeToSys, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_DataTypeToSysClick(); }); });
    connect(btn_DeleteParameters, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { btn_DeleteParametersClick(); }); });
}

TQFRM_MeasurementDatatypesDB::~TQFRM_MeasurementDatatypesDB() = default;

TQClass_MeasurementDataTypes* TQFRM_MeasurementDatatypesDB::DataTypes() const {
    return dynamic_cast<TQClass_MeasurementDataTypes*>(GetPropertyClassObject());
}

// Resolves the owners again for each new collection. Without a collection both pointers become
// null, and the handlers that need them return early.
void TQFRM_MeasurementDatatypesDB::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_MeasurementDataTypes* Types = DataTypes();
    MeasurementDescription = Types ? Types->GetParentClass<TQClass_MeasurementDescription>() : nullptr;
    Database = Types ? Types->GetParentClass<TQClass_Database>() : nullptr;
}

void TQFRM_MeasurementDatatypesDB::SetupEdits() {
    // Clearing the list can change the selection, and OnSelectionChanged must not react to that
    // while rows are being removed and added. The guard resets the flag even if filling throws.
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    FillDataTypeList();
}

void TQFRM_MeasurementDatatypesDB::EDSearchDTChange() { SetupEdits(); }

void TQFRM_MeasurementDatatypesDB::EDSearchParamChange() { SetupEdits(); }

// Merges the parameters of the system configuration with those of the database under one data type
// row. If the system group holds A and B and the database group of the same descriptor holds B and
// C, the group row gets A, B and C, as far as they match the search. Groups found just in the
// database follow after the system ones.
void TQFRM_MeasurementDatatypesDB::AddParameterRows(TQuarvoCxTreeListNode* ATypeRow,
                                                    TQClass_MeasurementDataType& ADataType, const QString& ASearch) {
    // A group row is added before it is known whether one of its parameters matches, so each use
    // has to end with DropIfEmpty.
    auto AddGroup = [&](const QString& ACaption) {
        TQuarvoCxTreeListNode* Row = ATypeRow->AddChild();
        Row->SetTexts(ColName, ACaption);
        Row->SetImageIndex(ImageGroup);
        return Row;
    };
    auto AddParameter = [&](TQuarvoCxTreeListNode* AGroupRow, const TQClass_FieldDef& AField) {
        if (!Matches(AField, ASearch)) return;
        TQuarvoCxTreeListNode* Row = AGroupRow->AddChild();
        Row->SetTexts(ColName, AField.Field_Long());
        // The field name in this column is more than display: OnNodeDblClick reads it back to say
        // which parameter to jump to.
        Row->SetTexts(ColDesc, AField.Field_Name());
        Row->SetImageIndex(ImageParameter);
    };
    auto DropIfEmpty = [&](TQuarvoCxTreeListNode* ARow) {
        if (!ARow->HasChildren()) DataTypesList->DeleteNode(ARow);
    };
    const TQClass_MeasurementParameterGroups& DBGroups = *ADataType.MeasurementParameterGroups();
    const TQClass_MeasurementDataType* SysType =
        QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADataType.Descriptor())
                                     : nullptr;
    if (SysType) {
        const TQClass_MeasurementParameterGroups& SysGroups = *SysType->MeasurementParameterGroups();
        for (int g = 0; g < SysGroups.Count(); ++g) {
            const TQClass_MeasurementParameterGroup* SysGroup = SysGroups.Group(g);
            if (!SysGroup) continue;
            TQuarvoCxTreeListNode* GroupRow = AddGroup(SysGroup->DisplayNameCLDefault());
            const TQClass_FieldDefs& SysFields = *SysGroup->ParamDefs();
            for (int p = 0; p < SysFields.Count(); ++p) AddParameter(GroupRow, *SysFields.FieldDef(p));
            if (const TQClass_MeasurementParameterGroup* DBGroup = DBGroups.GROUPS_FindGroup(SysGroup->Descriptor())) {
                const TQClass_FieldDefs& Own = *DBGroup->ParamDefs();
                for (int p = 0; p < Own.Count(); ++p)
                    if (!SysFields.FindFieldDef(Own.FieldDef(p)->Field_Name())) AddParameter(GroupRow, *Own.FieldDef(p));
            }
            DropIfEmpty(GroupRow);
        }
    }
    for (int g = 0; g < DBGroups.Count(); ++g) {
        const TQClass_MeasurementParameterGroup* DBGroup = DBGroups.Group(g);
        // Groups that the system type also has were merged in the loop above. Without a system
        // type nothing is skipped, and all database groups are listed here.
        if (!DBGroup || (SysType && SysType->MeasurementParameterGroups()->GROUPS_FindGroup(DBGroup->Descriptor())))
            continue;
        TQuarvoCxTreeListNode* GroupRow = AddGroup(DBGroup->DisplayNameCLDefault());
        const TQClass_FieldDefs& Own = *DBGroup->ParamDefs();
        for (int p = 0; p < Own.Count(); ++p) AddParameter(GroupRow, *Own.FieldDef(p));
        DropIfEmpty(GroupRow);
    }
}

void TQFRM_MeasurementDatatypesDB::FillDataTypeList() {
    DataTypesList->BeginUpdate();
    // Ends the update on the early return and on an exception. The normal path dismisses it
    // further down and ends the update itself.
    auto Done = qScopeGuard([this] { DataTypesList->EndUpdate(); });
    DataTypesList->Clear();
    DataTypesList->setRootIsDecorated(false);
    // The rebuild drops the selection, and OnSelectionChanged is silent while FInSetup is on, so
    // the buttons that depend on a selection are switched off here.
    btn_Delete->setEnabled(false);
    btn_DataTypeToSys->setEnabled(false);
    TQClass_MeasurementDataTypes* Types = DataTypes();
    if (!Types) return;
    const QString TypeSearch = Trim(EDSearchDT->text());
    const QString ParamSearch = Trim(EDSearchParam->text());
    // Child rows exist only during a parameter search, so the expand marks are shown only then.
    if (!ParamSearch.isEmpty()) DataTypesList->setRootIsDecorated(true);
    for (int i = 0; i < Types->Count(); ++i) {
        TQClass_MeasurementDataType* Type = Types->DataType(i);
        if (!Type) continue;
        // A data type stays if either its name or its descriptor contains the text. The parameter
        // search does not remove data types: one without a matching parameter keeps its row, just
        // without children.
        if (!TypeSearch.isEmpty() && !Type->DisplayNameCLDefault().contains(TypeSearch, Qt::CaseInsensitive) &&
            !Type->Descriptor().contains(TypeSearch, Qt::CaseInsensitive))
            continue;
        TQuarvoCxTreeListNode* Row = DataTypesList->AddItem();
        Row->SetData(Type);
        Row->SetTexts(ColDesc, Type->Descriptor());
        Row->SetValues(ColSystem, InSystemConfiguration(Type->Descriptor()) ? 0 : 1);
        Row->SetTexts(ColName, Type->DisplayNameCLDefault());
        Row->SetValues(ColParams, Type->MESPARAM_COMPLEX_Count());
        // An uncounted data type keeps an empty cell, which sets it apart from one counted with 0
        // records.
        if (Type->RecordCount != -1) Row->SetValues(ColRecords, Type->RecordCount);
        Row->SetTexts(ColModel, Type->INFO_GetModelName());
        if (!ParamSearch.isEmpty()) AddParameterRows(Row, *Type, ParamSearch);
    }
    // Expanding comes after the update has ended, so EndUpdate is called here and the guard is
    // dismissed to avoid a second call.
    Done.dismiss();
    DataTypesList->EndUpdate();
    if (!ParamSearch.isEmpty()) DataTypesList->expandAll();
}

TQuarvoCxTreeListNode* TQFRM_MeasurementDatatypesDB::DataTypeRow(const TQClass_MeasurementDataType* ADataType) const {
    // The test for null matters: group and parameter rows carry no data and would otherwise match
    // a null argument.
    for (TQuarvoCxTreeListNode* Row : DataTypesList->AllNodes())
        if (ADataType && Row->Data() == ADataType) return Row;
    return nullptr;
}

TQClass_MeasurementDataType* TQFRM_MeasurementDatatypesDB::SelectedDataType() const {
    const std::vector<TQuarvoCxTreeListNode*> Rows = DataTypesList->SelectedNodes();
    return Rows.size() == 1 ? DataTypeOf(Rows.front()) : nullptr;
}

void TQFRM_MeasurementDatatypesDB::OnSelectionChanged() {
    if (FInSetup) return;
    // Both buttons start from off, so selecting nothing, several rows or a parameter row leaves
    // them disabled. Copying to the system is offered only for a data type that is not there yet.
    btn_Delete->setEnabled(false);
    btn_DataTypeToSys->setEnabled(false);
    const TQClass_MeasurementDataType* Type = SelectedDataType();
    if (!Type) return;
    btn_Delete->setEnabled(true);
    btn_DataTypeToSys->setEnabled(!InSystemConfiguration(Type->Descriptor()));
}

// Counts records for one data type, or for all listed ones when given null, and returns false only
// when the user cancels. Counts already known are not repeated. With counts 12, -1 and -1 and the
// third type as argument, just the third is queried and the second stays at -1.
bool TQFRM_MeasurementDatatypesDB::CountDataTypeRecords(TQClass_MeasurementDataType* ADataType) {
    const TQClass_MeasurementDataTypes* Types = DataTypes();
    if (!Database || !MeasurementDescription || !Types) return true;
    bool Uncounted = false;
    // Looks for at least one uncounted data type, so that no progress window opens when there is
    // nothing left to count.
    for (int i = 0; i < Types->Count() && !Uncounted; ++i) Uncounted = Types->DataType(i)->RecordCount == -1;
    if (!Uncounted) return true;
    // Works through the rows and not the collection, so data types hidden by the search text stay
    // uncounted. During a parameter search the rows include groups and parameters; they advance
    // the progress and are then skipped.
    const std::vector<TQuarvoCxTreeListNode*> Rows = DataTypesList->AllNodes();
    TProgressWindow Progress(5211, int(Rows.size()));
    for (TQuarvoCxTreeListNode* Row : Rows) {
        if (QAction) QAction->IncProgressPosition();
        // Cancelling keeps the counts obtained so far, and a later call continues with those still
        // at -1.
        if (ProgressCancelled) return false;
        TQClass_MeasurementDataType* Type = DataTypeOf(Row);
        if (!Type || Type->RecordCount != -1 || (ADataType && Type != ADataType)) continue;
        if (QAction) QAction->SetActionTxt(Type->DisplayNameCLDefault());
        Type->RecordCount = Database->MEASUREMENTS_CountRecords(*Type);
        Row->SetValues(ColRecords, Type->RecordCount);
    }
    return true;
}

void TQFRM_MeasurementDatatypesDB::btn_CountClick() {
    if (FInSetup) return;
    CountDataTypeRecords(nullptr);
}

void TQFRM_MeasurementDatatypesDB::btn_AddClick() {
    if (FInSetup || !Database || !MeasurementDescription) return;
    const QString Descriptor = ExecuteAddDataTypeDialog(Database);
    if (Descriptor.isEmpty()) return;
    TQClass_MeasurementDataTypes* Types = DataTypes();
    Types->SortUpByValue(2, false);
    TQClass_MeasurementDataType* Added = nullptr;
    // The dialog returns only a descriptor, so the object is looked up in the collection, ignoring
    // case.
    for (int i = 0; i < Types->Count() && !Added; ++i)
        if (SameText(Types->DataType(i)->Descriptor(), Descriptor)) Added = Types->DataType(i);
    // Zero instead of -1 fills the record cell at once and saves a query for the data type just
    // added.
    if (Added) Added->RecordCount = 0;
    {
        // FillDataTypeList does not set the flag itself; callers other than SetupEdits have to do
        // it.
        ScopedValue Guard(FInSetup, true);
        FillDataTypeList();
    }
    Types->TreeViewUI_RefreshChildNodes(false);
}

void TQFRM_MeasurementDatatypesDB::btn_DeleteClick() {
    TQClass_MeasurementDataType* Type = SelectedDataType();
    if (FInSetup || !Type || !Database) return;
    // The count decides which question is asked, so a cancelled count also cancels the deletion.
    // With 0 records a plain confirmation appears; with 250 a warning that names the number. No is
    // the default button in both.
    if (!CountDataTypeRecords(Type)) return;
    const QString Question = GetTextFmt(5227, {QLatin1Char('\'') + Type->DisplayNameCLDefault() + QLatin1Char('\'')});
    const QString Empty = QStringLiteral("\r\n\r\n");
    quint16 Answer;
    if (Type->RecordCount < 1)
        Answer = MsgDlgButtons(Question, GetText(5178), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                               TMsgDlgType::mtConfirmation);
    else
        Answer = MsgDlgButtons(Question + Empty + GetTextFmt(5228, {Type->RecordCount}) + QLatin1Char(' ') +
                                   GetText(5229) + Empty + GetText(2102) + Empty + GetText(5172),
                               GetText(5178), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                               TMsgDlgType::mtWarning);
    if (Answer != mrYes) return;
    // The row is found while the data type still exists. After the database call Type is not used
    // again, only the row.
    TQuarvoCxTreeListNode* Row = DataTypeRow(Type);
    Database->MEASUREMENTS_DeleteDataType(*Type);
    if (Row) DataTypesList->DeleteNode(Row);
    if (TQClass_MeasurementDataTypes* Types = DataTypes()) Types->TreeViewUI_RefreshChildNodes(false);
    // Sets the buttons for whatever is selected now that the row is gone.
    OnSelectionChanged();
}

void TQFRM_MeasurementDatatypesDB::btn_DataTypeToSysClick() {
    if (FInSetup) return;
    // Checked first, because this action changes the system configuration and not just the project
    // database.
    if (!SystemObjectsMayChange()) {
        MsgDlg(GetText(5250) + QStringLiteral("\r\n") + GetText(2909), GetText(5266), TMsgDlgType::mtInformation);
        return;
    }
    const TQClass_MeasurementDataType* Type = SelectedDataType();
    if (!Type || !Database || !QuarvoMeasurementDescription || !MeasurementDescription) return;
    QuarvoMeasurementDescription->DATATYPE_COMPLEX_AddToSystemConfiguration(*MeasurementDescription, *Type);
    // 0 selects the present image, so the row is corrected without rebuilding the list and losing
    // the selection.
    if (TQuarvoCxTreeListNode* Row = DataTypeRow(Type)) Row->SetValues(ColSystem, 0);
    MsgDlg(GetTextFmt(5267, {Type->DisplayNameCLDefault()}), GetText(5266), TMsgDlgType::mtInformation);
}

// A data type row leads to that data type, a parameter row to the parameter groups of its data
// type, and a group row does nothing. The parameter case needs exactly one selected row, while a
// data type row also works within a larger selection.
void TQFRM_MeasurementDatatypesDB::OnNodeDblClick() {
    const std::vector<TQuarvoCxTreeListNode*> Rows = DataTypesList->SelectedNodes();
    if (Rows.empty()) return;
    if (TQClass_MeasurementDataType* Type = DataTypeOf(DataTypesList->Selected())) {
        SelectTVNode(Type, false);
        return;
    }
    if (Rows.size() != 1 || Rows.front()->ImageIndex() != ImageParameter) return;
    // The levels are fixed by AddParameterRows: the parent of a parameter is its group, and the
    // group's parent is the data type row.
    const TQuarvoCxTreeListNode* Group = Rows.front()->Parent();
    TQClass_MeasurementDataType* Type = Group ? DataTypeOf(Group->Parent()) : nullptr;
    if (!Type) return;
    // Stored before the selection moves, so that the name is already in place when the parameter
    // groups are opened.
    UserRegWriteString(QLatin1String(DataTypeManagerRegistryKey), QLatin1String(DataTypeManagerRegistrySection),
                       QStringLiteral("JumpToParam"), Rows.front()->Texts(ColDesc));
    SelectTVNode(Type->MeasurementParameterGroups(), false);
}

void TQFRM_MeasurementDatatypesDB::btn_DeleteParametersClick() {
    if (FInSetup) return;
    DeleteUnusedParameters();
}

// Collects for each data type with records the parameters that hold no values, offers them for
// selection and removes what was confirmed. The candidates sit in separate copies, so the dialog
// works on those and the real data types stay as they are until it is accepted.
void TQFRM_MeasurementDatatypesDB::DeleteUnusedParameters() {
    TQClass_MeasurementDataTypes* Types = DataTypes();
    if (!Types || !Database) return;
    // a cancelled count only narrows the offer: uncounted data types keep -1
    CountDataTypeRecords(nullptr);
    auto Copies = CreateRoot<TQClass_MeasurementDataTypes>();
    {
        TProgressWindow Progress(6942, Types->Count());
        for (int i = 0; i < Types->Count(); ++i) {
            if (QAction) QAction->IncProgressPosition();
            TQClass_MeasurementDataType* Type = Types->DataType(i);
            // Leaves out both empty data types (0) and uncounted ones (-1).
            if (!Type || Type->RecordCount <= 0) continue;
            if (QAction) QAction->SetActionTxt(Type->DisplayNameCLDefault());
            auto* Copy = Copies->AddClassToCollection<TQClass_MeasurementDataType>();
            // The whole data type is copied and then emptied of parameters, so the copy keeps the
            // descriptor by which it is matched to its original later. If T, P and X have 40, 0
            // and 0 values, the copy ends up with P and X.
            Copy->AssignClass(Type);
            Copy->MESPARAM_DATTYPE_ClearAllParameters();
            TStringList Names;
            Type->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(Names, TDataTypeFieldListType::dtfltp_ParametersOnly);
            for (int n = 0; n < Names.Count(); ++n) {
                TQClass_FieldDef* Field = Type->MESPARAM_DATTYPE_FindFieldDef(Names.Strings(n));
                if (!Field) continue;
                Field->ValueCount = Database->MEASUREMENTS_CountFieldValues(*Type, Field->Field_Name());
                if (Field->ValueCount < 1) Copy->MESPARAM_DATTYPE_AddFieldDef(Field, false);
            }
            Copy->MESPROGRAMS_ClearEmptyPrograms();
            // Tested after the data type is finished, so the copies are complete when the loop
            // stops. Those gathered up to then are still offered. The enclosing block closes the
            // progress window before the dialog opens.
            if (ProgressCancelled) break;
        }
    }
    if (!ExecuteSelectParametersDataTypes(GetText(6942), GetText(8308), *Copies, false)) return;
    // Set up after the dialog is accepted and run even when a removal throws, because data types
    // handled before the failure may already have changed.
    const auto Refresh = qScopeGuard([this, Types] {
        ScopedValue Guard(FInSetup, true);
        FillDataTypeList();
        Types->TreeViewUI_RefreshChildNodes(false);
    });
    for (int i = 0; i < Copies->Count(); ++i) {
        const TQClass_MeasurementDataType* Copy = Copies->DataType(i);
        TQClass_MeasurementDataType* Type = nullptr;
        // The search starts anew for each copy, since a removal may delete a data type and shift
        // the positions in the collection.
        for (int t = 0; t < Types->Count() && !Type; ++t)
            if (SameText(Types->DataType(t)->Descriptor(), Copy->Descriptor())) Type = Types->DataType(t);
        if (Type) RemoveUnusedParameters(*Type, *Copy);
    }
}

void TQFRM_MeasurementDatatypesDB::RemoveUnusedParameters(TQClass_MeasurementDataType& ADataType,
                                                          const TQClass_MeasurementDataType& ACopy) {
    auto Drop = CreateRoot<TQClass_FieldDefs>();
    TStringList Names;
    ACopy.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(Names, TDataTypeFieldListType::dtfltp_ParametersOnly);
    // Takes the definitions from the real data type, not from the offered copy, and skips names it
    // no longer has. Drop holds its own copies, so it does not depend on what the database call
    // does to the originals.
    for (int n = 0; n < Names.Count(); ++n)
        if (const TQClass_FieldDef* Field = ADataType.MESPARAM_DATTYPE_FindFieldDef(Names.Strings(n)))
            Drop->AddClassToCollection<TQClass_FieldDef>()->AssignClass(Field);
    TQDOBASDatabase& Connection = Database->Connection();
    // A transaction is opened here only if none is running and the database can roll back changes
    // to table structure. Inside a running transaction, commit and rollback are left to whoever
    // started it.
    const bool Own = !Connection.QDO_InTransaction() && Connection.QDO_TransactionalDDL();
    // what a rollback gives back to the tables goes back into the data type too
    auto Kept = CreateRoot<TQClass_MeasurementParameterGroups>();
    Kept->AssignClass(ADataType.MeasurementParameterGroups());
    if (Own) Connection.QDO_BeginTransaction();
    try {
        if (Drop->Count() > 0) Database->MEASUREMENTS_DropDataTypeFields(ADataType, *Drop);
        // A data type with no parameters left is deleted as a whole, under the same transaction as
        // the dropped fields. Nothing on the success path reads ADataType after this.
        if (ADataType.RecordCount == 0 || ADataType.MESPARAM_DATATYPE_Count() == 0)
            Database->MEASUREMENTS_DeleteDataType(ADataType);
        if (Own) Connection.QDO_CommitTransaction();
    } catch (...) {
        // Without a rollback of its own the method leaves the parameter groups as they are, since
        // putting them back could list fields that the tables have already lost.
        if (Own) {
            Connection.QDO_RollbackTransaction();
            ADataType.MeasurementParameterGroups()->AssignClass(Kept.get());
        }
        throw;
    }
}

} // namespace quarvo
