/*
 * Writes a measurement description built in memory into the system tables, loads it back and
 * compares both sides as lists of text lines. The fixture creates five tables; a test then fills
 * the source, writes it and, where the complex data type matters, adds the relation rows before
 * the load. Further tests cover deletes and updates, the database version and rows without their
 * key. The last two build a database object in memory and check the list of investigation types
 * offered for an object type.
 */
#include "DatabaseObjectTestSupport.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectType.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/ScopedValue.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_TableDescription.h"

#include <gtest/gtest.h>

using namespace quarvo;
using namespace quarvo::test;

namespace {

void SetName(TQClass_LocalizeStrings& ANames, const QString& AName) {
    ANames.SetString(TResourceLanguage::gstr_automatic, AName);
}

// The new type stays in ATypes; the pointer is returned so that the caller can hang parameter
// groups on it. The same collection class serves the root types and the members of a data-type
// group.
TQClass_MeasurementDataType* AddDataType(TQClass_MeasurementDataTypes& ATypes, const QString& ADescriptor,
                                         const QString& AName, quint32 AOptions) {
    auto* type = ATypes.AddClassToCollection<TQClass_MeasurementDataType>();
    type->SetDescriptor(ADescriptor);
    SetName(*type->DisplayName_LocalizeStrings(), AName);
    type->SetOptions(AOptions);
    return type;
}

TQClass_MeasurementParameterGroup* AddGroup(TQClass_MeasurementDataType& AType, const QString& ADescriptor,
                                            const QString& AName, quint32 AOptions) {
    auto* group = AType.MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
    group->SetDescriptor(ADescriptor);
    SetName(*group->DisplayName_LocalizeStrings(), AName);
    group->SetMeasurementGroupOptions(AOptions);
    return group;
}

void AddParameter(TQClass_MeasurementParameterGroup& AGroup, const QString& AName, const QString& AType, int ALen,
                  int ADec, quint32 AParamID) {
    TQClass_FieldDef* field = AGroup.ParamDefs()->AddField(AName, AType, ALen, ADec);
    field->SetField_Long(AName + QStringLiteral(" value"));
    // The parameter is tied to its group by descriptor, so the group must have its descriptor
    // before parameters are added; AddGroup sees to that.
    field->SetField_Grp(AGroup.Descriptor());
    // The position counts within the group, read after the field was added: PH is 1 and COLOUR 2
    // in the first group, while TEMP starts at 1 again in the second.
    field->SetField_Cnt(quint16(AGroup.ParamDefs()->Count()));
    // The parameter ID is independent of the position. It goes into the row's descriptor in
    // MESSTRS, so it has to be unique within the data type, across its groups.
    field->SetParam_ID(AParamID);
}

// Every stored value of a data type and what it holds, one line each, sub data types indented.
void Describe(const TQClass_MeasurementDataType& AType, const QString& AIndent, QStringList& ALines) {
    ALines << AIndent + QStringLiteral("type %1 '%2' %3")
                            .arg(AType.Descriptor(), AType.DisplayNameCLDefault())
                            .arg(AType.Options());
    const TQClass_MeasurementParameterGroups& groups = *AType.MeasurementParameterGroups();
    for (int g = 0; g < groups.Count(); ++g) {
        const TQClass_MeasurementParameterGroup& group = *groups.Group(g);
        ALines << AIndent + QStringLiteral(" group %1 '%2' %3")
                                .arg(group.Descriptor(), group.DisplayNameCLDefault())
                                .arg(group.MeasurementGroupOptions());
        for (int p = 0; p < group.ParamDefs()->Count(); ++p) {
            const TQClass_FieldDef& field = *group.ParamDefs()->FieldDef(p);
            // The field is turned into the data record used for the database, so the comparison
            // covers thirteen column values, 0 to 12, as text. The parameter ID is added to the
            // line separately.
            TQDO_DF_DataRecord record;
            field.GetDFRecord(AType.Descriptor(), record);
            QStringList values;
            for (int c = 0; c <= 12; ++c) values << record.GetStringValue(c);
            ALines << AIndent + QStringLiteral("  param ") + values.join(QLatin1Char('|')) +
                          QStringLiteral(" id ") + QString::number(field.Param_ID());
        }
    }
    const TQClass_MeasurementDataTypeGroups& typeGroups = *AType.MeasurementDataTypeGroups();
    for (int g = 0; g < typeGroups.Count(); ++g) {
        const TQClass_MeasurementDataTypeGroup& group = *typeGroups.Group(g);
        // The GUID is part of the line, so a loaded group matches the source only if its GUID came
        // back unchanged.
        ALines << AIndent + QStringLiteral(" subgroup %1 '%2'").arg(group.GUID(), group.Name());
        // Recursion handles any depth; two more spaces of indent for each level make a type found
        // at the wrong level show up as a difference.
        for (int t = 0; t < group.MeasurementDataTypes()->Count(); ++t)
            Describe(*group.MeasurementDataTypes()->DataType(t), AIndent + QStringLiteral("  "), ALines);
    }
}

// Investigation types come first, then the root data types with what they contain. The order
// within the collections is kept, so a load in another order is also a difference.
QStringList Describe(const TQClass_MeasurementDescription& ADescription) {
    QStringList lines;
    const TQClass_MeasurementInvTypes& invTypes = *ADescription.InvTypes();
    for (int i = 0; i < invTypes.Count(); ++i) {
        const TQClass_MeasurementInvType& type = *invTypes.InvType(i);
        // The data types of an investigation type are a list of descriptors, joined with commas to
        // keep the entry on one line.
        lines << QStringLiteral("inv %1 '%2' %3 [%4]")
                     .arg(type.Descriptor(), type.DisplayNameCLDefault())
                     .arg(type.Options())
                     .arg(type.DataTypes()->Text().trimmed().replace(QLatin1Char('\n'), QLatin1Char(',')));
    }
    for (int t = 0; t < ADescription.DataTypes()->Count(); ++t)
        Describe(*ADescription.DataTypes()->DataType(t), QString(), lines);
    return lines;
}

// A database object with the five measurement system tables created and recorded.
class MeasurementSystemTablesTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        // DATRELAT is left out here: the tests with a complex data type create it through
        // AddRelations, and another one checks the load without it.
        for (const char* table : {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP", "MESSTRS"})
            Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QLatin1String(table),
                                                 TDDLAction::tddl_CheckOrCreate, {}, QString());
        // The source is separate from the database's own description. It stays as the expected
        // side while the load works on the other.
        Source = CreateRoot<TQClass_MeasurementDescription>();
    }

    // Two investigation types; a data type with two groups and three parameters; a complex data type whose
    // data-type group holds a sub data type.
    void FillSource() {
        auto* borehole = Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        borehole->SetDescriptor(QStringLiteral("BOH"));
        borehole->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Borehole"));
        borehole->SetOptions(1);
        // Data types are named by descriptor alone, so they can be listed before the types
        // themselves are created below.
        borehole->DataTypes()->AddString(QStringLiteral("WAT"));
        borehole->DataTypes()->AddString(QStringLiteral("CPX"));
        auto* sample = Source->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
        sample->SetDescriptor(QStringLiteral("PRB"));
        sample->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Sample"));
        sample->SetOptions(3);
        sample->DataTypes()->AddString(QStringLiteral("SUB"));

        // In the order of their descriptors, as the load reads them.
        TQClass_MeasurementDataType* complex =
            AddDataType(*Source->DataTypes(), QStringLiteral("CPX"), QStringLiteral("Layers"), 0);
        AddParameter(*AddGroup(*complex, QStringLiteral("G01"), QStringLiteral("Head"), 1), QStringLiteral("DEPTH"),
                     QStringLiteral("N"), 8, 2, 1);
        auto* group = complex->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
        // A fixed GUID, because AddRelations writes the same one into the relation row and the
        // comparison prints it.
        group->SetGUID(QStringLiteral("{6B1D4C1E-2F35-4B8E-9E44-0D5C8A0F7A11}"));
        group->SetName(QStringLiteral("Layer data"));
        // SUB goes into the group's collection and not into the root collection; after a load it
        // has to be found in the same place.
        TQClass_MeasurementDataType* sub =
            AddDataType(*group->MeasurementDataTypes(), QStringLiteral("SUB"), QStringLiteral("Layer"), 0);
        AddParameter(*AddGroup(*sub, QStringLiteral("G01"), QStringLiteral("Values"), 1), QStringLiteral("SOIL"),
                     QStringLiteral("C"), 40, 0, 3);

        TQClass_MeasurementDataType* water = AddDataType(*Source->DataTypes(), QStringLiteral("WAT"),
                                                         QStringLiteral("Water analysis"), 4);
        TQClass_MeasurementParameterGroup* main = AddGroup(*water, QStringLiteral("G01"), QStringLiteral("Main"), 1);
        AddParameter(*main, QStringLiteral("PH"), QStringLiteral("N"), 8, 2, 1);
        AddParameter(*main, QStringLiteral("COLOUR"), QStringLiteral("C"), 20, 0, 2);
        TQClass_MeasurementParameterGroup* extra = AddGroup(*water, QStringLiteral("G02"), QStringLiteral("Extra"), 0);
        // The ID 17 leaves a gap after 1 and 2, which shows that the stored descriptor follows the
        // ID and not a running count.
        AddParameter(*extra, QStringLiteral("TEMP"), QStringLiteral("N"), 6, 1, 17);
    }

    // The four writers with tecmd_insert: every data type of the complex, then the investigation types.
    void WriteSource() {
        // The writers for data types take one type at a time, so the members of the groups are
        // gathered too. One level of groups is walked, which is as deep as FillSource nests.
        QList<const TQClass_MeasurementDataType*> types;
        for (int t = 0; t < Source->DataTypes()->Count(); ++t) {
            const TQClass_MeasurementDataType* type = Source->DataTypes()->DataType(t);
            types << type;
            for (int g = 0; g < type->MeasurementDataTypeGroups()->Count(); ++g) {
                const TQClass_MeasurementDataTypes& subs =
                    *type->MeasurementDataTypeGroups()->Group(g)->MeasurementDataTypes();
                for (int s = 0; s < subs.Count(); ++s) types << subs.DataType(s);
            }
        }
        // MEASUREMENTS_INVTYPESTABS receives no description and works from the database's own one,
        // so the source has to be assigned before it runs.
        Database->MeasurementDescription()->AssignClass(Source.get());
        for (const TQClass_MeasurementDataType* type : types) {
            Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_insert, *type);
            Database->MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_insert, *type);
            Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *type);
        }
        // Called once after the loop, since it covers the investigation types as a whole and not
        // one data type.
        Database->MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_insert, QString());
    }

    void AddRelations() {
        Database->STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("DATRELAT"),
                                             TDDLAction::tddl_CheckOrCreate, {}, QString());
        // Recorded by the load, as a database that another program extended.
        Database->DatabaseStructures()->DeleteTableStructure(QStringLiteral("DATRELAT"));
        const QString insert = QStringLiteral("INSERT INTO ") + Table(QStringLiteral("QUARVO_SYS_DATRELAT")) +
                               QStringLiteral(" (RELATIONID, PARENTID, SORTID, RELAT_TYP, RELAT_NAME, DAT_TYPE, "
                                              "QUARVOGUID) VALUES ");
        // Three rows form the tree: the root (1) with parent 0, the group (2) under it and the sub
        // data type (3) under the group. RELAT_TYP is 1, 2 and 3 for these kinds, and each row
        // names CPX as the complex it belongs to.
        Db->QDO_ExecDirect(insert + QStringLiteral("(1, 0, 1, 1, 'CPX', 'CPX', NULL)"));
        Db->QDO_ExecDirect(insert + QStringLiteral(
                                        "(2, 1, 1, 2, 'Layer data', 'CPX', '{6B1D4C1E-2F35-4B8E-9E44-0D5C8A0F7A11}')"));
        Db->QDO_ExecDirect(insert + QStringLiteral("(3, 2, 1, 3, 'SUB', 'CPX', NULL)"));
    }

    // The caller names the sort columns because a query without ORDER BY promises no row order,
    // and the results are compared as lists.
    QStringList Values(const char* AField, const char* ATable, const char* AOrder) {
        return Column(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                          .arg(QLatin1String(AField), Table(QStringLiteral("QUARVO_SYS_") + QLatin1String(ATable)),
                               QLatin1String(AOrder)));
    }

    std::unique_ptr<TQClass_MeasurementDescription> Source;
};

// The full round trip: after writing, the relation rows are added and the load must rebuild the
// same description, with SUB inside its group.
TEST_P(MeasurementSystemTablesTest, WrittenDescriptionLoadsIdenticalWithItsComplexDataType) {
    FillSource();
    WriteSource();
    AddRelations();
    // The table descriptor is the data type followed by TAB01. Both groups of WAT carry the same
    // one, so they share a table.
    EXPECT_EQ(Values("TAB_DESC", "STFGRP", "DAT_TYPE, GRP_CNT"),
              QStringList({"CPXTAB01", "SUBTAB01", "WATTAB01", "WATTAB01"}));
    // Groups are numbered within their data type: the final 1 and 2 are the two groups of WAT.
    EXPECT_EQ(Values("GRP_CNT", "STFGRP", "DAT_TYPE, GRP_CNT"), QStringList({"1", "1", "1", "2"}));
    // Descriptor plus parameter ID, padded to five digits: WAT with 17 gives WAT00017, and SUB
    // with 3 gives SUB00003.
    EXPECT_EQ(Values("TAB_DESC", "MESSTRS", "TAB_DESC"),
              QStringList({"CPX00001", "SUB00003", "WAT00001", "WAT00002", "WAT00017"}));

    Database->MEASUREMENTS_LoadSystemData();
    EXPECT_EQ(Describe(*Database->MeasurementDescription()), Describe(*Source));
    // AddRelations removed the table from the recorded structures, so its presence here is the
    // work of the load.
    EXPECT_TRUE(Database->DatabaseStructures()->HasTable(QStringLiteral("DATRELAT")));
}

TEST_P(MeasurementSystemTablesTest, WithoutTheRelationTableNoComplexDataTypeIsBuilt) {
    FillSource();
    WriteSource();
    Database->MEASUREMENTS_LoadSystemData();
    const TQClass_MeasurementDescription& loaded = *Database->MeasurementDescription();
    // CPX, SUB and WAT. Without relation rows nothing says that SUB belongs to CPX, so it is
    // loaded as a root type.
    ASSERT_EQ(loaded.DataTypes()->Count(), 3);
    EXPECT_EQ(loaded.DATATYPE_ROOT_FindDataType(QStringLiteral("CPX"))->MeasurementDataTypeGroups()->Count(), 0);
    EXPECT_NE(loaded.DATATYPE_ROOT_FindDataType(QStringLiteral("SUB")), nullptr);
    // The load must not create or record the missing table by itself.
    EXPECT_FALSE(Database->DatabaseStructures()->HasTable(QStringLiteral("DATRELAT")));
}

TEST_P(MeasurementSystemTablesTest, WritersKeepOtherDataTypesAndDropWhatTheDescriptionLost) {
    FillSource();
    WriteSource();

    // Investigation types: one the description lost goes with a delete of any data type.
    Database->MeasurementDescription()->InvTypes()->FreeCollectionItem(
        Database->MeasurementDescription()->InvTypes()->FindInvType(QStringLiteral("PRB")));
    // The argument names SUB, yet the rows of PRB go, because PRB is no longer in the database's
    // description. BOH and its two data types stay.
    Database->MEASUREMENTS_INVTYPESTABS(TExeCmdAction::tecmd_delete, QStringLiteral("SUB"));
    EXPECT_EQ(Values("INV_TYPE", "INVTYPES", "INV_TYPE"), QStringList({"BOH"}));
    EXPECT_EQ(Values("DAT_TYPE", "INVTABS", "DAT_TYPE"), QStringList({"CPX", "WAT"}));

    // Parameters: a descriptor with a LIKE wildcard matches itself only.
    auto ab1 = CreateRoot<TQClass_MeasurementDataTypes>();
    // In a LIKE pattern the underscore stands for any one character, so a search for A_1 would
    // also find the rows of AB1. The two descriptors are chosen to collide in exactly that way.
    TQClass_MeasurementDataType* plain = AddDataType(*ab1, QStringLiteral("AB1"), QStringLiteral("Plain"), 0);
    AddParameter(*AddGroup(*plain, QStringLiteral("G01"), QStringLiteral("Main"), 1), QStringLiteral("X"),
                 QStringLiteral("N"), 8, 2, 1);
    TQClass_MeasurementDataType* wild = AddDataType(*ab1, QStringLiteral("A_1"), QStringLiteral("Wild"), 0);
    AddParameter(*AddGroup(*wild, QStringLiteral("G01"), QStringLiteral("Main"), 1), QStringLiteral("Y"),
                 QStringLiteral("N"), 8, 2, 1);
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *plain);
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *wild);
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_delete, *wild);
    // The row of A_1 is gone and AB100001 is still there, next to the five rows from WriteSource.
    EXPECT_EQ(Values("TAB_DESC", "MESSTRS", "TAB_DESC"),
              QStringList({"AB100001", "CPX00001", "SUB00003", "WAT00001", "WAT00002", "WAT00017"}));

    // Groups: an update of a data type without groups leaves it none; its row is deleted with tecmd_delete.
    TQClass_MeasurementDataType& water = *Source->DATATYPE_ROOT_FindDataType(QStringLiteral("WAT"));
    // Emptied in the source object, which is passed to the writer directly, so the database's
    // description plays no part in this step.
    water.MeasurementParameterGroups()->FreeAll();
    Database->MEASUREMENTS_STFGRP(TExeCmdAction::tecmd_update, water);
    EXPECT_EQ(Values("DAT_TYPE", "STFGRP", "DAT_TYPE"), QStringList({"CPX", "SUB"}));
    // The group writer leaves DATTYPES alone; the row of the data type itself needs this separate
    // delete.
    Database->MEASUREMENTS_DATTYPES(TExeCmdAction::tecmd_delete, water);
    EXPECT_EQ(Values("DAT_TYPE", "DATTYPES", "DAT_TYPE"), QStringList({"CPX", "SUB"}));
}

TEST_P(MeasurementSystemTablesTest, ATimeStampParameterRaisesTheDatabaseVersionToFour) {
    // The version is kept in SYS_SYSINFO, so that table has to be initialised before a writer can
    // raise it.
    Database->SYSINFO_Initialize();
    auto types = CreateRoot<TQClass_MeasurementDataTypes>();
    TQClass_MeasurementDataType* plain = AddDataType(*types, QStringLiteral("PLN"), QStringLiteral("Plain"), 0);
    AddParameter(*AddGroup(*plain, QStringLiteral("G01"), QStringLiteral("Main"), 1), QStringLiteral("X"),
                 QStringLiteral("N"), 8, 2, 1);
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *plain);
    // A plain numeric parameter leaves the version at 1, so the rise below can be put down to the
    // type S.
    EXPECT_EQ(Database->CheckedDBVersion(), 1);
    TQClass_MeasurementDataType* timed = AddDataType(*types, QStringLiteral("TIM"), QStringLiteral("Timed"), 0);
    AddParameter(*AddGroup(*timed, QStringLiteral("G01"), QStringLiteral("Main"), 1), QStringLiteral("READ_AT"),
                 QStringLiteral("S"), 19, 0, 1);
    Database->MEASUREMENTS_MESSTRS(TExeCmdAction::tecmd_insert, *timed);
    // Read from the table and not from the database object, which shows that the new version was
    // stored. The row with INFO_TYPE 1 holds it.
    EXPECT_EQ(Column(QStringLiteral("SELECT INFO_VAL FROM ") + Table(QStringLiteral("QUARVO_SYS_SYSINFO")) +
                     QStringLiteral(" WHERE INFO_TYPE = 1")),
              QStringList({"4"}));
}

TEST_P(MeasurementSystemTablesTest, AReferenceRowWithoutItsKeyStopsTheLoad) {
    // Each row belongs to the table at the same index in the list below. Owner is the name the
    // error must carry and is null for the rows that are complete.
    const struct {
        const char* Statement;
        const char* Owner;
    } cases[] = {
        {"INSERT INTO %1 (INV_TYPE, INV_NAME, INV_OPT) VALUES ('BOH', 'Borehole', 1)", nullptr},
        {"INSERT INTO %1 (INV_TYPE, DAT_TYPE) VALUES ('BOH', NULL)", "BOH"},
        {"INSERT INTO %1 (DAT_TYPE, DAT_NAME, DAT_OPT) VALUES ('WAT', 'Water', 0)", nullptr},
        {"INSERT INTO %1 (DAT_TYPE, FIELD_GRP, GRP_NAME, GRP_CNT, GRP_OPT, TAB_DESC) VALUES "
         "('WAT', NULL, 'Main', 1, 0, 'WATTAB01')",
         "WAT"},
    };
    const char* tables[] = {"INVTYPES", "INVTABS", "DATTYPES", "STFGRP"};
    // Each faulty row alone: first the investigation type's, then (with that one repaired) the data type's.
    for (int c : {1, 3}) {
        SCOPED_TRACE(c);
        // Emptied on each pass, otherwise the rows of the first pass would still be there and stop
        // the second load for the wrong reason.
        for (const char* table : tables)
            Db->QDO_ExecDirect(QStringLiteral("DELETE FROM ") + Table(QStringLiteral("QUARVO_SYS_") + QLatin1String(table)));
        for (int i = 0; i <= c; ++i)
            Db->QDO_ExecDirect(QString::fromLatin1(cases[i].Statement)
                                   .arg(Table(QStringLiteral("QUARVO_SYS_") + QLatin1String(tables[i]))));
        // In the second pass row 1 is inserted with its NULL again. It is filled in before the
        // load, because it would otherwise raise the error for BOH before the group of WAT is
        // reached.
        if (c == 3)
            Db->QDO_ExecDirect(QStringLiteral("UPDATE ") + Table(QStringLiteral("QUARVO_SYS_INVTABS")) +
                               QStringLiteral(" SET DAT_TYPE = 'WAT'"));
        try {
            Database->MEASUREMENTS_LoadSystemData();
            // Reached when no exception came. The failure is recorded without ending the test, so
            // the other case still runs.
            ADD_FAILURE() << "a reference row without its key must stop the load";
        } catch (const EQuarvoError& E) {
            EXPECT_EQ(E.ErrorCategorie(), TQuarvoErrorCategorie::EC_DataStructureError);
            // The first error names the owner, BOH in the first pass and WAT in the second; the
            // last line is the general message that the load adds.
            EXPECT_EQ(E.Errors().Strings(0), GetTextFmt(1886, {QLatin1String(cases[c].Owner)}));
            EXPECT_EQ(LastLine(E), GetText(6864));
        }
    }
}

QUARVO_INSTANTIATE_DATABASES(MeasurementSystemTablesTest);

// Four tables of one object type name three investigation types, PRB twice. Neither the repetition
// nor a type without a name may produce an entry.
TEST(MeasurementEditorInvestigationTypes, OneEntryPerNamedTypeOfTheObjectTypeInDescriptorOrder) {
    auto database = CreateRoot<TQClass_Database>();
    TQClass_ObjectTypeDefinitions& definitions = *database->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BORE"));
    for (const char* invType : {"PRB", "XYZ", "BOH", "PRB"}) {
        // The running count makes the names unique: BOREPRB0, BOREXYZ1, BOREBOH2 and BOREPRB3. It
        // grows because each table is added to the type at the end of the pass.
        const QString table = QStringLiteral("BORE") + QLatin1String(invType) + QString::number(type->CoreTableNames()->Count());
        definitions.AddCoreTableStructure(table)->GetDescription()->SetTab_InvestigationType(QLatin1String(invType));
        type->AddCoreTableDescriptor(table);
    }
    TQClass_MeasurementInvTypes& invTypes = *database->MeasurementDescription()->InvTypes();
    // XYZ has a table but an empty name. The options 1 and 3 of the other two come back as the
    // register type of their entries.
    for (const auto& [descriptor, name, options] :
         {std::tuple{"BOH", "Borehole", 1u}, std::tuple{"PRB", "Sample", 3u}, std::tuple{"XYZ", "", 2u}}) {
        auto* invType = invTypes.AddClassToCollection<TQClass_MeasurementInvType>();
        invType->SetDescriptor(QLatin1String(descriptor));
        invType->SetLegacyDisplayName(QLatin1String(name));
        invType->SetOptions(options);
    }

    auto entries = CreateRoot<TQClass_MESEditInvTypes>();
    database->MEASUREMENTS_GetInvTypes(QStringLiteral("BORE"), *entries);
    QStringList lines;
    for (int i = 0; i < entries->Count(); ++i)
        lines << entries->Entry(i)->InvTypeDesc() + QLatin1Char('/') + entries->Entry(i)->InvTypeName() +
                     QLatin1Char('/') + QString::number(int(entries->Entry(i)->InvTypeRegType()));
    // PRB appears once in spite of its two tables, XYZ is missing, and BOH leads although its
    // table was added after that of PRB.
    EXPECT_EQ(lines, QStringList({"BOH/Borehole/1", "PRB/Sample/3"}));
}

// A sample-register type has one more entry for each named code type of the dictionary of the sample table's first
// primary sign field; without that dictionary it keeps its one entry.
TEST(MeasurementEditorInvestigationTypes, ASampleTypeHasAnEntryPerNamedCodeTypeOfTheSampleDictionary) {
    auto database = CreateRoot<TQClass_Database>();
    TQClass_ObjectTypeDefinitions& definitions = *database->ObjectTypeDefinitions();
    auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
    type->SetDescriptor(QStringLiteral("BORE"));
    definitions.AddCoreTableStructure(QStringLiteral("BOREPRB"))
        ->GetDescription()
        ->SetTab_InvestigationType(QStringLiteral("PRB"));
    type->AddCoreTableDescriptor(QStringLiteral("BOREPRB"));
    TQClass_TableStructure* samples = definitions.AddCoreTableStructure(QStringLiteral("BORESMP"));
    samples->GetDescription()->SetTab_Type(9);
    TQClass_FieldDefs& fields = *samples->GetFieldDefs();
    // The first field of the table has no primary sign and no dictionary, so the search has to
    // pass it by and reach SMPKIND.
    fields.AddTextFieldDef(QStringLiteral("SMPNAME"), 20, QString());
    TQClass_FieldDef* sign = fields.AddTextFieldDef(QStringLiteral("SMPKIND"), 10, QString());
    // The field refers to its dictionary by descriptor, which is looked up among the loaded
    // dictionaries at the time of the call.
    sign->SetField_Dic(QStringLiteral("SMPKINDS"));
    sign->SetOptionBit(2, true); // primary sign
    type->AddCoreTableDescriptor(QStringLiteral("BORESMP"));
    auto* invType = database->MeasurementDescription()->InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
    invType->SetDescriptor(QStringLiteral("PRB"));
    invType->SetLegacyDisplayName(QStringLiteral("Sample"));
    invType->SetOptions(3);

    auto registration = CreateRoot<TQClass_DictionaryRegistration>();
    // Puts the test's registration in the global for the length of the test. It is declared after
    // the registration, so on leaving the test the global is restored before the registration is
    // destroyed.
    const ScopedValue<TQClass_DictionaryRegistration*> installed(QuarvoDictionaryRegistration, registration.get());
    // Each call fills a new list, so the same query can be compared before and after the
    // dictionary is loaded. The last two parts of a line are the sample type's name and number.
    auto entries = [&] {
        auto list = CreateRoot<TQClass_MESEditInvTypes>();
        database->MEASUREMENTS_GetInvTypes(QStringLiteral("BORE"), *list);
        QStringList lines;
        for (int i = 0; i < list->Count(); ++i)
            lines << list->Entry(i)->InvTypeDesc() + QLatin1Char('/') + list->Entry(i)->InvTypeName() +
                         QLatin1Char('/') + QString::number(int(list->Entry(i)->InvTypeRegType())) + QLatin1Char('/') +
                         list->Entry(i)->SampleTypeName() + QLatin1Char('/') +
                         QString::number(list->Entry(i)->SampleTypeNumber());
        return lines;
    };
    // Without the dictionary there is the plain entry alone, its sample type name empty and its
    // number 0.
    EXPECT_EQ(entries(), QStringList({"PRB/Sample/3//0"}));

    auto dictionary = CreateRoot<TQClass_Dictionary>();
    dictionary->Description()->SetDescriptor(QStringLiteral("SMPKINDS"));
    // Core and Disturbed are expected to come through. The code 21 is dropped although it has a
    // name, and the code 5 because it has none.
    for (const auto& [id, name] :
         {std::pair{1u, "Core"}, std::pair{3u, "Disturbed"}, std::pair{21u, "Too far"}, std::pair{5u, ""}}) {
        auto* param = dictionary->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
        param->SetTypeID(id);
        param->SetTypeName(QLatin1String(name));
    }
    // Ownership moves to the registration, so the local pointer must not be used after this line.
    registration->AddLoadedDictionary(std::move(dictionary));
    // The plain entry stays first and the named codes follow it with their type IDs, 1 and 3, as
    // numbers.
    EXPECT_EQ(entries(), QStringList({"PRB/Sample/3//0", "PRB/Sample/3/Core/1", "PRB/Sample/3/Disturbed/3"}));
}

} // namespace
