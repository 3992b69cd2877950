/*
 * Compares the measurement parameters of a database's data type with those of the system
 * configuration in one check-box tree, and changes the database when boxes are ticked or cleared.
 * Check changes collect for a short time, then go as one batch through confirmation and the
 * database call, after which the tree is built anew. A row's image records whether its parameter
 * is in use, its box only the wish, so a refused or failed change can be undone from the image.
 * FInSetup keeps the handlers quiet while code fills the controls. A second, small frame edits the
 * names of a single group.
 */
#include "editors/measurement/TQFRM_MeasurementParameterGroupsDB.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/DatabaseParameterImages.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TDlgFieldDefMesParamDB.h"
#include "editors/measurement/TDlgFieldDefs.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQDO_CommandSetRecords.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/QuarvoFrameDialogs.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementParameterGroupsDB)
QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementParameterGroup)

namespace {

// The numbers follow the order of the AddColumn and AddImageColumn calls in the constructor; a
// column added or moved there needs the same change here.
constexpr int ColName = 0;
constexpr int ColSystem = 1;
constexpr int ColCount = 2;
constexpr int ColField = 3;
constexpr int ColUnit = 4;
constexpr int ColType = 5;

// Indexed by the value of TParamFilterMode and also the order of the entries in CBFilter, whose
// index is cast back to the mode. Enum, table and the upper limit 6 in CBFilterChange have to
// change together.
constexpr quint16 FilterTexts[] = {5195, 5190, 5191, 5196, 5197, 5200, 5263};

// ValueCount is the number of stored values, -1 while nothing has been counted and -2 when
// counting failed. A failed count is treated as holding values, so that dropping the parameter
// still asks: 3 and -2 give true, 0 and -1 give false.
bool HoldsValues(const TQClass_FieldDef& AField) { return AField.ValueCount > 0 || AField.ValueCount == -2; }

// Restores the override cursor on every exit.
struct TBusyCursor {
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
};

QString RegistryKey() { return QLatin1String(DataTypeManagerRegistryKey); }
QString RegistrySection() { return QLatin1String(DataTypeManagerRegistrySection); }

void ShowImage(TQuarvoImage* AImage, int AIndex) {
    // Without the image list the control is left as it is.
    if (PropertyImages) AImage->SetImageFromImageList(*PropertyImages, AIndex);
}

} // namespace

// The mode is used as an index without a range check, so it has to be one of the seven modes.
quint16 ParamFilterModeText(TParamFilterMode AMode) { return FilterTexts[size_t(AMode)]; }

// Decides by use first and by mode second: an unused parameter passes only under "all" and "not
// used", whatever its count or system definition. ASysField may be null, which means that the
// system configuration has no such parameter.
bool ParamFilterModePasses(TParamFilterMode AMode, const TQClass_FieldDef& AField, const TQClass_FieldDef* ASysField,
                           bool AUsed) {
    using M = TParamFilterMode;
    if (AMode == M::dispmo_all) return true;
    if (!AUsed) return AMode == M::dispmo_notused;
    switch (AMode) {
    case M::dispmo_notused: return false;
    // Anything but a counted zero passes, so parameters not yet counted (-1) or with a failed
    // count (-2) are listed as well. They also pass the opposite mode below, which takes every
    // count under 1; the two modes separate cleanly only after counting, which is why
    // CBFilterChange counts first.
    case M::dispmo_usedwithmes: return AField.ValueCount != 0;
    case M::dispmo_usedwithoutmes: return AField.ValueCount < 1;
    case M::dispmo_usedwithoutsysconfig: return !ASysField;
    // A parameter without a system definition counts as different, in line with the value 1 that
    // AddUsedRow puts into the system column. The null test has to come first because the
    // comparison dereferences the definition.
    case M::dispmo_useddifferentsys: return !ASysField || AField.MES_DiffSysConfig(*ASysField);
    default: return true;
    }
}

// ---- TQFRM_MeasurementParameterGroupsDB ----

TQFRM_MeasurementParameterGroupsDB::TQFRM_MeasurementParameterGroupsDB(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNTop(NamedPanel(this, "PNTop")), LBProg(new TQuarvoLabel(PNTop)),
      CBProg(new TQuarvoCBDropDownList(PNTop)), LBSearch(new TQuarvoLabel(PNTop)), EDSearch(new TQuarvoEdit(PNTop)),
      LBFilter(new TQuarvoLabel(PNTop)), CBFilter(new TQuarvoCBDropDownList(PNTop)),
      CBQuery(new TQuarvoCheckBox(PNTop)), btn_Expand(new TQuarvoSpeedButton(this)),
      btn_Collapse(new TQuarvoSpeedButton(this)), btn_Count(new TQuarvoSpeedButton(this)),
      btn_EditParam(new TQuarvoSpeedButton(this)), btn_Order(new TQuarvoSpeedButton(this)),
      LBSys(new TQuarvoLabel(this)), PNFields(NamedPanel(this, "PNFields")), PNLegend(NamedPanel(this, "PNLegend")),
      LI1(new TQuarvoImage(PNLegend)), LBL1(new TQuarvoLabel(PNLegend)), LI2(new TQuarvoImage(PNLegend)),
      LBL2(new TQuarvoLabel(PNLegend)), LI3(new TQuarvoImage(PNLegend)), LBL3(new TQuarvoLabel(PNLegend)),
      LI4(new TQuarvoImage(PNLegend)), LBL4(new TQuarvoLabel(PNLegend)), Parameters(new TQuarvoCxTreeList(PNFields)),
      FCheckStateTimer(new QTimer(this)), CheckParameters(CreateRoot<TQClass_FieldDefs>()) {
    SetAlignClient(true);
    setMinimumSize(560, 420);
    const std::pair<QObject*, const char*> Names[] = {
        {LBProg, "LBProg"},       {CBProg, "CBProg"},           {LBSearch, "LBSearch"},
        {EDSearch, "EDSearch"},   {LBFilter, "LBFilter"},       {CBFilter, "CBFilter"},
        {CBQuery, "CBQuery"},     {btn_Expand, "btn_Expand"},   {btn_Collapse, "btn_Collapse"},
        {btn_Count, "btn_Count"}, {btn_EditParam, "btn_EditParam"}, {btn_Order, "btn_Order"},
        {LBSys, "LBSys"},         {LI1, "LI1"},                 {LBL1, "LBL1"},
        {LI2, "LI2"},             {LBL2, "LBL2"},               {LI3, "LI3"},
        {LBL3, "LBL3"},           {LI4, "LI4"},                 {LBL4, "LBL4"},
        {Parameters, "Parameters"}, {FCheckStateTimer, "FCheckStateTimer"}};
    for (const auto& [Object, Name] : Names) Object->setObjectName(QLatin1String(Name));

    Parameters->AlignMargins(PNFields, 8, 35, 8, 8);
    Parameters->AddColumn(6462);
    // AddUsedRow writes 0 for identical and 1 for different into this column, matching the order
    // of the two images. Unused rows get no value here.
    Parameters->AddImageColumn(2461, 15, {ParameterImage::Identical, ParameterImage::Differs});
    Parameters->AddColumn(5189, 30, QMetaType(QMetaType::Int));
    Parameters->AddColumn(3470, 35);
    Parameters->AddColumn(6317, 30);
    Parameters->AddColumn(2854, 30);
    Parameters->SimpleView();
    Parameters->header()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    Parameters->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Parameters->Root()->SetCheckGroup(true);

    CBQuery->setText(GetText(5208));
    // While this is off, every addition or removal goes through the field dialog. When on, it lets
    // a change of exactly one parameter skip that dialog; several at once still open it.
    CBQuery->setChecked(false);
    const std::tuple<TQuarvoSpeedButton*, quint16, int> Buttons[] = {
        {btn_Expand, 5193, ParameterImage::Expand}, {btn_Collapse, 5194, ParameterImage::Collapse},
        {btn_Count, 5192, ParameterImage::Count},   {btn_EditParam, 5233, ParameterImage::EditSys},
        {btn_Order, 4600, ParameterImage::Order}};
    for (const auto& [Button, Hint, Image] : Buttons) {
        Button->SetImageIndex(Image);
        Button->setToolTip(GetText(Hint));
    }
    LBProg->SetCaption(GetTextColon(6124));
    LBSearch->SetCaption(GetTextColon(5002));
    LBFilter->SetCaption(GetTextColon(5098));
    LBSys->setVisible(false);
    LBSys->setWordWrap(true);

    const std::tuple<TQuarvoImage*, TQuarvoLabel*, int, quint16> Legend[] = {
        {LI1, LBL1, ParameterImage::UsedDefined, 5198}, {LI2, LBL2, ParameterImage::UsedNotDefined, 5199},
        {LI3, LBL3, ParameterImage::Identical, 5234},   {LI4, LBL4, ParameterImage::Differs, 5235}};
    auto* LegendLayout = new QGridLayout(PNLegend);
    LegendLayout->setContentsMargins(8, 0, 8, 4);
    int Line = 0;
    for (const auto& [Image, Label, Index, Text] : Legend) {
        ShowImage(Image, Index);
        Label->SetCaption(GetText(Text));
        // Two legend entries share a line, each taking an image column and a label column. The
        // fourth entry (Line = 3) lands in row 1, columns 2 and 3; the label columns 1 and 3 take
        // the spare width.
        LegendLayout->addWidget(Image, Line / 2, (Line % 2) * 2);
        LegendLayout->addWidget(Label, Line / 2, (Line % 2) * 2 + 1);
        ++Line;
    }
    LegendLayout->setColumnStretch(1, 1);
    LegendLayout->setColumnStretch(3, 1);

    // the three inputs start 10 pixels right of the widest label
    auto* TopLayout = new QGridLayout(PNTop);
    TopLayout->setContentsMargins(8, 8, 8, 0);
    TopLayout->setHorizontalSpacing(10);
    TopLayout->addWidget(LBProg, 0, 0);
    TopLayout->addWidget(CBProg, 0, 1);
    TopLayout->addWidget(LBSearch, 1, 0);
    TopLayout->addWidget(EDSearch, 1, 1);
    TopLayout->addWidget(LBFilter, 2, 0);
    TopLayout->addWidget(CBFilter, 2, 1);
    TopLayout->addWidget(CBQuery, 3, 1);
    TopLayout->setColumnStretch(1, 1);
    auto* ButtonRow = new QHBoxLayout;
    ButtonRow->setContentsMargins(8, 0, 8, 0);
    for (TQuarvoSpeedButton* Button : {btn_Expand, btn_Collapse, btn_Count, btn_EditParam, btn_Order})
        ButtonRow->addWidget(Button);
    ButtonRow->addStretch(1);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(PNTop);
    Layout->addWidget(LBSys);
    Layout->addLayout(ButtonRow);
    Layout->addWidget(PNFields, 1);
    Layout->addWidget(PNLegend);

    // The time over which check changes are gathered into one batch. Clicking a group changes many
    // rows at once, and without the delay each of them could lead to its own confirmation and
    // database call.
    FCheckStateTimer->setInterval(200);
    FCheckStateTimer->setSingleShot(true);
    connect(FCheckStateTimer, &QTimer::timeout, this, [this] { GuardedCall([&] { ApplyCheckChanges(); }); });
    connect(Parameters, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { ParametersNodeCheckChanged(Node); }); });
    connect(Parameters->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { OnSelectionChanged(); }); });
    connect(Parameters, &QAbstractItemView::doubleClicked, this,
            [this] { GuardedCall([&] { OnParameterDblClick(); }); });
    // Filling the combo boxes and setting the search text in SetupEdits emits these signals too;
    // the handlers turn them away while FInSetup is set.
    connect(CBProg, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { CBProgChange(); }); });
    connect(CBFilter, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { CBFilterChange(); }); });
    connect(EDSearch, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDSearchChange(); }); });
    connect(btn_Expand, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_ExpandClick(); }); });
    connect(btn_Collapse, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_CollapseClick(); }); });
    connect(btn_Count, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_CountClick(); }); });
    connect(btn_EditParam, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_EditParamClick(); }); });
    connect(btn_Order, &QToolButton::clicked, this, [this] { GuardedCall([&] { btn_OrderClick(); }); });
}

TQFRM_MeasurementParameterGroupsDB::~TQFRM_MeasurementParameterGroupsDB() {
    // A batch still waiting is dropped, not applied, when the frame goes away.
    FCheckStateTimer->stop();
}

TQClass_MeasurementParameterGroups* TQFRM_MeasurementParameterGroupsDB::Groups() const {
    // Null when no object is set or when it is of another class; SetPropertyClassObject then
    // leaves all the derived pointers null.
    return dynamic_cast<TQClass_MeasurementParameterGroups*>(GetPropertyClassObject());
}

void TQFRM_MeasurementParameterGroupsDB::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_MeasurementParameterGroups* Edited = Groups();
    // Everything else hangs on the groups object: data type, description and database are found by
    // walking up its parents, so each of them may be null when the groups are not placed below
    // such an object.
    DataType = Edited ? Edited->GetParentClass<TQClass_MeasurementDataType>() : nullptr;
    // The counterpart in the system configuration is matched by descriptor. It stays null when the
    // configuration is not loaded or lacks the data type; the tree then shows the database's own
    // parameters only, and additions are refused.
    SysDataType = DataType && QuarvoMeasurementDescription
                      ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(DataType->Descriptor())
                      : nullptr;
    MeasurementDescription = Edited ? Edited->GetParentClass<TQClass_MeasurementDescription>() : nullptr;
    Database = Edited ? Edited->GetParentClass<TQClass_Database>() : nullptr;
}

bool TQFRM_MeasurementParameterGroupsDB::IsSystemObject() const {
    return DataType && DataType->Option_System();
}

void TQFRM_MeasurementParameterGroupsDB::SetupEdits() {
    // Blocks the change handlers, which would otherwise build the tree once for each control
    // filled below. The scope guard clears the flag on every way out, exceptions included.
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    CBProg->clear();
    // The first entry carries no data, so CBProgChange reads a null program from it, which stands
    // for no restriction by program.
    CBProg->addItem(GetText(6568));
    if (SysDataType && SysDataType->MesPrograms()) {
        const TQClass_MesPrograms& Programs = *SysDataType->MesPrograms();
        // The entries hold bare pointers to programs of the system data type, so those programs
        // have to outlive the list. A null program gets no entry.
        for (int i = 0; i < Programs.Count(); ++i)
            if (TQClass_MesProgram* Program = Programs.Program(i))
                CBProg->addItem(Program->Name(), QVariant::fromValue(quintptr(Program)));
    }
    CBProg->setCurrentIndex(0);
    MesProgram = nullptr;
    CBFilter->clear();
    for (quint16 Text : FilterTexts) CBFilter->addItem(GetText(Text));
    CBFilter->setCurrentIndex(0);
    FilterMode = TParamFilterMode::dispmo_all;
    // A parameter name left in the user's registry preselects the search once. It is cleared as
    // soon as it is read, so the next opening starts without it.
    const QString Jump =
        UserRegReadString(RegistryKey(), RegistrySection(), QStringLiteral("JumpToParam"), QString());
    if (!Jump.isEmpty()) {
        UserRegWriteString(RegistryKey(), RegistrySection(), QStringLiteral("JumpToParam"), QString());
        EDSearch->setText(Jump);
        // Set by hand because EDSearchChange returns early during setup; without this line the
        // text would stand in the box while the tree stayed unfiltered.
        SearchCondition = Trim(Jump);
    }
    FillParameterTree();
    if (IsSystemObject()) {
        // The parameters of a system data type can be ticked only if a system definition exists
        // and permits the change. The query box is hidden and a notice naming the data type is
        // shown instead.
        Parameters->setEnabled(SysDataType && SysDataType->CanChangeSystemDT());
        CBQuery->setVisible(false);
        LBSys->SetCaption(GetTextFmt(6008, {DataType->DisplayNameCLDefault()}));
        LBSys->setVisible(true);
    }
}

TQClass_FieldDef* TQFRM_MeasurementParameterGroupsDB::FindSysDefinition(const QString& AFieldName) const {
    return SysDataType ? SysDataType->MESPARAM_DATTYPE_FindFieldDef(AFieldName) : nullptr;
}

// The database's own definition wins over the one of the system configuration, so a used parameter
// yields its actual state and an unused one its system definition. An empty name, as group and
// type rows have, gives null.
TQClass_FieldDef* TQFRM_MeasurementParameterGroupsDB::FindDefinition(const QString& AFieldName) const {
    if (AFieldName.isEmpty()) return nullptr;
    if (DataType)
        if (TQClass_FieldDef* Field = DataType->MESPARAM_DATTYPE_FindFieldDef(AFieldName)) return Field;
    return FindSysDefinition(AFieldName);
}

// Reads the use from the image, not from the check box, which the user may already have changed.
// AddUsedRow sets one of the two images, AddUnusedRow sets neither, and group and type rows have
// their own, so these count as not used. Changing the images of used rows would break RevertRows
// and ApplyCheckChanges.
bool TQFRM_MeasurementParameterGroupsDB::RowIsUsed(const TQuarvoCxTreeListNode* ANode) {
    return ANode && (ANode->ImageIndex() == ParameterImage::UsedDefined ||
                     ANode->ImageIndex() == ParameterImage::UsedNotDefined);
}

TQuarvoCxTreeListNode* TQFRM_MeasurementParameterGroupsDB::FindParameterRow(const QString& AFieldName) const {
    // Rows without a field name are passed over, so an empty search name never finds a group row.
    // The comparison ignores case and the first match wins.
    for (TQuarvoCxTreeListNode* Node : Parameters->AllNodes())
        if (!Node->Texts(ColField).isEmpty() && SameText(Node->Texts(ColField), AFieldName)) return Node;
    return nullptr;
}

void TQFRM_MeasurementParameterGroupsDB::SetRowTexts(TQuarvoCxTreeListNode* ARow, const TQClass_FieldDef& AField) const {
    ARow->SetTexts(ColName, AField.Field_Long());
    ARow->SetTexts(ColField, AField.Field_Name());
    ARow->SetTexts(ColUnit, AField.Field_Unit());
    ARow->SetTexts(ColType, AField.FieldTypeName());
    // The negative marks -1 and -2 are never shown as numbers; the cell simply keeps what it had.
    if (AField.ValueCount >= 0) ARow->SetValues(ColCount, AField.ValueCount);
}

TQuarvoCxTreeListNode* TQFRM_MeasurementParameterGroupsDB::AddGroupRow(TQuarvoCxTreeListNode* AParent,
                                                                       TQClass_MeasurementParameterGroup* AGroup) {
    TQuarvoCxTreeListNode* Row = AParent->AddChild();
    Row->SetTexts(ColName, AGroup->DisplayNameCLDefault());
    Row->SetImageIndex(ParameterImage::Group);
    // The row points at the group passed in; for a system group that the database also has,
    // FillParameterTree replaces the pointer by the database's group.
    Row->SetData(AGroup);
    Row->SetCheckGroup(true);
    return Row;
}

void TQFRM_MeasurementParameterGroupsDB::AddUsedRow(TQuarvoCxTreeListNode* AGroupRow, TQClass_FieldDef* AField,
                                                    TQClass_FieldDef* ASysField) {
    // A filtered parameter gets no row at all. Code that walks the rows, such as
    // CountParameterValues, therefore sees only what the current filter lets through.
    if (!ParameterPassesFilter(*AField, ASysField, true)) return;
    TQuarvoCxTreeListNode* Row = AGroupRow->AddChild();
    SetRowTexts(Row, *AField);
    Row->SetData(AField);
    Row->SetChecked(true);
    // Together with the check mark this image marks the parameter as in use; RowIsUsed depends on
    // it. Which of the two images is chosen only tells whether the system configuration defines
    // the parameter too.
    Row->SetImageIndex(ASysField ? ParameterImage::UsedDefined : ParameterImage::UsedNotDefined);
    Row->SetValues(ColSystem, !ASysField || AField->MES_DiffSysConfig(*ASysField) ? 1 : 0);
}

void TQFRM_MeasurementParameterGroupsDB::AddUnusedRow(TQuarvoCxTreeListNode* AGroupRow, TQClass_FieldDef* ASysField) {
    // The system definition stands in for both sides of the comparison, as the database has no
    // definition of its own for this parameter.
    if (!ParameterPassesFilter(*ASysField, ASysField, false)) return;
    TQuarvoCxTreeListNode* Row = AGroupRow->AddChild();
    SetRowTexts(Row, *ASysField);
    // SetRowTexts may have written a count carried by the system definition; it says nothing about
    // this database, so the cell is emptied.
    Row->SetValues(ColCount, QVariant());
    Row->SetData(ASysField);
    Row->SetChecked(false);
}

// The mode, the measurement program and the search text must all let the parameter through. The
// program's field names are compared without regard to case, and the search text has to occur in
// the long name or the field name. An empty search or no program means no restriction from that
// side.
bool TQFRM_MeasurementParameterGroupsDB::ParameterPassesFilter(const TQClass_FieldDef& AField,
                                                               const TQClass_FieldDef* ASysField, bool AUsed) const {
    if (!ParamFilterModePasses(FilterMode, AField, ASysField, AUsed)) return false;
    if (MesProgram) {
        TStringList Fields;
        MesProgram->GetFields(Fields);
        bool Listed = false;
        for (int i = 0; i < Fields.Count() && !Listed; ++i) Listed = SameText(Fields.Strings(i), AField.Field_Name());
        if (!Listed) return false;
    }
    const QString Search = Trim(SearchCondition);
    return Search.isEmpty() || AField.Field_Long().contains(Search, Qt::CaseInsensitive) ||
           AField.Field_Name().contains(Search, Qt::CaseInsensitive);
}

// Has to run before rows are deleted: FCheckRows holds bare row pointers, and a timer firing after
// a rebuild would follow them into deleted rows.
void TQFRM_MeasurementParameterGroupsDB::ClearBatch() {
    FCheckStateTimer->stop();
    CheckParameters->FreeAll();
    FCheckRows.clear();
}

// Builds the tree in two passes: first the groups of the system configuration, each merged with
// the database group of the same descriptor, then the database groups that the system does not
// have. Groups left without a row by the filters are removed again. Any check changes not yet
// applied are lost.
void TQFRM_MeasurementParameterGroupsDB::FillParameterTree() {
    ClearBatch();
    Parameters->BeginUpdate();
    auto Done = qScopeGuard([this] { Parameters->EndUpdate(); });
    Parameters->Clear();
    btn_EditParam->setEnabled(false);
    const bool Searching = !Trim(SearchCondition).isEmpty();
    // With a search text, the root and the type row are no check groups, as the tree then holds
    // only the matching parameters. The group rows remain check groups, and ticking one reaches
    // just its visible rows.
    Parameters->Root()->SetCheckGroup(!Searching);
    if (!DataType) return;
    TQuarvoCxTreeListNode* TypeRow = Parameters->Root()->AddChild();
    TypeRow->SetTexts(ColName, DataType->DisplayNameCLDefault());
    TypeRow->SetImageIndex(ParameterImage::DataType);
    TypeRow->SetData(DataType);
    TypeRow->SetCheckGroup(!Searching);
    // the group rows created, also those deleted again for want of parameters
    int GroupRows = 0;
    const TQClass_MeasurementParameterGroups& DBGroups = *DataType->MeasurementParameterGroups();
    auto DropIfEmpty = [&](TQuarvoCxTreeListNode* ARow) {
        if (!ARow->HasChildren()) Parameters->DeleteNode(ARow);
    };
    if (SysDataType) {
        const TQClass_MeasurementParameterGroups& SysGroups = *SysDataType->MeasurementParameterGroups();
        for (int g = 0; g < SysGroups.Count(); ++g) {
            TQClass_MeasurementParameterGroup* SysGroup = SysGroups.Group(g);
            if (!SysGroup) continue;
            TQuarvoCxTreeListNode* GroupRow = AddGroupRow(TypeRow, SysGroup);
            ++GroupRows;
            TQClass_MeasurementParameterGroup* DBGroup = DBGroups.GROUPS_FindGroup(SysGroup->Descriptor());
            // From here the row stands for the database's group. If there is none, it keeps the
            // system group, and btn_Order stays off because no such group is found in the
            // database.
            if (DBGroup) GroupRow->SetData(DBGroup);
            const TQClass_FieldDefs& SysFields = *SysGroup->ParamDefs();
            for (int p = 0; p < SysFields.Count(); ++p) {
                TQClass_FieldDef* SysField = SysFields.FieldDef(p);
                // Three cases: the parameter is in the matching database group and gets a used
                // row; it is nowhere in the database and gets an unused row; or it sits in another
                // database group and is skipped here. A parameter of system group A that the
                // database keeps in group B thus appears once, under B, and not as unused under A.
                TQClass_FieldDef* Used = DBGroup ? DBGroup->ParamDefs()->FindFieldDef(SysField->Field_Name()) : nullptr;
                if (Used)
                    AddUsedRow(GroupRow, Used, SysField);
                else if (!DataType->MESPARAM_DATTYPE_FindFieldDef(SysField->Field_Name()))
                    AddUnusedRow(GroupRow, SysField);
            }
            if (DBGroup) {
                const TQClass_FieldDefs& Own = *DBGroup->ParamDefs();
                for (int p = 0; p < Own.Count(); ++p) {
                    TQClass_FieldDef* Field = Own.FieldDef(p);
                    // Adds what the database group has beyond the system group. The definition is
                    // looked up in the whole system data type, so a parameter the system keeps in
                    // another group is still shown as defined.
                    if (!SysFields.FindFieldDef(Field->Field_Name()))
                        AddUsedRow(GroupRow, Field, FindSysDefinition(Field->Field_Name()));
                }
            }
            DropIfEmpty(GroupRow);
        }
    }
    for (int g = 0; g < DBGroups.Count(); ++g) {
        TQClass_MeasurementParameterGroup* DBGroup = DBGroups.Group(g);
        // Groups with a system counterpart were handled in the first pass; without this test they
        // would appear twice. When there is no system data type, all database groups come through
        // here.
        if (!DBGroup || (SysDataType && SysDataType->MeasurementParameterGroups()->GROUPS_FindGroup(
                                            DBGroup->Descriptor())))
            continue;
        TQuarvoCxTreeListNode* GroupRow = AddGroupRow(TypeRow, DBGroup);
        ++GroupRows;
        const TQClass_FieldDefs& Own = *DBGroup->ParamDefs();
        for (int p = 0; p < Own.Count(); ++p)
            AddUsedRow(GroupRow, Own.FieldDef(p), FindSysDefinition(Own.FieldDef(p)->Field_Name()));
        DropIfEmpty(GroupRow);
    }
    if (!TypeRow->HasChildren()) Parameters->Root()->SetCheckGroup(false);
    // the view takes the rows at the end of the update; it can expand them only then
    Done.dismiss();
    // The guard covers the early return and exceptions; it is dismissed first so that the update
    // is not ended a second time.
    Parameters->EndUpdate();
    if (FilterMode != TParamFilterMode::dispmo_all || MesProgram || Searching || GroupRows == 1)
        Parameters->expandAll();
    else
        TypeRow->SetExpanded(true);
}

// Fills in missing value counts, for the given parameters or, with null, for all. Returns false
// only when the user cancels; nothing to count, or no database, is a success. It works along the
// rows of the tree, so a parameter hidden by a filter is not counted, and CBFilterChange lifts the
// filters beforehand.
bool TQFRM_MeasurementParameterGroupsDB::CountParameterValues(const TQClass_FieldDefs* AFields) {
    if (!DataType || !Database) return true;
    TStringList Names;
    if (AFields)
        for (int i = 0; i < AFields->Count(); ++i) Names.Add(AFields->FieldDef(i)->Field_Name());
    if (!DataType->MeasurementParameterGroups()->MESPARAM_WithoutValueCount(AFields ? &Names : nullptr)) return true;
    const std::vector<TQuarvoCxTreeListNode*> Rows = Parameters->AllNodes();
    // QAction is a pointer to the progress display here, not Qt's class of that name, and it may
    // be null. The total is the number of all rows, since the position also advances for rows that
    // are then skipped.
    if (QAction) QAction->Start(5192, int(Rows.size()), {TQDActionOption::qdaOpt_AllowCancel});
    const auto Stop = qScopeGuard([] {
        if (QAction) QAction->Stop();
    });
    for (TQuarvoCxTreeListNode* Row : Rows) {
        if (QAction) QAction->IncProgressPosition();
        // Counts made before the cancel stay in the definitions, so a later run goes on with those
        // still at -1.
        if (ProgressCancelled) return false;
        const QString Name = Row->Texts(ColField);
        if (Name.isEmpty()) continue;
        TQClass_FieldDef* Field = DataType->MESPARAM_DATTYPE_FindFieldDef(Name);
        // Only -1 is counted: a known count is not refreshed and a failed one (-2) is not tried
        // again on the same definition.
        if (!Field || Field->ValueCount != -1 || (AFields && Names.IndexOf(Name) < 0)) continue;
        if (QAction) QAction->SetActionTxt(Field->Field_Long());
        try {
            Field->ValueCount = Database->MEASUREMENTS_CountFieldValues(*DataType, Name);
            Row->SetValues(ColCount, Field->ValueCount);
        } catch (const std::exception&) {
            // One failing parameter does not end the run. The mark -2 makes HoldsValues assume
            // values, so a later removal is still questioned.
            Field->ValueCount = -2;
            MsgDlg(GetTextFmt(5294, {Field->Field_Long()}), GetText(5192), TMsgDlgType::mtInformation);
        }
    }
    return true;
}

// Passes the state of a parent row down to its enabled children, at every depth, and records only
// the parameter rows at the bottom. A row with neither children nor a known field name is ignored.
// The same row may be recorded more than once; ApplyCheckChanges sorts that out.
void TQFRM_MeasurementParameterGroupsDB::CollectCheckChange(TQuarvoCxTreeListNode* ANode) {
    if (ANode->HasChildren()) {
        for (int i = 0; i < ANode->Count(); ++i) {
            TQuarvoCxTreeListNode* Child = ANode->Items(i);
            if (!Child->Enabled()) continue;
            Child->SetChecked(ANode->Checked());
            CollectCheckChange(Child);
        }
        return;
    }
    const QString Name = ANode->Texts(ColField);
    TQClass_FieldDef* Field = FindDefinition(Name);
    if (!Field) return;
    CheckParameters->AddClassToCollection<TQClass_FieldDef>()->AssignClass(Field);
    FCheckRows.push_back(ANode);
    CheckState = ANode->Checked();
}

void TQFRM_MeasurementParameterGroupsDB::ParametersNodeCheckChanged(TQuarvoCxTreeListNode* ANode) {
    if (FInSetup || !ANode) return;
    // The timer is not restarted by further changes, so the batch closes 200 ms after its first
    // one. Clicks at 0 and 150 ms are applied together at 200 ms; one at 250 ms opens a new batch.
    if (!FCheckStateTimer->isActive()) FCheckStateTimer->start();
    CollectCheckChange(ANode);
}

void TQFRM_MeasurementParameterGroupsDB::RevertRows(const std::vector<TQuarvoCxTreeListNode*>& ARows) {
    // Puts each box back to the state the image records, which undoes a change that was refused,
    // cancelled or failed without having stored the former state.
    for (TQuarvoCxTreeListNode* Row : ARows) Row->SetChecked(RowIsUsed(Row));
}

// Sorts the collected rows into removals and additions and applies each list with its own
// confirmation. The tree is rebuilt only after both, because the lists hold row pointers that a
// rebuild would invalidate.
void TQFRM_MeasurementParameterGroupsDB::ApplyCheckChanges() {
    FCheckStateTimer->stop();
    if (FCheckRows.empty() || !DataType || !Database) {
        ClearBatch();
        return;
    }
    // a row changed twice within the batch counts once, by its state now; rows whose state matches their use
    // have nothing to do
    std::vector<TQuarvoCxTreeListNode*> Removals;
    std::vector<TQuarvoCxTreeListNode*> Additions;
    for (TQuarvoCxTreeListNode* Row : FCheckRows) {
        auto& Target = Row->Checked() ? Additions : Removals;
        // An unused row ticked and cleared within one batch is unchecked and not used, so it drops
        // out. A used row cleared by a click and again through its group is recorded twice but
        // enters Removals once.
        if (Row->Checked() == RowIsUsed(Row) || std::find(Target.begin(), Target.end(), Row) != Target.end()) continue;
        Target.push_back(Row);
    }
    // The batch is emptied before any dialog opens, so the rows now being handled are not taken up
    // again by a later batch.
    CheckParameters->FreeAll();
    FCheckRows.clear();
    bool Changed = false;
    try {
        // The call stands before the "||" on purpose: with Changed first, successful removals
        // would short-circuit the expression in the next line and the additions would never run.
        if (!Removals.empty()) Changed = ApplyRemovals(Removals) || Changed;
        if (!Additions.empty()) Changed = ApplyAdditions(Additions) || Changed;
    } catch (...) {
        // If the removals succeeded and the additions then threw, the database has already
        // changed, so the tree must be rebuilt before the exception goes on.
        if (Changed) AfterDatabaseWork();
        throw;
    }
    if (Changed) {
        AfterDatabaseWork();
        // Tells the user when the data type has no parameter left after the change.
        if (DataType->MESPARAM_DATATYPE_Count() == 0)
            MsgDlg(GetText(5207), GetText(6942), TMsgDlgType::mtInformation);
    }
}

// Returns true only once the database has dropped the fields. Every other way out, exceptions
// included, sets the boxes back first. The work is done on copies of the definitions, found by the
// field name of the row.
bool TQFRM_MeasurementParameterGroupsDB::ApplyRemovals(const std::vector<TQuarvoCxTreeListNode*>& ARows) {
    auto List = CreateRoot<TQClass_FieldDefs>();
    for (TQuarvoCxTreeListNode* Row : ARows)
        if (TQClass_FieldDef* Field = DataType->MESPARAM_DATTYPE_FindFieldDef(Row->Texts(ColField)))
            List->AddClassToCollection<TQClass_FieldDef>()->AssignClass(Field);
    if (List->Count() == 0) {
        RevertRows(ARows);
        return false;
    }
    // The counts are needed before the confirmation, so that it can warn of values that would be
    // lost. A cancelled count therefore cancels the removal.
    if (!CountParameterValues(List.get())) {
        RevertRows(ARows);
        return false;
    }
    int WithValues = 0;
    for (int i = 0; i < List->Count(); ++i) {
        TQClass_FieldDef* Copy = List->FieldDef(i);
        // Counting writes into the data type's own definitions, not into the copies made before
        // it, so the results are carried over here.
        if (const TQClass_FieldDef* Field = DataType->MESPARAM_DATTYPE_FindFieldDef(Copy->Field_Name()))
            Copy->ValueCount = Field->ValueCount;
        if (HoldsValues(*Copy)) ++WithValues;
    }
    bool Confirmed;
    // With the query box on, a single parameter with count 0 is dropped without a question, while
    // one with 12 values or a failed count (-2) asks, with No as the default button. Two or more
    // parameters always open the dialog, whatever their counts.
    if (CBQuery->isChecked() && List->Count() == 1) {
        Confirmed = WithValues == 0 ||
                    MsgDlgButtons(GetText(5203) + QLatin1Char(' ') + GetText(5204) + QStringLiteral("\r\n\r\n") +
                                      GetText(2102) + QStringLiteral("\r\n\r\n") + GetText(5172),
                                  GetText(6942), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                                  TMsgDlgType::mtWarning) == mrYes;
    } else {
        Confirmed = ExecuteFieldDefsDialog(DataType, List.get(), 1);
    }
    if (!Confirmed) {
        RevertRows(ARows);
        return false;
    }
    try {
        TBusyCursor Busy;
        Database->MEASUREMENTS_DropDataTypeFields(*DataType, *List);
    } catch (...) {
        // Only the boxes are set back here; the rethrown exception lets ApplyCheckChanges decide
        // about the rebuild.
        RevertRows(ARows);
        throw;
    }
    return true;
}

// The counterpart of ApplyRemovals, with the same promise: true only after the database call,
// otherwise the boxes are back. New parameters take their definition from the system
// configuration, so without a system data type nothing can be added.
bool TQFRM_MeasurementParameterGroupsDB::ApplyAdditions(const std::vector<TQuarvoCxTreeListNode*>& ARows) {
    if (!SysDataType) {
        RevertRows(ARows);
        return false;
    }
    auto List = CreateRoot<TQClass_FieldDefs>();
    for (TQuarvoCxTreeListNode* Row : ARows)
        if (TQClass_FieldDef* Field = FindSysDefinition(Row->Texts(ColField)))
            List->AddClassToCollection<TQClass_FieldDef>()->AssignClass(Field);
    if (List->Count() == 0) {
        RevertRows(ARows);
        return false;
    }
    // With the query box on, a single parameter is added without any dialog, as no stored values
    // are at stake.
    if (!(CBQuery->isChecked() && List->Count() == 1) && !ExecuteFieldDefsDialog(DataType, List.get(), 0)) {
        RevertRows(ARows);
        return false;
    }
    // The fields are handed over by ascending Field_Cnt, not in the order of the clicks. The
    // stable sort keeps equal numbers in their collected order: 7, 2a, 2b becomes 2a, 2b, 7. The
    // pointers refer to entries of List, which has to live until Ordered holds its copies.
    std::vector<TQClass_FieldDef*> Sorted;
    for (int i = 0; i < List->Count(); ++i) Sorted.push_back(List->FieldDef(i));
    std::stable_sort(Sorted.begin(), Sorted.end(),
                     [](const TQClass_FieldDef* A, const TQClass_FieldDef* B) { return A->Field_Cnt() < B->Field_Cnt(); });
    auto Ordered = CreateRoot<TQClass_FieldDefs>();
    for (const TQClass_FieldDef* Field : Sorted) Ordered->AddClassToCollection<TQClass_FieldDef>()->AssignClass(Field);
    try {
        TBusyCursor Busy;
        // The first argument is the system data type, not the database's own.
        Database->MEASUREMENTS_ExtendDataType(*SysDataType, Ordered.get());
    } catch (...) {
        RevertRows(ARows);
        throw;
    }
    return true;
}

void TQFRM_MeasurementParameterGroupsDB::AfterDatabaseWork() {
    // the database replaced the parameter definitions: the rows are built anew from them, keeping what was open
    QStringList Expanded;
    // Has to be read before the rebuild, which deletes the rows.
    Parameters->GetExpandedNodes(Expanded);
    FillParameterTree();
    Parameters->SetExpandedNodes(Expanded);
    // The rebuild replaced the selected row, so the edit and order buttons are worked out again.
    OnSelectionChanged();
    if (TQ_Quarvo* Edited = GetPropertyClassObject()) Edited->TreeViewUI_RefreshChildNodes(false);
}

void TQFRM_MeasurementParameterGroupsDB::OnSelectionChanged() {
    if (FInSetup) return;
    // Both buttons start disabled, so the early return without a selected row leaves them off.
    btn_EditParam->setEnabled(false);
    btn_Order->setEnabled(false);
    const TQuarvoCxTreeListNode* Row = Parameters->Selected();
    if (!Row) return;
    // Editing needs a ticked parameter row and a data type that is not a system object. A row
    // ticked but not yet applied passes this test; btn_EditParamClick then finds no definition in
    // the data type and returns.
    btn_EditParam->setEnabled(Row->Checked() && !Row->Texts(ColField).isEmpty() && !IsSystemObject());
    const bool TypeRow = Row->Data() && Row->Data() == DataType;
    // The row may carry a group of the system configuration, so having a group is not enough: its
    // descriptor has to exist in the database's data type, as only that group's order can be
    // changed.
    const auto* Group = dynamic_cast<const TQClass_MeasurementParameterGroup*>(Row->Data());
    btn_Order->setEnabled(TypeRow || (Group && DataType &&
                                      DataType->MeasurementParameterGroups()->GROUPS_FindGroup(Group->Descriptor())));
}

void TQFRM_MeasurementParameterGroupsDB::OnParameterDblClick() {
    // The button's state carries the conditions, so a double click on a group or an unused
    // parameter does nothing.
    if (btn_EditParam->isEnabled()) btn_EditParamClick();
}

void TQFRM_MeasurementParameterGroupsDB::btn_EditParamClick() {
    if (FInSetup || !DataType || !Database || IsSystemObject()) return;
    TQuarvoCxTreeListNode* Row = Parameters->Selected();
    if (!Row) return;
    const QString Name = Row->Texts(ColField);
    TQClass_FieldDef* Field = DataType->MESPARAM_DATTYPE_FindFieldDef(Name);
    if (!Field) return;
    // The one-entry list only limits the counting to this parameter; the count itself is written
    // into Field, which goes to the dialog. Cancelling the count also cancels the edit.
    auto One = CreateRoot<TQClass_FieldDefs>();
    One->AddClassToCollection<TQClass_FieldDef>()->AssignClass(Field);
    if (!CountParameterValues(One.get())) return;
    ExecuteParamPropertiesDialog(DataType, Field, FindSysDefinition(Name), Database);
    // the dialog may have added the data type or the parameter to the system configuration
    SysDataType = QuarvoMeasurementDescription
                      ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(DataType->Descriptor())
                      : nullptr;
    if (const TQClass_FieldDef* SysField = FindSysDefinition(Name)) {
        Row->SetValues(ColSystem, Field->MES_DiffSysConfig(*SysField) ? 1 : 0);
        Row->SetImageIndex(ParameterImage::UsedDefined);
    }
    SetRowTexts(Row, *Field);
}

// On the type row the order of the groups is edited, on a group row the order of its parameters.
// In both cases a cancelled dialog leaves tree and database untouched; after OK the tree is
// rebuilt first and the database updated after it.
void TQFRM_MeasurementParameterGroupsDB::btn_OrderClick() {
    if (FInSetup || !DataType || !Database) return;
    TQuarvoCxTreeListNode* Row = Parameters->Selected();
    if (!Row) return;
    const QPoint Point = btn_Order->PopupPos();
    if (Row->Data() == DataType) {
        if (!ExecuteCollectionDialog(DataType->MeasurementParameterGroups(), Point, 400, 400)) return;
        FillParameterTree();
        Database->MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_update, *DataType);
        return;
    }
    const auto* Shown = dynamic_cast<const TQClass_MeasurementParameterGroup*>(Row->Data());
    // The shown group may belong to the system configuration; the descriptor leads to the
    // database's own group, and without one nothing is edited.
    TQClass_MeasurementParameterGroup* Group =
        Shown ? DataType->MeasurementParameterGroups()->GROUPS_FindGroup(Shown->Descriptor()) : nullptr;
    if (!Group || !ExecuteCollectionDialog(Group->ParamDefs(), Point, 400, 400)) return;
    // The field numbers have to follow the new order before the tree and the database update read
    // them.
    Group->ParamDefs()->RenumberFldCntStructureGroups();
    FillParameterTree();
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_update, *DataType);
    if (DataType->Option_SDM()) Database->DatabaseStructures()->DeleteTableStructure(DataType->INFO_TableTab01());
}

void TQFRM_MeasurementParameterGroupsDB::CBProgChange() {
    if (FInSetup) return;
    // The pointer was stored as an integer by SetupEdits; the first entry has no data, which reads
    // as 0 and gives null.
    MesProgram = reinterpret_cast<TQClass_MesProgram*>(CBProg->currentData().value<quintptr>());
    // Filling the tree ticks boxes and changes the selection; with the flag set, such signals are
    // not taken for actions of the user. ScopedValue restores the former value at the end.
    ScopedValue Guard(FInSetup, true);
    FillParameterTree();
}

void TQFRM_MeasurementParameterGroupsDB::EDSearchChange() {
    if (FInSetup) return;
    SearchCondition = Trim(EDSearch->text());
    ScopedValue Guard(FInSetup, true);
    FillParameterTree();
}

void TQFRM_MeasurementParameterGroupsDB::CBFilterChange() {
    if (FInSetup || !DataType) return;
    // An index of -1, as an empty combo box has, becomes 0 and so the mode "all".
    FilterMode = TParamFilterMode(std::clamp(CBFilter->currentIndex(), 0, 6));
    // These two modes need real counts, since an uncounted parameter would pass both of them. The
    // other modes, and a data type already counted, go straight to the rebuild.
    if ((FilterMode == TParamFilterMode::dispmo_usedwithmes || FilterMode == TParamFilterMode::dispmo_usedwithoutmes) &&
        DataType->MeasurementParameterGroups()->MESPARAM_WithoutValueCount()) {
        // counting runs over every row: program, search and filter are set aside meanwhile
        const TParamFilterMode Chosen = FilterMode;
        TQClass_MesProgram* const Program = MesProgram;
        const QString Search = SearchCondition;
        MesProgram = nullptr;
        SearchCondition.clear();
        FilterMode = TParamFilterMode::dispmo_all;
        {
            // The tree is rebuilt without restrictions, because counting reaches only parameters
            // that have a row. With a search text set, the parameters it hides would otherwise
            // stay at -1.
            ScopedValue Guard(FInSetup, true);
            FillParameterTree();
        }
        const bool Counted = CountParameterValues();
        MesProgram = Program;
        SearchCondition = Search;
        // After a cancelled count the filter falls back to "all" instead of showing a list based
        // on incomplete counts; program and search text come back in either case.
        FilterMode = Counted ? Chosen : TParamFilterMode::dispmo_all;
        if (!Counted) {
            // The flag keeps setCurrentIndex from entering this handler again.
            ScopedValue Guard(FInSetup, true);
            CBFilter->setCurrentIndex(0);
        }
    }
    ScopedValue Guard(FInSetup, true);
    FillParameterTree();
}

void TQFRM_MeasurementParameterGroupsDB::btn_ExpandClick() { Parameters->expandAll(); }

void TQFRM_MeasurementParameterGroupsDB::btn_CollapseClick() { Parameters->collapseAll(); }

void TQFRM_MeasurementParameterGroupsDB::btn_CountClick() {
    if (FInSetup) return;
    // Counts only what the current filters show; parameters without a row keep -1. The cells are
    // filled during the run, so neither a rebuild nor the result is needed.
    CountParameterValues();
}

// ---- TQFRM_MeasurementParameterGroup ----

TQFRM_MeasurementParameterGroup::TQFRM_MeasurementParameterGroup(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), lbl_ShortName(new TQuarvoLabel(this)), tbx_ShortName(new TQuarvoEdit(this)),
      lbl_LongName(new TQuarvoLabel(this)), tbx_LongName(new TQuarvoEdit(this)) {
    SetAlignClient(true);
    lbl_ShortName->setObjectName(QStringLiteral("lbl_ShortName"));
    tbx_ShortName->setObjectName(QStringLiteral("tbx_ShortName"));
    lbl_LongName->setObjectName(QStringLiteral("lbl_LongName"));
    tbx_LongName->setObjectName(QStringLiteral("tbx_LongName"));
    lbl_ShortName->SetCaption(GetTextColon(3669));
    lbl_LongName->SetCaption(GetTextColon(1087));
    auto* Layout = new QGridLayout(this);
    Layout->addWidget(lbl_ShortName, 0, 0);
    Layout->addWidget(tbx_ShortName, 0, 1);
    Layout->addWidget(lbl_LongName, 1, 0);
    Layout->addWidget(tbx_LongName, 1, 1);
    Layout->setColumnStretch(1, 1);
    Layout->setRowStretch(2, 1);
    connect(tbx_ShortName, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { tbx_ShortNameChange(); }); });
    connect(tbx_LongName, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { tbx_LongNameChange(); }); });
}

// Null for an object of another class; the handlers below then do nothing.
TQClass_MeasurementParameterGroup* TQFRM_MeasurementParameterGroup::Group() const {
    return dynamic_cast<TQClass_MeasurementParameterGroup*>(GetPropertyClassObject());
}

void TQFRM_MeasurementParameterGroup::SetupEdits() {
    // Setting the texts emits textChanged; without the flag each box would write its trimmed text
    // straight back into the group.
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    const TQClass_MeasurementParameterGroup* G = Group();
    if (!G) return;
    tbx_ShortName->setText(G->Descriptor());
    tbx_LongName->setText(G->DisplayNameCLDefault());
}

void TQFRM_MeasurementParameterGroup::tbx_ShortNameChange() {
    TQClass_MeasurementParameterGroup* G = Group();
    if (FInSetup || !G) return;
    // Each keystroke goes into the edited group itself, without surrounding blanks. Neither
    // length, characters nor uniqueness are checked here, so unfinished input is stored as well.
    G->SetDescriptor(Trim(tbx_ShortName->text()));
}

void TQFRM_MeasurementParameterGroup::tbx_LongNameChange() {
    TQClass_MeasurementParameterGroup* G = Group();
    if (FInSetup || !G) return;
    // Only the string selected by gstr_automatic is set.
    G->DisplayName_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, Trim(tbx_LongName->text()));
}

} // namespace quarvo
