/*
 * Edits the descriptor, name and type of one TQClass_MeasurementInvType and lists the data types
 * and tables possible for it. SetPropertyClassObject comes first: it takes the object, keeps its
 * descriptor in FOldDescriptor and fills both lists. SetupEdits then copies the object's values
 * into the controls with FInSetup set, which keeps the change handlers quiet. After that each edit
 * writes straight to the object, so FrameIsValid checks the object and not the controls.
 */
#include "editors/measurement/TQFRM_MeasurementInvType.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoValueDialogs.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_MeasurementInvType)

namespace {

// Clears first, so a list left over from the previous object never mixes with the new one.
void FillList(TQuarvoListBox* AList, const TStringList& AItems) {
    AList->clear();
    for (int i = 0; i < AItems.Count(); ++i) AList->addItem(AItems.Strings(i));
}

} // namespace

// C++ initialises members in the order of their declaration in the class, not of this list, so a
// panel or group box must be declared before the controls that take it as parent.
TQFRM_MeasurementInvType::TQFRM_MeasurementInvType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), pan_Top(NamedPanel(this, "pan_Top")),
      lbl_Descriptor(NamedWidget<TQuarvoLabel>(pan_Top, "lbl_Descriptor")),
      tbx_Descriptor(NamedWidget<TQuarvoEdit>(pan_Top, "tbx_Descriptor")), lbl_Name(NamedWidget<TQuarvoLabel>(pan_Top, "lbl_Name")),
      tbx_Name(NamedWidget<TQuarvoButtonEdit>(pan_Top, "tbx_Name")), lbl_Type(NamedWidget<TQuarvoLabel>(pan_Top, "lbl_Type")),
      ddl_Type(NamedWidget<TQuarvoCBDropDownList>(pan_Top, "ddl_Type")), pan_Client(NamedPanel(this, "pan_Client")),
      grp_Used(NamedWidget<TQuarvoGroupBox>(pan_Client, "grp_Used")),
      lbl_UsedDT(NamedWidget<TQuarvoLabel>(grp_Used, "lbl_UsedDT")), LV_UsedDT(NamedWidget<TQuarvoListBox>(grp_Used, "LV_UsedDT")),
      lbl_UsedTable(NamedWidget<TQuarvoLabel>(grp_Used, "lbl_UsedTable")),
      LV_UsedTables(NamedWidget<TQuarvoListBox>(grp_Used, "LV_UsedTables")) {
    SetAlignClient(true);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(pan_Top);
    Layout->addWidget(pan_Client, 1);
    auto* Top = new QGridLayout(pan_Top);
    const std::pair<TQuarvoLabel*, QWidget*> Rows[] = {
        {lbl_Descriptor, tbx_Descriptor}, {lbl_Name, tbx_Name}, {lbl_Type, ddl_Type}};
    int Row = 0;
    for (const auto& [Label, Edit] : Rows) {
        Top->addWidget(Label, Row, 0);
        // Row advances only here, after the label has used it, so label and edit share a grid row.
        Top->addWidget(Edit, Row++, 1);
    }
    Top->setColumnStretch(1, 1);
    auto* Client = new QVBoxLayout(pan_Client);
    Client->addWidget(grp_Used);
    auto* Used = new QVBoxLayout(grp_Used);
    Used->addWidget(lbl_UsedDT);
    Used->addWidget(LV_UsedDT, 1);
    Used->addWidget(lbl_UsedTable);
    Used->addWidget(LV_UsedTables, 1);

    lbl_Descriptor->SetCaption(GetTextColon(3669));
    lbl_Name->SetCaption(GetTextColon(1087));
    lbl_Type->SetCaption(GetTextColon(1071));
    grp_Used->setTitle(GetTextColon(8724));
    lbl_UsedDT->SetCaption(GetTextColon(2380));
    lbl_UsedTable->SetCaption(GetTextColon(1946));
    // upper case, three letters or digits
    tbx_Descriptor->setInputMask(QStringLiteral(">NNN"));
    tbx_Name->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // The position of an entry is the value stored with SetOptions: picking text 7759, the third
    // entry, stores 2. Reordering the texts would change the meaning of stored values.
    for (quint16 Text : {2893, 6546, 7759, 7760}) ddl_Type->addItem(GetText(Text));

    // Connected after the combo box is filled, because adding the first entry already changes its
    // current index.
    connect(tbx_Descriptor, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { tbx_DescriptorChange(); });
    });
    connect(tbx_Name, &QLineEdit::textChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { tbx_NameChange(); });
    });
    connect(tbx_Name, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([&] { tbx_NameButtonClick(); });
    });
    connect(ddl_Type, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { ddl_TypeChange(); });
    });
}

// Null without an object or for one of another class; the callers test for it.
TQClass_MeasurementInvType* TQFRM_MeasurementInvType::InvType() const {
    return dynamic_cast<TQClass_MeasurementInvType*>(FPropQuarvo);
}

void TQFRM_MeasurementInvType::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_MeasurementInvType* Type = InvType();
    FOldDescriptor = Type ? Type->Descriptor() : QString();
    TStringList DataTypes;
    TStringList Tables;
    if (Type && QuarvoMeasurementDescription) {
        QuarvoMeasurementDescription->INVTYPES_AddPossibleDataTypes(FOldDescriptor, DataTypes);
        if (QuarvoObjectTypeDefinitions)
            QuarvoMeasurementDescription->INVTYPES_AddPossibleTables(*QuarvoObjectTypeDefinitions, FOldDescriptor,
                                                                     Tables);
    }
    // Filled outside the condition, so without an object or a description both lists end up empty.
    FillList(LV_UsedDT, DataTypes);
    FillList(LV_UsedTables, Tables);
}

void TQFRM_MeasurementInvType::SetupEdits() {
    const TQClass_MeasurementInvType* Type = InvType();
    if (!Type) return;
    FInSetup = true;
    // Resets the flag on an exception too; otherwise the handlers would stay switched off.
    const auto Done = qScopeGuard([this] { FInSetup = false; });
    tbx_Name->setText(Type->DisplayNameCLDefault());
    tbx_Descriptor->setText(Type->Descriptor());
    const quint32 Kind = Type->Options();
    // A value outside 1 to 3 shows the first entry, but the object keeps it: a stored 7 displays
    // as entry 0 and stays 7 until another entry is picked.
    ddl_Type->setCurrentIndex(Kind >= 1 && Kind <= 3 ? int(Kind) : 0);
}

// Runs on every keystroke, so the object also receives a descriptor that is still shorter than the
// mask.
void TQFRM_MeasurementInvType::tbx_DescriptorChange() {
    if (InvType()) InvType()->SetDescriptor(Trim(tbx_Descriptor->text()));
}

void TQFRM_MeasurementInvType::tbx_NameChange() {
    if (!InvType()) return;
    InvType()->DisplayName_LocalizeStrings()->SetUIString(Trim(tbx_Name->text()));
    RefreshClassName();
}

void TQFRM_MeasurementInvType::tbx_NameButtonClick() {
    if (!InvType()) return;
    // The position is in screen coordinates, 11 pixels in from the left edge and 13 below the
    // bottom of the edit: a height of 22 gives y 35.
    ExecuteLocalizeStringsDialog(GetText(1880), InvType()->DisplayName_LocalizeStrings(),
                                 tbx_Name->mapToGlobal(QPoint(11, tbx_Name->height() + 13)));
}

void TQFRM_MeasurementInvType::ddl_TypeChange() {
    if (!InvType()) return;
    // With no entry selected the index is -1, which would become 4294967295 as quint32; the lower
    // bound stores 0 instead.
    InvType()->SetOptions(quint32(std::max(ddl_Type->currentIndex(), 0)));
    RefreshClassImage();
}

bool TQFRM_MeasurementInvType::FrameIsValid(bool ShowErrorMessage) {
    TQClass_MeasurementInvType* Type = InvType();
    if (!Type) return true;
    const QString Descriptor = Type->Descriptor();
    // Siblings can be compared only when the parent is a TQClass_MeasurementInvTypes. The
    // comparison is case-sensitive, and two empty descriptors count as duplicates too.
    if (const auto* Types = dynamic_cast<const TQClass_MeasurementInvTypes*>(Type->ParentQuarvo))
        for (int i = 0; i < Types->Count(); ++i)
            if (const TQClass_MeasurementInvType* Other = Types->InvType(i);
                Other && Other != Type && Other->Descriptor() == Descriptor) {
                if (ShowErrorMessage) MsgDlg(GetTextFmt(5532, {Descriptor}), GetText(2787), TMsgDlgType::mtError);
                return false;
            }
    // Reached only with a descriptor no sibling uses. Changing "ABC" to "ABD" passes "ABC" on; an
    // object that started with an empty descriptor has no old value to report. A successful check
    // can therefore have an effect beyond its result.
    if (!FOldDescriptor.isEmpty() && FOldDescriptor != Descriptor) Type->ChangesToTableStructure(FOldDescriptor);
    return true;
}

} // namespace quarvo
