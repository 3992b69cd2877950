// A visual result with events, a time range and the exclude settings saved as class files: the same bytes twice
// and after reading back, with their class numbers as the independent class-stream reader sees them.
#include "charts/timelines/TQClass_CurveVisualResult.h"
#include "charts/timelines/TQClass_QDTimeAxisRange.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_RegressionSettings.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::test {
namespace {

// Builds three small object trees, saves each one twice, loads the first file into a new object of
// the same class and saves that again. All three files must hold the same bytes, which shows that
// saving doesn't alter the object and that loading loses nothing that is stored. A separate reader
// then lists the first file, and the expected class numbers must appear in its list.
TEST(TimeLineClassFilesTest, TheSettingsAreStableAndReadBackEqual) {
    auto result = CreateRoot<TQClass_CurveVisualResult>();
    // Each collection gets one item, so the nested classes are written too: result, events, event,
    // actions and action make the five numbers expected below.
    auto* event = result->MesValueEvents()->AddClassToCollection<TQClass_RegressionMesValueEvent>();
    event->SetEventDestDataType(QStringLiteral("GWLEVEL"));
    event->EventFieldActions()->AddClassToCollection<TQClass_EventFieldAction>()->SetEventValue(QStringLiteral("x"));
    auto range = CreateRoot<TQClass_QDTimeAxisRange>();
    range->SetEndType(TTisType::tiaxt_now);
    auto exclude = CreateRoot<TQClass_Regression_ExcludeSettings>();
    auto* slot = exclude->Regression_ExcludeTimeSlots()->AddClassToCollection<TQClass_Regression_ExcludeTimeSlot>();
    slot->SetStartDateTime(EncodeDate(2020, 3, 1));
    slot->SetEndDateTime(EncodeDate(2020, 5, 1));

    QTemporaryDir folder;
    // The pointers are borrowed, and the owners above live until the test ends.
    const std::pair<TQ_Quarvo*, std::vector<int>> objects[] = {
        {result.get(), {1134, 1139, 1138, 1364, 1363}}, {range.get(), {391}}, {exclude.get(), {1356, 1352, 1351}}};
    for (const auto& [object, numbers] : objects) {
        SCOPED_TRACE(object->ClassType()->Name.toStdString());
        const QString first = folder.filePath(QStringLiteral("first.qcl")),
                      second = folder.filePath(QStringLiteral("second.qcl"));
        object->SaveQuarvoClassToFile(first);
        object->SaveQuarvoClassToFile(second);
        // Created from the object's own class, so one loop serves all three types.
        std::unique_ptr<TQ_Quarvo> back = CreateRoot(object->ClassType());
        back->LoadQuarvoClassFromFile(first, false);
        const QString third = folder.filePath(QStringLiteral("third.qcl"));
        back->SaveQuarvoClassToFile(third);
        QFile a(first), b(second), c(third);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly));
        // Kept in a variable because readAll moves to the end of the file, and the bytes are
        // needed for two comparisons.
        const QByteArray bytes = a.readAll();
        EXPECT_EQ(b.readAll(), bytes);
        EXPECT_EQ(c.readAll(), bytes); // read back equal
        QString error;
        const QString dump = ClassStreamDump(first, error).join(QLatin1Char('\n'));
        // A failed read stops here, before its incomplete list could be searched for class
        // numbers.
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        for (int number : numbers)
            EXPECT_TRUE(dump.contains(QStringLiteral("class=%1").arg(number))) << number << dump.toStdString();
    }
}

} // namespace
} // namespace quarvo::test
