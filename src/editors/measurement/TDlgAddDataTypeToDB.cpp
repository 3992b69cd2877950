/*
 * Adds a data type of the installed system description to a database in two steps of one dialog.
 * The first page lists the system data types the database can still take; the second shows the
 * parameters of the chosen one as a check tree. The ticks are kept in the StateIndex of the system
 * type's own field definitions (1 chosen, -1 not), not in the rows, so the tree can be rebuilt for
 * each filter. CreateDataType then copies the type, carries the marks over, removes what is not
 * chosen and hands the copy to the database. FInSetup silences the handlers while code fills the
 * controls.
 */
#include "editors/measurement/TDlgAddDataTypeToDB.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/measurement/DatabaseParameterImages.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The parameter tree's column for the field name; column 0 shows the long name.
constexpr int ParamColField = 1;

// Compares without regard to case; a program that lists no fields therefore matches nothing.
bool ProgramLists(const TQClass_MesProgram& AProgram, const QString& AFieldName) {
    TStringList Fields;
    AProgram.GetFields(Fields);
    for (int i = 0; i < Fields.Count(); ++i)
        if (SameText(Fields.Strings(i), AFieldName)) return true;
    return false;
}

} // namespace

// Builds both pages at once, one above the other in the same layout, with only one of them visible
// at a time. The signals are connected at the very end, so that filling and arranging the controls
// here calls no handler.
TDlgAddDataTypeToDB::TDlgAddDataTypeToDB(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), PNDataTypes(NamedPanel(this, "PNDataTypes")), LBAv(new TQuarvoLabel(PNDataTypes)),
      LBSearchDT(new TQuarvoLabel(PNDataTypes)), EDSearchDT(new TQuarvoEdit(PNDataTypes)),
      LBNext(new TQuarvoLabel(PNDataTypes)), PNParameters(NamedPanel(this, "PNParameters")),
      LBProg(new TQuarvoLabel(PNParameters)), CBProg(new TQuarvoCBDropDownList(PNParameters)),
      LBSearch(new TQuarvoLabel(PNParameters)), EDSearch(new TQuarvoEdit(PNParameters)),
      LBHint(new TQuarvoLabel(PNParameters)), Btn_Expand(new TQuarvoSpeedButton(PNParameters)),
      Btn_Collapse(new TQuarvoSpeedButton(PNParameters)), LBCount(new TQuarvoLabel(PNParameters)),
      PNLegend(NamedPanel(PNParameters, "PNLegend")), LBCreate(new TQuarvoLabel(PNLegend)),
      LBModell(new TQuarvoLabel(PNLegend)), CBModell(new TQuarvoCBDropDownList(PNLegend)),
      PNBottom(NamedPanel(this, "PNBottom")), ButtonHelp(new TQuarvoButton(PNBottom)),
      ButtonCancel(new TQuarvoButton(PNBottom)), ButtonNext(new TQuarvoButton(PNBottom)),
      DataTypesList(new TQuarvoCxTreeList(this)), ParametersView(new TQuarvoCxTreeList(this)) {
    setObjectName(QStringLiteral("DlgAddDataTypeToDB"));
    const std::pair<QObject*, const char*> Names[] = {
        {LBAv, "LBAv"},         {LBSearchDT, "LBSearchDT"},     {EDSearchDT, "EDSearchDT"},
        {LBNext, "LBNext"},     {LBProg, "LBProg"},             {CBProg, "CBProg"},
        {LBSearch, "LBSearch"}, {EDSearch, "EDSearch"},         {LBHint, "LBHint"},
        {Btn_Expand, "Btn_Expand"}, {Btn_Collapse, "Btn_Collapse"}, {LBCount, "LBCount"},
        {LBCreate, "LBCreate"}, {LBModell, "LBModell"},         {CBModell, "CBModell"},
        {ButtonHelp, "ButtonHelp"}, {ButtonCancel, "ButtonCancel"}, {ButtonNext, "ButtonNext"},
        {DataTypesList, "DataTypesList"}, {ParametersView, "ParametersView"}};
    for (const auto& [Object, Name] : Names) Object->setObjectName(QLatin1String(Name));
    setMinimumSize(600, 450);
    resize(680, 520);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowTitleHint);

    // FormCreate
    setWindowTitle(GetText(7066));
    ButtonNext->setText(GetText(7958));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));
    // Stays disabled until OnSelectionChanged has found a data type behind the selected row.
    ButtonNext->setEnabled(false);
    ButtonNext->setDefault(true);
    LBAv->SetCaption(GetText(8336));
    LBSearchDT->SetCaption(GetTextColon(5002));
    LBNext->SetCaption(GetText(5214));
    // The column order is relied on elsewhere: FillDataTypes writes name, descriptor, parameter
    // count and model to columns 0 to 3, and SelectDataType searches column 1.
    DataTypesList->AddColumn(6420, -1, TQuarvoColumnSortOrder::cso_Ascending);
    DataTypesList->AddColumn(7097, 20);
    DataTypesList->AddColumn(5209, 20, QMetaType(QMetaType::Int));
    DataTypesList->AddColumn(6408, 20);
    ParametersView->AddColumn(6462, -1, TQuarvoColumnSortOrder::cso_Ascending);
    ParametersView->AddColumn(3470, 35);
    ParametersView->AddColumn(6317, 30);
    ParametersView->AddColumn(2854, 30);
    for (TQuarvoCxTreeList* List : {DataTypesList, ParametersView}) {
        List->SimpleView();
        List->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        List->setRootIsDecorated(false);
    }
    // Gives the top level of the tree check boxes; FillParameters sets this again for every fill.
    ParametersView->Root()->SetCheckGroup(true);
    Btn_Expand->SetImageIndex(ParameterImage::Expand);
    Btn_Expand->setToolTip(GetText(5193));
    Btn_Collapse->SetImageIndex(ParameterImage::Collapse);
    Btn_Collapse->setToolTip(GetText(5194));
    LBProg->SetCaption(GetTextColon(6124));
    LBSearch->SetCaption(GetTextColon(5002));
    LBHint->SetCaption(GetText(5216));
    LBModell->SetCaption(GetTextColon(6408));
    LBCreate->setWordWrap(true);

    auto* Layout = new QVBoxLayout(this);
    auto* DTLayout = new QVBoxLayout(PNDataTypes);
    DTLayout->setContentsMargins(10, 10, 10, 10);
    DTLayout->addWidget(LBAv);
    auto* SearchRow = new QHBoxLayout;
    SearchRow->setSpacing(10);
    SearchRow->addWidget(LBSearchDT);
    SearchRow->addWidget(EDSearchDT, 1);
    DTLayout->addLayout(SearchRow);
    DTLayout->addWidget(DataTypesList, 1);
    DTLayout->addWidget(LBNext);
    auto* PLayout = new QVBoxLayout(PNParameters);
    PLayout->setContentsMargins(10, 10, 10, 5);
    auto* Filters = new QGridLayout;
    Filters->setHorizontalSpacing(10);
    Filters->addWidget(LBProg, 0, 0);
    Filters->addWidget(CBProg, 0, 1);
    Filters->addWidget(LBSearch, 1, 0);
    Filters->addWidget(EDSearch, 1, 1);
    Filters->setColumnStretch(1, 1);
    PLayout->addLayout(Filters);
    PLayout->addWidget(LBHint);
    auto* ButtonRow = new QHBoxLayout;
    ButtonRow->addWidget(Btn_Expand);
    ButtonRow->addWidget(Btn_Collapse);
    ButtonRow->addStretch(1);
    ButtonRow->addWidget(LBCount);
    PLayout->addLayout(ButtonRow);
    PLayout->addWidget(ParametersView, 1);
    auto* LegendLayout = new QGridLayout(PNLegend);
    LegendLayout->setContentsMargins(0, 4, 0, 0);
    LegendLayout->addWidget(LBCreate, 0, 0, 1, 2);
    LegendLayout->addWidget(LBModell, 1, 0);
    LegendLayout->addWidget(CBModell, 1, 1);
    LegendLayout->setColumnStretch(1, 1);
    PLayout->addWidget(PNLegend);
    Layout->addWidget(PNDataTypes, 1);
    Layout->addWidget(PNParameters, 1);
    auto* Bottom = new QHBoxLayout(PNBottom);
    Bottom->setContentsMargins(0, 0, 0, 0);
    Bottom->addWidget(ButtonHelp);
    Bottom->addStretch(1);
    Bottom->addWidget(ButtonNext);
    Bottom->addWidget(ButtonCancel);
    Layout->addWidget(PNBottom);
    // This visibility is also the dialog's state: OnParameterPage asks for it, and with it
    // ButtonNextClick decides what the button does.
    PNParameters->setVisible(false);

    connect(EDSearchDT, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDSearchDTChange(); }); });
    connect(DataTypesList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { OnSelectionChanged(); }); });
    connect(DataTypesList, &QAbstractItemView::doubleClicked, this,
            [this] { GuardedCall([&] { OnDataTypeDblClick(); }); });
    connect(CBProg, &QComboBox::currentIndexChanged, this, [this] { GuardedCall([&] { CBProgChange(); }); });
    connect(EDSearch, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDSearchChange(); }); });
    connect(ParametersView, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { ParametersNodeCheckChanged(Node); }); });
    connect(Btn_Expand, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_ExpandClick(); }); });
    connect(Btn_Collapse, &QToolButton::clicked, this, [this] { GuardedCall([&] { Btn_CollapseClick(); }); });
    connect(ButtonNext, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonNextClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
}

// Must run before the dialog is used: it fills the first page and, as its last step, clears
// FInSetup, without which the handlers would go on returning at once.
void TDlgAddDataTypeToDB::FormShow() {
    FillDataTypes();
    EDSearchDT->setFocus();
    FInSetup = false;
}

// isVisibleTo asks whether the page would show if the dialog did, so the answer is also right
// while the dialog itself is not yet on screen, where isVisible would be false.
bool TDlgAddDataTypeToDB::OnParameterPage() const { return PNParameters->isVisibleTo(this); }

// Rebuilds the first page from the system description. A type is left out if the database already
// has it, if it is a grain-size type and UseG78 is off, if the search text is in neither its name
// nor its descriptor, or if HasRootChildError returns a message for it.
void TDlgAddDataTypeToDB::FillDataTypes() {
    ScopedValue Guard(FInSetup, true);
    // The rows are about to go, so the choice made on them goes too; after each change of the
    // search text the user has to select again.
    ButtonNext->setEnabled(false);
    SysDataType = nullptr;
    DataTypesList->BeginUpdate();
    // Ends the update on every way out, including the early return below, which leaves the list
    // empty.
    const auto Done = qScopeGuard([this] { DataTypesList->EndUpdate(); });
    DataTypesList->Clear();
    if (!QuarvoMeasurementDescription || !FDatabase || !FDatabase->MeasurementDescription()) return;
    const TQClass_MeasurementDescription& Own = *FDatabase->MeasurementDescription();
    const TQClass_MeasurementDataTypes& System = *QuarvoMeasurementDescription->DataTypes();
    const bool UseG78 = QuarvoConfig && QuarvoConfig->GetConfigDatabase()->UseG78;
    // Trimmed, so a search text of blanks alone counts as no search.
    const QString Search = Trim(EDSearchDT->text());
    for (int i = 0; i < System.Count(); ++i) {
        TQClass_MeasurementDataType* Type = System.DataType(i);
        if (!Type || Own.DATATYPE_COMPLEX_FindDataType(Type->Descriptor())) continue;
        if (Type->INFO_IsGrainSize() && !UseG78) continue;
        if (!Search.isEmpty() && !Type->DisplayNameCLDefault().contains(Search, Qt::CaseInsensitive) &&
            !Type->Descriptor().contains(Search, Qt::CaseInsensitive))
            continue;
        if (!Own.DataTypes()->HasRootChildError(Type->Descriptor(), System).isEmpty()) continue;
        TQuarvoCxTreeListNode* Row = DataTypesList->Root()->AddChild();
        Row->SetTexts(0, Type->DisplayNameCLDefault());
        Row->SetTexts(1, Type->Descriptor());
        Row->SetValues(2, Type->MESPARAM_COMPLEX_Count());
        Row->SetTexts(3, Type->INFO_GetModelName());
        Row->SetImageIndex(ParameterImage::DataType);
        // The row points to the system's own data type, not to a copy; OnSelectionChanged takes
        // SysDataType from here.
        Row->SetData(Type);
    }
}

// Selects by the exact descriptor, case included, among the rows now listed; a type that the
// search or another rule has filtered out gives false.
bool TDlgAddDataTypeToDB::SelectDataType(const QString& ADescriptor) {
    for (TQuarvoCxTreeListNode* Row : DataTypesList->AllNodes())
        if (Row->Texts(1) == ADescriptor) {
            DataTypesList->clearSelection();
            Row->SetSelected(true);
            // Called directly, so that SysDataType and the button are up to date on return,
            // whether or not the selection signal has already seen to it.
            OnSelectionChanged();
            return true;
        }
    return false;
}

void TDlgAddDataTypeToDB::EDSearchDTChange() {
    if (FInSetup) return;
    FillDataTypes();
}

void TDlgAddDataTypeToDB::OnSelectionChanged() {
    // On the parameter page the choice is fixed: a late change in the hidden list must not swap
    // SysDataType under the parameter tree.
    if (FInSetup || OnParameterPage()) return;
    const TQuarvoCxTreeListNode* Row = DataTypesList->Selected();
    SysDataType = Row ? dynamic_cast<TQClass_MeasurementDataType*>(Row->Data()) : nullptr;
    ButtonNext->setEnabled(SysDataType != nullptr);
}

void TDlgAddDataTypeToDB::OnDataTypeDblClick() {
    if (FInSetup) return;
    // The button's state stands for a valid choice, so a double click with nothing selected does
    // nothing.
    if (ButtonNext->isEnabled()) ButtonNextClick();
}

// One button serves both steps: on the first page it leads to the parameters, on the second it
// creates the data type.
void TDlgAddDataTypeToDB::ButtonNextClick() {
    if (!SysDataType || !FDatabase) return;
    if (OnParameterPage())
        CreateDataType();
    else
        ToParameterPage();
}

// Shows how many parameters are marked with state 1 out of all, sub data types included; for
// example 3 and 12 when three of twelve are ticked. Filters do not change these numbers.
void TDlgAddDataTypeToDB::UpdateCount() {
    if (!SysDataType) return;
    LBCount->SetCaption(GetTextFmt(5217, {SysDataType->MESPARAM_COMPLEX_CountStateIndexes(1),
                                          SysDataType->MESPARAM_COMPLEX_Count()}) +
                        QLatin1Char('.'));
}

// Prepares the marks, the filters and the tree for the chosen type and only then switches the
// page. If the user does not confirm the extension the database needs, the dialog stays on the
// first page with nothing changed.
void TDlgAddDataTypeToDB::ToParameterPage() {
    const QString Name = SysDataType->DisplayNameCLDefault();
    if (FDatabase->MEASUREMENTS_DataBaseNeedMESREGExtension(*SysDataType) &&
        MsgDlgButtons(GetTextFmt(1049, {Name}) + QStringLiteral("\r\n") + GetText(1067) + QStringLiteral("\r\n\r\n") +
                          GetText(5172),
                      GetText(7066), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                      TMsgDlgType::mtConfirmation) != mrYes)
        return;
    const bool Fixed = !SysDataType->INFO_CanAddParameters();
    // The condition is read as (Fixed or has sub data types) ? 1 : -1. So a type whose parameters
    // cannot be chosen, or one with sub data types, starts with everything marked, any other with
    // nothing. This also wipes marks left on the system type by an earlier use of the dialog.
    SysDataType->MESPARAM_COMPLEX_SetStateIndexes(Fixed || SysDataType->INFO_HasSubDataTypes() ? 1 : -1);
    UpdateCount();
    {
        // Clearing and filling the combo box changes its current index; without the guard
        // CBProgChange would rebuild the tree in between.
        ScopedValue Guard(FInSetup, true);
        CBProg->clear();
        // The first entry carries no data, which CBProgChange reads as no program, hence no
        // filter.
        CBProg->addItem(GetText(6568));
        const TQClass_MesPrograms* Programs = SysDataType->MesPrograms();
        // A type without a program list passes through with Programs null and leaves just the
        // first entry.
        for (int i = 0; Programs && i < Programs->Count(); ++i)
            if (TQClass_MesProgram* Program = Programs->Program(i))
                CBProg->addItem(Program->Name(), QVariant::fromValue(quintptr(Program)));
        CBProg->setCurrentIndex(0);
        MesProgram = nullptr;
        // The order of the two entries matters: index 0 keeps the model of the system type, index
        // 1 means the other one, and CreateDataType tests for 1.
        CBModell->clear();
        CBModell->addItem(SysDataType->INFO_GetModelName() + QStringLiteral(" (") + GetText(2425) +
                          QLatin1Char(')'));
        CBModell->addItem(GetText(SysDataType->Option_SDM() ? 5213 : 5212));
        CBModell->setCurrentIndex(0);
        FillParameters();
    }
    // From here on OnParameterPage is true, so the next click on the button creates the data type.
    PNDataTypes->setVisible(false);
    PNParameters->setVisible(true);
    // All parameters are taken over as they are, so the filters and the model choice are locked;
    // the tree rows were already disabled while being filled.
    if (Fixed) {
        MsgDlg(GetTextFmt(6021, {Name}), GetText(7066), TMsgDlgType::mtInformation);
        CBProg->setEnabled(false);
        EDSearch->setEnabled(false);
        CBModell->setEnabled(false);
    }
    LBCreate->SetCaption(GetTextFmt(5221, {QLatin1Char('\'') + Name + QLatin1Char('\'')}));
    ButtonNext->setText(GetText(1722));
}

// A chosen parameter is shown whatever the filters say, so that no ticked one drops out of sight.
// The others must be listed by the chosen program, if there is one, and contain the search text in
// the long or the field name.
bool TDlgAddDataTypeToDB::ParameterShown(const TQClass_FieldDef& AField) const {
    if (AField.StateIndex == 1) return true;
    if (MesProgram && !ProgramLists(*MesProgram, AField.Field_Name())) return false;
    const QString Search = Trim(EDSearch->text());
    return Search.isEmpty() || AField.Field_Long().contains(Search, Qt::CaseInsensitive) ||
           AField.Field_Name().contains(Search, Qt::CaseInsensitive);
}

// Adds a row for the data type, below it its parameter groups with the parameters that pass
// ParameterShown, then its sub data types by calling itself. ARootGroups counts the groups of the
// root type alone and includes those whose row is removed again for lack of visible parameters.
void TDlgAddDataTypeToDB::AddDataTypeRows(TQuarvoCxTreeListNode* AParent, TQClass_MeasurementDataType& ADataType,
                                          bool ARoot, int& ARootGroups) {
    const bool Fixed = !SysDataType->INFO_CanAddParameters();
    TQuarvoCxTreeListNode* TypeRow = AParent->AddChild();
    TypeRow->SetTexts(0, ADataType.DisplayNameCLDefault());
    TypeRow->SetImageIndex(ParameterImage::DataType);
    TypeRow->SetData(&ADataType);
    TypeRow->SetCheckGroup(true);
    TypeRow->SetEnabled(!Fixed);
    const TQClass_MeasurementParameterGroups& Groups = *ADataType.MeasurementParameterGroups();
    for (int g = 0; g < Groups.Count(); ++g) {
        TQClass_MeasurementParameterGroup* Group = Groups.Group(g);
        if (!Group) continue;
        if (ARoot) ++ARootGroups;
        TQuarvoCxTreeListNode* GroupRow = TypeRow->AddChild();
        GroupRow->SetTexts(0, Group->DisplayNameCLDefault());
        GroupRow->SetImageIndex(ParameterImage::Group);
        GroupRow->SetData(Group);
        GroupRow->SetCheckGroup(true);
        GroupRow->SetEnabled(!Fixed);
        const TQClass_FieldDefs& Fields = *Group->ParamDefs();
        for (int p = 0; p < Fields.Count(); ++p) {
            TQClass_FieldDef* Field = Fields.FieldDef(p);
            if (!Field || !ParameterShown(*Field)) continue;
            TQuarvoCxTreeListNode* Row = GroupRow->AddChild();
            Row->SetTexts(0, Field->Field_Long());
            Row->SetTexts(ParamColField, Field->Field_Name());
            Row->SetTexts(2, Field->Field_Unit());
            Row->SetTexts(3, Field->FieldTypeName());
            Row->SetData(Field);
            // The tick and the picture both come from StateIndex, which is how the choice survives
            // a rebuild of the tree.
            Row->SetChecked(Field->StateIndex == 1);
            Row->SetImageIndex(Field->StateIndex == 1 ? ParameterImage::Chosen : ParameterImage::Neutral);
            Row->SetEnabled(!Fixed);
        }
        // A group is worth a row only if a parameter in it passed the filters. It can be tested
        // only after the loop, so the row is made first and taken out again.
        if (!GroupRow->HasChildren()) ParametersView->DeleteNode(GroupRow);
    }
    if (!TypeRow->HasChildren()) AParent->SetCheckGroup(false);
    const TQClass_MeasurementDataTypeGroups* TypeGroups = ADataType.MeasurementDataTypeGroups();
    // Data types without sub groups may return null here, which ends the recursion.
    for (int g = 0; TypeGroups && g < TypeGroups->Count(); ++g) {
        const TQClass_MeasurementDataTypeGroup* TypeGroup = TypeGroups->Group(g);
        if (!TypeGroup) continue;
        TQuarvoCxTreeListNode* SubRow = TypeRow->AddChild();
        SubRow->SetTexts(0, TypeGroup->Name());
        SubRow->SetImageIndex(ParameterImage::SubGroup);
        SubRow->SetCheckGroup(true);
        for (int i = 0; i < TypeGroup->MeasurementDataTypes()->Count(); ++i)
            if (TQClass_MeasurementDataType* Sub = TypeGroup->MeasurementDataTypes()->DataType(i))
                AddDataTypeRows(SubRow, *Sub, false, ARootGroups);
    }
}

// Rebuilds the tree for the present filters. The marks are not touched, as they sit in the field
// definitions.
void TDlgAddDataTypeToDB::FillParameters() {
    // Ticking rows while they are built would otherwise reach ParametersNodeCheckChanged as if the
    // user had done it.
    ScopedValue Guard(FInSetup, true);
    ParametersView->BeginUpdate();
    auto Done = qScopeGuard([this] { ParametersView->EndUpdate(); });
    ParametersView->Clear();
    // Set anew each time, because AddDataTypeRows can switch it off for the root and that would
    // last into the next fill.
    ParametersView->Root()->SetCheckGroup(true);
    if (!SysDataType) return;
    int RootGroups = 0;
    AddDataTypeRows(ParametersView->Root(), *SysDataType, true, RootGroups);
    // the view takes the rows at the end of the update; it can expand them only then
    Done.dismiss();
    ParametersView->EndUpdate();
    // With a filter the hits should be visible at once, and a single group leaves nothing to
    // choose between, so everything opens. Otherwise only the data type's own row opens and shows
    // its groups closed.
    if (MesProgram || !Trim(EDSearch->text()).isEmpty() || RootGroups == 1)
        ParametersView->expandAll();
    else if (ParametersView->Root()->Count() > 0)
        ParametersView->Root()->Items(0)->SetExpanded(true);
}

void TDlgAddDataTypeToDB::CBProgChange() {
    if (FInSetup) return;
    // The first entry has no data, so the value is 0 and the program becomes null, which lifts the
    // filter.
    MesProgram = reinterpret_cast<TQClass_MesProgram*>(CBProg->currentData().value<quintptr>());
    FillParameters();
}

void TDlgAddDataTypeToDB::EDSearchChange() {
    if (FInSetup) return;
    FillParameters();
}

// Carries a tick from the tree into the field definitions. Only rows now in the tree are reached:
// if a group has 5 parameters and the search shows 2, ticking the group marks those 2 and leaves
// the other 3 at -1.
void TDlgAddDataTypeToDB::ParametersNodeCheckChanged(TQuarvoCxTreeListNode* ANode) {
    if (FInSetup || !ANode) return;
    if (ANode->HasChildren()) {
        // a row with children passes its state on to them, each as its own change
        for (int i = 0; i < ANode->Count(); ++i) {
            TQuarvoCxTreeListNode* Child = ANode->Items(i);
            // Rows that may not be changed keep their state even when the row above them changes.
            if (!Child->Enabled()) continue;
            Child->SetChecked(ANode->Checked());
            ParametersNodeCheckChanged(Child);
        }
        return;
    }
    // Only parameter rows carry a field definition; a data-type or group row without children ends
    // here.
    auto* Field = dynamic_cast<TQClass_FieldDef*>(ANode->Data());
    if (!Field) return;
    Field->StateIndex = ANode->Checked() ? 1 : -1;
    ANode->SetImageIndex(ANode->Checked() ? ParameterImage::Chosen : ParameterImage::Neutral);
    UpdateCount();
}

void TDlgAddDataTypeToDB::Btn_ExpandClick() { ParametersView->expandAll(); }

void TDlgAddDataTypeToDB::Btn_CollapseClick() { ParametersView->collapseAll(); }

// Needs both keys, because the tree can hold several data types and the field name alone need not
// tell them apart. The field name is compared without case, the descriptor exactly; a parameter
// hidden by the filters is not found.
TQuarvoCxTreeListNode* TDlgAddDataTypeToDB::FindParameterRow(const QString& ADataTypeDescriptor,
                                                             const QString& AFieldName) const {
    for (TQuarvoCxTreeListNode* Row : ParametersView->AllNodes()) {
        const auto* Field = dynamic_cast<const TQClass_FieldDef*>(Row->Data());
        if (!Field || !SameText(Field->Field_Name(), AFieldName)) continue;
        const auto* Type = Field->GetParentClass<TQClass_MeasurementDataType>();
        if (Type && Type->Descriptor() == ADataTypeDescriptor) return Row;
    }
    return nullptr;
}

// Works on a copy, so the removal of parameters and the change of model leave the installed type
// as it is. Where a check fails or a question is not answered with yes after the copy is made, the
// method returns with the dialog open and the marks intact, so the user can correct the choice and
// try again.
void TDlgAddDataTypeToDB::CreateDataType() {
    const QString Name = SysDataType->DisplayNameCLDefault();
    // Asked again at the moment of creation, since the list was filled earlier; as the chosen type
    // can no longer be added, the dialog closes as cancelled.
    if (FDatabase->MEASUREMENTS_DataTypeExist(SysDataType->Descriptor())) {
        MsgDlg(GetTextFmt(7933, {Name}), GetText(7066), TMsgDlgType::mtError);
        done(mrCancel);
        return;
    }
    std::unique_ptr<TQ_Quarvo> Copied = SysDataType->CreateCopy();
    auto* Copy = dynamic_cast<TQClass_MeasurementDataType*>(Copied.get());
    if (!Copy) return;
    const QString Caption = GetText(7066);
    // A type that cannot take parameters skips this whole block and goes into the database
    // complete and with its model unchanged.
    if (SysDataType->INFO_CanAddParameters()) {
        // the marks are run-time data that a copy does not take: they go over by data type and field name
        std::vector<TQClass_MeasurementDataType*> Sources;
        // Both lists hold the data type together with its sub data types and are matched by
        // descriptor, so their order does not matter.
        SysDataType->COMPLEX_GetPointer(Sources);
        std::vector<TQClass_MeasurementDataType*> Targets;
        Copy->COMPLEX_GetPointer(Targets);
        for (TQClass_MeasurementDataType* Target : Targets) {
            const auto Source = std::find_if(Sources.begin(), Sources.end(), [&](const TQClass_MeasurementDataType* S) {
                return S->Descriptor() == Target->Descriptor();
            });
            const TQClass_MeasurementParameterGroups& Groups = *Target->MeasurementParameterGroups();
            for (int g = 0; g < Groups.Count(); ++g)
                for (int p = 0; Groups.Group(g) && p < Groups.Group(g)->ParamDefs()->Count(); ++p) {
                    TQClass_FieldDef* Field = Groups.Group(g)->ParamDefs()->FieldDef(p);
                    const TQClass_FieldDef* Mark =
                        Source != Sources.end() ? (*Source)->MESPARAM_DATTYPE_FindFieldDef(Field->Field_Name()) : nullptr;
                    // Without a counterpart a field counts as not chosen, so the removal that
                    // follows takes it out.
                    Field->StateIndex = Mark ? Mark->StateIndex : -1;
                }
        }
        Copy->MESPARAM_COMPLEX_RemoveUnselected();
        // Must come after the removal: only then does it show which data type has lost all its
        // parameters. A text that is not empty names it and stops the creation.
        const QString Empty = Copy->MESPARAM_COMPLEX_WithoutParameters();
        if (!Empty.isEmpty()) {
            MsgDlg(GetTextFmt(5219, {QLatin1Char('\'') + Empty + QLatin1Char('\'')}) + QStringLiteral("\r\n") +
                       GetText(5220),
                   Caption, TMsgDlgType::mtError);
            return;
        }
        // Index 1 turns the model round: a system type with Option_SDM true gives a copy set to
        // false, and the reverse.
        if (CBModell->currentIndex() == 1) Copy->MODEL_COMPLEX_Set(!SysDataType->Option_SDM());
        // Asks the copy, not the system type, because the line above may just have changed the
        // model.
        if (Copy->Option_SDM()) {
            const QString Reserved = Copy->MESPARAM_COMPLEX_BuildFieldListWithReservedNameMessage();
            if (!Reserved.isEmpty() &&
                MsgDlgButtons(Reserved + QStringLiteral("\r\n") + GetText(5223) + QStringLiteral("\r\n\r\n") +
                                  GetText(5224) + QStringLiteral("\r\n\r\n") + GetText(5225),
                              Caption, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                              TMsgDlgType::mtWarning) != mrYes)
                return;
        }
    }
    // Stays empty when the database has no object type definitions.
    TStringList InvTypes;
    if (FDatabase->ObjectTypeDefinitions()) FDatabase->ObjectTypeDefinitions()->GetAllInvTypes(InvTypes);
    if (!FDatabase->MEASUREMENTS_ROOT_AddDataType(*Copy, {TMESAddDataTypeOption::madtop_AskLDM}, InvTypes, nullptr))
        return;
    MsgDlg(GetTextFmt(5218, {QLatin1Char('\'') + Name + QLatin1Char('\'')}), Caption, TMsgDlgType::mtInformation);
    // Set only after the database has taken the type, so the caller gets a descriptor just for a
    // type that was really added.
    NewDataTypeDescriptor = SysDataType->Descriptor();
    done(mrOk);
}

// Runs the dialog and returns the descriptor of the added data type, or an empty string if none
// was added. The database has to be set before FormShow, which already reads it to fill the list.
QString ExecuteAddDataTypeDialog(TQClass_Database* ADatabase) {
    TDlgAddDataTypeToDB Dialog(ApplicationMainForm);
    Dialog.FDatabase = ADatabase;
    Dialog.MoveToParentCenter();
    Dialog.FormShow();
    return ExecModal(Dialog) == mrOk ? Dialog.NewDataTypeDescriptor : QString();
}

} // namespace quarvo
