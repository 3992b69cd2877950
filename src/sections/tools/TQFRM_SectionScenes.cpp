// The scene-list page of TQFRM_SectionScenes.h.
#include "sections/tools/TQFRM_SectionScenes.h"

#include "base/QuarvoTexts.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionScenes.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

namespace {

const QString ScenesFolderKey = QStringLiteral("SectionScenes");

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_SectionScenes)

TQFRM_SectionScenes::TQFRM_SectionScenes(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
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

TQClass_SectionScenes* TQFRM_SectionScenes::Scenes() const {
    return dynamic_cast<TQClass_SectionScenes*>(GetPropertyClassObject());
}

void TQFRM_SectionScenes::ApplySceneOptions() {
    TCollectionOptions& options = CollectionFrame->CollectionOptions;
    options.CollectionClass = TQClass_SectionScene::Class();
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

void TQFRM_SectionScenes::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    ApplySceneOptions();
}

void TQFRM_SectionScenes::SetupEdits() {
    CollectionFrame->SetupEdits();
    FInSetup = false;
}

void TQFRM_SectionScenes::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    ApplySceneOptions();
}

bool TQFRM_SectionScenes::LoadScenarioFile(const QString& AFileName) {
    TQClass_SectionScenes* scenes = Scenes();
    TQClass_Section* section = scenes ? scenes->GetParentClass<TQClass_Section>() : nullptr;
    if (!section) return false;
    auto loaded = CreateRoot<TQClass_SectionScenes>();
    loaded->LoadQuarvoClassFromFile(AFileName, true);
    if (loaded->Count() == 0) return false;
    scenes->AssignClass(loaded.get());
    scenes->TreeViewUI_RefreshChildNodes(false);
    CollectionFrame->SetupEdits();
    section->SetFullSceneUsing();
    PropertyChange(ScenesLoaded);
    return true;
}

void TQFRM_SectionScenes::LoadScenario() {
    if (!Scenes()) return;
    QString fileName;
    if (!ExecuteOpenDialog(GetText(1359), fileName, ScenesFolderKey)) return;
    LoadScenarioFile(fileName);
}

void TQFRM_SectionScenes::SaveScenario() {
    TQClass_SectionScenes* scenes = Scenes();
    if (!scenes) return;
    QString fileName;
    if (!ExecuteSaveDialogFilter(GetText(1359), fileName, ScenesFolderKey, false)) return;
    scenes->SaveQuarvoClassToFile(fileName);
}

} // namespace quarvo
