// The system-data requests of in-process plug-ins, answered by the system helper on the demo installation of the
// real main window: the kinds found without regard to case, the requests that answer nothing, the two forms of a
// request text, the dictionary answered without changing the loaded set, and the refusals and failures of the
// database kinds as action results.
#include "plugins/PluginsMainWindow.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_DatabaseSettings.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "plugins/THTTP_SystemHelper.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// An answer that is empty, is no JSON or holds an array at its root gives an empty object here.
// The lookups that follow then find nothing, so the expectation of the test reports the failure.
QJsonObject Parsed(const QString& AText) {
    return QJsonDocument::fromJson(AText.toUtf8()).object();
}

// Success and ResultMessage of an action result; Success as text ("true", "false"), "none" when the answer is
// no action result.
QPair<QString, QString> ActionResult(const QString& AAnswer) {
    // The whole key list is compared, so an answer with a further root key beside the action
    // result counts as "none" too. The raw answer then takes the place of the message and shows up
    // in the output of the failed comparison.
    const QJsonObject Root = Parsed(AAnswer);
    if (Root.keys() != QStringList{QStringLiteral("TQClass_SystemDataActionResult")}) return {"none", AAnswer};
    const QJsonObject Result = Root.value(QStringLiteral("TQClass_SystemDataActionResult")).toObject();
    // QJsonObject returns its keys sorted, so ResultMessage stands before Success here whatever
    // the order in the answer text.
    EXPECT_EQ(Result.keys(), (QStringList{QStringLiteral("ResultMessage"), QStringLiteral("Success")}));
    // toBool() gives false for a value that is no boolean. Without this check a Success written as
    // the text "true" would be read as a refusal.
    EXPECT_TRUE(Result.value(QStringLiteral("Success")).isBool()) << AAnswer.toStdString();
    return {Result.value(QStringLiteral("Success")).toBool() ? "true" : "false",
            Result.value(QStringLiteral("ResultMessage")).toString()};
}

// Requests take the form of plain text and pass through Ask. Helper starts without a bound node,
// which the refusal tests rely on; the last test binds the demo node itself before it asks the
// database kinds.
class SystemDataRequestsTest : public PluginsMainWindowTest {
protected:
    // Splits the text and answers it in one go, so each request of a test covers the splitting of
    // names and values as well as the answer of the helper.
    QString Ask(const QString& ARequest) {
        return Helper.PLUGIN_ProduceSystemDataResult(PLUGIN_SplitRequestText(ARequest));
    }
    // The database of the demo node, opened or closed as asked.
    TQClass_Database& DemoDatabase(bool AOpen) {
        TQOMDB_Database& Node = DemoNode();
        // The reference is taken before the node opens or closes. The last test gets it from the
        // closed node and still uses it after opening, so the database object has to stay the same
        // through both changes.
        TQClass_Database& Database = *Node.GetDatabase();
        // Opening goes through the tree, as expanding the node does it, and closing through the
        // node. A node already in the wanted state is left alone, so the method can be called
        // again at any point of a test.
        if (AOpen && !Node.DatabaseIsOpen()) Node.TreeViewUI_ExpandNode(false);
        if (!AOpen && Node.DatabaseIsOpen()) Node.Close();
        EXPECT_EQ(Node.DatabaseIsOpen(), AOpen);
        return Database;
    }

    THTTP_SystemHelper Helper;
};

TEST_F(SystemDataRequestsTest, KindsAreFoundWithoutCaseAndOnlyThoseForPluginsAnswer) {
    // The expected text comes from the definitions themselves, so the test does not depend on
    // which object types the installation has. The count is checked next, because comparing empty
    // lists would prove little.
    const QString ObjectTypes = QuarvoObjectTypeDefinitions->ObjectTypes()->SaveToJSONExportString();
    ASSERT_GT(QuarvoObjectTypeDefinitions->ObjectTypes()->Count(), 0);
    // An empty Expected means that the request answers nothing. QString compares a null and an
    // empty text as equal, so these rows do not tell the two apart. An unknown kind, an empty kind
    // and a request without RequestData end the same way, with no action result and no exception.
    const struct {
        const char* Request;
        QString Expected;
    } Cases[] = {
        {"RequestData=objecttypelist", ObjectTypes},
        {"requestdata=OBJECTTYPELIST", ObjectTypes},
        // the kind ends at its first "&": the rest is a further pair
        {"RequestData=ObjectTypeList&Unused=1", ObjectTypes},
        {"RequestData=ServerConfig", QString()},
        {"RequestData=NoSuchKind", QString()},
        {"RequestData=", QString()},
        {"ObjectType=QVBORE", QString()},
        {"", QString()},
        // no node bound: no start information
        {"RequestData=StartupInformation", QString()},
    };
    // The request is printed with a failed comparison, since the loop goes on with the next row
    // and the line number alone would not tell which row failed.
    for (const auto& Case : Cases) EXPECT_EQ(Ask(QString::fromLatin1(Case.Request)), Case.Expected) << Case.Request;
    EXPECT_TRUE(Parsed(ObjectTypes).value(QStringLiteral("TQClass_ObjectTypes")).isArray());
}

TEST_F(SystemDataRequestsTest, TheCoreTablesOfAnObjectTypeAreTheSameWithAmpersandOrOnSeparateLines) {
    // The answer to the form with "&" is the reference for the two requests below: one with CRLF
    // between the pairs, one with a bare LF, a lower-case name and value and a closing line break.
    // The closing break must not add a pair that changes the answer.
    const QString Joined = Ask(QStringLiteral("RequestData=ObjectTypeTables&ObjectType=QVBORE"));
    EXPECT_EQ(Ask(QStringLiteral("RequestData=ObjectTypeTables\r\nObjectType=QVBORE")), Joined);
    EXPECT_EQ(Ask(QStringLiteral("RequestData=ObjectTypeTables\nobjecttype=qvbore\n")), Joined);
    const QJsonArray Tables = Parsed(Joined).value(QStringLiteral("TQClass_TableStructures")).toArray();
    const TQClass_ObjectType* Bore = QuarvoObjectTypeDefinitions->FindObjectType(QStringLiteral("QVBORE"), false);
    ASSERT_NE(Bore, nullptr);
    // The expected tables are collected straight from the definitions. The answer is compared with
    // them by count, and its first entry by the presence of a descriptor, so a change in the
    // content of a table would not fail here.
    auto Expected = CreateRoot<TQClass_TableStructures>();
    QuarvoObjectTypeDefinitions->FindObjectTypeCoreStructures(QStringLiteral("QVBORE"), Expected.get(), false);
    ASSERT_GT(Expected->Count(), 0);
    EXPECT_EQ(Tables.size(), Expected->Count());
    EXPECT_TRUE(Tables.at(0).toObject().contains(QStringLiteral("StructureDescriptor")));
    // no object type named: nothing
    EXPECT_EQ(Ask(QStringLiteral("RequestData=ObjectTypeTables")), QString());
}

TEST_F(SystemDataRequestsTest, ADictionaryThatIsNotLoadedIsAnsweredAndStaysUnloaded) {
    ASSERT_NE(QuarvoDictionaryRegistration, nullptr);
    // Without a dictionary name the kind answers the whole registration. The next request shows
    // that a name given with an empty value counts the same as no name.
    EXPECT_EQ(Ask(QStringLiteral("RequestData=Dictionary")), QuarvoDictionaryRegistration->SaveToJSONExportString());
    const QJsonArray Registered = Parsed(Ask(QStringLiteral("RequestData=Dictionary&Dictionary=")))
                                      .value(QStringLiteral("TQClass_DictionaryRegistration"))
                                      .toObject()
                                      .value(QStringLiteral("RegistrationItems"))
                                      .toArray();
    // The sizes have to agree before the first entries are compared; the answer keeps the order of
    // the registration, so position 0 is the same dictionary on both sides.
    ASSERT_EQ(Registered.size(), QuarvoDictionaryRegistration->RegistrationItems()->Count());
    EXPECT_EQ(Registered.at(0).toObject().value(QStringLiteral("Descriptor")).toString(),
              QuarvoDictionaryRegistration->RegistrationItems()->Item(0)->Descriptor());

    // the first registered dictionary that is not loaded but can be
    QString Unloaded;
    const TQClass_DictionaryRegistrationItems* Items = QuarvoDictionaryRegistration->RegistrationItems();
    // The search ends at the first descriptor stored in Unloaded, so no more dictionaries are
    // loaded than needed to find one.
    for (int i = 0; Unloaded.isEmpty() && i < Items->Count(); ++i) {
        const QString Descriptor = Items->Item(i)->Descriptor();
        // A dictionary that is loaded already is skipped before the unloading at the end of the
        // loop body. Otherwise the search itself would change the loaded set that this test is
        // about.
        if (QuarvoDictionaryRegistration->GetDictionaryByDescriptor(Descriptor)) continue;
        // A registered dictionary whose loading raises is passed over like one that gives no
        // result; the search goes on with the next item.
        try {
            if (QuarvoDictionaryRegistration->LoadStreamDictionary(Descriptor)) Unloaded = Descriptor;
        } catch (const std::exception&) {
        }
        // Runs after a failed attempt as well as after a successful one, so the dictionary found
        // here is unloaded again when the request below asks for it.
        QuarvoDictionaryRegistration->UnLoadDictionary(Descriptor);
    }
    ASSERT_FALSE(Unloaded.isEmpty());
    const QJsonObject Answer = Parsed(Ask(QStringLiteral("RequestData=Dictionary&Dictionary=") + Unloaded));
    EXPECT_TRUE(Answer.value(QStringLiteral("TQClass_Dictionary")).toObject().contains(QStringLiteral("Codes")));
    // The request had to read the dictionary to answer its codes, yet the lookup must still find
    // none: what was read for the answer may not stay behind in the registration.
    EXPECT_EQ(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(Unloaded), nullptr);

    // a loaded one is answered and stays loaded
    ASSERT_NE(QuarvoDictionaryRegistration->LoadStreamDictionary(Unloaded), nullptr);
    EXPECT_TRUE(Parsed(Ask(QStringLiteral("RequestData=Dictionary&Dictionary=") + Unloaded))
                    .contains(QStringLiteral("TQClass_Dictionary")));
    EXPECT_NE(QuarvoDictionaryRegistration->GetDictionaryByDescriptor(Unloaded), nullptr);
    // The test loaded this dictionary itself, so it also takes it out again and leaves the
    // registration as it found it.
    QuarvoDictionaryRegistration->UnLoadDictionary(Unloaded);

    // A name that the registration lacks gives an action result with a fixed text, unlike an
    // unknown kind, which answers nothing.
    EXPECT_EQ(ActionResult(Ask(QStringLiteral("RequestData=Dictionary&Dictionary=NOSUCHDICTIONARY"))),
              (QPair<QString, QString>{"false", "unable to load dictionary"}));
}

TEST_F(SystemDataRequestsTest, RefusalsAnswerActionResultsWithTheirTexts) {
    const TQClass_TableStructure* Plain =
        QuarvoObjectTypeDefinitions->FindObjectTypeCoreStructure(QStringLiteral("QVBORE"), 1, false, -1);
    ASSERT_NE(Plain, nullptr);
    // The descriptor of an existing table makes sure that the refusal below is about the sort of
    // table. A made-up name would only repeat the case NOSUCHTABLE.
    const QString PlainDesc = Plain->StructureDescriptor();
    // A missing, an unsuitable and an unknown GroundDesc share the text 9365 and differ in the
    // name put into it, which is empty when none was given. A StandardID alone does not help. The
    // three database kinds answer text 7659 while no node is bound, before their own parameters
    // matter: even the datatype X gets that text.
    const struct {
        QString Request;
        QPair<QString, QString> Expected;
    } Cases[] = {
        {"RequestData=UGLConfStandards", {"false", GetTextFmt(9365, {QString()})}},
        {"RequestData=UGLConfStandards&StandardID=1", {"false", GetTextFmt(9365, {QString()})}},
        // a table that is no ground description, and one that the definitions lack
        {"RequestData=UGLConfStandards&GroundDesc=" + PlainDesc, {"false", GetTextFmt(9365, {PlainDesc})}},
        {"RequestData=UGLConfStandards&GroundDesc=NOSUCHTABLE", {"false", GetTextFmt(9365, {"NOSUCHTABLE"})}},
        // no node bound
        {"RequestData=Database_GetDatatypes", {"false", GetText(7659)}},
        {"RequestData=DatabaseActionAddObjectType&ObjectTypeDesc=QVBORE", {"false", GetText(7659)}},
        {"RequestData=DatabaseActionUpdateDatatype&DatatypeDesc=X", {"false", GetText(7659)}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ActionResult(Ask(Case.Request)), Case.Expected) << Case.Request.toStdString();
}

TEST_F(SystemDataRequestsTest, TheStandardsOfAGroundDescriptionAreAnsweredWholeOrByTheirID) {
    // two ground descriptions of the definitions, one of them with a loaded configuration of two standards
    for (const char* Descriptor : {"QTGROUND", "QTNOCONF"}) {
        TQClass_TableDescription* Description =
            QuarvoObjectTypeDefinitions->AddCoreTableStructure(QLatin1String(Descriptor))->Description();
        // Both tables get the same type and the same option value, 1u << 10 = 1024. What still
        // sets them apart is the configuration added below for QTGROUND alone.
        Description->SetTab_Type(2);
        Description->SetTab_Opt(1u << 10);
    }
    auto File = std::make_unique<TUGLFile>();
    File->UGL_Descriptor = QStringLiteral("QTGROUND");
    File->UGL_Conf = CreateRoot<TQClass_UGL_Conf>();
    // The IDs 1 and 7 differ from the positions 0 and 1 in the collection. A lookup that took the
    // ID for an index would therefore miss, and StandardID=7 must find the second entry.
    for (const quint16 ID : {1, 7}) {
        auto* Standard = File->UGL_Conf->UGL_Conf_Standards()->AddClassToCollection<TQClass_UGL_Conf_Standard>();
        Standard->SetStandardID(ID);
        Standard->SetName(QStringLiteral("Standard %1").arg(ID));
    }
    // Ownership of the file passes to QuarvoUGLConfigs, and File is null afterwards. The
    // descriptor has to be set before, as it ties the configuration to the table named in the
    // request.
    QuarvoUGLConfigs->Add(std::move(File));

    const QString Request = QStringLiteral("RequestData=UGLConfStandards&GroundDesc=QTGROUND");
    // Without a StandardID the answer is an array under the plural key; with one it is a single
    // object under the singular key. A plug-in has to read the two forms differently.
    const QJsonArray All = Parsed(Ask(Request)).value(QStringLiteral("TQClass_UGL_Conf_Standards")).toArray();
    ASSERT_EQ(All.size(), 2);
    EXPECT_EQ(All.at(1).toObject().value(QStringLiteral("Name")).toString(), QStringLiteral("Standard 7"));
    const QJsonObject One = Parsed(Ask(Request + QStringLiteral("&StandardID=7")))
                                .value(QStringLiteral("TQClass_UGL_Conf_Standard"))
                                .toObject();
    EXPECT_EQ(One.value(QStringLiteral("StandardID")).toInt(), 7);
    EXPECT_EQ(One.value(QStringLiteral("Name")).toString(), QStringLiteral("Standard 7"));
    // An ID missing from a loaded configuration is refused with text 9364 and the ID in it, not
    // with the text 9365 of an unsuitable table.
    EXPECT_EQ(ActionResult(Ask(Request + QStringLiteral("&StandardID=9"))),
              (QPair<QString, QString>{"false", GetTextFmt(9364, {"9"})}));
    // no loaded configuration: no refusal, the error reaches the plug-in window
    EXPECT_THROW(Ask(QStringLiteral("RequestData=UGLConfStandards&GroundDesc=QTNOCONF")), EQuarvoError);
}

TEST_F(SystemDataRequestsTest, TheDatabaseKindsAnswerForTheBoundNode) {
    TQOMDB_Database& Node = DemoNode();
    Helper.SetQOMClass(&Node);
    // The node is bound but closed from here to DemoDatabase(true) further down. The refusals in
    // this part carry text 10490, not the text 7659 given without a node.
    TQClass_Database& Database = DemoDatabase(false);

    // a closed database: refused, and nothing changes
    for (const char* Request :
         {"RequestData=DatabaseActionAddObjectType&ObjectTypeDesc=QVBORE",
          "RequestData=DatabaseActionUpdateDatatype&DatatypeDesc=X", "RequestData=Database_GetDatatypes"})
        EXPECT_EQ(ActionResult(Ask(QString::fromLatin1(Request))), (QPair<QString, QString>{"false", GetText(10490)}))
            << Request;
    EXPECT_FALSE(Node.DatabaseIsOpen());

    // the databases of the application, with the demo database among them
    const QJsonArray Settings = Parsed(Ask(QStringLiteral("RequestData=Databases")))
                                    .value(QStringLiteral("TQClass_DatabaseSettingsList"))
                                    .toArray();
    QStringList Names;
    for (const QJsonValue& Item : Settings) Names << Item.toObject().value(QStringLiteral("DisplayName")).toString();
    EXPECT_TRUE(Names.contains(QStringLiteral("Demo"))) << Names.join(',').toStdString();
    EXPECT_TRUE(Settings.at(0).toObject().contains(QStringLiteral("ConnectionString")));
    // a login in the connection string does not leave in the clear
    TQClass_DatabaseSettings& Own = Database.QDODatabase()->DatabaseSettings();
    const QString Connection = Own.ConnectionString();
    Own.SetConnectionString(Connection + QStringLiteral(";User_Name=site;Password=s3cret"));
    const QString WithLogin = Ask(QStringLiteral("RequestData=Databases"));
    // The original string is put back as soon as the answer is taken, before the checks and before
    // the database is opened below.
    Own.SetConnectionString(Connection);
    EXPECT_FALSE(WithLogin.contains(QStringLiteral("s3cret")));
    // The quote at the end is the one that closes the JSON text, so nothing may follow the mask.
    // The user name stays readable; the value of the password alone is replaced.
    EXPECT_TRUE(WithLogin.contains(QStringLiteral(";User_Name=site;Password=*****\"")));

    // The same request answered nothing in the first test. With a node bound it gives the node's
    // own information, here while the database is still closed.
    EXPECT_EQ(Ask(QStringLiteral("RequestData=StartupInformation")), Node.CollectPluginNodeInfo());

    DemoDatabase(true);
    EXPECT_EQ(ActionResult(Ask(QStringLiteral("RequestData=DatabaseActionAddObjectType&ObjectTypeDesc=QVBORE"))),
              (QPair<QString, QString>{"true", GetText(10403)}));
    EXPECT_EQ(Ask(QStringLiteral("RequestData=Database_GetDatatypes")),
              Database.MeasurementDescription()->DataTypes()->SaveToJSONExportString());
    // a step that raises answers the error's lines, oldest first, one per line, never "Completed"
    EXPECT_EQ(ActionResult(Ask(QStringLiteral("RequestData=DatabaseActionAddObjectType&ObjectTypeDesc=NOSUCHTYPE"))),
              (QPair<QString, QString>{"false", GetTextFmt(1928, {"NOSUCHTYPE"}) + "\r\n" +
                                                    GetTextFmt(2010, {"NOSUCHTYPE"}) + "\r\n"}));
    EXPECT_FALSE(Database.OBJECTTYPE_IsRegistered(QStringLiteral("NOSUCHTYPE")));
}

} // namespace
