// The start parameters of the measurement editor and the work-status dialog.
#include "editors/measurement/TDataLoader.h"
#include "editors/measurement/TDlgExtMesDataAllRecords.h"
#include "editors/measurement/TMES_Editor.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QLineEdit>

namespace quarvo::test {
namespace {

// Covers three separate pieces of the measurement editor: the parser of its start text, the dialog
// that sets a work status, and the function that decides which tools are visible and enabled.
// TDataLoader turns an ini-like text into public fields and can remove the password from both the
// fields and the text. The dialog is never shown; its controls are set directly and the selected
// code and scope are read back. The tool function is fed with hand-made states, so no editor
// window is needed.
class MesEditStartTest : public QuarvoTest {};

TEST_F(MesEditStartTest, TheStartTextFillsTheParametersWithTheirDefaults) {
    struct TCase {
        const char* Text;
        bool GrpVisible, ParamLongnames, ParamUnits;
        // Stays at -1 when the text names no sample or gives something that is not a number.
        int JumpToSMPID;
    };
    const TCase Cases[] = {
        {"", true, true, false, -1},
        {"[Params]\nGrpVisible=0\nParamLongnames=0\nParamUnits=1\nJumpToSMPID=17\n", false, false, true, 17},
        // any number but 0 is true; text that is no number keeps the default
        {"[Params]\nGrpVisible=2\nParamLongnames=yes\nParamUnits=-1\nJumpToSMPID=x\n", true, true, true, -1},
        {"[params]\ngrpvisible=0\n", false, true, false, -1},
    };
    for (const TCase& Case : Cases) {
        TDataLoader Loader;
        Loader.SetText(QString::fromLatin1(Case.Text));
        SCOPED_TRACE(Case.Text);
        EXPECT_EQ(Loader.GrpVisible, Case.GrpVisible);
        EXPECT_EQ(Loader.ParamLongnames, Case.ParamLongnames);
        EXPECT_EQ(Loader.ParamUnits, Case.ParamUnits);
        EXPECT_EQ(Loader.JumpToSMPID, Case.JumpToSMPID);
        // SetText keeps the text as it came, even where a value could not be used.
        EXPECT_EQ(Loader.Text(), QString::fromLatin1(Case.Text));
    }
}

TEST_F(MesEditStartTest, TheSectionsGiveTheObjectsAndParametersAndThePasswordCanBeDropped) {
    TDataLoader Loader;
    // Uses CR LF line ends, while the cases above use a bare LF; both have to be split correctly.
    Loader.SetText(QStringLiteral("[Params]\r\nDatabase=Site\r\nUsername=ann\r\nPassword=p=w\r\nINVTYPE=FIL\r\n"
                                  "DatType=GWL\r\n[Objects]\r\nTST0010001FIL001\r\nTST0010001FIL002\r\n"
                                  "[Parameters]\r\nDEPTHW\r\n"));
    EXPECT_EQ(Loader.DBName, QStringLiteral("Site"));
    EXPECT_EQ(Loader.Username, QStringLiteral("ann"));
    // Only the first "=" separates key and value, so a password may contain the character itself.
    EXPECT_EQ(Loader.Password, QStringLiteral("p=w"));
    EXPECT_EQ(Loader.InvTyp, QStringLiteral("FIL"));
    EXPECT_EQ(Loader.DatTyp, QStringLiteral("GWL"));
    // The lines of this section are whole entries without a key. The index counts from 0, so
    // Strings(1) is the second object.
    ASSERT_EQ(Loader.ObjIDs.Count(), 2);
    EXPECT_EQ(Loader.ObjIDs.Strings(1), QStringLiteral("TST0010001FIL002"));
    ASSERT_EQ(Loader.Parameters.Count(), 1);
    EXPECT_EQ(Loader.Parameters.Strings(0), QStringLiteral("DEPTHW"));

    // Has to clear two places, the field and the line in the text, because Text() can be handed on
    // and parsed again.
    Loader.ClearPassword();
    EXPECT_TRUE(Loader.Password.isEmpty());
    EXPECT_FALSE(Loader.Text().contains(QStringLiteral("p=w")));
    EXPECT_TRUE(Loader.Text().contains(QStringLiteral("TST0010001FIL002")));
    // the rest of the text reads as before
    TDataLoader Again;
    Again.SetText(Loader.Text());
    EXPECT_EQ(Again.DBName, QStringLiteral("Site"));
    EXPECT_EQ(Again.ObjIDs.Count(), 2);
}

TEST_F(MesEditStartTest, TheTextWithoutThePasswordReadsAsBeforeAndHoldsNoPassword) {
    const struct {
        const char* Name;
        const char* Text;
    } Cases[] = {
        // lines that open a bracket without closing it are keys of their section
        {"unclosed brackets", "[Params]\r\nDatabase=Site\r\nPassword=secret\r\n[Objects]\r\n[\r\n[TST0010001\r\n"
                              "TST0010001FIL001\r\n[Parameters]\r\n[DEPTHW\r\n"},
        // every password line of the section goes, in whatever case and spacing, and in a repeated section
        {"repeated passwords", "[Params]\nPassword=secret\n[PARAMS]\n  password = secret \nDatabase=Site\n"
                               "[Objects]\nTST0010001FIL001\n"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TDataLoader Loader;
        Loader.SetText(QString::fromLatin1(Case.Text));
        // Makes sure that the password was read at all; without this the checks for its absence
        // would prove nothing.
        ASSERT_EQ(Loader.Password, QStringLiteral("secret"));
        Loader.ClearPassword();
        // Searches for the value and not for the key, so a line left in the repeated [PARAMS]
        // section or with odd spacing is found too.
        EXPECT_FALSE(Loader.Text().contains(QStringLiteral("secret"))) << Loader.Text().toStdString();
        TDataLoader Again;
        Again.SetText(Loader.Text());
        EXPECT_TRUE(Again.Password.isEmpty());
        EXPECT_EQ(Again.DBName, QStringLiteral("Site"));
        // Compared with the lists of the first loader instead of fixed texts: removing the
        // password must not shift entries such as "[TST0010001" into another section or lose them.
        EXPECT_EQ(Again.ObjIDs.ToQStringList(), Loader.ObjIDs.ToQStringList());
        EXPECT_EQ(Again.Parameters.ToQStringList(), Loader.Parameters.ToQStringList());
    }
}

class WorkStatusDialogTest : public QuarvoTest {};

TEST_F(WorkStatusDialogTest, OnlyAStatusTextAsItStandsGivesItsCode) {
    TDlgExtMesDataAllRecords Dialog;
    ASSERT_EQ(Dialog.LCb_LabCondition->count(), 5);
    // the order of the codes, not of the text numbers
    EXPECT_EQ(Dialog.LCb_LabCondition->itemText(2), GetText(6071));
    EXPECT_EQ(Dialog.LCb_LabCondition->itemText(3), GetText(6069));
    EXPECT_TRUE(Dialog.SelectedWorkStatusCode().isEmpty());
    for (int i = 0; i < 5; ++i) {
        Dialog.LCb_LabCondition->setCurrentIndex(i);
        // The code is the position counted from 1, as text: index 2 gives "3".
        EXPECT_EQ(Dialog.SelectedWorkStatusCode(), QString::number(i + 1));
    }
    const struct {
        const char* Typed;
        const char* Code;
    } Typed[] = {{"validated", "3"}, {"Validated", ""}, {"validated ", ""}, {"", ""}, {"in progress", "2"}};
    // The box takes free text, and only an exact match with an entry gives a code. "validated" is
    // the third entry and gives "3"; a capital letter or a trailing blank gives no code at all.
    for (const auto& Case : Typed) {
        Dialog.LCb_LabCondition->setEditText(QLatin1String(Case.Typed));
        EXPECT_EQ(Dialog.SelectedWorkStatusCode(), QLatin1String(Case.Code)) << Case.Typed;
    }
}

TEST_F(WorkStatusDialogTest, TheAllBoxDisablesTheScopesAndKeepsTheirChoice) {
    TDlgExtMesDataAllRecords Dialog;
    EXPECT_EQ(Dialog.size(), QSize(252, 284));
    EXPECT_EQ(Dialog.LCb_LabCondition->geometry(), QRect(8, 207, 233, 21));
    Dialog.RdB_Col->setChecked(true);
    EXPECT_EQ(Dialog.SelectedScope(), 2);
    // The box overrides the scope with 0 but leaves the column button checked underneath. That is
    // why unchecking it brings back scope 2 without a new choice.
    Dialog.CBx_All->setChecked(true);
    EXPECT_FALSE(Dialog.RdB_Row->isEnabled());
    EXPECT_FALSE(Dialog.RdB_Cell->isEnabled());
    EXPECT_EQ(Dialog.SelectedScope(), 0);
    Dialog.CBx_All->setChecked(false);
    EXPECT_TRUE(Dialog.RdB_Col->isEnabled());
    EXPECT_TRUE(Dialog.RdB_Col->isChecked());
    EXPECT_EQ(Dialog.SelectedScope(), 2);
}


TEST(MesEditorTools, VisibilityAndEnablingFollowTheEditorsState) {
    TMesEditorToolState Browsing;
    Browsing.Editor = true;
    Browsing.GridPage = true;
    Browsing.PagesExist = true;
    Browsing.FocusedType = true;
    // Each state is a copy taken at this point and then changed, so the order matters: Point
    // inherits the editing flag, and Laboratory and Complex inherit the point flags.
    TMesEditorToolState Editing = Browsing;
    Editing.Editing = true;
    TMesEditorToolState Point = Editing;
    Point.MesPointNode = true;
    Point.PointGrid = true;
    TMesEditorToolState Laboratory = Point;
    Laboratory.Laboratory = true;
    Laboratory.PointGrid = false;
    TMesEditorToolState Parameters = Editing;
    Parameters.ParameterMode = true;
    TMesEditorToolState ReadOnly = Browsing;
    ReadOnly.ReadOnly = true;
    TMesEditorToolState Description = Editing;
    Description.DescriptionType = true;
    TMesEditorToolState Complex = Point;
    Complex.SubDataTypes = true;
    struct TCase {
        const char* Name;
        // Only a reference: the named states must live as long as the table. The temporary in the
        // "refresh" case does too, since brace initialization of the aggregate extends its
        // lifetime.
        const TMesEditorToolState& State;
        int Tag;
        bool Visible, Enabled;
    };
    // Visible and enabled are decided separately. Laboratory mode hides insert but leaves it
    // enabled, while a read-only page keeps edit visible and disables it. A tag the function does
    // not know gives false for both.
    const TCase Cases[] = {
        {"edit while browsing", Browsing, 102, true, true},
        {"edit on a read-only page", ReadOnly, 102, true, false},
        {"save while browsing", Browsing, 103, true, false},
        {"save while editing", Editing, 103, true, true},
        {"insert while editing", Editing, 122, true, true},
        {"insert in parameter mode", Parameters, 122, true, false},
        {"insert in laboratory mode", Laboratory, 122, false, true},
        {"delete in laboratory mode", Laboratory, 124, false, true},
        {"point link off a point", Editing, 140, false, true},
        {"point link on a point", Point, 140, true, true},
        {"point link in laboratory mode", Laboratory, 140, false, true},
        {"combine on a point", Point, 138, true, true},
        {"combine with sub data types", Complex, 138, false, true},
        {"description on other types", Editing, 148, false, true},
        {"description on L21", Description, 149, true, true},
        {"export while browsing", Browsing, 185, true, true},
        {"refresh without a focused type", TMesEditorToolState{}, 1076, false, false},
        {"an unknown tag", Editing, 999, false, false},
    };
    for (const TCase& Case : Cases) {
        const TMesToolVisibility V = MesEditorToolVisibility(Case.Tag, Case.State);
        EXPECT_EQ(V.Visible, Case.Visible) << Case.Name;
        EXPECT_EQ(V.Enabled, Case.Enabled) << Case.Name;
    }
}

} // namespace
} // namespace quarvo::test
