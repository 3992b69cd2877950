// A simple code entry list: code, long text and recoding per entry, kept in stored streams. Data only; nothing here
// raises.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

// Class 247: 1 Code, 2 Long, 3 Recode (texts, empty by default).
class TQClass_DictSimpleEntry : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictSimpleEntry, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 247;
    void InitProperties() override;

    QString Code() const { return GetPVString(1); }
    void SetCode(const QString& Value) { SetPVString(1, Value); }
    QString Long() const { return GetPVString(2); }
    void SetLong(const QString& Value) { SetPVString(2, Value); }
    QString Recode() const { return GetPVString(3); }
    void SetRecode(const QString& Value) { SetPVString(3, Value); }
};

// Class 248: the entries, shown as "Entries" in every language.
class TQClass_DictSimpleEntrys : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DictSimpleEntrys, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 248;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // None outside the list.
    TQClass_DictSimpleEntry* Entry(int AIndex) const;
};

} // namespace quarvo
