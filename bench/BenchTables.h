// In-memory tables for the benchmarks: 100,000 numbers with two decimals in a fixed random order, and a stand-alone
// table of an ID field and one numeric field that holds them.
#pragma once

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

} // namespace quarvo::bench
