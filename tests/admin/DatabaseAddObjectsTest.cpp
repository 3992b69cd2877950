// The window that adds objects to a database, started from the main window on "Site", with boreholes of the
// further databases "Other" and "Third" dropped from the database tree.
#include "admin/commands/Meth_DatabaseAddObjects.h"

#include "base/QuarvoTexts.h"
#include "platform/DateTime.h"
#include "admin/MainWindowMessages.h"
#include "editors/management/ManagementTestSupport.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "shell/TQuarvoMethods.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class DatabaseAddObjectsTest : public ManagementTest {
protected:
    // A further SQLite database beside Site with its connection file, the project and AObjects boreholes.
    void MakeFurtherDatabase(const QString& AName, int AObjects) {
        const QString SiteFile = DatabaseFile, SiteConnection = Connection;
        DatabaseFile = Folder.filePath(AName + QStringLiteral(".sqlite"));
        Connection = SQLiteConnectionString(DatabaseFile);
        MakeDatabase(AObjects);
        auto Settings = CreateRoot<TQClass_DatabaseSettings>();
        Settings->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, Connection);
        Settings->SaveQuarvoClassToFile(Folder.filePath(QStringLiteral("CONFIG/") + AName + QStringLiteral(".CON")));
        DatabaseFile = SiteFile;
        Connection = SiteConnection;
    }
    TQOMDB_Database& DatabaseNode(const QString& AName) const {
        TQOMDB_Database* Found = Root().FindDatabaseByName(AName);
        if (!Found) throw Exception(QStringLiteral("no node ") + AName);
        Found->TreeViewUI_ExpandNode(false);
        return *Found;
    }
    // The borehole node of that number in the database's project.
    TQOMDB_Object& Borehole(const QString& ADatabase, int ANumber) const {
        TQOMDB_ObjectQuery& Query =
            ObjectQueryNode(ObjectsNode(ProjectNode(DatabaseNode(ADatabase), SiteProject)), BoreholeType);
        TQOMDB_Object* Node = Query.GetLocationNode(SiteProject, ANumber);
        if (!Node) throw Exception(QStringLiteral("no borehole %1").arg(ANumber));
        return *Node;
    }
    // The window on Site, with Other's and Third's boreholes at hand.
    TMethDatabaseAddObjects& StartWindow() {
        MakeDatabase(1);
        MakeFurtherDatabase(QStringLiteral("Other"), 2);
        MakeFurtherDatabase(QStringLiteral("Third"), 1);
        OpenWindow();
        Window->installEventFilter(&Recorded);
        StartOn(DatabaseNode(QStringLiteral("Site")), TMethodIdent::CWT_DatabaseAddObjects);
        auto* Form = dynamic_cast<TMethDatabaseAddObjects*>(
            QuarvoMethods->FindMethodForm(TMethodIdent::CWT_DatabaseAddObjects));
        if (!Form) throw Exception(QStringLiteral("the window did not open"));
        return *Form;
    }
    // Drags the node from the database tree onto the window's list: false when the list refuses it.
    bool Drop(TMethDatabaseAddObjects& AForm, TQOM_Elementar& ANode) {
        ANode.TreeViewUI_SelectNode();
        if (!AForm.ListDragOver(Window->DatabaseTree())) return false;
        AForm.ListDragDrop(Window->DatabaseTree());
        return true;
    }
    static int Listed(const TMethDatabaseAddObjects& AForm) { return AForm.LocListView->Root()->Count(); }
    TMainWindowMessages Recorded;
};

// Objects of another database are listed with their picture; the destination's own objects are refused, and so is a
// third database while the second's objects are listed, until the list is emptied.
TEST_F(DatabaseAddObjectsTest, DroppedObjectsComeFromOneOtherDatabaseAtATime) {
    TMethDatabaseAddObjects& Form = StartWindow();
    EXPECT_EQ(Form.windowTitle(), GetText(2393) + QStringLiteral(" : Site"));
    EXPECT_FALSE(Form.BtnOK->isEnabled()) << "an empty list";
    EXPECT_EQ(Form.FQuarvoObjectTransfer->FOptionNodeMethod, nullptr) << "a database takes copies: no method group";

    EXPECT_FALSE(Drop(Form, Borehole(QStringLiteral("Site"), 1))) << "the destination's own object";
    EXPECT_FALSE(Drop(Form, ProjectNode(DatabaseNode(QStringLiteral("Other")), SiteProject))) << "a project node";
    ASSERT_TRUE(Drop(Form, Borehole(QStringLiteral("Other"), 1)));
    ASSERT_EQ(Listed(Form), 1);
    EXPECT_EQ(Form.LocListView->Root()->Items(0)->ImageIndex(), 232) << "no measurement values, no documents";
    EXPECT_TRUE(Form.BtnOK->isEnabled());

    EXPECT_TRUE(Drop(Form, Borehole(QStringLiteral("Third"), 1))) << "offered, then refused by the transfer";
    EXPECT_EQ(Listed(Form), 1);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().contains(GetText(5161).left(30))) << Messages.first().toStdString();

    Form.LocListView->Root()->Items(0)->SetSelected(true);
    Form.Btn_Delete->click();
    EXPECT_EQ(Listed(Form), 0);
    EXPECT_FALSE(Form.BtnOK->isEnabled());
    TQOMDB_ObjectQuery& ThirdBoreholes = ObjectQueryNode(
        ObjectsNode(ProjectNode(DatabaseNode(QStringLiteral("Third")), SiteProject)), BoreholeType);
    ASSERT_TRUE(Drop(Form, ThirdBoreholes));
    EXPECT_EQ(Listed(Form), 1) << "an emptied list takes any source; a query node brings its objects";
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_DatabaseAddObjects);
}

// OK copies the listed borehole into Site, selects the node that receives it and asks the main window to close the
// window and refresh the database tree.
TEST_F(DatabaseAddObjectsTest, OKCopiesTheListedObjectsIntoTheDatabase) {
    TMethDatabaseAddObjects& Form = StartWindow();
    ASSERT_TRUE(Drop(Form, Borehole(QStringLiteral("Other"), 2)));
    QCoreApplication::processEvents();
    Recorded.Received.clear();
    const LPARAM Ident = LPARAM(Form.MIdent);
    Form.BtnOK->click();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    // read back through the object register
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("LONGNAME = ?"), {QStringLiteral("B2")}), 1);
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("1 = 1")), 2);
    auto* Selected = dynamic_cast<TQOMDB_ObjectQuery*>(Window->QOM_GetSelectedNode(Window->DatabaseTree()));
    ASSERT_NE(Selected, nullptr) << "the receiving query node";
    EXPECT_EQ(Selected->UserClassName(), GetText(1597) + QLatin1Char(' ') + DateToStr(Date()));
    QStringList Shown;
    for (TQ_Object* Child : Selected->Items())
        if (auto* Object = dynamic_cast<TQOMDB_Object*>(Child)) Shown << Object->UserClassName();
    EXPECT_TRUE(Shown.contains(QStringLiteral("B2"))) << Shown.join(',').toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Recorded.Has(MQ3_TryCloseMethod, Ident));
    EXPECT_TRUE(Recorded.Has(MQ3_FocusTree, 1));
}

} // namespace
