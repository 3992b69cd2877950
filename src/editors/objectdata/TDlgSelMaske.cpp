// The input-mask choice of TDlgSelMaske.h.
#include "editors/objectdata/TDlgSelMaske.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Lets the user pick an input mask and a display size, and returns the mask loaded for that
// choice. SelectInputMaskDialog answers an empty list with a message; otherwise it fills the
// dialog through SetMasks, runs it and returns LMask. SetMasks also keeps the mask type, which
// ButtonOKClick needs for loading, so it has to come first. Loading goes through the shared
// QuarvoInputMaskRegistration, which owns the mask, so the returned pointer does not depend on the
// dialog's life. The size choice passes between runs through the user registry.
const QString RegKey = QLatin1String(EditorRegistryKey);
const QString RegSection = QLatin1String(EditorRegistrySection);
const QString RegEditDimension = QStringLiteral("EditDimension");

} // namespace

// GB is declared before RB1 and RB2 in the class and so exists when they take it as parent. The
// stored size value 0, also the default, checks RB1; a different number checks RB2.
TDlgSelMaske::TDlgSelMaske(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), DescView(new TQuarvoListView(this)), GB(new TQuarvoGroupBox(this)),
      RB1(new TQuarvoRadioButton(GB)), RB2(new TQuarvoRadioButton(GB)), ButtonOK(new TQuarvoButton(this)),
      ButtonCancel(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgSelMaske"));
    resize(420, 380);
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->SetColumnCount(2);
    DescView->setRootIsDecorated(false);
    auto* size = new QHBoxLayout(GB);
    size->addWidget(RB1);
    size->addWidget(RB2);
    size->addStretch();
    ButtonOK->setDefault(true);
    auto* buttons = NewRightAlignedRow({ButtonOK, ButtonCancel});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DescView, 1);
    layout->addWidget(GB);
    layout->addLayout(buttons);

    (UserRegReadInteger(RegKey, RegSection, RegEditDimension, 0) != 0 ? RB2 : RB1)->setChecked(true);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    connect(DescView, &TQuarvoNodeView::NodeDoubleClicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    // Called from a constructor, the virtual call runs this class's own version, after the
    // controls it labels have been created.
    SetControlText();
}

TDlgSelMaske::~TDlgSelMaske() = default;

void TDlgSelMaske::SetControlText() {
    setWindowTitle(GetText(2279));
    DescView->SetHeaderTexts({GetText(1087), GetText(3669)});
    GB->setTitle(GetText(2670));
    RB1->setText(GetText(2671));
    RB2->setText(GetText(2672));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1652));
}

void TDlgSelMaske::SetMasks(const TStringList& AMasks, TQuarvoMaskType AMaskType) {
    MskType = AMaskType;
    DescView->Clear();
    DescView->AddDescItems(AMasks);
    const size_t kind = size_t(AMaskType);
    // The type serves as an index into LastUsedMasks, so it is checked against the size first.
    // Without a registration or an entry for the type, the text to look for is empty.
    const QString last = QuarvoInputMaskRegistration && kind < QuarvoInputMaskRegistration->LastUsedMasks.size()
                             ? QuarvoInputMaskRegistration->LastUsedMasks[kind]
                             : QString();
    DescView->TrySelectItemByDesc(last);
}

void TDlgSelMaske::ButtonOKClick() {
    QString descriptor;
    if (!DescView->SelectedDesc(descriptor) || !QuarvoInputMaskRegistration) return;
    // The descriptor is unloaded first so that the next call loads the mask anew instead of
    // finding the one already held.
    QuarvoInputMaskRegistration->UnloadQuarvoMask(descriptor);
    LMask = QuarvoInputMaskRegistration->TryLoadQuarvoMask(MskType, descriptor);
    // Without a mask the dialog stays open, and neither EditDimension nor the registry value
    // changes.
    if (!LMask) return;
    // the masks opened from now on take the size, not only those after the next start
    EditDimension = RB2->isChecked() ? 1 : 0;
    UserRegWriteInteger(RegKey, RegSection, RegEditDimension, EditDimension);
    done(mrOk);
}

TQClass_Mask* SelectInputMaskDialog(const TStringList& AMasks, TQuarvoMaskType AMaskType,
                                    const QString& AInputCategoryName) {
    if (AMasks.Count() == 0) {
        MsgDlg(AInputCategoryName.isEmpty()
                   ? GetText(2679)
                   : GetTextFmt(3011, {QLatin1Char('\'') + AInputCategoryName + QLatin1Char('\'')}) +
                         QStringLiteral("\n\n") + GetText(3031),
               GetText(2279), TMsgDlgType::mtInformation);
        return nullptr;
    }
    TDlgSelMaske dialog(nullptr);
    dialog.InputCategoryName = AInputCategoryName;
    dialog.SetMasks(AMasks, AMaskType);
    dialog.MoveToParentCenter();
    // Leaving by Cancel returns none even if masks were offered, and loads nothing.
    if (ExecModal(dialog) != mrOk) return nullptr;
    // an OK that did not come through the button (an answer given for the dialog) takes the selected mask too
    if (!dialog.LMask) dialog.ButtonOKClick();
    // This can still be null after OK: the late ButtonOKClick may find no selected row or get no
    // mask. Callers have to check the result.
    return dialog.LMask;
}

} // namespace quarvo
