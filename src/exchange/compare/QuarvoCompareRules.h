// The rules of the table and record comparison of two site objects: key fields, excluded fields, record keys and
// captions, record pairing, the record rule, the table identity test and the component rule. The compare tree and
// the compare details share them. Nothing here raises for missing data: a missing field gives the index -1, which
// matches nothing.
#pragma once

#include "base/Q3_TC.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

class TCollectionSyncItems;
class TQClass_QuarvoCompareElement;
class TQClass_QuarvoCompareElementRecord;
class TQClass_QuarvoCompareElementTable;
class TQClass_QuarvoObject;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;

// One key field of a table comparison.
struct TCompareItem {
    int FFieldIndex = -1;
    TQuarvoFieldType FFieldType = TQuarvoFieldType::quarft_Text;
};
using TCompareItems = std::vector<TCompareItem>;

// The key fields by the structure's table type: for 2 and 19 "LAYERCNTR" (text) in component mode, else "DEPTHTO"
// with components or "DEPTH" (real numbers); none for other types.
TCompareItems COMPARE_GetKeyFields(const TQClass_TableStructure& AStructure, bool AComponentMode);
// The field indexes not compared: 0, 1, "QUARVOGUID", and by table type 2 with components "LAYERID" and (unless in
// component mode) "LAYERCNTR", 18 "INTV", 19 "INTV" and with components those of type 2. A missing field is -1.
std::vector<int> COMPARE_GetExclusions(const TQClass_TableStructure& AStructure, bool AComponentMode);
// For 2 and 19 the index of "DEPTHTO" (with components) or "DEPTH"; -1 otherwise.
int COMPARE_GetDepthField(const TQClass_TableStructure& AStructure);
// The stored value texts of the key fields joined; a real number loses the trailing zeros of its decimals.
QString COMPARE_RecordKey(const TQClass_Record& ARecord, const TCompareItems& AKeys);
// The caption macro of a layer table ("long name: $DEPTH$$DEPTH~US$"); empty without depth field or for other types.
QString COMPARE_LayerCaptionMacro(const TQClass_TableStructure& AStructure);
// "Sub-layer: $LAYERCNTR$".
QString COMPARE_SubLayerCaptionMacro();
// Equal when every compared field holds no value on both sides or the same stored text (case matters).
bool COMPARE_RecordsEqual(const TQClass_Record& A, const TQClass_Record& B, int AFieldCount,
                          const std::vector<int>& AExclusions);
// Pairs the records of A (destination) and B (source) by key into APairs, marking paired records as selected;
// captions by the macro through the object's record translation (the key when that gives nothing).
void COMPARE_PairRecords(TQClass_QuarvoObject& ACaptionObject, const TQClass_Table& A, const TQClass_Table& B,
                         bool AComponentMode, const QString& ACaptionMacro, TCollectionSyncItems& APairs);
// The table identity test; without a pair list it stops at the first difference.
bool COMPARE_TablesIdentical(TQClass_QuarvoObject& ACaptionObject, const TQClass_Table& A, const TQClass_Table& B,
                             bool AComponentMode, const QString& ACaptionMacro, TCollectionSyncItems* APairs);
// The component rule for layer tables with components; with a parent element the record elements of main layers
// and their sub-layers are added under it.
bool COMPARE_ComponentTablesIdentical(TQClass_QuarvoObject& ADestinationObject, TQClass_QuarvoObject& ASourceObject,
                                      const TQClass_Table& A, const TQClass_Table& B,
                                      TQClass_QuarvoCompareElement* AParentElement);
// A record element for the pair under the parent, its states from the record rule.
TQClass_QuarvoCompareElementRecord* COMPARE_AddRecordElement(TQClass_QuarvoCompareElement& AParent,
                                                             const QString& ACaption,
                                                             const TQClass_Record* ADestinationRecord,
                                                             const TQClass_Record* ASourceRecord, int AFieldCount,
                                                             const std::vector<int>& AExclusions);

// The temporary general-data table of the two objects: the destination's record first, the source's second.
std::unique_ptr<TQClass_Table> COMPARE_GeneralDataTable(TQClass_QuarvoObject& ADestination,
                                                        TQClass_QuarvoObject& ASource);

// The table element above an element: its parent, or for a sub-layer the parent of its main layer; none when a
// record element is not below a table.
TQClass_QuarvoCompareElementTable* COMPARE_TableAbove(const TQClass_QuarvoCompareElement& AElement);
// The element whose child list holds the element; none at the top.
TQClass_QuarvoCompareElement* COMPARE_ParentElement(const TQClass_QuarvoCompareElement& AElement);

} // namespace quarvo
