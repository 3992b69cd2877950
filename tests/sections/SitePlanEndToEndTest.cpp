// A site plan of a graphic document over the boreholes of the section fixture: objects taken from the borehole
// query's result, the start with its layers, elements and labels, the drawing checked by pixels, the failures of
// objects whose database is missing, the layout-overview plan stored without objects, and the start through the
// real main window.
#include "sections/SectionTestSupport.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawLine.h"
#include "elements/TQClass_DrawSymbol.h"
#include "elements/TQClass_DrawText.h"
#include "elements/TQ_DrawGraphicLegend.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/StringList.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "sections/tools/TTool_SitePlan_Objects.h"
#include "support/PdfTools.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "window/PaintFormFixture.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// The A4 page drawn at one pixel per page unit; with ALayer only that layer.
QImage RenderPage(TQClass_Graphic& ADocument, qint32 ALayer = -1) {
    // QImage leaves its memory uninitialised, so the white fill is what makes untouched paper
    // count as light. The size of 2100 by 2970 pixels equals the target rectangle below, which
    // lets tests use page coordinates directly as pixel coordinates.
    QImage image(2100, 2970, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TQuarvoDC dc(&painter);
    TQL_DrawOptions options;
    options.OnlyLayer = ALayer;
    ADocument.StretchDraw(dc, options, TRect{0, 0, 2100, 2970}, false);
    // The painting ends before the image is handed out, because the painter and the device context
    // live until the function has returned and would otherwise still be active on the image.
    painter.end();
    return image;
}

// qGray weighs red, green and blue 11:16:5 out of 32, so the limit of 128 judges brightness, not
// blackness. Pure green gives 255 * 16 / 32 = 127 and still counts as dark, while yellow gives 215
// and counts as light.
bool IsDark(QRgb APixel) {
    return qGray(APixel) < 128;
}

// The dark pixels of the image inside the rectangle.
int DarkPixels(const QImage& AImage, const TRect& ARect) {
    // The loops clip the rectangle to the image and leave out its right and bottom edges. An empty
    // rectangle or one off the page gives 0, so a result of 0 means something only where the
    // rectangle is known to lie on the drawing.
    int dark = 0;
    for (int y = std::max(0, ARect.Top); y < std::min(AImage.height(), ARect.Bottom); ++y)
        for (int x = std::max(0, ARect.Left); x < std::min(AImage.width(), ARect.Right); ++x)
            if (IsDark(AImage.pixel(x, y))) ++dark;
    return dark;
}

// Fixture holding a document with one configured but not yet started site plan. A test normally
// calls AddAll, then SitePlanStartStop, and then looks up objects by name and their drawn elements
// by identity. Settings that shape the drawing have to be made before the start.
class SitePlanEndToEnd : public SectionServerTest {
protected:
    void SetUp() override {
        SectionServerTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it has
        // to be asked for here. Without this line the plan would be built although the server part
        // of the fixture is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        Document = CreateRoot<TQClass_Graphic>();
        // The plan is a child of the document under identifier 9, the same number that the stored
        // file shows for it in the layout test. The pointer is borrowed and the document keeps the
        // ownership.
        Plan = Document->GetObjectAs<TQClass_SitePlan>(9);
        ASSERT_NE(Plan, nullptr);
        // 1:1000 from easting 499950 and northing 5699950: one metre is ten page units
        TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
        params->SetMapScale(1000);
        // The rounding step matters for the upper northing: 5700060 is no multiple of 50 and ends
        // up as 5700100, while the easting limit 500150 already fits and stays. The start test
        // checks both results.
        params->SetRoundStep(50);
        params->SetMinRP(499950);
        params->SetMaxRP(500150);
        params->SetMinHP(5699950);
        params->SetMaxHP(5700060);
        params->SetXPosition(50);
        params->SetYPosition(300);
        Frame()->Grid()->SetGridStep(100);
    }
    // The scenes have fixed places that these tests rely on: index 0 holds the frame, 1 the symbol
    // and 3 the label text. The cast gives null if another kind of object sits there.
    TQClass_SitePlanFrame* Frame() const {
        return dynamic_cast<TQClass_SitePlanFrame*>(Plan->GetSitePlanScenes()->Scene(0)->GetSceneObject());
    }
    // Every object of the borehole query's result offered to the plan; the objects it took.
    int AddAll() {
        TQClass_QQResult* result = BoreholeQuery().QueryResult();
        const TQClass_ProjectParams* project = result->Projects()->FindProjectParams(EditorProjectID);
        EXPECT_NE(project, nullptr);
        int added = 0;
        // AddSitePlanObject returns null for an object it refuses, so the count can be smaller
        // than the query's result. BH 0 is offered like the others but adds nothing to it.
        for (int i = 0; i < result->Objects()->Count(); ++i)
            if (Plan->AddSitePlanObject(*project, result->Objects()->ResultObject(i)->LocationID())) ++added;
        // Reported once after the loop, when the list is complete, so that the handler sees the
        // whole batch and not a half-filled plan.
        Plan->GetSitePlanObjects()->HandleObjectsChange();
        return added;
    }
    // Finds a plan object by its long name and returns a borrowed pointer, or null if the plan has
    // none of that name, as is the case for every name after a break-off has emptied the list.
    TQClass_SitePlanObject* Object(const QString& AName) const {
        TQClass_SitePlanObjects* objects = Plan->GetSitePlanObjects();
        for (int i = 0; i < objects->Count(); ++i)
            if (objects->Object(i)->LongName() == AName) return objects->Object(i);
        return nullptr;
    }
    // Elements and plan objects are tied together by name: what the start draws for an object
    // carries that object's ElementIdentity as its element name. The cast then filters by kind, so
    // asking for BH 2's symbols skips its tag line and its label. Needs Document, so it can't be
    // used once a test has moved the document away.
    template <class T> std::vector<T*> ElementsOf(const TQClass_SitePlanObject& AObject) const {
        std::vector<T*> found;
        TQClass_GraphicObjects* elements = Document->GraphicObjects();
        for (int i = 0; i < elements->Count(); ++i)
            if (auto* element = dynamic_cast<T*>(elements->ElementAt(i));
                element && element->GetBasic()->ElementName() == AObject.ElementIdentity())
                found.push_back(element);
        return found;
    }

    // Owner of everything the tests look at, including the plan below. Moving it elsewhere keeps
    // Plan valid for as long as the new owner keeps the document.
    std::unique_ptr<TQClass_Graphic> Document;
    TQClass_SitePlan* Plan = nullptr;
};

TEST_P(SitePlanEndToEnd, TheStartBuildsFrameSymbolsTagLinesAndLabels) {
    EXPECT_EQ(AddAll(), 3) << "BH 0 without register coordinates is refused";
    ASSERT_EQ(Plan->GetSitePlanObjects()->Count(), 3);
    EXPECT_EQ(Plan->GetSitePlanObjects()->Object(0)->LongName(), QStringLiteral("BH 3")) << "descending easting";
    EXPECT_EQ(Plan->GetProjectList()->Count(), 1);
    const TQClass_SitePlanObject* bh2 = Object(QStringLiteral("BH 2"));
    ASSERT_NE(bh2, nullptr);
    // The calculated coordinates are there before the start. The paper positions further down are
    // derived from them, so a wrong value here would explain a wrong position there.
    EXPECT_DOUBLE_EQ(bh2->XCalcCoord(), 500050.0);
    EXPECT_DOUBLE_EQ(bh2->YCalcCoord(), 5700010.0);

    // This call toggles: it starts a stopped plan and stops a running one. The test uses both
    // directions, and the checks in between need the running state.
    Plan->SitePlanStartStop();
    ASSERT_TRUE(Plan->WorkStarted);
    const TQClass_SitePlanScenes* scenes = Plan->GetSitePlanScenes();
    for (int i = 0; i < scenes->Count(); ++i) {
        // Each scene draws on a layer of its own, and 0 stands for no layer. This is an ASSERT
        // because the name and kind of the layer are looked up by this number next.
        ASSERT_NE(scenes->Scene(i)->GraphicLayerID(), 0);
        EXPECT_EQ(Document->LAYER_GetName(scenes->Scene(i)->GraphicLayerID()),
                  QStringLiteral("Site plan: ") + scenes->Scene(i)->SceneName());
        EXPECT_TRUE(Document->LAYER_IsSitePlanLayer(scenes->Scene(i)->GraphicLayerID()));
    }
    const TQClass_SitePlanParams* params = Plan->GetSitePlanParams();
    EXPECT_DOUBLE_EQ(params->FinalMaxR, 500150);
    EXPECT_DOUBLE_EQ(params->FinalMaxH, 5700100);
    // The map is 500150 - 499950 = 200 m wide and 5700100 - 5699950 = 150 m high. At ten page
    // units per metre that makes 2000 by 1500, based on the rounded limits and not on the ones
    // that were set.
    EXPECT_EQ(Plan->PlanLCMM, 2000);
    EXPECT_EQ(Plan->PlanHCMM, 1500);
    // BH 2: 100 m from the left, 90 m below the top
    EXPECT_EQ(bh2->FinalPapX, 50 + 1000);
    EXPECT_EQ(bh2->FinalPapY, 300 + 900);

    for (const QString& name : {QStringLiteral("BH 1"), QStringLiteral("BH 2"), QStringLiteral("BH 3")}) {
        const TQClass_SitePlanObject* object = Object(name);
        ASSERT_TRUE(object->IsInFinalPlan) << name.toStdString();
        EXPECT_TRUE(object->TextPosCalculated);
        EXPECT_EQ(object->ElementIdentity().size(), 17);
        const std::vector<TQClass_DrawSymbol*> symbols = ElementsOf<TQClass_DrawSymbol>(*object);
        ASSERT_EQ(symbols.size(), 1u) << name.toStdString();
        EXPECT_EQ(symbols[0]->GetBasic()->XPos(), object->FinalPapX);
        EXPECT_EQ(symbols[0]->GetBasic()->Layer(), scenes->Scene(1)->GraphicLayerID());
        EXPECT_TRUE((symbols[0]->GetBasic()->Style() & 32) != 0);
        EXPECT_EQ(ElementsOf<TQClass_DrawLine>(*object).size(), 1u);
        const std::vector<TQClass_DrawText*> texts = ElementsOf<TQClass_DrawText>(*object);
        ASSERT_EQ(texts.size(), 1u);
        // Without a text set by the test, the label shows the object's long name.
        EXPECT_EQ(texts[0]->GetTextOut()->TextParams()->Text(), name);
    }
    // a second start stops; the elements stay
    const int count = Document->GraphicObjects()->Count();
    Plan->SitePlanStartStop();
    EXPECT_FALSE(Plan->WorkStarted);
    EXPECT_EQ(Document->GraphicObjects()->Count(), count);
    EXPECT_FALSE(Plan->CanBreakoff() == false) << "a stopped plan with objects can be broken off";

    // the drawing: the top border at the map's top, each symbol's fill at its point, no label over a symbol
    const QImage page = RenderPage(*Document);
    EXPECT_TRUE(IsDark(page.pixel(50 + 700, 300))) << "the top border";
    // Twenty pixels further down the paper has to be light again. This keeps a filled area at the
    // map's top from passing as the border line.
    EXPECT_FALSE(IsDark(page.pixel(50 + 700, 320)));
    for (const QString& name : {QStringLiteral("BH 1"), QStringLiteral("BH 2"), QStringLiteral("BH 3")}) {
        const TQClass_SitePlanObject* object = Object(name);
        EXPECT_GT(DarkPixels(page, object->SymbolRect), 0) << name.toStdString();
        EXPECT_GT(DarkPixels(page, object->TextRect), 0) << name.toStdString() << " has its label";
    }
    // The labels are drawn alone, because on the full page the symbol itself darkens its
    // rectangle. The check above that each SymbolRect holds dark pixels on the full page proves
    // that the rectangles are not empty, which would give 0 here as well.
    const QImage labels = RenderPage(*Document, scenes->Scene(3)->GraphicLayerID());
    for (const QString& name : {QStringLiteral("BH 1"), QStringLiteral("BH 2"), QStringLiteral("BH 3")})
        EXPECT_EQ(DarkPixels(labels, Object(name)->SymbolRect), 0) << "no label over " << name.toStdString();
}

TEST_P(SitePlanEndToEnd, ALabelFollowsTheTranslationOptionsOfItsText) {
    ASSERT_EQ(AddAll(), 3);
    auto* text = dynamic_cast<TQClass_TextOut*>(Plan->GetSitePlanScenes()->Scene(3)->GetSceneObject());
    ASSERT_NE(text, nullptr);
    text->TextParams()->SetText(QStringLiteral("$LONGNAME$$NOSUCHFIELD$"));
    text->TextParams()->SetIgnoreUnknownFields(true);
    // The text was changed before this start, as the labels are translated while the elements are
    // built. $LONGNAME$ becomes the name and the unknown field becomes nothing, so the label for
    // BH 1 reads just "BH 1".
    Plan->SitePlanStartStop();
    ASSERT_TRUE(Plan->WorkStarted);
    for (const QString& name : {QStringLiteral("BH 1"), QStringLiteral("BH 2"), QStringLiteral("BH 3")}) {
        const std::vector<TQClass_DrawText*> texts = ElementsOf<TQClass_DrawText>(*Object(name));
        ASSERT_EQ(texts.size(), 1u) << name.toStdString();
        EXPECT_EQ(texts[0]->GetTextOut()->TextParams()->Text(), name) << "the unknown field is left out";
    }
}

TEST_P(SitePlanEndToEnd, BreakingOffLeavesTheElementsToTheDocumentAndALaterStartKeepsThem) {
    AddAll();
    Plan->SitePlanStartStop();
    ASSERT_TRUE(Plan->WorkStarted);
    auto numbers = CreateRoot<TQClass_IDList>();
    // The layer numbers are noted while the plan still holds them. They serve twice: to show that
    // these layers lose their site plan mark, and later to show that the new start uses none of
    // them.
    Plan->GetLayerNumbers(*numbers);
    ASSERT_GT(numbers->Count(), 0);
    TQClass_GraphicObjects* elements = Document->GraphicObjects();
    const int count = elements->Count();
    ASSERT_GT(count, 0);

    Document->SITEPLAN_BreakOff(*Plan);
    // The same count before and after shows that the elements survive. What changes is their
    // standing: neither they nor their layers belong to a site plan any more, and the plan itself
    // is left empty and stopped.
    EXPECT_EQ(elements->Count(), count);
    for (int i = 0; i < numbers->Count(); ++i) EXPECT_FALSE(Document->LAYER_IsSitePlanLayer(int(numbers->GetID(i))));
    for (int i = 0; i < elements->Count(); ++i) EXPECT_FALSE(elements->ElementAt(i)->ElementInSitePlanLayer());
    EXPECT_EQ(Plan->GetSitePlanObjects()->Count(), 0);
    EXPECT_EQ(Plan->GetProjectList()->Count(), 0);
    EXPECT_FALSE(Plan->WorkStarted);

    // started again, the plan builds on layers of its own and leaves the broken-off elements where they are
    std::vector<TQClass_GraphicElementar*> before;
    for (int i = 0; i < elements->Count(); ++i) before.push_back(elements->ElementAt(i));
    // The break-off emptied the object list, so the objects have to be added again before the plan
    // has anything to draw.
    AddAll();
    Plan->SitePlanStartStop();
    ASSERT_TRUE(Plan->WorkStarted);
    // The elements are compared by address, not by name or content, so a redrawn copy of an old
    // element would not pass for the old one.
    for (TQClass_GraphicElementar* element : before) EXPECT_GE(elements->IndexOf(element), 0);
    EXPECT_GT(elements->Count(), count);
    auto again = CreateRoot<TQClass_IDList>();
    Plan->GetLayerNumbers(*again);
    for (int i = 0; i < again->Count(); ++i) {
        EXPECT_TRUE(Document->LAYER_IsSitePlanLayer(int(again->GetID(i))));
        // IndexOfID gives a negative value for a number that is not in the list, so this holds
        // only for layers the first start did not use.
        EXPECT_LT(numbers->IndexOfID(again->GetID(i)), 0) << "a new layer";
    }
}

TEST_P(SitePlanEndToEnd, TheDrawingSurfacePassesThePlansPageChangesOn) {
    // The palettes are globals that may exist already from an earlier test in the same process,
    // hence the check before they are created.
    if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
    if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
    AddAll();
    Plan->SitePlanStartStop();
    TGraphicMessageRecorder window;
    auto* surface = new TQGPaintForm(&window);
    surface->setGeometry(0, 0, 800, 1000);
    surface->NewPageInit(&window);
    // The surface takes over the document, so the fixture's Document is null from here on. Plan
    // still points into the same document, which is why the test goes on through Plan and the
    // surface.
    surface->AssignGraphicInstance(std::move(Document), FTempFolder.path() + QStringLiteral("/Plan.QGR"));
    surface->EnableBackSteps();
    QCoreApplication::processEvents();
    // Setting up the surface sends messages of its own. They are delivered first and then dropped,
    // so that the checks below see only what the property change causes.
    window.Received.clear();
    TQ_Quarvo* params = Plan->GetSitePlanParams();

    surface->DoPropChange(params, params, 242, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Plan->GetSitePlanObjects()->Count(), 0);
    EXPECT_FALSE(Plan->WorkStarted);
    EXPECT_TRUE(surface->CanDoBackStep()) << "the break-up is one undo step";
    EXPECT_TRUE(window.Has(26, 9));
    EXPECT_FALSE(window.Has(26, 8));
}

TEST_P(SitePlanEndToEnd, TheParameterTreeOffersTheGeneralDataOfTheFirstProjectsDatabase) {
    auto tree = CreateRoot<TQClass_QuarvoTree>();
    QString hint;
    // The tree is built from the database of the plan's first project. Without a project the call
    // returns false and leaves the tree empty.
    EXPECT_FALSE(Plan->BuildParameterTree(nullptr, 0, tree.get(), hint)) << "no project yet";
    EXPECT_EQ(tree->Items()->Count(), 0);
    AddAll();
    ASSERT_TRUE(Plan->BuildParameterTree(nullptr, 0, tree.get(), hint));
    QStringList texts;
    // GetIndexNode returns null past the last node, which ends the loop without asking for a
    // count.
    for (int i = 0; const TQClass_QuarvoTreeNode* node = tree->Items()->GetIndexNode(i); ++i)
        texts << node->Text().simplified();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.first().endsWith(QStringLiteral("[LOCREGHD]"))) << texts.join(u'|').toStdString();
    // indexOf gives -1 for a missing text and 0 for the first node, so a lower limit of 1 demands
    // that the field exists and comes after the table's own node.
    EXPECT_GE(texts.indexOf(QStringLiteral("Easting [XCOORD]")), 1) << texts.join(u'|').toStdString();
}

TEST_P(SitePlanEndToEnd, ALinkedLegendListsEachSymbolOnceAndADuplicateStartsBesideTheOriginal) {
    Plan->SetSitePlanName(QStringLiteral("Plan A"));
    AddAll();
    Plan->SitePlanStartStop();
    EXPECT_EQ(Plan->GetLegendItems()->Count(), 0) << "no legend linked to the plan";

    auto* legend = Document->GraphicObjects()->AddClassToCollection<TQClass_DrawGraphicLegend>();
    // The legend finds its plan by name, and the case does not matter: "plan a" links to "Plan A".
    legend->GetGraphicLegend()->LegendOptions()->SetSourceElementName(QStringLiteral("plan a"));
    // Linking alone fills nothing here; this call makes the running plan look at its objects again
    // and collect the legend entries.
    Plan->CheckSitePlanObjectsProperties();
    // the three objects share the fixed symbol: one entry, drawn as that symbol at the scene's size
    ASSERT_EQ(Plan->GetLegendItems()->Count(), 1);
    EXPECT_EQ(legend->FindLegendItems(), Plan->GetLegendItems());

    // a duplicated plan sits 1 cm further right and down and starts at once
    auto* copy = Document->GetObjectAs<TQ_Quarvo>(14)->AddClassCopyToCollection(Plan);
    auto* duplicate = dynamic_cast<TQClass_SitePlan*>(copy);
    ASSERT_NE(duplicate, nullptr);
    // The copy was taken from a running plan. Clearing the flag makes sure that the started state
    // checked below comes from AfterUserDuplicateCollectionItem and was not just copied along.
    duplicate->WorkStarted = false;
    duplicate->AfterUserDuplicateCollectionItem(Plan);
    EXPECT_EQ(duplicate->GetSitePlanParams()->XPosition(), 50 + 100);
    EXPECT_EQ(duplicate->GetSitePlanParams()->YPosition(), 300 + 100);
    EXPECT_TRUE(duplicate->WorkStarted);
    EXPECT_EQ(duplicate->GetSitePlanObjects()->Count(), 3);
}

TEST_P(SitePlanEndToEnd, SymbolSizeAndColourComeFromTheObjectsData) {
    ASSERT_EQ(AddAll(), 3);
    auto* symbol = dynamic_cast<TQClass_SitePlanSymbol*>(Plan->GetSitePlanScenes()->Scene(1)->GetSceneObject());
    ASSERT_NE(symbol, nullptr);
    // the end depth in millimetres gives the size; a colour number 1 the first colour of the registry's table
    symbol->SizeType()->SetReadFromData(true);
    // The field's value is read as millimetres on paper: BH 2 has 12 there, and at ten page units
    // per millimetre the symbol becomes 120 wide.
    symbol->SizeType()->SetDataSource(QStringLiteral("ZCOORDE"));
    symbol->ColorType()->SetReadFromData(true);
    symbol->ColorType()->SetDataSource(QStringLiteral("EPSG"));
    symbol->ColorType()->SetColor(0x00FF00);
    // reading the symbol number is asked for, but without a field the fixed number stays
    symbol->SymbolType()->SetReadFromData(true);
    TQClass_SitePlanObject* bh2 = Object(QStringLiteral("BH 2"));
    TQClass_SitePlanObject* bh3 = Object(QStringLiteral("BH 3"));
    // BH 2 gets the colour number 1; BH 3 keeps its EPSG code, far beyond the table
    bh2->GetQuarvoObject()->GENDATA_SetFieldContentInteger(QStringLiteral("EPSG"), 1, true);
    Plan->SitePlanStartStop();
    const std::vector<TQClass_DrawSymbol*> second = ElementsOf<TQClass_DrawSymbol>(*bh2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]->GetBasic()->XWide(), 120) << "12 m end depth read as 12 mm";
    EXPECT_EQ(bh2->SymbolRect.Width(), 120);
    const TSGN_SgnReg* registry = SignRegistry();
    ASSERT_NE(registry, nullptr);
    // The expected colour is read from the registry at index 0, so the table needs at least one
    // entry. Colour numbers in the data count from 1 and registry indexes from 0, so number 1
    // means index 0.
    ASSERT_GT(registry->GetColorCount(QString()), 0);
    EXPECT_EQ(second[0]->GetSymbol()->SignOutLine()->Sign()->Colors()->SignColor(),
              quint32(registry->GetColorByIndex(QString(), 0)));
    EXPECT_EQ(second[0]->GetSymbol()->SymbolDefs()->Index(), 17);
    EXPECT_EQ(second[0]->GetSymbol()->SignOutLine()->OutLine()->Color(), registry->GetColorByIndex(QString(), 0))
        << "the outline takes the fill colour";
    // a colour number outside the table keeps the fixed colour
    const std::vector<TQClass_DrawSymbol*> third = ElementsOf<TQClass_DrawSymbol>(*bh3);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0]->GetSymbol()->SignOutLine()->Sign()->Colors()->SignColor(), 0x00FF00u);
}

TEST_P(SitePlanEndToEnd, ObjectsWhoseDatabaseIsMissingFailTogetherAfterTheOthersLoaded) {
    ASSERT_EQ(AddAll(), 3);
    const QString path = FTempFolder.path() + QStringLiteral("/Plan.QLO");
    // Saving and loading gives a second document whose plan knows its objects from the file, so
    // the start has to fetch their data from the databases itself.
    Document->SaveQuarvoClassToFile(path);
    auto loaded = CreateRoot<TQClass_Graphic>();
    loaded->LoadQuarvoClassFromFile(path, true);
    auto* plan = loaded->GetObjectAs<TQClass_SitePlan>(9);
    ASSERT_EQ(plan->GetSitePlanObjects()->Count(), 3);
    // two objects of a project whose database is not registered
    auto project = CreateRoot<TQClass_ProjectParams>();
    project->SetPrjID(QStringLiteral("LOST01"));
    project->SetPrjDatabaseName(QStringLiteral("Gone"));
    // The objects added below refer to their project by its ID, so the project has to be in the
    // plan's list for the start to know which database they need.
    plan->GetProjectList()->CheckAddProjectParams(*project);
    for (int id : {1, 2}) {
        auto* lost = plan->GetSitePlanObjects()->AddClassToCollection<TQClass_SitePlanObject>();
        lost->SetProjectID(QStringLiteral("LOST01"));
        lost->SetLocationID(qint16(id));
        lost->SetLongName(QStringLiteral("Lost %1").arg(id));
    }
    QStringList lines;
    try {
        plan->SitePlanStartStop();
        // Reaching this line means that the start swallowed the failures, so it reports one
        // itself.
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& E) {
        TStringList list;
        ErrorLinesToStrings(E, list);
        for (int i = 0; i < list.Count(); ++i) lines << list[i];
    }
    EXPECT_GE(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    // One error carries the lines of both failures: each of the two lost objects has its own line
    // naming the database, and neither hides the other.
    EXPECT_EQ(lines.filter(QStringLiteral("Gone")).size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    // The plan counts as started in spite of the error. Of its five objects the three boreholes
    // have their data and the two lost ones stay without.
    EXPECT_TRUE(plan->WorkStarted);
    int withData = 0;
    for (int i = 0; i < plan->GetSitePlanObjects()->Count(); ++i)
        if (plan->GetSitePlanObjects()->Object(i)->GetQuarvoObject()) ++withData;
    EXPECT_EQ(withData, 3) << "the boreholes loaded";

    // a plan outside a document takes no object, and does not ask for the database
    auto alone = CreateRoot<TQClass_SitePlan>();
    TQClass_SitePlanObject* added = nullptr;
    // The project is the one whose database can't be found. That no error comes shows that the
    // plan refuses the object before it looks for the database.
    EXPECT_NO_THROW(added = alone->AddSitePlanObject(*project, 1));
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(alone->GetSitePlanObjects()->Count(), 0);
}

TEST_P(SitePlanEndToEnd, ALayoutOverviewPlanIsStoredWithoutObjects) {
    ASSERT_EQ(AddAll(), 3);
    Document->SetIsLayout(true);
    Plan->SetUseInLayoutOverview(true);
    const QString path = FTempFolder.path() + QStringLiteral("/Overview.QLO");
    Document->SaveQuarvoClassToFile(path);
    // Leaving the objects out concerns the file only. The plan in memory has to keep its objects
    // and its project, since the user goes on working with it after saving.
    EXPECT_EQ(Plan->GetSitePlanObjects()->Count(), 3) << "the objects stay in memory";
    EXPECT_EQ(Plan->GetProjectList()->Count(), 1);
    // The file is read with a separate script rather than loaded again, so the test sees what is
    // really stored and not what the loading code makes of it.
    const TToolRun dump = RunPdfTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(QUARVO_SOURCE_DIR "/tests/scripts/classstream_dump.py"), path});
    ASSERT_EQ(dump.ExitCode, 0) << dump.Output.toStdString();
    const QStringList lines = dump.Output.split(QLatin1Char('\n'));
    int at = -1;
    for (int i = 0; i < lines.size() && at < 0; ++i)
        if (lines[i].trimmed().startsWith(QLatin1String("node ident=9 class=299"))) at = i;
    ASSERT_GE(at, 0) << dump.Output.toStdString();
    // The trimmed line starts with "node", so the position of its first n is the number of blanks
    // before it, which is the depth of the plan's node.
    const int indent = int(lines[at].indexOf(QLatin1Char('n')));
    QStringList children;
    for (int i = at + 1; i < lines.size(); ++i) {
        // The blanks in front give the depth. With the plan at 4, lines at 6 are its direct
        // children, deeper ones are passed over, and the first line at 4 or less ends the plan's
        // part of the dump.
        const int depth = int(lines[i].size() - lines[i].trimmed().size());
        if (lines[i].trimmed().isEmpty() || depth <= indent) break;
        // The sections 1 to 2 drop the leading word and anything after the third, so a line like
        // "node ident=3 class=298" is kept as "ident=3 class=298".
        if (depth == indent + 2) children << lines[i].trimmed().section(QLatin1Char(' '), 1, 2);
    }
    EXPECT_EQ(children, QStringList({QStringLiteral("ident=3 class=298"), QStringLiteral("ident=4 class=297"),
                                     QStringLiteral("ident=5 code=2"), QStringLiteral("ident=6 code=3"),
                                     QStringLiteral("ident=7 class=475")}))
        << dump.Output.toStdString();
    // a graphic (no layout) keeps them in the file
    Document->SetIsLayout(false);
    Document->SaveQuarvoClassToFile(path);
    auto loaded = CreateRoot<TQClass_Graphic>();
    loaded->LoadQuarvoClassFromFile(path, true);
    // The overview setting of the plan is still on here, so the layout state of the document
    // decides as well: objects are left out only when both are set.
    EXPECT_EQ(loaded->GetObjectAs<TQClass_SitePlan>(9)->GetSitePlanObjects()->Count(), 3);
}

// Each test of the fixture runs once for each of the two database systems. The main window test
// below is a plain TEST_F and runs once.
INSTANTIATE_TEST_SUITE_P(Systems, SitePlanEndToEnd, ::testing::Values("SQLite", "PG"));

// The site plan started from the database tree through the real main window.
class SitePlanStartMainTest : public SectionTest {};

TEST_F(SitePlanStartMainTest, TheTreeOpensTheGraphicsWindowWithAStartedSitePlan) {
    StartAt(Query(), TMethodIdent::CWT_StartLageplan);
    QCoreApplication::processEvents();
    // The main window is looked up by its method and not created by the test. If it did not open,
    // the cast gives null and the recorded messages are printed with the failure.
    auto* window = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(window, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    TQClass_Graphic* document = window->GetActGRFPage()->Graphic();
    auto* plan = document->GetObjectAs<TQClass_SitePlan>(9);
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->WorkStarted);
    EXPECT_EQ(window->GraphicFrameHandler()->FrameSelectedClass(), plan->GetSitePlanObjects())
        << "the property tree shows the plan's objects";
    for (int i = 0; i < plan->GetSitePlanScenes()->Count(); ++i)
        EXPECT_NE(plan->GetSitePlanScenes()->Scene(i)->GraphicLayerID(), 0);
    auto* tool = dynamic_cast<TTool_SitePlan_Objects*>(window->SitePlanObjectsTool());
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->CurrentSitePlan(), plan) << "the plan's objects node binds the tool";
    EXPECT_EQ(plan->GetSitePlanObjects()->Count(), 3) << "the tool took the started query";
    EXPECT_EQ(tool->ST1LBLocs->ItemCount(), 3);
    // Selecting another node of the plan hides the tool again, so its visibility follows the
    // selection in the property tree.
    window->GraphicFrameHandler()->DoTVSelectNodeByObject(plan->GetSitePlanScenes());
    QCoreApplication::processEvents();
    EXPECT_FALSE(tool->isVisible());
    // a second start leaves the running plan started
    window->DoLageplan(false);
    QCoreApplication::processEvents();
    // SitePlanStartStop on its own would stop a running plan, so this shows that the window does
    // not simply toggle when it is asked to start again.
    EXPECT_TRUE(plan->WorkStarted);
}

} // namespace
} // namespace quarvo::test
