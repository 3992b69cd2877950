// The state of a dictionary-code search of TDictionaryQueryHelper.h.
#include "dictionaries/TDictionaryQueryHelper.h"

#include "platform/SysUtils.h"

namespace quarvo {

TDictionaryQueryHelper::TDictionaryQueryHelper() : ListLanguage(DataInputLanguage) {
    LongCodes.SetSorted(true);
    LongCodes.SetDuplicates(TDuplicates::dupAccept);
    DINCodes.SetCaseSensitive(true);  // a norm text counts as repeated only when it is exactly the same
}

void TDictionaryQueryHelper::Clear() {
    LongCodes.Clear();
    ShortCodes.Clear();
    DINCodes.Clear();
    DuplDinCodes = false;
}

void TDictionaryQueryHelper::GetVisibleList(const QString& ASearchText, TStringList& DestList) const {
    DestList.BeginUpdate();
    DestList.Clear();
    const TStringList* source = nullptr;
    switch (SearchCodeListMode) {
    case 0: source = &LongCodes; break;
    case 1: source = &ShortCodes; break;
    case 2: source = &DINCodes; break;
    default: break;
    }
    if (source) {
        const QString upperSearch = AnsiUpperCase(ASearchText);
        for (int i = 0; i < source->Count(); ++i) {
            const QString& text = source->Strings(i);
            const bool matches = SearchCodeFullText ? AnsiUpperCase(text).contains(upperSearch)
                                                    : text.startsWith(ASearchText, Qt::CaseInsensitive);
            if (matches) DestList.AddObject(text, source->Objects(i));
        }
    }
    DestList.EndUpdate();
}

} // namespace quarvo
