// The cross-section and site-plan documents of the demo installation: written at the first start beside Demo.sqlite
// and at the end of the graphic history, never over a file of that name; opened from that history in the graphics
// window of the real main window, the section draws BH 1 to BH 3 with their layers filled by the signs of their soil
// codes, the site plan the symbols of the eight objects.
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "graphics/TWO_System.h"
#include "logs/DemoLayoutPixels.h"
#include "logs/LogDemoLayouts.h"
#include "logs/TQClass_DrawLog.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "sections/SectionDemoDocument.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "shell/QuarvoInstallation.h"
#include "shell/MainWindowStart.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "support/QuarvoTest.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <cmath>

namespace quarvo::test {
namespace {

const QString DemoSource = QStringLiteral(QUARVO_SOURCE_DIR "/resources/demo/demo.json");
const QString SyslibSources = QStringLiteral(QUARVO_SOURCE_DIR "/resources/syslib");
const QString GraphicKey = QStringLiteral("ChildWindows\\GRFMAIN");

QByteArray Hash(const QString& AFile) {
    QFile file(AFile);
    return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                          : QByteArray();
}

class DemoSectionTest : public QuarvoTest {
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
    QString SectionFile() const { return DataFolder + QLatin1String(DemoSectionFileName); }
    QString SitePlanFile() const { return DataFolder + QLatin1String(DemoSitePlanFileName); }
    // After the first start, the main window's graphics window with AFileName opened from its graphic history.
    void OpenFromHistory(const QString& AFileName, TGRF_Page*& APage) {
        APage = nullptr;
        FirstStart();
        if (HasFatalFailure()) return;
        ExecModalHandler = [](QDialog&) { return mrOk; };
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        Window->resize(1400, 1200);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        Window->TB_GraphClick();
        QCoreApplication::processEvents();
        Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        ASSERT_NE(Graphic, nullptr);
        int entry = 0;
        for (int i = 0; i < QuarvoConfig->GraphicHistoryList.Count() && entry == 0; ++i)
            if (QuarvoConfig->GraphicHistoryList[i] == AFileName) entry = i + 1;
        ASSERT_GT(entry, 0) << "the file is in the graphic history";
        Graphic->LoadFileFromHistory(entry);
        QCoreApplication::processEvents();
        APage = Graphic->GetActGRFPage();
        ASSERT_NE(APage, nullptr);
    }
    static void Repaint(TQGPaintForm& ASurface) {
        ASurface.ZoomToPage();
        ASurface.viewport()->repaint();
        QCoreApplication::processEvents();
    }

    QTemporaryDir Folder;
    QString DataFolder;
    QStringList Shown;
    std::unique_ptr<TQuarvoOM> Window;
    QPointer<TGRF_MAIN> Graphic;
};

TEST_F(DemoSectionTest, TheFirstStartWritesTheSectionOnceAfterTheLayoutList) {
    FirstStart();
    ASSERT_TRUE(QFile::exists(SectionFile()));
    const auto history = [](int AEntry) {
        return UserRegReadString(GraphicKey, QStringLiteral("GraphicHistory"), QStringLiteral("H%1").arg(AEntry), {});
    };
    // the layout list stays at the top; the other demo documents follow in the order of their hooks
    EXPECT_EQ(QFileInfo(history(0)).fileName(), QLatin1String(DemoLayoutListFileName));
    QStringList entries;
    for (int i = 1; i < 10; ++i) entries << history(i);
    EXPECT_GE(entries.indexOf(SectionFile()), 0) << entries.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(entries.indexOf(SitePlanFile()), entries.indexOf(SectionFile()) + 1);
    ASSERT_TRUE(QFile::exists(SitePlanFile()));

    auto document = CreateRoot<TQClass_Graphic>();
    document->LoadQuarvoClassFromFile(SectionFile(), true);
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->SectionName(), QStringLiteral("BH 1 - BH 3"));
    QStringList names;
    for (int i = 0; i < section->GetSectionObjects()->Count(); ++i)
        names << section->GetSectionObjects()->Object(i)->LongName();
    EXPECT_EQ(names, QStringList({"BH 1", "BH 2", "BH 3"}));
    EXPECT_EQ(section->GetSectionPoints()->Count(), 2) << "the line from BH 1 to BH 3, BH 2 projected onto it";

    // a user's file of that name stays as it is
    const QByteArray before = Hash(SectionFile());
    const QByteArray planBefore = Hash(SitePlanFile());
    InitQuarvoConfig({QStringLiteral("-af") + Folder.path()});
    ASSERT_TRUE(QFile::remove(DataFolder + QStringLiteral("Demo.sqlite")));
    CreateFirstStartInstallation(DataFolder, SyslibSources, DemoSource);
    DoneQuarvoConfig();
    EXPECT_EQ(Shown, QStringList());
    EXPECT_EQ(Hash(SectionFile()), before);
    EXPECT_EQ(Hash(SitePlanFile()), planBefore);
}

// Opened from the graphic history of the graphics window and started by its section command: each layer of BH 1 is filled in its band with the back
// colour of its soil's sign, and the layers of different codes differ.
TEST_F(DemoSectionTest, TheGraphicsWindowOpensTheSectionWithTheLayersOfBH1Filled) {
    TGRF_Page* page = nullptr;
    OpenFromHistory(SectionFile(), page);
    ASSERT_NE(page, nullptr);
    auto* section = dynamic_cast<TQClass_Section*>(page->Graphic()->SECTION_Master());
    ASSERT_NE(section, nullptr);
    Graphic->DoGeoProfil(false);
    QCoreApplication::processEvents();
    ASSERT_EQ(Shown, QStringList());
    ASSERT_EQ(Graphic->GetActGRFPage(), page);
    ASSERT_TRUE(section->WorkStarted);
    const TQClass_SectionObject* first = section->GetSectionObjects()->Object(0);
    ASSERT_EQ(first->LongName(), QStringLiteral("BH 1"));
    ASSERT_NE(first->ObjectFrame, nullptr);
    ASSERT_NE(first->ObjectFrame->GetDATA_FirstObject(), nullptr) << "the frame holds the loaded borehole";
    TQClass_DrawLog* log = nullptr;
    for (TQ_Object* item : *first->ObjectFrame->GroupObjects())
        if (auto* found = dynamic_cast<TQClass_DrawLog*>(item)) log = found;
    ASSERT_NE(log, nullptr);
    Repaint(*page->GRFWin);
    ASSERT_TRUE(log->CalcOK) << int(log->CalcError);
    const TSVO_LayerPics* layers = log->LayerPics();
    ASSERT_NE(layers, nullptr);
    std::vector<QColor> expected;
    for (const auto& [depth, fill] : DemoBH1LayerFills()) expected.push_back(fill);
    ASSERT_EQ(layers->Count(), int(expected.size()));

    const auto world = page->GRFWin->CreateScreenWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    const double unitsPerMetre = 10000.0 / first->ObjectFrame->INFO_GetScaleParams()->Scale();
    std::vector<QColor> drawn;
    for (int i = 0; i < layers->Count(); ++i) {
        const double middle = (layers->At(i)->HG + layers->At(i)->LG) / 2;
        const int y = world->ConWY(log->GetBasic()->BeginPY() + int(std::lround(middle * unitsPerMetre)));
        const QRect band(QPoint(world->ConWX(first->PapX - 30), y - 1), QPoint(world->ConWX(first->PapX + 30), y + 1));
        ASSERT_TRUE(shown.rect().contains(band)) << "layer " << i;
        drawn.push_back(MainColour(shown, band));
        EXPECT_TRUE(Near(drawn.back(), expected[size_t(i)]))
            << "layer " << i << ": " << drawn.back().name().toStdString() << " for "
            << expected[size_t(i)].name().toStdString() << " at pixel row " << y;
    }
    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) EXPECT_NE(drawn[a], drawn[b]) << a << " and " << b;
}

// The site plan opened from the graphic history and started by the window's site-plan command: the demo objects,
// each with its symbol drawn at its place and its name.
TEST_F(DemoSectionTest, TheGraphicsWindowOpensTheSitePlanWithTheSymbolsOfTheDemoObjects) {
    TGRF_Page* page = nullptr;
    OpenFromHistory(SitePlanFile(), page);
    ASSERT_NE(page, nullptr);
    auto* plan = page->Graphic()->GetObjectAs<TQClass_SitePlan>(9);
    ASSERT_NE(plan, nullptr);
    Graphic->DoLageplan(false);
    QCoreApplication::processEvents();
    ASSERT_EQ(Shown, QStringList());
    ASSERT_EQ(Graphic->GetActGRFPage(), page);
    ASSERT_TRUE(plan->WorkStarted);
    const TQClass_SitePlanObjects* objects = plan->GetSitePlanObjects();
    QStringList names;
    for (int i = 0; i < objects->Count(); ++i) names << objects->Object(i)->LongName();
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(sorted, QStringList({"BH 1", "BH 2", "BH 3", "BH 4", "BH 5", "BH 6", "BH 8", "GWM 1"}));

    Repaint(*page->GRFWin);
    const auto world = page->GRFWin->CreateScreenWorld();
    const QImage shown = page->GRFWin->BackBuffer();
    for (int i = 0; i < objects->Count(); ++i) {
        const TRect& symbol = objects->Object(i)->SymbolRect;
        const QRect rect(QPoint(world->ConWX(symbol.Left), world->ConWY(symbol.Top)),
                         QPoint(world->ConWX(symbol.Right), world->ConWY(symbol.Bottom)));
        const QRect at = rect.normalized();
        ASSERT_TRUE(shown.rect().contains(at)) << names[i].toStdString();
        int dark = 0;
        for (int y = at.top(); y <= at.bottom(); ++y)
            for (int x = at.left(); x <= at.right(); ++x) dark += qGray(shown.pixel(x, y)) < 128;
        EXPECT_GT(dark, 0) << "the symbol of " << names[i].toStdString();
    }
}

} // namespace
} // namespace quarvo::test
