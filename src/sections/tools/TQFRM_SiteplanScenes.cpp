// The site-plan scene-list page of TQFRM_SiteplanScenes.h.
#include "sections/tools/TQFRM_SiteplanScenes.h"

#include "base/QuarvoTexts.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString ScenesFolderKey = QStringLiteral("SiteplanScenes");

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_SiteplanScenes)

TQFRM_SiteplanScenes::TQFRM_SiteplanScenes(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    SetAlignClient(true);
    resize(330, 400);
    auto* page = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    BtnLoad = new TQuarvoButton(this);
    BtnLoad->setText(GetText(1323));
    BtnLoad->SetQuarvoImage(643);
    BtnSave = new TQuarvoButton(this);
    BtnSave->setText(GetText(1374));
    BtnSave->SetQuarvoImage(447);
    buttons->addWidget(BtnLoad);
    buttons->addWidget(BtnSave);
    buttons->addStretch(1);
    page->addLayout(buttons);
    CollectionFrame = new TQFRM_Collection(this);
    CollectionFrame->setObjectName(QStringLiteral("CollectionFrame"));
    page->addWidget(CollectionFrame, 1);
    connect(BtnLoad, &QPushButton::clicked, this, [this] { GuardedCall([&] { LoadScenario(); }); });
    connect(BtnSave, &QPushButton::clicked, this, [this] { GuardedCall([&] { SaveScenario(); }); });
}

TQClass_SitePlanScenes* TQFRM_SiteplanScenes::Scenes() const {
    return dynamic_cast<TQClass_SitePlanScenes*>(GetPropertyClassObject());
}

void TQFRM_SiteplanScenes::ApplySceneOptions() {
    TCollectionOptions& options = CollectionFrame->CollectionOptions;
    options.CollectionClass = TQClass_SitePlanScene::Class();
    options.CollectionFrameOption = {TCollectionFrameOption::tcfb_addnewclassinstance,
                                     TCollectionFrameOption::tcfb_SpecialButtonSet};
    options.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add, TCollectionFrameButton::tcfbtn_Duplicate,
                                     TCollectionFrameButton::tcfbtn_Delete, TCollectionFrameButton::tcfbtn_Up,
                                     TCollectionFrameButton::tcfbtn_Down};
    options.MinItemCount = 0;
    options.HintRes = 3256;
    options.PropsMsg = ScenesChanged;
    CollectionFrame->SetupOptions();
}

void TQFRM_SiteplanScenes::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    ApplySceneOptions();
}

void TQFRM_SiteplanScenes::SetupEdits() {
    CollectionFrame->SetupEdits();
    FInSetup = false;
}

void TQFRM_SiteplanScenes::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    ApplySceneOptions();
}

bool TQFRM_SiteplanScenes::LoadScenarioFile(const QString& AFileName) {
    TQClass_SitePlanScenes* scenes = Scenes();
    TQClass_SitePlan* plan = scenes ? scenes->GetParentClass<TQClass_SitePlan>() : nullptr;
    if (!plan) return false;
    auto loaded = CreateRoot<TQClass_SitePlanScenes>();
    loaded->LoadQuarvoClassFromFile(AFileName, true);
    if (loaded->Count() == 0) return false;
    // the current scenes leave the document with their elements; the loaded ones get layers of their own
    plan->BeforeDelete();
    loaded->ResetLayerIDs();
    scenes->AssignClass(loaded.get());
    scenes->TreeViewUI_RefreshChildNodes(false);
    CollectionFrame->SetupEdits();
    plan->CheckSitePlanLayers(nullptr);
    PropertyChange(ScenesChanged);
    return true;
}

void TQFRM_SiteplanScenes::LoadScenario() {
    if (!Scenes()) return;
    QString fileName;
    if (!ExecuteOpenDialog(GetText(1475), fileName, ScenesFolderKey)) return;
    LoadScenarioFile(fileName);
}

void TQFRM_SiteplanScenes::SaveScenario() {
    TQClass_SitePlanScenes* scenes = Scenes();
    if (!scenes) return;
    QString fileName;
    if (!ExecuteSaveDialogFilter(GetText(1475), fileName, ScenesFolderKey, false)) return;
    scenes->SaveQuarvoClassToFile(fileName);
}

} // namespace quarvo
