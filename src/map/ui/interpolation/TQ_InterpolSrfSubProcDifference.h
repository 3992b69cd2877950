// The further computations of a surface computation: differences between its surface and a control or subtracted
// grid, each with its own output themes.
//
// The list of differences has no class number among the program's tables. So that a process can store it, it is
// registered under 1723, the first number after the tables (InterpolSrfSubProcDifferencesClassNumber); a process
// declares it as its child 20, and the declared class is what a loaded process takes, whatever number a stored
// child carries.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TStringList;
class TQClass_InterpolSrfTheme;
class TQClass_InterpolSrfThemes;

// Class 1496: 1 Name, 2 Active (boolean, false), 3 Typ, 4 Section, 5 DatPraefix, 6 ControlGrid, 7 SubtractGrid,
// 8 BlankFile, 9 TimeStampFile, 10 TimeStampName (strings), 11 Themes (owned, created).
class TQClass_InterpolSrfSubProcDifference : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfSubProcDifference, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1496;
    void InitProperties() override;
    // Name, or "untitled" (1042) when it is empty.
    QString GetUserClassName() const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& AValue) { SetPVString(1, AValue); }
    bool Active() const { return GetPVBoolean(2); }
    void SetActive(bool AValue) { SetPVBoolean(2, AValue); }
    QString Typ() const { return GetPVString(3); }
    void SetTyp(const QString& AValue) { SetPVString(3, AValue); }
    QString Section() const { return GetPVString(4); }
    void SetSection(const QString& AValue) { SetPVString(4, AValue); }
    QString DatPraefix() const { return GetPVString(5); }
    void SetDatPraefix(const QString& AValue) { SetPVString(5, AValue); }
    QString ControlGrid() const { return GetPVString(6); }
    void SetControlGrid(const QString& AValue) { SetPVString(6, AValue); }
    QString SubtractGrid() const { return GetPVString(7); }
    void SetSubtractGrid(const QString& AValue) { SetPVString(7, AValue); }
    QString BlankFile() const { return GetPVString(8); }
    void SetBlankFile(const QString& AValue) { SetPVString(8, AValue); }
    QString TimeStampFile() const { return GetPVString(9); }
    void SetTimeStampFile(const QString& AValue) { SetPVString(9, AValue); }
    QString TimeStampName() const { return GetPVString(10); }
    void SetTimeStampName(const QString& AValue) { SetPVString(10, AValue); }
    TQClass_InterpolSrfThemes* Themes() const;

    // DatPraefix followed by TimeStampFile.
    QString GetDestFileBaseName() const;
    // A theme from the list into Themes (TQClass_InterpolSrfThemes::AddTheme).
    TQClass_InterpolSrfTheme* AddTheme(const TStringList& AList);
};

inline constexpr quint16 InterpolSrfSubProcDifferencesClassNumber = 1723;

// The differences; user class name "weitere Berechnungen".
class TQClass_InterpolSrfSubProcDifferences : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfSubProcDifferences, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = InterpolSrfSubProcDifferencesClassNumber;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_InterpolSrfSubProcDifference* Difference(int AIndex) const;
};

} // namespace quarvo
