/*
 * Builds the data that the catalogue tests run on and turns stored objects into text that they can
 * compare. Stored bytes go through a temporary file to the dump reader, and the class list is
 * filtered from those lines. Analysis objects are assembled from definitions made in code, then
 * initialised and given their option value. For the fixture, SetUp makes a fresh configuration
 * global, the helpers append entries to it or to lists passed in, and TearDown withdraws it again.
 * Entries refer to each other by GUID, so a test must use the same GUID text on both sides.
 */
#include "analyses/OstrelCatalogueFixture.h"

#include "support/ClassStreamDump.h"
#include "support/StreamRoundTrip.h"
#include "definitions/DefinitionsTestSupport.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quarvo::test {

QUARVO_CLASS_IMPL(TestGroundMass)

QStringList DumpedLines(const QByteArray& ABytes) {
    // The dump reader takes a path, so the bytes need a real file. The folder and its content
    // disappear when this variable goes out of scope, after the lines have been read.
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("stream.bin"));
    QFile Out(File);
    EXPECT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(ABytes);
    // Closing flushes Qt's write buffer; without it the reader could see a short file.
    Out.close();
    QString Error;
    // the kernel configuration's stream starts with its header, an object's node with the node marker
    QStringList Lines = ClassStreamDump(File, Error);
    // A reader error fails the test but does not stop it, so callers still get whatever lines came
    // back.
    EXPECT_TRUE(Error.isEmpty()) << Error.toStdString();
    for (QString& Line : Lines) Line = Line.trimmed();
    return Lines;
}

// Relies on the lines being trimmed, since leading blanks would defeat the prefix test. Sections
// count from zero, so "node a class=7 b" gives "class=7". Order and duplicates are kept.
QStringList DumpedClasses(const QByteArray& ABytes) {
    QStringList Classes;
    for (const QString& Line : DumpedLines(ABytes))
        if (Line.startsWith(QLatin1String("node"))) Classes << Line.section(u' ', 2, 2);
    return Classes;
}

// Copies the content into a plain ground mass first, so that the stream is written by the
// program's class and not by the test subclass.
QByteArray StoredGroundMass(const TestGroundMass& AMass) {
    auto Stored = CreateRoot<TQClass_OstrelO_GroundMass>();
    Stored->AssignClass(&AMass);
    return StoredBytes(*Stored);
}

namespace {
struct TKernelField {
    const char* Name;
    const char* Type;
    int Length;
    int Decimals;
};
} // namespace

TestAnalysisObject AnalysisObject(const QString& ADescriptor, int AObjectOpt) {
    // The system structures are shared by the whole process: the first call creates them and later
    // calls reuse them. They must exist before the tables below look them up by name.
    if (!QuarvoSystemStructures) CreateSystemStructures();
    DefinitionsBuilder Builder;
    TQClass_ObjectType* Type = Builder.ObjectType(ADescriptor);
    // each table starts with the fields of its system structure
    auto Table = [&](const char* ADescriptor, int AType, quint32 AOptions, const char* ASystem,
                     std::initializer_list<TKernelField> AFields) {
        TQClass_TableStructure* Structure = Builder.Table(Type, QLatin1String(ADescriptor), AType, AOptions);
        // If the name is unknown, the table is left with its own fields only.
        if (const TQClass_TableStructure* System = GetSystemStructure(QLatin1String(ASystem)))
            Structure->GetFieldDefs()->AddCollectionClassItems(System->GetFieldDefs());
        for (const TKernelField& F : AFields)
            DefinitionsBuilder::Field(Structure, QLatin1String(F.Name), F.Type, F.Length, F.Decimals);
    };
    Table("GENKERNL", 1, 1u << 0, "LOCHEAD",
          {{"LONGNAME", "C", 60, 0},
           {"SHORTNAME", "C", 60, 0},
           {"RESOBJNAME", "C", 60, 0},
           {"OBJECTGUID", "C", 38, 0},
           {"PARENTGUID", "C", 38, 0},
           {"ANTYPEGUID", "C", 38, 0},
           {"OBJECTOPT", "N", 3, 0}});
    // Named like the object type itself, because the class data is fetched through this name
    // further down. The temporary Latin-1 bytes live until the call ends.
    Table(ADescriptor.toLatin1().constData(), 37, 1u << 10, "LOCHEADN", {});
    Table("Q1PCAREL", 16, 0, "LOCHEADN", {{"CONSANGUID", "C", 38, 0}, {"ANTYPEGUID", "C", 38, 0}});
    Table("Q1GRWAER", 16, 0, "LOCHEADN",
          {{"MSGTYPE", "C", 20, 0}, {"CATEGORY", "C", 40, 0}, {"MESSAGE", "C", 254, 0}, {"MSGID", "C", 40, 0},
           {"ANGUID", "C", 38, 0}});
    Table("Q1GRSNDR", 10, 0, "SNDREG", {{"PARDESC", "C", 254, 0}});
    Table("Q1GRSNDV", 11, 0, "SNDDATA", {});
    TestAnalysisObject Result;
    // The object works with a raw pointer to the definitions, so the result takes them over before
    // the builder goes. They are declared ahead of the object in the struct and are therefore
    // destroyed after it.
    Result.Definitions = std::move(Builder.Definitions);
    Result.Object = TQClass_QuarvoObject::Empty_Create();
    Result.Object->RUNTIME_Initialisation(Result.Definitions.get(), ADescriptor);
    TQClass_Table* ClassTable = Result.Object->TABLES_TableNeeded(ADescriptor);
    // Stays null when the table is missing or holds class data of another type, so a test should
    // check it before use.
    Result.Execution = ClassTable ? dynamic_cast<TQClass_OstrelO_AnalyseExecute*>(ClassTable->TableClassData()) : nullptr;
    if (Result.Execution) Result.Execution->QObjectClassData_AfterCreate(false);
    // Set after the creation hook, which therefore runs before the requested option is in place.
    Result.Object->GENDATA_SetFieldContentInteger(QStringLiteral("OBJECTOPT"), AObjectOpt, true);
    return Result;
}

void OstrelCatalogueTest::SetUp() {
    QuarvoTest::SetUp();
    Config = CreateRoot<TQClass_Ostrel_Config>();
    SetOstrelConfigRoot(Config.get());
}

void OstrelCatalogueTest::TearDown() {
    // The global pointer does not own the configuration, so it is cleared before the object is
    // destroyed and never dangles.
    SetOstrelConfigRoot(nullptr);
    Config.reset();
}

TQClass_Ostrel_Analyse* OstrelCatalogueTest::AddAnalysis(const QString& AGUID, const QString& AName,
                                                         const QString& ADependOn) {
    auto* Analyse = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
    Analyse->SetGUID(AGUID);
    Analyse->SetName(AName);
    Analyse->SetDependOnAnalysisGUID(ADependOn);
    return Analyse;
}

TQClass_Ostrel_Analyse_Model* OstrelCatalogueTest::AddModel(TQClass_Ostrel_Analyse* AAnalyse, const QString& AGUID,
                                                            const QString& AName) {
    auto* Model = AAnalyse->GetModels()->AddClassToCollection<TQClass_Ostrel_Analyse_Model>();
    Model->SetGUID(AGUID);
    Model->SetModelName(AName);
    Model->SetModelXMLTagName(AName.toLower());
    return Model;
}

TQClass_Ostrel_Analyse_Norm* OstrelCatalogueTest::AddNorm(TQClass_Ostrel_Analyse_Model* AModel, const QString& AGUID,
                                                          const QString& AName, bool ADefault) {
    auto* Norm = AModel->Ostrel_Norms()->AddClassToCollection<TQClass_Ostrel_Analyse_Norm>();
    Norm->SetGUID(AGUID);
    Norm->SetName(AName);
    Norm->SetXMLName(AName.toLower());
    Norm->SetUseAsDefault(ADefault);
    return Norm;
}

TQClass_Ostrel_FoundationType* OstrelCatalogueTest::AddFoundationType(const QString& AClassGUID,
                                                                      const QString& ATypeGUID) {
    TQClass_Ostrel_FoundationClasses* Classes = Config->Ostrel_FoundationClasses();
    // An existing class with this GUID is reused: calls with ("C1", "T1") and ("C1", "T2") give
    // one class with two types. Types are not looked up, so repeating a pair adds a second type.
    auto* Class = dynamic_cast<TQClass_Ostrel_FoundationClass*>(Classes->CollectionClassItemByValue(1, AClassGUID));
    if (!Class) {
        Class = Classes->AddClassToCollection<TQClass_Ostrel_FoundationClass>();
        Class->SetGUID(AClassGUID);
    }
    auto* Type = Class->FoundationTypes()->AddClassToCollection<TQClass_Ostrel_FoundationType>();
    Type->SetGUID(ATypeGUID);
    Type->SetName(QStringLiteral("Type ") + ATypeGUID);
    return Type;
}

// Stores only the GUID and does not check that such a type exists in the configuration.
void OstrelCatalogueTest::NameFoundationType(TQClass_Ostrel_Analyse_Norm* ANorm, const QString& ATypeGUID) {
    ANorm->Foundations()->AddClassToCollection<TQClass_Ostrel_Analyse_FD_Type>()->SetFoundationTypeGUID(ATypeGUID);
}

TQClass_OstrelO_Foundation* OstrelCatalogueTest::AddPreDefinedFoundation(TQClass_Ostrel_FoundationType* AType) {
    auto* Foundation = AType->PreDefinedFoundations()->AddClassToCollection<TQClass_OstrelO_Foundation>();
    // The type's GUID is read at this moment, so it has to be set beforehand, as AddFoundationType
    // does.
    Foundation->SetFoundationTypeGUID(AType->GUID());
    return Foundation;
}

TQClass_InputProperty* OstrelCatalogueTest::AddParameter(const QString& AGUID, const QString& AMacroName) {
    auto* Property = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
    Property->SetPVString(1, AGUID);
    Property->SetMacroName(AMacroName);
    Property->SetPropertyType(TInputPropertyType::iptp_numeric);
    TQClass_InputPropertyNumeric* Numeric = Property->NumericDefinitions();
    // Values are addressed by number: 1 is the unit, 2 the decimals, 3 and 4 the lower and upper
    // limits.
    Numeric->SetPVString(1, QStringLiteral("m"));
    Numeric->SetPVByte(2, 2);
    Numeric->SetPVReal(3, 0);
    Numeric->SetPVReal(4, 1000);
    // The count already includes the new parameter, so the first one gets 1 and the next 2, which
    // keeps them sorted in the order added.
    Property->SortID = Config->InputProperties()->Count();
    return Property;
}

void OstrelCatalogueTest::Refer(TQClass_InputPropertyRefs* ARefs, const QString& AGUID) {
    ARefs->AddClassToCollection<TQClass_InputPropertyRef>()->SetGUID(AGUID);
}

void OstrelCatalogueTest::AddCode(TQClass_Dictionary* ADictionary, const QString& ACode, const QString& ALong) {
    auto* Code = ADictionary->Codes()->AddClassToCollection<TQClass_DictionaryCode>();
    Code->SetCode(ACode);
    Code->SetDefaultLong(ALong);
}

TQClass_OstrelO_Analyse* OstrelCatalogueTest::UserAdds(TQClass_OstrelO_Analyses* AList, const QString& AGUID) {
    auto* Analyse = AList->AddClassToCollection<TQClass_OstrelO_Analyse>();
    Analyse->SetGUID(AGUID);
    // Runs after the GUID is set, so the hook can already tell which analysis was added.
    Analyse->AfterNewUserCollectionItem();
    return Analyse;
}

// Keeps list order, so a comparison checks the sequence as well as the content; an empty list
// gives an empty result.
QStringList OstrelCatalogueTest::GUIDs(const TQClass_OstrelO_Analyses* AList) {
    QStringList Result;
    for (int i = 0; i < AList->Count(); ++i) Result << AList->Analyse(i)->GUID();
    return Result;
}

} // namespace quarvo::test
