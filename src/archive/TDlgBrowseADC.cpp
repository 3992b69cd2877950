/*
 * Chooses how a document file is shown and provides the browse dialog for what remains.
 * DisplayDocumentFile tries the ways in a fixed order: links are refused, addresses go out, then a
 * PDF with a program, then the media player, and last the dialog. The caller hands the document
 * and the file name to the dialog before it is shown, since the first show event loads the content
 * through FirstActivation. CanRender is shared by both sides, so the decision to call an outside
 * program and the dialog's choice of content agree.
 */
#include "archive/TDlgBrowseADC.h"

#include "archive/ArchiveWindowSupport.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "window/TGraphMPlay.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace quarvo {

TDlgBrowseADC::TDlgBrowseADC(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("DlgBrowseADC"));
    resize(700, 520);
    auto* layout = new QVBoxLayout(this);
    TopPanel = new QWidget(this);
    TopPanel->setObjectName(QStringLiteral("TopPanel"));
    auto* topLayout = new QHBoxLayout(TopPanel);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addStretch(1);
    BTClose = new QPushButton(TopPanel);
    BTClose->setObjectName(QStringLiteral("BTClose"));
    topLayout->addWidget(BTClose);
    layout->addWidget(TopPanel);
    WebBrowse = new QTextBrowser(this);
    WebBrowse->setObjectName(QStringLiteral("WebBrowse"));
    // A click on a link must not replace the document in the browser.
    WebBrowse->setOpenLinks(false);
    layout->addWidget(WebBrowse, 1);
    TopPanel->hide();
    setWindowTitle(GetText(2890));
    BTClose->setText(GetText(2884));
    connect(BTClose, &QPushButton::clicked, this, [this] { reject(); });
}

// Decides by the suffix alone, without opening the file: "Plan.PNG" gives "png", which is looked
// up among the image formats Qt can read here. A name without a suffix is refused.
bool TDlgBrowseADC::CanRender(const QString& AFileName) {
    const QString suffix = QFileInfo(AFileName).suffix().toLower();
    if (suffix == QLatin1String("htm") || suffix == QLatin1String("html") || suffix == QLatin1String("txt"))
        return true;
    return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix.toLatin1());
}

void TDlgBrowseADC::FirstActivation() {
    // Cleared first, so that hiding and showing the dialog again does not load the file twice.
    FirstActivate = false;
    setWindowTitle(GetText(2890) + QStringLiteral(" : ") + (ADCObject ? ADCObject->ADC_NAME() : QString()));
    const QString suffix = QFileInfo(AFileName).suffix().toLower();
    if (suffix == QLatin1String("txt")) {
        QFile file(AFileName);
        // A text file that cannot be opened leaves its name in the browser instead of an empty
        // page.
        WebBrowse->setPlainText(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : AFileName);
    } else if (CanRender(AFileName)) {
        // The path is made absolute because a relative one would not give a complete file URL.
        const QUrl url = QUrl::fromLocalFile(QFileInfo(AFileName).absoluteFilePath());
        if (suffix == QLatin1String("htm") || suffix == QLatin1String("html"))
            WebBrowse->setSource(url, QTextDocument::HtmlResource);
        else
            WebBrowse->setHtml(QStringLiteral("<img src=\"%1\">").arg(url.toString().toHtmlEscaped()));
    } else {
        // the system's program shows it (DisplayDocumentFile opened it); the dialog names the file
        WebBrowse->setPlainText(AFileName);
    }
    TopPanel->show();
}

void TDlgBrowseADC::showEvent(QShowEvent* Event) {
    TQuarvoDlgForm::showEvent(Event);
    if (FirstActivate) FirstActivation();
}

namespace {

bool PlayWithMediaPlayer(const QString& AFileName) {
    // A bound hook replaces the built-in player entirely; its answer decides whether the browse
    // dialog still follows.
    if (const auto& play = ArchiveDesktopHooks().PlayMedia) return play(AFileName);
    TGraphMPlay player;
    if (!player.PlayDocument(AFileName, false, nullptr)) return false;
    player.MoveToParentCenter();
    player.CallPlay();
    ExecModal(player);
    return true;
}

} // namespace

bool DisplayDocumentFile(const QString& AFileName, TQ_Quarvo* ADocument) {
    // The cast also yields null for a null document, so both that and a foreign object end here.
    auto* item = dynamic_cast<TQClass_DocumentItem*>(ADocument);
    if (!item || item->IsADCL()) return false;
    if (item->IsURL()) {
        OpenDocumentWithProgram(AFileName, item);
        return false;
    }
    // Without a PDF program the file is not given up: it runs on through the media player and the
    // dialog steps below.
    if (item->IsPDF() && ArchiveHasProgram(QStringLiteral(".PDF"))) return OpenDocumentWithProgram(AFileName, item);
    if (PlayWithMediaPlayer(AFileName)) return false;
    // a file the browser cannot render goes to the system's program; without one the message says so, and an
    // empty dialog would add nothing to it
    if (!TDlgBrowseADC::CanRender(AFileName) && !OpenDocumentWithProgram(AFileName, item)) return false;
    TDlgBrowseADC dialog;
    dialog.ADCObject = item;
    dialog.AFileName = AFileName;
    dialog.MoveToParentCenter();
    ExecModal(dialog);
    return false;
}

} // namespace quarvo
