// The object-frame pages with the real main window: a single-object frame linked to BH 1 in the graphics window
// shows the project's objects of the object manager's query on its parameters' page, a click on BH 2 binds the frame
// to it and reaches the window as 275, and the scale node shows the scale page; a multi-object frame's list takes
// nodes dropped from the object manager's tree (replacing, or adding with Ctrl only from the frame's own database).
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "pages/MainWindowPages.h"
#include "pages/PageHost.h"
#include "pages/frames/TQFRM_MObjectFramePages.h"
#include "pages/frames/TQFRM_SObjectFrame.h"
#include "pages/frames/TQFRM_ScaleParams.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQAction.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

class ObjectFramePagesMainWindowTest : public EditorTest {
protected:
    // A second SQLite database "Other" beside "Site".
    void MakeSiteConnection(TQClass_DatabaseSettings& ASettings, const QString& AFolder) override {
        EditorTest::MakeSiteConnection(ASettings, AFolder);
        const QString file = AFolder + QStringLiteral("/Other.db");
        QFile(file).open(QIODevice::WriteOnly);
        auto other = CreateRoot<TQClass_DatabaseSettings>();
        other->SetConnectionString(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("DriverID=SQLite;Database=") + file);
        other->SaveQuarvoClassToFile(AFolder + QStringLiteral("/CONFIG/Other.CON"));
    }
    template <class F> F* Panel(TGRF_MAIN& AGraphic) const {
        for (TQuarvoCaptionPanel* panel : AGraphic.GraphicFrameHandler()->ActivePropertyFrames())
            if (auto* frame = dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(panel))) return frame;
        return nullptr;
    }
    void SelectNode(TGRF_MAIN& AGraphic, TQ_Quarvo* AObject) {
        auto* tree = AGraphic.findChild<TQuarvoTreeView*>(QStringLiteral("PropsTV"));
        ASSERT_NE(tree, nullptr);
        tree->FullExpand();
        ASSERT_NE(tree->SearchNodeByData(AObject, true), nullptr) << AObject->ClassName().toStdString();
        QCoreApplication::processEvents();
    }
    // The node selected in the database tree, as a drag from it starts.
    QObject* DragFrom(TQOM_Elementar& ANode) {
        ANode.TreeViewUI_SelectNode();
        QCoreApplication::processEvents();
        return Window->DatabaseTree();
    }
    static QStringList Names(const TQClass_MObjectFrame& AFrame) {
        QStringList names;
        const TQClass_QQResultObjects* objects = AFrame.FrameParams()->FrameElements()->Objects();
        for (int i = 0; i < objects->Count(); ++i) names << objects->ResultObject(i)->VisName();
        return names;
    }
};

TEST_F(ObjectFramePagesMainWindowTest, ALinkedFrameChoosesAnotherObjectOfItsProjectInTheGraphicsWindow) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Frame.QLO"));
    {
        auto layout = CreateRoot<TQClass_Graphic>();
        layout->SetIsLayout(true);
        auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
        frame->SetElementPosition(200, 200, 1200, 2000);
        frame->GetBasic()->SetLayer(1);
        layout->SaveToFile(file);
    }
    StartGraphicsAt(Borehole(1));
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    graphic->LoadFile(file, true, false, false);
    QCoreApplication::processEvents();
    TGRF_Page* shown = graphic->GetActGRFPage();
    ASSERT_TRUE(shown && shown->Graphic());
    auto* frame = dynamic_cast<TQClass_SObjectFrame*>(shown->Graphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->DATA_ConnectDataClass(&Borehole(1), nullptr, 0));
    ASSERT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);

    TChangeCodes codes;
    graphic->installEventFilter(&codes);
    graphic->Props_Show();
    shown->GRFWin->SetSelectionToThisElement(frame);
    graphic->CheckPropsElement();
    SelectNode(*graphic, frame->FrameParams());
    auto* page = Panel<TQFRM_SObjectFrame>(*graphic);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->PNSelect->isVisible());
    EXPECT_FALSE(page->PNHint->isVisible());
    EXPECT_EQ(page->LBDBName->text(), QStringLiteral("Site"));
    EXPECT_EQ(page->LBPRJName->text(), QStringLiteral("Test site"));
    EXPECT_EQ(page->LBLocName->text(), QStringLiteral("BH 1"));
    EXPECT_EQ(page->TheQuery, Query(QString()).ExecutedObjectQueryNeeded()) << "the object manager's query";
    QStringList items;
    for (int i = 0; i < page->LocList->count(); ++i) items << page->LocList->item(i)->text();
    EXPECT_EQ(items, (QStringList{"BH 1", "BH 2", "BH 3"}));
    ASSERT_NE(page->LocList->currentItem(), nullptr);
    EXPECT_EQ(page->LocList->currentItem()->text(), QStringLiteral("BH 1"));

    codes.Codes.clear();
    const QRect second = page->LocList->visualItemRect(page->LocList->item(1));
    QTest::mouseClick(page->LocList->viewport(), Qt::LeftButton, {}, second.center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(codes.Codes.contains(275)) << codes.Codes.size();
    EXPECT_EQ(frame->FrameParams()->LocationID(), 2);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjID(), EditorProjectID);
    EXPECT_EQ(frame->FrameParams()->ProjectParams()->PrjDatabaseName(), QStringLiteral("Site"));
    EXPECT_EQ(frame->FrameParams()->ConnectionType(), TQL_SFrameConType::QLSCon_Link);

    graphic->removeEventFilter(&codes);
}

TEST_F(ObjectFramePagesMainWindowTest, TheObjectListTakesNodesDroppedFromTheObjectManager) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_MObjectFrame>();
    frame->SetElementPosition(200, 200, 1200, 2000);
    TPageHost host;
    // the busy window of the drop
    auto action = std::make_unique<TQAction>();
    const ScopedValue busy(QAction, action.get());
    const ScopedValue shown(ProgressWindowEnabled, true);
    auto* page = host.Open<TQFRM_MObjectFrameParams>(frame->FrameParams());
    ASSERT_NE(page, nullptr);

    // the objects node stands for no objects of its own; the project's query does
    EXPECT_FALSE(page->CanDropFrom(DragFrom(Objects()), false));
    QObject* tree = DragFrom(Query(QString()));
    ASSERT_TRUE(page->CanDropFrom(tree, false));
    page->DropFrom(tree, false, -1);
    EXPECT_EQ(Names(*frame), (QStringList{"BH 1", "BH 2", "BH 3"}));
    EXPECT_EQ(page->ListView->ItemCount(), 3);
    EXPECT_EQ(host.Posted(), (TPageMessages{TPageHost::Change(276)}));
    EXPECT_EQ(action->Window()->windowTitle(), GetText(2393));
    EXPECT_EQ(action->UsageCnt(), 0) << "the busy window stopped";
    EXPECT_FALSE(ProgressBusy);

    // without Ctrl one object replaces the list; with Ctrl the query's objects are added
    tree = DragFrom(Borehole(2));
    page->DropFrom(tree, false, -1);
    EXPECT_EQ(Names(*frame), (QStringList{"BH 2"}));
    EXPECT_EQ(host.Posted(), (TPageMessages{TPageHost::Change(276)}));
    // the window's calculation after 276 loads the frame's objects, which name its database
    ASSERT_NE(frame->DATA_GetObject(0), nullptr);
    EXPECT_EQ(frame->GetDATA_DatabaseName(), QStringLiteral("Site"));
    tree = DragFrom(Borehole(3));
    ASSERT_TRUE(page->CanDropFrom(tree, true));
    page->DropFrom(tree, true, -1);
    EXPECT_EQ(Names(*frame), (QStringList{"BH 2", "BH 3"}));
    EXPECT_EQ(page->ListView->ItemCount(), 2);
    EXPECT_EQ(host.Posted(), (TPageMessages{TPageHost::Change(276)}));

    // Ctrl from another database is refused; without Ctrl the other database's objects replace the list
    TQOMDB_Database* other = Root().FindDatabaseByName(QStringLiteral("Other"));
    ASSERT_NE(other, nullptr);
    other->TreeViewUI_ExpandNode(false);
    ASSERT_TRUE(other->DatabaseIsOpen()) << Shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(other->GetDatabase()->OBJECTTYPE_Register(QStringLiteral("QVBORE"), nullptr, {}));
    QString error;
    ASSERT_TRUE(other->CreateProject(QStringLiteral("OTH001"), QStringLiteral("Other site"), QStringLiteral("Ann"), {},
                                     {}, {}, {}, {}, {}, {}, {}, error))
        << error.toStdString();
    WriteNewObject(*other->GetDatabase(), QStringLiteral("OTH001"), QStringLiteral("QVBORE"),
                   [](TQClass_QuarvoObject& AObject) {
                       AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("BH 9"), true);
                   },
                   {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    TQOMDB_ObjectQuery& foreign =
        ObjectQueryNode(ObjectsNode(ProjectNode(*other, QStringLiteral("OTH001"))), QString());
    tree = DragFrom(foreign);
    EXPECT_FALSE(page->CanDropFrom(tree, true));
    page->DropFrom(tree, true, -1);
    EXPECT_EQ(Names(*frame), (QStringList{"BH 2", "BH 3"}));
    EXPECT_EQ(host.Posted(), TPageMessages{});
    ASSERT_TRUE(page->CanDropFrom(tree, false));
    page->DropFrom(tree, false, -1);
    EXPECT_EQ(Names(*frame), (QStringList{"BH 9"}));
    EXPECT_EQ(host.Posted(), (TPageMessages{TPageHost::Change(276)}));
    delete page;
}

// Which nodes of the object manager may be dropped where: an object anywhere, a query onto a multi-object frame or a
// quick-view layout only, the objects node and the project nowhere.
TEST_F(ObjectFramePagesMainWindowTest, NodesAnswerWhereTheyMayBeDropped) {
    using enum TQOMDragDropDest;
    const struct {
        const char* Name;
        TQOM_Elementar* Node;
        bool Single, Multi, Layout;
    } cases[] = {
        {"object", &Borehole(1), true, true, true},
        {"object query", &Query(), false, true, true},
        {"all objects", &Query(QString()), false, true, true},
        {"objects", &Objects(), false, false, false},
        {"project", &Project(), false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Node->CanDragDrop(tqomdd_SingleFrame), c.Single);
        EXPECT_EQ(c.Node->CanDragDrop(tqomdd_MultiFrame), c.Multi);
        EXPECT_EQ(c.Node->CanDragDrop(tqomdd_QVLayout), c.Layout);
    }
}

// The scale node below the data-sequence column of B1's layout shows the frame's scale on its page, with B1's
// general-data fields to read it from.
class ScaleNodeMainWindowTest : public TConeColumnWindowTest {};

TEST_F(ScaleNodeMainWindowTest, TheScaleNodeShowsTheFramesScale) {
    ASSERT_NO_FATAL_FAILURE(OpenConeColumn());
    auto* frame = Find<TQClass_SObjectFrame>();
    ASSERT_NE(frame, nullptr);
    TQClass_ScaleParams* scale = frame->INFO_GetScaleParams();
    Handler->DoTVSelectNodeByObject(scale);
    QCoreApplication::processEvents();
    auto* page = ShownPage<TQFRM_ScaleParams>(*Graphic, scale);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->REScale->IntValue(), 25);
    EXPECT_TRUE(page->CBUserBreak->isChecked());
    EXPECT_FALSE(page->CBAutoBreak->isEnabled());
    EXPECT_GE(page->CBHeadFields->findText(QStringLiteral("$LONGNAME$")), 0);

    TChangeCodes codes;
    Graphic->installEventFilter(&codes);
    page->CBNullBase->click();
    QCoreApplication::processEvents();
    Graphic->removeEventFilter(&codes);
    EXPECT_TRUE(scale->MoveNullBase());
    EXPECT_EQ(codes.Codes, QList<int>{206});
}

} // namespace
} // namespace quarvo::test
