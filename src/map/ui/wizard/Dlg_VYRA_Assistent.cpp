#include "map/ui/wizard/Dlg_VYRA_Assistent.h"

#include "base/QuarvoTexts.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/ui/MapDialogButtons.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

TDlgVYRAAssistent::TDlgVYRAAssistent(QWidget* AOwner) : TQuarvoToolDlg(AOwner) {
    setObjectName(QStringLiteral("DlgVYRAAssistent"));
    setSizeGripEnabled(true);
    resize(620, 520);
    auto* outer = new QVBoxLayout(this);
    LB_StepCaption = new TQuarvoLabel(this);
    LB_StepCaption->setObjectName(QStringLiteral("LB_StepCaption"));
    QFont bold = LB_StepCaption->font();
    bold.setBold(true);
    LB_StepCaption->setFont(bold);
    outer->addWidget(LB_StepCaption);
    Panel_Step = new TQuarvoPanel(this);
    Panel_Step->setObjectName(QStringLiteral("Panel_Step"));
    auto* stepLayout = new QVBoxLayout(Panel_Step);
    stepLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Panel_Step, 1);
    LB_Messages = new TQuarvoLabel(this);
    LB_Messages->setObjectName(QStringLiteral("LB_Messages"));
    LB_Messages->setWordWrap(true);
    outer->addWidget(LB_Messages);
    QHBoxLayout* buttons = AddDialogButtonRow(outer);
    Btn_Back = AddDialogButton(this, buttons, "Btn_Back", [this] { Btn_BackClick(); });
    Btn_Next = AddDialogButton(this, buttons, "Btn_Next", [this] { Btn_NextClick(); });
    Btn_Cancel = AddDialogButton(this, buttons, "Btn_Cancel", [this] { Btn_CancelClick(); });
    CreateHintsAndTags();
}

TDlgVYRAAssistent::~TDlgVYRAAssistent() {
    // the page reads its step: it goes before the wizard
    delete FStepFrame;
    FStepFrame = nullptr;
    if (FAssistent) {
        FAssistent->OnStepEvent = nullptr;
        FAssistent->OnFinish = nullptr;
    }
}

void TDlgVYRAAssistent::CreateHintsAndTags() {
    if (!Btn_Back) return;
    setWindowTitle(GetText(2318));
    Btn_Back->setText(GetText(7959));
    Btn_Cancel->setText(GetText(1560));
    UpdateStepControls();
}

void TDlgVYRAAssistent::Setup(TQClass_VYRA_Map* AMap, QWidget* AParentGIS) {
    FAssistent = CreateRoot<TQClass_Assistent>();
    TQClass_Assistent& wizard = *FAssistent;
    TQClass_VYRA_AssistentStep_Geometrie* geometry = nullptr;
    for (const quint16 step :
         {TQClass_VYRA_AssistentStep_SelectObjectType::ClassNumber,
          TQClass_VYRA_AssistentStep_FieldMapping::ClassNumber, TQClass_VYRA_AssistentStep_Geometrie::ClassNumber,
          TQClass_VYRA_AssistentStep_MainDataMask::ClassNumber})
        if (auto* added = dynamic_cast<TQClass_VYRA_AssistentStep_Geometrie*>(wizard.RegisterStep(step)))
            geometry = added;
    wizard.EditorSession()->SetQuarvoMap(AMap);
    // the geometry step's editor draws on the map window's viewer while the wizard runs
    if (geometry && AParentGIS) {
        geometry->ParentGIS = AParentGIS;
        geometry->SetupComponents();
    }
    wizard.MessageHandler = this;
    wizard.OnStepEvent = [this](int AOld, int ANew, TStepDirection ADirection) {
        StepChanged(AOld, ANew, ADirection == TStepDirection::tsd_next);
    };
    wizard.OnFinish = [this](TObject*) {
        FFinished = true;
        accept();
    };
    wizard.Start(0);
}

void TDlgVYRAAssistent::StepChanged(int AOldStepIndex, int ANewStepIndex, bool AForward) {
    if (AForward && AOldStepIndex >= 0)
        if (TQClass_AssistentStepElementar* left = FAssistent->Step(AOldStepIndex)) left->Fire_AfterStep();
    delete FStepFrame;
    FStepFrame = nullptr;
    LB_Messages->clear();
    TQClass_AssistentStepElementar* step = FAssistent->Step(ANewStepIndex);
    if (!step) return;
    step->Fire_BeforeStep();
    if (const TQ3PropertyFrameClass frameClass = QuarvoFrameClasses().FindClass(step, nullptr)) {
        FStepFrame = CreateSubFrame(frameClass, Panel_Step, QStringLiteral("StepFrame"), 0, 0);
        Panel_Step->layout()->addWidget(FStepFrame);
        FStepFrame->SetPropertyClassObject(step, nullptr);
        FStepFrame->SetupEdits();
    }
    UpdateStepControls();
}

TQClass_VYRA_AssistentStep_Geometrie* TDlgVYRAAssistent::DrawingStep() const {
    return FAssistent ? dynamic_cast<TQClass_VYRA_AssistentStep_Geometrie*>(FAssistent->CurrentStep()) : nullptr;
}

void TDlgVYRAAssistent::UpdateStepControls() {
    const TQClass_AssistentStepElementar* step = FAssistent ? FAssistent->CurrentStep() : nullptr;
    LB_StepCaption->setText(step ? step->GetFrameMainCaption() : QString());
    Btn_Back->setEnabled(FAssistent && FAssistent->CanStepPrev());
    Btn_Next->setEnabled(step != nullptr);
    Btn_Next->setText(GetText(FAssistent && FAssistent->IsLastStep() ? 1722 : 1656));
}

void TDlgVYRAAssistent::Btn_BackClick() {
    if (FAssistent) FAssistent->DoStep(TStepDirection::tsd_prev);
}

void TDlgVYRAAssistent::Btn_NextClick() {
    TQClass_AssistentStepElementar* step = FAssistent ? FAssistent->CurrentStep() : nullptr;
    if (!step) return;
    if (!step->StepValid()) {
        LB_Messages->setText(step->Messages().Text().trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    FAssistent->DoStep(TStepDirection::tsd_next);
}

void TDlgVYRAAssistent::Btn_CancelClick() {
    reject();
}

void TDlgVYRAAssistent::reject() {
    // an object the last step created but the wizard did not finish goes again
    if (FAssistent && !FFinished) FAssistent->EditorSession()->QuarvoObjectSerialize().RemoveObject();
    TQuarvoToolDlg::reject();
}

} // namespace quarvo
