// TQ_Quarvo: typed access to the property items. The class is declared in TQ_Quarvo.h; TQ_Quarvo.cpp says how its
// definition is spread over the TQ_Quarvo*.cpp files.
#include "core/TQ_Quarvo.h"

#include "base/QuarvoRootPath.h"
#include "core/TQ_QuarvoDetail.h"
#include "platform/CodePages.h"
#include "platform/Variants.h"

#include <typeinfo>

namespace quarvo {

using namespace detail;

// ---------------------------------------------------------------------------------------------------------------
// Typed property access

TQ_Property* TQ_Quarvo::PropertyItem(int PropertyIdent) const {
    return AsProperty(GetObject(PropertyIdent));
}

QVariant TQ_Quarvo::ValueOrZero(int PropertyIdent) const {
    if (TQ_Property* p = PropertyItem(PropertyIdent)) return p->GetVariantValue();
    return QVariant::fromValue(quint8(0));
}

QVariant TQ_Quarvo::GetPropertyValueVariant(int PropertyIdent) const {
    if (TQ_Property* p = PropertyItem(PropertyIdent)) return p->GetVariantValue();
    return VarNull();
}

QVariant TQ_Quarvo::GetPropertyValueEnum(int PropertyIdent) const {
    return ValueOrZero(PropertyIdent);
}

namespace {

// The value of a property item of exactly the class P, read in place; none for a missing item and one of another
// class. The typed reads take it where they can: the detour through a variant ends with the same value, and it is
// what a table costs per cell (the grid reads field definitions for every one).
template <class P>
const auto* ExactPropertyValue(const TQ_Object* AItem) {
    return AItem && typeid(*AItem) == typeid(P) ? &static_cast<const P*>(AItem)->FValue : nullptr;
}

// The value of a property item of exactly the class P, to be written in place; none for another class.
template <class P>
auto* WritablePropertyValue(TQ_Property* AItem) {
    return typeid(*AItem) == typeid(P) ? &static_cast<P*>(AItem)->FValue : nullptr;
}

} // namespace

QString TQ_Quarvo::GetPVString(int PropertyIdent) const {
    if (const QString* value = ExactPropertyValue<TQ_PropertyString>(GetObject(PropertyIdent))) return *value;
    return VarAsString(ValueOrZero(PropertyIdent));
}

QString TQ_Quarvo::GetPVPathString(int PropertyIdent) const {
    return ExpandQuarvoRootPath(GetPVString(PropertyIdent));
}

quint8 TQ_Quarvo::GetPVByte(int PropertyIdent) const {
    if (const quint8* value = ExactPropertyValue<TQ_PropertyByte>(GetObject(PropertyIdent))) return *value;
    return quint8(VarAsInt32(ValueOrZero(PropertyIdent)));
}

bool TQ_Quarvo::GetPVBoolean(int PropertyIdent) const {
    if (const quint8* value = ExactPropertyValue<TQ_PropertyByte>(GetObject(PropertyIdent))) return *value != 0;
    return VarAsBoolean(ValueOrZero(PropertyIdent));
}

quint16 TQ_Quarvo::GetPVWord16(int PropertyIdent) const {
    if (const quint16* value = ExactPropertyValue<TQ_PropertyWord16>(GetObject(PropertyIdent))) return *value;
    return quint16(VarAsInt32(ValueOrZero(PropertyIdent)));
}

quint32 TQ_Quarvo::GetPVWord32(int PropertyIdent) const {
    if (const quint32* value = ExactPropertyValue<TQ_PropertyWord32>(GetObject(PropertyIdent))) return *value;
    return quint32(VarAsInt64(ValueOrZero(PropertyIdent)));
}

quint64 TQ_Quarvo::GetPVUInt64(int PropertyIdent) const {
    return VarAsUInt64(ValueOrZero(PropertyIdent));
}

qint16 TQ_Quarvo::GetPVInt16(int PropertyIdent) const {
    return qint16(VarAsInt32(ValueOrZero(PropertyIdent)));
}

qint32 TQ_Quarvo::GetPVInt32(int PropertyIdent) const {
    if (const qint32* value = ExactPropertyValue<TQ_PropertyInt32>(GetObject(PropertyIdent))) return *value;
    return VarAsInt32(ValueOrZero(PropertyIdent));
}

qint64 TQ_Quarvo::GetPVInt64(int PropertyIdent) const {
    return VarAsInt64(ValueOrZero(PropertyIdent));
}

double TQ_Quarvo::GetPVReal(int PropertyIdent) const {
    return VarAsDouble(ValueOrZero(PropertyIdent));
}

double TQ_Quarvo::GetPVTDateTime(int PropertyIdent) const {
    return VarAsDouble(ValueOrZero(PropertyIdent));
}

double TQ_Quarvo::GetPVTTime(int PropertyIdent) const {
    return VarAsDouble(ValueOrZero(PropertyIdent));
}

TQuarvoStream* TQ_Quarvo::GetStreamProperty(int PropertyIdent) const {
    auto* p = dynamic_cast<TQ_PropertyStream*>(GetObject(PropertyIdent));
    return p ? p->Data() : nullptr;
}

void TQ_Quarvo::SetPropertyValue(int PropertyIdent, const QVariant& Value) {
    TQ_Property* p = PropertyItem(PropertyIdent);
    if (!p) return;
    if (VarType(Value) == varBoolean)
        p->SetVariantValue(QVariant::fromValue(quint8(VarAsBoolean(Value) ? 1 : 0)));
    else
        p->SetVariantValue(Value);
    NoteValuesChanged();
}

void TQ_Quarvo::SetPVString(int PropertyIdent, const QString& Value) {
    // a property of the class in place; another class converts the value as SetPropertyValue does
    TQ_Property* p = PropertyItem(PropertyIdent);
    if (!p) return;
    auto* value = WritablePropertyValue<TQ_PropertyString>(p);
    if (!value) return SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
    *value = Value;
    NoteValuesChanged();
}

void TQ_Quarvo::SetPVPathString(int PropertyIdent, const QString& Value) {
    SetPVString(PropertyIdent, InsertQuarvoRootPath(Value));
}

void TQ_Quarvo::SetPVByte(int PropertyIdent, quint8 Value) {
    // a property of the class in place; another class converts the value as SetPropertyValue does
    TQ_Property* p = PropertyItem(PropertyIdent);
    if (!p) return;
    auto* value = WritablePropertyValue<TQ_PropertyByte>(p);
    if (!value) return SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
    *value = Value;
    NoteValuesChanged();
}

void TQ_Quarvo::SetPVBoolean(int PropertyIdent, bool Value) {
    // a byte property in place, holding the Boolean as 0 or 1 as SetPropertyValue stores it; another class converts
    TQ_Property* p = PropertyItem(PropertyIdent);
    if (!p) return;
    auto* value = WritablePropertyValue<TQ_PropertyByte>(p);
    if (!value) return SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
    *value = quint8(Value ? 1 : 0);
    NoteValuesChanged();
}

void TQ_Quarvo::SetPVWord16(int PropertyIdent, quint16 Value) {
    // a property of the class in place; another class converts the value as SetPropertyValue does
    TQ_Property* p = PropertyItem(PropertyIdent);
    if (!p) return;
    auto* value = WritablePropertyValue<TQ_PropertyWord16>(p);
    if (!value) return SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
    *value = Value;
    NoteValuesChanged();
}

void TQ_Quarvo::SetPVWord32(int PropertyIdent, quint32 Value) {
    // a property of the class in place; another class converts the value as SetPropertyValue does
    TQ_Property* p = PropertyItem(PropertyIdent);
    if (!p) return;
    auto* value = WritablePropertyValue<TQ_PropertyWord32>(p);
    if (!value) return SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
    *value = Value;
    NoteValuesChanged();
}

void TQ_Quarvo::SetPVUInt64(int PropertyIdent, quint64 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVInt16(int PropertyIdent, qint16 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVInt32(int PropertyIdent, qint32 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVInt64(int PropertyIdent, qint64 Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVReal(int PropertyIdent, double Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVTDateTime(int PropertyIdent, double Value) {
    SetPropertyValue(PropertyIdent, VarFromDate(Value));
}

void TQ_Quarvo::SetPVTTime(int PropertyIdent, double Value) {
    SetPropertyValue(PropertyIdent, QVariant::fromValue(Value));
}

void TQ_Quarvo::SetPVBoolean_ExclusiveInCollection(int PropertyIdent, bool AValue) {
    if (!ParentQuarvo) return;
    if (AValue) {
        for (TQ_Object* item : ParentQuarvo->FItems)
            if (auto* sibling = dynamic_cast<TQ_Quarvo*>(item)) {
                sibling->SetPVBoolean(PropertyIdent, sibling == this);
                sibling->TreeViewUI_RefreshImage();
            }
    } else {
        SetPVBoolean(PropertyIdent, false);
        TreeViewUI_RefreshImage();
    }
}

void TQ_Quarvo::PrepareStreamProperty(int PropertyIdent) {
    auto* p = dynamic_cast<TQ_PropertyStream*>(GetObject(PropertyIdent));
    if (!p) return;
    if (p->FData)
        p->FData->Clear();
    else
        p->FData = std::make_unique<TQuarvoStream>();
}

void TQ_Quarvo::SetStreamProperty(int PropertyIdent, std::unique_ptr<TQuarvoStream> Value) {
    // without such a property the stream goes with Value
    if (auto* p = dynamic_cast<TQ_PropertyStream*>(GetObject(PropertyIdent))) {
        p->TakeData(std::move(Value));
        NoteValuesChanged();
    }
}

void TQ_Quarvo::PropertyValue2Cyrillic(int PropertyIdent) {
    if (auto* p = dynamic_cast<TQ_PropertyString*>(GetObject(PropertyIdent))) {
        p->FValue = DecodeAnsi(p->FAnsiValue, 1251);
        NoteValuesChanged();
    }
}

} // namespace quarvo
