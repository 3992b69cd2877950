// The object transfer through the real main window of a first start with the demo project: a second SQLite database
// "Bores" holds SEP1 boreholes ("SSGSTDV1" of the conversion object types, installed beside the program's own), the
// add-objects window is started on the demo project, and the result is read back from the demo database. The
// standard conversion file of the configuration folder is tests/fixtures/syslib/conversion/ABDBSEP3.CNV: one
// conversion "SEP1" for the SEP1 forms (SSGKRZV1, SSGSTDV1, SSGBENV1, SSGD4022, BWSTDLOC, KEVNHA, PUSNSTV2,
// SSGYOVBL; its layer transformer turns the stratigraphy code "jo" into the interpretation "I:jo"), one "MVP" for
// SSGMVPST and one "PEKO" for SHSTDAGD, with empty transformers otherwise and the default options.
#include "editors/management/Meth_ProjectAddObjects.h"
#include "editors/management/Meth_ProjectCopy.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "dictionaries/TQClass_SvzCodeTransformer.h"
#include "editors/EditorTestSupport.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/MainWindowStart.h"
#include "shell/QuarvoInstallation.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "support/BoresMainWindowFixture.h"
#include "support/ObjectConverterFixture.h"
#include "support/QuarvoTest.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString DemoProject = QStringLiteral("DEMO01");
const QString BoresProject = QStringLiteral("BOR001");

// A SEP1 borehole: its names, position and archive fields, and its layers (depth to, stratigraphy, petrography).
struct TBorehole {
    const char* Name;
    double X = 0;
    double Y = 0;
    const char* ArchiveNumber = "";
    std::vector<std::array<const char*, 3>> Layers = {{"1.5", "q", "S,u"}, {"3", "qh", "G"}};
};

// The values of a field over the table's records.
QStringList Column(const TQClass_QuarvoObject& AObject, const char* ATable, const char* AField) {
    return ConvertedColumn(AObject.TABLES_FindTable(QLatin1String(ATable)), AField);
}

class ObjectTransferMainWindowTest : public BoresMainWindowTest {
protected:
    void SetUp() override {
        BoresMainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        // the protocol window of the run, in place of the main window's
        QuarvoUIBridge().UIOnShowProtokoll = [this](const TStringList& ALines, const QString&, const QString&) {
            for (int i = 0; i < ALines.Count(); ++i) Protocol << ALines.Strings(i);
        };
        QString Error;
        ASSERT_TRUE(Bores().CreateProject(BoresProject, QStringLiteral("Boreholes"), QStringLiteral("Ann"), {}, {}, {},
                                          {}, {}, {}, {}, {}, Error))
            << Error.toStdString();
    }

    // The borehole written into the project of "Bores"; its object number.
    int Write(const TBorehole& ABorehole) const {
        return WriteNewObject(
            BoresDatabase(), BoresProject, QStringLiteral("SSGSTDV1"),
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(ABorehole.Name), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QLatin1String(ABorehole.Name), true);
                if (ABorehole.X != 0) {
                    AObject.GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), ABorehole.X, true);
                    AObject.GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), ABorehole.Y, true);
                }
                AObject.GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QLatin1String(ABorehole.ArchiveNumber), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("ARFACHEXT"), QStringLiteral("BG"), true);
                TQClass_Table& Layers = *AObject.TABLES_TableNeeded(QStringLiteral("SSGSVGEO"));
                for (const auto& [Depth, Strat, Petro] : ABorehole.Layers) {
                    TQClass_Record* R = Layers.AppendObjectRecord();
                    R->SetValue(2, QLatin1String(Depth));
                    R->SetValue(3, QLatin1String(Strat));
                    R->SetValue(4, QLatin1String(Petro));
                }
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    }

    // The add-objects window started on the project (the demo project) through the main window.
    TMethProjectAddObjects& StartAddObjects() { return StartAddObjects(ProjectNode(Demo(), DemoProject)); }
    TMethProjectAddObjects& StartAddObjects(TQOMDB_Project& AProject) {
        AProject.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_ProjectAddObj, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                nullptr);
        QCoreApplication::processEvents();
        auto* Form =
            dynamic_cast<TMethProjectAddObjects*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ProjectAddObj));
        if (!Form) throw Exception(QStringLiteral("no add-objects window"));
        return *Form;
    }
    // The node of the borehole in the tree of "Bores".
    TQOMDB_Object& BoreholeNode(int AObjectID) const {
        TQOMDB_Object* Found =
            ObjectQueryNode(ObjectsNode(ProjectNode(Bores(), BoresProject)), QStringLiteral("SSGSTDV1"))
                .GetLocationNode(BoresProject, AObjectID);
        if (!Found) throw Exception(QStringLiteral("no borehole node %1").arg(AObjectID));
        return *Found;
    }
    // The demo project's objects of the type, by long name, loaded from the demo database.
    std::map<QString, std::unique_ptr<TQClass_QuarvoObject>> DemoObjects(const QString& AObjectType) const {
        auto List = CreateRoot<TQClass_Table>();
        DemoDatabase().PROJECT_GetLocationList(DemoProject, *List);
        auto Reader = CreateRoot<TQClass_DBData_Object>();
        std::map<QString, std::unique_ptr<TQClass_QuarvoObject>> Objects;
        for (int i = 0; i < List->RecordCount(); ++i) {
            const TQClass_Record& R = *List->GetRecord(i);
            if (R.GetValue(QStringLiteral("LOCTYPE")) != AObjectType) continue;
            auto Object = TQClass_QuarvoObject::Database_Create(&DemoDatabase());
            Reader->OBJECT_LoadData(DemoDatabase(), *Object, DemoProject, R.GetValueInt(QStringLiteral("LOCID")));
            Objects[Object->GENDATA_GetLongName()] = std::move(Object);
        }
        return Objects;
    }

    // A SEP1 borehole with an interpretation code converted into the demo project: a SEP3 object with the layer
    // versions "ERST" and "HSM_"; the add-objects window closed again.
    void ConvertBoreholeWithTwoVersions() {
        const int Number = Write({"Bohrung 1", 0, 0, "", {{"1.5", "q", "S"}, {"3", "qh,jo", "G"}}});
        TMethProjectAddObjects& Form = StartAddObjects();
        ASSERT_TRUE(Form.AddNode(&BoreholeNode(Number)));
        Form.FQuarvoObjectTransfer->FOptionNodeConversion->SetChecked(true);
        Form.BtnOK->click();
        QCoreApplication::processEvents();
        QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ProjectAddObj);
        QCoreApplication::processEvents();
    }

    QStringList Protocol;
};

// A SEP1 borehole dropped on the window of the demo project is listed with its picture, converted on OK into an
// "ABDBSEP3" object of the demo database with its layers in "S3SCHDAT", and the protocol starts with the statistic.
TEST_F(ObjectTransferMainWindowTest, ASEP1BoreholeArrivesAsASEP3ObjectWithItsLayers) {
    const int Number = Write({"Bohrung 1"});
    TMethProjectAddObjects& Form = StartAddObjects();
    TQClass_QuarvoObjectTransfer& Transfer = *Form.FQuarvoObjectTransfer;
    TQOMDB_Object& Borehole = BoreholeNode(Number);
    ASSERT_TRUE(Form.AddNode(&Borehole));
    ASSERT_EQ(Form.LocListView->Root()->Count(), 1);
    EXPECT_EQ(Form.LocListView->Root()->Items(0)->ImageIndex(), Borehole.GetImageIndex());
    EXPECT_EQ(Form.LocListView->Root()->Items(0)->Texts(0), QStringLiteral("Bohrung 1"));
    ASSERT_TRUE(Transfer.FOptionNodeConverter->Visible());
    ASSERT_TRUE(Transfer.FOptionNodeConversion->Enabled());
    Transfer.FOptionNodeConversion->SetChecked(true);
    ASSERT_TRUE(Form.BtnOK->isEnabled());
    Form.BtnOK->click();
    QCoreApplication::processEvents();

    const auto Converted = DemoObjects(QStringLiteral("ABDBSEP3"));
    ASSERT_EQ(Converted.size(), 1u) << Shown.join(QLatin1Char('\n')).toStdString();
    const TQClass_QuarvoObject& Object = *Converted.at(QStringLiteral("Bohrung 1"));
    EXPECT_EQ(Column(Object, "S3SCHDAT", "DEPTHTO"), QStringList({"1.5", "3"}));
    EXPECT_EQ(Column(Object, "S3SCHDAT", "STRAT"), QStringList({"q", "qh"}));
    EXPECT_EQ(Column(Object, "S3SCHDAT", "PETRO"), QStringList({"S(u)", "G"}));
    EXPECT_EQ(Column(Object, "S3SCHTIT", "INTGRUPPE"), QStringList{"ERST"});
    EXPECT_EQ(Column(Object, "S3STAMM", "SHORTNAME"), QStringList{"Bohrung 1"});
    EXPECT_TRUE(DemoObjects(QStringLiteral("SSGSTDV1")).empty()) << "converted, not copied";
    EXPECT_EQ(Bores().GetDatabase()->OBJECT_GetObjectTypeDesc(BoresProject, Number), QStringLiteral("SSGSTDV1"))
        << "the source stays";

    ASSERT_GE(Protocol.size(), 2) << Protocol.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        Protocol[0].startsWith(QStringLiteral("SEP1-SEP3 Konvertierung - Folgende Meldungen wurden erstellt:")));
    const QString Statistic = Protocol.join(QLatin1Char('\n'));
    EXPECT_TRUE(Statistic.contains(QStringLiteral("Schichtanzahl: \t2"))) << Statistic.toStdString();
    EXPECT_TRUE(Statistic.contains(QStringLiteral("es wurden  \t0 Fehler gefunden."))) << Statistic.toStdString();
}

// A cancel while the second borehole's layers are converted: the first borehole arrives, the second is named in the
// protocol and left out, and the run ends there.
TEST_F(ObjectTransferMainWindowTest, ACancelDuringAConversionLeavesThatObjectOutAndEndsTheRun) {
    std::vector<int> Numbers;
    for (const char* Name : {"Bohrung 1", "Bohrung 2", "Bohrung 3"}) Numbers.push_back(Write({Name}));
    TMethProjectAddObjects& Form = StartAddObjects();
    TQClass_QuarvoObjectTransfer& Transfer = *Form.FQuarvoObjectTransfer;
    for (const int Number : Numbers) ASSERT_TRUE(Form.AddNode(&BoreholeNode(Number)));
    Transfer.FOptionNodeConversion->SetChecked(true);
    // the busy window's cancel button, pressed once the second borehole's first layer is being converted (the
    // converter lets the events run at every layer)
    const auto Action = std::make_unique<TQAction>();
    quarvo::QAction = Action.get();
    const auto Restore = qScopeGuard([] { quarvo::QAction = nullptr; });
    bool Waiting = true;
    std::function<void()> Press = [&] {
        if (!Waiting) return;
        if (Transfer.FLayerStatistic.LayerCnt > 2) {
            ProgressCancelled = true;
            Waiting = false;
            return;
        }
        QMetaObject::invokeMethod(qApp, Press, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(qApp, Press, Qt::QueuedConnection);
    Form.BtnOK->click();
    const bool Pressed = !Waiting;
    Waiting = false;
    const int Layers = Transfer.FLayerStatistic.LayerCnt;
    QCoreApplication::processEvents();
    ASSERT_TRUE(Pressed);

    const auto Converted = DemoObjects(QStringLiteral("ABDBSEP3"));
    ASSERT_EQ(Converted.size(), 1u);
    EXPECT_EQ(Converted.begin()->first, QStringLiteral("Bohrung 1"));
    EXPECT_EQ(Column(*Converted.begin()->second, "S3SCHDAT", "DEPTHTO").size(), 2);
    EXPECT_EQ(Layers, 3) << "the third borehole was not started";
    const QString Lines = Protocol.join(QLatin1Char('\n'));
    EXPECT_TRUE(Lines.contains(Format(GetText(6096), {QStringLiteral("Bohrung 2")}))) << Lines.toStdString();
    EXPECT_FALSE(Lines.contains(QStringLiteral("Bohrung 3"))) << Lines.toStdString();
}

// Phrase rules of the layer transformer that double each run of "Z" make the petrography of the second borehole
// longer than 65,536 characters: the first and the third arrive, the second is named once in the protocol with the
// rule, and its layers do not count in the statistic.
TEST_F(ObjectTransferMainWindowTest, PhraseRulesThatMakeATextTooLongLeaveOnlyThatObjectOut) {
    {
        auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
        Config->LoadStandard();
        TQClass_ObjectConversion* Conversion = Config->GetObjectConversion(QStringLiteral("SSGSTDV1"));
        ASSERT_NE(Conversion, nullptr);
        auto* Dict = Conversion->SvzCodeTransformer()
                         ->SvzCodeTransformDictionaries()
                         ->AddClassToCollection<TQClass_SvzCodeTransformDictionary>();
        Dict->SetInputFieldName(QStringLiteral("PHRASE"));
        Dict->SetOutputFieldName(QStringLiteral("CODE"));
        Dict->SetDictionaryName(QStringLiteral("S3PETRO"));
        for (int i = 0; i < 17; ++i) {
            auto* Rule = Dict->SvzCodeTransformItems()->AddClassToCollection<TQClass_SvzCodeTransformItem>();
            Rule->SetInputCode(QStringLiteral("RE:Z+"));
            Rule->SetOutputCode(QStringLiteral("$0$0"));
        }
        Config->SaveStandard();
    }
    std::vector<int> Numbers;
    Numbers.push_back(Write({"Bohrung 1"}));
    Numbers.push_back(Write({"Bohrung 2", 0, 0, "", {{"1.5", "q", "S,u"}, {"3", "qh", "G,Z"}}}));
    Numbers.push_back(Write({"Bohrung 3"}));
    TMethProjectAddObjects& Form = StartAddObjects();
    TQClass_QuarvoObjectTransfer& Transfer = *Form.FQuarvoObjectTransfer;
    for (const int Number : Numbers) ASSERT_TRUE(Form.AddNode(&BoreholeNode(Number)));
    Transfer.FOptionNodeConversion->SetChecked(true);
    QTest::mouseClick(Form.BtnOK, Qt::LeftButton);
    QCoreApplication::processEvents();

    const auto Converted = DemoObjects(QStringLiteral("ABDBSEP3"));
    std::vector<QString> Names;
    for (const auto& [Name, Object] : Converted) Names.push_back(Name);
    EXPECT_EQ(Names, (std::vector<QString>{QStringLiteral("Bohrung 1"), QStringLiteral("Bohrung 3")}))
        << Shown.join(QLatin1Char('\n')).toStdString();
    for (const auto& [Name, Object] : Converted)
        EXPECT_EQ(Column(*Object, "S3SCHDAT", "PETRO"), QStringList({"S(u)", "G"})) << Name.toStdString();
    const QString Named =
        Format(GetText(6096), {QStringLiteral("Bohrung 2")}) + QLatin1Char(' ') +
        Format(GetText(11320), {QStringLiteral("RE:Z+"), 65536});
    EXPECT_EQ(Protocol.count(Named), 1) << Protocol.join(QLatin1Char('\n')).toStdString();
    const QString Lines = Protocol.join(QLatin1Char('\n'));
    EXPECT_TRUE(Lines.contains(QStringLiteral("Schichtanzahl: \t4"))) << Lines.toStdString();
    EXPECT_EQ(Shown, QStringList()) << "no error dialog";
}

// An installation that converts by the ROTEX rules, its destination without the ROTEX procedure: the map sheet comes
// from the position, a missing archive number is the next free one of the sheet, and a used archive number or an
// occupied position refuses the borehole with its line. There is no statistic above the lines.
TEST_F(ObjectTransferMainWindowTest, TheROTEXChecksNumberRefuseAndPlaceTheBoreholes) {
    double X = 0;
    double Y = 0;
    GaussKruegerFromGeographic(50 + 7.0 / 60, 8 + 41.0 / 60, GaussKruegerOwnZone, X, Y);
    X = std::round(X);
    Y = std::round(Y);
    const QString Sheet = TopographicSheetNumberText(X, Y);
    ASSERT_EQ(Sheet, QStringLiteral("5818"));
    // an archived borehole of the sheet in the demo project
    ASSERT_TRUE(DemoDatabase().OBJECTTYPE_Register(QStringLiteral("ABDBSEP3"), nullptr, {}));
    WriteNewObject(DemoDatabase(), DemoProject, QStringLiteral("ABDBSEP3"),
                   [&](TQClass_QuarvoObject& AObject) {
                       AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("Alt"), true);
                       AObject.GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), X, true);
                       AObject.GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), Y, true);
                       AObject.GENDATA_SetFieldContent(QStringLiteral("TK25"), Sheet, true);
                       AObject.GENDATA_SetFieldContent(QStringLiteral("ARFACHEXT"), QStringLiteral("BG"), true);
                       AObject.GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("4"), true);
                   },
                   {TPJO_SaveLOCOption::slo_CalcUpdateFlags});
    ASSERT_FALSE(DemoDatabase().INFO_LocEditROTEX());
    std::vector<int> Numbers;
    Numbers.push_back(Write({"Neu", X + 20, Y + 20}));
    Numbers.push_back(Write({"Doppelt", X + 40, Y + 40, "4"}));
    Numbers.push_back(Write({"Gleich", X, Y, "7"}));
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkDOLK = true;
    TMethProjectAddObjects& Form = StartAddObjects();
    TQClass_QuarvoObjectTransfer& Transfer = *Form.FQuarvoObjectTransfer;
    ASSERT_EQ(Transfer.SettingConversionType(), TConversionType::tcvSah_Sep3);
    for (const int Number : Numbers) ASSERT_TRUE(Form.AddNode(&BoreholeNode(Number)));
    EXPECT_TRUE(Transfer.FOptionNodeConversion->Checked());
    EXPECT_FALSE(Transfer.FOptionNodeConversion->Enabled());
    Form.BtnOK->click();
    QCoreApplication::processEvents();

    const auto Converted = DemoObjects(QStringLiteral("ABDBSEP3"));
    std::vector<QString> Names;
    for (const auto& [Name, Object] : Converted) Names.push_back(Name);
    EXPECT_EQ(Names, (std::vector<QString>{QStringLiteral("Alt"), QStringLiteral("Neu")}));
    if (Converted.count(QStringLiteral("Neu"))) {
        TQClass_QuarvoObject& New = *Converted.at(QStringLiteral("Neu"));
        EXPECT_EQ(New.GENDATA_GetFieldContent(QStringLiteral("TK25")), Sheet);
        EXPECT_EQ(New.GENDATA_GetFieldContent(QStringLiteral("ARNUM")).trimmed(), QStringLiteral("5"));
    }
    EXPECT_EQ(Protocol, (QStringList{
                            QStringLiteral("Neu : wurde importiert."),
                            QStringLiteral("Doppelt : Die Archivnummer 4 ist für TK25/ARFACHEXT bereits vergeben."),
                            QStringLiteral("Gleich : wurde NICHT importiert. Die Datenbank enthält (Alt) mit den "
                                           "angegebenen Koordinaten."),
                        }));
}

// A SEP3 object with a second layer version (a SEP1 borehole with an interpretation code, converted first) copied
// back into the project of "Bores" with that version unchecked: only the first version arrives.
TEST_F(ObjectTransferMainWindowTest, AnUncheckedLayerVersionIsNotCopied) {
    ConvertBoreholeWithTwoVersions();
    if (HasFatalFailure()) return;
    const auto Converted = DemoObjects(QStringLiteral("ABDBSEP3"));
    ASSERT_EQ(Converted.size(), 1u);
    const TQClass_QuarvoObject& Source = *Converted.begin()->second;
    ASSERT_EQ(Column(Source, "S3SCHTIT", "INTGRUPPE"), QStringList({"ERST", "HSM_"}));
    ASSERT_EQ(Column(Source, "S3SCHDAT", "INTGRUPPE").size(), 4);

    ASSERT_TRUE(BoresDatabase().OBJECTTYPE_Register(QStringLiteral("ABDBSEP3"), nullptr, {}));
    TMethProjectAddObjects& Form = StartAddObjects(ProjectNode(Bores(), BoresProject));
    TQClass_QuarvoObjectTransfer& Transfer = *Form.FQuarvoObjectTransfer;
    TQOMDB_Object* Node = ObjectQueryNode(ObjectsNode(ProjectNode(Demo(), DemoProject)), QStringLiteral("ABDBSEP3"))
                              .GetLocationNode(DemoProject, int(Source.ObjectID()));
    ASSERT_NE(Node, nullptr);
    ASSERT_TRUE(Form.AddNode(Node));
    ASSERT_EQ(Transfer.FOptionNodeVersions->Count(), 2);
    ASSERT_TRUE(Transfer.FOptionNodeVersions->Visible());
    EXPECT_EQ(Transfer.FOptionNodeVersions->Items(1)->Texts(1), QStringLiteral("HSM_"));
    Transfer.FOptionNodeVersions->Items(1)->SetChecked(false);
    Form.BtnOK->click();
    QCoreApplication::processEvents();

    auto List = CreateRoot<TQClass_Table>();
    BoresDatabase().PROJECT_GetLocationList(BoresProject, *List);
    int Copied = -1;
    for (int i = 0; i < List->RecordCount(); ++i)
        if (List->GetRecord(i)->GetValue(QStringLiteral("LOCTYPE")) == QLatin1String("ABDBSEP3"))
            Copied = List->GetRecord(i)->GetValueInt(QStringLiteral("LOCID"));
    ASSERT_GT(Copied, 0) << Shown.join(QLatin1Char('\n')).toStdString();
    auto Copy = TQClass_QuarvoObject::Database_Create(&BoresDatabase());
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(BoresDatabase(), *Copy, BoresProject, Copied);
    EXPECT_EQ(Column(*Copy, "S3SCHTIT", "INTGRUPPE"), QStringList{"ERST"});
    EXPECT_EQ(Column(*Copy, "S3SCHDAT", "INTGRUPPE"), QStringList({"ERST", "ERST"}));
}

// The same SEP3 object in the demo project, the project copied into "Bores" with that version unchecked in the
// copy window: the copy of the object has only the first version.
TEST_F(ObjectTransferMainWindowTest, ACopiedProjectLeavesAnUncheckedLayerVersionOut) {
    ConvertBoreholeWithTwoVersions();
    if (HasFatalFailure()) return;
    ASSERT_EQ(DemoObjects(QStringLiteral("ABDBSEP3")).size(), 1u);

    int Result = -1;
    const TExecModalHandler Messages = ExecModalHandler;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Form = dynamic_cast<TMethProjectCopy*>(&ADialog);
        if (!Form) return Messages(ADialog);
        Form->InitAfterShow();
        EXPECT_TRUE(Form->FOptionNodeVersions->Visible());
        EXPECT_EQ(Form->FOptionNodeVersions->Count(), 2);
        for (int i = 0; i < Form->FOptionNodeVersions->Count(); ++i)
            if (Form->FOptionNodeVersions->Items(i)->Texts(1) == QLatin1String("HSM_"))
                Form->FOptionNodeVersions->Items(i)->SetChecked(false);
        Form->FOptionNodeMES->SetChecked(false);
        Form->DBCBox->setCurrentIndex(Form->DBCBox->findText(QStringLiteral("Bores")));
        Form->DBCBoxChange();
        QTest::mouseClick(Form->ButtonOK, Qt::LeftButton);
        Result = Form->result();
        return Result == 0 ? int(mrCancel) : Result;
    };
    ProjectNode(Demo(), DemoProject).TreeViewUI_SelectNode();
    Window->QOM_StartMethod(TMethodIdent::CWT_ProjectCopy, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(Result, int(mrOk)) << Shown.join(QLatin1Char('\n')).toStdString();

    QSqlQuery Projects(BoresDatabase().Connection().QDO_SqlDatabase());
    ASSERT_TRUE(Projects.exec(QStringLiteral("SELECT PRJ_ID FROM LOCPRMGR WHERE PRJ_ID <> 'BOR001'")));
    ASSERT_TRUE(Projects.next());
    const QString CopyProject = Projects.value(0).toString();
    auto List = CreateRoot<TQClass_Table>();
    BoresDatabase().PROJECT_GetLocationList(CopyProject, *List);
    int Copied = -1;
    for (int i = 0; i < List->RecordCount(); ++i)
        if (List->GetRecord(i)->GetValue(QStringLiteral("LOCTYPE")) == QLatin1String("ABDBSEP3"))
            Copied = List->GetRecord(i)->GetValueInt(QStringLiteral("LOCID"));
    ASSERT_GT(Copied, 0);
    auto Copy = TQClass_QuarvoObject::Database_Create(&BoresDatabase());
    CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(BoresDatabase(), *Copy, CopyProject, Copied);
    EXPECT_EQ(Column(*Copy, "S3SCHTIT", "INTGRUPPE"), QStringList{"ERST"});
    EXPECT_EQ(Column(*Copy, "S3SCHDAT", "INTGRUPPE"), QStringList({"ERST", "ERST"}));
}

} // namespace
