// The frames of a list comparison's parameters over a comparison list of QGW in the system's description.
#include "editors/measurement/TQFRM_ListComparison.h"

#include "MeasurementEditorTestSupport.h"
#include "base/QuarvoTexts.h"
#include "shell/MethodTestSupport.h"
#include "editors/measurement/TQClass_ListComparison.h"
#include "runtime/ui/QuarvoControls.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "tables/TQClass_CompLists.h"
#include "ui/controls/QuarvoEditControls.h"

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TLCmP_ViewOptListParam;
using enum TLCmp_ViewOptNILParam;

// The fixture extends QGW with what the frames offer for choice: the group "Drinking water" with
// the lists "Limits" (holding the field ARS) and "Old limits", the group "Empty" without lists,
// and the programme "Metals". The tests count on these numbers and on the order of adding, so
// another group or list here changes the expected counts and indexes below.
class ListComparisonFrameTest : public MeasurementConfigTest {
protected:
    void SetUp() override {
        MeasurementConfigTest::SetUp();
        // The additions go into the global description, not into the copy that the base fixture
        // keeps in Description. The base SetUp has to run first because it loads that global
        // description.
        TQClass_MeasurementDataType* Type = QuarvoMeasurementDescription->DATATYPE_ROOT_FindDataType(QStringLiteral("QGW"));
        ASSERT_NE(Type, nullptr);
        auto* Group = Type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>();
        Group->SetGroupName(QStringLiteral("Drinking water"));
        auto* List = Group->CompLists()->AddClassToCollection<TQClass_CompList>();
        List->SetListName(QStringLiteral("Limits"));
        List->CompListFields()->AddClassToCollection<TQClass_CompListField>()->SetFieldName(QStringLiteral("ARS"));
        Group->CompLists()->AddClassToCollection<TQClass_CompList>()->SetListName(QStringLiteral("Old limits"));
        Type->CompareLists()->AddClassToCollection<TQClass_CompListGroup>()->SetGroupName(QStringLiteral("Empty"));
        Type->MesPrograms()->AddClassToCollection<TQClass_MesProgram>()->SetName(QStringLiteral("Metals"));
        Comparison = CreateRoot<TQClass_ListComparison>();
        Param = Comparison->ManualParams()->AddClassToCollection<TQClass_ListComparisonParam>();
    }
    // The parameter is handed over before SetupEdits, which fills the controls from it. The frame
    // works directly on Param, so a test reads the effect of an edit there without closing the
    // frame.
    std::unique_ptr<TQFRM_ListComparisonParam> ParamFrame() const {
        auto Frame = std::make_unique<TQFRM_ListComparisonParam>(nullptr);
        Frame->SetPropertyClassObject(Param, nullptr);
        Frame->SetupEdits();
        return Frame;
    }
    // Data type, group and list name together make a base defined. The values are written past any
    // open frame, so a parameter frame shows its old status until UpdateListStatus is called.
    void DefineBase() const {
        TQClass_ListComparisonBase& Base = *Comparison->GetBase();
        Base.SetDataType(QStringLiteral("QGW"));
        Base.SetListGroup(QStringLiteral("Drinking water"));
        Base.SetListname(QStringLiteral("Limits"));
    }

    std::unique_ptr<TQClass_ListComparison> Comparison;
    TQClass_ListComparisonParam* Param = nullptr;
};

// The content is taken from the outer pair of brackets and trimmed: "Lead [QGW:PB [total] ]" keeps
// its inner pair and gives "QGW:PB [total]". Because the cases share one frame, "no bracket" also
// shows that text without brackets clears the name stored by the case before it.
TEST_F(ListComparisonFrameTest, TheParameterEditStoresTheLastBracketContent) {
    const auto Frame = ParamFrame();
    const struct {
        const char* Text;
        const char* Stored;
    } Cases[] = {
        {"Arsen   [WAS:ARS]", "WAS:ARS"},
        {"Lead [QGW:PB [total] ]", "QGW:PB [total]"},
        {"no bracket", ""},
        {"[ QGW:ARS ]", "QGW:ARS"},
    };
    for (const auto& Case : Cases) {
        Frame->EDParam->setText(QLatin1String(Case.Text));
        EXPECT_EQ(Param->ParameterName(), QLatin1String(Case.Stored)) << Case.Text;
    }
}

// The status depends on two things, a stored parameter name and a defined base. Without a name it
// is empty; with a name but no base it asks in red; with both it tells whether the list has the
// field, blue for ARS.
TEST_F(ListComparisonFrameTest, TheStatusTellsWhetherTheListHasTheParameter) {
    const auto Frame = ParamFrame();
    EXPECT_TRUE(Frame->LB6->text().isEmpty());
    Frame->EDParam->setText(QStringLiteral("Arsen   [QGW:ARS]"));
    EXPECT_EQ(Frame->LB6->text(), GetText(3368));
    EXPECT_EQ(Frame->LB6->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    DefineBase();
    Frame->UpdateListStatus();
    EXPECT_EQ(Frame->LB6->text(), QStringLiteral("The parameter is available in the chosen comparison list"));
    EXPECT_EQ(Frame->LB6->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    Frame->EDParam->setText(QStringLiteral("Lead   [QGW:PB]"));
    EXPECT_EQ(Frame->LB6->text(), QStringLiteral("The parameter is not available in the chosen comparison list"));
    // Text without brackets empties the parameter name, so the status goes blank although the base
    // is still defined.
    Frame->EDParam->setText(QStringLiteral("nothing"));
    EXPECT_TRUE(Frame->LB6->text().isEmpty());
}

TEST_F(ListComparisonFrameTest, TheButtonWithoutADefinedBaseOnlyTellsWhatIsMissing) {
    const auto Frame = ParamFrame();
    QStringList Shown;
    // The handler answers in place of each modal dialog and records its text. Exactly one entry
    // therefore means that the message came and no parameter selection followed it.
    ExecModalHandler = [&](QDialog& ADialog) {
        Shown << DialogText(ADialog);
        return int(mrCancel);
    };
    Frame->EDParam->PickButtonClick();
    ASSERT_EQ(Shown.size(), 1);
    EXPECT_TRUE(Shown[0].contains(GetText(3368))) << Shown[0].toStdString();
}

TEST_F(ListComparisonFrameTest, SensitivityAndDisplayOptionsAreWrittenAtOnce) {
    const auto Frame = ParamFrame();
    // RB2 and RB3 stand for the defaults, all parameters shown and missing ones displayed; RB1 and
    // RB4 are their counterparts.
    EXPECT_TRUE(Frame->Edits.RB2->isChecked());
    EXPECT_TRUE(Frame->Edits.RB3->isChecked());
    // 250 does not get through as a sensitivity, which still reads 100, while 42.4 is stored as
    // the whole number 42.
    Frame->Edits.SpinSens->setText(QStringLiteral("250"));
    EXPECT_EQ(Param->Sensitivity(), 100);
    Frame->Edits.SpinSens->setText(QStringLiteral("42.4"));
    EXPECT_EQ(Param->Sensitivity(), 42);
    Frame->Edits.RB1->setChecked(true);
    Frame->Edits.RB4->setChecked(true);
    EXPECT_EQ(Param->ViewOptListParam(), lcmpExceeding_only);
    EXPECT_EQ(Param->ViewOptNILParam(), lcmpNoDisplayNILParam);

    // the settings frame passes the display options on to every built parameter
    TQClass_ListComparisonAutoParams& Settings = *Comparison->AutoParams();
    // This parameter is added by hand rather than built from the settings, so it starts with its
    // own default sensitivity of 100. It keeps that value when the settings change to 60, since
    // only the display options are passed on.
    auto* Built = Settings.Params()->AddClassToCollection<TQClass_ListComparisonParam>();
    TQFRM_ListComparisonAutoParams AutoFrame(nullptr);
    AutoFrame.SetPropertyClassObject(&Settings, nullptr);
    AutoFrame.SetupEdits();
    AutoFrame.Edits.RB1->setChecked(true);
    AutoFrame.Edits.RB4->setChecked(true);
    AutoFrame.Edits.SpinSens->setText(QStringLiteral("60"));
    EXPECT_EQ(Settings.Sensitivity(), 60);
    EXPECT_EQ(Built->Sensitivity(), 100);
    EXPECT_EQ(Built->ViewOptListParam(), lcmpExceeding_only);
    EXPECT_EQ(Built->ViewOptNILParam(), lcmpNoDisplayNILParam);
}

TEST_F(ListComparisonFrameTest, TheBaseFrameFollowsDataTypeGroupListAndProgramme) {
    DefineBase();
    // The base starts on another data type with group and list still filled, so that choosing QGW
    // afterwards is a real change and the emptied names can be told from names never set.
    Comparison->GetBase()->SetDataType(QStringLiteral("SIX"));
    TQFRM_ListComparison Frame(nullptr);
    Frame.SetPropertyClassObject(Comparison.get(), nullptr);
    Frame.SetupEdits();
    EXPECT_TRUE(Frame.RB_Auto->isChecked());
    EXPECT_TRUE(Frame.Cbx_Messprogramm->isEnabled());

    // another data type empties group and list and offers its groups, its programmes after the placeholder
    Frame.EDTable->setText(QStringLiteral("Groundwater analysis   [QGW]"));
    TQClass_ListComparisonBase& Base = *Comparison->GetBase();
    EXPECT_EQ(Base.DataType(), QStringLiteral("QGW"));
    EXPECT_TRUE(Base.ListGroup().isEmpty());
    EXPECT_TRUE(Base.Listname().isEmpty());
    EXPECT_EQ(Frame.CBx_GroupList->count(), 2);
    EXPECT_EQ(Frame.CBx_List->count(), 0);
    // The placeholder and "Metals" make at least two entries. The data type may have further
    // programmes, which is why "Metals" is later looked up by its text and not by an index.
    ASSERT_GE(Frame.Cbx_Messprogramm->count(), 2);
    EXPECT_EQ(Frame.Cbx_Messprogramm->itemText(0), QStringLiteral("<All parameters>"));
    EXPECT_EQ(Frame.Cbx_Messprogramm->currentIndex(), 0);

    // a group selects its first list; a group without lists leaves the list empty
    Frame.CBx_GroupList->setCurrentIndex(0);
    EXPECT_EQ(Base.ListGroup(), QStringLiteral("Drinking water"));
    EXPECT_EQ(Base.Listname(), QStringLiteral("Limits"));
    EXPECT_EQ(Frame.CBx_List->count(), 2);
    Frame.CBx_GroupList->setCurrentIndex(1);
    EXPECT_EQ(Base.ListGroup(), QStringLiteral("Empty"));
    EXPECT_TRUE(Base.Listname().isEmpty());

    // the placeholder stores an empty programme
    Frame.Cbx_Messprogramm->setCurrentIndex(Frame.Cbx_Messprogramm->findText(QStringLiteral("Metals")));
    EXPECT_EQ(Base.ParameterSource(), QStringLiteral("Metals"));
    Frame.Cbx_Messprogramm->setCurrentIndex(0);
    EXPECT_TRUE(Base.ParameterSource().isEmpty());

    // manual parameters disable the programme without clearing it
    Base.SetParameterSource(QStringLiteral("Metals"));
    Frame.RB_Manuell->setChecked(true);
    EXPECT_EQ(Base.ParameterSourceType(), TParameterSourceType::pms_Manuell);
    EXPECT_FALSE(Frame.Cbx_Messprogramm->isEnabled());
    EXPECT_EQ(Base.ParameterSource(), QStringLiteral("Metals"));
    EXPECT_EQ(Comparison->Params(), Comparison->ManualParams());
    Frame.RB_Auto->setChecked(true);
    EXPECT_EQ(Frame.Cbx_Messprogramm->currentText(), QStringLiteral("Metals"));

    // an edit without a closing bracket stores no data type
    Frame.EDTable->setText(QStringLiteral("typed"));
    EXPECT_TRUE(Base.DataType().isEmpty());
}

} // namespace
