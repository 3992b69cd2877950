// The element list: its three enumerators (also while elements are deleted), the searches by kind, name and layer,
// the hit tests from the top, the deletion check, its name inside and outside a group, and storing its order.
#include "document/DocumentTestClasses.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawRectangle.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "platform/Exceptions.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "support/ClassStreamDump.h"
#include "support/FakeGraphicDocument.h"
#include "support/QuarvoTest.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <functional>

namespace quarvo::test {
namespace {

// The kind comes from the template argument, so the class adds just a caption. The enumerator test
// expects FrameElements to yield an element of this class and to pass over the groups and
// rectangles beside it.
class TTestFrameElement : public TTestElementKind<TQL_OType::QLOT_SObjectFrame> {
    QUARVO_CLASS(TTestFrameElement, TTestElementKind<TQL_OType::QLOT_SObjectFrame>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test frame"); }
};

// Runs OnDraw when it is drawn.
class TTestPassElement : public TTestElementKind<TQL_OType::QLOT_DrawRectangle> {
    QUARVO_CLASS(TTestPassElement, TTestElementKind<TQL_OType::QLOT_DrawRectangle>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test pass"); }
    // Counts before it calls OnDraw, so a nested pass that reached this element again would show
    // in Draws. None of the parameters is used, which lets a test run DrawAll with a null device,
    // owner and world.
    void DrawToDevice(TQuarvoDC*, TQ_Quarvo*, TWO_System*, TQL_DrawOptions) override {
        ++Draws;
        if (OnDraw) OnDraw();
    }
    // Empty means no callback. The tests store lambdas that capture locals by reference, so the
    // list must not draw again once the test body has ended.
    std::function<void()> OnDraw;
    int Draws = 0;
};

QUARVO_CLASS_IMPL(TTestFrameElement)
QUARVO_CLASS_IMPL(TTestPassElement)

class ElementListTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterDocumentTestClasses();
        // The fixture is built anew for each test, but a static local is initialised once in the
        // process, so the two class numbers are registered a single time however many tests run.
        // TTestPassElement has no number here, so tests that store and load elements need another
        // class.
        static const bool Registered = [] {
            RegisterQuarvoClass(TTestFrameElement::Class(), 60891);
            RegisterQuarvoClass(TTestListGroupElement::Class(), 60892);
            return true;
        }();
        (void)Registered;
        List = AddTestChild<TQClass_GraphicObjects>(&Document);
        // Layers 1 to 3 are both visible and open for work by default. Tests that need a hidden
        // element use a layer outside this set, such as 9, or replace the set.
        Document.VisibleLayers = {1, 2, 3};
        Document.WorkLayers = {1, 2, 3};
    }

    // An element of the bounds (left, top, right, bottom).
    template <class T>
    static T* Place(TQClass_GraphicObjects* AList, const QString& AName, const TRect& ABounds, quint8 ALayer = 1) {
        // The element joins the list before its position, name and layer are set, so the order of
        // the Place calls is the list order, and with it the drawing order the tests rely on.
        T* element = AddTestChild<T>(AList);
        element->SetElementPosition(ABounds);
        element->GetBasic()->SetElementName(AName);
        element->GetBasic()->SetLayer(ALayer);
        return element;
    }

    // Works for the three views alike because the enumerator type is a template parameter. The
    // enumerator starts before the first element, so MoveNext has to succeed before GetCurrent is
    // read; an empty view gives an empty list.
    template <class TEnumerator>
    static QStringList Visit(const TGraphicObjectsView<TEnumerator>& AView) {
        QStringList names;
        const auto enumerator = AView.GetEnumerator();
        while (enumerator->MoveNext()) names << enumerator->GetCurrent()->GetBasic()->ElementName();
        return names;
    }

    // Must stay declared before Document: members are initialised in declaration order, and the
    // reference is bound by dereferencing this pointer.
    std::unique_ptr<TFakeGraphicDocument> DocumentRoot = CreateRoot<TFakeGraphicDocument>();
    TFakeGraphicDocument& Document = *DocumentRoot;
    TQClass_GraphicObjects* List = nullptr;
};

TEST_F(ElementListTest, EnumeratorsVisitOneGroupLevelGroupsAndFrames) {
    EXPECT_TRUE(Visit(List->AllElements()).isEmpty());
    EXPECT_TRUE(Visit(List->GroupElements()).isEmpty());
    EXPECT_TRUE(Visit(List->FrameElements()).isEmpty());

    Place<TTestRectangleElement>(List, "A", {0, 0, 10, 10});
    auto* group = Place<TTestListGroupElement>(List, "G", {0, 0, 100, 100});
    Place<TTestRectangleElement>(group->GetGroupObjects(), "G.1", {0, 0, 10, 10});
    // A group inside a group. Its child G.2.1 lies two levels down and marks where the enumeration
    // has to stop.
    auto* inner = Place<TTestListGroupElement>(group->GetGroupObjects(), "G.2", {0, 0, 50, 50});
    Place<TTestRectangleElement>(inner->GetGroupObjects(), "G.2.1", {0, 0, 10, 10});
    // A group without children, followed by F, checks that the walk steps over an empty group and
    // goes on with the next element of the list.
    Place<TTestListGroupElement>(List, "Empty", {0, 0, 10, 10});
    Place<TTestFrameElement>(List, "F", {0, 0, 10, 10});
    Place<TTestRectangleElement>(List, "B", {0, 0, 10, 10});

    // A group is named first and its direct children follow at once, before the next list element.
    // G.2 appears as a child of G, but G.2.1 does not.
    EXPECT_EQ(Visit(List->AllElements()), (QStringList{"A", "G", "G.1", "G.2", "Empty", "F", "B"}));
    // G.2 is a group too, yet it is left out, since this view looks at the list's own elements and
    // not into groups.
    EXPECT_EQ(Visit(List->GroupElements()), (QStringList{"G", "Empty"}));
    EXPECT_EQ(Visit(List->FrameElements()), (QStringList{"F"}));
}

TEST_F(ElementListTest, DeletingDuringAnEnumerationGivesARangeError) {
    Place<TTestRectangleElement>(List, "A", {0, 0, 10, 10});
    Place<TTestRectangleElement>(List, "B", {0, 0, 10, 10});
    const auto enumerator = List->AllElements().GetEnumerator();
    ASSERT_TRUE(enumerator->MoveNext());
    // The second step puts the enumerator on B, index 1. Once the list is emptied that index is
    // out of range, so GetCurrent throws, while MoveNext just reports the end.
    ASSERT_TRUE(enumerator->MoveNext());
    List->FreeAll();
    EXPECT_THROW(enumerator->GetCurrent(), EArgumentOutOfRangeException);
    EXPECT_FALSE(enumerator->MoveNext());
}

TEST_F(ElementListTest, SearchesCompareKindLayerAndNameWithoutCase) {
    // All three share one name, so the kind and the layer have to tell them apart.
    auto* logA = Place<TTestLogElement>(List, "Log A", {300, 0, 10, 10}, 1);
    auto* logA3 = Place<TTestLogElement>(List, "Log A", {300, 0, 10, 10}, 3);
    auto* rect = Place<TTestRectangleElement>(List, "Log A", {100, 0, 10, 10}, 2);
    EXPECT_EQ(List->CountByType(TQL_OType::QLOT_DrawLog), 2);
    // Two logs match; the one placed first is returned.
    EXPECT_EQ(List->FindByName(TQL_OType::QLOT_DrawLog, "LOG A"), logA);
    EXPECT_EQ(List->FindByNameAndLayer(TQL_OType::QLOT_DrawLog, "log a", 3), logA3);
    EXPECT_EQ(List->FindByName(TQL_OType::QLOT_DrawText, "Log A"), nullptr);

    auto collected = CreateRuntime<TQ_Quarvo>();
    // The layers are given as text, with a blank after the comma. No kind is passed, so the log on
    // layer 3 and the rectangle on layer 2 are both collected, in list order, and the log on layer
    // 1 is not.
    List->CollectObjects(collected.get(), "log a", "2, 3");
    // The pointers are copied out first because the collector is emptied before the comparison.
    const std::vector<TQ_Object*> found(collected->begin(), collected->end());
    collected->DeleteAll();  // the collector does not own them
    EXPECT_EQ(found, (std::vector<TQ_Object*>{logA3, rect}));
    // Emptying the collector must leave the elements themselves alive in the list.
    EXPECT_EQ(List->Count(), 3);

    TQL_OTypes logs{TQL_OType::QLOT_DrawLog};
    EXPECT_EQ(List->ELEMENTS_FindMostLeft(logs, false), logA);  // equal X: the earlier one
    logs.Include(TQL_OType::QLOT_DrawRectangle);
    // With rectangles in the set, X 100 beats the logs at 300, although the rectangle was placed
    // last.
    EXPECT_EQ(List->ELEMENTS_FindMostLeft(logs, false), rect);
    EXPECT_EQ(List->ELEMENTS_FindMostLeft(logs, true), nullptr);
}

TEST_F(ElementListTest, HitTestsRunFromTheTopAndAnswerWithGroupChildren) {
    auto* below = Place<TTestRectangleElement>(List, "below", {0, 0, 500, 500});
    auto* above = Place<TTestRectangleElement>(List, "above", {100, 100, 200, 200});
    // The point lies in both rectangles; the later one in the list is on top and wins.
    EXPECT_EQ(List->GetSelectableElementByMouse({150, 150}, 5, false), above);
    EXPECT_EQ(List->GetSelectableElementByMouse({50, 50}, 5, false), below);
    // The tolerance of 5 does not widen a filled hit: X 500 is already outside a rectangle from 0
    // to 500.
    EXPECT_EQ(List->GetSelectableElementByMouse({500, 50}, 5, false), nullptr);  // right edge excluded

    auto* group = Place<TTestListGroupElement>(List, "G", {1000, 1000, 1400, 1400});
    auto* child = Place<TTestRectangleElement>(group->GetGroupObjects(), "child", {1100, 1100, 1200, 1200});
    EXPECT_EQ(List->GetSelectableElementByMouse({1150, 1150}, 5, false), child);
    // Inside the group but beside its child. The group does not answer for itself here; finding it
    // takes GetSelectableGroupByMouse.
    EXPECT_EQ(List->GetSelectableElementByMouse({1300, 1300}, 5, false), nullptr);

    // X 1003 is 3 units from the left edge at 1000 and so within the tolerance of 5. The point
    // (1200, 1200) below is 200 from each edge and counts only when the first argument is true.
    EXPECT_EQ(List->GetSelectableGroupByMouse(false, {1003, 1200}, 5), group);  // on the outline band
    EXPECT_EQ(List->GetSelectableGroupByMouse(false, {1200, 1200}, 5), nullptr);
    EXPECT_EQ(List->GetSelectableGroupByMouse(true, {1200, 1200}, 5), group);
    // The group is on layer 1, which stays visible; taking it out of the work layers is enough to
    // make the group unselectable.
    Document.WorkLayers = {2};
    EXPECT_EQ(List->GetSelectableGroupByMouse(true, {1200, 1200}, 5), nullptr);
}

TEST_F(ElementListTest, NameAndDeletionCheck) {
    EXPECT_EQ(List->GetUserClassName(), QStringLiteral("Graphic element"));
    auto* group = Place<TTestListGroupElement>(List, "G", {0, 0, 10, 10});
    // The same class names itself differently depending on whether it hangs below the document or
    // inside a group.
    EXPECT_EQ(group->GetGroupObjects()->GetUserClassName(), QStringLiteral("Group element"));

    auto* plan = Place<TTestRectangleElement>(List, "plan", {0, 0, 10, 10}, 7);
    // Layer 7 is made visible so that its entry in SitePlanLayers is the sole reason for refusing
    // "plan". "hidden" is refused because layer 9 is not visible.
    Document.VisibleLayers.insert(7);
    Document.SitePlanLayers = {7};
    auto* hidden = Place<TTestRectangleElement>(List, "hidden", {0, 0, 10, 10}, 9);
    auto* shown = Place<TTestRectangleElement>(List, "shown", {0, 0, 10, 10}, 1);
    // Starts with old text to show that a permitted deletion clears the message, so a caller may
    // reuse the string.
    QString message = QStringLiteral("stale");
    EXPECT_TRUE(List->CanDeleteCollectionItem(shown, message));
    EXPECT_TRUE(message.isEmpty());
    for (TQClass_GraphicElementar* refused : {static_cast<TQClass_GraphicElementar*>(plan),
                                              static_cast<TQClass_GraphicElementar*>(hidden)}) {
        EXPECT_FALSE(List->CanDeleteCollectionItem(refused, message));
        EXPECT_EQ(message, QStringLiteral("This item can not be deleted."));
    }
}

TEST_F(ElementListTest, StoredAndLoadedAgainKeepsOrderAndBytes) {
    Place<TTestLogElement>(List, "first", {10, 20, 30, 40});
    auto* group = Place<TTestListGroupElement>(List, "second", {0, 0, 100, 100});
    Place<TTestRectangleElement>(group->GetGroupObjects(), "inner", {1, 2, 3, 4});
    Place<TTestRectangleElement>(List, "third", {50, 60, 70, 80});
    TQuarvoStream first;
    List->SaveQuarvoClassToStream(first);

    auto loaded = CreateRuntime<TQClass_GraphicObjects>();
    // Saving leaves the position behind the written data, so the stream has to be rewound before
    // it is read.
    first.SetPosition(0);
    loaded->LoadQuarvoClassFromStream(first);
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_EQ(Visit(loaded->AllElements()), (QStringList{"first", "second", "inner", "third"}));
    // Loading numbers the list's own elements from 1 without gaps. The child "inner" is not among
    // them, which is why Count is 3 while the enumeration gives four names.
    for (int i = 0; i < loaded->Count(); ++i) EXPECT_EQ(loaded->ElementAt(i)->SortID, i + 1);
    EXPECT_EQ(loaded->ElementAt(2)->ExtR, (TRect{50, 60, 70, 80}));
    TQuarvoStream second;
    loaded->SaveQuarvoClassToStream(second);
    // Equal bytes after a second save show that loading neither lost nor altered anything that is
    // stored, the group's child included.
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

// Three rectangle elements on an A4 page of 210 by 297 pixels: A red and B green above it on layer 1, C blue on
// layer 2.
class ElementListDrawingTest : public ElementListTest {
protected:
    void SetUp() override {
        ElementListTest::SetUp();
        // The palettes are globals that may be left from an earlier test, so they are created only
        // when absent.
        if (!QuarvoPenStylePalette) CreateDefaultPenStyles();
        if (!QuarvoBrushStylePalette) CreateDefaultBrushStyles();
        InitDrawOptions(1, Options);
        Options.ClipRect = {0, 0, 2100, 2970};
        const auto place = [this](const char* AName, const TRect& ABounds, quint8 ALayer, TColor AFill) {
            SetFillAndOutline(*Place<TQClass_DrawRectangle>(List, AName, ABounds, ALayer)->GetSignOutLine(), AFill, 0);
        };
        // The colour values hold red in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
        place("A", {200, 200, 1000, 1000}, 1, 0x0000FF);
        place("B", {600, 600, 1400, 1400}, 1, 0x00FF00);
        place("C", {1200, 1600, 1800, 2400}, 2, 0xFF0000);
        // Replaces the wider set from the base fixture, so C on layer 2 starts hidden.
        Document.VisibleLayers = {1};
    }

    QImage Draw(TQClass_GraphicObjects& AList) {
        QImage image(210, 297, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        AList.DrawAll(&dc, nullptr, &World, Options);
        return image;
    }

    // Takes page coordinates and converts them with the same World that DrawAll used, so the
    // expectations can be written in the units of the element bounds.
    QColor At(const QImage& AImage, int X, int Y) const { return AImage.pixelColor(World.ConWX(X), World.ConWY(Y)); }

    // Pairs the page of 2100 by 2970 units with 210 by 297 pixels, ten units a pixel: page point
    // (400, 400) is read at pixel (40, 40).
    TWO_SystemEx World{0, 2970, 2100, 0, 0, 297, 210, 0};
    TQL_DrawOptions Options;
};

TEST_F(ElementListDrawingTest, DrawAllDrawsVisibleElementsInListOrder) {
    const QImage image = Draw(*List);
    EXPECT_EQ(At(image, 400, 400), QColor(Qt::red));
    // (800, 800) lies in A (200 to 1000) and in B (600 to 1400), so green proves that the later
    // element is painted over the earlier one.
    EXPECT_EQ(At(image, 800, 800), QColor(Qt::green));     // B lies above A
    EXPECT_EQ(At(image, 1200, 1200), QColor(Qt::green));
    EXPECT_EQ(At(image, 1500, 2000), QColor(Qt::white));   // C's layer is hidden
    EXPECT_EQ(At(image, 200, 400), QColor(Qt::black));     // A's outline on its left edge
    EXPECT_EQ(At(image, 1020, 400), QColor(Qt::white));    // right of A's extent
    // The flag that marks a running pass must be down again afterwards, or the next DrawAll would
    // be taken for a re-entry.
    EXPECT_FALSE(List->InDrawToDevice);

    Document.VisibleLayers = {1, 2};
    EXPECT_EQ(At(Draw(*List), 1500, 2000), QColor(Qt::blue));
    // Layer 2 is still visible here; OnlyLayer alone keeps C from being drawn.
    Options.OnlyLayer = 1;
    EXPECT_EQ(At(Draw(*List), 1500, 2000), QColor(Qt::white));
}

TEST_F(ElementListDrawingTest, ListSavedAsAClassFileIsReadByTheStreamReaderAndDrawsTheSamePixelsAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("elements.qcl"));
    List->SaveQuarvoClassToFile(path);

    QString error;
    const QStringList lines = ClassStreamDump(path, error, QStringLiteral("--no-header"));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // the nodes down to the rectangles' children, without their properties
    QStringList nodes;
    for (const QString& line : lines)
        if (line.trimmed().startsWith(QLatin1String("node")) && line.size() - line.trimmed().size() <= 4)
            nodes << line.section(QLatin1String(" items="), 0, 0);
    // The list is the outermost node, each rectangle is indented by two blanks and its two
    // children by four. Deeper nodes are dropped by the indentation limit above.
    QStringList expected{QStringLiteral("node ident=0 class=116")};
    for (int i = 0; i < 3; ++i)
        expected << QStringLiteral("  node ident=0 class=111") << QStringLiteral("    node ident=1 class=109")
                 << QStringLiteral("    node ident=2 class=106");
    EXPECT_EQ(nodes, expected);

    // Attached to the same document so that both lists are drawn under the same layer visibility.
    auto* loaded = AddTestChild<TQClass_GraphicObjects>(&Document);
    loaded->LoadQuarvoClassFromFile(path, false);
    ASSERT_EQ(loaded->Count(), 3);
    // C is hidden, so the pixel comparison below says nothing about it; its class is checked here
    // instead.
    EXPECT_NE(dynamic_cast<TQClass_DrawRectangle*>(loaded->ElementAt(2)), nullptr);
    EXPECT_EQ(Draw(*loaded), Draw(*List));
}

TEST_F(ElementListTest, AnItemOfAnUnregisteredClassIsSkippedOnLoad) {
    Place<TTestRectangleElement>(List, "first", {0, 0, 10, 10});
    Place<TTestLogElement>(List, "unknown", {0, 0, 10, 10});
    Place<TTestRectangleElement>(List, "third", {0, 0, 10, 10});
    TQuarvoStream stream;
    List->SaveQuarvoClassToStream(stream);
    // the log element's node gets a class number that nobody registered
    QByteArray bytes = stream.Bytes();
    // The class number is stored low byte first: 60802 is 0xED82, hence 82 ED. The length is given
    // because the zero byte would otherwise end the string.
    const QByteArray known("\x01\x00\x82\xED", 4);   // node marker, item number 0, class 60802
    // The pattern must occur exactly once, or the replacement would also change some other part of
    // the stream.
    ASSERT_EQ(bytes.count(known), 1);
    // The replacement is as long as the original, so everything behind it keeps its position.
    bytes.replace(known, QByteArray("\x01\x00\xFE\xED", 4));
    ASSERT_EQ(QuarvoClassRegistry().GetQuarvoClass(0xEDFE), nullptr);

    TQuarvoStream damaged(bytes);
    auto loaded = CreateRuntime<TQClass_GraphicObjects>();
    loaded->LoadQuarvoClassFromStream(damaged);
    ASSERT_EQ(loaded->Count(), 2);
    EXPECT_EQ(Visit(loaded->AllElements()), (QStringList{"first", "third"}));
    // The numbering closes the gap: "third" gets 2, not the 3 of its place in the stream.
    EXPECT_EQ(loaded->ElementAt(0)->SortID, 1);
    EXPECT_EQ(loaded->ElementAt(1)->SortID, 2);
}

TEST_F(ElementListTest, DrawAllIgnoresAReentryAndEndsQuietlyWhenElementsVanish) {
    TQL_DrawOptions options;
    InitDrawOptions(1, options);
    options.ClipRect = {0, 0, 2100, 2970};
    auto* first = Place<TTestPassElement>(List, "first", {0, 0, 10, 10});
    auto* second = Place<TTestPassElement>(List, "second", {0, 0, 10, 10});
    // Without the guard in DrawAll this would recurse without end, as the nested pass would draw
    // "first" again. One draw each shows that the nested call did nothing and the outer pass went
    // on.
    first->OnDraw = [&] { List->DrawAll(nullptr, nullptr, nullptr, options); };
    List->DrawAll(nullptr, nullptr, nullptr, options);
    EXPECT_EQ(first->Draws, 1);
    EXPECT_EQ(second->Draws, 1);

    // an element removed while the list draws (a map's overlay picture) shortens the pass instead of failing it
    first->OnDraw = [&] { List->FreeI(second); };
    // "second" is freed while the pass stands at index 0, so the list shrinks from 2 to 1 beneath
    // the loop. The pointer second is dangling from here on.
    EXPECT_NO_THROW(List->DrawAll(nullptr, nullptr, nullptr, options));
    EXPECT_FALSE(List->InDrawToDevice);
    EXPECT_EQ(first->Draws, 2);
    EXPECT_EQ(List->Count(), 1);
}

TEST_F(ElementListTest, PropertyTreeShowsListedElementsAndGroupChildren) {
    Place<TTestRectangleElement>(List, "shown", {0, 0, 10, 10}, 1);
    Place<TTestLogElement>(List, "hidden", {0, 0, 10, 10}, 9);
    auto* group = Place<TTestListGroupElement>(List, "G", {0, 0, 100, 100});
    Place<TTestLogElement>(group->GetGroupObjects(), "hidden child", {0, 0, 10, 10}, 9);
    Place<TTestRectangleElement>(group->GetGroupObjects(), "child", {0, 0, 10, 10}, 2);

    // Builds the tree in a fresh view and returns the captions, with group children indented.
    // Nothing here switches the compare state off again, so the call with false has to come first.
    const auto tree = [&](bool ACompare) {
        if (ACompare) List->Compare_QuarvoCompareNeeded();
        TQuarvoTreeView view;
        List->TreeViewUI_AddRootClassTree(view.TreeViewHandler());
        QStringList captions;
        const TQuarvoTreeNode* root = view.TopLevelNode(0);
        for (int i = 0; i < root->Count(); ++i) {
            captions << root->Items(i)->Texts(0);
            if (root->Items(i)->Texts(0) == QStringLiteral("Test list group"))
                for (int c = 0; c < root->Items(i)->Count(); ++c) captions << "  " + root->Items(i)->Items(c)->Texts(0);
        }
        // The view is local to the lambda, so the list lets go of its nodes before the view is
        // destroyed.
        List->TreeViewUI_RemoveClass();
        return captions;
    };
    EXPECT_EQ(tree(false), (QStringList{"Test rectangle", "Test list group", "  Test rectangle"}));
    // In the compare state the elements on layer 9 are listed as well, at their places in the list
    // and in the group.
    EXPECT_EQ(tree(true), (QStringList{"Test rectangle", "Test log", "Test list group", "  Test log",
                                       "  Test rectangle"}));
}

TEST_F(ElementListTest, DeleteGraphicSubElementsFreesWhatOtherElementsPlaced) {
    auto* own = Place<TTestRectangleElement>(List, "own", {0, 0, 10, 10});
    auto* placed = Place<TTestRectangleElement>(List, "placed", {0, 0, 10, 10});
    auto* last = Place<TTestRectangleElement>(List, "last", {0, 0, 10, 10});
    // Pointing ParentQuarvo at another element is what marks this one as placed by it. It sits in
    // the middle so that the removal also has to keep "last" and the order of the rest.
    placed->ParentQuarvo = own;
    List->DeleteGraphicSubElements();
    ASSERT_EQ(List->Count(), 2);
    EXPECT_EQ(List->At(0), own);
    EXPECT_EQ(List->At(1), last);
}

} // namespace
} // namespace quarvo::test
