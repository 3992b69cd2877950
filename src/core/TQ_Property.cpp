#include "core/TQ_Property.h"

#include "base/NumericHelpers.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "platform/Exceptions.h"
#include "platform/Variants.h"

#include <array>

namespace quarvo {

QUARVO_CLASS_IMPL(TQ_Property)
QUARVO_CLASS_IMPL(TQ_PropertyString)
QUARVO_CLASS_IMPL(TQ_PropertyByte)
QUARVO_CLASS_IMPL(TQ_PropertyInt16)
QUARVO_CLASS_IMPL(TQ_PropertyInt32)
QUARVO_CLASS_IMPL(TQ_PropertyWord16)
QUARVO_CLASS_IMPL(TQ_PropertyWord32)
QUARVO_CLASS_IMPL(TQ_PropertyReal)
QUARVO_CLASS_IMPL(TQ_PropertyDateTime)
QUARVO_CLASS_IMPL(TQ_PropertyStream)
QUARVO_CLASS_IMPL(TQ_PropertyMemo)
QUARVO_CLASS_IMPL(TQ_PropertyTime)
QUARVO_CLASS_IMPL(TQ_PropertyUInt64)

namespace {

TQ_PropertyClass PropertyClassOfCode(quint8 Code) {
    switch (Code) {
    case TQ_PropertyString::ItemCode: return TQ_PropertyString::Class();
    case TQ_PropertyByte::ItemCode: return TQ_PropertyByte::Class();
    case TQ_PropertyInt16::ItemCode: return TQ_PropertyInt16::Class();
    case TQ_PropertyInt32::ItemCode: return TQ_PropertyInt32::Class();
    case TQ_PropertyWord16::ItemCode: return TQ_PropertyWord16::Class();
    case TQ_PropertyWord32::ItemCode: return TQ_PropertyWord32::Class();
    case TQ_PropertyReal::ItemCode: return TQ_PropertyReal::Class();
    case TQ_PropertyDateTime::ItemCode: return TQ_PropertyDateTime::Class();
    case TQ_PropertyStream::ItemCode: return TQ_PropertyStream::Class();
    case TQ_PropertyMemo::ItemCode: return TQ_PropertyMemo::Class();
    case TQ_PropertyTime::ItemCode: return TQ_PropertyTime::Class();
    case TQ_PropertyUInt64::ItemCode: return TQ_PropertyUInt64::Class();
    default: return nullptr;
    }
}

using TClassesByCode = std::array<TQ_PropertyClass, 256>;

// Out of line, so that the look-up itself stays a guard test and a load.
[[gnu::noinline]] TClassesByCode ClassesByCode() {
    TClassesByCode table{};
    for (int code = 0; code < 256; ++code) table[size_t(code)] = PropertyClassOfCode(quint8(code));
    return table;
}

} // namespace

// Looked up in a table: the declaration of a loaded object asks once for each stored value.
TQ_PropertyClass PropertyClassByItemCode(quint8 Code) {
    static const TClassesByCode classes = ClassesByCode();
    return classes[Code];
}

namespace {

template <class P>
std::unique_ptr<TQ_Property> ReadValueOf(TSReader& R) {
    std::unique_ptr<P> p(static_cast<P*>(NewBareInstance<P>()));
    p->P::TQLoad(R);   // the class is known: no virtual call
    return p;
}

} // namespace

std::unique_ptr<TQ_Property> ReadPropertyItem(quint8 Code, TSReader& R) {
    switch (Code) {
    case TQ_PropertyString::ItemCode: return ReadValueOf<TQ_PropertyString>(R);
    case TQ_PropertyByte::ItemCode: return ReadValueOf<TQ_PropertyByte>(R);
    case TQ_PropertyInt16::ItemCode: return ReadValueOf<TQ_PropertyInt16>(R);
    case TQ_PropertyInt32::ItemCode: return ReadValueOf<TQ_PropertyInt32>(R);
    case TQ_PropertyWord16::ItemCode: return ReadValueOf<TQ_PropertyWord16>(R);
    case TQ_PropertyWord32::ItemCode: return ReadValueOf<TQ_PropertyWord32>(R);
    case TQ_PropertyReal::ItemCode: return ReadValueOf<TQ_PropertyReal>(R);
    case TQ_PropertyDateTime::ItemCode: return ReadValueOf<TQ_PropertyDateTime>(R);
    case TQ_PropertyStream::ItemCode: return ReadValueOf<TQ_PropertyStream>(R);
    case TQ_PropertyMemo::ItemCode: return ReadValueOf<TQ_PropertyMemo>(R);
    case TQ_PropertyTime::ItemCode: return ReadValueOf<TQ_PropertyTime>(R);
    case TQ_PropertyUInt64::ItemCode: return ReadValueOf<TQ_PropertyUInt64>(R);
    default: return nullptr;
    }
}

quint8 TQ_Property::GetItemCode() const {
    for (quint8 code = 2; code <= 14; ++code)
        if (PropertyClassByItemCode(code) == ClassType()) return code;
    return 0;
}

std::unique_ptr<TQ_Property> TQ_Property::NewProperty(TQ_PropertyClass cls, quint8 Ident) {
    if (!cls || !cls->NewBare || !cls->InheritsFrom(TQ_Property::Class()))
        throw Exception(QStringLiteral("%1 is no property value class").arg(cls ? cls->Name : QStringLiteral("nil")));
    std::unique_ptr<TQ_Property> p(static_cast<TQ_Property*>(cls->NewBare()));
    p->SetIdent(Ident);
    return p;
}

std::unique_ptr<TQ_Property> TQ_Property::CreateFrom(TQ_PropertyClass cls, const TQ_Property& Source) {
    auto p = NewProperty(cls, Source.Ident());
    p->Assign(Source);
    return p;
}

namespace {

// The values of the fixed-width classes in the binary class stream; a QString is the memo's text.
template <class T>
void StoreValue(TSWriter& W, const T& Value) {
    if constexpr (std::is_same_v<T, QString>)
        W.WriteMemo(Value);
    else if constexpr (std::is_floating_point_v<T>)
        W.WriteDouble(Value);
    else
        W.WriteInteger(Value);
}

template <class T>
void LoadValue(TSReader& R, T& Value) {
    if constexpr (std::is_same_v<T, QString>)
        Value = R.ReadMemo();
    else if constexpr (std::is_floating_point_v<T>)
        Value = R.ReadDouble();
    else
        Value = R.ReadInteger<T>();
}

// Same class: the typed source; otherwise nullptr and the caller converts through the variant.
template <class P>
const P* SameClass(const TQ_Property& Source) {
    return Source.ClassType() == P::Class() ? static_cast<const P*>(&Source) : nullptr;
}

bool FloatIsEmpty(double v) {
    return CompareFloatNaN(v, 0, 0) == 0;
}

} // namespace

// The value classes. In the binary class stream a value is its item code, its number and the value.
#define QUARVO_PROPERTY_STREAM_BODIES(Name)                                                                           \
    void Name::TQStore(TSWriter& W) {                                                                                 \
        W.WriteByte(ItemCode);                                                                                        \
        W.WriteByte(FIdent);                                                                                          \
        StoreValue(W, FValue);                                                                                        \
    }                                                                                                                 \
    void Name::TQLoad(TSReader& R) {                                                                                  \
        FIdent = R.ReadByte();                                                                                        \
        LoadValue(R, FValue);                                                                                         \
    }

// Classes whose value converts through one variant conversion and a cast to the stored width.
#define QUARVO_PROPERTY_SIMPLE(Name, XmlCode, ToVariant, FromVariant, IsEmpty)                                        \
    QUARVO_PROPERTY_STREAM_BODIES(Name)                                                                               \
    void Name::Assign(const TQ_Property& Source) {                                                                    \
        if (auto* s = SameClass<Name>(Source))                                                                        \
            FValue = s->FValue;                                                                                       \
        else                                                                                                          \
            SetVariantValue(Source.GetVariantValue());                                                                \
    }                                                                                                                 \
    QVariant Name::GetVariantValue() const { return ToVariant; }                                                      \
    void Name::SetVariantValue(const QVariant& Value) { FValue = FromVariant; }                                       \
    QString Name::GetClassXMLIdent() const { return QStringLiteral(XmlCode); }                                        \
    bool Name::GetIsEmptyValue() const { return IsEmpty; }

QUARVO_PROPERTY_SIMPLE(TQ_PropertyByte, "BY", QVariant::fromValue(FValue), quint8(VarAsInt32(Value)), FValue == 0)
QUARVO_PROPERTY_SIMPLE(TQ_PropertyInt16, "IS", QVariant::fromValue(FValue), qint16(VarAsInt32(Value)), FValue == 0)
QUARVO_PROPERTY_SIMPLE(TQ_PropertyInt32, "IL", QVariant::fromValue(FValue), VarAsInt32(Value), FValue == 0)
QUARVO_PROPERTY_SIMPLE(TQ_PropertyWord16, "WS", QVariant::fromValue(FValue), quint16(VarAsInt32(Value)), FValue == 0)
QUARVO_PROPERTY_SIMPLE(TQ_PropertyWord32, "WL", QVariant::fromValue(FValue), quint32(VarAsInt64(Value)), FValue == 0)
QUARVO_PROPERTY_SIMPLE(TQ_PropertyReal, "FL", QVariant::fromValue(FValue), VarAsDouble(Value), FloatIsEmpty(FValue))
QUARVO_PROPERTY_SIMPLE(TQ_PropertyDateTime, "DT", VarFromDate(FValue), VarAsDouble(Value), FloatIsEmpty(FValue))
QUARVO_PROPERTY_SIMPLE(TQ_PropertyMemo, "ME", QVariant::fromValue(FValue), VarAsString(Value), FValue.isEmpty())
QUARVO_PROPERTY_SIMPLE(TQ_PropertyTime, "TI", QVariant::fromValue(FValue), VarAsDouble(Value), FloatIsEmpty(FValue))
QUARVO_PROPERTY_SIMPLE(TQ_PropertyUInt64, "W6", QVariant::fromValue(FValue), VarAsUInt64(Value), FValue == 0)

// String: also carries the raw single-byte value.
void TQ_PropertyString::TQStore(TSWriter& W) {
    W.WriteByte(ItemCode);
    W.WriteByte(FIdent);
    W.WriteString(FValue);
}

// In the legacy string modes the text is single-byte: the raw bytes are kept beside the decoded text.
void TQ_PropertyString::TQLoad(TSReader& R) {
    FIdent = R.ReadByte();
    if (StreamStringMode == 3) {
        FValue = R.ReadString(FIdent);
        FAnsiValue.clear();
    } else {
        FAnsiValue = R.ReadAnsiString();
        FValue = TSReader::ConvertAnsiString(FAnsiValue);
    }
}

void TQ_PropertyString::Assign(const TQ_Property& Source) {
    if (auto* s = SameClass<TQ_PropertyString>(Source)) {
        FValue = s->FValue;
        FAnsiValue = s->FAnsiValue;
    } else {
        SetVariantValue(Source.GetVariantValue());
    }
}
QVariant TQ_PropertyString::GetVariantValue() const {
    return QVariant::fromValue(FValue);
}
void TQ_PropertyString::SetVariantValue(const QVariant& Value) {
    FValue = VarAsString(Value);
}
QString TQ_PropertyString::GetClassXMLIdent() const {
    return QStringLiteral("ST");
}
bool TQ_PropertyString::GetIsEmptyValue() const {
    return FValue.isEmpty();
}
QString TQ_PropertyString::ParamName() const {
    const qsizetype i = FValue.indexOf(QLatin1Char('='));
    return i < 0 ? QString() : FValue.left(i);
}
QString TQ_PropertyString::ParamValue() const {
    const qsizetype i = FValue.indexOf(QLatin1Char('='));
    return i < 0 ? QString() : FValue.mid(i + 1);
}

// Stream: an owned byte stream; its variant is always the byte 0 and setting a variant does nothing.
// Stored as u32 size and all bytes, size 0 without a stream.
void TQ_PropertyStream::TQStore(TSWriter& W) {
    W.WriteByte(ItemCode);
    W.WriteByte(FIdent);
    const qint64 size = FData ? FData->Size() : 0;
    W.WriteUInt32(quint32(size));
    if (size > 0) W.WriteBytes(FData->Bytes());
}

void TQ_PropertyStream::TQLoad(TSReader& R) {
    FIdent = R.ReadByte();
    const qint32 size = R.ReadInt32();
    FData.reset();
    if (size >= 1) FData = std::make_unique<TQuarvoStream>(R.ReadBytes(size));
}

TQ_PropertyStream::~TQ_PropertyStream() = default;

void TQ_PropertyStream::Assign(const TQ_Property& Source) {
    if (auto* s = SameClass<TQ_PropertyStream>(Source)) SetData(s->FData.get());
}
QVariant TQ_PropertyStream::GetVariantValue() const {
    return QVariant::fromValue(quint8(0));
}
void TQ_PropertyStream::SetVariantValue(const QVariant&) {}
QString TQ_PropertyStream::GetClassXMLIdent() const {
    return QStringLiteral("BS");
}
bool TQ_PropertyStream::GetIsEmptyValue() const {
    return !FData || FData->Size() == 0;
}
void TQ_PropertyStream::SetData(const TQuarvoStream* Value) {
    if (Value == FData.get()) return;
    FData.reset();
    if (Value && Value->Size() > 0) {
        auto copy = std::make_unique<TQuarvoStream>();
        copy->SetBytes(Value->Bytes());
        FData = std::move(copy);
    }
}
void TQ_PropertyStream::TakeData(std::unique_ptr<TQuarvoStream> Value) {
    if (Value.get() == FData.get()) {
        (void)Value.release();   // the stream it holds: FData still owns it
        return;
    }
    FData = std::move(Value);
}

} // namespace quarvo
