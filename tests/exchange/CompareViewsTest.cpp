// The class compare view on built trees: the look of each state at its row, the display filters, the tool states,
// the marking of element actions, the details event and the drag from the source column.
#include "exchange/compare/TQClass_QuarvoCompareElement.h"
#include "exchange/compare/TQClass_QuarvoCompareProcessing.h"
#include "exchange/compare/TQuarvoCompareViews.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQ_ClassRegistry.h"
#include "runtime/ui/QuarvoImages.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCoreApplication>
#include <QTest>

#include <map>

using namespace quarvo;

namespace {

using enum TClassCompareState;
using enum TClassCompareDisplay;
using Action = TCompareElementAction;
using Type = TCompareElementType;

// Appends one element with its name, type and both states. The destination state comes first and
// the source state second, as in SetCompareStates; swapped arguments would exchange what columns 0
// and 2 show. Every element gets the same type, so the rows of a built tree differ by name, state
// and place only.
TQClass_QuarvoCompareElement* Add(TQ_Quarvo* AList, const QString& AName, TClassCompareState ADestination,
                                  TClassCompareState ASource) {
    auto* element = AList->AddClassToCollection<TQClass_QuarvoCompareElement>();
    element->SetElementName(AName);
    element->SetElementType(Type::CmpEl_DataTable);
    element->SetCompareStates(ADestination, ASource);
    return element;
}

// Fixture for the class view. BuildElements makes the tree and connects the view; Row, Element,
// VisibleRows and Actions then read the result back. Tests that connect a tree of their own leave
// Root null, so they cannot use Actions.
class CompareViewTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        View = std::make_unique<TQuarvoClassCompareView>();
        View->resize(600, 400);
    }
    // The view lets go of its objects and is destroyed here, while Root still exists. Left to the
    // destructor the order would be the reverse: Root is declared after View and so would be
    // destroyed before it.
    void TearDown() override {
        View->ClearClassConnection();
        View.reset();
    }

    // Root (2) with: "same" (1), "props" (3), "new" (4), "missing" (6), "order" (8), and the group "group" (1)
    // whose two children are identical, below the group "outer" (1) that holds nothing else.
    void BuildElements() {
        Root = CreateRoot<TQClass_QuarvoCompareElement>();
        Root->SetElementName(QStringLiteral("root"));
        Root->SetCompareStates(ccmpst_SameClassChildsDifferent, ccmpst_SameClassChildsDifferent);
        TQ_Quarvo* list = Root->ChildCompareElements();
        // Each tuple is name, destination state, source state. The two one-sided rows mirror each
        // other: "new" is NewClass on the destination and MissingClass on the source, "missing"
        // the other way round.
        for (const auto& [name, state, source] :
             {std::tuple{"same", ccmpst_SameClass, ccmpst_SameClass},
              std::tuple{"props", ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent},
              std::tuple{"new", ccmpst_NewClass, ccmpst_MissingClass},
              std::tuple{"missing", ccmpst_MissingClass, ccmpst_NewClass},
              std::tuple{"order", ccmpst_DifferentItemsOrder, ccmpst_DifferentItemsOrder}})
            Add(list, QLatin1String(name), state, source);
        TQClass_QuarvoCompareElement* outer = Add(list, QStringLiteral("outer"), ccmpst_SameClass, ccmpst_SameClass);
        TQClass_QuarvoCompareElement* group =
            Add(outer->ChildCompareElements(), QStringLiteral("group"), ccmpst_SameClass, ccmpst_SameClass);
        Add(group->ChildCompareElements(), QStringLiteral("a"), ccmpst_SameClass, ccmpst_SameClass);
        Add(group->ChildCompareElements(), QStringLiteral("b"), ccmpst_SameClass, ccmpst_SameClass);
        // Connected only after the last Add, so the view meets the finished tree.
        View->InitClassConnection(Root.get());
        View->Expand();
    }

    // Finds the first row whose object carries the name, hidden rows included, since AllNodes also
    // returns those. An unknown name records a failure but does not stop the test, so a caller
    // that uses the result at once must ask for a name that exists, or assert on the pointer
    // first.
    TQuarvoCxTreeListNode* Row(const QString& AName) const {
        for (TQuarvoCxTreeListNode* node : View->TreeList()->AllNodes())
            if (auto* q = dynamic_cast<TQ_Quarvo*>(node->Data()); q && q->GetUserClassName() == AName) return node;
        ADD_FAILURE() << "no row " << AName.toStdString();
        return nullptr;
    }
    TQClass_QuarvoCompareElement* Element(const QString& AName) const {
        return dynamic_cast<TQClass_QuarvoCompareElement*>(Row(AName)->Data());
    }
    // Names of the rows not hidden by a filter, in the order of AllNodes. The expected lists
    // depend on that order: a parent comes before its children, as in "outer", "group", "a", "b".
    QStringList VisibleRows() const {
        QStringList names;
        for (TQuarvoCxTreeListNode* node : View->TreeList()->AllNodes())
            if (node->Visible()) names << dynamic_cast<TQ_Quarvo*>(node->Data())->GetUserClassName();
        return names;
    }
    // Collects the marks from the elements below Root, not from the rows, so a display filter
    // cannot change the result. Unmarked elements are left out and an empty map means nothing is
    // marked. The name is the key, so names must be unique in the tree. Needs BuildElements first.
    std::map<QString, Action> Actions() const {
        std::map<QString, Action> actions;
        Root->ProcessClass(TQClass_QuarvoCompareElement::Class(), [&](TQ_Quarvo* AObject) {
            // The static cast relies on ProcessClass being asked for this class only.
            auto* element = static_cast<TQClass_QuarvoCompareElement*>(AObject);
            if (element->ElementAction() != Action::CmpElAction_Nothing)
                actions[element->ElementName()] = element->ElementAction();
        });
        return actions;
    }
    // Hands the button of that tag straight to ToolClick; no mouse event is sent, so the view need
    // not be shown.
    void Click(int ATag) { View->ToolClick(View->ToolButton(ATag)); }

    std::unique_ptr<TQuarvoClassCompareView> View;
    std::unique_ptr<TQClass_QuarvoCompareElement> Root;
};

} // namespace

TEST_F(CompareViewTest, EachStateHasItsColourStyleAndDetailsImageAtItsRow) {
    struct Case {
        const char* Row;
        TColor Color; // as red, green, blue in the table, stored as 0x00BBGGRR
        bool Bold;
        bool Italic;
        int Image;
    };
    BuildElements();
    // "root" and "props" share colour and image and differ only in bold; "order" has the same
    // colour again but an image of its own. Comparing colour alone would therefore not tell these
    // three states apart.
    for (const Case& c : {Case{"same", 0x008000, false, false, 423}, Case{"root", 0x0000FF, false, false, 452},
                          Case{"props", 0x0000FF, true, false, 452}, Case{"new", 0x800000, true, false, 256},
                          Case{"missing", 0xC0C0C0, true, true, 453}, Case{"order", 0x0000FF, false, false, 460}}) {
        SCOPED_TRACE(c.Row);
        // Column 0 is the destination, 1 the details and 2 the source. The image belongs to the
        // details column alone, so the same row must give -1 in column 0.
        const TCompareStateLook details = View->CellLook(Row(QLatin1String(c.Row)), 1);
        const TCompareStateLook left = View->CellLook(Row(QLatin1String(c.Row)), 0);
        EXPECT_EQ(details.Image, c.Image);
        EXPECT_EQ(left.Image, -1);
        EXPECT_EQ(left.Color, c.Color);
        EXPECT_EQ(left.Bold, c.Bold);
        EXPECT_EQ(left.Italic, c.Italic);
    }
    // The right column follows the source state: the destination-only row is drawn as missing there.
    EXPECT_EQ(View->CellLook(Row(QStringLiteral("new")), 2).Color, TColor(0xC0C0C0));
    // The states no row of this tree has, and the simple root, which draws plain.
    EXPECT_EQ(CompareStateLook(ccmpst_NewChildClass).Color, TColor(0xFF5151));
    EXPECT_EQ(CompareStateLook(ccmpst_NewChildClass).Image, 454);
    EXPECT_TRUE(CompareStateLook(ccmpst_MissingChildClass).Italic);
    EXPECT_FALSE(CompareStateLook(ccmpst_MissingChildClass).Bold);
    EXPECT_EQ(CompareStateLook(ccmpst_Unknown).Image, -1);
    // The root gave image 452 in the details column before; with the simple root switched on it
    // gives -1 and offers no details, although its state is unchanged.
    View->SetDrawSimpleRootNode(true);
    EXPECT_EQ(View->CellLook(Row(QStringLiteral("root")), 1).Image, -1);
    EXPECT_FALSE(View->CanShowDetails(Row(QStringLiteral("root"))));
}

TEST_F(CompareViewTest, DisplayFiltersHideIdenticalBranchesPassByPass) {
    BuildElements();
    // All ten rows in tree order, used again below to show that a filter hides rows without losing
    // them.
    const QStringList all{"root", "same", "props", "new", "missing", "order", "outer", "group", "a", "b"};
    EXPECT_EQ(VisibleRows(), all);
    View->SetClassCompareDisplay(ccmpstd_Diffs);
    // "group" goes in the first pass, then "outer", whose only child it was; the root stays for its state 2.
    EXPECT_EQ(VisibleRows(), (QStringList{"root", "props", "order"}));
    // The two one-sided rows, whichever side they are on. "props" and "order" exist on both sides
    // and drop out.
    View->SetClassCompareDisplay(ccmpstd_New);
    EXPECT_EQ(VisibleRows(), (QStringList{"root", "new", "missing"}));
    // The union of the two filters before. Setting the display from code must also check the
    // button in the header, otherwise the header and the rows would disagree.
    View->SetClassCompareDisplay(ccmpstd_AllDiffs);
    EXPECT_TRUE(View->Header()->FDiffsButton->isChecked());
    EXPECT_EQ(VisibleRows(), (QStringList{"root", "props", "new", "missing", "order"}));
    // A click on tag 2 while the differences are shown goes back to the full display, and each
    // hidden row returns.
    Click(2);
    EXPECT_EQ(View->ClassCompareDisplay(), ccmpstd_All);
    EXPECT_EQ(VisibleRows(), all);
    // A parent in state 2 stays even when its children are all hidden.
    Element(QStringLiteral("group"))->SetCompareStates(ccmpst_SameClassChildsDifferent, ccmpst_SameClass);
    View->SetClassCompareDisplay(ccmpstd_Diffs);
    // "a" and "b" are hidden as identical, "group" stays for its own state, and "outer", still
    // state 1, stays only because a child of it is visible. The destination state alone is enough
    // here: the source state of "group" is still SameClass.
    EXPECT_EQ(VisibleRows(), (QStringList{"root", "props", "order", "outer", "group"}));
}

TEST_F(CompareViewTest, ToolsFollowTheTreeAndTheSelection) {
    // Without an object only 9 and 10 are enabled.
    for (int tag = 4; tag <= 10; ++tag) EXPECT_EQ(View->ToolEnabled(tag), tag >= 9) << tag;
    EXPECT_FALSE(View->ToolEnabled(1) && View->ToolEnabled(99));
    BuildElements();
    // With a tree but no selection the tools that work on the whole tree (5, 7, 8) are enabled,
    // while 4 and 6, which work on the selected rows, are not.
    EXPECT_TRUE(View->ToolEnabled(5));
    EXPECT_TRUE(View->ToolEnabled(7));
    EXPECT_TRUE(View->ToolEnabled(8));
    EXPECT_FALSE(View->ToolEnabled(4));
    EXPECT_FALSE(View->ToolEnabled(6));
    // "props" exists on both sides, so it can be updated from the source (4), but there is nothing
    // in it to delete from the destination (6).
    Row(QStringLiteral("props"))->SetSelected(true);
    EXPECT_TRUE(View->ToolEnabled(4));
    EXPECT_FALSE(View->ToolEnabled(6));
    // SetSelected adds to the selection, so "props" stays selected too. One selected row that only
    // the destination has is enough to enable 6.
    Row(QStringLiteral("new"))->SetSelected(true);
    EXPECT_TRUE(View->ToolEnabled(6));
    // A tag no button has: nothing is changed and the hint reads empty.
    View->SetToolHint(42, QStringLiteral("x"));
    EXPECT_EQ(View->GetToolHint(42), QString());
    // Compared with GetText instead of a literal, so the check does not depend on the wording of
    // the text. The call for tag 42 must have left these hints alone.
    EXPECT_EQ(View->GetToolHint(9), GetText(6177));
    EXPECT_EQ(View->GetToolHint(1), GetText(7959));
}

TEST_F(CompareViewTest, MarkingReplacesThePreviousMarkingAndFilterTagsMarkNothing) {
    BuildElements();
    std::vector<int> clicks;
    std::vector<int> updates;
    // Two events with different reach: OnToolClick reports every click, OnExecuteUpdate only those
    // that mark elements. Both are recorded in order and compared at the end.
    View->OnToolClick = [&](QWidget*, int ATag) { clicks.push_back(ATag); };
    View->OnExecuteUpdate = [&](QWidget*, int ATag) { updates.push_back(ATag); };
    Row(QStringLiteral("new"))->SetSelected(true);
    Click(6);
    EXPECT_EQ(Actions(), (std::map<QString, Action>{{"new", Action::CmpElAction_DeleteDest}}));
    // Tag 5 marks whatever can be taken from the source in the whole tree, regardless of the
    // selected row. The mark on "new" from the click before must be gone, since each marking
    // starts afresh.
    Click(5);
    EXPECT_EQ(Actions(), (std::map<QString, Action>{{"props", Action::CmpElAction_Source2Dest},
                                                    {"missing", Action::CmpElAction_Source2Dest}}));
    // Tag 8 gives the marks of 5 and the deletion of destination-only rows together. "order" is
    // different as well, yet gets no mark from either tool.
    Click(8);
    EXPECT_EQ(Actions(), (std::map<QString, Action>{{"props", Action::CmpElAction_Source2Dest},
                                                    {"new", Action::CmpElAction_DeleteDest},
                                                    {"missing", Action::CmpElAction_Source2Dest}}));
    const auto before = Actions();
    // The filter tags 1 to 3 and the tags 9 and 10 reach OnToolClick but neither mark anything nor
    // clear the marks already there.
    for (int tag : {2, 3, 1, 9, 10}) Click(tag);
    EXPECT_EQ(Actions(), before);
    EXPECT_EQ(updates, (std::vector<int>{6, 5, 8}));
    EXPECT_EQ(clicks, (std::vector<int>{6, 5, 8, 2, 3, 1, 9, 10}));
}

TEST_F(CompareViewTest, DragsOnlyFromTheSourceColumnOntoTheSameRow) {
    BuildElements();
    std::vector<int> updates;
    View->OnExecuteUpdate = [&](QWidget*, int ATag) { updates.push_back(ATag); };
    TQuarvoCxTreeListNode* missing = Row(QStringLiteral("missing"));
    TQuarvoCxTreeListNode* same = Row(QStringLiteral("same"));
    // The arguments of AcceptDrag are dragged row, its column, target row, target column. The
    // first call is the one accepted case; each refusal after it changes one condition, or turns
    // the direction round.
    missing->SetSelected(true);
    EXPECT_TRUE(View->AcceptDrag(missing, 2, missing, 0));
    EXPECT_FALSE(View->AcceptDrag(missing, 0, missing, 2)); // from the destination column
    EXPECT_FALSE(View->AcceptDrag(missing, 2, missing, 1)); // onto "Details"
    EXPECT_FALSE(View->AcceptDrag(missing, 2, same, 0));    // onto another row
    same->SetSelected(true);
    EXPECT_FALSE(View->AcceptDrag(missing, 2, missing, 0)); // two rows selected
    // Back to a single selected row, so that the next refusal can only come from the switched-off
    // drag support.
    same->SetSelected(false);
    View->SetSupportsDragDrop(false);
    EXPECT_FALSE(View->AcceptDrag(missing, 2, missing, 0));
    View->SetSupportsDragDrop(true);
    // A drop has the effect of tool 4 on the selected row: it reports tag 4 and marks the element
    // to be taken from the source.
    View->Drop(missing);
    EXPECT_EQ(updates, std::vector<int>{4});
    EXPECT_EQ(Actions(), (std::map<QString, Action>{{"missing", Action::CmpElAction_Source2Dest}}));
}

TEST_F(CompareViewTest, DetailsAreAskedForOneSelectedRowThatCanShowThem) {
    BuildElements();
    std::vector<TQ_Quarvo*> shown;
    View->OnShowDetails = [&](QWidget*, TQ_Quarvo* AObject) { shown.push_back(AObject); };
    TQuarvoCxTreeListNode* props = Row(QStringLiteral("props"));
    props->SetSelected(true);
    const QModelIndex details = View->TreeList()->IndexOfNode(props).siblingAtColumn(1);
    // The signal is emitted directly, so no mouse position or visible view is needed. Two clicks
    // and exactly one recorded object show that column 1 asks for the details and column 0 does
    // not.
    emit View->TreeList()->clicked(details);
    emit View->TreeList()->clicked(details.siblingAtColumn(0)); // not the details column
    EXPECT_EQ(shown, std::vector<TQ_Quarvo*>{props->Data() ? dynamic_cast<TQ_Quarvo*>(props->Data()) : nullptr});
}

// Persisted objects compared by Compare_CompareClasses: the formulas of two collections.
TEST_F(CompareViewTest, ComparedObjectsShowTheStatesOfBothSides) {
    // Builds one side: "F1" alike on both, "F2" with the same name but a different second value,
    // and a third entry under the given name. Called with "F3" for the left and "F4" for the
    // right, the comparison meets an equal, a changed, a left-only and a right-only entry.
    const auto formulas = [](const QString& ASecondFormula, const QString& AThirdName) {
        std::unique_ptr<TQ_Quarvo> list = CreateQuarvoClassByGUID(823);
        list->AddClassToCollection(822)->SetPVString(1, QStringLiteral("F1"));
        TQ_Quarvo* second = list->AddClassToCollection(822);
        second->SetPVString(1, QStringLiteral("F2"));
        second->SetPVString(2, ASecondFormula);
        list->AddClassToCollection(822)->SetPVString(1, AThirdName);
        return list;
    };
    auto left = formulas(QStringLiteral("1"), QStringLiteral("F3"));
    auto right = formulas(QStringLiteral("2"), QStringLiteral("F4"));
    auto leftResult = CreateRoot<TQClass_QuarvoCompareResult>();
    auto rightResult = CreateRoot<TQClass_QuarvoCompareResult>();
    left->Compare_CompareClasses(right.get(), leftResult.get(), rightResult.get());
    // The result list may hold objects of other kinds, so the first one that casts is taken as the
    // top of the tree. The assertion after the loop ends the test if there is none, before the
    // view gets a null pointer.
    TQ_Quarvo* top = nullptr;
    for (TQ_Object* item : *leftResult)
        if ((top = dynamic_cast<TQ_Quarvo*>(item))) break;
    ASSERT_NE(top, nullptr);
    View->InitClassConnection(top);
    View->Expand();
    // Seen from the left side, whose result the view shows: "F3" exists only there and is new,
    // "F4" exists only on the right and is missing, yet still has a row.
    const std::map<QString, std::pair<TClassCompareState, TClassCompareState>> expected{
        {"F1", {ccmpst_SameClass, ccmpst_SameClass}},
        {"F2", {ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent}},
        {"F3", {ccmpst_NewClass, ccmpst_Unknown}},
        {"F4", {ccmpst_MissingClass, ccmpst_Unknown}}};
    for (const auto& [name, states] : expected) {
        SCOPED_TRACE(name.toStdString());
        TQuarvoCxTreeListNode* row = Row(name);
        // Row has already recorded a failure for an unknown name; this stops the test before the
        // null pointer is used.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(CompareLeftState(row->Data()), states.first);
        EXPECT_EQ(View->CellLook(row, 1).Image, CompareStateLook(states.first).Image);
    }
    std::vector<TQ_Quarvo*> sync;
    // Only rows in one of the two given states are collected, so "F1" (same) and "F3" (new) stay
    // out. The size is asserted before the entries are read by index.
    EXPECT_TRUE(View->GetSyncClasses(&sync, 0, {ccmpst_SameClassPropsDifferent, ccmpst_MissingClass}));
    ASSERT_EQ(sync.size(), 2u);
    EXPECT_EQ(sync[0]->GetPVString(1), QStringLiteral("F2"));
    EXPECT_EQ(sync[1]->GetPVString(1), QStringLiteral("F4"));
    // The shown objects belong to leftResult, which is destroyed when this body ends, before
    // TearDown runs. The view must let go of them here.
    View->ClearClassConnection();
}

namespace {

// Whether the picture holds the 16-pixel image somewhere inside the rectangle (its opaque pixels exactly).
bool HoldsImage(const QImage& APicture, const QRect& AArea, int AImage) {
    const QImage icon = PropertyImages->at(AImage).pixmap(PropertyImageSize, PropertyImageSize).toImage().convertToFormat(QImage::Format_ARGB32);
    // bottom() is the last row inside the rectangle, hence the + 1. In an area 20 pixels high a
    // 16-pixel image fits at offsets 0 to 4. A rectangle smaller than the image, such as the empty
    // one of a row not shown, gives no position and the result is false.
    for (int y = AArea.top(); y + icon.height() <= AArea.bottom() + 1; ++y)
        for (int x = AArea.left(); x + icon.width() <= AArea.right() + 1; ++x) {
            bool same = true;
            for (int iy = 0; iy < icon.height() && same; ++iy)
                for (int ix = 0; ix < icon.width() && same; ++ix) {
                    const QRgb p = icon.pixel(ix, iy);
                    // Only fully opaque icon pixels are compared, because the others let the row
                    // background through. The alpha of the picture is forced to 255 so that the
                    // comparison rests on the colour alone.
                    if (qAlpha(p) == 255) same = (APicture.pixel(x + ix, y + iy) | 0xFF000000) == p;
                }
            if (same) return true;
        }
    return false;
}

} // namespace

TEST_F(CompareViewTest, TheDetailsCellOfAChangedRowShowsItsStateImage) {
    // Set before the view is shown, so that the images exist when the cells are first painted.
    GLOBAL_Images = new TGLOBAL_Images;
    BuildElements();
    View->show();
    // Lets the show event, the layout and the first paint happen; before that the cell rectangles
    // and the picture are not settled.
    QCoreApplication::processEvents();
    const QImage picture = View->TreeList()->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // visualRect gives logical coordinates while HoldsImage reads picture pixels. At a ratio of 2
    // the cell at x = 100 would begin at pixel 200 and the search would look in the wrong place.
    ASSERT_EQ(picture.devicePixelRatio(), 1.0);
    const auto cell = [&](const char* AName) {
        return View->TreeList()->visualRect(View->TreeList()->IndexOfNode(Row(QLatin1String(AName))).siblingAtColumn(1));
    };
    EXPECT_TRUE(HoldsImage(picture, cell("props"), 452));
    // The counter-check: the same cell must not match the image of another state, which shows that
    // the search can tell the images apart.
    EXPECT_FALSE(HoldsImage(picture, cell("props"), 423));
    EXPECT_TRUE(HoldsImage(picture, cell("same"), 423));
    EXPECT_TRUE(HoldsImage(picture, cell("missing"), 453));
}

// The stripes alternate down the rows shown, whatever their level: a first child follows its parent's colour.
TEST_F(CompareViewTest, RowsAreStripedByTheirPlaceDownTheView) {
    BuildElements();
    View->show();
    QCoreApplication::processEvents();
    const QImage picture = View->TreeList()->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QStringList striped;
    for (const char* name : {"root", "same", "props", "new", "missing", "order", "outer", "group", "a", "b"}) {
        const QRect cell =
            View->TreeList()->visualRect(View->TreeList()->IndexOfNode(Row(QLatin1String(name))).siblingAtColumn(1));
        // One pixel near the top left corner of the details cell stands for the background of the
        // whole row. It must equal the stripe colour exactly.
        if (picture.pixel(cell.left() + 3, cell.top() + 1) == qRgb(0xF4, 0xF4, 0xF4)) striped << name;
    }
    // Counted from 0 down the view, the striped rows are 1, 3, 5, 7 and 9. "a" at place 8 is plain
    // and "b" at 9 striped, although both are children of the striped "group".
    EXPECT_EQ(striped, QStringList({"same", "new", "order", "group", "b"}));
}

namespace {

// Fixture for the record view: one record with a value for each of the states same, changed,
// destination only and source only. It is not connected in SetUp, so a test can first check the
// empty view or change the states of the record.
class RecordViewTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Record = CreateRoot<TQClass_QuarvoCompareElementRecord>();
        Record->SetElementName(QStringLiteral("record"));
        Record->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
        for (const auto& [name, dest, source] :
             {std::tuple{"Same", ccmpst_SameClass, ccmpst_SameClass},
              std::tuple{"Changed", ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent},
              std::tuple{"Extra", ccmpst_NewClass, ccmpst_MissingClass},
              std::tuple{"Absent", ccmpst_MissingClass, ccmpst_NewClass}}) {
            auto* value = Record->AddChildElement<TQClass_QuarvoCompareElementRecordValue>();
            value->SetFieldLong(QLatin1String(name));
            value->SetCompareStates(dest, source);
            // Every value gets the same two texts, the one named "Same" too. What the view shows
            // or hides must therefore come from the states, not from comparing the texts.
            value->SetDestValue(QStringLiteral("d"));
            value->SetSourceValue(QStringLiteral("s"));
        }
    }
    // Looks for the field name in column 0, hidden rows included. An unknown name gives null
    // without recording a failure.
    TQuarvoCxTreeListNode* Row(const QString& AName) const {
        for (TQuarvoCxTreeListNode* node : View.TreeList()->AllNodes())
            if (node->Texts(0) == AName) return node;
        return nullptr;
    }
    // Reads the marks of the values through the rows, so the view must be connected. The mark of
    // the record itself is not part of the map; tests read it from Record.
    std::map<QString, Action> Actions() const {
        std::map<QString, Action> actions;
        for (TQuarvoCxTreeListNode* node : View.TreeList()->AllNodes()) {
            auto* value = static_cast<TQClass_QuarvoCompareElement*>(node->Data());
            if (value->ElementAction() != Action::CmpElAction_Nothing) actions[node->Texts(0)] = value->ElementAction();
        }
        return actions;
    }
    void Click(int ATag) { View.ToolClick(View.ToolButton(ATag)); }

    // Declared before View and so destroyed after it: the view never outlives the record it shows,
    // and no TearDown is needed.
    std::unique_ptr<TQClass_QuarvoCompareElementRecord> Record;
    TQuarvoCompareRecordView View;
};

} // namespace

TEST_F(RecordViewTest, ShowsTheDifferingValuesAndMarksTheChosenOnes) {
    EXPECT_EQ(View.ToolsCaption(), QString());
    View.InitClassConnection(Record.get());
    // Unlike the class view, this one starts with the differences filter on, so "Same" has a row
    // but is hidden until tag 2 is clicked.
    EXPECT_TRUE(View.Header()->FDiffsButton->isChecked());
    EXPECT_FALSE(Row(QStringLiteral("Same"))->Visible());
    EXPECT_TRUE(Row(QStringLiteral("Changed"))->Visible());
    EXPECT_EQ(View.ToolsCaption(), GetText(6180));
    // The record exists on both sides, so deleting it as a whole is not offered, while updating
    // its values is.
    EXPECT_TRUE(View.Tools()->FDeleteDestButton->isHidden());
    EXPECT_FALSE(View.Tools()->FUpdateAllButton->isHidden());
    // The destination column by the destination state, the source column by the source state.
    EXPECT_EQ(View.CellLook(Row(QStringLiteral("Extra")), 1).Color, TColor(0x800000));
    EXPECT_EQ(View.CellLook(Row(QStringLiteral("Extra")), 2).Color, TColor(0xC0C0C0));
    EXPECT_EQ(View.CellLook(Row(QStringLiteral("Extra")), 0).Color, TColor(0));
    Click(2);
    EXPECT_TRUE(Row(QStringLiteral("Same"))->Visible());

    Row(QStringLiteral("Absent"))->SetSelected(true);
    EXPECT_TRUE(View.ToolEnabled(4));
    EXPECT_FALSE(View.ToolEnabled(6));
    Click(4);
    // Marking a single value also marks the record, with UpdateDetails: the record is kept and
    // only the marked values are to be changed.
    EXPECT_EQ(Record->ElementAction(), Action::CmpElAction_UpdateDetails);
    EXPECT_EQ(Actions(), (std::map<QString, Action>{{"Absent", Action::CmpElAction_Source2Dest}}));
    Click(7); // replaces the marking of the values
    EXPECT_EQ(Actions(), (std::map<QString, Action>{{"Extra", Action::CmpElAction_DeleteDest}}));
    // Takes both the changed value and the one missing in the destination from the source,
    // although only "Absent" is selected. "Extra" loses its mark.
    Click(5);
    EXPECT_EQ(Actions(), (std::map<QString, Action>{{"Changed", Action::CmpElAction_Source2Dest},
                                                    {"Absent", Action::CmpElAction_Source2Dest}}));
    // Drags from the source column onto the same row's destination cell only.
    TQuarvoCxTreeListNode* absent = Row(QStringLiteral("Absent"));
    // The destination is column 1 here, not 0 as in the class view, because column 0 holds the
    // field name. "Absent" is still selected from above.
    EXPECT_TRUE(View.AcceptDrag(absent, 2, absent, 1));
    EXPECT_FALSE(View.AcceptDrag(absent, 1, absent, 2));
    EXPECT_FALSE(View.AcceptDrag(absent, 2, Row(QStringLiteral("Changed")), 1));
    View.ClearClassConnection();
}

TEST_F(RecordViewTest, ARecordOfOneSideOffersAddingOrDeletingTheWholeRecord) {
    struct Case {
        TClassCompareState Dest, Source;
        int Enabled;
        quint16 Caption;
        Action Marked;
    };
    // A record that only the source has can be added (tag 10, taken from the source); one that
    // only the destination has can be deleted (tag 9).
    for (const Case& c : {Case{ccmpst_MissingClass, ccmpst_NewClass, 10, 6183, Action::CmpElAction_Source2Dest},
                          Case{ccmpst_NewClass, ccmpst_MissingClass, 9, 6184, Action::CmpElAction_DeleteDest}}) {
        SCOPED_TRACE(c.Enabled);
        Record->SetCompareStates(c.Dest, c.Source);
        // The same view is connected again in the second round with changed states, so buttons,
        // caption and marks must all be renewed by the connection itself.
        View.InitClassConnection(Record.get());
        EXPECT_TRUE(View.Tools()->FUpdateAllButton->isHidden());
        EXPECT_TRUE(View.ToolEnabled(c.Enabled));
        EXPECT_FALSE(View.ToolEnabled(c.Enabled == 9 ? 10 : 9));
        EXPECT_EQ(View.ToolsCaption(), GetText(c.Caption));
        Click(c.Enabled);
        // The action is set on the whole record, not UpdateDetails as when single values are
        // marked.
        EXPECT_EQ(Record->ElementAction(), c.Marked);
        EXPECT_FALSE(View.AcceptDrag(Row(QStringLiteral("Absent")), 2, Row(QStringLiteral("Absent")), 1));
    }
    View.ClearClassConnection();
}

TEST_F(CompareViewTest, AMouseDragFromTheSourceCellOntoTheTargetCellMarksTheElement) {
    BuildElements();
    View->show();
    QCoreApplication::processEvents();
    std::vector<int> updates;
    View->OnExecuteUpdate = [&](QWidget*, int ATag) { updates.push_back(ATag); };
    TQuarvoCxTreeListNode* missing = Row(QStringLiteral("missing"));
    missing->SetSelected(true);
    const QModelIndex index = View->TreeList()->IndexOfNode(missing);
    const auto centre = [&](int AColumn) { return View->TreeList()->visualRect(index.siblingAtColumn(AColumn)).center(); };
    QWidget* viewport = View->TreeList()->viewport();
    // From the destination column onto the source column: refused.
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(2));
    EXPECT_TRUE(updates.empty());
    // An accepted drag needs this row as the selected one, so the selection is set again after the
    // refused attempt.
    missing->SetSelected(true);
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(2));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(0));
    // The mouse path ends in the same update as Drop: one report of tag 4 and the mark on the
    // dragged row.
    EXPECT_EQ(updates, std::vector<int>{4});
    EXPECT_EQ(Actions(), (std::map<QString, Action>{{"missing", Action::CmpElAction_Source2Dest}}));
}

// Closing a record view and the end of a table view's synchronisation, with the records shown in a class view.
TEST_F(CompareViewTest, ClosedRecordViewsAndSynchronisedTablesTidyTheTree) {
    auto engine = CreateRoot<TQClass_QuarvoCompareProcessing>();
    auto table = CreateRoot<TQClass_QuarvoCompareElementTable>();
    table->SetElementName(QStringLiteral("table"));
    table->SetCompareStates(ccmpst_SameClassChildsDifferent, ccmpst_SameClassChildsDifferent);
    // Adds a record to the table and returns it. The pointer is good only as long as the table
    // keeps the record, and the calls to the engine below remove two of the three.
    const auto record = [&](const char* AName, TClassCompareState ADest, TClassCompareState ASource) {
        auto* r = table->AddChildElement<TQClass_QuarvoCompareElementRecord>();
        r->SetElementName(QLatin1String(AName));
        r->SetCompareStates(ADest, ASource);
        return r;
    };
    TQClass_QuarvoCompareElementRecord* gone = record("gone", ccmpst_MissingClass, ccmpst_MissingClass);
    TQClass_QuarvoCompareElementRecord* kept = record("kept", ccmpst_SameClass, ccmpst_SameClass);
    TQClass_QuarvoCompareElementRecord* deleted = record("deleted", ccmpst_NewClass, ccmpst_MissingClass);
    // This mark, together with the destination-only state, stands for a record whose deletion was
    // carried out, which AfterUpdateRecords then has to clear away.
    deleted->SetElementAction(Action::CmpElAction_DeleteDest);
    View->InitClassConnection(table.get());
    // The values of a record exist only while a record view shows them: made after the tree.
    for (TQClass_QuarvoCompareElementRecord* r : {gone, kept})
        r->AddChildElement<TQClass_QuarvoCompareElementRecordValue>()->SetCompareStates(r->DestinationCompareState(),
                                                                                        r->SourceCompareState());
    // "kept" exists on both sides: closing its view drops the values but leaves the record and its
    // row.
    engine->CloseRecordCompareView(kept);
    EXPECT_EQ(kept->ChildCompareElements()->Count(), 0);
    // "gone" is missing on both sides, so closing its view removes the record itself along with
    // its row. The pointer must not be used after this.
    engine->CloseRecordCompareView(gone);
    QStringList rows;
    for (TQuarvoCxTreeListNode* node : View->TreeList()->AllNodes())
        rows << dynamic_cast<TQ_Quarvo*>(node->Data())->GetUserClassName();
    EXPECT_EQ(rows, (QStringList{"table", "kept", "deleted"}));
    // Takes out the record marked for deletion and works out the state of the table anew. Only
    // "kept" is left and it is identical, so the table turns from state 2 to SameClass, and the
    // tree holds two rows: the table and "kept".
    engine->AfterUpdateRecords(table.get());
    EXPECT_EQ(table->ChildCompareElements()->Count(), 1);
    EXPECT_EQ(table->DestinationCompareState(), ccmpst_SameClass);
    EXPECT_EQ(View->TreeList()->AllNodes().size(), 2u);
    // The table is local to this test and is destroyed before TearDown, so the view must be
    // disconnected here.
    View->ClearClassConnection();
}
