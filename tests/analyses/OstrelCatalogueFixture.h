// A small kernel configuration for the tests of the catalogue and of an object's analyses: analysis definitions
// with models and norms, foundation classes with types, a ground mass whose generator switch the test sets, and
// analysis site objects built in memory that hold a real analysis execution as their class data.
#pragma once

#include "analyses/OstrelAnalysesOwner.h"
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "support/QuarvoTest.h"

#include <memory>

namespace quarvo::test {

// A stored object read back into a new instance of its class.
template <class T> std::unique_ptr<T> LoadedFrom(const QByteArray& ABytes) {
    TQuarvoStream Stream;
    Stream.write(ABytes);
    Stream.SetPosition(0);
    auto Back = CreateRoot<T>();
    Back->LoadQuarvoClassFromStream(Stream);
    return Back;
}

// The lines of the independent class-stream reader for the bytes (a stream without header), trimmed.
QStringList DumpedLines(const QByteArray& ABytes);
// The class numbers of the dumped nodes, as "class=N".
QStringList DumpedClasses(const QByteArray& ABytes);

// The ground mass with its generator switch and its rebuilds in the test's hands.
class TestGroundMass : public TQClass_OstrelO_GroundMass {
    QUARVO_CLASS(TestGroundMass, TQClass_OstrelO_GroundMass)
public:
    bool IsGenerator() const override { return Generator; }
    void PrepareProperties() override {
        ++Prepared;
        inherited::PrepareProperties();
    }
    TQClass_OstrelO_Analyses* Analyses() const { return OstrelO_Analyses(); }

    bool Generator = true;
    int Prepared = 0;
};

// A site object of the kernel's analysis type ("Q1GRANLY") or post-processing type ("Q1GRPANL") made from
// definitions built in code: general data with the kernel's option fields, the class-data table of the execution,
// the tables Q1PCAREL and Q1GRWAER and the data-sequence tables. The execution is created as the object manager creates a new one.
struct TestAnalysisObject {
    std::unique_ptr<TQClass_ObjectTypeDefinitions> Definitions;
    std::unique_ptr<TQClass_QuarvoObject> Object;
    TQClass_OstrelO_AnalyseExecute* Execution = nullptr;
};
TestAnalysisObject AnalysisObject(const QString& ADescriptor = QStringLiteral("Q1GRANLY"), int AObjectOpt = 1);

// The stored bytes of the test's ground mass, written as the program's ground mass.
QByteArray StoredGroundMass(const TestGroundMass& AMass);

// The fixture: a new configuration set as the program's global one while a test runs.
class OstrelCatalogueTest : public QuarvoTest {
protected:
    void SetUp() override;
    void TearDown() override;

    TQClass_Ostrel_Analyse* AddAnalysis(const QString& AGUID, const QString& AName,
                                        const QString& ADependOn = QString());
    TQClass_Ostrel_Analyse_Model* AddModel(TQClass_Ostrel_Analyse* AAnalyse, const QString& AGUID,
                                           const QString& AName);
    TQClass_Ostrel_Analyse_Norm* AddNorm(TQClass_Ostrel_Analyse_Model* AModel, const QString& AGUID,
                                         const QString& AName, bool ADefault = false);
    // A foundation type (in a new class unless one is given) and a norm entry that names it.
    TQClass_Ostrel_FoundationType* AddFoundationType(const QString& AClassGUID, const QString& ATypeGUID);
    static void NameFoundationType(TQClass_Ostrel_Analyse_Norm* ANorm, const QString& ATypeGUID);
    // A pre-defined foundation of the type (a generator), with its analyses list.
    TQClass_OstrelO_Foundation* AddPreDefinedFoundation(TQClass_Ostrel_FoundationType* AType);
    // A numeric parameter of the configuration (unit "m", two decimals, 0 to 1000).
    TQClass_InputProperty* AddParameter(const QString& AGUID, const QString& AMacroName);
    static void Refer(TQClass_InputPropertyRefs* ARefs, const QString& AGUID);
    static void AddCode(TQClass_Dictionary* ADictionary, const QString& ACode, const QString& ALong);
    // An analysis added to the list as the user adds it.
    static TQClass_OstrelO_Analyse* UserAdds(TQClass_OstrelO_Analyses* AList, const QString& AGUID);
    static QStringList GUIDs(const TQClass_OstrelO_Analyses* AList);

    std::unique_ptr<TQClass_Ostrel_Config> Config;
};

} // namespace quarvo::test
