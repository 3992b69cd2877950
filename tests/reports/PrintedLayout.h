// A layout printed as the program prints it: its pages on A4 into a PDF file, which qpdf checks, and the text of the
// first page as pdftotext reads it.
#pragma once

#include "document/TQClass_Graphic.h"
#include "document/TQuarvoPrinter.h"
#include "support/PdfTools.h"

#include <gtest/gtest.h>

#include <QString>

namespace quarvo::test {

inline QString PrintedFirstPageText(TQClass_Graphic& ALayout, const QString& AFileName) {
    {
        TQuarvoPrinter printer;
        printer.SetOutputFileName(AFileName);
        printer.SetPageParams(2100, 2970);
        printer.GetPrinterDialogParams(1, 1);
        printer.BeginDoc();
        ALayout.PrintGraph(printer);
        printer.EndDoc();
    }
    const TToolRun check = RunPdfTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), AFileName});
    EXPECT_EQ(check.ExitCode, 0) << check.Output.toStdString();
    return PdfText(AFileName, 1);
}

} // namespace quarvo::test
