/*
 * Lets the user edit, compare and remove the installation's measurement data types, and edit the
 * value extensions. Each form checks its tree node in PrepareNode and does its work in
 * ExecuteModalOK or in the click on its OK button. The forms for data types share the global
 * QuarvoMeasurementDescription: a confirmed change is written to the system library folder, the
 * tree is brought up to date, and last the open databases take the change over. Changes to data
 * types depend on DataTypeSystemEditing, except in the comparison. RegisterDataTypeCommandClasses
 * makes the forms available by name.
 */
#include "editors/measurement/DataTypeCommands.h"
#include "editors/measurement/RegisterMeasurementCommands.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "platform/StringList.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMSY_System.h"
#include "database/object/TQClass_Database.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>

namespace quarvo {

namespace {

// The root given to the form wins over the global one. Both can be null, so callers test the
// result.
TQOMSY_System* SystemRootOf(const TQuarvoMethodForm& AForm) {
    return AForm.QOMSY_System ? AForm.QOMSY_System : QOMSY_SystemRoot;
}

// The node of that class directly below the system-tree root, refreshed with its expansion kept.
void RefreshSystemNode(const TQuarvoMethodForm& AForm, TQ_QuarvoClass ANodeClass) {
    if (TQOMSY_System* Root = SystemRootOf(AForm))
        if (TQOM_Elementar* Node = Root->GetSystemClass(ANodeClass)) Node->Refresh(true, false);
}

// Every open database takes the changed system data types into its own description.
void SystemMeasurementDescriptionChanged(const TQuarvoMethodForm& AForm) {
    TQOMDB_Databases* Root = AForm.QOMDB_Databases ? AForm.QOMDB_Databases : QOMDB_DatabasesRoot;
    if (!Root) return;
    // A closed database, or one without a loaded FDatabase, is passed over and hears nothing of
    // the change.
    for (TQ_Object* Item : Root->Items())
        if (auto* Node = dynamic_cast<TQOMDB_Database*>(Item); Node && Node->DatabaseIsOpen() && Node->FDatabase)
            Node->FDatabase->MEASUREMENTS_SystemMeasurementDescriptionChanged();
}

QPoint TopLeftOf(const QWidget& AForm) {
    return AForm.mapToGlobal(QPoint(0, 0));
}

} // namespace

// Without a configuration or its system part the answer is false, so editing is off by default. It
// is read anew on each call, not remembered by the forms.
bool DataTypeSystemEditing() {
    const TQClass_QuarvoConfigSystem* System = QuarvoConfig ? QuarvoConfig->GetConfigSystem() : nullptr;
    return System && System->SystemEdit;
}

// ---- data type settings

bool TFunc_EditMeasurementDatatype::PrepareNode() {
    // The node decides between two modes: a single data type is edited by its descriptor, while
    // the node of all data types leaves m_DatTypDesc empty, which ExecuteModalOK takes as the wish
    // for a new type. A data type node without a descriptor is therefore refused, or it would
    // create a type by accident.
    if (auto* Node = dynamic_cast<TQOMSY_DataType*>(QOMClass())) {
        m_DatTypDesc = Node->DataTypeDesc;
        return !m_DatTypDesc.isEmpty();
    }
    if (dynamic_cast<TQOMSY_DataTypes*>(QOMClass())) {
        m_DatTypDesc.clear();
        return true;
    }
    return false;
}

void TFunc_EditMeasurementDatatype::ExecuteModalOK(bool& TreeFocus) {
    if (!QuarvoMeasurementDescription) return;
    TreeFocus = true;
    // The dialog edits a type inside this copy, so a cancelled dialog leaves the installed
    // description as it was; the copy goes away with the method.
    auto Work = CreateRoot<TQClass_MeasurementDescription>();
    Work->AssignClass(QuarvoMeasurementDescription);
    // With an empty descriptor a new type is added to the copy; otherwise the copy's own type is
    // looked up, not the installed one. A descriptor that is no longer found ends the command
    // before the dialog.
    TQClass_MeasurementDataType* DataType = m_DatTypDesc.isEmpty()
                                                ? Work->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()
                                                : Work->DATATYPE_ROOT_FindDataType(m_DatTypDesc);
    if (!DataType) return;
    TPropertyEditOptions Options{TPropertyEditOption::trpop_EffectDesign, TPropertyEditOption::trpop_ConfirmAbort,
                                 TPropertyEditOption::trpop_RemoveTopPanel};
    if (!DataTypeSystemEditing()) Options.Include(TPropertyEditOption::tprop_ShowDisabled);
    // Without system editing the dialog still opens for viewing, but even a confirmed result is
    // dropped by the second half of this condition.
    if (!ExecutePropertiesDialog(DataType, GetText(6438), nullptr, TopLeftOf(*this), TEW_PosType::ewpt_TopLeft,
                                 Options, 1050, 720, 300, nullptr, QEvent::None) ||
        !DataTypeSystemEditing())
        return;
    // Read after the dialog, since the descriptor may have been changed or first given there. The
    // node must carry the new one, as later commands find the type by it.
    const QString NewDescriptor = DataType->Descriptor();
    // Saving comes before the assignment, so an exception while writing leaves the installed
    // description in memory unchanged.
    Work->DESCRIPTION_SaveToFolder(QuarvoSyslibFolder());
    QuarvoMeasurementDescription->AssignClass(Work.get());
    // A data type node only needs its new name; on the node of all data types the children are
    // refreshed so that the added type appears.
    if (auto* Node = dynamic_cast<TQOMSY_DataType*>(QOMClass())) {
        Node->DataTypeDesc = NewDescriptor;
        Node->TreeViewUI_RefreshNodeName();
    } else if (QOMClass()) {
        QOMClass()->Refresh(true, false);
    }
    SystemMeasurementDescriptionChanged(*this);
}

// ---- compare data types

bool TFunc_CompareDataTypesSys::PrepareNode() {
    return dynamic_cast<TQOMSY_DataTypes*>(QOMClass()) != nullptr;
}

void TFunc_CompareDataTypesSys::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!QuarvoMeasurementDescription) return;
    QString Folder;
    if (!SelectFolderDlg(GetText(8309), Folder, QStringLiteral("CompareDatyTypeSyslib"), 0)) return;
    const QString Description =
        GetText(8311).replace(QLatin1String("%s"), Folder) + QLatin1Char(' ') + GetText(5515);
    const QString RightTitle = GetText(8315).replace(QLatin1String("%s"), Folder);
    auto Loaded = CreateRoot<TQClass_MeasurementDescription>();
    Loaded->DESCRIPTION_LoadFromFolder(IncludeTrailingPathDelimiter(Folder));
    Loaded->DataTypes()->FIXInvalidFieldDefGroup();
    // The loaded side loses its system data types as the installed side does below; left on one
    // side only, they would show up as differences. This object is temporary, so they need no
    // restoring here.
    Loaded->DESCRIPTION_DeleteSystemDataTypes();
    // The installed description itself is compared, so that what the user takes over is installed at once; the
    // built-in data type is out of it for the comparison and back in every case.
    TQClass_MeasurementDescription& Installed = *QuarvoMeasurementDescription;
    Installed.DESCRIPTION_DeleteSystemDataTypes();
    bool Confirmed = false;
    {
        // The inner block ends the guard's life right after the comparison. The system data types
        // are thus back before the description is saved and before the databases read it, and also
        // when the comparison throws.
        const auto Restore = qScopeGuard([&] { Installed.DESCRIPTION_AddSystemDataTypes(); });
        const TUIOnCompareClasses& Compare = QuarvoUIBridge().UIOnCompareClasses;
        // Without a registered compare window Confirmed stays false and the command ends like a
        // cancelled one.
        Confirmed = Compare && Compare(&Installed, Loaded.get(), GetText(8312), GetText(8313), Description,
                                       GetText(8314), RightTitle, 8083);
    }
    if (!Confirmed) return;
    // Into the system library, never into the compared folder.
    Installed.DESCRIPTION_SaveToFolder(QuarvoSyslibFolder());
    RefreshSystemNode(*this, TQOMSY_DataTypes::Class());
    SystemMeasurementDescriptionChanged(*this);
}

// ---- de-install one data type

TDatTypDelete::TDatTypDelete(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("DatTypDelete"));
    setWindowTitle(GetText(7815));
    SetMethodPicture(111);
    TracingCaption->hide();
    LB1 = AddLabel(QStringLiteral("LB1"), GetText(7816));
    LTName = AddNameLabel(QStringLiteral("LTName"), true);
    LB2 = AddLabel(QStringLiteral("LB2"), GetText(7817));
    CB1 = new QCheckBox(GetText(7818), this);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setChecked(true);
    Body->addWidget(CB1);
    Body->addStretch(1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false, [this] { ButtonOKClick(); });
    resize(507, 151);
}

bool TDatTypDelete::PrepareNode() {
    auto* Node = dynamic_cast<TQOMSY_DataType*>(QOMClass());
    if (!Node || !QuarvoMeasurementDescription) return false;
    // A raw pointer into the installed description, kept until the click on OK. A type that is not
    // found still opens the window, with the bare descriptor as its name, and OK then closes it
    // without deleting.
    m_DatTyp = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(Node->DataTypeDesc);
    LTName->setText(m_DatTyp ? m_DatTyp->DisplayNameCLDefault() : Node->DataTypeDesc);
    return true;
}

void TDatTypDelete::ButtonOKClick() {
    if (DataTypeSystemEditing() && m_DatTyp && QuarvoMeasurementDescription) {
        // The descriptor is copied and the pointer dropped before the deletion, because the
        // deletion removes the object that m_DatTyp points to.
        TStringList Descriptors;
        Descriptors.Add(m_DatTyp->Descriptor());
        m_DatTyp = nullptr;
        QuarvoMeasurementDescription->DATATYPE_COMPLEX_DeleteDataTypes(Descriptors, CB1->isChecked());
        QuarvoMeasurementDescription->DESCRIPTION_SaveToFolder(QuarvoSyslibFolder());
        RefreshSystemNode(*this, TQOMSY_Dictionaries::Class());
        RefreshSystemNode(*this, TQOMSY_DataTypes::Class());
        SystemMeasurementDescriptionChanged(*this);
    }
    // Reached in every case, so mrOk does not tell the caller that something was deleted.
    done(mrOk);
}

// ---- de-install several data types

TDTsDelete::TDTsDelete(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("DTsDelete"));
    setWindowTitle(GetText(8755));
    TracingCaption->setText(GetText(8755));
    SetMethodPicture(111);
    ButtonHelp->hide();
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(8756));
    CB1 = new QCheckBox(GetText(7818), this);
    CB1->setObjectName(QStringLiteral("CB1"));
    CB1->setChecked(true);
    Body->addWidget(CB1);
    TV = new TQuarvoTreeView(this);
    TV->setObjectName(QStringLiteral("TV"));
    TV->SetAutoTraverse({TQuarvoTraverseTreeOption::qtto_TraverseDown});
    TV->SetStateImages(CheckStateImages);
    TV->SetImages(PropertyImages);
    TV->setHeaderHidden(true);
    Body->addWidget(TV, 1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 3628, ButtonCancel, QStringLiteral("ButtonCancel"), 1659,
                  false, [this] { ButtonOKClick(); });
    connect(TV, &TQuarvoTreeView::NodeStateToggled, this, [this] { TVClick(); });
    resize(493, 499);
}

// System editing is a condition for opening this window at all; ButtonOKClick relies on it and
// does not ask again.
bool TDTsDelete::PrepareNode() {
    return dynamic_cast<TQOMSY_DataTypes*>(QOMClass()) != nullptr && DataTypeSystemEditing();
}

// Fills the tree once the window is shown. The closing TVClick sets the OK button, which starts
// disabled because no node is checked yet.
void TDTsDelete::InitAfterShow() {
    FInSetup = true;
    TV->Clear();
    auto RootNode = std::make_unique<TQuarvoTreeNode>(GetText(2380));
    RootNode->SetImageIndex(122);
    // State 2 is unchecked and state 1 checked, as ButtonOKClick collects the nodes in state 1.
    RootNode->SetStateIndex(2);
    TQuarvoTreeNode* Root = TV->NodeModel()->Insert(nullptr, -1, std::move(RootNode));
    if (QuarvoMeasurementDescription) {
        TQClass_MeasurementDataTypes* DataTypes = QuarvoMeasurementDescription->DataTypes();
        DataTypes->SortUp(false);
        std::vector<std::unique_ptr<TQuarvoTreeNode>> Children;
        for (TQ_Object* Item : DataTypes->Items()) {
            auto* DataType = dynamic_cast<TQClass_MeasurementDataType*>(Item);
            // System types are left out unless they may be changed: an ordinary type is listed, a
            // system type with CanChangeSystemDT true is listed too, and one with false is not.
            if (!DataType || (DataType->Option_System() && !DataType->CanChangeSystemDT())) continue;
            auto Child = std::make_unique<TQuarvoTreeNode>(DataType->DisplayNameCLDefault());
            Child->SetImageIndex(111);
            Child->SetStateIndex(2);
            // The node refers to the installed data type without owning it, so the tree must not
            // outlive a deletion of these types.
            Child->SetData(DataType);
            Children.push_back(std::move(Child));
        }
        TV->NodeModel()->Insert(Root, -1, std::move(Children));
    }
    Root->SetExpanded(true);
    FInSetup = false;
    TVClick();
}

void TDTsDelete::TVClick() {
    ButtonOK->setEnabled(TV->CheckedCount() > 0);
}

// Collects first and deletes afterwards. With three types listed and two of them checked,
// Descriptors gets two entries; the root was given no data type and so adds none, even when it is
// checked itself.
void TDTsDelete::ButtonOKClick() {
    if (!QuarvoMeasurementDescription) return;
    TStringList Descriptors;
    TV->NodeModel()->ForEach([&](TQuarvoTreeNode* Node) {
        if (Node->StateIndex() != 1) return;
        if (auto* DataType = dynamic_cast<TQClass_MeasurementDataType*>(Node->Data()))
            Descriptors.Add(DataType->Descriptor());
    });
    // The nodes point to data types that the next call may delete, so the tree is emptied first.
    // From here on only the copied descriptors are used.
    TV->Clear();
    QuarvoMeasurementDescription->DATATYPE_COMPLEX_DeleteDataTypes(Descriptors, CB1->isChecked());
    QuarvoMeasurementDescription->DESCRIPTION_SaveToFolder(QuarvoSyslibFolder());
    if (TQOMSY_System* Root = SystemRootOf(*this))
        if (TQOM_Elementar* Node = Root->GetSystemClass(TQOMSY_DataTypes::Class())) {
            // Unlike RefreshSystemNode, this also expands the node after its refresh, hence the
            // lookup of its own.
            Node->Refresh(true, false);
            Node->TreeViewUI_ExpandNode(false);
        }
    SystemMeasurementDescriptionChanged(*this);
    MsgDlgRes(8754, 1749, TMsgDlgType::mtInformation);
    done(mrOk);
}

// ---- value extensions

bool TFunc_EditMesvalExtension::PrepareNode() {
    return dynamic_cast<TQOMSY_DataTypes*>(QOMClass()) != nullptr && DataTypeSystemEditing();
}

void TFunc_EditMesvalExtension::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    // Called before the null test, because this call is what can provide the global object.
    EnsureMesValueExtensions(false);
    if (!QuarvoMesValueExtensions) return;
    if (!ExecutePropertiesDialog(QuarvoMesValueExtensions, GetText(7887), nullptr, TopLeftOf(*this),
                                 TEW_PosType::ewpt_TopLeft, {TPropertyEditOption::trpop_EffectDesign}, 800, 600, 400,
                                 nullptr, QEvent::None))
        return;
    // The dialog works on the global object directly, with no copy to assign back; the system
    // library is written only after a confirmed dialog.
    QuarvoMesValueExtensions->SaveStandard(QuarvoSyslibFolder());
}

// ---- registration

namespace {

// T must derive from TQuarvoMethodForm and have a constructor taking the owner. The lambda
// captures nothing; a new form is made on each call.
template <class T> void Register(const char* AName) {
    RegisterMethodWindowClass(QLatin1String(AName),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new T(AOwner); });
}

} // namespace

void RegisterDataTypeCommandClasses() {
    Register<TFunc_EditMeasurementDatatype>("TFunc_EditMeasurementDatatype");
    Register<TFunc_CompareDataTypesSys>("TFunc_CompareDataTypesSys");
    Register<TDatTypDelete>("TDatTypDelete");
    Register<TDTsDelete>("TDTsDelete");
    Register<TFunc_EditMesvalExtension>("TFunc_EditMesvalExtension");
}

} // namespace quarvo
