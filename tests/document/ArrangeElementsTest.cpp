// The document's commands on whole elements: the drawing order by selection and by layer, duplicating, deleting,
// pasting from the clipboard (end to end between two documents, pictures of other programs, damaged data) and the
// queries by kind.
#include "document/DocumentEditingFixture.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace quarvo::test {
namespace {

// Runs the document's commands on small element lists and checks the resulting order, the undo
// steps and the selection. Elements are told apart by their X positions, which Order reads in list
// order, where the front of the list is the back of the drawing. The derived paste fixture adds a
// second document with its own active layer; Doc fills the clipboard through CopiedBytes and
// Target pastes from it. Undo steps have to be prepared before a command runs, since the tests
// compare their names and number.
class ArrangeElementsTest : public DocumentEditingTest {
protected:
    void SetUp() override {
        DocumentEditingTest::SetUp();
        Doc->PrepareBackFunction();
    }
    QString LastStepName(const TQClass_Graphic& ADoc) const {
        const TQLO_BackSteps& steps = *ADoc.BackSteps;
        // Steps are appended, so the newest one has the highest index. An empty name stands for a
        // document without steps.
        return steps.Count() ? steps.Step(steps.Count() - 1)->StepName : QString();
    }
    QString LastStepName() const { return LastStepName(*Doc); }
    int StepCount() const { return Doc->BackSteps->Count(); }
    // The list's elements by their X positions, in list order.
    static std::vector<int> Order(const TQClass_GraphicObjects* AList) {
        // The order is readable only while the elements of a list have different X positions. A
        // group appears with its own X.
        std::vector<int> xs;
        for (int i = 0; i < AList->Count(); ++i) xs.push_back(AList->ElementAt(i)->GetBasic()->XPos());
        return xs;
    }
};

TEST_F(ArrangeElementsTest, SendToBackAndBringToFrontMoveTheSelectionPastTheOthers) {
    // [x, S, y, S] with the X positions 1, 2, 3, 4
    Add(1, 0, 10, 10);
    Add(2, 0, 10, 10, true);
    Add(3, 0, 10, 10);
    Add(4, 0, 10, 10, true);
    TRect area;
    Doc->OBJECTS_ArangeBackward(area);
    // [S, S, x, y]: the scan from the back moves each selected element to the front as it meets it
    EXPECT_EQ(Order(Elements()), (std::vector<int>{4, 2, 1, 3}));
    EXPECT_EQ(LastStepName(), GetText(1536));
    // The area covers the moved elements, not the whole list: X 2 to 12 and X 4 to 14 give 2 to
    // 14.
    EXPECT_EQ(area, (TRect{2, 0, 14, 10}));
    EXPECT_TRUE(Doc->IsBadGraph);

    Doc->OBJECTS_ArangeForward(area);
    EXPECT_EQ(Order(Elements()), (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(LastStepName(), GetText(1535));
}

TEST_F(ArrangeElementsTest, SendToBackWorksInsideUnselectedGroupsAndStoresAStepWithNothingSelected) {
    TTestPlainGroup* group = Add<TTestPlainGroup>(0, 0, 100, 100);
    Add(1, 0, 10, 10, false, ChildrenOf(group));
    Add(2, 0, 10, 10, true, ChildrenOf(group));
    TRect area;
    Doc->OBJECTS_ArangeBackward(area);
    EXPECT_EQ(Order(ChildrenOf(group)), (std::vector<int>{2, 1}));

    // The selected child has just moved to index 0, so this clears the last selection in the
    // document.
    ChildrenOf(group)->ElementAt(0)->SetSelectionFlag(false);
    const int steps = StepCount();
    // The flag is cleared so that the check below sees the second call set it, although nothing
    // moves.
    Doc->IsBadGraph = false;
    Doc->OBJECTS_ArangeBackward(area);
    EXPECT_EQ(Order(ChildrenOf(group)), (std::vector<int>{2, 1}));
    EXPECT_TRUE(Doc->IsBadGraph);
    EXPECT_EQ(StepCount(), steps + 1);
}

TEST_F(ArrangeElementsTest, ArrangingByLayerKeepsTheLayersOrderAndLeavesASingleElementAlone) {
    Add(1, 0, 10, 10, false, nullptr, 2);
    Add(2, 0, 10, 10, false, nullptr, 5);
    Add(3, 0, 10, 10, false, nullptr, 2);
    Add(4, 0, 10, 10, false, nullptr, 5);
    TRect area;
    EXPECT_TRUE(TQClass_Graphic::OBJECTS_ArangeElementsBackward(Elements(), 5, area));
    // Unlike arranging by selection, arranging by layer keeps the order within the layer: 2 stays
    // before 4.
    EXPECT_EQ(Order(Elements()), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_TRUE(TQClass_Graphic::OBJECTS_ArangeElementsForward(Elements(), 5, area));
    EXPECT_EQ(Order(Elements()), (std::vector<int>{1, 3, 2, 4}));

    // the interface form: the top-level list only, without an undo step
    const int steps = StepCount();
    IQuarvoGraphic* graphic = Doc.get();
    // Moving layer 2 to the front of the drawing gives the same list as moving layer 5 to the back
    // did.
    EXPECT_TRUE(graphic->OBJECTS_ArangeElementsForward(2));
    EXPECT_EQ(Order(Elements()), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(StepCount(), steps);

    // With one element there is nothing to pass, so both directions return false even though its
    // layer matches.
    auto single = CreateRoot<TQClass_GraphicObjects>();
    auto* only = single->AddClassToCollection<TTestRectangleElement>();
    only->GetBasic()->SetLayer(5);
    EXPECT_FALSE(TQClass_Graphic::OBJECTS_ArangeElementsBackward(single.get(), 5, area));
    EXPECT_FALSE(TQClass_Graphic::OBJECTS_ArangeElementsForward(single.get(), 5, area));

    // by layer with the group's children too, and an undo step when something moved
    TTestPlainGroup* group = Add<TTestPlainGroup>(9, 0, 100, 100, false, nullptr, 1);
    Add(7, 0, 10, 10, false, ChildrenOf(group), 2);
    Add(8, 0, 10, 10, false, ChildrenOf(group), 5);
    Doc->OBJECTS_ArangeLayerBackward(area, 5);
    EXPECT_EQ(Order(ChildrenOf(group)), (std::vector<int>{8, 7}));
    EXPECT_EQ(LastStepName(), GetText(1536));
}

TEST_F(ArrangeElementsTest, DuplicateOffsetFollowsTheScreenScale) {
    // Four pixels are 4, 40, 120, 800 and 1200 page units in these cases. The offset is a round
    // step above that: 40 gives 50, and 1200 gives 5000.
    const std::pair<double, int> cases[] = {{1, 10}, {10, 50}, {30, 500}, {200, 1000}, {300, 5000}};
    for (const auto& [unitsPerPixel, offset] : cases) {
        TWO_System world = TWO_System::CreatePage(2100, 2970);
        world.Setup(0, 0, 100 * unitsPerPixel, 100 * unitsPerPixel, 0, 0, 100, 100);
        EXPECT_EQ(TQClass_Graphic::DuplicateOffset(world), offset) << unitsPerPixel;
    }
}

TEST_F(ArrangeElementsTest, DuplicateCopiesTheSelectionToTheRightAndSelectsTheCopies) {
    TTestRectangleElement* original = Add(100, 200, 50, 60, true);
    Add(400, 200, 50, 60);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    world.Setup(0, 0, 3000, 3000, 0, 0, 100, 100); // 4 pixels are 120 page units
    TRect area;
    Doc->Clone(world, area);
    ASSERT_EQ(Elements()->Count(), 3);
    TQClass_GraphicElementar* copy = Elements()->ElementAt(2);
    // The 120 units lead to the step of 500, so the copy stands at 100 + 500. It moves only to the
    // right, and Y stays 200.
    EXPECT_EQ(copy->GetBasic()->XPos(), 600);
    EXPECT_EQ(copy->GetBasic()->YPos(), 200);
    EXPECT_TRUE(copy->GetBasic()->Selected());
    EXPECT_FALSE(original->GetBasic()->Selected());
    // The area takes in the original as well, because its selection was removed.
    EXPECT_EQ(area, UnionRect(original->ExtR, copy->ExtR));
    EXPECT_EQ(LastStepName(), GetText(1523));
}

// With only the active layer (1) enabled, an element whose selected flag is set on layer 2 counts as unselected
// for every command, as it does for deleting.
TEST_F(ArrangeElementsTest, AFlagSetOnAnotherLayerIsNoSelectionWithoutAllLayers) {
    TTestRectangleElement* other = Add(100, 200, 50, 60, true, nullptr, 2);
    TWO_System world = TWO_System::CreatePage(2100, 2970);
    world.Setup(0, 0, 3000, 3000, 0, 0, 100, 100);
    TRect area;
    Doc->Clone(world, area);
    EXPECT_EQ(Elements()->Count(), 1) << "nothing duplicated";
    // The flag itself is still set: the commands pass over the element and do not deselect it.
    EXPECT_TRUE(other->GetBasic()->Selected());
    EXPECT_EQ(Doc->Q4_GetEqualSelectedObjects(), TQL_OType::QLOT_Null);
    EXPECT_FALSE(Doc->DeleteGraphicElements(-1, false));

    // a group flagged on layer 2 is an unselected group: its selected children go to the back
    TTestPlainGroup* group = Add<TTestPlainGroup>(0, 0, 100, 100, true, nullptr, 2);
    Add(1, 0, 10, 10, false, ChildrenOf(group));
    Add(2, 0, 10, 10, true, ChildrenOf(group));
    Doc->OBJECTS_ArangeBackward(area);
    EXPECT_EQ(Order(ChildrenOf(group)), (std::vector<int>{2, 1}));

    // once all layers are enabled the flag is a selection again
    Doc->GraphicLayers()->SetUseAllLayers(true);
    EXPECT_EQ(Doc->Q4_GetEqualSelectedObjects(), TQL_OType::QLOT_Null) << "a rectangle and a group";
    group->SetSelectionFlag(false);
    // What remains selected are rectangles, so there is one common kind again.
    EXPECT_EQ(Doc->Q4_GetEqualSelectedObjects(), TQL_OType::QLOT_DrawRectangle);
}

TEST_F(ArrangeElementsTest, GroundLevelShiftRefusesAScaleOfZero) {
    qint64 shift = -1;
    // 2 m higher ground at 0.01 m a page unit: 200 units further down, less the 50 it already lies lower
    EXPECT_TRUE(TQClass_Graphic::GroundLevelShift(102, 100, 0.01, 300, 350, shift));
    EXPECT_EQ(shift, 150);
    EXPECT_FALSE(TQClass_Graphic::GroundLevelShift(102, 100, 0, 300, 350, shift));
    // A refused call also sets the result to 0, so the 150 from before does not remain in it.
    EXPECT_EQ(shift, 0);
    EXPECT_FALSE(TQClass_Graphic::GroundLevelShift(102, 100, 1e-300, 300, 350, shift)) << "beyond 32 bits";
    // with one selected single-object frame nothing is aligned
    Add<TTestSingleFrame>(0, 0, 100, 100, true);
    EXPECT_FALSE(Doc->DoArangeNN());
}

TEST_F(ArrangeElementsTest, DeleteBySelectionAndByLayer) {
    Add(1, 0, 10, 10, true);
    Add(2, 0, 10, 10);
    EXPECT_TRUE(Doc->DeleteGraphicElements(-1, true));
    EXPECT_EQ(Order(Elements()), (std::vector<int>{2}));
    EXPECT_EQ(LastStepName(), GetText(1522));
    // Nothing is selected any more, and the call reports that by returning false.
    EXPECT_FALSE(Doc->DeleteGraphicElements(-1, false));

    // by layer: inside a group only the children that may be deleted there; no undo step
    TTestPlainGroup* group = Add<TTestPlainGroup>(0, 0, 100, 100, false, nullptr, 1);
    TTestRectangleElement* kept = Add(3, 0, 10, 10, false, ChildrenOf(group), 4);
    // The style is set explicitly on both children, so the test does not depend on the default of
    // a new element.
    kept->RemoveStyle(TQClass_GraphicBasic::StyleDeletableInGroup);
    Add(4, 0, 10, 10, false, ChildrenOf(group), 4)->AddStyle(TQClass_GraphicBasic::StyleDeletableInGroup);
    Add(5, 0, 10, 10, false, nullptr, 4);
    const int steps = StepCount();
    Doc->OBJECTS_DeleteByLayer(4);
    // Element 5 is gone from the top list. The 0 is the X position of the group, which lies on
    // layer 1 and stays.
    EXPECT_EQ(Order(Elements()), (std::vector<int>{2, 0}));
    EXPECT_EQ(Order(ChildrenOf(group)), (std::vector<int>{3}));
    EXPECT_EQ(StepCount(), steps);
}

TEST_F(ArrangeElementsTest, SelectEqualAndTheQueriesByKind) {
    Add(1, 0, 10, 10, true);
    TTestPlainGroup* group = Add<TTestPlainGroup>(0, 0, 100, 100);
    Add(2, 0, 10, 10, false, ChildrenOf(group));
    EXPECT_EQ(Doc->Q4_GetEqualSelectedObjects(), TQL_OType::QLOT_DrawRectangle);
    EXPECT_TRUE(Doc->CanSelectEqual());
    Doc->Q4_SelectEqualObjects(nullptr, nullptr, TQL_OType::QLOT_DrawRectangle);
    // Selecting by kind reaches into a group that is not selected itself.
    EXPECT_TRUE(ChildrenOf(group)->ElementAt(0)->GetBasic()->Selected());
    EXPECT_EQ(Doc->Q4_CountElementsByType(TQL_OType::QLOT_DrawRectangle), 2);

    group->SetSelectionFlag(true);
    EXPECT_EQ(Doc->Q4_GetEqualSelectedObjects(), TQL_OType::QLOT_Null);
    Doc->SetAllSelectionFlag(false);
    group->SetSelectionFlag(true);
    // A group has no common kind even when it is the only selected element, so there is nothing to
    // select equals of.
    EXPECT_EQ(Doc->Q4_GetEqualSelectedObjects(), TQL_OType::QLOT_Null) << "groups only";
    EXPECT_FALSE(Doc->CanSelectEqual());

    TQL_OTypes groups;
    groups.Include(TQL_OType::QLOT_GraphicGroup);
    EXPECT_EQ(Doc->Q4_GetFirstGroupByType(groups), group);
    auto found = CreateRoot<TQ_Quarvo>();
    Doc->GetSimpleLayerElements(1, groups, found.get());
    EXPECT_EQ(found->Count(), 1);
    // The group found still belongs to the document's list, so the result list is emptied before
    // it is destroyed.
    found->DeleteAll();

    bool accept = false;
    TQL_OTypes rectangles;
    rectangles.Include(TQL_OType::QLOT_DrawRectangle);
    // The group and its child also cover this point, yet the rectangle of the top list is the one
    // returned, since only rectangles are asked for.
    EXPECT_EQ(Doc->DragOver(*Doc->UIScreenWorld, QPoint(5, 5), rectangles, accept), Elements()->ElementAt(0));
    EXPECT_TRUE(accept);
    EXPECT_EQ(Doc->DragOver(*Doc->UIScreenWorld, QPoint(500, 500), rectangles, accept), nullptr);
    // accept was true after the call before, so this shows that a miss resets it.
    EXPECT_FALSE(accept);
}

// ---- the clipboard ----

class PasteTest : public ArrangeElementsTest {
protected:
    void SetUp() override {
        ArrangeElementsTest::SetUp();
        Target = CreateRoot<TQClass_Graphic>();
        Target->PrepareBackFunction();
        Target->GraphicLayers()->Layers()->AddNewLayer(QStringLiteral("Pasted"));
        // The number of the new layer is looked up by its name. It becomes the active layer, so
        // pasted elements can be told from ones that kept their old layer.
        PastedLayer = quint8(Target->GraphicLayers()->Layers()->NumberByName(QStringLiteral("Pasted")));
        Target->GraphicLayers()->SetActLayer(PastedLayer);
        // 7 pixels are 14 page units
        Target->UIScreenWorld->Setup(0, 0, 200, 200, 0, 0, 100, 100);
    }
    // The bytes take the way through the clipboard, so a call also fills it for a following
    // UI_PasteFromClipboard.
    QByteArray CopiedBytes() {
        Doc->IntCopyToClipboard(true, false, false);
        return QGuiApplication::clipboard()->mimeData()->data(RegisterClipboardFormat(QStringLiteral("CFQuarvoGraph")));
    }
    // The whole document is written out, so comparing two results finds any change that would be
    // saved, not just a different number of elements.
    QByteArray TargetStream() const {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        Target->SaveQuarvoClassToStream(buffer);
        return buffer.data();
    }
    std::unique_ptr<TQClass_Graphic> Target;
    quint8 PastedLayer = 0;
};

TEST_F(PasteTest, CopiedElementsLandOnTheActiveLayerOfTheOtherDocument) {
    Add(100, 100, 50, 50, true);
    Add(300, 100, 50, 50, true)->AddStyle(TQClass_GraphicBasic::StyleFixed);
    Add(500, 100, 50, 50);
    ASSERT_FALSE(CopiedBytes().isEmpty());
    ASSERT_TRUE(Target->UI_PasteFromClipboard());
    TQClass_GraphicObjects* pasted = Target->GraphicObjects();
    // Two of the three elements were selected, and the third was not copied.
    ASSERT_EQ(pasted->Count(), 2);
    // The offset of 7 pixels is 14 page units here, so 100 becomes 114 in both directions.
    EXPECT_EQ(pasted->ElementAt(0)->GetBasic()->XPos(), 114);
    EXPECT_EQ(pasted->ElementAt(0)->GetBasic()->YPos(), 114);
    EXPECT_EQ(pasted->ElementAt(1)->GetBasic()->XPos(), 300) << "fixed: no offset";
    EXPECT_EQ(pasted->ElementAt(1)->GetBasic()->YPos(), 100);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pasted->ElementAt(i)->GetBasic()->Layer(), PastedLayer);
        EXPECT_EQ(pasted->ElementAt(i)->ParentQuarvo, pasted);
    }
    EXPECT_EQ(LastStepName(*Target), GetText(1527));
    EXPECT_EQ(Target->Q4_CountSelected, 2);
}

TEST_F(PasteTest, DamagedClipboardBytesLeaveTheDocumentUnchanged) {
    Add(100, 100, 50, 50, true);
    Add(300, 100, 50, 50, true);
    const QByteArray bytes = CopiedBytes();
    const QByteArray before = TargetStream();
    // About a hundred shortened copies are tried, from no bytes at all up to just below the full
    // length. The lower limit of 1 keeps the loop moving when there are fewer than 97 bytes.
    for (int size = 0; size < bytes.size(); size += std::max<int>(1, bytes.size() / 97)) {
        EXPECT_THROW(Target->PasteGraphElements(bytes.left(size)), Exception) << size;
        ASSERT_EQ(TargetStream(), before) << size;
    }
    for (int i = 0; i < bytes.size(); ++i) {
        QByteArray flipped = bytes;
        // XOR with a value other than zero changes the byte for certain, so each round tests
        // damaged data.
        flipped[i] = char(flipped[i] ^ 0x5A);
        // A changed byte may still give readable elements, which are then pasted and stay. The
        // number is therefore taken anew in each round, and only a refusal has to leave it as it
        // was.
        const int count = Target->GraphicObjects()->Count();
        try {
            Target->PasteGraphElements(flipped);
        } catch (const Exception&) {
            // what is refused adds nothing
            ASSERT_EQ(Target->GraphicObjects()->Count(), count) << i;
        }
    }
}

TEST_F(PasteTest, APictureOfAnotherProgramBecomesAPictureElement) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* mime = new QMimeData;
    // The encoded bytes are put on the clipboard, not an image object, so the stored picture can
    // be compared with them byte by byte.
    mime->setData(QStringLiteral("image/png"), png);
    // The clipboard takes ownership of the mime data, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(mime);
    ASSERT_TRUE(Target->UI_PasteFromClipboard());
    ASSERT_EQ(Target->GraphicObjects()->Count(), 1);
    TQClass_GraphicElementar* picture = Target->GraphicObjects()->ElementAt(0);
    EXPECT_EQ(TQClass_MultiSelectedObjects::KindOf(picture), TQL_OType::QLOT_DrawPicture);
    EXPECT_EQ(picture->ElementRectangle(), (TRect{0, 0, 1000, 1000}));
    EXPECT_EQ(picture->GetBasic()->Layer(), PastedLayer);
    EXPECT_EQ(Target->Q4_SelectedElement, picture);
    const auto* source = picture->GetObjectAs<TQ_Quarvo>(2)->GetObjectAs<TQClass_PictureDataSource>(1);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->PictureType(), TGraphPictureType::gpt_mcm);
    EXPECT_EQ(source->PictureSubType(), TQuarvoImageFormat::qifmt_png);
    // The picture is kept in its PNG form and is not encoded again.
    EXPECT_EQ(source->PictureData()->Bytes(), png);
    EXPECT_EQ(LastStepName(*Target), GetText(1527));

    // With no known format on the clipboard, pasting returns false.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    EXPECT_FALSE(Target->UI_PasteFromClipboard());
}

} // namespace
} // namespace quarvo::test
