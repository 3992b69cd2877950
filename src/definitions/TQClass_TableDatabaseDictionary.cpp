// A dictionary that a database table defines, built from the rows of that table and kept in the program's
// dictionary registration.
#include "tables/TQClass_Table.h"

#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/LeastForm.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

TQClass_Dictionary* TQClass_Table::DICTIONARY_LoadDatabaseDictionary(const QString& ADictionaryDescriptor) const {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return nullptr;
    if (TQClass_Dictionary* loaded = registration->GetDictionaryByDescriptor(ADictionaryDescriptor)) return loaded;
    const TQClass_DictionaryRegistrationItem* item =
        registration->GetRegistrationItemByDescriptor(ADictionaryDescriptor);
    if (!item || !item->IsDatabaseDictionary()) return nullptr;

    std::unique_ptr<TQClass_Dictionary> dictionary = item->CreateDictionaryOfItem();

    const int codeField = FindFieldIndex(item->DatabaseFieldCode());
    const int longField = FindFieldIndex(item->DatabaseFieldLong());
    const int normField = item->DatabaseFieldNorm().isEmpty() ? -1 : FindFieldIndex(item->DatabaseFieldNorm());
    if (codeField >= 0 && longField >= 0) {
        auto codeTable = CreateRoot<TQClass_Table>();
        TQClass_FieldDefs& fields = *codeTable->TableStructure()->GetFieldDefs();
        fields.AddField(QStringLiteral("CODE"), QStringLiteral("C"), 254, 0);
        fields.AddField(QStringLiteral("LONG"), QStringLiteral("C"), 254, 0);
        fields.AddField(QStringLiteral("NORM"), QStringLiteral("C"), 254, 0);
        QUARVO_LEAST_FORM("the query conditions of database dictionaries, evaluated by the query model");
        for (int row = 0; row < RecordCount(); ++row) {
            const TQClass_Record& record = *GetRecord(row);
            TQClass_Record& codeRow = *codeTable->AppendRecord();
            codeRow.SetValue(0, Trim(record.GetValue(codeField)));
            codeRow.SetValue(1, Trim(record.GetValue(longField)));
            if (normField >= 0) codeRow.SetValue(2, Trim(record.GetValue(normField)));
        }
        codeTable->DICTIONARY_FillFromTable(*dictionary, normField >= 0);
    }
    dictionary->REFRESH_CodesRuntimes();
    return registration->AddLoadedDictionary(std::move(dictionary));
}

} // namespace quarvo
