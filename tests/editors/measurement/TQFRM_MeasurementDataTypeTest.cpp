// The data-type frame and the load-options frame over a copy of the default system library's description.
#include "editors/measurement/TQFRM_MeasurementDataType.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Runs the data-type frame in two ways: through the properties dialog in the first test, and bound
// directly by Frame in the others. Both work on a description that the tests may change freely.
class MeasurementDataTypeFrameTest : public MeasurementConfigTest {
protected:
    // A frame bound to the data type as the framework binds it.
    std::unique_ptr<TQFRM_MeasurementDataType> Frame(TQClass_MeasurementDataType* AType) {
        // SetupEdits can write to the data type as well as read it: a type without a short name
        // gets its initial options here. Tests therefore prepare the type before they ask for a
        // frame.
        auto F = std::make_unique<TQFRM_MeasurementDataType>(nullptr);
        F->SetPropertyClassObject(AType, nullptr);
        F->SetupEdits();
        return F;
    }
    // Checks or clears the row's box as a click does.
    static void Click(TQuarvoCxTreeList* List, TQuarvoCxTreeListNode* Node, bool Checked) {
        // Goes through the model's check-state role, so the row needs neither to be visible nor to
        // have a known position on screen.
        List->model()->setData(List->IndexOfNode(Node), Checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    static QStringList ChildCaptions(const TQuarvoTreeNode* Node) {
        QStringList Captions;
        // The loop condition tests the node first, so a null node gives an empty list.
        for (int i = 0; Node && i < Node->Count(); ++i) Captions << Node->Items(i)->Texts(0);
        return Captions;
    }
};

// Turns a bit number from 0 to 31 into its mask. Bit(5) is 32 and Bit(18) is 262144, so both
// together are 262176.
constexpr quint32 Bit(int N) {
    return 1u << N;
}

} // namespace

// The user's path: the data type selected in the properties dialog over the copy of the description; bit 5 checked;
// OK; the copy saved as the opening command saves it and read back from the folder.
TEST_F(MeasurementDataTypeFrameTest, WithoutDateTimeDisablesTheTimeOptionsRebuildsTheNodeAndIsSavedOnOk) {
    TQClass_MeasurementDataType* Type = DataType(QStringLiteral("QGW"));
    ASSERT_NE(Type, nullptr);
    // Bit 18 is set beforehand to show that an option which becomes disabled keeps its value.
    Type->SetOptions(Type->Options() | Bit(18));
    const QString LoadOptions = Type->LoadOptions()->GetUserClassName();
    QStringList Before, After;
    // Both start as true, so the later checks for false also fail if the dialog code never ran.
    bool Enabled10 = true, Enabled18 = true;
    // The lambda acts while the dialog is open and copies what it sees into the locals outside,
    // where it is checked after the dialog has closed. An ASSERT inside leaves the lambda, not the
    // test.
    EXPECT_TRUE(RunPropertiesDialog(Type, nullptr, [&](TDlg_TGProp& Form) {
        auto* F = ShownFrame<TQFRM_MeasurementDataType>(Form);
        ASSERT_NE(F, nullptr);
        EXPECT_EQ(F->tbx_Descriptor->text(), QStringLiteral("QGW"));
        EXPECT_TRUE(F->OptionNode(10)->Enabled());
        EXPECT_TRUE(F->OptionNode(18)->Enabled());  // while bits 5 and 10 are clear
        TQuarvoTreeView* Tree = Form.ClassEditPanel->PropertyTV;
        Before = ChildCaptions(Tree->CurrentNode());
        Click(F->OptionsList, F->OptionNode(5), true);
        Enabled10 = F->OptionNode(10)->Enabled();
        Enabled18 = F->OptionNode(18)->Enabled();
        EXPECT_TRUE(F->OptionNode(18)->Checked());
        // The current node is asked for again because the click rebuilds its children. Before
        // holds copied captions, not nodes, and so stays valid.
        After = ChildCaptions(Tree->CurrentNode());
        QTest::mouseClick(Form.ButtonOK, Qt::LeftButton);
        EXPECT_EQ(Form.result(), 1);
    }));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(Enabled10);
    EXPECT_FALSE(Enabled18);
    EXPECT_TRUE(Before.contains(LoadOptions));
    EXPECT_FALSE(After.contains(LoadOptions));
    // Checking bit 5 adds to the options and clears nothing: bit 18 is still set although its row
    // is now disabled.
    EXPECT_EQ(Type->Options(), Bit(5) | Bit(18));

    const QString Folder = FTempFolder.path() + QStringLiteral("/SAVED/");
    // The target folder is created before the description is saved into it.
    ASSERT_TRUE(QDir().mkpath(Folder));
    Description->DESCRIPTION_SaveToFolder(Folder);
    // Reading into a separate new description proves that the options come from the files and not
    // from the object in memory.
    auto Fresh = CreateRoot<TQClass_MeasurementDescription>();
    Fresh->DESCRIPTION_LoadFromFolder(Folder);
    ASSERT_NE(Fresh->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW")), nullptr);
    EXPECT_EQ(Fresh->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"))->Options(), Bit(5) | Bit(18));
}

TEST_F(MeasurementDataTypeFrameTest, OptionRowsFollowTheirBitsAndTheFixedOnesCannotBeChanged) {
    TQClass_MeasurementDataType* Type = DataType(QStringLiteral("QGW"));
    // Bits 9 and 12 are shown as checked but cannot be changed. Bit 10 can be changed, and while
    // it is set the row of bit 18 stays locked.
    Type->SetOptions(Bit(9) | Bit(10) | Bit(12) | Bit(18));
    auto F = Frame(Type);
    struct TCase {
        int Bit;
        bool Checked;
        bool Enabled;
    };
    // Each row gives the bit, whether its box is checked and whether it can be changed. The rows
    // of the four set bits must be checked and the other nine clear.
    const TCase Cases[] = {{6, false, true}, {5, false, true},  {10, true, true},  {18, true, false},
                           {11, false, true}, {17, false, true}, {9, true, false},  {20, false, true},
                           {0, false, true}, {4, false, true},  {15, false, true}, {19, false, true},
                           {12, true, false}};
    for (const TCase& Case : Cases) {
        TQuarvoCxTreeListNode* Node = F->OptionNode(Case.Bit);
        ASSERT_NE(Node, nullptr) << Case.Bit;
        EXPECT_EQ(Node->Checked(), Case.Checked) << Case.Bit;
        EXPECT_EQ(Node->Enabled(), Case.Enabled) << Case.Bit;
    }
    EXPECT_EQ(F->OptionNode(14), nullptr);  // laboratory status only with the special function
    EXPECT_EQ(F->OptionNode(2), nullptr);   // the data model is the radio buttons
    EXPECT_EQ(F->OptionNode(5)->Texts(0), GetText(7846) + QLatin1Char('/') + GetText(1945));

    // Clearing bit 10 removes just that bit and unlocks the row of bit 18, which is still checked.
    Click(F->OptionsList, F->OptionNode(10), false);
    EXPECT_EQ(Type->Options(), Bit(9) | Bit(12) | Bit(18));
    EXPECT_TRUE(F->OptionNode(18)->Enabled());

    QuarvoConfig->GetConfigSpecialFunctions()->VozivOzeviror = true;
    // The list of options is built here, so the special function has to be on during this call
    // alone. It is switched off again before the check, so that a failure leaves no changed
    // setting for later tests.
    F->SetupEdits();
    QuarvoConfig->GetConfigSpecialFunctions()->VozivOzeviror = false;
    EXPECT_EQ(F->OptionNode(14)->Texts(0), GetText(6038));
}

TEST_F(MeasurementDataTypeFrameTest, ShortcutSortFieldAndShortNameAreWrittenAtOnce) {
    TQClass_MeasurementDataType* Type = DataType(QStringLiteral("QGW"));
    // Shift and Alt with the letter K have to be found again as one entry of the first box and one
    // of the second.
    Type->ShortCut()->SetShift(true);
    Type->ShortCut()->SetAlt(true);
    Type->ShortCut()->SetLetter(QStringLiteral("K"));
    Type->SetSortField(QStringLiteral("GONE"));
    auto F = Frame(Type);
    EXPECT_EQ(F->CmB_CTRL->currentText(), QStringLiteral("ALT+SHIFT"));
    EXPECT_EQ(F->CmB_Char->currentText(), QStringLiteral("K"));
    // Entry 0 stands for no modifier. It clears all three flags but leaves the letter, which has a
    // box of its own.
    F->CmB_CTRL->setCurrentIndex(0);
    EXPECT_FALSE(Type->ShortCut()->Shift() || Type->ShortCut()->Ctrl() || Type->ShortCut()->Alt());
    EXPECT_EQ(Type->ShortCut()->Letter(), QStringLiteral("K"));
    F->CmB_CTRL->setCurrentIndex(1);
    EXPECT_TRUE(Type->ShortCut()->Shift() && Type->ShortCut()->Ctrl() && !Type->ShortCut()->Alt());

    const QString DateTime = GetText(1944) + QStringLiteral(" [SMPDATE] + ") + GetText(1945) + QStringLiteral(" [SMPTIME]");
    // A sort field that does not exist falls back to entry 0, the date and time.
    EXPECT_EQ(F->CmB_SortField->currentIndex(), 0);
    EXPECT_EQ(F->CmB_SortField->currentText(), DateTime);
    // Going to entry 1 first makes the return to entry 0 a real change, since an unchanged index
    // sends no signal. Entry 0 is stored as an empty name.
    F->CmB_SortField->setCurrentIndex(1);
    EXPECT_FALSE(Type->SortField().isEmpty());
    F->CmB_SortField->setCurrentIndex(0);
    EXPECT_EQ(Type->SortField(), QString());
    const int Entries = F->CmB_SortField->count();
    // Filling the box again must replace its entries. If they were appended, the count would grow
    // with each call.
    F->SetupEdits();
    F->SetupEdits();
    EXPECT_EQ(F->CmB_SortField->count(), Entries);

    // Each typed character reaches the data type; the measuring-point assignments of the old short name go.
    TQClass_MeasurementInvType* Filter = Description->InvTypes()->FindInvType(QStringLiteral("FIL"));
    // The starting point has to hold, or the check after the renaming would pass without proving
    // anything.
    ASSERT_TRUE(Filter->HasDataType(QStringLiteral("QGW")));
    F->tbx_Descriptor->setText(QStringLiteral("QG"));
    EXPECT_EQ(Type->Descriptor(), QStringLiteral("QG"));
    EXPECT_FALSE(Filter->HasDataType(QStringLiteral("QGW")));
    // The short name reaches the data type in capitals.
    F->tbx_Descriptor->setText(QStringLiteral("qgx"));
    EXPECT_EQ(Type->Descriptor(), QStringLiteral("QGX"));
}

// An incomplete short name is marked with text 7049 once the user leaves the edit; a complete one is not.
TEST_F(MeasurementDataTypeFrameTest, AnIncompleteShortNameShowsItsMessageAfterLeavingTheEdit) {
    auto F = Frame(DataType(QStringLiteral("QGW")));
    F->show();
    F->activateWindow();
    // Focus changes are delivered to an active window, and the message depends on leaving the
    // edit, so the test waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    // Two characters are too few and three are enough. The incomplete name comes first, so the
    // second round also shows that the mark disappears again.
    for (const auto& [Typed, Valid] : {std::pair{"ab", false}, std::pair{"ab1", true}}) {
        SCOPED_TRACE(Typed);
        F->tbx_Descriptor->setFocus();
        F->tbx_Descriptor->selectAll();
        // The old name is removed and the new one typed with key events, so the edit's own
        // handling of input takes part, which setText would bypass.
        QTest::keyClick(F->tbx_Descriptor, Qt::Key_Delete);
        QTest::keyClicks(F->tbx_Descriptor, QLatin1String(Typed));
        // Moving the focus to another edit is what triggers the check.
        F->tbx_Name->setFocus();
        EXPECT_EQ(F->tbx_Descriptor->ErrorIconVisible(), !Valid);
        // The error text is the same in both rounds; whether the user sees it is decided by the
        // icon. The edit's own tool tip must not carry it.
        EXPECT_EQ(F->tbx_Descriptor->ValidationErrorText(), GetText(7049));
        EXPECT_NE(F->tbx_Descriptor->toolTip(), GetText(7049));
    }
    EXPECT_EQ(F->tbx_Descriptor->text(), QStringLiteral("AB1"));
}

TEST_F(MeasurementDataTypeFrameTest, MeasuringPointTypesAreAssignedByTheirCheckBoxes) {
    TQClass_MeasurementDataType* Type = DataType(QStringLiteral("QGW"));
    auto F = Frame(Type);
    TQuarvoCxTreeListNode* Filter = F->InvTypesList->FindNode(QStringLiteral("FIL"), 0, TStringSearchType::stst_CaseSensitive);
    TQuarvoCxTreeListNode* Sample = F->InvTypesList->FindNode(QStringLiteral("PRB"), 0, TStringSearchType::stst_CaseSensitive);
    ASSERT_NE(Filter, nullptr);
    ASSERT_NE(Sample, nullptr);
    EXPECT_TRUE(Filter->Checked());
    EXPECT_FALSE(Sample->Checked());
    // Column 2 puts the state into words: one text for an assigned type, another for one that is
    // not.
    EXPECT_EQ(Filter->Texts(2), GetText(7759));
    EXPECT_EQ(Sample->Texts(2), GetText(7760));
    // One type is added and one removed, so both directions are covered. The result is read from
    // the measuring-point types of the description, because that is where the assignment can be
    // asked for.
    Click(F->InvTypesList, Sample, true);
    Click(F->InvTypesList, Filter, false);
    EXPECT_TRUE(Description->InvTypes()->FindInvType(QStringLiteral("PRB"))->HasDataType(QStringLiteral("QGW")));
    EXPECT_FALSE(Description->InvTypes()->FindInvType(QStringLiteral("FIL"))->HasDataType(QStringLiteral("QGW")));
}

TEST_F(MeasurementDataTypeFrameTest, ANewDataTypeGetsTheTimestampAndWithoutRightsNothingCanBeEdited) {
    TQClass_MeasurementDataType* Type = DataType(QStringLiteral("QGW"));
    // An empty short name together with no options makes the type look new. Setting up the frame
    // then writes bit 18 into it without any user action.
    Type->SetDescriptor(QString());
    Type->SetOptions(0);
    auto F = Frame(Type);
    EXPECT_EQ(Type->Options(), Bit(18));
    // isHidden tells whether the panel itself was hidden. The frame is never shown in this test,
    // so isVisible would be false in either case.
    EXPECT_TRUE(F->pan_Top->isHidden());
    EXPECT_TRUE(F->tbx_Name->isEnabled());

    ScopedValue<bool> NoRights(QuarvoConfig->GetConfigSystem()->SystemEdit, false);
    // The rights are read again here. The panel with the notice appears and the controls listed
    // below are locked.
    F->SetupEdits();
    EXPECT_FALSE(F->pan_Top->isHidden());
    EXPECT_EQ(F->lbl_NoSystemRights->Caption(), GetText(5250) + GetText(2909));
    for (QWidget* W : std::initializer_list<QWidget*>{F->tbx_Name, F->tbx_Descriptor, F->InvTypesList, F->OptionsList,
                                                      F->rbt_SDM, F->rbt_LDM, F->CmB_SortField, F->CmB_Char,
                                                      F->CmB_CTRL, F->CBx_SortDown})
        EXPECT_FALSE(W->isEnabled()) << W->objectName().toStdString();
}

TEST_F(MeasurementDataTypeFrameTest, TheLoadOptionsEnableCountAndDensityOnlyWithTheTimeRangeController) {
    TQClass_MeasurementDataTypeLoadOptions* Options = DataType(QStringLiteral("QGW"))->LoadOptions();
    TQFRM_MeasurementDataTypeLoadOptions F(nullptr);
    F.SetPropertyClassObject(Options, nullptr);
    F.SetupEdits();
    EXPECT_EQ(F.EDInitRecCount->IntValue(), 5000);
    EXPECT_TRUE(F.EDInitRecCount->isEnabled());
    // The click clears the option, and with it the edits for count and density are locked.
    F.CBUseTimeLineRuler->click();
    EXPECT_FALSE(Options->UseTimeLineRuler());
    EXPECT_FALSE(F.EDInitRecCount->isEnabled());
    EXPECT_FALSE(F.CBBuildMesFrequency->isEnabled());
    // Setting the text from code still reaches the object although the edit is disabled. Numbers
    // outside the range are drawn to its nearest end: 99999 becomes 32767 and 3 becomes 10.
    F.EDInitRecCount->setText(QStringLiteral("99999"));
    EXPECT_EQ(Options->InitiallyRecordCount(), 32767);
    F.EDInitRecCount->setText(QStringLiteral("3"));
    EXPECT_EQ(Options->InitiallyRecordCount(), 10);
}
