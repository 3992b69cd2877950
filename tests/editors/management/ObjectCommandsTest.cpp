// The delete, delete-all and duplicate object commands, started from the main window on a database of the
// program's own system library.
#include "editors/management/Meth_LocationDelete.h"
#include "editors/management/Meth_LocationDeleteAll.h"
#include "editors/management/Meth_LocationDuplicate.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_ObjectDetails.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/management/ManagementTestSupport.h"
#include "editors/management/TreeNodeDrop.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardItem>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the object commands on a real database and checks both sides of the result, the rows
// counted by SQL and the nodes in the tree. Most tests call MakeDatabase, then OpenWindow, set
// OnWindow to play the user and start the command with StartOn. Message dialogs take their replies
// from Answers in order and leave their text in Messages, while WindowsShown tells a refusal
// before the window from one after it. Objects are numbered from 1 in the order they are made, so
// object 2 is "B2"; Fill works only if set before MakeDatabase.
class ObjectCommandsTest : public ManagementTest {
protected:
    // Read by the window handler each time it runs, so one handler can decline the first window
    // and accept the second.
    bool Cancelled = false;
};

TEST_F(ObjectCommandsTest, DeletingAnObjectShowsWhatGoesWithItAndYesRemovesItsRowAndNode) {
    MakeDatabase(2);
    OpenWindow();
    // Set inside the handler; it stays null when the command opens a window of another class or
    // none, which the assertion after the first start catches.
    TMethLocationDelete* Shown = nullptr;
    QStringList Lines;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        Shown = dynamic_cast<TMethLocationDelete*>(&AForm);
        if (!Shown) return int(mrCancel);
        EXPECT_EQ(Shown->LocName->text(), QStringLiteral("B1"));
        for (QLabel* Line : {Shown->LL1, Shown->LL2}) {
            Lines << Line->text();
            // A disabled line stands for a kind of data the object does not have.
            EXPECT_FALSE(Line->isEnabled());
        }
        EXPECT_TRUE(Shown->ButtonCancel->isDefault());
        EXPECT_EQ(Shown->ButtonCancel->text(), QStringLiteral("&No"));
        return int(Cancelled ? mrCancel : mrOk);
    };
    // "&No" deletes nothing; "&Yes" the object's registry row and its node, the other object stays.
    Cancelled = true;
    StartOn(ObjectNode(1), TMethodIdent::CWT_DeleteLoc);
    ASSERT_NE(Shown, nullptr);
    // Compared before the second start, because the handler would then add its two lines again.
    EXPECT_EQ(Lines, QStringList({QStringLiteral("Object does not contain measurement values"),
                                  QStringLiteral("Object contains no documents")}));
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCID = 1"), {SiteProject}), 1);
    Cancelled = false;
    StartOn(ObjectNode(1), TMethodIdent::CWT_DeleteLoc);
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCID = 1"), {SiteProject}), 0);
    // The row and the node are checked separately: the command has to remove the node from the
    // tree itself, beside deleting the row.
    EXPECT_EQ(AllObjects().GetLocationNode(SiteProject, 1), nullptr);
    EXPECT_NE(AllObjects().GetLocationNode(SiteProject, 2), nullptr);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ObjectCommandsTest, AWriteProtectedObjectIsRefusedBeforeTheWindowOpens) {
    // The list names the objects that MakeDatabase marks as not deletable, here B2.
    MakeDatabase(2, {2});
    OpenWindow();
    StartOn(ObjectNode(2), TMethodIdent::CWT_DeleteLoc);
    EXPECT_EQ(WindowsShown, 0);
    EXPECT_EQ(Messages, QStringList({GetText(2618)}));
    // The dialog entry of the object data editor: false for the protected object, true after "&Yes" for the other.
    OnWindow = [](TQuarvoMethodForm&) { return int(mrOk); };
    // The handler would accept a window, so false can come only from the protection, and the
    // unchanged window count confirms that none was opened.
    EXPECT_FALSE(ExecuteDeleteObjectDialog(&Database(), QStringLiteral("B2"), SiteProject, 2));
    EXPECT_EQ(WindowsShown, 0);
    EXPECT_TRUE(ExecuteDeleteObjectDialog(&Database(), QStringLiteral("B1"), SiteProject, 1));
    // Of the two objects just the protected one is left.
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 1);
    OnWindow = [](TQuarvoMethodForm&) { return int(mrCancel); };
    EXPECT_FALSE(ExecuteDeleteObjectDialog(nullptr, QStringLiteral("B1"), SiteProject, 1)) << "no database";
}

// Ten objects of which two are protected: a decline of either question deletes nothing, and the run deletes eight
// and reports the two it kept.
TEST_F(ObjectCommandsTest, DeleteAllAsksTwiceWhenObjectsHaveMeasurementValuesAndKeepsTheProtectedOnes) {
    MakeDatabase(10, {3, 7});
    OpenWindow();
    TQOMDB_ObjectQuery& Query = AllObjects();
    // Enters object 5 among those with measurement values, which is what brings up the second
    // question. No values are written for it.
    Database().ObjectDetailsMeasurements()->AddINVID(Database().OBJECT_LOCRegistryItemNeeded(SiteProject, 5)->INVID());
    // Starts at a value the window does not return, so that the 0 expected after the first decline
    // also proves that the handler ran.
    int Result = -1;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto* Form = dynamic_cast<TMethLocationDeleteAll*>(&AForm);
        if (!Form) return int(mrCancel);
        EXPECT_EQ(Form->QueryName->text(), Query.UserClassName());
        EXPECT_TRUE(Form->ButtonCancel->isDefault());
        // Clicked instead of returning Ok at once, because the questions are asked within the
        // click and a declined one leaves the window open.
        Form->ButtonOK->click();
        Result = Form->result();
        // A result of 0 means the window is still waiting; the handler has to end it anyway and
        // does so as a cancel.
        return Result == 0 ? int(mrCancel) : Result;
    };
    const auto Objects = [&] {
        return Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject});
    };
    struct Case {
        QList<int> Answers;
        int Questions;
    };
    // No to the first question ends the run after one message; Yes and then No ends it after two.
    // All ten objects must remain in both cases.
    for (const Case& C : {Case{{mrNo}, 1}, Case{{mrYes, mrNo}, 2}}) {
        Messages.clear();
        Answers = C.Answers;
        StartOn(AllObjects(), TMethodIdent::CWT_DeleteAllLocs);
        EXPECT_EQ(Result, 0) << "the window stays open";
        EXPECT_EQ(Messages.size(), C.Questions);
        EXPECT_EQ(Objects(), 10);
    }
    // The second question gives the number of objects concerned, 1 for the single one entered
    // above.
    EXPECT_TRUE(Messages.last().contains(GetTextFmt(2906, {1, GetText(2441)}))) << Messages.last().toStdString();

    Messages.clear();
    // Two replies for the questions and a third for the closing report, which is a message dialog
    // as well.
    Answers = {mrYes, mrYes, mrOk};
    StartOn(AllObjects(), TMethodIdent::CWT_DeleteAllLocs);
    EXPECT_EQ(Result, int(mrOk));
    // Ten objects less the eight deleted leaves the protected 3 and 7; the report below names the
    // same 2.
    EXPECT_EQ(Objects(), 2);
    for (int Kept : {3, 7}) EXPECT_NE(AllObjects().GetLocationNode(SiteProject, Kept), nullptr) << Kept;
    ASSERT_EQ(Messages.size(), 3);
    EXPECT_EQ(Messages.last(), GetTextFmt(2619, {2}));
}

// The copy takes the next free number and "Copy of" before the name; unchecked layer data stay behind, and the
// source keeps its own. The copy's node is selected and the object data editor is started on it (code 41).
TEST_F(ObjectCommandsTest, DuplicatingWithoutLayerDataCopiesTheObjectUnderTheNextNumberAndOpensTheEditor) {
    // Fill is called for each object after its own save, so the layer record added here needs a
    // save of its own. Only object 1 gets one.
    Fill = [](TQClass_Database& ADatabase, TQClass_QuarvoObject& AObject) {
        if (AObject.ObjectID() != 1) return;
        TQClass_Record* Layer = AObject.TABLES_TableNeeded(2)->TableData()->AppendRecord(1, true);
        Layer->SetValue(QStringLiteral("LAYERID"), QStringLiteral("1"));
        Layer->SetValue(QStringLiteral("DEPTHTO"), QStringLiteral("2"));
        CreateRoot<TQClass_DBData_Object>()->OBJECT_SaveData(ADatabase, AObject,
                                                             {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    };
    MakeDatabase(2);
    // While this object lives, the editor's window class is served by a plain test form, whose
    // creation is recorded in CreatedForms.
    TScopedMethodWindowClasses Editor({"TBAS_EDITOR"}, &NewTestMethodForm);
    OpenWindow();
    QuarvoMethodHandler->UnRegisterMethodClasses();
    QuarvoMethodHandler->RegisterMethodClasses(nullptr);
    // Called for its effect of expanding the Site node; the returned query node is not needed
    // here.
    AllObjects();
    // The table name is put together from the object type's own descriptor for table 2, the one
    // Fill wrote to; Rows adds the program's prefix.
    const QString Layers = QStringLiteral("LOC_") +
                           Database().ObjectTypeDefinitions()->FindObjectTypeCoreStructureDescriptor(BoreholeType, 2);
    // Makes sure the source has a layer row to leave behind; without it the count of 0 for the
    // copy would prove nothing.
    ASSERT_EQ(Rows(Layers, QStringLiteral("PRJ_ID = ? AND LOCID = 1"), {SiteProject}), 1);

    QStringList Options;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto* Form = dynamic_cast<TMethLocationDuplicate*>(&AForm);
        if (!Form) return int(mrCancel);
        for (QStandardItem* Node : {Form->FOptionNodeMES, Form->FOptionNodeADC, Form->FOptionNodeLayers,
                                    Form->FOptionNodeWell, Form->FOptionNodeSND})
            Options << Node->text() + (Node->isEnabled() ? QStringLiteral(" +") : QStringLiteral(" -"));
        Form->FOptionNodeLayers->setCheckState(Qt::Unchecked);
        return int(mrOk);
    };
    StartOn(ObjectNode(1), TMethodIdent::CWT_DuplicateLocDlg);
    // Object 1 holds nothing but layer data, so the third option alone is enabled.
    EXPECT_EQ(Options, QStringList({GetText(2978) + " -", GetText(2980) + " -", GetText(1158) + " +",
                                    GetText(10509) + " -", GetText(10510) + " -"}));
    // Numbers 1 and 2 are taken, so the copy gets 3.
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCID = 3 AND LONGNAME = ?"),
                   {SiteProject, QStringLiteral("Copy of B1")}),
              1);
    EXPECT_EQ(Rows(Layers, QStringLiteral("PRJ_ID = ? AND LOCID = 3"), {SiteProject}), 0);
    EXPECT_EQ(Rows(Layers, QStringLiteral("PRJ_ID = ? AND LOCID = 1"), {SiteProject}), 1) << "the source is kept";
    TQOMDB_Object& Copy = ObjectNode(3);
    EXPECT_TRUE(Copy.TreeViewUI_NodeIsSelected());
    // The editor is started through a posted event, so nothing is recorded in CreatedForms until
    // the events have run.
    QCoreApplication::processEvents();
    ASSERT_EQ(CreatedForms().size(), 1) << "the object data editor started";
    EXPECT_EQ(CreatedForms().first()->LastNode, &Copy);
}

// A database that takes no new objects refuses the copy with 2621 after the window; nothing is written.
TEST_F(ObjectCommandsTest, ADuplicateIntoALockedDatabaseIsRefused) {
    MakeDatabase(1);
    OpenWindow();
    // The node is fetched while the database still takes changes; the flag on the next line then
    // affects the command alone.
    TQOMDB_Object& Source = ObjectNode(1);
    Database().Connection().SetStatusFlag(QDO_Status_ReadOnly);
    OnWindow = [](TQuarvoMethodForm&) { return int(mrOk); };
    StartOn(Source, TMethodIdent::CWT_DuplicateLocDlg);
    // One window and then the message: this refusal comes after the user's Ok, unlike that of a
    // protected object on deletion.
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_EQ(Messages, QStringList({GetText(2621)}));
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 1);
}

// Needs no database: the form is built directly and its option nodes are set by hand.
TEST_F(ObjectCommandsTest, TheDuplicateSkipSetsFollowTheUncheckedOptionsOnly) {
    TMethLocationDuplicate Form;
    Form.SetHelpCtrlClassMode();
    // A node that is disabled counts as not chosen, so its types are skipped although nobody
    // unchecked it.
    EXPECT_TRUE(Form.SkipTabs() == DuplicateWellSkipTypes()) << "the help picture's disabled well node";
    // Partly checked layers still count as wanted: the set grows by the sounding types alone and
    // takes in none for the layers.
    Form.FOptionNodeLayers->setCheckState(Qt::PartiallyChecked);
    Form.FOptionNodeSND->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(Form.SkipTabs() == DuplicateWellSkipTypes() + DuplicateSoundingSkipTypes());
    // Now the layers are off as well, on top of the well and sounding options, so the set must
    // hold the types of all three.
    Form.FOptionNodeLayers->setCheckState(Qt::Unchecked);
    const TLTO_TabSet All = Form.SkipTabs();
    for (int Type : {2, 3, 4, 5, 6, 7, 8, 10, 11, 15, 18, 19, 26, 27, 28, 29, 30, 31, 32})
        EXPECT_TRUE(All.Contains(quint8(Type))) << Type;
    // Type 1 has to be copied even when these options are all off.
    EXPECT_FALSE(All.Contains(quint8(1)));
}

// Code 69 of the main window, which a kernel run sends when it has written its results: the selected node reads
// again what the database holds, also objects written behind the tree's back.
TEST_F(ObjectCommandsTest, CodeSixtyNineRefreshesTheSelectedNodeFromTheDatabase) {
    MakeDatabase(1);
    OpenWindow();
    TQOMDB_ObjectQuery& All = AllObjects();
    ASSERT_NE(All.GetLocationNode(SiteProject, 1), nullptr);
    // Written straight to the database, past the tree, so the query node cannot know of it yet;
    // the null check below confirms that.
    const int Number =
        WriteNewObject(Database(), SiteProject, BoreholeType,
                       [](TQClass_QuarvoObject& AObject) { AObject.GENDATA_SetLongName(QStringLiteral("B2")); },
                       {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    EXPECT_EQ(All.GetLocationNode(SiteProject, Number), nullptr);
    // The code carries no node of its own and acts on the selected one, so the selection has to
    // come first.
    All.TreeViewUI_SelectNode();
    PostToMainWindow(69, 0);
    // The code is only queued by the post; this delivers it before the checks.
    QCoreApplication::sendPostedEvents();
    // The reference taken before the refresh is used again, so the query node itself must survive
    // while its objects are read anew.
    EXPECT_NE(All.GetLocationNode(SiteProject, Number), nullptr);
    EXPECT_NE(All.GetLocationNode(SiteProject, 1), nullptr);
}

} // namespace
