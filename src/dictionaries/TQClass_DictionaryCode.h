// One code of a code dictionary (class 736). Declared here with its code only; the further properties, the
// definitions per description standard and the operations on codes join it with the dictionary model.
#pragma once

#include "core/TQ_Quarvo.h"
#include "tables/IQuarvoDictionaries.h"

#include <QString>

namespace quarvo {

class TQClass_DictionaryCode : public TQ_Quarvo, public IQuarvoDictionaryCode {
    QUARVO_CLASS(TQClass_DictionaryCode, TQ_Quarvo)
public:
    // 1 Code.
    void InitProperties() override;

    QString Code() const override { return GetPVString(1); }
    void SetCode(const QString& Value) { SetPVString(1, Value); }
    // The definitions per description standard are not modelled yet: the code holds the long text and the norm
    // text of the default standard only, which serve every language. Both are empty until set.
    void SetDefaultDefinition(const QString& ALong, const QString& ANormText) {
        FDefaultLong = ALong;
        FDefaultNormText = ANormText;
    }
    QString GetDefaultLong() const { return FDefaultLong; }
    QString GetDefaultNormText() const { return FDefaultNormText; }
    QString TranslationInputLong() const override { return FDefaultLong; }
    QString DefaultLongText() const override { return FDefaultLong; }

private:
    QString FDefaultLong;
    QString FDefaultNormText;
};

} // namespace quarvo
