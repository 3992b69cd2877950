// The map window on the demo installation through the real main window, driven with the mouse: "Maps Manager" of the
// database node "Demo" lists "Demo map", and "Open map" opens it in the map window; "Maps Modul" of its document node
// opens it too. The window shows the stored map with the marker of every demo object at its coordinates, also of a
// borehole that "New object" made in the demo, which takes the demo's coordinate system from the project's defaults.
#include "logs/DemoFirstStart.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_Mask.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "map/MapDemoLayouts.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "map/ui/TMethMapsManager.h"
#include "map/ui/TMethVYRA.h"
#include "map/ui/frames/TQFRM_VYRA_MapAction_ListMaps.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "shell/MethodTestSupport.h"
#include "shell/tree/TQOMDB_Database.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace quarvo::test {
namespace {

class MapWindowDemoTest : public DemoFirstStartTest {
protected:
    void SetUp() override {
        DemoFirstStartTest::SetUp();
        FirstStartAndWindow();
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        DemoFirstStartTest::TearDown();
    }

    // The tree node reached from the tree's first node through the children of these texts, each expanded, clicked.
    void ClickTreeNode(const QStringList& APath) {
        TQuarvoTreeView& tree = *Window->DatabaseTree();
        TQuarvoTreeNode* node = tree.TopLevelNode(0);
        for (const QString& text : APath) {
            node->SetExpanded(true);
            QCoreApplication::processEvents();
            TQuarvoTreeNode* next = nullptr;
            for (int i = 0; i < node->Count() && !next; ++i)
                if (node->Items(i)->Texts(0) == text) next = node->Items(i);
            ASSERT_NE(next, nullptr) << text.toStdString();
            node = next;
        }
        ClickNode(tree, node);
        QCoreApplication::processEvents();
    }
    static void ClickNode(TQuarvoNodeView& AView, const TQuarvoTreeNode* ANode) {
        AView.ScrollToNode(ANode);
        QTest::mouseClick(AView.viewport(), Qt::LeftButton, {}, AView.NodeRect(ANode).center());
    }
    // The entry of the command list with that text clicked, as a user starts it: a click gives the list the focus
    // (the main window then builds it anew), and a double click on the entry starts its command.
    void DoubleClickCommand(const QString& AText) {
        QListWidget& list = *Window->MethodList();
        const auto entry = [&]() -> QListWidgetItem* {
            for (int i = 0; i < list.count(); ++i)
                if (list.item(i)->text() == AText) return list.item(i);
            return nullptr;
        };
        ASSERT_NE(entry(), nullptr) << AText.toStdString();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(entry()).center());
        QCoreApplication::processEvents();
        ASSERT_NE(entry(), nullptr) << AText.toStdString();
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(entry()).center());
        QCoreApplication::processEvents();
    }
    // The open map window, after the events that start it have run (at most 10 s).
    static TMethVYRA* MapWindow() {
        QElapsedTimer timer;
        timer.start();
        while (!QuarvoMethods->FindMethodForm(TMethodIdent::CWT_VYRA) && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return dynamic_cast<TMethVYRA*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_VYRA));
    }
    TQClass_Database& Demo() const {
        return *Window->DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"))->GetDatabase();
    }
    // The window shows the demo map, and its picture a marker (a pixel that is not white) at every one of the
    // project's AObjects objects.
    void ExpectDemoMap(TMethVYRA& AWindow, int AObjects = 8) {
        ASSERT_NE(AWindow.Map(), nullptr);
        EXPECT_EQ(AWindow.DocumentID(), Demo().DOCUMENTS_GetADCIDByMapName(QLatin1String(DemoMapName)));
        EXPECT_TRUE(AWindow.windowTitle().endsWith(QLatin1String(DemoMapName))) << AWindow.windowTitle().toStdString();
        EXPECT_TRUE(AWindow.isVisible());
        const IGIS_Viewer& viewer = *AWindow.FGISView->Viewer();
        QImage picture(AWindow.FGISView->size(), QImage::Format_ARGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            viewer.Draw(painter);
        }
        auto objects = CreateRoot<TQClass_Table>();
        Demo().PROJECT_GetLocationList(QStringLiteral("DEMO01"), *objects);
        ASSERT_EQ(objects->RecordCount(), AObjects);
        for (int i = 0; i < objects->RecordCount(); ++i) {
            const TQClass_Record& object = *objects->GetRecord(i);
            TObjectLOCRegistry row;
            Demo().OBJECT_ReadLOCREG(QStringLiteral("DEMO01"), object.GetValue(QStringLiteral("LOCID")).toInt(), row,
                                     QString());
            const QPoint at = viewer.MapToScreen(QPointF(row.XCOORD, row.YCOORD)).toPoint();
            int marked = 0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    marked += picture.rect().contains(at + QPoint(dx, dy)) &&
                              picture.pixelColor(at + QPoint(dx, dy)) != QColor(Qt::white);
            EXPECT_GT(marked, 0) << object.GetValue(QStringLiteral("LONGNAME")).toStdString();
        }
    }
};

TEST_F(MapWindowDemoTest, OpenMapOfTheMapsManagerOpensTheDemoMap) {
    ClickTreeNode({QStringLiteral("Demo")});
    DoubleClickCommand(GetText(10233));
    auto* manager = dynamic_cast<TMethMapsManager*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_MapsManager));
    ASSERT_NE(manager, nullptr);
    QTest::mouseClick(manager->Btn_Actions[0], Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* maps = dynamic_cast<TQFRM_VYRA_MapAction_ListMaps*>(manager->CurrentFrame());
    ASSERT_NE(maps, nullptr);
    ASSERT_EQ(maps->ListView1->topLevelItemCount(), 1);
    QTreeWidgetItem* row = maps->ListView1->topLevelItem(0);
    EXPECT_EQ(row->text(1), QLatin1String(DemoMapName));
    QTest::mouseClick(maps->ListView1->viewport(), Qt::LeftButton, {}, maps->ListView1->visualItemRect(row).center());
    ASSERT_TRUE(maps->Btn_Ok->isEnabled());
    QTest::mouseClick(maps->Btn_Ok, Qt::LeftButton);
    TMethVYRA* window = MapWindow();
    ASSERT_NE(window, nullptr) << "Open map starts the map window";
    ExpectDemoMap(*window);
    EXPECT_EQ(Shown, QStringList());
}

TEST_F(MapWindowDemoTest, MapsModulOfTheDocumentNodeOpensTheDemoMap) {
    ClickTreeNode({QStringLiteral("Demo"), GetText(2857), QStringLiteral("Maps"), QLatin1String(DemoMapName)});
    if (HasFatalFailure()) return;
    DoubleClickCommand(GetText(4846));
    TMethVYRA* window = MapWindow();
    ASSERT_NE(window, nullptr) << "Maps Modul starts the map window";
    ExpectDemoMap(*window);
    EXPECT_EQ(Shown, QStringList());
}

// BH 9, made with "New object" of the borehole query and given its coordinates in the object data editor's mask,
// is saved with the EPSG code of the demo's defaults (the new-object form asks for none) and drawn on the demo map.
TEST_F(MapWindowDemoTest, ABoreholeMadeInTheDemoIsSavedInTheDemosSystemAndDrawnOnTheDemoMap) {
    ClickTreeNode({QStringLiteral("Demo"), QStringLiteral("Demo"), QStringLiteral("Objects"), QStringLiteral("Borehole")});
    if (HasFatalFailure()) return;
    DoubleClickCommand(GetText(2318));
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    ASSERT_NE(editor, nullptr) << "New object opens the new borehole in the object data editor";
    ASSERT_NE(editor->MaskEditor(), nullptr);
    const int number = int(editor->QuarvoObject()->Params()->LocationID());
    EXPECT_EQ(number, 9);
    // apart from the other objects and their labels
    for (const auto& [field, value] : {std::pair{"XCOORD", "533420"}, std::pair{"YCOORD", "5686250"}}) {
        const TQClass_MaskItem_Edit* item = editor->MaskEditor()->InputMask()->FindItem_Edit(QLatin1String(field));
        auto* edit = item ? qobject_cast<QLineEdit*>(item->EditComponent) : nullptr;
        ASSERT_NE(edit, nullptr) << field;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QLatin1String(value));
    }
    QTest::mouseClick(editor->ToolButton(103), Qt::LeftButton);
    QCoreApplication::processEvents();
    // the register row as the sqlite3 shell reads it
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"),
                {DataFolder + QStringLiteral("Demo.sqlite"),
                 QStringLiteral("SELECT XCOORD || ' ' || YCOORD || ' ' || EPSG FROM QUARVO_LOC_LOCREG "
                                "WHERE PRJ_ID = 'DEMO01' AND LOCID = %1").arg(number)});
    ASSERT_TRUE(shell.waitForFinished(10000));
    EXPECT_EQ(QString::fromUtf8(shell.readAllStandardOutput()).trimmed(), QStringLiteral("533420.0 5686250.0 25832"));

    ClickTreeNode({QStringLiteral("Demo"), GetText(2857), QStringLiteral("Maps"), QLatin1String(DemoMapName)});
    if (HasFatalFailure()) return;
    DoubleClickCommand(GetText(4846));
    TMethVYRA* window = MapWindow();
    ASSERT_NE(window, nullptr);
    ExpectDemoMap(*window, 9);
}

} // namespace
} // namespace quarvo::test
