// The independent PDF readers of the tests: qpdf (structure, encryption), pdfinfo and pdftotext (poppler-utils),
// which ./dev installs.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace quarvo::test {

struct TToolRun {
    int ExitCode = -1;
    QString Output;   // standard output and standard error together
};

inline TToolRun RunPdfTool(const QString& AProgram, const QStringList& AArguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(AProgram, AArguments);
    TToolRun run;
    if (!process.waitForFinished(60000)) {
        run.Output = AProgram + QStringLiteral(" did not run: ./dev installs it");
        return run;
    }
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Output = QString::fromUtf8(process.readAll());
    return run;
}

// The text of one page (1-based), or of all pages for 0.
inline QString PdfText(const QString& AFileName, int APage = 0, const QString& APassword = QString()) {
    QStringList arguments;
    if (APage > 0) arguments << "-f" << QString::number(APage) << "-l" << QString::number(APage);
    if (!APassword.isEmpty()) arguments << "-upw" << APassword;
    arguments << AFileName << "-";
    return RunPdfTool(QStringLiteral("pdftotext"), arguments).Output;
}

} // namespace quarvo::test
