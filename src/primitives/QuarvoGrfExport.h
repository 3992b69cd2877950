// The export model of a drawing: while a graphic is drawn for DXF output, its elements also describe what they drew
// as a tree of persisted objects, which the DXF writer turns into entities. Coordinates are integers in the world
// units of the drawing, held as flat lists X1, Y1, X2, Y2, ...
//
// The root of a model is any object that owns an element list (class 153); items go into the first such child.
// Groups are blocks with their own element lists and nest. Nothing here raises: a value outside a list reads 0,
// and a root without an element list receives nothing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/Types.h"

#include <QString>
#include <vector>

class QTextStream;

namespace quarvo {

class TQClass_Font;
class TQClass_GraphicSign;

// One coordinate value (class 149): 1 Value.
class TQClass_GrfExpPoint : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrfExpPoint, TQ_Quarvo)
public:
    void InitProperties() override;
    qint32 Value() const { return GetPVInt32(1); }
    void SetValue(qint32 AValue) { SetPVInt32(1, AValue); }
};

// The coordinate values (class 150).
class TQClass_GrfExpPoints : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrfExpPoints, TQ_Quarvo)
public:
    void InitProperties() override;
    void AddPoint(qint32 Value);
    // 0 for an index outside the list.
    qint32 GetPointValue(int Idx) const;
    // The corners (X1, Y1), (X2, Y1), (X2, Y2), (X1, Y2).
    void AddRectangle(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
    // A triangle with apex (X1, Y1), half base X2 and height Y2, its corners as the world system draws the
    // orientation: 1 up, 2 to the left, 3 down, any other to the right.
    void AddDreieck(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, int Orient);
    // (X1, Y1), (X1 + X2, Y1 - Y2), (X1, Y1 - Y2).
    void AddHalfDreieck(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2);
};

// The base information of an export item (class 151): 1 Points, 2 Layer, 3 Name.
class TQClass_GrfExpBaseInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrfExpBaseInfo, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_GrfExpPoints* Points() const { return GetObjectAs<TQClass_GrfExpPoints>(1); }
    quint8 Layer() const { return GetPVByte(2); }
    void SetLayer(quint8 Value) { SetPVByte(2, Value); }
    QString Name() const { return GetPVString(3); }
    void SetName(const QString& Value) { SetPVString(3, Value); }
};

// The base of the export items (class 155): child 1 of each descendant is its base information.
class TQClass_GrfExpElement : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrfExpElement, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_GrfExpBaseInfo* GrfExpBaseInfo() const { return GetObjectAs<TQClass_GrfExpBaseInfo>(1); }
    // Value Idx of the points; 0 outside.
    qint32 PointValue(int Idx) const;
    // a + Rnd((b - a) / 2) of the values a and b at Idx1 and Idx2, halves to even.
    qint32 MiddlePointValue(int Idx1, int Idx2) const;
};

// The items of a model or group (class 153), of any persisted class.
class TQClass_GrfExpElements : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrfExpElements, TQ_Quarvo)
public:
    void InitProperties() override;
};

// A hatched area (class 160): child 1 the outline, child 2 the fill sign.
class TQClass_GrfExpHatch : public TQClass_GrfExpElement {
    QUARVO_CLASS(TQClass_GrfExpHatch, TQClass_GrfExpElement)
public:
    void InitProperties() override;
    TQClass_GraphicSign* GraphicSign() const;
};

// A text (class 167): child 1 the position, child 2 the font, 3 the text.
class TQClass_GrfExpText : public TQClass_GrfExpElement {
    QUARVO_CLASS(TQClass_GrfExpText, TQClass_GrfExpElement)
public:
    void InitProperties() override;
    TQClass_Font* Font() const;
    QString Text() const { return GetPVString(3); }
    void SetText(const QString& Value) { SetPVString(3, Value); }
};

// A block (class 154): child 1 its extent, layer and block name, child 2 its content.
class TQClass_GrfExpGroup : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GrfExpGroup, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_GrfExpBaseInfo* GrfExpBaseInfo() const { return GetObjectAs<TQClass_GrfExpBaseInfo>(1); }
    TQClass_GrfExpElements* Elements() const { return GetObjectAs<TQClass_GrfExpElements>(2); }
    // Appends X1, Y1, X2, Y2 to the base values and sets the layer and the name.
    void SetBaseInfo(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, quint8 Layer, const QString& Name);
    // The group as one block reference (INSERT at 0, 0, 0 of the block DXFBlockName on layer Layer), each group code
    // and value a line ending in CR LF; control characters are dropped from both names, as a line break in a name
    // would break the file. Handle is the file's running entity handle, written in upper-case hex and incremented.
    void DXF_Write(const QString& Layer, QTextStream& F, int& Handle) const;

    // Not stored: the name of the group's block in the DXF file.
    QString DXFBlockName;
};

// A text as one DXF value line: without control characters.
QString DXFValue(const QString& AText);

// The element list of a model root (its first child of class 153); none when it has none.
TQClass_GrfExpElements* FindGrfExpElements(const TQ_Quarvo* AGRFIOClass);

// A hatched area of the sign into the model's element list (nothing without one): a copy of the sign on Layer with
// the outline of a rectangle, a triangle (as AddDreieck), a half triangle or a polyline (nothing for fewer than three
// points).
void GRFIO_AddRectangleHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1,
                             qint32 Y1, qint32 X2, qint32 Y2);
void GRFIO_AddRectangleHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer,
                             const TRect& ARect);
void GRFIO_AddDreieckHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1,
                           qint32 Y1, qint32 X2, qint32 Y2, int Orient);
void GRFIO_AddHalfDreieckHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1,
                               qint32 Y1, qint32 X2, qint32 Y2);
void GRFIO_AddPolylineHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer,
                            const std::vector<TPoint>& PolyPoints);

} // namespace quarvo
