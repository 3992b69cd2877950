// The shared scene-list page of TSceneListPage.h.
#include "sections/tools/TSceneListPage.h"

#include "base/QuarvoTexts.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

// Puts a load and a save button above a collection frame and ties all three to the bound scene
// list. Binding hands the object to the frame and then sets the frame's options from the item
// class and change code given here. The buttons run LoadScenario and SaveScenario, which ask for a
// file name; loading goes on to the derived page's LoadScenarioFile, while saving writes the bound
// object itself.
TSceneListPage::TSceneListPage(QWidget* AOwner, TQ_QuarvoClass AItemClass, quint16 AChangeCode, quint16 AFilterText,
                               const QString& AFolderKey)
    : TQ3PropertyFrame(AOwner), FItemClass(AItemClass), FChangeCode(AChangeCode), FFilterText(AFilterText),
      FFolderKey(AFolderKey) {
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

// Runs when an object is bound and again for help mode, so the frame has its options in both
// cases. SetupOptions comes last because it has to work from the fields assigned above it.
void TSceneListPage::ApplySceneOptions() {
    TCollectionOptions& options = CollectionFrame->CollectionOptions;
    options.CollectionClass = FItemClass;
    options.CollectionFrameOption = {TCollectionFrameOption::tcfb_addnewclassinstance,
                                     TCollectionFrameOption::tcfb_SpecialButtonSet};
    options.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add, TCollectionFrameButton::tcfbtn_Duplicate,
                                     TCollectionFrameButton::tcfbtn_Delete, TCollectionFrameButton::tcfbtn_Up,
                                     TCollectionFrameButton::tcfbtn_Down};
    options.MinItemCount = 0;
    options.HintRes = 3256;
    options.PropsMsg = FChangeCode;
    CollectionFrame->SetupOptions();
}

void TSceneListPage::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    TQ3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Page and frame must hold the same object, since the buttons use the page's and the list
    // shows the frame's.
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
    ApplySceneOptions();
}

void TSceneListPage::SetupEdits() {
    CollectionFrame->SetupEdits();
    FInSetup = false;
}

void TSceneListPage::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    TQ3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    ApplySceneOptions();
}

void TSceneListPage::LoadScenario() {
    // Tested before the dialog, so that no file is asked for when there is nothing to load into.
    if (!GetPropertyClassObject()) return;
    QString fileName;
    if (!ExecuteOpenDialog(GetText(FFilterText), fileName, FFolderKey)) return;
    // Taking over the scenes is left to the derived page; its result is not used here.
    LoadScenarioFile(fileName);
}

void TSceneListPage::SaveScenario() {
    TQ_Quarvo* scenes = GetPropertyClassObject();
    if (!scenes) return;
    QString fileName;
    if (!ExecuteSaveDialogFilter(GetText(FFilterText), fileName, FFolderKey, false)) return;
    // Saving goes through the common base class, so a derived page needs no save of its own.
    scenes->SaveQuarvoClassToFile(fileName);
}

} // namespace quarvo
