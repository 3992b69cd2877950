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
    // The definitions per description standard are not modelled yet: both texts are empty.
    QString TranslationInputLong() const override { return QString(); }
    QString DefaultLongText() const override { return QString(); }
};

} // namespace quarvo
