// Numbered property values: the twelve value classes of a persisted object's item list. Each fixes the value's
// width, its item code in the binary class stream, its two-letter class-XML code and its variant conversion.
// Classes never use them directly but through the typed accessors of TQ_Quarvo.
#pragma once

#include "core/TQ_Object.h"
#include "core/TQuarvoStream.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

namespace quarvo {

class TQ_Property : public TQ_Object {
    QUARVO_CLASS(TQ_Property, TQ_Object)
public:
    // Takes the value of another property. Of the same class the value is copied; of another class it is
    // converted through the variant.
    virtual void Assign(const TQ_Property& Source) = 0;
    virtual QVariant GetVariantValue() const = 0;
    // Converts first and then stores, so a failed conversion keeps the old value.
    virtual void SetVariantValue(const QVariant& Value) = 0;
    virtual QString GetClassXMLIdent() const = 0;
    virtual bool GetIsEmptyValue() const = 0;

    // A value keeps no owner.
    void NoteOwner(TQ_Quarvo*, bool) final {}

    QVariant VariantValue() const { return GetVariantValue(); }
    void SetVariantValueProperty(const QVariant& Value) { SetVariantValue(Value); }
    QString ClassXMLIdent() const { return GetClassXMLIdent(); }
    bool IsEmptyValue() const { return GetIsEmptyValue(); }

    // The item code of the value class in the binary class stream (2-12, 14).
    quint8 GetItemCode() const;

    // An empty instance (the empty value) of a value class with the given number.
    static std::unique_ptr<TQ_Property> NewProperty(TQ_PropertyClass cls, quint8 Ident);
    template <class P>
    static std::unique_ptr<P> NewProperty(quint8 Ident) {
        return std::unique_ptr<P>(static_cast<P*>(NewProperty(P::Class(), Ident).release()));
    }
    // The source constructor: an instance of the given class with the source's number, then Assign(Source).
    static std::unique_ptr<TQ_Property> CreateFrom(TQ_PropertyClass cls, const TQ_Property& Source);
};

// Item code 1 marks a child object in the binary class stream; 13 is unused.
constexpr quint8 ItemCodeChildObject = 1;
// The value class of an item code; nullptr for 1, 13 and unknown codes.
TQ_PropertyClass PropertyClassByItemCode(quint8 Code);
// A value of the class of the item code, read from the stream after its code (its number and value); nullptr, with
// nothing read, for a code of no value class.
std::unique_ptr<TQ_Property> ReadPropertyItem(quint8 Code, TSReader& R);

#define QUARVO_PROPERTY_VALUE(Name, Code)                                                                             \
    QUARVO_CLASS(Name, TQ_Property)                                                                                   \
public:                                                                                                               \
    static constexpr quint8 ItemCode = Code;                                                                          \
    void TQStore(TSWriter& W) override;                                                                               \
    void TQLoad(TSReader& R) override;                                                                                \
    void Assign(const TQ_Property& Source) override;                                                                  \
    QVariant GetVariantValue() const override;                                                                        \
    void SetVariantValue(const QVariant& Value) override;                                                             \
    QString GetClassXMLIdent() const override;                                                                        \
    bool GetIsEmptyValue() const override;

class TQ_PropertyString : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyString, 2)
    QString FValue;
    // The raw bytes when the value was read in one of the legacy single-byte string modes; empty otherwise.
    QByteArray FAnsiValue;
    QString Value() const { return FValue; }
    void SetValue(const QString& v) { FValue = v; }
    // The text before / after the first "="; both empty when the value holds none.
    QString ParamName() const;
    QString ParamValue() const;
};

class TQ_PropertyByte : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyByte, 3)
    quint8 FValue = 0;
    quint8 Value() const { return FValue; }
    void SetValue(quint8 v) { FValue = v; }
    bool AsBoolean() const { return FValue != 0; }
    void SetAsBoolean(bool v) { FValue = v ? 1 : 0; }
};

class TQ_PropertyInt16 : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyInt16, 4)
    qint16 FValue = 0;
    qint16 Value() const { return FValue; }
    void SetValue(qint16 v) { FValue = v; }
};

class TQ_PropertyInt32 : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyInt32, 5)
    qint32 FValue = 0;
    qint32 Value() const { return FValue; }
    void SetValue(qint32 v) { FValue = v; }
};

class TQ_PropertyWord16 : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyWord16, 6)
    quint16 FValue = 0;
    quint16 Value() const { return FValue; }
    void SetValue(quint16 v) { FValue = v; }
};

class TQ_PropertyWord32 : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyWord32, 7)
    quint32 FValue = 0;
    quint32 Value() const { return FValue; }
    void SetValue(quint32 v) { FValue = v; }
};

class TQ_PropertyReal : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyReal, 8)
    double FValue = 0;
    double Value() const { return FValue; }
    void SetValue(double v) { FValue = v; }
};

// Date and time: whole days since 1899-12-30, the fraction is the time of day.
class TQ_PropertyDateTime : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyDateTime, 9)
    double FValue = 0;
    double Value() const { return FValue; }
    void SetValue(double v) { FValue = v; }
};

class TQ_PropertyStream : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyStream, 10)
    ~TQ_PropertyStream() override;
    std::unique_ptr<TQuarvoStream> FData;
    TQuarvoStream* Data() const { return FData.get(); }
    // Replace by copy: the property drops its stream and holds a copy of all bytes of the given one; none when the
    // given stream is missing or empty.
    void SetData(const TQuarvoStream* Value);
    // Takes ownership of the given stream (nullptr: no stream). Handing back the stream it holds changes nothing: the
    // property stays its owner.
    void TakeData(std::unique_ptr<TQuarvoStream> Value);
};

class TQ_PropertyMemo : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyMemo, 11)
    QString FValue;
    QString Value() const { return FValue; }
    void SetValue(const QString& v) { FValue = v; }
};

// A time of day; its variant is a double, not a date.
class TQ_PropertyTime : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyTime, 12)
    double FValue = 0;
    double Value() const { return FValue; }
    void SetValue(double v) { FValue = v; }
};

class TQ_PropertyUInt64 : public TQ_Property {
    QUARVO_PROPERTY_VALUE(TQ_PropertyUInt64, 14)
    quint64 FValue = 0;
    quint64 Value() const { return FValue; }
    void SetValue(quint64 v) { FValue = v; }
};

#undef QUARVO_PROPERTY_VALUE

} // namespace quarvo
