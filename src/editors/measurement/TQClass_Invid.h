// The measuring-point key: sixteen characters that name a measuring point, sample or other inventory record of an
// object (positions 1-6 the project id, 7-10 the object number, 11-13 the inventory type, 14-16 the counter).
// TQClass_Invid holds one key and takes it apart; the two transformation classes are stored unit transformations of
// measurement values that only the class registry needs, so that streams holding them load.
//
// No operation raises for a short or odd key (empty texts and -1 instead), except reading Nr from a key whose
// counter is no integer (EConvertError) and writing a counter above 999 (the key would grow beyond 16 characters).
#pragma once

#include "core/TQ_Quarvo.h"
#include "database/QDO_SQLClause.h"

#include <QString>

namespace quarvo {

// Class 849: 1 Invid, the key (the only stored value).
class TQClass_Invid : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Invid, TQ_Quarvo)
public:
    void InitProperties() override;

    QString Invid() const { return GetPVString(1); }
    void SetInvid(const QString& Value) { SetPVString(1, Value); }

    // Positions 1-6 (the whole key when shorter).
    QString PrjId() const;
    // Positions 11-13 of a key of exactly 16 characters; empty for any other length.
    QString InvTyp() const;
    // Positions 7-10 as a decimal number; -1 for an empty key, a shorter key or no number there.
    int Locid() const;
    // Positions 14 on (at most four characters) as a decimal number; EConvertError when they are none.
    int Nr() const;
    // A negative value changes nothing; 0 to 999 replace the counter (three digits, left-padded with "0"); a value
    // above 999 raises EQuarvoError (text 1639) and leaves the key as it is.
    void SetNr(int Value);
    // The rows of the key's object: PRJ_ID and LOCID (-1 without object number) compared with bound values.
    TQDO_SQLClause GetClauselPrjIDLocId() const;
    // The key equals the text exactly.
    bool HasSameInvid(const QString& AInvid) const { return Invid() == AInvid; }
    // InvTyp equals the text exactly (a key not 16 characters long matches only an empty text).
    bool HasSameInvTyp(const QString& AInvTyp) const { return InvTyp() == AInvTyp; }
};

// Class 320: 1 MesUnit (a measurement unit), 2 Factor (converts a value into that unit).
class TQClass_MesTransformation : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesTransformation, TQ_Quarvo)
public:
    void InitProperties() override;
    QString MesUnit() const { return GetPVString(1); }
    void SetMesUnit(const QString& Value) { SetPVString(1, Value); }
    double Factor() const { return GetPVReal(2); }
    void SetFactor(double Value) { SetPVReal(2, Value); }
};

// Class 319: the transformations as the child list, items TQClass_MesTransformation.
class TQClass_MesTransformations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_MesTransformations, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_MesTransformation* Transformation(int AIndex) const;
};

} // namespace quarvo
