// LAYERS_: the layer tables of a site object (types 2, 19 and 40), their depths, records and names, and the two
// table-wide services that work on them (search and replace, link records).
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoIdentifiers.h"
#include "base/QuarvoNumberTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "platform/LeastForm.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Selectors.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>

namespace quarvo {

namespace {

bool HasComponents(const TQClass_Table* ATable) {
    return ATable->TableStructure()->GetDescription()->IsLayerDataTableWithComponents();
}

// The number of a depth text; 0 for an empty text or one that is no number.
double DepthValue(const TQClass_Record* ARecord, int AFieldIndex) {
    if (!ARecord || AFieldIndex < 0) return 0;
    bool ok = false;
    const double value = TryTextToFloat(ARecord->GetValue(AFieldIndex), ok);
    return ok ? value : 0;
}

// A depth d of a layer from ATop to ABottom placed into a layer from 0 to AHeight; a layer without thickness only
// moves to 0.
double ScaleIntoLayer(double d, double ATop, double ABottom, double AHeight) {
    return ABottom == ATop ? (d - ATop) * AHeight : (d - ATop) * AHeight / (ABottom - ATop);
}

// AValue metres in the unit; unchanged when the unit is not known or does not convert.
double MetresInUnit(double AValue, const QString& AUnit) {
    double result = AValue;
    if (QuarvoUnitSystem && !AUnit.isEmpty() && AUnit != QLatin1String("m") &&
        QuarvoUnitSystem->Convert(QStringLiteral("m"), AUnit, AValue, result))
        return result;
    return AValue;
}

} // namespace

// ---- finding layer tables

TQ_Quarvo* TQClass_QuarvoObject::TABLES_FindLayerDataClass(const QString& ADataSource) const {
    TQClass_Table* table = TABLES_FindTable(ADataSource);
    QString part;
    if (!table) {
        const qsizetype colon = ADataSource.indexOf(QLatin1Char(':'));
        if (colon <= 0 || colon >= ADataSource.size() - 1) return nullptr;
        table = TABLES_FindTable(ADataSource.left(colon));
        if (!table) return nullptr;
        part = ADataSource.mid(colon + 1);
    }
    // Class data answers its ground description: the object ground description its borehole of that description
    // type (the first without one), a borehole itself; any other class data none.
    if (table->TableStructure()->GetDescription()->IsClassData()) {
        TQ_Quarvo* classData = table->TableClassData();
        if (const auto* description = dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(classData)) {
            const TQClass_UGL_Boreholes* boreholes = description->UGL_Boreholes();
            if (!boreholes) return nullptr;
            return part.isEmpty() ? boreholes->Borehole(0) : boreholes->FindByDescriptionTypeMacro(part);
        }
        return dynamic_cast<TQClass_UGL_Borehole*>(classData);
    }
    return part.isEmpty() ? table : nullptr;
}

QString TQClass_QuarvoObject::LAYERS_FindTableDesc(const QString& APreviousTable) const {
    if (!APreviousTable.isEmpty() && TABLES_HasDataStructure(APreviousTable)) return APreviousTable;
    QString descriptor = TABLES_FindDataStructureDesc(2, true);
    if (descriptor.isEmpty()) descriptor = TABLES_FindDataStructureDesc(19, true);
    return descriptor;
}

QString TQClass_QuarvoObject::LAYERS_GetDINFormDesc() const {
    for (const TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), -1)) {
        const TQClass_TableDescription* description = structure->GetDescription();
        if ((description->Tab_Type() == 2 || description->Tab_Type() == 19) && description->CanPrintDIN4022())
            return structure->GetStructureDescriptor();
    }
    return QString();
}

bool TQClass_QuarvoObject::LAYERS_IsDINFormularTabDesc(const QString& ADescriptor) const {
    const TQClass_TableStructure* structure = TABLES_FindDataStructure(ADescriptor);
    return structure && structure->GetDescription()->CanPrintDIN4022();
}

QString TQClass_QuarvoObject::LAYERS_GetSEPTabDesc() const {
    for (const TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), -1))
        if (structure->GetDescription()->IsSEP1Compatible()) return structure->GetStructureDescriptor();
    return QString();
}

QString TQClass_QuarvoObject::LAYERS_AutoFindTable() const {
    QString first;
    for (const TQClass_TableStructure* structure :
         QuarvoObjectDefinitions()->ObjectTypeDataStructures(ObjectDescriptor(), -1)) {
        const TQClass_TableDescription* description = structure->GetDescription();
        QList<const TQClass_Table*> candidates;
        if (description->Tab_Type() == 2) {
            if (const TQClass_Table* table = TABLES_FindTable(structure->GetStructureDescriptor()))
                candidates.append(table);
        } else if (description->Tab_Type() == 19) {
            if (const TQClass_Tables* versions = CategorieTables(TCategorieTableType::CatT_LayerDescription))
                for (int i = 0; i < versions->Count(); ++i)
                    if (const TQClass_Table* table = versions->Table(i)) candidates.append(table);
        }
        // a table that holds a ground description counts through the layers of its boreholes
        for (const TQClass_Table* table : candidates) {
            const auto* groundDescription = dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(
                table->TableClassData());
            const bool hasLayers = groundDescription && groundDescription->UGL_Boreholes() &&
                                   groundDescription->UGL_Boreholes()->HasLayerData();
            if (table->RecordCount() == 0 && !hasLayers) continue;
            if (description->IsMainTab()) return table->TableDescriptor();
            if (first.isEmpty()) first = table->TableDescriptor();
        }
    }
    return first;
}

void TQClass_QuarvoObject::LAYERS_AddTableNames(TStringList& AList, bool AAddUGLDescriptionTypes) const {
    AList.BeginUpdate();
    TLTO_TabSet types;
    types.Include(2);
    types.Include(40);
    QuarvoObjectDefinitions()->AddTableNames(ObjectDescriptor(), AList, types,
                                             {TLTO_BuildTableListOption::lbtlo_LocalizeIPName});
    if (AAddUGLDescriptionTypes) {
        QString descriptor;
        if (const auto* description = dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(
                TABLES_FindTableClassData(GroundDescriptionClassID, descriptor));
            description && description->UGL_Boreholes())
            description->UGL_Boreholes()->GetDescriptionTypesAsList(descriptor, AList);
    }
    if (const TQClass_Tables* versions = CategorieTables(TCategorieTableType::CatT_LayerDescription))
        for (int i = 0; i < versions->Count(); ++i)
            if (const TQClass_Table* table = versions->Table(i))
                AList.Add(table->TableStructure()->GetDescription()->DisplayNameIPLocalized() + QStringLiteral(" [") +
                          table->TableDescriptor() + QLatin1Char(']'));
    AList.EndUpdate();
}

void TQClass_QuarvoObject::LAYERS_AddTableNamesLV(TStringList& AList, bool AAddUGLDescriptionTypes) const {
    TStringList names;
    LAYERS_AddTableNames(names, AAddUGLDescriptionTypes);
    names.Sort();
    AList.BeginUpdate();
    for (int i = 0; i < names.Count(); ++i) AList.Add(QStringLiteral("23\t") + names.Strings(i));
    AList.EndUpdate();
}

// ---- depths and records

void TQClass_QuarvoObject::LAYERS_GetLayerBegEnd(const QString& ATableDescriptor, const TQClass_Record* ALayerRecord,
                                                 double& ADepthFrom, double& ADepthTo) const {
    ADepthFrom = 0;
    ADepthTo = 0;
    const TQClass_Table* table = TABLES_FindTable(ATableDescriptor);
    if (table && ALayerRecord) table->GetLayerTopBottom(ALayerRecord, ADepthFrom, ADepthTo);
}

QString TQClass_QuarvoObject::LAYERS_GetMainFromTo(const TQClass_Table* ATable, int AActLayerId, const QString& AExtFld,
                                                   double& ADepthFrom, double& ADepthTo) const {
    ADepthFrom = 0;
    ADepthTo = 0;
    if (!ATable) return QString();
    const TQClass_TableStructure* structure = ATable->TableStructure();
    const int idField = structure->GetDepthLayerIDFld();
    const int counterField = structure->GetDepthLayerCntFld();
    int index = -1;
    const TQClass_Record* main = ATable->FindMainRecord(AActLayerId, idField, counterField, index);
    if (!main) return QString();
    const int depthTo = structure->GetDepthToFldNr();
    ADepthTo = DepthValue(main, depthTo);
    ADepthFrom = DepthValue(ATable->FindPreviousMainRecord(AActLayerId, idField, counterField), depthTo);
    if (AExtFld.isEmpty()) return QString();
    const int extField = structure->GetFieldDefs()->FindFieldIndex(AExtFld);
    return extField >= 0 ? main->GetValue(extField) : QString();
}

QString TQClass_QuarvoObject::LAYERS_GetMainFromTo(const QString& ATableDescriptor, int AActLayerId,
                                                   const QString& AExtFld, double& ADepthFrom, double& ADepthTo) const {
    return LAYERS_GetMainFromTo(TABLES_FindTable(ATableDescriptor), AActLayerId, AExtFld, ADepthFrom, ADepthTo);
}

TQClass_Record* TQClass_QuarvoObject::LAYERS_GetRecordByDepth(const QString& ATableDescriptor, double ADepth) const {
    const TQClass_Table* table = TABLES_FindTable(ATableDescriptor);
    if (!table) return nullptr;
    const int count = table->GetTypeDependedRecordCount(-1);
    for (int i = 0; i < count; ++i) {
        TQClass_Record* record = table->FindTypeDependedRecord(i);
        if (!record) continue;
        double top = 0;
        double bottom = 0;
        table->GetLayerTopBottom(record, top, bottom);
        if (ADepth == 0 ? top == 0 : (top < ADepth && ADepth <= bottom)) return record;
    }
    return nullptr;
}

bool TQClass_QuarvoObject::LAYERS_GetSubMinMax(const QString& ATableDescriptor, int AActLayerId, double& AMinDepth,
                                               double& AMaxDepth) const {
    return LAYERS_GetSubMinMax(TABLES_FindTable(ATableDescriptor), AActLayerId, AMinDepth, AMaxDepth);
}

bool TQClass_QuarvoObject::LAYERS_GetSubMinMax(const TQClass_Table* ATable, int AActLayerId, double& AMinDepth,
                                               double& AMaxDepth) const {
    AMinDepth = 1.7e38;
    AMaxDepth = -1.7e38;
    const TQClass_Table* table = ATable;
    if (!table) return false;
    const TQClass_TableStructure* structure = table->TableStructure();
    QList<TQClass_Record*> components;
    LAYERS_GetLayerComponents(table, structure->GetDepthLayerIDFld(), AActLayerId, structure->GetDepthLayerCntFld(),
                              components);
    bool found = false;
    for (const TQClass_Record* component : components)
        for (int field : {structure->GetDepthFromFldNr(), structure->GetDepthToFldNr()}) {
            if (field < 0) continue;
            bool ok = false;
            const double value = TryTextToFloat(component->GetValue(field), ok);
            if (!ok) continue;
            AMinDepth = std::min(AMinDepth, value);
            AMaxDepth = std::max(AMaxDepth, value);
            found = true;
        }
    return found;
}

int TQClass_QuarvoObject::LAYERS_GetLayerComponents(const TQClass_Table* ALayerTab, int ALayerIDFld, int ALayerID,
                                                    int ALayerCntFld, QList<TQClass_Record*>& AComps) {
    AComps.clear();
    if (!ALayerTab || ALayerIDFld < 0 || ALayerCntFld < 0) return 0;
    for (int i = 0; i < ALayerTab->RecordCount(); ++i) {
        TQClass_Record* record = ALayerTab->GetRecord(i);
        if (TextToIntOrZero(record->GetValue(ALayerIDFld)) == ALayerID &&
            TextToIntOrZero(record->GetValue(ALayerCntFld)) != 0)
            AComps.append(record);
    }
    return int(AComps.size());
}

int TQClass_QuarvoObject::LAYERS_GetLayerRecordPointers(const QString& ATableDescriptor, bool AWithSubs,
                                                        QList<TQClass_Record*>& AResultRecords) const {
    const TQClass_Table* table = TABLES_FindTable(ATableDescriptor);
    if (!table) return int(AResultRecords.size());
    if (!HasComponents(table)) {
        for (int i = 0; i < table->RecordCount(); ++i) AResultRecords.append(table->GetRecord(i));
        return int(AResultRecords.size());
    }
    const TQClass_TableStructure* structure = table->TableStructure();
    const int idField = structure->GetDepthLayerIDFld();
    const int counterField = structure->GetDepthLayerCntFld();
    const int count = table->GetTypeDependedRecordCount(-1);
    for (int i = 0; i < count; ++i) {
        TQClass_Record* main = table->FindTypeDependedRecord(i);
        if (!main) continue;
        AResultRecords.append(main);
        if (!AWithSubs) continue;
        QList<TQClass_Record*> components;
        LAYERS_GetLayerComponents(table, idField, TextToIntOrZero(main->GetValue(idField)), counterField, components);
        AResultRecords.append(components);
    }
    return int(AResultRecords.size());
}

bool TQClass_QuarvoObject::LAYERS_RecordNeeded(const QString& ATableDescriptor, int ARecordIndex, int ALayerID,
                                               bool ADoInsert) {
    TQClass_Table* table = TABLES_TableNeeded(ATableDescriptor);
    if (!table) return false;
    if (!HasComponents(table)) return table->ObjectRecordNeeded(ARecordIndex, ADoInsert);
    const int count = table->GetTypeDependedRecordCount(ALayerID);
    if (ARecordIndex >= count) {
        for (int i = count; i <= ARecordIndex; ++i) NewLayerRecord(*table, ALayerID, -1);
        return true;
    }
    if (!ADoInsert || ARecordIndex < 0) return false;
    const TQClass_Record* before = TABLES_GetRecord(ATableDescriptor, ARecordIndex, ALayerID);
    NewLayerRecord(*table, ALayerID, before ? before->RecordIndex() : -1);
    return true;
}

// A new layer record of the table; in a version table it takes "INTGRUPPE" of its version's master record when
// both tables have that field.
void TQClass_QuarvoObject::NewLayerRecord(TQClass_Table& ATable, int ALayerID, int APosition) {
    TQClass_Record* record = ATable.CreateLayerRecord(ALayerID, APosition);
    const int field = ATable.FindFieldIndex(QStringLiteral("INTGRUPPE"));
    const TQClass_Table* master = CATTABS_FindMasterTable(TCategorieTableType::CatT_LayerDescription);
    if (!record || field < 0 || !master) return;
    const int masterField = master->FindFieldIndex(QStringLiteral("INTGRUPPE"));
    if (masterField < 0) return;
    if (const TQClass_Record* version = CATTABS_GetMasterRecordByVersion(
            TCategorieTableType::CatT_LayerDescription, CATTABS_GetTableVersion(ATable.DataDescriptor())))
        record->SetValue(field, version->GetValue(masterField));
}

void TQClass_QuarvoObject::LAYERS_DeleteRecord(const QString& ATableDescriptor, int ARecordIndex, int ALayerID) {
    TQClass_Table* table = TABLES_FindTable(ATableDescriptor);
    if (!table) return;
    if (HasComponents(table)) {
        if (TQClass_Record* record = TABLES_GetRecord(ATableDescriptor, ARecordIndex, ALayerID))
            table->DeleteObjectRecord(record);
    } else if (ARecordIndex >= 0 && ARecordIndex < table->RecordCount()) {
        table->DeleteRecord(ARecordIndex);
    }
}

bool TQClass_QuarvoObject::LAYERS_CheckLastDepth(const QString& ATableDescriptor) {
    if (LastLayerDepthChecked) return true;
    const double maximum = TABLES_GetMaxTableDepth(ATableDescriptor);
    if (maximum == 0) return true;
    return !(GENDATA_GetEndDepth() > maximum);
}

void TQClass_QuarvoObject::LAYERS_AddGroundUnitData(TQClass_Table& ADataTable, TQClass_Table& ADepthTable,
                                                    const QString& GroundUnitField) const {
    QString descriptor = GroundUnitField;
    if (descriptor.startsWith(QLatin1Char('$'))) descriptor.remove(0, 1);
    descriptor = descriptor.left(descriptor.indexOf(QLatin1Char('.')) < 0 ? descriptor.size()
                                                                          : descriptor.indexOf(QLatin1Char('.')));
    const auto* borehole = dynamic_cast<const TQClass_UGL_Borehole*>(TABLES_FindLayerDataClass(descriptor));
    const TQClass_UGL_LayerData* layers = borehole ? borehole->LayerData() : nullptr;
    if (!layers) return;
    QStringList seen;
    for (int i = 0; i < ADataTable.RecordCount(); ++i) {
        TQClass_Record* record = ADataTable.GetRecord(i);
        const TQClass_UGL_Layer* layer = layers->FindMainLayerByDepth(record->GetValueReal(0));
        if (!layer) continue;
        const QString unit = layer->GroundUnit();
        record->SetValue(2, unit);
        if (seen.contains(unit)) continue;
        seen << unit;
        layers->FindAllLayerByGroundUnitName(unit, ADepthTable);
    }
}

void TQClass_QuarvoObject::LAYERS_LayerPreview_Change(const TQClass_QuarvoObject& ASourceObject,
                                                      const QString& ADataTableDescriptor,
                                                      const QString& ADrawTableDescriptor, const TQ_Quarvo* AUGLLayers,
                                                      int ARecordIndex, double ALayerHeight) {
    TABLES_ClearData();
    const TQClass_Table* source = ASourceObject.TABLES_FindTable(ADataTableDescriptor);
    if (!source || !TABLES_FindDataStructure(ADrawTableDescriptor)) return;
    TQClass_Table* draw = TABLES_TableNeeded(ADrawTableDescriptor);
    if (!draw) return;
    draw->ClearRecords();

    if (const auto* layers = dynamic_cast<const TQClass_UGL_Layers*>(AUGLLayers)) {
        const TQClass_UGL_Layer* layer = layers->Layer(ARecordIndex);
        const auto* sourceBorehole = layers->GetParentClass<TQClass_UGL_Borehole>();
        auto* description = dynamic_cast<TQClass_UGL_ObjectGroundDescription*>(draw->TableClassData());
        if (!layer || !sourceBorehole || !description) return;
        TQClass_UGL_Boreholes* boreholes = description->UGL_Boreholes();
        TQClass_UGL_Borehole* borehole = boreholes->Borehole(0);
        if (!borehole) borehole = boreholes->AddClassToCollection<TQClass_UGL_Borehole>();
        borehole->SetStandardID(sourceBorehole->StandardID());
        borehole->SetDescriptionTypeMacro(sourceBorehole->DescriptionTypeMacro());
        TQClass_UGL_Layers* target = borehole->LayerData()->UGL_Layers();
        target->FreeAll();
        auto* copy = static_cast<TQClass_UGL_Layer*>(target->AddClassCopyToCollection(layer));
        // the layer's depths are in the unit of the source borehole: the sub-layers keep their share of the layer
        const double top = layer->Top();
        const double bottom = layer->Bottom();
        const double height = MetresInUnit(ALayerHeight, borehole->UnitSystemSymbol(false, -1));
        copy->SetBottom(height);
        const TQClass_UGL_SubLayers* subLayers = copy->UGL_SubLayers();
        for (int i = 0; subLayers && i < subLayers->Count(); ++i) {
            TQClass_UGL_SubLayer* subLayer = subLayers->SubLayer(i);
            if (!subLayer) continue;
            if (subLayer->TopDefined()) subLayer->SetTop(ScaleIntoLayer(subLayer->Top(), top, bottom, height));
            if (subLayer->BottomDefined())
                subLayer->SetBottom(ScaleIntoLayer(subLayer->Bottom(), top, bottom, height));
        }
        return;
    }

    const TQClass_Record* record = ASourceObject.TABLES_GetRecord(ADataTableDescriptor, ARecordIndex, -1);
    if (!record) return;
    const TQClass_TableStructure* structure = draw->TableStructure();
    const int depthTo = structure->GetDepthToFldNr();
    const int depthFrom = structure->GetDepthFromFldNr();
    const TQClass_FieldDef* depthField = depthTo >= 0 ? structure->GetFieldDefs()->FieldDef(depthTo) : nullptr;
    const double height = depthField ? MetresInUnit(ALayerHeight, depthField->Field_Unit()) : ALayerHeight;
    TQClass_Record* main = draw->AppendRecord();
    main->AddValuesByName(record, source->TableStructure()->GetFieldDefs());
    if (depthTo >= 0) main->SetValue(depthTo, FloatToStrFixedPoint(height, 2));
    if (!HasComponents(source)) return;
    const TQClass_TableStructure* sourceStructure = source->TableStructure();
    const int layerID = int(DepthValue(record, sourceStructure->GetDepthLayerIDFld()));
    double from = 0;
    double to = 0;
    ASourceObject.LAYERS_GetMainFromTo(source, layerID, QString(), from, to);
    if (to <= from) return;
    QList<TQClass_Record*> components;
    LAYERS_GetLayerComponents(source, sourceStructure->GetDepthLayerIDFld(), layerID,
                              sourceStructure->GetDepthLayerCntFld(), components);
    auto scale = [&](TQClass_Record* ARecord, int AField) {
        if (AField < 0 || ARecord->GetValue(AField).isEmpty()) return;
        bool ok = false;
        const double value = TryTextToFloat(ARecord->GetValue(AField), ok);
        if (ok) ARecord->SetValue(AField, FloatToStrFixedPoint(ScaleIntoLayer(value, from, to, height), 2));
    };
    for (const TQClass_Record* component : components) {
        TQClass_Record* copy = draw->AppendRecord();
        copy->AddValuesByName(component, sourceStructure->GetFieldDefs());
        scale(copy, depthFrom);
        scale(copy, depthTo);
    }
}

void TQClass_QuarvoObject::SVQ_GroundDescriptionPrepareTable(const QString& ADataSource,
                                                             TQClass_Table& ALayerTable) const {
    const auto* borehole = dynamic_cast<const TQClass_UGL_Borehole*>(TABLES_FindLayerDataClass(ADataSource));
    if (borehole && borehole->LayerData()) borehole->LayerData()->CreateQuarvoLayerTable(ALayerTable, ADataSource, false);
}

void TQClass_QuarvoObject::LAYERS_UGL_GetMinMaxDepth(double& ATop, double& ABottom) const {
    const auto* description =
        dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(TABLES_FindTableClassData(GroundDescriptionClassID));
    const TQClass_UGL_Borehole* borehole =
        description && description->UGL_Boreholes() ? description->UGL_Boreholes()->Borehole(0) : nullptr;
    const TQClass_UGL_LayerData* layers = borehole ? borehole->LayerData() : nullptr;
    if (!layers || layers->LayerCount() == 0) return;
    ATop = layers->Layer(0)->Top();
    ABottom = layers->Layer(layers->LayerCount() - 1)->Bottom();
}

// ---- layer selections

TQClass_TableStructure* TQClass_QuarvoObject::LAYERS_IsDepthSelector(const TQClass_Selector* ASelector,
                                                                     QString& AUsedTable) const {
    if (!ASelector || ASelector->Expression().isEmpty() || ASelector->IsDataTypeSelection() ||
        ASelector->ContainsHasAny())
        return nullptr;
    const QString table = Trim(ASelector->SelectionObject());
    AUsedTable = table;
    const QString groundDescription = QuarvoObjectDefinitions()->GroundDescription_GetObjectStructureDescriptor();
    if (SameText(AUsedTable, QStringLiteral("Q1SRCLAS"))) {
        if (TABLES_GetRecordCount(AUsedTable) <= 0) AUsedTable = groundDescription;
    } else if (!groundDescription.isEmpty() && AUsedTable.startsWith(groundDescription, Qt::CaseInsensitive)) {
        const auto* description = dynamic_cast<const TQClass_UGL_ObjectGroundDescription*>(
            TABLES_FindTableClassData(GroundDescriptionClassID));
        const bool hasLayers = description && description->UGL_Boreholes() && description->UGL_Boreholes()->HasLayerData();
        AUsedTable = hasLayers ? groundDescription : QStringLiteral("Q1SRCLAS");
    }
    TQClass_TableStructure* structure = AUsedTable.isEmpty() ? nullptr : TABLES_FindDataStructure(AUsedTable);
    if (AUsedTable == groundDescription) AUsedTable = table;
    if (!structure) return nullptr;
    const int tableType = structure->GetDescription()->Tab_Type();
    return tableType == 2 || tableType == 19 || tableType == 40 ? structure : nullptr;
}

bool TQClass_QuarvoObject::LAYERS_HasDepthSelection(const TQClass_PreSelection* APreSelection) const {
    const TQClass_Selectors* selectors = APreSelection ? APreSelection->Selectors() : nullptr;
    if (!selectors) return false;
    for (int i = 0; i < selectors->Count(); ++i) {
        QString table;
        if (LAYERS_IsDepthSelector(selectors->Selector(i), table)) return true;
    }
    return false;
}

bool TQClass_QuarvoObject::LAYERS_CheckDepthSelection(const TQClass_PreSelection* APreSelection,
                                                      double ABottomDepth) const {
    const TQClass_Selectors* selectors = APreSelection ? APreSelection->Selectors() : nullptr;
    if (!selectors) return true;
    for (int i = 0; i < selectors->Count(); ++i) {
        const TQClass_Selector* selector = selectors->Selector(i);
        QString table;
        const TQClass_TableStructure* structure = LAYERS_IsDepthSelector(selector, table);
        if (!structure) continue;
        // class data is tested through its borehole's layers; class data of any other kind passes
        if (structure->GetDescription()->IsClassData()) {
            const auto* borehole = dynamic_cast<const TQClass_UGL_Borehole*>(TABLES_FindLayerDataClass(table));
            if (borehole && !borehole->CalulateLayerSelection(ABottomDepth, selector->Expression())) return false;
            continue;
        }
        const TQClass_Record* layer = LAYERS_GetRecordByDepth(table, ABottomDepth);
        if (!layer || !RecordMatchesCondition(selector->Expression(), layer, structure->GetFieldDefs())) return false;
    }
    return true;
}

// ---- customer standard helpers

void TQClass_QuarvoObject::LAYERS_GetVUKESchichtInfo(const TQClass_Record* ARecord,
                                                     const TQClass_TableStructure* AStructure, bool& AIsVUKEW,
                                                     bool& AIsVUKEK, bool& AIsVUKEABF, bool& AHasRegStrat) const {
    AIsVUKEW = false;
    AIsVUKEK = false;
    AIsVUKEABF = false;
    AHasRegStrat = false;
    if (!ARecord || !AStructure) return;
    const TQClass_FieldDefs* fields = AStructure->GetFieldDefs();
    auto hasValue = [&](const char* AName) {
        const int index = fields->FindFieldIndex(QLatin1String(AName));
        return index >= 0 && !ARecord->GetValue(index).isEmpty();
    };
    // "HBS1" tells the kinds by the code type of its code in the field's dictionary
    if (const int index = fields->FindFieldIndex(QStringLiteral("HBS1")); index >= 0 && QuarvoDictionaryRegistration)
        if (const TQClass_Dictionary* dictionary =
                QuarvoDictionaryRegistration->GetDictionaryByDescriptor(fields->FieldDef(index)->Field_Dic())) {
            const QString code = ARecord->GetValue(index);
            AIsVUKEW = dictionary->TYPES_CodeHasType(code, 1);
            AIsVUKEK = dictionary->TYPES_CodeHasType(code, 2);
        }
    AIsVUKEABF = hasValue("ABFOLGE");
    AHasRegStrat = hasValue("REG");
}

QString TQClass_QuarvoObject::LAYERS_GetVUKERegStratClassData(const QString& AChronoStrat, const QString& AChronoDic,
                                                              int& ACodeCount, bool& AAlterOK) {
    (void)AChronoDic; // the codes are not checked against the chronostratigraphic dictionary
    AAlterOK = true;
    ACodeCount = 0;
    if (AChronoStrat.isEmpty()) return QString();
    QStringList parts;
    for (const QString& part : AChronoStrat.split(QLatin1Char('-')))
        if (const QString trimmed = Trim(part); !trimmed.isEmpty()) parts.append(trimmed);
    ACodeCount = int(parts.size());
    const QString quality =
        GENDATA_GetFieldContentInteger(QStringLiteral("QUALITAET")) == 2 ? QStringLiteral("1") : QStringLiteral("0");
    QString result = QStringLiteral("S\t");
    for (qsizetype i = 0; i < std::min<qsizetype>(2, parts.size()); ++i)
        result += parts[i] + QLatin1Char(',') + quality + QLatin1Char('\t');
    return result;
}

// ---- table-wide services

int TQClass_QuarvoObject::TABLES_SearchAndReplace(const QString& ATab, const QString& AFieldName,
                                                  const QString& AToSearch, const QString& AToReplace,
                                                  bool& AWasReadOnly, bool AWithWildCard) {
    AWasReadOnly = false;
    TQClass_Table* table = TABLES_FindTable(ATab);
    const qsizetype colon = ATab.indexOf(QLatin1Char(':'));
    const bool typed = !table && colon > 0; // "descriptor:description type" names a ground description
    if (typed) table = TABLES_FindTable(ATab.left(colon));
    if (!table) return 0;
    const TQClass_TableStructure* structure = table->TableStructure();
    if (!structure->GetDescription()->AllowEdit()) {
        AWasReadOnly = true;
        return 0;
    }
    // A ground description replaces in its layers itself and knows its own fields; its table is written on a
    // save only with WasUpdateC.
    auto* borehole = structure->GetDescription()->IsClassData()
                         ? dynamic_cast<TQClass_UGL_Borehole*>(TABLES_FindLayerDataClass(ATab))
                         : nullptr;
    if (borehole) {
        const int changed = borehole->SearchAndReplace(AFieldName, AToSearch, AToReplace);
        if (changed > 0) table->TableData()->WasUpdateC = true;
        return changed;
    }
    if (typed) return 0;
    const int fieldIndex = structure->GetFieldDefs()->FindFieldIndex(AFieldName);
    if (fieldIndex < 0) return 0;
    if (structure->GetFieldDefs()->FieldDef(fieldIndex)->IsReadOnly()) {
        AWasReadOnly = true;
        return 0;
    }
    const bool generalData = structure->GetDescription()->Tab_Type() == 1;
    int changed = 0;
    for (int i = 0; i < table->RecordCount(); ++i) {
        TQClass_Record* record = table->GetRecord(i);
        QString value = record->GetValue(fieldIndex);
        QString search = AToSearch;
        if (AWithWildCard) {
            // "* *" stands for the empty entries only: as a pattern it would also take every value with a blank
            const bool emptyEntries = AToSearch == QLatin1String("* *");
            if (value.isEmpty() && (AToSearch == QLatin1String("*") || emptyEntries)) value = AToSearch;
            else if (emptyEntries) value.clear();
            if (MatchWildcard(value, AToSearch, QLatin1Char('*'), QLatin1Char('?'), false)) search = value;
        }
        if (!value.isEmpty()) {
            QString newValue;
            if (TABLES_ReplaceCodes(structure, fieldIndex, value, search, AToReplace, newValue)) {
                record->SetValue(fieldIndex, newValue);
                record->SetRecordState(TRecordState::trst_update);
                ++changed;
            }
        }
        if (generalData) TABLES_CheckSetLocRegUpdate(AFieldName);
    }
    return changed;
}

void TQClass_QuarvoObject::TABLES_InsertLink(int ALnkType, const QString& AInv, const QString& AInvT) {
    TQClass_Table* table = TABLES_TableNeeded(ALnkType);
    if (!table) return;
    TQClass_Record* record = table->AppendObjectRecord();
    const QString location = INVID_GetLocationINVID();
    record->SetValue(2, location);
    record->SetValue(3, AInv);
    record->SetValue(4, location);
    record->SetValue(5, AInvT);
}

} // namespace quarvo
