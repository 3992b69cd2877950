// The object transfer of the add-objects windows: its options tree, the run between two projects of "Site" (a
// SQLite file or a database on the test server of the parameter), and its two dialogs.
#include "editors/management/TDlgCbxLink.h"
#include "editors/management/TDlg_ShowDataTypeDiffs.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/management/ManagementTestSupport.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/io/QuarvoZip.h"
#include "support/LoopbackHttpsServer.h"
#include "config/TQClass_QuarvoConfig.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "base/EQuarvoError.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QScopeGuard>

#include <cmath>

#include <QPushButton>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// The transfer of a window: its options tree and its destination.
struct TTransferRig {
    std::unique_ptr<TQuarvoCxTreeList> Tree = std::make_unique<TQuarvoCxTreeList>();
    std::unique_ptr<TQClass_QuarvoObjectTransfer> Transfer = CreateRoot<TQClass_QuarvoObjectTransfer>();

    TTransferRig(TConversionType AKind, int AMode) {
        Transfer->SetSettingConversionType(AKind);
        Transfer->BuildOptionsTree(*Tree, AMode);
    }
    void Check(TQuarvoCxTreeListNode* ANode, bool AChecked) const {
        ANode->SetChecked(AChecked);
        Transfer->OptionsTreeCheckChanged(ANode);
    }
    // An entry listed as the window lists it, with its object type.
    void List(int AObjectID, const QString& AType) const {
        Transfer->ListedObjects().AddLocationObject(SiteProject, AObjectID, QStringLiteral("X"))->ExtendedInfo =
            QStringLiteral("ObjectType=") + AType;
        Transfer->SetOptionsState();
    }
};

class ObjectTransferOptionsTest : public ::testing::Test {};

// Per conversion kind of the installation and listed type: whether the conversion group shows and how its node
// starts (checked, enabled).
TEST_F(ObjectTransferOptionsTest, TheConversionNodeFollowsTheKindAndTheListedTypes) {
    struct TCase {
        TConversionType Kind;
        const char* Type;
        bool Visible;
        bool Checked;
        bool Enabled;
    };
    const TCase Cases[] = {
        {TConversionType::tcvSep1_Sep3, "ssgstdv1", true, false, true},
        {TConversionType::tcvSep1_Sep3, "QVBORE", false, false, false},
        {TConversionType::tcvSah_Sep3, "SSGSTDV1", true, true, false},
        {TConversionType::tcvSah_Sep3, "BWSTDLOC", false, true, false},
        {TConversionType::tcvPeko_Sep3, "SHSTDAGD", true, true, true},
        {TConversionType::tcvSep1_Vuke, "SSGALTLA", true, false, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Type);
        TTransferRig Rig(Case.Kind, 1);
        Rig.List(1, QLatin1String(Case.Type));
        const TQClass_QuarvoObjectTransfer& Transfer = *Rig.Transfer;
        EXPECT_EQ(Transfer.FOptionNodeConversion->Texts(0), ConversionTypeName(Case.Kind));
        EXPECT_EQ(Transfer.FOptionNodeConverter->Visible(), Case.Visible);
        EXPECT_EQ(Transfer.FOptionNodeConversion->Checked(), Case.Checked);
        if (Case.Visible) {
            EXPECT_EQ(Transfer.FOptionNodeConversion->Enabled(), Case.Enabled);
        }
    }
}

// Move takes measurement values and documents along without choice and hides the versions and the conversion; copy
// gives the choice back with the checks as they were. A database destination has no method group.
TEST_F(ObjectTransferOptionsTest, MoveLocksTheDataNodesAndHidesVersionsAndConversion) {
    TTransferRig Rig(TConversionType::tcvSep1_Sep3, 1);
    TQClass_QuarvoObjectTransfer& Transfer = *Rig.Transfer;
    Transfer.ListedObjects().AddLocationObject(SiteProject, 1, QStringLiteral("A"))->ExtendedInfo =
        QStringLiteral("ObjectType=SSGSTDV1");
    Transfer.ListedObjects().AddLocationObject(SiteProject, 2, QStringLiteral("B"))->ExtendedInfo =
        QStringLiteral("ObjectType=ABDBSEP3;VERSION=GU,IN");
    Transfer.SetOptionsState();
    ASSERT_EQ(Transfer.FOptionNodeVersions->Count(), 2);
    EXPECT_EQ(Transfer.FOptionNodeVersions->Items(0)->Texts(1), QStringLiteral("GU"));
    EXPECT_TRUE(Transfer.FOptionNodeVersions->Visible());
    Rig.Check(Transfer.FOptionNodeADC, false);
    EXPECT_FALSE(Transfer.CopyDocuments());

    Rig.Check(Transfer.FOptionNodeMove, true);
    EXPECT_TRUE(Transfer.IsMove());
    EXPECT_FALSE(Transfer.FOptionNodeCopy->Checked());
    EXPECT_TRUE(Transfer.CopyDocuments());
    EXPECT_TRUE(Transfer.FOptionNodeADC->Checked());
    EXPECT_FALSE(Transfer.FOptionNodeADC->Enabled());
    EXPECT_FALSE(Transfer.FOptionNodeMES->Enabled());
    EXPECT_FALSE(Transfer.FOptionNodeVersions->Visible());
    EXPECT_FALSE(Transfer.FOptionNodeConverter->Visible());

    Rig.Check(Transfer.FOptionNodeCopy, true);
    EXPECT_FALSE(Transfer.IsMove());
    EXPECT_TRUE(Transfer.FOptionNodeADC->Enabled());
    EXPECT_TRUE(Transfer.FOptionNodeVersions->Visible());
    EXPECT_TRUE(Transfer.FOptionNodeConverter->Visible());

    // the entry of the second version leaves: so does its version row
    Transfer.RemoveObjects({1});
    Transfer.SetOptionsState();
    EXPECT_EQ(Transfer.FOptionNodeVersions->Count(), 0);

    TTransferRig Database(TConversionType::tcvSep1_Sep3, 0);
    EXPECT_EQ(Database.Transfer->FOptionNodeMethod, nullptr);
    EXPECT_EQ(Database.Tree->Root()->Items(0), Database.Transfer->FOptionNodeData);
}

// The sheet number that a converted ROTEX object gets: (56 - D) * 1000 - ((M div 6) + 1) * 100 + 6 * E + (F div 10)
// - 34 of its latitude D degrees M minutes and longitude E degrees F minutes, here worked out by hand for towns and
// either side of a sheet's edges, from coordinates of the point's own zone and of a neighbouring one.
TEST(ObjectTransferSheetNumberTest, TheSheetNumberFollowsDegreesAndMinutes) {
    struct TCase {
        const char* Place;
        double LatDegrees, LatMinutes, LonDegrees, LonMinutes;
        const char* Sheet;
    };
    const TCase Cases[] = {
        {"Frankfurt", 50, 7, 8, 41, "5818"},         // 6000 - 200 + 48 + 4 - 34
        {"Munich", 48, 8, 11, 34, "7835"},           // 8000 - 200 + 66 + 3 - 34
        {"Hamburg", 53, 33, 9, 59, "2425"},          // 3000 - 600 + 54 + 5 - 34
        {"Kiel", 54, 19, 10, 8, "1626"},             // 2000 - 400 + 60 + 0 - 34
        {"below the edges", 51, 5.9, 10, 9.9, "4926"}, // 5000 - 100 + 60 + 0 - 34
        {"above the edges", 51, 6.1, 10, 10.1, "4827"}, // 5000 - 200 + 60 + 1 - 34
        {"far north-east", 55, 33, 14, 6, "0450"},   // 1000 - 600 + 84 + 0 - 34, four digits
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Place);
        const double Lat = Case.LatDegrees + Case.LatMinutes / 60;
        const double Lon = Case.LonDegrees + Case.LonMinutes / 60;
        for (const double Meridian : {GaussKruegerOwnZone, 3 * std::round(Lon / 3) + 3}) {
            SCOPED_TRACE(Meridian);
            double Easting = 0;
            double Northing = 0;
            GaussKruegerFromGeographic(Lat, Lon, Meridian, Easting, Northing);
            EXPECT_EQ(TopographicSheetNumberText(Easting, Northing), QLatin1String(Case.Sheet));
        }
    }
}

// ---- the run

class ObjectTransferRunTest : public ManagementTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The boreholes' general data carry the GUIDs that a copy renews and a move keeps.
    void SetUp() override {
        ManagementTest::SetUp();
        for (TQClass_TableStructure* Structure : QuarvoObjectTypeDefinitions->ObjectTypeCoreStructures(BoreholeType, 1))
            DefinitionsBuilder::Field(Structure, QStringLiteral("QUARVOGUID"), "C", 38, 0);
        UseSystem(QLatin1String(GetParam()));
        MakeDatabase(2);
        OpenWindow();
        Pier = NewProject(QStringLiteral("Pier"), QStringLiteral("Cy"));
    }
    // A transfer into Pier holding the objects of these numbers of PRJ001.
    std::unique_ptr<TTransferRig> Into(std::initializer_list<int> AObjects) const {
        auto Rig = std::make_unique<TTransferRig>(TConversionType::tcvSep1_Sep3, 1);
        TQClass_QuarvoObjectTransfer& Transfer = *Rig->Transfer;
        Transfer.DestinationProjectNode = &ProjectNode(Site(), Pier);
        Transfer.DestinationDatabase = &Database();
        Transfer.SetGUIDList();
        for (int Number : AObjects) EXPECT_TRUE(Transfer.AddQOMClass(&ObjectNode(Number)));
        Transfer.SetOptionsState();
        return Rig;
    }
    // The GUID of the object of that long name in the project; empty when there is none.
    QString GUIDOf(const QString& AProjectID, const QString& ALongName) const {
        TQDOBASDatabase& Db = Database().Connection();
        const QString Table = Db.QDO_GetSchemaTabName(Db.QDO_GetPrefixTabName(
            QStringLiteral("LOC_") +
            Database().ObjectTypeDefinitions()->FindObjectTypeCoreStructureDescriptor(BoreholeType, 1)));
        QSqlQuery Query(Db.QDO_SqlDatabase());
        Query.prepare(QStringLiteral("SELECT QUARVOGUID FROM ") + Table +
                      QStringLiteral(" WHERE PRJ_ID = ? AND LONGNAME = ?"));
        Query.addBindValue(AProjectID);
        Query.addBindValue(ALongName);
        if (!Query.exec()) throw Exception(Query.lastError().text());
        return Query.next() ? Query.value(0).toString().trimmed() : QString();
    }
    int Objects(const QString& AProjectID) const {
        return Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ?"), {AProjectID});
    }

    QString Pier;
};

// A copy inside the database keeps the source and gets a GUID of its own; a move takes the object out of its
// project with its GUID.
TEST_P(ObjectTransferRunTest, ACopyKeepsTheSourceAndAMoveTakesItAway) {
    const QString B1 = GUIDOf(SiteProject, QStringLiteral("B1"));
    const QString B2 = GUIDOf(SiteProject, QStringLiteral("B2"));
    ASSERT_FALSE(B1.isEmpty());
    {
        // an object of the destination project itself is refused and fixes no source database
        TTransferRig Back(TConversionType::tcvSep1_Sep3, 1);
        Back.Transfer->DestinationProjectNode = &ProjectNode(Site(), SiteProject);
        Back.Transfer->DestinationDatabase = &Database();
        EXPECT_FALSE(Back.Transfer->AddQOMClass(&ObjectNode(1)));
        EXPECT_EQ(Back.Transfer->SourceDatabase, nullptr);
    }
    {
        auto Copy = Into({1});
        EXPECT_FALSE(Copy->Transfer->AddQOMClass(&ObjectNode(1))) << "listed once";
        EXPECT_EQ(Copy->Transfer->ListedObjects().ResultObject(0)->ExtendedInfo,
                  QStringLiteral("ObjectType=") + BoreholeType);
        ASSERT_TRUE(Copy->Transfer->CanStartTransfer());
        ASSERT_TRUE(Copy->Transfer->PrepareTransfer());
        Copy->Transfer->TransferObjects();
        EXPECT_EQ(Copy->Transfer->Protocol().GetCount(), 0);
    }
    EXPECT_EQ(Objects(SiteProject), 2);
    EXPECT_EQ(Objects(Pier), 1);
    const QString Copied = GUIDOf(Pier, QStringLiteral("B1"));
    EXPECT_FALSE(Copied.isEmpty());
    EXPECT_NE(Copied, B1);

    auto Move = Into({2});
    Move->Check(Move->Transfer->FOptionNodeMove, true);
    ASSERT_TRUE(Move->Transfer->PrepareTransfer());
    Move->Transfer->TransferObjects();
    EXPECT_EQ(Objects(SiteProject), 1);
    EXPECT_EQ(Rows(QStringLiteral("LOC_LOCREG"), QStringLiteral("PRJ_ID = ? AND LONGNAME = ?"),
                   {SiteProject, QStringLiteral("B2")}),
              0);
    EXPECT_EQ(GUIDOf(Pier, QStringLiteral("B2")), B2);
}

// A move inside the database adds the object to the destination and deletes it from its project in one
// transaction: when the deletion is refused (the source project deletes no objects) the added object goes again, so
// the object stays in its own project only, and the run ends with the refusal.
TEST_P(ObjectTransferRunTest, AMoveWhoseDeletionIsRefusedLeavesTheObjectInItsOwnProjectOnly) {
    const QString B1 = GUIDOf(SiteProject, QStringLiteral("B1"));
    TQClass_ProjectParams* Params = Database().ProjectList()->FindProjectParams(SiteProject);
    ASSERT_NE(Params, nullptr);
    Params->SetPVWord32(4, Params->PrjOptions() | PrjOpt_NoObjectDelete);
    auto Move = Into({1});
    Move->Check(Move->Transfer->FOptionNodeMove, true);
    ASSERT_TRUE(Move->Transfer->PrepareTransfer());
    int Refusal = 0;
    try {
        Move->Transfer->TransferObjects();
    } catch (const EQuarvoError& E) {
        Refusal = E.QDError();
    }
    EXPECT_EQ(Refusal, 2618);
    EXPECT_EQ(Objects(SiteProject), 2);
    EXPECT_EQ(Objects(Pier), 0);
    EXPECT_EQ(GUIDOf(SiteProject, QStringLiteral("B1")), B1);
    EXPECT_EQ(GUIDOf(Pier, QStringLiteral("B1")), QString());

    // allowed again, the same move takes it over whole
    Params->SetPVWord32(4, Params->PrjOptions() & ~quint32(PrjOpt_NoObjectDelete));
    Move->Transfer->TransferObjects();
    EXPECT_EQ(Objects(SiteProject), 1);
    EXPECT_EQ(Objects(Pier), 1);
    EXPECT_EQ(GUIDOf(Pier, QStringLiteral("B1")), B1);
}

// Objects of a project that may not give its objects away are counted at the top of the protocol and not copied.
TEST_P(ObjectTransferRunTest, CopyProtectedObjectsAreCountedAndLeftOut) {
    auto Rig = Into({1, 2});
    TQClass_ProjectParams* Params = Database().ProjectList()->FindProjectParams(SiteProject);
    ASSERT_NE(Params, nullptr);
    Params->SetPVWord32(4, Params->PrjOptions() | PrjOpt_NoObjectExport);
    ASSERT_TRUE(Rig->Transfer->PrepareTransfer());
    Rig->Transfer->TransferObjects();
    EXPECT_EQ(Objects(Pier), 0);
    ASSERT_GT(Rig->Transfer->Protocol().GetCount(), 0);
    EXPECT_TRUE(Rig->Transfer->Protocol().Lines().Strings(0).startsWith(Format(GetText(2622), {2})));
    EXPECT_TRUE(Rig->Transfer->Protocol().Lines().Strings(0).contains(QString(40, QLatin1Char('_'))));
}

// Without the standard conversion file the user is asked whether to fetch it: closed without the box ticked the
// preparation declines and nothing is copied; ticked, the archive comes from the update server over TLS and is
// unpacked into the configuration folder.
TEST_P(ObjectTransferRunTest, AMissingConversionFileIsFetchedOnlyWhenTheUserTicksTheBox) {
    if (QLatin1String(GetParam()) != QLatin1String("SQLite")) GTEST_SKIP() << "the download needs no server";
    const QString Standard = QuarvoConfig->GetConfigSystem()->ConfigFolder() + StandardConversionFileName;
    ASSERT_FALSE(QFileInfo::exists(Standard));
    QTemporaryDir ServerFolder;
    TLoopbackHttpsServer Server(ServerFolder.path());
    ASSERT_TRUE(Server.Start());
    {
        // the archive: a conversion configuration saved as the standard file, then taken away
        auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
        Config->Initialize(QuarvoConfig->GetConfigSystem()->ConfigFolder());
        Config->SaveStandard();
        const QString Zip = ServerFolder.filePath(QStringLiteral("ABDBSEP3.ZIP"));
        ZipOneFile(Standard, QuarvoConfig->GetConfigSystem()->ConfigFolder(), Zip, 0);
        ASSERT_TRUE(QFile::remove(Standard));
        QFile Archive(Zip);
        ASSERT_TRUE(Archive.open(QIODevice::ReadOnly));
        Server.Files[QStringLiteral("/objecttypes/Convert/ABDBSEP3.ZIP")] = Archive.readAll();
    }
    const QString SavedServer = QuarvoConfig->GetConfigSystem()->UpdateServer;
    QuarvoConfig->GetConfigSystem()->UpdateServer = Server.Address();
    const auto Restore = qScopeGuard([&] { QuarvoConfig->GetConfigSystem()->UpdateServer = SavedServer; });
    const TExecModalHandler Questions = ExecModalHandler;
    for (const bool Tick : {false, true}) {
        SCOPED_TRACE(Tick);
        auto Rig = Into({});
        TQClass_QuarvoObjectTransfer& Transfer = *Rig->Transfer;
        // an object of a SEP1 form, as the window lists it
        Transfer.SourceDatabase = &Database();
        Rig->List(1, QStringLiteral("SSGSTDV1"));
        Rig->Check(Transfer.FOptionNodeConversion, true);
        int Asked = 0;
        ExecModalHandler = [&](QDialog& ADialog) {
            auto* Link = dynamic_cast<TDlgCbxLink*>(&ADialog);
            if (!Link) return Questions(ADialog);
            ++Asked;
            EXPECT_TRUE(Link->Lbl->Caption().contains(Standard));
            Link->cbx->setChecked(true);
            if (!Tick) return int(mrCancel);
            Link->ButtonOK->click();
            return Link->result();
        };
        bool Prepared = false;
        try {
            Prepared = Transfer.PrepareTransfer();
        } catch (const std::exception&) {
            // the default system library has no SEP3 object type to prepare: the file is what counts here
        }
        EXPECT_EQ(Asked, 1);
        if (!Tick) {
            EXPECT_FALSE(Prepared);
            EXPECT_TRUE(Server.Requests.isEmpty());
        }
        EXPECT_EQ(QFileInfo::exists(Standard), Tick);
        EXPECT_EQ(Objects(Pier), 0);
        ExecModalHandler = Questions;
    }
    EXPECT_EQ(Server.Requests, QStringList{QStringLiteral("/objecttypes/Convert/ABDBSEP3.ZIP")});
}

// Listed objects with documents for a destination that keeps none: the user is asked first; No stops before anything
// is copied, Yes leaves the documents out (and the node locked) and copies the object.
TEST_P(ObjectTransferRunTest, DocumentsTheDestinationCannotKeepAreLeftOutOnlyWhenTheUserAgrees) {
    if (TQClass_DatabaseSettingsDocuments* Documents = Database().DOCUMENTS_GetObjectTypeDefs())
        Documents->SetEnabled(false);
    ASSERT_FALSE(Database().DOCUMENTS_CanUse());
    for (const int Answer : {int(mrNo), int(mrYes)}) {
        SCOPED_TRACE(Answer);
        auto Rig = Into({1});
        TQClass_QuarvoObjectTransfer& Transfer = *Rig->Transfer;
        Transfer.FSourceObjectsHasDocuments = true;
        ASSERT_TRUE(Transfer.NeedCopyDocuments());
        Messages.clear();
        Answers = {Answer};
        const bool Prepared = Transfer.PrepareTransfer();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(GetText(2972)));
        EXPECT_EQ(Prepared, Answer == mrYes);
        if (!Prepared) {
            EXPECT_TRUE(Transfer.CopyDocuments());
            continue;
        }
        EXPECT_FALSE(Transfer.NeedCopyDocuments());
        EXPECT_FALSE(Transfer.FOptionNodeADC->Checked());
        EXPECT_FALSE(Transfer.FOptionNodeADC->Enabled());
        Transfer.TransferObjects();
    }
    EXPECT_EQ(Objects(Pier), 1);
}

// A measurement step that fails stops the preparation with 10579 and leaves the destination's tables as they were.
TEST_P(ObjectTransferRunTest, AFailingMeasurementStepStopsWithItsMessage) {
    TQDOBASDatabase& Db = Database().Connection();
    {
        QSqlQuery Drop(Db.QDO_SqlDatabase());
        ASSERT_TRUE(Drop.exec(QStringLiteral("DROP TABLE ") + Db.QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_MESSTRS"))))
            << Drop.lastError().text().toStdString();
    }
    // the destination's own tables: a server with schemas lists those of every schema, the source's among them
    const QString Messtrs = Db.QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_MESSTRS"));
    const QString Schema = Messtrs.contains(u'.') ? Messtrs.section(u'.', 0, -2) + u'.' : QString();
    const auto OwnTables = [&] {
        QStringList Tables;
        for (const QString& Table : Db.QDO_SqlDatabase().tables())
            if (!Table.contains(u'.') || Table.startsWith(Schema, Qt::CaseInsensitive)) Tables << Table;
        return Tables;
    };
    const QStringList Before = OwnTables();
    ASSERT_FALSE(Before.isEmpty());
    auto Rig = Into({1});
    try {
        Rig->Transfer->PrepareTransfer();
        ADD_FAILURE() << "the preparation went on";
    } catch (const std::exception& E) {
        EXPECT_TRUE(ErrorLinesText(E, true).contains(GetText(10579))) << ErrorLinesText(E, true).toStdString();
    }
    EXPECT_EQ(OwnTables(), Before);
    EXPECT_EQ(Objects(Pier), 0);
}

INSTANTIATE_TEST_SUITE_P(Databases, ObjectTransferRunTest, ::testing::Values("SQLite", "PG", "MySQL", "FB"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

// ---- the dialogs

class ObjectTransferDialogsTest : public ManagementTest {
protected:
    static void Add(TQClass_MeasurementDataTypeDiffs& ADiffs, TMeasurementDataTypeDiffType AType, const char* AName) {
        auto Diff = CreateRoot<TQClass_MeasurementDataTypeDiff>();
        Diff->SetDataTypeDiffType(AType);
        Diff->SetDataTypeName(QStringLiteral("WATER"));
        Diff->SetSourceParameterName(QLatin1String(AName));
        Diff->SetDiffDescription(QStringLiteral("differs"));
        ADiffs.Insert(std::move(Diff));
    }
};

// The states of the dialog per list of differences, and the options its OK gives.
TEST_F(ObjectTransferDialogsTest, TheDifferencesDecideTheBoxesAndTheOptions) {
    using D = TMeasurementDataTypeDiffType;
    constexpr auto Types = TAddObjectOption::MeasurementOption_AddMissingDataTypes;
    constexpr auto Params = TAddObjectOption::MeasurementOption_AddMissingMesParameters;
    struct TCase {
        const char* Name;
        std::vector<D> Kinds;
        bool OKEnabled;
        bool TypesBox;
        bool ParamsBox;
    };
    const TCase Cases[] = {
        {"long names only", {D::measdtdt_ParameterLongNameDiff, D::measdtdt_ParameterLongNameDiff}, true, false, false},
        {"one unit among others", {D::measdtdt_DataTypeMissing, D::measdtdt_ParameterUnitDiff}, false, true, false},
        {"missing parameter", {D::measdtdt_ParameterMissing}, true, false, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto Diffs = CreateRoot<TQClass_MeasurementDataTypeDiffs>();
        for (D Kind : Case.Kinds) Add(*Diffs, Kind, "pH");
        TDlg_ShowDataTypeDiffs Dialog;
        Dialog.FillDialog(*Diffs);
        EXPECT_EQ(Dialog.LV->Root()->Count(), int(Case.Kinds.size()));
        EXPECT_EQ(Dialog.ButtonOK->isEnabled(), Case.OKEnabled);
        EXPECT_EQ(Dialog.CBAddDataTypes->isEnabled(), Case.TypesBox);
        EXPECT_EQ(Dialog.CBAddDataTypes->isChecked(), Case.TypesBox);
        EXPECT_EQ(Dialog.CBAddParameters->isEnabled(), Case.ParamsBox);
        EXPECT_EQ(Dialog.CBAddParameters->isChecked(), Case.ParamsBox);
        if (!Case.OKEnabled) continue;
        Messages.clear();
        Dialog.AddObjectOptions = {};
        Dialog.ButtonOKClick();
        EXPECT_EQ(Dialog.result(), mrOk);
        EXPECT_TRUE(Messages.isEmpty());
        EXPECT_TRUE(Dialog.AddObjectOptions.Contains(Types));
        EXPECT_TRUE(Dialog.AddObjectOptions.Contains(Params));
    }

    // not adding missing parameters asks first: No keeps the dialog open and the options, Yes leaves them out
    auto Diffs = CreateRoot<TQClass_MeasurementDataTypeDiffs>();
    Add(*Diffs, D::measdtdt_ParameterMissing, "pH");
    Add(*Diffs, D::measdtdt_DataTypeMissing, "-");
    TAddObjectOptions Options{Types, Params};
    int Shown = 0;
    const TExecModalHandler Questions = ExecModalHandler;
    ExecModalHandler = [&](QDialog& ADialog) {
        auto* Found = dynamic_cast<TDlg_ShowDataTypeDiffs*>(&ADialog);
        if (!Found) return Questions(ADialog);
        TDlg_ShowDataTypeDiffs& Dialog = *Found;
        ++Shown;
        Dialog.CBAddParameters->setChecked(false);
        Answers = {mrNo};
        Dialog.ButtonOKClick();
        EXPECT_EQ(Dialog.result(), 0) << "still open";
        EXPECT_TRUE(Dialog.AddObjectOptions.Contains(Params));
        Answers = {mrYes};
        Dialog.ButtonOKClick();
        EXPECT_EQ(Messages.size(), 2);
        return Dialog.result();
    };
    Messages.clear();
    ASSERT_TRUE(ShowDataTypeDiffsDialog(*Diffs, QStringLiteral("Target"), Options));
    EXPECT_EQ(Shown, 1);
    EXPECT_TRUE(Options.Contains(Types));
    EXPECT_FALSE(Options.Contains(Params));
}

// The saved differences: one line each, description, parameter and data type between the list separator.
TEST_F(ObjectTransferDialogsTest, TheSavedDifferencesReadBackLineByLine) {
    auto Diffs = CreateRoot<TQClass_MeasurementDataTypeDiffs>();
    Add(*Diffs, TMeasurementDataTypeDiffType::measdtdt_ParameterMissing, "pH");
    Add(*Diffs, TMeasurementDataTypeDiffType::measdtdt_ParameterUnitDiff, "EC");
    TDlg_ShowDataTypeDiffs Dialog;
    Dialog.FillDialog(*Diffs);
    const QString File = Folder.filePath(QStringLiteral("diffs.csv"));
    Dialog.SaveToFile(File);
    QFile Saved(File);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString S(FormatSettings.ListSeparator);
    EXPECT_EQ(QString::fromUtf8(Saved.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("differs") + S + QStringLiteral("pH") + S + QStringLiteral("WATER"),
                           QStringLiteral("differs") + S + QStringLiteral("EC") + S + QStringLiteral("WATER")}));
}

// The link dialog answers its box only when closed with OK.
TEST_F(ObjectTransferDialogsTest, TheLinkDialogAnswersItsBoxOnlyOnOK) {
    for (const bool ByOK : {false, true}) {
        ExecModalHandler = [&](QDialog& ADialog) {
            auto& Dialog = dynamic_cast<TDlgCbxLink&>(ADialog);
            EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Caption"));
            EXPECT_EQ(Dialog.LinkAddress(), QStringLiteral("https://127.0.0.1/help"));
            EXPECT_FALSE(Dialog.cbx->isChecked());
            Dialog.cbx->setChecked(true);
            if (!ByOK) return int(mrCancel);
            Dialog.ButtonOK->click();
            return Dialog.result();
        };
        EXPECT_EQ(ExecuteCheckBoxLinkDialog(QStringLiteral("Caption"), QStringLiteral("Box"), QStringLiteral("Text"),
                                            QStringLiteral("Link"), QStringLiteral("https://127.0.0.1/help"), false),
                  ByOK);
    }
}

} // namespace
