// The fixed class numbers against what the program registers: every registered class sits on exactly its table
// number, a waiting number has no class yet, and no number is given twice. The failure messages name the class
// and both numbers, so that a registration made at the wrong number can be moved at once.
#include "core/QuarvoClassNumbers.h"

#include "core/TQ_ClassRegistry.h"
#include "map/RegisterClassIds_map.h"
#include "platform/Exceptions.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <map>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// One row of any of the three tables.
struct TRow {
    const char* Table;
    quint16 Number;
    QString ClassName;
    bool Waiting;
    TQ_QuarvoClass MapClass;   // the map table names its classes; nil for the other tables
};

std::vector<TRow> AllRows() {
    std::vector<TRow> rows;
    for (const TQuarvoClassNumber& r : CoreClassNumbers())
        rows.push_back({"core", r.Number, QString::fromLatin1(r.ClassName), r.Waiting, nullptr});
    for (const TQuarvoClassNumber& r : ClassNumbers())
        rows.push_back({"main", r.Number, QString::fromLatin1(r.ClassName), r.Waiting, nullptr});
    for (const TVYRAClassNumber& r : VYRAClassNumbers())
        rows.push_back({"map", r.Number, r.ClassName, r.Class == nullptr, r.Class});
    return rows;
}

QString Lines(const QStringList& AProblems) {
    return AProblems.join(QLatin1Char('\n'));
}

} // namespace

class QuarvoClassNumbersTest : public QuarvoTest {};

TEST_F(QuarvoClassNumbersTest, TheTablesHoldEachNumberAndEachNameOnce) {
    EXPECT_EQ(CoreClassNumbers().size(), 258u);
    EXPECT_EQ(ClassNumbers().size(), 950u);
    EXPECT_EQ(VYRAClassNumbers().size(), 86u);
    QStringList problems;
    QHash<quint16, QString> byNumber;
    QHash<QString, quint16> byName;
    for (const TRow& row : AllRows()) {
        const QString where = QStringLiteral("%1 (%2 table, %3)").arg(row.ClassName, QLatin1String(row.Table)).arg(row.Number);
        if (byNumber.contains(row.Number))
            problems << QStringLiteral("%1: the number is also %2's").arg(where, byNumber[row.Number]);
        if (byName.contains(row.ClassName))
            problems << QStringLiteral("%1: the class is also under %2").arg(where).arg(byName[row.ClassName]);
        if (row.Number < 100 || row.Number >= FirstFreeClassNumber) problems << where + QStringLiteral(": out of range");
        byNumber.insert(row.Number, row.ClassName);
        byName.insert(row.ClassName, row.Number);
    }
    EXPECT_TRUE(problems.isEmpty()) << Lines(problems).toStdString();
}

// The program's registrations against the tables: a registered row resolves both ways to exactly its class, a
// waiting row has no registered class (it loses its mark once its class is registered), and no class of the program takes a
// number below FirstFreeClassNumber that no table gives it.
TEST_F(QuarvoClassNumbersTest, EveryRegisteredClassSitsOnItsTableNumber) {
    const TQ_ClassRegistry& registry = QuarvoClassRegistry();
    EXPECT_EQ(registry.GetQuarvoClass(1), TQ_Quarvo::Class());
    ASSERT_NE(registry.GetQuarvoClass(569), nullptr);
    EXPECT_EQ(registry.GetQuarvoClass(569)->Name, QStringLiteral("TQClass_QuarvoObject"));

    QStringList problems;
    std::map<quint16, const TRow*> tableRows;
    QHash<QString, const TRow*> tableNames;
    const std::vector<TRow> rows = AllRows();
    for (const TRow& row : rows) {
        tableRows[row.Number] = &row;
        tableNames.insert(row.ClassName, &row);
        const TQ_ClassRegistryEntry* byNumber = registry.RegistryByGUID.value(row.Number);
        const TQ_ClassRegistryEntry* byName = registry.RegistryByName.value(row.ClassName);
        const QString what = QStringLiteral("%1 (%2 table %3)").arg(row.ClassName, QLatin1String(row.Table)).arg(row.Number);
        if (row.Waiting) {
            if (byName)
                problems << QStringLiteral("%1: registered under %2 - remove its waiting mark")
                                .arg(what)
                                .arg(byName->QuarvoClassGUID);
            else if (byNumber)
                problems << QStringLiteral("%1: waiting, but %2 is registered under the number")
                                .arg(what, byNumber->QuarvoClassName);
            continue;
        }
        if (!byName)
            problems << QStringLiteral("%1: not registered").arg(what);
        else if (byName->QuarvoClassGUID != row.Number)
            problems << QStringLiteral("%1: registered under %2").arg(what).arg(byName->QuarvoClassGUID);
        else if (byName->QuarvoClass->Name != row.ClassName)
            problems << QStringLiteral("%1: the number makes a %2").arg(what, byName->QuarvoClass->Name);
        else if (row.MapClass && byName->QuarvoClass != row.MapClass)
            problems << QStringLiteral("%1: the map table names another class of that name").arg(what);
        if (byNumber && byNumber != byName)
            problems << QStringLiteral("%1: %2 is registered under the number").arg(what, byNumber->QuarvoClassName);
    }
    for (auto it = registry.RegistryByGUID.cbegin(); it != registry.RegistryByGUID.cend(); ++it) {
        const quint16 number = it.key();
        if (number == 1 || number >= FirstFreeClassNumber || tableRows.count(number)) continue;
        const QString name = it.value()->QuarvoClassName;
        if (const TRow* row = tableNames.value(name))
            problems << QStringLiteral("%1 (%2 table %3): registered under %4").arg(name, QLatin1String(row->Table)).arg(row->Number).arg(number);
        else
            problems << QStringLiteral("%1: registered under %2, which no table gives; take a number from %3 on")
                            .arg(name)
                            .arg(number)
                            .arg(FirstFreeClassNumber);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " registrations differ from the tables:\n"
                                    << Lines(problems).toStdString();
}

// The rows that keep their number without a registered class, and why: no part of the system defines the class, or
// the class lives at run time only and is never stored.
TEST_F(QuarvoClassNumbersTest, OnlyClassesWithoutDefinitionOrKeptAtRunTimeStayWaiting) {
    const std::map<quint16, QString> expected = {
        {779, "no definition"},  {780, "no definition"},  {1012, "no definition"},
        {1142, "run time only"}, {1143, "run time only"}, {1164, "run time only"},
        {1165, "run time only"},
    };
    std::map<quint16, QString> waiting;
    for (const TRow& row : AllRows())
        if (row.Waiting) waiting[row.Number] = row.ClassName;
    QStringList problems;
    for (const auto& [number, name] : waiting)
        if (!expected.count(number)) problems << QStringLiteral("%1 (%2) waits without a reason").arg(name).arg(number);
    for (const auto& [number, reason] : expected)
        if (!waiting.count(number)) problems << QStringLiteral("%1 (%2) no longer waits").arg(number).arg(reason);
    EXPECT_TRUE(problems.isEmpty()) << Lines(problems).toStdString();
}

TEST_F(QuarvoClassNumbersTest, RegisteringAnyTablePairASecondTimeIsRefused) {
    // a registry of its own with every registration of the program
    TQ_ClassRegistry registry;
    const TQ_ClassRegistry& program = QuarvoClassRegistry();
    for (auto it = program.RegistryByGUID.cbegin(); it != program.RegistryByGUID.cend(); ++it)
        if (it.key() != 1) registry.RegisterQuarvoClass(it.value()->QuarvoClass, it.key());
    QStringList problems;
    for (const TRow& row : AllRows()) {
        const TQ_QuarvoClass cls = registry.GetQuarvoClass(row.Number);
        if (!cls) continue;
        try {
            registry.RegisterQuarvoClass(cls, row.Number);
            problems << QStringLiteral("%1 (%2): registered twice").arg(row.ClassName).arg(row.Number);
        } catch (const Exception& e) {
            if (e.Message != QStringLiteral("Duplicate Class Registration: ") + cls->Name)
                problems << QStringLiteral("%1 (%2): %3").arg(row.ClassName).arg(row.Number).arg(e.Message);
        }
        if (registry.GetQuarvoClass(row.Number) != cls)
            problems << QStringLiteral("%1 (%2): the refusal changed the registry").arg(row.ClassName).arg(row.Number);
    }
    EXPECT_TRUE(problems.isEmpty()) << Lines(problems).toStdString();
}

TEST_F(QuarvoClassNumbersTest, APluginListIsStoredUnderItsTableNumbersAndReadsBackEqual) {
    auto list = CreateRoot<TQClass_PluginConfigurations>();
    list->AddClassToCollection<TQClass_PluginConfiguration>();
    list->AddClassToCollection<TQClass_PluginConfiguration>();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("plugins.bin"));
    list->SaveQuarvoClassToFile(file);
    const TToolRun dump = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"),
                                      QStringLiteral("--no-header"), file});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Output.toStdString();
    // the list's node and its items' nodes (the items hold nodes of their own one level further in)
    QStringList nodes;
    for (const QString& line : dump.Output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("node ")) || line.startsWith(QLatin1String("  node "))) nodes << line;
    ASSERT_EQ(nodes.size(), 3) << dump.Output.toStdString();
    EXPECT_TRUE(nodes[0].contains(QStringLiteral("class=1543"))) << nodes[0].toStdString();
    EXPECT_TRUE(nodes[1].contains(QStringLiteral("class=1542"))) << nodes[1].toStdString();
    EXPECT_TRUE(nodes[2].contains(QStringLiteral("class=1542"))) << nodes[2].toStdString();

    auto loaded = CreateRoot<TQClass_PluginConfigurations>();
    loaded->LoadQuarvoClassFromFile(file, false);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(loaded->Item(1)->ClassType(), TQClass_PluginConfiguration::Class());
    const QString again = folder.filePath(QStringLiteral("again.bin"));
    loaded->SaveQuarvoClassToFile(again);
    QFile a(file), b(again);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}
