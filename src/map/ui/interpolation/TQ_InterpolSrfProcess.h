// One surface computation of a monitoring set: its data sources, extent and grid, interpolation, output themes and
// the differences computed from its surface, with the parameter texts of the interpolation program's commands.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TStringList;
class TQClass_InterpolSrfDatasourceList;
class TQClass_InterpolSrfSubProcDifferences;
class TQClass_InterpolSrfTheme;
class TQClass_InterpolSrfThemes;

// Class 1489: 1 Name, 2 Active (boolean, false), 3 Typ, 4 Section, 5 DatPraefix, 6 Datasources (owned), 7 XMin,
// 8 XMax, 9 YMin, 10 YMax (reals), 11 Rows, 12 Cols (integers), 13 AdditionalData, 14 BlankFile,
// 15 Interpolation, 16 SmoothContours (integer), 17 Themes (owned), 18 TimeStampFile, 19 TimeStampName,
// 20 SubProcDifferences (owned). The tree shows Datasources, Themes and SubProcDifferences.
class TQClass_InterpolSrfProcess : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfProcess, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1489;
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
    TQClass_InterpolSrfDatasourceList* Datasources() const;
    double XMin() const { return GetPVReal(7); }
    void SetXMin(double AValue) { SetPVReal(7, AValue); }
    double XMax() const { return GetPVReal(8); }
    void SetXMax(double AValue) { SetPVReal(8, AValue); }
    double YMin() const { return GetPVReal(9); }
    void SetYMin(double AValue) { SetPVReal(9, AValue); }
    double YMax() const { return GetPVReal(10); }
    void SetYMax(double AValue) { SetPVReal(10, AValue); }
    qint32 Rows() const { return GetPVInt32(11); }
    void SetRows(qint32 AValue) { SetPVInt32(11, AValue); }
    qint32 Cols() const { return GetPVInt32(12); }
    void SetCols(qint32 AValue) { SetPVInt32(12, AValue); }
    QString AdditionalData() const { return GetPVString(13); }
    void SetAdditionalData(const QString& AValue) { SetPVString(13, AValue); }
    QString BlankFile() const { return GetPVString(14); }
    void SetBlankFile(const QString& AValue) { SetPVString(14, AValue); }
    QString Interpolation() const { return GetPVString(15); }
    void SetInterpolation(const QString& AValue) { SetPVString(15, AValue); }
    qint32 SmoothContours() const { return GetPVInt32(16); }
    void SetSmoothContours(qint32 AValue) { SetPVInt32(16, AValue); }
    TQClass_InterpolSrfThemes* Themes() const;
    QString TimeStampFile() const { return GetPVString(18); }
    void SetTimeStampFile(const QString& AValue) { SetPVString(18, AValue); }
    QString TimeStampName() const { return GetPVString(19); }
    void SetTimeStampName(const QString& AValue) { SetPVString(19, AValue); }
    TQClass_InterpolSrfSubProcDifferences* SubProcDifferences() const;

    // FileName of the first / the second data source; empty when there is none.
    QString MNrFile() const;
    QString OfwFile() const;
    // ReadDatasource of every data source in order; the first failure stops and passes on.
    void ReadDatasources();
    // XMin "/" YMin "/" XMax "/" YMax, each in general notation (15 digits) with ".".
    QString CornersAsString() const;
    // ",xMin:=" XMin ",xMax:=" XMax ",yMin:=" YMin ",yMax:=" YMax, written as in CornersAsString.
    QString GetArea() const;
    // DatPraefix followed by TimeStampFile.
    QString GetDestFileBaseName() const;
    // A theme from the list into Themes (TQClass_InterpolSrfThemes::AddTheme).
    TQClass_InterpolSrfTheme* AddTheme(const TStringList& AList);
};

// Class 1490: the computations; user class name "Berechnungen".
class TQClass_InterpolSrfProcesses : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfProcesses, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1490;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_InterpolSrfProcess* Process(int AIndex) const;
};

} // namespace quarvo
