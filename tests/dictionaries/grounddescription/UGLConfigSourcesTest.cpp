// The ground-description configurations of the system library's sources: the borehole log's configuration written by
// the generator and loaded by the registry as the program loads it, and the sources it refuses.
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "dictionaries/grounddescription/UGLConfigSources.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_SystemStructures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

// A missing or unreadable file gives an empty array. A caller comparing two files must therefore
// check that one of them is not empty, or two missing files would count as equal.
QByteArray Bytes(const QString& AFileName) {
    QFile File(AFileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class UGLConfigSourcesTest : public SystemLibraryTest {
protected:
    void TearDown() override {
        // The registry was created by the tests through its own slot, so it is freed here, before
        // the base class takes down the library around it.
        SystemLibraryHooks().Run(TSystemLibraryHook::slh_FreeUGLConfigs);
        SystemLibraryTest::TearDown();
    }
};

TEST_F(UGLConfigSourcesTest, TheLibraryHoldsTheBoreholeLogsConfigurationTheSameBytesEachRun) {
    const QString File = SyslibFolder + QStringLiteral("QVBLGD.UGL");
    const QByteArray First = Bytes(File);
    ASSERT_FALSE(First.isEmpty());
    QTemporaryDir Again;
    // A second run into an empty folder. Equal bytes mean that nothing that changes with each run,
    // such as the current time or a newly made identifier, may get into the generated
    // configuration.
    GenerateDefaultSystemLibrary(Again.path());
    EXPECT_EQ(Bytes(Again.filePath(QStringLiteral("QVBLGD.UGL"))), First);

    // This slot creates the registry behind QuarvoUGLConfigs, so it has to run before the pointer
    // is used.
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
    // Gives no result of its own; whether the load worked is seen by looking the descriptor up
    // afterwards.
    QuarvoUGLConfigs->CheckLoadUGL(SyslibFolder, QStringLiteral("QVBLGD"));
    const TQClass_UGL_Conf* Conf = QuarvoUGLConfigs->FindUGL(QStringLiteral("QVBLGD"));
    ASSERT_NE(Conf, nullptr);
    ASSERT_EQ(Conf->StandardCount(), 1);
    const TQClass_UGL_Conf_Standard& Standard = *Conf->Standard(0);
    EXPECT_EQ(Standard.StandardID(), 2);
    EXPECT_EQ(Standard.ClassLanguage(), 5);
    // FindProperty takes the number of the property, unlike Property, which takes the position.
    EXPECT_EQ(Standard.UGL_Conf_Properties()->FindProperty(4)->Name(), QStringLiteral("Consistency"));
    // the made ground links two of the four properties, in the source's order
    const TQClass_UGL_Conf_GroundType* Fill = Standard.UGL_Conf_GroundTypes()->GroundType(1);
    TStringList Links;
    Fill->UGL_Conf_PropertyLinks()->GetPropertyIDList(Links);
    EXPECT_EQ(Fill->Code(), QStringLiteral("FILL"));
    // The numbers come back as texts and in the order of the links, so a reordering would fail
    // here too.
    EXPECT_EQ(Links.ToQStringList(), QStringList({"1", "3"}));
    EXPECT_TRUE(Standard.UGL_Conf_TransStyleSheets()->MainLayerXSL()->Content().startsWith(QStringLiteral("<xsl:stylesheet")));
    TStringList Types;
    Conf->AddDescriptionTypesNames(Types, true);
    // The descriptor in the brackets was not set by the test; the registry gives it to a
    // configuration when it loads the file.
    EXPECT_EQ(Types.ToQStringList(), QStringList({"Soil and rock field description [QVBLGD:$FIELDDESC$]"}));
}

// The borehole log is the library's layer-description type: its layer queries read its ground description, and
// their one variable is the main soil, the property with a dictionary of its own in the library.
TEST_F(UGLConfigSourcesTest, TheBoreholeLogsLayerQueriesReadItsGroundDescriptionByTheMainSoil) {
    CreateSystemStructures();
    LoadSystemLibrary(false);
    // Runs on every way out, also when an ASSERT leaves the test early. The library is freed
    // before the system structures, the reverse of the order in which they were set up.
    const auto Free = qScopeGuard([] {
        FreeSystemLibrary();
        FreeSystemStructures();
    });
    ASSERT_NE(QuarvoObjectTypeDefinitions, nullptr);
    const TQClass_ObjectTypeDefinitions& Definitions = *QuarvoObjectTypeDefinitions;
    EXPECT_TRUE(Definitions.HasLayerQueryObjectTypes());
    EXPECT_EQ(Definitions.GetLayerQueryTableDescriptor(QStringLiteral("KA5LOKAT")), QStringLiteral("QVBLGD"));
    SystemLibraryHooks().Run(TSystemLibraryHook::slh_CreateUGLConfigs);
    QuarvoUGLConfigs->CheckLoadUGL(SyslibFolder, QStringLiteral("QVBLGD"));
    const TQClass_UGL_Conf* Conf = QuarvoUGLConfigs->FindUGL(QStringLiteral("QVBLGD"));
    ASSERT_NE(Conf, nullptr);
    // Finding the dictionary of a field needs the layer table and so the system structures created
    // at the start.
    EXPECT_EQ(Conf->GetDictionaryDescriptor(QStringLiteral("UGL_0002_0001")), QStringLiteral("QGDSOIL"));
    TStringList Variables;
    Conf->GetVUVVarNames(Variables);
    EXPECT_EQ(Variables.Count(), 1) << Variables.ToQStringList().join(QLatin1Char('|')).toStdString();
    TStringList Fields;
    Definitions.GetLayerQueryFields(Fields);
    ASSERT_EQ(Fields.Count(), 1) << Fields.ToQStringList().join(QLatin1Char('|')).toStdString();
    // The entry ends with the field name and a closing bracket; the readable part in front is left
    // open.
    EXPECT_TRUE(Fields[0].endsWith(QStringLiteral("UGL_0002_0001]"))) << Fields[0].toStdString();
    ASSERT_NE(QuarvoDictionaryRegistration, nullptr);
    EXPECT_NE(QuarvoDictionaryRegistration->GetRegistrationItemByDescriptor(QStringLiteral("QGDSOIL")), nullptr);
}

TEST_F(UGLConfigSourcesTest, ASourceThatDescribesNoUsableConfigurationIsRefusedNamingItsFile) {
    // Builds a small valid standard and lets a case replace single parts, so that each source
    // below has one mistake.
    const auto Standard = [](QJsonObject AChange) {
        QJsonObject Standard{{"id", 2}, {"name", "S"},
                             {"properties", QJsonArray{QJsonObject{{"id", 1}, {"names", QJsonObject{{"en", "Soil"}}}}}},
                             {"groundTypes", QJsonArray{QJsonObject{{"id", 1}, {"code", "SOIL"}, {"properties", QJsonArray{1}}}}},
                             {"descriptionTypes", QJsonArray{QJsonObject{{"name", "field"}, {"macro", "$F$"}}}}};
        // Inserting under an existing key replaces the whole value and does not merge: a changed
        // "groundTypes" drops the original list, and "id" 0 takes the place of 2.
        for (auto It = AChange.begin(); It != AChange.end(); ++It) Standard.insert(It.key(), It.value());
        return Standard;
    };
    // In order: a descriptor that leads out of the folder, a link to property 7 where the standard
    // has number 1 alone, an id of 0, which counts as missing, and a description type without a
    // macro.
    const std::pair<QJsonObject, const char*> Cases[] = {
        {QJsonObject{{"descriptor", "../GD"}, {"standards", QJsonArray{Standard({})}}}, "names no plain file"},
        {QJsonObject{{"descriptor", "GD"},
                     {"standards", QJsonArray{Standard({{"groundTypes", QJsonArray{QJsonObject{{"id", 1}, {"properties", QJsonArray{7}}}}}})}}},
         "links the property 7"},
        {QJsonObject{{"descriptor", "GD"}, {"standards", QJsonArray{Standard({{"id", 0}})}}}, "without an id"},
        {QJsonObject{{"descriptor", "GD"},
                     {"standards", QJsonArray{Standard({{"descriptionTypes", QJsonArray{QJsonObject{{"name", "field"}}}}})}}},
         "without name or macro"},
    };
    for (const auto& [Source, Reason] : Cases) {
        QTemporaryDir Sources;
        // The generator is given the folder above and looks for its sources in this subfolder.
        QDir().mkpath(Sources.filePath(QStringLiteral("grounddescription")));
        QFile File(Sources.filePath(QStringLiteral("grounddescription/GD.json")));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QJsonDocument(Source).toJson());
        // Closing writes the buffered text to disk; the generator opens the file itself and would
        // otherwise find it incomplete.
        File.close();
        QTemporaryDir Out;
        try {
            GenerateUGLConfigs(Sources.path(), Out.path());
            ADD_FAILURE() << "no error: " << Reason;
        } catch (const std::exception& E) {
            const QString Message = QString::fromUtf8(E.what());
            // The message must begin with the full path of the source, so that the author of
            // several sources knows which one to correct, and then give the reason.
            EXPECT_TRUE(Message.startsWith(File.fileName()) && Message.contains(QLatin1String(Reason)))
                << Message.toStdString();
        }
        // A refused source leaves no output at all, not even a partly written configuration.
        EXPECT_TRUE(QDir(Out.path()).entryList(QDir::Files).isEmpty()) << Reason;
    }
}

} // namespace
