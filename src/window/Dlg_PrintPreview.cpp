/*
 * Collects rendered pages as recorded pictures, lists them beside a large view, and sorts or
 * prints them on request. ExecutePrintPreviewDialog works in two phases: rendering first feeds the
 * pages through HandlePageRendered into FPageManager and the list model, then the shown dialog
 * builds the thumbnails once and selects a page. List rows are indexes into FPageManager, so the
 * model's count must grow with the registered pages. Long loops draw a snapshot per page, which
 * lets events run; the Cancel button and Escape set a flag in the shared printer object, and the
 * loops test it between pages.
 */
#include "window/Dlg_PrintPreview.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_SystemPaperSizes.h"
#include "document/TQuarvoPrinter.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "window/TPrintPreview.h"
#include "window/TQGPaintForm.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// A missing image list or an index outside it gives an empty icon, so a button is still built,
// just without a picture.
QIcon SharedImage(int AIndex) {
    return PropertyImages && AIndex >= 0 && AIndex < PropertyImages->size() ? PropertyImages->at(AIndex) : QIcon();
}

// A page size in hundredths of a millimetre as whole millimetres.
int Millimetres(int AHundredths) {
    // The division cuts off and does not round: 21000 gives 210, and 29750 gives 297.
    return AHundredths / 100;
}

} // namespace

// The page list's rows: one per received page; the delegate paints them from ItemTexts.
class TPageListModel : public QAbstractListModel {
public:
    explicit TPageListModel(QObject* AParent) : QAbstractListModel(AParent) {}
    // The list is flat, so a valid parent, which would be a row, has no children.
    int rowCount(const QModelIndex& AParent = QModelIndex()) const override {
        return AParent.isValid() ? 0 : FItemCount;
    }
    QVariant data(const QModelIndex& AIndex, int ARole) const override {
        if (!AIndex.isValid() || ARole != Qt::DisplayRole) return {};
        return FDialog ? FDialog->ItemTexts(AIndex.row()).Caption : QString();
    }
    void SetItemCount(int ACount) {
        beginResetModel();
        FItemCount = ACount;
        endResetModel();
    }
    void AddItem() {
        // Qt wants the new row announced before the count changes. With three items, row 3 is
        // announced and the count then becomes 4.
        beginInsertRows(QModelIndex(), FItemCount, FItemCount);
        ++FItemCount;
        endInsertRows();
    }
    void Refresh() {
        // Without items the last index would be row -1, so nothing is sent. Sorting keeps the
        // number of rows, which is why a data change is enough and no reset is needed.
        if (FItemCount > 0) emit dataChanged(index(0), index(FItemCount - 1));
    }
    // Not owned; the dialog is also the model's parent and so outlives it.
    TDlgPrintPreview* FDialog = nullptr;

private:
    int FItemCount = 0;
};

namespace {

// Paints a page-list item: thumbnail at the left with its position under it, the texts to its right, a closing line.
class TPageItemDelegate : public QStyledItemDelegate {
public:
    TPageItemDelegate(TDlgPrintPreview& ADialog, QObject* AParent) : QStyledItemDelegate(AParent), FDialog(ADialog) {}
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex&) const override {
        // The height is the sum of what paint draws: 120 for the thumbnail, 18 for the position
        // under it and 2 for the closing line.
        return QSize(AOption.rect.width(), 140);
    }
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        const QRect r = AOption.rect;
        APainter->save();
        APainter->fillRect(r, AOption.state.testFlag(QStyle::State_Selected) ? QColor(204, 228, 247) : Qt::white);
        const TPageInfo& page = FDialog.PageManager().Page(AIndex.row());
        const TPageItemTexts texts = FDialog.ItemTexts(AIndex.row());
        // A page has no bitmap until BuildThumbnails has reached it, and keeps none when that was
        // cancelled; the row then shows its texts alone. A scaled image 85 pixels wide is centred
        // by starting 17 pixels in.
        if (!page.Bitmap.isNull()) {
            const QImage image = page.Bitmap.scaled(120, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            APainter->drawImage(r.left() + (120 - image.width()) / 2, r.top() + (120 - image.height()) / 2, image);
        }
        APainter->setPen(Qt::black);
        APainter->drawText(QRect(r.left(), r.top() + 120, 120, 18), Qt::AlignRight | Qt::AlignVCenter, texts.Position);
        QFont caption = APainter->font();
        caption.setBold(true);
        caption.setItalic(true);
        caption.setPixelSize(15);
        APainter->setFont(caption);
        // The texts start 8 pixels right of the thumbnail square and, with the width less 132, end
        // 4 pixels before the right edge. The four lines begin 28, 48, 68 and 88 pixels below the
        // top of the row.
        const int x = r.left() + 128;
        APainter->drawText(QRect(x, r.top() + 4, r.width() - 132, 20), Qt::AlignLeft, texts.Caption);
        APainter->setFont(AOption.font);
        const QStringList lines{texts.PaperSize, texts.PaperName, texts.PageOfLayout, texts.Connection};
        for (int i = 0; i < lines.size(); ++i)
            APainter->drawText(QRect(x, r.top() + 28 + i * 20, r.width() - 132, 18), Qt::AlignLeft, lines[i]);
        APainter->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), QColor(160, 160, 160));
        APainter->restore();
    }

private:
    TDlgPrintPreview& FDialog;
};

} // namespace

TDlgPrintPreview::TDlgPrintPreview(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), FPageManager(std::make_unique<TPageManager>()) {
    setWindowTitle(GetText(10573));
    setMinimumSize(800, 600);
    resize(1141, 584);
    BuildControls();
    BuildMenus();
    // The flag lives in the shared printer object, so one left set by an earlier preview would
    // stop this one at its first page.
    QuarvoPrinter().SetCancelPrintPreview(false);
}

TDlgPrintPreview::~TDlgPrintPreview() = default;

void TDlgPrintPreview::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolbar = new QToolBar(this);
    layout->addWidget(toolbar);
    // Buttons that open a menu pass no handler and stay unconnected. The handler is captured by
    // value, because AClick refers to a temporary that is gone when addButton returns.
    const auto addButton = [this, toolbar](int AImage, int AHint, const std::function<void()>& AClick) {
        auto* button = new QToolButton(toolbar);
        button->setIcon(SharedImage(AImage));
        button->setToolTip(GetText(quint16(AHint)));
        if (AClick) connect(button, &QToolButton::clicked, this, [AClick] { GuardedCall(AClick); });
        toolbar->addWidget(button);
        return button;
    };
    FPrintMenu = new QMenu(this);
    FSortMenu = new QMenu(this);
    FExportMenu = new QMenu(this);
    QToolButton* print = addButton(195, 1704, nullptr);
    print->setMenu(FPrintMenu);
    print->setPopupMode(QToolButton::InstantPopup);
    QToolButton* exportButton = addButton(447, 2438, nullptr);
    exportButton->setMenu(FExportMenu);
    exportButton->setPopupMode(QToolButton::InstantPopup);
    // The handler uses FPreview, which is created further down; that works because it is read at
    // the click and not here. The icon follows the new state, 559 for gray and 47 otherwise.
    FGrayButton = addButton(47, 10577, [this] {
        const bool gray = !FPreview->Grayscale();
        FPreview->SetGrayscale(gray);
        FGrayButton->setIcon(SharedImage(gray ? 559 : 47));
    });
    addButton(570, 1382, [this] { FPreview->SetZoom(FPreview->Zoom() + 1); });
    addButton(572, 1147, [this] { FPreview->SetZoomState(TZoomState::zsZoomToFit); });
    addButton(571, 1383, [this] { FPreview->SetZoom(FPreview->Zoom() - 1); });
    toolbar->addSeparator();
    FSortButton = addButton(255, 2042, nullptr);
    FSortButton->setMenu(FSortMenu);
    FSortButton->setPopupMode(QToolButton::InstantPopup);
    toolbar->addSeparator();
    addButton(197, 0, [] { PostClassHelpRequest(3413); });

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter, 1);
    FModel = new TPageListModel(this);
    // Set before the view gets the model, so that data() can already reach the dialog's texts.
    FModel->FDialog = this;
    FPageList = new QListView(splitter);
    FPageList->setModel(FModel);
    FPageList->setItemDelegate(new TPageItemDelegate(*this, FPageList));
    // Lets the view measure one row for all of them. This holds as long as the delegate gives
    // every row the same height.
    FPageList->setUniformItemSizes(true);
    FPageList->setMinimumWidth(350);
    FPageList->setStyleSheet(QStringLiteral("QListView { background: white; }"));
    // This signal comes from mouse clicks. Selecting a row in code does not show its page, so such
    // code has to call ShowPage itself.
    connect(FPageList, &QListView::clicked, this, [this](const QModelIndex& AIndex) {
        GuardedCall([&] {
            if (FPageManager->Count() > 0) ShowPage(AIndex.row());
        });
    });
    auto* right = new QWidget(splitter);
    right->setMinimumSize(500, 500);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    FProgressPanel = new QFrame(right);
    FProgressPanel->setFixedHeight(127);
    auto* progressLayout = new QHBoxLayout(FProgressPanel);
    FSnapshotPanel = new QFrame(FProgressPanel);
    FSnapshotPanel->setFixedSize(120, 120);
    FSnapshot = new TPrintPreview(FSnapshotPanel);
    FSnapshot->setGeometry(0, 0, 120, 120);
    FSnapshot->setFrameShape(QFrame::NoFrame);
    FSnapshot->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FSnapshot->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A page shrunk into 120 pixels needs a very small zoom, so the lower limit is set low.
    FSnapshot->ZoomMin = 1;
    progressLayout->addWidget(FSnapshotPanel);
    auto* labels = new QVBoxLayout();
    FMessageLabel = new QLabel(FProgressPanel);
    FPageLabel = new QLabel(FProgressPanel);
    labels->addWidget(FMessageLabel);
    labels->addWidget(FPageLabel);
    labels->addStretch(1);
    progressLayout->addLayout(labels, 1);
    FCancelButton = new QPushButton(SharedImage(93), GetText(1560), FProgressPanel);
    // The click just sets the flag; a running loop notices it at its next test and then cleans up
    // itself.
    connect(FCancelButton, &QPushButton::clicked, this, [] { QuarvoPrinter().SetCancelPrintPreview(true); });
    progressLayout->addWidget(FCancelButton, 0, Qt::AlignTop);
    rightLayout->addWidget(FProgressPanel);
    FPreview = new TPrintPreview(right);
    rightLayout->addWidget(FPreview, 1);
    splitter->addWidget(FPageList);
    splitter->addWidget(right);
    splitter->setSizes({385, 756});
    // This surface stays hidden. PrintSplitJobs records the pages of one print job on it.
    FPrintingSurface = new TPrintPreview(this);
    FPrintingSurface->hide();
}

::QAction* TDlgPrintPreview::AddMenuItem(QMenu* AMenu, int AText, int ATag, int AImage) {
    ::QAction* item = AMenu->addAction(SharedImage(AImage), GetText(quint16(AText)));
    connect(item, &::QAction::triggered, this, [this, ATag] { GuardedCall([&] { ToolbarButtonClick(ATag); }); });
    return item;
}

// The third argument is the tag that ToolbarButtonClick switches on, so the two must be changed
// together. The tags do not follow the order of the menu: the first export entry has 5 and the
// second 4.
void TDlgPrintPreview::BuildMenus() {
    AddMenuItem(FPrintMenu, 11163, 2, 144);
    AddMenuItem(FPrintMenu, 11164, 3, 145);
    FPrintMenu->addSeparator();
    AddMenuItem(FPrintMenu, 1545, 9, 33);
    AddMenuItem(FSortMenu, 11166, 0, 145);
    AddMenuItem(FSortMenu, 11167, 1, 97);
    AddMenuItem(FExportMenu, 11179, 5, 555);
    AddMenuItem(FExportMenu, 11178, 4, 555);
    // Kept in a member because ApplicationEvents1Idle later enables or disables this entry.
    FPerObjectItem = AddMenuItem(FExportMenu, 11182, 8, 555);
    AddMenuItem(FExportMenu, 11180, 6, 47);
    AddMenuItem(FExportMenu, 11181, 7, 47);
    FExportMenu->addSeparator();
    AddMenuItem(FExportMenu, 11186, 10, 33);
}

void TDlgPrintPreview::ToolbarButtonClick(int ATag) {
    switch (ATag) {
    case 0: SortPages(TPageSortType::pst_ByLayoutName); break;
    case 1: SortPages(TPageSortType::pst_ByObjectName); break;
    case 2: PrintAll(); break;
    case 3: PrintSelectedPage(); break;
    case 4: ExportPDFPerPage(); break;
    case 5: ExportContinuousPDF(); break;
    case 6: ExportPNGPerPage(); break;
    case 7: ExportEMFPerPage(); break;
    case 8: ExportPDFPerObject(); break;
    case 9: PrinterPreferences(); break;
    case 10: EditPDFSettings(); break;
    default: break;
    }
}

void TDlgPrintPreview::HandlePageRendered(std::unique_ptr<QPicture> AMetaFile,
                                          std::unique_ptr<TQ_Quarvo> AQuarvoGraphic, int APaperWidth,
                                          int APaperHeight, const QString& AGeneratorName, int APageOfLayout,
                                          int AMaxPageOfLayout, const QString& AObjectName, int AObjectIndex) {
    // The size is stored ten times finer than it arrives, in hundredths of a millimetre: 2100
    // becomes 21000, which Millimetres turns into 210. PrintSplitJobs divides by 10 again for the
    // printer.
    const int width = APaperWidth * 10;
    const int height = APaperHeight * 10;
    // The page must be registered before AddItem announces its row, since the view may ask for the
    // texts of that row straight away.
    FPageManager->RegisterPage(std::move(AMetaFile), std::move(AQuarvoGraphic), width, height, AGeneratorName,
                               APageOfLayout, AMaxPageOfLayout, AObjectName, AObjectIndex);
    FModel->AddItem();
    FPageLabel->setText(AObjectName + QStringLiteral(" Page ") + QString::number(APageOfLayout));
    // The picture was moved into the page manager above, so it is read back from the last page;
    // AMetaFile is empty by now.
    const TPageInfo& page = FPageManager->Page(FPageManager->Count() - 1);
    if (page.Meta) DrawSnapshot(*page.Meta, width, height);
}

void TDlgPrintPreview::HandleAdditionalPageInfo(const QString& AKey, const QString& AValue) {
    FPageManager->AddAdditionalPageInfo(AKey, AValue);
}

// Records the picture on the small preview with the paper size set beforehand, as the size has to
// be known when the page begins.
void TDlgPrintPreview::DrawSnapshot(const QPicture& AMetaFile, int AWidth, int AHeight) {
    FSnapshot->Clear();
    FSnapshot->SetPaperWidth(AWidth);
    FSnapshot->SetPaperHeight(AHeight);
    FSnapshot->BeginDoc();
    StretchDrawPicture(*FSnapshot->Canvas(), QRectF(0, 0, AWidth, AHeight), AMetaFile);
    FSnapshot->EndDoc();
    // Lets the snapshot appear and a click on Cancel arrive. Other handlers can therefore run in
    // the middle of the caller's loop, and callers have to test the cancel flag afterwards.
    QCoreApplication::processEvents();
}

// The size of the image depends on the zoom that FSnapshot has at this moment, which
// BuildThumbnails fixes beforehand.
QImage TDlgPrintPreview::CreateThumbnail(const QPicture& AMetaFile, int AWidth, int AHeight) {
    DrawSnapshot(AMetaFile, AWidth, AHeight);
    return FSnapshot->RenderedPage();
}

void TDlgPrintPreview::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    // The zero timer runs from the event loop, so showing the window is not held up by the
    // thumbnails. They are built once; a later show finds Finished set.
    if (!Finished) QTimer::singleShot(0, this, [this] { GuardedCall([&] { ApplicationEvents1Idle(); }); });
}

void TDlgPrintPreview::ApplicationEvents1Idle() {
    // Two show events can each queue a timer before the first has run, hence this second test.
    if (Finished) return;
    BuildThumbnails();
    FPageList->viewport()->update();
    // A row that was selected before the thumbnails were ready is kept. If there are no pages the
    // index is -1, which ShowPage ignores.
    if (SelectedIndex() < 0 && FPageManager->Count() > 0) SelectItem(0);
    ShowPage(SelectedIndex());
    const bool qvMode = FPageManager->FInQVLayoutMode;
    // Sorting by layout or by object needs at least two of both to make a difference, and it is
    // offered in quick-view layout mode only.
    FSortButton->setEnabled(qvMode && FPageManager->HasSeveralLayouts() && FPageManager->HasSeveralObjects());
    FPerObjectItem->setEnabled(qvMode && FPageManager->HasSeveralObjects());
    // Set last, because until then keyPressEvent takes Escape as a cancel of the work and not as
    // closing the dialog.
    Finished = true;
}

void TDlgPrintPreview::BuildThumbnails() {
    TPageManager& pages = *FPageManager;
    if (pages.Count() == 0) {
        FProgressPanel->hide();
        return;
    }
    // the zoom that fits the largest page holds for every thumbnail, so that they show the relative sizes
    FSnapshot->SetZoomState(TZoomState::zsZoomToFit);
    const TPageInfo& biggest = pages.Page(pages.GetBiggestPageIndex());
    // The returned image is dropped; the call is made so that the fit is calculated for the
    // largest page.
    if (biggest.Meta) CreateThumbnail(*biggest.Meta, biggest.PageSize.x(), biggest.PageSize.y());
    // This looks like a no-op but turns the fitted zoom into a fixed one. Otherwise each page
    // would be fitted on its own: with an A3 sheet filling 120 pixels of height, an A4 sheet now
    // comes out about 85 high and not 120 as well.
    FSnapshot->SetZoom(FSnapshot->Zoom());
    FMessageLabel->setText(GetText(8919));
    FProgressPanel->show();
    try {
        for (int i = 0; i < pages.Count(); ++i) {
            // Cancelling keeps the thumbnails made so far; the remaining pages stay in the list
            // without one.
            if (QuarvoPrinter().CancelPrintPreview()) break;
            FPageLabel->setText(QStringLiteral("%1 / %2").arg(i + 1).arg(pages.Count()));
            TPageInfo& page = pages.Page(i);
            if (page.Meta) page.Bitmap = CreateThumbnail(*page.Meta, page.PageSize.x(), page.PageSize.y());
        }
    } catch (...) {
        // The panel has to disappear on failure too, before the exception goes on to the caller.
        FProgressPanel->hide();
        throw;
    }
    FProgressPanel->hide();
    ShowPage(0);
}

void TDlgPrintPreview::ShowPage(int AIndex) {
    // Callers may pass -1 for no selection or 0 for an empty list; both leave the view as it is.
    if (AIndex < 0 || AIndex >= FPageManager->Count()) return;
    const TPageInfo& page = FPageManager->Page(AIndex);
    FPreview->Clear();
    FPreview->SetPaperWidth(page.PageSize.x());
    FPreview->SetPaperHeight(page.PageSize.y());
    FPreview->BeginDoc();
    // A page without a picture still gets its sheet in the right size, but an empty one.
    if (page.Meta)
        StretchDrawPicture(*FPreview->Canvas(), QRectF(0, 0, FPreview->PaperWidth(), FPreview->PaperHeight()),
                           *page.Meta);
    FPreview->EndDoc();
}

int TDlgPrintPreview::SelectedIndex() const {
    const QModelIndex current = FPageList->currentIndex();
    // The current row need not be a selected one, so both are checked; -1 stands for no selection.
    return current.isValid() && FPageList->selectionModel()->isSelected(current) ? current.row() : -1;
}

void TDlgPrintPreview::SelectItem(int AIndex) {
    FPageList->setCurrentIndex(FModel->index(AIndex));
}

// Builds the texts anew at each call, for the model's data() as well as for each painted row, so
// they follow the sort order without being stored.
TPageItemTexts TDlgPrintPreview::ItemTexts(int AIndex) const {
    const TPageInfo& page = FPageManager->Page(AIndex);
    TPageItemTexts texts;
    // Both numbers start at 1 for the reader: index 2 of 12 rows gives "3 / 12".
    texts.Position = QStringLiteral("%1 / %2").arg(AIndex + 1).arg(FModel->rowCount());
    const int width = Millimetres(page.PageSize.x());
    const int height = Millimetres(page.PageSize.y());
    // without the installation's list (not loaded yet) the built-in sizes name the paper
    if (!QuarvoSystemPaperSizes && !FBuiltInPaperSizes) FBuiltInPaperSizes = CreateRoot<TQClass_SystemPaperSizes>();
    // The installation's list wins as soon as it exists, even if the built-in one was created
    // earlier. The latter is kept in a member so that it is not created again for every row.
    const TQClass_SystemPaperSizes* sizes = QuarvoSystemPaperSizes ? QuarvoSystemPaperSizes : FBuiltInPaperSizes.get();
    texts.PaperName = sizes->FindNameBySize(width, height);
    texts.PaperSize = QStringLiteral("(%1x%2)").arg(width).arg(height);
    // The caption shows what the list is sorted by, and the other name moves to the connection
    // line. A page without a connected object gets no connection line when sorted by layout name.
    if (FPageManager->FPageSortType == TPageSortType::pst_ByLayoutName) {
        texts.Caption = page.GeneratorName;
        if (!page.ConnectedTo.isEmpty()) texts.Connection = GetTextFmt(11162, {page.ConnectedTo});
    } else {
        texts.Caption = page.ConnectedTo;
        texts.Connection = page.GeneratorName;
    }
    texts.PageOfLayout = QStringLiteral("%1/%2").arg(page.PageOfLayout).arg(page.MaxPageOfLayout);
    return texts;
}

void TDlgPrintPreview::SortPages(TPageSortType ASortType) {
    // The sort type must be set before DoSort, and ItemTexts reads it as well to choose the
    // caption.
    FPageManager->FPageSortType = ASortType;
    FPageManager->DoSort();
    RenumberPages();
}

// Page numbers are part of the recorded pictures, so after sorting the pictures are made again
// with their new position and the total count. After a cancel the pages not yet reached keep their
// old pictures.
void TDlgPrintPreview::RenumberPages() {
    TPageManager& pages = *FPageManager;
    ShowProgress(GetText(8919));
    FPageLabel->clear();
    try {
        const int count = pages.Count();
        for (int i = 0; i < count; ++i) {
            if (!ProgressPage(i)) break;
            TPageInfo& page = pages.Page(i);
            // If no new picture comes back, the page keeps the one it has instead of becoming
            // empty.
            if (std::unique_ptr<QPicture> picture = pages.CreateExportMetafile(nullptr, i, i + 1, count))
                page.Meta = std::move(picture);
        }
    } catch (...) {
        HideProgress();
        throw;
    }
    HideProgress();
    FModel->Refresh();
    if (pages.Count() > 0) SelectItem(0);
}

void TDlgPrintPreview::ShowProgress(const QString& AMessage) {
    FMessageLabel->setText(AMessage);
    FProgressPanel->show();
}

void TDlgPrintPreview::HideProgress() {
    FProgressPanel->hide();
}

// Shows page AIndex as the one in work and tells whether to go on. The flag is tested twice: first
// to save the drawing, then again because DrawSnapshot lets events run, in which Cancel may have
// been clicked.
bool TDlgPrintPreview::ProgressPage(int AIndex) {
    if (QuarvoPrinter().CancelPrintPreview()) return false;
    const TPageInfo& page = FPageManager->Page(AIndex);
    FPageLabel->setText(QStringLiteral("%1 / %2").arg(AIndex + 1).arg(FPageManager->Count()));
    if (page.Meta) DrawSnapshot(*page.Meta, page.PageSize.x(), page.PageSize.y());
    return !QuarvoPrinter().CancelPrintPreview();
}

void TDlgPrintPreview::keyPressEvent(QKeyEvent* Event) {
    // By default Escape closes a dialog. While the thumbnails are still being built it just sets
    // the cancel flag, so the dialog is not closed under the running loop.
    if (Event->key() == Qt::Key_Escape && !Finished) {
        QuarvoPrinter().SetCancelPrintPreview(true);
        return;
    }
    TQuarvoDlgForm::keyPressEvent(Event);
}

// ---- printing ----

bool TDlgPrintPreview::RunPrinterSetup() {
    QPrinter& printer = QuarvoPrinter().Printer();
    // When a hook is set it replaces the page setup dialog completely, and its answer counts as
    // the user's.
    if (PrinterSetupDialogHook) return PrinterSetupDialogHook(printer);
    QPageSetupDialog dialog(&printer, QApplication::activeWindow());
    return ExecModal(dialog) == QDialog::Accepted;
}

void TDlgPrintPreview::PrintAll() {
    int changes = 0;
    // Counts the places where the paper differs from that of the page before: A4, A4, A3, A4 gives
    // 2. With no page or a single one the count is 0, so the question about splitting is not
    // asked.
    for (int i = 1; i < FPageManager->Count(); ++i)
        if (!SamePaperSize(FPageManager->Page(i).PageSize, FPageManager->Page(i - 1).PageSize, true)) ++changes;
    if (changes == 0) {
        PrintAsOneJob();
        return;
    }
    switch (AskPrintJobHandling()) {
    case TPrintJobHandling::pjh_Complete: PrintAsOneJob(); break;
    case TPrintJobHandling::pjh_Split: PrintSplitJobs(); break;
    // A cancelled question ends here, and nothing is printed.
    default: break;
    }
}

void TDlgPrintPreview::PrintPageOnPrinter(int AIndex, int APageNumber, int AMaxPageNumber) {
    TQuarvoPrinter& printer = QuarvoPrinter();
    QPainter* canvas = printer.Handle();
    if (!canvas) return;
    // The picture is made for the printer's own canvas and with the number the page is to carry,
    // so the stored preview picture is not used here.
    std::unique_ptr<QPicture> picture = FPageManager->CreateExportMetafile(canvas, AIndex, APageNumber, AMaxPageNumber);
    if (!picture) return;
    const QPoint printable = printer.PrinterParams().Resolution;
    // The target rectangle is given in device units from the origin, so a transform left on the
    // canvas would shift or scale the page.
    canvas->resetTransform();
    StretchDrawPicture(*canvas, QRectF(0, 0, printable.x(), printable.y()), *picture);
}

void TDlgPrintPreview::PrintAsOneJob() {
    ShowProgress(GetText(1682));
    FPageLabel->clear();
    TQuarvoPrinter& printer = QuarvoPrinter();
    if (!RunPrinterSetup()) {
        HideProgress();
        return;
    }
    bool started = false;
    try {
        const int count = FPageManager->Count();
        for (int i = 0; i < count; ++i) {
            // Testing before BeginDoc means that a cancel at the first page leaves no print job
            // behind.
            if (!ProgressPage(i)) break;
            // BeginDoc opens the first page itself; NewPage is for the pages after it, otherwise
            // the job would begin with a blank sheet.
            if (!started) {
                printer.BeginDoc();
                started = true;
            } else {
                printer.NewPage();
            }
            PrintPageOnPrinter(i, i + 1, count);
        }
    } catch (...) {
        if (started) printer.AbortDOC();
        HideProgress();
        throw;
    }
    if (started) {
        // A cancel leaves the loop like a normal end, so the flag decides here whether the job is
        // discarded or sent.
        if (printer.CancelPrintPreview())
            printer.AbortDOC();
        else
            printer.EndDoc();
    }
    HideProgress();
}

void TDlgPrintPreview::PrintSplitJobs() {
    if (!RunPrinterSetup()) return;
    TQuarvoPrinter& printer = QuarvoPrinter();
    // one run of pages of equal paper goes to the printer as a job of its own on the paper of its first page
    const auto printRun = [this, &printer] {
        // The recording has to be closed before its pages are read back with PagePicture below.
        FPrintingSurface->EndDoc();
        // The surface holds hundredths of a millimetre while the printer takes tenths: 21000
        // becomes 2100. The paper must be set before BeginDoc so that the job starts on it.
        printer.SetPageParams(FPrintingSurface->PaperWidth() / 10, FPrintingSurface->PaperHeight() / 10);
        printer.BeginDoc();
        try {
            const QPoint printable = printer.PrinterParams().Resolution;
            for (int p = 0; p < FPrintingSurface->PageCount(); ++p) {
                if (p > 0) printer.NewPage();
                QPainter* canvas = printer.Handle();
                canvas->resetTransform();
                StretchDrawPicture(*canvas, QRectF(0, 0, printable.x(), printable.y()),
                                   FPrintingSurface->PagePicture(p));
            }
        } catch (...) {
            printer.AbortDOC();
            throw;
        }
        printer.EndDoc();
    };
    FPrintingSurface->Clear();
    const int count = FPageManager->Count();
    for (int i = 0; i < count; ++i) {
        // Runs that were already sent stay printed; the run being collected is dropped.
        if (printer.CancelPrintPreview()) return;
        const TPageInfo& page = FPageManager->Page(i);
        // The test for i == 0 comes first and keeps Page(i - 1) from being asked for page -1. For
        // A4, A4, A3 the first run of two pages is printed at i = 2, and the A3 page by the call
        // after the loop.
        if (i == 0 || !SamePaperSize(page.PageSize, FPageManager->Page(i - 1).PageSize, true)) {
            if (i > 0) printRun();
            FPrintingSurface->Clear();
            FPrintingSurface->SetPaperWidth(page.PageSize.x());
            FPrintingSurface->SetPaperHeight(page.PageSize.y());
            FPrintingSurface->BeginDoc();
        } else {
            FPrintingSurface->NewPage();
        }
        std::unique_ptr<QPicture> picture = FPageManager->CreateExportMetafile(nullptr, i, i + 1, count);
        // Without a picture the page stays blank but keeps its place in the run, so the pages
        // after it do not move up.
        if (picture)
            StretchDrawPicture(*FPrintingSurface->Canvas(),
                               QRectF(0, 0, FPrintingSurface->PaperWidth(), FPrintingSurface->PaperHeight()),
                               *picture);
    }
    // The last run has no change of paper after it to trigger its printing.
    if (count > 0) printRun();
}

void TDlgPrintPreview::PrintSelectedPage() {
    const int selected = SelectedIndex();
    // Without a selection the setup dialog does not appear at all.
    if (selected < 0 || !RunPrinterSetup()) return;
    TQuarvoPrinter& printer = QuarvoPrinter();
    printer.BeginDoc();
    try {
        // The page keeps its number within the whole set: the third of five is printed as 3 of 5,
        // not as 1 of 1.
        PrintPageOnPrinter(selected, selected + 1, FPageManager->Count());
    } catch (...) {
        printer.AbortDOC();
        throw;
    }
    printer.EndDoc();
}

void TDlgPrintPreview::PrinterPreferences() {
    if (!RunPrinterSetup()) return;
    const int selected = SelectedIndex();
    // Shows the page again after the settings were accepted, the first one when none is selected.
    ShowPage(selected < 0 ? 0 : selected);
}

TPrintJobHandling TDlgPrintPreview::AskPrintJobHandling() {
    TDlgSplitPrintJobs dialog(QApplication::activeWindow());
    ExecModal(dialog);
    // The answer is taken from the field and not from the dialog's return code, which does not
    // tell the two kinds of printing apart.
    return dialog.FPrintJobHandling;
}

TDlgSplitPrintJobs::TDlgSplitPrintJobs(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setWindowTitle(GetText(11170) + QStringLiteral("..."));
    auto* layout = new QVBoxLayout(this);
    // The stored text has Windows line ends; they are reduced to the plain line feed before the
    // label gets it.
    auto* help = new QLabel(GetText(11169).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    help->setWordWrap(true);
    layout->addWidget(help);
    const auto addButton = [this, layout](int AText, TPrintJobHandling AAnswer) {
        auto* button = new QPushButton(GetText(quint16(AText)), this);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, [this, AAnswer] {
            // The answer must be stored before done() ends the modal run, since
            // AskPrintJobHandling reads it right after.
            FPrintJobHandling = AAnswer;
            done(AAnswer == TPrintJobHandling::pjh_Cancel ? 2 : 1);
        });
        layout->addWidget(button);
        return button;
    };
    SplitButton = addButton(11171, TPrintJobHandling::pjh_Split);
    SplitButton->setEnabled(false);
    CompleteButton = addButton(11172, TPrintJobHandling::pjh_Complete);
    CancelButton = addButton(1560, TPrintJobHandling::pjh_Cancel);
}

void ExecutePrintPreviewDialog(TQGPaintForm& ASurface, TQ_Quarvo* AQOMNode, QWidget* AOwner) {
    TDlgPrintPreview dialog(AOwner);
    dialog.PageManager().FQOMNode = AQOMNode;
    dialog.PageManager().FInQVLayoutMode = false;
    // The callback holds a reference to the local dialog while ASurface lives on after this
    // function. It is therefore removed on both ways out, as a later rendering would otherwise
    // call into a dialog that no longer exists.
    ASurface.PrintEvent_OnPageRendered = [&dialog](std::unique_ptr<QPicture> AMetafile,
                                                   std::unique_ptr<TQ_Quarvo> AQuarvoGraphic, int APageSizeX,
                                                   int APageSizeY, const QString& AGeneratorName, int APageOfLayout,
                                                   int AMaxPageOfLayout, const QString& AObjectName,
                                                   int AObjectIndex) {
        dialog.HandlePageRendered(std::move(AMetafile), std::move(AQuarvoGraphic), APageSizeX, APageSizeY,
                                  AGeneratorName, APageOfLayout, AMaxPageOfLayout, AObjectName, AObjectIndex);
    };
    try {
        ASurface.ExecutePrintPreview();
    } catch (...) {
        ASurface.PrintEvent_OnPageRendered = nullptr;
        throw;
    }
    ASurface.PrintEvent_OnPageRendered = nullptr;
    // Rendering is complete at this point, so the page count is fixed before the dialog is shown
    // and starts on the thumbnails.
    ExecModal(dialog);
}

} // namespace quarvo
