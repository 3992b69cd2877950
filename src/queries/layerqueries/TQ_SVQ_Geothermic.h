// Geothermal definitions of a layer query: formulas that give each layer a geothermal value (above the groundwater,
// in it, and without a known groundwater state), the input values those formulas use, and a range legend that maps
// a value to a fill sign. The evaluation belongs to the run; here are the stored data, the ids, the check and the
// range look-up. Nothing here raises.
#pragma once

#include "core/TQ_Quarvo.h"
#include "core/legacy/LegacyQueries.h"

#include <QString>

namespace quarvo {

class TQClass_GraphicSign;
class TStringList;

// The class number of the input values of the geothermal formulas (their class belongs to the analyses).
inline constexpr quint16 GeothermicInputPropertiesClassID = 865;

// The kind of a range bound: none, strict, inclusive.
enum class TRangeLegendItemComp : quint8 { trltc_no, trltc_notEqual, trltc_Equal };

// One value range with a sign (class 870): 1 MinState (inclusive), 2 MinValue, 3 MaxState (strict), 4 MaxValue,
// 5 Sign. Image 86, help 6717.
class TQClass_RangeLegendItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RangeLegendItem, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // ">"/">=" and MinValue, "<"/"<=" and MaxValue, joined by two blanks, text 2402 and two blanks.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 86; }
    // 2281 without a bound, or with two equal bounds.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    TRangeLegendItemComp MinState() const { return static_cast<TRangeLegendItemComp>(GetPVByte(1)); }
    void SetMinState(TRangeLegendItemComp Value) { SetPVByte(1, quint8(Value)); }
    double MinValue() const { return GetPVReal(2); }
    void SetMinValue(double Value) { SetPVReal(2, Value); }
    TRangeLegendItemComp MaxState() const { return static_cast<TRangeLegendItemComp>(GetPVByte(3)); }
    void SetMaxState(TRangeLegendItemComp Value) { SetPVByte(3, quint8(Value)); }
    double MaxValue() const { return GetPVReal(4); }
    void SetMaxValue(double Value) { SetPVReal(4, Value); }
    TQClass_GraphicSign* Sign() const;
    // The value lies in the range (tolerant comparison).
    bool Contains(double AValue) const;
};

// The range legend (class 871). Text 1335, image 186.
class TQClass_RangeLegendItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_RangeLegendItems, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 186; }
    TQClass_RangeLegendItem* Item(int AIndex) const;
    // The first range that holds the value; none when none does.
    TQClass_RangeLegendItem* FindLegendItem(double AValue) const;
    TQClass_GraphicSign* FindLegendSign(double AValue) const;
};

// One geothermal definition (class 860): 1 GeothermicID, 2 GeothermicName, 3 GeothermicBasis, 4 BasisID,
// 5 ExpressionWithoutWater, 6 ExpressionWithWater, 7 InputProperties, 8 Legend, 9 ExpressionUnknownWater. Image
// 311, help 6681 (input values 6713, legend 6716). Child 7 is kept as stored while its class is not registered.
class TQClass_SVQ_Geothermic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Geothermic, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    // "name [id]", or text 3469 without a name.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 311; }
    // 1643, 2257, 2260.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    void AfterAddCollectionItem() override;
    void AfterUserAddCollectionItem() override;

    quint16 GeothermicID() const { return GetPVWord16(1); }
    void SetGeothermicID(quint16 Value) { SetPVWord16(1, Value); }
    QString GeothermicName() const { return GetPVString(2); }
    void SetGeothermicName(const QString& Value) { SetPVString(2, Value); }
    TSVQ_CalcBasis GeothermicBasis() const { return static_cast<TSVQ_CalcBasis>(GetPVByte(3)); }
    void SetGeothermicBasis(TSVQ_CalcBasis Value) { SetPVByte(3, quint8(Value)); }
    quint16 BasisID() const { return GetPVWord16(4); }
    void SetBasisID(quint16 Value) { SetPVWord16(4, Value); }
    QString ExpressionWithoutWater() const { return GetPVString(5); }
    void SetExpressionWithoutWater(const QString& Value) { SetPVString(5, Value); }
    QString ExpressionWithWater() const { return GetPVString(6); }
    void SetExpressionWithWater(const QString& Value) { SetPVString(6, Value); }
    // Child 7; none while its class is not registered (a stored one is then kept unchanged).
    TQ_Quarvo* InputProperties() const;
    TQClass_RangeLegendItems* Legend() const { return GetObjectAs<TQClass_RangeLegendItems>(8); }
    QString ExpressionUnknownWater() const { return GetPVString(9); }
    void SetExpressionUnknownWater(const QString& Value) { SetPVString(9, Value); }
};

// The geothermal definitions of a layer query (class 861). Text 2153, image 311.
class TQClass_SVQ_Geothermics : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SVQ_Geothermics, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 311; }
    TQClass_SVQ_Geothermic* Geothermic(int AIndex) const;
    // "name [id]" per definition, appended in list order.
    void GetOperationList(TStringList& List) const;
};

} // namespace quarvo
