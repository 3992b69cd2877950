// The archive update of layer-description versions through the real main window with NetworkPEKO on: the working
// database "Site" and the archive "Archive" (two SQLite files) hold SEP3 boreholes of a small type (general data with
// QUARVOGUID, version titles, versioned layers); the command starts on the all-objects query of Site's project.
#include "plugins/customer/Meth_BORV_UpdateArchive.h"

#include "plugins/ArchiveTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The object type under which the boreholes are written to both databases.
const QString SepType = QStringLiteral("ABDBSEP3");
const QString ArchiveProject = QStringLiteral("ARC001");
using Cat = TCategorieTableType;

// A borehole: name, GUID and its versions (group code and the depths of its layers).
struct TFixtureBore {
    // A version's number is its place in the list, counted from 1. An empty list gives a borehole
    // without versions. The texts are read as Latin-1.
    const char* Name;
    const char* GUID;
    std::vector<std::pair<const char*, std::vector<const char*>>> Versions;
};

// Site is the source and Archive the target. A test writes boreholes into both with Write, starts
// the command with Run, works the open window through ChooseArchive, Rows and Memo, and afterwards
// reads the databases back with Stored. Where it matters that an object was not saved at all,
// triggers in the archive count the writes.
class LayerVersionArchiveTest : public ArchiveTest {
protected:
    // The program's library with the SEP3 type and the version dictionary "S3INTGRP" (a long text for "ERST" only).
    static void SetUpTestSuite() { MakeOverlayLibrary(QStringLiteral("borvarchive")); }
    void SetUp() override {
        ArchiveTest::SetUp();
        MakeDatabase(0);
        MakeArchive({ArchiveProject});
        Switches = CreateRoot<TQClass_QuarvoConfigSpecialFunctions>();
        // Set before the command classes are registered with these switches further down.
        Switches->NetworkPEKO = true;
        OpenWindow();
        // the dictionary files are read from the configured library folder
        const QString Syslib = QuarvoConfig->GetConfigSystem()->SyslibFolder;
        QDir().mkpath(Syslib);
        // The folder is created first because copying does not create it. QFile::copy also leaves
        // an existing target as it is. The file name is appended directly, so SyslibFolder has to
        // end with a separator.
        QFile::copy(Library->path() + QStringLiteral("/SYSLIB/S3INTGRP.QSD"), Syslib + QStringLiteral("S3INTGRP.QSD"));
        // The classes are registered anew because this time the registration must see the
        // switches.
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(Switches.get());
        // Both databases need the type: the source to write and read its boreholes, the archive to
        // hold their twins.
        for (TQOMDB_Database* Node : {&Site(), &ArchiveNode()}) {
            Node->TreeViewUI_ExpandNode(false);
            Node->FDatabase->OBJECTTYPE_Register(SepType, nullptr, {});
        }
    }

    // Stores one borehole and returns its object number, which Stored and ArchiveWrites take. For
    // example, {"ERST", {"1.5", "4"}}, {"neu1", {"2"}} becomes title 1 with code ERST and two
    // layers, and title 2 with code neu1 and one layer.
    static int Write(TQClass_Database& ADatabase, const QString& AProject, const TFixtureBore& ABore) {
        return WriteNewObject(
            ADatabase, AProject, SepType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(ABore.Name), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), QLatin1String(ABore.GUID), true);
                int Version = 0;
                for (const auto& [Group, Depths] : ABore.Versions) {
                    ++Version;
                    // Each version has one title record in the shared master table, while its
                    // layers go into a temporary table of their own. INTV, the version number,
                    // ties the two together.
                    TQClass_Table* Titles = AObject.CATTABS_MasterTableNeeded(Cat::CatT_LayerDescription);
                    TQClass_Record* Title = Titles->AppendObjectRecord();
                    Title->SetValueInt(Titles->FindFieldIndex(QStringLiteral("INTV")), Version);
                    Title->SetValue(Titles->FindFieldIndex(QStringLiteral("INTGRUPPE")), QLatin1String(Group));
                    TQClass_Table* Layers = AObject.TTABS_AddTempTable(Cat::CatT_LayerDescription, Version, QString());
                    for (const char* Depth : Depths) {
                        TQClass_Record* Layer = Layers->AppendObjectRecord();
                        Layer->SetValueInt(Layers->FindFieldIndex(QStringLiteral("INTV")), Version);
                        Layer->SetValue(Layers->FindFieldIndex(QStringLiteral("DEPTHTO")), QLatin1String(Depth));
                        // The group code is repeated in the layer records, not just in the title.
                        Layer->SetValue(Layers->FindFieldIndex(QStringLiteral("INTGRUPPE")), QLatin1String(Group));
                    }
                }
                // Called once, after the loop, when the layer tables of all versions are filled.
                AObject.TTABS_UpdateSummaryTable(Cat::CatT_LayerDescription);
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // The groups and layer depths of the stored object, "GROUP:depth,depth" per version in version order.
    static QStringList Stored(TQClass_Database& ADatabase, const QString& AProject, int AObject) {
        // A new object is loaded from the database, so the result shows what was really saved and
        // not what some object still holds in memory.
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        Reader->OBJECT_LoadData(ADatabase, *Object, AProject, AObject);
        QStringList Result;
        const TQClass_Table* Titles = Object->CATTABS_FindMasterTable(Cat::CatT_LayerDescription);
        // An object without a title table gives an empty list.
        for (int i = 0; Titles && i < Titles->RecordCount(); ++i) {
            const TQClass_Record* Title = Titles->GetRecord(i);
            const int Version = Title->GetValueInt(Titles->FindFieldIndex(QStringLiteral("INTV")));
            QStringList Depths;
            // A title without a layer table still appears, as "GROUP:" with nothing after the
            // colon.
            if (const TQClass_Table* Layers = Object->TTABS_FindTempTable(Cat::CatT_LayerDescription, Version))
                for (int l = 0; l < Layers->RecordCount(); ++l)
                    Depths << QString::number(
                        Layers->GetRecord(l)->GetValue(Layers->FindFieldIndex(QStringLiteral("DEPTHTO"))).toDouble());
            // Blanks around the stored code are cut off. The depths went through a number above,
            // so their stored notation doesn't matter: 4.00 and 4 both read "4".
            Result << Title->GetValue(Titles->FindFieldIndex(QStringLiteral("INTGRUPPE"))).trimmed() +
                          QLatin1Char(':') + Depths.join(QLatin1Char(','));
        }
        // The list ends up sorted by text, so comparisons do not depend on version numbers.
        // Capitals come first: "ARCH:8", "ERST:1.5,4", "neu1:2".
        Result.sort();
        return Result;
    }
    // Every write into the archive's object tables is counted by object number.
    void CountArchiveWrites() {
        // Call it after the archive's boreholes are written, so that counting starts at zero.
        // Inserts and updates on the three tables each add a row to WRITES; deletions are not
        // counted.
        QSqlQuery Query(Archive().Connection().QDO_SqlDatabase());
        ASSERT_TRUE(Query.exec(QStringLiteral("CREATE TABLE WRITES (LOCID INTEGER)")));
        for (const char* Table : {"QUARVO_LOC_S3STAMM", "QUARVO_LOC_S3SCHTIT", "QUARVO_LOC_S3SCHDAT"})
            for (const char* Event : {"INSERT", "UPDATE"})
                ASSERT_TRUE(Query.exec(QStringLiteral("CREATE TRIGGER W_%1_%2 AFTER %2 ON %1 BEGIN INSERT INTO WRITES "
                                                      "VALUES (NEW.LOCID); END")
                                           .arg(QLatin1String(Table), QLatin1String(Event))))
                    << Query.lastError().text().toStdString();
    }
    int ArchiveWrites(int AObject) const {
        QSqlQuery Query(Archive().Connection().QDO_SqlDatabase());
        Query.exec(QStringLiteral("SELECT COUNT(*) FROM WRITES WHERE LOCID = %1").arg(AObject));
        // A failed query gives -1, so it can't pass for "no writes".
        return Query.next() ? Query.value(0).toInt() : -1;
    }

    // Starts the command on the project's objects; AInWindow sees the open window.
    void Run(const std::function<void(TMeth_BORV_UpdateArchive&)>& AInWindow) {
        // The lambda holds AInWindow by reference. That works because the window is opened and
        // handled within the StartOn call below.
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            // The cast is to a reference, so a window of another class throws instead of passing
            // unnoticed.
            auto& Form = dynamic_cast<TMeth_BORV_UpdateArchive&>(AForm);
            AInWindow(Form);
            // The window is left by cancelling; whatever the update has saved by then must already
            // be in the archive.
            return int(mrCancel);
        };
        StartOn(AllObjects(), TMethodIdent::CWT_BORV_UpdateArchive);
        // The counter is not reset here, so a test that opened a window before must set it to 0
        // before calling Run again.
        ASSERT_EQ(WindowsShown, 1);
    }
    // Takes the path of a user: select the row, let the click handler enable the button, press it.
    // A failed ASSERT leaves only this helper; the calling lambda goes on.
    static void ChooseArchive(TMeth_BORV_UpdateArchive& AForm) {
        TQuarvoCxTreeListNode* Row = AForm.DBListView->FindNode(QStringLiteral("Archive"), 0, {});
        ASSERT_TRUE(Row);
        EXPECT_EQ(AForm.DBListView->Root()->Count(), 1) << "the working database is not offered";
        Row->SetSelected(true);
        AForm.DBListViewClick();
        ASSERT_TRUE(AForm.BtnDBOk->isEnabled());
        AForm.BtnDBOk->click();
    }
    // One text per row: state, code in the archive, code in the source, ticked, enabled, picture.
    // "|ARCH||-|off|-1" is thus a version found only in the archive, without state or picture, and
    // not selectable.
    static QStringList Rows(const TMeth_BORV_UpdateArchive& AForm) {
        QStringList Result;
        const TQuarvoCxTreeListNode* Root = AForm.CompareVersionList->Root();
        for (int i = 0; i < Root->Count(); ++i) {
            const TQuarvoCxTreeListNode* Row = Root->Items(i);
            Result << QStringList{Row->Texts(0),
                                  Row->Texts(1),
                                  Row->Texts(2),
                                  Row->Checked() ? "x" : "-",
                                  Row->Enabled() ? "on" : "off",
                                  QString::number(Row->ImageIndex())}
                          .join(QLatin1Char('|'));
        }
        return Result;
    }
    // Empty lines are kept, so positions in the list match those in the memo.
    static QStringList Memo(const TMeth_BORV_UpdateArchive& AForm) {
        return AForm.MemoProtokoll->toPlainText().split(QLatin1Char('\n'));
    }

    // The registration gets only a raw pointer, so the fixture keeps the switches alive for the
    // whole test.
    std::unique_ptr<TQClass_QuarvoConfigSpecialFunctions> Switches;
};

} // namespace

// Each borehole stands for one case: W1 replaces a version and adds one, W2 only adds, W3 has two
// twins, W4 has no GUID, and W5 and W6 have no twin.
TEST_F(LayerVersionArchiveTest, TickedVersionsReplaceAndAddInTheUniqueTwinsOnly) {
    const int W1 = Write(Database(), SiteProject, {"W1", "{G1}", {{"ERST", {"1.5", "4"}}, {"neu1", {"2"}}}});
    Write(Database(), SiteProject, {"W2", "{G2}", {{"ERST", {"3"}}}});
    Write(Database(), SiteProject, {"W3", "{G3}", {{"ERST", {"7"}}}});
    Write(Database(), SiteProject, {"W4", "", {{"ERST", {"9"}}}});
    Write(Database(), SiteProject, {"W5", "{G5}", {{"ERST", {"9"}}}});
    // "erst" in small letters must be recognised as the ERST of the source. ARCH exists only in
    // the archive and has to survive.
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}", {{"ARCH", {"8"}}, {"erst", {"1"}}}});
    const int A2 = Write(Archive(), ArchiveProject, {"A2", "{G2}", {{"ARCH", {"5"}}}});
    const int A3 = Write(Archive(), ArchiveProject, {"A3", "{G3}", {{"ERST", {"1"}}}});
    // The second object with {G3} makes the twin of W3 ambiguous.
    const int A3b = Write(Archive(), ArchiveProject, {"A3b", "{G3}", {{"ERST", {"2"}}}});
    // a GUID that would end the quoted value in pasted SQL finds nothing and harms nothing
    Write(Database(), SiteProject, {"W6", "x' OR '1'='1", {{"ERST", {"9"}}}});
    CountArchiveWrites();
    QString Saved = Folder.filePath(QStringLiteral("protocol.txt"));

    Run([&](TMeth_BORV_UpdateArchive& AForm) {
        EXPECT_FALSE(AForm.PanSelectArchive->isHidden());
        ChooseArchive(AForm);
        EXPECT_TRUE(AForm.PanSelectArchive->isHidden());
        EXPECT_EQ(AForm.LBHelp->text(), GetText(9345));
        // Only W1 and W2 have exactly one twin; W3 with its two is not counted.
        EXPECT_EQ(AForm.ArchiveObjectsFounded, 2);
        // codes compared without case, each once; the archive-only code is listed disabled
        EXPECT_EQ(Rows(AForm), QStringList({GetText(1735) + "|Erstaufnahme|Erstaufnahme|x|on|191",
                                            GetText(1436) + "||neu1|x|on|154", "|ARCH||-|off|-1"}));
        // The versions that can be taken over are ticked from the start, so the update can run
        // without a further choice.
        ASSERT_TRUE(AForm.BtnOptOk->isEnabled());
        // ticking the disabled row does not apply it
        AForm.CompareVersionList->Root()->Items(2)->SetChecked(true);
        AForm.BtnOptOk->click();

        // A copy taken after the update; it also serves as the expected content of the saved file
        // below.
        const QStringList Lines = Memo(AForm);
        // Returns the four lines after a heading. A missing heading gives an empty list, so the
        // comparison fails instead of reading from a wrong place.
        const auto Block = [&](const QString& AHead) {
            const qsizetype At = Lines.indexOf(AHead);
            return At < 0 ? QStringList() : Lines.mid(At + 1, 4);
        };
        EXPECT_EQ(Lines.value(0), QString()) << "the memo's first empty line stays";
        EXPECT_TRUE(Lines.value(1).startsWith(GetText(9114) + ": "));
        EXPECT_EQ(Lines.value(2), "Ausgewählte Datenbank: Archive");
        // Versions are named by the dictionary's long text where there is one; neu1 has none and
        // appears as its code.
        EXPECT_EQ(Block("QUARVOGUID: {G1}  (W1)"), QStringList({"", "Erstaufnahme: In Archivdatenbank ausgetauscht",
                                                                "neu1: Der Archivdatenbank hinzugefügt", ""}));
        // The ticks apply to every twin, so neu1 is mentioned here too, although W2 does not have
        // it.
        EXPECT_EQ(Block("QUARVOGUID: {G2}  (W2)"), QStringList({"", "Erstaufnahme: Der Archivdatenbank hinzugefügt",
                                                                "neu1: In Datenquelle nicht vorhanden", ""}));
        // Refusals stand directly below the heading without an empty line, so the first line is
        // enough.
        EXPECT_EQ(Block("QUARVOGUID: {G3}  (W3)").mid(0, 1),
                  QStringList({"Es wurden mehrere Objekte mit der angegebenen ID {G3} gefunden!"}));
        // The three blanks are right: one after the colon, then nothing for the GUID, then two
        // before the bracket.
        EXPECT_EQ(Block("QUARVOGUID:   (W4)").mid(0, 1), QStringList({"Das Feld QUARVOGUID ist leer!"}));
        EXPECT_EQ(Block("QUARVOGUID: {G5}  (W5)").mid(0, 1),
                  QStringList({"Die Bohrung mit der angegebenen ID {G5} konnte nicht gefunden werden!"}));
        EXPECT_EQ(Block("QUARVOGUID: x' OR '1'='1  (W6)").mid(0, 1),
                  QStringList({"Die Bohrung mit der angegebenen ID x' OR '1'='1 konnte nicht gefunden werden!"}));
        EXPECT_FALSE(AForm.MemoProtokoll->isHidden());
        EXPECT_TRUE(AForm.CompareVersionList->isHidden());
        // The two buttons stay but change their captions; the left one no longer starts an update.
        EXPECT_EQ(AForm.BtnOptOk->text(), GetText(1374));
        EXPECT_EQ(AForm.BtnOptCancel->text(), GetText(2730));

        // the left button now saves the memo's lines, UTF-8 with CR LF
        ExecModalHandler = [&](QDialog& ADialog) {
            // The file dialog is given the target path and accepted as if by the user; another
            // dialog is simply confirmed.
            auto* Dialog = qobject_cast<QFileDialog*>(&ADialog);
            if (!Dialog) return int(mrOk);
            Dialog->selectFile(Saved);
            return int(QDialog::Accepted);
        };
        AForm.BtnOptOk->click();
        QFile File(Saved);
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        QByteArray Bytes = File.readAll();
        // The file may begin with a byte order mark or not; the comparison covers only the text.
        if (Bytes.startsWith("\xEF\xBB\xBF")) Bytes.remove(0, 3);
        // The last line ends with CR LF as well. The file is opened without text translation, so
        // the line ends are compared as stored.
        EXPECT_EQ(QString::fromUtf8(Bytes), Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    });

    // ERST now has the layers 1.5 and 4 and no longer the archive's 1: a version is replaced as a
    // whole, not merged. Its code also takes on the source's spelling.
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QStringList({"ARCH:8", "ERST:1.5,4", "neu1:2"}));
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A2), QStringList({"ARCH:5", "ERST:3"}));
    EXPECT_GT(ArchiveWrites(A1), 0);
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A3), QStringList({"ERST:1"})) << "ambiguous twins stay";
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A3b), QStringList({"ERST:2"}));
    // Equal content alone would not show a save that wrote the same data again; the count does.
    EXPECT_EQ(ArchiveWrites(A3) + ArchiveWrites(A3b), 0);
    EXPECT_EQ(Stored(Database(), SiteProject, W1), QStringList({"ERST:1.5,4", "neu1:2"})) << "the source stays";
}

// Both twins are found, but only one receives a version. The write counter tells an untouched
// object from one saved without change.
TEST_F(LayerVersionArchiveTest, AnArchiveObjectWithNothingTakenOverIsNotSaved) {
    Write(Database(), SiteProject, {"W1", "{G1}", {{"ERST", {"1"}}}});
    Write(Database(), SiteProject, {"W2", "{G2}", {{"NEU", {"2"}}}});
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}", {{"ERST", {"5"}}}});
    // A twin without any version must be able to take its first one.
    const int A2 = Write(Archive(), ArchiveProject, {"A2", "{G2}", {}});
    CountArchiveWrites();
    Run([&](TMeth_BORV_UpdateArchive& AForm) {
        ChooseArchive(AForm);
        ASSERT_EQ(Rows(AForm).size(), 2);
        // only "NEU" ticked: W1 lacks it, so its twin A1 keeps its data unsaved
        AForm.CompareVersionList->Root()->Items(0)->SetChecked(false);
        AForm.BtnOptOk->click();
        // This line comes from W1 and the next from W2: the same ticked version is absent in one
        // source and added from the other.
        EXPECT_TRUE(Memo(AForm).contains("NEU: In Datenquelle nicht vorhanden"));
        EXPECT_TRUE(Memo(AForm).contains("NEU: Der Archivdatenbank hinzugefügt"));
    });
    EXPECT_EQ(ArchiveWrites(A1), 0);
    EXPECT_GT(ArchiveWrites(A2), 0);
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QStringList({"ERST:5"}));
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A2), QStringList({"NEU:2"}));
}

// Refusals: no twin at all goes back to the archive choice; nothing ticked keeps the comparison.
TEST_F(LayerVersionArchiveTest, NoTwinReturnsToTheArchiveChoiceAndNothingTickedRunsNothing) {
    Write(Database(), SiteProject, {"W1", "{G1}", {{"ERST", {"1"}}}});
    // The GUIDs {G1} and {G9} differ, so the search in the archive finds no twin.
    const int A9 = Write(Archive(), ArchiveProject, {"A9", "{G9}", {{"ERST", {"5"}}}});
    Run([&](TMeth_BORV_UpdateArchive& AForm) {
        ChooseArchive(AForm);
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(GetText(9347)));
        EXPECT_FALSE(AForm.PanSelectArchive->isHidden());
        EXPECT_TRUE(AForm.PanUpdateOptions->isHidden());
        EXPECT_EQ(AForm.LBHelp->text(), GetText(9343) + " " + GetText(9344));
    });
    // Turns A9 into the twin of W1 directly in the database. The second run can find it only if it
    // searches the archive again.
    Archive().Connection().QDO_SqlDatabase().exec(
        QStringLiteral("UPDATE QUARVO_LOC_S3STAMM SET QUARVOGUID = '{G1}' WHERE LOCID = %1").arg(A9));
    Messages.clear();
    // Run expects exactly one window, and the first run has already counted one.
    WindowsShown = 0;
    Run([&](TMeth_BORV_UpdateArchive& AForm) {
        ChooseArchive(AForm);
        // ERST is the only version on either side, so unticking row 0 leaves nothing to take over.
        AForm.CompareVersionList->Root()->Items(0)->SetChecked(false);
        AForm.BtnOptOk->click();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(GetText(9346)));
        EXPECT_TRUE(AForm.MemoProtokoll->isHidden());
        EXPECT_FALSE(AForm.CompareVersionList->isHidden());
    });
    // Neither the search without a twin nor the refused start has changed the archive.
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A9), QStringList({"ERST:5"}));
}

// A failing save ends the run: the twin saved before it keeps its new version, the one after it is not reached, and
// the protocol ends with the error. The command is started on a single object node here.
TEST_F(LayerVersionArchiveTest, AnErrorEndsTheRunAndKeepsTheTwinsSavedBefore) {
    // Both boreholes bring a version that their twins lack, so each twin would need a new title
    // record.
    Write(Database(), SiteProject, {"W1", "{G1}", {{"NEU", {"1"}}}});
    Write(Database(), SiteProject, {"W2", "{G2}", {{"NEU", {"2"}}}});
    const int A1 = Write(Archive(), ArchiveProject, {"A1", "{G1}", {{"ERST", {"5"}}}});
    const int A2 = Write(Archive(), ArchiveProject, {"A2", "{G2}", {{"ERST", {"6"}}}});
    QSqlQuery Query(Archive().Connection().QDO_SqlDatabase());
    // The trigger refuses new version titles for A1 alone. It is created after the twins are
    // written, as it would otherwise stop the test's own data.
    ASSERT_TRUE(Query.exec(QStringLiteral("CREATE TRIGGER REFUSE AFTER INSERT ON QUARVO_LOC_S3SCHTIT WHEN NEW.LOCID = "
                                          "%1 BEGIN SELECT RAISE(ABORT, 'archive refuses'); END")
                               .arg(A1)));
    // started on the object W1 alone first: its twin's save fails
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMeth_BORV_UpdateArchive&>(AForm);
        ChooseArchive(Form);
        // Started on one object, the search covers just that one, although W2 has a twin too.
        EXPECT_EQ(Form.ArchiveSearchResults.size(), 1u);
        Form.BtnOptOk->click();
        EXPECT_TRUE(Form.MemoProtokoll->toPlainText().contains(QStringLiteral("archive refuses")))
            << Form.MemoProtokoll->toPlainText().toStdString();
        return int(mrCancel);
    };
    // Object number 1 is W1, the first borehole written to the project.
    StartOn(ObjectNode(1), TMethodIdent::CWT_BORV_UpdateArchive);
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QStringList({"ERST:5"})) << "the failed save is rolled back";

    // over both objects with the refusal moved to the second twin: the first stays saved, the error ends the run
    ASSERT_TRUE(Query.exec(QStringLiteral("DROP TRIGGER REFUSE")));
    // The trigger keeps its name, so the old one had to be dropped first. Now A1 can be saved and
    // A2 is refused.
    ASSERT_TRUE(Query.exec(QStringLiteral("CREATE TRIGGER REFUSE AFTER INSERT ON QUARVO_LOC_S3SCHTIT WHEN NEW.LOCID = "
                                          "%1 BEGIN SELECT RAISE(ABORT, 'archive refuses'); END")
                               .arg(A2)));
    // The start on the single object has already counted one window.
    WindowsShown = 0;
    Run([&](TMeth_BORV_UpdateArchive& AForm) {
        ChooseArchive(AForm);
        AForm.BtnOptOk->click();
        const QStringList Lines = Memo(AForm);
        // The error is looked for only from the heading of W2 onwards, so a message belonging to
        // W1 would not satisfy the check.
        const qsizetype Second = Lines.indexOf(QStringLiteral("QUARVOGUID: {G2}  (W2)"));
        ASSERT_GE(Second, 0);
        EXPECT_TRUE(Lines.mid(Second).join(QLatin1Char('\n')).contains(QStringLiteral("archive refuses")));
        // After an error the button changes to saving as well, so the protocol of a broken run can
        // still be kept.
        EXPECT_EQ(AForm.BtnOptOk->text(), GetText(1374));
    });
    // The twins are saved one by one: NEU stays in A1 although the save of A2 failed later in the
    // same run.
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A1), QStringList({"ERST:5", "NEU:1"}));
    EXPECT_EQ(Stored(Archive(), ArchiveProject, A2), QStringList({"ERST:6"}));
}
