/*
 * Pairs the records of two tables by a key text and judges each pair by comparing stored texts
 * field by field. The table type picks the key, depth and excluded fields; COMPARE_PairRecords
 * builds the pairs, COMPARE_TablesIdentical judges them, and COMPARE_AddRecordElement turns a pair
 * into an element of the compare tree. Layer tables with components are compared on copied
 * records, main layers first, then the sub-layers of each main pair. Pairing treats a record whose
 * RecordSelected flag is set as used, so the flags must be clear beforehand.
 */
#include "exchange/compare/QuarvoCompareRules.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "exchange/compare/TCollectionSyncItems.h"
#include "exchange/compare/TQClass_QuarvoCompareElement.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quarvo {

using enum TClassCompareState;

namespace {

int FieldIndex(const TQClass_TableStructure& AStructure, const char* AName) {
    return AStructure.GetFieldDefs()->FindFieldIndex(QLatin1String(AName));
}

int TableType(const TQClass_TableStructure& AStructure) {
    return AStructure.GetDescription()->Tab_Type();
}

bool WithComponents(const TQClass_TableStructure& AStructure) {
    return AStructure.GetDescription()->IsLayerDataTableWithComponents();
}

int FieldCount(const TQClass_Table& ATable) {
    return ATable.TableStructure()->GetFieldDefs()->Count();
}

QString RecordCaption(TQClass_QuarvoObject& AObject, const TQClass_Table& ATable, TQClass_Record& ARecord,
                      const QString& AMacro, const QString& AKey) {
    if (AMacro.isEmpty()) return AKey;
    const QString caption =
        AObject.TRANSLATE_RecordData(AMacro, GlobalTranslationLanguage, GetQuarvoCurrentUnitSystem(), &ARecord,
                                     ATable.TableStructure(), TSVO_TransOpts{});
    return caption.isEmpty() ? AKey : caption;
}

// Starts a pair from one record, with the other side null, and hands it back through AItem so that
// COMPARE_PairRecords can compare its key and fill in the source.
void AppendPair(TQClass_QuarvoObject& AObject, const TQClass_Table& ATable, TQClass_Record& ARecord,
                const TCompareItems& AKeys, int ADepthField, const QString& AMacro, bool ADestinationSide,
                TCollectionSyncItems& APairs, TCollectionSyncItem*& AItem) {
    ARecord.RecordSelected = true;
    const QString key = COMPARE_RecordKey(ARecord, AKeys);
    AItem = APairs.AddItem(key, RecordCaption(AObject, ATable, ARecord, AMacro, key),
                           ADestinationSide ? &ARecord : nullptr, ADestinationSide ? nullptr : &ARecord);
    if (ADepthField >= 0) AItem->FRealSortValue = ARecord.GetValueReal(ADepthField);
}

// A stand-alone table with a copy of the structure; the records are copies.
std::unique_ptr<TQClass_Table> NewTableLike(const TQClass_Table& ATemplate) {
    auto table = CreateRoot<TQClass_Table>();
    table->TableStructure()->AssignClass(ATemplate.TableStructure());
    return table;
}

TQClass_Record* AppendCopy(TQClass_Table& ATable, const TQClass_Record& ASource) {
    TQClass_Record* record = ATable.AppendRecord();
    record->AssignValues(&ASource);
    // Carried over separately because COMPARE_AddRecordElement stores RecordID: elements made from
    // copies thus refer to the original records.
    record->RecordID = ASource.RecordID;
    return record;
}

// The main layers of a table with components, copied, each with the source records of its components.
struct TMainLayers {
    // Record i of this table belongs to entry i of Components, so both must grow in step. The
    // entries point into the source table, which has to outlive them.
    std::unique_ptr<TQClass_Table> Table;
    std::vector<QList<TQClass_Record*>> Components;
};

// The components are grouped by layer id in one pass over the table, with the test of
// TQClass_QuarvoObject::LAYERS_GetLayerComponents (a non-zero counter), keeping their order in the table.
TMainLayers CopyMainLayers(const TQClass_Table& ASource) {
    TMainLayers result{NewTableLike(ASource), {}};
    const TQClass_TableStructure& structure = *ASource.TableStructure();
    const int layerIdField = FieldIndex(structure, "LAYERID");
    const int counterField = FieldIndex(structure, "LAYERCNTR");
    QHash<int, QList<TQClass_Record*>> componentsByLayer;
    if (layerIdField >= 0 && counterField >= 0)
        for (int i = 0; i < ASource.RecordCount(); ++i) {
            TQClass_Record* record = ASource.GetRecord(i);
            if (TextToIntOrZero(record->GetValue(counterField)) != 0)
                componentsByLayer[TextToIntOrZero(record->GetValue(layerIdField))].append(record);
        }
    for (int i = 0; i < ASource.RecordCount(); ++i) {
        TQClass_Record* record = ASource.GetRecord(i);
        if (!record->IsMainLayer(counterField)) continue;
        AppendCopy(*result.Table, *record);
        // An entry is added even for a layer without components, to keep the indexes aligned. With
        // main layer 5, its components 1 and 2, and main layer 7 in the source, the table holds
        // two records and Components holds lists of length 2 and 0.
        result.Components.push_back(componentsByLayer.value(record->GetValueInt(layerIdField)));
    }
    return result;
}

// Refills one reusable table with copies of a main layer's components. The old records go first,
// so pointers to them in an earlier pair list are invalid afterwards.
void FillSubLayers(TQClass_Table& ATable, const TMainLayers& ALayers, const TQClass_Record* AMainCopy) {
    ATable.TableData()->FreeAll();
    // A main layer missing on this side leaves the table empty, so the other side's components
    // become one-sided pairs.
    if (!AMainCopy) return;
    const int index = AMainCopy->RecordIndex();
    if (index < 0 || index >= int(ALayers.Components.size())) return;
    for (TQClass_Record* component : ALayers.Components[size_t(index)]) AppendCopy(ATable, *component);
}

} // namespace

TCompareItems COMPARE_GetKeyFields(const TQClass_TableStructure& AStructure, bool AComponentMode) {
    const int type = TableType(AStructure);
    // Without key fields every record key is the empty text, so COMPARE_PairRecords pairs by
    // position: three records against two give two full pairs and a third without a partner.
    if (type != 2 && type != 19) return {};
    // The counter is enough as a key because FillSubLayers puts the components of a single main
    // layer into the table.
    if (AComponentMode) return {{FieldIndex(AStructure, "LAYERCNTR"), TQuarvoFieldType::quarft_Text}};
    return {
        {FieldIndex(AStructure, WithComponents(AStructure) ? "DEPTHTO" : "DEPTH"), TQuarvoFieldType::quarft_Double}};
}

// For type 19 with components, outside component mode, the result is 0, 1, QUARVOGUID, INTV,
// LAYERID and LAYERCNTR. Entries of -1 have no effect, since COMPARE_RecordsEqual counts its
// indexes from 0.
std::vector<int> COMPARE_GetExclusions(const TQClass_TableStructure& AStructure, bool AComponentMode) {
    std::vector<int> result{0, 1};
    if (const int guid = FieldIndex(AStructure, "QUARVOGUID"); guid >= 0) result.push_back(guid);
    const int type = TableType(AStructure);
    const bool components = WithComponents(AStructure);
    if (type == 18 || type == 19) result.push_back(FieldIndex(AStructure, "INTV"));
    if ((type == 2 || type == 19) && components) {
        // Main layers are paired by depth, so partners may carry different layer ids without
        // counting as different.
        result.push_back(FieldIndex(AStructure, "LAYERID"));
        if (!AComponentMode) result.push_back(FieldIndex(AStructure, "LAYERCNTR"));
    }
    return result;
}

int COMPARE_GetDepthField(const TQClass_TableStructure& AStructure) {
    const int type = TableType(AStructure);
    if (type != 2 && type != 19) return -1;
    return FieldIndex(AStructure, WithComponents(AStructure) ? "DEPTHTO" : "DEPTH");
}

// Trailing zeros go so that a depth stored as 2.50 or 2.5 gives the same key, 2.5. This serves
// pairing alone: COMPARE_RecordsEqual compares the untrimmed texts. The parts are joined without a
// separator, which is unambiguous with the single key field that COMPARE_GetKeyFields supplies.
QString COMPARE_RecordKey(const TQClass_Record& ARecord, const TCompareItems& AKeys) {
    QString key;
    for (const TCompareItem& item : AKeys) {
        const QString value = ARecord.GetValue(item.FFieldIndex);
        key +=
            item.FFieldType == TQuarvoFieldType::quarft_Double ? RemoveTrailingZeros(value, QLatin1Char('.')) : value;
    }
    return key;
}

QString COMPARE_LayerCaptionMacro(const TQClass_TableStructure& AStructure) {
    const int depth = COMPARE_GetDepthField(AStructure);
    // The empty macro makes RecordCaption fall back to the record key.
    if (depth < 0) return QString();
    const TQClass_FieldDef* field = AStructure.GetFieldDefs()->FieldDef(depth);
    const QString name = field->Field_Name();
    return field->Field_Long() + QStringLiteral(": $") + name + QStringLiteral("$$") + name + QStringLiteral("~US$");
}

QString COMPARE_SubLayerCaptionMacro() {
    return GetText(2660) + QStringLiteral(": $LAYERCNTR$");
}

// Both records are read at the same indexes, so their tables must share one field order. With four
// fields and exclusions 0, 1 and -1, fields 2 and 3 are compared.
bool COMPARE_RecordsEqual(const TQClass_Record& A, const TQClass_Record& B, int AFieldCount,
                          const std::vector<int>& AExclusions) {
    for (int i = 0; i < AFieldCount; ++i) {
        if (std::find(AExclusions.begin(), AExclusions.end(), i) != AExclusions.end()) continue;
        if (A.GetValue(i) != B.GetValue(i)) return false;
    }
    return true;
}

// The first pass gives each unselected record of A the first free record of B with the same key;
// the second adds what is left of B. The key fields come from A's structure and are applied to B
// as well. Nothing is sorted here: pairs stand in A's order, then B's leftovers.
void COMPARE_PairRecords(TQClass_QuarvoObject& ACaptionObject, const TQClass_Table& A, const TQClass_Table& B,
                         bool AComponentMode, const QString& ACaptionMacro, TCollectionSyncItems& APairs) {
    const TQClass_TableStructure& structure = *A.TableStructure();
    const TCompareItems keys = COMPARE_GetKeyFields(structure, AComponentMode);
    const int depth = COMPARE_GetDepthField(structure);
    for (int i = 0; i < A.RecordCount(); ++i) {
        TQClass_Record* record = A.GetRecord(i);
        if (record->RecordSelected) continue;
        TCollectionSyncItem* item = nullptr;
        AppendPair(ACaptionObject, A, *record, keys, depth, ACaptionMacro, true, APairs, item);
        for (int j = 0; j < B.RecordCount(); ++j) {
            TQClass_Record* other = B.GetRecord(j);
            // The flag keeps a record of B from being used twice. With key 5 twice in A and once
            // in B, the first record of A gets the partner and the second stays without a source.
            if (other->RecordSelected || COMPARE_RecordKey(*other, keys) != item->FCompareIdent) continue;
            other->RecordSelected = true;
            item->FSourceItem = other;
            break;
        }
    }
    for (int j = 0; j < B.RecordCount(); ++j) {
        TQClass_Record* other = B.GetRecord(j);
        if (other->RecordSelected) continue;
        TCollectionSyncItem* item = nullptr;
        AppendPair(ACaptionObject, B, *other, keys, depth, ACaptionMacro, false, APairs, item);
    }
}

// With a pair list it carries on after a difference, so that the caller gets every pair; without
// one it returns at the first difference. Both ways leave RecordSelected set on the paired
// records.
bool COMPARE_TablesIdentical(TQClass_QuarvoObject& ACaptionObject, const TQClass_Table& A, const TQClass_Table& B,
                             bool AComponentMode, const QString& ACaptionMacro, TCollectionSyncItems* APairs) {
    bool identical = true;
    if (A.RecordCount() != B.RecordCount()) {
        identical = false;
        if (!APairs) return false;
    }
    const TQClass_TableStructure& structure = *A.TableStructure();
    const std::vector<int> exclusions = COMPARE_GetExclusions(structure, AComponentMode);
    const int fieldCount = FieldCount(A);
    TCollectionSyncItems temporary;
    TCollectionSyncItems& pairs = APairs ? *APairs : temporary;
    // Without a list for the caller the pairs are only checked, so their captions are not made.
    COMPARE_PairRecords(ACaptionObject, A, B, AComponentMode, APairs ? ACaptionMacro : QString(), pairs);
    // Equal record counts do not rule out one-sided pairs: depths 1 and 2 against 1 and 3 give
    // three pairs, two of them with a side missing.
    if (!pairs.SameItemCount()) {
        identical = false;
        if (!APairs) return false;
    }
    for (int i = 0; i < pairs.Count(); ++i) {
        const TCollectionSyncItem* pair = pairs.At(i);
        // The casts rely on the list holding nothing but record pairs, which also binds a list
        // passed in by the caller.
        auto* destination = static_cast<const TQClass_Record*>(pair->FDestinationItem);
        auto* source = static_cast<const TQClass_Record*>(pair->FSourceItem);
        if (!destination || !source || !COMPARE_RecordsEqual(*destination, *source, fieldCount, exclusions)) {
            identical = false;
            if (!APairs) return false;
        }
    }
    return identical;
}

bool COMPARE_ComponentTablesIdentical(TQClass_QuarvoObject& ADestinationObject, TQClass_QuarvoObject& ASourceObject,
                                      const TQClass_Table& A, const TQClass_Table& B,
                                      TQClass_QuarvoCompareElement* AParentElement) {
    (void)ASourceObject;
    // Pairing marks these copies, so the flags of the tables passed in stay as they are.
    TMainLayers destinationMains = CopyMainLayers(A);
    TMainLayers sourceMains = CopyMainLayers(B);
    std::unique_ptr<TQClass_Table> destinationSubs = NewTableLike(A);
    std::unique_ptr<TQClass_Table> sourceSubs = NewTableLike(B);
    const TQClass_TableStructure& structure = *A.TableStructure();
    const std::vector<int> exclusions = COMPARE_GetExclusions(structure, true);
    const int fieldCount = FieldCount(A);
    // Captions name the record elements; a check without a parent element needs none.
    const bool withCaptions = AParentElement != nullptr;
    TCollectionSyncItems mainPairs;
    // The pair list is passed even without a parent element, because the loop below needs the
    // pairs; this call therefore does not stop early.
    const bool mainsIdentical =
        COMPARE_TablesIdentical(ADestinationObject, *destinationMains.Table, *sourceMains.Table, false,
                                withCaptions ? COMPARE_LayerCaptionMacro(structure) : QString(), &mainPairs);
    if (!AParentElement && !mainsIdentical) return false;
    for (int i = 0; i < mainPairs.Count(); ++i) {
        const TCollectionSyncItem* pair = mainPairs.At(i);
        auto* destination = static_cast<const TQClass_Record*>(pair->FDestinationItem);
        auto* source = static_cast<const TQClass_Record*>(pair->FSourceItem);
        TQClass_QuarvoCompareElementRecord* mainElement = nullptr;
        if (AParentElement) {
            mainElement = COMPARE_AddRecordElement(*AParentElement, pair->FDisplayName, destination, source, fieldCount,
                                                   exclusions);
            mainElement->SetRecordType(TCompareElementRecordType::CmpRecType_ComponentMainLayer);
        } else if (!destination || !source) {
            return false;
        }
        FillSubLayers(*destinationSubs, destinationMains, destination);
        FillSubLayers(*sourceSubs, sourceMains, source);
        // Declared inside the loop because its pairs point at records that the next FillSubLayers
        // removes.
        TCollectionSyncItems subPairs;
        const bool subsIdentical =
            COMPARE_TablesIdentical(ADestinationObject, *destinationSubs, *sourceSubs, true,
                                    withCaptions ? COMPARE_SubLayerCaptionMacro() : QString(), &subPairs);
        if (mainElement) {
            for (int j = 0; j < subPairs.Count(); ++j) {
                const TCollectionSyncItem* sub = subPairs.At(j);
                COMPARE_AddRecordElement(*mainElement, sub->FDisplayName,
                                         static_cast<const TQClass_Record*>(sub->FDestinationItem),
                                         static_cast<const TQClass_Record*>(sub->FSourceItem), fieldCount, exclusions)
                    ->SetRecordType(TCompareElementRecordType::CmpRecType_ComponentSubLayer);
            }
        } else if (!subsIdentical) {
            return false;
        }
    }
    // With a parent element the answer covers the main layers, and sub-layer differences are found
    // in the states of their elements. Without one, reaching this point means that the main and
    // sub-layer checks all succeeded.
    return AParentElement ? mainsIdentical : true;
}

TQClass_QuarvoCompareElementRecord* COMPARE_AddRecordElement(TQClass_QuarvoCompareElement& AParent,
                                                             const QString& ACaption,
                                                             const TQClass_Record* ADestinationRecord,
                                                             const TQClass_Record* ASourceRecord, int AFieldCount,
                                                             const std::vector<int>& AExclusions) {
    auto* element = AParent.AddChildElement<TQClass_QuarvoCompareElementRecord>();
    element->SetElementName(ACaption);
    element->SetElementType(TCompareElementType::CmpEl_Record);
    if (ADestinationRecord) element->SetDestinationRecordID(ADestinationRecord->RecordID);
    if (ASourceRecord) element->SetSourceRecordID(ASourceRecord->RecordID);
    // Missing sides are tested first, since COMPARE_RecordsEqual needs both records. The states
    // mirror each other: no destination record gives missing and new, no source record gives new
    // and missing.
    if (!ADestinationRecord)
        element->SetCompareStates(ccmpst_MissingClass, ccmpst_NewClass);
    else if (!ASourceRecord)
        element->SetCompareStates(ccmpst_NewClass, ccmpst_MissingClass);
    else if (COMPARE_RecordsEqual(*ADestinationRecord, *ASourceRecord, AFieldCount, AExclusions))
        element->SetCompareStates(ccmpst_SameClass, ccmpst_SameClass);
    else
        element->SetCompareStates(ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent);
    return element;
}

// Goes up two levels, because an element's direct owner is a child list and that list's owner is
// the parent element. An owner of another class gives null.
TQClass_QuarvoCompareElement* COMPARE_ParentElement(const TQClass_QuarvoCompareElement& AElement) {
    TQ_Quarvo* list = AElement.ParentQuarvo;
    return list ? dynamic_cast<TQClass_QuarvoCompareElement*>(list->ParentQuarvo) : nullptr;
}

std::unique_ptr<TQClass_Table> COMPARE_GeneralDataTable(TQClass_QuarvoObject& ADestination,
                                                        TQClass_QuarvoObject& ASource) {
    std::unique_ptr<TQClass_Table> table = CreateRoot<TQClass_Table>();
    // The destination alone defines the structure and both records are built in it, so one index
    // means the same field in either record.
    ADestination.GENDATA_BuildTableStructure(table->TableStructure());
    ADestination.GENDATA_BuildRecord(table.get(), table->AppendRecord());
    ASource.GENDATA_BuildRecord(table.get(), table->AppendRecord());
    return table;
}

TQClass_QuarvoCompareElementTable* COMPARE_TableAbove(const TQClass_QuarvoCompareElement& AElement) {
    // From a sub-layer the climb passes its main layer's record element to reach the table. An
    // element that is neither a record nor a table ends it with null.
    for (TQClass_QuarvoCompareElement* element = COMPARE_ParentElement(AElement); element;
         element = COMPARE_ParentElement(*element)) {
        if (auto* table = dynamic_cast<TQClass_QuarvoCompareElementTable*>(element)) return table;
        if (!dynamic_cast<TQClass_QuarvoCompareElementRecord*>(element)) return nullptr;
    }
    return nullptr;
}

} // namespace quarvo
