// The new-object command, started from the main window on a database of the program's own system library, and its
// start parameters and information numbers on their own.
#include "editors/management/Meth_LocationCreate.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLClause.h"
#include "database/QDO_SQLText.h"
#include "database/TQDOLogger.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/QuarvoSystemLibrarySources.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/SystemLibraryOverlay.h"
#include "editors/management/ManagementTestSupport.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "runtime/ui/QuarvoControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <atomic>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class CreateObjectTest : public ManagementTest {
protected:
    int Objects() const { return Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}); }
    // The window's OK clicked: its modal result, 0 while it stays open.
    static int ClickOK(TMethLocationCreate& AForm) {
        AForm.ButtonOK->click();
        return AForm.result();
    }
    // Turns the library's other creatable types off, so that the borehole type is the only one offered.
    static void OnlyBoreholesCanBeCreated() {
        for (int i = 0; i < QuarvoObjectTypeDefinitions->ObjectTypes()->Count(); ++i)
            if (TQClass_ObjectType* Type = QuarvoObjectTypeDefinitions->ObjectTypes()->ObjectType(i);
                Type->Descriptor() != BoreholeType)
                Type->SetCanCreate(false);
    }
    // Starts the command with the start parameters at the node.
    void StartWithParams(TQOM_Elementar& ANode, const QString& AParams) {
        auto Params = CreateRoot<TQClass_String>();
        Params->SetStringValue(AParams);
        ANode.TreeViewUI_SelectNode();
        Window->QOM_StartMethod(TMethodIdent::CWT_CreateLoc, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {},
                                Params.get());
    }
};

class CreateObjectCommandTest : public CreateObjectTest, public ::testing::WithParamInterface<const char*> {};

// On the borehole query node the only offered type is preselected (the library's other creatable types turned off);
// OK writes the object, its node is selected and marked as just created, and the object data editor is started on it.
TEST_P(CreateObjectCommandTest, OKCreatesTheObjectSelectsItsNodeAndStartsTheEditor) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    MakeDatabase(1);
    TScopedMethodWindowClasses Editor({"TBAS_EDITOR"}, &NewTestMethodForm);
    OpenWindow();
    OnlyBoreholesCanBeCreated();
    QuarvoMethodHandler->UnRegisterMethodClasses();
    QuarvoMethodHandler->RegisterMethodClasses(nullptr);
    Site().TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery& Boreholes = ObjectQueryNode(ObjectsNode(ProjectNode(Site(), SiteProject)), BoreholeType);
    LastCreatedObjectType.clear();
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethLocationCreate&>(AForm);
        EXPECT_EQ(Form.windowTitle(), GetText(2318));
        EXPECT_EQ(Form.DescView->ItemCount(), 1);
        EXPECT_EQ(Form.DescView->SelectedName(), QStringLiteral("Borehole"));
        EXPECT_EQ(Form.SelectedObjectType(), BoreholeType);
        EXPECT_TRUE(Form.PNMesProg->isVisibleTo(&Form));
        EXPECT_FALSE(Form.PNDigitize->isVisibleTo(&Form));
        EXPECT_EQ(Form.LBMPE->text(), GetText(2691)) << "the borehole type offers no measurement programs";
        EXPECT_FALSE(Form.CBMessProg->isEnabled());
        return ClickOK(Form);
    };
    StartOn(Boreholes, TMethodIdent::CWT_CreateLoc);
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Objects(), 2);
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCID = 2 AND LONGNAME = ?"),
                   {SiteProject, GetText(2318)}),
              1);
    EXPECT_EQ(LastCreatedObjectType, BoreholeType);
    TQOMDB_Object* Node = Boreholes.GetLocationNode(SiteProject, 2);
    ASSERT_NE(Node, nullptr) << "the tree shows the new object";
    EXPECT_TRUE(Node->TreeViewUI_NodeIsSelected());
    EXPECT_TRUE(Node->JustCreatedLoc);
    QCoreApplication::processEvents();
    ASSERT_EQ(CreatedForms().size(), 1) << "code 8 started the object data editor";
    EXPECT_EQ(CreatedForms().first()->LastNode, Node);
}

// A database that takes no new objects: the writer's 2011 with the line 2013, the window stays open with OK enabled
// and nothing is written; the next OK after the lock is lifted creates the object.
TEST_P(CreateObjectCommandTest, ARefusedWriteKeepsTheWindowOpenAndLeavesNothing) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    MakeDatabase(1);
    OpenWindow();
    TQOMDB_ObjectQuery& All = AllObjects();
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethLocationCreate&>(AForm);
        Database().Connection().SetStatusFlag(QDO_Status_ReadOnly);
        EXPECT_EQ(ClickOK(Form), 0);
        EXPECT_TRUE(Form.ButtonOK->isEnabled());
        EXPECT_EQ(Form.CreatedLocID, -1);
        EXPECT_EQ(Objects(), 1);
        EXPECT_EQ(Form.NewObjectNode, nullptr);
        Database().Connection().SetStatusFlag(0);
        return ClickOK(Form);
    };
    StartOn(All, TMethodIdent::CWT_CreateLoc);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().contains(GetText(2011))) << Messages.first().toStdString();
    EXPECT_TRUE(Messages.first().contains(GetText(2013))) << Messages.first().toStdString();
    EXPECT_EQ(Objects(), 2);
}

// Digitising parameters with one project and a known type create the object without the window, with the given
// name, coordinates and field values (a LONGNAME field value wins over the name); the object's node appears in the
// query of today's new objects.
TEST_P(CreateObjectCommandTest, DigitisingWithOneProjectAndAKnownTypeCreatesWithoutTheWindow) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    MakeDatabase(1);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    StartWithParams(Site(), QStringLiteral("[Params]\nApplyFieldValues=tRuE\nXCOORD=3500000.25\nYCOORD=5800000\n"
                                           "PRJID=PRJ001\nName=Typed\nObjectType=QVBORE\n"
                                           "[FieldValues]\nLONGNAME=Given\nREMARKS=digitised\n"));
    EXPECT_EQ(WindowsShown, 0);
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCID = 2 AND LONGNAME = ?"),
                   {SiteProject, QStringLiteral("Given")}),
              1);
    const QString General = QStringLiteral("LOC_") +
                            Database().ObjectTypeDefinitions()->FindObjectTypeCoreStructureDescriptor(BoreholeType, 1);
    EXPECT_EQ(Rows(General, QStringLiteral("PRJ_ID = ? AND LOCID = 2 AND REMARKS = ? AND XCOORD > 3500000.2"),
                   {SiteProject, QStringLiteral("digitised")}),
              1);
    TQOM_Elementar* Selected = Window->QOM_GetSelectedNode(Window->DatabaseTree());
    auto* Node = dynamic_cast<TQOMDB_Object*>(Selected);
    ASSERT_NE(Node, nullptr) << "the new object's node is selected";
    EXPECT_EQ(Node->LOC_ID(), 2);
    EXPECT_TRUE(Node->ParentQuarvo->UserClassName().startsWith(GetText(1597)));
}

// A given value that cannot be written (a name longer than its field) fails the creation as a whole: the error is
// shown, then the window, and no object is left behind.
TEST_P(CreateObjectCommandTest, AValueThatCannotBeWrittenLeavesNoObject) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    MakeDatabase(1);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    OnWindow = [](TQuarvoMethodForm&) { return int(mrCancel); };
    StartWithParams(Site(), QStringLiteral("[Params]\nApplyFieldValues=1\nPRJID=PRJ001\nObjectType=QVBORE\n"
                                           "[FieldValues]\nLONGNAME=") +
                                QString(60, QLatin1Char('N')) + QLatin1Char('\n'));
    EXPECT_EQ(WindowsShown, 1);
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_EQ(Objects(), 1);
    EXPECT_EQ(Rows(QStringLiteral("LOC_") +
                       Database().ObjectTypeDefinitions()->FindObjectTypeCoreStructureDescriptor(BoreholeType, 1),
                   QStringLiteral("PRJ_ID = ?"), {SiteProject}),
              1);
}

INSTANTIATE_TEST_SUITE_P(Databases, CreateObjectCommandTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

class CreateObjectWindowTest : public CreateObjectTest {};

// The node check: a database node without project offers no window outside digitising; with several project ids
// the window shows the project list with the first id preselected, and the project chosen there takes the object.
TEST_F(CreateObjectWindowTest, SeveralProjectIdsShowTheProjectListAndTheChosenProjectTakesTheObject) {
    MakeDatabase(1);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    StartOn(Site(), TMethodIdent::CWT_CreateLoc);
    EXPECT_EQ(WindowsShown, 0) << "no project at a database node";

    QString Info;
    bool ListShown = false;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethLocationCreate&>(AForm);
        ListShown = Form.GBDest->isVisibleTo(&Form);
        Info = Form.LBDestInfo->text();
        EXPECT_EQ(Form.PrjView->SelectedDesc(), SiteProject);
        EXPECT_TRUE(Form.Spin_X->isReadOnly());
        EXPECT_EQ(Form.EDName->text(), QStringLiteral("W1"));
        return ClickOK(Form);
    };
    StartWithParams(Site(), QStringLiteral("[Params]\nApplyFieldValues=1\nPRJID=PRJ001,CD5678\nName=W1\n"
                                           "ObjectType=QVBORE\n"));
    EXPECT_EQ(WindowsShown, 1);
    EXPECT_TRUE(ListShown);
    EXPECT_EQ(Info, GetTextColon(3345) + QStringLiteral(" Harbour"));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LONGNAME = ?"),
                   {SiteProject, QStringLiteral("W1")}),
              1);
}

// Without a project id and without a chosen project the window asks for one (3378) and stays open.
TEST_F(CreateObjectWindowTest, DigitisingWithoutAProjectAsksForOne) {
    MakeDatabase(0);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    int Result = -1;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethLocationCreate&>(AForm);
        Form.PrjView->SetCurrentNode(nullptr);
        Result = ClickOK(Form);
        return int(mrCancel);
    };
    StartWithParams(Site(), QStringLiteral("[Params]\nApplyFieldValues=1\nObjectType=QVBORE\n"));
    EXPECT_EQ(Result, 0);
    EXPECT_EQ(Messages, QStringList({GetText(3378)}));
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("1 = 1")), 0);
}

// With the special switch NetworkDOLK and a single offered type the object is made without the window (the
// library's other creatable types are turned off for it).
TEST_F(CreateObjectWindowTest, TheSpecialSwitchWithOneTypeCreatesWithoutTheWindow) {
    MakeDatabase(0);
    OpenWindow();
    OnlyBoreholesCanBeCreated();
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkDOLK = true;
    StartOn(AllObjects(), TMethodIdent::CWT_CreateLoc);
    QuarvoConfig->GetConfigSpecialFunctions()->NetworkDOLK = false;
    EXPECT_EQ(WindowsShown, 0);
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {SiteProject}), 1);
}

TEST(CreateObjectStartParams, ReadsTheModeSwitchCoordinatesAndFieldValues) {
    struct Case {
        const char* Apply;
        bool On;
    };
    for (const Case& C : {Case{"1", true}, Case{"True", true}, Case{"tRuE", true}, Case{"yes", false}, Case{"0", false},
                          Case{"", false}}) {
        TDigitizeData Data;
        const QString Text = QStringLiteral("[Params]\nApplyFieldValues=%1\nXCOORD=12.5\nYCOORD=-3\nPRJID=AB1234\n"
                                            "Name=N\nObjectType=QVBORE\n[FieldValues]\nLONGNAME=X\nZCOORDB=7\n")
                                 .arg(QLatin1String(C.Apply));
        EXPECT_EQ(ReadCreateObjectStartParams(Text, Data), C.On) << C.Apply;
        EXPECT_EQ(Data.DigPRJID, C.On ? QStringLiteral("AB1234") : QString()) << C.Apply;
        if (!C.On) continue;
        EXPECT_EQ(Data.DigXM, 12.5);
        EXPECT_EQ(Data.DigYM, -3);
        EXPECT_EQ(Data.DigName, QStringLiteral("N"));
        EXPECT_EQ(Data.ObjectTypeDescriptor, BoreholeType);
        EXPECT_EQ(Data.FieldValues.Text(), QStringLiteral("LONGNAME=X\r\nZCOORDB=7\r\n"));
    }
    TDigitizeData Data;
    EXPECT_FALSE(ReadCreateObjectStartParams(QStringLiteral("[Other]\nApplyFieldValues=1\n"), Data));
    for (const char* Bad : {"XCOORD=12,5", "YCOORD=abc", "XCOORD="})
        EXPECT_THROW(
            ReadCreateObjectStartParams(QStringLiteral("[Params]\nApplyFieldValues=1\n") + QLatin1String(Bad), Data),
            EConvertError)
            << Bad;
}

// The replacement order: name, coordinates, three named field values, then every field value line, so that a
// LONGNAME field value is applied last.
TEST(CreateObjectStartParams, TheGeneralDataLinesEndWithTheFieldValues) {
    TDigitizeData Data;
    Data.FieldValues.Add(QStringLiteral("LONGNAME=X"));
    Data.FieldValues.Add(QStringLiteral("ZCOORDE=4.5"));
    TStringList Lines;
    CreateObjectReplaceLines(Data, QStringLiteral("Typed"), 3500000.25, 0.1, Lines);
    EXPECT_EQ(Lines.Text(), QStringLiteral("LONGNAME=Typed\r\nXCOORD=3500000.25\r\nYCOORD=0.1\r\nSHORTNAME=\r\n"
                                           "ZCOORDB=\r\nZCOORDE=4.5\r\nLONGNAME=X\r\nZCOORDE=4.5\r\n"));
}

TEST(CreateObjectInformationNumber, IsBuiltFromProjectYearAndRunningNumbers) {
    struct Case {
        const char* Project;
        const char* Year;
        int MapSheet;
        int Running;
        const char* Number;
    };
    for (const Case& C :
         {Case{"XY3546", "2019", 7, 12, "3546-9-0007-2019-0012"}, Case{"ALLAUS", "2026", 0, 3, "A-2026-0003"},
          Case{"ZZ0001", "1990", 12345, 1, "0001-9-12345-1990-0001"},
          Case{"allaus", "2020", 1, 1, "laus-9-0001-2020-0001"}})
        EXPECT_EQ(FormatInformationNumber(QLatin1String(C.Project), QLatin1String(C.Year), C.MapSheet, C.Running),
                  QLatin1String(C.Number))
            << C.Project;
}

TEST(CreateObjectInformationNumber, TheYearListRunsToTheCurrentYearWhichIsSelected) {
    TMethLocationCreate Form;
    quint16 Year = 0;
    quint16 Month = 0;
    quint16 Day = 0;
    DecodeDate(Date(), Year, Month, Day);
    ASSERT_GT(Form.CBD_Year->count(), 0);
    EXPECT_EQ(Form.CBD_Year->itemText(0), QStringLiteral("1990"));
    EXPECT_EQ(Form.CBD_Year->count(), Year - InformationFirstYear + 1);
    EXPECT_EQ(Form.CBD_Year->currentText(), QString::number(Year));
    EXPECT_EQ(Form.GetHelpID(), 143);
}

} // namespace

namespace {

// A system library with the information type "YOVAUSKT" and the type "QVLINKD" that needs a link to a measuring point
// of type "GWM" (tests/fixtures/syslib) beside the default types (among them the calculation type "Q1GRACTN").
class ExtraTypesTest : public CreateObjectTest {
protected:
    static void SetUpTestSuite() {
        QTemporaryDir Sources;
        WriteSystemLibrarySources(Sources.path(), {});
        for (const char* Type : {"YOVAUSKT.json", "QVLINKD.json"})
            QFile::copy(QStringLiteral(QUARVO_SOURCE_DIR "/tests/fixtures/syslib/") + QLatin1String(Type),
                        Sources.filePath(QStringLiteral("objecttypes/") + QLatin1String(Type)));
        Library = std::make_unique<QTemporaryDir>();
        GenerateSystemLibrary(Sources.path(), Library->path() + QStringLiteral("/SYSLIB/"));
    }
    // Creates one information object through the window in the project: its number and measuring-point key.
    QPair<QString, QString> CreateInformationObject() {
        QPair<QString, QString> Made;
        OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto& Form = dynamic_cast<TMethLocationCreate&>(AForm);
            EXPECT_TRUE(Form.GBTypes->isVisibleTo(&Form)) << "the marker preselects no type";
            EXPECT_TRUE(Form.CBD_Year->isVisibleTo(&Form));
            EXPECT_TRUE(Form.EDName->isReadOnly());
            EXPECT_EQ(Form.PrjView->SelectedDesc(), SiteProject);
            Form.DescView->SetCurrentNode(Form.DescView->FindItemByDesc(InformationObjectType));
            const int Result = ClickOK(Form);
            Made = {Form.EDName->text(), Form.DigitizeData->Invid};
            EXPECT_EQ(Form.DigitizeData->Typ, QStringLiteral("B"));
            return Result;
        };
        StartWithParams(Site(), QStringLiteral("[Params]\nApplyFieldValues=1\nPRJID=PRJ001\n"
                                               "ObjectType=Auskunft Kolven Berlin\nXCOORD=10\nYCOORD=20\n"));
        return Made;
    }
};

class InformationObjectTest : public ExtraTypesTest, public ::testing::WithParamInterface<const char*> {};
class CalculationObjectTest : public ExtraTypesTest {};
class LinkedObjectTest : public ExtraTypesTest {};

// Each new information object takes the next running numbers of the year and the map-sheet key ("J001" of
// "PRJ001"), read inside the unit that writes it; its name and short name are the number.
TEST_P(InformationObjectTest, TheRunningNumbersFollowTheStoredObjects) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    MakeDatabase(0);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    quint16 Year = 0;
    quint16 Month = 0;
    quint16 Day = 0;
    DecodeDate(Date(), Year, Month, Day);
    const QString Y = QString::number(Year);
    const auto First = CreateInformationObject();
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(First.first, QStringLiteral("J001-9-0001-") + Y + QStringLiteral("-0001"));
    EXPECT_EQ(First.second, QStringLiteral("PRJ0010001ASK000"));
    const auto Second = CreateInformationObject();
    EXPECT_EQ(Second.first, QStringLiteral("J001-9-0002-") + Y + QStringLiteral("-0002"));
    EXPECT_EQ(
        Rows(QStringLiteral("LOC_YOVAUSST"),
             QStringLiteral("LOCID = 2 AND LFD_NR = 2 AND TK4_LFD = 2 AND TK4 = ? AND JAHR = ? AND SHORTNAME = ?"),
             {QStringLiteral("J001"), Year, Second.first}),
        1);
    EXPECT_EQ(
        Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LONGNAME = ?"), {SiteProject, Second.first}),
        1);
}

// Another connection writes information rows of the same year, each with the next free running number read inside
// the free-id unit of the information table, while the window creates objects: no number is taken twice, because
// the window reads its numbers and writes its object inside one such unit.
TEST_P(InformationObjectTest, AnotherConnectionWritingAtOnceNeverTakesTheSameRunningNumber) {
    UseSystem(QLatin1String(GetParam()));
    if (SetUpStopped()) return;
    MakeDatabase(0);
    OpenWindow();
    Site().TreeViewUI_ExpandNode(false);
    CreateInformationObject();
    quint16 Year = 0;
    quint16 Month = 0;
    quint16 Day = 0;
    DecodeDate(Date(), Year, Month, Day);
    const QString Table = Database().Connection().QDO_GetPrefixTabName(QStringLiteral("LOC_YOVAUSST"));
    constexpr int OtherWrites = 20;
    QDO_StopLog(QString());
    std::atomic<int> Failures = 0;
    std::unique_ptr<QThread> Other(QThread::create([&] {
        try {
            TQDOBASDatabase Db(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("OTHER"));
            Db.SetShowQDOCursor(false);
            Db.QDO_Open(Connection, true);
            if (!Schema.isEmpty()) Db.DatabaseSettings().SetSchema(Schema);
            const QString Name = Db.QDO_GetSchemaTabName(Table);
            for (int i = 0; i < OtherWrites; ++i)
                Db.QDO_FreeIDWrite(Table, [&] {
                    const int Number = Db.GetFreeID(Table, QStringLiteral("LFD_NR"),
                                                    QDO_ClauseWithValue({}, QStringLiteral("JAHR=%1"), int(Year)));
                    QThread::msleep(5);
                    Db.QDO_ExecuteBound(QDO_SQLText(QStringLiteral("INSERT INTO ") + Name +
                                                        QStringLiteral(" (PRJ_ID, LOCID, RECID, JAHR, LFD_NR) VALUES "
                                                                       "(:W0, :W1, 0, :W2, :W3)"),
                                                    {QStringLiteral("OTHER1"), 1000 + i, int(Year), Number}));
                });
            Db.QDO_CloseDataBase();
        } catch (const std::exception& E) {
            ADD_FAILURE() << E.what();
            ++Failures;
        }
    }));
    Other->start();
    for (int i = 0; i < 3; ++i) CreateInformationObject();
    Other->wait();
    EXPECT_EQ(Failures, 0);
    QSqlQuery Numbers(Database().Connection().QDO_SqlDatabase());
    ASSERT_TRUE(
        Numbers.exec(QStringLiteral("SELECT LFD_NR FROM ") + Database().Connection().QDO_GetSchemaTabName(Table)));
    QList<int> Taken;
    while (Numbers.next()) Taken << Numbers.value(0).toInt();
    EXPECT_EQ(Taken.size(), 4 + OtherWrites);
    std::sort(Taken.begin(), Taken.end());
    EXPECT_EQ(std::adjacent_find(Taken.begin(), Taken.end()), Taken.end()) << "a running number was taken twice";
}

// A calculation object needs its template: a cancelled choice abandons without a message and keeps the window
// open; a chosen template lets the object be created.
TEST_F(CalculationObjectTest, IsCreatedOnlyWithATemplate) {
    MakeDatabase(0);
    OpenWindow();
    bool Chosen = false;
    QStringList Asked;
    QuarvoUIBridge().UIOnSelectOstrelTemplate = [&](TQ_Quarvo* ADatabase, const QString& AProjectID,
                                                    const QString& AType) {
        Asked << AProjectID + QLatin1Char('/') + AType + (ADatabase == &Database() ? QString() : QStringLiteral("?"));
        return Chosen;
    };
    QList<int> Results;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethLocationCreate&>(AForm);
        Form.DescView->SetCurrentNode(Form.DescView->FindItemByDesc(QStringLiteral("Q1GRACTN")));
        Results << ClickOK(Form);
        EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("1 = 1")), 0);
        Chosen = true;
        Results << ClickOK(Form);
        return Results.last();
    };
    StartOn(AllObjects(), TMethodIdent::CWT_CreateLoc);
    EXPECT_EQ(Results, QList<int>({0, int(mrOk)}));
    EXPECT_EQ(Asked, QStringList({QStringLiteral("PRJ001/Q1GRACTN"), QStringLiteral("PRJ001/Q1GRACTN")}));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LOCTYPE = ?"),
                   {SiteProject, QStringLiteral("Q1GRACTN")}),
              1);
}

// A type that needs a link asks for the measuring point (type "GWM", no object to leave out): a cancelled choice
// abandons without a message, a chosen point goes into the new object's link row.
TEST_F(LinkedObjectTest, IsCreatedOnlyWithTheChosenPointInItsLinkRow) {
    MakeDatabase(1);
    OpenWindow();
    bool Chosen = false;
    QStringList Asked;
    QuarvoUIBridge().UIOnSelectLinkObject = [&](TQ_Quarvo*, TQ_Quarvo* AStructure, int AObjectID,
                                                const QString& AInvType, QString& AInv, QString& AInvT) {
        Asked << AInvType + QLatin1Char('/') + QString::number(AObjectID) +
                     (AStructure ? QString() : QStringLiteral("?"));
        if (!Chosen) return false;
        AInv = QStringLiteral("PRJ0010001GWM001");
        AInvT = QStringLiteral("B1 well");
        return true;
    };
    QList<int> Results;
    OnWindow = [&](TQuarvoMethodForm& AForm) {
        auto& Form = dynamic_cast<TMethLocationCreate&>(AForm);
        Form.DescView->SetCurrentNode(Form.DescView->FindItemByDesc(QStringLiteral("QVLINKD")));
        Results << ClickOK(Form);
        EXPECT_EQ(Objects(), 1);
        Chosen = true;
        Results << ClickOK(Form);
        return Results.last();
    };
    StartOn(AllObjects(), TMethodIdent::CWT_CreateLoc);
    EXPECT_EQ(Results, QList<int>({0, int(mrOk)}));
    EXPECT_EQ(Asked, QStringList({QStringLiteral("GWM/0"), QStringLiteral("GWM/0")}));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Rows(QStringLiteral("LOC_QVLKLINK"),
                   QStringLiteral("PRJ_ID = ? AND LOCID = 2 AND LNKINVID = ? AND LNKINVIDT = ?"),
                   {SiteProject, QStringLiteral("PRJ0010001GWM001"), QStringLiteral("B1 well")}),
              1);
}

INSTANTIATE_TEST_SUITE_P(Databases, InformationObjectTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
