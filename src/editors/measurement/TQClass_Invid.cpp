#include "editors/measurement/TQClass_Invid.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "database/TQDOBASDatabase.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_Invid)
QUARVO_CLASS_IMPL(TQClass_MesTransformation)
QUARVO_CLASS_IMPL(TQClass_MesTransformations)

namespace {

// The length of a complete key, and the position (from 0) and largest value of its counter.
constexpr int InvidLength = 16;
constexpr int CounterStart = 13;
constexpr int MaxCounter = 999;

} // namespace

void TQClass_Invid::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
}

QString TQClass_Invid::PrjId() const {
    return Invid().left(6);
}

QString TQClass_Invid::InvTyp() const {
    const QString Key = Invid();
    return Key.size() == InvidLength ? Key.mid(10, 3) : QString();
}

int TQClass_Invid::Locid() const {
    const QString Key = Invid();
    if (Key.size() < 10) return -1;
    int Value = -1;
    return TryStrToInt(Key.mid(6, 4), Value) ? Value : -1;
}

int TQClass_Invid::Nr() const {
    return StrToInt(Invid().mid(CounterStart, 4));
}

void TQClass_Invid::SetNr(int Value) {
    if (Value < 0) return;
    // A fourth digit would make a key longer than the columns that hold it, which cut it into another counter.
    if (Value > MaxCounter) throw EQuarvoError::CreateStrFmt(1639, GetText(1639), {0, MaxCounter});
    SetInvid(Invid().left(CounterStart) + QStringLiteral("%1").arg(Value, 3, 10, QLatin1Char('0')));
}

TQDO_SQLClause TQClass_Invid::GetClauselPrjIDLocId() const {
    return TQDOBASDatabase::SQL_GetObjectIDCondition(PrjId(), Locid());
}

void TQClass_MesTransformation::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyReal>(2);
}

void TQClass_MesTransformations::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_MesTransformation::Class());
}

void TQClass_MesTransformations::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_MesTransformation::Class();
}

TQClass_MesTransformation* TQClass_MesTransformations::Transformation(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_MesTransformation*>(At(AIndex)) : nullptr;
}

} // namespace quarvo
