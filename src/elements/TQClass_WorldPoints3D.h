// Lists of 3-D world points (map geometries, TIN points), read from and written to "ungenerate" TIN text files
// ("number x y z" per line, "END" at the end) and read from plain "x y z" text.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TStringList;

// What the TIN reader found: the extent of the points, whether points were left out beyond the limit, and counts.
using TQLU_UngResult = TQL_ELM_UngResult;

// Class 344: 1 X, 2 Y, 3 Z (reals, 0).
class TQClass_WorldPoint3D : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WorldPoint3D, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 344;
    void InitProperties() override;
    double X() const { return GetPVReal(1); }
    void SetX(double Value) { SetPVReal(1, Value); }
    double Y() const { return GetPVReal(2); }
    void SetY(double Value) { SetPVReal(2, Value); }
    double Z() const { return GetPVReal(3); }
    void SetZ(double Value) { SetPVReal(3, Value); }
};

// Class 345: the points in order.
class TQClass_WorldPoints3D : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_WorldPoints3D, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 345;
    // The most points the TIN reader takes beyond the first.
    static constexpr int MaxTinPoints = 8192;
    void InitProperties() override;
    int PointCount() const { return Count(); }
    TQClass_WorldPoint3D* Point(int Index) const;
    TQClass_WorldPoint3D* AddPoint(double AX, double AY, double AZ);
    // Replaces the points by those of the TIN file: tokens 2, 3 and 4 of a line are X, Y and Z ("D" read as the
    // exponent letter "E"); lines without four number tokens are skipped. At most MaxTinPoints points are
    // taken; a further point sets OverMaxPP. The busy window advances per line; when the user cancels, no point is kept. A file
    // that cannot be opened raises 1686.
    void LoadFromUngenerateTin(const QString& FileName, TQLU_UngResult& UngResult);
    // Appends a point per line whose first three number tokens read; other lines are skipped.
    void AddFromASCII(const TStringList& AList);
    // One line per point ("[position ]x y z", five decimals), then "END".
    void SaveToUngenerateTin(TStringList& List, bool WriteID) const;
};

} // namespace quarvo
