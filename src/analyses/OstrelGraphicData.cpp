// The analysis execution laid out for layouts, logs and reports: its names, input values, ground model, foundation
// sections and kernel data as general-data fields and as tables of the owning site object.
#include "analyses/TQClass_OstrelO_AnalyseExecute.h"

#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_OstrelO_ModelNorms.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "base/QuarvoNumberTexts.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <utility>
#include <vector>

namespace quarvo {

namespace {

constexpr quint16 GraphicTableLanguage = 9;
// Limits the numbered general-data fields only. With 12 sections, fields are made for sections 01
// to 10 and the 12th is reached through the "Last" fields; section 11 shows up just in the
// "%FOUNDATION" table, which takes them all.
constexpr int MaxSectionFields = 10;

// The general-data fields of one preparation: added to the structure at once, their contents set at the end, after
// the structure has reached the object's own copy of it.
class TGraphicFields {
public:
    // Keeps a reference into the structure, not a copy, so the structure must outlive this object
    // and must have its field definitions.
    explicit TGraphicFields(TQClass_TableStructure& AStructure) : FFields(*AStructure.GetFieldDefs()) {}

    // The definition is added only while the name is still free, but the value is queued on each
    // call. A name used twice therefore keeps its first definition and ends with its last value,
    // because Write applies the queue in order.
    void Text(const QString& AName, const QString& ALongName, const QString& AValue) {
        if (!FFields.HasField(AName)) FFields.AddTextFieldDef(AName, 254, ALongName);
        FContents.emplace_back(AName, AValue);
    }
    void TimeStamp(const QString& AName, const QString& ALongName, const QString& AValue) {
        if (!FFields.HasField(AName)) FFields.AddTimeStampFieldDef(AName, ALongName);
        FContents.emplace_back(AName, AValue);
    }
    // The five name fields: "_NAME", "_VARIATION", "_FULL_NAME", "_TREE_NAME", "_COMMENT".
    void Names(const QString& APrefix, const QString& ALongPrefix, const QStringList& AValues) {
        // The order here is a contract with the callers, whose value lists are matched by
        // position: name, variation, full name, tree name, comment. A list shorter than five
        // leaves the remaining fields empty.
        static const char* const Suffixes[5][2] = {{"_NAME", " name"},
                                                   {"_VARIATION", " variation"},
                                                   {"_FULL_NAME", " full name"},
                                                   {"_TREE_NAME", " tree name"},
                                                   {"_COMMENT", " comment"}};
        for (int i = 0; i < 5; ++i)
            Text(APrefix + QLatin1String(Suffixes[i][0]), ALongPrefix + QLatin1String(Suffixes[i][1]), AValues.value(i));
    }
    // The fields of the set's values (AddToStructure), each set to its display value and its unit.
    void Values(const TQClass_InputPropertiesValues* AValues, const QString& APrefix, const QString& ALongPrefix) {
        // A missing set is normal input, such as a section without values; it adds neither fields
        // nor contents.
        if (!AValues) return;
        // The set describes its fields in a scratch structure first, so that each one can be
        // checked against the general data before it is taken over. The scratch structure ends
        // with this call, which is why copies of its fields are inserted.
        auto Structure = CreateRoot<TQClass_TableStructure>();
        AValues->AddToStructure(Structure.get(), APrefix, ALongPrefix);
        for (int i = 0; i < Structure->GetFieldDefs()->Count(); ++i) {
            const TQClass_FieldDef* Field = Structure->GetFieldDefs()->FieldDef(i);
            if (Field && !FFields.HasField(Field->Field_Name())) FFields.Insert(Field->CreateRootClassCopy());
        }
        for (int i = 0; i < AValues->Count(); ++i) {
            const TQClass_InputPropertyValue* Value = AValues->Value(i);
            QString Name;
            // The call also fills Name with the prefixed field name, under which the value is
            // queued. A value that has no field in a structure is skipped here.
            if (!Value || !Value->CanAddToStructure(APrefix, Name)) continue;
            FContents.emplace_back(Name, Value->DisplayValue());
            // The unit is queued without checking that a "_UNIT" field was made for this value;
            // Write drops the entry when there is none.
            if (const TQClass_FieldDef* Field = Value->PropertyDefinitions()->FieldDef())
                FContents.emplace_back(Name + QStringLiteral("_UNIT"), Field->Field_Unit());
        }
    }
    // Into the object's general data; a field the structure does not hold is passed over.
    void Write(TQClass_QuarvoObject& AObject) const {
        // Runs through the queue in the order it was filled, so for a repeated name the later
        // value overwrites the earlier one.
        for (const auto& [Name, Value] : FContents)
            if (FFields.HasField(Name)) AObject.GENDATA_SetFieldContent(Name, Value, true);
    }

private:
    TQClass_FieldDefs& FFields;
    std::vector<std::pair<QString, QString>> FContents;
};

// The decimals of a field's display format ("20.2" gives 2), else its own decimals.
int FormatDecimals(const TQClass_FieldDef& AField) {
    // Only a whole number after the first point counts. "10.3" gives 3, while "10" (no point) and
    // "10." (nothing after it) both fall back to the field's own decimals.
    const QString Format = AField.Field_Fmt();
    bool Valid = false;
    const int Decimals = Format.section(u'.', 1, 1).toInt(&Valid);
    return Format.contains(u'.') && Valid ? Decimals : AField.Field_Dec();
}

// The object type's structure for a graphic, made once.
TQClass_TableStructure* GraphicStructure(TQClass_QuarvoObject& AObject, const QString& ADescriptor,
                                         const QString& ADisplayName, quint16 ATableType, quint32 AOptions) {
    // A structure found under the descriptor is returned as it is; display name, table type and
    // options matter only when it is made here. The result can be null, and the callers test for
    // that.
    if (TQClass_TableStructure* Structure = AObject.TABLES_FindDataStructure(ADescriptor)) return Structure;
    return AObject.OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(ADescriptor, ADisplayName, ATableType,
                                                                  GraphicTableLanguage, AOptions);
}

// "%GROUNDMODEL": one record per ground unit, top to bottom.
void GroundModelTable(TQClass_QuarvoObject& AObject, const TQClass_OstrelO_GroundMass& AMass) {
    TQClass_TableStructure* Structure =
        GraphicStructure(AObject, QStringLiteral("%GROUNDMODEL"), QStringLiteral("Ground model"), 2, 0);
    if (!Structure) return;
    TQClass_FieldDefs& Fields = *Structure->GetFieldDefs();
    const TQClass_OstrelO_GroundUnits* Units = AMass.OstrelO_GroundUnits();
    // The first unit stands for the whole column: its bottom value supplies the unit and display
    // format of DEPTH. Without units, or without a definition for that value, the fixed format
    // below is used.
    const TQClass_OstrelO_GroundUnit* First = Units && Units->Count() > 0 ? Units->Unit(0) : nullptr;
    const TQClass_FieldDef* BottomField = First && First->BottomVariant() && First->BottomVariant()->PropertyDefinitions()
                                              ? First->BottomVariant()->PropertyDefinitions()->FieldDef()
                                              : nullptr;
    // Like the other fields here, DEPTH is set up only when it is absent, so a repeated
    // preparation keeps the unit and format given the first time.
    if (!Fields.HasField(QStringLiteral("DEPTH"))) {
        TQClass_FieldDef* Depth = Fields.AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 4, 3, 0,
                                                  QStringLiteral("Depth to"));
        if (BottomField) {
            Depth->SetField_Unit(BottomField->Field_Unit());
            Depth->SetField_Fmt(BottomField->Field_Fmt());
        } else {
            Depth->SetField_Fmt(QStringLiteral("20.2"));
        }
    }
    if (!Fields.HasField(QStringLiteral("DEPTH_UNIT")))
        Fields.AddTextFieldDef(QStringLiteral("DEPTH_UNIT"), 60, QStringLiteral("Depth to ") + GetText(6317));
    if (!Fields.HasField(QStringLiteral("GROUNDUNIT")))
        Fields.AddTextFieldDef(QStringLiteral("GROUNDUNIT"), 40, QStringLiteral("Ground unit"));
    if (!Fields.HasField(QStringLiteral("GROUNDBEHAV")))
        Fields.AddField(QStringLiteral("GROUNDBEHAV"), QStringLiteral("C"), 40, 0, 5, 4, QStringLiteral("Ground behaviour"))
            ->SetField_Dic(QStringLiteral("$GEGBEHA"));
    const QString Prefix = QStringLiteral("GROUNDMODEL_");
    // Units can carry different properties, so every unit adds its fields, not just the first.
    // This is finished before the table is requested and filled.
    for (int i = 0; Units && i < Units->Count(); ++i)
        if (const TQClass_OstrelO_GroundUnit* Unit = Units->Unit(i))
            if (Unit->InputPropertiesValues())
                Unit->InputPropertiesValues()->AddToStructure(Structure, Prefix, QStringLiteral("Ground model "));
    TQClass_Table* Table = AObject.TABLES_TableNeeded(QStringLiteral("%GROUNDMODEL"));
    if (!Table) return;
    // Drops the rows of an earlier preparation, which would otherwise pile up. A ground mass
    // without units leaves an empty table.
    Table->ClearRecords();
    // The indexes are looked up after the last field has been added, so they fit the final layout
    // of the structure.
    const int DepthField = Fields.FindFieldIndex(QStringLiteral("DEPTH"));
    const int UnitField = Fields.FindFieldIndex(QStringLiteral("DEPTH_UNIT"));
    const int TypeField = Fields.FindFieldIndex(QStringLiteral("GROUNDUNIT"));
    const int BehaviourField = Fields.FindFieldIndex(QStringLiteral("GROUNDBEHAV"));
    for (int i = 0; Units && i < Units->Count(); ++i) {
        const TQClass_OstrelO_GroundUnit* Unit = Units->Unit(i);
        if (!Unit) continue;
        TQClass_Record* Record = Table->AppendObjectRecord();
        if (!Record) continue;
        if (const TQClass_InputPropertyValue* Bottom = Unit->BottomVariant()) {
            const TQClass_FieldDef* Field =
                Bottom->PropertyDefinitions() ? Bottom->PropertyDefinitions()->FieldDef() : nullptr;
            // Each row is written with the decimals of its own bottom value: a display format of
            // "20.2" gives two. Without a field definition it gets four decimals and no unit text.
            Record->SetValue(DepthField, FloatToStrFixedPoint(Bottom->RealValue(), Field ? FormatDecimals(*Field) : 4));
            if (Field) Record->SetValue(UnitField, Field->Field_Unit());
        }
        Record->SetValue(TypeField, Unit->GroundType());
        Record->SetValue(BehaviourField, Unit->GroundBehaviour());
        // The prefix must be the one used for AddToStructure above, since the values are matched
        // to fields whose names were built with it.
        if (Unit->InputPropertiesValues()) Unit->InputPropertiesValues()->AddToRecord(Record, Structure, Prefix);
    }
}

// "%FOUNDATION": with sections one record per section; and the foundation core table holding a copy of the
// foundation as class data.
void FoundationTables(TQClass_QuarvoObject& AObject, TQClass_Database* ADatabase,
                      const TQClass_OstrelO_Foundation& AFoundation) {
    const TQClass_InputPropertiesValuesCollection* Sections = AFoundation.SubInputPropertyValues();
    const bool WithSections = Sections && Sections->Count() > 0;
    const QString Prefix = QStringLiteral("FOUNDATION_");
    // The structure is made even for a foundation without sections; only its section fields and
    // records depend on them.
    if (TQClass_TableStructure* Structure =
            GraphicStructure(AObject, QStringLiteral("%FOUNDATION"), QStringLiteral("Foundation"), 16, 0)) {
        // The columns come from the first section alone, and the records of all sections are
        // written against them.
        if (WithSections && Sections->Values(0))
            Sections->Values(0)->AddToStructure(Structure, Prefix, QStringLiteral("Foundation "));
        if (WithSections)
            if (TQClass_Table* Table = AObject.TABLES_TableNeeded(QStringLiteral("%FOUNDATION"))) {
                Table->ClearRecords();
                for (int i = 0; i < Sections->Count(); ++i)
                    if (const TQClass_InputPropertiesValues* Set = Sections->Values(i))
                        Set->AddToRecord(Table->AppendObjectRecord(), Structure, Prefix);
            }
    }
    // Without a database there are no definitions to take the core structure from, and the class
    // data table is left out.
    const TQClass_ObjectTypeDefinitions* Definitions = ADatabase ? ADatabase->ObjectTypeDefinitions() : nullptr;
    const TQClass_TableStructure* Core =
        Definitions ? Definitions->FindDefinitionsCoreStructure(QStringLiteral("Q1GRACTN")) : nullptr;
    if (!Core) return;
    const QString Descriptor = Core->GetStructureDescriptor();
    TQClass_TableStructure* Structure = AObject.TABLES_FindDataStructure(Descriptor);
    if (!Structure) {
        // The display name is left empty because the localized names of the core structure are
        // copied in right after.
        Structure = AObject.OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(Descriptor, QString(), 35,
                                                                           GraphicTableLanguage, 1025);
        if (!Structure) return;
        Structure->GetDescription()->DisplayName_LocalizeStrings()->AssignClass(
            Core->GetDescription()->DisplayName_LocalizeStrings());
        // The fields the preparation may have created are removed before the core's are added, so
        // that the object's structure holds exactly the core's fields and no mixture.
        Structure->GetFieldDefs()->FreeAll();
        Structure->GetFieldDefs()->AddCollectionClassItems(Core->GetFieldDefs());
    }
    // The table gets a copy because the caller's foundation lives only until the end of the
    // preparation. The caller has already converted it, so the copy is in the graphic's unit
    // system too.
    if (TQClass_Table* Table = AObject.TABLES_TableNeeded(Descriptor))
        Table->SetTableClassData(AFoundation.CreateRootClassCopy());
}

} // namespace

// Extends the general-data structure step by step while queueing the contents, fills the two
// graphic tables on the way, then brings the table's own structure copy up to date and writes the
// queue last. Nothing happens without an owning site object or its general-data structure.
void TQClass_OstrelO_AnalyseExecute::QObjectClassData_PrepareForGraphic(TQ_Quarvo* ADatabase,
                                                                     const QString& AUnitSystem) {
    TQClass_QuarvoObject* Owner = OwnerObject();
    // the graphic's fields and structures join the object's own definitions
    if (Owner) Owner->TakeOwnObjectTypeDefinitions();
    // Fetched after the object has taken its own definitions, so the fields added below land in
    // those. A result also proves that Owner is set, which the rest of the method relies on.
    TQClass_TableStructure* General = Owner ? Owner->TABLES_FindGenDataStructure() : nullptr;
    if (!General) return;
    auto* Database = dynamic_cast<TQClass_Database*>(ADatabase);
    TGraphicFields Fields(*General);

    // The fifth value fills the "_COMMENT" field. Its property number differs by class: 9 here, 3
    // for the ground mass and 6 for the foundation.
    Fields.Names(QStringLiteral("%ANALYSIS"), QStringLiteral("Analysis"),
                 {Name(), VariationName(), FullName(), TreeName(), GetPVString(9)});
    // With empty prefixes these input values keep their plain field names. One that matches an
    // existing general-data field reuses that field and replaces its content.
    Fields.Values(InputPropertiesValues(), QString(), QString());
    const TQClass_OstrelO_Analyses* Analyses = OstrelO_Analyses();
    for (int i = 0; Analyses && i < Analyses->Count(); ++i) {
        const TQClass_OstrelO_Analyse* A = Analyses->Analyse(i);
        if (!A) continue;
        // All analyses share this one field, so with several of them the name of the last one
        // remains. The same holds for two norms with an equal model name.
        Fields.Text(QStringLiteral("%ANALYSISTYPENAME"), QStringLiteral("Analysis type name"), A->GetUserClassName());
        const TQClass_OstrelO_ModelNorms* Norms = A->ModelNorms();
        for (int n = 0; Norms && n < Norms->Count(); ++n)
            if (const TQClass_OstrelO_ModelNorm* Norm = Norms->ModelNorm(n))
                Fields.Text(u'%' + Norm->ModelName(), Norm->ModelName(), Norm->NormNames());
    }

    // A working object for this call only, so the unit conversion changes nothing but this
    // instance. If the ground mass cannot be read, its fields and table are left out and the
    // preparation goes on.
    auto Mass = CreateRoot<TQClass_OstrelO_GroundMass>();
    if (ReadSourceGroundMass(Database, FirstGroundMassGUID(), *Mass)) {
        // Must come before the values are queued, as display values and units are read at that
        // moment and not when they are written.
        Mass->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
        Fields.Names(QStringLiteral("%GROUNDMODEL"), QStringLiteral("Ground model"),
                     {Mass->Name(), Mass->VariationName(), Mass->FullName(), Mass->TreeName(), Mass->GetPVString(3)});
        Fields.Values(Mass->GroundModelPropertiesValues(), QStringLiteral("GROUNDMODEL_"),
                      QStringLiteral("Ground model "));
        GroundModelTable(*Owner, *Mass);
    }

    auto Foundation = CreateRoot<TQClass_OstrelO_Foundation>();
    if (ReadSourceFoundation(Database, FirstActionGUID(), *Foundation)) {
        Foundation->UNITS_GRAPHIC_UnitSystemConvert(AUnitSystem);
        Fields.Names(QStringLiteral("%FOUNDATION"), QStringLiteral("Foundation"),
                     {Foundation->Name(), Foundation->VariationName(), Foundation->FullName(), Foundation->TreeName(),
                      Foundation->GetPVString(6)});
        const TQClass_Ostrel_FoundationType* Type = Foundation->FoundationType();
        // The field is added even when no type is found, with an empty text, so a layout can refer
        // to it either way.
        Fields.Text(QStringLiteral("%FOUNDATIONTYPENAME"), QStringLiteral("Foundation type name"),
                    Type ? Type->Name() : QString());
        Fields.Values(Foundation->InputPropertiesValues(), QStringLiteral("FOUNDATION_"), QStringLiteral("Foundation "));
        const TQClass_InputPropertiesValuesCollection* Sections = Foundation->SubInputPropertyValues();
        const int SectionCount = Sections ? Sections->Count() : 0;
        for (int s = 0; s < SectionCount && s < MaxSectionFields; ++s) {
            // Two digits with a leading zero: s = 0 gives "01" and s = 9 gives "10", hence names
            // such as "FOUNDATION_SEC01_".
            const QString Number = QStringLiteral("%1").arg(s + 1, 2, 10, QLatin1Char('0'));
            Fields.Values(Sections->Values(s), QStringLiteral("FOUNDATION_SEC") + Number + u'_',
                          QStringLiteral("Foundation Section ") + Number + u' ');
        }
        // Gives the last section a fixed name whatever the count. With 3 sections the third
        // appears twice, under "SEC03" and under "SECLAST".
        if (SectionCount > 0)
            Fields.Values(Sections->Values(SectionCount - 1), QStringLiteral("FOUNDATION_SECLAST_"),
                          QStringLiteral("Foundation Section Last "));
        FoundationTables(*Owner, Database, *Foundation);
    }

    Fields.Text(QStringLiteral("%EXECUTEMESSAGE"), QStringLiteral("Execute Message"), ExecuteMessage());
    Fields.Text(QStringLiteral("%KERNELNAME"), QStringLiteral("Kernel name"), KernelName());
    Fields.Text(QStringLiteral("%KERNELVERSION"), QStringLiteral("Kernel version"), KernelVersion());
    // A run time of 0 means that no run is recorded; the field is still added, but empty. In the
    // format, "mm" is the month and "nn" the minutes.
    Fields.TimeStamp(QStringLiteral("%KERNELRUN"), QStringLiteral("Kernel run time stamp"),
                     KernelRun() == 0 ? QString() : FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), KernelRun()));

    // an object whose general-data table holds its own copy of the structure gets the extended one
    if (TQClass_Table* Table = Owner->TABLES_FindTable(General->GetStructureDescriptor());
        Table && Table->TableStructure() && Table->TableStructure() != General &&
        Table->GetObjectAs<TQClass_TableStructure>(1))
        Table->TableStructure()->AssignClass(General);
    Fields.Write(*Owner);
}

} // namespace quarvo
