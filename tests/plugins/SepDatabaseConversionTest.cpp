// The SEP1-to-SEP3 conversion of a database through the real main window of a first start with the demo project and
// the switch DBSep3Convert on: a second SQLite database "Bores" holds SEP1 boreholes ("SSGSTDV1" of the conversion
// object types, installed beside the program's own) in its project "BOR001"; the window is started on the demo
// database, "Bores" is dropped onto its source field, and the result is read back from the demo database and the
// report folder. The standard conversion file is tests/fixtures/syslib/conversion/ABDBSEP3.CNV, whose conversion
// "SEP1" lists SSGSTDV1 and the network's SSGBENV1.
#include "plugins/customer/Meth_DBImportQueries.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "editors/EditorTestSupport.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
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

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <array>
#include <vector>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString DemoProject = QStringLiteral("DEMO01");
const QString BoresProject = QStringLiteral("BOR001");

// A SEP1 borehole: its name and layers (depth to, stratigraphy, petrography).
struct TBorehole {
    const char* Name;
    std::vector<std::array<const char*, 3>> Layers = {{"1.5", "q", "S,u"}, {"3", "qh", "G"}};
};

// The lines of a report file, split at CR LF; empty when it is missing.
QStringList ReportLines(const QString& AFileName) {
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly)) return {};
    QString Text = QString::fromUtf8(File.readAll());
    if (Text.endsWith(QStringLiteral("\r\n"))) Text.chop(2);
    return Text.split(QStringLiteral("\r\n"));
}

class SepDatabaseConversionTest : public BoresMainWindowTest {
protected:
    void SetUp() override {
        BoresMainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QuarvoConfig->GetConfigSpecialFunctions()->DBSep3Convert);
        QDir().mkpath(Reports());
    }
    void PrepareInstallation() override {
        QFile Ini(Data + QStringLiteral("QUARVO.INI"));
        ASSERT_TRUE(Ini.open(QIODevice::Append));
        Ini.write("\r\n[SpecialFunctions]\r\nDBSep3Convert=1\r\n");
    }

    QString Reports() const { return Data + QStringLiteral("reports/"); }

    void MakeProject(const QString& AProjectID) {
        QString Error;
        ASSERT_TRUE(Bores().CreateProject(AProjectID, QStringLiteral("Boreholes"), QStringLiteral("Ann"), {}, {}, {},
                                          {}, {}, {}, {}, {}, Error))
            << Error.toStdString();
    }
    int Write(const TBorehole& ABorehole, const QString& AProjectID = BoresProject) const {
        return WriteNewObject(
            BoresDatabase(), AProjectID, QStringLiteral("SSGSTDV1"),
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QLatin1String(ABorehole.Name), true);
                AObject.GENDATA_SetFieldContent(QStringLiteral("SHORTNAME"), QLatin1String(ABorehole.Name), true);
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
    // The project-list file in the report folder.
    QString WriteList(const QStringList& ALines) const {
        const QString Name = Reports() + QStringLiteral("projects.txt");
        QFile File(Name);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ALines.join(QStringLiteral("\r\n")).toUtf8());
        return Name;
    }

    // The window started on the demo database's node through the main window, with "Bores" dropped onto it.
    TImportQueriesDlg& StartWindow() {
        Demo().TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_ImportQueries, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                nullptr);
        QCoreApplication::processEvents();
        auto* Form = dynamic_cast<TImportQueriesDlg*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ImportQueries));
        if (!Form) throw Exception(QStringLiteral("no conversion window: ") + Shown.join(QLatin1Char('\n')));
        return *Form;
    }
    void DropBores(TImportQueriesDlg& AForm) {
        Bores().TreeViewUI_SelectNode();
        ASSERT_TRUE(AForm.Edt_SrcDatabaseDragOver(Window->DatabaseTree()));
        AForm.Edt_SrcDatabaseDragDrop(Window->DatabaseTree());
    }

    // The demo database's objects of that project: long name by type.
    QStringList DemoObjects(const QString& AProjectID) const {
        auto List = CreateRoot<TQClass_Table>();
        DemoDatabase().PROJECT_GetLocationList(AProjectID, *List);
        QStringList Objects;
        for (int i = 0; i < List->RecordCount(); ++i)
            Objects << List->GetRecord(i)->GetValue(QStringLiteral("LOCTYPE")) + QLatin1Char(':') +
                           List->GetRecord(i)->GetValue(QStringLiteral("LONGNAME"));
        return Objects;
    }
    bool DemoHasProject(const QString& AProjectID) const {
        auto List = CreateRoot<TQClass_ProjectList>();
        DemoDatabase().PRJMAN_ReadProjectList(*List, true, true);
        return List->FindProjectParams(AProjectID) != nullptr;
    }
};

// The demo database's node offers the command; the docked window converts BOR001 into a new project of the demo
// database: two "ABDBSEP3" objects, the protocol with its head and counts, and the error file of the borehole whose
// conversion raised. A second run passes the project over.
TEST_F(SepDatabaseConversionTest, AProjectIsConvertedIntoANewProjectOfTheSameId) {
    MakeProject(BoresProject);
    Write({"Bohrung 1"});
    Write({"Bohrung 2", {{"2", "q", "S,u,xyz"}}});
    Write({"Bohrung 3"});

    Demo().GetMethodList();
    const TQ3_Method* Offered = Demo().MethodList()->FindMethod(TMethodIdent::CWT_ImportQueries);
    ASSERT_NE(Offered, nullptr);
    EXPECT_EQ(Offered->MethodName, GetText(2450));
    TImportQueriesDlg& Form = StartWindow();
    EXPECT_EQ(Form.MShowType, TMethodShowType::CWS_NoModal);
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("SEP1-SEP3-Konvertierung"));
    EXPECT_EQ(Form.FDstDatabase, &DemoDatabase());
    EXPECT_FALSE(Form.Btn_OK->isEnabled());
    ASSERT_NO_FATAL_FAILURE(DropBores(Form));
    EXPECT_EQ(Form.Edt_SrcDatabase->text(), QStringLiteral("Bores"));
    EXPECT_FALSE(Form.Btn_OK->isEnabled()) << "no project-list file yet";
    Form.SetQueryFile(WriteList({QStringLiteral("PRJ"), QStringLiteral("PRJ_ID"), BoresProject}));
    EXPECT_EQ(Form.Lab_Selected->text(), QStringLiteral("PRJ.PRJ_ID: 1 ") + GetText(2991));
    ASSERT_TRUE(Form.Btn_OK->isEnabled());
    {
        const TFailingLayerErrorLine Failing;
        Form.Btn_OK->click();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown, QStringList());

    EXPECT_EQ(DemoObjects(BoresProject),
              (QStringList{QStringLiteral("ABDBSEP3:Bohrung 1"), QStringLiteral("ABDBSEP3:Bohrung 3")}));
    const QStringList Protocol = ReportLines(Reports() + QStringLiteral("BOR001.txt"));
    ASSERT_GE(Protocol.size(), 13) << Protocol.join(QLatin1Char('\n')).toStdString();
    // the raising layer of "Bohrung 2" is counted, not yet judged
    EXPECT_EQ(Protocol[0], QStringLiteral("S3ConvProtokoll: 1.1"));
    EXPECT_TRUE(Protocol[1].startsWith(QStringLiteral("Start: ")));
    EXPECT_TRUE(Protocol[2].startsWith(QStringLiteral("Ende:  ")));
    EXPECT_EQ(Protocol[3], QStringLiteral("Anzahl der Bohrungen:  3")) << "every object that reached the conversion";
    EXPECT_EQ(Protocol.mid(4, 9), (QStringList{QStringLiteral("Schichtanzahl: \t5"), QStringLiteral("davon \t4 OK"),
                                               QStringLiteral("und \t0 fehlerhaft."), QString(),
                                               QStringLiteral("Subschichten: \t0"), QStringLiteral("davon \t0 OK"),
                                               QStringLiteral("und \t0 fehlerhaft."), QString(30, '='), QString()}));
    const QStringList Errors = ReportLines(Reports() + QStringLiteral("BOR001_1.txt"));
    ASSERT_GE(Errors.size(), 3);
    EXPECT_EQ(Errors[0], QStringLiteral("aktuelle Bohrung: Bohrung 2"));
    EXPECT_EQ(Errors[1], QString());
    QStringList Reported = QDir(Reports()).entryList(QDir::Files);
    EXPECT_EQ(Reported, (QStringList{QStringLiteral("BOR001.txt"), QStringLiteral("BOR001_1.txt"),
                                     QStringLiteral("projects.txt")}));

    // the second run: the project is present and passed over
    QFile::remove(Reports() + QStringLiteral("BOR001.txt"));
    Form.Btn_OK->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown, QStringList());
    EXPECT_FALSE(QFile::exists(Reports() + QStringLiteral("BOR001.txt")));
    EXPECT_EQ(DemoObjects(BoresProject).size(), 2);
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ImportQueries);
}

// The bounds, the six-character project field and an empty project, each on a project of its own (one run each, the
// projects converted before passed over). A bound "#n" stands for the number of the case's n-th object.
TEST_F(SepDatabaseConversionTest, BoundsTheProjectFieldAndAnEmptyProject) {
    struct TCase {
        const char* Name;
        const char* ProjectID;
        int Objects;
        const char* Start;
        const char* End;
        const char* Projekt;
        QStringList Expected; // the converted long names; "-" when the project must not arrive
        bool Protocol;
    };
    const TCase Cases[] = {
        {"no lower bound", "CASE01", 3, "abc", "#2", "", {"B1", "B2"}, true},
        {"no upper bound", "CASE02", 3, "#2", "", "", {"B2", "B3"}, true},
        {"five characters have no effect", "CASE03", 2, "0", "10000", "CASE0", {"B1", "B2"}, true},
        {"seven characters have no effect", "CASE04", 2, "0", "10000", "CASE04X", {"B1", "B2"}, true},
        {"six characters replace the list", "CASE05", 1, "0", "10000", "case06", {"-"}, false},
        {"an empty project arrives empty", "CASE07", 0, "0", "10000", "", {}, false},
    };
    for (const TCase& Case : Cases) MakeProject(QLatin1String(Case.ProjectID));
    std::vector<std::vector<int>> Numbers;
    for (const TCase& Case : Cases) {
        Numbers.emplace_back();
        for (int i = 1; i <= Case.Objects; ++i) {
            const QByteArray Name = "B" + QByteArray::number(i);
            Numbers.back().push_back(Write({Name.constData()}, QLatin1String(Case.ProjectID)));
        }
    }
    TImportQueriesDlg& Form = StartWindow();
    ASSERT_NO_FATAL_FAILURE(DropBores(Form));
    for (size_t c = 0; c < std::size(Cases); ++c) {
        const TCase& Case = Cases[c];
        SCOPED_TRACE(Case.Name);
        const QString ProjectID = QLatin1String(Case.ProjectID);
        const auto Bound = [&](const char* AText) {
            const QString Text = QLatin1String(AText);
            return Text.startsWith(QLatin1Char('#')) ? QString::number(Numbers[c][size_t(Text.mid(1).toInt() - 1)])
                                                     : Text;
        };
        Form.SetQueryFile(WriteList({ProjectID}));
        EXPECT_EQ(Form.Lab_Selected->text(), QString()) << "a single line shows no table";
        Form.Edt_LocidStart->setText(Bound(Case.Start));
        Form.Edt_LocidEnd->setText(Bound(Case.End));
        Form.Edt_Projekt->setText(QLatin1String(Case.Projekt));
        Form.Btn_OK->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(Shown, QStringList());
        if (Case.Expected == QStringList{"-"}) {
            EXPECT_FALSE(DemoHasProject(ProjectID));
        } else {
            EXPECT_TRUE(DemoHasProject(ProjectID));
            QStringList Expected;
            for (const QString& Name : Case.Expected) Expected << QStringLiteral("ABDBSEP3:") + Name;
            EXPECT_EQ(DemoObjects(ProjectID), Expected);
        }
        EXPECT_EQ(QFile::exists(Reports() + ProjectID + QStringLiteral(".txt")), Case.Protocol);
    }
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_ImportQueries);
}

// Without the conversion file the window is not made: the error dialog shows 6100 over the missing file (1044).
class SepDatabaseConversionWithoutRulesTest : public SepDatabaseConversionTest {
protected:
    SepDatabaseConversionWithoutRulesTest() { WithConversionFile = false; }
};

TEST_F(SepDatabaseConversionWithoutRulesTest, TheWindowIsNotMadeWithoutConversionRules) {
    Demo().TreeViewUI_SelectNode();
    QStringList Lines;
    try {
        Window->QOM_StartMethod(TMethodIdent::CWT_ImportQueries, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                nullptr);
    } catch (const std::exception& E) {
        Lines = ErrorLinesText(E, true).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    ASSERT_EQ(Lines.size(), 2) << Lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Lines[0], GetText(6100));
    EXPECT_EQ(Lines[1], Format(GetText(1044), {Data + QStringLiteral("CONFIG/") + StandardConversionFileName}));
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ImportQueries), nullptr);
}

// Rules without a conversion for the network's type "SSGBENV1": the window is not made, 6097 names the type.
TEST_F(SepDatabaseConversionWithoutRulesTest, TheWindowIsNotMadeWithoutAConversionOfTheNetworkType) {
    auto Rules = CreateRoot<TQClass_ObjectConvertConfig>();
    Rules->LoadFromFile(ConversionObjectTypesFolder() + QLatin1Char('/') + StandardConversionFileName);
    for (int i = 0; i < Rules->ObjectConversions()->Count(); ++i)
        Rules->ObjectConversions()->Conversion(i)->SetObjectTypes(QStringLiteral("SSGSTDV1"));
    Rules->SaveQuarvoClassToFile(Data + QStringLiteral("CONFIG/") + StandardConversionFileName);
    Demo().TreeViewUI_SelectNode();
    QString Message;
    try {
        Window->QOM_StartMethod(TMethodIdent::CWT_ImportQueries, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {},
                                nullptr);
    } catch (const std::exception& E) {
        Message = QString::fromUtf8(E.what());
    }
    EXPECT_EQ(Message.trimmed(), Format(GetText(6097), {QStringLiteral("SSGBENV1")}));
    EXPECT_EQ(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_ImportQueries), nullptr);
}

// A project id is part of the report files' names: characters that a file name may not hold become "_", so that an
// id never leads outside the report folder.
TEST(SepDatabaseConversionFileNames, TheProjectIdIsMadeAFileName) {
    const std::pair<const char*, const char*> Cases[] = {
        {"BOR001", "BOR001"}, {"../up", "___up"}, {"a/b\\c:d", "a_b_c_d"}, {"P*?1", "P__1"}};
    for (const auto& [Id, Name] : Cases) {
        EXPECT_EQ(TImportQueriesDlg::ProtocolFileName(QLatin1String(Id)), QLatin1String(Name) + QStringLiteral(".txt"));
        EXPECT_EQ(TImportQueriesDlg::ErrorFileName(QLatin1String(Id), 4),
                  QLatin1String(Name) + QStringLiteral("_4.txt"));
    }
}

} // namespace
