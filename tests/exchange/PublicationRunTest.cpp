// The run of a publication's elements and the ground-description and data-sequence query methods on the four
// database systems, over site objects of the fixture type with a ground-description table: collected rows written to
// a workbook (read back by openpyxl), a CSV file and a table of a database file (read back by the sqlite3 shell), the
// export table of the ground descriptions, and the data sequences written as rows.
#include "database/object/SiteObjectDatabaseTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TTQ_ValidInfo.h"
#include "database/TQDOBASDatabase.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "exchange/publications/TQClass_Publication.h"
#include "exchange/publications/TQClass_PublicationElement.h"
#include "exchange/publications/TQClass_PublicationMethod.h"
#include "exchange/publications/TQClass_QueryMethod_ExportGroundDescriptions.h"
#include "exchange/publications/TQClass_SQLExecute.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQTables.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethods.h"
#include "support/GlobalDefinitions.h"
#include "shell/MethodTestSupport.h"
#include "support/RaisedErrorText.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QDialog>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const TPJO_SaveLOCOptions SaveOptions{TPJO_SaveLOCOption::slo_CalcUpdateFlags};

// One layer of a ground description: bottom, ground unit, unit symbol, description.
struct TLayer {
    // A layer holds no top. The export takes it from the layer above, with 0 for the first:
    // bottoms 1.5 and 4 become the ranges 0 to 1.5 and 1.5 to 4.
    double Bottom;
    const char* GroundUnit;
    // May be empty; the export then repeats the ground unit, so "S" with "" is expected as S|S and
    // "T" with "Tm" as T|Tm.
    const char* UnitSymbol;
    const char* Description;
};

// The fixture type with the ground-description table "GDTAB" (table type 2, class data); its sequences are kept in
// blobs of the register (the fixture's "SNDREG" is a main table).
class PublicationRunTest : public SiteObjectDatabaseTest {
protected:
    void SetUp() override {
        SiteObjectDatabaseTest::SetUp();
        // A return inside the base's SetUp ends only that method, so its outcome has to be asked
        // for here before the set-up goes on.
        if (SetUpStopped()) return;
        SiteObjectFixture fixture;
        TQClass_ObjectTypeDefinitions& definitions = fixture.Definitions();
        TQClass_TableStructure* gd = definitions.AddCoreTableStructure(QStringLiteral("GDTAB"));
        gd->GetDescription()->SetTab_Type(2);
        gd->GetDescription()->SetTab_Opt(1u << 10);
        gd->GetFieldDefs()->AddCollectionClassItems(GetSystemStructure(QStringLiteral("LOCDEPTH"))->GetFieldDefs());
        // The structure is added under its name first, and this descriptor then ties it to the
        // object type by the same name.
        definitions.FindObjectType(QLatin1String(SiteObjectFixture::ObjectType), false)
            ->AddCoreTableDescriptor(QStringLiteral("GDTAB"));
        // the data-sequence register keeps the values in SNDDATA
        DefinitionsBuilder::Field(definitions.FindObjectTypeDataStructure(QLatin1String(SiteObjectFixture::ObjectType),
                                                                          QStringLiteral("SNDREG")),
                                  QStringLiteral("SNDDATA"), "B", 0, 0);
        // The table and the extra field are in place before the definitions become global and the
        // database is opened. NewObject later reads the definitions back through the database.
        SetGlobalObjectTypeDefinitions(definitions);
        Database = OpenDatabase();
    }

    // A new object of the project with its registry row, saved.
    std::unique_ptr<TQClass_QuarvoObject> NewObject(int AObjectID, const QString& AName) {
        auto object = TQClass_QuarvoObject::Database_Create(Database.get());
        object->RUNTIME_InitialisationNewInProject(QStringLiteral("{G1}"), Project, quint32(AObjectID),
                                                   Database->ObjectTypeDefinitions(),
                                                   QLatin1String(SiteObjectFixture::ObjectType));
        object->RUNTIME_PrepareAfterCreate();
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
        Saver->OBJECT_LOCREGCmd(*Database, *object, TExeCmdAction::tecmd_insert);
        return object;
    }
    // The object's ground description replaced by one borehole of the layers, saved.
    void SaveLayers(TQClass_QuarvoObject& AObject, std::initializer_list<TLayer> ALayers) {
        TQClass_Table* table = AObject.TABLES_TableNeeded(QStringLiteral("GDTAB"));
        ASSERT_NE(table, nullptr);
        auto* data = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(table->TableClassData());
        ASSERT_NE(data, nullptr);
        // Without clearing, a second call for the same object would add a borehole beside the old
        // one. The test of the failing export calls this twice for each of its objects.
        data->UGL_Boreholes()->Clear();
        auto* borehole = data->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
        for (const TLayer& layer : ALayers) {
            auto* added = borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
            added->SetBottom(layer.Bottom);
            added->SetGroundUnit(QLatin1String(layer.GroundUnit));
            added->SetUnitSymbol(QLatin1String(layer.UnitSymbol));
            added->SetDescription(QString::fromUtf8(layer.Description));
        }
        // The layers were changed through the class data and not through the table's records, so
        // the table is marked as changed by hand before the save.
        table->TableData()->WasUpdateC = true;
        Saver->OBJECT_SaveData(*Database, AObject, SaveOptions);
    }
    // An executed query of the objects, in this order.
    static std::unique_ptr<TQClass_QQQuery> QueryOf(std::initializer_list<int> AObjectIDs) {
        auto query = CreateRoot<TQClass_QQQuery>();
        for (int id : AObjectIDs) query->QueryResult()->Objects()->AddLocationObject(Project, id, QString::number(id));
        query->Executed = true;
        return query;
    }
    // The rows of the statement, each "value|value|...", numbers as numbers.
    QStringList Rows(const QString& ASQL) const {
        auto table = CreateRoot<TQClass_Table>();
        // The table starts without columns of its own; the loop below takes their number from the
        // structure as it stands after the read.
        Database->Connection().ReadUnstructuredTableData(ASQL, *table, {});
        QStringList rows;
        for (int r = 0; r < table->RecordCount(); ++r) {
            QStringList values;
            for (int f = 0; f < table->TableStructure()->FieldDefs()->Count(); ++f) {
                const QString value = table->GetRecordFieldData(r, f);
                bool number = false;
                // Converting to a number and back evens out the way the database systems write
                // numbers, so "0.50" and "0.5" both become "0.5". Texts that do not parse, such as
                // "P00001" or an empty value, stay as they are. QString::number keeps six
                // significant digits, so longer numbers would be rounded.
                const double parsed = value.toDouble(&number);
                values << (number ? QString::number(parsed) : value);
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // Ordered by object and layer number, because without an ORDER BY the row order is open and
    // the comparison with one joined string would depend on it.
    QString ExportRows() const {
        return Rows(QStringLiteral("SELECT PRJ_ID,LOCID,RECID,DEPTHFROM,DEPTHTO,GROUNDUNIT,UNITSYMBOL,GEOLDESC FROM ") +
                    Table(QStringLiteral("QUARVO_EXP_GDTAB")) + QStringLiteral(" ORDER BY LOCID,RECID"))
            .join(QLatin1Char('\n'));
    }

    // A publication run over the database with the elements that AFill adds; the element AChosen of the run's copy
    // (when given) gets the target as if the user had chosen it.
    std::unique_ptr<TQClass_PublicationMethodUserConfig>
    RunPublication(const std::function<void(TQClass_PublicationElements&)>& AFill, int AChosen = -1,
                   const QString& ATarget = QString()) {
        // AFill fills a publication that serves only as the template. The method receives it
        // through AssignClass, and the run uses the method's own configuration. AChosen is
        // therefore an index into the elements in the order AFill added them, and -1 leaves the
        // targets alone.
        auto publication = CreateRoot<TQClass_Publication>();
        AFill(*publication->Elements());
        auto method = CreateRoot<TQClass_PublicationMethodUserConfig>();
        method->PublicationConfig()->AssignClass(publication.get());
        // A plain pointer: the fixture keeps the database, which must outlive the returned method.
        method->Database = Database.get();
        method->BeforeCreateUserUI();
        if (AChosen >= 0)
            dynamic_cast<TQClass_PublicationElementSaveData*>(method->PublicationConfig()->Elements()->Element(AChosen))
                ->SetUserFileName(ATarget);
        // An error of the run leaves this helper as an exception, and the unique pointers free the
        // method and the template on the way out.
        method->Execute();
        return method;
    }
    // An SQL element that collects the rows of the statement over the registry.
    static TQClass_PublicationElementSQLExecute* AddSelect(TQClass_PublicationElements& AElements, const QString& ASQL,
                                                           bool AIgnoreErrors = false) {
        auto* sql = AElements.AddClassToCollection<TQClass_PublicationElementSQLExecute>();
        // Makes the statement collect its rows for a later save element.
        sql->SetSelectData(true);
        sql->SQLExecute()->SetIgnoreSQLError(AIgnoreErrors);
        sql->SQLExecute()->TableNames()->AddTable(QStringLiteral("QUARVO_LOC_LOCREG"));
        // The command is tied to no particular provider, so one text serves all the databases the
        // test is run on.
        sql->SQLExecute()->SQLCommands()->AddCommand(TQDO_ProviderType::ProviderType_Unknown, ASQL);
        return sql;
    }
    static TQClass_PublicationElementSaveData* AddSave(TQClass_PublicationElements& AElements, TExportFileFormat AFormat,
                                                       const QString& AFile) {
        auto* save = AElements.AddClassToCollection<TQClass_PublicationElementSaveData>();
        save->SetExportFormat(AFormat);
        // With short names as headers, the first row of the output holds the column names, such as
        // LOCID|LONGNAME.
        save->SetExportHeaderType(TExportHeaderType::meh_Shortname);
        // An empty name leaves the element without a configured file, and the caller then has to
        // supply a target through RunPublication.
        if (!AFile.isEmpty())
            save->ExportFileNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, AFile);
        return save;
    }
    // The objects are released at once; the statements of the publications read their saved
    // registry rows.
    void SaveTwoObjects() {
        NewObject(7, QStringLiteral("Borehole seven"));
        NewObject(8, QStringLiteral("Borehole eight"));
    }

    // Gives a program's output, or a text beginning with "failed: ", so that a comparison fails
    // with the reason in view. waitForFinished is false when the program cannot start or takes
    // more than 30 seconds, and the exit code is then not looked at. Trimming removes the final
    // line break of the output.
    static QString Run(const QString& AProgram, const QStringList& AArguments) {
        QProcess process;
        process.start(AProgram, AArguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // Gives one line for each row, led by the sheet's title, as in "Objects:8|Borehole eight"; an
    // empty cell reads "None". With -c, Python puts the option itself into argv[0], so the file is
    // argv[1].
    static QString WorkbookRows(const QString& AFile) {
        return Run(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"),
                    QStringLiteral("import openpyxl,sys; wb=openpyxl.load_workbook(sys.argv[1]); "
                                   "print('\\n'.join(ws.title+':'+'|'.join(str(c.value) for c in row) "
                                   "for ws in wb.worksheets for row in ws.iter_rows()))"),
                    AFile});
    }
    QString ProjectRow(int AObjectID, const char* AName) const {
        return QStringLiteral("%1|%2").arg(AObjectID).arg(QLatin1String(AName));
    }
};

TEST_P(PublicationRunTest, TwoCollectingStatementsGoToOneWorkbookAndTheCSVElementAfterItWritesNothing) {
    SaveTwoObjects();
    const QString workbook = Dir.path() + QStringLiteral("/out/rows.xlsx");
    const QString csv = Dir.path() + QStringLiteral("/out/rows.csv");
    const QString select = QStringLiteral("SELECT LOCID,LONGNAME FROM QUARVO_LOC_LOCREG WHERE LOCID = ");
    for (const bool failingFirst : {false, true}) {
        SCOPED_TRACE(failingFirst ? "a failing first statement ignored" : "two statements");
        // Both passes write the same file, so the old one is removed first; otherwise the second
        // pass could read the rows of the first.
        QFile::remove(workbook);
        RunPublication([&](TQClass_PublicationElements& AElements) {
            if (failingFirst)
                AddSelect(AElements, QStringLiteral("SELECT NOSUCHCOLUMN FROM QUARVO_LOC_LOCREG"), true);
            else
                AddSelect(AElements, select + QStringLiteral("7"));
            // This statement runs in both passes. In the first its row must join the one already
            // collected, and in the second it must still run after the ignored error.
            AddSelect(AElements, select + QStringLiteral("8"));
            AddSave(AElements, TExportFileFormat::meff_Excel, workbook)
                ->ExportWorksheetNameLocalizeStrings()
                ->SetString(TResourceLanguage::gstr_english, QStringLiteral("Objects"));
            // Placed after the workbook on purpose: by then no collected rows are left for it.
            AddSave(AElements, TExportFileFormat::meff_CSV, csv);
        });
        const QString expected = failingFirst ? QStringLiteral("Objects:LOCID|LONGNAME\nObjects:8|Borehole eight")
                                              : QStringLiteral("Objects:LOCID|LONGNAME\nObjects:7|Borehole seven\n"
                                                               "Objects:8|Borehole eight");
        // Compared in upper case because database systems differ in the case in which they report
        // column names. A difference in case alone therefore goes unnoticed.
        EXPECT_EQ(WorkbookRows(workbook).toUpper(), expected.toUpper());
        EXPECT_FALSE(QFile::exists(csv)) << "the workbook's save freed the collected rows";
    }

    // an error that is not ignored ends the run
    EXPECT_ANY_THROW(RunPublication([&](TQClass_PublicationElements& AElements) {
        // The same bad statement as above, but with errors not ignored: the exception must come
        // before the save element writes its file.
        AddSelect(AElements, QStringLiteral("SELECT NOSUCHCOLUMN FROM QUARVO_LOC_LOCREG"));
        AddSave(AElements, TExportFileFormat::meff_CSV, csv);
    }));
    EXPECT_FALSE(QFile::exists(csv));
}

TEST_P(PublicationRunTest, ADatabaseFileTargetAsksBeforeItReplacesItsTableAndAnAccessFileIsRefused) {
    SaveTwoObjects();
    const QString target = Dir.path() + QStringLiteral("/x.sqlite");
    QStringList asked;
    // Captured by reference, so assigning it later changes what the next question is answered
    // with.
    int answer = mrNo;
    ExecModalHandler = [&](QDialog& ADialog) {
        asked << DialogText(ADialog);
        return answer;
    };
    // The statement is element 0 and the save element is element 1, hence the chosen index 1. The
    // save element has no configured file and takes its target from the user's choice alone.
    const auto run = [&](const QString& AStatement, const QString& ATarget) {
        RunPublication([&](TQClass_PublicationElements& AElements) {
            AddSelect(AElements, AStatement);
            AddSave(AElements, TExportFileFormat::meff_Access, QString());
        }, 1, ATarget);
    };
    const QString select = QStringLiteral("SELECT LOCID,LONGNAME FROM QUARVO_LOC_LOCREG");
    const QStringList args = {target, QStringLiteral("SELECT LOCID||'|'||LONGNAME FROM WELLS ORDER BY LOCID")};
    // The target joins file and table with a bar. The table does not exist yet, so this run must
    // not ask.
    run(select, target + QStringLiteral("|WELLS"));
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(Run(QStringLiteral("sqlite3"), args), QStringLiteral("7|Borehole seven\n8|Borehole eight"));

    run(select + QStringLiteral(" WHERE LOCID = 8"), target + QStringLiteral("|WELLS"));
    // A count of one after two runs means that only the second run asked. The check is fatal
    // because first() needs an entry.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QString(GetText(7650)).replace(QStringLiteral("%s"), QStringLiteral("WELLS")))) << asked.first().toStdString();
    EXPECT_EQ(Run(QStringLiteral("sqlite3"), args), QStringLiteral("7|Borehole seven\n8|Borehole eight"))
        << "No keeps the first table";
    answer = mrYes;
    // Yes must replace the table and not add to it: the new statement finds only object 8, so
    // object 7 has to be gone.
    run(select + QStringLiteral(" WHERE LOCID = 8"), target + QStringLiteral("|WELLS"));
    EXPECT_EQ(Run(QStringLiteral("sqlite3"), args), QStringLiteral("8|Borehole eight"));

    const QString access = Dir.path() + QStringLiteral("/x.mdb");
    // The refusal must come as an error with the provider name in its text, and before a file is
    // created.
    EXPECT_EQ(ErrorText([&] { run(select, access + QStringLiteral("|WELLS")); }).trimmed(),
              QString(GetText(2060)).replace(QStringLiteral("%s"), QStringLiteral("MSAcc")));
    EXPECT_FALSE(QFile::exists(access));
}

TEST_P(PublicationRunTest, GroundDescriptionsGiveOneRowPerLayerAndAFailedObjectKeepsItsRows) {
    auto seven = NewObject(7, QStringLiteral("Borehole seven"));
    // Covers three rules at once: the line break in the description must come out as a single
    // blank, the empty symbol is filled from the unit, and the layers are numbered from 1 within
    // each object.
    SaveLayers(*seven, {{1.5, "S", "", "Sand,\r\nfine"}, {4, "T", "Tm", "Clay"}});
    auto eight = NewObject(8, QStringLiteral("Borehole eight"));
    SaveLayers(*eight, {{2, "G", "Gs", "Gravel"}, {3, "U", "", "Silt"}});
    const auto query = QueryOf({7, 8});
    const QString expected = QStringLiteral("P00001|7|1|0|1.5|S|S|Sand, fine\n"
                                            "P00001|7|2|1.5|4|T|Tm|Clay\n"
                                            "P00001|8|1|0|2|G|Gs|Gravel\n"
                                            "P00001|8|2|2|3|U|U|Silt");
    // The second run must replace the rows of the first: four rows again, not eight.
    for (int run = 1; run <= 2; ++run) {
        CreateRoot<TQClass_QueryMethod_ExportGroundDescriptions>()->Execute(*Database, *query, QStringLiteral("GDTAB"));
        EXPECT_EQ(ExportRows(), expected) << "run " << run;
    }

    // an object of another ground-description structure adds nothing and keeps its rows
    CreateRoot<TQClass_QueryMethod_ExportGroundDescriptions>()->Execute(*Database, *QueryOf({8}),
                                                                        QStringLiteral("OTHERGD"));
    EXPECT_EQ(ExportRows(), expected);

    // the second object's insert fails (two layers of one unit against a unique index): its delete goes back too
    Database->Connection().ExecuteSQL(QStringLiteral("CREATE UNIQUE INDEX QEXPGDUNIT ON ") +
                                      Table(QStringLiteral("QUARVO_EXP_GDTAB")) + QStringLiteral(" (LOCID,GROUNDUNIT)"));
    SaveLayers(*seven, {{1, "S", "", "Sand"}});
    SaveLayers(*eight, {{1, "G", "", "Gravel"}, {2, "G", "", "Gravel"}});
    EXPECT_ANY_THROW(
        CreateRoot<TQClass_QueryMethod_ExportGroundDescriptions>()->Execute(*Database, *query, QStringLiteral("GDTAB")));
    // Each object is exported as a unit of its own. Object 7 shows its new single layer although
    // the call ended with an error, while object 8, whose rows (8, G) clash, still has both old
    // rows with the old bottoms 2 and 3.
    EXPECT_EQ(ExportRows(), QStringLiteral("P00001|7|1|0|1|S|S|Sand\n"
                                           "P00001|8|1|0|2|G|Gs|Gravel\n"
                                           "P00001|8|2|2|3|U|U|Silt"));
}

TEST_P(PublicationRunTest, DataSequencesKeptInBlobsBecomeRowsOnceWhateverTheRuns) {
    auto seven = NewObject(7, QStringLiteral("Borehole seven"));
    TQClass_Table* sequence = seven->DATASEQ_CreateNew(QStringLiteral("Qc"));
    for (const auto& [depth, value] : {std::pair{"0.5", "7"}, std::pair{"1", "9"}}) {
        TQClass_Record* record = sequence->TableData()->AppendRecord(0, true);
        record->SetValue(QStringLiteral("DEPTH"), QLatin1String(depth));
        record->SetValue(QStringLiteral("SNDVALUE"), QLatin1String(value));
    }
    // Runs before the save, so that its changes to the summary table are saved with the object.
    seven->TTABS_UpdateSummaryTable(TCategorieTableType::CatT_DataSequence);
    Saver->OBJECT_SaveData(*Database, *seven, SaveOptions);
    const QString values =
        QStringLiteral("SELECT DEPTH,SNDVALUE FROM ") + Table(QStringLiteral("QUARVO_LOC_SNDVALS")) +
        QStringLiteral(" ORDER BY DEPTH");
    // The starting point has to be empty; otherwise the rows found later could have come from the
    // save and not from the extraction. The check is fatal because the rest would prove nothing.
    ASSERT_EQ(Rows(values), QStringList()) << "the values are kept in the register's blob";
    // The second run meets the rows of the first and must leave two rows, not four.
    for (int run = 1; run <= 2; ++run) {
        CreateRoot<TQClass_QueryMethod_ExtractDataSequences>()->Execute(*Database, *QueryOf({7}));
        EXPECT_EQ(Rows(values), (QStringList{QStringLiteral("0.5|7"), QStringLiteral("1|9")})) << "run " << run;
    }
}

TEST_P(PublicationRunTest, TheCloseDatabaseElementQueuesTheClosingCommand) {
    // The element only puts an entry into a queue, so one database system is enough.
    if (!Sqlite()) GTEST_SKIP() << "no database work";
    TQuarvoObjectCollection queue;
    TQuarvoObjectCollection* const previous = QuarvoStartupMethods;
    // The global pointer is turned to a local queue, so the command can be examined without being
    // carried out and does not mix with entries already waiting.
    QuarvoStartupMethods = &queue;
    RunPublication([](TQClass_PublicationElements& AElements) {
        AElements.AddClassToCollection<TQClass_PublicationElementCloseDatabase>();
    });
    // Restored before the first ASSERT, because a failing one would return at once and leave the
    // global pointer at a queue that no longer exists.
    QuarvoStartupMethods = previous;
    ASSERT_EQ(queue.Count(), 1);
    const auto* entry = dynamic_cast<const TQ3_StartupMethod*>(queue.At(0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->MethodIdent, 81);
    EXPECT_EQ(entry->MethodParam, 0);
}

QUARVO_INSTANTIATE_DATABASES(PublicationRunTest);

// The save element's check: in a run it needs a target unless it appends; a stored publication's configured file
// needs its folder.
TEST(PublicationSaveDataCheckTest, ARunNeedsATargetAndAConfiguredFileItsFolder) {
    // The expected message is put together from two texts, in the form "first: second!".
    const QString noFolder = GetText(10099) + QStringLiteral(": ") + GetText(6114) + QLatin1Char('!');
    struct TCase {
        bool InRun;
        const char* Configured;
        const char* Chosen;
        bool Append;
        QString Message;
    };
    // Inside a run, a missing target is an error, and appending or a chosen file lifts it. Outside
    // a run only the configured name counts: "a.xlsx" has no folder and is refused, "/tmp/a.xlsx"
    // has one, and an empty name is accepted.
    for (const TCase& c : {TCase{true, "", "", false, GetText(6049)}, TCase{true, "", "", true, QString()},
                           TCase{true, "", "/tmp/a.xlsx", false, QString()}, TCase{false, "a.xlsx", "", false, noFolder},
                           TCase{false, "/tmp/a.xlsx", "", false, QString()}, TCase{false, "", "", false, QString()}}) {
        SCOPED_TRACE(std::string(c.Configured) + " / " + c.Chosen);
        auto method = CreateRoot<TQClass_PublicationMethodUserConfig>();
        auto publication = CreateRoot<TQClass_Publication>();
        // The element is told by nothing but its owner whether it belongs to a run: the same
        // element is added either to the method's configuration or to a publication standing
        // alone. Both owners live until the end of the pass.
        TQClass_PublicationElements* elements =
            c.InRun ? method->PublicationConfig()->Elements() : publication->Elements();
        auto* save = elements->AddClassToCollection<TQClass_PublicationElementSaveData>();
        save->SetExcelAppend(c.Append);
        save->ExportFileNameLocalizeStrings()->SetString(TResourceLanguage::gstr_english, QLatin1String(c.Configured));
        save->SetUserFileName(QLatin1String(c.Chosen));
        TTQ_ValidInfo info;
        // The result and the message must agree: valid exactly when no message is expected. The
        // info object is new in each pass, so no text carries over from the case before.
        EXPECT_EQ(save->ClassIsValid(save, info), c.Message.isEmpty());
        EXPECT_EQ(info.ErrorMessage, c.Message);
    }
}

} // namespace
