// The input-values page and the input-value frame: sub-frames by the values of a set, the stack following the
// dependence conditions, validation in set order; the frame's variation kinds, input controls and file dialog; the
// profile and parameter-group grids. No kernel configuration is loaded, so unit look-ups find nothing.
#include "admin/ChangeCodeRecorder.h"
#include "admin/frames/TQFRM_InputPropertiesValues.h"
#include "admin/frames/TQFRM_InputPropertyValue.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "document/TQClass_Graphic.h"
#include "editors/measurement/OstrelConfigFixture.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoColors.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/PropertiesDialogRunner.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QMenu>
#include <QToolButton>

namespace quarvo::test {
namespace {

using enum TInputPropertyVariationType;

// Drives the input-values page and single value frames from a set built in memory. A test fills
// Params through Define and Depend, turns the definitions into values with Prepare, fetches a
// value with ByMacro and then binds a page or a frame to it. Edits go through the frame's own
// controls and menu actions, and the checks read both the controls and the values in Set, because
// the frame writes there. Set is declared after Params and so is destroyed first, while the
// definitions its values refer to still exist. Modal dialogs are answered by ExecModalHandler,
// which a test installs before the call that opens one.
class InputValueFramesTest : public QuarvoTest {
protected:
    // A numeric definition with unit "m", two decimals and every variation kind allowed.
    TQClass_InputProperty* Define(const char* AMacro, const char* ADescription,
                                  TInputPropertyType AType = TInputPropertyType::iptp_numeric) const {
        auto* Property = Params->AddClassToCollection<TQClass_InputProperty>();
        Property->SetMacroName(QLatin1String(AMacro));
        Property->SetPVString(3, QLatin1String(ADescription));
        Property->SetPropertyType(AType);
        TQClass_InputPropertyNumeric* Numeric = Property->NumericDefinitions();
        Numeric->SetPVString(1, QStringLiteral("m"));
        Numeric->SetPVByte(2, 2);
        // Grants every numeric variation kind up front, so a test restricts a definition by taking
        // permissions away. With all six granted the menu has six items; with only 11 left it has
        // just PU_Value.
        for (int Allow : {11, 12, 13, 14, 21, 24}) Numeric->SetPVBoolean(Allow, true);
        for (int Allow : {7, 8, 9, 10}) Property->StringDefinitions()->SetPVBoolean(Allow, true);
        // Count already includes the new definition, so the first gets 1, the second 2 and so on.
        // Sorting by this key keeps the order of the Define calls, which the tests rely on when
        // they expect SubFrame0 to belong to the first macro.
        Property->SortID = Params->Count();
        return Property;
    }
    // A condition that holds hides the value, it does not show it: with "$%A$ = 1" on X, X
    // disappears when A is 1. Conditions are added before Prepare, like the definitions
    // themselves.
    static void Depend(TQClass_InputProperty* ADefinition, const char* AExpression) {
        ADefinition->Dependencies()->AddClassToCollection<TQClass_InputPropertyDependence>()->SetExpression(
            QLatin1String(AExpression));
    }
    // Fills Set from the present state of Params. Definitions, conditions and permissions are
    // therefore complete before the call, and values are fetched with ByMacro after it. A second
    // call rebuilds the set, as the embedded page test does.
    void Prepare() const { Set->PrepareFromConfig(Params.get(), nullptr, QString(), {}); }
    // Searches by macro name and not by position, so a test does not depend on the index of a
    // value. An unknown macro gives null, which the callers do not test for: a misspelled name
    // ends in a null dereference and not in a failed expectation.
    TQClass_InputPropertyValue* ByMacro(const char* AMacro) const {
        for (int i = 0; i < Set->Count(); ++i)
            if (TQClass_InputPropertyValue* Item = Set->Value(i);
                Item->PropertyDefinitions()->MacroName() == QLatin1String(AMacro))
                return Item;
        return nullptr;
    }
    // A frame bound to the value and loaded, laid out in one row.
    static std::unique_ptr<TQFRM_InputPropertyValue> FrameOn(TQClass_InputPropertyValue* AValue) {
        // The order matters: the object is bound first, SetupEdits then loads the controls from
        // it, and the alignment comes last because it places what SetupEdits has shown or hidden.
        // The label length 120 gives a label panel 130 wide, which the row layout test checks.
        auto Frame = std::make_unique<TQFRM_InputPropertyValue>(nullptr);
        Frame->SetPropertyClassObject(AValue, nullptr);
        Frame->SetupEdits();
        Frame->HorAlignInputPropertyValue(120);
        return Frame;
    }
    static std::unique_ptr<TQFRM_InputPropertiesValues> PageOn(TQClass_InputPropertiesValues* ASet) {
        auto Page = std::make_unique<TQFRM_InputPropertiesValues>(nullptr);
        // The width is fixed before the object is bound, so the sub-frames are laid out for 700
        // pixels from the start. The height is left alone because the page sets it from its stack.
        Page->resize(700, Page->height());
        Page->SetPropertyClassObject(ASet, nullptr);
        Page->SetupEdits();
        return Page;
    }
    static QStringList Names(const TQFRM_InputPropertiesValues& APage) {
        QStringList List;
        // isHidden reports an explicit hide and is false for an ordinary child of a page that was
        // never shown. isVisible would be false for every sub-frame here, as most tests never show
        // the page.
        for (const TQ3PropertyFrame* Frame : APage.SubFrames())
            if (!Frame->isHidden()) List << Frame->objectName();
        return List;
    }
    // Gives one line a record with the cells joined by a bar, as in "1.5|20", so a whole grid can
    // be compared in one expectation that also covers the number and order of rows and columns.
    static QStringList Rows(const TQClass_Table& ATable) {
        QStringList Lines;
        for (int r = 0; r < ATable.RecordCount(); ++r) {
            QStringList Cells;
            for (int f = 0; f < ATable.TableStructure()->GetFieldDefs()->Count(); ++f)
                Cells << ATable.GetRecord(r)->GetValue(f);
            Lines << Cells.join(u'|');
        }
        return Lines;
    }
    // The visible items of the variation menu, by name.
    static QStringList MenuItems(const TQFRM_InputPropertyValue& AFrame) {
        QStringList Items;
        for (const QAction* Action : AFrame.PopupVariation->actions())
            if (Action->isVisible()) Items << Action->objectName();
        return Items;
    }
    // Sends the focus-out event directly, because a widget in a window that is not shown never
    // gets the real keyboard focus and so would never lose it either.
    static void Leave(QWidget* AEdit) {
        QFocusEvent Out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(AEdit, &Out);
    }

    std::unique_ptr<TQClass_InputProperties> Params = CreateRoot<TQClass_InputProperties>();
    std::unique_ptr<TQClass_InputPropertiesValues> Set = CreateRoot<TQClass_InputPropertiesValues>();
};

// ---- the page

TEST_F(InputValueFramesTest, ThePageShowsOneSubFrameAValueNamedByItsIndexAndFollowsTheDependencies) {
    // The page tests register the property frames first. The tests further down that construct a
    // TQFRM_InputPropertyValue themselves do without it.
    RegisterProgramPropertyFrames();
    Define("A", "Alpha");
    Define("B", "Beta");
    TQClass_InputProperty* C = Define("C", "Gamma");
    TQClass_InputProperty* X = Define("X", "Depth");
    TQClass_InputProperty* P = Define("P", "Stiffness");
    // Makes P the profile value of X: 16 switches the profile on and 17 names the partner by its
    // GUID. P is then entered in X's frame and gets no sub-frame of its own.
    X->NumericDefinitions()->SetPVBoolean(16, true);
    X->NumericDefinitions()->SetPVString(17, P->PropertyGUID());
    Depend(X, "$%A$ = 1");
    Depend(C, "$%A$ = 7");
    Prepare();
    ByMacro("B")->Visible = false;
    // 2 meets neither condition, so C and X both start visible. The values have the indices A 0, B
    // 1, C 2, X 3 and P 4, which leaves the sub-frames 0, 2 and 3.
    ByMacro("A")->SetInputValue(QStringLiteral("2"));

    auto Page = PageOn(Set.get());
    ASSERT_EQ(Names(*Page), (QStringList{"SubFrame0", "SubFrame2", "SubFrame3"}))
        << "B is invisible, P the profile value of X";
    EXPECT_TRUE(Page->LBParHint->isHidden());
    // SubFrames holds only the frames that were made, so positions and names differ: position 1 is
    // SubFrame2 for C, and position 2 is SubFrame3 for X.
    TQ3PropertyFrame* Gamma = Page->SubFrames()[1];
    TQ3PropertyFrame* Depth = Page->SubFrames()[2];
    const int DepthTop = Depth->y();
    const int Height = Page->height();
    EXPECT_EQ(Page->SubFrames()[0]->y(), 10);
    // The stack starts at 10 and ends 5 below the last visible frame. The height is noted here to
    // prove later that hiding and showing leads back to the same layout.
    EXPECT_EQ(Height, DepthTop + Depth->height() + 5);

    // typing 1 into A hides X (and with it its profile value P); typing 2 brings it back at its place
    auto* A = dynamic_cast<TQFRM_InputPropertyValue*>(Page->SubFrames()[0]);
    ASSERT_NE(A, nullptr);
    A->IPVInputNumericValue->setText(QStringLiteral("1"));
    EXPECT_EQ(Names(*Page), (QStringList{"SubFrame0", "SubFrame2"}));
    // P has no condition of its own. It takes the state of X, since there is no place left to
    // enter it once X is hidden.
    EXPECT_TRUE(ByMacro("P")->DependenceUnvisible);
    EXPECT_EQ(Page->height(), Gamma->y() + Gamma->height() + 5) << "the gap is closed";
    A->IPVInputNumericValue->setText(QStringLiteral("7"));
    // 7 hides C and no longer hides X, so one keystroke changes both frames. X then stands
    // directly below A.
    EXPECT_EQ(Names(*Page), (QStringList{"SubFrame0", "SubFrame3"}));
    EXPECT_EQ(Depth->y(), Gamma->y()) << "X moves up into C's place";
    A->IPVInputNumericValue->setText(QStringLiteral("2"));
    EXPECT_EQ(Names(*Page), (QStringList{"SubFrame0", "SubFrame2", "SubFrame3"}));
    // The same pointer at the same position shows that a hidden sub-frame is kept and shown again.
    // Pointers held to a sub-frame thus survive a change of the conditions.
    EXPECT_EQ(Page->SubFrames()[2], Depth) << "no new sub-frame";
    EXPECT_EQ(Depth->y(), DepthTop);
    EXPECT_EQ(Page->height(), Height);
    EXPECT_EQ(Page->SubFrames().size(), 3u);
}

TEST_F(InputValueFramesTest, ThePageValidatesTheVisibleValuesInOrderAndReportsOnlyTheFirstInvalid) {
    RegisterProgramPropertyFrames();
    Define("A", "Alpha");
    TQClass_InputProperty* B = Define("B", "Beta", TInputPropertyType::iptp_text);
    Define("C", "Gamma", TInputPropertyType::iptp_text);
    Depend(B, "$%A$ = 1");
    Prepare();
    // An empty text is invalid for both B and C. With two invalid values the test can tell whether
    // the page stops at the first one or reports each.
    for (const char* Text : {"B", "C"}) ByMacro(Text)->SetInputValue(QString());
    QStringList Messages;
    // The handler stands in for the user: it records the message and answers OK, so FrameIsValid
    // returns without waiting for input.
    ExecModalHandler = [&](QDialog& D) {
        Messages << MessageRecord(D);
        return int(mrOk);
    };
    auto Page = PageOn(Set.get());
    EXPECT_FALSE(Page->FrameIsValid(true));
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Messages[0],
              (GetText(2787) + u'|' + ByMacro("B")->GetDisplayName() + QStringLiteral(": ") + GetText(5908)));

    ByMacro("A")->SetInputValue(QStringLiteral("1"));
    // The value is set behind the page's back, so nothing triggers the update that an edit in the
    // sub-frame would. First the conditions are evaluated, then the page lays out its frames by
    // the result; without the first step the relayout would still see B as visible.
    Set->CheckDependencies();
    Page->RelayoutSubFrames();
    Messages.clear();
    EXPECT_FALSE(Page->FrameIsValid(true)) << "the hidden B is skipped, C is reported";
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].contains(ByMacro("C")->GetDisplayName())) << Messages[0];
    ByMacro("C")->SetInputValue(QStringLiteral("sand"));
    // B is still empty at this point. The page is valid only because hidden values take no part in
    // the validation.
    EXPECT_TRUE(Page->FrameIsValid(true));
}

TEST_F(InputValueFramesTest, ASetWithoutEditableValuesShowsTheHintInFull) {
    RegisterProgramPropertyFrames();
    Define("A", "Alpha");
    Prepare();
    ByMacro("A")->Visible = false;
    auto Empty = CreateRoot<TQClass_InputPropertiesValues>();
    // Covers both ways to have nothing to edit: a set whose only value is invisible, and a set
    // with no values at all. The page must look the same in both.
    for (TQClass_InputPropertiesValues* Shown : {Set.get(), Empty.get()}) {
        TQFRM_InputPropertiesValues Page(nullptr);
        Page.SetPropertyClassObject(Shown, nullptr);
        Page.SetupEdits();
        Page.show();
        // The event queue is run before the geometry is read, so that layout work posted by
        // showing the page has been done. The hint's height is then compared with what its text
        // needs at the width it really got.
        QCoreApplication::processEvents();
        EXPECT_TRUE(Page.SubFrames().empty());
        EXPECT_EQ(Page.LBParHint->text(), GetText(2251));
        EXPECT_FALSE(Page.LBParHint->isHidden());
        EXPECT_EQ(Page.height(), 47);
        const QRect Hint = Page.LBParHint->geometry();
        EXPECT_GE(Hint.height(), Page.LBParHint->heightForWidth(Hint.width())) << "every line of the hint shows";
        EXPECT_LE(Hint.bottom(), Page.FramePanel->height());
    }
}

TEST_F(InputValueFramesTest, AnEmbeddedPageHandsEveryChangeToItsOwnerWithTheSubFrameAsSender) {
    RegisterProgramPropertyFrames();
    Define("A", "Alpha");
    Define("B", "Beta");
    Prepare();
    // The owner frame lives on the stack and the panel and page are its Qt children, so they go
    // with it and the raw pointers need no delete.
    TQ3PropertyFrame Owner(nullptr);
    auto* Panel = new TQuarvoPanel(&Owner);
    Panel->setObjectName(QStringLiteral("pan_Props"));
    auto* Page = dynamic_cast<TQFRM_InputPropertiesValues*>(CreateLinkedSubFrame(
        TQFRM_InputPropertiesValues::Class(), Panel, QStringLiteral("SubFrameProps"), 0, 0, &Owner));
    ASSERT_NE(Page, nullptr);
    std::vector<TQ3PropertyFrame*> Senders;
    // The callback is installed before the object is bound. The later count of exactly one sender
    // therefore also proves that binding, loading and aligning report no change.
    Page->FValueChangeNotify = [&](TQ3PropertyFrame* Sender) { Senders.push_back(Sender); };
    Page->SetPropertyClassObject(Set.get(), nullptr);
    Page->SetupEdits();
    // The alignment is handed on to the sub-frames and the resulting width is returned, so an
    // owner can size itself by it. Page and sub-frame end up equally wide.
    const int Width = Page->HorAlignInputPropertyValue(150);
    EXPECT_EQ(Width, Page->width());
    EXPECT_EQ(Width, Page->SubFrames()[0]->width());
    EXPECT_EQ(Page->IPVLabelLength(), 150);
    EXPECT_EQ(Panel->height(), Page->height()) << "the owner's panel takes the page's height";

    auto* B = dynamic_cast<TQFRM_InputPropertyValue*>(Page->SubFrames()[1]);
    // One setText gives one notification, and its sender is the sub-frame and not the page, so the
    // owner can tell which value changed. The definition has two decimals, so 3.456 is stored as
    // 3.46.
    B->IPVInputNumericValue->setText(QStringLiteral("3.456"));
    ASSERT_EQ(Senders.size(), 1u);
    EXPECT_EQ(Senders[0], B);
    EXPECT_EQ(ByMacro("B")->InputValue(), QStringLiteral("3.46"));

    // an owner that rebuilds its set clears the page and binds it again
    Page->Clear();
    EXPECT_TRUE(Page->SubFrames().empty());
    // The search asks for QFrame and narrows by dynamic_cast, which does not depend on the frame
    // class having its own meta-object. No events are processed in between, so a deletion merely
    // deferred to the event loop would be noticed here.
    for (QFrame* Child : Page->findChildren<QFrame*>())
        EXPECT_EQ(dynamic_cast<TQFRM_InputPropertyValue*>(Child), nullptr) << "Clear frees the sub-frames";
    Prepare();
    Page->SetPropertyClassObject(Set.get(), nullptr);
    Page->SetupEdits();
    EXPECT_EQ(Names(*Page), (QStringList{"SubFrame0", "SubFrame1"}));
    EXPECT_EQ(Page->SubFrames()[0]->GetPropertyClassObject(), Set->Value(0));
}

TEST_F(InputValueFramesTest, TheGenericPropertiesDialogShowsASetOnItsPage) {
    RegisterProgramPropertyFrames();
    Define("A", "Alpha");
    Define("B", "Beta");
    Define("C", "Gamma");
    Prepare();
    ByMacro("B")->Visible = false;
    QStringList Messages;
    int Answer = 1;
    QStringList Shown;
    // The page exists only while the dialog runs, so its sub-frame names are copied inside the
    // handler, which then closes the dialog with Cancel. The names are appended for every page
    // found, so a second page in the dialog would make the comparison below fail.
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& Form) {
            for (QFrame* Child : Form.findChildren<QFrame*>())
                if (auto* Page = dynamic_cast<TQFRM_InputPropertiesValues*>(Child)) Shown << Names(*Page);
            Form.done(mrCancel);
        },
        Messages, Answer);
    ExecutePropertiesDialog(Set.get(), QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 900, 600, 300,
                            nullptr, QEvent::None);
    EXPECT_EQ(Shown, (QStringList{"SubFrame0", "SubFrame2"}));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'\n');
}

TEST_F(InputValueFramesTest, InsideAGraphicDocumentEveryValueKeepsItsTwoRows) {
    RegisterProgramPropertyFrames();
    Define("A", "Alpha");
    Define("B", "Beta");
    Prepare();
    auto Graphic = CreateRoot<TQClass_Graphic>();
    // The parent decides the layout: under a graphic each frame takes two rows of 32, the label
    // above and the input below, without the variation and unit panels. The parent is set before
    // the page is built, because the frames are laid out then.
    Set->ParentQuarvo = Graphic.get();
    auto Page = PageOn(Set.get());
    ASSERT_EQ(Page->SubFrames().size(), 2u);
    for (TQ3PropertyFrame* Frame : Page->SubFrames()) {
        auto* ValueFrame = dynamic_cast<TQFRM_InputPropertyValue*>(Frame);
        EXPECT_EQ(Frame->height(), 64);
        EXPECT_TRUE(ValueFrame->PNVariation->isHidden());
        EXPECT_TRUE(ValueFrame->PNUnit->isHidden());
        EXPECT_EQ(ValueFrame->PNIPVNumericValue->y(), 32) << "the input below the label";
    }
    // The first frame starts at 10 and is 64 high, so the second starts at 74.
    EXPECT_EQ(Page->SubFrames()[1]->y(), 10 + 64);
    // Set belongs to the fixture and outlives the local Graphic. Without the reset it would keep a
    // pointer to a destroyed parent.
    Set->ParentQuarvo = nullptr;
}

// ---- the frame

TEST_F(InputValueFramesTest, TheVariationMenuOffersTheAllowedKindsAndTheirSwitchesFollowTheRules) {
    TQClass_InputProperty* Only = Define("O", "Only constant");
    // Takes away every kind but 11, which leaves a single menu item. With nothing to choose from,
    // the variation button is disabled.
    for (int Allow : {12, 13, 14, 21, 24}) Only->NumericDefinitions()->SetPVBoolean(Allow, false);
    Define("N", "Number");
    TQClass_InputProperty* Uncounted = Define("U", "Uncounted");
    Uncounted->NumericDefinitions()->SetPVBoolean(22, true);
    TQClass_InputProperty* Text = Define("T", "Soil", TInputPropertyType::iptp_text);
    Text->StringDefinitions()->SetPropertyType(TInpPropTp::tipt_Simple);
    Define("F", "File", TInputPropertyType::iptp_filename);
    Prepare();

    auto Frame = FrameOn(ByMacro("O"));
    EXPECT_FALSE(Frame->btn_Variation->isEnabled());
    EXPECT_EQ(MenuItems(*Frame), QStringList{"PU_Value"});
    EXPECT_FALSE(FrameOn(ByMacro("F"))->btn_Variation->isEnabled());
    EXPECT_TRUE(FrameOn(ByMacro("F"))->PNVariation->isHidden()) << "a file name shows no variation button";
    EXPECT_TRUE(FrameOn(ByMacro("F"))->PNGID->isHidden());

    // a numeric value: "Values" and "Range" switch GID on, "Constant" takes the spin's number and switches it off
    TQClass_InputPropertyValue* N = ByMacro("N");
    Frame = FrameOn(N);
    EXPECT_TRUE(Frame->btn_Variation->isEnabled());
    EXPECT_EQ(MenuItems(*Frame).size(), 6);
    Frame->IPVInputNumericValue->setText(QStringLiteral("4.5"));
    // The menu action is triggered as by a click, so the value, the button text, the GID switch
    // and the visible input panel all change in one step.
    Frame->PU_List->trigger();
    EXPECT_EQ(N->VariationType(), ipnt_list);
    EXPECT_EQ(Frame->btn_Variation->text(), GetText(4216));
    EXPECT_TRUE(N->UseInAnalysisName());
    EXPECT_TRUE(Frame->CBGID->isChecked());
    EXPECT_FALSE(Frame->PNIPVEditNumericList->isHidden());
    // Written to the value and not to the field, so list and spin now hold different numbers.
    // Going back to a constant must give 4.50 from the spin; a 9 would show that the list was
    // used.
    N->SetInputValueList(QStringLiteral("9,8"));
    Frame->PU_Value->trigger();
    EXPECT_EQ(N->InputValue(), QStringLiteral("4.50")) << "the number of the spin, not the list's first entry";
    EXPECT_FALSE(N->UseInAnalysisName());
    Frame->PU_Increment->trigger();
    EXPECT_TRUE(N->UseInAnalysisName());
    EXPECT_FALSE(Frame->PNIPVIncrement->isHidden());
    Frame->PU_Statistic->trigger();
    for (QWidget* Panel :
         {Frame->PNIPVNumericValue, Frame->PNIPVIncrement, Frame->PNIPVPickupValue, Frame->PNIPVEditText,
          Frame->PNIPVPickupList, Frame->PNIPVEditNumericList, Frame->PNIPVFilename})
        EXPECT_TRUE(Panel->isHidden()) << "a statistic has no input control: " << Panel->objectName();
    // "No value" clears the stored value but still shows the text panel: empty, disabled and in
    // the button face colour, so that it reads as not enterable.
    Frame->PU_NoValue->trigger();
    EXPECT_EQ(N->InputValue(), QString());
    EXPECT_FALSE(Frame->PNIPVEditText->isHidden());
    EXPECT_FALSE(Frame->IPVInputEditText->isEnabled());
    EXPECT_TRUE(Frame->IPVInputEditText->text().isEmpty());
    EXPECT_EQ(Frame->IPVInputEditText->palette().color(QPalette::Base), TColorToQColor(clBtnFace));

    Frame = FrameOn(ByMacro("U"));
    // The same action switched GID on for N. Here permission 22 is set, and the switch stays off.
    Frame->PU_List->trigger();
    EXPECT_FALSE(ByMacro("U")->UseInAnalysisName()) << "a value that does not count its variations";

    // a text value: "Constant" takes the first entry of the list
    TQClass_InputPropertyValue* T = ByMacro("T");
    T->SetVariationType(ipnt_list);
    T->SetInputValueList(QStringLiteral("clay,sand"));
    Frame = FrameOn(T);
    EXPECT_FALSE(Frame->PNIPVPickupList->isHidden());
    // A text has no spin to take a value from, so the first list entry is used and "clay,sand"
    // becomes "clay". The numeric value above behaves differently on purpose of the same action.
    Frame->PU_Value->trigger();
    EXPECT_EQ(T->InputValue(), QStringLiteral("clay"));
    EXPECT_FALSE(Frame->PNIPVEditText->isHidden());
    EXPECT_EQ(Frame->IPVInputEditText->text(), QStringLiteral("clay")) << "the field shows the value it now holds";
}

TEST_F(InputValueFramesTest, ANumberListIsStoredRoundedAndShownSoWhenTheFieldIsLeft) {
    Define("N", "Number");
    Prepare();
    TQClass_InputPropertyValue* N = ByMacro("N");
    N->SetVariationType(ipnt_list);
    auto Frame = FrameOn(N);
    std::vector<TQ3PropertyFrame*> Senders;
    Frame->FValueChangeNotify = [&](TQ3PropertyFrame* Sender) { Senders.push_back(Sender); };
    // Stored and shown text differ while typing: the value gets each number rounded to two
    // decimals, the field keeps what was typed. Rewriting the field at once would move the cursor
    // under the user's hands.
    Frame->IPVInputNumericList->setText(QStringLiteral("1.234,2"));
    EXPECT_EQ(N->InputValueList(), QStringLiteral("1.23,2.00"));
    EXPECT_TRUE(N->CheckWarning);
    EXPECT_EQ(Frame->IPVInputNumericList->text(), QStringLiteral("1.234,2")) << "the typed text stays while typing";
    // Leaving the field replaces its text by the stored list. That rewrite must not count as an
    // edit, so the sender list still holds the single entry from setText.
    Leave(Frame->IPVInputNumericList);
    EXPECT_EQ(Frame->IPVInputNumericList->text(), QStringLiteral("1.23,2.00"));
    EXPECT_EQ(Senders, std::vector<TQ3PropertyFrame*>{Frame.get()}) << "leaving changes nothing";
}

TEST_F(InputValueFramesTest, TheFileButtonOpensTheDialogOfTheFilesDirection) {
    TQClass_InputProperty* Out = Define("O", "Result file", TInputPropertyType::iptp_filename);
    Out->FileNameDefinitions()->SetFileType(TInputPropertyFileType::ipfnt_Out);
    TQClass_InputProperty* In = Define("I", "Input file", TInputPropertyType::iptp_filename);
    In->FileNameDefinitions()->SetFileType(TInputPropertyFileType::ipfnt_In);
    In->FileNameDefinitions()->SetPVString(2, QStringLiteral("Tables (*.csv)"));
    Prepare();
    const struct {
        const char* Macro;
        QFileDialog::AcceptMode Mode;
        const char* Filter;
    } Cases[] = {{"O", QFileDialog::AcceptSave, "*.*"}, {"I", QFileDialog::AcceptOpen, "Tables (*.csv)"}};
    for (const auto& Case : Cases) {
        auto Frame = FrameOn(ByMacro(Case.Macro));
        EXPECT_FALSE(Frame->PNIPVFilename->isHidden());
        // Value-initialised, the mode equals AcceptOpen, so for "I" the mode check would pass even
        // if no dialog had opened. The filter and file name checks below are what prove that one
        // did.
        QFileDialog::AcceptMode Mode{};
        QStringList Filters;
        ExecModalHandler = [&](QDialog& D) {
            auto* Dialog = qobject_cast<QFileDialog*>(&D);
            if (!Dialog) return int(mrCancel);
            Mode = Dialog->acceptMode();
            Filters = Dialog->nameFilters();
            Dialog->selectFile(QDir::temp().filePath(QStringLiteral("run.csv")));
            // The handler returns the result code and does not call accept(), so the dialog's own
            // check for an existing file is not run and run.csv need not be on disk.
            return int(QDialog::Accepted);
        };
        Frame->FilenameButtonClick();
        EXPECT_EQ(Mode, Case.Mode) << Case.Macro;
        // Compares at most six characters of the filter: "*.*" in full for O, which defines no
        // filter, and "Tables" for I.
        EXPECT_TRUE(Filters.join(u';').contains(QLatin1String(Case.Filter).left(6))) << Filters.join(u';');
        EXPECT_TRUE(ByMacro(Case.Macro)->InputValue().endsWith(QStringLiteral("run.csv")))
            << ByMacro(Case.Macro)->InputValue();
    }
}

TEST_F(InputValueFramesTest, TheRowLayoutPlacesTheInputAfterTheVariationButton) {
    Define("N", "Number");
    Prepare();
    auto Frame = FrameOn(ByMacro("N"));
    EXPECT_EQ(Frame->PNIPVLabel->width(), 130);
    // The input starts after the label panel, the variation button and a gap of 5. The numeric
    // panel of 370 and the GID panel of 60 follow without a gap, and the alignment returns the
    // right edge of the last one.
    EXPECT_EQ(Frame->IPVInputStartLeft(), 130 + Frame->btn_Variation->width() + 5);
    EXPECT_EQ(Frame->PNIPVNumericValue->geometry(), QRect(Frame->IPVInputStartLeft(), 0, 370, 32));
    EXPECT_FALSE(Frame->PNGID->isHidden());
    EXPECT_EQ(Frame->PNGID->geometry(), QRect(Frame->IPVInputStartLeft() + 370, 0, 60, 32));
    EXPECT_EQ(Frame->HorAlignInputPropertyValue(120), Frame->IPVInputStartLeft() + 370 + 60);
    EXPECT_EQ(Frame->height(), 32);
    // The width is the widest unit text plus 20. With no units to show only the 20 remain.
    EXPECT_EQ(Frame->btn_Unit->width(), 20) << "no kernel units";
}

TEST_F(InputValueFramesTest, EveryEditReportsBothChangeCodesAndTheChosenPickupItemOfAText) {
    TQClass_InputProperty* Soil = Define("S", "Soil", TInputPropertyType::iptp_text);
    Soil->StringDefinitions()->SetPVString(1, QStringLiteral("clay\nsand"));
    Define("N", "Number");
    Prepare();
    CodeRecorder Recorder;
    TQuarvoFrameHandler Handler;
    Handler.SetMsgHandler(&Recorder);
    Handler.SetMsgIdent(QClassPropertyChangeMessage());
    const struct {
        const char* Macro;
        // Takes the frame by reference, so each case can edit through the control that fits its
        // kind: the pickup list for the text, the spin for the number.
        std::function<void(TQFRM_InputPropertyValue&)> Edit;
        const char* Stored;
        const char* Item; // the item the value's event gets; null: none
    } Cases[] = {
        {"S", [](auto& F) { F.IPVPickupValue->setCurrentIndex(F.IPVPickupValue->findText(QStringLiteral("sand"))); },
         "sand", "sand"},
        {"N", [](auto& F) { F.IPVInputNumericValue->setText(QStringLiteral("2")); }, "2.00", nullptr},
    };
    for (const auto& Case : Cases) {
        TQClass_InputPropertyValue* Value = ByMacro(Case.Macro);
        QStringList Items;
        // Selected is the pickup item behind the new value, or null when the value was typed. Null
        // is recorded as "-", so a missing item and a missing call give different lists.
        Value->OnPropertyValueChange = [&](TQ_Quarvo* Sender, TQ_Quarvo* Selected) {
            EXPECT_EQ(Sender, Value);
            Items << (Selected ? Selected->GetUserClassName() : QStringLiteral("-"));
        };
        TQFRM_InputPropertyValue Frame(nullptr);
        Frame.SetPropertyClassObject(Value, &Handler);
        Frame.SetupEdits();
        // Binding and loading may have sent codes already. Clearing the recorder here leaves only
        // those of the edit, which are expected as exactly two pairs in this order for both kinds.
        Recorder.Codes.clear();
        Case.Edit(Frame);
        QCoreApplication::processEvents();
        EXPECT_EQ(Value->InputValue(), QLatin1String(Case.Stored)) << Case.Macro;
        EXPECT_EQ(Items, QStringList{Case.Item ? QLatin1String(Case.Item) : QStringLiteral("-")}) << Case.Macro;
        EXPECT_EQ(Recorder.Codes, (std::vector<std::pair<WPARAM, LPARAM>>{{100, 203}, {100, 296}})) << Case.Macro;
        // The callback refers to Items, which ends with this pass of the loop, while the value
        // lives on in the fixture. It is removed before the reference becomes invalid.
        Value->OnPropertyValueChange = nullptr;
    }
}

// With a kernel configuration of the units kN and MN.
class InputValueUnitsTest : public OstrelConfigTest {};

TEST_F(InputValueUnitsTest, AnotherUnitRereadsDecimalsLimitsStepAndEnumeration) {
    auto Params = CreateRoot<TQClass_InputProperties>();
    auto* Load = Params->AddClassToCollection<TQClass_InputProperty>();
    Load->SetMacroName(QStringLiteral("F"));
    Load->SetPVString(3, QStringLiteral("Load"));
    // Load has one default numeric definition and a collection of further ones, each tied to a
    // unit by the GUID in 19. The two differ in decimals, step and enumeration, so a setting left
    // over from the other unit shows up.
    TQClass_InputPropertyNumeric* InKN = Load->NumericDefinitions();
    InKN->SetPVString(19, U1->GUID());
    InKN->SetPVByte(2, 1);
    InKN->SetPVReal(8, 10);
    InKN->SetPVBoolean(11, true);
    auto* InMN = Load->NumericsDefinitions()->AddClassToCollection<TQClass_InputPropertyNumeric>();
    InMN->SetPVString(19, U2->GUID());
    InMN->SetPVByte(2, 3);
    InMN->SetPVReal(8, 0.01);
    InMN->SetPVString(9, QStringLiteral("0.100\n0.200"));
    InMN->SetPVBoolean(11, true);
    auto Set = CreateRoot<TQClass_InputPropertiesValues>();
    Set->PrepareFromConfig(Params.get(), nullptr, QString(), {});
    TQClass_InputPropertyValue* Value = Set->Value(0);
    // A new value starts with the unit of the default definition, not with one from the further
    // collection.
    ASSERT_EQ(Value->OstrelUnitGUID(), U1->GUID());

    TQFRM_InputPropertyValue Frame(nullptr);
    Frame.SetPropertyClassObject(Value, nullptr);
    Frame.SetupEdits();
    // The button is as wide as the widest of its unit texts plus 20, so its width need not change
    // when another unit is chosen.
    EXPECT_EQ(Frame.btn_Unit->width(), std::max(Frame.fontMetrics().horizontalAdvance(QStringLiteral("[kN]")),
                                                Frame.fontMetrics().horizontalAdvance(QStringLiteral("[MN]"))) +
                                           20);
    EXPECT_EQ(Frame.btn_Unit->text(), QStringLiteral("[kN]"));
    QStringList Units;
    for (const QAction* Action : Frame.PopupUnit->actions()) Units << Action->objectName() + u'=' + Action->text();
    ASSERT_EQ(Units, (QStringList{"PMU1=kN", "PMU2=MN"}));
    EXPECT_EQ(Frame.IPVInputNumericValue->FloatDecimals(), 1);
    EXPECT_FALSE(Frame.PNIPVNumericValue->isHidden());

    // Choosing MN switches to the definition of that unit. It has an enumeration of two entries,
    // so the spin gives way to the pickup list.
    Frame.PopupUnit->actions()[1]->trigger();
    EXPECT_EQ(Value->OstrelUnitGUID(), U2->GUID());
    EXPECT_EQ(Frame.btn_Unit->text(), QStringLiteral("[MN]"));
    EXPECT_EQ(Frame.IPVLabel->text(), Value->GetDisplayName() + u':');
    EXPECT_TRUE(Frame.PNIPVNumericValue->isHidden()) << "the unit MN has an enumeration";
    EXPECT_FALSE(Frame.PNIPVPickupValue->isHidden());
    EXPECT_EQ(Frame.IPVPickupValue->count(), 2);
    Frame.PopupUnit->actions()[0]->trigger();
    EXPECT_FALSE(Frame.PNIPVNumericValue->isHidden());
    // The step is 10 again and not the 0.01 of MN, so the way back rereads the definition as well
    // and does not merely show the spin again.
    EXPECT_DOUBLE_EQ(Frame.IPVInputNumericValue->Increment(), 10);
}

// ---- the grids

TEST_F(InputValueFramesTest, TheProfileGridHasARowADepthAndWritesTheProfileValue) {
    TQClass_InputProperty* X = Define("X", "Depth");
    TQClass_InputProperty* P = Define("P", "Stiffness");
    X->NumericDefinitions()->SetPVBoolean(16, true);
    X->NumericDefinitions()->SetPVString(17, P->PropertyGUID());
    TQClass_InputProperty* Lonely = Define("L", "Lonely");
    Lonely->NumericDefinitions()->SetPVBoolean(16, true);
    // No definition has this GUID, so L asks for a profile whose partner cannot be found. The end
    // of the test shows what its grid looks like then.
    Lonely->NumericDefinitions()->SetPVString(17, QStringLiteral("{missing}"));
    Prepare();
    TQClass_InputPropertyValue* XV = ByMacro("X");
    TQClass_InputPropertyValue* PV = ByMacro("P");
    const struct {
        const char* Name;
        TInputPropertyVariationType Kind;
        const char* List;
        double Start, End, Step;
        int Rows;
        const char* Profile; // P's list afterwards; null: not looked at
    } Cases[] = {
        {"list", ipnt_list, "0,1.5,3", 0, 0, 0, 3, "10.00,20.00,0.00"},
        {"range by 2", ipnt_increment, "", 0, 10, 2, 6, nullptr},
        {"range of a thousand", ipnt_increment, "", 0, 1000, 1, 52, nullptr},
        {"constant", ipnt_constant, "", 0, 0, 0, 0, ""},
    };
    for (const auto& Case : Cases) {
        XV->SetVariationType(Case.Kind);
        XV->SetInputValueList(QLatin1String(Case.List));
        XV->SetIncrementStart(Case.Start), XV->SetIncrementEnd(Case.End), XV->SetIncrement(Case.Step);
        // P is filled again for each case, because building the frame already writes P's list to
        // match the rows. Merely opening a frame can thus change the profile value.
        PV->SetInputValueList(QStringLiteral("10,20"));
        auto Frame = FrameOn(XV);
        ASSERT_NE(Frame->ProfileInputTable, nullptr) << Case.Name;
        EXPECT_FALSE(Frame->PNProfileGrid->isHidden());
        EXPECT_EQ(Frame->ProfileInputTable->RecordCount(), Case.Rows) << Case.Name;
        if (Case.Profile) {
            EXPECT_EQ(PV->InputValueList(), QLatin1String(Case.Profile)) << Case.Name;
        }
        EXPECT_EQ(PV->VariationType(), ipnt_list) << Case.Name;
        EXPECT_EQ(Frame->height(), 32 + 95) << Case.Name;
    }
    XV->SetVariationType(ipnt_list);
    XV->SetInputValueList(QStringLiteral("0,1.5,3"));
    PV->SetInputValueList(QStringLiteral("10,20"));
    auto Frame = FrameOn(XV);
    // The cells show the plain numbers, while the lists written back to P carry the decimals of
    // the definition: 10 in the grid, 10.00 in the value.
    EXPECT_EQ(Rows(*Frame->ProfileInputTable), (QStringList{"0|10", "1.5|20", "3|0"}));
    const TQClass_FieldDefs* Fields = Frame->ProfileInputTable->TableStructure()->GetFieldDefs();
    EXPECT_EQ(Fields->FieldDef(0)->Field_Long(), XV->GetDisplayName());
    EXPECT_EQ(Fields->FieldDef(1)->Field_Long(), PV->GetDisplayName());
    EXPECT_FALSE(Fields->FieldDef(1)->IsReadOnly());

    // a cell typed in the grid reaches P; the list typed for X rebuilds the rows at once
    Frame->ProfileInputTable->GetRecord(2)->SetValueReal(1, 30.004);
    // The record was changed directly, so the test calls the handler that passes the grid on to
    // the value. 30.004 is rounded to 30.00 on the way.
    Frame->ProfileGrid_OnFieldContentChanged();
    EXPECT_EQ(PV->InputValueList(), QStringLiteral("10.00,20.00,30.00"));
    // With one depth fewer, the third row goes and P's third number with it. The 30.00 is not kept
    // for a later, longer list.
    Frame->IPVInputNumericList->setText(QStringLiteral("0,1.5"));
    EXPECT_EQ(Frame->ProfileInputTable->RecordCount(), 2);
    EXPECT_EQ(PV->InputValueList(), QStringLiteral("10.00,20.00"));
    Frame->PU_NoValue->trigger();
    // P follows X to "no value" and back to the list, so the two never disagree on whether there
    // is something to enter.
    EXPECT_EQ(PV->VariationType(), ipnt_novalue);
    EXPECT_FALSE(Frame->ProfileInputTable->TableStructure()->GetFieldDefs()->FieldDef(1)->IsReadOnly())
        << "the read-only flag of the first creation stays";
    Frame->PU_List->trigger();
    EXPECT_EQ(PV->VariationType(), ipnt_list);

    // without its profile value: two decimals, no long name, an empty grid
    TQClass_InputPropertyValue* L = ByMacro("L");
    L->SetVariationType(ipnt_list);
    L->SetInputValueList(QStringLiteral("1,2"));
    Frame = FrameOn(L);
    ASSERT_NE(Frame->ProfileInputTable, nullptr);
    // L has two depths, yet there are no rows, since there is no partner to hold the numbers. The
    // grid itself still exists, with its value column at default settings.
    EXPECT_EQ(Frame->ProfileInputTable->RecordCount(), 0);
    const TQClass_FieldDef* Values = Frame->ProfileInputTable->TableStructure()->GetFieldDefs()->FieldDef(1);
    EXPECT_EQ(Values->Field_Dec(), 2);
    EXPECT_TRUE(Values->Field_Long().isEmpty());

    // a value that is not editable shows the profile values read-only
    XV->AllowEdit = false;
    // A new frame is needed, because the read-only flag is fixed when the table is first created.
    // The frame bound before would still show the column as editable.
    Frame = FrameOn(XV);
    EXPECT_TRUE(Frame->ProfileInputTable->TableStructure()->GetFieldDefs()->FieldDef(1)->IsReadOnly());
}

TEST_F(InputValueFramesTest, AParameterGroupIsEnteredInOneGridWithAColumnAMember) {
    TQClass_InputProperty* X = Define("X", "Lead");
    TQClass_InputProperty* M = Define("M", "Member");
    // X leads a group: 10 switches it on, 11 names the member by its GUID and 12 is the title,
    // which the label shows in place of X's own name.
    X->SetPVBoolean(10, true);
    X->SetPVString(11, M->PropertyGUID());
    X->SetPVString(12, QStringLiteral("Strength"));
    Prepare();
    TQClass_InputPropertyValue* XV = ByMacro("X");
    TQClass_InputPropertyValue* MV = ByMacro("M");

    // constant: one row "1", the count 1 and disabled
    XV->SetInputValue(QStringLiteral("1.5"));
    // A text that is not a number appears as 0 in the grid, hence the row "1|1.5|0": the row
    // number, then X in column 1 and M in column 2.
    MV->SetInputValue(QStringLiteral("x"));
    auto Frame = FrameOn(XV);
    EXPECT_EQ(Frame->IPVLabel->text(), QStringLiteral("Strength:"));
    ASSERT_NE(Frame->ParameterGroupInputTable, nullptr);
    EXPECT_EQ(Rows(*Frame->ParameterGroupInputTable), QStringList{"1|1.5|0"});
    EXPECT_EQ(Frame->ParamGroupValues->text(), QStringLiteral("1"));
    EXPECT_FALSE(Frame->ParamGroupValues->isEnabled());
    EXPECT_EQ(Frame->PNProfileGrid->geometry(), QRect(0, 32, Frame->IPVInputStartLeft() + 370, 95));

    const struct {
        const char* Name;
        TInputPropertyVariationType Kind;
        const char* Lists; // X's and M's lists
        int From, To;
        const char* After; // X's and M's lists afterwards
    } Lists[] = {{"3 to 5", ipnt_list, "1,2,3|4,5,6", 3, 5, "1.00,2.00,3.00,0.00,0.00|4.00,5.00,6.00,0.00,0.00"},
                 {"3 to 1", ipnt_list, "1,2,3|4,5,6", 3, 1, "1.00|4.00"}};
    for (const auto& Case : Lists) {
        const QStringList Given = QString::fromLatin1(Case.Lists).split(u'|');
        XV->SetVariationType(Case.Kind);
        XV->SetInputValueList(Given[0]);
        MV->SetInputValueList(Given[1]);
        Frame = FrameOn(XV);
        EXPECT_EQ(Frame->ParamGroupValues->text(), QString::number(Case.From)) << Case.Name;
        EXPECT_TRUE(Frame->ParamGroupValues->isEnabled());
        // The new count changes both lists together. From 3 to 5 each gets two zeros at the end;
        // from 3 to 1 each keeps only its first number.
        Frame->ParamGroupValues->setText(QString::number(Case.To));
        EXPECT_EQ(XV->InputValueList() + u'|' + MV->InputValueList(), QLatin1String(Case.After)) << Case.Name;
        EXPECT_EQ(Frame->ParameterGroupInputTable->RecordCount(), Case.To) << Case.Name;
        EXPECT_EQ(Frame->ParamGroupValues->text(), QString::number(Case.To)) << "the spin keeps the count";
        EXPECT_EQ(MV->VariationType(), ipnt_list) << "the member follows the leader's kind";
    }

    // a range group of 5 values from 0 to 10: the increment 2.5; "Inc" 3 of the member moves its end to 12
    XV->SetVariationType(ipnt_increment);
    for (TQClass_InputPropertyValue* V : {XV, MV}) V->SetIncrementStart(0), V->SetIncrementEnd(10), V->SetIncrement(5);
    Frame = FrameOn(XV);
    EXPECT_EQ(Rows(*Frame->ParameterGroupInputTable), (QStringList{"Min|0|0", "Max|10|10", "Inc|5|5"}));
    // Five values from 0 to 10 have four steps between them, so the increment becomes 10 / 4 = 2.5
    // for both. Start and end stay as they are.
    Frame->ParamGroupValues->setText(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(XV->Increment(), 2.5);
    EXPECT_DOUBLE_EQ(MV->Increment(), 2.5);
    TQClass_Record* Inc = Frame->ParameterGroupInputTable->GetRecord(2);
    Inc->SetValueReal(2, 3);
    // The record passed tells the handler which row was edited. For "Inc" the count of five is
    // kept and the end follows: 0 + 4 * 3 = 12, which the Max row of the member's column shows at
    // once.
    Frame->ParameterGroup_OnFieldContentChanged(Inc);
    EXPECT_DOUBLE_EQ(MV->Increment(), 3);
    EXPECT_DOUBLE_EQ(MV->IncrementEnd(), 12);
    EXPECT_EQ(Frame->ParameterGroupInputTable->GetRecord(1)->GetValue(2), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(XV->IncrementEnd(), 10) << "the leader keeps its end";
    TQClass_Record* Max = Frame->ParameterGroupInputTable->GetRecord(1);
    Max->SetValueReal(1, 20);
    Frame->ParameterGroup_OnFieldContentChanged(Max);
    // For "Max" the step follows instead: (20 - 0) / 4 = 5. The step was 2.5 before, so this 5 is
    // newly computed and not the one set at the start.
    EXPECT_DOUBLE_EQ(XV->Increment(), 5) << "a new end changes the step of the five values";
}

} // namespace
} // namespace quarvo::test
