// A code dictionary: the vocabulary of a coded field, with its description, codes, parameters and code types.
// Declared here with the one operation that table structures read; its model and its files join it with the
// dictionaries. Loaded dictionaries live in the dictionary registration's cache.
#pragma once

#include "core/TQ_Quarvo.h"
#include "tables/IQuarvoDictionaries.h"

namespace quarvo {

class TQuarvoMemTable;

class TQClass_Dictionary : public TQ_Quarvo, public IQuarvoDictionary {
    QUARVO_CLASS(TQClass_Dictionary, TQ_Quarvo)
public:
    // The line-break percentage of the dictionary's signs: the parameter "$TRNUMBP" of the default standard as an
    // integer, 60 when it is missing. The parameters are not modelled yet, so the answer is that of a dictionary
    // without the parameter.
    int PARAMS_GetBreakProzent() const override;
    // The codes are not modelled yet: none is found.
    IQuarvoDictionaryCode* FindCodeByCode(const QString& ACode) const override;
    // The codes as a table: two text fields of 255 characters named ACodeField and ADisplayField, one row per code
    // with the code and its default long text. The codes are not modelled yet, so the table has no rows.
    void GetDictionaryAsTable(const QString& ACodeField, const QString& ADisplayField, TQuarvoMemTable& ATable) const;
};

} // namespace quarvo
