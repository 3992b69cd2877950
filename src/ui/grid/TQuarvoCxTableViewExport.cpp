// The export of a grid table view into a file chosen by the user.
#include "ui/grid/TQuarvoCxTableView.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "platform/FormatSettings.h"
#include "platform/StringList.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "ui/grid/TQuarvoCxExport.h"
#include "ui/grid/TQuarvoCxGrid.h"

namespace quarvo {

// Writes the grid table view to a file whose name sets the format. ExecuteExportView asks the user
// for the name and passes it to ExportView, which picks the method for the format; those methods
// end in ExportViewAs, where the file is written. Both ExecuteExportView and ExportViewAs undo
// their own start step on failure and rethrow, so the progress display and the grid's update lock
// stay balanced.
void TQuarvoCxTableView::AddExportFilters(TStringList& Filters) {
    for (const quint16 text : {8844, 4704, 8845, 8846, 8847}) Filters.Add(GetText(text));
}

void TQuarvoCxTableView::ExecuteExportView(const QString& FileSaveRegKey) {
    TStringList filters;
    AddExportFilters(filters);
    QString fileName;
    // A cancelled dialog leaves here, before QAction is started, so there is nothing to stop.
    if (!ExecuteSaveDialog(filters, fileName, FileSaveRegKey, false)) return;
    if (QAction) {
        QAction->Start(2438, 0);
        QAction->SetActionTxt(QStringLiteral("Export..."));
    }
    try {
        ExportView(fileName, true);
    } catch (...) {
        // Stop stands here and after the block, since the rethrow would skip the later one and
        // leave the progress running.
        if (QAction) QAction->Stop();
        throw;
    }
    if (QAction) QAction->Stop();
    if (MsgDlgButtons(GetText(8848), GetText(2438), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                      TMsgDlgType::mtConfirmation) == mrYes)
        ShellOpenFile(fileName);
}

void TQuarvoCxTableView::ExportView(const QString& AFileName, bool AExpand) {
    switch (TQuarvoCxSheet::FormatOfFileName(AFileName)) {
    case TQuarvoCxSheetFormat::sf_XLSX: ExportViewToXLSX(AFileName, AExpand); break;
    case TQuarvoCxSheetFormat::sf_XLS: ExportViewToXLS(AFileName, AExpand); break;
    case TQuarvoCxSheetFormat::sf_XML: ExportViewToXML(AFileName, AExpand); break;
    case TQuarvoCxSheetFormat::sf_HTML: ExportViewToHTML(AFileName, AExpand); break;
    case TQuarvoCxSheetFormat::sf_Text: ExportViewToText(AFileName, AExpand); break;
    case TQuarvoCxSheetFormat::sf_None: break;
    }
}

void TQuarvoCxTableView::ExportViewToXLSX(const QString& AFileName, bool AExpand) {
    ExportViewAs(AFileName, TQuarvoCxSheetFormat::sf_XLSX, AExpand, QChar());
}

void TQuarvoCxTableView::ExportViewToXLS(const QString& AFileName, bool AExpand) {
    ExportViewAs(AFileName, TQuarvoCxSheetFormat::sf_XLS, AExpand, QChar());
}

void TQuarvoCxTableView::ExportViewToXML(const QString& AFileName, bool AExpand) {
    ExportViewAs(AFileName, TQuarvoCxSheetFormat::sf_XML, AExpand, QChar());
}

void TQuarvoCxTableView::ExportViewToHTML(const QString& AFileName, bool AExpand) {
    ExportViewAs(AFileName, TQuarvoCxSheetFormat::sf_HTML, AExpand, QChar());
}

void TQuarvoCxTableView::ExportViewToText(const QString& AFileName, bool AExpand) {
    // Text is the one format given a separator; the others pass a null QChar.
    ExportViewAs(AFileName, TQuarvoCxSheetFormat::sf_Text, AExpand, FormatSettings.ListSeparator);
}

void TQuarvoCxTableView::ExportViewAs(const QString& AFileName, TQuarvoCxSheetFormat AFormat, bool AExpand,
                                      QChar ASeparator) {
    TQuarvoCxExport exporter(AFileName, AFormat, this);
    exporter.SaveAll = true;
    exporter.Expand = AExpand;
    exporter.ExcelExport = AFormat == TQuarvoCxSheetFormat::sf_XLSX || AFormat == TQuarvoCxSheetFormat::sf_XLS;
    exporter.Separator = ASeparator;
    // Each BeginUpdate needs one EndUpdate, on the normal path and in the catch block alike.
    if (FParentGrid) FParentGrid->BeginUpdate();
    try {
        // The detail pattern decides the writer: with no grid, no pattern or a pattern without a
        // table, the exporter prepared above does the work.
        const TQuarvoCxTableView* pattern = FParentGrid ? FParentGrid->QuarvoRootLevelView()->DetailPatternView() : nullptr;
        if (!pattern || !pattern->QuarvoTable()) {
            exporter.DoExport();
        } else {
            TSpreadSheetExport spreadsheet(FParentGrid);
            // A false result becomes an exception, so it takes the same way out as other failures:
            // EndUpdate here, then Stop in ExecuteExportView, and no question about opening the
            // file.
            if (!spreadsheet.ExportToExcel(AFileName, ASeparator))
                throw EQuarvoError::CreateStr(QStringLiteral("The file %1 could not be written").arg(AFileName));
        }
    } catch (...) {
        if (FParentGrid) FParentGrid->EndUpdate();
        throw;
    }
    if (FParentGrid) FParentGrid->EndUpdate();
}

} // namespace quarvo
