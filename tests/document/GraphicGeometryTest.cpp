// The document's geometry: typed coordinates with the kind rules and the group clamp, moves and layer changes of the
// selection, groups built, dissolved, joined, locked and converted, extents, fitting and the pages.
#include "document/DocumentEditingFixture.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "elements/TQClass_DrawLine.h"

namespace quarvo::test {
namespace {

// An element of a kind that notes the corner moves it is asked for.
template <TQL_OType Kind>
class TCornerNotingElement : public TTestElementKind<Kind> {
public:
    using TTestElementKind<Kind>::TTestElementKind;
    QString GetUserClassName() const override { return QStringLiteral("Noting element"); }
    // The request is noted before the base class carries it out, so Moves shows what was asked
    // for, whatever the base makes of it. Only the corner and the two distances are kept.
    void CornerMove(TQuarvoDC* CalcDC, int ActCorner, bool CtrlPressed, int ByX, int ByY, int World2) override {
        Moves.push_back({ActCorner, ByX, ByY});
        TTestElementKind<Kind>::CornerMove(CalcDC, ActCorner, CtrlPressed, ByX, ByY, World2);
    }
    // Corner, ByX and ByY of each request, in call order. Nothing clears the list, so a test that
    // compares it whole needs a fresh element for each case.
    std::vector<std::array<int, 3>> Moves;
};

// One concrete class per kind, since the sizing rule chosen for typed coordinates depends on the
// kind. All share the noting above and differ in nothing but that kind.
class TNotingRectangle : public TCornerNotingElement<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TNotingRectangle, TCornerNotingElement<TQL_OType::QLOT_DrawRectangle>)
};
class TNotingEllipse : public TCornerNotingElement<TQL_OType::QLOT_DrawEllipse> {
    QUARVO_CLASS(TNotingEllipse, TCornerNotingElement<TQL_OType::QLOT_DrawEllipse>)
};
class TNotingCircle : public TCornerNotingElement<TQL_OType::QLOT_DrawCircle> {
    QUARVO_CLASS(TNotingCircle, TCornerNotingElement<TQL_OType::QLOT_DrawCircle>)
};
class TNotingSymbol : public TCornerNotingElement<TQL_OType::QLOT_DrawSymbol> {
    QUARVO_CLASS(TNotingSymbol, TCornerNotingElement<TQL_OType::QLOT_DrawSymbol>)
};
class TNotingLine : public TCornerNotingElement<TQL_OType::QLOT_DrawLine> {
    QUARVO_CLASS(TNotingLine, TCornerNotingElement<TQL_OType::QLOT_DrawLine>)
};
// A rectangle that counts its drawing calculations.
class TCalculationCountingRectangle : public TTestRectangleElement {
    QUARVO_CLASS(TCalculationCountingRectangle, TTestRectangleElement)
public:
    using TTestRectangleElement::CalcDraw;
    // Counts the call and then draws as usual, so the counting does not alter behaviour. The using
    // declaration keeps any other CalcDraw overloads of the base visible, which this override
    // would hide.
    void CalcDraw(TQuarvoDC* CalcDC) override {
        ++Calculations;
        TTestRectangleElement::CalcDraw(CalcDC);
    }
    int Calculations = 0;
};
// A rectangle that counts how often its parameters are set up.
class TParamsCountingRectangle : public TTestRectangleElement {
    QUARVO_CLASS(TParamsCountingRectangle, TTestRectangleElement)
public:
    // Shows whether a frame set up a child again after taking it in; the base work still runs
    // after the count.
    void SetParams() override {
        ++SetUps;
        TTestRectangleElement::SetParams();
    }
    int SetUps = 0;
};
QUARVO_CLASS_IMPL(TCalculationCountingRectangle)
QUARVO_CLASS_IMPL(TParamsCountingRectangle)
QUARVO_CLASS_IMPL(TNotingRectangle)
QUARVO_CLASS_IMPL(TNotingEllipse)
QUARVO_CLASS_IMPL(TNotingCircle)
QUARVO_CLASS_IMPL(TNotingSymbol)
QUARVO_CLASS_IMPL(TNotingLine)

class GraphicGeometryTest : public DocumentEditingTest {
protected:
    // The back steps are prepared only after the base fixture has made the document, and before
    // any test edits it, because LastStepName reads them directly.
    void SetUp() override {
        DocumentEditingTest::SetUp();
        Doc->PrepareBackFunction();
    }
    // Gives the name of the newest step, or an empty string when there are none, so a test can
    // tell which operation recorded last.
    QString LastStepName() const {
        const TQLO_BackSteps& steps = *Doc->BackSteps;
        return steps.Count() ? steps.Step(steps.Count() - 1)->StepName : QString();
    }
    // Typed coordinates: the element's own record with the changes applied.
    template <class T>
    bool Type(T* AElement, int dX, int dY, int dW, int dH) {
        // Fills the page's position record from the element. It has to come first, as otherwise
        // the changes below would be added to the values of an element asked about earlier.
        AElement->SetPosPoint(1, 0, 0, 0);
        // A copy, so the page's own record keeps the element's present values while the typed ones
        // are altered.
        TQL_ObjPKoord typed = Doc->GraphicPage()->ObjPosPoint;
        typed.ObjPointX1 += dX;
        typed.ObjPointY1 += dY;
        // For the kinds tested through this helper the second point carries width and height, so
        // dW and dH are changes of size. Straight lines use it as their end point and are typed
        // directly in their own tests.
        typed.ObjPointX2 += dW;
        typed.ObjPointY2 += dH;
        return Doc->ChangeObjKoord(Doc->UIScreenWorld.get(), AElement, typed, nullptr);
    }
};

TEST_F(GraphicGeometryTest, TypedSizesFollowTheKindRules) {
    struct TCase {
        const char* Name;
        int dW, dH;
        bool Changed;
        std::vector<std::array<int, 3>> Moves;   // corner, ByX, ByY
    };
    // Generic because each kind is a class of its own with its own Moves. Each call gets a newly
    // added element, so the list compared holds the requests of that case alone.
    const auto run = [&](auto* AElement, const TCase& c) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Type(AElement, 0, 0, c.dW, c.dH), c.Changed);
        EXPECT_EQ(AElement->Moves, c.Moves);
    };
    run(Add<TNotingRectangle>(100, 100, 300, 200), {"rectangle", 100, 0, true, {{4, 100, 0}}});
    // An ellipse grows on both sides of its centre, so 100 more in width is asked for as a corner
    // move of 50, where the rectangle gets the full 100.
    run(Add<TNotingEllipse>(100, 100, 300, 200), {"ellipse", 100, 0, true, {{4, 50, 0}}});
    // Odd changes are halved towards zero: 101 becomes 50 and -61 becomes -30, not -31.
    run(Add<TNotingSymbol>(100, 100, 300, 200), {"symbol", 101, -61, true, {{4, 50, -30}}});
    // A circle takes its size from the width. A change of height alone is refused without any
    // corner move; with 100 typed for both, one move of corner 2 by 100 across and 0 down does the
    // work.
    run(Add<TNotingCircle>(100, 100, 300, 300), {"circle height", 0, 100, false, {}});
    run(Add<TNotingCircle>(100, 100, 300, 300), {"circle width", 100, 100, true, {{2, 100, 0}}});
    // Typing the values already there reports no change, so the caller has nothing to redraw or
    // record.
    run(Add<TNotingRectangle>(100, 100, 300, 200), {"nothing", 0, 0, false, {}});
}

TEST_F(GraphicGeometryTest, TypedPositionMovesAndMarksTheDocument) {
    TNotingRectangle* element = Add<TNotingRectangle>(100, 100, 300, 200);
    // A change of position alone goes past CornerMove: 100 + 50 = 150 and 100 - 20 = 80 with the
    // size kept, and Moves stays empty.
    ASSERT_TRUE(Type(element, 50, -20, 0, 0));
    EXPECT_EQ(element->GetBasic()->ElementRectangle(), (TRect{150, 80, 300, 200}));
    EXPECT_TRUE(element->Moves.empty());
    EXPECT_TRUE(Doc->IsBadGraph);
    // a fixed element refuses: nothing changes
    Doc->IsBadGraph = false;
    element->AddStyle(TQClass_GraphicBasic::StyleFixed);
    // Position and width are both typed here, and the fixed style refuses them together: the
    // element stays at 150 and the cleared flag stays clear.
    EXPECT_FALSE(Type(element, 50, 0, 10, 0));
    EXPECT_EQ(element->GetBasic()->XPos(), 150);
    EXPECT_FALSE(Doc->IsBadGraph);
}

// The group covers 100 to 500 both ways. The typed start 50, 120 becomes 100, 120 and the typed
// end 600, 900 becomes 500, 500, which as position and size gives 100, 120, 400, 380. Each
// coordinate is clamped by itself, so the direction of the line may change.
TEST_F(GraphicGeometryTest, StraightLineTypedOutsideItsGroupIsClampedToTheGroup) {
    TTestPlainGroup* group = Add<TTestPlainGroup>(100, 100, 400, 400);
    TNotingLine* line = Add<TNotingLine>(150, 150, 100, 0, false, ChildrenOf(group));
    TQL_ObjPKoord typed;
    typed.ObjPointX1 = 50;
    typed.ObjPointY1 = 120;
    typed.ObjPointX2 = 600;
    typed.ObjPointY2 = 900;
    ASSERT_TRUE(Doc->ChangeObjKoord(nullptr, line, typed, nullptr));
    EXPECT_EQ(line->GetBasic()->ElementRectangle(), (TRect{100, 120, 400, 380}));
    // the preview of typed coordinates is clamped the same way
    line->SetPosPoint(1, 0, 0, 0);
    // A reference this time: CorrectPosChanging works on the page's record itself and the results
    // are read back from it.
    TQL_ObjPKoord& preview = Doc->GraphicPage()->ObjPosPoint;
    preview.NewPointX1 = -5;
    preview.NewPointY1 = 700;
    preview.NewPointX2 = 300;
    preview.NewPointY2 = 90;
    Doc->CorrectPosChanging(line);
    EXPECT_EQ(preview.NewPointX1, 100);
    // The preview clamps 700 to 500 and 90 to 100 but leaves the ends in the order typed, with the
    // start below the end. Swapping them is left to the actual change.
    EXPECT_EQ(preview.NewPointY1, 500);
    EXPECT_EQ(preview.NewPointX2, 300);
    EXPECT_EQ(preview.NewPointY2, 100);
}

// A line is kept with its start at the upper end, or at the left end when it is horizontal, so its
// height is never negative. Its width can be: from 100, 400 to 300, 150 the start becomes 300,
// 150, and the end lies 200 to the left.
TEST_F(GraphicGeometryTest, AStraightLineTypedFromItsLowerOrRightEndStartsAtItsUpperOrLeftEnd) {
    struct TCase {
        const char* Name;
        TPoint TypedStart, TypedEnd;
        TPoint Start, End;
    };
    const TCase cases[] = {
        {"downwards", {100, 100}, {300, 400}, {100, 100}, {300, 400}},
        {"upwards", {300, 400}, {100, 150}, {100, 150}, {300, 400}},
        {"upwards to the right", {100, 400}, {300, 150}, {300, 150}, {100, 400}},
        {"horizontal, right to left", {400, 200}, {100, 200}, {100, 200}, {400, 200}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new line per case, so the result cannot depend on the ends left by the case before.
        auto* line = Add<TQClass_DrawLine>(50, 50, 10, 10);
        TQL_ObjPKoord typed;
        typed.ObjPointX1 = c.TypedStart.X;
        typed.ObjPointY1 = c.TypedStart.Y;
        typed.ObjPointX2 = c.TypedEnd.X;
        typed.ObjPointY2 = c.TypedEnd.Y;
        ASSERT_TRUE(Doc->ChangeObjKoord(nullptr, line, typed, nullptr));
        EXPECT_EQ(line->StartPoint(), c.Start);
        EXPECT_EQ(line->EndPoint(), c.End);
        EXPECT_GE(line->GetBasic()->YWide(), 0);
        // the extent covers the normalised line
        EXPECT_LE(line->ExtR.Top, c.Start.Y);
        EXPECT_GE(line->ExtR.Bottom, c.End.Y);
    }
}

TEST_F(GraphicGeometryTest, PreviewOfTypedSizesIsLimitedLikeTheChange) {
    TNotingEllipse* ellipse = Add<TNotingEllipse>(100, 100, 300, 200);
    ellipse->SetPosPoint(1, 0, 0, 0);
    TQL_ObjPKoord& preview = Doc->GraphicPage()->ObjPosPoint;
    preview.NewPointX1 = 100;
    preview.NewPointY1 = 100;
    preview.NewPointX2 = 401;
    preview.NewPointY2 = 200;
    Doc->CorrectPosChanging(ellipse);
    // The typed 401 is 101 more than 300. Half of that is 50, and 50 on both sides gives 400, so
    // the preview already shows the size the change would really produce.
    EXPECT_EQ(preview.NewPointX2, 400);   // the halved change, applied to both sides of the centre
    ellipse->AddStyle(TQClass_GraphicBasic::StyleFixed);
    preview.NewPointX1 = 180;
    preview.NewPointX2 = 500;
    // For a fixed element the preview goes back to its own values, x 100 and width 300, instead of
    // showing a change that would be refused.
    Doc->CorrectPosChanging(ellipse);
    EXPECT_EQ(preview.NewPointX1, 100);
    EXPECT_EQ(preview.NewPointX2, 300);
    // Correcting a preview only adjusts numbers; the element itself is not asked to move a corner.
    EXPECT_TRUE(ellipse->Moves.empty());
}

// A group that is not selected stays where it is, but its selected child moves inside it, so the
// selection has to be followed below the top level too.
TEST_F(GraphicGeometryTest, MovingTheSelectionMovesSelectedChildrenOfUnselectedGroups) {
    TTestRectangleElement* selected = Add(100, 100, 10, 10, true);
    TTestRectangleElement* loose = Add(300, 100, 10, 10);
    TTestPlainGroup* group = Add<TTestPlainGroup>(500, 500, 200, 200);
    auto* child = Add<TCalculationCountingRectangle>(510, 510, 10, 10, true, ChildrenOf(group));
    auto* sibling = Add<TCalculationCountingRectangle>(550, 510, 10, 10, false, ChildrenOf(group));
    // Cleared after both children are in place, so that the counts below belong to the move alone.
    child->Calculations = sibling->Calculations = 0;
    Doc->IntMoveSelectedObjects(20, -5);
    EXPECT_EQ(child->Calculations, 1);   // a moved child's drawing follows it
    // The sibling did not move, so its drawing is not calculated again although it shares the
    // group.
    EXPECT_EQ(sibling->Calculations, 0);
    EXPECT_EQ(selected->GetBasic()->XPos(), 120);
    EXPECT_EQ(selected->GetBasic()->YPos(), 95);
    EXPECT_EQ(loose->GetBasic()->XPos(), 300);
    EXPECT_EQ(group->GetBasic()->XPos(), 500);
    EXPECT_EQ(child->GetBasic()->XPos(), 530);
    EXPECT_EQ(sibling->GetBasic()->XPos(), 550);
    EXPECT_FALSE(Doc->IsBadGraph);   // the callers mark the document
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
}

TEST_F(GraphicGeometryTest, LayerChangeOfTheSelection) {
    Doc->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("Second"));
    TTestRectangleElement* a = Add(0, 0, 10, 10, true);
    TTestRectangleElement* b = Add(0, 0, 10, 10);
    // The selection was set on the elements directly, so the document's selection counts are
    // brought up to date before the operation relies on them.
    Recount();
    // The target layer is handed over through this field, so it must be set before the call. The
    // new layer has number 2, as the first one is 1.
    Doc->GraphicLayers()->Layers()->ChgLayer = 2;
    Doc->SetNewLayerForSelectedObjects();
    EXPECT_EQ(a->GetBasic()->Layer(), 2);
    EXPECT_EQ(b->GetBasic()->Layer(), 1);
    // the element left the active layer: it is no longer selected
    EXPECT_FALSE(a->GetBasic()->Selected());
    EXPECT_EQ(Doc->Q4_CountSelected, 0);
    EXPECT_EQ(LastStepName(), GetText(1610));
    EXPECT_TRUE(Doc->IsBadGraph);
}

TEST_F(GraphicGeometryTest, CreateGroupOfThreeLooseElements) {
    TTestRectangleElement* a = Add(100, 100, 100, 100, true);
    TTestRectangleElement* b = Add(300, 50, 100, 100, true);
    TTestRectangleElement* c = Add(200, 400, 50, 50, true);
    TTestRectangleElement* other = Add(0, 0, 10, 10);
    Recount();
    ASSERT_TRUE(Doc->CanCreateGroup());
    TRect area;
    Doc->CreateGroup(area);
    // The area is the union of the three as edges: left 100, top 50, right 300 + 100 = 400, bottom
    // 400 + 50 = 450. The group's own rectangle further down holds the same area as position and
    // size, 300 by 400.
    EXPECT_EQ(area, (TRect{100, 50, 400, 450}));
    ASSERT_EQ(Elements()->Count(), 2);
    // The element left out moves up to index 0 and the group stands at the end, so it is drawn
    // after what was there before if drawing follows the list.
    EXPECT_EQ(Elements()->ElementAt(0), other);
    TQClass_GraphicElementar* group = Elements()->ElementAt(1);
    EXPECT_EQ(TQClass_MultiSelectedObjects::KindOf(group), TQL_OType::QLOT_GraphicGroup);
    EXPECT_EQ(group->GetBasic()->ElementRectangle(), (TRect{100, 50, 300, 400}));
    EXPECT_EQ(group->GetBasic()->Layer(), Doc->LAYER_ActLayer());
    EXPECT_TRUE(group->GetBasic()->Selected());
    TQClass_GraphicObjects* children = ChildrenOf(group);
    ASSERT_EQ(children->Count(), 3);
    // The children keep their order but now belong to the group: new parent, sort numbers from 1,
    // no selection of their own, and not selectable while they are in it.
    for (int i = 0; i < 3; ++i) {
        TQClass_GraphicElementar* child = children->ElementAt(i);
        EXPECT_EQ(child, (std::array<TQClass_GraphicElementar*, 3>{a, b, c}[i]));
        EXPECT_EQ(child->ParentQuarvo, children);
        EXPECT_EQ(child->SortID, i + 1);
        EXPECT_FALSE(child->GetBasic()->Selected());
        EXPECT_FALSE(child->CanSelect());
    }
    EXPECT_EQ(Doc->Q4_SelectedElement, group);
    EXPECT_EQ(Doc->Q4_CountSelected, 1);
    // With only the group selected the multiple selection is empty. Q4_SelectedElement carries it
    // instead.
    EXPECT_EQ(Doc->Q4_MultiSelected->Count(), 0);
    EXPECT_EQ(LastStepName(), GetText(1529));
}

TEST_F(GraphicGeometryTest, RefusedGroupingChangesNothing) {
    Add(100, 100, 100, 100, true);
    Recount();
    EXPECT_FALSE(Doc->CanCreateGroup());
    // Not empty on purpose: a refused call has to clear the area, so that a caller does not
    // refresh an old rectangle.
    TRect area{1, 1, 2, 2};
    Doc->CreateGroup(area);
    EXPECT_EQ(area, TRect());
    EXPECT_EQ(Elements()->Count(), 1);
    // a single-object and a multi-object frame are never joined
    Add<TTestSingleFrame>(300, 0, 100, 100, true);
    Add<TTestMultiFrame>(500, 0, 100, 100, true);
    Recount();
    // Each frame could be joined with a plain group, but the two frame kinds together are refused.
    // The call is made all the same, to show that JoinGroups does its own check.
    EXPECT_FALSE(Doc->CanJoinGroups());
    Doc->JoinGroups(area);
    EXPECT_EQ(Elements()->Count(), 3);
    EXPECT_EQ(Doc->GetBackStepCount(), 1);
}

TEST_F(GraphicGeometryTest, DestroyGroupLeavesSelectedObjectFramesIntact) {
    TTestSingleFrame* frame = Add<TTestSingleFrame>(0, 0, 100, 100, true);
    Add(10, 10, 10, 10, false, ChildrenOf(frame));
    TTestPlainGroup* group = Add<TTestPlainGroup>(200, 200, 300, 300, true);
    TTestRectangleElement* x = Add(210, 210, 10, 10, false, ChildrenOf(group));
    TTestRectangleElement* y = Add(300, 300, 10, 10, false, ChildrenOf(group));
    // Made not selectable first, as grouping does with its children, so the check below proves
    // that dissolving gives this back.
    x->AddStyle(TQClass_GraphicBasic::StyleNotSelectable);
    Recount();
    ASSERT_TRUE(Doc->CanDestroyGroup());
    TRect area;
    // The selected frame is passed over and only the plain group is dissolved. Its children take
    // its place after the frame in their old order and become selected, which makes three with the
    // frame.
    Doc->DestroyGroup(area);
    EXPECT_EQ(area, (TRect{200, 200, 500, 500}));
    ASSERT_EQ(Elements()->Count(), 3);
    EXPECT_EQ(Elements()->ElementAt(0), frame);
    EXPECT_EQ(ChildrenOf(frame)->Count(), 1);
    EXPECT_EQ(Elements()->ElementAt(1), x);
    EXPECT_EQ(Elements()->ElementAt(2), y);
    for (TTestRectangleElement* e : {x, y}) {
        EXPECT_TRUE(e->GetBasic()->Selected());
        EXPECT_TRUE(e->CanSelect());
        EXPECT_EQ(e->ParentQuarvo, Elements());
    }
    EXPECT_EQ(Doc->Q4_CountSelected, 3);
    EXPECT_EQ(LastStepName(), GetText(1530));
}

TEST_F(GraphicGeometryTest, FreedGroupLeavesNoReferenceInTheEditingState) {
    TTestPlainGroup* group = Add<TTestPlainGroup>(200, 200, 300, 300, true);
    Add(210, 210, 10, 10, false, ChildrenOf(group));
    Add(0, 0, 10, 10, true);
    Recount();
    // Both fields are pointed at the group by hand, so that each of them really holds it when it
    // is freed.
    Doc->Q4_SelectedElement = group;
    Doc->Q4_SingleSelectedGroup = group;
    ASSERT_EQ(Doc->Q4_MultiSelected->Count(), 2);
    TRect area;
    Doc->DestroyGroup(area);
    EXPECT_EQ(Doc->Q4_SingleSelectedGroup, nullptr);
    // Only the addresses are compared. The group no longer exists at this point and must not be
    // read through its pointer.
    EXPECT_NE(Doc->Q4_SelectedElement, static_cast<TQClass_GraphicElementar*>(group));
    for (int i = 0; i < Doc->Q4_MultiSelected->Count(); ++i)
        EXPECT_EQ(Doc->Q4_MultiSelected->Element(i)->ParentQuarvo, Elements());
}

TEST_F(GraphicGeometryTest, JoinPlainGroupIntoSingleObjectFrame) {
    TTestPlainGroup* group = Add<TTestPlainGroup>(0, 0, 200, 200, true);
    TTestRectangleElement* g1 = Add(10, 10, 10, 10, false, ChildrenOf(group));
    TTestSingleFrame* frame = Add<TTestSingleFrame>(300, 100, 200, 300, true);
    TTestRectangleElement* f1 = Add(310, 110, 10, 10, false, ChildrenOf(frame));
    Recount();
    ASSERT_TRUE(Doc->CanJoinGroups());
    TRect area;
    Doc->JoinGroups(area);
    // the frame takes in the group although the group lies further left
    ASSERT_EQ(Elements()->Count(), 1);
    EXPECT_EQ(Elements()->ElementAt(0), frame);
    // The union of 0, 0 to 200, 200 and 300, 100 to 500, 400. The frame is stretched over both,
    // although neither covers the space between them.
    EXPECT_EQ(frame->GetBasic()->ElementRectangle(), (TRect{0, 0, 500, 400}));
    EXPECT_EQ(area, (TRect{0, 0, 500, 400}));
    ASSERT_EQ(ChildrenOf(frame)->Count(), 2);
    // The frame's own children stay in front, and the ones taken in are appended.
    EXPECT_EQ(ChildrenOf(frame)->ElementAt(0), f1);
    EXPECT_EQ(ChildrenOf(frame)->ElementAt(1), g1);
    EXPECT_EQ(g1->ParentQuarvo, ChildrenOf(frame));
    EXPECT_EQ(Doc->Q4_SelectedElement, frame);
    EXPECT_EQ(LastStepName(), GetText(1574));
}

// Uses the real group and frame classes, whose joining has to give new children the data of their
// new frame. A child from the group is set up once, while one that was already in the frame is
// left alone.
TEST_F(GraphicGeometryTest, TheJoiningFrameSetsUpEveryChildItTakesIn) {
    auto* group = Add<TQClass_GraphicGroup>(0, 0, 200, 200, true);
    auto* moved = Add<TParamsCountingRectangle>(10, 10, 10, 10, false, ChildrenOf(group));
    auto* frame = Add<TQClass_SObjectFrame>(300, 100, 200, 300, true);
    auto* own = Add<TParamsCountingRectangle>(310, 110, 10, 10, false, ChildrenOf(frame));
    Recount();
    ASSERT_TRUE(Doc->CanJoinGroups());
    TRect area;
    Doc->JoinGroups(area);
    ASSERT_EQ(Elements()->Count(), 1);
    EXPECT_EQ(Elements()->ElementAt(0), frame);
    EXPECT_EQ(moved->ParentQuarvo, ChildrenOf(frame));
    EXPECT_EQ(moved->SetUps, 1);
    EXPECT_EQ(own->SetUps, 0);
}

TEST_F(GraphicGeometryTest, LockAndUnlockGroupElements) {
    TTestPlainGroup* selectedGroup = Add<TTestPlainGroup>(0, 0, 200, 200, true);
    TTestRectangleElement* a = Add(10, 10, 10, 10, false, ChildrenOf(selectedGroup));
    TTestPlainGroup* otherGroup = Add<TTestPlainGroup>(300, 0, 200, 200);
    TTestRectangleElement* b = Add(310, 10, 10, 10, true, ChildrenOf(otherGroup));
    TTestRectangleElement* c = Add(350, 10, 10, 10, false, ChildrenOf(otherGroup));
    // Locking works in two ways: all children of a selected group, and a selected child of a group
    // that is not selected. So a is reached by the first, b by the second and c by neither.
    Doc->EnableDisableGroupElements(false);
    EXPECT_FALSE(a->CanSelect());   // its group is selected
    EXPECT_FALSE(b->CanSelect());   // it was selected itself
    EXPECT_FALSE(b->GetBasic()->Selected());
    EXPECT_TRUE(c->CanSelect());
    // The union of the locked children a, 10 to 20 across, and b, 310 to 320 across. Neither the
    // groups nor c widen the area.
    EXPECT_EQ(Doc->Q4_UpdRectNew, (TRect{10, 10, 320, 20}));
    EXPECT_EQ(LastStepName(), GetText(1531));
    // unlocking reaches only the selected groups
    Doc->EnableDisableGroupElements(true);
    EXPECT_TRUE(a->CanSelect());
    // Locking took away b's selection and its group is not selected, so unlocking has no way to
    // reach it. It stays locked until its group is selected.
    EXPECT_FALSE(b->CanSelect());
    EXPECT_EQ(LastStepName(), GetText(1532));
}

TEST_F(GraphicGeometryTest, ConvertMultiObjectFrameToSingleObjectFrame) {
    Add(0, 0, 10, 10);
    TTestMultiFrame* source = Add<TTestMultiFrame>(100, 100, 300, 200, true);
    source->GetBasic()->SetElementName(QStringLiteral("Frame A"));
    TTestRectangleElement* child = Add(110, 110, 10, 10, false, ChildrenOf(source));
    // Read before the conversion, because source is then replaced by a new frame and should not be
    // used any more.
    const int sortID = source->SortID;
    Recount();
    TRect area;
    Doc->ChangeFrame(source, area);
    EXPECT_EQ(area, (TRect{100, 100, 400, 300}));
    ASSERT_EQ(Elements()->Count(), 2);
    // The new frame stands at the same place in the list and takes over name, sort number and
    // rectangle. The child is the same object with a new parent, not a copy.
    TQClass_GraphicElementar* frame = Elements()->ElementAt(1);
    EXPECT_EQ(TQClass_MultiSelectedObjects::KindOf(frame), TQL_OType::QLOT_SObjectFrame);
    EXPECT_EQ(frame->GetBasic()->ElementRectangle(), (TRect{100, 100, 300, 200}));
    EXPECT_EQ(frame->GetBasic()->ElementName(), QStringLiteral("Frame A"));
    EXPECT_EQ(frame->SortID, sortID);
    ASSERT_EQ(ChildrenOf(frame)->Count(), 1);
    EXPECT_EQ(ChildrenOf(frame)->ElementAt(0), child);
    EXPECT_EQ(child->ParentQuarvo, ChildrenOf(frame));
    EXPECT_EQ(Doc->Q4_SelectedElement, frame);
    EXPECT_EQ(LastStepName(), GetText(4003));
    // any other element is not converted
    Doc->ChangeFrame(Elements()->ElementAt(0), area);
    EXPECT_EQ(area, TRect());
    EXPECT_EQ(Elements()->Count(), 2);
}

// Converts there and back with the real frame classes, since a frame's queries would be lost if
// only the children were handed over. Both the number of queries and their order have to survive.
TEST_F(GraphicGeometryTest, AConvertedFrameTakesTheFrameQueriesAndSetsUpItsChildrenAgain) {
    auto* source = Add<TQClass_SObjectFrame>(100, 100, 300, 200, true);
    source->GetDATA_FrameQueries()->AddSingleQuery()->SetQueryName(QStringLiteral("Wells"));
    source->GetDATA_FrameQueries()->AddSingleQuery()->SetQueryName(QStringLiteral("Layers"));
    auto* child = Add<TParamsCountingRectangle>(110, 110, 10, 10, false, ChildrenOf(source));
    Recount();
    TRect area;
    Doc->ChangeFrame(source, area);
    ASSERT_EQ(Elements()->Count(), 1);
    // The cast also proves the change of class, as it gives null for a frame that is still of the
    // old kind.
    auto* frame = dynamic_cast<TQClass_MObjectFrame*>(Elements()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(child->ParentQuarvo, ChildrenOf(frame));
    TQClass_QQSingleQueries* queries = frame->GetDATA_FrameQueries();
    ASSERT_NE(queries, nullptr);
    ASSERT_EQ(queries->Count(), 2);
    EXPECT_EQ(queries->SingleQuery(0)->QueryName(), QStringLiteral("Wells"));
    EXPECT_EQ(queries->SingleQuery(1)->QueryName(), QStringLiteral("Layers"));
    EXPECT_GE(child->SetUps, 1) << "the new frame refreshes its data";
    // and back: the single-object frame takes them as well
    Doc->ChangeFrame(frame, area);
    auto* single = dynamic_cast<TQClass_SObjectFrame*>(Elements()->ElementAt(0));
    ASSERT_NE(single, nullptr);
    // From here on only the new frame is used: the one made by the first conversion has been
    // replaced in its turn.
    ASSERT_EQ(single->GetDATA_FrameQueries()->Count(), 2);
    EXPECT_EQ(single->GetDATA_FrameQueries()->SingleQuery(1)->QueryName(), QStringLiteral("Layers"));
}

TEST_F(GraphicGeometryTest, ExtentsOfSelectedKindsAndLayers) {
    Add(100, 100, 10, 10, true);
    Add<TNotingEllipse>(500, 500, 10, 10, true);
    TTestPlainGroup* group = Add<TTestPlainGroup>(0, 0, 1000, 1000);
    // The group is not selected but this child is, and it is the only element on layer 3. It
    // extends the selected area to 810 on the right and 50 at the top, while the group's own 1000
    // by 1000 does not count.
    Add(800, 50, 10, 10, true, ChildrenOf(group), 3);
    TRect area;
    // An empty set of kinds means no restriction: 100, 100 to 110, 110, the ellipse up to 510, 510
    // and the child in the group together give 100, 50, 810, 510.
    Doc->GetExtRForSelectedTypes({}, area);
    EXPECT_EQ(area, (TRect{100, 50, 810, 510}));
    Doc->GetExtRForSelectedTypes({TQL_OType::QLOT_DrawEllipse}, area);
    EXPECT_EQ(area, (TRect{500, 500, 510, 510}));
    Doc->GetExtRForLayerElements(3, area);
    EXPECT_EQ(area, (TRect{800, 50, 810, 60}));
    EXPECT_EQ(Doc->GetFirstUnselectedObject(), group);
    EXPECT_EQ(Doc->GetLastUnselectedObject(), group);
}

TEST_F(GraphicGeometryTest, BitmapSizesAndFitting) {
    struct TCase {
        int MaxExtend, W, H, Dpm;
    };
    // The longer side gets the given size and the other follows the page of 2100 by 2970: 1000 *
    // 2100 / 2970 is 707, and the third value is 10000 * 1000 / 2970 = 3367. An extent of 0 must
    // give zeros throughout.
    for (const TCase& c : {TCase{1000, 707, 1000, 3367}, TCase{2970, 2100, 2970, 10000}, TCase{0, 0, 0, 0}}) {
        int w = -1, h = -1, dpm = -1;
        Doc->GetMaxExtendSize(c.MaxExtend, w, h, dpm);
        EXPECT_EQ(w, c.W) << c.MaxExtend;
        EXPECT_EQ(h, c.H) << c.MaxExtend;
        EXPECT_EQ(dpm, c.Dpm) << c.MaxExtend;
    }
    EXPECT_EQ(Doc->GetMaxExtend(), 2970);
    TRect full;
    Doc->GetFullPageRect(full);
    EXPECT_EQ(full, (TRect{0, 0, 2100, 2970}));
    // a portrait page in a square: full height, centred across
    const TRect fitted = Doc->GetFittedGraphicRect(0, 0, 2970, 2970);
    EXPECT_EQ(fitted.Top, 0);
    EXPECT_EQ(fitted.Bottom, 2970);
    // The page keeps its 2100 width, leaving 2970 - 2100 = 870 to share: 435 on the left and the
    // right edge at 435 + 2100 = 2535. One unit of rounding is allowed.
    EXPECT_NEAR(fitted.Left, 435, 1);
    EXPECT_NEAR(fitted.Right, 2535, 1);
}

TEST_F(GraphicGeometryTest, ActivePageStaysWithinThePages) {
    TPageInformation& info = Doc->GraphicPage()->PageInformation;
    info.PageCount = 4;
    // Numbers outside 1 to 4 do not go to the nearest page but to the first: 5 gives 1, not 4.
    for (const auto& [value, expected] : {std::pair{3, 3}, {0, 1}, {5, 1}, {4, 4}, {-2, 1}}) {
        Doc->SetActiveGraphPage(value);
        EXPECT_EQ(Doc->GetActiveGraphPage(), expected) << value;
    }
    // the pages counted again: the active page beyond them becomes the last one
    Doc->SetActiveGraphPage(4);
    Doc->SetGRLPagesC();
    // The count set by hand is replaced by the one the document works out, here 1, and the active
    // page 4 is brought back with it.
    EXPECT_EQ(info.PageCount, 1);
    EXPECT_EQ(Doc->GetActiveGraphPage(), 1);
}

TEST_F(GraphicGeometryTest, NewPageSizeMovesAnchoredElements) {
    TTestRectangleElement* element = Add(1900, 2800, 100, 100);
    // The anchor has to be set before the page changes, as it decides which edges the element
    // keeps its distance from.
    element->GetBasic()->SetAnchorType(TGraphicAnchorType::at_RightBottom);
    EXPECT_TRUE(Doc->CanSetNewPage());
    Doc->SetNewPage(2970, 2100);
    const TQClass_PageParams* params = Doc->GraphicPage()->PageParams();
    EXPECT_EQ(params->PageSizeX(), 2970);
    // The old size is brought up to the new one, so that the next page change measures from here
    // and does not move anchored elements twice.
    EXPECT_EQ(params->OldPageSizeX, 2970);
    EXPECT_EQ(params->OldPageSizeY, 2100);
    // The page grows by 870 across and shrinks by 870 down. The element follows the right and
    // bottom edges, so its corner stays 200 from both: 2100 - 1900 before and 2970 - 2770 after.
    EXPECT_EQ(element->GetBasic()->XPos(), 1900 + 870);
    EXPECT_EQ(element->GetBasic()->YPos(), 2800 - 870);
    EXPECT_TRUE(Doc->IsBadGraph);
}

TEST_F(GraphicGeometryTest, EveryElementIsCalculatedAgainAfterAPageChange) {
    auto* first = Add<TCalculationCountingRectangle>(100, 100, 100, 100);
    auto* second = Add<TCalculationCountingRectangle>(400, 100, 100, 100);
    Doc->SetNewPage(2970, 2100);
    // The counts are not cleared after adding, so exactly 1 also rules out a second calculation in
    // the same page change.
    EXPECT_EQ(first->Calculations, 1);
    EXPECT_EQ(second->Calculations, 1);
}

} // namespace
} // namespace quarvo::test
