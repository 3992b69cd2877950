// The object-text page of TQFRM_SectionObjectInfoOptions.h.
#include "sections/tools/TQFRM_SectionObjectInfoOptions.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>

namespace quarvo {

namespace {

// Edits the heading, macro, translation standard and text position of one
// TQClass_SectionObjectInfoOptions, which Options() looks up afresh for each operation. SetupEdits
// carries the values from the object to the controls. The slots built in the constructor carry a
// single control's value back and then report ChangeCode through PropertyChange. FInSetup keeps
// the two directions apart: while it is true, the writing slots do nothing. Without a matching
// object, SetupEdits, EditMacro and those slots return without effect.
constexpr quint16 ChangeCode = 233;
constexpr int TextMacroProperty = 4;

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionObjectInfoOptions)

TQFRM_SectionObjectInfoOptions::TQFRM_SectionObjectInfoOptions(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(340, 170);
    auto* page = new QGridLayout(this);
    const auto label = [this](quint16 AText) {
        auto* l = new TQuarvoLabel(this);
        l->SetCaption(GetTextColon(AText));
        return l;
    };
    LBCaption = label(3171);
    EDCaption = new TQuarvoEdit(this);
    LBMacro = label(5935);
    EDMacro = new TQuarvoButtonEdit(this);
    LBNorm = label(1128);
    CBL_TRC = new TQuarvoCBDropDownList(this);
    LBPos = label(1256);
    RBBelow = new TQuarvoRadioButton(this);
    RBBelow->setText(GetText(8840));
    RBBetween = new TQuarvoRadioButton(this);
    RBBetween->setText(GetText(8841));
    page->addWidget(LBCaption, 0, 0);
    page->addWidget(EDCaption, 0, 1);
    page->addWidget(LBMacro, 1, 0);
    page->addWidget(EDMacro, 1, 1);
    page->addWidget(LBNorm, 2, 0);
    page->addWidget(CBL_TRC, 2, 1);
    page->addWidget(LBPos, 3, 0);
    page->addWidget(RBBelow, 3, 1);
    page->addWidget(RBBetween, 4, 1);
    page->setColumnStretch(1, 1);
    page->setRowStretch(5, 1);

    // Turns a setter into a slot. The returned lambda holds AWrite by value because it runs long
    // after this constructor has returned, when a reference to the local would dangle.
    const auto change = [this](auto AWrite) {
        return [this, AWrite] {
            TQClass_SectionObjectInfoOptions* options = Options();
            // Filling a control from code emits the same signals as typing. Without this test
            // SetupEdits would write values back and report changes while the page is only half
            // filled.
            if (FInSetup || !options) return;
            GuardedCall([&] {
                AWrite(*options);
                PropertyChange(ChangeCode);
            });
        };
    };
    using O = TQClass_SectionObjectInfoOptions;
    connect(EDCaption, &QLineEdit::textChanged, this, change([this](O& o) { o.SetTextCaption(EDCaption->text()); }));
    // Only the stored macro is trimmed. Typing " $A$ " stores "$A$", while the edit keeps its
    // blanks so that the cursor does not jump.
    connect(EDMacro, &QLineEdit::textChanged, this,
            change([this](O& o) { o.SetTextMacro(EDMacro->text().trimmed()); }));
    connect(CBL_TRC, &QComboBox::currentIndexChanged, this,
            change([this](O& o) { o.SetTranslateTRC(quint8(CBL_TRC->SelectedNumericDescriptor())); }));
    // Both radio buttons share this parent and exclude each other, so choosing RBBetween also
    // toggles RBBelow. This one connection therefore covers both choices and reports each switch
    // once.
    connect(RBBelow, &QRadioButton::toggled, this, change([this](O& o) {
                o.SetTextPositionType(RBBelow->isChecked() ? TSectionObjectInfoTextPosition::spoitp_BelowObject
                                                           : TSectionObjectInfoTextPosition::spoitp_BetweenObjects);
            }));
    connect(EDMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { EditMacro(); }); });
}

TQClass_SectionObjectInfoOptions* TQFRM_SectionObjectInfoOptions::Options() const {
    return dynamic_cast<TQClass_SectionObjectInfoOptions*>(GetPropertyClassObject());
}

void TQFRM_SectionObjectInfoOptions::SetupEdits() {
    const TQClass_SectionObjectInfoOptions* options = Options();
    if (!options) return;
    {
        const ScopedValue<bool> setup(FInSetup, true);
        EDCaption->setText(options->TextCaption());
        EDMacro->setText(options->TextMacro());
        TStringList standards;
        if (GlobalTranslationTypes)
            GlobalTranslationTypes->GetTypeNamesAuto(standards);
        else
            standards.Add(GetAutoEntryText());
        // The sort puts the automatic entry wherever its text falls, so the box gets it
        // separately. Names B, automatic, A become automatic, A, B. Without GlobalTranslationTypes
        // the list holds just the automatic entry, the loop adds nothing and the box has one row.
        standards.Sort();
        // the automatic entry first, then the standards in order
        CBL_TRC->clear();
        CBL_TRC->addItem(GetAutoEntryText());
        for (int i = 0; i < standards.Count(); ++i)
            if (standards[i] != GetAutoEntryText()) CBL_TRC->addItem(standards[i]);
        // Selecting has to follow the filling, since clear() drops the earlier selection.
        CBL_TRC->SetSelectedNumericDescriptor(options->TranslateTRC());
        (options->TextPositionType() == TSectionObjectInfoTextPosition::spoitp_BelowObject ? RBBelow : RBBetween)
            ->setChecked(true);
    }
    // Clears the flag whatever it was on entry, so a caller that had set it must not count on it
    // afterwards. The early return above leaves the flag untouched.
    FInSetup = false;
}

void TQFRM_SectionObjectInfoOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Keeps the sample values out of an object that may be attached to the frame.
    const ScopedValue<bool> setup(FInSetup, true);
    EDCaption->setText(GetText(1360));
    EDMacro->setText(QStringLiteral("$SHORTNAME$"));
    RBBelow->setChecked(true);
}

void TQFRM_SectionObjectInfoOptions::EditMacro() {
    TQClass_SectionObjectInfoOptions* options = Options();
    if (!options) return;
    // The dialog works on this local copy, so a cancelled dialog leaves the edit as it was. An
    // accepted text goes through setText, whose textChanged slot stores and reports it; nothing is
    // written to the object here.
    QString macro = EDMacro->text();
    if (ExecuteMacroDialog(options, TextMacroProperty, GetText(1941), TEditMacroType::tedmt_makro, macro,
                           mapToGlobal(rect().center())))
        EDMacro->setText(macro);
}

} // namespace quarvo
