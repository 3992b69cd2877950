// The fixture of the demo layouts' tests: the first start of a user in a temporary folder (the installation with
// the demo project and its hooks), then the real main window and its graphics window with a demo file from the
// graphic history.
#pragma once

#include "config/TQClass_QuarvoConfig.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "editors/EditorTestSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "support/QuarvoTest.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QPointer>
#include <QTemporaryDir>

namespace quarvo::test {

class DemoFirstStartTest : public QuarvoTest {
public:
    inline static const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
    inline static const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");

protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        DataFolder = Folder.path() + QLatin1Char('/');
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    }
    void TearDown() override {
        if (Graphic) Graphic->close();
        QCoreApplication::processEvents();
        Window.reset();
        QuarvoTest::TearDown();
    }
    void FirstStart() {
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
        DoneQuarvoConfig();
        ASSERT_EQ(Shown, QStringList());
    }
    // The first start, then its main window shown and started.
    void FirstStartAndWindow() {
        FirstStart();
        if (HasFatalFailure()) return;
        StartWindow();
    }
    // The main window of the folder shown and started.
    void StartWindow() {
        ExecModalHandler = [](QDialog&) { return mrOk; };
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        ShowAndStart(*Window);
    }
    static void ShowAndStart(TQuarvoOM& AWindow) {
        AWindow.resize(1400, 1200);
        AWindow.show();
        WaitForStart(AWindow);
        ASSERT_TRUE(AWindow.FinalInitDone()) << AWindow.LastStartError().toStdString();
    }
    // The demo borehole ALocation selected in the tree of the started window.
    void SelectDemoBorehole(int ALocation) { SelectDemoBorehole(*Window, ALocation); }
    static void SelectDemoBorehole(TQuarvoOM& AWindow, int ALocation) {
        TQOMDB_Database* demo = AWindow.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        ASSERT_NE(demo, nullptr);
        demo->TreeViewUI_ExpandNode(false);
        TQOMDB_ObjectQuery& boreholes =
            ObjectQueryNode(ObjectsNode(ProjectNode(*demo, QStringLiteral("DEMO01"))), QStringLiteral("QVBORE"));
        TQOMDB_Object* object = boreholes.GetLocationNode(QStringLiteral("DEMO01"), ALocation);
        ASSERT_NE(object, nullptr);
        object->TreeViewUI_SelectNode();
    }
    // The well screen of GWM 1 selected among the measuring points of the tree.
    void SelectWellScreen() { SelectMeasuringPoint("Well screen", QStringLiteral("GWM 1 F1 (4.00 - 8.00m)")); }
    // The measuring point of the kind (the query node's text) whose text ends with AEnding selected in the tree.
    void SelectMeasuringPoint(const char* AKind, const QString& AEnding) {
        SelectTreeNode({"Demo", "Demo", "Measurement points", AKind}, AEnding);
    }
    // The child whose text ends with AEnding of the node reached from the database tree's first node through the
    // children of the texts APath, each expanded, selected in the tree.
    void SelectTreeNode(std::initializer_list<const char*> APath, const QString& AEnding) {
        TQuarvoTreeView& tree = *Window->DatabaseTree();
        TQuarvoTreeNode* node = tree.TopLevelNode(0);
        for (const char* text : APath) {
            node->SetExpanded(true);
            QCoreApplication::processEvents();
            TQuarvoTreeNode* next = nullptr;
            for (int i = 0; i < node->Count() && !next; ++i)
                if (node->Items(i)->Texts(0) == QLatin1String(text)) next = node->Items(i);
            ASSERT_NE(next, nullptr) << text;
            node = next;
        }
        node->SetExpanded(true);
        QCoreApplication::processEvents();
        TQuarvoTreeNode* point = nullptr;
        for (int i = 0; i < node->Count() && !point; ++i)
            if (node->Items(i)->Texts(0).endsWith(AEnding)) point = node->Items(i);
        ASSERT_NE(point, nullptr) << AEnding.toStdString();
        tree.SetCurrentNode(point);
        QCoreApplication::processEvents();
    }
    // The first start, then the main window started with the well screen of GWM 1 selected.
    void StartOnWellScreen() {
        FirstStart();
        if (HasFatalFailure()) return;
        StartWindow();
        if (HasFatalFailure()) return;
        SelectWellScreen();
    }
    // The element of that kind in the page's document that the enumeration meets last; none without one.
    template <class T> static T* FindElement(TGRF_Page& APage) {
        T* found = nullptr;
        TAllElementsEnumerator all(APage.Graphic()->GraphicObjects());
        while (all.MoveNext())
            if (auto* element = dynamic_cast<T*>(all.GetCurrent())) found = element;
        return found;
    }
    // The graphics window with the file of the data folder from the graphic history, drawn anew at zoom to page.
    void OpenFromHistory(const char* AFileName, TGRF_Page*& APage) {
        APage = nullptr;
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        const QString file = DataFolder + QLatin1String(AFileName);
        int entry = 0;
        for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && entry == 0; ++i)
            if (QuarvoConfig->GraphicHistoryList[i] == file) entry = i + 1;
        ASSERT_GT(entry, 0) << AFileName << " is in the graphic history";
        Graphic->LoadFileFromHistory(entry);
        QCoreApplication::processEvents();
        APage = Graphic->GetActGRFPage();
        ASSERT_NE(APage, nullptr);
        APage->GRFWin->ZoomToPage();
        APage->GRFWin->viewport()->repaint();
        QCoreApplication::processEvents();
    }

    QTemporaryDir Folder;
    QString DataFolder;
    QStringList Shown;
    std::unique_ptr<TQuarvoOM> Window;
    QPointer<TGRF_MAIN> Graphic;
};

} // namespace quarvo::test
