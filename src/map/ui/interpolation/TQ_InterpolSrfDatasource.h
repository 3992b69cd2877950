// The data sources of surface computations: which measuring points of which object type and table feed a
// computation, kept in a text file beside the computation.
//
// The text file (at FileName) is plain text in the system's ANSI code page, one entry per line, each line ended by
// CR LF: lines 1 to 7 hold Name, ObjectType, MespointTab, MespointIdentField, MespointTyp, DataType and
// DataParameter; every further line one measuring point as its Name, ";" and its Invid.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TStringList;

// Class 1491: 1 Name, 2 Description, 3 Invid (the composite object id: the six-character project id followed by
// the object number).
class TQClass_InterpolSrfMespoint : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfMespoint, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1491;
    void InitProperties() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& AValue) { SetPVString(1, AValue); }
    QString Description() const { return GetPVString(2); }
    void SetDescription(const QString& AValue) { SetPVString(2, AValue); }
    QString Invid() const { return GetPVString(3); }
    void SetInvid(const QString& AValue) { SetPVString(3, AValue); }
};

// Class 1492: the measuring points.
class TQClass_InterpolSrfMespointList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfMespointList, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1492;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_InterpolSrfMespoint* Mespoint(int AIndex) const;
    // A new point at the end.
    TQClass_InterpolSrfMespoint* AddMespoint(const QString& AName, const QString& AInvid);
    // Invid of the first point whose Name equals the name (with regard to case); nothing when none does.
    void SetMespointInvid(const QString& AName, const QString& AInvid);
    // The distinct first six characters of the non-empty Invid values, in the order of their first appearance.
    void GetPrjidList(TStringList& AList) const;
    // For each point whose Invid begins with the project id: Invid, ";" and Name.
    void GetInvidListForPrjid(const QString& APrjid, TStringList& AList) const;
    // For each point: Name, ";" and Invid.
    void GetListForTextFile(TStringList& AList) const;
};

// Class 1493: 1 Name, 2 ObjectType, 3 MespointTab, 4 MespointIdentField, 5 MespointTyp, 6 DataType,
// 7 DataParameter (strings), 8 MespointList (owned, created), 9 FileName.
class TQClass_InterpolSrfDatasource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfDatasource, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1493;
    void InitProperties() override;
    // Name, or "untitled" (1042) when it is empty.
    QString GetUserClassName() const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& AValue) { SetPVString(1, AValue); }
    QString ObjectType() const { return GetPVString(2); }
    void SetObjectType(const QString& AValue) { SetPVString(2, AValue); }
    QString MespointTab() const { return GetPVString(3); }
    void SetMespointTab(const QString& AValue) { SetPVString(3, AValue); }
    QString MespointIdentField() const { return GetPVString(4); }
    void SetMespointIdentField(const QString& AValue) { SetPVString(4, AValue); }
    QString MespointTyp() const { return GetPVString(5); }
    void SetMespointTyp(const QString& AValue) { SetPVString(5, AValue); }
    QString DataType() const { return GetPVString(6); }
    void SetDataType(const QString& AValue) { SetPVString(6, AValue); }
    QString DataParameter() const { return GetPVString(7); }
    void SetDataParameter(const QString& AValue) { SetPVString(7, AValue); }
    TQClass_InterpolSrfMespointList* MespointList() const;
    QString FileName() const { return GetPVString(9); }
    void SetFileName(const QString& AValue) { SetPVString(9, AValue); }

    // Reads the text file: lines 1 to 7 into properties 1 to 7, every further line appended as a point (with a
    // ";" the text before the first one is its Name and the rest its Invid, else the whole line is its Name);
    // points already in the list stay. A missing file raises EFOpenError, a file of fewer than seven lines the
    // list's index error; both before anything changes.
    void ReadDatasource();
    // Writes properties 1 to 7 and the line of every point to the text file, replacing it.
    void WriteTextFile() const;
    // The list has points and the first one has no Invid.
    bool NeedReadInvid() const;
    void SetMespointInvid(const QString& AName, const QString& AInvid);
    void GetPrjidList(TStringList& AList) const;
    void GetInvidListForPrjid(const QString& APrjid, TStringList& AList) const;
};

// Class 1494: the data sources; user class name "Datenquellen".
class TQClass_InterpolSrfDatasourceList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InterpolSrfDatasourceList, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1494;
    void InitProperties() override;
    QString GetUserClassName() const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_InterpolSrfDatasource* Datasource(int AIndex) const;
};

} // namespace quarvo
