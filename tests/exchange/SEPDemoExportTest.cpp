// The SEP 1 export at the demo's "Borehole" query on the installation of a first start, run through its frame as the
// user runs it: every file, read by column, holds each general-data field at its place in the borehole's header;
// read back with the installation's own filter, it gives every value that the filter carries whole; a value longer
// than its columns is written cut and named after the run. A hand-written header of that layout reads into the
// fields of its columns.
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "exchange/publications/TQClass_PublicationMethodExportSEP.h"
#include "exchange/publications/TQFRM_PublicationMethodExportSEP.h"
#include "logs/DemoFirstStart.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/MethodTestSupport.h"
#include "shell/tree/TQOMDB_Database.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableStructure.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QTest>

namespace quarvo::test {
namespace {

// The header of a borehole: the key "0000HY0000" (the type has no map sheet, section or archive number) and the
// line number 001 and 002 in columns 1 to 13, "U" in column 31 of line 2, and the general-data fields at their
// columns (1-based): texts left-aligned, numbers right-aligned with their decimals and a point, dates as DDMMYYYY.
constexpr int Text = -1;
constexpr int Date = -2;
struct THeaderColumn {
    int Line;
    int First;
    int Width;
    const char* Field;
    int Decimals; // or Text, Date
};
constexpr THeaderColumn BoreholeHeader[] = {
    {2, 14, 16, "LONGNAME", Text}, {2, 32, 12, "XCOORD", 2},      {2, 45, 12, "YCOORD", 2},
    {2, 58, 8, "ZCOORDB", 2},      {3, 14, 8, "ZCOORDE", 2},      {3, 23, 8, "DRILLBEG", Date},
    {3, 32, 8, "DRILLEND", Date},  {3, 41, 40, "LOGGEDBY", Text},
};

// The lines of a written file as they stand, without their line ends.
QStringList FileLines(const QString& AFile) {
    QFile file(AFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

// The columns of AColumn as a field's content should fill them.
QString ColumnText(const THeaderColumn& AColumn, const QString& AContent) {
    const QString content = AContent.trimmed();
    if (AColumn.Decimals == Date)
        return QDate::fromString(content, QStringLiteral("dd.MM.yyyy")).toString(QStringLiteral("ddMMyyyy"));
    if (AColumn.Decimals == Text) return content.leftJustified(AColumn.Width, QLatin1Char(' '), true);
    if (content.isEmpty()) return QString(AColumn.Width, QLatin1Char(' '));
    return QString::number(content.toDouble(), 'f', AColumn.Decimals).rightJustified(AColumn.Width, QLatin1Char(' '));
}

class SEPDemoExportTest : public DemoFirstStartTest {
protected:
    void SetUp() override {
        DemoFirstStartTest::SetUp();
        FirstStart();
        if (HasFatalFailure()) return;
        StartWindow();
        if (HasFatalFailure()) return;
        TQOMDB_Database* demo = Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        ASSERT_NE(demo, nullptr);
        demo->TreeViewUI_ExpandNode(false);
        Boreholes = &ObjectQueryNode(ObjectsNode(ProjectNode(*demo, QStringLiteral("DEMO01"))), QStringLiteral("QVBORE"));
        Database = Boreholes->GetDatabase();
        Boreholes->ExecutedObjectQuery(*Boreholes->ObjectQueryNeeded());
        ASSERT_GT(Boreholes->ObjectQueryNeeded()->ObjectCount(), 1);
    }

    // The run of the frame in single files into AFolder: the folder dialog answered with it, every message recorded.
    QStringList RunFrame(const QString& AFolder) {
        auto method = CreateRoot<TQClass_PublicationMethodExportSEP>();
        method->Database = Database;
        method->QOMClass = Boreholes;
        method->InitMethod();
        QWidget host;
        auto* frame = new TQFRM_PublicationMethodExportSEP(&host);
        frame->SetPropertyClassObject(method.get(), nullptr);
        frame->SetupEdits();
        host.show();
        QTest::mouseClick(frame->RBSingleFile, Qt::LeftButton);
        EXPECT_EQ(method->GetExportType(), TExportSEPType::texpst_SingleFiles);
        QDir().mkpath(AFolder);
        QStringList messages;
        ExecModalHandler = [&](QDialog& D) {
            if (auto* files = qobject_cast<QFileDialog*>(&D)) {
                const QString folder = QDir(AFolder).absolutePath();
                files->setDirectory(folder);
                files->selectFile(folder);
                return int(QDialog::Accepted);
            }
            messages << DialogText(D);
            return int(mrOk);
        };
        method->Run();
        return messages;
    }

    // The demo object of the number as the database holds it.
    std::unique_ptr<TQClass_QuarvoObject> Stored(int ANumber) const {
        auto object = TQClass_QuarvoObject::Database_Create(Database);
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(*Database, *object, QStringLiteral("DEMO01"), ANumber);
        return object;
    }
    // The SEP 1 file read into a new borehole with the installation's filter.
    std::unique_ptr<TQClass_QuarvoObject> ReadBack(const QString& AFile) const {
        TStringList lines;
        lines.LoadFromFile(AFile);
        auto object = TQClass_QuarvoObject::Database_Create(Database);
        object->RUNTIME_InitialisationNewInProject(QString(), QStringLiteral("DEMO01"), 0,
                                                   Database->ObjectTypeDefinitions(), QStringLiteral("QVBORE"));
        object->RUNTIME_PrepareAfterCreate();
        const quint8 result = object->IMPORT_ReadSEP1(lines, *Filter());
        EXPECT_TRUE(result == 0 || result == 3) << int(result);
        return object;
    }
    static const TSVO_SEPFltr* Filter() {
        return QuarvoImportExportFilters ? QuarvoImportExportFilters->GetFltr(QStringLiteral("QVBORE")) : nullptr;
    }
    // The values that the writer puts into the columns (the filter's entries from the fifth on), by field: the
    // field's content, numbers with the entry's decimals.
    static QStringList WrittenFields(TQClass_QuarvoObject& AObject) {
        const TQClass_FieldDefs& fields = *AObject.TABLES_FindGenDataStructure()->GetFieldDefs();
        QStringList values;
        for (int e = 4; e < Filter()->Entrys->Count(); ++e) {
            const auto* entry = Filter()->Entrys->AtAs<TSVO_SEPEntry>(e);
            if (entry->FPos < 1 || entry->FPos > fields.Count()) continue;
            const TQClass_FieldDef* field = fields.FieldDef(entry->FPos - 1);
            QString value = Trim(AObject.GENDATA_GetFieldContent(field->Field_Name()));
            bool number = false;
            const double parsed = TryTextToFloat(value, number);
            if (field->Field_Type() == QLatin1String("N") && number) value = FloatToStrFixedPoint(parsed, entry->FDec);
            values << field->Field_Name() + QLatin1Char('=') + value;
        }
        return values;
    }

    TQOMDB_ObjectQuery* Boreholes = nullptr;
    TQClass_Database* Database = nullptr;
};

// Each file read as it stands, by column, and read back with the installation's filter.
TEST_F(SEPDemoExportTest, EveryFileHoldsEachFieldAtItsColumnsAndReadsBackWhole) {
    ASSERT_NE(Filter(), nullptr);
    const QString folder = DataFolder + QStringLiteral("sep/");
    EXPECT_EQ(RunFrame(folder), QStringList{GetText(7321)});
    const TQClass_QQResultObjects& objects = *Boreholes->ObjectQueryNeeded()->QueryResult()->Objects();
    for (int i = 0; i < objects.Count(); ++i) {
        const TQClass_QQResultObject& item = *objects.ResultObject(i);
        SCOPED_TRACE(item.VisName().toStdString());
        const QString file = folder + TQClass_PublicationMethodExportSEP::PositionFileName(i + 1);
        ASSERT_TRUE(QFile::exists(file));
        const auto object = Stored(item.LocationID());

        const QStringList lines = FileLines(file);
        // no comment line of its own, two header lines, and no layer lines: the type has no SEP 1 layer table
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], QString());
        EXPECT_EQ(lines[1].left(13), QStringLiteral("0000HY0000001"));
        EXPECT_EQ(lines[2].left(13), QStringLiteral("0000HY0000002"));
        EXPECT_EQ(lines[1].mid(30, 1), QStringLiteral("U"));
        QStringList written;
        QStringList expected;
        for (const THeaderColumn& column : BoreholeHeader) {
            const QString content = object->GENDATA_GetFieldContent(QLatin1String(column.Field));
            ASSERT_FALSE(content.trimmed().isEmpty()) << column.Field << ": the demo gives every field of the header";
            const QString prefix = QLatin1String(column.Field) + QLatin1Char('=');
            written << prefix + lines[column.Line - 1].mid(column.First - 1, column.Width);
            expected << prefix + ColumnText(column, content);
        }
        EXPECT_EQ(written, expected);

        const QStringList stored = WrittenFields(*object);
        EXPECT_EQ(stored.filter(QStringLiteral("YCOORD=")).size(), 1) << "the northing is one of them";
        EXPECT_EQ(WrittenFields(*ReadBack(file)), stored);
    }
}

// A header of the borehole's layout, written by hand with a value in each of its columns: every value reaches the
// field of its columns, and no other field of the header's general data gets one. The type has no SEP 1 layer
// table, so the reader stops after the header with 3.
TEST_F(SEPDemoExportTest, AHeaderOfTheLayoutReadsIntoTheFieldsOfItsColumns) {
    TStringList lines;
    lines.LoadFromFile(FixturePath(QStringLiteral("sep/QVBORE-header.HY")));
    auto object = TQClass_QuarvoObject::Database_Create(Database);
    object->RUNTIME_InitialisationNewInProject(QString(), QStringLiteral("DEMO01"), 0,
                                               Database->ObjectTypeDefinitions(), QStringLiteral("QVBORE"));
    object->RUNTIME_PrepareAfterCreate();
    ASSERT_NE(Filter(), nullptr);
    EXPECT_EQ(object->IMPORT_ReadSEP1(lines, *Filter()), 3);
    const auto field = [&](const char* AName) {
        return QLatin1String(AName) + QLatin1Char('=') + Trim(object->GENDATA_GetFieldContent(QLatin1String(AName)));
    };
    const auto number = [&](const char* AName) {
        bool ok = false;
        const double value = TryTextToFloat(object->GENDATA_GetFieldContent(QLatin1String(AName)), ok);
        return QLatin1String(AName) + QLatin1Char('=') + (ok ? FloatToStrFixedPoint(value, 2) : QStringLiteral("-"));
    };
    EXPECT_EQ((QStringList{field("LONGNAME"), number("XCOORD"), number("YCOORD"), number("ZCOORDB"), number("ZCOORDE"),
                           field("DRILLBEG"), field("DRILLEND"), field("LOGGEDBY")}),
              (QStringList{"LONGNAME=BH 12 east bank", "XCOORD=3512345.67", "YCOORD=5712345.89", "ZCOORDB=123.45",
                           "ZCOORDE=15.50", "DRILLBEG=02.05.2024", "DRILLEND=06.05.2024", "LOGGEDBY=A. Schmidt"}));
    for (const char* other : {"SHORTNAME", "INCLIN", "CONTRACT", "RIGTYPE", "DRILLMTH"})
        EXPECT_EQ(field(other), QLatin1String(other) + QLatin1Char('=')) << "nothing in the header is for it";
}

// Easting has twelve columns with two decimals: ten digits before the point are one too many and are cut and
// listed, nine fill the columns exactly and are not.
TEST_F(SEPDemoExportTest, AValueOneDigitTooLongForItsColumnsIsCutAndListedAfterTheRun) {
    const auto change = [this](int ANumber, double AEasting) {
        auto object = Stored(ANumber);
        object->GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), AEasting, true);
        CreateRoot<TQClass_DBData_Object>()->OBJECT_SaveData(*Database, *object,
                                                              {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    };
    change(1, 1234567890.12);
    change(2, 123456789.12);
    const QString folder = DataFolder + QStringLiteral("cut/");
    const QStringList messages = RunFrame(folder);
    const QString content = Trim(Stored(1)->GENDATA_GetFieldContent(QStringLiteral("XCOORD")));
    // the recorded text has its line breaks as blanks
    EXPECT_EQ(messages, QStringList{GetText(7321) + QLatin1Char(' ') + GetText(11322) +
                                    QStringLiteral(" BH 1 - Easting (XCOORD): ") + content});
    EXPECT_TRUE(WrittenFields(*ReadBack(folder + QStringLiteral("00001.HY"))).contains(QStringLiteral("XCOORD=1234567890.10")))
        << "the cut stays";
    EXPECT_TRUE(WrittenFields(*ReadBack(folder + QStringLiteral("00002.HY"))).contains(QStringLiteral("XCOORD=123456789.12")));
}

} // namespace
} // namespace quarvo::test
