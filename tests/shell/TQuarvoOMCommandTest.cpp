/*
 * Posts numbered messages to a main window that the tests do not show and checks what they start,
 * close or refresh. The fixture registers the commands itself and selects one node in the database
 * tree, at which the commands start. Post sends a code with its argument and runs the event loop;
 * the created windows, the docked page, the method log and the registry then tell the outcome.
 * Commands take their window classes when they are registered, so a test that replaces a class
 * calls Rebuild before its first message. Drops are tested by calling their handlers directly.
 */
#include "shell/TQuarvoOM.h"

#include "config/TQClass_DatabaseSettings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "database/TQDODatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/IQuarvoGraphicsWindow.h"
#include "shell/MethodTestSupport.h"
#include "shell/TMethodPlaceHolder.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/QuarvoTest.h"
#include "support/NodeViewSupport.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The names of the application's list of databases, in list order.
QStringList DatabaseNames() {
    QStringList Names;
    const TQClass_Databases* Databases = QuarvoApplication->Databases();
    for (int i = 0; i < Databases->Count(); ++i) Names << Databases->Database(i)->DatabaseName();
    return Names;
}

// The database of that name was added by the user (the per-user registry), not by a connection file.
bool IsUserDefined(const QString& AName) {
    // A name missing from the list gives null and counts as not added by the user, so a failed
    // lookup cannot pass for success.
    const TQClass_Database* Database = QuarvoApplication->Databases()->FindDataBase(AName);
    return Database && Database->QDODatabase()->DatabaseSettings().UserRegistry;
}

// The main window, not shown (so without first activation), with test window classes under three rows of the
// registration table: the map window (158) and the graphics window (44), both docked, and the object data editor (41).
class CommandMessageTest : public QuarvoTest {
protected:
    // The commands are registered here by hand, because the window gets no first activation. This
    // has to follow the replacement of the window classes, or the commands would not take the test
    // windows.
    void SetUp() override {
        QuarvoTest::SetUp();
        MethodLog().clear();
        CreatedForms().clear();
        Classes = std::make_unique<TScopedMethodWindowClasses>(
            std::initializer_list<const char*>{"TMethWebMap", "TGRF_MAIN", "TBAS_EDITOR"}, &NewTestMethodForm);
        ExecModalHandler = [](QDialog&) { return mrOk; };
        Window = std::make_unique<TQuarvoOM>(QStringList{QStringLiteral("-af") + Folder.path()});
        QuarvoMethodHandler->RegisterMethodClasses(nullptr);
        // The item carries the address of Node as its data. It is made current and selected, so
        // that a command started by a message gets Node as its node.
        auto* Item = test::AddNode(Window->DatabaseTree()->TopLevelNode(0), QStringLiteral("db"));
        SetItemData(Item, &Node);
        Window->DatabaseTree()->SetCurrentNode(Item);
        Item->SetSelected(true);
    }
    void TearDown() override {
        Window.reset();
        FreeReleasedForms();
        Classes.reset();
    }
    // Several rounds are needed because handling one code can post another: closing a window with
    // code 1 is followed by code 33, which runs a queued start.
    void Post(WPARAM Code, LPARAM Argument) {
        PostMessage(Window.get(), MQ3_Message, Code, Argument);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QWidget* Docked() const { return MainFormContainer->currentWidget(); }
    // The commands registered again, so that they take the window classes registered since the set-up.
    static void Rebuild() {
        // A later class registration under the same name wins over the one from the set-up, but
        // only for commands registered after it.
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(nullptr);
    }

    QTemporaryDir Folder;
    // Node refers to the object held here, so the owner has to be declared first. Both stand
    // before Window and outlive it, because its database tree holds the address of Node.
    std::unique_ptr<TQOM_Elementar> NodeOwner = CreateRuntime<TQOM_Elementar>();
    TQOM_Elementar& Node = *NodeOwner;
    std::unique_ptr<TScopedMethodWindowClasses> Classes;
    std::unique_ptr<TQuarvoOM> Window;
};

TEST_F(CommandMessageTest, Code2StartsADockedCommandAtTheNodeCode1ClosesItAndCode33RunsTheNextQueuedStart) {
    EXPECT_EQ(Docked(), Window->PlaceHolder());
    Post(2, LPARAM(TMethodIdent::CWT_WebMap));
    ASSERT_EQ(CreatedForms().size(), 1);
    TTestMethodForm* Form = CreatedForms()[0];
    EXPECT_EQ(Docked(), Form);
    // The window is set up before it hears of its node, and the log keeps this order. The number
    // in front is that of the command.
    EXPECT_EQ(MethodLog(), QStringList({QStringLiteral("158:InitAfterShow"), QStringLiteral("158:TreeViewChange")}));
    EXPECT_EQ(Form->LastNode, &Node);
    EXPECT_EQ(Form->QOMDB_Databases, Window->DatabaseRoot());

    Post(2, LPARAM(TMethodIdent::CWT_WebMap));
    EXPECT_EQ(CreatedForms().size(), 1) << "no second window";

    Form->RefuseDestroy = true;
    Post(1, LPARAM(TMethodIdent::CWT_WebMap));
    EXPECT_EQ(ScreenMethodForms().size(), 1) << "the window refused";

    // The entry holds code 2 and the command as its argument, the same pair that was posted above.
    // It waits in the queue until the old window has closed.
    QuarvoStartupMethods->Add(std::make_unique<TQ3_StartupMethod>(2, int(TMethodIdent::CWT_WebMap)));
    Form->RefuseDestroy = false;
    // Posted with a single round instead of through Post, so that the state between the two
    // windows can be seen: the old one is gone, the placeholder is docked and the queued start has
    // not run yet.
    PostMessage(Window.get(), MQ3_Message, 1, LPARAM(TMethodIdent::CWT_WebMap));
    QCoreApplication::processEvents();
    EXPECT_EQ(Docked(), Window->PlaceHolder());
    EXPECT_FALSE(ScreenMethodForms().contains(Form));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(CreatedForms().size(), 2) << "code 33 started the queued command";
    EXPECT_EQ(QuarvoStartupMethods->Count(), 0);
    EXPECT_EQ(Docked(), CreatedForms()[1]);
}

TEST_F(CommandMessageTest, AnOpenFileHandedOverDuringTheStartIsTakenOnlyAfterIt) {
    UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("OpenFileName"),
                       QStringLiteral("/data/a.QLO"));
    Post(17, 0);
    EXPECT_TRUE(Window->MethodParamsText().isEmpty());
    // No second message is sent: once the flag is set, the window has to take the waiting file
    // name by itself. The loop gives it up to 5 seconds, in slices of 20 ms, and ends as soon as
    // the text arrives.
    StartUpFinished = true;
    QElapsedTimer Timer;
    Timer.start();
    while (Window->MethodParamsText().isEmpty() && Timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(Window->MethodParamsText(), QStringLiteral("/data/a.QLO"));
    // A deleted entry would give the default "?". The blank result shows that the entry was
    // emptied, so the same file is not opened again.
    EXPECT_EQ(
        UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("OpenFileName"), QStringLiteral("?")),
        QString());
}

TEST_F(CommandMessageTest, DroppedFilesAddAccessDatabasesOrLoadGraphicFiles) {
    Window->QOM_CheckDragDropFromExplorer({QStringLiteral("/data/a.QLO")});
    EXPECT_EQ(Window->MethodParamsText(), QStringLiteral("/data/a.QLO"));
    ASSERT_EQ(CreatedForms().size(), 1) << "the graphics window was started";
    EXPECT_EQ(CreatedForms()[0]->MIdent, TMethodIdent::CWT_GrfMain);

    const auto Connection = [](const QString& Name) {
        return UserRegReadString(QStringLiteral("Database\\") + Name, QString(), QStringLiteral("FireDACConnection"),
                                 QString());
    };
    QuarvoConfig->GetConfigDatabase()->UserDatabases = false;
    Window->QOM_CheckDragDropFromExplorer({QStringLiteral("/data/b.MDB")});
    EXPECT_TRUE(Connection(QStringLiteral("b")).isEmpty());
    EXPECT_FALSE(DatabaseNames().contains(QStringLiteral("b")));

    QuarvoConfig->GetConfigDatabase()->UserDatabases = true;
    // This drop covers three cases. b.MDB becomes database b. The name c;x contains the semicolon
    // that separates the parts of a connection string, and the file is left out. b.accdb has the
    // base name b as well, which is taken by now, so it becomes "b [1]".
    Window->QOM_CheckDragDropFromExplorer(
        {QStringLiteral("/data/b.MDB"), QStringLiteral("/data/c;x.MDB"), QStringLiteral("/data/b.accdb")});
    EXPECT_EQ(Connection(QStringLiteral("b")), QStringLiteral("DriverID=MSAcc;Database=/data/b.MDB"));
    EXPECT_EQ(Connection(QStringLiteral("b [1]")), QStringLiteral("DriverID=MSAcc;Database=/data/b.accdb"));
    EXPECT_TRUE(Connection(QStringLiteral("c;x")).isEmpty());
    EXPECT_EQ(DatabaseNames(), QStringList({QStringLiteral("b"), QStringLiteral("b [1]")}));
    EXPECT_TRUE(IsUserDefined(QStringLiteral("b")));
}

TEST_F(CommandMessageTest, ANodeWithADefaultCommandDroppedOnThePlaceholderStartsIt) {
    TMethodPlaceHolder* Holder = Window->PlaceHolder();
    EXPECT_FALSE(Holder->FormDragOver(Window->DatabaseTree())) << "no default command";
    // Set before the check with the wrong source, so that the refusal there can only be due to the
    // source and not to a missing command.
    Node.DefaultMethod = TMethodIdent::CWT_WebMap;
    EXPECT_FALSE(Holder->FormDragOver(Window.get())) << "not an object-manager tree";
    EXPECT_TRUE(Holder->FormDragOver(Window->DatabaseTree()));
    // The call passes the tree, not a node, so the holder has to find the node through the tree,
    // where the fixture selected it.
    Holder->FormDragDrop(Window->DatabaseTree());
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(CreatedForms().size(), 1);
    EXPECT_EQ(CreatedForms()[0]->LastNode, &Node);
    EXPECT_EQ(Holder->windowTitle(), QStringLiteral("MethodPlaceHolder"));
}

// A graphics window of the tests: it records each section it starts and whether it was the docked window in front.
class TTestGraphicForm : public TTestMethodForm, public IQuarvoGraphicsWindow {
public:
    using TTestMethodForm::TTestMethodForm;
    QStringList Sections;
    void SetStartWithQV(bool) override {}
    void SetLoadOnStartFile(const QString&) override {}
    void QuickView_Off(bool) override {}
    void QuickView_On() override {}
    void LoadFile(const QString&, bool, bool, bool) override {}
    void COM_OpenGraphicFile(TExtMemIniFile&) override {}
    void QuickView_COMLayoutNeeded(const QString&) override {}
    void DoGeoProfil(bool) override { Record(QStringLiteral("profile")); }
    void DoLageplan(bool) override { Record(QStringLiteral("plan")); }
    void MsgFromPalette(WPARAM, LPARAM) override {}
    void ChangeQUARDEFSign() override {}

private:
    // The docked page is looked up at the moment of the call. A look afterwards could not tell
    // whether the window came to the front before or after its section started.
    void Record(const QString& ASection) {
        Sections << ASection + (MainFormContainer->currentWidget() == this ? QStringLiteral(" in front")
                                                                           : QStringLiteral(" behind"));
    }
};

// Codes 11 and 12 on an open graphics window behind another docked window: it comes to the front before its section
// starts.
TEST_F(CommandMessageTest, Codes11And12BringAnOpenGraphicsWindowToTheFrontBeforeItsSectionStarts) {
    // Filled by the factory below, because this class is not entered in CreatedForms. It is
    // declared before the factory that refers to it and so outlives it.
    TTestGraphicForm* Graphic = nullptr;
    const TScopedMethodWindowClasses GraphicClass({"TGRF_MAIN"}, [&Graphic](QWidget* AOwner) {
        Graphic = new TTestGraphicForm(AOwner);
        return Graphic;
    });
    Rebuild();
    Post(11, 0);
    ASSERT_NE(Graphic, nullptr);
    EXPECT_EQ(Graphic->Sections, QStringList(QStringLiteral("profile in front"))) << "a new window";
    for (const WPARAM Code : {WPARAM(11), WPARAM(12)}) {
        // The map window goes in front first, otherwise the graphics window would be docked
        // already and the test would show nothing. In the second turn code 2 finds the map window
        // open and only brings it forward.
        Post(2, LPARAM(TMethodIdent::CWT_WebMap));
        ASSERT_NE(Docked(), Graphic);
        Graphic->Sections.clear();
        Post(Code, 0);
        EXPECT_EQ(Docked(), Graphic) << Code;
        EXPECT_EQ(Graphic->Sections, QStringList(Code == 11 ? QStringLiteral("profile in front")
                                                            : QStringLiteral("plan in front")));
    }
}

// The queued start-up steps (codes 68, 74, 82, 87) focus their tree first and drop their own errors; the shut-down
// (code 35) starts command 63 and its errors are shown.
TEST_F(CommandMessageTest, StartUpStepsFocusTheTreeAndDropTheirErrorsWhileTheShutDownShowsItsOwn) {
    QStringList Errors;
    // An error the program would show to the user lands in this list, so an empty list after a
    // failed start means that the error was dropped.
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    QStringList Started;
    QWidget* Focused = nullptr;
    // This factory notes the focus and the attempt before it throws, so both can be checked
    // although no window is ever made.
    const auto Failing = [&](QWidget*) -> TQuarvoMethodForm* {
        Focused = Window->focusWidget();
        Started << QStringLiteral("started");
        throw Exception(QStringLiteral("the window failed"));
    };
    const TScopedMethodWindowClasses FailingClasses(
        {"TMethOnlineUpdate", "TMethDatabaseActions", "TLTManager", "TFunc_OnlineObjectTypeUpdateForce"}, Failing);
    Rebuild();
    struct Case {
        WPARAM Code;
        LPARAM Argument;
        QWidget* Tree;
    };
    for (const Case C : {Case{68, 0, Window->DatabaseTree()}, Case{74, 0, Window->DatabaseTree()},
                         Case{87, 0, Window->DatabaseTree()}, Case{82, 1, Window->SystemTree()},
                         Case{82, 2, Window->SystemTree()}}) {
        SCOPED_TRACE(testing::Message() << C.Code << " " << C.Argument);
        Window->findChild<QTabWidget*>(QStringLiteral("MainPageControl"))->setCurrentIndex(0);
        // Each case begins with the focus in the other tree: the system tree for codes 68, 74 and
        // 87, the database tree for code 82. Otherwise the focus check could pass without the step
        // having moved it. focusWidget works in a window that is not shown, as it names the child
        // that last got setFocus.
        Window->SystemTree()->setFocus();
        if (C.Tree == Window->SystemTree()) Window->DatabaseTree()->setFocus();
        Started.clear();
        Focused = nullptr;
        Post(C.Code, C.Argument);
        // Shows that the factory was reached; without an attempt the empty error list would mean
        // nothing.
        EXPECT_EQ(Started.size(), 1);
        EXPECT_EQ(Focused, C.Tree);
        EXPECT_EQ(Errors, QStringList());
    }

    const TScopedMethodWindowClasses ShutDownClass({"TFunc_System_Shutdown"}, [&](QWidget*) -> TQuarvoMethodForm* {
        throw Exception(QStringLiteral("the shut-down failed"));
    });
    Rebuild();
    Post(35, 0);
    EXPECT_EQ(Errors, QStringList(QStringLiteral("the shut-down failed")));

    Errors.clear();
    // The failing class is still registered under the same name, but this later registration wins
    // once the commands are rebuilt.
    const TScopedMethodWindowClasses ShutDownWindow({"TFunc_System_Shutdown"}, &NewTestMethodForm);
    Rebuild();
    MethodLog().clear();
    Post(35, 0);
    // the function's window is freed after its run: its start is read from the log
    EXPECT_TRUE(MethodLog().contains(QStringLiteral("%1:TreeViewChange").arg(int(TMethodIdent::CWT_Shutdown))))
        << MethodLog().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(CommandMessageTest, CodesWithoutTheirWindowOrValueDoNothingAndCode28KeepsTheBuiltInCommandsOnly) {
    // No command window is open, the argument is 0 and the test has stored no registry value, so
    // these codes must end without opening a window or adding a database.
    for (WPARAM Code : {WPARAM(22), WPARAM(26), WPARAM(36), WPARAM(59), WPARAM(61), WPARAM(64), WPARAM(65), WPARAM(67)})
        Post(Code, 0);
    EXPECT_TRUE(CreatedForms().isEmpty());
    EXPECT_TRUE(DatabaseNames().isEmpty());

    // Code 64 did nothing in the loop above. With a name in the registry it adds a database of
    // that name and then blanks the entry, so that the name is used only once.
    UserRegWriteString(QString(), QStringLiteral("System"), QStringLiteral("ProjectConvertDB"), QStringLiteral("conv"));
    Post(64, 0);
    EXPECT_EQ(DatabaseNames(), QStringList(QStringLiteral("conv")));
    EXPECT_EQ(
        UserRegReadString(QString(), QStringLiteral("System"), QStringLiteral("ProjectConvertDB"), QStringLiteral("?")),
        QString());

    // Counted before the extra command is added, so the same number after code 28 means that the
    // added command is gone and the built-in ones are still there.
    const int Before = QuarvoMethods->MethodReferenzes.Count();
    QuarvoMethodHandler->AddMethod(TMethodIdent::CWT_ExecuteNETPlugin, {}, TMethodShowType::CWS_Modal,
                                   TQ3MethodTree::MTT_Act, -1, 0, 0);
    Post(28, 0);
    EXPECT_EQ(QuarvoMethods->MethodReferenzes.Count(), Before);
}

} // namespace

// Code 66: the dictionaries node of the system tree reads the dictionary registration again.
TEST_F(CommandMessageTest, Code66RefreshesTheDictionariesNode) {
    // The registration is a global pointer that may be set already. Only when it is null does the
    // test supply its own object, held by this owner, and the last line then clears the pointer
    // before the object is freed.
    std::unique_ptr<TQClass_DictionaryRegistration> Registration;
    if (!QuarvoDictionaryRegistration) {
        Registration = CreateRoot<TQClass_DictionaryRegistration>();
        QuarvoDictionaryRegistration = Registration.get();
    }
    Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
    auto* Dictionaries = Window->SystemRoot()->GetSystemClass(TQOMSY_Dictionaries::Class());
    ASSERT_NE(Dictionaries, nullptr);
    Dictionaries->TreeViewUI_ExpandNode(false);
    // Counted after the expansion, when the node has read its list. A registration that was there
    // before may hold entries, so the test compares with this number and not with 0.
    const int Before = Dictionaries->Count();
    QuarvoDictionaryRegistration->AddRegistrationItem(QStringLiteral("NEWDICT1"), QStringLiteral("New"), QString(), 0, 2,
                                                      QString());
    EXPECT_EQ(Dictionaries->Count(), Before);
    Post(MQ3_RefreshDictionaries, 0);
    Dictionaries->TreeViewUI_ExpandNode(false);
    EXPECT_EQ(Dictionaries->Count(), Before + 1);
    if (Registration) QuarvoDictionaryRegistration = nullptr;
}

// Code 70, posted after object types were installed or updated: the dictionaries, data types and object types nodes
// of the system tree read their lists again.
TEST_F(CommandMessageTest, Code70RefreshesTheDictionariesDataTypesAndObjectTypesNodes) {
    // The test uses lists of its own, so the counts below are exact. The ScopedValue objects are
    // declared after the owners and so put the global pointers back before the lists are freed.
    auto Registration = CreateRoot<TQClass_DictionaryRegistration>();
    auto Description = CreateRoot<TQClass_MeasurementDescription>();
    auto Definitions = CreateRoot<TQClass_ObjectTypeDefinitions>();
    const ScopedValue<TQClass_DictionaryRegistration*> UseRegistration(QuarvoDictionaryRegistration,
                                                                       Registration.get());
    const ScopedValue<TQClass_MeasurementDescription*> UseDescription(QuarvoMeasurementDescription, Description.get());
    const ScopedValue<TQClass_ObjectTypeDefinitions*> UseDefinitions(QuarvoObjectTypeDefinitions, Definitions.get());
    // Adds one entry to each of the three lists. The suffix keeps the names apart: "1" gives
    // DICT1, W01 and TYPE1, "2" gives DICT2, W02 and TYPE2.
    const auto AddEntries = [&](const QString& ASuffix) {
        Registration->AddRegistrationItem(QStringLiteral("DICT") + ASuffix, QStringLiteral("Dictionary"), QString(), 0,
                                          2, QString());
        Description->DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>()->SetDescriptor(
            QStringLiteral("W0") + ASuffix);
        Definitions->ObjectTypes()->AddClassToCollection<TQClass_ObjectType>()->SetDescriptor(QStringLiteral("TYPE") +
                                                                                              ASuffix);
    };
    AddEntries(QStringLiteral("1"));
    Window->SystemTree()->TopLevelNode(0)->SetExpanded(true);
    std::vector<TQOM_Elementar*> Nodes;
    // Each node is expanded so that it has read its list, which holds one entry so far. The
    // pointers are kept, because the same nodes must show the change later.
    for (TQ_QuarvoClass Class : {TQOMSY_Dictionaries::Class(), TQOMSY_DataTypes::Class(), TQOMSY_ObjectTypes::Class()}) {
        Nodes.push_back(Window->SystemRoot()->GetSystemClass(Class));
        ASSERT_NE(Nodes.back(), nullptr);
        Nodes.back()->TreeViewUI_ExpandNode(false);
        ASSERT_EQ(Nodes.back()->Count(), 1);
    }
    // The lists now hold two entries each. One message has to bring all three nodes up to date,
    // without the test expanding them again.
    AddEntries(QStringLiteral("2"));
    Post(MQ3_RefreshObjectTypes, 0);
    // the expanded nodes show the new lists at once
    for (TQOM_Elementar* Node : Nodes) EXPECT_EQ(Node->Count(), 2) << Node->GetUserClassName().toStdString();
}
