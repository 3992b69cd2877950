// The borehole-log layout list of the demo installation: written at the first start beside Demo.sqlite, at the top
// of the graphic history and the default layout list when the user has none, never over a file of that name; and,
// through the real main window, the graphics window opened on the first demo borehole shows its log with the
// groundwater tick at its water level and its depth texts inside the log element, also when they are wider than the
// sample text; a well column added to the log of the demo well draws its well design from the plain well tables,
// with the casing walls that the demo's casing codes give.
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
#include "logs/DemoFirstStart.h"
#include "logs/DemoLayoutPixels.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "queries/layerqueries/SV_GraphicPics.h"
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
#include <QRegularExpression>
#include <QPointer>
#include <QTemporaryDir>

#include <cmath>

namespace quarvo::test {
namespace {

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
    TQClass_DrawSamples* Samples = nullptr;
    TQClass_DrawWell* Well = nullptr;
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
        if (auto* samples = dynamic_cast<TQClass_DrawSamples*>(element)) columns.Samples = samples;
        if (auto* well = dynamic_cast<TQClass_DrawWell*>(element)) columns.Well = well;
    }
    return columns;
}

class DemoBoreholeLogTest : public DemoFirstStartTest {
protected:
    QString ListFile() const { return DataFolder + QStringLiteral("Demo.QLL"); }
    // The window shown and started, the demo borehole ALocation selected in its tree.
    static void StartAndSelect(TQuarvoOM& AWindow, int ALocation) {
        ShowAndStart(AWindow);
        if (::testing::Test::HasFatalFailure()) return;
        SelectDemoBorehole(AWindow, ALocation);
    }
    static void SelectFirstDemoBorehole(TQuarvoOM& AWindow) { StartAndSelect(AWindow, 1); }
    // After the first start, the main window's graphics window on the demo borehole ALocation with the demo layout
    // list from the history, showing its layout ALayout as the layout choice of the window shows it.
    void OpenDemoLog(int ALocation, TGRF_Page*& APage, int ALayout = 1) {
        APage = nullptr;
        FirstStart();
        if (HasFatalFailure()) return;
        StartWindow();
        if (HasFatalFailure()) return;
        SelectDemoBorehole(ALocation);
        if (HasFatalFailure()) return;
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        Graphic->LoadFileFromHistory(1);
        QCoreApplication::processEvents();
        APage = Graphic->GetActGRFPage();
        ASSERT_NE(APage, nullptr);
        ASSERT_TRUE(APage->GRFWin->IsLayoutListPage());
        if (ALayout != 1) {
            Graphic->SetNewLayoutListLayout(*APage, ALayout, true);
            QCoreApplication::processEvents();
            ASSERT_EQ(APage->GRFWin->ActLayoutNumbofLayoutList(), ALayout);
        }
    }
    // The page drawn anew at zoom to page.
    static void Repaint(TQGPaintForm& ASurface) {
        ASurface.ZoomToPage();
        ASurface.viewport()->repaint();
        QCoreApplication::processEvents();
    }
};

// Whether a pixel is drawn on: darker than the light paper and grid of the page.
bool Ink(const QImage& AImage, const QPoint& APoint) {
    return qGray(AImage.pixel(APoint)) < 160;
}

TEST_F(DemoBoreholeLogTest, TheFirstStartWritesTheLayoutListOnceAndNamesIt) {
    FirstStart();
    ASSERT_TRUE(QFile::exists(ListFile()));
    EXPECT_EQ(GraphicHistory(0), ListFile());
    EXPECT_EQ(DefaultLayoutList(), ListFile());

    auto list = CreateRoot<TQClass_LayoutList>();
    list->LoadQuarvoClassFromFile(ListFile(), true);
    ASSERT_EQ(list->LayoutCount(), 2);
    // the well log: the log with the well column beside it
    const TDemoColumns well = Columns(*list->Layouts()->Layout(1));
    ASSERT_TRUE(well.Frame && well.Scale && well.Log && well.Well);
    EXPECT_EQ(well.Groundwater, nullptr);
    EXPECT_GT(well.Well->GetBasic()->XPos(), well.Log->GetBasic()->XPos());
    TQClass_Graphic* layout = list->Layouts()->Layout(0);
    EXPECT_TRUE(layout->IsLayout());
    const TDemoColumns columns = Columns(*layout);
    ASSERT_NE(columns.Frame, nullptr);
    EXPECT_EQ(columns.Frame->INFO_GetScaleParams()->Scale(), 50);
    ASSERT_NE(columns.Scale, nullptr);
    ASSERT_NE(columns.Log, nullptr);
    ASSERT_NE(columns.Groundwater, nullptr);
    ASSERT_NE(columns.Samples, nullptr);
    EXPECT_LT(columns.Scale->GetBasic()->XPos(), columns.Log->GetBasic()->XPos()) << "the scale left of the log";
    EXPECT_GT(columns.Samples->GetBasic()->XPos(), columns.Log->GetBasic()->XPos());
    EXPECT_GT(columns.Groundwater->GetBasic()->XPos(), columns.Samples->GetBasic()->XPos());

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
    TGRF_Page* page = nullptr;
    OpenDemoLog(1, page);
    ASSERT_NE(page, nullptr);
    TQGPaintForm* surface = page->GRFWin;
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

    Repaint(*surface);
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
}

// Each layer of BH 1 filled in its band with the back colour of the default sign library's sign of its soil code,
// reached through the soil dictionary: topsoil, silt, sand, gravel, clay and sandstone; its text names the soil once.
TEST_F(DemoBoreholeLogTest, EachLayerOfTheFirstBoreholeIsFilledWithTheSignOfItsSoil) {
    TGRF_Page* page = nullptr;
    OpenDemoLog(1, page);
    ASSERT_NE(page, nullptr);
    const TDemoColumns columns = Columns(*page->Graphic());
    ASSERT_NE(columns.Log, nullptr);
    ASSERT_TRUE(columns.Log->CalcOK) << int(columns.Log->CalcError);
    const TSVO_LayerPics* layers = columns.Log->LayerPics();
    ASSERT_NE(layers, nullptr);
    const std::vector<std::pair<double, QColor>>& expected = DemoBH1LayerFills();
    ASSERT_EQ(layers->Count(), int(expected.size()));
    Repaint(*page->GRFWin);
    const auto world = page->GRFWin->CreateScreenWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const TQClass_GraphicBasic* log = columns.Log->GetBasic();
    const int left = world->ConWX(log->BeginPX()) + 2;
    const int right = world->ConWX(log->BeginPX() + 40);
    ASSERT_LT(left, right);
    std::vector<QColor> drawn;
    for (int i = 0; i < layers->Count(); ++i) {
        EXPECT_DOUBLE_EQ(layers->At(i)->LG, expected[size_t(i)].first);
        const double middle = (layers->At(i)->HG + layers->At(i)->LG) / 2;
        const int y = world->ConWY(log->BeginPY() + int(std::lround(middle / 0.005)));
        ASSERT_TRUE(shown.rect().contains(QPoint(right, y)));
        drawn.push_back(MainColour(shown, QRect(QPoint(left, y - 3), QPoint(right, y + 3))));
        EXPECT_NE(drawn.back(), QColor(Qt::white)) << "layer " << i << " not filled, pixel row " << y;
        EXPECT_TRUE(Near(drawn.back(), expected[size_t(i)].second))
            << "layer " << i << ": " << drawn.back().name().toStdString() << " for "
            << expected[size_t(i)].second.name().toStdString();
    }
    // layers of different codes differ in the drawing
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) EXPECT_NE(drawn[a], drawn[b]) << a << " and " << b;
    // and each layer's text names its soil once, after its depth
    const QStringList soils{"topsoil", "silt", "sand", "gravel", "clay", "sandstone"};
    for (int i = 0; i < layers->Count(); ++i) {
        const QString text = columns.Log->GetLayerText(i);
        EXPECT_TRUE(text.contains(QLatin1Char(' ') + soils[i] + QLatin1Char(','))) << text.toStdString();
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(soils[i]),
                                                QRegularExpression::CaseInsensitiveOption)),
                  1)
            << text.toStdString();
    }
}

TEST_F(DemoBoreholeLogTest, TheDepthTextsStayInsideTheLogElement) {
    TGRF_Page* page = nullptr;
    OpenDemoLog(1, page);
    ASSERT_NE(page, nullptr);
    const TDemoColumns columns = Columns(*page->Graphic());
    ASSERT_NE(columns.Log, nullptr);
    ASSERT_NE(columns.Scale, nullptr);
    // the log alone in its frame, and six decimals that make every depth text wider than the sample "888.00"
    TQClass_GraphicObjects* group = columns.Frame->GroupObjects();
    group->AtFree(group->IndexOf(columns.Scale));
    TQClass_LogTextOptions* options = columns.Log->LogParams()->LogText()->LogTextOptions();
    options->SetPVBoolean(10, true);
    options->SetPVByte(11, 6);
    columns.Log->CreateElementPicturesCalcDrawDC();
    ASSERT_TRUE(columns.Log->CalcOK) << int(columns.Log->CalcError);
    Repaint(*page->GRFWin);
    const auto world = page->GRFWin->CreateScreenWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const TQClass_GraphicBasic* log = columns.Log->GetBasic();
    // between the frame's left edge and the log's left edge the page stays empty over the log's height
    const int left = world->ConWX(columns.Frame->GetBasic()->XPos()) + 3;
    const int right = world->ConWX(log->XPos()) - 2;
    const int top = world->ConWY(log->YPos());
    const int bottom = world->ConWY(log->YPos() + log->YWide());
    ASSERT_LT(left, right);
    ASSERT_TRUE(shown.rect().contains(QPoint(left, top)) && shown.rect().contains(QPoint(right, bottom)));
    int outside = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) outside += Ink(shown, {x, y});
    EXPECT_EQ(outside, 0) << "pixels drawn left of the log element";
    // and the depth texts are drawn inside it, left of the column
    const int columnLeft = world->ConWX(log->BeginPX());
    int inside = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = right + 2; x < columnLeft - 2; ++x) inside += Ink(shown, {x, y});
    EXPECT_GT(inside, 0) << "no depth text between the element's left edge and its column";
}

TEST_F(DemoBoreholeLogTest, TheWellLogDrawsTheCasingOfTheDemoWell) {
    TGRF_Page* page = nullptr;
    OpenDemoLog(6, page, 2);
    ASSERT_NE(page, nullptr);
    const TDemoColumns columns = Columns(*page->Graphic());
    ASSERT_NE(columns.Frame, nullptr);
    ASSERT_NE(columns.Frame->GetDATA_FirstObject(), nullptr);
    ASSERT_EQ(columns.Frame->GetDATA_FirstObject()->LoadedObject->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")),
              QStringLiteral("GWM 1"));
    ASSERT_TRUE(columns.Log->CalcOK) << int(columns.Log->CalcError);
    TQClass_DrawWell* well = columns.Well;
    ASSERT_NE(well, nullptr);
    ASSERT_TRUE(well->HasPict()) << "the well design of GWM 1";
    ASSERT_TRUE(well->CalcOK) << int(well->CalcError);

    // the three pieces of the casing string: riser from 0.75 m above ground, screen and sump, each 125 mm wide
    const TSVO_WellPics& casing = well->WellElements().CasingElements;
    ASSERT_EQ(casing.Count(), 3);
    EXPECT_DOUBLE_EQ(casing.At(0)->HG, -0.75);
    EXPECT_DOUBLE_EQ(casing.At(2)->LG, 9.0);
    EXPECT_DOUBLE_EQ(casing.At(1)->Dum, 125);

    Repaint(*page->GRFWin);
    const auto world = page->GRFWin->CreateScreenWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const TQClass_GraphicBasic* basic = well->GetBasic();
    // the casing's top above ground: its depth label and tick left of the drawing, where nothing else stands
    const int top = world->ConWY(basic->BeginPY() - int(std::lround(0.75 / 0.005)));
    int ink = 0;
    for (int y = top - 3; y <= top + 3; ++y)
        for (int x = world->ConWX(basic->XPos()); x <= world->ConWX(basic->BeginPX()); ++x) ink += Ink(shown, {x, y});
    EXPECT_GT(ink, 0) << "the casing top at 0.75 m above ground, pixel row " << top;
    // and the borehole of 324 mm around it: its outline on both sides at 2 m depth
    const int y = world->ConWY(basic->BeginPY() + int(std::lround(2.0 / 0.005)));
    int edges = 0;
    for (int x = world->ConWX(basic->BeginPX()) - 2; x <= world->ConWX(basic->XPos() + well->InnerRight) + 2; ++x)
        edges += Ink(shown, {x, y});
    EXPECT_GE(edges, 2) << "the borehole walls at 2 m";
    // and the casing walls inside it, on both sides of the string's axis, in the riser at 2 m and the screen at 6 m;
    // the borehole's walls lie 162 units from the axis, outside the windows looked at
    const int axis = basic->XPos() + basic->BasePX() + int(std::lround(well->WellElements().CasingLeftStart));
    for (const double depth : {2.0, 6.0}) {
        const int row = world->ConWY(basic->BeginPY() + int(std::lround(depth / 0.005)));
        int left = 0;
        int right = 0;
        for (int x = world->ConWX(axis - 80); x <= world->ConWX(axis - 40); ++x) left += Ink(shown, {x, row});
        for (int x = world->ConWX(axis + 40); x <= world->ConWX(axis + 80); ++x) right += Ink(shown, {x, row});
        EXPECT_GT(left, 0) << "the left casing wall at " << depth << " m, pixel row " << row;
        EXPECT_GT(right, 0) << "the right casing wall at " << depth << " m, pixel row " << row;
    }
}

// The graphics command of the first demo borehole, as the command list starts it: the window opens in the quick
// view, whose tree of every layout holds the demo's layout list and the installation's layout folder; double clicks
// through the thumbnails (the favoured layouts of the boreholes) reach the demo layout, which shows that borehole's
// log. A command text naming the layout selects it.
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
        // the first layout, else the first folder or list
        int pick = 0;
        for (int i = thumbs.EntryCount() - 1; i >= 0; --i)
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

    // a command text names the layout: back at the quick view's root, the command selects it again
    GlobalQVLayouts->TreeViewUI_SelectNode();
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
