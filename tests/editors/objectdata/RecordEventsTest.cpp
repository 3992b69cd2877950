// The object data editor's record events: the command line of the external GIS call, and the general-data grid of
// a query in which every row is an object of its own (a new row creates one, posting saves it, cancelling a new row
// or deleting a row deletes it), on each database system of the test servers.
#include "../ServerEditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// PelloxCommand turns a configured command line into a program and an argument list. The cases
// show that quotes keep blanks inside one argument, that placeholders match in any letter case,
// and that an ID or line it cannot accept makes the result false.
TEST(PelloxCommandTest, TheIdsGoIntoSeparateArgumentsAndForeignIdsAreRefused) {
    struct TCase {
        const char* Line;
        const char* ProjectID;
        int ObjectID;
        bool Accepted;
        QStringList Expected; // program first
    };
    // In the second row both placeholders stand in one word, so TST001 and 12 give the single
    // argument "TST001/12". In the third row the folder "/opt/my data/" contains a blank, yet the
    // quoted part stays one program path. The refused rows cover a separator or a blank in the
    // project ID, lower-case letters, a negative object ID and a line of blanks.
    const TCase Cases[] = {
        {"tool --prj *PRJ_ID* --loc *LOC_ID*", "TST001", 7, true, {"tool", "--prj", "TST001", "--loc", "7"}},
        {"tool *prj_id*/*Loc_Id*", "TST001", 12, true, {"tool", "TST001/12"}},
        {"\"$%QUARVOROOT$bin/gis tool\" -x", "TST001", 1, true, {"/opt/my data/bin/gis tool", "-x"}},
        {"tool --prj *PRJ_ID*", "A;B", 7, false, {}},
        {"tool --prj *PRJ_ID*", "TST001 --evil", 7, false, {}},
        {"tool --prj *PRJ_ID*", "tst001", 7, false, {}},
        {"tool --loc *LOC_ID*", "TST001", -1, false, {}},
        {"   ", "TST001", 7, false, {}},
    };
    for (const TCase& Case : Cases) {
        QString Program;
        QStringList Arguments;
        // The root folder is passed with its trailing slash, because the command line writes
        // "bin/gis tool" directly after the root placeholder.
        const bool Accepted = PelloxCommand(QLatin1String(Case.Line), QStringLiteral("/opt/my data/"),
                                            QLatin1String(Case.ProjectID), Case.ObjectID, Program, Arguments);
        EXPECT_EQ(Accepted, Case.Accepted) << Case.Line << " " << Case.ProjectID;
        // A refused line must leave Program empty, so a caller that looks at the program finds
        // nothing to start.
        if (!Case.Accepted) {
            EXPECT_TRUE(Program.isEmpty());
            continue;
        }
        // The program goes in front of the arguments, so one comparison covers both along with
        // their order.
        EXPECT_EQ(QStringList{Program} + Arguments, Case.Expected) << Case.Line;
    }
}

class PelloxCallTest : public EditorTest {};

TEST_F(PelloxCallTest, TheConfiguredProgramGetsTheObjectsIdsAndAnEmptyLineOnlyExplains) {
    // Borehole 2 is opened so that its number can be recognised later as the value after "--loc".
    StartAt(Borehole(2), TMethodIdent::CWT_BASEditor);
    TBAS_EDITOR* Form = Editor();
    ASSERT_NE(Form, nullptr);
    ASSERT_NE(QuarvoConfig, nullptr);
    QString Program;
    QStringList Arguments;
    int Starts = 0;
    // For the length of this test the hook takes the place of the real program start and reports
    // success. It writes to the locals above by reference; being declared after them, it is
    // removed before they go out of scope.
    const ScopedValue Hook(PelloxStartHook, [&](const QString& AProgram, const QStringList& AArguments) {
        ++Starts;
        Program = AProgram;
        Arguments = AArguments;
        return true;
    });
    const TStringList Before = QuarvoConfig->PelloxCommands;
    // The configuration is shared beyond this test, so the guard puts the old commands back even
    // when a failed ASSERT leaves the function early.
    const auto Restore = qScopeGuard([&] { QuarvoConfig->PelloxCommands = Before; });

    // With an empty command line the event must start nothing and show text 1794 instead.
    QuarvoConfig->PelloxCommands.SetValues(QStringLiteral("PelloxShowLocation"), QString());
    Form->Event_PelloxShowLocation();
    EXPECT_EQ(Starts, 0);
    ASSERT_FALSE(Shown.isEmpty());
    EXPECT_TRUE(Shown.last().contains(GetText(1794)));

    // With a command line set, the same event starts the program once: *PRJ_ID* becomes TST001 and
    // *LOC_ID* becomes 2, each as an argument of its own.
    QuarvoConfig->PelloxCommands.SetValues(QStringLiteral("PelloxShowLocation"),
                                           QStringLiteral("tool --prj *PRJ_ID* --loc *LOC_ID*"));
    Form->Event_PelloxShowLocation();
    EXPECT_EQ(Starts, 1);
    EXPECT_EQ(Program, QStringLiteral("tool"));
    EXPECT_EQ(Arguments, (QStringList{"--prj", "TST001", "--loc", "2"}));
}

// The tests compare three views of the same objects: the rows in the database, the editor's object
// cache and the rows of the grid.
class RecordEventsTest : public ServerEditorTest {
protected:
    // Counts the project's objects with its own SQL query, so the number tells what is stored and
    // not what the editor holds in memory. Schema and table prefix come from the connection, since
    // they can differ between the database systems.
    int Objects() const {
        TQDOBASDatabase& Db = Database().Connection();
        QSqlQuery Query(Db.QDO_SqlDatabase());
        Query.prepare(QStringLiteral("SELECT COUNT(*) FROM ") +
                      Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG"))) +
                      QStringLiteral(" WHERE PRJ_ID = ?"));
        Query.addBindValue(EditorProjectID);
        // A gtest ASSERT needs a function that returns void, so this helper reports a failed query
        // by an exception, which also fails the running test.
        if (!Query.exec() || !Query.next()) throw Exception(Query.lastError().text());
        return Query.value(0).toInt();
    }
    // Opens the query's general-data grid and switches to edit mode, which the tests need before
    // they insert or delete rows. The returned reference is valid because a missing editor or grid
    // throws first.
    TBAS_EDITOR& OpenGrid() {
        StartAt(Query(), TMethodIdent::CWT_GeneralDataGrid);
        TBAS_EDITOR* Form = Editor();
        if (!Form || !Form->GenDataGrid()) throw Exception(QStringLiteral("no general-data grid"));
        Form->SetEditMode(true);
        return *Form;
    }
    // The cache count shows whether an object made for a new row is also dropped from memory,
    // which the database count alone would not reveal.
    int Cached(TBAS_EDITOR& AForm) const {
        return AForm.DBData_Object()->QuarvoObjectsCache()->QuarvoObjects()->Count();
    }
};

TEST_P(RecordEventsTest, ANewRowIsAnObjectThatPostingSavesAndCancellingDeletes) {
    TBAS_EDITOR& Form = OpenGrid();
    TQuarvoCxGrid& Grid = *Form.GenDataGrid();
    // The later numbers build on these three objects: 4 after the insert, still 4 after posting, 5
    // after the second insert and 4 again after cancelling.
    ASSERT_EQ(Objects(), 3);
    const int CachedBefore = Cached(Form);

    Grid.InsertRecord();
    ASSERT_NE(Form.NewQuarvoObject(), nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Objects(), 4) << "the insert made the object";
    EXPECT_EQ(Cached(Form), CachedBefore + 1);
    // The pointer is kept because posting resets NewQuarvoObject to null, while the object itself
    // stays in use and is read again below.
    TQClass_QuarvoEditObject* Made = Form.NewQuarvoObject();
    const int MadeID = int(Made->ObjectID());
    // the user types the name into the new row's cell
    TQClass_Record* Row = Grid.FocusedQuarvoRecord();
    ASSERT_NE(Row, nullptr);
    // The row's tag must be the very object the editor made, as this link is what carries cell
    // input to the right object.
    EXPECT_EQ(Row->QuarvoTag, Made);
    const int NameField = Form.SummaryGenDataTable()->TableStructure()->FieldDefs()->FindFieldIndex(QStringLiteral("LONGNAME"));
    ASSERT_TRUE(Grid.QuarvoRootLevelView()->ValidateCellContent(Row, NameField, QStringLiteral("New bore")));
    Grid.PostDataEdit();
    // After posting there is no new object any more, so a later cancel has nothing of this row to
    // delete.
    EXPECT_EQ(Form.NewQuarvoObject(), nullptr);
    EXPECT_EQ(Made->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("New bore"));
    {
        // A separate reader fills a fresh object by its ID, so the name compared here comes from
        // the database and not from the object that was just edited.
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        auto Stored = CreateRuntime<TQClass_QuarvoEditObject>(&Database());
        Reader->OBJECT_LoadData(Database(), *Stored, EditorProjectID, MadeID);
        EXPECT_EQ(Stored->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("New bore"));
    }

    // a second new row that is cancelled takes its object with it
    Grid.InsertRecord();
    ASSERT_NE(Form.NewQuarvoObject(), nullptr);
    EXPECT_EQ(Objects(), 5);
    // Cancelling must remove the second object alone. Both counts return to their values after the
    // first post, so the posted row survives.
    Grid.CancelDataEdit(false);
    EXPECT_EQ(Form.NewQuarvoObject(), nullptr);
    EXPECT_EQ(Objects(), 4);
    EXPECT_EQ(Cached(Form), CachedBefore + 1);
}

TEST_P(RecordEventsTest, AScannedCodeFillsTheNewRowsObject) {
    TBAS_EDITOR& Form = OpenGrid();
    TQuarvoCxGrid& Grid = *Form.GenDataGrid();
    // The structure descriptor of the grid's table leads to the core structure in the shared
    // definitions, whose scan settings decide where a scanned code goes.
    const QString Descriptor = Form.SummaryGenDataTable()->TableStructure()->GetStructureDescriptor();
    TQClass_TableStructure* General = QuarvoObjectTypeDefinitions->FindObjectTypeCoreStructure(Descriptor, 1, false, -1);
    ASSERT_NE(General, nullptr) << Descriptor.toStdString();
    General->GetCodeScanConfig()->SetNewRecordCodeField(QStringLiteral("LONGNAME"));
    General->GetCodeScanConfig()->SetNewRecord(true);
    // The definitions outlive this test, so the switch is turned off again however the test ends.
    const auto Off = qScopeGuard([General] { General->GetCodeScanConfig()->SetNewRecord(false); });
    // The scanned text takes the place of typing: a new row is made, and K-17 ends up in LONGNAME
    // of its new object.
    Grid.QuarvoRootLevelView()->AppendBarCodeRecord(QStringLiteral("K-17"));
    TQClass_QuarvoEditObject* Made = Form.NewQuarvoObject();
    ASSERT_NE(Made, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Made->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")), QStringLiteral("K-17"));
    // The row was not posted, so cancelling it removes the object made for it.
    Grid.CancelDataEdit(false);
}

TEST_P(RecordEventsTest, ARowOfAWriteProtectedProjectIsNotDeleted) {
    TBAS_EDITOR& Form = OpenGrid();
    TQuarvoCxGrid& Grid = *Form.GenDataGrid();
    // The deletion works on the grid's rows, so one is focused first; otherwise a refusal could
    // simply mean that no row was chosen.
    Grid.QuarvoRootLevelView()->SetFocusedQuarvoRecordIndex(0);
    TQClass_ProjectParams* Params = Database().ProjectList()->FindProjectParams(EditorProjectID);
    ASSERT_NE(Params, nullptr);
    // The read-only flag is added with OR, which leaves the project's other options as they were.
    Params->SetPrjOptions(Params->PrjOptions() | PrjOpt_IsReadOnly);
    // Earlier messages are dropped, so the one checked below must come from the deletion.
    Shown.clear();
    EXPECT_FALSE(Form.Event_DeleteObjects(Form.SummaryGenDataTable()));
    ASSERT_FALSE(Shown.isEmpty());
    EXPECT_TRUE(Shown.last().contains(GetText(1516))) << Shown.last().toStdString();
    // A refused deletion must leave both sides alone: three objects in the database and three rows
    // in the table.
    EXPECT_EQ(Objects(), 3);
    EXPECT_EQ(Form.SummaryGenDataTable()->RecordCount(), 3);
}

// The tests of the suite run once per name in the list. The name also becomes the suffix of the
// test, as in "Databases/RecordEventsTest.AScannedCodeFillsTheNewRowsObject/FB", so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Databases, RecordEventsTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
