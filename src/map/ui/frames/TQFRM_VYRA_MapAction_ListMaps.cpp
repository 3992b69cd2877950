/*
 * Lists the stored maps and opens the chosen one. SetupEdits only shows a wait cursor and a
 * waiting caption and queues LoadMapList, which has the action read its table and make the
 * pictures before FillMapList builds the tree from both. A changed search text runs FillMapList
 * again with the new filter. FSelectedItem links the tree to the Open button and to
 * ListView1DblClick; it points at an item the tree owns, so it is reset whenever the tree is
 * cleared.
 */
#include "map/ui/frames/TQFRM_VYRA_MapAction_ListMaps.h"

#include "base/QuarvoTexts.h"
#include "map/model/TQClass_VYRA_MapAction.h"
#include "map/ui/frames/MapActionFrameSupport.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMetaObject>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_MapAction_ListMaps)

namespace {
// Column 0 holds the picture. The ID column is hidden and serves only to carry the map's id from
// FillMapList to ListView1DblClick.
constexpr int NameColumn = 1;
constexpr int IDColumn = 2;
} // namespace

TQFRM_VYRA_MapAction_ListMaps::TQFRM_VYRA_MapAction_ListMaps(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), Panel_Top(new TQuarvoPanel(this)), LB_Search(new TQuarvoLabel(Panel_Top)),
      Img_Search(new TQuarvoImage(Panel_Top)), Edit_Search(new TQuarvoEdit(Panel_Top)),
      Panel_LayerList(new TQuarvoCaptionPanel(this)), ListView1(new QTreeWidget(Panel_LayerList)),
      Btn_Ok(new TQuarvoButton(this)) {
    SetAlignClient(true);
    Panel_Top->setObjectName(QStringLiteral("Panel_Top"));
    LB_Search->setObjectName(QStringLiteral("LB_Search"));
    Img_Search->setObjectName(QStringLiteral("Img_Search"));
    Edit_Search->setObjectName(QStringLiteral("Edit_Search"));
    Panel_LayerList->setObjectName(QStringLiteral("Panel_LayerList"));
    ListView1->setObjectName(QStringLiteral("ListView1"));
    Btn_Ok->setObjectName(QStringLiteral("Btn_Ok"));
    LB_Search->setText(GetTextColon(5002));
    // the caption in the top left corner, above the list
    Panel_LayerList->SetHAlignment(TAlignment::taLeftJustify);
    Panel_LayerList->SetVAlignment(TAlignment::taLeftJustify);
    Panel_LayerList->SetHTextOffset(4);
    Panel_LayerList->SetVTextOffset(2);
    if (PropertyImages) Img_Search->SetImageFromImageList(*PropertyImages, 322);
    ListView1->setColumnCount(3);
    ListView1->setHeaderLabels({QStringLiteral("Vorschau"), QStringLiteral("Name"), QString()});
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnHidden(IDColumn, true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setIconSize(QSize(128, 128));
    // The picture column fits its content and the name column takes the remaining width, so the
    // automatic stretching of the last section is switched off.
    ListView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    Btn_Ok->setText(GetText(4934));
    // The panel gets a callable and not a pointer, so FPropQuarvo is read when the callable runs,
    // not now.
    Panel_Bottom = MakeMapActionBottomPanel(
        this, [this] { return Action(); }, Btn_Back);

    auto* top = new QHBoxLayout(Panel_Top);
    top->addWidget(LB_Search);
    top->addWidget(Img_Search);
    top->addWidget(Edit_Search, 1);
    auto* list = new QVBoxLayout(Panel_LayerList);
    list->setContentsMargins(2, 20, 2, 2);
    list->addWidget(ListView1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Panel_Top);
    outer->addWidget(Panel_LayerList, 1);
    outer->addWidget(Btn_Ok, 0, Qt::AlignRight);
    outer->addWidget(Panel_Bottom);

    connect(Edit_Search, &QLineEdit::textChanged, this, [this] { GuardedCall([&] { Edit_SearchChange(); }); });
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
        ListView1SelectItem(selected.isEmpty() ? nullptr : selected.first(), !selected.isEmpty());
    });
    // The item passed by the signal is ignored: double-click and button both act on FSelectedItem.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { GuardedCall([&] { ListView1DblClick(); }); });
    connect(Btn_Ok, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { ListView1DblClick(); }); });
}

// Null while the frame has no property object or one of another class; callers have to test it.
TQClass_VYRA_MapAction_ListMaps* TQFRM_VYRA_MapAction_ListMaps::Action() const {
    return dynamic_cast<TQClass_VYRA_MapAction_ListMaps*>(FPropQuarvo);
}

void TQFRM_VYRA_MapAction_ListMaps::SetupEdits() {
    FInSetup = true;
    // Qt keeps override cursors on a stack: this push is matched by the one restore in
    // LoadMapList, whose guard also runs on its early return.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Waiting events are handled before the load is queued. With the two swapped, the load could
    // run inside this step.
    QCoreApplication::processEvents();
    FSelectedItem = nullptr;
    Panel_LayerList->SetCaption(GetText(5002) + QStringLiteral("..."));
    // The read runs after the set-up step, on this thread: the database connection may not be used elsewhere.
    QMetaObject::invokeMethod(
        this, [this] { LoadMapList(); }, Qt::QueuedConnection);
    UpdateControls();
    FInSetup = false;
}

void TQFRM_VYRA_MapAction_ListMaps::LoadMapList() {
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    TQClass_VYRA_MapAction_ListMaps* action = Action();
    if (!action) return;
    GuardedCall([&] {
        // The read stands outside the inner try: if it fails, pictures, list and final caption are
        // all skipped, while a failure of the pictures costs only the icons.
        action->InfoTable();
        try {
            action->FillPreviewThumbs();
        } catch (...) {
            // the list is shown without the pictures
        }
        FillMapList(QString());
        Panel_LayerList->SetCaption(action->ActionName());
    });
    // Outside the guarded call, so the controls match the tree after a failed read too.
    UpdateControls();
}

// Only the name is converted to upper case here, so the filter must arrive in upper case: "see" is
// passed as "SEE" and finds "Bodensee".
void TQFRM_VYRA_MapAction_ListMaps::FillMapList(const QString& AFilter) {
    ListView1->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([this] { ListView1->setUpdatesEnabled(true); });
    // Clearing a tree with a selected item could emit itemSelectionChanged and run the handler in
    // the middle of the rebuild.
    const QSignalBlocker quiet(ListView1);
    ListView1->clear();
    // clear() has deleted the item this pointed to.
    FSelectedItem = nullptr;
    TQClass_VYRA_MapAction_ListMaps* action = Action();
    if (!action) return;
    const TQClass_Table& table = *action->InfoTable();
    const QList<QImage>& images = action->ImageList();
    for (int i = 0; i < table.RecordCount(); ++i) {
        const TQClass_Record& row = *table.GetRecord(i);
        const QString name = row.GetValue(1);
        if (!AFilter.isEmpty() && !name.toUpper().contains(AFilter)) continue;
        auto* item = new QTreeWidgetItem(ListView1);
        // Pictures go by table row, not by place in the list: when the filter drops rows 0 to 4,
        // row 5 still gets images[5]. A row beyond the end of the picture list stays without an
        // icon.
        if (i < images.size()) item->setIcon(0, QIcon(QPixmap::fromImage(images[i])));
        item->setText(NameColumn, name);
        item->setText(IDColumn, row.GetValue(0).trimmed());
    }
}

void TQFRM_VYRA_MapAction_ListMaps::UpdateControls() {
    Btn_Ok->setEnabled(FSelectedItem != nullptr);
    // a search text that finds no map must stay editable, or the list could not be shown again
    Edit_Search->setEnabled(ListView1->topLevelItemCount() > 0 || !Edit_Search->text().isEmpty());
}

void TQFRM_VYRA_MapAction_ListMaps::Edit_SearchChange() {
    FillMapList(Edit_Search->text().toUpper());
    UpdateControls();
}

// Only a new selection is stored. When the selection is emptied, the former item stays the chosen
// one until another is selected or the tree is rebuilt.
void TQFRM_VYRA_MapAction_ListMaps::ListView1SelectItem(QTreeWidgetItem* AItem, bool ASelected) {
    if (ASelected) FSelectedItem = AItem;
    UpdateControls();
}

void TQFRM_VYRA_MapAction_ListMaps::ListView1DblClick() {
    TQClass_VYRA_MapAction_ListMaps* action = Action();
    if (!FSelectedItem || !action) return;
    action->NavigateToADC(FSelectedItem->text(IDColumn).toInt());
}

} // namespace quarvo
