#include "analyses/ui/TQFRM_OstrelO_AnalysePages.h"

#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/KernelPageSupport.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QScopeGuard>

namespace quarvo {

using namespace dictionaryframes;
using namespace kernelpages;

// ---- foundation

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_Foundation)

TQFRM_OstrelO_Foundation::TQFRM_OstrelO_Foundation(QWidget* AOwner)
    : TQFRM_OstrelO_NamedObject(AOwner, "LB_Name", "Edit_Name", 2),
      CBCustom(NamedWidget<TQuarvoCheckBox>(PNTop, "CBCustom")) {
    CBCustom->setText(GetText(4592));
    CBCustom->move(Memo_Comment->x(), Memo_Comment->y() + Memo_Comment->height() + 4);
    CBCustom->hide();
    OnClick(this, CBCustom, FInSetup, [this] { CBCustomClick(); });
}

TQClass_OstrelO_Foundation* TQFRM_OstrelO_Foundation::Foundation() const {
    return dynamic_cast<TQClass_OstrelO_Foundation*>(FPropQuarvo);
}
bool TQFRM_OstrelO_Foundation::IsGenerator() const {
    return Foundation() && Foundation()->IsGenerator();
}
QString TQFRM_OstrelO_Foundation::ObjectName() const {
    return Foundation()->Name();
}
void TQFRM_OstrelO_Foundation::SetObjectName(const QString& AName) {
    Foundation()->SetName(AName);
}
QString TQFRM_OstrelO_Foundation::ObjectTreeName() const {
    return Foundation()->TreeName();
}
QString TQFRM_OstrelO_Foundation::UnitSystemGUID() const {
    return Foundation()->UnitSystemGUID();
}
void TQFRM_OstrelO_Foundation::SetUnitSystem(const QString& AGUID) {
    Foundation()->SetUnitSystemGUID(AGUID);
    Foundation()->SetupUnitSystem();
}
int TQFRM_OstrelO_Foundation::VariationCount() const {
    return Foundation()->VariationCount();
}
void TQFRM_OstrelO_Foundation::RefreshSiteObject() {
    Foundation()->RefreshFieldContentOnSVObject();
}
TQClass_InputPropertiesValues* TQFRM_OstrelO_Foundation::Values() const {
    return Foundation() ? Foundation()->InputPropertiesValues() : nullptr;
}

void TQFRM_OstrelO_Foundation::SetupExtra() {
    CBCustom->setVisible(Foundation()->GetParentClass<TQClass_Ostrel_Config>() != nullptr);
    CBCustom->setChecked(Foundation()->IsConfigCustom());
}

void TQFRM_OstrelO_Foundation::CBCustomClick() {
    if (FInSetup || !Foundation()) return;
    Foundation()->SetPVBoolean(10, CBCustom->isChecked());
}

// ---- model norm

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_ModelNorm)

TQFRM_OstrelO_ModelNorm::TQFRM_OstrelO_ModelNorm(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {}

TQClass_OstrelO_ModelNorm* TQFRM_OstrelO_ModelNorm::ModelNorm() const {
    return dynamic_cast<TQClass_OstrelO_ModelNorm*>(FPropQuarvo);
}

void TQFRM_OstrelO_ModelNorm::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_OstrelO_ModelNorm* Norm = ModelNorm();
    if (!Norm || !Norm->InputModelNorm()) return;
    delete InputFrame;
    InputFrame = CreateNamedSubFrame("TQFRM_InputPropertyValue", this, QStringLiteral("InputFrame"), 0, 10, this);
    if (!InputFrame) return;
    InputFrame->SetPropertyClassObject(Norm->InputModelNorm(), AParentFrameHandler);
    WatchValue(Norm->InputModelNorm(), this, [this] {
        if (FValueChangeNotify) FValueChangeNotify();
    });
    InputFrame->HorAlignInputPropertyValue(InputFrame->IPVLabelLength());
    SetIPVLabelLength(InputFrame->IPVLabelLength());
    SetIPVInputStartLeft(InputFrame->IPVInputStartLeft());
    resize(InputFrame->width(), InputFrame->y() + InputFrame->height());
}

void TQFRM_OstrelO_ModelNorm::SetupEdits() {
    InSetup(FInSetup, [this] {
        if (InputFrame) InputFrame->SetupEdits();
    });
}

int TQFRM_OstrelO_ModelNorm::HorAlignInputPropertyValue(int MaxLength) {
    if (!InputFrame) return width();
    InputFrame->HorAlignInputPropertyValue(MaxLength);
    SetIPVInputStartLeft(InputFrame->IPVInputStartLeft());
    resize(InputFrame->width(), InputFrame->y() + InputFrame->height());
    return InputFrame->width();
}

// ---- model norms

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_ModelNorms)

TQFRM_OstrelO_ModelNorms::TQFRM_OstrelO_ModelNorms(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAutoClassValid(true);
}

TQClass_OstrelO_ModelNorms* TQFRM_OstrelO_ModelNorms::ModelNorms() const {
    return dynamic_cast<TQClass_OstrelO_ModelNorms*>(FPropQuarvo);
}

void TQFRM_OstrelO_ModelNorms::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    const TQClass_OstrelO_ModelNorms* Norms = ModelNorms();
    if (!Norms) return;
    int Top = 5;
    int LabelWidth = 0;
    for (int i = 0; i < Norms->Count(); ++i) {
        auto* Sub = static_cast<TQFRM_OstrelO_ModelNorm*>(CreateLinkedSubFrame(
            TQFRM_OstrelO_ModelNorm::Class(), this, QStringLiteral("ModelNorm%1").arg(i), 0, Top, this));
        Sub->SetPropertyClassObject(Norms->ModelNorm(i), AParentFrameHandler);
        Sub->FValueChangeNotify = [this] { ModelChangeNotify(); };
        LabelWidth = std::max(LabelWidth, Sub->IPVLabelLength());
        FSubFrames.push_back(Sub);
        Top = Sub->y() + Sub->height();
    }
    SetIPVLabelLength(LabelWidth);
    if (!FSubFrames.empty()) resize(width(), Top);
}

void TQFRM_OstrelO_ModelNorms::SetupEdits() {
    InSetup(FInSetup, [this] {
        for (TQFRM_OstrelO_ModelNorm* Sub : FSubFrames) Sub->SetupEdits();
    });
}

int TQFRM_OstrelO_ModelNorms::HorAlignInputPropertyValue(int MaxLength) {
    SetIPVLabelLength(MaxLength);
    int Widest = 0;
    for (TQFRM_OstrelO_ModelNorm* Sub : FSubFrames) {
        Widest = std::max(Widest, Sub->HorAlignInputPropertyValue(MaxLength));
        SetIPVInputStartLeft(Sub->IPVInputStartLeft());
    }
    if (Widest > 0) resize(Widest, height());
    return width();
}

void TQFRM_OstrelO_ModelNorms::Clear() {
    for (TQFRM_OstrelO_ModelNorm* Sub : FSubFrames) delete Sub;
    FSubFrames.clear();
}

void TQFRM_OstrelO_ModelNorms::ModelChangeNotify() {
    if (FModelChangeNotify) FModelChangeNotify();
}

// ---- analysis

QUARVO_FRAME_CLASS_IMPL(TQFRM_OstrelO_Analyse)

TQFRM_OstrelO_Analyse::TQFRM_OstrelO_Analyse(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNType(NamedPanel(this, "PNType")), LBTyp(NamedWidget<TQuarvoLabel>(PNType, "LBTyp")),
      LBName(NamedWidget<TQuarvoLabel>(PNType, "LBName")), PNButtons(NamedPanel(this, "PNButtons")),
      BTAll(NamedWidget<TQuarvoButton>(PNButtons, "BTAll")), BTReset(NamedWidget<TQuarvoButton>(PNButtons, "BTReset")),
      PNNorms(NamedPanel(this, "PNNorms")),
      SubFrameNorms(static_cast<TQFRM_OstrelO_ModelNorms*>(CreateLinkedSubFrame(
          TQFRM_OstrelO_ModelNorms::Class(), PNNorms, QStringLiteral("SubFrameNorms"), 0, 0, this))) {
    SetAlignClient(true);
    LBTyp->setText(GetTextColon(2854));
    BTAll->setText(GetText(4655));
    BTReset->setText(GetText(4656));
    LBTyp->adjustSize();
    LBTyp->move(6, 8);
    LBName->setGeometry(120, 8, 400, 18);
    PNType->setGeometry(0, 0, 600, 30);
    BTAll->setGeometry(120, 3, 110, 25);
    BTReset->setGeometry(BTAll->x() + BTAll->width() + 15, 3, 110, 25);
    PNButtons->setGeometry(0, PNType->height(), 600, 32);
    PNNorms->move(0, PNButtons->y() + PNButtons->height());
    OnClick(this, BTAll, FInSetup, [this] { BTAllClick(); });
    OnClick(this, BTReset, FInSetup, [this] { BTResetClick(); });
}

TQClass_OstrelO_Analyse* TQFRM_OstrelO_Analyse::Analyse() const {
    return dynamic_cast<TQClass_OstrelO_Analyse*>(FPropQuarvo);
}

void TQFRM_OstrelO_Analyse::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FHandler = AParentFrameHandler;
    BindNorms();
}

void TQFRM_OstrelO_Analyse::BindNorms() {
    const TQClass_OstrelO_Analyse* Item = Analyse();
    if (!Item) return;
    SubFrameNorms->Clear();
    SubFrameNorms->SetPropertyClassObject(Item->ModelNorms(), FHandler);
    SubFrameNorms->HorAlignInputPropertyValue(SubFrameNorms->IPVLabelLength());
    if (const int Start = SubFrameNorms->IPVInputStartLeft(); Start >= 1) {
        LBName->move(Start + 6, LBName->y());
        BTAll->move(Start + 6, BTAll->y());
        BTReset->move(BTAll->x() + BTAll->width() + 15, BTReset->y());
    }
    PNNorms->resize(std::max(width(), SubFrameNorms->width()), SubFrameNorms->height());
}

void TQFRM_OstrelO_Analyse::SetupEdits() {
    const TQClass_OstrelO_Analyse* Item = Analyse();
    if (!Item) return;
    InSetup(FInSetup, [&] {
        LBName->setText(Item->Name());
        SubFrameNorms->SetupEdits();
        PNButtons->setVisible(Item->IsPartOfGenerator());
        const bool Enabled = !Item->GUID().isEmpty() && !ShowDisabled();
        BTAll->setEnabled(Enabled);
        BTReset->setEnabled(Enabled);
        PNNorms->move(0, PNButtons->isHidden() ? PNType->height() : PNButtons->y() + PNButtons->height());
    });
}

void TQFRM_OstrelO_Analyse::SelectNorms(bool ADefaultItems) {
    TQClass_OstrelO_Analyse* Item = Analyse();
    if (FInSetup || !Item) return;
    Item->SelectAllOrDefaultNorms(ADefaultItems);
    {
        SubFrameNorms->hide();
        const auto Show = qScopeGuard([this] { SubFrameNorms->show(); });
        BindNorms();
        InSetup(FInSetup, [this] { SubFrameNorms->SetupEdits(); });
    }
    PropertyChange(296);
}

void TQFRM_OstrelO_Analyse::BTAllClick() {
    SelectNorms(false);
}

void TQFRM_OstrelO_Analyse::BTResetClick() {
    SelectNorms(true);
}

bool TQFRM_OstrelO_Analyse::FrameIsValid(bool ShowErrorMessage) {
    return SubFrameNorms->FrameIsValid(ShowErrorMessage);
}

} // namespace quarvo
