// The elevation-options page of TQFRM_SectionElevationOptions.h.
#include "sections/tools/TQFRM_SectionElevationOptions.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_ScaleParams.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/tools/SectionPageSupport.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionElevationOptions)

TQFRM_SectionElevationOptions::TQFRM_SectionElevationOptions(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(340, 380);
    auto* page = new QVBoxLayout(this);
    GBNN = new QGroupBox(GetText(2606), this);
    auto* datum = new QVBoxLayout(GBNN);
    LBNN = new TQuarvoLabel(GBNN);
    LBNN->SetAutoSize(false);
    LBNN->SetWordWrap(true);
    LBNN->SetCaption(GetText(2197));
    NNFields = new TQuarvoCBDropDownList(GBNN);
    datum->addWidget(LBNN);
    datum->addWidget(NNFields);
    page->addWidget(GBNN);

    GBA = new QGroupBox(GetText(5821), this);
    auto* angle = new QGridLayout(GBA);
    UseAngle = new TQuarvoCheckBox(GBA);
    UseAngle->setText(GetText(5827));
    LBA = new TQuarvoLabel(GBA);
    LBA->SetCaption(GetTextColon(5821));
    CBAngle = new TQuarvoCBDropDown(GBA);
    // Typed text is a value here, not a new list entry; Qt's default for an editable box would add
    // it to the field names when Enter is pressed.
    CBAngle->setInsertPolicy(QComboBox::NoInsert);
    angle->addWidget(UseAngle, 0, 0, 1, 2);
    angle->addWidget(LBA, 1, 0);
    angle->addWidget(CBAngle, 1, 1);
    angle->setColumnStretch(1, 1);
    page->addWidget(GBA);

    GBH = new QGroupBox(GetText(1243), this);
    auto* height = new QGridLayout(GBH);
    CBCut = new TQuarvoCheckBox(GBH);
    CBCut->setText(GetText(1583));
    LBBei = new TQuarvoLabel(GBH);
    LBBei->SetCaption(GetText(1584));
    // Equal limits of 0 and 0 mean no limit, so this level may also be negative. EDCutGOK below is
    // held to 0 .. 100000.
    EDCut = SectionPageSpin(GBH, 2, 0, 0, 1);
    CBCutGOK = new TQuarvoCheckBox(GBH);
    CBCutGOK->setText(GetText(4701));
    EDCutGOK = SectionPageSpin(GBH, 2, 0, 100000, 1);
    height->addWidget(CBCut, 0, 0, 1, 2);
    height->addWidget(LBBei, 1, 0);
    height->addWidget(EDCut, 1, 1);
    height->addWidget(CBCutGOK, 2, 0, 1, 2);
    height->addWidget(EDCutGOK, 3, 1);
    height->setColumnStretch(2, 1);
    page->addWidget(GBH);
    page->addStretch(1);

    // each change needs the parameters of a section above the node
    const auto change = [this](auto AWrite) {
        // The returned slot keeps its own copy of AWrite, since it outlives the constructor. It
        // looks up the parameters on each signal rather than once, so it follows the object the
        // page currently shows.
        return [this, AWrite] {
            TQClass_SectionParams* params = Params();
            // The FInSetup test keeps SetupEdits from triggering writes while it fills the
            // controls.
            if (FInSetup || !params || !Section()) return;
            // AWrite runs first and its return value is the code to report, so the new value is
            // already stored when the change is announced. If the write throws, nothing is
            // reported.
            GuardedCall([&] { PropertyChange(AWrite(*params)); });
        };
    };
    connect(NNFields, &QComboBox::currentIndexChanged, this, change([this](TQClass_SectionParams& p) -> quint16 {
                // Qt gives index -1 when nothing is selected; that is stored as an empty name,
                // without asking the list for a descriptor.
                p.SetCalculateAbsoluteVar(NNFields->currentIndex() < 0 ? QString() : NNFields->SelectedDescriptor());
                return 228;
            }));
    connect(UseAngle, &QCheckBox::toggled, this, change([this](TQClass_SectionParams& p) -> quint16 {
                p.GetScaleParams()->SetUseAngleInGraphic(UseAngle->isChecked());
                return 225;
            }));
    // currentTextChanged covers both picking a field and typing one, so a name that is not in the
    // list is stored too, without blanks at its ends.
    connect(CBAngle, &QComboBox::currentTextChanged, this, change([this](TQClass_SectionParams& p) -> quint16 {
                p.GetScaleParams()->SetAngleField(CBAngle->currentText().trimmed());
                return 225;
            }));
    connect(CBCut, &QCheckBox::toggled, this, change([this](TQClass_SectionParams& p) -> quint16 {
                p.SetCutAbsolute(CBCut->isChecked());
                // The edit is locked here as well as in SetupEdits, so it follows the switch at
                // once. Its number stays in place while it is locked.
                EDCut->setEnabled(CBCut->isChecked());
                return 225;
            }));
    connect(EDCut, &QLineEdit::textChanged, this, change([this](TQClass_SectionParams& p) -> quint16 {
                p.SetCutAbsoluteValue(EDCut->Value());
                return 225;
            }));
    connect(CBCutGOK, &QCheckBox::toggled, this, change([this](TQClass_SectionParams& p) -> quint16 {
                p.SetCutGOK(CBCutGOK->isChecked());
                EDCutGOK->setEnabled(CBCutGOK->isChecked());
                return 225;
            }));
    connect(EDCutGOK, &QLineEdit::textChanged, this, change([this](TQClass_SectionParams& p) -> quint16 {
                // Read through CheckedValue because this edit has limits; the unlimited EDCut is
                // read with Value.
                p.SetCutGOKValue(EDCutGOK->CheckedValue());
                return 225;
            }));
}

// The page's object is a node below the parameters, so they are found by going up from it. Null
// when the page has no object or no parameters lie above it.
TQClass_SectionParams* TQFRM_SectionElevationOptions::Params() const {
    const TQ_Quarvo* options = GetPropertyClassObject();
    return options ? options->GetParentClass<TQClass_SectionParams>() : nullptr;
}

TQClass_Section* TQFRM_SectionElevationOptions::Section() const {
    const TQClass_SectionParams* params = Params();
    // Searched from the parameters, not from the node, so a section is found only together with
    // its parameters.
    return params ? params->GetParentClass<TQClass_Section>() : nullptr;
}

void TQFRM_SectionElevationOptions::SetupEdits() {
    const TQClass_Section* section = Section();
    const TQClass_SectionParams* params = Params();
    if (!section || !params) {
        // the handlers see that there is no section
        FInSetup = false;
        return;
    }
    {
        // The flag must be set before the lists are cleared. Clearing moves NNFields to index -1,
        // and its handler would otherwise store an empty field name before the saved one is read
        // below.
        const ScopedValue<bool> setup(FInSetup, true);
        TStringList names;
        section->GetGenDataFieldNames(names);
        names.Sort();
        NNFields->clear();
        // The blank first entry lets the user choose no field. CBAngle needs none, since its text
        // can be deleted by hand.
        NNFields->addItem(QString());
        CBAngle->clear();
        for (int i = 0; i < names.Count(); ++i) {
            NNFields->addItem(names[i]);
            CBAngle->addItem(names[i]);
        }
        NNFields->SetSelectedDescriptor(params->CalculateAbsoluteVar());
        UseAngle->setChecked(params->GetScaleParams()->UseAngleInGraphic());
        // Set after the list is filled, because Qt makes the first item added to an empty box
        // current and would show that name instead. As edit text, a saved field that is missing
        // from the list is still shown.
        CBAngle->setEditText(params->GetScaleParams()->AngleField());
        CBCut->setChecked(params->CutAbsolute());
        EDCut->SetValue(params->CutAbsoluteValue());
        // Repeated here because the toggled handlers, which otherwise set this state, return early
        // while FInSetup is set.
        EDCut->setEnabled(params->CutAbsolute());
        CBCutGOK->setChecked(params->CutGOK());
        EDCutGOK->SetValue(params->CutGOKValue());
        EDCutGOK->setEnabled(params->CutGOK());
    }
    // Ensures the handlers accept edits from now on, even if the flag was already set on entry.
    FInSetup = false;
}

} // namespace quarvo
