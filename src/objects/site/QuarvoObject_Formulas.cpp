// TABLES_: record and object formulas. A run recalculates the derived fields of records: a GUID for every record of
// a table with "QUARVOGUID", the built-in rules of layer tables (the from-depth of a main layer, the customer table
// families "PUS2SVDA", VUKE and "KEVNHA") and the formulas that the system's object-type definitions configure for
// the table's structure, evaluated by the macro parser.
//
// A configured formula that cannot be calculated leaves its destination as it was; the run still calculates every
// other formula and record, and then raises EQuarvoError 6016 with the first such formula and the parser's message.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "platform/SysUtils.h"
#include "queries/TQClass_MacroParser.h"
#include "runtime/QuarvoLayerSigns.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/QuarvoStandardObjectTypes.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace quarvo {

// A configured formula that ended in an error: its destination field, its text and the parser's message.
struct TQuarvoObjectFormulaFailure {
    QString Destination;
    QString Formula;
    QString Message;
};

namespace {

// The records a run addresses: the one given, else every record of the table.
std::vector<TQClass_Record*> AddressedRecords(const TQClass_Table& ATable, TQClass_Record* ARecord) {
    if (ARecord) return {ARecord};
    std::vector<TQClass_Record*> records;
    const TQClass_TableData* data = ATable.TableData();
    for (int i = 0; i < data->Count(); ++i) records.push_back(data->Record(i));
    return records;
}

// Sets the field when the value differs (the record then marked updated) and lists the field as calculated.
void SetCalculatedField(TQClass_Record& ARecord, int AFieldIndex, const QString& AValue,
                        TQClass_IDList* ACalculatedFields) {
    if (AFieldIndex < 0 || !ARecord.SetValueCheckUpdate(AFieldIndex, AValue)) return;
    if (ACalculatedFields) ACalculatedFields->AddNotExistingID(quint32(AFieldIndex));
}

void SetCalculatedField(TQClass_Record& ARecord, const QString& AFieldName, const QString& AValue,
                        TQClass_IDList* ACalculatedFields) {
    SetCalculatedField(ARecord, ARecord.FindFieldIndex(AFieldName), AValue, ACalculatedFields);
}

// A depth value; an empty or unreadable depth sorts below every number.
double DepthValue(const QString& AText) {
    const double value = TextToFloatOrNaN(AText);
    return std::isnan(value) ? -std::numeric_limits<double>::infinity() : value;
}

// Equal within the default tolerance of double comparisons: 1E-12 relative to the smaller magnitude, at least 1E-12.
bool SameDepth(double A, double B) {
    if (A == B) return true;
    if (std::isinf(A) || std::isinf(B)) return false;
    const double epsilon = std::max(std::min(std::fabs(A), std::fabs(B)) * 1E-12, 1E-12);
    return std::fabs(A - B) <= epsilon;
}

// The text up to the first occurrence of the character; the whole text without one.
QString CutBefore(const QString& AText, QChar AChar) {
    const qsizetype position = AText.indexOf(AChar);
    return position < 0 ? AText : AText.left(position);
}

// The from-depth of an updated main layer: the to-depth of the nearest main layer above (0 without one); the
// nearest main layer below gets this layer's to-depth as its from-depth. Layers of another "INTV" value and layers
// with the same to-depth do not count.
void CalculateLayerFromDepth(const TQClass_Table& ATable, const TQClass_TableStructure& AStructure,
                             TQClass_Record& ARecord) {
    const int fromField = AStructure.GetDepthFromFldNr();
    const int toField = AStructure.GetDepthToFldNr();
    const int counterField = AStructure.GetDepthLayerCntFld();
    if (fromField < 0 || toField < 0 || counterField < 0) return;
    if (ARecord.RecordState() != TRecordState::trst_update || !ARecord.IsMainLayer(counterField)) return;
    const int groupField = AStructure.GetFieldDefs()->FindFieldIndex(QStringLiteral("INTV"));
    const QString group = groupField >= 0 ? ARecord.GetValue(groupField) : QString();
    const double depth = DepthValue(ARecord.GetValue(toField));
    TQClass_Record* above = nullptr;
    TQClass_Record* below = nullptr;
    double aboveDepth = 0;
    double belowDepth = 0;
    const TQClass_TableData* data = ATable.TableData();
    for (int i = 0; i < data->Count(); ++i) {
        TQClass_Record* other = data->Record(i);
        if (other == &ARecord || !other->IsMainLayer(counterField)) continue;
        if (groupField >= 0 && other->GetValue(groupField) != group) continue;
        const double otherDepth = DepthValue(other->GetValue(toField));
        if (SameDepth(otherDepth, depth)) continue;
        if (otherDepth < depth && (!above || otherDepth > aboveDepth)) {
            above = other;
            aboveDepth = otherDepth;
        } else if (otherDepth > depth && (!below || otherDepth < belowDepth)) {
            below = other;
            belowDepth = otherDepth;
        }
    }
    ARecord.SetValueCheckUpdate(fromField, above ? above->GetValue(toField) : QStringLiteral("0"));
    if (!below) return;
    if (const QString from = below->GetValue(fromField); from.isEmpty() || !SameDepth(DepthValue(from), depth))
        below->SetValueCheckUpdate(fromField, ARecord.GetValue(toField));
}

// "PUS2SVDA": the petrography codes of the first three main parts into "PETH1" to "PETH3", the stratigraphy split
// into "STRATV" and "STRATB".
void CalculatePUS2SVDA(const TQClass_QuarvoObject& AObject, const TQClass_TableStructure& AStructure,
                       TQClass_Record& ARecord, TQClass_IDList* ACalculatedFields) {
    const TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    if (const int petro = fields->FindFieldIndex(QStringLiteral("PETRO")); petro >= 0) {
        TWBO_GAnteile parts;
        TConsistencyRefs refs;
        const quint8 language = quint8(AStructure.GetDescription()->Tab_Language());
        AObject.LAYERS_CalulateFieldSignParts(&ARecord, &AStructure, petro, parts, refs,
                                              fields->FieldDef(petro)->Field_Dic(), language, language);
        QStringList codes;
        for (int i = 0; i < parts.Count() && codes.size() < 3; ++i)
            if (const TWBO_GA* part = parts.At(i); part->Intensity >= 10 && part->Intensity <= 14)
                codes << part->SignCode;
        for (int n = 0; n < 3; ++n)
            SetCalculatedField(ARecord, QStringLiteral("PETH%1").arg(n + 1), n < codes.size() ? codes[n] : QString(),
                               ACalculatedFields);
    }
    if (const int strat = fields->FindFieldIndex(QStringLiteral("STRAT")); strat >= 0) {
        QStringList parts;
        for (const QString& part : ARecord.GetValue(strat).split(QRegularExpression(QStringLiteral("[,-]"))))
            if (const QString trimmed = Trim(part); !trimmed.isEmpty()) parts << trimmed;
        SetCalculatedField(ARecord, QStringLiteral("STRATV"), parts.value(0), ACalculatedFields);
        SetCalculatedField(ARecord, QStringLiteral("STRATB"), parts.value(1), ACalculatedFields);
    }
}

// The VUKE layer tables: the default "3" of the fields "A1" to "A5" and the clearing rules of the layer kinds.
void CalculateVUKE(const TQClass_QuarvoObject& AObject, const TQClass_TableStructure& AStructure,
                   TQClass_Record& ARecord, TQClass_IDList* ACalculatedFields) {
    const TQClass_FieldDefs* fields = AStructure.GetFieldDefs();
    for (int n = 1; n <= 5; ++n) {
        const int nbs = fields->FindFieldIndex(QStringLiteral("NBS%1").arg(n));
        const int a = fields->FindFieldIndex(QStringLiteral("A%1").arg(n));
        if (nbs >= 0 && a >= 0 && !ARecord.GetValue(nbs).isEmpty() && ARecord.GetValue(a).isEmpty())
            SetCalculatedField(ARecord, a, QStringLiteral("3"), ACalculatedFields);
    }
    bool isW = false;
    bool isK = false;
    bool isABF = false;
    bool hasRegStrat = false;
    AObject.LAYERS_GetVUKESchichtInfo(&ARecord, &AStructure, isW, isK, isABF, hasRegStrat);
    const auto clearFrom = [&](int AFirst, std::initializer_list<const char*> AKeep) {
        for (int i = AFirst; i < fields->Count(); ++i)
            if (!IsOneOfText(fields->FieldDef(i)->Field_Name(), AKeep))
                SetCalculatedField(ARecord, i, QString(), ACalculatedFields);
    };
    if (const int hbs1 = fields->FindFieldIndex(QStringLiteral("HBS1")); hbs1 >= 0) {
        if (isW) clearFrom(hbs1 + 1, {"BEMERKUNG"});
        if (isK) clearFrom(hbs1 + 1, {"BEMERKUNG", "CHRSTRAT", "REG", "KOPP"});
        if (isABF && fields->FindFieldIndex(QStringLiteral("ABFOLGE")) >= 0) {
            SetCalculatedField(ARecord, QStringLiteral("BES"), QString(), ACalculatedFields);
            clearFrom(hbs1, {"BEMERKUNG", "ABFOLGE"});
        }
    }
    if (fields->FindFieldIndex(QStringLiteral("REG")) >= 0 && !hasRegStrat)
        SetCalculatedField(ARecord, QStringLiteral("KOPP"), QString(), ACalculatedFields);
}

// "KEVNHA": who entered the layers and when, and the stratigraphy of the last layer, from each changed layer table.
void CalculateKEVNHA(const TQClass_QuarvoObject& AObject, TQClass_Record& ARecord, TQClass_IDList* ACalculatedFields,
                     TFormulaCalculationOptions AOptions) {
    if (!AObject.LoadedTableTypes.Contains(2) && !AObject.LoadedTableTypes.Contains(19)) return;
    for (const char* layers : {"KEVSCHGE", "KEVSCHS3"}) {
        const TQClass_Table* table = AObject.TABLES_FindTable(QLatin1String(layers));
        if (!table || !table->TableData()->RecordIDs_HasDelUpdIns()) continue;
        if (AOptions.Contains(TFormulaCalculationOption::trecfcopt_ObjectEdit)) {
            const TQClass_QuarvoConfigSpecialFunctions* special =
                QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr;
            SetCalculatedField(ARecord, QStringLiteral("ERFSD"),
                               special && special->NetworkDOLK ? GetActiveDSUserName() : AObject.GetObjectOwner(),
                               ACalculatedFields);
            SetCalculatedField(ARecord, QStringLiteral("DATUMSD"), DateToDMY(DateOf(QuarvoObjectClock())),
                               ACalculatedFields);
        }
        const TQClass_TableData* data = table->TableData();
        if (data->Count() == 0) continue;
        const QString strat = data->Record(data->Count() - 1)->GetValue(QStringLiteral("STRAT"));
        SetCalculatedField(ARecord, QStringLiteral("ESTRAT"), CutBefore(CutBefore(strat, QLatin1Char(',')),
                                                                        QLatin1Char('-')),
                           ACalculatedFields);
    }
}

[[noreturn]] void RaiseFormulaFailure(const TQuarvoObjectFormulaFailure& AFailure) {
    const EQuarvoError error = EQuarvoError::CreateResFmt(6016, {AFailure.Destination + QStringLiteral(" := ") +
                                                                 AFailure.Formula});
    ReRaiseWithMessage(error, 1, AFailure.Message, {}, TQuarvoErrorCategorie::EC_ValidationError, -1);
}

// The change counters of the general-data structures of the object type in the definitions.
std::vector<quint32> GeneralDataStamp(const TQClass_ObjectTypeDefinitions& ADefinitions, const QString& AObjectType) {
    std::vector<quint32> stamp;
    for (const TQClass_TableStructure* structure : ADefinitions.ObjectTypeCoreStructures(AObjectType, 1))
        for (const TQ_Quarvo* item : {static_cast<const TQ_Quarvo*>(structure),
                                      static_cast<const TQ_Quarvo*>(structure->GetFieldDefs())}) {
            stamp.push_back(item ? item->ItemsVersion() : 0xFFFFFFFFu);
            stamp.push_back(item ? item->ChildrenVersion() : 0xFFFFFFFFu);
        }
    return stamp;
}

// The structure of all general-data fields of the object type in shared definitions, built once for them and
// handed to every object that shares them, while their general-data structures stay as they were.
std::shared_ptr<const TQClass_TableStructure> SharedGeneralDataStructure(
    const std::shared_ptr<const TQClass_ObjectTypeDefinitions>& ADefinitions, const QString& AObjectType) {
    struct TEntry {
        std::weak_ptr<const TQClass_ObjectTypeDefinitions> Definitions;
        QString ObjectType;
        std::vector<quint32> Stamp;
        std::shared_ptr<const TQClass_TableStructure> Structure;
    };
    static std::vector<TEntry> entries;
    std::erase_if(entries, [](const TEntry& AEntry) { return AEntry.Definitions.expired(); });
    const auto build = [&] {
        auto structure = CreateRoot<TQClass_TableStructure>();
        ADefinitions->GeneralDataBuildTableStructure(AObjectType, structure.get());
        return ShareReadOnly(std::move(structure));
    };
    std::vector<quint32> stamp = GeneralDataStamp(*ADefinitions, AObjectType);
    for (TEntry& entry : entries)
        if (entry.Definitions.lock() == ADefinitions && entry.ObjectType == AObjectType) {
            if (entry.Stamp != stamp) {
                entry.Structure.reset();
                entry.Stamp = stamp;
            }
            if (!entry.Structure) entry.Structure = build();
            return entry.Structure;
        }
    entries.push_back({ADefinitions, AObjectType, std::move(stamp), build()});
    return entries.back().Structure;
}

} // namespace

// ---- the record formulas

void TQClass_QuarvoObject::TABLES_CalculateRecordFormulas(TQClass_Table* ATable, TQClass_Record* ARecord,
                                                          int AFieldIndex, TQClass_IDList* ACalculatedFields,
                                                          TFormulaCalculationOptions AOptions) {
    std::vector<TQuarvoObjectFormulaFailure> failures;
    RunRecordFormulas(ATable, ARecord, AFieldIndex, ACalculatedFields, AOptions, failures);
    if (!failures.empty()) RaiseFormulaFailure(failures.front());
}

void TQClass_QuarvoObject::RunRecordFormulas(TQClass_Table* ATable, TQClass_Record* ARecord, int AFieldIndex,
                                             TQClass_IDList* ACalculatedFields, TFormulaCalculationOptions AOptions,
                                             std::vector<TQuarvoObjectFormulaFailure>& AFailures) {
    AnyDataChangeDetected = true;
    if (!ATable) return;
    const TQClass_TableStructure* structure = ATable->TableStructure();
    const int tableType = structure->GetDescription()->Tab_Type();
    const std::vector<TQClass_Record*> records = AddressedRecords(*ATable, ARecord);

    if (const int guidField = structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("QUARVOGUID")); guidField >= 0)
        for (TQClass_Record* record : records) {
            if (!record->GetValue(guidField).isEmpty()) continue;
            if (tableType == 10 && record->RecordState() != TRecordState::trst_update) continue;
            record->SetValue(guidField, NewGUIDText());
            record->SetRecordState(TRecordState::trst_update);
        }

    for (TQClass_Record* record : records)
        TABLES_CalculateHardCodedRecordFormulas(ATable, record, ACalculatedFields, AOptions);

    auto formulas = CreateRoot<TQClass_CalcFormulas>();
    if (!QuarvoObjectTypeDefinitions ||
        !QuarvoObjectTypeDefinitions->GetObjectFormulas(structure->GetStructureDescriptor(), AOptions, formulas.get()))
        return;
    auto parser = CreateRoot<TQClass_MacroParser>();
    parser->FormulaCalculationOptions = AOptions;
    parser->DataBaseUserName = GetObjectOwner();
    parser->ObjectTypeDefinitions = QuarvoObjectDefinitions();
    parser->OnGetQuarvoObject = [this](TObject*, const QString&) -> TQ_Quarvo* { return this; };
    parser->OnGetQuarvoObjectDescriptor = [this](TObject*, const QString&) { return ObjectDescriptor(); };
    const TQClass_FieldDefs* fields = structure->GetFieldDefs();
    for (TQClass_Record* record : records) {
        parser->CalculateRecordFormulas(formulas.get(), record, AFieldIndex);
        const TQClass_IDList* calculated = parser->CalculatedFields();
        for (int i = 0; i < calculated->Count(); ++i) {
            const quint32 field = calculated->GetID(i);
            if (ACalculatedFields) ACalculatedFields->AddNotExistingID(field);
            if (tableType == 1)
                GENDATA_SetFieldContent(fields->FieldDef(int(field))->Field_Name(), record->GetValue(int(field)),
                                        true);
        }
        const TQClass_CalcFormulas* evaluated = parser->GetFormulas();
        for (int i = 0; i < evaluated->Count(); ++i)
            if (const TQClass_CalcFormula* formula = evaluated->CalcFormula(i);
                formula && formula->CalculationState() == TFormulaCalculationState::tfcalcs_CalculatedError)
                AFailures.push_back({formula->Destination(), formula->Formula(), formula->CalculationError()});
    }
}

void TQClass_QuarvoObject::TABLES_CalculateHardCodedRecordFormulas(TQClass_Table* ATable, TQClass_Record* ARecord,
                                                                   TQClass_IDList* ACalculatedFields,
                                                                   TFormulaCalculationOptions AOptions) {
    if (!ATable || !ARecord) return;
    const TQClass_TableStructure* structure = ATable->TableStructure();
    if (structure->GetDescription()->CalculateLayerFromDepth()) CalculateLayerFromDepth(*ATable, *structure, *ARecord);
    const QString descriptor = structure->GetStructureDescriptor();
    if (SameText(descriptor, QStringLiteral("PUS2SVDA"))) CalculatePUS2SVDA(*this, *structure, *ARecord, ACalculatedFields);
    if (IsVukeObjectType(descriptor))
        CalculateVUKE(*this, *structure, *ARecord, ACalculatedFields);
    if (SameText(descriptor, QStringLiteral("KEVNHA"))) CalculateKEVNHA(*this, *ARecord, ACalculatedFields, AOptions);
}

// ---- the object formulas

void TQClass_QuarvoObject::TABLES_CalculateObjectFormulas(TFormulaCalculationOptions AOptions) {
    std::vector<TQuarvoObjectFormulaFailure> failures;
    // the general data as one record of all general-data fields
    auto general = CreateRoot<TQClass_Table>();
    // objects that share their type's definitions share this structure too
    if (FTypeDefinitions && !GetObject(2))
        general->ShareTableStructure(SharedGeneralDataStructure(FTypeDefinitions, ObjectDescriptor()));
    else
        GENDATA_BuildTableStructure(general->TableStructure());
    TQClass_Record* record = general->TableData()->AppendRecord();
    GENDATA_BuildRecord(general.get(), record);
    if (GENDATA_WasChanged()) record->SetRecordState(TRecordState::trst_update);
    RunRecordFormulas(general.get(), nullptr, -1, nullptr, AOptions, failures);
    GENDATA_UpdateRecord(general.get(), record, true);

    std::vector<TQClass_Table*> tables;
    for (TQClass_Table* table : ObjectDataTables()) {
        const TQClass_TableDescription* description = table->TableStructure()->GetDescription();
        if (description->Tab_Type() != 1 && !description->IsClassData()) tables.push_back(table);
    }
    for (TQClass_Table* table : tables) RunRecordFormulas(table, nullptr, -1, nullptr, AOptions, failures);
    if (!failures.empty()) RaiseFormulaFailure(failures.front());
}

} // namespace quarvo
