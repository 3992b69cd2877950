/*
 * Edits one mask registration item in place. The constructor lays out two text fields, a type list
 * and two check boxes and connects each of them to a handler that writes straight into the bound
 * item. Binding fills the type list, SetupEdits then copies the item into the controls, and from
 * there on user input flows back. FInSetup keeps the two directions apart, because filling a text
 * field raises the same signal as typing in it.
 */
#include "admin/frames/TQFRM_InputMaskRegistrationItem.h"

#include "admin/AdminPageKit.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_InputMaskRegistrationItem)

using namespace adminpages;

namespace {

// The captions of the two flags are texts of the form itself, in every interface language.
const char* const PrimaryMaskCaption = "primäre Stammdatenmaske";
const char* const MapsModuleMaskCaption = "Maske für die Objekte im Kartenmodul";
constexpr int DescriptorLength = 8;
constexpr int FramePanelWidth = 400;
constexpr int FramePanelHeight = 150;

} // namespace

TQFRM_InputMaskRegistrationItem::TQFRM_InputMaskRegistrationItem(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(Named(new TQuarvoPanel(this), "FramePanel")),
      lbl_DisplayName(NewLabel(FramePanel, "lbl_DisplayName", GetText(5519))),
      tbx_DisplayName(Named(new TQuarvoEdit(FramePanel), "tbx_DisplayName")),
      lbl_Desc(NewLabel(FramePanel, "lbl_Desc", GetText(3669))),
      tbx_Desc(Named(new TQuarvoEdit(FramePanel), "tbx_Desc")), lbl_Opt(NewLabel(FramePanel, "lbl_Opt", GetText(5523))),
      ddl_MaskType(Named(new TQuarvoCBDropDownList(FramePanel), "ddl_MaskType")),
      cbx_IsPrimary(Named(new TQuarvoCheckBox(FramePanel), "cbx_IsPrimary")),
      cbx_IsMapsModuleMask(Named(new TQuarvoCheckBox(FramePanel), "cbx_IsMapsModuleMask")) {
    // The limit holds for setText too: a longer stored descriptor is shown cut to its first 8
    // characters, while the item keeps its text until the user edits the field.
    tbx_Desc->setMaxLength(DescriptorLength);
    // The captions contain letters outside ASCII, stored as UTF-8. Read as Latin-1, each umlaut
    // would turn into two wrong characters.
    cbx_IsPrimary->setText(QString::fromUtf8(PrimaryMaskCaption));
    cbx_IsMapsModuleMask->setText(QString::fromUtf8(MapsModuleMaskCaption));

    auto* layout = new QGridLayout(FramePanel);
    layout->setContentsMargins(8, 8, 8, 8);
    const std::pair<QWidget*, QWidget*> rows[] = {
        {lbl_DisplayName, tbx_DisplayName}, {lbl_Desc, tbx_Desc}, {lbl_Opt, ddl_MaskType}};
    int row = 0;
    for (const auto& [label, control] : rows) {
        layout->addWidget(label, row, 0);
        layout->addWidget(control, row++, 1);
    }
    layout->addWidget(cbx_IsPrimary, row++, 1);
    layout->addWidget(cbx_IsMapsModuleMask, row, 1);
    layout->setColumnStretch(1, 1);
    // After the loop row is 3: the primary box takes row 3 and the map box row 4. The empty row 5
    // gets all spare height, which keeps the controls together at the top.
    layout->setRowStretch(row + 1, 1);
    FramePanel->resize(FramePanelWidth, FramePanelHeight);

    // textChanged also fires on setText, so these handlers depend on the setup guard. activated
    // and clicked come from user actions only.
    connect(tbx_DisplayName, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_DisplayNameChange(); }));
    connect(tbx_Desc, &QLineEdit::textChanged, this, WhenEditing(FInSetup, [this] { tbx_DescChange(); }));
    connect(ddl_MaskType, &QComboBox::activated, this, WhenEditing(FInSetup, [this] { ddl_MaskTypeChange(); }));
    connect(cbx_IsPrimary, &QCheckBox::clicked, this, WhenEditing(FInSetup, [this] { cbx_IsPrimaryClick(); }));
    connect(cbx_IsMapsModuleMask, &QCheckBox::clicked, this,
            WhenEditing(FInSetup, [this] { cbx_IsMapsModuleMaskClick(); }));
}

// Null while nothing is bound or the bound object is of another class, so callers test the result
// before use.
TQClass_InputMaskRegistrationItem* TQFRM_InputMaskRegistrationItem::Item() const {
    return dynamic_cast<TQClass_InputMaskRegistrationItem*>(FPropQuarvo);
}

void TQFRM_InputMaskRegistrationItem::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The old value is put back instead of false, so that a call made during an outer setup does
    // not end that setup early.
    const bool wasInSetup = FInSetup;
    FInSetup = true;
    TStringList names;
    // The position of a name in this list is the number of its mask type. SetupEdits and
    // ddl_MaskTypeChange convert between the two by a plain cast, so the names must stay in enum
    // order.
    TQClass_InputMaskRegistrationItem::GetMaskTypeNamesAsList(names);
    ddl_MaskType->clear();
    for (int i = 0; i < names.Count(); ++i) ddl_MaskType->addItem(names[i]);
    FInSetup = wasInSetup;
}

void TQFRM_InputMaskRegistrationItem::SetupEdits() {
    const TQClass_InputMaskRegistrationItem* item = Item();
    if (!item) return;
    {
        TFrameSetupScope setup(FInSetup);
        tbx_DisplayName->setText(item->DisplayNameCLDefault());
        tbx_Desc->setText(item->Descriptor());
        // a kind the list does not offer (search and replace) selects no line
        const int type = int(item->MaskType());
        // With 11 lines, type 10 selects the last one, while type 11 gives -1 and clears the
        // selection.
        ddl_MaskType->setCurrentIndex(type < ddl_MaskType->count() ? type : -1);
        cbx_IsPrimary->setChecked(item->IsPrimaryMask());
        cbx_IsMapsModuleMask->setChecked(item->IsMapsModuleMask());
    }
    UpdatePrimaryEnabled();
}

void TQFRM_InputMaskRegistrationItem::SetFrameEditMode(bool EditMode) {
    inherited::SetFrameEditMode(EditMode);
    // Remembered because a later change of the type has to apply the enabling rule again without a
    // new mode call.
    FEditMode = EditMode;
    UpdatePrimaryEnabled();
}

// Only the enabled state changes here, never the check mark or the item's flag. The item is tested
// first, so an unbound frame simply disables the box.
void TQFRM_InputMaskRegistrationItem::UpdatePrimaryEnabled() {
    const TQClass_InputMaskRegistrationItem* item = Item();
    cbx_IsPrimary->setEnabled(item && item->MaskType() == TQuarvoMaskType::qmaskt_GeneralData && FEditMode &&
                              ShowEnabled());
}

void TQFRM_InputMaskRegistrationItem::tbx_DisplayNameChange() {
    TQClass_InputMaskRegistrationItem* item = Item();
    if (!item || !item->DisplayName_LocalizeStrings()) return;
    item->DisplayName_LocalizeStrings()->SetUIString(tbx_DisplayName->text());
    RefreshClassName();
}

void TQFRM_InputMaskRegistrationItem::tbx_DescChange() {
    if (TQClass_InputMaskRegistrationItem* item = Item()) {
        item->SetDescriptor(tbx_Desc->text());
        UpdatePrimaryEnabled();
    }
}

void TQFRM_InputMaskRegistrationItem::ddl_MaskTypeChange() {
    TQClass_InputMaskRegistrationItem* item = Item();
    const int index = ddl_MaskType->currentIndex();
    // activated also fires when the user picks the line already shown. That choice ends here and
    // leaves the item untouched.
    if (!item || index < 0 || index == int(item->MaskType())) return;
    item->SetMaskType(static_cast<TQuarvoMaskType>(index));
    UpdatePrimaryEnabled();
}

// clicked arrives after the box has toggled, so isChecked is already the new value.
void TQFRM_InputMaskRegistrationItem::cbx_IsPrimaryClick() {
    if (TQClass_InputMaskRegistrationItem* item = Item()) item->SetIsPrimaryMask(cbx_IsPrimary->isChecked());
}

void TQFRM_InputMaskRegistrationItem::cbx_IsMapsModuleMaskClick() {
    if (TQClass_InputMaskRegistrationItem* item = Item()) item->SetIsMapsModuleMask(cbx_IsMapsModuleMask->isChecked());
}

} // namespace quarvo
