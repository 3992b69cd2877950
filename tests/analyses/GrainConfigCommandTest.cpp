// The grain-size configuration's two commands through the real main window of a first-start installation whose
// GrainConf.qxc holds the sieve set "DIN": the properties dialog with the sieve-set page and the file OK writes, the
// view caption, the configuration that was never loaded, and the import window's merge and its file check.
#include "analyses/grain/TFunc_EditGrainConfiguration.h"
#include "analyses/grain/TQFRM_GrainConfPages.h"

#include "base/QuarvoTexts.h"
#include "charts/grain/TQ_GrainConfFilterSets.h"
#include "charts/grain/TQ_GrainConfiguration.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "platform/StringList.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/MethodTestSupport.h"
#include "shell/TDlg_TGProp.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/ClassStreamDump.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A configuration with one sieve set of each name and the mesh sizes given, largest first.
void WriteConfiguration(const QString& AFile, const QList<QPair<QString, QList<double>>>& ASets) {
    // Config owns everything added below. The set and filter pointers are only borrowed from its
    // collections and end with it when the function returns.
    auto Config = CreateRoot<TQClass_GrainConfiguration>();
    for (const auto& [Name, Meshes] : ASets) {
        auto* Set = Config->GetFilterSets()->AddClassToCollection<TQClass_GrainConfFilterSet>();
        Set->SetFilterSetName(Name);
        TQClass_GrainConfFilters* Filters = Set->GetFilters();
        // The sieve list is emptied first, so the file holds exactly the meshes given, whatever a
        // new set may bring along.
        Filters->FreeAll();
        // The meshes are added in the order of the list and are not sorted here, so the caller has
        // to pass them largest first.
        for (double Mesh : Meshes) Filters->AddClassToCollection<TQClass_GrainConfFilter>()->SetFilterDiameter(Mesh);
    }
    QDir().mkpath(QFileInfo(AFile).absolutePath());
    Config->SaveQuarvoClassToFile(AFile);
}

// Returns the first set whose name matches exactly, including case, or nullptr. Items of another
// type are skipped by the cast. The set still belongs to AConfig, so the pointer must not be used
// after the configuration is gone.
TQClass_GrainConfFilterSet* SetNamed(const TQClass_GrainConfiguration& AConfig, const QString& AName) {
    TQClass_GrainConfFilterSets* Sets = AConfig.GetFilterSets();
    for (int i = 0; i < Sets->Count(); ++i)
        if (auto* Set = dynamic_cast<TQClass_GrainConfFilterSet*>(Sets->At(i)); Set && Set->FilterSetName() == AName)
            return Set;
    return nullptr;
}

// A null set gives an empty list. Meshes(SetNamed(...)) therefore turns a missing set into a
// failed comparison instead of a crash.
QList<double> Meshes(const TQClass_GrainConfFilterSet* ASet) {
    QList<double> Result;
    if (!ASet) return Result;
    TQClass_GrainConfFilters* Filters = ASet->GetFilters();
    for (int i = 0; i < Filters->Count(); ++i) Result << Filters->Filter(i)->FilterDiameter();
    return Result;
}

// Unlike SetNamed, this does not stop at the first match, so a set that an import added twice
// shows up as 2.
int SetsNamed(const TQClass_GrainConfiguration& AConfig, const QString& AName) {
    int N = 0;
    TQClass_GrainConfFilterSets* Sets = AConfig.GetFilterSets();
    for (int i = 0; i < Sets->Count(); ++i)
        if (auto* Set = dynamic_cast<TQClass_GrainConfFilterSet*>(Sets->At(i)); Set && Set->FilterSetName() == AName) ++N;
    return N;
}

// The tests call the helpers in a fixed order. Prepare writes the ini switch and the configuration
// file, StartWindow then starts the main window on them, and StartCommand runs a command of the
// tree node. The dialog this opens lands in ExecModalHandler, which hands it to OnDialog or
// OnImport, so a test has to set its callback before it starts the command.
class GrainConfigCommandTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        P = Folder.path() + QLatin1Char('/');
        Arguments = {QStringLiteral("-af") + Folder.path()};
        InstallFirstStart(Arguments, P, SystemLibrarySourceFolder());
        // The program configuration is opened only to learn the paths of the ini file and the
        // grain configuration, and is closed again before a test starts the window with the same
        // arguments.
        InitQuarvoConfig(Arguments);
        Ini = QuarvoConfig->QuarvoIniFileName();
        ConfigFile = QuarvoConfig->GetConfigSystem()->GrainConfFile();
        DoneQuarvoConfig();
        // Stands in for the modal loop, which would wait for a user. The dialog is shown, the
        // test's callback works on it synchronously, and the handler returns the result to the
        // command.
        ExecModalHandler = [this](QDialog& ADialog) -> int {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                ++DialogsShown;
                Form->show();
                QCoreApplication::processEvents();
                if (OnDialog) OnDialog(*Form);
                // A click on OK inside the callback has already set the result. Without such a
                // click it stays at Rejected, as after a cancelled dialog.
                const int Result = Form->result();
                Form->hide();
                return Result;
            }
            if (auto* Import = dynamic_cast<TGrainConfigurationImport*>(&ADialog)) {
                Import->show();
                QCoreApplication::processEvents();
                if (OnImport) OnImport(*Import);
                Import->hide();
                // The import window is always answered with Rejected. The merge and the saving
                // must therefore come from the click on its OK button, not from the dialog's
                // result.
                return int(QDialog::Rejected);
            }
            // Any other dialog fails the test but is still answered, so the run goes on instead of
            // hanging.
            ADD_FAILURE() << "unexpected dialog " << ADialog.windowTitle().toStdString();
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override {
        // The window is destroyed while the handler is still installed, so a dialog opened during
        // closing would still be caught. The handler goes last because it captures this fixture.
        Window.reset();
        FreeReleasedForms();
        ExecModalHandler = nullptr;
    }
    // Changes files on disk only, so it has to run before StartWindow. AEdit chooses between edit
    // and view mode through the ini switch.
    void Prepare(bool AEdit, bool AWithFile) const {
        TIniFile File(Ini);
        File.WriteString(QStringLiteral("System"), QStringLiteral("SysObjChange"), AEdit ? "1" : "0");
        // Any file the installation put there is removed first, so that without AWithFile there
        // really is none, and with it only "DIN" with 4.0 and 1.0.
        QFile::remove(ConfigFile);
        if (AWithFile) WriteConfiguration(ConfigFile, {{QStringLiteral("DIN"), {4.0, 1.0}}});
    }
    void StartWindow() {
        Window = std::make_unique<TQuarvoOM>(Arguments);
        Window->show();
        WaitForStart(*Window);
        ASSERT_TRUE(Window->FinalInitDone()) << Window->LastStartError().toStdString();
        // Installed only after the start has succeeded, so Errors collects what the commands
        // raise. A failed start is reported by the assertion above.
        QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    }
    TQOMSY_GrainConfiguration* GrainNode() const {
        TQOMSY_System* System = Window->SystemRoot();
        // The node is expanded only while it has no children, because the search below needs them
        // in the tree.
        if (System->Count() == 0) System->TreeViewUI_ExpandNode(false);
        for (int i = 0; i < System->Count(); ++i)
            if (auto* Node = dynamic_cast<TQOMSY_GrainConfiguration*>(System->At(i))) return Node;
        return nullptr;
    }
    QStringList OfferedCommands() const {
        TQOMSY_GrainConfiguration* Node = GrainNode();
        // The method list is built before its names are read. What it offers depends on the mode:
        // two entries in edit mode, one in view mode.
        Node->GetMethodList();
        TStringList Names;
        Node->GetMethodNames(Names);
        return Names.ToQStringList();
    }
    void StartCommand(TMethodIdent AMethod) const {
        GrainNode()->TreeViewUI_SelectNode();
        // An exception from the command ends up as a message in Errors instead of leaving the test
        // body, so a test can check for the expected message or for none.
        GuardedCall([&] {
            Window->QOM_StartMethod(AMethod, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr);
        });
        QCoreApplication::processEvents();
    }
    // The sieve-set page of the set, selected in the dialog's tree.
    static TQFRM_GrainConfFilterSet* OpenSetPage(TDlg_TGProp& AForm, TQ_Quarvo* ASet) {
        AForm.ClassEditPanel->FrameHandler()->DoTVSelectNodeByObject(ASet);
        QCoreApplication::processEvents();
        // The page is looked up among all child widgets of the dialog. The visibility check passes
        // over pages that are not in front, and works only because the handler has shown the
        // dialog before the callback runs.
        for (QWidget* Child : AForm.findChildren<QWidget*>())
            if (auto* Page = dynamic_cast<TQFRM_GrainConfFilterSet*>(Child); Page && Page->isVisible()) return Page;
        return nullptr;
    }
    // Appends at the end of the table, whatever the mesh size. Column 1 holds the diameter.
    static void AddSieve(TQFRM_GrainConfFilterSet& APage, double AMesh) {
        TQClass_Record* Record = APage.Table()->AppendRecord();
        Record->SetValueReal(1, AMesh);
    }

    QTemporaryDir Folder;
    QString P;
    QStringList Arguments;
    QString Ini;
    QString ConfigFile;
    std::unique_ptr<TQuarvoOM> Window;
    std::function<void(TDlg_TGProp&)> OnDialog;
    std::function<void(TGrainConfigurationImport&)> OnImport;
    QStringList Errors;
    // Counts properties dialogs only; the import window is not included.
    int DialogsShown = 0;
};

// Edit mode: the sieve-set page shows "DIN" with its sieves; a mesh size of 2.0 entered twice is kept once, in
// order, and the file reads back as a 1.1 grain configuration with it.
TEST_F(GrainConfigCommandTest, EditingWritesTheSieveSetOnce) {
    Prepare(true, true);
    StartWindow();
    EXPECT_EQ(OfferedCommands(), (QStringList{GetText(5775), GetText(2303)}));
    ASSERT_NE(QuarvoGrainConfiguration, nullptr);
    ASSERT_TRUE(QuarvoGrainConfiguration->LoadedFromFile);
    OnDialog = [&](TDlg_TGProp& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetText(4885));
        EXPECT_EQ(AForm.size(), QSize(800, 700));
        TQFRM_GrainConfFilterSet* Page = OpenSetPage(AForm, SetNamed(*QuarvoGrainConfiguration, "DIN"));
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->tbx_FilterName->text(), QStringLiteral("DIN"));
        EXPECT_EQ(Page->lbl_FilterSetName->text(), GetTextColon(5777));
        ASSERT_EQ(Page->Table()->RecordCount(), 2);
        EXPECT_DOUBLE_EQ(Page->Table()->GetRecord(0)->GetValueReal(1), 4.0);
        // The table now reads 4.0, 1.0, 2.0, 2.0. OK has to turn that into 4.0, 2.0, 1.0, so both
        // the sorting and the dropping of the duplicate are covered.
        AddSieve(*Page, 2.0);
        AddSieve(*Page, 2.0);
        AForm.ButtonOK->click();
    };
    StartCommand(TMethodIdent::CWT_GrainConfiguration);
    EXPECT_EQ(DialogsShown, 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    QString Error;
    const QStringList Dump = ClassStreamDump(ConfigFile, Error);
    ASSERT_TRUE(Error.isEmpty()) << Error.toStdString();
    EXPECT_EQ(Dump.value(0), QStringLiteral("header old-id=0 id=\"QUARVO-GRAINCONFIG\" version=1.1"));
    // The file is read into a new configuration, so the comparison sees what was written and not
    // what is still in memory.
    auto Stored = CreateRoot<TQClass_GrainConfiguration>();
    Stored->LoadQuarvoClassFromFile(ConfigFile, false);
    EXPECT_EQ(Meshes(SetNamed(*Stored, "DIN")), (QList<double>{4.0, 2.0, 1.0}));
}

// View mode offers only the command, captioned as view, and OK still writes.
TEST_F(GrainConfigCommandTest, ViewingStillWritesOnOK) {
    Prepare(false, true);
    StartWindow();
    EXPECT_EQ(OfferedCommands(), QStringList{GetText(5775)});
    OnDialog = [&](TDlg_TGProp& AForm) {
        EXPECT_EQ(AForm.windowTitle(), GetTextColon(4886));
        TQFRM_GrainConfFilterSet* Page = OpenSetPage(AForm, SetNamed(*QuarvoGrainConfiguration, "DIN"));
        ASSERT_NE(Page, nullptr);
        AddSieve(*Page, 0.5);
        AForm.ButtonOK->click();
    };
    StartCommand(TMethodIdent::CWT_GrainConfiguration);
    auto Stored = CreateRoot<TQClass_GrainConfiguration>();
    Stored->LoadQuarvoClassFromFile(ConfigFile, false);
    EXPECT_EQ(Meshes(SetNamed(*Stored, "DIN")), (QList<double>{4.0, 1.0, 0.5}));
}

// A configuration that was not read from its file: 5811 with the file name, and no dialog.
TEST_F(GrainConfigCommandTest, AConfigurationNotLoadedFromItsFileOpensNoDialog) {
    Prepare(true, false);
    StartWindow();
    ASSERT_NE(QuarvoGrainConfiguration, nullptr);
    // The flag is cleared by hand, so the outcome does not depend on how the start treats a
    // missing file.
    QuarvoGrainConfiguration->LoadedFromFile = false;
    StartCommand(TMethodIdent::CWT_GrainConfiguration);
    EXPECT_EQ(DialogsShown, 0);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_EQ(Errors[0], GetTextFmt(5811, {ConfigFile})) << Errors[0].toStdString();
}

// The import adds only the set the configuration lacks, with all its sieves, and a second OK adds nothing; a file
// that is no configuration shows 5455 in red and disables OK, a good one after it enables OK and clears the line.
TEST_F(GrainConfigCommandTest, ImportAddsOnlyMissingItems) {
    Prepare(true, true);
    const QString Other = P + QStringLiteral("other.qxc");
    // "DIN" has other sieves here than in the installed file. A merge that replaced or extended
    // the existing set would show 8.0 instead of just 4.0 and 1.0.
    WriteConfiguration(Other, {{QStringLiteral("DIN"), {8.0}}, {QStringLiteral("ASTM"), {4.75, 2.0, 0.425}}});
    const QString Junk = P + QStringLiteral("junk.qxc");
    {
        QFile File(Junk);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("no configuration at all");
    }
    StartWindow();
    // The expectations in the callback run only if the window opens, so this flag is asserted
    // afterwards.
    bool Shown = false;
    OnImport = [&](TGrainConfigurationImport& AWindow) {
        Shown = true;
        EXPECT_EQ(AWindow.windowTitle(), GetText(5775) + QStringLiteral(" - ") + GetText(2303));
        EXPECT_EQ(AWindow.lbl_QXC->text(), GetText(5437));
        EXPECT_FALSE(AWindow.ButtonOK->isEnabled());
        EXPECT_EQ(AWindow.GetHelpID(), 7069);

        AWindow.ChooseFile(Junk);
        EXPECT_FALSE(AWindow.ButtonOK->isEnabled());
        EXPECT_EQ(AWindow.lbl_Status->text(), GetText(5455));
        // The label is rendered and searched for a single clearly red pixel. This checks the
        // colour actually drawn, however it was set, and the loose limits allow for smoothed
        // letter edges.
        const QImage Shot = AWindow.lbl_Status->grab().toImage();
        bool Red = false;
        for (int y = 0; y < Shot.height() && !Red; ++y)
            for (int x = 0; x < Shot.width() && !Red; ++x) {
                const QColor C = Shot.pixelColor(x, y);
                Red = C.red() > 150 && C.green() < 80 && C.blue() < 80;
            }
        EXPECT_TRUE(Red);

        // The good file is chosen in the same window after the bad one, so the status line and the
        // button must recover from the failure.
        AWindow.ChooseFile(Other);
        EXPECT_TRUE(AWindow.ButtonOK->isEnabled());
        EXPECT_TRUE(AWindow.lbl_Status->text().isEmpty());
        EXPECT_EQ(AWindow.lbl_QXC->text(), Other);
        AWindow.ButtonOK->click();
        EXPECT_EQ(AWindow.lbl_Status->text(), GetText(1043));
        // The same file is merged again. "ASTM" is present by now, so a second copy would raise
        // the count checked below to 2.
        AWindow.ButtonOK->click();
    };
    StartCommand(TMethodIdent::CWT_GrainConfigurationImport);
    ASSERT_TRUE(Shown);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    // in memory and in the file
    const auto Check = [](const TQClass_GrainConfiguration& AConfig) {
        EXPECT_EQ(SetsNamed(AConfig, "DIN"), 1);
        EXPECT_EQ(SetsNamed(AConfig, "ASTM"), 1);
        EXPECT_EQ(Meshes(SetNamed(AConfig, "DIN")), (QList<double>{4.0, 1.0}));
        EXPECT_EQ(Meshes(SetNamed(AConfig, "ASTM")), (QList<double>{4.75, 2.0, 0.425}));
    };
    Check(*QuarvoGrainConfiguration);
    auto Stored = CreateRoot<TQClass_GrainConfiguration>();
    Stored->LoadQuarvoClassFromFile(ConfigFile, false);
    Check(*Stored);
}

} // namespace
