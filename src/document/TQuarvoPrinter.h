// The program's one access to the system printer, and the paper-format table that relates page sizes in tenths of
// a millimetre to printer paper codes, with its two searches.
//
// The printer is a QPrinter kept behind a private implementation, so that this header pulls in no widget header.
// Device measurements are taken from the printer's page layout: the paint rectangle in device pixels and in
// millimetres, the full page in device pixels, the paint rectangle's offset and the resolution.
//
// Nothing here raises for missing data: a size that matches no row gives code -1, a size that no DIN row holds
// index 7; a cancelled print dialog answers false and keeps the page range. What the printer itself raises passes
// on to the caller, which then ends the job with AbortDOC.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class QPainter;
class QPrinter;

namespace quarvo {

// A real (centimetres × 100, pixels, ...) to the nearest 32-bit integer, halves to the even one; values outside the
// 32-bit range give its limits, NaN gives 0.
qint32 RoundToInt32(double AValue);

// ---- the paper-format table ----

struct TPaperFormatRow {
    const char* Name;   // the table's own name of the row, never shown
    qint32 Width;       // tenths of a millimetre
    qint32 Height;
    qint32 PaperCode;   // the printer's paper code; negative: no code for this paper (-1: none at all)
};

// Rows 0 to 11 are searched (A5, A4, A3, A2, A1, A0, USER, TABLOID, LETTER, MONARCH, STATEMENT, LEGAL); row 12,
// EXECUTIVE, is held but never searched. Rows 0 to 5 are the DIN formats A5 to A0, rows 0 to 6 the DIN candidates.
constexpr int PaperFormatRowCount = 13;
constexpr int SearchedPaperFormatRows = 12;
constexpr int DINPaperFormatRows = 7;
const TPaperFormatRow& PaperFormat(int Row);

// Orientation 2 (landscape) when AWidth > AHeight, else 1 (portrait); Code is the paper code of the first of rows 0
// to 11 that has the size in that orientation in whole millimetres (tenths / 10, halves to even), else -1.
void FindPrinterPaperCode(qint32 AWidth, qint32 AHeight, qint32& Code, qint32& Orientation);
// The smallest of rows 0 to 6 that holds the size strictly, as it is (Turned false) or turned; index 7 when none
// does, index 0 (not turned) for a width of 0.
void FindDINPaperFormat(qint32 AWidth, qint32 AHeight, qint32& Index, bool& Turned);

// ---- printer measurements ----

// The device measurements the printer parameters are computed from.
struct TPrinterDeviceCaps {
    qint32 HorzSize = 0;        // paint rectangle in millimetres
    qint32 VertSize = 0;
    qint32 HorzRes = 0;         // paint rectangle in device pixels
    qint32 VertRes = 0;
    qint32 PhysicalWidth = 0;   // the whole page in device pixels
    qint32 PhysicalHeight = 0;
    qint32 PhysicalOffsetX = 0; // offset of the paint rectangle in device pixels
    qint32 PhysicalOffsetY = 0;
    qint32 LogPixelsX = 0;      // resolution in dots per inch
    qint32 LogPixelsY = 0;
};

class TPrinterParams {
public:
    QPoint PrintableSize;   // tenths of a millimetre
    QPoint PaperSize;       // tenths of a millimetre: the matching row's exact size, else the printable size
    QPoint Resolution;      // printable area in device pixels
    qint32 PageFIndex = 0;
    qint32 PageFOrient = 0;

    // The physical offset of the printable area in tenths of a millimetre; 0 at a resolution of 0.
    QPoint Offset() const;
    // Fills every field from the measurements.
    void Measure(const TPrinterDeviceCaps& Caps);

private:
    TPrinterDeviceCaps FCaps;
};

// ---- the print dialog ----

// What the print dialog shows and what the user chose in it.
struct TPrintDialogRequest {
    bool OfferPageRange = false;   // page numbers from MinPage to MaxPage, preset FromPage to ToPage
    qint32 FromPage = 1;
    qint32 ToPage = 1;
    qint32 MinPage = 1;
    qint32 MaxPage = 1;
    bool PageRangeChosen = false;  // set by the dialog: the user chose a range (FromPage, ToPage)
    qint32 Copies = 1;             // set by the dialog
};

// The print dialog: the graphics window binds it (QPrintDialog through ExecModal) and answers whether the user
// confirmed; the printer is the one to print on. Empty: every request is confirmed with no page range and one copy.
inline std::function<bool(QPrinter& Printer, TPrintDialogRequest& Request)> PrintDialogHook;

// ---- the printer ----

class TQuarvoPrinter {
public:
    TQuarvoPrinter();
    ~TQuarvoPrinter();
    TQuarvoPrinter(const TQuarvoPrinter&) = delete;
    TQuarvoPrinter& operator=(const TQuarvoPrinter&) = delete;

    // Measured anew from the printer on every read.
    const TPrinterParams& PrinterParams();
    // Printer pixels per tenth of a millimetre (measured anew); 0 without a printable size.
    qint32 PixX();
    qint32 PixY();
    qint32 FromPage() const { return FFromPage; }
    qint32 ToPage() const { return FToPage; }
    // The painter on the printer while a job runs (between BeginDoc and EndDoc or AbortDOC), else none.
    QPainter* Handle() const;
    QString Title() const;
    void SetTitle(const QString& Value);
    bool CancelPrintPreview() const { return FCancelPrintPreview; }
    void SetCancelPrintPreview(bool Value) { FCancelPrintPreview = Value; }
    // The QPrinter itself, for the print dialog and the preview.
    QPrinter& Printer() const;
    // Prints into a PDF file instead of the system printer (print to file); empty: back to the system printer.
    void SetOutputFileName(const QString& AFileName);

    // The print dialog (PrintDialogHook) with collated copies; InitMaxPage -1 offers no page range. False when the
    // user cancels (the range stays); else FromPage/ToPage take the chosen range, or 0 and 0 without one.
    bool GetPrinterDialogParams(qint32 InitToPage, qint32 InitMaxPage);
    // FromPage outside 1..AMaxPageCount becomes 1, ToPage outside it AMaxPageCount.
    void CheckFromToPageNumbers(qint32 AMaxPageCount);
    // Selects paper of this size (tenths of a millimetre): the matching paper of the table, else a custom size, in
    // the orientation of FindPrinterPaperCode. True when the size differs from the measured PaperSize before.
    bool SetPageParams(qint32 APaperSizeX, qint32 APaperSizeY);
    // Lets pending events run, then begins the job. Raises 1044 with the printer or file name when the printer
    // cannot be started.
    void BeginDoc();
    void NewPage();
    void EndDoc();
    void AbortDOC();

private:
    TPrinterDeviceCaps MeasureDevice() const;

    bool FCancelPrintPreview = false;
    TPrinterParams FPrinterParams;
    qint32 FFromPage = 0;
    qint32 FToPage = 0;
    struct TPrinterData;
    std::unique_ptr<TPrinterData> FData;
};

// The program's printer, made on first use and kept for the run; FreeQuarvoPrinter frees it (shut-down, tests).
TQuarvoPrinter& QuarvoPrinter();
void FreeQuarvoPrinter();

// The print pass over the chosen range: CheckFromToPageNumbers (APageCount), then DrawPage for FromPage to ToPage in
// ascending order with NewPage between two printed pages (none after the last printed one); nothing when ToPage <
// FromPage. The printer's job must run (BeginDoc). The page rectangle is mapped onto the printer as the print
// mapping below gives it.
void PrintPageRange(TQuarvoPrinter& APrinter, qint32 APageCount, const std::function<void(qint32 Page)>& DrawPage);

// A graphic printed as the graphics window prints it: title "Quarvo-System", the print dialog over APageCount pages,
// paper of the page size, then the print pass inside the busy window "Printing..." (1682), ended with EndDoc, or
// with AbortDOC when the user cancels there or DrawPage raises (which then passes on). False when the dialog was
// cancelled or the job was.
bool PrintGraphic(TQuarvoPrinter& APrinter, qint32 APageCount, qint32 APageSizeX, qint32 APageSizeY,
                  const std::function<void(qint32 Page)>& DrawPage);

// The print mapping: the page from (0, 0) to PaperSize (tenths of a millimetre) onto the device rectangle from
// (-a, -b) to Resolution + (a, b), where a = trunc(Resolution x / PrintableSize x × (PaperSize x − PrintableSize x)
// / 2) while the printable size is smaller than the paper, else 0, and b the same in y.
QPoint PrintMappingMargins(const TPrinterParams& AParams);

} // namespace quarvo
