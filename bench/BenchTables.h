// In-memory tables for the benchmarks: 100,000 numbers with two decimals in a fixed random order, and a stand-alone
// table of an ID field and one numeric field that holds them.
#pragma once

#include "platform/DateTime.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QString>
#include <memory>
#include <random>
#include <vector>

namespace quarvo::bench {

// ACount numbers from 0.00 to 999.99 drawn with the seed, as texts with two decimals.
inline std::vector<QString> RandomHundredthsTexts(int ACount, unsigned ASeed) {
    std::vector<QString> texts;
    std::mt19937 random(ASeed);
    std::uniform_int_distribution<int> hundredths(0, 99999);
    for (int i = 0; i < ACount; ++i) texts.push_back(QString::number(hundredths(random) / 100.0, 'f', 2));
    return texts;
}

// Field 0 "ID" (the record number 1, 2, ...) and field 1 AFieldName (N, 10, 2) with the texts in order; record ids
// 1, 2, ...
inline std::unique_ptr<TQClass_Table> NewNumericTable(const QString& AFieldName, const std::vector<QString>& ATexts) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddField(QStringLiteral("ID"), QStringLiteral("N"), 10, 0);
    defs->AddField(AFieldName, QStringLiteral("N"), 10, 2);
    TQClass_TableData* data = table->TableData();
    for (size_t i = 0; i < ATexts.size(); ++i) {
        TQClass_Record* record = data->AppendRecord(int(i) + 1, false);
        record->SetValueInt(0, int(i) + 1);
        record->SetValue(1, ATexts[i]);
    }
    return table;
}

// The grid benchmarks' table: ARecordCount records of CODE, NAME, COUNT, LEVEL, DEPTH (2 decimals), WEIGHT
// (3 decimals), DAY, REMARK, and with AExtraColumns also SOIL and RATE (1 decimal); values in a fixed scattered order.
inline std::unique_ptr<TQClass_Table> NewGridTable(int ARecordCount, bool AExtraColumns) {
    auto table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* defs = table->TableStructure()->GetFieldDefs();
    defs->AddField(QStringLiteral("CODE"), QStringLiteral("C"), 10, 0);
    defs->AddField(QStringLiteral("NAME"), QStringLiteral("C"), 30, 0);
    defs->AddField(QStringLiteral("COUNT"), QStringLiteral("N"), 5, 0);
    defs->AddField(QStringLiteral("LEVEL"), QStringLiteral("N"), 5, 0);
    defs->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 20, 2);
    defs->AddField(QStringLiteral("WEIGHT"), QStringLiteral("N"), 20, 3);
    defs->AddField(QStringLiteral("DAY"), QStringLiteral("D"), 10, 0);
    defs->AddField(QStringLiteral("REMARK"), QStringLiteral("C"), 40, 0);
    if (AExtraColumns) {
        defs->AddField(QStringLiteral("SOIL"), QStringLiteral("C"), 20, 0);
        defs->AddField(QStringLiteral("RATE"), QStringLiteral("N"), 20, 1);
    }
    table->TableStructure()->PrepareValidationOptions();
    for (int i = 0; i < ARecordCount; ++i) {
        TQClass_Record* record = table->AppendRecord();
        const int k = int((quint64(i) * 7919u) % quint64(ARecordCount));
        record->SetValue(0, QStringLiteral("C%1").arg(i));
        record->SetValue(1, QStringLiteral("Name %1").arg(k));
        record->SetValueInt(2, k % 1000);
        record->SetValueInt(3, i % 37);
        record->SetValueReal(4, k * 0.25);
        record->SetValueReal(5, (k % 977) * 1.125);
        record->SetValueDate(6, EncodeDate(2020, 1, 1) + (k % 1500));
        record->SetValue(7, QStringLiteral("remark %1").arg(i % 513));
        if (AExtraColumns) {
            record->SetValue(8, QStringLiteral("clay %1").arg(k % 17));
            record->SetValueReal(9, (k % 301) * 0.5);
        }
    }
    return table;
}

} // namespace quarvo::bench
