#include "map/ui/wizard/Dlg_VYRA_Assistent.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"
#include "map/editor/wizard/TQClass_VYRA_AssistentSteps.h"
#include "map/ui/MapDialogButtons.h"
#include "map/ui/wizard/TQFRM_VYRA_AssistentStep_MainDataMask.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// An error that gives way to the one reported: only logged.
void LogDropped(const std::exception& E) {
    qWarning("New-object wizard: %s", E.what());
}

} // namespace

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
    if (!FAssistent) return;
    FAssistent->OnStepEvent = nullptr;
    FAssistent->OnFinish = nullptr;
    // a wizard closed with its map window leaves no empty object either; nothing may leave a destructor
    if (!FFinished) try {
            FAssistent->EditorSession()->QuarvoObjectSerialize().RemoveObject();
        } catch (const std::exception& E) {
            LogDropped(E);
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
    // the dialog closes only once the wizard's step has returned (CreateObject): the assistant it owns is still busy
    wizard.OnFinish = [this](TObject*) { FFinished = true; };
    wizard.Start(0);
}

void TDlgVYRAAssistent::StepChanged(int AOldStepIndex, int ANewStepIndex, bool AForward) {
    if (AForward && AOldStepIndex >= 0)
        if (TQClass_AssistentStepElementar* left = FAssistent->Step(AOldStepIndex)) left->Fire_AfterStep();
    delete FStepFrame;
    FStepFrame = nullptr;
    LB_Messages->clear();
    try {
        EnterStep(ANewStepIndex);
    } catch (...) {
        // A step that cannot be entered (the new object could not be made) is not shown: the wizard stays on the
        // step it came from, and the error is reported once. Nothing of a failed object stays.
        delete FStepFrame;
        FStepFrame = nullptr;
        FAssistent->StepIndex = AOldStepIndex;
        if (dynamic_cast<TQClass_VYRA_AssistentStep_MainDataMask*>(FAssistent->Step(ANewStepIndex)))
            DropObjectQuietly();
        if (AOldStepIndex >= 0) ShowStepPage(AOldStepIndex);
        UpdateStepControls();
        throw;
    }
    UpdateStepControls();
}

void TDlgVYRAAssistent::EnterStep(int AStepIndex) {
    TQClass_AssistentStepElementar* step = FAssistent->Step(AStepIndex);
    if (!step) return;
    step->Fire_BeforeStep();
    ShowStepPage(AStepIndex);
}

void TDlgVYRAAssistent::ShowStepPage(int AStepIndex) {
    TQClass_AssistentStepElementar* step = FAssistent->Step(AStepIndex);
    const TQ3PropertyFrameClass frameClass = step ? QuarvoFrameClasses().FindClass(step, nullptr) : nullptr;
    if (!frameClass) return;
    FStepFrame = CreateSubFrame(frameClass, Panel_Step, QStringLiteral("StepFrame"), 0, 0);
    Panel_Step->layout()->addWidget(FStepFrame);
    // A page that fills its host (all four do): its frame panel takes the page's whole size, as in a properties
    // window. CreateSubFrame keeps a frame panel at its designed height, which for the input mask's page, laid out
    // without one, was a strip of 30 pixels over the mask.
    if (FStepFrame->AlignClient()) FStepFrame->ClientAlignFramePanel();
    FStepFrame->SetPropertyClassObject(step, nullptr);
    FStepFrame->SetupEdits();
}

void TDlgVYRAAssistent::DropObjectQuietly() {
    try {
        FAssistent->EditorSession()->QuarvoObjectSerialize().RemoveObject();
    } catch (const std::exception& E) {
        // the error that made the object go is the one reported
        LogDropped(E);
    }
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
    if (FAssistent->IsLastStep())
        CreateObject();
    else
        FAssistent->DoStep(TStepDirection::tsd_next);
}

void TDlgVYRAAssistent::CreateObject() {
    TQuarvoObjectSerialize& serialize = FAssistent->EditorSession()->QuarvoObjectSerialize();
    // A creation that failed before took its object with it, and making the next one failed then too: the step
    // makes it now, and what goes wrong is this Create's error.
    if (!serialize.QuarvoObject()) RenewObject(true);
    try {
        FAssistent->DoStep(TStepDirection::tsd_next);
        // an object type whose geometry table the object lacks saves nothing: no success to report
        if (!serialize.DataSaved) throw EQuarvoError::CreateRes(11350);
    } catch (...) {
        // nothing of the failed creation stays; what was typed stays on the page, over a new object
        FFinished = false;
        RenewObject(false);
        throw;
    }
    // Closed only now, when the wizard's step has returned: accept() runs the host's handlers, which may let events
    // through (the refresh of the tree shows its progress window); nothing here runs after it.
    if (FFinished) accept();
}

void TDlgVYRAAssistent::RenewObject(bool AReportFailure) {
    auto* page = dynamic_cast<TQFRM_VYRA_AssistentStep_MainDataMask*>(FStepFrame);
    const QList<QPair<QString, QString>> typed = page ? page->MaskFieldValues() : FTypedValues;
    // kept until a page shows them again
    FTypedValues = typed;
    // the page shows the record of the object that goes
    delete FStepFrame;
    FStepFrame = nullptr;
    DropObjectQuietly();
    try {
        EnterStep(FAssistent->StepIndex);
    } catch (const std::exception& E) {
        delete FStepFrame;
        FStepFrame = nullptr;
        // the page stays empty; the next Create tries again and reports what fails then
        if (AReportFailure) throw;
        LogDropped(E);
        return;
    }
    if (auto* renewed = dynamic_cast<TQFRM_VYRA_AssistentStep_MainDataMask*>(FStepFrame)) {
        renewed->SetMaskFieldValues(typed);
        FTypedValues.clear();
    }
}

void TDlgVYRAAssistent::Btn_CancelClick() {
    reject();
}

void TDlgVYRAAssistent::reject() {
    // An object the last step created but the wizard did not finish goes again (Cancel, the window's close button,
    // Escape). Its page goes first: it shows the object's record, and its focused field would write into it when
    // the dialog hides.
    if (FAssistent && !FFinished && FAssistent->EditorSession()->QuarvoObjectSerialize().ObjectID != -1) {
        delete FStepFrame;
        FStepFrame = nullptr;
        GuardedCall([&] { FAssistent->EditorSession()->QuarvoObjectSerialize().RemoveObject(); });
    }
    TQuarvoToolDlg::reject();
}

} // namespace quarvo
