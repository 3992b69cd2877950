// The analysis run page through the real main window: a project with a ground model, a foundation and an analysis
// object whose run combines them, read from the window's database. The run's page shows the name, the unit system
// and the variation count; Run computes through the kernel and stores the result rows, a second Run
// asks before deleting them, and the XML button writes the kernel's input file without running it. The same page
// opens in the object data editor at the run's node.
#include "analyses/KernelConfigFixture.h"
#include "analyses/KernelObjectsFixture.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/ui/TQFRM_OstrelO_AnalyseExecute.h"
#include "base/QuarvoTexts.h"
#include "editors/management/ManagementTestSupport.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethods.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString AnalysisType = QStringLiteral("Q1GRANLY");

class KernelRunPagesMainWindowTest : public ManagementTest {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        // the window is never shown, so its first activation, which registers the pages, does not come
        RegisterProgramPropertyFrames();
        Config = CreateRoot<TQClass_Ostrel_Config>();
        // the configuration of the run tests (a foundation type, models with default norms, the bottom depth)
        FillKernelConfig(*Config);
        AddBottomDepthProperty(*Config);
        auto* Analyse = Config->Ostrel_Analyses()->FindAnalysis(QStringLiteral("{A}"));
        ASSERT_NE(Analyse, nullptr);
        Analyse->SetName(QStringLiteral("Bearing capacity"));
        // the fixture kernel of the run tests
        Analyse->SetExecuteApplication(QStringLiteral(QUARVO_FIXTURE_KERNEL_PROGRAM));
        auto* System =
            Config->Ostrel_UnitConfig()->OstrelUnitSystems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
        System->SetPVString(1, QStringLiteral("{SI}"));
        System->SetPVString(2, QStringLiteral("SI units"));
        for (int Use : {4, 5, 6}) System->SetPVBoolean(Use, true);
        SetOstrelConfigRoot(Config.get());
    }
    void TearDown() override {
        ManagementTest::TearDown();
        SetOstrelConfigRoot(nullptr);
        Config.reset();
    }
    // The class data of a new object of the type, given its data by ASet; the object's number.
    template <class T>
    int WriteKernelObject(TQClass_Database& ADatabase, const QString& AType,
                          const std::function<void(T&, TQClass_QuarvoObject&)>& ASet) {
        return WriteNewObject(ADatabase, SiteProject, AType,
                              [&](TQClass_QuarvoObject& AObject) {
                                  AObject.RUNTIME_PrepareAfterCreate();
                                  auto* Data =
                                      dynamic_cast<T*>(AObject.GENDATA_GetQuarvoClassTable()->TableClassData());
                                  if (!Data) throw Exception(QStringLiteral("no class data of ") + AType);
                                  ASet(*Data, AObject);
                                  AObject.GENDATA_SetQuarvoClassTableUpdated();
                              },
                              {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // A ground model, a foundation and the analysis object whose run combines them (its number).
    int WriteProject() {
        MakeDatabase(0);
        auto Db = CreateRoot<TQClass_Database>();
        Db->INIT_CreatePhysicalLink(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("Site"));
        Db->Connection().SetShowQDOCursor(false);
        Db->Connection().QDO_Open(Connection, true);
        if (!Schema.isEmpty()) Db->Connection().DatabaseSettings().SetSchema(Schema);
        Db->STRUCTURE_PrepareDatabase();
        QString MassGUID;
        QString FoundationGUID;
        WriteKernelObject<TQClass_OstrelO_GroundMass>(*Db, QStringLiteral("Q1GRGRM"), [&](auto& AMass, auto& AObject) {
            AMass.SetName(QStringLiteral("GM 1"));
            AMass.OstrelO_Analyses()->template AddClassToCollection<TQClass_OstrelO_Analyse>()->SetGUID(
                QStringLiteral("{A}"));
            AMass.OstrelO_GroundUnits()->template AddClassToCollection<TQClass_OstrelO_GroundUnit>()->SetGroundType(
                QStringLiteral("Clay"));
            AMass.PrepareProperties();
            AObject.GENDATA_SetLongName(QStringLiteral("GM 1"));
            MassGUID = AMass.GUID();
        });
        WriteKernelObject<TQClass_OstrelO_Foundation>(
            *Db, QStringLiteral("Q1GRACTN"), [&](auto& AFoundation, auto& AObject) {
                AFoundation.SetName(QStringLiteral("Pile"));
                // without a foundation type of the configuration the kernel gets no foundation to compute
                AFoundation.SetFoundationTypeGUID(QStringLiteral("{T}"));
                AFoundation.OstrelO_Analyses()->template AddClassToCollection<TQClass_OstrelO_Analyse>()->SetGUID(
                    QStringLiteral("{A}"));
                AFoundation.PrepareProperties();
                AObject.GENDATA_SetLongName(QStringLiteral("Pile"));
                FoundationGUID = AFoundation.GUID();
            });
        const int Number =
            WriteKernelObject<TQClass_OstrelO_AnalyseExecute>(*Db, AnalysisType, [&](auto& ARun, auto& AObject) {
                ARun.SetName(QStringLiteral("Quay wall"));
                ARun.SetUnitSystemGUID(QStringLiteral("{SI}"));
                auto* Chosen = ARun.OstrelO_Analyses()->template AddClassToCollection<TQClass_OstrelO_Analyse>();
                Chosen->SetGUID(QStringLiteral("{A}"));
                Chosen->AfterNewUserCollectionItem();
                ARun.SetActionGUIDs(FoundationGUID);
                ARun.SetGroundMassGUIDs(MassGUID);
                AObject.GENDATA_SetLongName(QStringLiteral("Quay wall"));
                ARun.PrepareProperties();
                RunGUID = ARun.GUID();
            });
        Db->Connection().QDO_CloseDataBase();
        return Number;
    }
    // The analysis object loaded from the window's database, with its run.
    TQClass_OstrelO_AnalyseExecute* LoadRun(int ANumber) {
        Loaded = TQClass_QuarvoObject::Database_Create(&Database());
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        Reader->OBJECT_LoadData(Database(), *Loaded, SiteProject, ANumber);
        TQClass_Table* Table = Loaded->GENDATA_GetQuarvoClassTable();
        return Table ? dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(Table->TableClassData()) : nullptr;
    }
    // ADrive gets the run's page in the properties dialog over the run.
    void WithRunPage(TQClass_OstrelO_AnalyseExecute* ARun,
                     const std::function<void(TQFRM_OstrelO_AnalyseExecute&)>& ADrive) {
        const auto Others = ExecModalHandler;
        bool Shown = false;
        bool Found = false;
        ExecModalHandler = [&](QDialog& ADialog) -> int {
            auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog);
            if (!Form || Shown) return Others(ADialog);
            Shown = true;
            Form->show();
            QCoreApplication::processEvents();
            for (QWidget* Child : Form->findChildren<QWidget*>())
                if (auto* Page = dynamic_cast<TQFRM_OstrelO_AnalyseExecute*>(Child); Page && Page->isVisible()) {
                    Found = true;
                    ADrive(*Page);
                    break;
                }
            Form->hide();
            return int(mrCancel);
        };
        ExecutePropertiesDialog(ARun, QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_TopLeft,
                                {TPropertyEditOption::trpop_EditWithoutBackup}, 1000, 700, 300, nullptr, QEvent::None);
        ExecModalHandler = Others;
        EXPECT_TRUE(Shown);
        EXPECT_TRUE(Found) << Errors.join(u'\n').toStdString();
    }
    int ResultRows() const { return Rows(QStringLiteral("LOC_Q1GROOPT"), QStringLiteral("PARENTGUID = ?"), {RunGUID}); }

    std::unique_ptr<TQClass_Ostrel_Config> Config;
    std::unique_ptr<TQClass_QuarvoObject> Loaded;
    QString RunGUID;
    QStringList Errors;
};

// The run's page over the run of the object as the window's database gives it.
TEST_F(KernelRunPagesMainWindowTest, TheRunPageShowsTheRunAndRunsTheKernelAskingBeforeEarlierResultsGo) {
    const int Number = WriteProject();
    ASSERT_FALSE(HasFatalFailure());
    OpenWindow();
    QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    Site().TreeViewUI_ExpandNode(false);
    TQClass_OstrelO_AnalyseExecute* Run = LoadRun(Number);
    ASSERT_NE(Run, nullptr);
    EXPECT_TRUE(Run->IsGenerator());
    WithRunPage(Run, [&](TQFRM_OstrelO_AnalyseExecute& Page) {
        EXPECT_EQ(Page.Edit_Name->text(), QStringLiteral("Quay wall"));
        EXPECT_EQ(Page.CBUnitSystem->currentText(), QStringLiteral("SI units"));
        // one analysis over one ground model and one foundation
        EXPECT_EQ(Page.LBVarCount->text(), GetTextColon(4242) + QStringLiteral(" 1"));
        EXPECT_FALSE(Page.LBVarCount->isHidden());
        EXPECT_FALSE(Page.Panel_Run->isHidden());
    });

    // Run computes and stores the result under the run's GUID; the kernel's warning is summed up
    int Stored = 0;
    WithRunPage(Run, [&](TQFRM_OstrelO_AnalyseExecute& Page) {
        Messages.clear();
        Page.Btn_Run->click();
        QCoreApplication::processEvents();
        Stored = ResultRows();
        EXPECT_EQ(Stored, 1) << Messages.join(u'\n').toStdString() << Errors.join(u'\n').toStdString();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.first().contains(GetText(4334))) << Messages.first().toStdString();
    });
    // a second Run asks before the earlier results go; No keeps them
    WithRunPage(Run, [&](TQFRM_OstrelO_AnalyseExecute& Page) {
        Messages.clear();
        Answers = {int(mrNo)};
        Page.Btn_Run->click();
        QCoreApplication::processEvents();
        ASSERT_FALSE(Messages.isEmpty());
        EXPECT_TRUE(Messages.first().contains(GetText(4236))) << Messages.first().toStdString();
        EXPECT_EQ(ResultRows(), Stored);
    });
    // the XML button writes the input file and the empty output file, and runs nothing
    const QString Chosen = Folder.filePath(QStringLiteral("Debug.xml"));
    QuarvoConfig->GetConfigSystem()->EditOstrelConfig = true;
    const auto Others = ExecModalHandler;
    ExecModalHandler = [&](QDialog& ADialog) -> int {
        if (auto* Files = qobject_cast<QFileDialog*>(&ADialog)) {
            Files->selectFile(Chosen);
            return int(QDialog::Accepted);
        }
        return Others(ADialog);
    };
    WithRunPage(Run, [&](TQFRM_OstrelO_AnalyseExecute& Page) {
        EXPECT_FALSE(Page.BTDebug->isHidden());
        Page.BTDebug->click();
    });
    const QString Input = Folder.filePath(QStringLiteral("Debug_Bearing capacity.xml"));
    ASSERT_TRUE(QFileInfo::exists(Input)) << QDir(Folder.path()).entryList().join(u' ').toStdString() << " | "
                                          << Messages.join(u'\n').toStdString() << Errors.join(u'\n').toStdString();
    EXPECT_EQ(QFileInfo(Folder.filePath(QStringLiteral("Debug_Bearing capacity_OstrelOut.xml"))).size(), 0);
    EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), Input}), 0);
    EXPECT_EQ(ResultRows(), Stored);
}

// The object opened in the object data editor shows the run's page at the run's node of its class tree; Run there
// computes.
TEST_F(KernelRunPagesMainWindowTest, TheObjectDataEditorShowsTheRunPageAtTheRunsNodeAndRunsThere) {
    const int Number = WriteProject();
    ASSERT_FALSE(HasFatalFailure());
    OpenWindow();
    QuarvoUIBridge().UIOnShowException = [this](const std::exception& E) { Errors << QString::fromUtf8(E.what()); };
    StartOn(ObjectNode(Number), TMethodIdent::CWT_BASEditor);
    QCoreApplication::processEvents();
    auto* Editor = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    ASSERT_NE(Editor, nullptr) << Errors.join(u'\n').toStdString();
    // the window is not shown: the editor shows its node when it comes to the front
    Editor->BringMeToFront();
    QCoreApplication::processEvents();
    Editor->Action_EditStart();
    ASSERT_TRUE(Editor->InEditMode());
    // the run's page at the run's node of the class tree
    ASSERT_NE(Editor->QuarvoObject(), nullptr);
    ASSERT_NE(Editor->ClassEditor(), nullptr);
    TQClass_Table* Table = Editor->QuarvoObject()->GENDATA_GetQuarvoClassTable();
    auto* Run = Table ? dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(Table->TableClassData()) : nullptr;
    ASSERT_NE(Run, nullptr);
    TQuarvoFrameHandler* Handler = Editor->ClassEditor()->FrameHandler();
    Handler->DoTVSelectNodeByObject(Run);
    TQFRM_OstrelO_AnalyseExecute* Page = nullptr;
    for (TQuarvoCaptionPanel* Panel : Handler->ActivePropertyFrames())
        if (auto* Found = dynamic_cast<TQFRM_OstrelO_AnalyseExecute*>(TQuarvoFrameHandler::PanelFrame(Panel)))
            Page = Found;
    ASSERT_NE(Page, nullptr) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(Page->Execution(), Run);
    EXPECT_EQ(Page->Edit_Name->text(), QStringLiteral("Quay wall"));
    EXPECT_EQ(Page->CBUnitSystem->currentText(), QStringLiteral("SI units"));
    EXPECT_EQ(Page->LBVarCount->text(), GetTextColon(4242) + QStringLiteral(" 1"));
    EXPECT_FALSE(Page->Panel_Run->isHidden());
    EXPECT_TRUE(Page->Btn_Run->isEnabled());

    Messages.clear();
    Page->Btn_Run->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(ResultRows(), 1) << Messages.join(u'\n').toStdString() << Errors.join(u'\n').toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // the user wants to view the kernel's messages: the editor shows its 1:n table page
    EXPECT_EQ(Editor->CurrentEditorType(), TObjectEditorType::One2N_Editor);
}

} // namespace
