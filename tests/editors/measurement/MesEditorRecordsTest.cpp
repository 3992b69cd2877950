// Loading and record editing in the measurement editor opened from the real main window: the question before a
// large load, the measuring-point names, records inserted, re-keyed, moved and deleted in the grid and written to
// the project database at once, and the answers the editor gives the formula parser.
#include "editors/measurement/MesEditorFixture.h"

#include "config/TQClass_QuarvoConfig.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/TQClass_MacroParser.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "platform/Types.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_CodeScanConfig.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/grid/QuarvoCxGridModels.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>

namespace quarvo::test {
namespace {

// Adds what the record tests need on top of the borehole fixture: counts taken from the register
// table and access to the records the editor has loaded. Tests compare both sides, since an edit
// must arrive in the database and in memory. It stays a template because MesEditorRecordsTest runs
// on the local SQLite file and MesEditorServerTest on four database systems. The database is asked
// through the program's own connection, so these counts work on each of them.
template <class Base> class MesRecordsFixtureOn : public MesEditorFixtureOn<Base> {
protected:
    // The rows of the register table that the condition selects, counted by the database.
    int CountRegister(const QString& AWhere) {
        TQDOBASDatabase& Db = this->Database().Connection();
        QSqlQuery Query(Db.QDO_SqlDatabase());
        // The connection supplies schema and prefix of the table name, which lets the same
        // statement run on the different servers. The condition is inserted as it stands, so
        // callers quote text values themselves. A failing statement throws with the driver's
        // message instead of giving a count of 0.
        if (!Query.exec(QStringLiteral("SELECT COUNT(*) FROM ") +
                        Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(QStringLiteral("MES_MESREG"))) +
                        QStringLiteral(" WHERE ") + AWhere) ||
            !Query.next())
            throw Exception(Query.lastError().text());
        return Query.value(0).toInt();
    }
    // The loaded GWL records of the editor's active page.
    static TQClass_Table& Loaded(TMES_Editor& AEditor) { return *AEditor.ActiveDBDataType()->LoadedDataTypeTable(); }
    // Finds a record by its depth in the loaded table, whatever order the grid shows. The
    // comparison is exact and the result is null when no record has the value, which callers
    // check.
    static TQClass_Record* RecordOf(TMES_Editor& AEditor, double ADepth) {
        TQClass_Table& Table = Loaded(AEditor);
        const int Field = Table.FindFieldIndex(QStringLiteral("DEPTHW"));
        for (int r = 0; r < Table.RecordCount(); ++r)
            if (Table.GetRecord(r)->GetValueReal(Field) == ADepth) return Table.GetRecord(r);
        return nullptr;
    }
    // Counts across all data types: after AddFilterWell this gives 3 for F1 (two GWL records and
    // one QGW) and 1 for F2.
    int RegisterRows(const QString& AInvID) {
        return CountRegister(QStringLiteral("INVID = '%1'").arg(AInvID));
    }
    // Takes the same steps as the method of this name in the base fixture and hides it, so the
    // tests below call this one.
    TMES_Editor& OpenEditing(TQOM_Elementar& ANode) {
        TMES_Editor& Editor = this->OpenAt(ANode);
        Editor.ToolButton(102)->click();
        QCoreApplication::processEvents();
        if (!Editor.IsInEditMode()) throw Exception(QStringLiteral("no edit mode"));
        return Editor;
    }
};

// Tests on the local SQLite database. They read the results with a second program, so a value that
// lives only in the editor or in an uncommitted transaction does not count as written.
class MesEditorRecordsTest : public MesRecordsFixtureOn<EditorTest> {
protected:
    // What the query gives, read outside the program by the sqlite3 shell (its error text when it fails).
    QString ShellText(const QString& ASelect) const {
        QProcess Shell;
        // The statement is passed as one argument of the list, so its blanks and quotes need no
        // escaping. The sqlite3 program must be found on the search path; when it cannot be
        // started, waitForFinished also returns false and the text below says so.
        Shell.start(QStringLiteral("sqlite3"), {FTempFolder.path() + QStringLiteral("/Site.db"), ASelect});
        if (!Shell.waitForFinished(10000)) return QStringLiteral("sqlite3 did not finish");
        // The error output is appended to the result, so a failed statement yields text that a
        // comparison or a number conversion rejects.
        return QString::fromUtf8(Shell.readAllStandardOutput()).trimmed() +
               QString::fromUtf8(Shell.readAllStandardError());
    }
    // The row count of the query, counted outside the program by the sqlite3 shell.
    int ShellCount(const QString& ASelect) const {
        bool Ok = false;
        const QString Out = ShellText(ASelect);
        const int Count = Out.toInt(&Ok);
        // The failure is recorded here with the shell's text, and the test goes on with -1, a
        // value no count can have.
        if (!Ok) ADD_FAILURE() << "sqlite3: " << Out.toStdString();
        return Ok ? Count : -1;
    }
};

// A threshold of 0 switches the threshold off: 100 points load without a question. With 10, nine
// points pass and ten ask, so the limit itself already asks. The Kolven flag brings a fixed limit
// of six points that holds even with threshold 0; five points pass with either threshold.
TEST(MesLoadConfirmation, AsksFromTheThresholdOrFromSixPointsOnTheNetworkSwitch) {
    struct TCase {
        int Keys;
        int Threshold;
        bool Kolven;
        bool Asks;
    };
    for (const TCase& C : {TCase{100, 0, false, false}, TCase{9, 10, false, false}, TCase{10, 10, false, true},
                           TCase{5, 0, true, false}, TCase{6, 0, true, true}, TCase{9, 0, true, true},
                           TCase{10, 0, true, true}, TCase{5, 10, true, false}})
        EXPECT_EQ(MesLoadNeedsConfirmation(C.Keys, C.Threshold, C.Kolven), C.Asks)
            << C.Keys << " keys, threshold " << C.Threshold << ", switch " << C.Kolven;
}

// The line is key, name and name again, separated by tabs. A tab or line break inside the name
// would split the line in the wrong place, so each such character becomes one blank: "a", tab,
// "b", CR, LF, "c" turns into "a b  c" with two blanks before the c.
TEST(MeasuringPointLine, KeepsOneLinePerPointWhateverTheNameHolds) {
    EXPECT_EQ(MeasuringPointLine(QStringLiteral("K1"), QStringLiteral("GWM 1")), QStringLiteral("K1\tGWM 1\tGWM 1"));
    EXPECT_EQ(MeasuringPointLine(QStringLiteral("K1"), QStringLiteral("a\tb\r\nc")),
              QStringLiteral("K1\ta b  c\ta b  c"));
}

TEST_F(MesEditorRecordsTest, DecliningTheQuestionLoadsNothingAndShowsWhy) {
    AddFilterWell();
    // F1 is a single measuring point, so a threshold of 1 is reached by opening it.
    QuarvoConfig->GetConfigDatabase()->QueryMesEditCount = 1;
    int Asked = 0;
    // Set before the editor is opened, because the question comes up during OpenAt. Only dialogs
    // with the question's text for one point are counted, but any dialog is answered with No.
    ExecModalHandler = [&](QDialog& Dialog) {
        if (DialogText(Dialog).contains(Format(GetText(7220), {1}))) ++Asked;
        return mrNo;
    };
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Editor.EditGrid(), nullptr);
    EXPECT_EQ(Editor.ActivePage()->HintPanel->Caption(), GetText(7317));
    // Either there is no data type on the page or it is there unloaded; both mean that the refusal
    // was respected.
    EXPECT_FALSE(Editor.ActiveDBDataType() && Editor.ActiveDBDataType()->StateLoaded);
    EXPECT_FALSE(Editor.ToolButton(1076)->isEnabled()) << "nothing shown to load again";

    // below the threshold nothing is asked
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
    // One point now lies below the limit of 2. The editor was closed before, so OpenAt goes
    // through the loading again; the handler is still in place and would count a question.
    QuarvoConfig->GetConfigDatabase()->QueryMesEditCount = 2;
    Asked = 0;
    TMES_Editor& Again = OpenAt(FilterNode(0));
    EXPECT_EQ(Asked, 0);
    EXPECT_NE(Again.EditGrid(), nullptr);
    // The configuration is reached through a global pointer, so the threshold goes back to 0, with
    // which no number of points asks.
    QuarvoConfig->GetConfigDatabase()->QueryMesEditCount = 0;
}

// Follows one insert from the grid to the database file: the editor supplies point and type, the
// test fills in name, depth and date, Post writes the record, and the shell counts the rows.
TEST_F(MesEditorRecordsTest, AnInsertedRecordIsWrittenAtOnceAndShownUnderThePointsName) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    const QString Name = Editor.MeasuringPointText(Filters[0]);
    EXPECT_FALSE(Name.isEmpty());
    EXPECT_NE(Name, Filters[0]);
    const int Before = ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG"));
    // AddFilterWell wrote three GWL records and one QGW record, each with a row in the register.
    ASSERT_GE(Before, 4);

    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    TQClass_Record* Record = View.AppendRecord();
    ASSERT_NE(Record, nullptr);
    // Key and investigation type come from the node the editor was opened at; the test has not set
    // them.
    EXPECT_EQ(Record->GetValue(0), Filters[0]);
    EXPECT_EQ(Record->GetValue(1), QStringLiteral("FIL"));
    Record->SetValue(3, QStringLiteral("Reading 9"));
    Record->SetValueReal(Record->FindFieldIndex(QStringLiteral("DEPTHW")), 4.25);
    const int DateField = Record->FindFieldIndex(QStringLiteral("SMPDATE"));
    // The date field may be a time stamp or a plain date, and each has its own setter. For a
    // stamp, 0.5 of a day makes it noon.
    if (Record->HasFieldDef(DateField)->IsTimeStampField())
        Record->SetValueTimeStamp(DateField, EncodeDate(2025, 5, 1) + 0.5);
    else
        Record->SetValueDate(DateField, EncodeDate(2025, 5, 1));
    // The values were set in the record directly, past the cell editors, so the view has to be
    // told that there is something to post.
    View.MarkModified();
    try {
        View.Post();
    } catch (const EAbort&) {
        // The abort says little by itself; the reason and the field in question are taken from the
        // view's validation info.
        FAIL() << View.ValidInfo().ErrorMessage.toStdString() << " field " << View.ValidInfo().InFieldIndex;
    }
    // The test left the sample id empty, so a value here was assigned in the course of the post.
    // It is the key for the two lookups that follow.
    const QString SampleId = Record->GetValue(2);
    ASSERT_FALSE(SampleId.isEmpty());
    EXPECT_EQ(ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG")), Before + 1);
    EXPECT_EQ(ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE SMPID = %1 AND INVID = '%2'")
                             .arg(SampleId, Filters[0])),
              1);
    // the value rows of the data type, in whichever data model it is kept
    const bool Small = ShellCount(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'QUARVO_MES_GWLTAB01'")) == 1;
    const int Values = ShellCount(QStringLiteral("SELECT COUNT(*) FROM ") +
                                  (Small ? QStringLiteral("QUARVO_MES_GWLTAB01") : QStringLiteral("QUARVO_MES_GWLVAL01")) +
                                  QStringLiteral(" WHERE SMPID = ") + SampleId);
    // At least one row is asked for rather than an exact number, because the two tables need not
    // hold the same number of rows for one sample.
    EXPECT_GE(Values, 1);
    // the status bar names the point through "%IMDIID"
    Editor.ShowRecordStatus(Record, 0);
    // The panel text starts with a blank before the name.
    EXPECT_EQ(Editor.StatusPanelText(1), QLatin1Char(' ') + Name);
    Editor.ToolButton(102)->click();
}

// Two edits of the same record: a depth that is typed and cancelled, then a name that is saved.
// The save must write the new name and leave the depth at 2.5, so the cancelled 9.75 may not
// remain among the pending changes.
TEST_F(MesEditorRecordsTest, AValueTypedAndCancelledIsNotWrittenByTheRecordsNextSave) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    TQClass_Record* Record = RecordOf(Editor, 2.5);
    ASSERT_NE(Record, nullptr);
    const QString SampleId = Record->GetValue(2);
    int Row = -1;
    // The loaded table and the grid can differ in order, so the row is found by comparing the
    // record pointers.
    for (int r = 0; r < View.ViewModel()->rowCount(); ++r)
        if (View.RecordOfViewRow(r) == Record) Row = r;
    ASSERT_GE(Row, 0);
    // Types the text into the record's cell of the field and closes the editor with Enter.
    const auto TypeInto = [&](const QString& AField, const QString& AText) {
        const QModelIndex Cell = View.ViewModel()->index(Row, View.ColumnByFieldName(AField));
        View.MainView()->setCurrentIndex(Cell);
        View.MainView()->edit(Cell);
        // The open editor is looked up by its cell instead of by the focus, so this way of typing
        // does not depend on the window being active.
        auto* Edit = qobject_cast<QLineEdit*>(View.MainView()->indexWidget(Cell));
        ASSERT_NE(Edit, nullptr) << AField.toStdString();
        Edit->selectAll();
        QTest::keyClick(Edit, Qt::Key_Delete);
        QTest::keyClicks(Edit, AText);
        QTest::keyClick(Edit, Qt::Key_Return);
    };
    TypeInto(QStringLiteral("DEPTHW"), QStringLiteral("9.75"));
    ASSERT_EQ(Record->GetValueReal(Record->FindFieldIndex(QStringLiteral("DEPTHW"))), 9.75);
    // The key goes to the view and not to the closed cell editor, so it cancels the record's whole
    // edit. The loaded record must show 2.5 again at once.
    QTest::keyClick(View.MainView(), Qt::Key_Escape);
    EXPECT_EQ(Record->GetValueReal(Record->FindFieldIndex(QStringLiteral("DEPTHW"))), 2.5);
    // The next edit of the record is saved with the depth it had before the cancelled one.
    TypeInto(QStringLiteral("SMPNAME"), QStringLiteral("Reading 7"));
    // Return on the view itself, with no cell editor open, posts the record; the state checked
    // next is Browse.
    QTest::keyClick(View.MainView(), Qt::Key_Return);
    EXPECT_EQ(View.EditState(), TQuarvoCxEditState::cxes_Browse);
    EXPECT_EQ(ShellText(QStringLiteral("SELECT SMPNAME FROM QUARVO_MES_MESREG WHERE SMPID = ") + SampleId),
              QStringLiteral("Reading 7"));
    // Read from the table where the depth is stored, as the loaded record alone would not show
    // what the save wrote.
    EXPECT_EQ(ShellText(QStringLiteral("SELECT DEPTHW FROM QUARVO_MES_GWLTAB01 WHERE SMPID = ") + SampleId),
              QStringLiteral("2.5"));
    Editor.ToolButton(102)->click();
}

// Opened at the query node, the editor shows the records of both screens: two of F1 and one of F2.
// The record keeps the key in field 0, while the grid's column shows the point's name; a change
// that put the name into the record would break its link to the screen.
TEST_F(MesEditorRecordsTest, OnSeveralPointsTheKeyColumnShowsThePointsNames) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(*FilterQuery);
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    const int Column = View.ColumnByFieldName(QStringLiteral("INVID"));
    ASSERT_GE(Column, 0);
    const QAbstractItemModel& Shown = *View.MainView()->model();
    ASSERT_EQ(Shown.rowCount(), 3);
    for (int Row = 0; Row < Shown.rowCount(); ++Row) {
        const QString Key = View.RecordOfViewRow(Row)->GetValue(0);
        const QString Name = Editor.MeasuringPointText(Key);
        EXPECT_FALSE(Name.isEmpty()) << Key.toStdString();
        EXPECT_NE(Name, Key);
        EXPECT_EQ(Shown.index(Row, Column).data().toString(), Name);
    }
}

// Runs four combinations of record default and fast input against the last record of the grid.
// Defaults 2 and 3 take over its sample name and 0 does not; with fast input the time moves on by
// the time span of one day. The depth gets the default of its field in all four, never the last
// depth by way of the options.
TEST_F(MesEditorRecordsTest, ANewRecordTakesTheDefaultsOfItsViewOptions) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    TQClass_MesEdit_DatTypOptions& Options = *Editor.FocusedViewOptions();
    Options.TimeSpanDay = 1;
    const int Depth = Loaded(Editor).FindFieldIndex(QStringLiteral("DEPTHW"));
    const QString DepthDefault = Loaded(Editor).TableStructure()->GetFieldDefs()->FieldDef(Depth)->Field_Def();
    // Date and time are kept in fields 4 and 5; added up they give one number in days, which can
    // be compared across midnight.
    const auto Stamp = [](const TQClass_Record& ARecord) { return ARecord.GetValueDate(4) + ARecord.GetValueTime(5); };
    struct TCase {
        qint16 Default;
        bool Fast;
        bool CopiesValue;
        bool Advances;
    };
    for (const TCase& C : {TCase{2, true, true, true}, TCase{0, true, false, true}, TCase{2, false, true, false},
                           TCase{3, false, true, false}}) {
        Options.SetRecordDefault(C.Default);
        Options.SetFastInput(C.Fast);
        // Counted anew for each case, so that Last is the bottom row at that moment, before the
        // new record is appended.
        const int Rows = View.MainView()->model()->rowCount();
        const TQClass_Record& Last = *View.RecordOfViewRow(Rows - 1);
        const double LastStamp = Stamp(Last);
        TQClass_Record* New = View.AppendRecord();
        ASSERT_NE(New, nullptr);
        const std::string Case = "default " + std::to_string(C.Default) + ", fast " + std::to_string(C.Fast);
        // the sample fields of the last record; its parameters only as far as their defaults keep the last value
        EXPECT_EQ(New->GetValue(3) == Last.GetValue(3), C.CopiesValue) << Case;
        EXPECT_EQ(New->GetValue(Depth), DepthDefault) << Case;
        // No sample id may be taken over: a new record that carried one would point at an existing
        // sample.
        EXPECT_TRUE(New->GetValue(2).isEmpty()) << Case;
        EXPECT_EQ(New->GetValue(0), Filters[0]) << Case;
        if (C.Advances) {
            // The tolerance of 1e-6 days is less than a tenth of a second; it absorbs rounding in
            // the sum of date and time. Cases without fast input make no statement about the time.
            EXPECT_NEAR(Stamp(*New), LastStamp + 1, 1e-6) << Case;
        }
        // The new record is abandoned, so nothing is written and the next case can append again.
        View.Cancel();
    }
}

// The actions are lines of a flag and a data type, and running them copies the given record into
// the named types. The register must grow by one row in total, and that row must be the QGW copy.
TEST_F(MesEditorRecordsTest, AFormulaActionCopiesTheRecordIntoAnotherKnownDataTypeOnce) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Record* Record = RecordOf(Editor, 2.5);
    ASSERT_NE(Record, nullptr);
    const int Before = ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG"));
    const QString Copies =
        QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG WHERE DAT_TYPE = 'QGW' AND INVID = '%1' AND SMPNAME = '%2'")
            .arg(Filters[0], Record->GetValue(3));
    // This is already 1 and not 0: the QGW record from AddFilterWell is also called "Reading 1"
    // and also belongs to F1. The copy raises it to 2, hence the comparison with the earlier
    // count.
    const int CopiesBefore = ShellCount(Copies);
    TStringList& Actions = Editor.DBData_Measurements()->FormulaActions();
    // One of the four lines leads to a copy. "1|gwl" names the record's own type in other letter
    // case, "1|NOPE" an unknown type, and "0|QGW" has its flag off, so just "1|QGW" remains.
    for (const char* Line : {"1|gwl", "1|NOPE", "0|QGW", "1|QGW"}) Actions.Add(QLatin1String(Line));
    Editor.ExecuteFormulaActions(*Editor.ActivePage()->DataType, *Record);
    // The list is emptied by the run; otherwise the next run would make the same copies again.
    EXPECT_EQ(Actions.Count(), 0);
    EXPECT_EQ(ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG")), Before + 1);
    EXPECT_EQ(ShellCount(Copies), CopiesBefore + 1);
}

// A variable of type 20 under the object type's own descriptor supplies the names of the points.
// $LONGNAME$ is replaced by the borehole's field, so both screens come out as "Screen of GWM 1".
// Names have to stay distinguishable, and the second one gets its key in brackets.
TEST_F(MesEditorRecordsTest, OnAnObjectWithANameVariableItsPointsAreNamedByTheVariable) {
    AddFilterWell();
    TQClass_ObjectTypeVars* Vars = Database().ObjectTypeDefinitions()->FindObjectTypeVars(QStringLiteral("QVBORE"));
    ASSERT_NE(Vars, nullptr);
    auto* Name = Vars->AddClassToCollection<TQClass_ObjectTypeVar>();
    Name->SetDescriptor(QStringLiteral("QVBORE"));
    Name->SetVarType(20);
    Name->SetObjectTypeVarValue(QStringLiteral("Screen of $LONGNAME$"));
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    // The borehole was written straight to the database, so the query is refreshed before its node
    // is looked up.
    Query().Refresh(true, false);
    TQOMDB_Object* Well = Query().GetLocationNode(EditorProjectID, WellNumber);
    ASSERT_NE(Well, nullptr);
    // The editor was opened at a single filter; this moves it to the borehole, from where the
    // investigation type is chosen in the box.
    Editor.TreeViewChange(Well);
    QStringList Entries;
    for (int i = 0; i < Editor.CmBInvTypes()->count(); ++i) Entries << Editor.CmBInvTypes()->itemText(i);
    // A text that is not in the box gives -1 and clears the choice.
    Editor.CmBInvTypes()->setCurrentIndex(int(Entries.indexOf(QStringLiteral("Well screen"))));
    QCoreApplication::processEvents();
    // The page is asked for in lower case although the type is called GWL.
    Editor.EditorPages()->setCurrentIndex(Editor.FindPageIndex(QStringLiteral("gwl")));
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    // both screens get the variable's text; the second a name already used, so its key follows
    EXPECT_EQ(Editor.MeasuringPointText(Filters[0]), QStringLiteral("Screen of GWM 1"));
    EXPECT_EQ(Editor.MeasuringPointText(Filters[1]),
              QStringLiteral("Screen of GWM 1 [") + Filters[1] + QLatin1Char(']'));
}

// Items of the measuring point in a name variable's text (here the key, system variable 54) name each point by
// its own key; a change of the unit system names the points afresh (here after the borehole was renamed).
TEST_F(MesEditorRecordsTest, ANameVariableNamesEachPointForItsOwnKeyAndAfreshForANewUnitSystem) {
    AddFilterWell();
    TQClass_ObjectTypeVars* Vars = Database().ObjectTypeDefinitions()->FindObjectTypeVars(QStringLiteral("QVBORE"));
    ASSERT_NE(Vars, nullptr);
    // Two variables work together: SCRKEY stands for system variable 54, and the name text refers
    // to it as $%SCRKEY$, with a percent sign, while the plain $LONGNAME$ is a field of the
    // object.
    auto* Key = Vars->AddClassToCollection<TQClass_ObjectTypeVar>();
    Key->SetDescriptor(QStringLiteral("SCRKEY"));
    Key->SetVarType(1);
    Key->SetObjectTypeVarValue(QStringLiteral("54"));
    auto* Name = Vars->AddClassToCollection<TQClass_ObjectTypeVar>();
    Name->SetDescriptor(QStringLiteral("QVBORE"));
    Name->SetVarType(20);
    Name->SetObjectTypeVarValue(QStringLiteral("$LONGNAME$ $%SCRKEY$"));
    Query().Refresh(true, false);
    TQOMDB_Object* Well = Query().GetLocationNode(EditorProjectID, WellNumber);
    ASSERT_NE(Well, nullptr);
    TMES_Editor& Editor = OpenAt(*Well);
    Editor.CmBInvTypes()->setCurrentIndex(Editor.CmBInvTypes()->findText(QStringLiteral("Well screen")));
    QCoreApplication::processEvents();
    ASSERT_NE(Editor.ActiveDBDataType(), nullptr);
    // The texts differ through the key, so no bracketed addition follows, unlike with a text that
    // is the same for both screens.
    EXPECT_EQ(Editor.MeasuringPointText(Filters[0]), QStringLiteral("GWM 1 ") + Filters[0]);
    EXPECT_EQ(Editor.MeasuringPointText(Filters[1]), QStringLiteral("GWM 1 ") + Filters[1]);

    // The borehole is renamed through a writer and an object of its own, so the editor hears
    // nothing of it. Names it has already formed would stay "GWM 1" until something makes it form
    // them again.
    auto Writer = CreateRoot<TQClass_DBData_Object>();
    auto Object = TQClass_QuarvoObject::Database_Create(&Database());
    Writer->OBJECT_LoadData(Database(), *Object, EditorProjectID, WellNumber);
    Object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("GWM 2"), true);
    Writer->OBJECT_SaveData(Database(), *Object, {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    // The only call between the rename and the check; the new name proves that it drops the names
    // formed before.
    Editor.UnitSystemChanged();
    EXPECT_EQ(Editor.MeasuringPointText(Filters[0]), QStringLiteral("GWM 2 ") + Filters[0]);
}

// On an object whose records lie at the object itself (an investigation type of the object register), a new record
// belongs to the object: it takes the object's key.
TEST_F(MesEditorRecordsTest, ANewRecordAtAnObjectOfTheObjectRegisterTakesTheObjectsKey) {
    AddFilterWell();
    TQClass_MeasurementInvTypes& Types = *Database().MeasurementDescription()->InvTypes();
    // The investigation type BRG is first added to the database's description and then given the
    // data type GWL. Both are needed: the type for the entry in the box, the data type for a page
    // on which a record can be inserted.
    TStringList Boreholes;
    Boreholes.Add(QStringLiteral("BRG"));
    Types.AddPossibleInvTypes(Boreholes);
    ASSERT_NE(Types.FindInvType(QStringLiteral("BRG")), nullptr);
    Types.FindInvType(QStringLiteral("BRG"))->DataTypes()->AddString(QStringLiteral("GWL"));
    Query().Refresh(true, false);
    TQOMDB_Object* Well = Query().GetLocationNode(EditorProjectID, WellNumber);
    ASSERT_NE(Well, nullptr);
    TMES_Editor& Editor = OpenAt(*Well);
    const int Borehole = Editor.CmBInvTypes()->findText(QStringLiteral("Borehole"));
    ASSERT_GE(Borehole, 0);
    Editor.CmBInvTypes()->setCurrentIndex(Borehole);
    QCoreApplication::processEvents();
    ASSERT_NE(Editor.EditGrid(), nullptr);
    // With BRG the borehole itself is the one measuring point, although it has two screens. That
    // makes the key of a new record unambiguous.
    ASSERT_FALSE(Editor.ShowsSeveralMeasuringPoints());
    QTest::mouseClick(Editor.ToolButton(102), Qt::LeftButton);
    ASSERT_TRUE(Editor.IsInEditMode());
    // Button 122 inserts a record, which then has the focus. The test goes through the buttons
    // here instead of calling the view's AppendRecord.
    QTest::mouseClick(Editor.ToolButton(122), Qt::LeftButton);
    TQClass_Record* Record = Editor.EditGrid()->FocusedQuarvoRecord();
    ASSERT_NE(Record, nullptr);
    // The key is that of the borehole's node and not one of the screen keys in Filters.
    EXPECT_EQ(Record->GetValue(0), Well->INV_ID());
    EXPECT_EQ(Record->GetValue(1), QStringLiteral("BRG"));
    // The record has served its purpose and is dropped before it is written.
    Editor.EditGrid()->QuarvoRootLevelView()->Cancel();
}

TEST_F(MesEditorRecordsTest, AnInsertWithoutMeasuringPointWritesNothing) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    const int Before = ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG"));
    // Appended to the loaded table directly, past the view, so nobody fills in the point's key.
    // This is how a record without a measuring point reaches the post handler.
    TQClass_Record* Record = Loaded(Editor).AppendRecord();
    try {
        Editor.RArid_OnRecordPost(&Loaded(Editor), Record, TQuarvoRecord_PostType::RecordPost_Insert);
        ADD_FAILURE() << "no error";
    } catch (const Exception& E) {
        // The code in the message tells this refusal from any other exception that the post might
        // throw.
        EXPECT_TRUE(E.Message.contains(QStringLiteral("Internal Error: 515A/040512")));
    }
    // The check has to come before the first write, so the register count must be the same as
    // before the attempt.
    EXPECT_EQ(ShellCount(QStringLiteral("SELECT COUNT(*) FROM QUARVO_MES_MESREG")), Before);
}

// Calls the handler in two edit modes: tmemNoQOMSmpid refuses the insert and tmemQOMInvid allows
// it. Allow starts with the opposite of the expected answer each time, so the test fails if the
// handler leaves it untouched.
TEST_F(MesEditorRecordsTest, InsertingIsRefusedInParameterModeAndOnASelection) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    bool Allow = true;
    Editor.MesEditMode = TMES_EditMode::tmemNoQOMSmpid;
    Editor.RArid_OnBeforeInsertRecord(&Loaded(Editor), nullptr, Allow);
    EXPECT_FALSE(Allow);
    Editor.MesEditMode = TMES_EditMode::tmemQOMInvid;
    Allow = false;
    Editor.RArid_OnBeforeInsertRecord(&Loaded(Editor), nullptr, Allow);
    EXPECT_TRUE(Allow);
}

TEST_F(MesEditorRecordsTest, ColourRulesAndTheComparisonListColourTheValueCells) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    TQClass_Record* High = RecordOf(Editor, 2.75);
    TQClass_Record* Low = RecordOf(Editor, 2.5);
    ASSERT_TRUE(High && Low);
    const int Depth = Loaded(Editor).FindFieldIndex(QStringLiteral("DEPTHW"));
    TQClass_FieldDef* DepthField = Loaded(Editor).TableStructure()->GetFieldDefs()->FieldDef(Depth);
    ASSERT_TRUE(Editor.FocusedViewOptions());
    auto Rules = CreateRoot<TQClass_StringList>();
    // The rule consists of a colour, a condition and, after the @, the style: above 2.6 the text
    // is red and bold.
    Rules->AddString(QStringLiteral("red;DEPTHW>2.6@B"));
    Editor.FocusedViewOptions()->SetColorList(Rules.get());
    // the installed unit catalogue knows the metre
    auto* Metres = QuarvoUnitSystem->UnitGroups()->AddClassToCollection<TQClass_QUnitSystem_UnitsGroup>();
    Metres->Units()->AddClassToCollection<TQClass_QUnitSystem_Unit>()->SymbolLocalizeStrings()->SetString(
        TResourceLanguage::gstr_german, DepthField->Field_Unit());
    // The dictionary is built from the groups, so it has to be built again after the unit has been
    // added.
    QuarvoUnitSystem->BuildSymbolDictionary();
    auto Group = CreateRoot<TQClass_CompListGroup>();
    auto* List = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
    auto* Limit = List->CompListFields()->AddClassToCollection<TQClass_CompListField>();
    Limit->SetFieldName(QStringLiteral("DEPTHW"));
    Limit->SetFieldUnitSymbol(DepthField->Field_Unit());
    // The limit carries the same unit as the field, so 2.75 is compared with 2.7 without a
    // conversion changing the numbers.
    Limit->SetValue(2.7);
    Editor.CompListGroup = Group.get();
    Editor.CompList = List;
    struct TCell {
        TColor Background;
        TColor Text;
        bool Bold;
    };
    // Starts from a white cell with black plain text in each call and lets the grid's handler
    // change it. What comes back unchanged was touched by no rule.
    const auto Draw = [&](TQClass_Record* ARecord) {
        TCell Cell{RGBColor(255, 255, 255), RGBColor(0, 0, 0), false};
        QString Font;
        TQuarvoCxFontStyles Style;
        Editor.EditGrid()->QGrid_OnCellDrawOptions(&View, ARecord, DepthField, Depth, false, Cell.Background, Cell.Text,
                                                   Font, Style);
        Cell.Bold = Style.Contains(TQuarvoCxFontStyle::fsBold);
        return Cell;
    };
    // the comparison colour only while its box is ticked
    EXPECT_EQ(Draw(High).Background, RGBColor(255, 255, 255));
    EXPECT_EQ(Draw(High).Text, RGBColor(255, 0, 0));
    EXPECT_TRUE(Draw(High).Bold);
    Editor.CompListGrid = true;
    EXPECT_EQ(Draw(High).Background, RGBColor(255, 199, 206));
    const TCell Plain = Draw(Low);
    EXPECT_EQ(Plain.Background, RGBColor(255, 255, 255));
    EXPECT_EQ(Plain.Text, RGBColor(0, 0, 0));
    EXPECT_FALSE(Plain.Bold);
    // The editor outlives this test body, whereas Group is a local object. The two pointers are
    // cleared so that the editor does not draw with a list that is gone.
    Editor.CompListGroup = nullptr;
    Editor.CompList = nullptr;
}

// Checks the background in layers: the colour of a formula target, the colour of the work status
// above it, and the selection colour, which a formula leaves alone. The whole check runs once for
// each of three user rights, because just two of them show the work status.
TEST_F(MesEditorRecordsTest, LaboratoryWorkStatusAndFormulaTargetsColourTheCellBackground) {
    // Changed in the system description before AddFilterWell, as that passes this data type on to
    // the database.
    TQClass_MeasurementDataType& System = *QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(QStringLiteral("GWL"));
    // the depth is measured by the laboratory LAB1, so that a laboratory user sees it
    System.MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("DEPTHW"))->SetField_Lab(QStringLiteral("LAB1"));
    AddFilterWell();
    // The formula is there from the start and is switched on and off within the loop, so one setup
    // serves the checks with and without it.
    auto* Formula = System.CalcFormulas()->AddClassToCollection<TQClass_CalcFormula>();
    Formula->SetDestination(QStringLiteral("DEPTHW"));
    const TColor White = RGBColor(255, 255, 255);
    const TColor Selected = RGBColor(216, 220, 237);
    // The background of the record's depth cell with the value's work status, as the grid asks for it.
    const auto Draw = [&](TMES_Editor& AEditor, const char* AStatus, bool AAlternate, TColor ABackground) {
        TQClass_Record* Record = RecordOf(AEditor, 2.5);
        if (!Record) throw Exception(QStringLiteral("no record at 2.5"));
        const int Depth = Loaded(AEditor).FindFieldIndex(QStringLiteral("DEPTHW"));
        Record->GetValueExtWrite(Depth)->SetMesCond(QLatin1String(AStatus));
        TColor Text = RGBColor(0, 0, 0);
        QString Font;
        TQuarvoCxFontStyles Style;
        AEditor.EditGrid()->QGrid_OnCellDrawOptions(AEditor.EditGrid()->QuarvoRootLevelView(), Record,
                                                    Loaded(AEditor).TableStructure()->GetFieldDefs()->FieldDef(Depth),
                                                    Depth, AAlternate, ABackground, Text, Font, Style);
        return ABackground;
    };
    struct TRight {
        const char* Name;
        qint32 Typ;
        const char* Val;
    };
    // The laboratory parameters, the right to configure laboratory samples, and a right of neither kind.
    for (const TRight& Right : {TRight{"sample configuration", 4, "34"}, TRight{"no laboratory", 4, "35"},
                                TRight{"laboratory parameters", 10, "LAB1"}}) {
        SCOPED_TRACE(Right.Name);
        // The list is emptied first, so each round runs with exactly one right.
        Database().UserRights()->FreeAll();
        auto* Entry = Database().UserRights()->AddClassToCollection<TQClass_UserRight>();
        Entry->SetTyp(Right.Typ);
        Entry->SetVal(QLatin1String(Right.Val));
        QStringList Shown;
        // The editor should open without a message; the dialog texts are collected to show them if
        // one comes up after all.
        ExecModalHandler = [&](QDialog& Dialog) {
            Shown << DialogText(Dialog);
            return mrCancel;
        };
        TMES_Editor& Editor = OpenAt(FilterNode(0));
        EXPECT_TRUE(Shown.isEmpty()) << Shown.join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(Editor.EditGrid(), nullptr);
        // True for type 10 with LAB1 and for type 4 with the value 34. The right with 35 is the
        // counter-check: same type, but the status colours must not appear.
        const bool Laboratory = Right.Typ == 10 || QLatin1String(Right.Val) == QLatin1String("34");
        // Off during the status checks, so any colour seen there comes from the status. Status 1
        // and 4 have none and stay white for all rights.
        Formula->SetActive(false);
        struct TStatus {
            const char* Status;
            TColor Background;
        };
        for (const TStatus& Status : {TStatus{"1", White}, TStatus{"2", RGBColor(250, 255, 210)},
                                      TStatus{"3", RGBColor(230, 255, 230)}, TStatus{"4", White},
                                      TStatus{"5", RGBColor(210, 210, 255)}})
            EXPECT_EQ(Draw(Editor, Status.Status, false, White), Laboratory ? Status.Background : White)
                << "status " << Status.Status;
        Formula->SetActive(true);
        EXPECT_EQ(Draw(Editor, "1", true, White), RGBColor(226, 237, 245)) << "a formula target in an alternate row";
        EXPECT_EQ(Draw(Editor, "1", false, White), RGBColor(242, 248, 251));
        EXPECT_EQ(Draw(Editor, "1", false, Selected), Selected) << "the selected record keeps its colour";
        // With the formula active, status 3 still gives its green when the right shows it. Without
        // that right the formula's colour remains.
        EXPECT_EQ(Draw(Editor, "3", false, White), Laboratory ? RGBColor(230, 255, 230) : RGBColor(242, 248, 251))
            << "the work status comes after the formula";
        // The editor must be gone before the next round, so that OpenAt creates it anew under the
        // next right. Closing alone does not free the form; the events are run and the released
        // forms deleted.
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_MESEditor);
        QCoreApplication::processEvents();
        FreeReleasedForms();
    }
}

// The user agrees to delete a master record, but one of its detail records is write-protected.
// Nothing may be deleted then, neither the master nor the detail, and the user is told why.
TEST_F(MesEditorRecordsTest, AWriteProtectedDetailRecordStopsTheDeleteOfItsMaster) {
    // GWL with the detail data type GWS in one group, in the system description and so in the database
    TQClass_MeasurementDataType& System = *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"));
    auto* Group = System.MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
    Group->SetName(QStringLiteral("Details"));
    // The detail type needs a parameter group with at least one field, and the field names that
    // group as its own. All of this is built before AddFilterWell passes GWL on to the database.
    auto* Sub = Group->MeasurementDataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
    Sub->SetDescriptor(QStringLiteral("GWS"));
    Sub->SetDisplayName(QStringLiteral("GWS values"));
    auto* Parameters = Sub->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    Parameters->SetDescriptor(QStringLiteral("G1"));
    TQClass_FieldDef* Level = Parameters->ParamDefs()->AddField(QStringLiteral("LEVEL"), QStringLiteral("N"), 10, 2);
    Level->SetField_Grp(QStringLiteral("G1"));
    Level->SetField_Cnt(1);
    Level->SetParam_ID(1);
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Record* Master = RecordOf(Editor, 2.5);
    ASSERT_NE(Master, nullptr);
    TQClass_DBData_DataType* Details = Editor.DBData_Measurements()->DBData_DataTypes()->FindMesdataDataType(QStringLiteral("GWS"));
    ASSERT_TRUE(Details && Details->LoadedDataTypeTable()) << "the detail data type is loaded with its master";
    // The detail exists in the loaded table alone. Field 6 holds the sample id of the master,
    // which is what ties the two together, and the read-only state is set by hand instead of by a
    // rule.
    TQClass_Record& Detail = *Details->LoadedDataTypeTable()->TableData()->AppendRecord();
    Detail.SetValue(0, Filters[0]);
    Detail.SetValue(6, Master->GetValue(2));
    Detail.RecordReadOnlyType = TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue;

    const int Before = RegisterRows(Filters[0]);
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    // Moves the focus down row by row until it reaches the master. The bound ends the loop if the
    // master is not shown, and the assertion after it reports that.
    for (int Row = 0; View.FocusedQuarvoRecord() != Master && Row < Loaded(Editor).RecordCount(); ++Row)
        View.SetFocusedQuarvoRecordIndex(Row);
    ASSERT_EQ(View.FocusedQuarvoRecord(), Master);
    // The delete works on the selected rows, so the focused row is selected too, and nothing else.
    View.MainView()->selectionModel()->select(View.MainView()->currentIndex(),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QStringList Messages;
    // Yes to each dialog: what keeps the records is the protection and not a refused question.
    ExecModalHandler = [&](QDialog& Dialog) {
        Messages << DialogText(Dialog);
        return mrYes;
    };
    View.DeleteRecords();
    // First the question, which counts the details as "GWS values: 1", then the refusal. The
    // expected text is compared with its white space collapsed, as line breaks in it would
    // otherwise prevent a match.
    ASSERT_EQ(Messages.size(), 2) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Messages[0].contains(QStringLiteral("GWS values: 1"))) << Messages[0].toStdString();
    EXPECT_TRUE(Messages[1].contains(GetText(2540).simplified())) << Messages[1].toStdString();
    EXPECT_EQ(RegisterRows(Filters[0]), Before);
    EXPECT_EQ(RecordOf(Editor, 2.5), Master);
    EXPECT_EQ(Details->LoadedDataTypeTable()->RecordCount(), 1);
}

// First part: a scanned code appends a record, goes into the configured field and moves the focus
// to the field to be filled next. Second part: the column search moves the focus to the field
// picked in a dialog.
TEST_F(MesEditorRecordsTest, AScannedCodeFillsTheNewRecordAndASearchedFieldGetsTheFocus) {
    AddFilterWell();
    TQClass_CodeScanConfig& Scan =
        *QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("GWL"))->CodeScanConfig();
    // Set before the editor is opened and on the system description, which this test does not own;
    // the switch for new records is turned off again at the end.
    Scan.SetNewRecord(true);
    Scan.SetNewRecordCodeField(QStringLiteral("SMPNAME"));
    Scan.SetNewRecordSelectField(QStringLiteral("DEPTHW"));
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    const int Depth = Loaded(Editor).FindFieldIndex(QStringLiteral("DEPTHW"));
    View.AppendBarCodeRecord(QStringLiteral("B-17"));
    TQClass_Record* Scanned = View.FocusedQuarvoRecord();
    ASSERT_NE(Scanned, nullptr);
    // Field 3 is SMPNAME, the configured code field. The key comes from the open point, as with
    // any other insert here.
    EXPECT_EQ(Scanned->GetValue(3), QStringLiteral("B-17"));
    EXPECT_EQ(Scanned->GetValue(0), Filters[0]);
    EXPECT_EQ(View.FocusedFieldIndex(), Depth);
    View.Cancel();

    // Puts the focus on another column first; it already stood on the depth, and the search would
    // otherwise prove nothing.
    View.SetFocusedFieldIndex(3);
    // Plays the user in the field chooser without a modal loop: it shows the dialog, selects the
    // DEPTHW node and calls the double-click handler, which sets the dialog's result. A different
    // dialog or an absent node counts as cancelled. The casts give all returns the type int, which
    // a lambda with a deduced return type requires.
    ExecModalHandler = [](QDialog& D) {
        auto* Chooser = qobject_cast<TQFRM_DLG_EditMakro*>(&D);
        if (!Chooser) return int(mrCancel);
        Chooser->show();
        QCoreApplication::processEvents();
        TQuarvoCxTreeListNode* Node =
            Chooser->ParameterList->FindNode(QStringLiteral("DEPTHW"), 1, TStringSearchType::stst_CaseSensitive);
        if (!Node) return int(mrCancel);
        // The dialog may open with a node selected, and the double click should act on DEPTHW
        // alone.
        Chooser->ParameterList->clearSelection();
        Node->SetSelected(true);
        Chooser->ParameterListDblClick();
        return Chooser->result();
    };
    Editor.RArid_OnSearchColumnEvent(&View);
    EXPECT_EQ(Editor.EditGrid()->FocusedQuarvoTableView()->FocusedFieldIndex(), Depth);
    Scan.SetNewRecord(false);
}

// ---- on the test servers

class MesEditorServerTest : public MesRecordsFixtureOn<ServerEditorTest> {};

// Changing the key of a loaded record and posting it must move the sample and not copy it: the
// sample id stays the same, F1 goes from 3 register rows to 2 and F2 from 1 to 2.
TEST_P(MesEditorServerTest, AnEditedMeasuringPointMovesTheRecord) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Record* Record = RecordOf(Editor, 2.5);
    ASSERT_NE(Record, nullptr);
    // The editor is told of the focused record while it still has its old key, in the order in
    // which the grid would report it.
    Editor.RArid_OnFocusedRecordChanged(Record, 0);
    const QString SampleId = Record->GetValue(2);
    const int First = RegisterRows(Filters[0]);
    const int Second = RegisterRows(Filters[1]);
    Record->SetValue(0, Filters[1]);
    Editor.RArid_OnRecordPost(&Loaded(Editor), Record, TQuarvoRecord_PostType::RecordPost_Update);
    // Asks for the old sample id under the new point, which a copy with a new id would not
    // satisfy.
    EXPECT_EQ(CountRegister(QStringLiteral("SMPID = %1 AND INVID = '%2'").arg(SampleId, Filters[1])), 1);
    EXPECT_EQ(RegisterRows(Filters[0]), First - 1);
    EXPECT_EQ(RegisterRows(Filters[1]), Second + 1);
    EXPECT_EQ(Record->GetValue(1), QStringLiteral("FIL"));
}

TEST_P(MesEditorServerTest, DeletingThreeRecordsOfWhichOneIsProtectedDeletesTwo) {
    AddFilterWell();
    // Written before the editor opens, so that it is loaded with the others. F1 then has three GWL
    // records and one QGW record, four rows in the register.
    WriteRecords(QStringLiteral("GWL"), {{Filters[0], "DEPTHW", 2.9}});
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    ASSERT_EQ(Loaded(Editor).RecordCount(), 3);
    TQClass_Record* Protected = RecordOf(Editor, 2.75);
    ASSERT_NE(Protected, nullptr);
    // the rule's answer is kept in the record
    Protected->RecordReadOnlyType = TRecordReadOnlyType::rroyt_ReadOnlyConditionTrue;
    const int Before = RegisterRows(Filters[0]);
    TQuarvoCxTableView& View = *Editor.EditGrid()->QuarvoRootLevelView();
    View.MainView()->selectAll();
    QStringList Messages;
    ExecModalHandler = [&](QDialog& Dialog) {
        Messages << DialogText(Dialog);
        return mrYes;
    };
    View.DeleteRecords();
    // The four rows become two: the protected GWL record and the QGW record, which is not shown on
    // this page. In contrast to a protected detail, a protected record in a selection does not
    // stop the others.
    EXPECT_EQ(RegisterRows(Filters[0]), Before - 2);
    EXPECT_EQ(Loaded(Editor).RecordCount(), 1);
    // The user has to learn that one record was left out, so the text with the number 1 must
    // appear among the messages.
    EXPECT_TRUE(Messages.join(QLatin1Char('\n')).contains(Format(GetText(2549), {1})))
        << Messages.join(QLatin1Char('\n')).toStdString();
}

// A move touches several rows, so it must take effect as a whole or not at all. The counts of both
// points and the key in the loaded record are compared with the state before it.
TEST_P(MesEditorServerTest, AFailureInTheMiddleOfAMoveLeavesBothPointsAsTheyWere) {
    AddFilterWell();
    TMES_Editor& Editor = OpenEditing(FilterNode(0));
    TQClass_Record* Record = RecordOf(Editor, 2.5);
    ASSERT_NE(Record, nullptr);
    const int First = RegisterRows(Filters[0]);
    const int Second = RegisterRows(Filters[1]);
    // The hook is called in the course of the transfer; its exception stands in for a database
    // that fails at that moment. It must reach the caller and not be swallowed, as the next line
    // expects.
    Editor.OnTransferRecordWritten = [] { throw Exception(QStringLiteral("forced")); };
    EXPECT_THROW(Editor.TransferRecord(*Record, false, Filters[1], 8814), Exception);
    EXPECT_EQ(RegisterRows(Filters[0]), First);
    EXPECT_EQ(RegisterRows(Filters[1]), Second);
    // The record in memory must not run ahead of the database: after the failure it still names
    // F1.
    EXPECT_EQ(Record->GetValue(0), Filters[0]);
}

// Runs each of the server tests once per database system. The parameter itself becomes the suffix
// of the test name, so the values must be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Databases, MesEditorServerTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// ---- the formula hooks

TEST_F(MesEditorRecordsTest, KeysOfOneObjectLoadItOnceAndKeysWithoutObjectNone) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    int Loads = 0;
    // The hook does the loading itself and counts it, so the cache can be observed from outside.
    Editor.OnLoadFormulaObject = [&](TQClass_Database& ADatabase, TQClass_QuarvoObject& AObject, const QString& AProject,
                                     int ANumber) {
        ++Loads;
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(ADatabase, AObject, AProject, ANumber);
    };
    ASSERT_GE(Filters[0].size(), 11);
    // The two keys agree in their first ten characters, which is what makes them keys of one
    // object; the rest tells the screens apart. Without this the count of 1 below would have no
    // basis.
    ASSERT_EQ(Filters[0].left(10), Filters[1].left(10));
    EXPECT_NE(Editor.MacroParser_OnGetQuarvoObject(nullptr, Filters[0]), nullptr);
    EXPECT_NE(Editor.MacroParser_OnGetQuarvoObject(nullptr, Filters[1]), nullptr);
    EXPECT_EQ(Loads, 1);
    // "NOKEY" and the empty text are too short to name an object. Both give null, and the count
    // after them shows that no load was tried.
    EXPECT_EQ(Editor.MacroParser_OnGetQuarvoObject(nullptr, QStringLiteral("NOKEY")), nullptr);
    EXPECT_EQ(Editor.MacroParser_OnGetQuarvoObject(nullptr, QString()), nullptr);
    EXPECT_EQ(Loads, 1);
    EXPECT_EQ(Editor.MacroParser_OnGetQuarvoObjectDescriptor(nullptr, Filters[0]), QStringLiteral("QVBORE"));
}

// The formula hooks may answer from a kept object, but the work status is written back. It
// therefore has to start from the object as it is stored now, or it would overwrite changes made
// elsewhere in the meantime.
TEST_F(MesEditorRecordsTest, TheSampleWorkStatusReadsTheObjectAgainInsteadOfWritingTheCachedOne) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    int Loads = 0;
    Editor.OnLoadFormulaObject = [&](TQClass_Database& ADatabase, TQClass_QuarvoObject& AObject, const QString& AProject,
                                     int ANumber) {
        ++Loads;
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(ADatabase, AObject, AProject, ANumber);
    };
    TQClass_MeasurementDataType& Type = *Editor.ActiveDataType();
    TQClass_Record* Record = RecordOf(Editor, 2.5);
    ASSERT_NE(Record, nullptr);
    // the formula hooks keep the loaded object
    ASSERT_NE(Editor.MacroParser_OnGetQuarvoObject(nullptr, Filters[0]), nullptr);
    // The second request for the same key is answered from the kept object, so the count stays at
    // 1.
    ASSERT_NE(Editor.MacroParser_OnGetQuarvoObject(nullptr, Filters[0]), nullptr);
    EXPECT_EQ(Loads, 1);
    // without the laboratory option the work status touches nothing
    Editor.UpdateSampleWorkStatus(Type, *Record);
    EXPECT_EQ(Loads, 1);
    // with it the object is read again, so that an edit saved meanwhile elsewhere is what the status is set on
    Type.SetOptions(Type.Options() | (1u << 14));
    Editor.UpdateSampleWorkStatus(Type, *Record);
    EXPECT_EQ(Loads, 2);
    // Clears that one bit again, so the data type goes back with the options it had.
    Type.SetOptions(Type.Options() & ~(1u << 14));
}

// The parser can ask for the stored state of a record, to compare it with the edited one. The
// sample id decides: without one there is nothing stored and the answer is null.
TEST_F(MesEditorRecordsTest, ARecordWithoutSampleIdHasNoStoredStateAndOneWithItIsReadBack) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    TQClass_Record* Stored = RecordOf(Editor, 2.5);
    ASSERT_NE(Stored, nullptr);
    auto Fresh = CreateRoot<TQClass_Record>();
    EXPECT_EQ(Editor.MacroParser_OnGetOriginalRecord(nullptr, Fresh.get()), nullptr);
    // Takes the focus off all records, so the request below is made for a record that is not the
    // focused one.
    Editor.RArid_OnFocusedRecordChanged(nullptr, -1);
    TQClass_Record* Original = Editor.MacroParser_OnGetOriginalRecord(nullptr, Stored);
    ASSERT_NE(Original, nullptr);
    // Sample id and key are compared instead of the pointers, because what counts is that the
    // stored state belongs to the same sample and point.
    EXPECT_EQ(Original->GetValue(2), Stored->GetValue(2));
    EXPECT_EQ(Original->GetValue(0), Filters[0]);
}

// PrepareMacroParser gives the parser the data type, its laboratory condition and a callback for
// related data types. Through the callback a formula on GWL can reach QGW values, which the editor
// loads for the points it shows.
TEST_F(MesEditorRecordsTest, TheParserGetsTheDataTypeAndTheRelatedDataTypeLoadsForTheSamePoints) {
    AddFilterWell();
    TMES_Editor& Editor = OpenAt(FilterNode(0));
    auto Parser = CreateRoot<TQClass_MacroParser>();
    Editor.PrepareMacroParser(*Parser, *Editor.ActiveDataType());
    EXPECT_EQ(Parser->DataTypeDescriptor(), QStringLiteral("GWL"));
    EXPECT_EQ(Parser->FormulaCalculationOptions.Contains(TFormulaCalculationOption::trecfcopt_DataTypeLabCondition),
              Editor.ActiveDataType()->Option_LabCondition());
    // Checked before it is called, since calling an empty callback would end the test with an
    // exception instead of a clear failure.
    ASSERT_TRUE(Parser->OnGetDataTypeData);
    // An unknown data type is answered with null and not with an exception, so a formula that
    // names one can deal with it.
    EXPECT_EQ(Parser->OnGetDataTypeData(nullptr, QStringLiteral("GWL"), QStringLiteral("NOTYPE")), nullptr);
    auto* Related = dynamic_cast<TQClass_DBData_DataType*>(
        Parser->OnGetDataTypeData(nullptr, QStringLiteral("GWL"), QStringLiteral("QGW")));
    ASSERT_NE(Related, nullptr);
    EXPECT_TRUE(Related->StateLoaded);
    // The editor stands at F1, which has one QGW record.
    EXPECT_EQ(Related->LoadedDataTypeTable()->RecordCount(), 1);
}

} // namespace
} // namespace quarvo::test
