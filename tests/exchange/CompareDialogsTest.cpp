// The compare-classes dialog on two formula collections, answered through ExecModalHandler: synchronising, the undo
// by Cancel, read-only, the start view and the help mode; and the comment and action of the compare-properties
// dialog per state.
#include "exchange/compare/TDlg_CompareClasses.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QPushButton>

using namespace quarvo;

namespace {

using enum TClassCompareState;
using enum TClassCompareDisplay;

// F1, F2 (formula AFormula) and a third formula named AThird.
std::unique_ptr<TQ_Quarvo> Formulas(const QString& AFormula, const QString& AThird) {
    // Only the second formula gets a value in property 2. F1 and the third one leave it unset and
    // read back as an empty string, which is why later expectations contain "F1=" and "F3=".
    std::unique_ptr<TQ_Quarvo> list = CreateQuarvoClassByGUID(823);
    list->AddClassToCollection(822)->SetPVString(1, QStringLiteral("F1"));
    TQ_Quarvo* second = list->AddClassToCollection(822);
    second->SetPVString(1, QStringLiteral("F2"));
    second->SetPVString(2, AFormula);
    list->AddClassToCollection(822)->SetPVString(1, AThird);
    return list;
}

// Serialises the whole object into memory. Comparing two such byte arrays is stricter than
// comparing Contents, because everything the stream writes has to match and not just the name and
// the formula.
QByteArray StoreClassToBytes(TQ_Quarvo* AObject) {
    TQuarvoStream stream;
    AObject->SaveQuarvoClassToStream(stream);
    return stream.Bytes();
}

// Gives one "name=formula" line per formula in collection order, so a comparison of two results
// also checks the order. Entries that fail the cast to TQ_Quarvo add no line.
QStringList Contents(const TQ_Quarvo& AList) {
    QStringList lines;
    for (TQ_Object* item : AList)
        if (auto* formula = dynamic_cast<TQ_Quarvo*>(item))
            lines << formula->GetPVString(1) + QLatin1Char('=') + formula->GetPVString(2);
    return lines;
}

// The two sides built in SetUp cover the four basic outcomes of a comparison at once: F1 is equal,
// F2 differs (1 on the left, 2 on the right), F3 exists on the left alone and F4 on the right
// alone. Changing these names or values affects the expectations of nearly all tests on this
// fixture.
class CompareDialogsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Left = Formulas(QStringLiteral("1"), QStringLiteral("F3"));
        Right = Formulas(QStringLiteral("2"), QStringLiteral("F4"));
        // Taken before any dialog opens, as the reference for the tests in which the left side
        // must end up unchanged.
        LeftBefore = Contents(*Left);
    }
    // The handler installed by Run refers to the parameters of that call, which are gone once Run
    // has returned. Clearing it here keeps it from being called by a later test.
    void TearDown() override { ExecModalHandler = nullptr; }

    // Opens the dialog; AWork acts on it while it is shown and answers for it. Message dialogs are answered with
    // AMessageAnswer and counted.
    bool Run(const std::function<int(TDlg_CompareClasses&)>& AWork, TClassCompareDisplay AStart = ccmpstd_All,
             bool AReadOnly = false, int AMessageAnswer = mrYes) {
        // Stands in for the modal loop and is entered once per modal dialog. When AWork clicks a
        // button that asks for confirmation, the handler is entered a second time while the first
        // call is still running; the cast then fails and the call ends in the message branch
        // below.
        ExecModalHandler = [&, AMessageAnswer](QDialog& ADialog) -> int {
            if (auto* dialog = dynamic_cast<TDlg_CompareClasses*>(&ADialog)) {
                dialog->show();
                // The number AWork returns serves as the modal result, so mrOk or mrCancel in a
                // test's lambda plays the part of the user closing the dialog.
                const int answer = AWork(*dialog);
                dialog->hide();
                return answer;
            }
            // Run does not reset the counter. A test that calls Run more than once has to check it
            // right after the call it is interested in.
            ++Messages;
            return AMessageAnswer;
        };
        // Left is the side the dialog edits and Right is the source. The tests expect true after
        // mrOk and false after mrCancel.
        return ShowCompareClassesDialog(Left.get(), Right.get(), QStringLiteral("Caption"), QStringLiteral("Main"),
                                        QStringLiteral("Hint"), QStringLiteral("Installed"), QStringLiteral("Folder"),
                                        8083, AStart, AReadOnly);
    }
    // Finds a tree row by the display name of the object behind it; the first match wins. Rows
    // whose data is null or no TQ_Quarvo are skipped, and an unknown name gives nullptr, which
    // callers have to check for.
    static TQuarvoCxTreeListNode* Row(TDlg_CompareClasses& ADialog, const QString& AName) {
        for (TQuarvoCxTreeListNode* node : ADialog.ClassCompareView->TreeList()->AllNodes())
            if (auto* q = dynamic_cast<TQ_Quarvo*>(node->Data()); q && q->GetUserClassName() == AName) return node;
        return nullptr;
    }

    // The fixture owns both collections and hands plain pointers to the dialog, so they stay alive
    // across several Run calls in one test.
    std::unique_ptr<TQ_Quarvo> Left;
    std::unique_ptr<TQ_Quarvo> Right;
    QStringList LeftBefore;
    int Messages = 0;
};

} // namespace

// Only F2 is selected, so its formula goes from 1 to 2 while F3 stays and F4 is not added. This
// separates the action on the selection from the one on everything.
TEST_F(CompareDialogsTest, SynchronizingSelectedTakesTheSourceOverAndOKKeepsIt) {
    const bool ok = Run([](TDlg_CompareClasses& ADialog) {
        EXPECT_EQ(ADialog.size(), QSize(840, 700));
        EXPECT_EQ(ADialog.minimumSize(), QSize(840, 700));
        TQuarvoCxTreeListNode* changed = Row(ADialog, QStringLiteral("F2"));
        EXPECT_NE(changed, nullptr);
        // ASSERT_NE cannot be used here, since it contains a return without a value and the lambda
        // returns int. The check is therefore an EXPECT followed by a return of its own.
        if (!changed) return int(mrCancel);
        // Checked before and after selecting the row, so that the button is seen to follow the
        // selection and not just to be enabled from the start.
        EXPECT_FALSE(ADialog.btn_Action_SyncSelected->isEnabled());
        changed->SetSelected(true);
        EXPECT_TRUE(ADialog.btn_Action_SyncSelected->isEnabled());
        ADialog.btn_Action_SyncSelected->click();
        EXPECT_TRUE(ADialog.UserAction);
        return int(mrOk);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(Contents(*Left), (QStringList{"F1=", "F2=2", "F3="}));
    // The source side must come out of the synchronisation untouched.
    EXPECT_EQ(Contents(*Right), (QStringList{"F1=", "F2=2", "F4="}));
}

// The two clicks together change everything that can differ: synchronising brings F2=2 and F4
// over, deleting removes F3. Cancel has to undo both steps, including the element that was added
// and the one that was removed.
TEST_F(CompareDialogsTest, CancelAfterSynchronizeAllRestoresTheLeftObjectCompletely) {
    // Must be taken before Run, because the dialog works on Left itself while it is open.
    const QByteArray before = StoreClassToBytes(Left.get());
    const bool ok = Run([](TDlg_CompareClasses& ADialog) {
        ADialog.btn_Action_SyncAll->click();
        ADialog.btn_Action_DeleteAll->click();
        return int(mrCancel);
    });
    EXPECT_FALSE(ok);
    // One message for two clicks, so synchronising everything asks no question of its own.
    EXPECT_EQ(Messages, 1); // the deletion was confirmed
    EXPECT_EQ(Contents(*Left), LeftBefore);
    EXPECT_EQ(StoreClassToBytes(Left.get()), before);
    // The same actions with OK: the left side equals the right one.
    Run([](TDlg_CompareClasses& ADialog) {
        ADialog.btn_Action_SyncAll->click();
        ADialog.btn_Action_DeleteAll->click();
        return int(mrOk);
    });
    // This second run starts from the object the cancelled one restored, and so also shows that it
    // can still be compared and changed. Both sides should now read F1=, F2=2, F4= in that order.
    EXPECT_EQ(Contents(*Left), Contents(*Right));
}

TEST_F(CompareDialogsTest, NothingSelectedToDeleteAsksNothingAndCancelWithoutActionKeepsTheObject) {
    // Remembers the address of the first formula. Equal contents would not reveal that an instance
    // had been replaced by an equal one, but a changed address does.
    TQ_Quarvo* first = nullptr;
    for (TQ_Object* item : *Left)
        if ((first = dynamic_cast<TQ_Quarvo*>(item))) break;
    EXPECT_FALSE(Run([](TDlg_CompareClasses& ADialog) {
        ADialog.ClassCompareView->TreeList()->clearSelection();
        // QAbstractButton::click does nothing on a disabled button, so without enabling it by hand
        // the click would not reach the code for the empty selection.
        ADialog.btn_Action_DeleteSelected->setEnabled(true); // even when clicked, an empty collection does nothing
        ADialog.btn_Action_DeleteSelected->click();
        EXPECT_FALSE(ADialog.UserAction);
        return int(mrCancel);
    }));
    // A question about deleting nothing would have gone through the message branch of Run and been
    // counted.
    EXPECT_EQ(Messages, 0);
    EXPECT_EQ(Contents(*Left), LeftBefore);
    // No copy was taken back: the objects are the same instances.
    TQ_Quarvo* firstAfter = nullptr;
    for (TQ_Object* item : *Left)
        if ((firstAfter = dynamic_cast<TQ_Quarvo*>(item))) break;
    EXPECT_EQ(first, firstAfter);
}

// Read-only blocks the actions that change the left side, while expanding and collapsing only
// affect the view and stay available.
TEST_F(CompareDialogsTest, ReadOnlyKeepsTheFourActionsDisabledWhileExpandingWorks) {
    Run(
        [](TDlg_CompareClasses& ADialog) {
            // Every row is selected first. Otherwise the buttons for the selection would be
            // disabled anyway and the check would say nothing about read-only.
            for (TQuarvoCxTreeListNode* node : ADialog.ClassCompareView->TreeList()->AllNodes())
                node->SetSelected(true);
            for (auto* button : {ADialog.btn_Action_SyncSelected, ADialog.btn_Action_SyncAll,
                                 ADialog.btn_Action_DeleteSelected, ADialog.btn_Action_DeleteAll})
                EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
            EXPECT_TRUE(ADialog.btn_Action_Expand->isEnabled());
            // Collapsing comes first, so that the expanded state checked afterwards must come from
            // the click and not from how the tree was opened.
            ADialog.btn_Action_Collapse->click();
            EXPECT_FALSE(ADialog.ClassCompareView->TreeList()->Root()->Items(0)->Expanded());
            ADialog.btn_Action_Expand->click();
            EXPECT_TRUE(ADialog.ClassCompareView->TreeList()->Root()->Items(0)->Expanded());
            return int(mrOk);
        },
        ccmpstd_All, true);
    EXPECT_EQ(Contents(*Left), LeftBefore);
}

TEST_F(CompareDialogsTest, StartViewsAboveTwoOpenAdditionalElements) {
    // The last pair casts 7, which is none of the named views, to the enumeration. The dialog is
    // expected to show it as the view for new elements, so the same button name appears twice in
    // the list.
    for (const auto& [start, name] :
         {std::pair{ccmpstd_All, "BTView_All"}, std::pair{ccmpstd_AllDiffs, "BTView_AllDiffs"},
          std::pair{ccmpstd_Diffs, "BTView_Diffs"}, std::pair{ccmpstd_New, "BTView_New"},
          std::pair{TClassCompareDisplay(7), "BTView_New"}}) {
        SCOPED_TRACE(name);
        Run(
            [&, name](TDlg_CompareClasses& ADialog) {
                // The button is looked up by its object name, so renaming it in the dialog makes
                // this return null and the check below fail.
                auto* down = ADialog.findChild<TQuarvoSpeedButton*>(QLatin1String(name));
                EXPECT_TRUE(down && down->isChecked());
                // For the value 7 the expected view differs from the start value, hence the detour
                // over the name. It is wrapped in std::string because == on two char pointers
                // would compare addresses.
                const TClassCompareDisplay expected = std::string(name) == "BTView_New" ? ccmpstd_New : start;
                EXPECT_EQ(ADialog.ClassCompareView->ClassCompareDisplay(), expected);
                return int(mrCancel);
            },
            start);
    }
}

// The dialog is built directly and not executed, so Run and its handler play no part. The order
// matters: the mode supplies the demo objects, RunComparison compares them, and only then are rows
// looked up.
TEST_F(CompareDialogsTest, HelpModeComparesTwoDemoFormulaCollections) {
    TDlg_CompareClasses dialog;
    dialog.SetHelpCtrlClassMode();
    EXPECT_EQ(dialog.LBMainTitle->Caption(), GetText(5525));
    EXPECT_EQ(dialog.minimumHeight(), 450);
    ASSERT_NE(dialog.LeftClass, nullptr);
    dialog.RunComparison();
    // The name is put together from the text table and not written out, so the lookup does not
    // depend on the wording of that text.
    TQuarvoCxTreeListNode* second = Row(dialog, GetText(6948) + QStringLiteral(" 2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CompareLeftState(second->Data()), ccmpst_SameClassPropsDifferent);
    EXPECT_EQ(dialog.ClassCompareView->CellLook(second, 1).Image, 452);
}

// Checks the comment and action as computed by ComparePropertiesLook, without opening a dialog.
// The comparison is run directly on the two collections of the fixture.
TEST_F(CompareDialogsTest, PropertiesDialogTellsTheStateAndOffersTheFittingAction) {
    auto leftResult = CreateRoot<TQClass_QuarvoCompareResult>();
    auto rightResult = CreateRoot<TQClass_QuarvoCompareResult>();
    Left->Compare_CompareClasses(Right.get(), leftResult.get(), rightResult.get());
    // Holds plain pointers into the left result tree, which must outlive the map. If two elements
    // share a name, the later one replaces the earlier.
    std::map<QString, TQ_Quarvo*> byName;
    leftResult->ProcessClass(TQ_Quarvo::Class(), [&](TQ_Quarvo* AObject) { byName[AObject->GetUserClassName()] = AObject; });
    const TComparePropertiesDlgOptions sync{TComparePropertiesDlgOption::CmpPropDlg_AllowSynchronize};
    struct Case {
        const char* Name;
        quint16 Comment;
        quint16 Action;
    };
    // The four names stand for the four states: equal (F1, no action, hence 0), different (F2),
    // left side only (F3) and right side only (F4). F4 is found although Left lacks it, because
    // the left result tree also has an entry for what is missing there.
    for (const Case& c : {Case{"F1", 1336, 0}, Case{"F2", 1340, 1318}, Case{"F3", 1362, 1346},
                          Case{"F4", 1341, 1366}}) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(byName.count(QLatin1String(c.Name)));
        const TComparePropertiesLook look = ComparePropertiesLook(byName[QLatin1String(c.Name)], sync);
        EXPECT_EQ(look.Comment, GetText(c.Comment));
        EXPECT_EQ(look.ActionText, c.Action);
        // Without the option to synchronise no action is offered, whatever the state.
        EXPECT_EQ(ComparePropertiesLook(byName[QLatin1String(c.Name)], {}).ActionText, 0);
    }
    // The option affects the comment as well: for F4 it is text 1341 with synchronising allowed
    // and text 1339 without.
    EXPECT_EQ(ComparePropertiesLook(byName["F4"], {}).Comment, GetText(1339));
}

namespace {

// Item 1: name; its children: nodes of the same class, in an order that matters.
class CmpDlgNode : public TQ_Quarvo {
    QUARVO_CLASS(CmpDlgNode, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        if (InitProperty<TQ_PropertyString>(1)) SetPVString(1, QString());
        // The node collects nodes of its own class, which lets the tests build trees of any depth
        // from this one type.
        LoadClassCollection(CmpDlgNode::Class());
    }
    void GetCollectionClassInfo(TCollectionOptions& Options) const override {
        inherited::GetCollectionClassInfo(Options);
        Options.CollectionClass = CmpDlgNode::Class();
        // Needed for the state ccmpst_DifferentItemsOrder, which the test below expects for two
        // lists with the same items in another order.
        Options.OrderImportant = true;
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    // The name serves as the identity of an item, so "a" and "b" can be paired across the two
    // sides even after they have swapped places. An empty name yields no identity.
    bool CollectionCompareItemID(QString& ID) const override {
        ID = GetPVString(1);
        return !ID.isEmpty();
    }
    // Returns the new node so that calls can be chained, each one going a level deeper.
    CmpDlgNode* Add(const QString& AName) {
        auto* node = AddClassToCollection<CmpDlgNode>();
        node->SetPVString(1, AName);
        return node;
    }
};

QUARVO_CLASS_IMPL(CmpDlgNode)

} // namespace

TEST_F(CompareDialogsTest, PropertiesDialogNamesTheMissingParentAndOffersToAssignAnOrder) {
    auto left = CreateRoot<CmpDlgNode>();
    auto right = CreateRoot<CmpDlgNode>();
    CmpDlgNode* rightList = nullptr;
    // Both sides get the same list with a and b. The right side comes last, so after the loop
    // rightList points to the list on the right, which is the one reordered below.
    for (CmpDlgNode* side : {left.get(), right.get()}) {
        rightList = side->Add(QStringLiteral("list"));
        rightList->Add(QStringLiteral("a"));
        rightList->Add(QStringLiteral("b"));
    }
    // The right list holds its items in another order (index 0 is the name), and a parent with a child that the
    // left side lacks.
    rightList->MoveItem(2, 1);
    right->Add(QStringLiteral("parent"))->Add(QStringLiteral("child"));
    auto leftResult = CreateRoot<TQClass_QuarvoCompareResult>();
    auto rightResult = CreateRoot<TQClass_QuarvoCompareResult>();
    left->Compare_CompareClasses(right.get(), leftResult.get(), rightResult.get());
    std::map<QString, TQ_Quarvo*> byName;
    leftResult->ProcessClass(TQ_Quarvo::Class(), [&](TQ_Quarvo* AObject) { byName[AObject->GetUserClassName()] = AObject; });
    const TComparePropertiesDlgOptions sync{TComparePropertiesDlgOption::CmpPropDlg_AllowSynchronize};
    // The lookups below use operator[], which would insert a null pointer for a missing name and
    // then have it dereferenced. The test stops here instead.
    ASSERT_TRUE(byName.count("list") && byName.count("child"));
    ASSERT_EQ(byName["list"]->Compare_GetCompareState(), ccmpst_DifferentItemsOrder);
    EXPECT_EQ(ComparePropertiesLook(byName["list"], sync).ActionText, 1397);
    EXPECT_EQ(ComparePropertiesLook(byName["list"], sync).Comment, GetText(1396));
    ASSERT_EQ(byName["child"]->Compare_GetCompareState(), ccmpst_MissingChildClass);
    // The comment names the parent because the child cannot be taken over alone: "parent" is
    // missing on the left as well.
    EXPECT_EQ(ComparePropertiesLook(byName["child"], sync).Comment, GetTextFmt(1343, {QStringLiteral("parent")}));
    EXPECT_EQ(ComparePropertiesLook(byName["child"], {}).Comment, GetText(1339));
    // Without a parent marked missing the name reads "?".
    auto orphan = CreateRoot<CmpDlgNode>();
    // Has to come before the compare info is accessed; the call to Compare_QuarvoCompareClear at
    // the end is its counterpart. The state is set by hand, because this node has no parent and
    // takes part in no comparison.
    orphan->Compare_QuarvoCompareNeeded();
    orphan->Compare_CompareInfo()->FCompareState = ccmpst_MissingChildClass;
    EXPECT_EQ(ComparePropertiesLook(orphan.get(), sync).Comment, GetTextFmt(1343, {QStringLiteral("?")}));
    orphan->Compare_QuarvoCompareClear();
}

// Three levels are nested here: the compare dialog, the details opened from one of its rows, and
// the action in the details, which changes the element the row stands for.
TEST_F(CompareDialogsTest, DetailsOpenThePropertiesDialogWhoseActionSynchronizesTheElement) {
    QStringList titles;
    const TExecModalHandler messages = [&](QDialog& ADialog) -> int {
        if (auto* properties = dynamic_cast<TDlg_CompareProperties*>(&ADialog)) {
            properties->show();
            titles << properties->windowTitle();
            // isHidden tells whether the button was hidden explicitly, so this checks that an
            // action is offered for the differing element.
            EXPECT_FALSE(properties->BT_Action->isHidden());
            EXPECT_EQ(properties->BT_Action->text(), GetText(1318));
            EXPECT_TRUE(properties->DifferentProperties.Count() > 0);
            // The click is expected to finish the dialog. Its own result is handed back, so the
            // compare dialog sees what a real modal run would have returned.
            properties->BT_Action->click();
            return properties->result();
        }
        return int(mrYes);
    };
    EXPECT_TRUE(Run(
        [&](TDlg_CompareClasses& ADialog) {
            // The handler is exchanged just for the click on the details. The one from Run would
            // take the properties dialog for a message, count it and answer it with mrYes without
            // pressing its button.
            const TExecModalHandler outer = ExecModalHandler;
            ExecModalHandler = messages;
            TQuarvoCxTreeListNode* changed = Row(ADialog, QStringLiteral("F2"));
            changed->SetSelected(true);
            // Emits the signal of the view directly in place of a mouse click, with the index of
            // the cell in column 1 of the F2 row.
            emit ADialog.ClassCompareView->TreeList()->clicked(
                ADialog.ClassCompareView->TreeList()->IndexOfNode(changed).siblingAtColumn(1));
            ExecModalHandler = outer;
            EXPECT_TRUE(ADialog.UserAction);
            return int(mrOk);
        },
        ccmpstd_All, true)); // read-only leaves the details with their action
    // Comparing the whole list also proves that the details were opened exactly once.
    EXPECT_EQ(titles, QStringList{GetText(1337) + QStringLiteral(": F2")});
    EXPECT_EQ(Contents(*Left), (QStringList{"F1=", "F2=2", "F3="}));
}
