/*
 * Three property pages edit the pictures of a layout list, one such picture, and one layout
 * reference. The pages cast the bound object FPropQuarvo to the type they need at the moment of
 * use, so a handler finds nothing to do when the object is absent or of another type. Controls are
 * filled inside InSetup with the FInSetup flag, and the input handlers are registered with that
 * same flag, which keeps loading apart from user input. A user change is written to the model
 * first and the tree is refreshed from it afterwards.
 */
#include "pages/layouts/TQFRM_LayoutListPicturePages.h"

#include "base/QuarvoTexts.h"
#include "database/object/TSJPGImage.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "document/TQClass_Picture.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "pages/layouts/LayoutPageSupport.h"
#include "platform/SysUtils.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace dictionaryframes;
using namespace layoutpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LayoutListPictures)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LayoutListPicture)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LayoutReference)

namespace {

// The paint box of a picture: white, the picture fitted and centred.
class TPicturePaintBox : public QWidget {
public:
    // The picture is asked for through the callback at every paint and not kept as a pointer.
    // Binding another entry therefore needs no more than a repaint of the box.
    explicit TPicturePaintBox(QWidget* AParent, std::function<TQClass_Picture*()> APicture)
        : QWidget(AParent), FPicture(std::move(APicture)) {}

protected:
    // The white ground is painted before the picture is looked up, so a page without an entry
    // shows an empty white box and not the remains of the last picture.
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.fillRect(rect(), Qt::white);
        TQClass_Picture* Picture = FPicture();
        // The picture is drawn into width() - 2 by height() - 2. A box 2 pixels wide would leave
        // an extent of 0, while 3 pixels leave 1, the smallest usable size.
        if (!Picture || width() < 3 || height() < 3) return;
        GuardedCall([&] {
            // The target rectangle below is a square, so without this flag a picture of 400 by 200
            // would have to be stretched to fill it.
            Picture->PictureDrawOptions()->SetKeepAspect(true);
            // The same square serves as the world range of the mapping and as the target rectangle
            // of the picture. Both must use the same side length, or the picture would no longer
            // fill the mapped range.
            constexpr int Side = 10000;
            TWO_System World(0, 0, Side, Side, 0, 0, width() - 2, height() - 2, true, FitType::Center);
            TQuarvoDC DC(&Painter);
            TQL_DrawOptions Options;
            InitDrawOptions(0, Options);
            Picture->WorldDrawDC(&World, &DC, Options, TRect{0, 0, Side, Side});
        });
    }

private:
    std::function<TQClass_Picture*()> FPicture;
};

} // namespace

// ---- the pictures of a list

TQFRM_LayoutListPictures::TQFRM_LayoutListPictures(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), SB_Add(ListButton(this, "SB_Add", 1084, 154)),
      SB_Delete(ListButton(this, "SB_Delete", 1086, 93)), SB_Up(ListButton(this, "SB_Up", 3227, 597)),
      SB_Down(ListButton(this, "SB_Down", 3228, 162)),
      PicturesView(NamedWidget<TQuarvoListView>(this, "PicturesView")) {
    SetAlignClient(true);
    SetupItemList(PicturesView);
    auto* Row = new QHBoxLayout(this);
    Row->addWidget(PicturesView, 1);
    auto* Column = new QVBoxLayout;
    for (TQuarvoSpeedButton* B : {SB_Add, SB_Delete, SB_Up, SB_Down}) Column->addWidget(B);
    Column->addStretch(1);
    Row->addLayout(Column);
    resize(width(), 260);
    OnClick(this, SB_Add, FInSetup, [this] { SB_AddClick(); });
    OnClick(this, SB_Delete, FInSetup, [this] { SB_DeleteClick(); });
    OnClick(this, SB_Up, FInSetup, [this] { MoveClick(-1); });
    OnClick(this, SB_Down, FInSetup, [this] { MoveClick(1); });
    AcceptDragsInside(PicturesView, [this](int ADropIndex) { DropAt(ADropIndex); });
    // This signal is connected directly, so the flag is tested by hand. Without the test the
    // buttons would be recalculated while a list is still half built.
    connect(PicturesView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        if (!FInSetup) UpdateButtons();
    });
    // The flag is cleared last, when the buttons, the view and their handlers all exist.
    FInSetup = false;
}

TQClass_LayoutListPictures* TQFRM_LayoutListPictures::Pictures() const {
    return dynamic_cast<TQClass_LayoutListPictures*>(FPropQuarvo);
}

void TQFRM_LayoutListPictures::BuildList() {
    RebuildList(FInSetup, PicturesView, Pictures());
}

// The view is filled first because UpdateButtons reads the row count and the selection from it.
void TQFRM_LayoutListPictures::SetupEdits() {
    BuildList();
    UpdateButtons();
}

// Moving needs a second row: with one selected picture out of one, only the delete button is
// enabled. The position of the row is not looked at, so Up stays enabled on the first row, and
// MoveClick goes by the model's answer whether anything moved.
void TQFRM_LayoutListPictures::UpdateButtons() {
    const bool Selected = PicturesView->GetFirstSelectedIndex() >= 0;
    SB_Delete->setEnabled(Selected);
    SB_Up->setEnabled(Selected && PicturesView->ItemCount() > 1);
    SB_Down->setEnabled(Selected && PicturesView->ItemCount() > 1);
}

void TQFRM_LayoutListPictures::SB_AddClick() {
    TQClass_LayoutListPictures* P = Pictures();
    if (!P) return;
    // The guard is set before the dialog opens, so the focus returns to the tree and the buttons
    // are updated on every way out: cancel, success or an exception while loading.
    const auto Done = qScopeGuard([this] {
        SetFocusToTreeView();
        UpdateButtons();
    });
    QString FileName;
    if (!ExecuteOpenDialog(PictureFileFilter(true), FileName, QStringLiteral("Images"))) return;
    // The entry has to exist before the file is read, because the file is loaded into the entry's
    // own picture. That is why a failed load must take the entry out again.
    auto* Entry = P->AddClassToCollection<TQClass_LayoutListPicture>();
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // This guard lives inside the try block, so on an exception the cursor is restored during
        // unwinding, before the catch block removes the entry.
        const auto Cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        Entry->Picture()->PictureDataSource()->NewPictureFromFile(FileName);
    } catch (...) {
        P->FreeI(Entry);
        // The exception is passed on after the entry is removed, so the caller still learns of the
        // failure.
        throw;
    }
    // The name starts as the file name the dialog returned and can be changed on the page of the
    // single picture.
    Entry->SetPictureName(FileName);
    BuildList();
    P->TreeViewUI_RefreshChildNodes(true);
}

void TQFRM_LayoutListPictures::SB_DeleteClick() {
    TQClass_LayoutListPictures* P = Pictures();
    if (!P || PicturesView->GetFirstSelectedIndex() < 0) return;
    if (!AskYesNo(GetText(1717) + QLatin1Char('?'))) return;
    // The result tells whether anything was removed. The tree is rebuilt only in that case, while
    // the buttons are updated either way.
    const bool Deleted = P->ListViewUI_DeleteItems();
    UpdateButtons();
    if (Deleted) P->TreeViewUI_RefreshChildNodes(true);
}

// Common end of MoveClick and DropAt. The tree shows the pictures in list order, so it is
// refreshed after a real move; a call that moved nothing leaves it alone.
void TQFRM_LayoutListPictures::Moved(bool AMoved) {
    UpdateButtons();
    if (AMoved && Pictures()) Pictures()->TreeViewUI_RefreshChildNodes(true);
}

void TQFRM_LayoutListPictures::DropAt(int ADropIndex) {
    if (TQClass_LayoutListPictures* P = Pictures()) Moved(P->ListViewUI_DragItems(ADropIndex));
}

// Any negative direction means up, anything else down. Up starts from the first selected row, down
// from the index the view supplies for moving downwards.
void TQFRM_LayoutListPictures::MoveClick(int ADirection) {
    TQClass_LayoutListPictures* P = Pictures();
    if (!P) return;
    Moved(ADirection < 0 ? P->ListViewUI_UpItems(PicturesView->GetFirstSelectedIndex())
                         : P->ListViewUI_DownItems(PicturesView->GetItemsDownIndex()));
}

// ---- one picture

TQFRM_LayoutListPicture::TQFRM_LayoutListPicture(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBName(NamedWidget<TQuarvoLabel>(this, "LBName")),
      EDName(NamedWidget<TQuarvoEdit>(this, "EDName")), AMon(new TPicturePaintBox(this, [this]() -> TQClass_Picture* {
          // This runs when the box paints, not while the page is constructed, so it sees the entry
          // bound at that time. No entry gives a null picture.
          TQClass_LayoutListPicture* E = Entry();
          return E ? E->Picture() : nullptr;
      })) {
    SetAlignClient(true);
    AMon->setObjectName(QStringLiteral("AMon"));
    AMon->setMinimumSize(120, 120);
    LBName->setText(GetTextColon(2051));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LBName);
    Layout->addWidget(EDName);
    Layout->addWidget(AMon, 1);
    resize(width(), 260);
    OnText(this, EDName, FInSetup, [this] {
        TQClass_LayoutListPicture* E = Entry();
        if (!E) return;
        // Trailing blanks are cut from the stored name only, not from the edit. While "Site plan"
        // is typed, the text "Site " is stored as "Site" and the user can go on typing after the
        // blank.
        E->SetPictureName(TrimRight(EDName->text()));
        E->TreeViewUI_RefreshNodeName();
    });
    FInSetup = false;
}

TQClass_LayoutListPicture* TQFRM_LayoutListPicture::Entry() const {
    return dynamic_cast<TQClass_LayoutListPicture*>(FPropQuarvo);
}

void TQFRM_LayoutListPicture::SetupEdits() {
    if (const TQClass_LayoutListPicture* E = Entry()) InSetup(FInSetup, [&] { EDName->setText(E->PictureName()); });
    // The repaint is requested even without an entry, so that the picture shown before disappears.
    AMon->update();
}

// ---- a layout reference

TQFRM_LayoutReference::TQFRM_LayoutReference(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_LayoutFile(NamedWidget<TQuarvoLabel>(this, "LB_LayoutFile")),
      BtnEdit_LayoutFile(NamedWidget<TQuarvoButtonEdit>(this, "BtnEdit_LayoutFile")) {
    LB_LayoutFile->setText(GetTextColon(3032));
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LB_LayoutFile);
    Layout->addWidget(BtnEdit_LayoutFile);
    FitHeight(this);
    // The order matters: the new file name is stored first, then the old runtime instance is
    // dropped and a new one is added for that name. The node's name and image are refreshed after
    // that, and a parent list, if there is one, prepares its runtime layouts last.
    OnText(this, BtnEdit_LayoutFile, FInSetup, [this] {
        auto* R = dynamic_cast<TQClass_LayoutReference*>(FPropQuarvo);
        if (!R) return;
        R->SetRealFileName(BtnEdit_LayoutFile->text());
        R->ClearLayoutRuntimeInstance();
        R->AddLayoutRuntimeInstance();
        R->TreeViewUI_RefreshNodeName();
        R->TreeViewUI_RefreshImage();
        if (TQClass_LayoutReferenceList* List = R->GetParentClass<TQClass_LayoutReferenceList>())
            List->PrepareRuntimeLayouts();
    });
    connect(BtnEdit_LayoutFile, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { FileButtonClick(); });
    });
    FInSetup = false;
}

void TQFRM_LayoutReference::SetupEdits() {
    if (const auto* R = dynamic_cast<TQClass_LayoutReference*>(FPropQuarvo))
        InSetup(FInSetup, [&] { BtnEdit_LayoutFile->setText(R->RealFileName()); });
}

// Accepting the dialog only sets the text of the edit. The text handler from the constructor then
// stores the name and reloads the layout, so doing either here would do it twice. Cancel leaves
// the text and the reference unchanged.
void TQFRM_LayoutReference::FileButtonClick() {
    QString FileName = BtnEdit_LayoutFile->text();
    if (ExecuteOpenDialog(GetText(1407), FileName, QString())) BtnEdit_LayoutFile->setText(FileName);
}

void RegisterLayoutListPicturePages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_LayoutListPictures::Class(), TQFRM_LayoutListPicture::Class(), TQFRM_LayoutReference::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
