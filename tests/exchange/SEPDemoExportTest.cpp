// The SEP 1 export at the demo's "Borehole" query on the installation of a first start, run through its frame as the
// user runs it: every file, read back with the installation's own filter, gives every value that the filter
// carries whole, and a value longer than its columns is written cut and named after the run.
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

#include <QDir>
#include <QFileDialog>
#include <QTest>

namespace quarvo::test {
namespace {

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

TEST_F(SEPDemoExportTest, EveryFileReadsBackWithEveryValueOfTheFilterWhole) {
    ASSERT_NE(Filter(), nullptr);
    const QString folder = DataFolder + QStringLiteral("sep/");
    EXPECT_EQ(RunFrame(folder), QStringList{GetText(7321)});
    const TQClass_QQResultObjects& objects = *Boreholes->ObjectQueryNeeded()->QueryResult()->Objects();
    for (int i = 0; i < objects.Count(); ++i) {
        const TQClass_QQResultObject& item = *objects.ResultObject(i);
        SCOPED_TRACE(item.VisName().toStdString());
        const QString file = folder + TQClass_PublicationMethodExportSEP::PositionFileName(i + 1);
        ASSERT_TRUE(QFile::exists(file));
        const QStringList stored = WrittenFields(*Stored(item.LocationID()));
        EXPECT_EQ(stored.filter(QStringLiteral("YCOORD=")).size(), 1) << "the northing is one of them";
        EXPECT_EQ(WrittenFields(*ReadBack(file)), stored);
    }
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
