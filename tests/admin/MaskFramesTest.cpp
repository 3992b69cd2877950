// The input-mask frames over the definitions of the default system library: the mask lists of object types and
// table structures ("Input forms"), a registered mask, and a mask of the library with its pages and the positions
// of its items.
#include "admin/frames/TQFRM_InputMaskRegistrationItem.h"
#include "admin/frames/TQFRM_InputMasksRef.h"
#include "admin/frames/TQFRM_Mask.h"

#include "admin/ObjectTypeEditorFixture.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeDefinitionsHolder.h"
#include "dictionaries/ui/BoundFrame.h"
#include "platform/Messages.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/PropertiesDialogRunner.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/dialogs/TQFRM_LocalizeStrings.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>
#include <utility>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The change codes that reach the owner of a frame handler, each with the object the handler names as sender.
class ChangeRecorder : public QWidget {
public:
    // Makes this widget the receiver of the handler's change messages. The message type set here
    // must be the one event() tests for, or nothing is recorded. The handler is kept by reference
    // and has to outlive the recorder, so the tests declare it first.
    explicit ChangeRecorder(TQuarvoFrameHandler& AHandler) : FHandler(AHandler) {
        FHandler.SetMsgHandler(this);
        FHandler.SetMsgIdent(QClassPropertyChangeMessage());
    }
    // Code is the message's LParam; the tests below expect 201 for an edited value. Sender points
    // to the edited object and is not owned.
    struct TChange {
        LPARAM Code;
        TQ_Quarvo* Sender;
    };
    std::vector<TChange> Changes;
    // Everything posted so far, handed over and forgotten.
    std::vector<TChange> Take() {
        // The messages are posted, so they must be delivered before the list is read. Otherwise a
        // change would turn up in the Take of the next step.
        QCoreApplication::processEvents();
        return std::exchange(Changes, {});
    }
    bool event(QEvent* E) override {
        if (E->type() != QClassPropertyChangeMessage()) return QWidget::event(E);
        // The message does not carry its sender; the handler is asked for it on delivery. Two
        // changes of different objects delivered together could therefore both show the later
        // sender, so the tests call Take after each edit. Messages of this type with another
        // WParam are swallowed without being recorded.
        if (const auto* M = static_cast<QuarvoMessageEvent*>(E); M->WParam == QFH_PropertyChanged)
            Changes.push_back({M->LParam, FHandler.FrameSenderClass()});
        return true;
    }

private:
    TQuarvoFrameHandler& FHandler;
};

class MaskFramesTest : public ObjectTypeDefinitionsTest {
protected:
    // The base class goes first, since the lookups here need the Holder. A failed ASSERT in SetUp
    // keeps the test body from running.
    void SetUp() override {
        ObjectTypeDefinitionsTest::SetUp();
        Registration = Holder->InputMaskRegistration();
        ASSERT_NE(Registration, nullptr);
        Borehole = Holder->ObjectTypeDefinitions()->ObjectTypes()->ObjectTypeByDescriptor(QStringLiteral("QVBORE"));
        ASSERT_NE(Borehole, nullptr);
    }
    TQClass_InputMaskRegistrationItem* RegisteredMask(const char* ADescriptor) const {
        return Registration->GetRegistrationItemByDescriptor(QLatin1String(ADescriptor));
    }
    // Finds a row by the end of its first column, which reads "display name (DESCRIPTOR)". The
    // opening bracket is part of the match, so a search for "MGEN" does not hit "(QVBMGEN)". Gives
    // null when no row fits.
    static TQuarvoCxTreeListNode* RowOf(const TQuarvoCxTreeList& AList, const char* ADescriptor) {
        for (TQuarvoCxTreeListNode* Row : AList.AllNodes())
            if (Row->Texts(0).endsWith(QStringLiteral("(") + QLatin1String(ADescriptor) + ")")) return Row;
        return nullptr;
    }
    // Imitates a click on the check box. The state is set before the signal goes out, so a
    // receiver that reads the row finds the new value.
    static void UserCheck(TQuarvoCxTreeList& AList, TQuarvoCxTreeListNode& ARow, bool AChecked) {
        ARow.SetChecked(AChecked);
        emit AList.NodeCheckChanged(&ARow);
    }
    // The frame of the class that the dialog shows bound to the object; none when it shows none.
    template <class F> static F* ShownFrame(const TDlg_TGProp& AForm, const TQ_Quarvo* AObject) {
        // the frames have no meta-object of their own: findChildren takes every frame
        for (QFrame* Child : AForm.findChildren<QFrame*>())
            if (auto* Frame = dynamic_cast<F*>(Child);
                Frame && Frame->isVisible() && Frame->GetPropertyClassObject() == AObject)
                return Frame;
        return nullptr;
    }
    // Runs the properties dialog over the holder with the node of the object selected; ADrive gets the dialog.
    void InDialog(TQ_Quarvo* ARoot, TQ_Quarvo* ASelected, const std::function<void(TDlg_TGProp&)>& ADrive) {
        QStringList Messages;
        int Answer = mrOk;
        bool Driven = false;
        ExecModalHandler = PropertiesDialogHandler(
            [&](TDlg_TGProp& Form) {
                // Shows that ADrive really ran; if the dialog never came up, its expectations
                // would be skipped and the test would still pass.
                Driven = true;
                ADrive(Form);
                // Reached even after a failed ASSERT in ADrive, because that leaves only the inner
                // function. Closing with cancel makes the dialog put the definitions back as they
                // were, so edits made inside do not stay.
                Form.done(mrCancel);
            },
            Messages, Answer);
        ExecutePropertiesDialog(ARoot, QString(), ASelected, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 1000, 700,
                                300, nullptr, QEvent::None);
        EXPECT_TRUE(Driven);
        // The handler was given this list to fill; a failure prints its contents.
        EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n').toStdString();
    }

    // Both point into the Holder's definitions and are not owned. After a dialog has restored the
    // definitions, read the objects from the Holder again, as the first test does.
    TQClass_InputMaskRegistration* Registration = nullptr;
    TQClass_ObjectType* Borehole = nullptr;
};

// ---- the mask lists ----

TEST_F(MaskFramesTest, TheInputFormsOfAnObjectTypeListEveryMaskCheckedFirstAndJumpToTheRegistration) {
    // This mask is expected to be in the borehole's list already; the test adds only the second
    // one.
    TQClass_InputMaskRegistrationItem* General = RegisteredMask("QVBMGEN");
    ASSERT_NE(General, nullptr);
    // a well-design mask put into the object type's list
    Registration->AddToMaskLists(QStringLiteral("QVBORE"), QStringLiteral("QVBMWEL"));
    InDialog(Holder.get(), Borehole->InputMasksRef(), [&](TDlg_TGProp& Form) {
        TQFRM_InputMasksRef* F = ShownFrame<TQFRM_InputMasksRef>(Form, Borehole->InputMasksRef());
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->InputMasksList->ColumnCaption(0), GetText(4130));
        const std::vector<TQuarvoCxTreeListNode*> Rows = F->InputMasksList->AllNodes();
        // Every registered mask gets a row, whether the object type can use it or not.
        ASSERT_EQ(int(Rows.size()), Registration->RegistrationItems()->Count());
        // the borehole's general-data mask is checked and on top; the well-design mask of its list is a kind an
        // object type cannot use: disabled, unchecked, and still in the list
        EXPECT_EQ(Rows.front()->Data(), General);
        EXPECT_EQ(Rows.front()->Texts(0), General->DisplayNameCLDefault() + QStringLiteral(" (QVBMGEN)"));
        EXPECT_TRUE(Rows.front()->Checked());
        EXPECT_EQ(Rows.front()->ImageIndex(), General->GetImageIndex());
        TQuarvoCxTreeListNode* Well = RowOf(*F->InputMasksList, "QVBMWEL");
        ASSERT_NE(Well, nullptr);
        EXPECT_FALSE(Well->Enabled());
        EXPECT_FALSE(Well->Checked());
        // Row 0 is the checked mask and stands outside the alphabetical order, so the first pair
        // compared is rows 1 and 2. The disabled well-design mask is sorted in among the unchecked
        // ones. Equal texts are allowed.
        for (size_t i = 2; i < Rows.size(); ++i) {
            EXPECT_FALSE(Rows[i]->Checked()) << i;
            EXPECT_LE(AnsiCompareText(Rows[i - 1]->Texts(0), Rows[i]->Texts(0)), 0) << i;
        }

        // a double click on a mask selects its registration item, which shows its own frame
        emit F->InputMasksList->doubleClicked(F->InputMasksList->IndexOfNode(Rows.front()));
        // Delivers whatever the double click has posted before the selection is looked at.
        QCoreApplication::processEvents();
        EXPECT_EQ(Form.ClassEditPanel->FrameHandler()->FrameSelectedClass(), General);
        EXPECT_NE(ShownFrame<TQFRM_InputMaskRegistrationItem>(Form, General), nullptr);
    });
    // the dialog gives the definitions their state back
    EXPECT_TRUE(
        Holder->InputMaskRegistration()->InputMaskListHasItem(QStringLiteral("QVBORE"), QStringLiteral("QVBMWEL")));
}

// A mask list exists only as long as it holds something: the first check creates it under the
// owner's descriptor, and removing the last mask deletes it. The new object type starts without a
// list, so both changes can be seen.
TEST_F(MaskFramesTest, CheckingCreatesTheOwnersListAndUncheckingItsLastMaskRemovesIt) {
    auto* Fresh = Holder->ObjectTypeDefinitions()->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    Fresh->SetDescriptor(QStringLiteral("TSTOT"));
    ASSERT_EQ(Registration->FindMaskList(QStringLiteral("TSTOT")), nullptr);
    auto F = Bound<TQFRM_InputMasksRef>(Fresh->InputMasksRef());
    EXPECT_EQ(F->OwnerDescriptor(), QStringLiteral("TSTOT"));
    TQuarvoCxTreeListNode* General = RowOf(*F->InputMasksList, "QVBMGEN");
    ASSERT_NE(General, nullptr);
    ASSERT_TRUE(General->Enabled());
    EXPECT_FALSE(General->Checked());

    UserCheck(*F->InputMasksList, *General, true);
    // Kept to be compared after the second binding: the same address there shows that the list was
    // neither deleted nor built again.
    const TQClass_InputMaskList* List = Registration->FindMaskList(QStringLiteral("TSTOT"));
    ASSERT_NE(List, nullptr);
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("TSTOT"), QStringLiteral("QVBMGEN")));

    // binding again (the frame handler's refresh) shows the check on top and writes nothing
    F->SetPropertyClassObject(Fresh->InputMasksRef(), nullptr);
    // Setting the object and then the edits is the pair of calls that refreshes a frame. The
    // checked mask moves to the top here, not at the moment it is checked.
    F->SetupEdits();
    EXPECT_TRUE(F->InputMasksList->Root()->Items(0)->Checked());
    EXPECT_EQ(Registration->FindMaskList(QStringLiteral("TSTOT")), List);

    // Looked up again, since the refresh may have replaced the rows and the earlier pointer must
    // not be relied on.
    General = RowOf(*F->InputMasksList, "QVBMGEN");
    UserCheck(*F->InputMasksList, *General, false);
    EXPECT_EQ(Registration->FindMaskList(QStringLiteral("TSTOT")), nullptr);
}

TEST_F(MaskFramesTest, AStructureListsTheMasksItCannotUseDisabledAndKeepsThemInItsList) {
    TQClass_TableStructure* Layers =
        Holder->ObjectTypeDefinitions()->FindDefinitionsCoreStructure(QStringLiteral("QVBLAYER"));
    ASSERT_NE(Layers, nullptr);
    // A mask a structure cannot use is put into its list on purpose. The frame must show it as
    // disabled and unchecked, and showing it must not remove it.
    Registration->AddToMaskLists(QStringLiteral("QVBLAYER"), QStringLiteral("QVBMGEN"));
    auto F = Bound<TQFRM_InputMasksRef>(Layers->InputMasksRef());
    EXPECT_EQ(F->OwnerDescriptor(), QStringLiteral("QVBLAYER"));
    TQuarvoCxTreeListNode* LayerMask = RowOf(*F->InputMasksList, "QVBMLAY");
    TQuarvoCxTreeListNode* General = RowOf(*F->InputMasksList, "QVBMGEN");
    // Both rows are needed below; a missing one would be dereferenced as null.
    ASSERT_TRUE(LayerMask && General);
    EXPECT_TRUE(LayerMask->Enabled());
    EXPECT_TRUE(LayerMask->Checked());
    EXPECT_FALSE(General->Enabled());
    EXPECT_FALSE(General->Checked());
    // An unchecked box therefore does not prove that the mask is missing from the list; for a
    // disabled row, ask the registration.
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("QVBLAYER"), QStringLiteral("QVBMGEN")));

    // a node with neither structure nor object type above it offers nothing of the program's registration
    ScopedValue<TQClass_InputMaskRegistration*> Program(QuarvoInputMaskRegistration, Registration);
    auto Loose = CreateRoot<TQClass_InputMasksRef>();
    auto G = Bound<TQFRM_InputMasksRef>(Loose.get());
    // The rows are still all there, one for each registered mask; what is missing is an owner that
    // could use them, so the loop finds each one disabled.
    EXPECT_EQ(G->InputMasksList->Root()->Count(), Registration->RegistrationItems()->Count());
    for (const TQuarvoCxTreeListNode* Row : G->InputMasksList->AllNodes()) {
        EXPECT_FALSE(Row->Enabled());
        EXPECT_FALSE(Row->Checked());
    }
}

// ---- a registered mask ----

TEST_F(MaskFramesTest, ARegisteredMaskIsEditedAtOnceAndOnlyAGeneralDataMaskMayBePrimary) {
    TQClass_InputMaskRegistrationItem* Item = RegisteredMask("QVBMGEN");
    ASSERT_NE(Item, nullptr);
    ASSERT_TRUE(Item->IsPrimaryMask());
    auto F = Bound<TQFRM_InputMaskRegistrationItem>(Item);
    EXPECT_EQ(F->lbl_Opt->text(), GetTextColon(5523));
    // Eleven mask types, indexes 0 to 10. Checking the first and the last text catches a shifted
    // list, which matters because the index is turned into the mask type.
    ASSERT_EQ(F->ddl_MaskType->count(), 11);
    EXPECT_EQ(F->ddl_MaskType->itemText(0), GetText(2142));
    EXPECT_EQ(F->ddl_MaskType->itemText(10), GetText(2857));
    EXPECT_EQ(F->tbx_DisplayName->text(), Item->DisplayNameCLDefault());
    EXPECT_EQ(F->ddl_MaskType->currentIndex(), 0);
    EXPECT_TRUE(F->cbx_IsPrimary->isChecked());
    EXPECT_TRUE(F->cbx_IsPrimary->isEnabled());

    // A descriptor holds eight characters: of the eleven typed in "QVBMGENERAL", "QVBMGENE" is
    // stored. From here on the item no longer goes by its old descriptor, so the test keeps using
    // the pointer.
    F->tbx_Desc->setText(QStringLiteral("QVBMGENERAL"));
    EXPECT_EQ(Item->Descriptor(), QStringLiteral("QVBMGENE"));
    F->tbx_DisplayName->setText(QStringLiteral("Borehole: head data"));
    EXPECT_EQ(Item->DisplayNameCLDefault(), QStringLiteral("Borehole: head data"));
    // the default library's borehole mask serves the maps module: a click takes the flag off, a second puts it back
    ASSERT_TRUE(Item->IsMapsModuleMask());
    EXPECT_TRUE(F->cbx_IsMapsModuleMask->isChecked());
    // Starts from a set flag, so the two clicks cover both directions and leave the item as it
    // was.
    F->cbx_IsMapsModuleMask->click();
    EXPECT_FALSE(Item->IsMapsModuleMask());
    F->cbx_IsMapsModuleMask->click();
    EXPECT_TRUE(Item->IsMapsModuleMask());

    // another type: the flag stays set, the box is disabled; back to general data enables it again
    F->ddl_MaskType->setCurrentIndex(5);
    // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so the test
    // sends it itself. The index is set first so that the box already shows the new choice.
    emit F->ddl_MaskType->activated(5);
    EXPECT_EQ(Item->MaskType(), TQuarvoMaskType::qmaskt_LayerData);
    // Changing the type only locks the box. The flag is kept, so going back to general data finds
    // it still set.
    EXPECT_TRUE(Item->IsPrimaryMask());
    EXPECT_FALSE(F->cbx_IsPrimary->isEnabled());
    // A second frame bound to the same item must be disabled from the start: the rule applies when
    // a frame is filled, not just when the type is changed in it.
    EXPECT_FALSE(Bound<TQFRM_InputMaskRegistrationItem>(Item)->cbx_IsPrimary->isEnabled());
    F->ddl_MaskType->setCurrentIndex(0);
    emit F->ddl_MaskType->activated(0);
    EXPECT_TRUE(F->cbx_IsPrimary->isEnabled());

    // read-only: disabled for a general-data mask too, also after the edit mode is asked again
    TQuarvoFrameHandler ReadOnly;
    ReadOnly.SetShowDisabled(true);
    TQFRM_InputMaskRegistrationItem G(nullptr);
    G.SetPropertyClassObject(Item, &ReadOnly);
    G.SetFrameEditMode(false);
    G.SetupEdits();
    EXPECT_FALSE(G.cbx_IsPrimary->isEnabled());
    // The item is a general-data mask again, so its type alone would enable the box. Switching the
    // edit mode on must not let that rule override the read-only handler.
    G.SetFrameEditMode(true);
    EXPECT_FALSE(G.cbx_IsPrimary->isEnabled());
}

// ---- masks, pages and positions ----

class MaskEditFramesTest : public MaskFramesTest {
protected:
    // Loads the library's general-data mask and makes sure it has a page and an edit item, so the
    // tests can use Page(0) and the first item's position without checking again.
    void SetUp() override {
        MaskFramesTest::SetUp();
        Mask = Registration->LoadQuarvoMask(QStringLiteral("QVBMGEN"));
        ASSERT_NE(Mask, nullptr);
        ASSERT_GT(Mask->MaskPages()->Count(), 0);
        Page = Mask->MaskPages()->Page(0);
        ASSERT_NE(Mask->FindFirstItem_Edit(), nullptr);
        Position = Mask->FindFirstItem_Edit()->Position();
        ASSERT_NE(Position, nullptr);
    }
    // Page and Position lie inside Mask's tree and are not owned. They become stale once a
    // properties dialog has restored the mask, so a test that opens one has to fetch them anew
    // from Mask.
    TQClass_Mask* Mask = nullptr;
    TQClass_MaskPage* Page = nullptr;
    TQClass_MaskItem_Position* Position = nullptr;
};

TEST_F(MaskEditFramesTest, TheMaskItsPagesAndPositionsOpenInThePropertiesDialog) {
    // The tree of a mask shows no nodes below it: each object is the dialog's root. The dialog gives the mask its
    // state back (new children) when it ends, so each case finds its object anew.
    const struct {
        std::function<TQ_Quarvo*()> Object;
        // Hides the frame class, a template argument fixed at compile time, behind one signature
        // so that a single loop can run all cases.
        std::function<bool(const TDlg_TGProp&, const TQ_Quarvo*)> Shows;
    } Cases[] = {
        {[&] { return Mask; },
         [](const TDlg_TGProp& D, const TQ_Quarvo* O) { return ShownFrame<TQFRM_Mask>(D, O) != nullptr; }},
        {[&] { return Mask->MaskPages()->Page(0); },
         [](const TDlg_TGProp& D, const TQ_Quarvo* O) { return ShownFrame<TQFRM_MaskPage>(D, O) != nullptr; }},
        {[&] { return Mask->FindFirstItem_Edit()->Position(); },
         [](const TDlg_TGProp& D, const TQ_Quarvo* O) { return ShownFrame<TQFRM_MaskItem_Position>(D, O) != nullptr; }},
    };
    for (const auto& Case : Cases) {
        // The lookup runs only now, after the dialog of the previous case has ended, and so gives
        // an object that is still alive.
        TQ_Quarvo* Object = Case.Object();
        InDialog(Object, Object, [&](TDlg_TGProp& Form) {
            EXPECT_TRUE(Case.Shows(Form, Object)) << Object->ClassName().toStdString();
        });
    }
}

// Both frames report to the same handler, so the sender is what tells a change of the mask from a
// change of the position.
TEST_F(MaskEditFramesTest, TypedValuesAreStoredWithinTheirLimitsAndReported) {
    TQuarvoFrameHandler Handler;
    ChangeRecorder Recorder(Handler);
    TQFRM_Mask MaskFrame(nullptr);
    MaskFrame.SetPropertyClassObject(Mask, &Handler);
    MaskFrame.SetupEdits();
    TQFRM_MaskItem_Position PositionFrame(nullptr);
    PositionFrame.SetPropertyClassObject(Position, &Handler);
    PositionFrame.SetupEdits();
    EXPECT_EQ(MaskFrame.EDWidth->text(), QString::number(Mask->Width()));
    EXPECT_EQ(PositionFrame.EDLeft->text(), QString::number(Position->Left()));
    // Also empties the queue, so the first case counts only its own message.
    EXPECT_TRUE(Recorder.Take().empty()) << "setting up reports nothing";

    // Mask sizes are held between 200 and 4000 and rounded: 100 gives 200, 5000 gives 4000, 612.6
    // gives 613, and an empty height gives 200. Positions are held in the signed 16-bit range:
    // 40000 gives 32767 and -40000 gives -32768. Text that is no number gives 0 for Left but 1 for
    // Width, while a height of -3 is stored as it is.
    const struct {
        QLineEdit* Edit;
        const char* Typed;
        // Reads the object and not the edit, because the limits apply to the stored value.
        std::function<QString()> Stored;
        const char* Expected;
        TQ_Quarvo* Sender;
    } Cases[] = {
        {MaskFrame.EDWidth, "100", [&] { return QString::number(Mask->Width()); }, "200", Mask},
        {MaskFrame.EDWidth, "5000", [&] { return QString::number(Mask->Width()); }, "4000", Mask},
        {MaskFrame.EDWidth, "612.6", [&] { return QString::number(Mask->Width()); }, "613", Mask},
        {MaskFrame.EDHeight, "", [&] { return QString::number(Mask->Height()); }, "200", Mask},
        {MaskFrame.EDHeight, "350", [&] { return QString::number(Mask->Height()); }, "350", Mask},
        {MaskFrame.EDCat, "  FIELD,LAB \t", [&] { return Mask->MaskCategories(); }, "FIELD,LAB", Mask},
        {PositionFrame.EDLeft, "x", [&] { return QString::number(Position->Left()); }, "0", Position},
        {PositionFrame.EDWidth, "x", [&] { return QString::number(Position->Width()); }, "1", Position},
        {PositionFrame.EDLeft, "1500", [&] { return QString::number(Position->Left()); }, "1500", Position},
        {PositionFrame.EDLeft, "40000", [&] { return QString::number(Position->Left()); }, "32767", Position},
        {PositionFrame.EDTop, "-40000", [&] { return QString::number(Position->Top()); }, "-32768", Position},
        {PositionFrame.EDTop, "1e30", [&] { return QString::number(Position->Top()); }, "32767", Position},
        {PositionFrame.EDHeight, "-3", [&] { return QString::number(Position->Height()); }, "-3", Position},
        {PositionFrame.EDHeight, "24", [&] { return QString::number(Position->Height()); }, "24", Position},
    };
    for (const auto& Case : Cases) {
        // The value is stored while typing, without Enter or a change of focus. QLineEdit signals
        // only when its text really changes, so a new case must type something the edit does not
        // already show, or no message comes.
        Case.Edit->setText(QLatin1String(Case.Typed));
        EXPECT_EQ(Case.Stored(), QLatin1String(Case.Expected)) << Case.Typed;
        const auto Changes = Recorder.Take();
        // Exactly one message for each edit, also where the value was limited or replaced:
        // correcting it must not cause a second report. It stops the test here because the lines
        // below read the first entry.
        ASSERT_EQ(Changes.size(), 1u) << Case.Typed;
        EXPECT_EQ(Changes[0].Code, LPARAM(201)) << Case.Typed;
        EXPECT_EQ(Changes[0].Sender, Case.Sender) << Case.Typed;
    }
}

TEST_F(MaskEditFramesTest, ACaptionEditedInTheSubFrameIsReportedOnlyByTheSubFrame) {
    TQuarvoFrameHandler Handler;
    ChangeRecorder Recorder(Handler);
    QWidget Window;
    Window.resize(500, 500);
    // Window owns the frame and deletes it. Handler is declared before Window, so it is still
    // there when the frame goes.
    auto* F = new TQFRM_Mask(&Window);
    F->SetPropertyClassObject(Mask, &Handler);
    F->SetupEdits();
    Window.show();
    ASSERT_EQ(F->SubFrameLoc->objectName(), QStringLiteral("SubFrameLoc"));
    // The member is reached through a more general type; the cast is needed to get at the grid.
    auto* Loc = dynamic_cast<TQFRM_LocalizeStrings*>(F->SubFrameLoc);
    ASSERT_NE(Loc, nullptr);
    // The sub-frame works on the caption's own strings object, which is why that object and not
    // the mask is the sender below.
    EXPECT_EQ(Loc->GetPropertyClassObject(), Mask->CaptionLocalizeStrings());
    EXPECT_EQ(F->LBHint->text(), GetTextColon(1408) + " 510*280\n" + GetTextColon(2877) + " 400*250");
    EXPECT_TRUE(Recorder.Take().empty());

    TQuarvoCxTableView* View = Loc->EditGrid->QuarvoRootLevelView();
    QTableView* Table = View->MainView();
    // Row 0 holds the German text, as the GetString check further down confirms.
    const QModelIndex Index = View->ViewModel()->index(0, View->ColumnByFieldName(QStringLiteral("TEXT")));
    Table->setCurrentIndex(Index);
    Table->edit(Index);
    // The cell has an editor only after edit() has opened it, so the order of these calls matters.
    auto* Editor = qobject_cast<QLineEdit*>(Table->indexWidget(Index));
    ASSERT_NE(Editor, nullptr);
    // The first key then replaces the old caption; otherwise the letters would be added to it and
    // the final comparison with "Kopf" would fail.
    Editor->selectAll();
    // the sub-frame reports each key on its own; the mask frame adds nothing
    for (const QChar Key : QStringLiteral("Kopf")) {
        QTest::keyClick(Editor, Key.toLatin1());
        const auto Changes = Recorder.Take();
        // Two messages here would mean that the mask frame had passed on the sub-frame's change as
        // its own.
        ASSERT_EQ(Changes.size(), 1u) << Key.toLatin1();
        EXPECT_EQ(Changes[0].Code, LPARAM(201));
        EXPECT_EQ(Changes[0].Sender, Mask->CaptionLocalizeStrings());
    }
    // Tab leaves the cell and finishes the editing; the text is checked in the object afterwards.
    QTest::keyClick(Editor, Qt::Key_Tab);
    EXPECT_EQ(Mask->CaptionLocalizeStrings()->GetString(TResourceLanguage::gstr_german), QStringLiteral("Kopf"));
    // Leaving the cell may or may not be reported again by the sub-frame. The test leaves that
    // open and only rules out the mask as sender.
    for (const auto& Change : Recorder.Take()) EXPECT_NE(Change.Sender, Mask);
}

TEST_F(MaskEditFramesTest, APageShowsItsHeadingInTheSubFrame) {
    auto F = Bound<TQFRM_MaskPage>(Page);
    EXPECT_EQ(F->LBCapt->text(), GetTextColon(3171));
    ASSERT_EQ(F->SubFrameLoc->objectName(), QStringLiteral("SubFrameLoc"));
    // The heading shown must belong to this page, not to the mask, which has caption strings of
    // its own.
    EXPECT_EQ(F->SubFrameLoc->GetPropertyClassObject(), Page->CaptionLocalizeStrings());
    // The sub-frame has to start at or below the label's lower edge: with the label at 10 and 20
    // high, at 30 or more.
    EXPECT_GE(F->SubFrameLoc->y(), F->LBCapt->y() + F->LBCapt->height());
}

} // namespace
