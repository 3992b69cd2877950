// The small shared records: the message stack, the web-access token's questions, and the JSON form of the data
// containers and of a system-data action's result.
#include "core/TQClass_StringList.h"
#include "platform/StringList.h"
#include "runtime/TQClass_MessageStack.h"
#include "runtime/TQClass_Permission_Token.h"
#include "runtime/TQClass_QuarvoDataContainer.h"
#include "support/PdfTools.h"
#include "support/QuarvoTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace quarvo;
using namespace quarvo::test;

class SharedRecordsTest : public QuarvoTest {};

TEST_F(SharedRecordsTest, TakingTheMessagesEmptiesTheStackUntilTheNextLine) {
    auto stack = CreateRoot<TQClass_MessageStack>();
    EXPECT_FALSE(stack->Transmitted());
    stack->AddString(QStringLiteral("first"));
    stack->AddString(QStringLiteral("second"));
    stack->SetTransmitted(true);
    EXPECT_TRUE(stack->Transmitted());
    EXPECT_EQ(stack->GetMessages()->Count(), 0);
    stack->AddString(QStringLiteral("third"));
    EXPECT_FALSE(stack->Transmitted());
    ASSERT_EQ(stack->GetMessages()->Count(), 1);
    EXPECT_EQ(stack->GetMessages()->GetString(0), QStringLiteral("third"));

    stack->SetTransmitted(true);
    TStringList lines;
    lines.Add(QStringLiteral("a"));
    lines.Add(QStringLiteral("b"));
    stack->AddItems(lines);
    EXPECT_FALSE(stack->Transmitted());
    EXPECT_EQ(stack->GetMessages()->Text(), QStringLiteral("a\r\nb\r\n"));
}

TEST_F(SharedRecordsTest, TheTokensQuestionsCompareNamesWithCase) {
    auto token = CreateRoot<TQClass_Permission_Token>();
    auto* pool = token->GetPermission_Datapools()->AddClassToCollection<TQClass_Permission_Datapool>();
    pool->SetName(QStringLiteral("A"));
    pool->GetLayouts()->AddString(QStringLiteral("L1"));
    token->GetPermission_WebApps()->AddClassToCollection<TQClass_Permission_WebApp>()->SetURLPathInfo(
        QStringLiteral("/apps/map"));
    struct Case {
        const char* Site;
        const char* Layout;
        bool Available;
    };
    for (const Case& c : {Case{"A", "L1", true}, Case{"a", "L1", false}, Case{"B", "L1", false},
                          Case{"A", "l1", false}, Case{"A", "L2", false}})
        EXPECT_EQ(token->LayoutAvailable(QLatin1String(c.Site), QLatin1String(c.Layout)), c.Available)
            << c.Site << " " << c.Layout;
    EXPECT_TRUE(token->WebSiteAvailable(QStringLiteral("A")));
    EXPECT_FALSE(token->WebSiteAvailable(QStringLiteral("a")));
    EXPECT_TRUE(token->WebAppAvailable(QStringLiteral("/apps/map")));
    EXPECT_FALSE(token->WebAppAvailable(QStringLiteral("/Apps/map")));
}

TEST_F(SharedRecordsTest, AContainerExportsItsDatasetsWithTheTablesNested) {
    auto container = CreateRoot<TQClass_QuarvoDataContainer>();
    TQClass_QuarvoDatasets* datasets = container->GetQuarvoDatasets();
    datasets->AddJSONDataset(QStringLiteral("QVBORE"), QStringLiteral(R"({"rows":[{"DEPTH":12}]})"));
    auto* plain = datasets->AddClassToCollection<TQClass_QuarvoDataset>();
    EXPECT_EQ(plain->GetDataFormat(), TDatasetStorageFormat::sfJSON);
    plain->SetDescriptor(QStringLiteral("broken"));
    plain->SetTable(QStringLiteral("{not json"));
    const QString json = container->SaveToJSONExportString();

    const QJsonObject root = QJsonDocument::fromJson(json.toUtf8()).object();
    const QJsonArray items = root.value(QStringLiteral("TQClass_QuarvoDataContainer"))
                                 .toObject()
                                 .value(QStringLiteral("QuarvoDatasets"))
                                 .toArray();
    ASSERT_EQ(items.size(), 2) << json.toStdString();
    const QJsonObject first = items[0].toObject();
    EXPECT_EQ(first.value(QStringLiteral("Descriptor")).toString(), QStringLiteral("QVBORE"));
    EXPECT_EQ(first.value(QStringLiteral("DataFormat")).toInt(), 3);
    EXPECT_EQ(first.value(QStringLiteral("Dataset")).toObject().value(QStringLiteral("rows")).toArray()[0]
                  .toObject().value(QStringLiteral("DEPTH")).toInt(), 12);
    EXPECT_FALSE(first.contains(QStringLiteral("Table")));
    // a table that is no JSON leaves its dataset a null value; the other pairs stay
    const QJsonObject second = items[1].toObject();
    EXPECT_EQ(second.value(QStringLiteral("Descriptor")).toString(), QStringLiteral("broken"));
    EXPECT_TRUE(second.contains(QStringLiteral("Dataset")));
    EXPECT_TRUE(second.value(QStringLiteral("Dataset")).isNull());

    // the same read by another JSON reader
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("container.json"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(json.toUtf8());
    out.close();
    const TToolRun read = RunPdfTool(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import json,sys\n"
                        "d=json.load(open(sys.argv[1]))['TQClass_QuarvoDataContainer']['QuarvoDatasets']\n"
                        "for s in d: print(s['Descriptor'], s['DataFormat'], json.dumps(s['Dataset']))"),
         file});
    ASSERT_EQ(read.ExitCode, 0) << read.Output.toStdString();
    EXPECT_EQ(read.Output, QStringLiteral("QVBORE 3 {\"rows\": [{\"DEPTH\": 12}]}\nbroken 3 null\n"));
}

TEST_F(SharedRecordsTest, AFailedActionExportsItsResultAndMessage) {
    const QJsonObject result = QJsonDocument::fromJson(
                                   SystemDataActionResultJSON(false, QStringLiteral("unable to load dictionary")).toUtf8())
                                   .object()
                                   .value(QStringLiteral("TQClass_SystemDataActionResult"))
                                   .toObject();
    ASSERT_TRUE(result.value(QStringLiteral("Success")).isBool());
    EXPECT_FALSE(result.value(QStringLiteral("Success")).toBool());
    EXPECT_EQ(result.value(QStringLiteral("ResultMessage")).toString(), QStringLiteral("unable to load dictionary"));
}
