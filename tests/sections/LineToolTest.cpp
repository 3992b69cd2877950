// The line tool on the section fixture's three boreholes: clicks on the plan view, the nodal-point table, projection,
// refused input, removing points and lines, the line files, the view kept between showings and the tool switch.
#include "sections/SectionTestSupport.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "sections/SectionMessages.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/tools/TTool_CrossSection_Line.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

int Beeps = 0;

class LineToolTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Document = CreateRoot<TQClass_Graphic>();
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr);
        TQClass_QQQuery& query = BoreholeQuery();
        for (int i = 0; i < query.QueryResult()->Objects()->Count(); ++i)
            Section->AddQueryResult(query, *query.QueryResult()->Objects()->ResultObject(i));
        ASSERT_EQ(Section->GetSectionObjects()->Count(), 3);
        Section->SectionStart();
        Beeps = 0;
        MessageBeepHook = [] { ++Beeps; };
        Tool = std::make_unique<TTool_CrossSection_Line>();
        Tool->SetCurrentSection(Section);
        Tool->show();
        QCoreApplication::processEvents();
        Tool->ST2Map->grab();
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        Tool.reset();
        SectionTest::TearDown();
    }
    TQClass_SectionObject* Object(const char* AName) const {
        TQClass_SectionObjects* objects = Section->GetSectionObjects();
        for (int i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->LongName() == QLatin1String(AName)) return objects->Object(i);
        return nullptr;
    }
    QPoint Offset() const { return {20 - Tool->ST2HorSB->value(), 20 - Tool->ST2VerSB->value()}; }
    // The client position of an object on the plan view, as last painted.
    QPoint At(const char* AName) const {
        const TQClass_SectionObject* object = Object(AName);
        return Offset() + QPoint(object->MapPapX, object->MapPapY);
    }
    // The client position of a world point (north up).
    QPoint AtWorld(double X, double Y) const {
        const double scale = Section->MapScreenScale;
        return Offset() + QPoint(int(std::lround((X - Section->MinSectionXCoord) / scale)),
                                 int(std::lround((Section->MaxSectionYCoord - Y) / scale)));
    }
    void Press(QPoint AAt) { QTest::mousePress(Tool->ST2Map, Qt::LeftButton, {}, AAt); }
    void Release(QPoint AAt) { QTest::mouseRelease(Tool->ST2Map, Qt::LeftButton, {}, AAt); }
    void Click(QPoint AAt) {
        Press(AAt);
        Release(AAt);
    }
    // Types into a cell as the table's editor does.
    void Type(int ARow, int ACol, const QString& AText) { Tool->ST2PLGrid->item(ARow - 1, ACol)->setText(AText); }
    QStringList Column(int ACol) const {
        QStringList texts;
        for (int row = 1; row <= Tool->ST2PLGrid->rowCount(); ++row) texts << Tool->GridCell(row, ACol);
        return texts;
    }
    // BH 1, BH 3 and a free point south of the middle.
    void DrawLine() {
        Click(At("BH 1"));
        Click(At("BH 3"));
        Click(AtWorld(500050, 5699995));
    }
    static bool ColourNear(const QImage& AImage, QPoint AAt, QColor AColour, int ARadius = 3) {
        for (int y = AAt.y() - ARadius; y <= AAt.y() + ARadius; ++y)
            for (int x = AAt.x() - ARadius; x <= AAt.x() + ARadius; ++x)
                if (AImage.rect().contains(x, y) && AImage.pixelColor(x, y) == AColour) return true;
        return false;
    }

    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
    std::unique_ptr<TTool_CrossSection_Line> Tool;
};

TEST_F(LineToolTest, WindowAsItOpens) {
    EXPECT_EQ(Tool->windowTitle(), QStringLiteral("Cross-section: Line of section"));
    EXPECT_EQ(Tool->size(), QSize(800, 600));
    EXPECT_TRUE(Tool->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(Tool->isModal());
    EXPECT_EQ(Tool->ActPntType, TSectionMapToolType::DrawLine);
    EXPECT_TRUE(Tool->spd_SpeedLine->isChecked());
    EXPECT_EQ(Tool->ST2HorSB->maximum(), 32000);
    EXPECT_EQ(Tool->ST2HorSB->singleStep(), 8);
    EXPECT_EQ(Tool->spd_Scales->toolTip(), QStringLiteral("Scales / Position"));
    EXPECT_EQ(Tool->spd_SpeedZoomIn->toolTip(),
              QStringLiteral("Zoom in\n(Use also the mouse wheel to zoom in or out)"));
    EXPECT_EQ(Tool->ST2LBKnoten->Caption(), QStringLiteral("Nodal points:"));
    EXPECT_EQ(Tool->ST2PLGrid->horizontalHeaderItem(0)->text(), QStringLiteral("Borehole"));
    EXPECT_EQ(Tool->GetHelpID(), 7398);
    // an empty line: one empty row, nothing to remove, project or save
    EXPECT_EQ(Tool->ST2PLGrid->rowCount(), 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Tool->spd_SpeedPrj, Tool->spd_SpeedPrjAll, Tool->spd_BtSaveLine,
                                                      Tool->btn_BTDelPunkt, Tool->btn_BTDelSchnitt})
        EXPECT_FALSE(w->isEnabled());
}

TEST_F(LineToolTest, ClicksDrawTheLineAndTheViewShowsEachKind) {
    TQClass_SectionObject* bh1 = Object("BH 1");
    Press(At("BH 1"));
    EXPECT_EQ(bh1->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(bh1->ObjectFrame, nullptr) << "the change waits for the release";
    EXPECT_EQ(Tool->ST2PLGrid->rowCount(), 1) << "the first point uses the empty first row";
    Release(At("BH 1"));
    EXPECT_NE(bh1->ObjectFrame, nullptr) << "socfl_NewObject reported on release: the object has its frame";
    EXPECT_TRUE(Tool->btn_BTDelPunkt->isEnabled());
    EXPECT_FALSE(Tool->spd_SpeedPrj->isEnabled()) << "projecting needs two points";

    Click(At("BH 3"));
    const QPoint free = AtWorld(500050, 5699995);
    Click(free);
    Click(At("BH 1"));
    EXPECT_EQ(Section->GetSectionPoints()->Count(), 3) << "an object on the line is not added twice";
    EXPECT_EQ(Column(0), QStringList({QStringLiteral("BH 1"), QStringLiteral("BH 3"), QString()}));
    EXPECT_EQ(Column(1).mid(0, 2), QStringList({QStringLiteral("500000.00000"), QStringLiteral("500100.00000")}));
    EXPECT_EQ(Tool->GridCell(1, 2), QStringLiteral("5700000.00000"));
    const TQClass_SectionPoint* point = Section->GetSectionPoints()->Point(2);
    EXPECT_TRUE(point->IsFreePoint());
    EXPECT_NEAR(point->XCoord(), 500050, Section->MapScreenScale);
    EXPECT_NEAR(point->YCoord(), 5699995, Section->MapScreenScale);
    EXPECT_EQ(Tool->GridCell(3, 1), FloatToStrF(point->XCoord(), TFloatFormat::ffFixed, 15, 5));
    EXPECT_EQ(Tool->GridCurrentRow(), 3);
    EXPECT_EQ(Object("BH 3")->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_TRUE(Tool->spd_SpeedPrjAll->isEnabled());

    Tool->spd_SpeedPrjAll->click();
    TQClass_SectionObject* bh2 = Object("BH 2");
    EXPECT_EQ(bh2->PositionType(), TSectionPositionType::spt_projection);
    EXPECT_NE(bh2->ObjectFrame, nullptr) << "reported with socfl_NewObject";

    const QImage view = Tool->ST2Map->grab().toImage();
    EXPECT_TRUE(ColourNear(view, At("BH 1"), QColor(255, 0, 0)));
    EXPECT_TRUE(ColourNear(view, At("BH 3"), QColor(255, 0, 0)));
    EXPECT_TRUE(ColourNear(view, At("BH 2"), QColor(128, 0, 128)));
    EXPECT_FALSE(ColourNear(view, At("BH 2"), QColor(255, 0, 0)));
    EXPECT_EQ(view.pixelColor(free.x() - 3, free.y()), QColor(0, 128, 0)) << "the free point's square";
    EXPECT_TRUE(ColourNear(view, (3 * At("BH 1") + At("BH 3")) / 4, QColor(0, 0, 255), 1)) << "the line";
}

TEST_F(LineToolTest, ProjectingByClickTogglesAnObject) {
    DrawLine();
    Tool->spd_SpeedPrj->click();
    EXPECT_EQ(Tool->ActPntType, TSectionMapToolType::DrawPrj);
    TQClass_SectionObject* bh2 = Object("BH 2");
    Click(At("BH 2"));
    EXPECT_EQ(bh2->PositionType(), TSectionPositionType::spt_projection);
    EXPECT_DOUBLE_EQ(bh2->YIntersectCoord(), 5700000);
    Click(At("BH 2"));
    EXPECT_EQ(bh2->PositionType(), TSectionPositionType::spt_none) << "a second click takes the projection back";
    Click(At("BH 1"));
    EXPECT_EQ(Object("BH 1")->PositionType(), TSectionPositionType::spt_direct) << "a direct object stays";
}

TEST_F(LineToolTest, TypedCoordinatesMoveLinkAndRefuse) {
    DrawLine();
    TQClass_SectionObject* bh1 = Object("BH 1");
    Type(1, 1, QStringLiteral("abc"));
    EXPECT_EQ(Beeps, 1);
    EXPECT_DOUBLE_EQ(Section->GetSectionPoints()->Point(0)->XCoord(), 500000);
    EXPECT_EQ(Tool->GridCell(1, 1), QStringLiteral("500000.00000")) << "the value is kept";
    EXPECT_EQ(bh1->PositionType(), TSectionPositionType::spt_direct) << "it lies where its object is";

    // moving an object point away unlinks the object
    Type(1, 2, QStringLiteral("5700005"));
    EXPECT_EQ(bh1->PositionType(), TSectionPositionType::spt_none);
    EXPECT_TRUE(Section->GetSectionPoints()->Point(0)->IsFreePoint());
    EXPECT_EQ(Tool->GridCell(1, 0), QString());
    EXPECT_EQ(bh1->ObjectFrame, nullptr) << "its elements left the section";
    // a comma is a decimal point; within 0.009 of an object the point becomes that object's again
    Type(1, 2, QStringLiteral("5700000,005"));
    EXPECT_EQ(bh1->PositionType(), TSectionPositionType::spt_direct);
    EXPECT_EQ(Section->GetSectionPoints()->Point(0)->LocationID(), bh1->LocationID());
    EXPECT_DOUBLE_EQ(Section->GetSectionPoints()->Point(0)->YCoord(), 5700000.005);
    EXPECT_EQ(Tool->GridCell(1, 0), QStringLiteral("BH 1"));
    EXPECT_EQ(Beeps, 1);
}

TEST_F(LineToolTest, RemovingPointsAndTheLine) {
    DrawLine();
    Tool->spd_SpeedPrjAll->click();
    Tool->spd_SpeedPrj->click();
    Tool->SetGridCurrentRow(1);
    Tool->btn_BTDelPunkt->click();
    EXPECT_EQ(Object("BH 1")->PositionType(), TSectionPositionType::spt_none);
    EXPECT_EQ(Column(0), QStringList({QStringLiteral("BH 3"), QString()}));
    EXPECT_EQ(Object("BH 2")->PositionType(), TSectionPositionType::spt_projection);
    EXPECT_LT(Object("BH 2")->YIntersectCoord(), 5700000) << "its foot moved to the remaining segment";
    EXPECT_EQ(Tool->ActPntType, TSectionMapToolType::DrawPrj) << "two points remain";
    Tool->SetGridCurrentRow(2);
    Tool->btn_BTDelPunkt->click();
    EXPECT_EQ(Tool->ActPntType, TSectionMapToolType::Zeiger) << "one point cannot project";
    EXPECT_TRUE(Tool->spd_SpeedZeiger->isChecked());
    EXPECT_FALSE(Tool->spd_SpeedPrj->isEnabled());
    EXPECT_EQ(Object("BH 2")->PositionType(), TSectionPositionType::spt_none) << "no segment is left to fall on";

    Tool->btn_BTDelSchnitt->click();
    EXPECT_EQ(Section->GetSectionPoints()->Count(), 0);
    EXPECT_EQ(Object("BH 3")->PositionType(), TSectionPositionType::spt_none);
    EXPECT_EQ(Tool->ST2PLGrid->rowCount(), 1);
    EXPECT_EQ(Tool->GridCell(1, 0), QString());
    EXPECT_FALSE(Tool->btn_BTDelSchnitt->isEnabled());
}

TEST_F(LineToolTest, LineFilesSavedAndLoaded) {
    DrawLine();
    const QString path = FTempFolder.path() + QStringLiteral("/Drawn.lin");
    int dialogs = 0;
    ExecModalHandler = [&](QDialog& ADialog) -> int {
        auto* files = qobject_cast<QFileDialog*>(&ADialog);
        if (!files) return int(QDialog::Rejected);
        ++dialogs;
        files->selectFile(path);
        return int(QDialog::Accepted);
    };
    Tool->spd_BtSaveLine->click();
    ASSERT_TRUE(QFile::exists(path));
    Tool->btn_BTDelSchnitt->click();
    Section->MapScaleFactor = 8;
    Tool->spd_BtLoadLine->click();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(Section->GetSectionPoints()->Count(), 3);
    EXPECT_EQ(Column(0), QStringList({QStringLiteral("BH 1"), QStringLiteral("BH 3"), QString()}));
    EXPECT_EQ(Section->MapScaleFactor, 1) << "the view shows all";
    EXPECT_NE(Object("BH 3")->ObjectFrame, nullptr);

    ExecModalHandler = [](QDialog&) { return int(QDialog::Rejected); };
    Tool->btn_BTDelSchnitt->click();
    Tool->spd_BtLoadLine->click();
    EXPECT_EQ(Section->GetSectionPoints()->Count(), 0) << "a cancelled dialog changes nothing";
}

TEST_F(LineToolTest, ViewKeptBetweenShowingsAndReset) {
    Tool->spd_SpeedZoomIn->click();
    Click(QPoint(100, 80));
    EXPECT_EQ(Section->MapScaleFactor, 2);
    const int scrolled = Tool->ST2HorSB->value();
    EXPECT_EQ(scrolled, 80) << "map point 80 stays under the pointer";
    Tool->setGeometry(40, 50, 820, 640);
    Tool->hide();
    EXPECT_EQ(Tool->CurrentSection(), nullptr) << "hiding unbinds";
    EXPECT_EQ(Section->MapScrollX, scrolled);

    auto other = std::make_unique<TTool_CrossSection_Line>();
    other->SetCurrentSection(Section);
    EXPECT_EQ(other->geometry(), QRect(40, 50, 820, 640));
    EXPECT_EQ(other->ST2HorSB->value(), scrolled);

    // a wheel over the table is the table's; over the plan view it zooms
    other->show();
    QCoreApplication::processEvents();
    const QPoint table = other->ST2PLGrid->mapToGlobal(QPoint(5, 5));
    EXPECT_FALSE(other->MapMouseWheel(table, -120));
    EXPECT_EQ(Section->MapScaleFactor, 2);
    EXPECT_TRUE(other->MapMouseWheel(other->ST2Map->mapToGlobal(QPoint(50, 50)), -120));
    EXPECT_EQ(Section->MapScaleFactor, 4) << "wheel down zooms in";
    EXPECT_TRUE(other->MapMouseWheel(other->ST2Map->mapToGlobal(QPoint(50, 50)), 120));
    EXPECT_EQ(Section->MapScaleFactor, 2);

    other->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(Section->MapScaleFactor, 1) << "maximising shows all";
    EXPECT_EQ(other->ST2HorSB->value(), 0);
}

TEST_F(LineToolTest, ToolButtonsAskTheDocumentsWindow) {
    Tool->spd_Scenes->click();
    MQGCodes window;
    Document->SetMsgWinHandle(&window);
    Tool->spd_Objects->click();
    Tool->spd_Scales->click();
    Tool->spd_Scenes->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Codes, QList<int>({36, 36, 36}));
    EXPECT_EQ(window.Arguments, QList<int>({1, 3, 4}));

    auto loose = CreateRoot<TQClass_Section>();
    Tool->SetCurrentSection(loose.get());
    Tool->spd_Objects->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Codes.size(), 3) << "a section outside a document has no window to ask";
    Tool->SetCurrentSection(nullptr);
    Document->SetMsgWinHandle(nullptr);
}

// The graphics window makes its line tool through the window hooks.
class LineToolMainTest : public SectionTest {};

TEST_F(LineToolMainTest, TheGraphicsWindowOwnsALineTool) {
    StartAt(Query(), TMethodIdent::CWT_StartSchnitt);
    QCoreApplication::processEvents();
    auto* window = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(window, nullptr);
    auto* tool = ApplicationMainForm->findChild<TTool_CrossSection_Line*>();
    ASSERT_NE(tool, nullptr);
    auto* section = dynamic_cast<TQClass_Section*>(window->GetActGRFPage()->Graphic()->SECTION_Master());
    ASSERT_NE(section, nullptr);
    tool->SetCurrentSection(section);
    tool->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->ST2PLGrid->rowCount(), 1);
    tool->hide();
}

} // namespace
} // namespace quarvo::test
