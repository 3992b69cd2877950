// The cross-section objects tool over the boreholes of the section fixture: a drop that skips what the section
// refuses, the plan view's selection (pixels checked), removing placed objects with their question, and the
// coordinate handling with the EPSG picker, over objects of one system and of two.
#include "sections/SectionTestSupport.h"

#include "sections/ObjectToolTestSupport.h"
#include "support/PropertiesDialogRunner.h"

#include "core/QuarvoRegistry.h"
#include "document/TQClass_Graphic.h"
#include "editors/objectdata/TDlgSelectEPSGCode.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "sections/SectionMessages.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/tools/TTool_CrossSection_Objects.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGraphicsWindowHooks.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Works the cross-section objects tool as a user would, with drops, drags on the plan, clicks and
// keys, and compares its controls and painted map with the section's data. Boreholes reach the
// section either through the tool's AddNode or directly through AddAll, which runs before
// SetCurrentSection so that the tool takes over a filled section. Tests that expect a dialog
// install an ExecModalHandler that answers in its place. Notifications are posted to Messages and
// arrive only once events are processed. Pixel positions are read after Painted, since they come
// from the last painting.
class SectionObjectsTool : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before anything is built on the fixture.
        if (IsSkipped() || HasFatalFailure()) return;
        Document = CreateRoot<TQClass_Graphic>();
        Document->SetMsgWinHandle(&Messages);
        Section = dynamic_cast<TQClass_Section*>(Document->SECTION_Master());
        ASSERT_NE(Section, nullptr);
        Tool = std::make_unique<TTool_CrossSection_Objects>();
    }
    void TearDown() override {
        // The tool goes first because it still refers to the document's section, then the
        // document, and the base fixture last.
        Tool.reset();
        Document.reset();
        SectionTest::TearDown();
    }
    // Gives null for a location the section does not hold; the tests use this to see what was
    // added or removed.
    TQClass_SectionObject* Object(int ALocation) const {
        return Section->GetSectionObjects()->ReturnBrg(EditorProjectID, ALocation);
    }
    QStringList Selected() const { return SelectedNames(*Tool); }
    QImage Painted() { return PaintedMap(*Tool); }
    // The borehole must be in the section and the map painted before, as its pixel fields are read
    // without a check.
    QPoint ClientOf(int ALocation) const {
        const TQClass_SectionObject* object = Object(ALocation);
        return MapClient(*Tool, object->MapPapX, object->MapPapY);
    }
    void Band(const QPoint& AFrom, const QPoint& ATo, Qt::KeyboardModifiers AModifiers = {}) {
        DragOnMap(*Tool, AFrom, ATo, AModifiers);
    }
    // All three boreholes in the section.
    void AddAll() {
        TQClass_QQQuery& query = BoreholeQuery();
        for (int i = 0; i < query.QueryResult()->Objects()->Count(); ++i)
            Section->AddQueryResult(query, *query.QueryResult()->Objects()->ResultObject(i));
        ASSERT_EQ(Section->GetSectionObjects()->Count(), 3);
    }

    // Declared before Document and so destroyed after it, which keeps the message receiver alive
    // for as long as the document refers to it.
    MQGCodes Messages;
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_Section* Section = nullptr;
    std::unique_ptr<TTool_CrossSection_Objects> Tool;
};

TEST_F(SectionObjectsTool, ADropAddsOnlyWhatTheSectionLacksAndAgainNothing) {
    // three results: BH 1 already in the section, BH 3 of a project outside the result, BH 2
    TQClass_QQQuery& query = BoreholeQuery();
    TQClass_QQResultObjects* results = query.QueryResult()->Objects();
    // Runs backwards because freeing an item shortens the list; the indices still to come stay
    // valid.
    for (int i = results->Count() - 1; i >= 0; --i)
        if (results->ResultObject(i)->VisName() == QStringLiteral("BH 0"))
            results->FreeCollectionItem(results->ResultObject(i));
    ASSERT_EQ(results->Count(), 3);
    for (int i = 0; i < results->Count(); ++i) {
        TQClass_QQResultObject* result = results->ResultObject(i);
        if (result->VisName() == QStringLiteral("BH 1")) {
            // Added past the tool, so that the drop meets a borehole the section already has.
            ASSERT_NE(Section->AddQueryResult(query, *result), nullptr);
        }
        if (result->VisName() == QStringLiteral("BH 3"))
            result->SetObjectIdent(QStringLiteral("ZZZ999") + result->ObjectIdent().mid(6));
    }
    Tool->SetCurrentSection(Section);
    ASSERT_EQ(Tool->ST1LBLocs->ItemCount(), 1);

    // True because at least one borehole was added. The count goes from 1 to 2: BH 1 is a
    // duplicate, BH 3 is refused and BH 2 is new. The second drop finds nothing left to add and
    // returns false.
    EXPECT_TRUE(Tool->AddNode(&Query()));
    EXPECT_EQ(Section->GetSectionObjects()->Count(), 2);
    EXPECT_NE(Object(2), nullptr);
    ASSERT_EQ(Tool->ST1LBLocs->ItemCount(), 2);
    EXPECT_EQ(Tool->ST1LBLocs->Item(1)->Texts(0), QStringLiteral("BH 2"));
    EXPECT_FALSE(Tool->AddNode(&Query())) << "the same drop again";
    EXPECT_EQ(Section->GetSectionObjects()->Count(), 2);
}

TEST_F(SectionObjectsTool, RubberBandsSelectOnThePlanShiftExtendsAndTheValuesShowTheFirst) {
    AddAll();
    Tool->SetCurrentSection(Section);
    // Without this painting the three client positions below would have no pixels to start from.
    Painted();
    const QPoint bh1 = ClientOf(1);
    const QPoint bh2 = ClientOf(2);
    const QPoint bh3 = ClientOf(3);
    EXPECT_LT(bh1.x(), bh3.x());
    EXPECT_LT(bh2.y(), bh1.y()) << "north up";

    Band(bh1 - QPoint(20, 20), bh1 + QPoint(20, 20));
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("BH 1")});
    EXPECT_EQ(Tool->ST1LBX->text(), QStringLiteral("500000.00000 (500000.00000)"));
    EXPECT_EQ(Tool->ST1LBH->text(), QStringLiteral("52.400"));
    EXPECT_EQ(Tool->ST1LBET->text(), QStringLiteral("9.000"));
    const QImage image = Painted();
    const auto red = [&](const QPoint& APoint) { return image.pixelColor(APoint + QPoint(3, 0)) == Qt::red; };
    EXPECT_TRUE(red(bh1));
    EXPECT_FALSE(red(bh3));

    // The band encloses BH 3 but measures only 10 by 10 pixels, too small to count as a selection,
    // while the bands of 40 by 40 do count.
    Band(bh3 - QPoint(5, 5), bh3 + QPoint(5, 5));
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("BH 1")}) << "ten pixels keep the selection";
    // Shift adds to what is selected; the same band without it replaces the selection, so BH 1
    // drops out.
    Band(bh3 - QPoint(20, 20), bh3 + QPoint(20, 20), Qt::ShiftModifier);
    EXPECT_EQ(Selected(), (QStringList{QStringLiteral("BH 1"), QStringLiteral("BH 3")}));
    Band(bh3 - QPoint(20, 20), bh3 + QPoint(20, 20));
    EXPECT_EQ(Selected(), QStringList{QStringLiteral("BH 3")});
}

TEST_F(SectionObjectsTool, RemovingAPlacedObjectAsksAndADirectOneLeavesItsNodalPointFree) {
    AddAll();
    TQClass_SectionObject* bh1 = Object(1);
    TQClass_SectionObject* bh2 = Object(2);
    TQClass_SectionPoints* points = Section->GetSectionPoints();
    // Project and location tie this nodal point to BH 1, while the next one, with an empty project
    // and -1, is free from the start. BH 3 gets no position type and serves as the unplaced object
    // at the end.
    points->AddPoint(bh1->XCalcCoord(), bh1->YCalcCoord(), 0, 0, EditorProjectID, 1);
    points->AddPoint(500100, 5700000, 0, 0, QString(), -1);
    bh1->SetPositionType(TSectionPositionType::spt_direct);
    bh2->SetPositionType(TSectionPositionType::spt_projection);
    Tool->SetCurrentSection(Section);

    QStringList asked;
    int answer = mrNo;
    // The handler captures answer by reference, so setting it to mrYes later changes the reply
    // without a new handler. It joins the text of all labels, which makes it independent of which
    // label carries the question.
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        QString text;
        for (const QLabel* label : ADialog.findChildren<QLabel*>()) text += label->text() + QLatin1Char(' ');
        asked << text.simplified();
        return answer;
    });
    for (const char* name : {"BH 1", "BH 2"}) Tool->ST1LBLocs->SelectItemByCaption(QString::fromLatin1(name));
    Tool->btn_BTDelete->click();
    // One question for each placed object selected, not one for the whole selection.
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(Section->GetSectionObjects()->Count(), 3) << "No keeps both";
    EXPECT_TRUE(asked.value(0).contains(QStringLiteral("'BH 1'")));

    answer = mrYes;
    Tool->ST1LBLocs->SelectItemByCaption(QStringLiteral("BH 1"));
    Tool->btn_BTDelete->click();
    EXPECT_EQ(Object(1), nullptr);
    ASSERT_EQ(points->Count(), 2) << "the line stays";
    // Only the tie to the borehole is dissolved. The point keeps its place in the line, which
    // therefore still has two points.
    EXPECT_TRUE(points->Point(0)->IsFreePoint());
    EXPECT_TRUE(points->Point(0)->ProjectID().isEmpty());
    EXPECT_EQ(Tool->ST1LBLocs->ItemCount(), 2);
    EXPECT_FALSE(Tool->btn_BTDelete->isEnabled());

    // an unplaced object goes without a question
    asked.clear();
    // The answer is still mrYes, so BH 3 would vanish even if a question came up; the empty list
    // is what proves that none did.
    Tool->ST1LBLocs->SelectItemByCaption(QStringLiteral("BH 3"));
    Tool->btn_BTDelete->click();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(Object(3), nullptr);
}

TEST_F(SectionObjectsTool, UsingAnEPSGCodeClearsTheHemisphereAndThePickerSetsTheCode) {
    AddAll();
    TQClass_SectionParams* params = Section->GetSectionParams();
    params->SetSouthernHemisphere(true);
    Tool->SetCurrentSection(Section);
    ASSERT_EQ(Tool->Cbx_CoordHandlingMethod->count(), 6);
    EXPECT_EQ(Tool->Cbx_CoordHandlingMethod->itemText(5), QStringLiteral("use EPSG code"));
    // The tool is never shown, so isVisible would be false for every control. isVisibleTo tells
    // whether a control would appear if the tool did.
    EXPECT_TRUE(Tool->ST1_CBSued->isVisibleTo(Tool.get()));
    EXPECT_TRUE(Tool->ST1_CBSued->isChecked());
    EXPECT_FALSE(Tool->BtnEdit_EPSG->isVisibleTo(Tool.get()));

    // Row 5 is the EPSG mode. Choosing it must reset the flag in the parameters as well as the
    // check box, which is hidden from then on.
    Tool->Cbx_CoordHandlingMethod->setCurrentIndex(5);
    EXPECT_EQ(params->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_UseEPSG);
    EXPECT_FALSE(params->SouthernHemisphere());
    EXPECT_FALSE(Tool->ST1_CBSued->isChecked());
    EXPECT_FALSE(Tool->ST1_CBSued->isVisibleTo(Tool.get()));
    EXPECT_TRUE(Tool->BtnEdit_EPSG->isVisibleTo(Tool.get()));
    EXPECT_TRUE(Tool->LB_SectionCoordinateSystem->isVisibleTo(Tool.get()));

    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        // The cast to a reference throws if another dialog turns up, so a wrong dialog cannot pass
        // unnoticed.
        auto& picker = dynamic_cast<TDlgSelectEPSGCode&>(ADialog);
        EXPECT_EQ(picker.LBInfo->text(), QStringLiteral("Coordinate system of the section"));
        EXPECT_FALSE(picker.CBx_DontShow->isVisibleTo(&picker)) << "forced";
        picker.ListView_AllSystems->TrySelectItemByDesc(QStringLiteral("25833"));
        picker.ButtonOK->click();
        return picker.result();
    });
    Tool->BtnEdit_EPSG->PickButtonClick();
    EXPECT_EQ(params->EPSG(), 25833);
    EXPECT_EQ(Tool->BtnEdit_EPSG->text(), QStringLiteral("25833"));

    // back to a meridian: the hemisphere shows again
    Tool->Cbx_CoordHandlingMethod->setCurrentIndex(2);
    EXPECT_EQ(params->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_Meridian9);
    EXPECT_TRUE(Tool->ST1_CBSued->isVisibleTo(Tool.get()));
    EXPECT_FALSE(Tool->BtnEdit_EPSG->isVisibleTo(Tool.get()));
}

// BH 2 stored in Web Mercator (EPSG 3857) at its place among boreholes in EPSG 25832. With "Transform coordinates"
// at "none" its coordinates stay as stored, and the drop and the return to "none" name it in a warning; with "use
// EPSG code" and the section's system 25832 it is converted to its place between BH 1 and BH 3, and nothing warns.
TEST_F(SectionObjectsTool, ObjectsOfTwoSystemsAreNamedInAWarningWithoutTransformationAndConvertedWithAnEPSGCode) {
    // Has to come before the drop, which takes over the stored coordinates. The X is kept to
    // recognise the unconverted value later.
    const double mercatorX = PlaceInWebMercator(2).x();
    QStringList warnings;
    ScopedValue<TExecModalHandler> handler(ExecModalHandler, [&](QDialog& ADialog) {
        // One handler serves two kinds of dialog: the picker is filled in and confirmed, and
        // whatever else appears is recorded as a warning and answered with OK.
        if (auto* picker = dynamic_cast<TDlgSelectEPSGCode*>(&ADialog)) {
            picker->ListView_AllSystems->TrySelectItemByDesc(QString::number(SectionTestEPSG));
            picker->ButtonOK->click();
            return picker->result();
        }
        warnings << MessageRecord(ADialog);
        return int(mrOk);
    });
    Tool->SetCurrentSection(Section);
    ASSERT_EQ(Section->GetSectionParams()->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_None);
    EXPECT_TRUE(Tool->AddNode(&Query()));
    ASSERT_NE(Object(2), nullptr);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("BH 2 (EPSG 3857)"))) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].contains(QLatin1String("EPSG 25832"))) << warnings[0].toStdString();
    EXPECT_FALSE(warnings[0].contains(QLatin1String("BH 1"))) << warnings[0].toStdString();
    EXPECT_NEAR(Object(2)->XCalcCoord(), mercatorX, 0.001) << "no transformation";

    // "use EPSG code", the last row, with the section's system picked
    warnings.clear();
    Tool->Cbx_CoordHandlingMethod->setFocus();
    // On a closed combo box End picks the last row and Home the first, as a user at the keyboard
    // would.
    QTest::keyClick(Tool->Cbx_CoordHandlingMethod, Qt::Key_End);
    ASSERT_EQ(Section->GetSectionParams()->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_UseEPSG);
    Tool->BtnEdit_EPSG->PickButtonClick();
    ASSERT_EQ(Section->GetSectionParams()->EPSG(), SectionTestEPSG);
    // The conversion takes effect once the code is picked. BH 2 is allowed 0.01 for the
    // calculation, BH 1 only 1e-6 because it already is in the section's system.
    EXPECT_NEAR(Object(2)->XCalcCoord(), 500050, 0.01);
    EXPECT_NEAR(Object(2)->YCalcCoord(), 5700010, 0.01);
    EXPECT_NEAR(Object(1)->XCalcCoord(), 500000, 1e-6) << "an object of the section's system stays";
    // Covers the change of mode and the picking together, since the list was emptied before both.
    EXPECT_EQ(warnings, QStringList());
    // between BH 1 and BH 3 on the plan
    Painted();
    EXPECT_LT(ClientOf(1).x(), ClientOf(2).x());
    EXPECT_LT(ClientOf(2).x(), ClientOf(3).x());

    // back to "none", the first row
    QTest::keyClick(Tool->Cbx_CoordHandlingMethod, Qt::Key_Home);
    ASSERT_EQ(Section->GetSectionParams()->CoordinateHandlingMode(), TCoordinateHandlingMode::chm_None);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QLatin1String("BH 2 (EPSG 3857)"))) << warnings[0].toStdString();
    // The stored coordinates survived the conversion: without a transformation the first X is
    // back.
    EXPECT_NEAR(Object(2)->XCalcCoord(), mercatorX, 0.001);
}

TEST_F(SectionObjectsTool, TheToolButtonsPostTheirNumbersAndTheGraphicsWindowGetsTheTool) {
    ExpectMapButtonHints(*Tool);
    Tool->SetCurrentSection(Section);
    for (TQuarvoSpeedButton* button : {Tool->spd_Line, Tool->spd_Scales, Tool->spd_Scenes}) button->click();
    QCoreApplication::processEvents();
    // All three buttons post the same code 36; the argument 2, 3 or 4 tells them apart.
    EXPECT_EQ(Messages.Codes, (QList<int>{36, 36, 36}));
    EXPECT_EQ(Messages.Arguments, (QList<int>{2, 3, 4}));

    const auto& create = GraphicsWindowHooks().CreateCrossSectionObjectsTool;
    ASSERT_TRUE(create);
    // Created without a parent, the dialog belongs to the caller, and the unique_ptr deletes it.
    std::unique_ptr<TQuarvoToolDlg> made(create(nullptr));
    auto* tool = dynamic_cast<TTool_CrossSection_Objects*>(made.get());
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->windowTitle(), QStringLiteral("Cross-section: Objects"));
    EXPECT_EQ(tool->minimumSize(), QSize(800, 600));
    tool->spd_Line->click();
    // Events are processed again so that a wrongly posted message would arrive and raise the count
    // above 3.
    QCoreApplication::processEvents();
    EXPECT_EQ(Messages.Codes.size(), 3) << "nothing without a section";
}

} // namespace
} // namespace quarvo::test
