// The element base: kinds, extent, frame classes, and the questions an element asks its document, group and object
// frame through the parent chain, with their neutral answers where no parent offers them.
#include "document/DocumentTestClasses.h"
#include "core/QuarvoFrameKeys.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"

namespace quarvo::test {
namespace {

// Registration comes after the base set-up and before each test body, because the tests create
// elements by class number and look classes up in the registry.
class GraphicElementarTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
    }

    // The cast gives null when the object is of another class, so callers can assert on it. It
    // only borrows the object: the pointer returned by the creation call keeps ownership and must
    // outlive the element.
    static TQClass_GraphicElementar* AsElement(TQ_Quarvo* AObject) {
        return dynamic_cast<TQClass_GraphicElementar*>(AObject);
    }
};

// One row ties a class number to what the made element must report. PositionFrameClass is the
// answer of its position object, not of the element, to GetFrameClass(nullptr); the group kind
// differs from the other two there.
struct TKindCase {
    quint16 ClassNumber;
    TQL_OType Kind;
    const char* UserClassName;
    TQ_QuarvoClass PositionFrameClass;
};

TEST_F(GraphicElementarTest, EachKindMadeByItsNumberCarriesItsKindAndItsStoredExtent) {
    const TKindCase cases[] = {
        {TestRectangleElementNumber, TQL_OType::QLOT_DrawRectangle, "Test rectangle", TQFrame_BasicRectPos::Class()},
        {TestLogElementNumber, TQL_OType::QLOT_DrawLog, "Test log", TQFrame_BasicRectPos::Class()},
        {TestGroupElementNumber, TQL_OType::QLOT_GraphicGroup, "Test group", TQFrame_SimpeGroupPos::Class()},
    };
    // Looked up once and asserted, since a null here would let the frame class comparisons in the
    // loop pass on null answers.
    const TQ_QuarvoClass hint = FindFrameKeyClass(QStringLiteral("TQHint_DblClickSelect"));
    ASSERT_NE(hint, nullptr);
    for (const TKindCase& c : cases) {
        SCOPED_TRACE(c.UserClassName);
        auto created = CreateQuarvoClassByGUID(c.ClassNumber);
        TQClass_GraphicElementar* element = AsElement(created.get());
        ASSERT_NE(element, nullptr);
        TQClass_GraphicBasic* basic = element->GetBasic();
        ASSERT_NE(basic, nullptr);
        EXPECT_EQ(basic->GetIdent(), c.Kind);
        // The position object sorts first and the graphic properties second, for each kind in the
        // table.
        EXPECT_EQ(basic->SortID, 1);
        EXPECT_EQ(element->GraphicProperties()->SortID, 2);
        EXPECT_EQ(element->ExtR, (TRect{0, 0, 0, 0}));

        // stored with a position, loaded into a fresh element of the kind
        basic->SetElementRectangle({120, -40, 300, 75});
        // The element rectangle holds position and size, while ExtR holds edges. The same numbers
        // therefore read differently in the two: 300 is a width here and not a right edge.
        EXPECT_EQ(element->ElementRectangle(), (TRect{120, -40, 300, 75}));
        TQuarvoStream stream;
        element->SaveQuarvoClassToStream(stream);
        auto loaded = CreateQuarvoClassByGUID(c.ClassNumber);
        // Loading reads from the current position of the stream, which the save has moved on, so
        // it is put back to the start first.
        stream.SetPosition(0);
        loaded->LoadQuarvoClassFromStream(stream);
        TQClass_GraphicElementar* again = AsElement(loaded.get());
        EXPECT_EQ(again->GetBasic()->GetIdent(), c.Kind);
        // No SetExtention call stands between loading and this check, so loading itself has to
        // derive the extent from the stored position: 120 + 300 = 420 on the right and -40 + 75 =
        // 35 at the bottom.
        EXPECT_EQ(again->ExtR, (TRect{120, -40, 420, 35}));
        EXPECT_EQ(again->ScreenRefreshRectangle, again->ExtR);

        // The answer depends on whom the element is asked about: for itself it names the element
        // base class, for its position object or for null it names the double-click hint class.
        EXPECT_EQ(element->GetFrameClass(element), TQClass_GraphicElementar::Class());
        EXPECT_EQ(element->GetFrameClass(basic), hint);
        EXPECT_EQ(element->GetFrameClass(nullptr), hint);
        QString id;
        EXPECT_TRUE(element->CollectionCompareItemID(id));
        EXPECT_EQ(id, QLatin1String(c.UserClassName));
        EXPECT_EQ(basic->GetFrameClass(nullptr), c.PositionFrameClass);
    }
}

// Being registered and being creatable are separate things: the base has a number and can be found
// and inherited from, but its NewBare is null, so there is no function to make a bare instance.
TEST_F(GraphicElementarTest, TheBaseIsRegisteredButNeverMadeByItself) {
    EXPECT_EQ(GetQuarvoClass(110), TQClass_GraphicElementar::Class());
    EXPECT_EQ(TQClass_GraphicElementar::Class()->NewBare, nullptr);
    EXPECT_EQ(GetQuarvoClass(109), TQClass_GraphicBasic::Class());
    EXPECT_TRUE(TTestLogElement::Class()->InheritsFrom(TQClass_GraphicElementar::Class()));
}

// The extent is derived from the position object, so once that object is gone it cannot be derived
// again. The element must then keep the last extent and not fall back to zeros, and layer
// questions must still be answerable.
TEST_F(GraphicElementarTest, AnElementWithoutPositionObjectKeepsItsExtent) {
    // a kind that lost its position object: SetExtention leaves ExtR as it was
    auto element = CreateRoot<TTestRectangleElement>();
    element->GetBasic()->SetElementRectangle({1, 2, 3, 4});
    // This first call turns position 1, 2 with size 3 by 4 into the edges 1, 2, 4, 6. The second
    // call, after the position object is freed, has to leave exactly these.
    element->SetExtention();
    element->FreeObject(1);
    ASSERT_EQ(element->GetBasic(), nullptr);
    element->SetExtention();
    EXPECT_EQ(element->ExtR, (TRect{1, 2, 4, 6}));
    // Starting from 7 shows that the layer is written as 0 and not just left alone.
    int layer = 7;
    EXPECT_EQ(element->GetLayerName(layer), QString());
    EXPECT_EQ(layer, 0);
    EXPECT_FALSE(element->ElementInVisibleLayer());
}

// Builds the chain document, object frame, group, element and asks the innermost one. The values
// differ per level, so an answer shows which parent gave it; group questions stop at the group,
// object questions pass it and reach the frame, and page and layer questions go on to the
// document.
TEST_F(GraphicElementarTest, InGroupInFrameInDocumentTheNearestOfEachAnswers) {
    auto document = CreateRoot<TFakeGraphicDocument>();
    document->IsLayout = true;
    document->UnitSystemName = QStringLiteral("SI");
    document->LayerNames = {{3, QStringLiteral("Ground")}, {4, QStringLiteral("Water")}};
    document->VisibleLayers = {3};
    // Only the width differs from the 2100 by 2970 an element reports without a document, so the
    // width is what proves that the document was asked.
    document->PageSizeX = 4200;
    document->PageSizeY = 2970;
    auto* frame = AddTestChild<TTestObjectFrame>(document.get());
    frame->Extent = {0, 0, 5000, 5000};
    frame->ProjectID = QStringLiteral("P00001");
    frame->ObjectNames = {QStringLiteral("B1"), QStringLiteral("B2")};
    auto* group = AddTestChild<TTestGroup>(frame);
    group->Extent = {100, 100, 900, 700};
    group->MaxYBaseOffset = 35;
    auto* element = AddTestChild<TTestLogElement>(group);
    element->GetBasic()->SetLayer(3);
    // The master is one of the group's own children, so it can only be set once the element
    // exists.
    group->Master = element;

    TRect extent;
    ASSERT_TRUE(element->GroupINFO_ExtRectangle(extent));
    EXPECT_EQ(extent, group->Extent);
    EXPECT_EQ(element->CALC_GetMaster(), element);
    EXPECT_EQ(element->CALC_GetMaxYBaseOffset(), 35);
    EXPECT_EQ(element->GroupFIND_ElementByIdent(TQL_OType::QLOT_DrawLog, QString()), element);
    // The update is passed up to the group, which notes it. Comparing the whole list also proves
    // that it arrives once.
    element->FrameCALC_ChildUpdated(TQL_PUType::QLPU_Move);
    EXPECT_EQ(group->ChildUpdates, (std::vector<TQL_PUType>{TQL_PUType::QLPU_Move}));

    EXPECT_EQ(element->GetDATA_ObjectCount(), 2);
    EXPECT_EQ(element->GetDATA_ProjectID(), QLatin1String("P00001"));
    EXPECT_EQ(element->GetDATA_FirstObjectINVID(), QLatin1String("B1"));
    // Object names are indexed from 0, so index 1 is the second name, while
    // GetDATA_FirstObjectINVID gives the one at index 0.
    EXPECT_EQ(element->DATA_GetObjectName(1), QLatin1String("B2"));
    QString type, id, point = QStringLiteral("x");
    element->DATA_GetObjectINVIDs(1, type, id, point);
    EXPECT_EQ(id, QLatin1String("B2"));

    // The number comes from the element's own position object and the name from the document's
    // table, so both levels take part in this one call.
    int layer = -1;
    EXPECT_EQ(element->GetLayerName(layer), QLatin1String("Ground"));
    EXPECT_EQ(layer, 3);
    EXPECT_EQ(element->GetGraphLayerNumber(QStringLiteral("Water")), 4);
    EXPECT_EQ(element->GetGraphLayerNumber(QStringLiteral("Air")), -1);
    EXPECT_TRUE(element->ElementInVisibleLayer());
    EXPECT_TRUE(element->ElementInOutputLayer(TQL_DestType::QLDT_Printer));
    EXPECT_EQ(element->GetGraphPageFX(), 4200);
    EXPECT_EQ(element->GetGraphPageFY(), 2970);
    EXPECT_TRUE(element->IsInLayout());
    EXPECT_EQ(element->INFO_UnitSystem(), QLatin1String("SI"));
    element->SetGraphBad();
    EXPECT_EQ(document->GraphBadCount, 1);
    // Old and new rectangles go to separate lists: one call each must leave one entry in each.
    element->AddRectToUpdOld(element->ExtR);
    element->AddRectToUpdNew({1, 2, 3, 4});
    EXPECT_EQ(document->UpdOld.size(), 1u);
    ASSERT_EQ(document->UpdNew.size(), 1u);
    EXPECT_EQ(document->UpdNew[0], (TRect{1, 2, 3, 4}));
    element->INFO_AddGraphicException(Exception(QStringLiteral("Depth missing")));
    EXPECT_EQ(document->ExceptionLines.Text(), QLatin1String("Depth missing\r\n"));
    // a plain group and frame have no class numbers: no frame of class 137 or 321 lies above
    EXPECT_FALSE(element->INFO_IsPartOfSFrame());
    EXPECT_FALSE(element->INFO_IsPartOfMFrame());
}

// With a group but no document above, each question is settled by its own kind of parent: the
// extent still comes from the group, while page, layer and object questions fall back to their
// neutral values.
TEST_F(GraphicElementarTest, InAGroupWithoutDocumentTheGroupAnswersAndTheDocumentQuestionsAreNeutral) {
    auto group = CreateRoot<TTestGroup>();
    group->Extent = {10, 20, 30, 40};
    auto* element = AddTestChild<TTestRectangleElement>(group.get());
    element->GetBasic()->SetLayer(5);

    TRect extent;
    ASSERT_TRUE(element->GroupINFO_ExtRectangle(extent));
    EXPECT_EQ(extent, (TRect{10, 20, 30, 40}));
    // The number is still the element's own 5 although no document can supply a name for it.
    int layer = -1;
    EXPECT_EQ(element->GetLayerName(layer), QString());
    EXPECT_EQ(layer, 5);
    EXPECT_EQ(element->GetGraphLayerNumber(QStringLiteral("Ground")), -1);
    EXPECT_EQ(element->GetGraphicPage(), nullptr);
    // Without a document the page numbers are 1 and not 0, and the size is 2100 by 2970, so
    // calculations on them still have a usable page.
    EXPECT_EQ(element->GetGraphActPage(), 1);
    EXPECT_EQ(element->GetGraphMaxPage(), 1);
    EXPECT_EQ(element->GetGraphPageFX(), 2100);
    EXPECT_EQ(element->GetGraphPageFY(), 2970);
    EXPECT_FALSE(element->IsInLayout());
    EXPECT_FALSE(element->PortalEnabled());
    EXPECT_FALSE(element->InPrimaryCalc());
    // Having a layer number is not enough: with no document to say which layers are shown, the
    // element counts as not visible.
    EXPECT_FALSE(element->ElementInVisibleLayer());
    EXPECT_FALSE(element->AllLayerEnabled());
    EXPECT_EQ(element->INFO_UnitSystem(), QString());
    EXPECT_EQ(element->INFO_GetPictureLayoutList(), nullptr);
    EXPECT_EQ(element->GetGraphFullFileName(), QString());
    EXPECT_EQ(element->GetDATA_ObjectCount(), 0);
    EXPECT_EQ(element->GetDATA_ProjectID(), QString());
    // asking without a document changes nothing and raises nothing
    element->SetGraphBad();
    element->AddRectToUpdNew(element->ExtR);
    element->INFO_AddGraphicException(Exception(QStringLiteral("lost")));
}

TEST_F(GraphicElementarTest, WithoutAnyParentEveryContextQuestionIsNeutral) {
    auto element = CreateRoot<TTestLogElement>();
    // Filled with ones to show that a refused question leaves the caller's rectangle untouched.
    // The caller must look at the result before using it.
    TRect extent{1, 1, 1, 1};
    EXPECT_FALSE(element->GroupINFO_ExtRectangle(extent));
    EXPECT_EQ(extent, (TRect{1, 1, 1, 1}));
    EXPECT_EQ(element->CALC_GetMaster(), nullptr);
    EXPECT_EQ(element->CALC_SetMaster(), nullptr);
    EXPECT_EQ(element->CALC_GetMaxYBaseOffset(), 0);
    EXPECT_EQ(element->CALC_GetFlexPages(), nullptr);
    EXPECT_EQ(element->INFO_GetScaleParams(), nullptr);
    EXPECT_FALSE(element->EDIT_Explose(true));
    EXPECT_EQ(element->GroupFIND_ElementByIdent(TQL_OType::QLOT_DrawLog, QString()), nullptr);
    EXPECT_EQ(element->GetDATA_ObjectCount(), 0);
    EXPECT_EQ(element->GetDATA_DatabaseName(), QString());
    EXPECT_EQ(element->DATA_GetObjectName(0), QString());
    EXPECT_EQ(element->DATA_GetObject(), nullptr);
    // Unlike the extent above, these three outputs are emptied when no frame answers, so no old
    // text can be taken for an object's name.
    QString type = QStringLiteral("x"), id = QStringLiteral("y"), point = QStringLiteral("z");
    element->DATA_GetObjectINVIDs(0, type, id, point);
    EXPECT_TRUE(type.isEmpty() && id.isEmpty() && point.isEmpty());
    int layer = -1;
    EXPECT_EQ(element->GetLayerName(layer), QString());
    EXPECT_EQ(element->GetGraphLayerNumber(QString()), -1);
    EXPECT_EQ(element->GetGraphActPage(), 1);
    EXPECT_EQ(element->GetGraphMaxPage(), 1);
    EXPECT_EQ(element->GetGraphPageFX(), 2100);
    EXPECT_EQ(element->GetGraphPageFY(), 2970);
    EXPECT_EQ(element->GetUIGraphicParamName(QString()), QString());
    // A key that no document can translate comes back in brackets, here CA as [CA].
    EXPECT_EQ(element->GetUIGraphicParamName(QStringLiteral("CA")), QLatin1String("[CA]"));
    EXPECT_EQ(element->GetBasic()->GetFrameClass(nullptr), TQFrame_BasicRectPos::Class());
}

TEST_F(GraphicElementarTest, RunTimeStateStartsClearAndTheDepthKindsAreTheFour) {
    auto element = CreateRoot<TTestRectangleElement>();
    EXPECT_FALSE(element->CalcOK);
    EXPECT_EQ(element->CalcError, 0);
    EXPECT_FALSE(element->IsMaster);
    EXPECT_EQ(element->ScreenBuffer(), nullptr);
    EXPECT_EQ(element->GetSelectionColor(), TColor(0xC0C0C0));
    TQL_ProblemInfo problem;
    // Set to 9 beforehand to prove that GetProblemInfo writes the field; the same holds for the 5
    // in ClassChangeMsg below.
    problem.TheLoesung = 9;
    element->GetProblemInfo(problem);
    EXPECT_EQ(problem.TheProblem, 1180);
    EXPECT_EQ(problem.TheLoesung, 0);
    TTG_ClipboardInfo clipboard;
    clipboard.ClassChangeMsg = 5;
    element->GetClipboardInfo(TTestRectangleElement::Class(), clipboard);
    EXPECT_TRUE(clipboard.ClipboardInfo.IsEmpty());
    EXPECT_EQ(clipboard.ClassChangeMsg, 0);

    const TQL_OTypes depth = TQClass_GraphicElementar::DepthRelatedKinds();
    // A kind with number n is bit n of the set, so the four kinds are 14, 15, 18 and 35. The last
    // lies beyond 32 bits, which is why the ones are 64 bits wide. Renumbering the kinds would
    // break this check.
    EXPECT_EQ(depth.ToUInt64(), (1ull << 14) | (1ull << 15) | (1ull << 18) | (1ull << 35));
}

} // namespace
} // namespace quarvo::test
