// The objects of a cross-section (boreholes, wells and other site objects taken from project databases), the
// per-scene offsets of their drawings, the elevation-options node of the section parameters and the 3-D objects into
// which the lines of a section page are turned.
//
// No operation raises: a search that finds nothing answers none, CalcMinMax of an empty list false with 1e27 and
// -1e27, GetPosition of a scene without an entry (0, 0). Scene identifiers are used as bytes (0 to 255).
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

class TQClass_IDList;
class TQClass_Record;
class TQClass_SObjectFrame;
class TQClass_WorldPoints3D;

// How an object lies on the section line (stored as a byte).
enum class TSectionPositionType : quint8 { spt_none, spt_direct, spt_projection };
// Where the object's columns stand relative to its position (run time only).
enum class TSectionObjectHorPosition : quint8 { sohp_left, sohp_middle, sohp_right, sohp_none };

// Class 1000: 1 SceneID (unsigned 32-bit), 2 X, 3 Y (32-bit, page units).
class TQClass_SectionObjectScenePosition : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionObjectScenePosition, TQ_Quarvo)
public:
    void InitProperties() override;
    quint32 SceneID() const { return GetPVWord32(1); }
    void SetSceneID(quint32 Value) { SetPVWord32(1, Value); }
    qint32 X() const { return GetPVInt32(2); }
    void SetX(qint32 Value) { SetPVInt32(2, Value); }
    qint32 Y() const { return GetPVInt32(3); }
    void SetY(qint32 Value) { SetPVInt32(3, Value); }
};

// Class 1001: at most one position per scene identifier.
class TQClass_SectionObjectScenePositions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionObjectScenePositions, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_SectionObjectScenePosition* Position(int Index) const;
    TQClass_SectionObjectScenePosition* FindPosition(quint32 ASceneID) const;
    // The entry, made with offsets 0 when there is none.
    TQClass_SectionObjectScenePosition* PositionNeed(quint32 ASceneID);
    // The offsets of the entry; (0, 0) without one.
    void GetPosition(quint32 ASceneID, qint32& X, qint32& Y) const;
    void DeletePosition(quint32 ASceneID);
};

// Class 216: 1 ProjectID, 2 LocationID (16-bit), 3 ShortName, 4 LongName, 5 XCoord, 6 YCoord, 7 ZCoordB, 8 ZCoordE,
// 9 XCalcCoord, 10 YCalcCoord, 11 XIntersectCoord, 12 YIntersectCoord, 13 LineSection (16-bit, -1),
// 14 PositionType (byte, spt_none), 15 SceneIDs, 16 GraphicLayerID (16-bit, 0 = none), 17 ScenePositions,
// 18 EPSG (unsigned 32-bit, 0 = none).
class TQClass_SectionObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionObject, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // LongName.
    QString GetUserClassName() const override { return LongName(); }
    // StartDistance.
    QVariant GetSortValue() const override { return StartDistance; }

    QString ProjectID() const { return GetPVString(1); }
    void SetProjectID(const QString& Value) { SetPVString(1, Value); }
    qint16 LocationID() const { return GetPVInt16(2); }
    void SetLocationID(qint16 Value) { SetPVInt16(2, Value); }
    QString ShortName() const { return GetPVString(3); }
    void SetShortName(const QString& Value) { SetPVString(3, Value); }
    QString LongName() const { return GetPVString(4); }
    void SetLongName(const QString& Value) { SetPVString(4, Value); }
    double XCoord() const { return GetPVReal(5); }
    void SetXCoord(double Value) { SetPVReal(5, Value); }
    double YCoord() const { return GetPVReal(6); }
    void SetYCoord(double Value) { SetPVReal(6, Value); }
    double ZCoordB() const { return GetPVReal(7); }
    void SetZCoordB(double Value) { SetPVReal(7, Value); }
    double ZCoordE() const { return GetPVReal(8); }
    void SetZCoordE(double Value) { SetPVReal(8, Value); }
    double XCalcCoord() const { return GetPVReal(9); }
    void SetXCalcCoord(double Value) { SetPVReal(9, Value); }
    double YCalcCoord() const { return GetPVReal(10); }
    void SetYCalcCoord(double Value) { SetPVReal(10, Value); }
    double XIntersectCoord() const { return GetPVReal(11); }
    void SetXIntersectCoord(double Value) { SetPVReal(11, Value); }
    double YIntersectCoord() const { return GetPVReal(12); }
    void SetYIntersectCoord(double Value) { SetPVReal(12, Value); }
    qint16 LineSection() const { return GetPVInt16(13); }
    void SetLineSection(qint16 Value) { SetPVInt16(13, Value); }
    TSectionPositionType PositionType() const { return static_cast<TSectionPositionType>(GetPVByte(14)); }
    void SetPositionType(TSectionPositionType Value) { SetPVByte(14, quint8(Value)); }
    TQClass_IDList* GetSceneIDs() const;
    qint16 GraphicLayerID() const { return GetPVInt16(16); }
    void SetGraphicLayerID(qint16 Value) { SetPVInt16(16, Value); }
    TQClass_SectionObjectScenePositions* GetScenePositions() const;
    quint32 EPSG() const { return GetPVWord32(18); }
    void SetEPSG(quint32 Value) { SetPVWord32(18, Value); }

    // spt_direct or spt_projection.
    bool IsOnLine() const { return PositionType() != TSectionPositionType::spt_none; }
    // On the line, with a frame that holds its loaded object.
    bool CanUsedForConstruction() const;
    // The distance of the two calculated points.
    double CalcDistanceBetween(const TQClass_SectionObject& AOther) const;
    // The distance of the calculated point from the foot for spt_projection; 0 otherwise.
    double ProjectionDistance() const;

    // ---- run time ----
    int MapPapX = 0;
    int MapPapY = 0;
    int MapVIX = 0;
    int MapVIY = 0;
    // CoordFactor times the station; -1 off the line.
    double StartDistance = -1;
    double Elevation = 0;
    double BegT = 0;
    int PapX = 0;
    int PapY = 0;
    double MaxYWide = 0;
    int PapYWide = 0;
    TSectionObjectHorPosition ObjectHorPosition = TSectionObjectHorPosition::sohp_none;
    // Not owned: the frame lives in the document's element list.
    TQClass_SObjectFrame* ObjectFrame = nullptr;
};

// Class 217: the section's objects, on the line or not.
class TQClass_SectionObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionObjects, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    void InitHelp() override;
    // Text 1408 "Objects".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 126; }
    void TreeViewUI_CreateChildNodes() override {}
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_SectionObject* Object(int Index) const;
    TQClass_SectionObject* AddObject() { return AddClassToCollection<TQClass_SectionObject>(); }

    // The range of the calculated coordinates, an extent of 0 widened to 100; false (1e27, -1e27) when empty.
    bool CalcMinMax(double& MinR, double& MinH, double& MaxR, double& MaxH) const;
    // The first object whose overview-map square of half width AWide holds the point.
    TQClass_SectionObject* FirstInRect(const TPoint& APoint, int AWide) const;
    // The object of the project (exact text) and number.
    TQClass_SectionObject* ReturnBrg(const QString& AProjectID, int ALocationID) const;
    // The first object whose calculated coordinates lie strictly within 0.009 of the point in X and in Y.
    TQClass_SectionObject* FirstOnPnt(double RX, double RY) const;
    // The number of objects on the line.
    int SchnittBrgC() const;
    void ResetSceneIDs();
    void AddSceneID(quint32 ASceneID);
    void DeleteSceneID(quint32 ASceneID);
    bool HasObjectsWithTableClassData() const;
    bool HasProjectedObjects() const;
    TQClass_SectionObject* FindSectionObjectByLayer(int ALayer) const;
    bool IsLayerOfSection(int ALayer) const { return FindSectionObjectByLayer(ALayer) != nullptr; }
    // The nearest object on the line before (after) the index; none.
    TQClass_SectionObject* FindPreviousObjectInSection(int AIndex) const;
    TQClass_SectionObject* FindNextObjectInSection(int AIndex) const;
    // PapX of the first and of the last object on the line; 0 and 0 without one.
    void GetObjectsStartEnd(int& PapXStart, int& PapXEnd) const;

    // The objects on the line when the section was loaded or last finished.
    int LoadedUsedObjectCount = 0;
};

// Class 988: the elevation-options node below the section parameters; no properties.
class TQClass_SectionElevationOptions : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionElevationOptions, TQ_Quarvo)
public:
    void InitHelp() override;
    // Text 4297 "Elevation adjustment" " / " text 5821 "Inclination".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 5; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
};

// Class 350: 1 ObjectType (byte), 2 WorldPoints3D (X, Y, Z in metres), 3 AttributeRecord.
class TQClass_World3DObject : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_World3DObject, TQ_Quarvo)
public:
    void InitProperties() override;
    TQL_OType ObjectType() const { return static_cast<TQL_OType>(GetPVByte(1)); }
    void SetObjectType(TQL_OType Value) { SetPVByte(1, quint8(Value)); }
    TQClass_WorldPoints3D* GetWorldPoints3D() const;
    TQClass_Record* GetAttributeRecord() const;
    // Not owned: the element the object was made from.
    TQ_Quarvo* GraphicDrawElement = nullptr;
};

// Class 351.
class TQClass_World3DObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_World3DObjects, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_World3DObject* Object(int Index) const;
    int PolyLineObjectCount = 0;
    int LineObjectCount = 0;
    int AttrPolyLineObjectCount = 0;
    int AttrLineObjectCount = 0;
};

} // namespace quarvo
