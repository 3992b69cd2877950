// The state of one dictionary-code search: what the caller's field holds and shows, how the search dialog may
// answer, and the three lists of the dictionary's codes (long texts, codes, norm texts) that the dictionary fills
// (TQClass_Dictionary::SEARCH_FillQueryHelper). Each list line carries the TQClass_DictionaryCode it stands for;
// the lists do not own the codes.
//
// Nothing here raises: a list setting other than 0, 1 or 2 gives an empty visible list.
#pragma once

#include "base/Q3_TC.h"
#include "base/QuarvoLanguages.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/StringList.h"

#include <QString>

namespace quarvo {

// The two settings of the code search for the whole program run, shared by the search dialog and GetVisibleList:
// the searched list (0 long texts, 1 codes, 2 norm texts) and whether a text may match anywhere (otherwise only at
// its beginning). The dialog's size at its last closing is kept the same way.
inline int SearchCodeListMode = 0;
inline bool SearchCodeFullText = true;
inline int SearchCodeDialogWidth = 550;
inline int SearchCodeDialogHeight = 550;

class TDictionaryQueryHelper {
public:
    TDictionaryQueryHelper();
    TDictionaryQueryHelper(const TDictionaryQueryHelper&) = delete;
    TDictionaryQueryHelper& operator=(const TDictionaryQueryHelper&) = delete;

    QString FieldData;
    QString EditText;
    int EditSelStart = 0;
    int EditSelLength = 0;
    TVAL_InpFldType InpFldType = TVAL_InpFldType::TVQC_Multi;
    bool IsSEPCompatible = false;
    int SEPDefWB = 0;
    TSIDOptions SIDOptions;
    TDictionaryQueryRestriction Restriction;
    // Sorted, duplicates accepted.
    TStringList LongCodes;
    TStringList ShortCodes;
    TStringList DINCodes;
    // A norm text occurred twice.
    bool DuplDinCodes = false;
    TResourceLanguage ListLanguage;
    bool DefineListLanguage = true;
    QString SingleResult;
    bool QK_MultiChanged = false;

    // Empties the three lists and clears DuplDinCodes.
    void Clear();
    // Fills DestList with the lines (text and code) of the list chosen by SearchCodeListMode whose text contains
    // ASearchText (SearchCodeFullText; both in capitals by the user's locale) or begins with it ignoring case.
    void GetVisibleList(const QString& ASearchText, TStringList& DestList) const;
};

} // namespace quarvo
