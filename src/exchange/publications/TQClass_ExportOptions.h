// The small persisted option objects of the table exports (the target file and the column headings of an Excel, an
// Access and a CSV export) and a persisted list of real numbers.
//
// Nothing here raises: an index outside the real-number list reads 0 and writing it does nothing.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

// Class 1250: 1 OutFileName (text, empty), 2 HeaderType (byte, meh_Shortname), 3 MesPointWorkSheets (boolean,
// false), 4 StartExcel (boolean, true).
class TQClass_ExportOptions_Excel : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ExportOptions_Excel, TQ_Quarvo)
public:
    void InitProperties() override;
    QString OutFileName() const { return GetPVString(1); }
    void SetOutFileName(const QString& Value) { SetPVString(1, Value); }
    TExportHeaderType GetHeaderType() const { return static_cast<TExportHeaderType>(GetPVByte(2)); }
    void SetHeaderType(TExportHeaderType Value) { SetPVByte(2, quint8(Value)); }
    bool MesPointWorkSheets() const { return GetPVBoolean(3); }
    void SetMesPointWorkSheets(bool Value) { SetPVBoolean(3, Value); }
    bool StartExcel() const { return GetPVBoolean(4); }
    void SetStartExcel(bool Value) { SetPVBoolean(4, Value); }
};

// Class 1341: 1 OutFileName, 2 Tablename (texts, empty).
class TQClass_ExportOptions_Access : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ExportOptions_Access, TQ_Quarvo)
public:
    void InitProperties() override;
    QString OutFileName() const { return GetPVString(1); }
    void SetOutFileName(const QString& Value) { SetPVString(1, Value); }
    QString Tablename() const { return GetPVString(2); }
    void SetTablename(const QString& Value) { SetPVString(2, Value); }
};

// Class 1344: 1 OutFileName (text, empty), 2 HeaderType (byte, meh_Shortname).
class TQClass_ExportOptions_CSV : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ExportOptions_CSV, TQ_Quarvo)
public:
    void InitProperties() override;
    QString OutFileName() const { return GetPVString(1); }
    void SetOutFileName(const QString& Value) { SetPVString(1, Value); }
    TExportHeaderType GetHeaderType() const { return static_cast<TExportHeaderType>(GetPVByte(2)); }
    void SetHeaderType(TExportHeaderType Value) { SetPVByte(2, quint8(Value)); }
};

// Class 1358: a list of real numbers, its items real-valued properties in list order (also when added through the
// generic collection operations).
class TQClass_FloatList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_FloatList, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void AddFloatValue(double AValue);
    double GetFloatValue(int AIndex) const;
    void SetFloatValue(int AIndex, double AValue);
};

} // namespace quarvo
