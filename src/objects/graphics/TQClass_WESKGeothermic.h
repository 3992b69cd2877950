// The parameters of one geothermal portal run (class 1079): the search point and the table searched for boreholes,
// the search distances, the depth intervals, the legend, geological-position and terrain files, the object type of
// the point object and the layer depth field. The evaluation is TQClass_QuarvoObjectGraphics::
// WESK_CalculateGeothermic_PrepareForGraphic.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_IDList;
class TStringList;

// 1 SearchTable, 2 SearchXField, 3 SearchYField, 4 SearchX (0), 5 SearchY (0), 6 SearchCondition,
// 7 CalculationDistances (ID list), 8 DepthIntervals, 9 LegendFile, 10 WLFLegendID (0), 11 DISLegendID (0),
// 12 CreateSitePlan (false), 13 GeolPosShape, 14 GeolPosField, 15 DGMFile, 16 SourceEPSG (0), 17 DestEPSG (0),
// 18 ObjectTypeDescriptor ("ABDBSEP3"), 19 DepthField ("DEPTHTO"). Texts are empty by default.
class TQClass_WESKGeothermic : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WESKGeothermic, TQ_Quarvo)
public:
    void InitProperties() override;

    QString SearchTable() const { return GetPVString(1); }
    void SetSearchTable(const QString& Value) { SetPVString(1, Value); }
    QString SearchXField() const { return GetPVString(2); }
    void SetSearchXField(const QString& Value) { SetPVString(2, Value); }
    QString SearchYField() const { return GetPVString(3); }
    void SetSearchYField(const QString& Value) { SetPVString(3, Value); }
    double SearchX() const { return GetPVReal(4); }
    void SetSearchX(double Value) { SetPVReal(4, Value); }
    double SearchY() const { return GetPVReal(5); }
    void SetSearchY(double Value) { SetPVReal(5, Value); }
    QString SearchCondition() const { return GetPVString(6); }
    void SetSearchCondition(const QString& Value) { SetPVString(6, Value); }
    // The search distances, ascending; the last one is the search radius.
    TQClass_IDList* GetCalculationDistances() const;
    QString DepthIntervals() const { return GetPVString(8); }
    void SetDepthIntervals(const QString& Value) { SetPVString(8, Value); }
    QString LegendFile() const { return GetPVString(9); }
    void SetLegendFile(const QString& Value) { SetPVString(9, Value); }
    qint32 WLFLegendID() const { return GetPVInt32(10); }
    void SetWLFLegendID(qint32 Value) { SetPVInt32(10, Value); }
    qint32 DISLegendID() const { return GetPVInt32(11); }
    void SetDISLegendID(qint32 Value) { SetPVInt32(11, Value); }
    bool CreateSitePlan() const { return GetPVBoolean(12); }
    void SetCreateSitePlan(bool Value) { SetPVBoolean(12, Value); }
    QString GeolPosShape() const { return GetPVString(13); }
    void SetGeolPosShape(const QString& Value) { SetPVString(13, Value); }
    QString GeolPosField() const { return GetPVString(14); }
    void SetGeolPosField(const QString& Value) { SetPVString(14, Value); }
    QString DGMFile() const { return GetPVString(15); }
    void SetDGMFile(const QString& Value) { SetPVString(15, Value); }
    qint32 SourceEPSG() const { return GetPVInt32(16); }
    void SetSourceEPSG(qint32 Value) { SetPVInt32(16, Value); }
    qint32 DestEPSG() const { return GetPVInt32(17); }
    void SetDestEPSG(qint32 Value) { SetPVInt32(17, Value); }
    QString ObjectTypeDescriptor() const { return GetPVString(18); }
    void SetObjectTypeDescriptor(const QString& Value) { SetPVString(18, Value); }
    QString DepthField() const { return GetPVString(19); }
    void SetDepthField(const QString& Value) { SetPVString(19, Value); }

    // The last search distance; 0 when there is none.
    qint32 GetMaxDistance() const;

    // Fills the properties from name=value lines, a missing name reading as an empty value: the texts as given; the
    // search point read as numbers (comma or point; NaN when not a number) and, when "SourceEPSG" and "DestEPSG"
    // are both integers, converted from the one system into the other (the codes themselves are not stored); the
    // search distances ascending (a part that is not an integer raises EConvertError, the parameters before it
    // stay set; none gives the single distance 2000); the legend identifiers and CreateSitePlan (= 1) only when
    // their values are integers.
    void InitParameters(const TStringList& AParameters);
};

} // namespace quarvo
