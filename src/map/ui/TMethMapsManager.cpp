/*
 * Offers four tiles and swaps them for the property frame of the chosen action, then back again. A
 * click goes through StartActionClicked, which makes the action, finds its frame class and shows
 * the frame in place of the tiles. FAction and FFrame are set together and cleared together, and
 * the frame works on an action it does not own, so the frame has to be deleted first. Returning to
 * the tiles is split in two: ShowActions switches the panels at once but leaves the deletion to
 * the event loop, and ShowActionsLater postpones even the switch.
 */
#include "map/ui/TMethMapsManager.h"

#include "base/QuarvoTexts.h"
#include "map/model/TQClass_VYRA_MapAction.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/TQOM_Elementar.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoMethods.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The caption is a text number for GetText, the image an index into PropertyImages. The position
// in the table is the tile's tag.
struct TActionTile {
    quint16 Caption;
    int Image;
};
// The captions name what the tile does; 4933 and 10341 are also the names that decide what opening a map does.
constexpr TActionTile Tiles[4] = {{4933, 165}, {10234, 165}, {10341, 165}, {10180, 210}};
constexpr int HeaderImage = 94;

} // namespace

TMethMapsManager::TMethMapsManager(QWidget* AOwner)
    : TQuarvoMethodForm(AOwner), Img_Header(new QLabel(this)), LB_Help(new QLabel(this)),
      Panel_Actions(new QWidget(this)), Panel_ClassFrame(new TQuarvoPanel(this)) {
    setObjectName(QStringLiteral("TMethMapsManager"));
    Img_Header->setObjectName(QStringLiteral("Img_Header"));
    LB_Help->setObjectName(QStringLiteral("LB_Help"));
    Panel_Actions->setObjectName(QStringLiteral("Panel_Actions"));
    Panel_ClassFrame->setObjectName(QStringLiteral("Panel_ClassFrame"));
    // Index 94 needs a list of at least 95 images; with a shorter list, or none, the header has no
    // picture.
    if (MethodImages48 && MethodImages48->size() > HeaderImage)
        Img_Header->setPixmap((*MethodImages48)[HeaderImage].pixmap(48, 48));
    LB_Help->setText(GetText(10233));
    LB_Help->setWordWrap(true);
    auto* tiles = new QGridLayout(Panel_Actions);
    for (int i = 0; i < 4; ++i) {
        QToolButton* tile = new QToolButton(Panel_Actions);
        tile->setObjectName(QStringLiteral("Btn_Action%1").arg(i));
        SetTag(tile, i);
        tile->setText(GetText(Tiles[i].Caption));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setIconSize(QSize(48, 48));
        tile->setMinimumSize(160, 100);
        if (PropertyImages && PropertyImages->size() > Tiles[i].Image) tile->setIcon((*PropertyImages)[Tiles[i].Image]);
        // The index is copied into the connection because the loop variable is gone by the time of
        // a click; the inner lambda may use references since GuardedCall gets it during that
        // click.
        connect(tile, &QToolButton::clicked, this, [this, i] { GuardedCall([&] { StartActionClicked(i); }); });
        // Two tiles to a row: tile 2 goes to row 1, column 0, tile 3 to row 1, column 1.
        tiles->addWidget(tile, i / 2, i % 2);
        Btn_Actions[i] = tile;
    }
    auto* header = new QHBoxLayout;
    header->addWidget(Img_Header);
    header->addWidget(LB_Help, 1);
    // The constructor installs the layout on the panel, which is why the pointer is not kept;
    // StartActionClicked later adds the frame through layout().
    new QVBoxLayout(Panel_ClassFrame);
    Panel_ClassFrame->layout()->setContentsMargins(0, 0, 0, 0);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(header);
    outer->addWidget(Panel_Actions);
    outer->addWidget(Panel_ClassFrame, 1);
    outer->addStretch(0);
    Panel_ClassFrame->hide();
}

TMethMapsManager::~TMethMapsManager() {
    // Deleted by hand because the action, a member, goes right after this body, while child
    // widgets would only follow in the base destructor.
    delete FFrame;
    FFrame = nullptr;
}

bool TMethMapsManager::PrepareNode() {
    return QOMClass() && QOMClass()->GetDatabase();
}

void TMethMapsManager::DisplayNode() {
    ShowActions();
    TQuarvoMethodForm::DisplayNode();
}

void TMethMapsManager::ClearMethod() {
    ShowActions();
    TQuarvoMethodForm::ClearMethod();
}

void TMethMapsManager::StartActionClicked(int ATag) {
    if (ATag < 0 || ATag > 3 || !QOMClass()) return;
    ShowActions();
    std::unique_ptr<TQClass_VYRA_MapAction> action;
    switch (ATag) {
    // Tiles 0 and 2 share one action class and differ only in the action name set below, text 4933
    // or 10341.
    case 0:
    case 2:
        action = CreateRoot<TQClass_VYRA_MapAction_ListMaps>();
        break;
    case 1:
        action = CreateRoot<TQClass_VYRA_MapAction_NewMap>();
        break;
    default:
        action = CreateRoot<TQClass_VYRA_MapAction_HandleCache>();
        break;
    }
    action->SetQOMClass(QOMClass());
    action->SetActionName(GetText(Tiles[ATag].Caption));
    action->OnBackClicked = [this](QObject*) { ShowActionsLater(); };
    action->OnActionFinished = [this](TObject*) {
        ShowActionsLater();
        // the map window that opening a map queued starts now: this window stays open
        StartNextQueuedMethod();
    };
    // Without a frame class the new action is freed on return and the tiles, already restored
    // above, stay visible.
    const TQ3PropertyFrameClass frameClass = QuarvoFrameClasses().FindClass(action.get(), nullptr);
    if (!frameClass) return;
    FAction = std::move(action);
    FFrame = frameClass->Create(Panel_ClassFrame);
    Panel_ClassFrame->layout()->addWidget(FFrame);
    Panel_Actions->hide();
    Panel_ClassFrame->show();
    FFrame->show();
    FFrame->SetPropertyClassObject(FAction.get(), nullptr);
    FFrame->SetupEdits();
}

void TMethMapsManager::ShowActions() {
    // The frame and its action may be inside the call that led here (opening a map selects its node, and the new
    // node shows the actions again): both go once that call has returned, the frame before its action.
    if (FFrame) {
        FFrame->hide();
        QPointer<TQ3PropertyFrame> frame(FFrame);
        // The queued call holds the action until the frame is deleted. A shared pointer is used
        // because the lambda may have to be copied, which a unique pointer would forbid. The
        // QPointer turns null if the frame has gone by then, and the delete does nothing.
        std::shared_ptr<TQClass_VYRA_MapAction> action = std::move(FAction);
        QMetaObject::invokeMethod(
            this, [frame, action] { delete frame.data(); }, Qt::QueuedConnection);
    }
    // Cleared at once, so that a second call before the queued deletion finds no frame and queues
    // nothing.
    FFrame = nullptr;
    FAction.reset();
    Panel_ClassFrame->hide();
    Panel_Actions->show();
}

void TMethMapsManager::ShowActionsLater() {
    QMetaObject::invokeMethod(
        this, [this] { ShowActions(); }, Qt::QueuedConnection);
}

void RegisterMapsManagerClass() {
    RegisterMethodWindowClass(QStringLiteral("TMethMapsManager"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethMapsManager(AOwner); });
}

} // namespace quarvo
