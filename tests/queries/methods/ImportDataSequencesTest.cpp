// Assigning data-sequence files to the objects of a query by their link field, and the names of new objects.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "platform/StringList.h"
#include "queries/methods/TQClass_QueryMethod_ImportDataSequences.h"

namespace quarvo::test {
namespace {

using ImportDataSequencesTest = EditorTest;

// Without a filter only the assignment is worked out: the first file of a name wins, ignoring case, also for two
// objects of one link value; the other files stay unassigned.
TEST_F(ImportDataSequencesTest, FilesAreAssignedByTheLinkFieldWithoutAFilter) {
    AddBorehole(QStringLiteral("BH 3"));
    Query().Refresh(true, false);
    TStringList Files;
    for (const char* File : {"/data/bh 1.csv", "/other/BH 1.txt", "/data/unknown.csv", "/data/BH 3.dat"})
        Files.Add(QLatin1String(File));
    TStringList Protocol;
    TQClass_QueryMethod_ImportDataSequences::ExecuteUpdateObjects(Database(), *Query().ExecutedObjectQueryNeeded(),
                                                                  Files, nullptr, Protocol, QStringLiteral("LONGNAME"));
    QStringList Lines;
    for (int i = 0; i < Protocol.Count(); ++i) Lines << Protocol[i];
    const QString Underline(60, QLatin1Char('_'));
    EXPECT_EQ(Lines, QStringList({GetTextColon(4076), QString(), "BH 1; LONGNAME: BH 1", "BH 3; LONGNAME: BH 3",
                                  "BH 3; LONGNAME: BH 3", QString(), Underline, QString(), GetTextColon(4091), QString(),
                                  "BH 2; LONGNAME: BH 2", QString(), Underline, QString(), GetTextColon(4093), QString(),
                                  "BH 1.txt", "unknown.csv"}));
}

using ImportDataSequencesNames = QuarvoTest;

TEST_F(ImportDataSequencesNames, NewObjectsAreNamedByTheFileCutToFortyCharacters) {
    EXPECT_EQ(TQClass_QueryMethod_ImportDataSequences::ObjectNameOfFile(QStringLiteral("/data/CPT 12.txt")),
              QStringLiteral("CPT 12"));
    EXPECT_EQ(TQClass_QueryMethod_ImportDataSequences::ObjectNameOfFile(
                  QStringLiteral("C:\\in\\") + QString(45, QLatin1Char('a')) + QStringLiteral(".csv")),
              QString(40, QLatin1Char('a')));
}

} // namespace
} // namespace quarvo::test
