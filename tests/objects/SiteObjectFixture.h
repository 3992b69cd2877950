// The object type "TESTBORE" built in code for the site-object tests, and site objects made from it.
//
// General data in two structures that share the field REMARK (GENMAIN is the main one, GENEXTRA also has a
// QUARVOGUID and a DRILLER of its own), layers with components (LAYERS), pipes (PIPES), filters (FILTERS), samples
// (SAMPLES), a data-sequence register (SNDREG) with its values (SNDVALS, with the blob field SNDDATA), layer versions
// 18/19 (LAYTITLE, LAYVERS), pumping tests 22/23 (PUMPREG, PUMPVALS), well versions 26 to 32 (WV26 ... WV32), map
// geometry 34 (GEOMETRY) and one structure with history (GWLEVELS, type 16).
#pragma once

#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <initializer_list>
#include <memory>

namespace quarvo::test {

// Tab_Opt bits of the fixture.
constexpr quint32 OptMain = 1u << 0;
constexpr quint32 OptComponents = 1u << 8;
constexpr quint32 OptHistory = 1u << 9;

struct FixtureField {
    const char* Name;
    const char* Type;
    int Length;
    int Decimals;
};

class SiteObjectFixture {
public:
    static constexpr const char* ObjectType = "TESTBORE";

    // The tables under another descriptor than TESTBORE for a test that needs a type of that name.
    explicit SiteObjectFixture(const QString& AObjectType = QLatin1String(ObjectType)) : FObjectType(AObjectType) {
        if (!QuarvoSystemStructures) CreateSystemStructures();
        TQClass_ObjectType* type = FBuilder.ObjectType(FObjectType);
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Test borehole"));
        Table(type, "GENMAIN", 1, "LOCHEAD", OptMain,
              {{"SHORTNAME", "C", 20, 0},
               {"LONGNAME", "C", 60, 0},
               {"XCOORD", "N", 20, 4},
               {"YCOORD", "N", 20, 4},
               {"ZCOORDB", "N", 20, 4},
               {"ZCOORDE", "N", 20, 4},
               {"ARNUM", "C", 10, 0},
               {"TK25", "C", 10, 0},
               {"REMARK", "C", 40, 0},
               {"QUARVOGUID", "C", 38, 0}})
            ->GetDescription()
            ->SetTab_InvestigationType(QStringLiteral("BRG"));
        Table(type, "GENEXTRA", 1, "LOCHEAD", 0,
              {{"REMARK", "C", 40, 0}, {"QUARVOGUID", "C", 38, 0}, {"DRILLER", "C", 20, 0}});
        Table(type, "LAYERS", 2, "LOCDEPTN", OptComponents, {{"PETRO", "C", 40, 0}});
        Table(type, "PIPES", 6, "ASBRTOUR", 0, {});
        Table(type, "FILTERS", 8, "ASBFILTR", 0, {})->GetDescription()->SetTab_InvestigationType(QStringLiteral("FIL"));
        Table(type, "SAMPLES", 9, "LOCPRBS", 0, {{"SMPKIND", "C", 10, 0}})
            ->GetDescription()
            ->SetTab_InvestigationType(QStringLiteral("PRB"));
        Table(type, "SNDREG", 10, "SNDREG", OptMain, {});
        Table(type, "SNDVALS", 11, "SNDDATA", 0, {{"SNDDATA", "C", 250, 0}, {"QC", "N", 20, 4}});
        Table(type, "LAYTITLE", 18, "LOCSVZN", 0, {});
        Table(type, "LAYVERS", 19, "LOCDEPNV", OptComponents, {});
        Table(type, "PUMPREG", 22, "LOCHNM", 0, {});
        Table(type, "PUMPVALS", 23, "LOCHNM", 0, {});
        const char* versions[][2] = {{"WV26", "ASBVTI"}, {"WV27", "ASBVBL"}, {"WV28", "ASBVVF"}, {"WV29", "ASBVRT"},
                                     {"WV30", "ASBVSE"}, {"WV31", "ASBVFI"}, {"WV32", "ASBVSP"}};
        for (int i = 0; i < 7; ++i) Table(type, versions[i][0], 26 + i, versions[i][1], 0, {});
        Table(type, "GEOMETRY", 34, "VYRAGEOM", 0, {});
        Table(type, "GWLEVELS", 16, "LOCHEADN", OptHistory, {{"GWDATE", "D", 8, 0}, {"GWDEPTH", "N", 20, 4}});
        // as the definitions of an opened database have them
        FBuilder.Definitions->AddRuntimeObjectTypeVars();
    }

    TQClass_ObjectTypeDefinitions& Definitions() const { return *FBuilder.Definitions; }

    // A site object of the fixture type without parent, initialised for the project and object.
    std::unique_ptr<TQClass_QuarvoObject> NewObject(const QString& AProjectID = QStringLiteral("P00001"),
                                                    quint32 AObjectID = 7) const {
        auto object = TQClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(AProjectID, AObjectID, &Definitions(), FObjectType);
        return object;
    }

    // A new record of the table with the values by field name.
    static TQClass_Record* AddRecord(TQClass_Table* ATable,
                                     std::initializer_list<std::pair<const char*, QString>> AValues) {
        TQClass_Record* record = ATable->TableData()->AppendRecord();
        for (const auto& [name, value] : AValues) record->SetValue(ATable->FindFieldIndex(QLatin1String(name)), value);
        return record;
    }

    // A sounding type of the object's type whose sequences are named ASndName, with its value field in AUnit, in the
    // holder the object reads (the system's when set); the register gets the field TYPEGUID that keeps each
    // sequence's type.
    static TQClass_DataSequenceType* AddSequenceType(TQClass_QuarvoObject& AObject, const QString& AGUID,
                                                     const QString& ASndName, const QString& AUnit) {
        AObject.TakeOwnObjectTypeDefinitions();
        DefinitionsBuilder::Field(AObject.TABLES_FindDataStructure(10), QStringLiteral("TYPEGUID"), "C", 38, 0);
        TQClass_DataSequenceTypesHolder* holder = AObject.DATASEQ_TypesHolder();
        if (!holder) return nullptr;
        auto* type = holder->DataSequenceTypesCPT()->AddClassToCollection<TQClass_DataSequenceType>();
        type->SetDSTypeGUID(AGUID);
        type->DataSequenceNameObjs()->AddClassToCollection<TQClass_DataSequenceNameObj>()->SetSNDName(ASndName);
        type->FieldDef()->SetField_Unit(AUnit);
        return type;
    }

    // The class-data table of the dynamic measurement data (type 37, "Q1GRDYDA") added to the type in the object's
    // own definitions (an object keeps a copy of the definitions it was made from).
    static void AddDynamicMeasurementTable(TQClass_QuarvoObject& AObject) {
        constexpr quint32 OptClassData = 1u << 10;
        const QString descriptor = QStringLiteral("Q1GRDYDA");
        AObject.TakeOwnObjectTypeDefinitions();
        TQClass_ObjectTypeDefinitions* definitions = AObject.QuarvoObjectDefinitions();
        TQClass_TableStructure* structure = definitions->AddCoreTableStructure(descriptor);
        structure->GetDescription()->SetTab_Type(37);
        structure->GetDescription()->SetTab_Opt(OptClassData);
        if (const TQClass_TableStructure* system = GetSystemStructure(QStringLiteral("LOCHEADN")))
            structure->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
        definitions->FindObjectType(QLatin1String(ObjectType), false)->AddCoreTableDescriptor(descriptor);
    }

private:
    TQClass_TableStructure* Table(TQClass_ObjectType* AType, const char* ADescriptor, int ATableType,
                                  const char* ASystem, quint32 AOptions, std::initializer_list<FixtureField> AFields) {
        TQClass_TableStructure* structure = FBuilder.Table(AType, QLatin1String(ADescriptor), ATableType, AOptions);
        if (const TQClass_TableStructure* system = GetSystemStructure(QLatin1String(ASystem)))
            structure->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
        for (const FixtureField& field : AFields)
            DefinitionsBuilder::Field(structure, QLatin1String(field.Name), field.Type, field.Length, field.Decimals);
        return structure;
    }

    QString FObjectType;
    DefinitionsBuilder FBuilder;
};

} // namespace quarvo::test
