// The saved views of a grid table view: the default view, names without case, the display names, Reset, the
// column order and the class stream.
#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "support/QuarvoTest.h"
#include "support/StreamRoundTrip.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"

using namespace quarvo;

namespace {

// Checks how the saved views of a grid are found, created, listed, reset and streamed. ViewNeeded
// returns the view of a name and creates it when there is none, while FindView only looks and may
// answer nullptr. The view without a name is the default one, and ViewNeeded falls back to it when
// LastView leads nowhere. The stream tests save an object, load it into a second one through
// Reloaded and compare the two.
class GridUserViewTest : public QuarvoTest {};

TEST_F(GridUserViewTest, AnEmptyUserViewGetsExactlyTheDefaultView) {
    auto user = CreateRoot<TQClass_QuarvoCxUserView>();
    EXPECT_EQ(user->Views()->Count(), 0);
    // Looking for a view must not create one; only ViewNeeded below does that.
    EXPECT_EQ(user->FindView(QString()), nullptr);
    TQClass_QuarvoCxView* view = user->ViewNeeded();
    ASSERT_EQ(user->Views()->Count(), 1);
    EXPECT_TRUE(view->IsAutoSaveUserView());
    EXPECT_TRUE(view->FieldUnitsInHeader());
    EXPECT_FALSE(view->ShortNamesInHeader());
    EXPECT_FALSE(view->FilterActive());
    EXPECT_FALSE(view->FooterVisible());
    EXPECT_FALSE(view->GroupByBoxVisible());
    // The second call finds the view made by the first, so the pointer is the same and the count
    // stays at 1.
    EXPECT_EQ(user->ViewNeeded(), view);
    EXPECT_EQ(user->Views()->Count(), 1);
    // A LastView that names no view answers with the default view.
    user->SetLastView(QStringLiteral("gone"));
    EXPECT_EQ(user->ViewNeeded(), view);
}

TEST_F(GridUserViewTest, NamesCompareWithoutCaseAndTheDefaultViewHasItsDisplayName) {
    auto user = CreateRoot<TQClass_QuarvoCxUserView>();
    TQClass_QuarvoCxView* abc = user->ViewNeeded(QStringLiteral("abc"));
    // Finds the view made as "abc" instead of adding a second one that differs only in case.
    EXPECT_EQ(user->ViewNeeded(QStringLiteral("ABC")), abc);
    EXPECT_EQ(user->Views()->Count(), 1);
    user->DefaultViewNeeded();

    TStringList names;
    user->Views()->GetViewNames(names, false);
    EXPECT_EQ(names.Count(), 1);
    EXPECT_EQ(names.Strings(0), QStringLiteral("abc"));
    // The same list is filled again and holds 2 names, not 3, so GetViewNames replaces the old
    // content. With true it also lists the default view, under its display name.
    user->Views()->GetViewNames(names, true);
    ASSERT_EQ(names.Count(), 2);
    EXPECT_EQ(names.Strings(1), QStringLiteral("<User defined view>"));
    // The display name is not the name of the view, so the entry carries the view itself as its
    // object.
    EXPECT_EQ(names.Objects(1), user->FindView(QString()));

    user->DeleteView(QStringLiteral("Abc"));
    EXPECT_EQ(user->FindView(QStringLiteral("abc")), nullptr);
    // Deleting an unknown name does nothing; the one view left is the default view.
    user->DeleteView(QStringLiteral("none"));
    EXPECT_EQ(user->Views()->Count(), 1);
}

TEST_F(GridUserViewTest, MenuCaptionsNameWhatAClickSwitchesTo) {
    auto user = CreateRoot<TQClass_QuarvoCxUserView>();
    TQClass_QuarvoCxView* view = user->ViewNeeded();
    // The caption tells the state after a click, not the present one: long names are shown now, so
    // it offers the short ones.
    EXPECT_EQ(view->HeaderNamesMenuCaption(), QStringLiteral("Short field name"));
    EXPECT_EQ(view->HeaderUnitsMenuCaption(), QStringLiteral("Without measurement units"));
    view->SetShortNamesInHeader(true);
    view->SetFieldUnitsInHeader(false);
    EXPECT_EQ(view->HeaderNamesMenuCaption(), QStringLiteral("Long field name"));
    EXPECT_EQ(view->HeaderUnitsMenuCaption(), QStringLiteral("With measurement units"));
}

TEST_F(GridUserViewTest, ResetKeepsTheNameAndTheHeaderFlagsOnly) {
    auto user = CreateRoot<TQClass_QuarvoCxUserView>();
    TQClass_QuarvoCxView* view = user->ViewNeeded(QStringLiteral("Mine"));
    // Both header flags are set against their defaults, so that keeping them can be told from
    // setting them back.
    view->SetShortNamesInHeader(true);
    view->SetFieldUnitsInHeader(false);
    view->SetFilterActive(true);
    view->SetFooterVisible(true);
    view->Filter()->SetFilterText(QStringLiteral("x"));
    view->Columns()->AddClassToCollection<TQClass_QuarvoCxColumn>()->SetFooterSummaryKind(TQuarvoCxSummaryKind::gcx_skSum);
    view->MRUFilters()->AddClassToCollection<TQClass_QuarvoCxFilter>();
    view->Reset();
    EXPECT_EQ(view->ViewName(), QStringLiteral("Mine"));
    EXPECT_TRUE(view->ShortNamesInHeader());
    EXPECT_FALSE(view->FieldUnitsInHeader());
    EXPECT_FALSE(view->FilterActive());
    EXPECT_FALSE(view->FooterVisible());
    EXPECT_EQ(view->Columns()->Count(), 0);
    EXPECT_EQ(view->MRUFilters()->Count(), 0);
    EXPECT_TRUE(view->Filter()->FilterText().isEmpty());
}

TEST_F(GridUserViewTest, TwoNamedViewsRoundTripByteForByte) {
    auto user = CreateRoot<TQClass_QuarvoCxUserView>();
    // A value other than the expected 0, so the check below proves that GetStmIdf writes its
    // argument.
    quint16 oldClass = 99;
    const TSTMIdf idf = user->GetStmIdf(oldClass);
    EXPECT_EQ(idf.STM_ID, QStringLiteral("Quarvo-QuarvoCxUserView"));
    EXPECT_EQ(idf.STM_SVHi, 1);
    EXPECT_EQ(idf.STM_SVLo, 1);
    EXPECT_EQ(oldClass, 0);

    // The name can be set before its view exists; the loop below creates "Second".
    user->SetLastView(QStringLiteral("Second"));
    user->DefaultViewNeeded();
    for (const char* name : {"First", "Second"}) {
        TQClass_QuarvoCxView* view = user->ViewNeeded(QLatin1String(name));
        for (int index = 0; index < 3; ++index) {
            auto* column = view->Columns()->AddClassToCollection<TQClass_QuarvoCxColumn>();
            column->SetFieldName(QStringLiteral("F%1").arg(index));
            column->SetColIndex(index);
            column->SetWidth(40 + index);
            column->SetSortOrder(TQuarvoCxSortOrder::gcx_soDescending);
        }
        view->Filter()->SetFilterHex(QStringLiteral("Hex:0A1B"));
        view->MRUFilters()->AddClassToCollection<TQClass_QuarvoCxFilter>()->SetFilterText(QStringLiteral("F0 = 1"));
    }
    TQuarvoStream first;
    user->SaveQuarvoClassToStream(first);
    auto back = test::Reloaded(*user);
    TQuarvoStream second;
    back->SaveQuarvoClassToStream(second);
    // Equal bytes after save, load and save show that loading loses nothing that was written. A
    // field that is never written would pass as well, so the checks below also read some values
    // back.
    EXPECT_EQ(first.data(), second.data());
    // The default view and the two named ones.
    ASSERT_EQ(back->Views()->Count(), 3);
    EXPECT_EQ(back->LastView(), QStringLiteral("Second"));
    EXPECT_EQ(back->FindView(QStringLiteral("second"))->MRUFilters()->Filter(0)->FilterText(), QStringLiteral("F0 = 1"));
}

TEST_F(GridUserViewTest, LoadedColumnsStandInColumnOrder) {
    auto view = CreateRoot<TQClass_QuarvoCxView>();
    // Added in the order 2, 0, 1; after the reload position 0 holds ColIndex 0, position 1 holds 1
    // and position 2 holds 2.
    for (const int index : {2, 0, 1}) view->Columns()->AddClassToCollection<TQClass_QuarvoCxColumn>()->SetColIndex(index);
    auto back = test::Reloaded(*view);
    ASSERT_EQ(back->Columns()->Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(back->Columns()->Column(i)->ColIndex(), i);
}

TEST_F(GridUserViewTest, ColumnDefaults) {
    auto column = CreateRoot<TQClass_QuarvoCxColumn>();
    EXPECT_TRUE(column->FieldName().isEmpty());
    EXPECT_EQ(column->ColIndex(), 0);
    EXPECT_TRUE(column->Visible());
    // Width, GroupIndex and SortIndex start at -1, whereas ColIndex starts at 0, so a new column
    // cannot be told from a first column by its ColIndex.
    EXPECT_EQ(column->Width(), -1);
    EXPECT_EQ(column->GroupIndex(), -1);
    EXPECT_EQ(column->SortOrder(), TQuarvoCxSortOrder::gcx_soNone);
    EXPECT_EQ(column->SortIndex(), -1);
    EXPECT_EQ(column->FooterSummaryKind(), TQuarvoCxSummaryKind::gcx_skNone);
    EXPECT_TRUE(column->UserEditUnitSymbol().isEmpty());
    EXPECT_EQ(column->UserEditUnitDecimals(), 0);
}

} // namespace
