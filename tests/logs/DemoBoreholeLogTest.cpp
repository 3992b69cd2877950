// The borehole-log layout list of the demo installation: written at the first start beside Demo.sqlite, at the top
// of the graphic history and the default layout list when the user has none, never over a file of that name; and,
// through the real main window, the graphics window opened on the first demo borehole shows its log with the
// groundwater tick at its water level.
#include "config/TQClass_QuarvoConfig.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoGlobalRoots.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "editors/EditorTestSupport.h"
#include "graphics/TWO_System.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawLog.h"
#include "primitives/TQClass_Line.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoInstallation.h"
#include "support/QuarvoTest.h"
#include "shell/TQuarvoMethodHandler.h"
#include "window/QV_ThumbView.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace quarvo::test {
namespace {

const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");
const QString GraphicKey = QStringLiteral("ChildWindows\\GRFMAIN");

QByteArray Hash(const QString& AFile) {
    QFile file(AFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

QString GraphicHistory(int AEntry) {
    return UserRegReadString(GraphicKey, QStringLiteral("GraphicHistory"), QStringLiteral("H%1").arg(AEntry), {});
}

QString DefaultLayoutList() {
    return UserRegReadString(GraphicKey, QStringLiteral("LayoutList"), QStringLiteral("Default"), {});
}

// The elements of the first frame of the list's first layout, by kind.
struct TDemoColumns {
    TQClass_SObjectFrame* Frame = nullptr;
    TQClass_DrawDepthScale* Scale = nullptr;
    TQClass_DrawLog* Log = nullptr;
    TQClass_DrawGWater* Groundwater = nullptr;
};

TDemoColumns Columns(TQClass_Graphic& ALayout) {
    TDemoColumns columns;
    TAllElementsEnumerator all(ALayout.GraphicObjects());
    while (all.MoveNext()) {
        TQ_Quarvo* element = all.GetCurrent();
        if (auto* frame = dynamic_cast<TQClass_SObjectFrame*>(element); frame && !columns.Frame) columns.Frame = frame;
        if (auto* scale = dynamic_cast<TQClass_DrawDepthScale*>(element)) columns.Scale = scale;
        if (auto* log = dynamic_cast<TQClass_DrawLog*>(element)) columns.Log = log;
        if (auto* water = dynamic_cast<TQClass_DrawGWater*>(element)) columns.Groundwater = water;
    }
    return columns;
}

class DemoBoreholeLogTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        DataFolder = Folder.path() + QLatin1Char('/');
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    }
    // The first start of a user in the folder: the installation with the demo project and its hooks.
    void FirstStart() {
        InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
        CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
        DoneQuarvoConfig();
        ASSERT_EQ(Shown, QStringList());
    }
    QString ListFile() const { return DataFolder + QStringLiteral("Demo.QLL"); }
    // The window shown and started, the first demo borehole selected in its tree.
    void SelectFirstDemoBorehole(TQuarvoOM& AWindow) {
        AWindow.resize(1400, 1200);
        AWindow.show();
        WaitForStart(AWindow);
        ASSERT_TRUE(AWindow.FinalInitDone()) << AWindow.LastStartError().toStdString();
        TQOMDB_Database* demo = AWindow.DatabaseRoot()->FindDatabaseByName(QStringLiteral("Demo"));
        ASSERT_NE(demo, nullptr);
        demo->TreeViewUI_ExpandNode(false);
        TQOMDB_ObjectQuery& boreholes =
            ObjectQueryNode(ObjectsNode(ProjectNode(*demo, QStringLiteral("DEMO01"))), QStringLiteral("QVBORE"));
        TQOMDB_Object* first = boreholes.GetLocationNode(QStringLiteral("DEMO01"), 1);
        ASSERT_NE(first, nullptr);
        first->TreeViewUI_SelectNode();
    }

    QTemporaryDir Folder;
    QString DataFolder;
    QStringList Shown;
};

TEST_F(DemoBoreholeLogTest, TheFirstStartWritesTheLayoutListOnceAndNamesIt) {
    FirstStart();
    ASSERT_TRUE(QFile::exists(ListFile()));
    EXPECT_EQ(GraphicHistory(0), ListFile());
    EXPECT_EQ(DefaultLayoutList(), ListFile());

    auto list = CreateRoot<TQClass_LayoutList>();
    list->LoadQuarvoClassFromFile(ListFile(), true);
    ASSERT_EQ(list->LayoutCount(), 1);
    TQClass_Graphic* layout = list->Layouts()->Layout(0);
    EXPECT_TRUE(layout->IsLayout());
    const TDemoColumns columns = Columns(*layout);
    ASSERT_NE(columns.Frame, nullptr);
    EXPECT_EQ(columns.Frame->INFO_GetScaleParams()->Scale(), 50);
    ASSERT_NE(columns.Scale, nullptr);
    ASSERT_NE(columns.Log, nullptr);
    ASSERT_NE(columns.Groundwater, nullptr);
    EXPECT_LT(columns.Scale->GetBasic()->XPos(), columns.Log->GetBasic()->XPos()) << "the scale left of the log";
    EXPECT_GT(columns.Groundwater->GetBasic()->XPos(), columns.Log->GetBasic()->XPos());

    // a second pass leaves the list, the history and the default as they are
    const QByteArray before = Hash(ListFile());
    UserRegWriteString(GraphicKey, QStringLiteral("GraphicHistory"), QStringLiteral("H0"), DataFolder + "Other.QLO");
    EXPECT_FALSE(WriteDemoLayoutList(DataFolder));
    EXPECT_EQ(Hash(ListFile()), before);
    EXPECT_EQ(GraphicHistory(0), DataFolder + "Other.QLO");
}

TEST_F(DemoBoreholeLogTest, AUsersFileAndDefaultListStay) {
    QFile own(ListFile());
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    EXPECT_FALSE(WriteDemoLayoutList(DataFolder));
    EXPECT_EQ(Hash(ListFile()), QCryptographicHash::hash("mine", QCryptographicHash::Sha256));
    EXPECT_EQ(DefaultLayoutList(), QString());

    // a default list of the user that exists stays the default; the new list still heads the history
    ASSERT_TRUE(QFile::remove(ListFile()));
    const QString users = DataFolder + QStringLiteral("Users.QLL");
    QFile usersFile(users);
    ASSERT_TRUE(usersFile.open(QIODevice::WriteOnly));
    usersFile.close();
    UserRegWriteString(GraphicKey, QStringLiteral("LayoutList"), QStringLiteral("Default"), users);
    UserRegWriteString(GraphicKey, QStringLiteral("GraphicHistory"), QStringLiteral("H0"), users);
    EXPECT_TRUE(WriteDemoLayoutList(DataFolder));
    EXPECT_EQ(DefaultLayoutList(), users);
    EXPECT_EQ(GraphicHistory(0), ListFile());
    EXPECT_EQ(GraphicHistory(1), users);
    // a default that names a file no longer there is replaced
    ASSERT_TRUE(QFile::remove(ListFile()));
    ASSERT_TRUE(QFile::remove(users));
    EXPECT_TRUE(WriteDemoLayoutList(DataFolder));
    EXPECT_EQ(DefaultLayoutList(), ListFile());
}

TEST_F(DemoBoreholeLogTest, TheGraphicsWindowShowsTheFirstDemoBoreholeWithItsGroundwater) {
    FirstStart();
    ExecModalHandler = [](QDialog&) { return mrOk; };
    TQuarvoOM window({QStringLiteral("-af") + Folder.path()});
    SelectFirstDemoBorehole(window);
    if (HasFatalFailure()) return;
    window.TB_GraphClick();
    QCoreApplication::processEvents();
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr);

    graphic->LoadFileFromHistory(1);
    QCoreApplication::processEvents();
    TGRF_Page* page = graphic->GetActGRFPage();
    ASSERT_NE(page, nullptr);
    TQGPaintForm* surface = page->GRFWin;
    ASSERT_TRUE(surface->IsLayoutListPage());
    const TDemoColumns columns = Columns(*page->Graphic());
    ASSERT_NE(columns.Frame, nullptr);
    ASSERT_NE(columns.Frame->GetDATA_FirstObject(), nullptr) << "the frame shows the selected borehole";
    EXPECT_EQ(columns.Frame->FrameParams()->LocationID(), 1);
    ASSERT_TRUE(columns.Log->CalcOK) << int(columns.Log->CalcError);
    ASSERT_TRUE(columns.Scale->CalcOK) << int(columns.Scale->CalcError);
    ASSERT_TRUE(columns.Groundwater->CalcOK) << int(columns.Groundwater->CalcError);
    ASSERT_TRUE(columns.Groundwater->GWPics && columns.Groundwater->GWPics->Count() == 1);
    const double level = columns.Groundwater->GWPics->At(0)->LG;
    EXPECT_DOUBLE_EQ(level, 3.4) << "BH 1's water level at rest";

    surface->ZoomToPage();
    surface->viewport()->repaint();
    QCoreApplication::processEvents();
    const auto world = surface->CreateScreenWorld();
    // the level lies 3.4 m / (50 / 10000 m) = 680 units below the log's top; the tick runs along it
    const int levelY = columns.Log->GetBasic()->BeginPY() + int(std::lround(level / 0.005));
    const QPoint at(world->ConWX(columns.Groundwater->GetBasic()->XPos() + 40), world->ConWY(levelY));
    const QImage shown = surface->BackBuffer();
    ASSERT_TRUE(shown.rect().contains(at)) << shown.width() << " x " << shown.height();
    const TColor tick = columns.Groundwater->GWaterParams()->GraphicOptions()->Ticks()->Color();
    const QColor wanted(int(tick & 0xFF), int((tick >> 8) & 0xFF), int((tick >> 16) & 0xFF));
    bool found = false;
    for (int dy = -2; dy <= 2 && !found; ++dy)
        for (int dx = -2; dx <= 2 && !found; ++dx) found = shown.pixelColor(at + QPoint(dx, dy)) == wanted;
    EXPECT_TRUE(found) << "the groundwater tick at the level's pixel " << at.x() << ", " << at.y();
    graphic->close();
    QCoreApplication::processEvents();
}

// The graphics command of the first demo borehole, as the command list starts it: the window opens in the quick
// view, whose tree offers the demo's layout list and the installation's layout folder; double clicks through the
// thumbnails reach the demo layout, which shows that borehole's log. A command text naming the layout selects it.
TEST_F(DemoBoreholeLogTest, TheGraphicsCommandOnTheFirstBoreholeOffersTheDemoLayoutAndDrawsItsLog) {
    FirstStart();
    ExecModalHandler = [](QDialog&) { return mrOk; };
    TQuarvoOM window({QStringLiteral("-af") + Folder.path()});
    SelectFirstDemoBorehole(window);
    if (HasFatalFailure()) return;
    window.QOM_StartMethod(TMethodIdent::CWT_GrfMain, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    QCoreApplication::processEvents();
    auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(graphic, nullptr);
    ASSERT_TRUE(graphic->QuickView_Visible());
    ASSERT_NE(GlobalQVLayouts, nullptr);

    // the tree of the available layouts: the demo's list first, then the layout folder of the installation
    QStringList roots;
    for (int i = 0; i < GlobalQVLayouts->LayoutFolders()->Count(); ++i)
        roots << GlobalQVLayouts->LayoutFolders()->Folder(i)->SourceName;
    ASSERT_FALSE(roots.isEmpty()) << "the tree of the available layouts is empty";
    EXPECT_EQ(CanonicalGraphicFileName(roots[0]), CanonicalGraphicFileName(ListFile()));
    EXPECT_EQ(GlobalQVLayouts->LayoutFolders()->Folder(0)->LayoutFolderType, TQVLayoutFolderType::qvlft_LayoutList);
    EXPECT_TRUE(roots.contains(DataFolder + QStringLiteral("LAYOUTS/"))) << roots.join(QLatin1Char(' ')).toStdString();

    // the user double-clicks through the thumbnails down to the first layout
    TQClass_QVLayout* shown = nullptr;
    for (int depth = 0; depth < 3 && !shown; ++depth) {
        TQV_ThumbView& thumbs = *graphic->ThumbView();
        ASSERT_GT(thumbs.EntryCount(), 0) << "nothing to choose at depth " << depth;
        int pick = 0;
        for (int i = 0; i < thumbs.EntryCount(); ++i)
            if (dynamic_cast<TQClass_QVLayout*>(thumbs.Entry(i))) pick = i;
        graphic->QuickView_ThumbsDblClick(pick);
        QCoreApplication::processEvents();
        shown = graphic->CurrentQVLayout();
    }
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Graphic(), nullptr);
    EXPECT_EQ(shown->Graphic()->Description(), QStringLiteral("Borehole log 1:50"));
    EXPECT_EQ(graphic->GetActGRFPage()->GRFWin->Graphic(), shown->Graphic());
    const TDemoColumns columns = Columns(*shown->Graphic());
    ASSERT_NE(columns.Frame, nullptr);
    ASSERT_NE(columns.Frame->GetDATA_FirstObject(), nullptr) << "the frame shows the selected borehole";
    EXPECT_EQ(columns.Frame->FrameParams()->LocationID(), 1);
    ASSERT_NE(columns.Log, nullptr);
    EXPECT_TRUE(columns.Log->CalcOK) << int(columns.Log->CalcError);

    // a command text names the layout: back at the list's root, the command selects it again
    GlobalQVLayouts->LayoutFolders()->Folder(0)->TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    ASSERT_EQ(graphic->CurrentQVLayout(), nullptr);
    InternalExecuteMethodParams(2, QStringLiteral("LAYOUT:Borehole log 1:50"));
    QCoreApplication::processEvents();
    EXPECT_EQ(graphic->CurrentQVLayout(), shown);
    try {
        InternalExecuteMethodParams(2, QStringLiteral("LAYOUT:No such layout"));
        ADD_FAILURE() << "an unknown layout is reported";
    } catch (const EQuarvoError& E) {
        EXPECT_EQ(E.Message, GetTextFmt(3304, {QStringLiteral("LAYOUT:No such layout")}));
    }
    graphic->close();
    QCoreApplication::processEvents();
}

} // namespace
} // namespace quarvo::test
