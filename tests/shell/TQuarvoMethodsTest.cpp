/*
 * Drives the command handler and its command manager against a stubbed main window. The fixture
 * builds a fresh handler per test and publishes it, the main window and the docking area through
 * globals. Tests register commands, usually with one shared test window class, start them through
 * ShowQuarvoMethod and then look at three traces: the windows still on screen, the log the test
 * windows write and the numbered messages posted to the main window. Modal dialogs do not wait for
 * a user, because ExecModalHandler answers in their place. Closed windows are only released at
 * first, so tests call FreeReleasedForms before they check that one is gone.
 */
#include "shell/TQuarvoMethods.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_UsersAndGroups.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Quarvo.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/MethodTestSupport.h"
#include "shell/TQClass_PluginConfiguration.h"
#include "shell/TQuarvoMethodHandler.h"
#include "support/QuarvoTest.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <iostream>
#include <map>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// Ends in the registry name OBJECTQUERY, so a command registered under that name reads and stores
// its placement here. Tests write a height under this key before building a command record, or
// read the four placement values back after a window has closed.
const QString ObjectQueryKey = QStringLiteral("ChildWindows\\OBJECTQUERY");

class MethodsTest : public QuarvoTest {
protected:
    // The log and the list of created forms are reached through global functions and would carry
    // entries over from the previous test, so they are cleared before the new handler exists. The
    // globals set here point into this fixture, and TearDown sets the main window, area and
    // placeholder pointers back to null.
    void SetUp() override {
        QuarvoTest::SetUp();
        MethodLog().clear();
        CreatedForms().clear();
        Handler = std::make_unique<TQuarvoMethodHandler>();
        QuarvoMethodHandler = Handler.get();
        ApplicationMainForm = &MainWindow;
        MainFormContainer = &Area;
        Area.show();
        // Area takes ownership of the placeholder through addWidget, so the fixture keeps only the
        // global pointer and must not delete it. It is the page expected in front when no docked
        // window is left.
        auto* Holder = new QWidget;
        Area.addWidget(Holder);
        MethodPlaceHolder = Holder;
        // Answers modal dialogs with OK at once and records them as "title|text", the form that
        // the message checks compare against. Tests that need another answer, or want to act while
        // the dialog is up, assign their own handler.
        ExecModalHandler = [this](QDialog& Dialog) {
            Messages << Dialog.windowTitle() + QLatin1Char('|') + DialogText(Dialog);
            return mrOk;
        };
    }
    // The order matters: windows go first, then those already released, then the handler they were
    // opened through, and the global pointers last, so that closing code still finds its
    // surroundings.
    void TearDown() override {
        // The loop walks its own copy of the list, so a form that leaves the screen list while
        // being deleted does not disturb the iteration.
        for (TQuarvoMethodForm* Form : QList<TQuarvoMethodForm*>(ScreenMethodForms())) delete Form;
        FreeReleasedForms();
        Handler.reset();
        ApplicationMainForm = nullptr;
        MainFormContainer = nullptr;
        MethodPlaceHolder = nullptr;
    }
    TQuarvoMethods& Methods() { return Handler->Methods(); }
    // A command of the number with the test window class.
    void Add(TMethodIdent Ident, TMethodShowType Show, TMethodPosSaveType Save = TMethodPosSaveType::MPS_None,
             const QString& RegistryName = QString()) {
        // The last two numbers are the default height and the default width, in that order: 300
        // high and 400 wide.
        Handler->AddMethod(Ident, &NewTestMethodForm, Show, TQ3MethodTree::MTT_DB, -1, 0, 0, Save, RegistryName, 300,
                           400);
    }
    // Opens a docked test window through the handler.
    TTestMethodForm* OpenDocked(TMethodIdent Ident, TQOM_Elementar* Node = nullptr) {
        // Registers the command as a plain docked one only if the test has not done so already. A
        // test that needs another show type must therefore call Add first, as the node test does
        // with CWS_NoModalObj.
        if (!Methods().MethodReferenzes.FindMethodReferenz(Ident)) Add(Ident, TMethodShowType::CWS_NoModal);
        // The cast holds because Add registers NewTestMethodForm as the creator. The result is
        // null when the handler opens nothing.
        auto* Form = static_cast<TTestMethodForm*>(
            Handler->ShowQuarvoMethod(Ident, -1, QPoint(), TEW_PosType::ewpt_Ignore, Node, {}, nullptr));
        // The active-command bar is filled by hand with the command number as text, for example
        // "158" for CWT_WebMap. There is no check for an existing entry, so opening the same
        // command twice through this helper lists it twice.
        Methods().ActiveNoModalMethods << QString::number(int(Ident));
        return Form;
    }

    // Members are destroyed in reverse order, so without the explicit reset in TearDown the
    // handler would outlive both MainWindow and Area.
    std::unique_ptr<TQuarvoMethodHandler> Handler;
    TMainWindowStub MainWindow;
    QStackedWidget Area;
    QStringList Messages;
};

// ---- the registry ----

std::unique_ptr<TQClass_QuarvoConfigSpecialFunctions> Switches(bool On) {
    auto S = CreateRoot<TQClass_QuarvoConfigSpecialFunctions>();
    // All six switches share one value because the tests compare only "all on" with "all off". On
    // gives 142 registrations and off gives 135, so the six switches together gate seven commands.
    S->NetworkKQ = S->NetworkPelkana = S->DBSep3Convert = S->NetworkWESKB = S->NetworkPEKO = S->NetworkKolven = On;
    return S;
}

// Pins the size, order and distribution of the registration table. A new row changes the total,
// one show type count and one tree count, and possibly the last index checked below.
TEST_F(MethodsTest, TheBuiltInRegistrationsFollowTheTableAndItsSwitches) {
    Handler->RegisterMethodClasses(Switches(true).get());
    const TQ3_MethodReferenzes& Refs = Methods().MethodReferenzes;
    ASSERT_EQ(Refs.Count(), 142);
    ASSERT_EQ(Handler->QuarvoMethodVCLForms.Count(), 142);
    std::map<TMethodShowType, int> Shows;
    std::map<TQ3MethodTree, int> Trees;
    for (int i = 0; i < Refs.Count(); ++i) {
        ++Shows[Refs.Item(i)->MethodShowType];
        ++Trees[Refs.Item(i)->MethodTree];
        // The command records and the window classes are two parallel lists, so the same index
        // must name the same command in both.
        EXPECT_EQ(Refs.Item(i)->MethodIdent, Handler->QuarvoMethodVCLForms.Item(i)->MethodIdent) << i;
    }
    // The four show types add up to the total, 71 + 54 + 13 + 4 = 142, and so do the three trees
    // below, 83 + 58 + 1 = 142. A row moved from one kind to another shows up as two wrong counts.
    EXPECT_EQ(Shows[TMethodShowType::CWS_Modal], 71);
    EXPECT_EQ(Shows[TMethodShowType::CWS_Function], 54);
    EXPECT_EQ(Shows[TMethodShowType::CWS_NoModal], 13);
    EXPECT_EQ(Shows[TMethodShowType::CWS_NoModalObj], 4);
    EXPECT_EQ(Trees[TQ3MethodTree::MTT_DB], 83);
    EXPECT_EQ(Trees[TQ3MethodTree::MTT_SYS], 58);
    EXPECT_EQ(Trees[TQ3MethodTree::MTT_Act], 1);
    EXPECT_EQ(Refs.Item(0)->MethodIdent, TMethodIdent::CWT_Refresh);
    EXPECT_EQ(Refs.Item(141)->MethodIdent, TMethodIdent::CWT_CheckImportValues);

    // A full row: registry name and default size; a row with the switch of position saving only.
    const TQ3_MethodReferenz* Query = Refs.FindMethodReferenz(TMethodIdent::CWT_BuildLocQuery);
    EXPECT_EQ(Query->RegistryName, QStringLiteral("OBJECTQUERY"));
    EXPECT_EQ(Query->DefaultHeight, 650);
    EXPECT_EQ(Query->DefaultWidth, 600);
    EXPECT_EQ(Query->MPosSaveType, TMethodPosSaveType::MPS_All);
    const TQ3_MethodReferenz* Update = Refs.FindMethodReferenz(TMethodIdent::CWT_OnlineUpdate);
    EXPECT_EQ(Update->RegistryName, QStringLiteral("OnlineUpdate"));
    EXPECT_EQ(Update->MPosSaveType, TMethodPosSaveType::MPS_None);
    EXPECT_EQ(Update->DefaultHeight, -1) << "only a modal window that saves all reads its placement";
    const TQ3_MethodReferenz* Editor = Refs.FindMethodReferenz(TMethodIdent::CWT_BASEditor);
    EXPECT_EQ(Editor->MPosSaveType, TMethodPosSaveType::MPS_All);
    EXPECT_TRUE(Editor->RegistryName.isEmpty());
    EXPECT_EQ(Editor->MethodVUID, 1);
    EXPECT_EQ(Editor->PopupImage, 97);

    // The registrations are dropped before each new run, so 135 counts one run alone. Refs is a
    // reference to the manager's own list and therefore shows the rebuilt content without being
    // fetched again.
    Handler->UnRegisterMethodClasses();
    Handler->RegisterMethodClasses(Switches(false).get());
    EXPECT_EQ(Refs.Count(), 135);
    // These seven numbers are exactly the difference between 142 and 135.
    for (int Gated : {9, 116, 121, 131, 132, 133, 161}) EXPECT_FALSE(Handler->IsMethodRegistered(Gated)) << Gated;
    Handler->UnRegisterMethodClasses();
    Handler->RegisterMethodClasses(nullptr);
    EXPECT_EQ(Refs.Count(), 135) << "without configuration no switch is on";
}

// Every command of the registration table has its window class, registered by the subsystem that owns it. A command
// whose class is missing (here one taken away for the test) is shown disabled and reports text 2469 when started.
TEST_F(MethodsTest, EveryCommandHasItsWindowClassAndOneWithoutReportsItWhenStarted) {
    // Missing class names are collected rather than asserted one by one, so a failure lists all of
    // them at once.
    QStringList Unbuilt;
    for (const TMethodRegistration& Row : BuiltInMethodRegistrations())
        if (!FindMethodWindowClass(QString::fromLatin1(Row.WindowClassName)))
            Unbuilt << QString::fromLatin1(Row.WindowClassName);
    EXPECT_EQ(Unbuilt, QStringList());
    // the plug-in commands are registered by the plug-ins
    for (const char* Plugin : {"TMeth_ExecuteExePlugin", "TMeth_ExecuteNETPlugin", "TMeth_ExecuteWPFPlugin"})
        EXPECT_TRUE(FindMethodWindowClass(QString::fromLatin1(Plugin))) << Plugin;

    // Replaces the class with an empty one for as long as this object lives. It has to be a named
    // variable, since a temporary would end with its own statement, and it has to follow the loop
    // above, which expects a complete set of classes.
    const TScopedMethodWindowClasses Missing({"TMethGraphicWindow10"}, TQ3MethodClass());
    // Starting such a command opens nothing, shows no dialog and reports the command once.
    Handler->RegisterMethodClasses(nullptr);
    QList<TMethodIdent> Reported;
    Handler->OnMethodNotBuilt = [&](TMethodIdent AMethod) { Reported << AMethod; };
    EXPECT_FALSE(Handler->IsMethodBuilt(TMethodIdent::CWT_GraphicWindow10));
    EXPECT_EQ(Handler->ShowQuarvoMethod(TMethodIdent::CWT_GraphicWindow10, -1, QPoint(), TEW_PosType::ewpt_Ignore,
                                        nullptr, {}, nullptr),
              nullptr);
    EXPECT_EQ(Reported, QList<TMethodIdent>{TMethodIdent::CWT_GraphicWindow10});
    EXPECT_TRUE(Messages.isEmpty());
    EXPECT_TRUE(ScreenMethodForms().isEmpty());
    EXPECT_EQ(MethodNotBuiltText(TMethodIdent::CWT_GraphicWindow10),
              GetTextFmt(2469, {int(TMethodIdent::CWT_GraphicWindow10)}));

    // A built command and a number without registration report nothing.
    EXPECT_TRUE(Handler->IsMethodBuilt(TMethodIdent::CWT_Refresh));
    Handler->UnRegisterMethodClasses();
    EXPECT_FALSE(Handler->IsMethodBuilt(TMethodIdent::CWT_Refresh)) << "registered class, but no command";
    // The command is now unregistered as well as without a class. It still opens nothing, but the
    // count of reports stays at 1: only a registered command that lacks its class is reported.
    EXPECT_EQ(Handler->ShowQuarvoMethod(TMethodIdent::CWT_GraphicWindow10, -1, QPoint(), TEW_PosType::ewpt_Ignore,
                                        nullptr, {}, nullptr),
              nullptr);
    EXPECT_EQ(Reported.size(), 1);
}

TEST_F(MethodsTest, OnlyUsablePluginsBecomeCommandsEachWithItsOwnConfigurationAndRebuildingDropsThem) {
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("plugin.dll"));
    // The temporary QFile closes at the end of the statement and leaves an empty file behind, so
    // the configurations name a path that exists. Folder removes it when the test ends.
    QFile(File).open(QIODevice::WriteOnly);
    auto Container = CreateRoot<TQClass_PluginContainer>();
    TQClass_PluginConfigurations* List = Container->PluginConfigurations();
    // Builds a configuration that differs from the others only in the three properties that decide
    // whether it becomes a command: its type, whether it has a ProgID and whether user
    // restrictions are enabled.
    const auto AddPlugin = [&](TPluginType Type, bool WithProgID, bool Restricted) {
        auto* Config = List->AddClassToCollection<TQClass_PluginConfiguration>();
        Config->SetPluginType(Type);
        Config->SetDLLFile(File);
        Config->SetASMID(QStringLiteral("Assembly"));
        if (WithProgID) Config->SetProgID(QStringLiteral("Program.Id"));
        Config->UserRestrictions()->SetRestrictionsEnabled(Restricted);
        return Config;
    };
    // Of the five configurations only the first two become commands. The others drop out for one
    // reason each: a server plug-in type, a monitored plug-in without ProgID, and enabled
    // restrictions. The executable plug-in shows that a missing ProgID does not matter for its
    // type.
    const TQClass_PluginConfiguration* Net = AddPlugin(TPluginType::pt_QuarvoMonitored, true, false);
    const TQClass_PluginConfiguration* Exe = AddPlugin(TPluginType::pt_ExePlugin, false, false);
    AddPlugin(TPluginType::pt_ServerPlugin, true, false);
    AddPlugin(TPluginType::pt_QuarvoMonitored, false, false);
    AddPlugin(TPluginType::pt_QuarvoMonitored, true, true);

    Handler->RegisterMethodClasses(Switches(true).get());
    Handler->PLUGINS_RegisterConfigurations(*Container);
    const TQ3_MethodReferenzes& Refs = Methods().MethodReferenzes;
    // The plug-ins are appended behind the 142 built-in commands in the order of their
    // configurations, hence the indexes 142 and 143 below.
    ASSERT_EQ(Refs.Count(), 144);
    const TQ3_MethodReferenz* NetRef = Refs.Item(142);
    const TQ3_MethodReferenz* ExeRef = Refs.Item(143);
    EXPECT_EQ(NetRef->MethodIdent, TMethodIdent::CWT_ExecuteNETPlugin);
    EXPECT_EQ(ExeRef->MethodIdent, TMethodIdent::CWT_ExecuteExePlugin);
    for (const TQ3_MethodReferenz* Ref : {NetRef, ExeRef}) {
        EXPECT_EQ(Ref->MethodShowType, TMethodShowType::CWS_Modal);
        EXPECT_EQ(Ref->MethodTree, TQ3MethodTree::MTT_Act);
        EXPECT_EQ(Ref->MethodVUID, -1);
        EXPECT_EQ(Ref->MPosSaveType, TMethodPosSaveType::MPS_None);
        ASSERT_NE(Ref->PluginConfig(), nullptr);
        // AddPlugin never sets an image, so this value comes from the registration.
        EXPECT_EQ(Ref->PluginConfig()->ImageIndex, int(CDB_MethodImages::MI_Plugin));
    }
    // The copy is a different object but keeps the GUID, which is how a command can be matched to
    // its configuration.
    EXPECT_NE(NetRef->PluginConfig(), Net) << "a copy, not the container's configuration";
    EXPECT_EQ(NetRef->PluginConfig()->PluginGUID(), Net->PluginGUID());
    EXPECT_EQ(ExeRef->PluginConfig()->PluginGUID(), Exe->PluginGUID());
    EXPECT_EQ(Handler->QuarvoMethodVCLForms.Count(), 144);

    // The rebuild of code 28 registers the built-in commands only.
    Handler->UnRegisterMethodClasses();
    Handler->RegisterMethodClasses(Switches(true).get());
    EXPECT_EQ(Refs.Count(), 142);
    EXPECT_FALSE(Handler->IsMethodRegistered(int(TMethodIdent::CWT_ExecuteNETPlugin)));
}

TEST_F(MethodsTest, AModalWindowReadsItsSavedSizeWithinTheScreenOrFallsBackToItsDefault) {
    const QSize Screen = QGuiApplication::primaryScreen()->geometry().size();
    struct Case {
        int Stored;   // -2: none stored
        int Expected; // -3: screen height - 1
    };
    // A stored height counts from 40 upwards: 39 falls back to the default 300, while 40 is taken
    // as it is. A height beyond the screen is cut to one pixel less than the screen, so on a
    // screen 800 high a stored 850 becomes 799.
    for (const Case C : {Case{-2, 300}, Case{30, 300}, Case{39, 300}, Case{40, 40}, Case{Screen.height() + 50, -3}}) {
        testing::ResetGlobalState();
        if (C.Stored != -2) UserRegWriteInteger(ObjectQueryKey, QString(), QStringLiteral("Height"), C.Stored);
        // The constructor itself reads the saved placement, so the height has to be in the
        // registry before this line.
        const TQ3_MethodReferenz Ref(TMethodIdent::CWT_BuildLocQuery, TMethodShowType::CWS_Modal, TQ3MethodTree::MTT_DB,
                                     -1, 8, 33, TMethodPosSaveType::MPS_All, QStringLiteral("OBJECTQUERY"), 300, 400);
        EXPECT_EQ(Ref.DefaultHeight, C.Expected == -3 ? Screen.height() - 1 : C.Expected) << C.Stored;
        // Nothing but the height was stored. The width therefore keeps the default passed in, and
        // the top, which has no default argument, stays at -1 for "no position".
        EXPECT_EQ(Ref.DefaultWidth, 400);
        EXPECT_EQ(Ref.DefaultTop, -1);
    }
    // Image and popup image keep only their low byte and low 16 bits.
    const TQ3_MethodReferenz Short(TMethodIdent::CWT_Refresh, TMethodShowType::CWS_Function, TQ3MethodTree::MTT_Act, 42,
                                   0x1FF, 0x1FFFF);
    EXPECT_EQ(Short.MethodImage, 0xFF);
    EXPECT_EQ(Short.PopupImage, 0xFFFF);
    EXPECT_EQ(Short.MPosSaveType, TMethodPosSaveType::MPS_None);
}

// ---- the command manager ----

TEST_F(MethodsTest, AMaximisedModalWindowStoresTheOriginAndTheScreenSizeWhenItCloses) {
    Add(TMethodIdent::CWT_BuildLocQuery, TMethodShowType::CWS_Modal, TMethodPosSaveType::MPS_All,
        QStringLiteral("OBJECTQUERY"));
    // The window is maximised and then cancelled, which shows that the placement is stored even
    // when the command itself is not carried out.
    ExecModalHandler = [](QDialog& Dialog) {
        Dialog.showMaximized();
        return mrCancel;
    };
    // The null result is normal for a modal command, whose window is already closed when the call
    // returns. The starting point (10, 10) must not turn up in the stored values.
    EXPECT_EQ(Handler->ShowQuarvoMethod(TMethodIdent::CWT_BuildLocQuery, -1, QPoint(10, 10), TEW_PosType::ewpt_TopLeft,
                                        nullptr, {}, nullptr),
              nullptr);
    const QSize Screen = QGuiApplication::primaryScreen()->geometry().size();
    // The fallback of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(UserRegReadInteger(ObjectQueryKey, QString(), QStringLiteral("Top"), -1), 0);
    EXPECT_EQ(UserRegReadInteger(ObjectQueryKey, QString(), QStringLiteral("Left"), -1), 0);
    EXPECT_EQ(UserRegReadInteger(ObjectQueryKey, QString(), QStringLiteral("Height"), -1), Screen.height());
    EXPECT_EQ(UserRegReadInteger(ObjectQueryKey, QString(), QStringLiteral("Width"), -1), Screen.width());
    const TQ3_MethodReferenz* Ref = Methods().MethodReferenzes.FindMethodReferenz(TMethodIdent::CWT_BuildLocQuery);
    EXPECT_EQ(Ref->DefaultHeight, Screen.height()) << "the record keeps the placement for the next start";
    EXPECT_TRUE(ScreenMethodForms().isEmpty()) << "the modal window is closed after it ran";
    ASSERT_EQ(CreatedForms().size(), 1);
    EXPECT_EQ(CreatedForms()[0]->Executed, 0) << "cancelled: not executed";
    EXPECT_TRUE(MainWindow.Posted().contains(qMakePair(WPARAM(3), LPARAM(0))));
}

TEST_F(MethodsTest, AStoredPositionBeyondTheWorkAreaIsMovedInsideItButNeverToANegativeCoordinate) {
    // This local rectangle is the work area of the screen and hides the fixture's stacked widget
    // of the same name for the rest of the test.
    const QRect Area = QGuiApplication::primaryScreen()->availableGeometry();
    TQ3_MethodReferenz Ref(TMethodIdent::CWT_BuildLocQuery, TMethodShowType::CWS_Modal, TQ3MethodTree::MTT_DB, -1, 8,
                           33, TMethodPosSaveType::MPS_All);
    Ref.DefaultHeight = 200;
    Ref.DefaultWidth = 300;
    // Only 50 pixels are left to the right and below. With a work area of 1000 by 800 at the
    // origin, left is 999 - 50 = 949 and 949 + 300 passes 1000, so the window moves to 700. Top is
    // 749 and moves to 800 - 200 = 600.
    Ref.DefaultTop = Area.bottom() - 50;
    Ref.DefaultLeft = Area.right() - 50;
    TTestMethodForm Form;
    // The point and the centring passed here have no effect, because the record carries a position
    // of its own.
    PlaceModalMethodForm(Form, Ref, QPoint(5, 5), TEW_PosType::ewpt_Center);
    EXPECT_EQ(Form.size(), QSize(300, 200));
    EXPECT_EQ(Form.pos(), QPoint(Area.x() + Area.width() - 300, Area.y() + Area.height() - 200));

    // The window is now taller than the work area. Moving it up until its lower edge fits would
    // give 800 - 900 = -100 in the same example, so the top stops at 0 and the lower edge hangs
    // over instead.
    Ref.DefaultHeight = Area.height() + 100;
    PlaceModalMethodForm(Form, Ref, QPoint(), TEW_PosType::ewpt_Ignore);
    EXPECT_EQ(Form.y(), 0);
}

// Two screens side by side, the primary on the left: a point beside either one clamps against the nearer one.
TEST(NearestScreenTest, APointOnNoScreenTakesTheNearestOne) {
    // The screens meet between x = 1919 and x = 1920, and the second is 56 pixels shorter. The
    // point (2500, 1050) thus lies on neither: it is 27 pixels below the second screen but 581 to
    // the right of the first, so the second is nearer.
    const QList<QRect> Screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const struct {
        QPoint P;
        int Expected;
    } Cases[] = {
        {QPoint(100, 100), 0},    {QPoint(2000, 100), 1},   {QPoint(1919, 500), 0}, {QPoint(1920, 500), 1},
        {QPoint(3210, 500), 1},   {QPoint(2500, 1050), 1},  {QPoint(-40, 1200), 0}, {QPoint(1930, -5000), 1},
        {QPoint(2500, 1100), 1},  {QPoint(1000, 1100), 0},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(NearestScreenIndex(C.P, Screens), C.Expected) << C.P.x() << "," << C.P.y();
    // With no screens the result is -1, which a caller must check before using it as an index.
    EXPECT_EQ(NearestScreenIndex(QPoint(5, 5), {}), -1);
}

TEST_F(MethodsTest, StartingAnyCommandWhileExclusiveWindowsAreOpenShowsOneMessageEachAndOpensNothing) {
    TTestMethodForm* First = OpenDocked(TMethodIdent::CWT_WebMap);
    TTestMethodForm* Second = OpenDocked(TMethodIdent::CWT_CompareQuarvoObjects);
    First->setWindowTitle(QStringLiteral("Compare A"));
    Second->setWindowTitle(QStringLiteral("Compare B"));
    // Set only after both windows are open, because an exclusive first window would have kept the
    // second from opening.
    First->Exclusive = Second->Exclusive = true;
    Add(TMethodIdent::CWT_BASEditor, TMethodShowType::CWS_NoModal);
    Messages.clear();
    // One command is closed and the other is already open and exclusive itself. Both are refused
    // alike, and two commands times two exclusive windows give the four messages below.
    for (TMethodIdent Ident : {TMethodIdent::CWT_BASEditor, TMethodIdent::CWT_WebMap}) {
        EXPECT_EQ(Handler->ShowQuarvoMethod(Ident, -1, QPoint(), TEW_PosType::ewpt_Ignore, nullptr, {}, nullptr),
                  nullptr);
    }
    EXPECT_EQ(Messages,
              QStringList({QStringLiteral("Quarvo|Close the method 'Compare A', before starting another method."),
                           QStringLiteral("Quarvo|Close the method 'Compare B', before starting another method."),
                           QStringLiteral("Quarvo|Close the method 'Compare A', before starting another method."),
                           QStringLiteral("Quarvo|Close the method 'Compare B', before starting another method.")}));
    EXPECT_EQ(ScreenMethodForms().size(), 2);
    // No window was created and thrown away either; the refusal comes before creation.
    EXPECT_EQ(CreatedForms().size(), 2);
}

TEST_F(MethodsTest, ClosingTheVisibleDockedWindowShowsItsNeighbourOrThePlaceholder) {
    struct Case {
        int Closing; // position in the active-command bar
        int Count;
        int Successor; // position, -1 for the placeholder
    };
    const TMethodIdent Idents[] = {TMethodIdent::CWT_WebMap, TMethodIdent::CWT_BASEditor, TMethodIdent::CWT_EditDic};
    // Closing the middle of three shows the right neighbour, closing the last shows the left one,
    // and closing the only window shows the placeholder. Positions are those before the closing.
    for (const Case C : {Case{1, 3, 2}, Case{2, 3, 1}, Case{0, 1, -1}}) {
        // OpenDocked appends to this bar, so it has to start empty for the positions of the case
        // to match the indexes in Forms.
        Methods().ActiveNoModalMethods.clear();
        QList<TTestMethodForm*> Forms;
        for (int i = 0; i < C.Count; ++i) Forms << OpenDocked(Idents[i]);
        // The window opened last is in front, so the one to be closed is brought forward and made
        // the current docked command first. Only then does its closing have to choose a successor.
        Forms[C.Closing]->ShowEffectForm();
        CurrentDockedMethod = Forms[C.Closing]->MIdent;
        // The guarded pointer turns null when the form is deleted, which happens in
        // FreeReleasedForms and lets the test tell a deleted form from a merely hidden one.
        QPointer<TTestMethodForm> Closing = Forms[C.Closing];
        EXPECT_TRUE(Methods().TryCloseQuarvoMethod(Idents[C.Closing], false));
        FreeReleasedForms();
        EXPECT_TRUE(Closing.isNull()) << C.Closing;
        QWidget* Expected = C.Successor < 0 ? MethodPlaceHolder : static_cast<QWidget*>(Forms[C.Successor]);
        EXPECT_EQ(Area.currentWidget(), Expected) << C.Closing;
        EXPECT_EQ(CurrentDockedMethod, C.Successor < 0 ? TMethodIdent::CWT_Unknown : Idents[C.Successor]);
        Methods().CloseAllQuarvoMethods();
        FreeReleasedForms();
    }
}

TEST_F(MethodsTest, ClosingAllLeavesARefusingWindowOpenAndARefusingVisibleWindowCancelsEverything) {
    TTestMethodForm* Map = OpenDocked(TMethodIdent::CWT_WebMap);
    TTestMethodForm* Editor = OpenDocked(TMethodIdent::CWT_BASEditor);
    OpenDocked(TMethodIdent::CWT_EditDic);
    // The refusing window is in the background here, since Map is brought forward next. The others
    // close around it and it stays as the single survivor.
    Editor->RefuseDestroy = true;
    Map->ShowEffectForm();
    Methods().TryCloseAllQuarvoMethods();
    FreeReleasedForms();
    ASSERT_EQ(ScreenMethodForms().size(), 1);
    EXPECT_EQ(ScreenMethodForms()[0], Editor);
    EXPECT_NE(Area.currentWidget(), MethodPlaceHolder);

    Editor->ShowEffectForm();
    OpenDocked(TMethodIdent::CWT_EditDic);
    // Opening the dictionary window put it in front, so the editor has to be shown again to be the
    // visible window when it refuses.
    Editor->ShowEffectForm();
    Methods().TryCloseAllQuarvoMethods();
    FreeReleasedForms();
    EXPECT_EQ(ScreenMethodForms().size(), 2) << "the refusal of the visible window stops the whole operation";

    Editor->RefuseDestroy = false;
    Methods().TryCloseAllQuarvoMethods();
    FreeReleasedForms();
    EXPECT_TRUE(ScreenMethodForms().isEmpty());
    EXPECT_EQ(Area.currentWidget(), MethodPlaceHolder);
}

TEST_F(MethodsTest, TheGateBeforeANodeChange) {
    TTestMethodForm* Map = OpenDocked(TMethodIdent::CWT_WebMap);
    EXPECT_EQ(Methods().CurrentActiveNoModalMethodIndex(), -1) << "one window";
    TTestMethodForm* Editor = OpenDocked(TMethodIdent::CWT_BASEditor);
    // With two windows open the index is that of the visible one, here the editor opened second.
    EXPECT_EQ(Methods().CurrentActiveNoModalMethodIndex(), 1);

    // While a node change is under way, a further one is turned down whatever the windows would
    // say.
    Methods().QOMInNodeChange = true;
    EXPECT_FALSE(Methods().CheckAllowChange(false, false));
    Methods().QOMInNodeChange = false;

    // Opening the two windows has already written to the log, and the check for an empty log below
    // needs a clean start.
    MethodLog().clear();
    Editor->RefuseNodeChange = true;
    EXPECT_FALSE(Methods().CheckAllowChange(true, true));
    // Message 2 with a command number starts that command, so the window that refused is brought
    // to the user's attention. All windows are asked before the first one saves, which is why the
    // log stays empty.
    EXPECT_TRUE(MainWindow.Posted().contains(qMakePair(WPARAM(2), LPARAM(TMethodIdent::CWT_BASEditor))));
    EXPECT_TRUE(MethodLog().isEmpty()) << "no window saves while one refuses";

    Editor->RefuseNodeChange = false;
    EXPECT_TRUE(Methods().CheckAllowChange(false, false));
    EXPECT_EQ(MethodLog(), QStringList({QStringLiteral("158:Save"), QStringLiteral("41:Save")}));

    QStringList Shown;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Shown << QString::fromUtf8(E.what()); };
    // A failing save blocks the change in both calls. The second argument decides only whether the
    // exception is shown: with false it is swallowed, with true its text reaches the bridge.
    Map->ThrowOnSave = true;
    EXPECT_FALSE(Methods().CheckAllowChange(false, false));
    EXPECT_TRUE(Shown.isEmpty());
    EXPECT_FALSE(Methods().CheckAllowChange(false, true));
    EXPECT_EQ(Shown, QStringList(QStringLiteral("the save failed")));
}

TEST_F(MethodsTest, DestroyingANodeClosesOnlyTheAddToProjectAndGroupWindowsOnIt) {
    auto NodeOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& Node = *NodeOwner;
    auto OtherOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& Other = *OtherOwner;
    // Registered by hand because OpenDocked would otherwise add both as plain CWS_NoModal
    // commands.
    Add(TMethodIdent::CWT_ProjectAddObj, TMethodShowType::CWS_NoModalObj);
    Add(TMethodIdent::CWT_BuildLocGroup, TMethodShowType::CWS_NoModalObj);
    OpenDocked(TMethodIdent::CWT_ProjectAddObj, &Node);
    OpenDocked(TMethodIdent::CWT_BuildLocGroup, &Other);
    OpenDocked(TMethodIdent::CWT_WebMap, &Node);
    // Counts every window on the node, the project window and the map. The group window stands on
    // the other node.
    EXPECT_EQ(Methods().CountHandleOfThisQOMClass(&Node), 2);
    MainWindow.Posted();
    // Drops the messages from opening the windows, so that the exact comparison below sees only
    // what QOMClassDestroy posts.
    MainWindow.Received.clear();
    Methods().QOMClassDestroy(&Node);
    // One message 48 is expected, for the project window. The map is on the same node but is not
    // of a kind that closes with it, and the group window belongs to another node.
    EXPECT_EQ(MainWindow.Posted(), (QList<QPair<WPARAM, LPARAM>>{{48, LPARAM(TMethodIdent::CWT_ProjectAddObj)}}));
}

TEST_F(MethodsTest, CloseQuarvoMethodPostsTheStartUpContinuationWhileTheQueueHoldsAnEntry) {
    // The command is not open in either call, so the only difference between them is the entry in
    // the start-up queue, and message 33 depends on that entry alone.
    Methods().CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
    EXPECT_TRUE(MainWindow.Posted().isEmpty());
    Handler->StartupMethods().Add(std::make_unique<TQ3_StartupMethod>(2, 41));
    Methods().CloseQuarvoMethod(TMethodIdent::CWT_WebMap);
    EXPECT_EQ(MainWindow.Posted(), (QList<QPair<WPARAM, LPARAM>>{{33, 0}}));
}

// ---- opening ----

TEST_F(MethodsTest, StartingAnOpenDockedCommandAgainBringsItForwardWithTheNewParameters) {
    auto NodeOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& Node = *NodeOwner;
    TTestMethodForm* Form = OpenDocked(TMethodIdent::CWT_WebMap, &Node);
    ASSERT_NE(Form, nullptr);
    EXPECT_EQ(Area.currentWidget(), Form);
    // The window is initialised before it is told about the node, so its node handling can rely on
    // InitAfterShow having run.
    EXPECT_EQ(MethodLog(), QStringList({QStringLiteral("158:InitAfterShow"), QStringLiteral("158:TreeViewChange")}));
    EXPECT_EQ(Form->LastNode, &Node);
    EXPECT_TRUE(MainWindow.Posted().contains(qMakePair(WPARAM(47), LPARAM(0))));

    auto Params = CreateRoot<TQ_Quarvo>();
    // Puts the open window into the background by hand. Without this the later check of the
    // current widget would pass even if the second start did nothing.
    MethodPlaceHolder->show();
    Area.setCurrentWidget(MethodPlaceHolder);
    Form->hide();
    TQuarvoMethodForm* Again = Handler->ShowQuarvoMethod(TMethodIdent::CWT_WebMap, -1, QPoint(),
                                                         TEW_PosType::ewpt_Ignore, nullptr, {}, Params.get());
    EXPECT_EQ(Again, Form);
    // The second start reuses the window: the pointer is the same and no further form was created.
    // It receives the address of the new parameters, which the test goes on owning.
    EXPECT_EQ(CreatedForms().size(), 1);
    EXPECT_EQ(Form->LastParams, Params.get());
    EXPECT_EQ(Area.currentWidget(), Form);
}

TEST_F(MethodsTest, ADockedWindowThatRefusesToShowIsFreedAndAFailingCreationHookIsIgnored) {
    Add(TMethodIdent::CWT_WebMap, TMethodShowType::CWS_NoModal);
    // The flag is set before the throw. That the window then refuses to show proves the hook ran,
    // and that the call returns normally proves the exception went no further.
    const TQ3OnCreateProc Refuse = [](TQuarvoMethodForm* Child) {
        static_cast<TTestMethodForm*>(Child)->RefuseShow = true;
        throw Exception(QStringLiteral("hook"));
    };
    EXPECT_EQ(Handler->ShowQuarvoMethod(TMethodIdent::CWT_WebMap, -1, QPoint(), TEW_PosType::ewpt_Ignore, nullptr,
                                        Refuse, nullptr),
              nullptr);
    EXPECT_TRUE(ScreenMethodForms().isEmpty());
    // Message 47 is posted although the window never appeared, just as after a successful opening.
    EXPECT_TRUE(MainWindow.Posted().contains(qMakePair(WPARAM(47), LPARAM(0))));
}

TEST_F(MethodsTest, FunctionsAndWindowsRunWithoutShowAreClosedAfterwardsAndTheTreeIsRefreshed) {
    struct Case {
        TMethodShowType Show;
        bool RefuseNode;
        bool WithoutShow;
        int Executed;
    };
    // A function runs without a dialog, a function that refuses the node does not run at all, and
    // a modal window that asks to run without being shown is executed directly. In all three the
    // window is gone afterwards and message 3 is posted.
    for (const Case C :
         {Case{TMethodShowType::CWS_Function, false, false, 1}, Case{TMethodShowType::CWS_Function, true, false, 0},
          Case{TMethodShowType::CWS_Modal, false, true, 1}}) {
        // The same command is registered again with another show type in each round, so the
        // previous registration has to go first.
        Handler->UnRegisterMethodClasses();
        CreatedForms().clear();
        MainWindow.Received.clear();
        Add(TMethodIdent::CWT_ProjectOpen, C.Show);
        int Shown = 0;
        // Counts the dialogs that were run; the comma expression then answers OK. The count must
        // stay 0, even for the command registered as modal.
        ExecModalHandler = [&](QDialog&) { return ++Shown, mrOk; };
        const TQ3OnCreateProc Set = [&](TQuarvoMethodForm* Child) {
            static_cast<TTestMethodForm*>(Child)->RefuseNode = C.RefuseNode;
            static_cast<TTestMethodForm*>(Child)->RunWithoutShow = C.WithoutShow;
        };
        Handler->ShowQuarvoMethod(TMethodIdent::CWT_ProjectOpen, -1, QPoint(), TEW_PosType::ewpt_Ignore, nullptr, Set,
                                  nullptr);
        ASSERT_EQ(CreatedForms().size(), 1);
        EXPECT_EQ(CreatedForms()[0]->Executed, C.Executed);
        EXPECT_EQ(Shown, 0);
        EXPECT_TRUE(ScreenMethodForms().isEmpty());
        EXPECT_TRUE(MainWindow.Posted().contains(qMakePair(WPARAM(3), LPARAM(0))));
        // Comes last in the round, because the checks above still read Executed through the list
        // of created forms.
        FreeReleasedForms();
    }
}

} // namespace

namespace {

TEST_F(MethodsTest, ShortNumbersStartTheirCommandsThroughTheMainWindow) {
    struct Case {
        int Number;
        LPARAM Started; // 0: nothing
    };
    // The short number is translated into a command number, which goes to the main window as
    // message 2: 1 starts command 41, while 4 starts nothing. The same parameter text is passed
    // each time and does not change the message.
    for (const Case C : {Case{1, 41}, Case{3, 109}, Case{8, 98}, Case{56, 100}, Case{4, 0}, Case{2, 44}}) {
        MainWindow.Received.clear();
        InternalExecuteMethodParams(C.Number, QStringLiteral("[Method]\r\nName=ZoomCrossSection"));
        const auto Expected = C.Started ? QList<QPair<WPARAM, LPARAM>>{{2, C.Started}} : QList<QPair<WPARAM, LPARAM>>{};
        EXPECT_EQ(MainWindow.Posted(), Expected) << C.Number;
    }

    Add(TMethodIdent::CWT_GrfMain, TMethodShowType::CWS_NoModal);
    // The first call opens the graphics window. The second, made after the window was pushed
    // behind the placeholder, must return the same one and bring it forward.
    TQuarvoMethodForm* Graphic = Handler->GraphicMethodNeeded();
    ASSERT_NE(Graphic, nullptr);
    MethodPlaceHolder->show();
    Area.setCurrentWidget(MethodPlaceHolder);
    Graphic->hide();
    EXPECT_EQ(Handler->GraphicMethodNeeded(), Graphic);
    EXPECT_EQ(Area.currentWidget(), Graphic);

    MainWindow.Posted();
    MainWindow.Received.clear();
    // the parameters go to the graphics window's own interface, which a test window has not: nothing more happens
    EXPECT_NO_THROW(InternalExecuteMethodParams(2, QStringLiteral("[Method]\r\nName=ZoomCrossSection")));
    // Short number 2 posts the same start message as in the loop above, now with the graphics
    // window open.
    EXPECT_EQ(MainWindow.Posted(), (QList<QPair<WPARAM, LPARAM>>{{2, LPARAM(TMethodIdent::CWT_SwitchToQll)}}));
}

} // namespace

namespace {

TEST_F(MethodsTest, AModalWindowClosedAndFreedWhileItIsShownIsNotExecuted) {
    Add(TMethodIdent::CWT_ProjectCreate, TMethodShowType::CWS_Modal);
    // Closes and frees the window from inside its own modal run, then still answers OK. The code
    // after the dialog must therefore notice that the window is gone before it uses it, and must
    // not take OK alone as the sign to execute.
    ExecModalHandler = [](QDialog&) {
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ProjectCreate);
        FreeReleasedForms();
        return mrOk;
    };
    Handler->ShowQuarvoMethod(TMethodIdent::CWT_ProjectCreate, -1, QPoint(), TEW_PosType::ewpt_Ignore, nullptr, {},
                              nullptr);
    // The form no longer exists, so its Executed counter cannot be read. The test relies on the
    // call returning, on no window being left and on message 3 still being posted.
    EXPECT_TRUE(ScreenMethodForms().isEmpty());
    EXPECT_TRUE(MainWindow.Posted().contains(qMakePair(WPARAM(3), LPARAM(0))));
}

} // namespace
