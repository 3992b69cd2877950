// Saved grid views end to end, offscreen: a window with a grid over a small table; the arrangement stored, reset,
// chosen again and found again in another window; the save dialog; the footer summaries; views that no longer fit
// the table; the header options of measurement tables in every stored view.
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_StringResources.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "tables/RecordTableFixture.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TDlg_Allg_CxUserViewSave.h"
#include "ui/grid/TQClass_QuarvoCxUserView.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"
#include "ui/grid/TQuarvoCxViewSettingsController.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <map>

using namespace quarvo;
using quarvo::test::MakeTable;

namespace {

// Holds, joined by |, the same three parts that the registry test passes separately:
// "ChildWindows\Test", "ViewSettings" and "T1".
const QString SettingsName = QStringLiteral("ChildWindows\\Test|ViewSettings|T1");

// The loaded texts, with the default view's name as a translation might give it, in letters beyond A to Z.
std::map<quint16, QString>& LoadedTexts() {
    // Built on the first call and kept until the process ends. The text functions below are plain
    // functions without captures, so they need a place outside the test to read from.
    static std::map<quint16, QString> texts;
    return texts;
}
// The view name 8808 is answered before the map is asked, so the loaded text for it is hidden. An
// ident that was not copied gives an empty string.
QString TextsWithOwnViewName(quint16 AIdent) {
    if (AIdent == 8808) return QStringLiteral("Ansicht-Ä");
    const auto found = LoadedTexts().find(AIdent);
    return found == LoadedTexts().end() ? QString() : found->second;
}
// The text source takes a second function with a language. It ignores the language, so both give
// the same answer for an ident.
QString TextsWithOwnViewNameOfLanguage(quint16 AIdent, TResourceLanguage) {
    return TextsWithOwnViewName(AIdent);
}

// Gives a test a small table and an open window showing it. The table outlives the window, so a
// test can close and reopen the window to see what was really stored. Modal dialogs are answered
// by a handler, which must be in place before the click that opens one.
class ViewSettingsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // Tests address these fields by number as well as by name: CODE is 0, NAME 1, DEPTH 2 and
        // COUNT 3.
        Table = MakeTable({{"CODE", "C", 10, 0}, {"NAME", "C", 30, 0}, {"DEPTH", "N", 20, 2}, {"COUNT", "N", 5, 0}});
        Field(2)->SetField_Unit(QStringLiteral("m"));
        Table->TableStructure()->PrepareValidationOptions();
        // The negative entry means no value: C3 gets no depth at all. That leaves two depths, with
        // sum 12.50 and average 6.25.
        const double depths[] = {5.25, 7.25, -1};
        for (int i = 0; i < 3; ++i) {
            TQClass_Record* record = Table->AppendRecord();
            record->SetValue(0, QStringLiteral("C%1").arg(i + 1));
            record->SetValue(1, QStringLiteral("N%1").arg(i + 1));
            if (depths[i] >= 0) record->SetValueReal(2, depths[i]);
            // Gives 3, 2, 1 from the first record to the last, so the minimum is 1, the maximum 3
            // and the average 2.
            record->SetValueInt(3, 3 - i);
        }
        OpenWindow();
    }
    // The window goes first, while the table it shows and the base fixture's setup still exist.
    void TearDown() override {
        CloseWindow();
        QuarvoTest::TearDown();
    }
    // Runs the whole opening sequence over the current Table. By its end the view used last must
    // be back in place, since the reopening test checks the arrangement right after this call.
    void OpenWindow() {
        Window = std::make_unique<QWidget>();
        Window->resize(800, 400);
        Grid = new TQuarvoCxGrid(Window.get());
        Controller = new TQuarvoCxViewSettingsController(Window.get());
        Controller->SetQuarvoCxGrid(Grid);
        Window->show();
        Root = Grid->QuarvoRootLevelView();
        Root->SetViewSettingsName(SettingsName);
        Root->Initialize(Table.get(), false);
        Grid->InitializeViewSettings();
        // Lets the pending show and layout events run, so that tests read settled positions and
        // widths.
        QApplication::processEvents();
    }
    // Does nothing without a window, so it can be called again. The views are released while the
    // grid still exists, then the window is deleted. Grid, Root and Controller dangle from here
    // until the next OpenWindow.
    void CloseWindow() {
        if (!Window) return;
        Grid->ReleaseViews();
        Window.reset();
    }
    TQClass_FieldDef* Field(int AIndex) const { return Table->TableStructure()->GetFieldDefs()->FieldDef(AIndex); }
    // Asks Root each time, because reopening the window replaces Root and a kept pointer would go
    // stale.
    TQClass_QuarvoCxUserView* User() const { return Root->QuarvoCxUserView(); }
    // Answers the save dialog with the name, and each message with Answer; messages are kept as title|text.
    void AnswerDialogs(const QString& AName, int Answer) {
        // Stays in force until another handler is set; calling AnswerDialogs again changes the
        // answers for later dialogs. It captures this because messages are collected in the
        // fixture.
        ExecModalHandler = [this, AName, Answer](QDialog& Dialog) {
            if (auto* save = dynamic_cast<TDlg_Allg_CxUserViewSave*>(&Dialog)) {
                save->DropD->setEditText(AName);
                // The click runs the dialog's own checks at once, without an event loop. If the
                // name is refused, result() stays 0 and the caller sees a dialog that was not
                // accepted.
                save->ButtonOK->click();
                return save->result();
            }
            QString text;
            for (const QLabel* label : Dialog.findChildren<QLabel*>()) text += label->text();
            Messages << Dialog.windowTitle() + QLatin1Char('|') + text.simplified();   // the dialog wraps long lines
            return Answer;
        };
    }
    // Checks the arrangement that the saving test builds by hand: NAME first, COUNT hidden, DEPTH
    // descending, C3 filtered out and a depth sum in the footer. C3 has no depth, so the sum over
    // the two remaining rows is the full 5.25 + 7.25.
    void ExpectArrangementA() const {
        EXPECT_EQ(Root->ColumnPosition(1), 0);
        EXPECT_FALSE(Root->IsColumnVisible(QStringLiteral("COUNT")));
        // Guards the [0] below. A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(Root->SortFilterProxy()->SortKeys().size(), 1u);
        EXPECT_EQ(Root->SortFilterProxy()->SortKeys()[0].Column, 2);
        EXPECT_EQ(Root->SortFilterProxy()->SortKeys()[0].Order, Qt::DescendingOrder);
        EXPECT_TRUE(Root->State_HasActiveFilter());
        EXPECT_EQ(Root->FilteredRowCount(), 2);
        EXPECT_TRUE(Root->FooterVisible());
        EXPECT_EQ(Root->FooterSummaryText(2), QStringLiteral("SUM=12.50"));
    }

    std::unique_ptr<TQClass_Table> Table;
    // Declared after Table, so even plain member destruction takes the window down before the
    // table it was given.
    std::unique_ptr<QWidget> Window;
    // These three are not owned here: the grid and the controller are created with Window as
    // parent, and Root comes from the grid.
    TQuarvoCxGrid* Grid = nullptr;
    TQuarvoCxTableView* Root = nullptr;
    TQuarvoCxViewSettingsController* Controller = nullptr;
    // Collects over the whole test, so counts and indexes include messages from earlier steps.
    QStringList Messages;
};

TEST_F(ViewSettingsTest, AUserViewInTheRegistryReadsBackByteForByte) {
    auto user = CreateRoot<TQClass_QuarvoCxUserView>();
    // The three views differ on purpose: the default one has a column entry, First a visible
    // footer and Second a filter. The stream therefore carries several kinds of content.
    user->DefaultViewNeeded()->Columns()->AddClassToCollection<TQClass_QuarvoCxColumn>()->SetFieldName(
        QStringLiteral("CODE"));
    user->ViewNeeded(QStringLiteral("First"))->SetFooterVisible(true);
    user->ViewNeeded(QStringLiteral("Second"))->Filter()->SetFilterHex(QStringLiteral("Hex:01"));
    user->SetLastView(QStringLiteral("Second"));
    user->SaveQuarvoClassToStreamRegistry(QStringLiteral("ChildWindows\\Test"), QStringLiteral("ViewSettings"),
                                          QStringLiteral("T1"));
    // Reads the raw bytes back from the registry and compares them with a direct save, which shows
    // that the registry adds and loses nothing.
    TQuarvoStream stored;
    ASSERT_GT(UserRegReadBinaryStream(QStringLiteral("ChildWindows\\Test"), QStringLiteral("ViewSettings"),
                                      QStringLiteral("T1"), stored),
              0u);
    TQuarvoStream written;
    user->SaveQuarvoClassToStream(written);
    EXPECT_EQ(stored.data(), written.data());

    auto back = CreateRoot<TQClass_QuarvoCxUserView>();
    ASSERT_TRUE(back->LoadQuarvoClassFromStreamRegistry(QStringLiteral("ChildWindows\\Test"),
                                                        QStringLiteral("ViewSettings"), QStringLiteral("T1")));
    // Saving the loaded copy again compares everything the stream holds, without naming the
    // members one by one.
    TQuarvoStream again;
    back->SaveQuarvoClassToStream(again);
    EXPECT_EQ(again.data(), written.data());
    TStringList names;
    // With true the list includes the default view under its display text, although FindView knows
    // it by the empty name. The quotes come from the comma text, because that entry contains
    // spaces.
    back->Views()->GetViewNames(names, true);
    EXPECT_EQ(names.CommaText(), QStringLiteral("\"<User defined view>\",First,Second"));
}

TEST_F(ViewSettingsTest, ASavedViewComesBackAfterAResetAndInAnotherWindow) {
    QHeaderView* header = Root->MainView()->horizontalHeader();
    // moveSection takes visual positions, so the logical column 1 is translated first. NAME then
    // stands before CODE.
    header->moveSection(header->visualIndex(1), 0);
    Root->SetColumnVisible(QStringLiteral("COUNT"), false);
    Root->SetColumnSorting(QStringLiteral("DEPTH"), Qt::DescendingOrder);
    // Leaves C1 and C2, the two filtered rows that ExpectArrangementA counts.
    Root->SetFilter(QStringLiteral("CODE"), TQuarvoCxFilterOperator::fo_NotEqual, QStringLiteral("C3"),
                    QStringLiteral("C3"));
    Root->SetFooterSummary(QStringLiteral("DEPTH"), TQuarvoCxSummaryKind::gcx_skSum);
    Root->SetFooterVisible(true);
    ExpectArrangementA();

    // Must come before the click, which opens the save dialog and waits for its answer.
    AnswerDialogs(QStringLiteral("A"), mrOk);
    Controller->TB_VSSave->click();
    EXPECT_EQ(Grid->CurrentViewSettingsName(), QStringLiteral("A"));
    EXPECT_EQ(Controller->Views->currentText(), QStringLiteral("A"));

    // Resets the layout on screen; the stored view "A" stays and is found in the drop-down again
    // below.
    Controller->TB_VSDefault->click();
    for (int c = 0; c < Root->ColumnCount(); ++c) {
        EXPECT_EQ(Root->ColumnPosition(c), c);
        EXPECT_FALSE(Root->MainView()->isColumnHidden(c)) << c;
    }
    EXPECT_TRUE(Root->SortFilterProxy()->SortKeys().empty());
    EXPECT_FALSE(Root->State_HasActiveFilter());
    EXPECT_EQ(Root->FilteredRowCount(), 3);
    EXPECT_FALSE(Root->FooterVisible());
    EXPECT_EQ(Root->FooterSummaryText(2), QString());
    EXPECT_EQ(Grid->CurrentViewSettingsName(), QString());

    // Choosing "A" in the drop-down first keeps the default layout, then shows "A".
    const int a = Controller->Views->findText(QStringLiteral("A"));
    ASSERT_GE(a, 0);
    Controller->Views->setCurrentIndex(a);
    // Setting the index in code does not make a combo box emit activated, which stands for a
    // choice by the user, so the signal is sent by hand.
    emit Controller->Views->activated(a);
    EXPECT_EQ(Grid->CurrentViewSettingsName(), QStringLiteral("A"));
    ExpectArrangementA();
    // The empty name finds the default view. Its four column entries show that the layout was
    // stored before "A" replaced it.
    EXPECT_EQ(User()->FindView(QString())->Columns()->Count(), 4);

    // The table object is all that passes from the old window to the new one; the arrangement and
    // the current view's name must come from the stored settings.
    CloseWindow();
    OpenWindow();
    EXPECT_EQ(Grid->CurrentViewSettingsName(), QStringLiteral("A"));
    EXPECT_EQ(Controller->Views->currentText(), QStringLiteral("A"));
    ExpectArrangementA();
}

TEST_F(ViewSettingsTest, DeletingAsksForANamedViewAndRefusesTheDefaultView) {
    // The No applies to messages. The save dialog returns its own result, so saving "Mine" still
    // succeeds.
    AnswerDialogs(QStringLiteral("Mine"), mrNo);
    Controller->TB_VSDelete->click();   // the default view is current
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0], QStringLiteral("Information|This view can not be deleted."));

    Controller->TB_VSSave->click();
    ASSERT_EQ(Grid->CurrentViewSettingsName(), QStringLiteral("Mine"));
    Controller->TB_VSDelete->click();   // answered No
    EXPECT_EQ(Messages.last(), QStringLiteral("Confirmation|Do you really want to delete the view 'Mine'?"));
    EXPECT_NE(User()->FindView(QStringLiteral("Mine")), nullptr);
    // No save dialog opens from here on, so the name is left empty; the changed part is the Yes.
    AnswerDialogs(QString(), mrYes);
    Controller->TB_VSDelete->click();
    EXPECT_EQ(User()->FindView(QStringLiteral("Mine")), nullptr);
    // Deleting the current view falls back to the default view, which is then the single entry of
    // the drop-down.
    EXPECT_EQ(Grid->CurrentViewSettingsName(), QString());
    ASSERT_EQ(Controller->Views->count(), 1);
    EXPECT_EQ(Controller->Views->itemText(0), QStringLiteral("<User defined view>"));
}

TEST_F(ViewSettingsTest, TheControllersPlaceTheirControlsAndKeepTheGapsAfterALanguageChange) {
    EXPECT_EQ(Controller->LabelViews->pos(), QPoint(3, 5));
    EXPECT_EQ(Controller->Views->x(), Controller->LabelViews->RightEnd() + 5);
    EXPECT_EQ(Controller->Views->width(), 200);
    const QList<TQuarvoSpeedButton*> buttons = {Controller->TB_VSDefault, Controller->TB_VSSave, Controller->TB_VSDelete};
    for (int i = 0; i < 3; ++i) {
        // The drop-down is 200 wide and one pixel follows it. With the drop-down at x = 60 the
        // buttons stand at 261, 285 and 309, and the controller is 309 + 24 + 5 = 338 wide.
        EXPECT_EQ(buttons[i]->geometry(), QRect(Controller->Views->x() + 201 + 24 * i, 0, 24, 24)) << i;
        EXPECT_EQ(GetTag(buttons[i]), 182 + i);
    }
    EXPECT_EQ(buttons[0]->toolTip(), QStringLiteral("Reset view"));
    EXPECT_EQ(Controller->width(), buttons[2]->x() + 24 + 5);
    // A shorter text before the change: the longer one pushes the drop-down and the buttons by the difference.
    Controller->LabelViews->SetCaption(QStringLiteral("V"));
    const int labelRight = Controller->LabelViews->RightEnd();
    const int viewsLeft = Controller->Views->x();
    // Loads the caption again, which replaces the "V". The drop-down must move by exactly the
    // growth of the label, or the gap of 5 between them would change.
    Controller->LanguageChanged();
    EXPECT_GT(Controller->LabelViews->RightEnd(), labelRight);
    EXPECT_EQ(Controller->Views->x() - viewsLeft, Controller->LabelViews->RightEnd() - labelRight);
    EXPECT_EQ(Controller->TB_VSDefault->x(), Controller->Views->x() + 201);
    EXPECT_EQ(Controller->width(), Controller->TB_VSDelete->x() + 24 + 5);

    // A local object with a parent: it is destroyed at the end of the test, before the window, and
    // so leaves the window's children by itself.
    TQuarvoCxViewSettingsController2 bar(Window.get());
    EXPECT_EQ(bar.height(), 22);
    EXPECT_EQ(bar.Dropdown_Views()->x(), 0);
    EXPECT_EQ(bar.Dropdown_Views()->width(), 200);
    EXPECT_EQ(bar.Dropdown_Views()->toolTip(), QStringLiteral("Views"));
    // 184 is the tag that the delete button of the other controller carries above.
    ASSERT_NE(bar.FindButton(184), nullptr);
    EXPECT_EQ(bar.FindButton(184)->toolTip(), QStringLiteral("Delete current view"));
}

TEST_F(ViewSettingsTest, TheSaveDialogRefusesEmptyAndReservedNamesAndAsksBeforeReplacing) {
    // Together with the default view this makes two views, the count that must still hold after
    // replacing and after cancelling. "Mine" is set as last view because the dialog proposes that
    // name.
    TQClass_QuarvoCxView* existing = User()->ViewNeeded(QStringLiteral("Mine"));
    User()->DefaultViewNeeded();
    User()->SetLastView(QStringLiteral("Mine"));
    TQClass_QuarvoCxView* result = nullptr;
    // Captured by reference, so the handler can turn the answer from No to Yes between two clicks.
    int answer = mrNo;
    QStringList listed;
    // Runs nested: the click on OK inside it opens a message, which calls this same handler again
    // and takes the branch for messages.
    ExecModalHandler = [&](QDialog& Dialog) {
        auto* save = dynamic_cast<TDlg_Allg_CxUserViewSave*>(&Dialog);
        if (!save) {
            QString text;
            for (const QLabel* label : Dialog.findChildren<QLabel*>()) text += label->text();
            Messages << Dialog.windowTitle() + QLatin1Char('|') + text.simplified();   // the dialog wraps long lines
            return answer;
        }
        EXPECT_EQ(save->size(), QSize(281, 95));
        EXPECT_EQ(save->DropD->geometry().topLeft(), QPoint(9, 28));
        EXPECT_EQ(save->DropD->width(), 256);
        for (int i = 0; i < save->DropD->count(); ++i) listed << save->DropD->itemText(i);
        EXPECT_EQ(save->DropD->currentText(), QStringLiteral("Mine"));
        // Three refusals in turn: no name, the reserved name in capitals, and an existing name in
        // other letter case whose question is answered No. A result of 0 means the dialog has not
        // closed.
        for (const char* name : {"", "<USER DEFINED VIEW>", "mINE"}) {
            save->DropD->setEditText(QLatin1String(name));
            save->ButtonOK->click();
            EXPECT_EQ(save->result(), 0) << name;
        }
        answer = mrYes;
        // The edit still holds "mINE", so the same question comes a second time and is now
        // answered Yes. That makes four messages in all.
        save->ButtonOK->click();
        return save->result();
    };
    ASSERT_TRUE(ExecuteCxUserViewSaveDialog(User(), result, QPoint(0, 0)));
    // The default view is not offered as a name to save under.
    EXPECT_EQ(listed, QStringList{QStringLiteral("Mine")});
    // Replacing hands back the existing view object although the name was typed in another case;
    // no second view appears.
    EXPECT_EQ(result, existing);
    EXPECT_EQ(User()->Views()->Count(), 2);
    ASSERT_EQ(Messages.size(), 4) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Messages[0], QStringLiteral("Save view as|A name must be entered."));
    EXPECT_EQ(Messages[1], QStringLiteral("Save view as|The name '<User defined view>' is reserved and can not be used."));
    EXPECT_EQ(Messages[2],
              QStringLiteral("Save view as|The view 'mINE' already exists. Would you like to replace this view?"));

    // A cancelled dialog changes nothing.
    ExecModalHandler = [](QDialog&) { return mrCancel; };
    TQClass_QuarvoCxView* none = nullptr;
    EXPECT_FALSE(ExecuteCxUserViewSaveDialog(User(), none, QPoint(0, 0)));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(User()->Views()->Count(), 2);
}

TEST_F(ViewSettingsTest, TheSaveDialogRefusesTheReservedNameInAnyCaseOfLettersBeyondAToZ) {
    // The copy has to be made before the source is switched, because GetText would then read from
    // this map itself.
    for (quint16 n = 1; n < 12000; ++n) LoadedTexts()[n] = GetText(n);
    SetTextSource({&TextsWithOwnViewName, &TextsWithOwnViewNameOfLanguage});
    // Its destructor brings the normal texts back even when an ASSERT leaves the test early;
    // otherwise later tests would see the changed view name.
    struct TLoadedTextsBack {
        ~TLoadedTextsBack() { LoadStringResources(); }
    } textsBack;
    const int views = User()->Views()->Count();
    // Differs from "<Ansicht-Ä>" in the case of plain letters and of the umlaut. A comparison that
    // folds just A to Z would take ä and Ä for different letters and accept the name.
    AnswerDialogs(QStringLiteral("<ANSICHT-ä>"), mrOk);
    TQClass_QuarvoCxView* result = nullptr;
    // The refused dialog keeps its result of 0, which reaches the caller as false.
    EXPECT_FALSE(ExecuteCxUserViewSaveDialog(User(), result, QPoint(0, 0)));
    ASSERT_EQ(Messages.size(), 1) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Messages[0], QStringLiteral("Save view as|The name '<Ansicht-Ä>' is reserved and can not be used."));
    EXPECT_EQ(User()->Views()->Count(), views);
}

TEST_F(ViewSettingsTest, AnAppliedViewSkipsGoneFieldsAndDropsUnitsThatDoNotConvert) {
    const int widthBefore = Root->ColumnWidth(0);
    // A valid unit chosen earlier; the view's unknown unit must clear it rather than leave it
    // standing.
    Field(2)->UserEditUnitSymbol = QStringLiteral("ft");
    TQClass_QuarvoCxView* view = User()->ViewNeeded(QStringLiteral("Old"));
    const auto add = [&](const char* AName, int AColIndex) {
        auto* entry = view->Columns()->AddClassToCollection<TQClass_QuarvoCxColumn>();
        entry->SetFieldName(QLatin1String(AName));
        entry->SetColIndex(AColIndex);
        return entry;
    };
    // Asks for position 0 and hidden, for a field the table lacks. Neither may affect a real
    // column: DEPTH takes position 0 and nothing is hidden.
    add("GONE", 0)->SetVisible(false);
    // No width is set in this entry, so the column must keep the one it had.
    add("CODE", 3);
    TQClass_QuarvoCxColumn* depth = add("DEPTH", 0);
    depth->SetUserEditUnitSymbol(QStringLiteral("no-such-unit"));
    depth->SetUserEditUnitDecimals(3);
    add("COUNT", 1)->SetWidth(77);
    Root->ApplyViewSettings(view);
    // The unit is dropped in the view's own entry as well as in the field.
    EXPECT_EQ(depth->UserEditUnitSymbol(), QString());
    EXPECT_EQ(Field(2)->UserEditUnitSymbol, QString());
    EXPECT_EQ(Root->ColumnWidth(0), widthBefore);
    EXPECT_EQ(Root->ColumnWidth(3), 77);
    // DEPTH, COUNT and CODE take positions 0, 1 and 3, which leaves 2 for NAME. The view has no
    // entry for NAME, yet that column stays visible.
    EXPECT_EQ(Root->ColumnPosition(2), 0);
    EXPECT_EQ(Root->ColumnPosition(3), 1);
    EXPECT_EQ(Root->ColumnPosition(0), 3);
    for (int c = 0; c < Root->ColumnCount(); ++c) EXPECT_FALSE(Root->MainView()->isColumnHidden(c)) << c;
}

TEST_F(ViewSettingsTest, AnAppliedViewAddsItsRecentFiltersToThoseUsedBefore) {
    Root->SetFilter(QStringLiteral("NAME"), TQuarvoCxFilterOperator::fo_Equal, QStringLiteral("x"), QStringLiteral("x"));
    // This first filter is set to obtain a valid hex form for the stored entry below.
    const QString hex = Root->FilterCriteria().SaveToHex();
    Root->SetFilter(QStringLiteral("CODE"), TQuarvoCxFilterOperator::fo_Equal, QStringLiteral("y"), QStringLiteral("y"));
    // value(0) gives an empty string for an empty list, so the ASSERT also covers the case that no
    // recent filter was kept.
    const QString used = Root->FilterCriteria().MRUFilters().value(0);
    ASSERT_FALSE(used.isEmpty());
    TQClass_QuarvoCxView* view = User()->ViewNeeded(QStringLiteral("Other"));
    auto* entry = view->MRUFilters()->AddClassToCollection<TQClass_QuarvoCxFilter>();
    entry->SetFilterText(QStringLiteral("stored"));
    entry->SetFilterHex(hex);
    Root->ApplyViewSettings(view);
    // The lists are merged: the filter used in this window survives and the view's own one joins
    // it.
    EXPECT_TRUE(Root->FilterCriteria().MRUFilters().contains(used));
    EXPECT_TRUE(Root->FilterCriteria().MRUFilters().contains(QStringLiteral("stored")));
}

// The formats have a part for positive and a part for negative values, and decimals follow the
// field: two for DEPTH, none for COUNT. An average has two decimals even for COUNT, and a count is
// a bare number. Leaving the null out shows in DEPTH: 12.50 / 2 = 6.25, where three rows would
// give 4.17.
TEST_F(ViewSettingsTest, FooterSummariesTakeTheFormatOfTheirFieldAndLeaveNullsOut) {
    struct Case {
        const char* Field;
        TQuarvoCxSummaryKind Kind;
        const char* Format;
        const char* Text;
    };
    using enum TQuarvoCxSummaryKind;
    const Case cases[] = {
        {"DEPTH", gcx_skSum, "SUM=0.00;SUM=-0.00", "SUM=12.50"},
        {"DEPTH", gcx_skAverage, "AVG=0.00;AVG=-0.00", "AVG=6.25"},
        {"DEPTH", gcx_skCount, "0", "2"},
        {"COUNT", gcx_skMin, "MIN=0;MIN=-0", "MIN=1"},
        {"COUNT", gcx_skMax, "MAX=0;MAX=-0", "MAX=3"},
        {"COUNT", gcx_skAverage, "AVG=0.00;AVG=-0.00", "AVG=2.00"},
        {"CODE", gcx_skCount, "0", "3"},
    };
    for (const Case& c : cases) {
        // A column has one summary at a time, so each case replaces the kind set for its column
        // before.
        Root->SetFooterSummary(QLatin1String(c.Field), c.Kind);
        const int column = Root->ColumnByFieldName(QLatin1String(c.Field));
        EXPECT_EQ(Root->FooterSummaryFormat(column), QLatin1String(c.Format)) << c.Field << int(c.Kind);
        EXPECT_EQ(Root->FooterSummaryText(column), QLatin1String(c.Text)) << c.Field << int(c.Kind);
    }
    Root->SetFooterSummary(QStringLiteral("DEPTH"), gcx_skSum);
    // -20 + 7.25 = -12.75, which makes the sum use the negative part of the format.
    Table->GetRecord(0)->SetValueReal(2, -20);
    // The record was changed behind the view's back; this tells the view to work the footer out
    // again.
    Root->DataChanged();
    EXPECT_EQ(Root->FooterSummaryText(2), QStringLiteral("SUM=-12.75"));
    Root->SetFooterSummary(QStringLiteral("DEPTH"), gcx_skNone);
    EXPECT_EQ(Root->FooterSummaryText(2), QString());
}

TEST_F(ViewSettingsTest, TheFooterMenuChoosesAColumnsSummaryAndTheHeaderMenuSwitchesTheFooter) {
    // The header menu's Footer item shows and hides the footer.
    Grid->HeaderMenuPopup(Root, 2);
    QAction* footerItem = nullptr;
    for (QAction* action : Grid->HeaderMenu()->actions())
        if (action->objectName() == QLatin1String("Footer")) footerItem = action;
    ASSERT_TRUE(footerItem);
    EXPECT_TRUE(footerItem->isEnabled());
    EXPECT_FALSE(footerItem->isChecked());
    footerItem->trigger();
    EXPECT_TRUE(Root->FooterVisible());
    // Opening the menu again refreshes the check mark, and the action found earlier is still the
    // one in the menu.
    Grid->HeaderMenuPopup(Root, 2);
    EXPECT_TRUE(footerItem->isChecked());

    // Asks for the menu at each call and matches object names, which do not depend on the
    // language. The cast gives both returns the same type, as a lambda without a stated return
    // type requires.
    const auto item = [this](const char* AName) {
        for (QAction* action : Root->FooterMenu()->actions())
            if (action->objectName() == QLatin1String(AName)) return action;
        return static_cast<QAction*>(nullptr);
    };
    const int depth = Root->ColumnByFieldName(QStringLiteral("DEPTH"));
    Root->FooterMenuPopup(depth);
    ASSERT_TRUE(Root->FooterMenu());
    QStringList names;
    for (const QAction* action : Root->FooterMenu()->actions()) names << action->objectName();
    EXPECT_EQ(names, (QStringList{"None", "Sum", "Min", "Max", "Count", "Average"}));
    EXPECT_TRUE(item("None")->isChecked());
    item("Sum")->trigger();
    EXPECT_EQ(Root->FooterSummaryKind(depth), TQuarvoCxSummaryKind::gcx_skSum);
    EXPECT_EQ(Root->FooterSummaryText(depth), QStringLiteral("SUM=12.50"));
    // The check mark is read after a new popup, since that is when the menu takes over the
    // column's current kind.
    Root->FooterMenuPopup(depth);
    EXPECT_TRUE(item("Sum")->isChecked());
    // A text column offers only None and Count.
    const int code = Root->ColumnByFieldName(QStringLiteral("CODE"));
    Root->FooterMenuPopup(code);
    for (const char* name : {"None", "Count"}) EXPECT_TRUE(item(name)->isEnabled()) << name;
    for (const char* name : {"Sum", "Min", "Max", "Average"}) EXPECT_FALSE(item(name)->isEnabled()) << name;
    item("Count")->trigger();
    EXPECT_EQ(Root->FooterSummaryText(code), QStringLiteral("3"));
    // The choice is part of the stored arrangement; None removes it.
    Root->FooterMenuPopup(depth);
    item("None")->trigger();
    EXPECT_EQ(Root->FooterSummaryKind(depth), TQuarvoCxSummaryKind::gcx_skNone);
    // A free-standing view, not one of the stored ones, so the arrangement can be inspected
    // without touching the user's views.
    auto view = CreateRoot<TQClass_QuarvoCxView>();
    Root->StoreViewSettings(view.get());
    EXPECT_TRUE(view->FooterVisible());
    // Searched by field name, so the test does not depend on the order of the entries.
    const TQClass_QuarvoCxColumn* entry = nullptr;
    for (int i = 0; i < view->Columns()->Count(); ++i)
        if (view->Columns()->Column(i)->FieldName() == QLatin1String("CODE")) entry = view->Columns()->Column(i);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->FooterSummaryKind(), TQuarvoCxSummaryKind::gcx_skCount);
}

TEST_F(ViewSettingsTest, HeaderOptionsOfAMeasurementTableReachTheUnnamedViewOfEveryStoredValue) {
    // The view was given a plain pointer to the old table, so the window must be gone before Table
    // is replaced.
    CloseWindow();
    Table = MakeTable({{"CODE", "C", 10, 0}, {"DEPTH", "N", 20, 2}}, 17);
    // This description is also the last part of the key under which the stored values are placed.
    Table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("CPT"));
    const QString key = QStringLiteral("ChildWindows\\MesEdit\\CPT");
    const QString section = QStringLiteral("ViewSettings");
    for (const char* value : {"V1", "V2"}) {
        auto stored = CreateRoot<TQClass_QuarvoCxUserView>();
        stored->ViewNeeded(QStringLiteral("Named"));
        // V1 gets an unnamed view beside the named one, V2 has the named one alone. This separates
        // updating an unnamed view from creating one.
        if (QLatin1String(value) == QLatin1String("V1")) stored->DefaultViewNeeded();
        stored->SaveQuarvoClassToStreamRegistry(key, section, QLatin1String(value));
    }
    // A value under the same section that is no stored view; it must be passed over and left as it
    // is.
    UserRegWriteString(key, section, QStringLiteral("Broken"), QStringLiteral("not a stream"));
    OpenWindow();
    // Both options are changed without pressing save; the stored values are then expected to have
    // changed already.
    Root->SetHeaderUnits(false);
    Root->SetHeaderShortNames(true);
    // Reads a fresh copy from the registry, so the checks see what was written and not an object
    // in memory.
    const auto reload = [&](const char* AValue) {
        auto stored = CreateRoot<TQClass_QuarvoCxUserView>();
        stored->LoadQuarvoClassFromStreamRegistry(key, section, QLatin1String(AValue));
        return stored;
    };
    auto v1 = reload("V1");
    ASSERT_NE(v1->FindView(QString()), nullptr);
    EXPECT_FALSE(v1->FindView(QString())->FieldUnitsInHeader());
    EXPECT_TRUE(v1->FindView(QString())->ShortNamesInHeader());
    // The named view keeps its units in the header: the change is meant for unnamed views.
    EXPECT_TRUE(v1->FindView(QStringLiteral("Named"))->FieldUnitsInHeader());
    auto v2 = reload("V2");
    // No unnamed view is added where none was stored.
    EXPECT_EQ(v2->FindView(QString()), nullptr);
    EXPECT_EQ(UserRegReadString(key, section, QStringLiteral("Broken"), QString()), QStringLiteral("not a stream"));
}

} // namespace
