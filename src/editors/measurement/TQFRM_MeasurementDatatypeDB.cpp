/*
 * Shows one installed data type and turns each user action into an immediate database write.
 * SetPropertyClassObject finds the owning description and database, and SetupEdits then loads the
 * controls from the data type. The handlers change the object in memory first and then call the
 * database; where they catch a failed write, they undo the memory change and rethrow to the
 * GuardedCall that wraps the handler. FInSetup is set while controls are being filled, and the
 * handlers that react to the user return early as long as it is on.
 */
#include "editors/measurement/TQFRM_MeasurementDatatypeDB.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "editors/measurement/TQFRM_MeasurementDataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "platform/Format.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQuarvoUIHandler.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementDatatypeDB)

namespace {

using DT = TQClass_MeasurementDataType;
// The image of the rename button in the shared image list.
constexpr int ImageEditName = 14;

// Returns the options with one bit set or cleared and the others untouched: WithBit(5, 1, true)
// gives 7, and WithBit(7, 1, false) gives 5. ABit must lie between 0 and 31, the width of the
// unsigned value being shifted.
quint32 WithBit(quint32 AOptions, int ABit, bool AOn) {
    return AOn ? AOptions | (1u << ABit) : AOptions & ~(1u << ABit);
}

} // namespace

// Members are initialized in the order in which the class declares them, not in the order written
// here. A panel therefore has to stay declared ahead of the controls that take it as their parent.
TQFRM_MeasurementDatatypeDB::TQFRM_MeasurementDatatypeDB(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNDataTypeTop(NamedPanel(this, "PNDataTypeTop")), LBName(new TQuarvoLabel(PNDataTypeTop)),
      LBDesc(new TQuarvoLabel(PNDataTypeTop)), LBModell(new TQuarvoLabel(PNDataTypeTop)),
      LBDName(new TQuarvoLabel(PNDataTypeTop)), LBDDesc(new TQuarvoLabel(PNDataTypeTop)),
      LBDModell(new TQuarvoLabel(PNDataTypeTop)), BTModell(new TQuarvoButton(PNDataTypeTop)),
      PNDataTypeProps(NamedPanel(this, "PNDataTypeProps")), LBProps(new TQuarvoLabel(PNDataTypeProps)),
      CBName(new TQuarvoCheckBox(PNDataTypeProps)), CBDate(new TQuarvoCheckBox(PNDataTypeProps)),
      CBTime(new TQuarvoCheckBox(PNDataTypeProps)), CBTimeStamp(new TQuarvoCheckBox(PNDataTypeProps)),
      CBReadOnly(new TQuarvoCheckBox(PNDataTypeProps)), PNInvTypes(NamedPanel(this, "PNInvTypes")),
      LBInvTypes(new TQuarvoLabel(PNInvTypes)), SB_EditName(new TQuarvoSpeedButton(PNInvTypes)),
      InvTypesList(new TQuarvoCxTreeList(PNInvTypes)) {
    SetAlignClient(true);
    const std::pair<QObject*, const char*> Names[] = {
        {LBName, "LBName"},         {LBDesc, "LBDesc"},           {LBModell, "LBModell"},
        {LBDName, "LBDName"},       {LBDDesc, "LBDDesc"},         {LBDModell, "LBDModell"},
        {BTModell, "BTModell"},     {LBProps, "LBProps"},         {CBName, "CBName"},
        {CBDate, "CBDate"},         {CBTime, "CBTime"},           {CBTimeStamp, "CBTimeStamp"},
        {CBReadOnly, "CBReadOnly"}, {LBInvTypes, "LBInvTypes"},   {SB_EditName, "SB_EditName"},
        {InvTypesList, "InvTypesList"}};
    for (const auto& [Object, Name] : Names) Object->setObjectName(QLatin1String(Name));

    LBName->SetCaption(GetTextColon(7068));
    LBDesc->SetCaption(GetTextColon(7097));
    LBModell->SetCaption(GetTextColon(6408));
    BTModell->setText(QString());
    auto* TopLayout = new QGridLayout(PNDataTypeTop);
    TopLayout->setContentsMargins(10, 10, 10, 4);
    TopLayout->setHorizontalSpacing(10);
    TopLayout->addWidget(LBName, 0, 0);
    TopLayout->addWidget(LBDName, 0, 1, 1, 2);
    TopLayout->addWidget(LBDesc, 1, 0);
    TopLayout->addWidget(LBDDesc, 1, 1, 1, 2);
    TopLayout->addWidget(LBModell, 2, 0);
    auto* ModelRow = new QHBoxLayout;
    ModelRow->setSpacing(20);
    ModelRow->addWidget(LBDModell);
    ModelRow->addWidget(BTModell);
    ModelRow->addStretch(1);
    TopLayout->addLayout(ModelRow, 2, 1, 1, 2);
    TopLayout->setColumnStretch(2, 1);

    LBProps->SetCaption(GetTextColon(2494));
    CBName->setText(GetText(7848));
    CBDate->setText(GetText(7846) + QLatin1Char('/') + GetText(6167));
    CBTime->setText(GetText(7855));
    CBTimeStamp->setText(GetText(8163));
    CBReadOnly->setText(GetText(2612));
    // These two boxes only display their option. OnPropsClick does not write their bits, so
    // enabling them here would not be enough to make them editable.
    CBTimeStamp->setEnabled(false);
    CBReadOnly->setEnabled(false);
    auto* PropsLayout = new QVBoxLayout(PNDataTypeProps);
    PropsLayout->setContentsMargins(10, 4, 10, 4);
    PropsLayout->addWidget(LBProps);
    // The signal is clicked, which Qt emits for user actions but not for setChecked, so loading
    // the boxes in SetupEdits does not write to the database.
    for (TQuarvoCheckBox* Box : {CBName, CBDate, CBTime, CBTimeStamp, CBReadOnly}) {
        PropsLayout->addWidget(Box);
        connect(Box, &QCheckBox::clicked, this, [this] { GuardedCall([&] { OnPropsClick(); }); });
    }

    LBInvTypes->SetCaption(GetTextColon(7074));
    SB_EditName->SetImageIndex(ImageEditName);
    SB_EditName->setToolTip(GetText(7911));
    SB_EditName->setEnabled(false);
    InvTypesList->AddColumn(7097, 20, TQuarvoColumnSortOrder::cso_Ascending);
    InvTypesList->AddColumn(7907);
    InvTypesList->AddColumn(6509, 60);
    InvTypesList->header()->setStretchLastSection(false);
    InvTypesList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    InvTypesList->setRootIsDecorated(false);
    InvTypesList->SimpleView();
    InvTypesList->Root()->SetCheckGroup(true);
    auto* InvLayout = new QGridLayout(PNInvTypes);
    InvLayout->setContentsMargins(10, 4, 40, 10);
    InvLayout->addWidget(LBInvTypes, 0, 0);
    InvLayout->addWidget(SB_EditName, 0, 1, Qt::AlignRight);
    InvLayout->addWidget(InvTypesList, 1, 0, 1, 2);
    InvLayout->setRowStretch(1, 1);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(PNDataTypeTop);
    Layout->addWidget(PNDataTypeProps);
    Layout->addWidget(PNInvTypes, 1);

    connect(BTModell, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTModellClick(); }); });
    connect(InvTypesList, &TQuarvoCxTreeList::NodeCheckChanged, this,
            [this](TQuarvoCxTreeListNode* Node) { GuardedCall([&] { OnNodeCheckChanged(Node); }); });
    // This binds to the selection model the list has at this moment. Qt gives a view a new
    // selection model when its model is replaced, so a later setModel would need this connection
    // again.
    connect(InvTypesList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { OnSelectionChanged(); }); });
    connect(InvTypesList, &QAbstractItemView::doubleClicked, this, [this] { GuardedCall([&] { OnNodeDblClick(); }); });
    connect(SB_EditName, &QToolButton::clicked, this, [this] { GuardedCall([&] { SB_EditNameClick(); }); });
    InvTypesList->installEventFilter(new TF2KeyAction(InvTypesList, [this] { OnNodeDblClick(); }));
}

TQFRM_MeasurementDatatypeDB::~TQFRM_MeasurementDatatypeDB() = default;

// Null when no object is set or when it is of another class; the callers test for it before going
// on.
TQClass_MeasurementDataType* TQFRM_MeasurementDatatypeDB::DataType() const {
    return dynamic_cast<TQClass_MeasurementDataType*>(GetPropertyClassObject());
}

// Both pointers are found by walking up from the data type, so they are refreshed with each new
// object and become null without one. The handlers that write check Database before they change
// anything.
void TQFRM_MeasurementDatatypeDB::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_MeasurementDataType* Type = DataType();
    MeasurementDescription = Type ? Type->GetParentClass<TQClass_MeasurementDescription>() : nullptr;
    Database = Type ? Type->GetParentClass<TQClass_Database>() : nullptr;
}

void TQFRM_MeasurementDatatypeDB::SetupEdits() {
    FInSetup = true;
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    const TQClass_MeasurementDataType* Type = DataType();
    if (!Type) return;
    LBDName->SetCaption(Type->DisplayNameCLDefault());
    LBDDesc->SetCaption(Type->Descriptor());
    ShowDataModel();
    CBName->setChecked(Type->Option_WithoutName());
    CBDate->setChecked(Type->Option_WithoutDateTime());
    CBTime->setChecked(Type->Option_WithoutTime());
    CBTimeStamp->setChecked(Type->Option_UseTimpStamp());
    CBReadOnly->setChecked(Type->Option_ReadOnly());
    // A sub data type has no assignments of its own to show here, so its panel is hidden and the
    // list is not filled.
    PNInvTypes->setVisible(!Type->INFO_IsSubDatType());
    if (!Type->INFO_IsSubDatType()) FillInvTypeList();
    // Comes after the boxes are loaded, because the state of the time box depends on whether the
    // date box is checked.
    UpdateTimeBoxes();
}

// Caption and button text both come from the current model, and the button offers the opposite
// one. BTModellClick calls this again after a conversion to show the new state.
void TQFRM_MeasurementDatatypeDB::ShowDataModel() {
    const TQClass_MeasurementDataType* Type = DataType();
    if (!Type) return;
    LBDModell->SetCaption(GetText(Type->Option_SDM() ? 6410 : 6409));
    BTModell->setText(GetText(Type->Option_SDM() ? 6293 : 6292));
    BTModell->setVisible(Type->INFO_CanChangeDataModell());
}

// With a time stamp in use neither box can be changed. Otherwise leaving out the date includes
// leaving out the time: date checked disables the time box, date unchecked enables it. Only the
// enabled state changes here, the check marks stay.
void TQFRM_MeasurementDatatypeDB::UpdateTimeBoxes() {
    const TQClass_MeasurementDataType* Type = DataType();
    if (!Type) return;
    if (Type->INFO_UseTimeStamp()) {
        CBDate->setEnabled(false);
        CBTime->setEnabled(false);
        return;
    }
    CBDate->setEnabled(true);
    CBTime->setEnabled(!CBDate->isChecked());
}

void TQFRM_MeasurementDatatypeDB::BTModellClick() {
    TQClass_MeasurementDataType* Type = DataType();
    if (FInSetup || !Type || !Database) return;
    // Read once before the conversion, so the question and the target model rest on the same
    // starting state. An SDM type asks with 6293 and goes to LDM; the other case asks with 6292
    // and goes to SDM.
    const bool Small = Type->Option_SDM();
    const auto& Question = QuarvoUIHandlerHooks().DatatypeModelChangeQuestion;
    // The question is an optional hook. When none is installed the conversion starts without
    // asking.
    if (Question && !Question(Small ? 6293 : 6292, Type)) return;
    auto Converter = CreateRoot<TQClass_DBData_Measurements>();
    if (!Converter->ConvertDataModel(*Database, *Type,
                                     Small ? TMESDataModelConversion::mdmc_toLDM : TMESDataModelConversion::mdmc_toSDM))
        return;
    ShowDataModel();
    MsgDlgRes(5230, 3782, TMsgDlgType::mtInformation);
}

void TQFRM_MeasurementDatatypeDB::OnPropsClick() {
    TQClass_MeasurementDataType* Type = DataType();
    if (FInSetup || !Type || !Database) return;
    // The new value is built from the stored options, so bits without an editable box here
    // survive. Checking the time box and then the date box leaves both bits set, although the time
    // box is then disabled. Kept is also the value to return to if the write fails.
    const quint32 Kept = Type->Options();
    quint32 Options = WithBit(Kept, DT::obWithoutName, CBName->isChecked());
    Options = WithBit(Options, DT::obWithoutDateTime, CBDate->isChecked());
    Options = WithBit(Options, DT::obWithoutTime, CBTime->isChecked());
    Type->SetOptions(Options);
    try {
        Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_update, *Type);
    } catch (...) {
        Type->SetOptions(Kept);
        // Reloads the boxes from the restored options, so the click that failed is no longer
        // visible. This includes UpdateTimeBoxes, which the throw below would otherwise skip.
        SetupEdits();
        throw;
    }
    UpdateTimeBoxes();
}

void TQFRM_MeasurementDatatypeDB::FillInvTypeList() {
    const TQClass_MeasurementDataType* Type = DataType();
    if (!Type || !MeasurementDescription) return;
    ScopedValue Guard(FInSetup, true);
    FillInvTypesList(*MeasurementDescription, Type->Descriptor(), Database ? Database->ObjectTypeDefinitions() : nullptr,
                     *InvTypesList);
    // Selection changes are ignored while FInSetup is on, so the rename button would keep the
    // state of the old selection unless it is reset here.
    SB_EditName->setEnabled(false);
}

void TQFRM_MeasurementDatatypeDB::OnNodeCheckChanged(TQuarvoCxTreeListNode* ANode) {
    TQClass_MeasurementDataType* Type = DataType();
    if (FInSetup || !Type || !Database || !MeasurementDescription || !ANode) return;
    auto* InvType = dynamic_cast<TQClass_MeasurementInvType*>(ANode->Data());
    if (!InvType) return;
    // Runs on every exit from here on and rebuilds the marks from the description. After a refusal
    // the assignment is unchanged, so the mark returns; after a failed write the catch block has
    // already reversed the change when the list is refilled.
    const auto Refill = qScopeGuard([this] { FillInvTypeList(); });
    // Checked() already gives the new state at this point, so an unchecked row means a removal.
    // With 3 records for this pair the removal stops here; with 0 it goes on. Adding needs no
    // count.
    if (!ANode->Checked() && Database->MEASUREMENTS_CountRecords(Type->Descriptor(), InvType->Descriptor()) > 0) {
        MsgDlg(GetTextFmt(5231, {QLatin1Char('\'') + Type->DisplayNameCLDefault() + QLatin1Char('\''),
                                 QLatin1Char('\'') + InvType->DisplayNameCLDefault() + QLatin1Char('\'')}),
               GetText(6509), TMsgDlgType::mtInformation);
        return;
    }
    const bool Add = ANode->Checked();
    if (Add)
        MeasurementDescription->DATATYPE_COMPLEX_AddInvType(*Type, *InvType);
    else
        MeasurementDescription->DATATYPE_COMPLEX_DeleteInvType(*Type, *InvType);
    try {
        // The call receives just the descriptor and not the change, so the description has to be
        // up to date before it.
        Database->MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, Type->Descriptor());
    } catch (...) {
        if (Add)
            MeasurementDescription->DATATYPE_COMPLEX_DeleteInvType(*Type, *InvType);
        else
            MeasurementDescription->DATATYPE_COMPLEX_AddInvType(*Type, *InvType);
        throw;
    }
}

void TQFRM_MeasurementDatatypeDB::OnSelectionChanged() {
    if (FInSetup) return;
    const TQuarvoCxTreeListNode* Row = InvTypesList->Selected();
    // Only a measuring-point type assigned to this data type can be renamed, so an unchecked row
    // leaves the button off.
    SB_EditName->setEnabled(Row && Row->Checked());
}

// Shared by the double click and the key filter installed in the constructor. It follows the
// button's enabled state, so the rule for renaming is kept in OnSelectionChanged alone.
void TQFRM_MeasurementDatatypeDB::OnNodeDblClick() {
    if (SB_EditName->isEnabled()) SB_EditNameClick();
}

void TQFRM_MeasurementDatatypeDB::SB_EditNameClick() {
    const TQClass_MeasurementDataType* Type = DataType();
    if (FInSetup || !Type || !Database) return;
    const TQuarvoCxTreeListNode* Row = InvTypesList->Selected();
    auto* InvType = Row ? dynamic_cast<TQClass_MeasurementInvType*>(Row->Data()) : nullptr;
    if (!InvType) return;
    const auto Refill = qScopeGuard([this] { FillInvTypeList(); });
    const QString Kept = InvType->DisplayNameCLDefault();
    QString Name = Kept;
    if (!ExecuteStringDialog(Name, GetText(7907), true, InvTypesList->PopupPos(0))) return;
    TQClass_LocalizeStrings& Names = *InvType->DisplayName_LocalizeStrings();
    // The text for the current UI language is kept apart from the display name shown in the
    // dialog, because it is this text that SetUIString has to put back if the write fails.
    const QString KeptUI = Names.GetString(CurrentUILanguage);
    Names.SetUIString(Name);
    try {
        Database->MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_update, Type->Descriptor());
    } catch (...) {
        Names.SetUIString(KeptUI);
        throw;
    }
}

} // namespace quarvo
