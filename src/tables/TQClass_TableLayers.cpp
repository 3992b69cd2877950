// The layer, depth-range and detail operations of the in-memory table.
#include "tables/TQClass_Table.h"

#include "platform/SysUtils.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarvo {

namespace {

bool IsMain(const TQClass_Record* ARecord, int ALayerCntFld) {
    return ARecord->GetValueInt(ALayerCntFld) == 0;
}

bool IsComponentOf(const TQClass_Record* ARecord, int ALayerID, int ALayerIDFld, int ALayerCntFld) {
    return ARecord->GetValueInt(ALayerIDFld) == ALayerID && ARecord->GetValueInt(ALayerCntFld) > 0;
}

} // namespace

bool TQClass_Table::LayerFields(int& ALayerIDFld, int& ALayerCntFld) const {
    const TQClass_TableStructure* structure = TableStructure();
    ALayerIDFld = structure->GetDepthLayerIDFld();
    ALayerCntFld = structure->GetDepthLayerCntFld();
    if (ALayerIDFld >= 0 && ALayerCntFld >= 0) return true;
    ALayerIDFld = -1;
    ALayerCntFld = -1;
    return false;
}

TQClass_Record* TQClass_Table::CreateLayerRecord(int ALayerID, int APosition) {
    int idFld = -1;
    int cntFld = -1;
    const bool components = LayerFields(idFld, cntFld);
    // The free numbers are taken before the new record counts among the records.
    int layerID = ALayerID;
    int counter = 0;
    if (components) {
        if (ALayerID == -1)
            layerID = TableData()->LAYER_GetFreeLayerID(idFld);
        else
            counter = TableData()->LAYER_GetFreeLayerCntr(ALayerID, idFld, cntFld);
    }
    TQClass_Record* record = APosition == -1 ? AppendObjectRecord() : InsertObjectRecord(APosition);
    if (components) {
        record->SetValueInt(idFld, layerID);
        record->SetValueInt(cntFld, counter);
    }
    if (TableType() == 19) {
        int version = 0;
        if (TryStrToInt(TableDescriptor().mid(4, 4), version)) record->SetValueInt(2, version);
    }
    return record;
}

int TQClass_Table::GetTypeDependedRecordCount(int ALayerID) const {
    int idFld = -1;
    int cntFld = -1;
    if (!LayerFields(idFld, cntFld)) return RecordCount();
    int count = 0;
    for (int i = 0; i < RecordCount(); ++i) {
        const TQClass_Record* record = GetRecord(i);
        if (ALayerID == -1 ? IsMain(record, cntFld) : IsComponentOf(record, ALayerID, idFld, cntFld)) ++count;
    }
    return count;
}

TQClass_Record* TQClass_Table::FindRecord(int AIndex, int ALayerID, int ALayerIDFld, int ALayerCntFld) const {
    if (AIndex < 0) return nullptr;
    int position = 0;
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        const bool counts = ALayerID == -1 ? IsMain(record, ALayerCntFld)
                                           : IsComponentOf(record, ALayerID, ALayerIDFld, ALayerCntFld);
        if (counts && position++ == AIndex) return record;
    }
    return nullptr;
}

TQClass_Record* TQClass_Table::FindTypeDependedRecord(int AIndex) const {
    int idFld = -1;
    int cntFld = -1;
    if (!LayerFields(idFld, cntFld)) return FindRecord(AIndex);
    return FindRecord(AIndex, -1, idFld, cntFld);
}

TQClass_Record* TQClass_Table::FindMainRecord(int ALayerID, int ALayerIDFld, int ALayerCntFld, int& AIndex) const {
    AIndex = -1;
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        if (!IsMain(record, ALayerCntFld)) continue;
        ++AIndex;
        if (record->GetValueInt(ALayerIDFld) == ALayerID) return record;
    }
    return nullptr;
}

TQClass_Record* TQClass_Table::FindMainRecord(TQClass_Record* AGRecord, int& AMainIndex) const {
    int idFld = -1;
    int cntFld = -1;
    if (!AGRecord || !LayerFields(idFld, cntFld)) {
        AMainIndex = AGRecord ? AGRecord->RecordIndex() : -1;
        return AGRecord;
    }
    return FindMainRecord(AGRecord->GetValueInt(idFld), idFld, cntFld, AMainIndex);
}

bool TQClass_Table::FindLayerRecord(int ARecordIndex, int ALayerIDFld, int ALayerCntFld, int& ALayerID, int& AMainDS,
                                    int& ASubDS) const {
    ALayerID = -1;
    AMainDS = -1;
    ASubDS = -1;
    const TQClass_Record* record = FindRecord(ARecordIndex);
    if (!record) return false;
    const int layerID = record->GetValueInt(ALayerIDFld);
    int mainIndex = -1;
    const TQClass_Record* main = FindMainRecord(layerID, ALayerIDFld, ALayerCntFld, mainIndex);
    if (!main) return false;
    ALayerID = layerID;
    AMainDS = mainIndex;
    if (main == record) return true;
    int position = 0;
    for (int i = 0; i < RecordCount(); ++i) {
        const TQClass_Record* other = GetRecord(i);
        if (other == record) break;
        if (IsComponentOf(other, layerID, ALayerIDFld, ALayerCntFld)) ++position;
    }
    ASubDS = position;
    return true;
}

TQClass_Record* TQClass_Table::FindPreviousMainRecord(int ALayerID, int ALayerIDFld, int ALayerCntFld) const {
    TQClass_Record* previous = nullptr;
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        if (!IsMain(record, ALayerCntFld)) continue;
        if (record->GetValueInt(ALayerIDFld) == ALayerID) return previous;
        previous = record;
    }
    return nullptr;
}

void TQClass_Table::DeleteObjectRecord(TQClass_Record* ARecord) {
    TQClass_TableData* data = TableData();
    if (data->IndexOf(ARecord) < 0) return;
    int idFld = -1;
    int cntFld = -1;
    if (LayerFields(idFld, cntFld) && IsMain(ARecord, cntFld)) {
        const int layerID = ARecord->GetValueInt(idFld);
        for (int i = RecordCount() - 1; i >= 0; --i) {
            const TQClass_Record* record = GetRecord(i);
            if (record != ARecord && record->GetValueInt(idFld) == layerID) DeleteRecord(i);
        }
    }
    DeleteRecord(data->IndexOf(ARecord));
}

void TQClass_Table::GetLayerTopBottom(const TQClass_Record* ALayerRecord, double& ADepthFrom, double& ADepthTo,
                                      bool& ATopCalculated, bool& ABottomCalculated) const {
    ADepthFrom = 0;
    ADepthTo = 0;
    ATopCalculated = false;
    ABottomCalculated = false;
    if (!ALayerRecord) return;
    const TQClass_TableStructure* structure = TableStructure();
    const int fromFld = structure->GetDepthFromFldNr();
    const int toFld = structure->GetDepthToFldNr();
    int idFld = -1;
    int cntFld = -1;
    if (LayerFields(idFld, cntFld)) {
        const int layerID = ALayerRecord->GetValueInt(idFld);
        const TQClass_Record* previous = FindPreviousMainRecord(layerID, idFld, cntFld);
        if (!IsMain(ALayerRecord, cntFld)) {
            int mainIndex = -1;
            if (const TQClass_Record* main = FindMainRecord(layerID, idFld, cntFld, mainIndex))
                ADepthTo = main->GetValueReal(toFld);
            if (previous) ADepthFrom = previous->GetValueReal(toFld);
            if (!ALayerRecord->GetValueEmpty(fromFld))
                ADepthFrom = ALayerRecord->GetValueReal(fromFld);
            else
                ATopCalculated = true;
            if (!ALayerRecord->GetValueEmpty(toFld))
                ADepthTo = ALayerRecord->GetValueReal(toFld);
            else
                ABottomCalculated = true;
        } else {
            ADepthTo = ALayerRecord->GetValueReal(toFld);
            if (previous) ADepthFrom = previous->GetValueReal(toFld);
        }
        return;
    }
    const int index = TableData()->IndexOf(ALayerRecord);
    const double x = ALayerRecord->GetValueReal(toFld);
    if (x < 0) {
        ADepthFrom = x;
        if (const TQClass_Record* next = FindRecord(index + 1)) ADepthTo = std::min(next->GetValueReal(toFld), 0.0);
    } else {
        ADepthTo = x;
        if (const TQClass_Record* previous = index > 0 ? FindRecord(index - 1) : nullptr)
            ADepthFrom = std::max(previous->GetValueReal(toFld), 0.0);
    }
}

void TQClass_Table::GetLayerTopBottom(const TQClass_Record* ALayerRecord, double& ADepthFrom, double& ADepthTo) const {
    bool topCalculated = false;
    bool bottomCalculated = false;
    GetLayerTopBottom(ALayerRecord, ADepthFrom, ADepthTo, topCalculated, bottomCalculated);
}

bool TQClass_Table::CheckLayerRecordRange(const TQClass_Record* ALayerRecord, int I, bool IsNullBased,
                                          bool IsDepthNumb, int DepthFromFld, int DepthToFld, double& ADepthFrom,
                                          double& ADepthTo) const {
    if (!ALayerRecord) return false;
    if (IsNullBased && !IsDepthNumb) {
        if (const TQClass_Record* next = FindRecord(I + 1)) {
            ADepthTo = next->GetValueReal(DepthToFld);
            return true;
        }
        ADepthTo = ALayerRecord->GetValueReal(DepthToFld);
        return false;
    }
    ADepthTo = ALayerRecord->GetValueReal(DepthToFld);
    if (IsDepthNumb || DepthFromFld != -1) {
        const double from = ALayerRecord->GetValueReal(DepthFromFld);
        if (std::isnan(from) || from >= 0) return true;
        ADepthFrom = from;
        if (DepthFromFld == -1) ADepthTo = std::min(ADepthTo, 0.0);
        return true;
    }
    if (!(ADepthTo < 0)) return true;
    ADepthFrom = ADepthTo;
    const TQClass_Record* next = FindRecord(I + 1);
    ADepthTo = next ? std::min(next->GetValueReal(DepthToFld), 0.0) : 0.0;
    return true;
}

// ---- detail records

int TQClass_Table::DetailRecordCount(int ADetailKeyIndex, const QString& AMasterKey) const {
    int count = 0;
    for (int i = 0; i < RecordCount(); ++i)
        if (GetRecord(i)->GetValue(ADetailKeyIndex) == AMasterKey) ++count;
    return count;
}

TQClass_Record* TQClass_Table::FindDetailRecord(int ARecordIndex, int ADetailKeyIndex,
                                                const QString& AMasterKey) const {
    if (ARecordIndex < 0) return nullptr;
    int position = 0;
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        if (record->GetValue(ADetailKeyIndex) == AMasterKey && position++ == ARecordIndex) return record;
    }
    return nullptr;
}

int TQClass_Table::GetDetailRecordIndex(const TQClass_Record* ADetailARecord, int ADetailKeyIndex,
                                        const QString& AMasterKey) const {
    int position = 0;
    for (int i = 0; i < RecordCount(); ++i) {
        const TQClass_Record* record = GetRecord(i);
        if (record->GetValue(ADetailKeyIndex) != AMasterKey) continue;
        if (record == ADetailARecord) return position;
        ++position;
    }
    return -1;
}

} // namespace quarvo
