// The exports of the print preview: one PDF, a PDF per page or per object, PNG pictures and EMF vector files.
#include "window/Dlg_PrintPreview.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "document/TQuarvoPrinter.h"
#include "elements/TQClass_PDF_Settings.h"
#include "elements/TQuarvoPDFDocument.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/TDlg_TGProp.h"
#include "window/QuarvoEmfWriter.h"
#include "window/TPrintPreview.h"

#include <QFileInfo>
#include <QFrame>
#include <QImageWriter>
#include <QLabel>
#include <QPainter>
#include <QPicture>

#include <algorithm>

namespace quarvo {

namespace {

// Counted in bytes of the bare name without its folder; common Linux file systems refuse longer
// names.
constexpr int MaxFileNameBytes = 255;

// An empty folder becomes "/" too, so callers have to pass a real one.
QString WithDelimiter(const QString& AFolder) {
    return AFolder.endsWith(QLatin1Char('/')) ? AFolder : AFolder + QLatin1Char('/');
}

// The object name with the characters a file name cannot hold, control characters included, made "_".
QString ValidExportName(const QString& AName) {
    QString name = ValidFileName(AName);
    // Replaces one for one, so a tab or line feed inside an object name keeps its place as "_" and
    // the length stays the same.
    for (QChar& c : name)
        if (c.unicode() < 32) c = QLatin1Char('_');
    return name;
}

// The name cut at a character boundary so that it takes at most ABytes bytes of UTF-8.
QString CutToBytes(const QString& AName, int ABytes) {
    QString cut = AName;
    // Measured again after each cut, because a character takes one to four bytes: "aé" has 3
    // bytes, so a limit of 2 leaves "a". A limit of 0 gives an empty name.
    while (!cut.isEmpty() && cut.toUtf8().size() > ABytes) {
        cut.chop(1);
        // A character outside the basic plane is two QChars; once its second half is gone, the
        // first half must go too or the name would end in an invalid character.
        if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    }
    return cut;
}

// A page's picture mapped onto its paper in tenths of a millimetre, as the PDF document takes it.
QPicture PageUnitsPicture(const QPicture& APicture, QPoint APageSize) {
    QPicture picture;
    // PageSize counts hundredths of a millimetre, so A4 with 21000 x 29700 becomes 2100 x 2970
    // units here.
    const QRect paper(0, 0, APageSize.x() / 10, APageSize.y() / 10);
    picture.setBoundingRect(paper);
    QPainter painter(&picture);
    StretchDrawPicture(painter, paper, APicture);
    // The recording must be finished before the picture is returned, since QPicture is complete
    // only after the painter has ended.
    painter.end();
    return picture;
}

// Whole millimetres with the fraction dropped: 21000 x 29700 gives 210 x 297, and 21590 gives 215.
QSize PageMillimetres(QPoint APageSize) {
    return QSize(APageSize.x() / 100, APageSize.y() / 100);
}

// Writes the ended document; a failure adds the file to the failed ones.
void WritePDF(TQuarvoPDFDocument& ADocument, const QString& AFileName, QStringList& AFailed) {
    // A std::exception ends here, so a run over several files goes on with the next one; the
    // collected names reach ShowClosingMessage. Other exceptions pass on to the caller.
    try {
        ADocument.ExportPDF(AFileName);
    } catch (const std::exception&) {
        AFailed << AFileName;
    }
}

// Uses the number within the layout, not the position in the run. Pages of two layouts on the same
// object can therefore get equal tails, which ExportFileName tells apart by its counter.
QString PageTail(const TPageInfo& APage) {
    return QStringLiteral(" - Page ") + QString::number(APage.PageOfLayout);
}

} // namespace

QString ExportFileName(const QString& AFolder, const QString& AObjectName, const QString& ATail,
                       const QString& AExtension) {
    const QString folder = WithDelimiter(AFolder);
    const QString name = ValidExportName(AObjectName);
    // The name is only tested, not reserved, so a caller must write the file before it asks for
    // the next name. Otherwise two pages with equal names would get the same file.
    for (int number = 0;; ++number) {
        const QString suffix = number == 0 ? QString() : QStringLiteral(" (%1)").arg(number);
        // Worked out anew on each turn because the counter needs room as well: " - Page 2" and
        // ".PDF" take 13 bytes and leave 242 for the object name, with " (1)" only 238. Tail,
        // counter and extension are never cut.
        const int room = MaxFileNameBytes - int((ATail + suffix + AExtension).toUtf8().size());
        const QString candidate = folder + CutToBytes(name, std::max(0, room)) + ATail + suffix + AExtension;
        // a file whose name differs only in case counts as taken: writing would replace it
        if (!QFileInfo::exists(ResolveFileCase(candidate))) return candidate;
    }
}

// The PDF exports call this after HideProgress and outside their try block, so the panel is
// already gone when it throws or opens the message. A run stopped by the user ends here too.
void TDlgPrintPreview::ShowClosingMessage(const QStringList& AFailed) {
    if (!AFailed.isEmpty()) throw EQuarvoError::CreateResFmt(1686, {AFailed.join(QStringLiteral(", "))});
    MsgDlgRes(10426, 3189, TMsgDlgType::mtInformation);
}

// ---- asking for the target ----

namespace {

bool AskExportFolder(QString& AFolder) {
    return SelectFolderDlg(GetText(3515) + QLatin1Char(':'), AFolder, QStringLiteral("ExportPDF"), 1);
}

} // namespace

void TDlgPrintPreview::ExportContinuousPDF() {
    QString fileName;
    if (ExecuteSaveDialogFilter(GetText(10064), fileName, QStringLiteral("ExportPDF"), false))
        ExportContinuousPDFTo(fileName);
}

void TDlgPrintPreview::ExportPDFPerPage() {
    QString folder;
    if (AskExportFolder(folder)) ExportPDFPerPageTo(folder);
}

void TDlgPrintPreview::ExportPDFPerObject() {
    QString folder;
    if (AskExportFolder(folder)) ExportPDFPerObjectTo(folder);
}

void TDlgPrintPreview::ExportPNGPerPage() {
    QString folder;
    if (AskExportFolder(folder)) ExportPNGPerPageTo(folder);
}

void TDlgPrintPreview::ExportEMFPerPage() {
    QString folder;
    if (AskExportFolder(folder)) ExportEMFPerPageTo(folder);
}

// ---- the exports ----

void TDlgPrintPreview::ExportContinuousPDFTo(const QString& AFileName) {
    TPageManager& pages = *FPageManager;
    QStringList failed;
    ShowProgress(GetText(2438) + QStringLiteral("..."));
    try {
        TQuarvoPDFDocument document;
        document.AssignUserPDFSettings();
        const int count = pages.Count();
        for (int i = 0; i < count; ++i) {
            // Stopping leaves only the loop: a stop at the third page still writes a PDF with the
            // first two.
            if (!ProgressPage(i)) break;
            const TPageInfo& page = pages.Page(i);
            const QSize size = PageMillimetres(page.PageSize);
            // The size has to be set before BeginDoc so that the document opens with the first
            // page's format; later pages only set their own size, so formats may be mixed.
            document.SetupPage(size.width(), size.height());
            if (!document.IsOpen()) document.BeginDoc();
            if (std::unique_ptr<QPicture> picture = pages.CreateExportMetafile(nullptr, i, i + 1, count))
                document.OutputMeta(size, PageUnitsPicture(*picture, page.PageSize), pages.Graphic_HasPicture(i));
        }
        // Not open when there are no pages or the run stopped before the first one; then no file
        // is written.
        if (document.IsOpen()) {
            document.EndDoc();
            WritePDF(document, AFileName, failed);
        }
    } catch (...) {
        HideProgress();
        throw;
    }
    HideProgress();
    ShowClosingMessage(failed);
}

void TDlgPrintPreview::ExportPDFPerPageTo(const QString& AFolder) {
    TPageManager& pages = *FPageManager;
    QStringList failed;
    ShowProgress(GetText(2438) + QStringLiteral("..."));
    try {
        const int count = pages.Count();
        for (int i = 0; i < count; ++i) {
            if (!ProgressPage(i)) break;
            const TPageInfo& page = pages.Page(i);
            // A fresh document for each page, so settings, size and BeginDoc are needed on every
            // turn. The page number handed to the rendering still counts through the whole run:
            // the third of ten files is page 3 of 10.
            TQuarvoPDFDocument document;
            document.AssignUserPDFSettings();
            const QSize size = PageMillimetres(page.PageSize);
            document.SetupPage(size.width(), size.height());
            document.BeginDoc();
            if (std::unique_ptr<QPicture> picture = pages.CreateExportMetafile(nullptr, i, i + 1, count))
                document.OutputMeta(size, PageUnitsPicture(*picture, page.PageSize), pages.Graphic_HasPicture(i));
            document.EndDoc();
            // The name is chosen right before writing, so files written earlier in this run
            // already count as taken.
            WritePDF(document, ExportFileName(AFolder, page.ConnectedTo, PageTail(page), QStringLiteral(".PDF")),
                     failed);
        }
    } catch (...) {
        HideProgress();
        throw;
    }
    HideProgress();
    ShowClosingMessage(failed);
}

void TDlgPrintPreview::ExportPDFPerObjectTo(const QString& AFolder) {
    TPageManager& pages = *FPageManager;
    // The jobs below are built from neighbouring pages with the same object name, so equal names
    // must stand together. The new order stays in the page manager after the export.
    if (pages.FPageSortType != TPageSortType::pst_ByObjectName) {
        pages.FPageSortType = TPageSortType::pst_ByObjectName;
        pages.DoSort();
    }
    // the jobs first: a page without object stops the export before any file is written
    std::vector<TExportJob> jobs;
    QString previous;
    for (int i = 0; i < pages.Count(); ++i) {
        const TPageInfo& page = pages.Page(i);
        if (page.ConnectedTo.isEmpty()) throw EQuarvoError::CreateResFmt(11191, {page.GeneratorName});
        // Names are compared without regard to case. Pages on A, a, B, B, B give job A with pages
        // 0 to 1 and job B with pages 2 to 4; the title is the spelling of the job's first page.
        if (jobs.empty() || page.ConnectedTo.compare(previous, Qt::CaseInsensitive) != 0) {
            if (!jobs.empty()) jobs.back().Index_EndPageNumber = i - 1;
            jobs.push_back(TExportJob{i, i, page.ConnectedTo});
        }
        previous = page.ConnectedTo;
    }
    // Inside the loop a job is closed only by the start of the next one, so the last job gets its
    // end here.
    if (!jobs.empty()) jobs.back().Index_EndPageNumber = pages.Count() - 1;
    QStringList failed;
    ShowProgress(GetText(2438) + QStringLiteral("..."));
    try {
        for (const TExportJob& job : jobs) {
            if (QuarvoPrinter().CancelPrintPreview()) break;
            ExportJobToPDF(job, AFolder, failed);
        }
    } catch (...) {
        HideProgress();
        throw;
    }
    HideProgress();
    ShowClosingMessage(failed);
}

void TDlgPrintPreview::ExportJobToPDF(const TExportJob& AJob, const QString& AFolder, QStringList& AFailed) {
    TPageManager& pages = *FPageManager;
    TQuarvoPDFDocument document;
    document.AssignUserPDFSettings();
    const QSize first = PageMillimetres(pages.Page(AJob.Index_StartPageNumber).PageSize);
    document.SetupPage(first.width(), first.height());
    document.BeginDoc();
    // The label keeps the object name for the whole job; ProgressPage would overwrite it with "i /
    // m", so the loop below does its own cancel check and snapshot.
    PageLabel()->setText(AJob.Title);
    // Both ends are inclusive: pages 2 to 4 give 3. Each file is numbered from 1 to its own count,
    // unlike the export per page.
    const int count = AJob.Index_EndPageNumber - AJob.Index_StartPageNumber + 1;
    for (int k = 1; k <= count; ++k) {
        const int index = AJob.Index_StartPageNumber + k - 1;
        const TPageInfo& page = pages.Page(index);
        // Stopping here does not discard the file: the document is still ended and written with
        // the pages done so far.
        if (QuarvoPrinter().CancelPrintPreview()) break;
        if (page.Meta) DrawSnapshot(*page.Meta, page.PageSize.x(), page.PageSize.y());
        std::unique_ptr<QPicture> picture = pages.CreateExportMetafile(nullptr, index, k, count);
        const QSize size = PageMillimetres(page.PageSize);
        // The first page was already set up before BeginDoc.
        if (k > 1) document.SetupPage(size.width(), size.height());
        if (picture)
            document.OutputMeta(size, PageUnitsPicture(*picture, page.PageSize), pages.Graphic_HasPicture(index));
    }
    document.EndDoc();
    // Titles that become equal once invalid characters are "_" get separate files through the
    // counter.
    WritePDF(document, ExportFileName(AFolder, AJob.Title, QString(), QStringLiteral(".PDF")), AFailed);
}

QImage TDlgPrintPreview::RenderPageToBitmap(int APageIndex, int APageNumber, int AMaxPageNumber) {
    const TPageInfo& page = FPageManager->Page(APageIndex);
    // one pixel per tenth of a millimetre: 254 pixels per inch
    QImage bitmap(std::max(1, page.PageSize.x() / 10), std::max(1, page.PageSize.y() / 10),
                  QImage::Format_ARGB32);
    // 10000 dots per metre are 10 per millimetre, which matches the pixel size above: A4 gives
    // 2100 x 2970 pixels.
    bitmap.setDotsPerMeterX(10000);
    bitmap.setDotsPerMeterY(10000);
    // A new QImage has undefined content, and the pass at the end looks for exactly this white.
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    painter.setPen(QPen(Qt::black, 0));
    // One less in width and height keeps the right and bottom lines of the frame inside the image.
    // The page is drawn afterwards and may cover the frame.
    painter.drawRect(0, 0, bitmap.width() - 1, bitmap.height() - 1);
    if (std::unique_ptr<QPicture> picture =
            FPageManager->CreateExportMetafile(&painter, APageIndex, APageNumber, AMaxPageNumber))
        StretchDrawPicture(painter, QRectF(0, 0, bitmap.width(), bitmap.height()), *picture);
    painter.end();
    // white becomes transparent
    for (int y = 0; y < bitmap.height(); ++y) {
        // The cast relies on Format_ARGB32, which stores each pixel as one 32-bit value. Only pure
        // opaque white is changed, including white the page itself has drawn; a near white such as
        // 0xFFFEFEFE stays opaque.
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x)
            if (line[x] == 0xFFFFFFFFu) line[x] = 0x00FFFFFFu;
    }
    return bitmap;
}

void TDlgPrintPreview::SavePagePNG(const QString& AFileName, int APageIndex) {
    // Page numbers start at 1, the index at 0.
    const QImage bitmap = RenderPageToBitmap(APageIndex, APageIndex + 1, FPageManager->Count());
    QImageWriter writer(AFileName, "png");
    if (!writer.write(bitmap)) throw EQuarvoError::CreateResFmt(1686, {AFileName});
}

void TDlgPrintPreview::ExportPNGPerPageTo(const QString& AFolder) {
    ShowProgress(GetText(2438) + QStringLiteral("..."));
    try {
        for (int i = 0; i < FPageManager->Count(); ++i) {
            if (!ProgressPage(i)) break;
            const TPageInfo& page = FPageManager->Page(i);
            SavePagePNG(ExportFileName(AFolder, page.ConnectedTo, PageTail(page), QStringLiteral(".PNG")), i);
        }
    } catch (...) {
        HideProgress();
        throw;
    }
    HideProgress();
}

void TDlgPrintPreview::ExportEMFPerPageTo(const QString& AFolder) {
    ShowProgress(GetText(2438) + QStringLiteral("..."));
    try {
        for (int i = 0; i < FPageManager->Count(); ++i) {
            if (!ProgressPage(i)) break;
            const TPageInfo& page = FPageManager->Page(i);
            const QString fileName = ExportFileName(AFolder, page.ConnectedTo, PageTail(page), QStringLiteral(".EMF"));
            // the stored preview picture, with the page numbers of the preview rendering
            const QSize size(page.PageSize.x() / 10, page.PageSize.y() / 10);
            TQuarvoEmfWriter emf(fileName, size);
            // Declared after the writer so that it is destroyed first when an exception leaves the
            // loop; a painter must not outlive its device.
            QPainter painter;
            if (!painter.begin(&emf)) throw EQuarvoError::CreateResFmt(1686, {fileName});
            // A page without a stored picture still gets its file, with nothing drawn in it.
            if (page.Meta) StretchDrawPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), *page.Meta);
            // Ended and checked on each turn, so a failure at the end of a file is reported with
            // that file's name.
            if (!painter.end()) throw EQuarvoError::CreateResFmt(1686, {fileName});
        }
    } catch (...) {
        HideProgress();
        throw;
    }
    HideProgress();
    MsgDlgRes(10426, 3189, TMsgDlgType::mtInformation);
}

void TDlgPrintPreview::EditPDFSettings() {
    // The dialog edits this local object, so changes that are not confirmed are dropped with it
    // and the stored settings stay as they were.
    auto settings = CreateRoot<TQClass_PDF_Settings>();
    // a failed load keeps the defaults
    settings->LoadUserSettings();
    if (ExecutePropertiesDialog(settings.get(), settings->GetUserClassName(), nullptr, mapToGlobal(QPoint(0, 0)),
                                TEW_PosType::ewpt_TopLeft, {TPropertyEditOption::trpop_EffectDesign}, 700, 500, 220,
                                nullptr, QEvent::None))
        settings->SaveUserSettings();
}

} // namespace quarvo
