// The mixed-sample command, started from the main window on a project with the special function NetworkPelkana:
// mixed samples of the type "SMPMIXED" (tests/fixtures/samplemixer) created, deleted and given members picked from
// the samples of sampling boreholes ("SMPBORE"), which share the sample table "SSGPROBE" with the mixed samples.
#include "editors/management/Dlg_SamplesSelect.h"
#include "editors/management/Meth_DBSampleMixer.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/management/ManagementTestSupport.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString MixedType = QStringLiteral("SMPMIXED");
const QString BoreType = QStringLiteral("SMPBORE");

// A sample of a sampling borehole: name, status, top and bottom.
struct FixtureSample {
    const char* Name;
    const char* Status;
    double Top;
    double Bottom;
};

class SampleMixerTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ManagementTest::SetUp();
        AddObjectTypesFromSources(*QuarvoObjectTypeDefinitions,
                                  QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/samplemixer"));
        // Both types keep their samples in the one sample table.
        QuarvoObjectTypeDefinitions->FindObjectType(BoreType, false)->AddCoreTableDescriptor(QStringLiteral("SSGPROBE"));
        Switches = CreateRoot<TQClass_QuarvoConfigSpecialFunctions>();
        Switches->NetworkPelkana = true;
    }

    // The main window on the database with the command registered by the switches.
    void Open() {
        OpenWindow();
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(Switches.get());
        Site().TreeViewUI_ExpandNode(false);
        Database().OBJECT_PrepareLinkedObjectTypes(BoreType, nullptr, SiteProject,
                                                   {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries},
                                                   nullptr, nullptr);
    }
    // A sampling borehole with its samples; its number.
    int AddBorehole(const QString& AName, std::initializer_list<FixtureSample> ASamples) {
        return WriteNewObject(
            Database(), SiteProject, BoreType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
                TQClass_Table* Samples = AObject.TABLES_TableNeeded(QStringLiteral("SSGPROBE"));
                int Counter = 0;
                for (const FixtureSample& Sample : ASamples) {
                    TQClass_Record* Row = Samples->AppendObjectRecord();
                    const auto Set = [&](const char* AField, const QString& AValue) {
                        Row->SetValue(Samples->FindFieldIndex(QLatin1String(AField)), AValue);
                    };
                    Set("INVID", AObject.INVID_GetLocationINVID().left(10) + QStringLiteral("PRB%1").arg(++Counter, 3, 10,
                                                                                                    QLatin1Char('0')));
                    Set("INVNAME", QLatin1String(Sample.Name));
                    Set("STATUS", QLatin1String(Sample.Status));
                    Set("INVZBEG", QString::number(Sample.Top));
                    Set("INVZEND", QString::number(Sample.Bottom));
                }
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // A mixed sample written directly with that short name.
    void AddMixedSample(const QString& AShortName) {
        Database().OBJECT_PrepareLinkedObjectTypes(MixedType, nullptr, SiteProject,
                                                   {TObjectTypeRegisterOption::otrop_WithoutLoadingDictionaries},
                                                   nullptr, nullptr);
        WriteNewObject(
            Database(), SiteProject, MixedType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), AShortName, true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Old ") + AShortName, true);
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }
    // Runs the command on the project; ADrive works the window while it is open.
    void RunMixer(const std::function<void(TSampleMixer&)>& ADrive) {
        Shown = false;
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* Mixer = dynamic_cast<TSampleMixer*>(&AForm);
            if (!Mixer) return int(mrCancel);
            Shown = true;
            ADrive(*Mixer);
            return int(mrOk);
        };
        StartOn(ProjectNode(Site(), SiteProject), TMethodIdent::CWT_SampleMixer);
    }
    // The selection dialog answered by ADrive (its result), every other dialog as the fixture answers it.
    void OnSelection(const std::function<int(TDlgSamplesSelect&)>& ADrive) {
        TExecModalHandler Previous = ExecModalHandler;
        ExecModalHandler = [Previous, ADrive](QDialog& ADialog) {
            if (auto* Selection = dynamic_cast<TDlgSamplesSelect*>(&ADialog)) return ADrive(*Selection);
            return Previous(ADialog);
        };
    }
    static QStringList Lines(const QListWidget& AList) {
        QStringList Texts;
        for (int i = 0; i < AList.count(); ++i) Texts << AList.item(i)->text();
        return Texts;
    }
    int MemberRows() const { return Rows(QStringLiteral("LOC_SMPMIXMB"), QStringLiteral("PRJ_ID = ?"), {SiteProject}); }

    std::unique_ptr<TQClass_QuarvoConfigSpecialFunctions> Switches;
    bool Shown = false;
};

class SampleMixerCommandTest : public SampleMixerTest {};

// The next mixed sample after MIP1, MIP7 and MIPX is MIP8 with its own sample row; two new samples become members,
// one leaves again, and the window opened anew shows the one that stays.
TEST_P(SampleMixerCommandTest, AMixedSampleIsNumberedOnAndKeepsItsMembers) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    MakeDatabase(0);
    Open();
    AddBorehole(QStringLiteral("SB 1"), {{"S1", "NEU", 1.5, 2.0}, {"S2", "neu", 3, 4},
                                                          {"S3", "ALT", 5, 6}});
    for (const char* Name : {"MIP1", "MIP7", "MIPX"}) AddMixedSample(QLatin1String(Name));
    QStringList Offered;
    RunMixer([&](TSampleMixer& AMixer) {
        EXPECT_EQ(AMixer.windowTitle(), GetText(7942));
        EXPECT_EQ(Lines(*AMixer.LBx_MixedSamples),
                  QStringList({QStringLiteral("Old MIP1"), QStringLiteral("Old MIP7"), QStringLiteral("Old MIPX")}));
        EXPECT_EQ(AMixer.LBx_MixedSamples->currentRow(), 0);
        EXPECT_FALSE(AMixer.Btn_DeleteSample->isEnabled());
        AMixer.Btn_AddMixedSample->click();
        EXPECT_EQ(AMixer.LBx_MixedSamples->currentItem()->text(), QStringLiteral("MP 8"));

        OnSelection([&](TDlgSamplesSelect& ADialog) {
            EXPECT_TRUE(ADialog.RdB_New->isChecked());
            EXPECT_EQ(ADialog.Lab_Title->text(), GetText(7948));
            Offered = Lines(*ADialog.LBx_Samples);
            ADialog.RdB_All->setChecked(true);
            EXPECT_EQ(ADialog.LBx_Samples->count(), 3) << "all samples but the mixed samples' own";
            ADialog.RdB_New->setChecked(true);
            ADialog.LBx_Samples->selectAll();
            ADialog.BtnOKClick();
            return ADialog.result();
        });
        AMixer.Btn_AddSample->click();
        EXPECT_EQ(AMixer.LBx_Samples->count(), 2);
        EXPECT_TRUE(AMixer.Btn_DeleteSample->isEnabled());
        AMixer.LBx_Samples->setCurrentRow(0);
        AMixer.Btn_DeleteSample->click();
        EXPECT_EQ(AMixer.LBx_Samples->count(), 1);
    });
    ASSERT_TRUE(Shown);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Offered.size(), 2) << Offered.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(Offered[0].startsWith(QStringLiteral("SB 1: S1 ("))) << Offered[0].toStdString();
    EXPECT_TRUE(Offered[1].startsWith(QStringLiteral("SB 1: S2 ("))) << Offered[1].toStdString();
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND SHORTNAME = ? AND LONGNAME = ?"),
                   {SiteProject, QStringLiteral("MIP8"), QStringLiteral("MP 8")}),
              1);
    EXPECT_EQ(Rows(QStringLiteral("LOC_SSGPROBE"), QStringLiteral("PRJ_ID = ? AND INVNAME = ? AND PART = ?"),
                   {SiteProject, QStringLiteral("MP 8"), QStringLiteral("mip")}),
              1);
    EXPECT_EQ(MemberRows(), 1);

    // Opened anew: the member that stayed, with its sample's text; the selection never offers it again.
    RunMixer([&](TSampleMixer& AMixer) {
        AMixer.LBx_MixedSamples->setCurrentRow(AMixer.LBx_MixedSamples->count() - 1);
        ASSERT_EQ(AMixer.LBx_Samples->count(), 1);
        EXPECT_TRUE(AMixer.LBx_Samples->item(0)->text().startsWith(QStringLiteral("SB 1: S2 (")))
            << AMixer.LBx_Samples->item(0)->text().toStdString();
        OnSelection([&](TDlgSamplesSelect& ADialog) {
            Offered = Lines(*ADialog.LBx_Samples);
            return int(mrCancel);
        });
        AMixer.Btn_AddSample->click();
    });
    ASSERT_EQ(Offered.size(), 1);
    EXPECT_TRUE(Offered[0].startsWith(QStringLiteral("SB 1: S1 (")));
    EXPECT_EQ(MemberRows(), 1) << "a cancelled choice writes nothing";
}

INSTANTIATE_TEST_SUITE_P(Databases, SampleMixerCommandTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

class SampleMixerWindowTest : public SampleMixerTest {};

// An empty project: nothing to delete, nothing shown to add members to; the first mixed sample starts from a new
// object of the database. Deleting asks first (No keeps it) and shows the new last row afterwards.
TEST_F(SampleMixerWindowTest, TheFirstMixedSampleStartsFromNothingAndDeletingAsksFirst) {
    MakeDatabase(0);
    Open();
    RunMixer([&](TSampleMixer& AMixer) {
        EXPECT_EQ(AMixer.LBx_MixedSamples->count(), 0);
        EXPECT_FALSE(AMixer.Btn_DeleteMixedSample->isEnabled());
        EXPECT_FALSE(AMixer.Btn_AddSample->isEnabled());
        EXPECT_FALSE(AMixer.Btn_DeleteSample->isEnabled());
        AMixer.Btn_AddMixedSample->click();
        AMixer.Btn_AddMixedSample->click();
        EXPECT_EQ(Lines(*AMixer.LBx_MixedSamples), QStringList({QStringLiteral("MP 1"), QStringLiteral("MP 2")}));
        EXPECT_TRUE(AMixer.Btn_AddSample->isEnabled());
        EXPECT_EQ(AMixer.LBx_Samples->count(), 0) << "nothing of the sample shown before is carried over";

        Answers = {mrNo, mrYes};
        AMixer.Btn_DeleteMixedSample->click();
        EXPECT_EQ(AMixer.LBx_MixedSamples->count(), 2);
        AMixer.Btn_DeleteMixedSample->click();
        EXPECT_EQ(Lines(*AMixer.LBx_MixedSamples), QStringList{QStringLiteral("MP 1")});
        EXPECT_EQ(AMixer.LBx_MixedSamples->currentRow(), 0);
        EXPECT_NE(AMixer.FQuarvoObject, nullptr) << "the new last row is shown";
    });
    ASSERT_TRUE(Shown);
    ASSERT_EQ(Messages.size(), 2);
    EXPECT_EQ(Messages[0], QStringLiteral("Do you really want to delete the mixed sample 'MP 2' and associated data?"));
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCTYPE = ?"), {SiteProject, MixedType}),
              1);
}

// A member whose sample is gone shows its key and no depths.
TEST_F(SampleMixerWindowTest, AMemberWithoutItsSampleShowsTheKey) {
    MakeDatabase(0);
    Open();
    AddBorehole(QStringLiteral("SB 1"), {{"S1", "NEU", 1, 2}});
    AddMixedSample(QStringLiteral("MIP1"));
    const QString Key = SiteProject + QStringLiteral("0001PRB009");
    RunMixer([&](TSampleMixer& AMixer) {
        TQClass_Table* Members = AMixer.FQuarvoObject->TABLES_TableNeeded(QStringLiteral("SMPMIXMB"));
        Members->AppendObjectRecord()->SetValue(2, Key);
        CreateRoot<TQClass_DBData_Object>()->OBJECT_SaveData(Database(), *AMixer.FQuarvoObject,
                                                             {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
        AMixer.ShowMixedSample();
        EXPECT_EQ(Lines(*AMixer.LBx_Samples), QStringList{QStringLiteral("SB 1: ") + Key + QStringLiteral(" (-)")});
    });
    ASSERT_TRUE(Shown);
}

// Without the special function the command is not registered, and starting it opens nothing.
TEST_F(SampleMixerWindowTest, TheCommandIsNotOfferedWithoutTheSpecialFunction) {
    MakeDatabase(0);
    Switches->NetworkPelkana = false;
    Open();
    RunMixer([](TSampleMixer&) {});
    EXPECT_FALSE(Shown);
    EXPECT_EQ(WindowsShown, 0);
}

} // namespace
