// The output themes of a surface computation: which grid or contour result is shown under which name, level and
// label type.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TStringList;

// Class 1481: 1 Visible (byte), 2 Name, 3 Level (real), 4 Typ, 5 LVL, 6 GTL, 7 GTL2, 8 DatName, 9 LabelTyp.
class TQClass_InterpolSrfTheme : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfTheme, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1481;
    void InitProperties() override;
    // Name, or "untitled" (1042) when it is empty.
    QString GetUserClassName() const override;

    quint8 Visible() const { return GetPVByte(1); }
    void SetVisible(quint8 AValue) { SetPVByte(1, AValue); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& AValue) { SetPVString(2, AValue); }
    double Level() const { return GetPVReal(3); }
    void SetLevel(double AValue) { SetPVReal(3, AValue); }
    QString Typ() const { return GetPVString(4); }
    void SetTyp(const QString& AValue) { SetPVString(4, AValue); }
    QString LVL() const { return GetPVString(5); }
    void SetLVL(const QString& AValue) { SetPVString(5, AValue); }
    QString GTL() const { return GetPVString(6); }
    void SetGTL(const QString& AValue) { SetPVString(6, AValue); }
    QString GTL2() const { return GetPVString(7); }
    void SetGTL2(const QString& AValue) { SetPVString(7, AValue); }
    QString DatName() const { return GetPVString(8); }
    void SetDatName(const QString& AValue) { SetPVString(8, AValue); }
    QString LabelTyp() const { return GetPVString(9); }
    void SetLabelTyp(const QString& AValue) { SetPVString(9, AValue); }
};

// Class 1482: the themes; user class name "Ausgabethemen".
class TQClass_InterpolSrfThemes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfThemes, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1482;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_InterpolSrfTheme* Theme(int AIndex) const;
    // A new theme from the items of the list: 0 Typ; 1 Level when not empty (the locale's decimal separator
    // replaced by ".", then read as a number); 2 Name; 3 LVL; 4 GTL; 5 Visible (a whole number); 6 GTL2, 7 DatName
    // and 8 LabelTyp when present. A list of fewer than six items raises the list's index error, an invalid level
    // or visibility the conversion error; both are raised before the theme is added, so nothing is added then.
    TQClass_InterpolSrfTheme* AddTheme(const TStringList& AList);
};

} // namespace quarvo
