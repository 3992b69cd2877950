/*
 * Builds a tree of data types, groups and fields from the dialog's own copy of the data, lets the
 * user tick fields and turns the ticks into a result. The selection lies in the ticks of the field
 * rows; those of the rows above follow from them. The caller fills MeasurementDataTypes and sets
 * the preselection before FormShow, which builds the rows and then adjusts their ticks. The rows
 * point into MeasurementDataTypes, so replacing its content means building the tree anew. On OK
 * the result goes into PreselectList as names or into MeasurementDataTypes as reduced field lists.
 */
#include "editors/measurement/TDlgSelectParameters.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <functional>

namespace quarvo {

namespace {

constexpr int ImageDataType = 111;
constexpr int ImageGroup = 381;
constexpr int ImageField = 110;
// The class number of a field definition: the rows the search looks at.
constexpr quint16 FieldDefClassNumber = 327;

// The cast tells the kinds of row apart: a type row, a group row and a row without data give null
// here, so callers can pass whatever row they meet.
TQClass_FieldDef* FieldOf(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TQClass_FieldDef*>(ANode->Data()) : nullptr;
}

TQClass_MeasurementDataType* DataTypeOf(const TQuarvoCxTreeListNode* ANode) {
    return ANode ? dynamic_cast<TQClass_MeasurementDataType*>(ANode->Data()) : nullptr;
}

// The nearest data type at or above the row; none without.
TQClass_MeasurementDataType* OwningDataType(const TQuarvoCxTreeListNode* ANode) {
    // The climb starts at the row itself. From a field row it takes two steps, to the group and
    // then to the type.
    for (const TQuarvoCxTreeListNode* Node = ANode; Node; Node = Node->Parent())
        if (TQClass_MeasurementDataType* Type = DataTypeOf(Node)) return Type;
    return nullptr;
}

// Matching goes by descriptor and not by address or index, because the lists compared are separate
// copies or come from a file. Of several types with the same descriptor the first one counts.
TQClass_MeasurementDataType* FindByDescriptor(const TQClass_MeasurementDataTypes& ADataTypes,
                                              const QString& ADescriptor) {
    for (int i = 0; i < ADataTypes.Count(); ++i)
        if (TQClass_MeasurementDataType* Type = ADataTypes.DataType(i))
            if (SameText(Type->Descriptor(), ADescriptor)) return Type;
    return nullptr;
}

// The tick of the row itself is left alone; only the rows below it change.
void SetSubtreeChecked(TQuarvoCxTreeListNode* ANode, bool AChecked) {
    for (int i = 0; i < ANode->Count(); ++i) {
        ANode->Items(i)->SetChecked(AChecked);
        SetSubtreeChecked(ANode->Items(i), AChecked);
    }
}

// Every row with children is ticked exactly when all of them are; the leaves decide.
bool UpdateParentChecks(TQuarvoCxTreeListNode* ANode) {
    // A row without children counts as a leaf and answers with its own tick, even if it is a type
    // row whose groups were all left out.
    if (!ANode->HasChildren()) return ANode->Checked();
    bool All = true;
    // The recursive call stands before && so that it runs for each child. With All in front, the
    // first unticked child would cut off the rest and leave their ticks stale. Example: the first
    // group has one unticked field and the second has none; the first gives false, yet the second
    // is still visited and ticked, and the parent ends unticked.
    for (int i = 0; i < ANode->Count(); ++i) All = UpdateParentChecks(ANode->Items(i)) && All;
    ANode->SetChecked(All);
    return All;
}

} // namespace

// The panels come before the widgets placed on them, here and in the class: members are
// initialized in the order of their declaration, and each child takes its panel as parent.
// MeasurementDataTypes starts as a new list for the caller to fill.
TDlgSelectParameters::TDlgSelectParameters(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), pan_Top(NamedPanel(this, "pan_Top")), Lbl(new TQuarvoLabel(pan_Top)),
      LBSearch(new TQuarvoLabel(pan_Top)), EDSearch(new TQuarvoEdit(pan_Top)),
      pan_Center(NamedPanel(this, "pan_Center")), pan_Bottom(NamedPanel(this, "pan_Bottom")),
      btn_Load(new TQuarvoButton(pan_Bottom)), btn_Save(new TQuarvoButton(pan_Bottom)),
      ButtonOK(new TQuarvoButton(pan_Bottom)), ButtonCancel(new TQuarvoButton(pan_Bottom)),
      FQuarvoCxTree(new TQuarvoCxTreeList(pan_Center)),
      MeasurementDataTypes(CreateRoot<TQClass_MeasurementDataTypes>()) {
    setObjectName(QStringLiteral("DlgSelectParameters"));
    const std::pair<QWidget*, const char*> Names[] = {
        {Lbl, "Lbl"},           {LBSearch, "LBSearch"},         {EDSearch, "EDSearch"},
        {btn_Load, "btn_Load"}, {btn_Save, "btn_Save"},         {ButtonOK, "ButtonOK"},
        {ButtonCancel, "ButtonCancel"}, {FQuarvoCxTree, "FQuarvoCxTree"}};
    for (const auto& [Widget, Name] : Names) Widget->setObjectName(QLatin1String(Name));
    resize(563, 573);
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1560));
    LBSearch->SetCaption(GetTextColon(5002));
    btn_Save->setText(GetText(8341));
    btn_Load->setText(GetText(8343));
    ButtonOK->setDefault(true);
    Lbl->setWordWrap(true);

    pan_Top->setFixedHeight(65);
    auto* TopLayout = new QVBoxLayout(pan_Top);
    TopLayout->setContentsMargins(6, 6, 6, 0);
    TopLayout->addWidget(Lbl, 1);
    auto* SearchRow = new QHBoxLayout;
    SearchRow->addWidget(LBSearch);
    SearchRow->addWidget(EDSearch, 1);
    TopLayout->addLayout(SearchRow);

    FQuarvoCxTree->AlignMargins(pan_Center, 6, 6, 6, 6);
    FQuarvoCxTree->AddColumn(6462, 300);
    FQuarvoCxTree->AddColumn(3470, 100);
    FQuarvoCxTree->AddColumn(6317, 80);
    FQuarvoCxTree->SimpleView();
    FQuarvoCxTree->Root()->SetCheckGroup(true);

    pan_Bottom->setFixedHeight(32);
    auto* BottomLayout = new QHBoxLayout(pan_Bottom);
    BottomLayout->setContentsMargins(6, 0, 6, 4);
    BottomLayout->addWidget(btn_Load);
    BottomLayout->addWidget(btn_Save);
    BottomLayout->addStretch(1);
    BottomLayout->addWidget(ButtonOK);
    BottomLayout->addWidget(ButtonCancel);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(pan_Top);
    Layout->addWidget(pan_Center, 1);
    Layout->addWidget(pan_Bottom);

    connect(EDSearch, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { EDSearchChange(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btn_Save, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_SaveClick(); }); });
    connect(btn_Load, &QPushButton::clicked, this, [this] { GuardedCall([&] { btn_LoadClick(); }); });
    connect(FQuarvoCxTree, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { TreeNodeCheckChanged(Node); }); });
}

// Defined here and not in the class because deleting through the unique_ptr needs the complete
// TQClass_MeasurementDataTypes, which the header merely declares.
TDlgSelectParameters::~TDlgSelectParameters() = default;

QString TDlgSelectParameters::SelectionFileFilter() {
    // the file dialogs match the mask without regard to case (CaseInsensitiveFilter)
    return GetText(8333);
}

// RunDialog calls this before the modal loop. The tree has to be filled before the preselection,
// which does no more than change ticks and visibility of existing rows.
void TDlgSelectParameters::FormShow() {
    btn_Save->setVisible(WithLoad);
    btn_Load->setVisible(WithLoad);
    FillTree();
    ApplyPreselection();
}

void TDlgSelectParameters::FillTree() {
    FQuarvoCxTree->BeginUpdate();
    // The guard ends the update if building a row throws. The normal path dismisses it below and
    // ends the update itself, so EndUpdate runs once either way.
    auto Done = qScopeGuard([this] { FQuarvoCxTree->EndUpdate(); });
    TQuarvoCxTreeListNode* Root = FQuarvoCxTree->Root();
    Root->DeleteChildren();
    // The rows start ticked. Without a preselection this state stands, and an immediate OK keeps
    // all parameters that the tree shows.
    Root->SetChecked(true);
    Root->SetCheckGroup(true);
    for (int t = 0; t < MeasurementDataTypes->Count(); ++t) {
        TQClass_MeasurementDataType* Type = MeasurementDataTypes->DataType(t);
        if (!Type) continue;
        TQuarvoCxTreeListNode* TypeRow = Root->AddChild();
        TypeRow->SetTexts(0, Type->DisplayNameCLDefault());
        TypeRow->SetImageIndex(ImageDataType);
        TypeRow->SetData(Type);
        TypeRow->SetChecked(true);
        TypeRow->SetCheckGroup(true);
        const TQClass_MeasurementParameterGroups& Groups = *Type->MeasurementParameterGroups();
        for (int g = 0; g < Groups.Count(); ++g) {
            TQClass_MeasurementParameterGroup* Group = Groups.Group(g);
            // Groups without parameters get no row. A type that loses all its groups this way
            // still has its own row, which CheckFromDataTypes hides when it runs.
            if (!Group || Group->ParamDefs()->Count() == 0) continue;
            TQuarvoCxTreeListNode* GroupRow = TypeRow->AddChild();
            GroupRow->SetTexts(0, Group->DisplayNameCLDefault());
            GroupRow->SetTexts(1, Group->Descriptor());
            GroupRow->SetImageIndex(ImageGroup);
            GroupRow->SetData(Group);
            GroupRow->SetChecked(true);
            GroupRow->SetCheckGroup(true);
            const TQClass_FieldDefs& Fields = *Group->ParamDefs();
            for (int f = 0; f < Fields.Count(); ++f) {
                TQClass_FieldDef* Field = Fields.FieldDef(f);
                TQuarvoCxTreeListNode* FieldRow = GroupRow->AddChild();
                FieldRow->SetTexts(0, Field->Field_Long());
                FieldRow->SetTexts(1, Field->Field_Name());
                FieldRow->SetTexts(2, Field->Field_Unit());
                FieldRow->SetImageIndex(ImageField);
                FieldRow->SetData(Field);
                FieldRow->SetChecked(true);
            }
        }
    }
    // the view takes the rows at the end of the update; it can expand them only then
    Done.dismiss();
    FQuarvoCxTree->EndUpdate();
    FQuarvoCxTree->expandAll();
}

// Turns either form of preselection into a changed copy of the first data type and lets
// CheckFromDataTypes tick from it. The copy matters: the tree's rows point into the original,
// which must go on offering its full set of parameters. With neither form set, the ticks of
// FillTree remain.
void TDlgSelectParameters::ApplyPreselection() {
    if (MeasurementDataTypes->Count() == 0 || (!PreselectList && !PreSelectMeasurementDataType)) return;
    auto Copy = CreateRoot<TQClass_MeasurementDataTypes>();
    Copy->AssignClass(MeasurementDataTypes.get());
    TQClass_MeasurementDataType* First = Copy->DataType(0);
    if (!First) return;
    // The field list wins when both forms are set.
    if (PreselectList)
        First->MESPARAM_DATTYPE_ReduceOnFieldList(*PreselectList);
    else
        First->AssignClass(PreSelectMeasurementDataType);
    CheckFromDataTypes(*Copy);
}

// Works from the bottom up: field rows get their tick from the list, rows above them their
// visibility. Example: a type shows the fields X and Y and the list's type of that descriptor has
// just Y; X is unticked, Y is ticked, and their group ends unticked because X is.
void TDlgSelectParameters::CheckFromDataTypes(const TQClass_MeasurementDataTypes& ADataTypes) {
    std::function<void(TQuarvoCxTreeListNode*)> Visit = [&](TQuarvoCxTreeListNode* ANode) {
        for (int i = 0; i < ANode->Count(); ++i) Visit(ANode->Items(i));
        if (const TQClass_FieldDef* Field = FieldOf(ANode)) {
            ANode->SetChecked(false);
            const TQClass_MeasurementDataType* Shown = OwningDataType(ANode);
            // A type that the list lacks gives null, and its fields stay unticked. The question
            // below goes to the type by field name alone, so equal names in two groups of one type
            // are ticked alike.
            const TQClass_MeasurementDataType* Listed = Shown ? FindByDescriptor(ADataTypes, Shown->Descriptor()) : nullptr;
            if (Listed && Listed->MESPARAM_DATTYPE_HasField(Field->Field_Name())) ANode->SetChecked(true);
        } else if (ANode->Parent()) {
            // The root has no parent and is left out of this; type and group rows without children
            // disappear.
            ANode->SetVisible(ANode->HasChildren());
        }
    };
    Visit(FQuarvoCxTree->Root());
    // The visit sets the ticks of field rows only, so the rows above are computed afterwards in
    // one pass from the root.
    UpdateParentChecks(FQuarvoCxTree->Root());
    FQuarvoCxTree->viewport()->update();
}

// Types of ADataTypes for which the tree has no row stay as they are, while a type whose row has
// no ticked field below it ends without parameters.
void TDlgSelectParameters::ApplySelectionToDataTypes(TQClass_MeasurementDataTypes& ADataTypes) const {
    const TQuarvoCxTreeListNode* Root = FQuarvoCxTree->Root();
    for (int t = 0; t < Root->Count(); ++t) {
        const TQuarvoCxTreeListNode* TypeRow = Root->Items(t);
        const TQClass_MeasurementDataType* Shown = DataTypeOf(TypeRow);
        if (!Shown) continue;
        // copies first: the rows may point into the data type that is cleared below
        auto Fields = CreateRoot<TQClass_FieldDefs>();
        std::function<void(const TQuarvoCxTreeListNode*)> Collect = [&](const TQuarvoCxTreeListNode* ANode) {
            if (const TQClass_FieldDef* Field = FieldOf(ANode); Field && ANode->Checked())
                Fields->AddClassToCollection<TQClass_FieldDef>()->AssignClass(Field);
            for (int i = 0; i < ANode->Count(); ++i) Collect(ANode->Items(i));
        };
        Collect(TypeRow);
        TQClass_MeasurementDataType* Target = FindByDescriptor(ADataTypes, Shown->Descriptor());
        if (!Target) continue;
        // Clearing comes first, since adding alone would keep the unticked fields. When ADataTypes
        // is the dialog's own list, Target is the very type the rows point into, which is why the
        // copies in Fields are added and not the rows' objects.
        Target->MESPARAM_DATTYPE_ClearAllParameters();
        Target->MESPARAM_DATTYPE_AddFieldDefs(*Fields);
    }
}

// Names are appended and AList is not cleared here; ButtonOKClick does that beforehand.
void TDlgSelectParameters::GetCheckedFieldNames(TStringList& AList) const {
    for (const TQuarvoCxTreeListNode* Node : FQuarvoCxTree->AllNodes())
        if (const TQClass_FieldDef* Field = FieldOf(Node); Field && Node->Checked()) AList.Add(Field->Field_Name());
}

void TDlgSelectParameters::TreeNodeCheckChanged(TQuarvoCxTreeListNode* ANode) {
    if (!ANode) return;
    // The children must follow before the parents are computed. When a group with three unticked
    // fields is ticked, the fields are ticked first and the group then stays ticked; in the
    // reverse order the old field ticks would untick the group again.
    SetSubtreeChecked(ANode, ANode->Checked());
    UpdateParentChecks(FQuarvoCxTree->Root());
    FQuarvoCxTree->viewport()->update();
}

// The search works on the display name and the field name, columns 0 and 1, and leaves the unit in
// column 2 out. Ticks are not touched, and the tree is expanded so that matches do not stay hidden
// in collapsed rows.
void TDlgSelectParameters::EDSearchChange() {
    FSearchCondition = Trim(EDSearch->text());
    FQuarvoCxTree->SetVisibleNodes(FSearchCondition, FieldDefClassNumber, {0, 1});
    FQuarvoCxTree->expandAll();
}

void TDlgSelectParameters::ButtonOKClick() {
    // PreselectList is input and output at once, and its mere presence selects this mode, even
    // when the list is empty. MeasurementDataTypes is not reduced then.
    if (PreselectList) {
        PreselectList->Clear();
        GetCheckedFieldNames(*PreselectList);
    } else {
        // This rewrites the data behind the rows, so field rows may point to removed fields
        // afterwards. Nothing may read the tree between here and closing.
        ApplySelectionToDataTypes(*MeasurementDataTypes);
    }
    done(mrOk);
}

void TDlgSelectParameters::btn_SaveClick() {
    QString FileName;
    if (!ExecuteSaveDialogFilter(SelectionFileFilter(), FileName, QString(), false)) return;
    // The reduction is done on a copy, because the dialog stays open after saving and must still
    // offer the unticked parameters.
    auto Copy = CreateRoot<TQClass_MeasurementDataTypes>();
    Copy->AssignClass(MeasurementDataTypes.get());
    ApplySelectionToDataTypes(*Copy);
    Copy->SaveQuarvoClassToFile(FileName);
}

void TDlgSelectParameters::btn_LoadClick() {
    QString FileName;
    if (!ExecuteOpenDialog(SelectionFileFilter(), FileName, QString())) return;
    // The file goes into a list of its own that serves for comparing. The parameters offered
    // remain those of MeasurementDataTypes, whatever the file holds.
    auto Loaded = CreateRoot<TQClass_MeasurementDataTypes>();
    Loaded->LoadQuarvoClassFromFile(FileName, true);
    CheckFromDataTypes(*Loaded);
}

namespace {

// Shows the prepared dialog; true on OK.
bool RunDialog(TDlgSelectParameters& ADialog, const QString& ACaption, const QString& AExplanation, bool AWithLoad) {
    ADialog.setWindowTitle(ACaption);
    ADialog.Lbl->SetCaption(AExplanation);
    // FormShow reads WithLoad for the two file buttons, so it has to be set before that call.
    ADialog.WithLoad = AWithLoad;
    ADialog.MoveToParentCenter();
    ADialog.FormShow();
    return ExecModal(ADialog) == mrOk;
}

} // namespace

bool ExecuteSelectParametersDataTypes(const QString& ACaption, const QString& AExplanation,
                                      TQClass_MeasurementDataTypes& ADataTypes, bool AWithLoad) {
    TDlgSelectParameters Dialog(ApplicationMainForm);
    // The dialog works on a copy and the result is copied back after OK, so Cancel leaves
    // ADataTypes untouched.
    Dialog.MeasurementDataTypes->AssignClass(&ADataTypes);
    if (!RunDialog(Dialog, ACaption, AExplanation, AWithLoad)) return false;
    ADataTypes.AssignClass(Dialog.MeasurementDataTypes.get());
    return true;
}

bool ExecuteSelectParametersDataType(const QString& ACaption, const QString& AExplanation,
                                     TQClass_MeasurementDataType& ADataType,
                                     TQClass_MeasurementDataType* APreSelectDataType, bool AWithLoad) {
    TDlgSelectParameters Dialog(ApplicationMainForm);
    // The single type becomes entry 0 of the list; ApplyPreselection and the copy back below both
    // rely on that index. A null APreSelectDataType leaves all parameters ticked.
    Dialog.MeasurementDataTypes->AddClassToCollection<TQClass_MeasurementDataType>()->AssignClass(&ADataType);
    Dialog.PreSelectMeasurementDataType = APreSelectDataType;
    if (!RunDialog(Dialog, ACaption, AExplanation, AWithLoad)) return false;
    if (TQClass_MeasurementDataType* First = Dialog.MeasurementDataTypes->DataType(0)) ADataType.AssignClass(First);
    return true;
}

bool ExecuteSelectParametersFieldList(const QString& ACaption, const QString& AExplanation,
                                      TQClass_MeasurementDataType& ADataType, TStringList& AFieldList, bool AWithLoad) {
    TDlgSelectParameters Dialog(ApplicationMainForm);
    Dialog.MeasurementDataTypes->AddClassToCollection<TQClass_MeasurementDataType>()->AssignClass(&ADataType);
    // The dialog gets the caller's list itself, and ButtonOKClick writes the names into it, so no
    // copying back follows. Cancel does not reach that step, and ADataType is read but not
    // changed.
    Dialog.PreselectList = &AFieldList;
    return RunDialog(Dialog, ACaption, AExplanation, AWithLoad);
}

} // namespace quarvo
