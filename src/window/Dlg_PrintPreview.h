// The print preview: a modal dialog that keeps every page the drawing surface renders (page manager), shows them as
// a list of thumbnails beside a large zoomable preview, prints them (one job, or split by paper format after a
// question, or the selected page alone) and exports them: one PDF, a PDF per page or per object, PNG pictures at
// 254 pixels per inch and enhanced metafiles (EMF) per page, written by the program's own EMF writer.
//
// Print and export runs re-render each page from its own document copy for the target with the run's page numbers;
// the vector export writes the stored preview picture. Every run draws the page it works on into the snapshot and
// lets events run; the Cancel button and Escape (before the first idle pass) set the printer's cancel flag, which
// each loop reads between pages: the run stops, a print job is aborted, files already written stay.
//
// Failures: a cancelled target, printer set-up or split question writes or prints nothing. Per-object export with a
// page without object raises 11191 with the layout name before a file is written. A PNG or vector file that cannot
// be written raises 1686 with its name and stops the run; PDF files that cannot be written are collected and raise
// 1686 with their names at the end in place of the closing message. The progress panel is hidden on every way out.
#pragma once

#include "shell/Q3BForm.h"
#include "window/TPageManager.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QListView;
class QMenu;
class QPrinter;
class QPushButton;
class QToolButton;

namespace quarvo {

class TPrintPreview;
class TPageListModel;
class TQClass_SystemPaperSizes;

// The printer set-up dialog: answers whether the user confirmed. Empty: QPageSetupDialog through ExecModal.
inline std::function<bool(QPrinter& Printer)> PrinterSetupDialogHook;

// What a page-list item shows.
struct TPageItemTexts {
    QString Position;      // "i / n"
    QString Caption;       // the layout name, or the object name in object-name order
    QString PaperSize;     // "(210x297)"
    QString PaperName;     // the name of the paper size, 2893 "unknown" without one
    QString PageOfLayout;  // "p/m"
    QString Connection;    // 11162 with the object name, or the layout name in object-name order
};

// A job of the per-object PDF export: pages Index_StartPageNumber to Index_EndPageNumber (both inclusive).
struct TExportJob {
    qint32 Index_StartPageNumber = 0;
    qint32 Index_EndPageNumber = 0;
    QString Title;
};

// The file for a page or object export: Folder + the object name made valid (the characters of ValidFileName and
// those below 32 become "_") + ATail + AExtension, with " (1)", " (2)" ... before the extension while the file
// exists (also in other case); the object name is cut so that the whole name fits in 255 bytes of UTF-8.
QString ExportFileName(const QString& AFolder, const QString& AObjectName, const QString& ATail,
                       const QString& AExtension);

class TDlgPrintPreview : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgPrintPreview(QWidget* AOwner);
    ~TDlgPrintPreview() override;

    int GetHelpID() override { return 3413; }

    // The drawing surface's page-rendered event: the picture and the copy are taken over; the size comes in tenths
    // of a millimetre.
    void HandlePageRendered(std::unique_ptr<QPicture> AMetaFile, std::unique_ptr<TQ_Quarvo> AQuarvoGraphic,
                            int APaperWidth, int APaperHeight, const QString& AGeneratorName, int APageOfLayout,
                            int AMaxPageOfLayout, const QString& AObjectName, int AObjectIndex);
    void HandleAdditionalPageInfo(const QString& AKey, const QString& AValue);
    TPageManager& PageManager() const { return *FPageManager; }

    // The menu actions by tag (0 to 10).
    void ToolbarButtonClick(int ATag);
    // The first idle pass: thumbnails, the first page shown, the enabled states; once.
    void ApplicationEvents1Idle();
    bool Finished = false;

    // ---- pages and the list ----
    void DrawSnapshot(const QPicture& AMetaFile, int AWidth, int AHeight);
    void BuildThumbnails();
    void ShowPage(int AIndex);
    int SelectedIndex() const;
    void SelectItem(int AIndex);
    TPageItemTexts ItemTexts(int AIndex) const;
    // Sorting (tags 0 and 1): the order, then every page rendered again with its new number.
    void SortPages(TPageSortType ASortType);
    void RenumberPages();

    // ---- printing ----
    void PrintAll();
    void PrintAsOneJob();
    void PrintSplitJobs();
    void PrintSelectedPage();
    void PrinterPreferences();
    static TPrintJobHandling AskPrintJobHandling();

    // ---- exports; each asks for its target first (Dlg_PrintPreviewExport.cpp) ----
    void ExportContinuousPDF();
    void ExportPDFPerPage();
    void ExportPDFPerObject();
    void ExportPNGPerPage();
    void ExportEMFPerPage();
    void EditPDFSettings();
    // The same into a given file or folder (with a trailing delimiter or not).
    void ExportContinuousPDFTo(const QString& AFileName);
    void ExportPDFPerPageTo(const QString& AFolder);
    void ExportPDFPerObjectTo(const QString& AFolder);
    void ExportPNGPerPageTo(const QString& AFolder);
    void ExportEMFPerPageTo(const QString& AFolder);
    void ExportJobToPDF(const TExportJob& AJob, const QString& AFolder, QStringList& AFailed);
    void SavePagePNG(const QString& AFileName, int APageIndex);
    QImage RenderPageToBitmap(int APageIndex, int APageNumber, int AMaxPageNumber);

    // ---- controls the tests and the pictures look at ----
    TPrintPreview* LargePreview() const { return FPreview; }
    TPrintPreview* SnapshotPreview() const { return FSnapshot; }
    QFrame* ProgressPanel() const { return FProgressPanel; }
    QLabel* MessageLabel() const { return FMessageLabel; }
    QLabel* PageLabel() const { return FPageLabel; }
    QListView* PageList() const { return FPageList; }
    QToolButton* SortButton() const { return FSortButton; }
    QMenu* ExportMenu() const { return FExportMenu; }
    QToolButton* GrayButton() const { return FGrayButton; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void BuildControls();
    void BuildMenus();
    ::QAction* AddMenuItem(QMenu* AMenu, int AText, int ATag, int AImage);
    // Shows the progress panel with the message; hidden again by HideProgress.
    void ShowProgress(const QString& AMessage);
    void HideProgress();
    // The page label "i / m", the page drawn into the snapshot, events run; false when the run is to stop.
    bool ProgressPage(int AIndex);
    // Runs the printer set-up dialog; false when cancelled.
    static bool RunPrinterSetup();
    void PrintPageOnPrinter(int AIndex, int APageNumber, int AMaxPageNumber);
    void ShowClosingMessage(const QStringList& AFailed);
    QImage CreateThumbnail(const QPicture& AMetaFile, int AWidth, int AHeight);

    std::unique_ptr<TPageManager> FPageManager;
    TPageListModel* FModel = nullptr;
    QListView* FPageList = nullptr;
    TPrintPreview* FPreview = nullptr;
    TPrintPreview* FSnapshot = nullptr;
    TPrintPreview* FPrintingSurface = nullptr;
    QFrame* FSnapshotPanel = nullptr;
    QFrame* FProgressPanel = nullptr;
    QLabel* FMessageLabel = nullptr;
    QLabel* FPageLabel = nullptr;
    QPushButton* FCancelButton = nullptr;
    QToolButton* FSortButton = nullptr;
    QToolButton* FGrayButton = nullptr;
    QMenu* FPrintMenu = nullptr;
    QMenu* FSortMenu = nullptr;
    QMenu* FExportMenu = nullptr;
    ::QAction* FPerObjectItem = nullptr;
    mutable std::unique_ptr<TQClass_SystemPaperSizes> FBuiltInPaperSizes;
};

class TQGPaintForm;

// The print preview of the surface's document, as the graphics window opens it: the dialog (owned by AOwner while
// it lives) receives every page outside quick-view layout mode for the object-manager node AQOMNode, is shown
// modally and freed. The surface's receiver is unbound on every way out.
void ExecutePrintPreviewDialog(TQGPaintForm& ASurface, TQ_Quarvo* AQOMNode, QWidget* AOwner);

class TDlgSplitPrintJobs : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSplitPrintJobs(QWidget* AOwner);
    TPrintJobHandling FPrintJobHandling = TPrintJobHandling::pjh_Cancel;
    QPushButton* SplitButton = nullptr;
    QPushButton* CompleteButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

} // namespace quarvo
