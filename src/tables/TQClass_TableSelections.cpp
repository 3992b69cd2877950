// Sorting, selections and the measurement-record searches of the in-memory table.
#include "tables/TQClass_Table.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "runtime/ui/TQAction.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableData.h"
#include "tables/TSortTableData.h"

#include <QStringList>
#include <cmath>

namespace quarvo {

namespace {

QChar TypeLetter(const TQClass_FieldDef* AFieldDef) {
    const QString type = AFieldDef ? AFieldDef->Field_Type() : QString();
    return type.isEmpty() ? QChar() : type.at(0);
}

bool IsFirstLastSelection(const QString& ASelection) {
    return ASelection.startsWith(QLatin1String("%FIRST"), Qt::CaseInsensitive) ||
           ASelection.startsWith(QLatin1String("%LAST"), Qt::CaseInsensitive);
}

// A time stamp to the millisecond, so that a moment compares equal to the same moment read from texts.
qint64 Milliseconds(TDateTime AValue) {
    return std::llround(AValue * 86400000.0);
}

} // namespace

// ---- sorting

void TQClass_Table::ReorderRecords(const std::vector<TQClass_Record*>& ARecords) {
    TQClass_TableData* data = TableData();
    data->DeleteAll();
    for (TQClass_Record* record : ARecords) data->Insert(std::unique_ptr<TQ_Object>(record));
}

void TQClass_Table::KeepOnlyRecords(const std::vector<bool>& AKeep) {
    std::vector<TQClass_Record*> kept;
    std::vector<TQClass_Record*> dropped;
    const int count = RecordCount();
    kept.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        TQClass_Record* record = GetRecord(i);
        if (size_t(i) >= AKeep.size() || AKeep[size_t(i)])
            kept.push_back(record);
        else
            dropped.push_back(record);
    }
    if (dropped.empty()) return;
    ReorderRecords(kept);
    // Freed only now that the table data no longer holds them.
    for (TQClass_Record* record : dropped) delete record;
}

void TQClass_Table::SortBySingleField(int AFieldIndex, QChar AFldType) {
    if (RecordCount() == 0) return;
    TSortTableData list;
    for (TQ_Object* item : *TableData()) list.AddToCollector(static_cast<TQClass_Record*>(item));
    list.SortFieldNr = AFieldIndex;
    list.SortFieldType = AFldType;
    list.SortUp();
    const std::vector<TQClass_Record*> sorted(list.begin(), list.end());
    ReorderRecords(sorted);
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->SortID = int(i) + 1;
}

void TQClass_Table::SortByField(int AFieldNr1, int AFieldNr2, bool ADownSort1, bool ADownSort2) {
    if (RecordCount() == 0) return;
    const TQClass_FieldDefs* defs = FieldDefs();
    const TQClass_FieldDef* def1 = defs->FieldDef(AFieldNr1);
    if (!def1) return;
    TSortTableData2 list;
    list.SortFieldNr1 = AFieldNr1;
    list.SortFieldType1 = TypeLetter(def1);
    if (AFieldNr2 != -1) {
        // A second key outside the fields raises the item list's range error.
        list.SortFieldNr2 = AFieldNr2;
        list.SortFieldType2 = TypeLetter(dynamic_cast<const TQClass_FieldDef*>(defs->At(AFieldNr2)));
        list.SortField2SortUp = !ADownSort2;
    }
    for (TQ_Object* item : *TableData()) list.AddToCollector(static_cast<TQClass_Record*>(item));
    list.SortUp();
    std::vector<TQClass_Record*> sorted(list.begin(), list.end());
    if (ADownSort1) std::reverse(sorted.begin(), sorted.end());
    ReorderRecords(sorted);
}

// ---- selections

void TQClass_Table::MakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker) {
    TableData()->MakeSelection(FieldDefs(), ASelection, AMultiJoker, ASingleJoker);
}

std::vector<qint8> TQClass_Table::EvaluateSelection(const QString& ASelection, QChar AMultiJoker,
                                                    QChar ASingleJoker) const {
    const int count = RecordCount();
    std::vector<qint8> selected(size_t(count), qint8(0));
    if (QAction) QAction->Start(2370, count + 1, {TQDActionOption::qdaOpt_AllowCancel});
    // Stopping the busy window may raise, so it is no scope guard: it runs on each way out.
    const auto stop = [] {
        if (QAction) QAction->Stop();
    };
    QString reduced;
    try {
        if (IsFirstLastSelection(ASelection)) {
            const int index = TableData()->CalculateFirstLastRecordIndex(ASelection);
            if (index >= 0 && index < count) selected[size_t(index)] = 1;
        } else {
            TPreparedRecordCondition condition(FieldDefs(), ASelection);
            try {
                for (int i = 0; i < count; ++i) {
                    if (QAction) QAction->SetActionTxtInc(GetTextFmt(3293, {i, count}));
                    if (ProgressCancelled) {
                        std::fill(selected.begin() + i, selected.end(), qint8(-1));
                        break;
                    }
                    bool missing = false;
                    if (condition.Evaluate(GetRecord(i), missing, AMultiJoker, ASingleJoker)) selected[size_t(i)] = 1;
                }
            } catch (...) {
                reduced = condition.ReducedText();
                throw;
            }
        }
    } catch (const std::exception&) {
        stop();
        const QString lines = QStringLiteral("\r\n\r\n");
        QString message = GetText(3291) + QLatin1Char(':') + lines + ASelection;
        if (!reduced.isEmpty()) message += lines + GetText(3292) + QLatin1Char(':') + lines + reduced;
        throw EQuarvoError::Create(3291, message);
    }
    stop();
    return selected;
}

void TQClass_Table::TryMakeSelection(const QString& ASelection, QChar AMultiJoker, QChar ASingleJoker) {
    if (ASelection.isEmpty() || RecordCount() == 0) return;
    std::vector<qint8> selected;
    try {
        selected = EvaluateSelection(ASelection, AMultiJoker, ASingleJoker);
    } catch (const std::exception&) {
        return;
    }
    std::vector<bool> keep(selected.size());
    for (size_t i = 0; i < selected.size(); ++i) keep[i] = selected[i] != 0;
    KeepOnlyRecords(keep);
}

void TQClass_Table::GetSelection(const QString& ASelection, TQClass_Table* ADstTable, QChar AMultiJoker,
                                 QChar ASingleJoker) {
    if (!ADstTable || ASelection.isEmpty() || RecordCount() == 0) return;
    const std::vector<qint8> selected = EvaluateSelection(ASelection, AMultiJoker, ASingleJoker);
    if (ADstTable == this) {
        std::vector<bool> keep(selected.size());
        for (size_t i = 0; i < selected.size(); ++i) keep[i] = selected[i] == 1;
        KeepOnlyRecords(keep);
        return;
    }
    ADstTable->ClearRecords();
    for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i] == 1) ADstTable->AddRecord(GetRecord(int(i)));
}

void TQClass_Table::SelectByMesFrequency(int ADateField, bool AGreaterEqual, double AStartValue, bool ALessEqual,
                                         double AStopValue) {
    const int count = RecordCount();
    if (count == 0) return;
    std::vector<double> dates(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) dates[size_t(i)] = TextToValueOrDate(GetRecord(i)->GetValue(ADateField));
    std::vector<bool> accepted(size_t(count), false);
    for (size_t i = 0; i + 1 < size_t(count); ++i) {
        const double d = dates[i + 1] - dates[i];
        const bool fromOK = AGreaterEqual ? d >= AStartValue : d > AStartValue;
        const bool toOK = ALessEqual ? d <= AStopValue : d < AStopValue;
        accepted[i] = fromOK && toOK;
    }
    std::vector<bool> keep(size_t(count), false);
    for (size_t i = 0; i < size_t(count); ++i) {
        if (accepted[i]) {
            keep[i] = true;
        } else if (i > 0 && accepted[i - 1]) {
            keep[i] = true;
            GetRecord(int(i))->SetValueInt(4, 1);
        }
    }
    KeepOnlyRecords(keep);
}

void TQClass_Table::RemoveRecordsNotInINVIDList(const TStringList* AINVIDList, const QString& ALocationINVID) {
    if (!AINVIDList) return;
    const int type = TableType();
    if (type == 1) {
        if (AINVIDList->IndexOf(ALocationINVID) < 0) ClearRecords();
        return;
    }
    if (type != 8 && type != 9) return;
    const int field = FindFieldIndex(QStringLiteral("INVID"));
    std::vector<bool> keep(static_cast<size_t>(RecordCount()));
    for (int i = 0; i < RecordCount(); ++i) keep[size_t(i)] = AINVIDList->IndexOf(GetRecord(i)->GetValue(field)) >= 0;
    KeepOnlyRecords(keep);
}

void TQClass_Table::PrepareDataForCalulation(const TQClass_Table* ASourceTable, const TStringList* AINVIDList,
                                             const QString& ALocationINVID, const TStringList& ASelectors) {
    if (!ASourceTable) return;
    AssignClass(ASourceTable);
    ParentQuarvo = ASourceTable->ParentQuarvo;
    if (AINVIDList) RemoveRecordsNotInINVIDList(AINVIDList, ALocationINVID);
    for (int i = 0; i < ASelectors.Count(); ++i)
        TryMakeSelection(ASelectors.Strings(i), QLatin1Char('%'), QLatin1Char('_'));
}

void TQClass_Table::PrepareDataForCalulation(const TQClass_Table* ASourceTable, const TStringList& ASelectors) {
    PrepareDataForCalulation(ASourceTable, nullptr, QString(), ASelectors);
}

// ---- measurement records

void TQClass_Table::FindMultipleMesRecords(TStringList& AList, TStringList& ANameList, bool AUseSmpName) const {
    AList.Clear();
    ANameList.Clear();
    const int count = RecordCount();
    if (count == 0) return;
    const int idField = FindFieldIndex(QStringLiteral("SMPID"));
    const int dateField = FindFieldIndex(QStringLiteral("SMPDATE"));
    const int timeField = FindFieldIndex(QStringLiteral("SMPTIME"));
    const int nameField = FindFieldIndex(QStringLiteral("SMPNAME"));
    std::vector<TDateTime> stamps(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) stamps[size_t(i)] = GetRecord(i)->GetValueTimeStamp(dateField, timeField);
    for (int r = 0; r < count; ++r) {
        const TQClass_Record* record = GetRecord(r);
        const QString groupName = (AUseSmpName ? record->GetValue(nameField) : QString()) + QLatin1Char(' ') +
                                  record->GetValue(dateField) + QLatin1Char(' ') + record->GetValue(timeField);
        const TQClass_Record* earlier = nullptr;
        if (stamps[size_t(r)] != 0) {
            for (int e = 0; e < r && !earlier; ++e)
                if (stamps[size_t(e)] == stamps[size_t(r)] &&
                    (!AUseSmpName || GetRecord(e)->GetValue(nameField) == record->GetValue(nameField)))
                    earlier = GetRecord(e);
        }
        if (!earlier) continue;
        const QString prefix = earlier->GetValue(idField) + QLatin1Char('|');
        const QString id = record->GetValue(idField);
        bool found = false;
        for (int i = 0; i < AList.Count(); ++i) {
            if (!AList.Strings(i).startsWith(prefix)) continue;
            AList.SetStrings(i, AList.Strings(i) + QLatin1Char('|') + id);
            found = true;
        }
        if (!found) {
            AList.Add(prefix + id);
            ANameList.Add(groupName);
        }
    }
    for (int i = 0; i < ANameList.Count() && i < AList.Count(); ++i)
        ANameList.SetStrings(i, ANameList.Strings(i) + QLatin1Char('\t') + QLatin1Char('(') +
                                    QString::number(AList.Strings(i).count(QLatin1Char('|')) + 1) +
                                    QLatin1Char(')'));
}

void TQClass_Table::GetMultipleMesRecords(const QString& AListEntry, std::vector<TQClass_Record*>& ARecords) const {
    const int idField = FindFieldIndex(QStringLiteral("SMPID"));
    const QStringList ids = AListEntry.split(QLatin1Char('|'));
    for (const QString& id : ids)
        if (TQClass_Record* record = TableData()->FindRecordByFieldValue(idField, id)) ARecords.push_back(record);
}

void TQClass_Table::FindBoundRecords(TDateTime ASearchDateTime, const QString& AINVID, TQClass_Record*& ABeforeRecord,
                                     TQClass_Record*& AExactRecord, TQClass_Record*& AAfterRecord) const {
    ABeforeRecord = nullptr;
    AExactRecord = nullptr;
    AAfterRecord = nullptr;
    if (RecordCount() == 0) return;
    const int invField = FindFieldIndex(QStringLiteral("INVID"));
    const int dateField = FindFieldIndex(QStringLiteral("SMPDATE"));
    const int timeField = FindFieldIndex(QStringLiteral("SMPTIME"));
    const qint64 search = Milliseconds(ASearchDateTime);
    for (int i = 0; i < RecordCount(); ++i) {
        TQClass_Record* record = GetRecord(i);
        if (record->GetValue(invField) != AINVID) continue;
        const TDateTime stamp = record->GetValueTimeStamp(dateField, timeField);
        if (stamp == 0 || std::isnan(stamp)) continue;
        const qint64 moment = Milliseconds(stamp);
        if (moment < search)
            ABeforeRecord = record;
        else if (moment == search)
            AExactRecord = record;
        else if (!AAfterRecord)
            AAfterRecord = record;
    }
}

} // namespace quarvo
