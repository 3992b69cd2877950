// The frames of the items of an input mask over the definitions of the default system library, with an object type
// of our own whose general-data table has a field of every type: the input field with its field list, flags and
// validation kinds (also in the properties dialog, where the kind's parameter node follows the kind), the five
// parameter frames of the kinds, and the text, radio and button items.
#include "admin/ChangeCodeRecorder.h"
#include "admin/frames/TQFRM_MaskItem_Edit.h"
#include "admin/frames/TQFRM_MaskItem_EditValid.h"
#include "admin/frames/TQFRM_MaskItem_Label.h"

#include "admin/ObjectTypeEditorFixture.h"
#include "definitions/MaskTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_Mask.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/ui/BoundFrame.h"
#include "platform/Messages.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TDlg_TGProp.h"
#include "support/PropertiesDialogRunner.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QDialog>
#include <QSet>
#include <functional>
#include <utility>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TVAL_VType;

// A change made in a frame arrives here as the pair (100, 201). The tests compare the whole
// vector, so this constant demands exactly one report: a missing one fails, and so does a second
// one for the same action.
const std::vector<std::pair<WPARAM, LPARAM>> Reported201{{100, 201}};
const std::vector<std::pair<WPARAM, LPARAM>> NothingReported;

// SetUp adds the object type MSKOT and its table MSKGEN to the definitions, then makes a mask with
// a page to which the tests add their items. A test edits through a frame's controls, reads the
// result back from the item and takes the reports from the recorder. Frames opened later on the
// same object check that stored values are shown again.
class MaskItemFramesTest : public ObjectTypeDefinitionsTest, protected RecordingFrameHandler {
protected:
    void SetUp() override {
        // The base must be set up first, as the next lines reach the definitions through the
        // inherited Holder.
        ObjectTypeDefinitionsTest::SetUp();
        TQClass_ObjectTypeDefinitions* Definitions = Holder->ObjectTypeDefinitions();
        auto* Type = Definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        Type->SetDescriptor(QStringLiteral("MSKOT"));
        TQClass_TableStructure* Structure = Definitions->AddCoreTableStructure(QStringLiteral("MSKGEN"));
        Structure->GetDescription()->SetTab_Type(1);
        // The type refers to its table by name only, so this string must equal the one given to
        // AddCoreTableStructure above.
        Type->CoreTableNames()->AddString(QStringLiteral("MSKGEN"));
        // The long names all begin with "Mask ", which is how the field list test tells these
        // fields from the system library's. The names, lengths and the dictionary below reappear
        // in expected texts, for instance 80 in " (C,80,0)", so a change here has to be carried
        // into the tests.
        TQClass_FieldDefs* Fields = Structure->FieldDefs();
        Fields->AddTypedFieldDef(QStringLiteral("MTXT"), QStringLiteral("Mask text"), TQuarvoFieldType::quarft_Text,
                                 80);
        // The only field with a dictionary. Its type is text like that of MTXT, so the dictionary
        // alone accounts for the different kinds offered for the two.
        Fields->AddTypedFieldDef(QStringLiteral("MDIC"), QStringLiteral("Mask soil"), TQuarvoFieldType::quarft_Text, 20)
            ->SetField_Dic(QStringLiteral("QSOIL"));
        Fields->AddTypedFieldDef(QStringLiteral("MINT"), QStringLiteral("Mask count"), TQuarvoFieldType::quarft_Int, 4);
        Fields->AddTypedFieldDef(QStringLiteral("MDBL"), QStringLiteral("Mask depth"), TQuarvoFieldType::quarft_Double,
                                 20);
        Fields->AddTypedFieldDef(QStringLiteral("MDAT"), QStringLiteral("Mask date"), TQuarvoFieldType::quarft_Date, 0);
        Fields->AddTypedFieldDef(QStringLiteral("MSTS"), QStringLiteral("Mask stamp"),
                                 TQuarvoFieldType::quarft_TimeStamp, 0);
        Fields->AddMemoFieldDef(QStringLiteral("MMEM"), QStringLiteral("Mask remark"));
        Mask = SimpleMask(QStringLiteral("TSTM"), {});
        Page = Mask->MaskPages()->Page(0);
        // Stands in for the modal run of a dialog: the text is kept in Messages and the dialog is
        // answered with OK, so a failed check cannot stop a test waiting for input. The two tests
        // that run the properties dialog replace this handler with their own.
        ExecModalHandler = [this](QDialog& D) {
            Messages << MessageRecord(D);
            return int(mrOk);
        };
    }
    // Looks a row up by column 1, the field name; column 0 holds the long name. The comparison is
    // exact, case included, and the result is null when no row matches.
    static TQuarvoCxTreeListNode* FieldRow(const TQFRM_MaskItem_Edit& F, const QString& AName) {
        for (TQuarvoCxTreeListNode* Node : F.FieldList->AllNodes())
            if (Node->Texts(1) == AName) return Node;
        return nullptr;
    }
    // Makes the field's row current in the list, so that the frame itself stores the field and
    // adapts the kind, as it would for a user. The ASSERT leaves only this helper, not the calling
    // test, which runs on with its field unchosen.
    static void Choose(TQFRM_MaskItem_Edit& F, const char* AName) {
        TQuarvoCxTreeListNode* Node = FieldRow(F, QLatin1String(AName));
        ASSERT_NE(Node, nullptr) << AName;
        F.FieldList->setCurrentIndex(F.FieldList->IndexOfNode(Node));
    }
    // The kind buttons, each as its name when enabled.
    static QStringList EnabledKinds(const TQFRM_MaskItem_Edit& F) {
        QStringList Result;
        // The order of this list is the order of the result, so expected lists must name the
        // buttons in the same sequence, for example RBVRange before RBVFormat.
        for (const TQuarvoRadioButton* B :
             {F.RBVNo, F.RBVRange, F.RBVFloat, F.RBVFormat, F.RBVLookup, F.RBVDict, F.RBVDate, F.RBVTimestamp})
            if (B->isEnabled()) Result << B->objectName();
        return Result;
    }
    // Gives the name of the first checked button, or an empty string when none is checked.
    static QString CheckedKind(const TQFRM_MaskItem_Edit& F) {
        for (const TQuarvoRadioButton* B :
             {F.RBVNo, F.RBVRange, F.RBVFloat, F.RBVFormat, F.RBVLookup, F.RBVDict, F.RBVDate, F.RBVTimestamp})
            if (B->isChecked()) return B->objectName();
        return QString();
    }

    // Owns the mask; Page below is a plain pointer into it and must not be used once the mask is
    // replaced or gone.
    std::unique_ptr<TQClass_Mask> Mask;
    TQClass_MaskPage* Page = nullptr;
    // Filled by the handler set in SetUp. It grows through a whole test unless the test clears it.
    QStringList Messages;
};

// ---- the input field ----

TEST_F(MaskItemFramesTest, AChosenFieldSetsTheKindAndOffersOnlyTheKindsThatSuitItsType) {
    // Each row gives the kind before, the field chosen, and the kind and buttons afterwards. A
    // kind that suits the new field is kept: VStrLV stays for MINT. One that does not gives way to
    // the field's default: VRealV becomes VRangeV for MINT. The button does not follow from the
    // kind alone, since VPxPV shows as RBVDate, RBVTimestamp or RBVFormat depending on the field.
    // For MMEM RBVNo is checked although no button is enabled.
    const struct {
        TVAL_VType Before;
        const char* Field;
        TVAL_VType After;
        const char* Checked;
        QStringList Enabled;
    } Cases[] = {
        {VNoV, "MDAT", VPxPV, "RBVDate", {"RBVDate"}},
        {VNoV, "MSTS", VPxPV, "RBVTimestamp", {"RBVTimestamp"}},
        {VNoV, "MDIC", VDictV, "RBVDict", {"RBVDict"}},
        {VRealV, "MINT", VRangeV, "RBVRange", {"RBVRange", "RBVFormat", "RBVLookup"}},
        {VStrLV, "MINT", VStrLV, "RBVLookup", {"RBVRange", "RBVFormat", "RBVLookup"}},
        {VNoV, "MDBL", VRealV, "RBVFloat", {"RBVRange", "RBVFloat", "RBVFormat"}},
        {VPxPV, "MDBL", VPxPV, "RBVFormat", {"RBVRange", "RBVFloat", "RBVFormat"}},
        {VRangeV, "MTXT", VRangeV, "RBVRange", {"RBVNo", "RBVRange", "RBVFloat", "RBVFormat", "RBVLookup", "RBVDict"}},
        {VRangeV, "MMEM", VNoV, "RBVNo", {}},
    };
    for (const auto& Case : Cases) {
        // A new item and a new frame for each row, so no row inherits the field or kind left by
        // the one before.
        TQClass_MaskItem_Edit* Item = AddMaskEdit(*Page, QString(), Case.Before);
        auto F = Frame<TQFRM_MaskItem_Edit>(Item);
        EXPECT_EQ(F->LBValid->text(), GetTextColon(1635));
        Choose(*F, Case.Field);
        EXPECT_EQ(Item->FieldName(), QLatin1String(Case.Field));
        // Choosing a row must set the resolved definition as well as the name; the ASSERT guards
        // the dereference that follows.
        ASSERT_NE(Item->EditFieldDef, nullptr) << Case.Field;
        EXPECT_EQ(Item->EditFieldDef->Field_Name(), QLatin1String(Case.Field));
        EXPECT_EQ(Item->ValidationType(), Case.After) << Case.Field;
        EXPECT_EQ(CheckedKind(*F), QLatin1String(Case.Checked)) << Case.Field;
        EXPECT_EQ(EnabledKinds(*F), Case.Enabled) << Case.Field;
        // Field, definition and kind may all change here, yet the choice counts as one change.
        // Take also empties the recorder, so each row starts from nothing.
        EXPECT_EQ(Recorder.Take(), Reported201) << Case.Field;
    }
    // a date field's stored format followed by a text field: no kind for the text
    TQClass_MaskItem_Edit* Item = AddMaskEdit(*Page, QStringLiteral("mdat"), VPxPV);
    auto F = Frame<TQFRM_MaskItem_Edit>(Item);
    EXPECT_EQ(CheckedKind(*F), QStringLiteral("RBVDate")) << "the field is found without regard to case";
    // MTXT does offer RBVFormat, and MDBL above kept VPxPV. Here it must be dropped all the same,
    // because it was stored for a date field and is no format for a text.
    Choose(*F, "MTXT");
    EXPECT_EQ(Item->ValidationType(), VNoV);
    // The caption gains the type, length and decimals of the chosen field; 80 is the length given
    // to MTXT in SetUp.
    EXPECT_EQ(F->LBValid->text(), GetTextColon(1635) + QStringLiteral(" (C,80,0)"));
}

TEST_F(MaskItemFramesTest, TheFieldListHoldsEachGeneralDataFieldOnceSortedByItsLongName) {
    auto F = Frame<TQFRM_MaskItem_Edit>(AddMaskEdit(*Page, QString()));
    EXPECT_EQ(F->FieldList->ColumnCaption(0), GetText(3050));
    EXPECT_EQ(F->FieldList->ColumnCaption(1), GetText(3470));
    QStringList Ours;
    QSet<QString> Pairs;
    for (const TQuarvoCxTreeListNode* Node : F->FieldList->AllNodes()) {
        // Both columns form the key, so two fields may share a name or a long name, but not both.
        const QString Pair = Node->Texts(0) + QLatin1Char('|') + Node->Texts(1);
        EXPECT_FALSE(Pairs.contains(Pair)) << Pair.toStdString();
        Pairs.insert(Pair);
        if (Node->Texts(0).startsWith(QLatin1String("Mask "))) Ours << Node->Texts(1);
    }
    // Sorted by long name: count, date, depth, remark, soil, stamp, text. The order differs from
    // that in SetUp, so an unsorted list would fail.
    EXPECT_EQ(Ours, (QStringList{"MINT", "MDAT", "MDBL", "MMEM", "MDIC", "MSTS", "MTXT"}));
    // Seven fields are our own, so more than seven rows means that others are listed beside them.
    EXPECT_GT(F->FieldList->Root()->Count(), 7) << "the system library's general-data fields too";
}

TEST_F(MaskItemFramesTest, TheFlagsAndTheCharacterConversionAreWrittenAndReported) {
    TQClass_MaskItem_Edit* Item = AddMaskEdit(*Page, QStringLiteral("MSTS"), VPxPV);
    // Set before the frame is opened, because the checks below are about what the frame reads from
    // the item on opening.
    Item->SetEnabled(false);
    Item->SetCharCase(TMaskItem_Edit_CharCase::miechc_Lowercase);
    auto F = Frame<TQFRM_MaskItem_Edit>(Item);
    EXPECT_EQ(CheckedKind(*F), QStringLiteral("RBVTimestamp"));
    EXPECT_TRUE(F->CBDisabled->isChecked());
    EXPECT_EQ(F->CBCharCase->currentText(), GetText(1860));

    // The rows run in order on one frame and build on each other. The item starts disabled, so the
    // first click clears the box and byte 4 becomes 1, and the second sets it again and the byte
    // returns to 0: the byte holds the opposite of the box. The conversion goes from lower case to
    // upper case to none, so each step is a real change.
    const struct {
        const char* What;
        std::function<void(TQFRM_MaskItem_Edit&)> Edit;
        std::function<bool()> Stored;
    } Cases[] = {
        {"disabled off", [](auto& G) { G.CBDisabled->click(); }, [&] { return Item->GetPVByte(4) == 1; }},
        {"disabled", [](auto& G) { G.CBDisabled->click(); }, [&] { return Item->GetPVByte(4) == 0; }},
        {"required", [](auto& G) { G.CBRequired->click(); }, [&] { return Item->GetPVByte(3) == 1; }},
        {"upper case", [](auto& G) { G.CBCharCase->setCurrentIndex(1); },
         [&] { return Item->CharCase() == TMaskItem_Edit_CharCase::miechc_Uppercase; }},
        {"no conversion", [](auto& G) { G.CBCharCase->setCurrentIndex(0); },
         [&] { return Item->CharCase() == TMaskItem_Edit_CharCase::miechc_Normal; }},
    };
    for (const auto& Case : Cases) {
        Case.Edit(*F);
        EXPECT_TRUE(Case.Stored()) << Case.What;
        EXPECT_EQ(Recorder.Take(), Reported201) << Case.What;
    }
}

TEST_F(MaskItemFramesTest, MultiLineTextJoinsFieldsUntilANumberFieldIsChosen) {
    // VRangeV suits a text field and survives the choice of MTXT, so the later VNoV can only come
    // from the multi-line box.
    TQClass_MaskItem_Edit* Item = AddMaskEdit(*Page, QString(), VRangeV);
    auto F = Frame<TQFRM_MaskItem_Edit>(Item);
    Choose(*F, "MTXT");
    // Drops the report of the field choice, so that the count further down covers the two clicks
    // alone.
    Recorder.Take();
    EXPECT_FALSE(F->CBJoinFields->isEnabled());
    F->CBMultiline->click();
    EXPECT_TRUE(Item->Multiline());
    EXPECT_EQ(Item->ValidationType(), VNoV);
    EXPECT_EQ(CheckedKind(*F), QStringLiteral("RBVNo"));
    EXPECT_TRUE(F->CBJoinFields->isEnabled());
    F->CBJoinFields->click();
    EXPECT_TRUE(Item->JoinFields());
    // One report for each click, even though the first also resets the kind and enables the second
    // box.
    EXPECT_EQ(Recorder.Take(), (std::vector<std::pair<WPARAM, LPARAM>>{{100, 201}, {100, 201}}));

    // A number field can be neither multi-line nor joined: both flags are cleared in the item, and
    // both boxes are unchecked and disabled. The kind moves from VNoV to VRealV, the default for
    // MDBL.
    Choose(*F, "MDBL");
    EXPECT_FALSE(Item->Multiline());
    EXPECT_FALSE(Item->JoinFields());
    EXPECT_FALSE(F->CBMultiline->isChecked() || F->CBMultiline->isEnabled());
    EXPECT_FALSE(F->CBJoinFields->isChecked() || F->CBJoinFields->isEnabled());
    EXPECT_EQ(Item->ValidationType(), VRealV);

    // a kind button stores its kind
    F->RBVFormat->click();
    EXPECT_EQ(Item->ValidationType(), VPxPV);
    F->RBVRange->click();
    EXPECT_EQ(Item->ValidationType(), VRangeV);
    // Three actions since the last Take: the field choice and the two kind buttons.
    EXPECT_EQ(Recorder.Take(), (std::vector<std::pair<WPARAM, LPARAM>>{{100, 201}, {100, 201}, {100, 201}}));
}

// In the properties dialog over the input field: the node of the kind's parameters follows the kind, and the
// parameter frames open there and check their object when the dialog is confirmed.
TEST_F(MaskItemFramesTest, InThePropertiesDialogTheParameterNodeFollowsTheKind) {
    TQClass_MaskItem_Edit* Item = AddMaskEdit(*Page, QString(), VNoV);
    int Answer = mrOk;
    QStringList DialogMessages;
    QStringList Seen;
    // Finds the visible frame of a given class in the dialog, or null. The second argument is a
    // null pointer that serves only to name the class. Hidden frames are passed over, so a frame
    // that exists but is not on show does not count.
    const auto Shown = [](TDlg_TGProp& AForm, auto* AType) {
        using F = std::remove_pointer_t<decltype(AType)>;
        for (QWidget* Child : AForm.findChildren<QWidget*>())
            if (auto* Frame = dynamic_cast<F*>(Child); Frame && Frame->isVisible()) return Frame;
        // The cast is needed because both returns of the lambda must have the same type; a bare
        // nullptr would not compile beside F*.
        return static_cast<F*>(nullptr);
    };
    // Replaces the handler from SetUp for this test. The lambda works in the open properties
    // dialog, and message boxes raised meanwhile go to DialogMessages, not Messages.
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& Form) {
            TQuarvoFrameHandler* FH = Form.ClassEditPanel->FrameHandler();
            auto* Edit = Shown(Form, static_cast<TQFRM_MaskItem_Edit*>(nullptr));
            ASSERT_NE(Edit, nullptr);
            Choose(*Edit, "MDAT");
            // Lets pending events run before the tree is examined; the same is done after each
            // step below that alters the tree or the shown frame.
            QCoreApplication::processEvents();
            EXPECT_EQ(Item->ValidationType(), VPxPV);
            // A date is stored under VPxPV, the kind that RBVFormat stores too, so the node has to
            // depend on the field as well as on the kind.
            EXPECT_FALSE(Item->EditValidFormat()->TreeViewUI_HasConnection()) << "no format node for a date";
            EXPECT_TRUE(Item->Position()->TreeViewUI_HasConnection());
            Choose(*Edit, "MDBL");
            QCoreApplication::processEvents();
            // Must hold before the node is selected in the next step.
            ASSERT_TRUE(Item->EditValidFloat()->TreeViewUI_HasConnection());

            // Selecting the object's node is what brings up its frame, which Shown then looks for.
            FH->DoTVSelectNodeByObject(Item->EditValidFloat());
            QCoreApplication::processEvents();
            auto* Float = Shown(Form, static_cast<TQFRM_MaskItem_EditValidFloat*>(nullptr));
            ASSERT_NE(Float, nullptr);
            // A minimum of 4 over a maximum of 2 fails the frame's check, so the first OK must
            // leave the dialog open. With the maximum at 4 the limits are equal, which is allowed,
            // and the second OK closes it.
            Float->EDDMin->setText(QStringLiteral("4"));
            Float->EDDMax->setText(QStringLiteral("2"));
            Form.ButtonOK->click();
            QCoreApplication::processEvents();
            Seen << (Form.isVisible() ? "open" : "closed");
            Float->EDDMax->setText(QStringLiteral("4"));
            Form.ButtonOK->click();
        },
        DialogMessages, Answer);
    // Empties the recorder, so that the count at the end covers only what happens in the dialog.
    Recorder.Take();
    EXPECT_TRUE(ExecutePropertiesDialog(Item, QString(), Item, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 900, 600,
                                        420, &Recorder, QClassPropertyChangeMessage()));
    EXPECT_EQ(Seen, QStringList{"open"});
    // Exactly one message: the first OK is refused, the second goes through without any.
    ASSERT_EQ(DialogMessages.size(), 1);
    EXPECT_TRUE(DialogMessages[0].contains(GetText(7326).simplified())) << DialogMessages[0].toStdString();
    EXPECT_EQ(Item->ValidationType(), VRealV);
    EXPECT_EQ(Item->EditValidFloat()->MinDecimals(), 4);
    EXPECT_EQ(Item->EditValidFloat()->MaxDecimals(), 4);
    // the frames' changes, between the handler's own reports of the selected node
    int Changes = 0;
    for (const auto& Code : Recorder.Take()) {
        // Pairs with 101 are the handler's reports about the selected node and say nothing about a
        // change.
        if (Code.first == 101) continue;
        EXPECT_EQ(Code, (std::pair<WPARAM, LPARAM>{100, 201}));
        ++Changes;
    }
    // A lower bound and not an exact count. The dialog saw two field choices and three limit
    // texts.
    EXPECT_GE(Changes, 4);
}

// In the properties dialog over a mask: pages below the mask, items below their page, and each item opens its frame.
TEST_F(MaskItemFramesTest, TheTreeOfAMaskLeadsToTheFramesOfItsItems) {
    // The items and the second page are added before the dialog opens, so its tree has to be built
    // from what the mask already holds.
    auto* Label = Page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Label>();
    Label->LabelLocalizeStrings()->SetupNew(QStringLiteral("Depth"));
    TQClass_MaskItem_Edit* Edit = AddMaskEdit(*Page, QStringLiteral("MDBL"), VRealV);
    auto* Radio = Page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Radio>();
    TQClass_MaskPage* Second = AddMaskPage(*Mask, QStringLiteral("Second"));
    auto* Button = Second->MaskItems()->AddClassToCollection<TQClass_MaskItem_Button>();
    int Answer = mrOk;
    QStringList DialogMessages;
    QStringList Opened;
    ExecModalHandler = PropertiesDialogHandler(
        [&](TDlg_TGProp& Form) {
            // The list needs its element type spelled out, since pointers to different classes do
            // not yield a common one by deduction.
            for (TQ_Quarvo* Node : std::initializer_list<TQ_Quarvo*>{Page, Second, Label, Edit, Radio, Button,
                                                                     Edit->EditValidFloat(), Label->Position()})
                EXPECT_TRUE(Node->TreeViewUI_HasConnection()) << Node->GetUserClassName().toStdString();
            // The kind is VRealV, so the float parameters have a node and the range parameters
            // have none.
            EXPECT_FALSE(Edit->EditValidRange()->TreeViewUI_HasConnection());
            for (TQ_Quarvo* Node :
                 std::initializer_list<TQ_Quarvo*>{Label, Edit, Edit->EditValidFloat(), Radio, Button}) {
                Form.ClassEditPanel->FrameHandler()->DoTVSelectNodeByObject(Node);
                QCoreApplication::processEvents();
                // A frame counts only if it is visible and edits the selected object itself. The
                // object test leaves out nested frames such as the text editor inside the label
                // frame, which works on the label's localized strings.
                for (QWidget* Child : Form.findChildren<QWidget*>())
                    if (auto* Frame = dynamic_cast<TQ3PropertyFrame*>(Child);
                        Frame && Frame->isVisible() && Frame->GetPropertyClassObject() == Node)
                        Opened << Frame->FrameClassType()->Name;
            }
            // Ends the dialog without confirming, so the parameter checks tied to OK play no part
            // and the return value is not tested.
            Form.done(mrCancel);
        },
        DialogMessages, Answer);
    ExecutePropertiesDialog(Mask.get(), QString(), Mask.get(), QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, 900, 600,
                            420, nullptr, QEvent::None);
    // Same order as the nodes selected above, with one frame for each: a node that opened nothing
    // would shorten the list, and a second matching frame would lengthen it.
    EXPECT_EQ(Opened, (QStringList{"TQFRM_MaskItem_Label", "TQFRM_MaskItem_Edit", "TQFRM_MaskItem_EditValidFloat",
                                   "TQFRM_MaskItem_Radio", "TQFRM_MaskItem_Button"}));
    EXPECT_TRUE(DialogMessages.isEmpty()) << DialogMessages.join('\n').toStdString();
}

// ---- the parameters of the kinds ----

TEST_F(MaskItemFramesTest, TheFloatAndRangeLimitsAreStoredWithinTheirSpinsAndChecked) {
    TQClass_MaskItem_Edit* Item = AddMaskEdit(*Page, QStringLiteral("MDBL"), VRealV);
    TQClass_MaskItem_EditValidFloat* Limits = Item->EditValidFloat();
    TQClass_MaskItem_EditValidRange* Range = Item->EditValidRange();
    auto Float = Frame<TQFRM_MaskItem_EditValidFloat>(Limits);
    // The range parameters can be edited although the item's kind is VRealV; both parameter
    // objects exist whatever the kind.
    auto R = Frame<TQFRM_MaskItem_EditValidRange>(Range);
    EXPECT_TRUE(Float->AutoClassValid() && R->AutoClassValid());
    EXPECT_EQ(Float->LBPre->text(), GetTextColon(1885));
    const auto Set = [](TQuarvoSpinEdit* AEdit, const char* AText) { AEdit->setText(QLatin1String(AText)); };
    // Rows 0 to 4 edit the float frame, rows 5 to 8 the range frame, and each builds on the values
    // left before it. In row 2, 25 is cut to 20, but the frame is invalid because the minimum of 4
    // decimals still exceeds the maximum of 2. Row 3 cures that: "4.4" is stored as 4, equal to
    // the minimum. In the range frame 9 falls below the minimum of 10, 9999999999 is cut to
    // 2147483647 and -5 is raised to 0.
    const struct {
        std::function<void()> Edit;
        std::function<qint64()> Stored;
        qint64 Expected;
        bool Valid;
    } Cases[] = {
        {[&] {
             Set(Float->EDPMin, "3");
             Set(Float->EDPMax, "3");
             Set(Float->EDDMin, "2");
             Set(Float->EDDMax, "2");
         },
         [&] {
             // Packs the four limits into one number so that a single comparison covers them: 3 *
             // 1000 + 3 * 100 + 2 * 10 + 2 = 3322. It works because the last three are single
             // digits.
             return Limits->MinPreDecimals() * 1000 + Limits->MaxPreDecimals() * 100 + Limits->MinDecimals() * 10 +
                    Limits->MaxDecimals();
         },
         3322, true},
        {[&] { Set(Float->EDDMin, "4"); }, [&] { return Limits->MinDecimals(); }, 4, false},
        {[&] { Set(Float->EDPMax, "25"); }, [&] { return Limits->MaxPreDecimals(); }, 20, false},
        {[&] { Set(Float->EDDMax, "4.4"); }, [&] { return Limits->MaxDecimals(); }, 4, true},
        {[&] { Float->CBSign->click(); }, [&] { return qint64(Limits->Signed()); }, 1, true},
        {[&] {
             Set(R->EDMin, "10");
             Set(R->EDMax, "10");
         },
         [&] { return Range->Min() * 100 + Range->Max(); }, 1010, true},
        {[&] { Set(R->EDMax, "9"); }, [&] { return Range->Max(); }, 9, false},
        {[&] { Set(R->EDMax, "9999999999"); }, [&] { return Range->Max(); }, 2147483647, true},
        {[&] { Set(R->EDMin, "-5"); }, [&] { return Range->Min(); }, 0, true},
    };
    int Index = 0;
    for (const auto& Case : Cases) {
        // Cleared for each row, so that the number of messages belongs to this check alone.
        Messages.clear();
        Case.Edit();
        EXPECT_EQ(Case.Stored(), Case.Expected) << Index;
        // The split at 5 mirrors the order of the table; a row added to the float part moves it.
        TQ3PropertyFrame& Checked = Index < 5 ? static_cast<TQ3PropertyFrame&>(*Float) : *R;
        EXPECT_EQ(Checked.FrameIsValid(true), Case.Valid) << Index;
        EXPECT_EQ(Messages.size(), Case.Valid ? 0 : 1) << Index;
        // An EXPECT does not stop the test, so the list must be tested for being empty before its
        // first entry is read.
        if (!Case.Valid && !Messages.isEmpty()) {
            EXPECT_TRUE(Messages[0].contains(GetText(7326).simplified())) << Messages[0].toStdString();
        }
        // The number of reports is left open, because the first row alone edits four fields; there
        // must be at least one, and each must be (100, 201).
        const auto Codes = Recorder.Take();
        EXPECT_FALSE(Codes.empty()) << Index;
        for (const auto& Code : Codes) EXPECT_EQ(Code, (std::pair<WPARAM, LPARAM>{100, 201})) << Index;
        ++Index;
    }
    // shown again as stored
    auto Again = Frame<TQFRM_MaskItem_EditValidRange>(Range);
    EXPECT_EQ(Again->EDMax->text(), QStringLiteral("2147483647"));
}

TEST_F(MaskItemFramesTest, FormatAndValuesAreStoredAsTyped) {
    TQClass_MaskItem_Edit* Item = AddMaskEdit(*Page, QStringLiteral("MTXT"), VPxPV);
    auto Format = Frame<TQFRM_MaskItem_EditValidFormat>(Item->EditValidFormat());
    // The trailing blank is part of the format and must not be trimmed when stored.
    Format->EDF->setText(QStringLiteral("00-00 "));
    EXPECT_EQ(Item->EditValidFormat()->Format(), QStringLiteral("00-00 "));
    EXPECT_EQ(Recorder.Take(), Reported201);
    EXPECT_TRUE(Format->FrameIsValid(true));

    auto Lookup = Frame<TQFRM_MaskItem_EditValidLookup>(Item->EditValidLookup());
    EXPECT_EQ(Lookup->LB1->text(), GetTextColon(4228));
    Lookup->Lookups->setPlainText(QStringLiteral("gravel\nsand\nclay"));
    // This pointer is used again after the text is cleared, so the frame has to change the list in
    // place and not put a new one in its stead.
    const TQClass_StringList* Strings = Item->EditValidLookup()->Strings();
    ASSERT_EQ(Strings->Count(), 3);
    EXPECT_EQ(Strings->GetString(0) + Strings->GetString(1) + Strings->GetString(2), QStringLiteral("gravelsandclay"));
    EXPECT_EQ(Frame<TQFRM_MaskItem_EditValidLookup>(Item->EditValidLookup())->Lookups->toPlainText(),
              QStringLiteral("gravel\nsand\nclay"));
    // An empty text must leave no strings at all, not a single empty one.
    Lookup->Lookups->clear();
    EXPECT_EQ(Strings->Count(), 0);
    EXPECT_FALSE(Recorder.Take().empty());
}

TEST_F(MaskItemFramesTest, TheDictionaryInputTypeSwitchesTheFieldBetweenCodeAndChoiceInput) {
    // The kind is already a dictionary kind but no field is chosen. The caption therefore shows a
    // general text where the dictionary's name would stand, and no input type is selected.
    TQClass_MaskItem_Edit* Item = AddMaskEdit(*Page, QString(), VDictV);
    TQClass_MaskItem_EditValidDictionary* Dictionary = Item->EditValidDictionary();
    auto F = Frame<TQFRM_MaskItem_EditValidDictionary>(Dictionary);
    EXPECT_EQ(F->OwnerEdit(), Item);
    EXPECT_EQ(F->LB1->text(), GetTextColon(5832) + QLatin1Char(' ') + GetText(4262));
    EXPECT_EQ(F->CBDicInpType->currentIndex(), -1) << "no dictionary input yet";
    // An ASSERT, because the entries 3 and 7 are read next.
    ASSERT_EQ(F->CBDicInpType->count(), 8);
    EXPECT_EQ(F->CBDicInpType->itemText(3), GetText(5237) + "/" + GetText(1833) + ", " + GetText(5241));
    EXPECT_EQ(F->CBDicInpType->itemText(7), GetText(5246) + ", " + GetText(5245));

    // The frame writes to two objects: the input type to the dictionary parameters and the kind to
    // the input field that owns them. Entry 7 turns VDictV into VDictComboV and entry 0 turns it
    // back, with one report each time.
    F->CBDicInpType->setCurrentIndex(7);
    EXPECT_EQ(Dictionary->DictionaryInputType(), TVAL_InpFldType::TVKK_EditK);
    EXPECT_EQ(Item->ValidationType(), VDictComboV);
    F->CBDicInpType->setCurrentIndex(0);
    EXPECT_EQ(Dictionary->DictionaryInputType(), TVAL_InpFldType::TVQC_Single);
    EXPECT_EQ(Item->ValidationType(), VDictV);
    EXPECT_EQ(Recorder.Take(), (std::vector<std::pair<WPARAM, LPARAM>>{{100, 201}, {100, 201}}));

    // once the field is chosen, its dictionary is named and the stored type selected
    auto E = Frame<TQFRM_MaskItem_Edit>(Item);
    Choose(*E, "MDIC");
    // Set directly on the object and before the next frame is opened, so entry 2 can only come
    // from what that frame reads on opening.
    Dictionary->SetDictionaryInputType(TVAL_InpFldType::TVQK_Single);
    auto G = Frame<TQFRM_MaskItem_EditValidDictionary>(Dictionary);
    EXPECT_EQ(G->LB1->text(), GetTextColon(5832) + QStringLiteral(" QSOIL"));
    EXPECT_EQ(G->CBDicInpType->currentIndex(), 2);
    EXPECT_TRUE(G->FrameIsValid(true));
}

// ---- texts, radio buttons and buttons ----

TEST_F(MaskItemFramesTest, ATextItemStoresItsAlignmentOutlineAndColourAndQuietlyItsFieldName) {
    auto* Label = Page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Label>();
    Label->LabelLocalizeStrings()->SetupNew(QStringLiteral("Depth"));
    auto F = Frame<TQFRM_MaskItem_Label>(Label);
    EXPECT_EQ(F->SubFrameLoc->objectName(), QStringLiteral("SubFrameLoc"));
    EXPECT_EQ(F->SubFrameLoc->GetPropertyClassObject(), Label->LabelLocalizeStrings());
    EXPECT_EQ(F->SubFrameLoc->ParentFrameHandler(), &Handler);
    // Sized, shown and given its events first, since the positions compared next depend on a
    // finished layout: the properties panel begins 5 pixels below the nested text frame.
    F->resize(600, 500);
    F->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(F->PNProps->y(), F->SubFrameLoc->y() + F->SubFrameLoc->height() + 5);
    // a new text: Tahoma, lowered, left, black
    EXPECT_EQ(Label->Font()->FontName(), QStringLiteral("Tahoma"));
    EXPECT_EQ(F->CBBorder->currentText(), GetText(4644));
    EXPECT_EQ(F->CBAlign->currentText(), GetText(1017));
    EXPECT_EQ(Label->Font()->TextAlign(), 0);
    EXPECT_EQ(Label->Font()->FontColor(), 0u);
    EXPECT_EQ(F->LBAlign->text(), GetTextColon(1168));
    EXPECT_EQ(F->lbl_FieldDef->text(), GetText(3470));

    // The alignment stored is not the index of the entry: entries 0, 1 and 2 give 0, 6 and 2,
    // whereas the border does store its index. Left comes last among the alignments, as it is the
    // initial value and would otherwise be no change. The field name is trimmed from "  SOIL " to
    // "SOIL" and is the one edit here that sends no report.
    const struct {
        const char* What;
        std::function<void()> Edit;
        std::function<qint64()> Stored;
        qint64 Expected;
        bool Reported;
    } Cases[] = {
        {"centre", [&] { F->CBAlign->setCurrentIndex(1); }, [&] { return Label->Font()->TextAlign(); }, 6, true},
        {"right", [&] { F->CBAlign->setCurrentIndex(2); }, [&] { return Label->Font()->TextAlign(); }, 2, true},
        {"left", [&] { F->CBAlign->setCurrentIndex(0); }, [&] { return Label->Font()->TextAlign(); }, 0, true},
        {"raised", [&] { F->CBBorder->setCurrentIndex(2); }, [&] { return Label->Border(); }, 2, true},
        {"none", [&] { F->CBBorder->setCurrentIndex(0); }, [&] { return Label->Border(); }, 0, true},
        {"colour",
         [&] {
             // The colour is set and the change signal then emitted by hand, in place of a user's
             // pick. The two together must give one report.
             F->ColorBox->SetGDIColor(255);
             emit F->ColorBox->Change();
         },
         [&] { return Label->Font()->FontColor(); }, 255, true},
        {"field name", [&] { F->tbx_FieldDef->setText(QStringLiteral("  SOIL ")); },
         [&] { return qint64(Label->Field_Name() == QLatin1String("SOIL")); }, 1, false},
    };
    for (const auto& Case : Cases) {
        Case.Edit();
        EXPECT_EQ(Case.Stored(), Case.Expected) << Case.What;
        EXPECT_EQ(Recorder.Take(), Case.Reported ? Reported201 : NothingReported) << Case.What;
    }
    // shown again: a centred font shows "centre", any other than left or centre "right"
    Label->Font()->SetTextAlign(6 | 8);
    // 6 | 8 is 14, so the frame must recognize the centre by its bits and not by comparing with 6.
    EXPECT_EQ(Frame<TQFRM_MaskItem_Label>(Label)->CBAlign->currentText(), GetText(1018));
    Label->Font()->SetTextAlign(2);
    EXPECT_EQ(Frame<TQFRM_MaskItem_Label>(Label)->CBAlign->currentText(), GetText(1019));
}

TEST_F(MaskItemFramesTest, RadioAndButtonIDsStayWithinZeroToTen) {
    auto* Radio = Page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Radio>();
    auto* Button = Page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Button>();
    auto R = Frame<TQFRM_MaskItem_Radio>(Radio);
    auto B = Frame<TQFRM_MaskItem_Button>(Button);
    EXPECT_EQ(R->SubFrameLoc->GetPropertyClassObject(), Radio->LabelLocalizeStrings());
    EXPECT_EQ(B->SubFrameLoc->GetPropertyClassObject(), Button->LabelLocalizeStrings());
    EXPECT_EQ(R->LBChecked->text(), GetTextColon(2453));
    // A value above the range is stored as 10, one below it as 0, and text that is no number also
    // as 0.
    const struct {
        const char* Typed;
        int Stored;
    } Cases[] = {{"12", 10}, {"7", 7}, {"x", 0}, {"-3", 0}};
    for (const auto& Case : Cases) {
        R->EDID->setText(QLatin1String(Case.Typed));
        B->EDID->setText(QLatin1String(Case.Typed));
        EXPECT_EQ(Radio->RadioID(), Case.Stored) << Case.Typed;
        EXPECT_EQ(Button->ButtonID(), Case.Stored) << Case.Typed;
        // One report from each of the two frames. The last row reports too, although "-3" leaves
        // the stored 0 from "x" unchanged: the report follows the typing, not the stored value.
        EXPECT_EQ(Recorder.Take(), (std::vector<std::pair<WPARAM, LPARAM>>{{100, 201}, {100, 201}})) << Case.Typed;
    }
    R->CBChecked->click();
    EXPECT_TRUE(Radio->Checked());
    EXPECT_EQ(Recorder.Take(), Reported201);
    // Changed behind the open frame, so the value is checked in a new one, which must also show
    // the check mark stored by the click above.
    Radio->SetRadioID(4);
    EXPECT_EQ(Frame<TQFRM_MaskItem_Radio>(Radio)->EDID->text(), QStringLiteral("4"));
    EXPECT_TRUE(Frame<TQFRM_MaskItem_Radio>(Radio)->CBChecked->isChecked());
}

TEST_F(MaskItemFramesTest, EveryItemClassOpensItsFrame) {
    // Pairs each class of item or parameter object with the frame that edits it. A new item class
    // needs a row here to be covered.
    const struct {
        TQ_QuarvoClass Item;
        TQ3PropertyFrameClass Frame;
    } Cases[] = {
        {TQClass_MaskItem_Edit::Class(), TQFRM_MaskItem_Edit::Class()},
        {TQClass_MaskItem_EditValidFloat::Class(), TQFRM_MaskItem_EditValidFloat::Class()},
        {TQClass_MaskItem_EditValidRange::Class(), TQFRM_MaskItem_EditValidRange::Class()},
        {TQClass_MaskItem_EditValidFormat::Class(), TQFRM_MaskItem_EditValidFormat::Class()},
        {TQClass_MaskItem_EditValidLookup::Class(), TQFRM_MaskItem_EditValidLookup::Class()},
        {TQClass_MaskItem_EditValidDictionary::Class(), TQFRM_MaskItem_EditValidDictionary::Class()},
        {TQClass_MaskItem_Label::Class(), TQFRM_MaskItem_Label::Class()},
        {TQClass_MaskItem_Radio::Class(), TQFRM_MaskItem_Radio::Class()},
        {TQClass_MaskItem_Button::Class(), TQFRM_MaskItem_Button::Class()},
    };
    for (const auto& Case : Cases) {
        // Two separate lookups have to agree: the frame class by its own name, and the frame class
        // by the class of the object it edits.
        EXPECT_EQ(FindPropertyFrameClass(Case.Frame->Name), Case.Frame) << Case.Frame->Name.toStdString();
        EXPECT_EQ(QuarvoFrameClasses().FindClassType(Case.Item), Case.Frame) << Case.Item->Name.toStdString();
    }
}

} // namespace
