// The interface language switched to the data-input language for a while.
#pragma once

#include "base/QuarvoLanguages.h"

namespace quarvo {

// Makes the data-input language the interface language for the lifetime of the guard, so that the texts looked up
// by number meanwhile (frame captions, property names, hints) come in the language the data are entered in. While
// the data-input language is automatic the interface language stays as it is. The interface language from before
// is put back on every exit, also when an exception leaves the scope.
class TDataInputLanguageScope {
public:
    TDataInputLanguageScope() : FSaved(CurrentUILanguage) {
        if (DataInputLanguage != TResourceLanguage::gstr_automatic) CurrentUILanguage = DataInputLanguage;
    }
    ~TDataInputLanguageScope() { CurrentUILanguage = FSaved; }
    TDataInputLanguageScope(const TDataInputLanguageScope&) = delete;
    TDataInputLanguageScope& operator=(const TDataInputLanguageScope&) = delete;

private:
    TResourceLanguage FSaved;
};

} // namespace quarvo
