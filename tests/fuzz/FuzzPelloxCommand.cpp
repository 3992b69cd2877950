// The command line of the external GIS call as it stands in the configuration, with a project id read from a shared
// database: the input up to the first line feed is the command line, the rest the project id (UTF-8). An accepted
// line must give a program, and the project id must be exactly six of 0-9 and A-Z; the ids never add arguments.
#include "FuzzInit.h"

#include "editors/objectdata/TBAS_EDITOR.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Input = QString::fromUtf8(fuzz::Bytes(Data, Size));
    const qsizetype Break = Input.indexOf(QLatin1Char('\n'));
    const QString Line = Break < 0 ? Input : Input.left(Break);
    const QString ProjectID = Break < 0 ? QStringLiteral("TST001") : Input.mid(Break + 1);
    QString Program;
    QStringList Arguments;
    const bool Accepted = PelloxCommand(Line, QStringLiteral("/opt/quarvo/"), ProjectID, 7, Program, Arguments);
    if (!Accepted) {
        if (!Program.isEmpty() || !Arguments.isEmpty()) std::abort();
        return 0;
    }
    static const QRegularExpression Form(QStringLiteral("^[0-9A-Z]{6}$"));
    if (!Form.match(ProjectID).hasMatch()) std::abort();
    // the same line with a placeholder-free id splits into as many parts
    QString PlainProgram;
    QStringList PlainArguments;
    if (!PelloxCommand(Line, QStringLiteral("/opt/quarvo/"), QStringLiteral("AAAAAA"), 7, PlainProgram, PlainArguments) ||
        PlainArguments.size() != Arguments.size())
        std::abort();
    return 0;
}
