// The user's display settings of the geometry editor's editing layers: one behaviour object (class 1540) with the
// settings of the line (1537), of the vertices (1538) and of the middle points (1539), each holding one display set
// (1536: size in screen pixels, colour 0x00BBGGRR, visible). Hosts keep one behaviour per user in the registry
// below GeoEditorRegistrySection, value GeoEditorRegistryIdent, as a class XML string.
//
// A display set that was not loaded from storage takes the defaults of its parent: 8 and red below the vertices,
// 6 and green below the middle points, 2 and 0xEE0000 elsewhere. Nothing here raises; a missing child gives none.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/ClassInfo.h"
#include "platform/Types.h"

namespace quarvo {

class TQClass_GeoEditor_Line;
class TQClass_GeoEditor_Marker;
class TQClass_GeoEditor_VirtualMarker;

inline constexpr const char* GeoEditorRegistrySection = "ChildWindows\\GeometryEditor";
inline constexpr const char* GeoEditorRegistryIdent = "UserSettings\\";

// The display settings the editor applies to its editing layers; the owner frees the object.
class IEditorProperties {
public:
    QUARVO_INTERFACE(IEditorProperties, "{7E51FBFA-4A04-4B24-85C5-E317071131D6}")
    virtual TQClass_GeoEditor_Line* GetGeoEditor_Line() const = 0;
    virtual TQClass_GeoEditor_Marker* GetGeoEditor_Marker() const = 0;
    virtual TQClass_GeoEditor_VirtualMarker* GetGeoEditor_VirtualMarker() const = 0;

protected:
    ~IEditorProperties() = default;
};

// Class 1536: 1 Size (byte, 2), 2 Color (Int32, 0xEE0000), 3 Visible (true). Text 1342 "Properties", image 33.
class TQClass_GeoEditor_DisplaySet : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GeoEditor_DisplaySet, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1536;
    void InitProperties() override;
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;

    quint8 Size() const { return GetPVByte(1); }
    void SetSize(quint8 AValue) { SetPVByte(1, AValue); }
    TColor Color() const { return TColor(GetPVInt32(2)); }
    void SetColor(TColor AValue) { SetPVInt32(2, qint32(AValue)); }
    bool Visible() const { return GetPVBoolean(3); }
    void SetVisible(bool AValue) { SetPVBoolean(3, AValue); }

private:
    bool FDefaultsSet = false; // the size was not loaded: the parent's defaults apply
};

// The owner of one display set (child 1); the base of the line, vertex and middle-point settings.
class TQClass_GeoEditor_DisplaySetOwner : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GeoEditor_DisplaySetOwner, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_GeoEditor_DisplaySet* GetGeoEditor_DisplaySet() const;
};

// Class 1537. Text 1027 "Line", image 12.
class TQClass_GeoEditor_Line : public TQClass_GeoEditor_DisplaySetOwner {
    QUARVO_CLASS(TQClass_GeoEditor_Line, TQClass_GeoEditor_DisplaySetOwner)
public:
    static constexpr quint16 ClassNumber = 1537;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
};

// Class 1538. Text 1331 "Nodal points", image 97.
class TQClass_GeoEditor_Marker : public TQClass_GeoEditor_DisplaySetOwner {
    QUARVO_CLASS(TQClass_GeoEditor_Marker, TQClass_GeoEditor_DisplaySetOwner)
public:
    static constexpr quint16 ClassNumber = 1538;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
};

// Class 1539. Text 10362 "Help nodes", image 247.
class TQClass_GeoEditor_VirtualMarker : public TQClass_GeoEditor_DisplaySetOwner {
    QUARVO_CLASS(TQClass_GeoEditor_VirtualMarker, TQClass_GeoEditor_DisplaySetOwner)
public:
    static constexpr quint16 ClassNumber = 1539;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;
};

// Class 1540: 1 line, 2 vertices, 3 middle points. Text 2416 "Display options", image 35.
class TQClass_GeoEditor_Behavior : public TQ_Quarvo, public IEditorProperties {
    QUARVO_CLASS(TQClass_GeoEditor_Behavior, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1540;
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override;

    TQClass_GeoEditor_Line* GetGeoEditor_Line() const override;
    TQClass_GeoEditor_Marker* GetGeoEditor_Marker() const override;
    TQClass_GeoEditor_VirtualMarker* GetGeoEditor_VirtualMarker() const override;
};

} // namespace quarvo
