// A code dictionary: the vocabulary of a coded field, with its description, codes, parameters and code types.
// Declared here with the one operation that table structures read; its model and its files join it with the
// dictionaries. Loaded dictionaries live in the dictionary registration's cache.
#pragma once

#include "core/TQ_Quarvo.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "tables/IQuarvoDictionaries.h"

#include <memory>
#include <vector>

namespace quarvo {

class TDictionaryQueryHelper;
class TQuarvoMemTable;

// What a dictionary's description tells the search dialogs.
struct TDictionaryDescription {
    QString Descriptor;
    QString DisplayName;
    quint16 DefaultStandard = 0;
    // A layer-description dictionary (SEP) and a key dictionary (KA).
    bool IsSEP = false;
    bool IsKA = false;
    // A code may stand only once in a multi-code entry.
    bool UniqueCodeInput = false;
    // The character that separates the codes of a multi-code entry; none when it is null.
    QChar Dic_CutDef;
    // The translation setting of the clear texts (description property 4).
    int TranslateSetting = 0;
};

class TQClass_Dictionary : public TQ_Quarvo, public IQuarvoDictionary {
    QUARVO_CLASS(TQClass_Dictionary, TQ_Quarvo)
public:
    // The line-break percentage of the dictionary's signs: the parameter "$TRNUMBP" of the default standard as an
    // integer, 60 when it is missing. The parameters are not modelled yet, so the answer is that of a dictionary
    // without the parameter.
    int PARAMS_GetBreakProzent() const override;
    // The code of ACode without regard to case; none when there is none.
    IQuarvoDictionaryCode* FindCodeByCode(const QString& ACode) const override;
    // The codes as a table: two text fields of 255 characters named ACodeField and ADisplayField, one row per code
    // with the code and its default long text. The table's rows are not filled yet.
    void GetDictionaryAsTable(const QString& ACodeField, const QString& ADisplayField, TQuarvoMemTable& ATable) const;

    // The description and the codes are not stored yet: the dictionary holds them at run time only, the codes in
    // the order they were added (which the searches take as code order).
    const TDictionaryDescription& GetDescription() const { return FDescription; }
    void SetDescription(const TDictionaryDescription& Value) { FDescription = Value; }
    TQClass_DictionaryCode* AddCode(std::unique_ptr<TQClass_DictionaryCode> ACode);
    int CodeCount() const { return int(FCodes.size()); }
    TQClass_DictionaryCode* Codes(int Index) const { return FCodes.at(size_t(Index)).get(); }

    // The code of that text, with or without regard to case; none when there is none.
    TQClass_DictionaryCode* SEARCH_SearchCode(const QString& ACode, bool IgnoreCase) const;
    // The first code whose default norm text equals ANormText; none for an empty text.
    TQClass_DictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& ANormText) const;
    // The code of the first code whose default long text, else whose input long text, equals AInputLong; empty
    // when there is none.
    QString SEARCH_CodeStringByInputLong(const QString& AInputLong) const;
    // Fills the query's three lists: every code beginning with the restriction's CodeStartsWith, in code order,
    // with its code, its long text (followed by a blank and the code in square brackets when that text is listed
    // already) and its norm text when it has one (a repeated norm text is listed once and sets DuplDinCodes). The
    // restriction's class nodes and input category do not narrow the lists yet.
    void SEARCH_FillQueryHelper(TDictionaryQueryHelper& AQueryHelper) const;
    // The class tree of the codes is not modelled yet: no dictionary has one.
    bool TREE_HasTree() const { return false; }

private:
    TDictionaryDescription FDescription;
    std::vector<std::unique_ptr<TQClass_DictionaryCode>> FCodes;
};

} // namespace quarvo
