// The option dialogs of the graphics window: the snap distance in millimetres, the preferences (undo limits held on
// OK, the current use of the undo steps, the default sign table) and the section tool's joining options (the edge
// choice in memory at once, the registry on OK only); through the real main window and alone.
#include "editors/EditorTestSupport.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_GraphicSign.h"
#include "pages/graphic/dialogs/DLG_GRF_EditorOptions.h"
#include "platform/Format.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "window/TGRF_MAIN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>

#include <gtest/gtest.h>

namespace quarvo::test {
namespace {

// Registry path under which the dialogs store their values. The tests read back through it what OK
// wrote, so it has to match the path the dialogs use.
const QString Key = QStringLiteral("ChildWindows\\GRFMAIN");

// Gives the stored edge choice, or -1 when the value is absent, so a missing entry cannot pass for
// one of the choices 1 to 4.
int ReadToolBorder() {
    return UserRegReadInteger(Key, QStringLiteral("SectionTool"), QStringLiteral("ConnectionBorder"), -1);
}

// Gives the index of the one picture that is not hidden, -1 when all four are hidden and -2 as
// soon as a second one turns up. It asks isHidden and not isVisible because some tests never show
// the dialog: the children of an unshown dialog are not visible, while isHidden tells only whether
// the picture itself was hidden.
int VisiblePicture(const TDLG_GRF_SectionToolConfig& ADialog) {
    int Shown = -1;
    for (int i = 0; i < 4; ++i)
        if (!ADialog.Im[size_t(i)]->isHidden()) {
            if (Shown >= 0) return -2;
            Shown = i;
        }
    return Shown;
}

class EditorOptionsMainTest : public EditorTest {};

TEST_F(EditorOptionsMainTest, TheOptionCommandsOpenTheirDialogsFromTheGraphicsWindow) {
    StartGraphicsAt(Borehole(1));
    auto* Graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
    ASSERT_NE(Graphic, nullptr) << Shown.join(QLatin1Char('\n')).toStdString();
    for (const int Tag : {217, 219}) EXPECT_TRUE(Graphic->MenuItemEnabled(Tag)) << Tag;

    // snap: 25 tenths of a millimetre open as 2 mm; 4 mm on OK give 40
    SnapDistance = 25;
    QString SnapShown;
    // The handler has to be in place before the command runs, because it answers the modal dialog
    // that the command opens. A dialog of another class is cancelled, which leaves SnapShown
    // empty, so the expectations below report it.
    ExecModalHandler = [&](QDialog& D) {
        auto* Snap = dynamic_cast<TDLG_GRF_ObjectSnap*>(&D);
        if (!Snap) return int(mrCancel);
        SnapShown = Snap->REAbstand->text();
        Snap->REAbstand->setText(QStringLiteral("4"));
        Snap->ButtonOK->click();
        return D.result();
    };
    Graphic->ExecuteCommand(217);
    EXPECT_EQ(SnapShown, QStringLiteral("2"));
    EXPECT_EQ(SnapDistance, 40);

    // preferences: the use of the undo steps, OK writes the "Graphic" values, and the panel moves to the right
    if (!Graphic->Props_PageActive()) Graphic->ExecuteCommand(115);
    // The side of the panel can be compared only while it is open. It starts at splitter index 0,
    // and the right-hand option with OK has to bring it to index 1 without reopening the window.
    ASSERT_TRUE(Graphic->Props_PageActive());
    EXPECT_EQ(Graphic->PropsSplitter()->indexOf(Graphic->PropertiesPanel()), 0);
    QString Use;
    ExecModalHandler = [&](QDialog& D) {
        auto* Env = dynamic_cast<TDLG_GRF_Umgebung*>(&D);
        if (!Env) return int(mrCancel);
        // The text is copied here because the dialog is reachable only inside the handler; the
        // check on it follows after the command has returned.
        Use = Env->P2_ActMem->text();
        Env->P2_REMaxStep->setText(QStringLiteral("7"));
        Env->P1_EdSelWide->setText(QStringLiteral("9"));
        Env->RBRight->click();
        Env->ButtonOK->click();
        return D.result();
    };
    Graphic->ExecuteCommand(219);
    // Only the fixed text before the first '%' of the format is compared, since the numbers after
    // it depend on the undo steps the document holds at that moment.
    EXPECT_TRUE(Use.startsWith(GetText(1550).section(QLatin1Char('%'), 0, 0))) << Use;
    EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("Graphic"), QStringLiteral("UndoStepCount"), -1), 7);
    EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("Graphic"), QStringLiteral("MarkerWide"), -1), 9);
    // Memory holds one more than the limit typed and stored: 7 in the box gives 7 in the registry
    // and 8 here. Code that compares the two has to allow for that one.
    EXPECT_EQ(UndoStepCount, 8);
    EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("Graphic"), QStringLiteral("PropertyAlign"), -1), 1);
    EXPECT_EQ(Graphic->PropsSplitter()->indexOf(Graphic->PropertiesPanel()), 1);

    // section tool: perimeter and OK store 4; perimeter then inner edges and Cancel leave the registry at 4
    auto* Config = Graphic->findChild<QAction*>(QStringLiteral("CmdToolConfig"));
    ASSERT_NE(Config, nullptr);
    EXPECT_TRUE(Config->isEnabled());
    // The button comes as a pointer to member because the dialog does not exist yet when Choose is
    // called; the handler resolves it on the real dialog. AButton and AOK are captured by value,
    // since the handler stays installed after Choose has returned and references to its parameters
    // would then dangle.
    const auto Choose = [&](QRadioButton* TDLG_GRF_SectionToolConfig::*AButton, bool AOK) {
        ExecModalHandler = [&, AButton, AOK](QDialog& D) {
            auto* Tool = dynamic_cast<TDLG_GRF_SectionToolConfig*>(&D);
            if (!Tool) return int(mrCancel);
            (Tool->*AButton)->click();
            (AOK ? Tool->ButtonOK : Tool->ButtonCancel)->click();
            return D.result();
        };
        Config->trigger();
    };
    Choose(&TDLG_GRF_SectionToolConfig::RBContur, true);
    EXPECT_EQ(ReadToolBorder(), 4);
    // Registry and memory part here: the click on the inner edges sets memory to 1, while Cancel
    // leaves the 4 from the earlier OK in the registry.
    Choose(&TDLG_GRF_SectionToolConfig::RBInner, false);
    EXPECT_EQ(ReadToolBorder(), 4);
    EXPECT_EQ(SectionToolConnectionBorder, 1) << "the choice holds in memory after Cancel";
}

class EditorOptionsDialogTest : public QuarvoTest {
protected:
    // The handler is global and would otherwise answer dialogs of the next test, so it is cleared
    // before the base class tears down.
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
};

TEST_F(EditorOptionsDialogTest, SnapDistanceIsShownInWholeMillimetres) {
    // 25 tenths are shown as 2 mm, and OK writes back 2 * 10 = 20. Confirming the dialog without
    // typing anything therefore drops the tenths. Cancel further down returns false and leaves the
    // 20 as it is.
    int Distance = 25;
    ExecModalHandler = [](QDialog& D) {
        static_cast<TDLG_GRF_ObjectSnap&>(D).ButtonOK->click();
        return D.result();
    };
    EXPECT_TRUE(ExecuteObjectSnapDialog(Distance, QPoint()));
    EXPECT_EQ(Distance, 20);
    ExecModalHandler = [](QDialog&) { return int(mrCancel); };
    EXPECT_FALSE(ExecuteObjectSnapDialog(Distance, QPoint()));
    EXPECT_EQ(Distance, 20);
}

TEST_F(EditorOptionsDialogTest, UndoLimitsOutsideTheirRangesFallBack) {
    struct Case {
        const char* Steps;
        const char* Memory;
        int StoredSteps;
        int StoredMemory;
    };
    // The accepted values include the limits 100 and 500000 for the memory and 0 for the steps. A
    // step count of 50 or -1 becomes 10, and a memory of 50 or 600000 becomes 5000; the fallback
    // is a fixed default and not the nearest limit.
    for (const Case& C : {Case{"20", "500000", 20, 500000}, Case{"50", "50", 10, 5000}, Case{"0", "100", 0, 100},
                          Case{"-1", "600000", 10, 5000}}) {
        TDLG_GRF_Umgebung Dialog;
        Dialog.InitControls();
        Dialog.P2_REMaxStep->setText(QLatin1String(C.Steps));
        Dialog.P2_REMaxMem->setText(QLatin1String(C.Memory));
        Dialog.ButtonOKClick();
        EXPECT_EQ(UndoStepCount - 1, C.StoredSteps) << C.Steps;
        // The box and the registry hold kilobytes, memory holds bytes: 5000 is stored as 5000 and
        // kept as 5120000.
        EXPECT_EQ(UndoStepMemory, qint64(C.StoredMemory) * 1024) << C.Memory;
        EXPECT_EQ(UserRegReadInteger(Key, QStringLiteral("Graphic"), QStringLiteral("UndoStepMemory"), -1),
                  C.StoredMemory);
    }
}

TEST_F(EditorOptionsDialogTest, TheUndoUseShowsTheStepsLessOneAndTheOptionsOpenAsHeld) {
    struct Case {
        int Count;
        qint64 Memory;
        qint64 ShownKB;
        qint64 ShownSteps;
    };
    // The steps shown are the count less one but do not go below zero: 4 gives 3, while 1 and 0
    // both give 0. The bytes are shown in kilobytes, 3 * 1024 * 1024 as 3072.
    for (const Case& C : {Case{0, 0, 0, 0}, Case{1, 0, 0, 0}, Case{4, 3 * 1024 * 1024, 3072, 3}}) {
        TDLG_GRF_Umgebung Dialog;
        // Both values have to be set before InitControls, which builds the text from them.
        Dialog.DlgBSCount = C.Count;
        Dialog.DlgBSMemory = C.Memory;
        Dialog.InitControls();
        EXPECT_EQ(Dialog.P2_ActMem->text(), Format(GetText(1550), {C.ShownKB, C.ShownSteps})) << C.Count;
    }
    PropertyAlign = 1;
    MarkerWide = 7;
    ShowFrameIcons = false;
    TDLG_GRF_Umgebung Dialog;
    Dialog.InitControls();
    EXPECT_TRUE(Dialog.RBRight->isChecked());
    EXPECT_EQ(Dialog.P1_EdSelWide->text(), QStringLiteral("7"));
    EXPECT_FALSE(Dialog.CBShowFrameIcons->isChecked());
    // The box takes off the one that OK adds, so opening and confirming leaves the limit
    // unchanged.
    EXPECT_EQ(Dialog.P2_REMaxStep->text(), QString::number(UndoStepCount - 1));
}

TEST_F(EditorOptionsDialogTest, WithoutAListedDefaultSignTableOKKeepsTheCurrentOne) {
    // A name that the list does not offer leaves the box without a selection. OK then has nothing
    // to take over: the name in memory stays and no registry value is written, which the "-"
    // returned by the last read shows.
    DefaultSignTable = QStringLiteral("NOSUCH");
    TDLG_GRF_Umgebung Dialog;
    Dialog.InitControls();
    EXPECT_EQ(Dialog.CBDefS->currentIndex(), -1);
    Dialog.ButtonOKClick();
    EXPECT_EQ(DefaultSignTable, QStringLiteral("NOSUCH"));
    EXPECT_EQ(UserRegReadString(Key, QStringLiteral("UserPalOpt"), QStringLiteral("DefaultSignLIB"), QStringLiteral("-")),
              QStringLiteral("-"));
}

TEST_F(EditorOptionsDialogTest, ExecuteWritesTheChosenTableAtOnceAlsoWhenCancelled) {
    TDLG_GRF_Umgebung Dialog;
    Dialog.InitControls();
    // The entry is added by the test, so that it does not depend on the tables the list offers,
    // and is selected as the last one. The change button alone has to write it; the Cancel after
    // it must not take it back.
    Dialog.CBChangeQUARDEF->addItem(QStringLiteral("BAUGR"));
    Dialog.CBChangeQUARDEF->setCurrentIndex(Dialog.CBChangeQUARDEF->count() - 1);
    Dialog.BTChange->click();
    Dialog.ButtonCancel->click();
    EXPECT_EQ(UserRegReadString(Key, QStringLiteral("UserPalOpt"), QStringLiteral("ChangeQUARDEF"), QString()),
              QStringLiteral("BAUGR"));
}

TEST_F(EditorOptionsDialogTest, TheSectionToolShowsOnePictureAndKeepsTheChoiceInMemory) {
    // 7 lies outside the choices 1 to 4. The dialog falls back to the inner edges, but the 7 stays
    // in the registry until an OK replaces it, as the check after Cancel shows.
    UserRegWriteInteger(Key, QStringLiteral("SectionTool"), QStringLiteral("ConnectionBorder"), 7);
    ReadEditorOptions();
    TDLG_GRF_SectionToolConfig Dialog;
    Dialog.InitControls();
    EXPECT_TRUE(Dialog.RBInner->isChecked());
    EXPECT_EQ(VisiblePicture(Dialog), 0);
    // The order has to match the pictures: button i shows picture i and stores i + 1, so the last
    // one stores 4.
    const std::array<QRadioButton*, 4> Buttons{Dialog.RBInner, Dialog.RBCenter, Dialog.RBOuter, Dialog.RBContur};
    // No entry repeats the one before it, and the first differs from the inner button already
    // checked, so each click really changes the choice. The round ends on 3, which the second
    // dialog below relies on.
    for (int i : {3, 1, 2, 0, 3}) {
        Buttons[size_t(i)]->click();
        EXPECT_EQ(VisiblePicture(Dialog), i);
        EXPECT_EQ(SectionToolConnectionBorder, i + 1);
    }
    Dialog.CBAutoConnect2->setChecked(true);
    Dialog.ButtonCancel->click();
    EXPECT_EQ(ReadToolBorder(), 7);
    EXPECT_FALSE(SectionToolAutoConnect2) << "the check boxes take effect on OK only";

    // The second dialog opens with the perimeter although the registry still says 7, so it takes
    // its choice from memory. Its OK then brings the registry to 4.
    TDLG_GRF_SectionToolConfig Again;
    Again.InitControls();
    EXPECT_TRUE(Again.RBContur->isChecked());
    Again.CBAutoFillSign->setChecked(true);
    Again.ButtonOKClick();
    EXPECT_EQ(ReadToolBorder(), 4);
    EXPECT_TRUE(UserRegReadBool(Key, QStringLiteral("SectionTool"), QStringLiteral("AutoFillSign"), false));
    EXPECT_TRUE(SectionToolAutoFillSign);
}

} // namespace
} // namespace quarvo::test
