/*
 * Builds the object tree that describes a drawing for DXF output, and writes a group as a block
 * reference. The InitProperties methods lay out the numbered slots that the inline accessors of
 * the header read, so the numbers on both sides must agree. The GRFIO_ functions find the element
 * list of the root, append a hatch with its own sign, and fill the point list that AddHatch hands
 * back. Missing objects are met with null tests, so a call then stops early or reads 0.
 */
#include "primitives/QuarvoGrfExport.h"

#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"

#include <QTextStream>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GrfExpPoint)
QUARVO_CLASS_IMPL(TQClass_GrfExpPoints)
QUARVO_CLASS_IMPL(TQClass_GrfExpBaseInfo)
QUARVO_CLASS_IMPL(TQClass_GrfExpElement)
QUARVO_CLASS_IMPL(TQClass_GrfExpElements)
QUARVO_CLASS_IMPL(TQClass_GrfExpHatch)
QUARVO_CLASS_IMPL(TQClass_GrfExpText)
QUARVO_CLASS_IMPL(TQClass_GrfExpGroup)

QString DXFValue(const QString& AText) {
    // The test runs per UTF-16 unit. Surrogates have a category of their own and pass, so
    // characters outside the basic plane survive, while tab, CR and LF are dropped.
    QString value;
    value.reserve(AText.size());
    for (const QChar c : AText)
        if (c.category() != QChar::Other_Control) value.append(c);
    return value;
}

namespace {

// A new hatch of the sign on the layer in the model's element list; none when the root has no list.
TQClass_GrfExpPoints* AddHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer) {
    TQClass_GrfExpElements* elements = FindGrfExpElements(AGRFIOClass);
    if (!elements) return nullptr;
    auto* hatch = elements->AddClassToCollection<TQClass_GrfExpHatch>();
    if (!hatch) return nullptr;
    if (TQClass_GraphicSign* sign = hatch->GraphicSign()) sign->AssignClass(&ASign);
    TQClass_GrfExpBaseInfo* info = hatch->GrfExpBaseInfo();
    // The hatch is already in the list at this point; a null return only means that it gets no
    // outline.
    if (!info) return nullptr;
    info->SetLayer(Layer);
    return info->Points();
}

} // namespace

void TQClass_GrfExpPoint::InitProperties() {
    inherited::InitProperties();
    // The default is written only when InitProperty returns true.
    if (InitProperty<TQ_PropertyInt32>(1)) SetValue(0);
}

void TQClass_GrfExpPoints::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_GrfExpPoint::Class());
}

void TQClass_GrfExpPoints::AddPoint(qint32 Value) {
    if (auto* point = AddClassToCollection<TQClass_GrfExpPoint>()) point->SetValue(Value);
}

qint32 TQClass_GrfExpPoints::GetPointValue(int Idx) const {
    if (Idx < 0 || Idx >= Count()) return 0;
    // A child of another class reads as 0, like an index outside the list.
    const auto* point = dynamic_cast<const TQClass_GrfExpPoint*>(At(Idx));
    return point ? point->Value() : 0;
}

void TQClass_GrfExpPoints::AddRectangle(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) {
    // The corners follow each other around the edge and the first is not repeated: 0, 0, 10, 20 is
    // stored as 0, 0, 10, 0, 10, 20, 0, 20.
    for (qint32 v : {X1, Y1, X2, Y1, X2, Y2, X1, Y2}) AddPoint(v);
}

// X2 and Y2 are distances from the apex here, not a second corner. With apex (50, 50), X2 10 and
// Y2 20, orientation 1 adds (60, 30) and (40, 30), and orientation 2 adds (30, 40) and (30, 60).
void TQClass_GrfExpPoints::AddDreieck(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, int Orient) {
    AddPoint(X1);
    AddPoint(Y1);
    // the corners of TWO_System::Dreieck for each orientation
    switch (Orient) {
    case 1:
        for (qint32 v : {X1 + X2, Y1 - Y2, X1 - X2, Y1 - Y2}) AddPoint(v);
        break;
    case 2:
        for (qint32 v : {X1 - Y2, Y1 - X2, X1 - Y2, Y1 + X2}) AddPoint(v);
        break;
    case 3:
        for (qint32 v : {X1 + X2, Y1 + Y2, X1 - X2, Y1 + Y2}) AddPoint(v);
        break;
    default:
        for (qint32 v : {X1 + Y2, Y1 - X2, X1 + Y2, Y1 + X2}) AddPoint(v);
        break;
    }
}

// One half of the orientation 1 triangle, on the X2 side: the same numbers give (50, 50), (60,
// 30), (50, 30), with the right angle at the last corner.
void TQClass_GrfExpPoints::AddHalfDreieck(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2) {
    for (qint32 v : {X1, Y1, X1 + X2, Y1 - Y2, X1, Y1 - Y2}) AddPoint(v);
}

void TQClass_GrfExpBaseInfo::InitProperties() {
    inherited::InitProperties();
    // Child objects and properties share one numbering, so the properties go on from 2.
    InitQuarvoClass(TQClass_GrfExpPoints::Class(), 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetLayer(0);
    InitProperty<TQ_PropertyString>(3);
}

void TQClass_GrfExpElement::InitProperties() {
    inherited::InitProperties();
    // Derived items run this first and add their own slots from 2 on.
    InitQuarvoClass(TQClass_GrfExpBaseInfo::Class(), 1);
}

qint32 TQClass_GrfExpElement::PointValue(int Idx) const {
    const TQClass_GrfExpBaseInfo* info = GrfExpBaseInfo();
    const TQClass_GrfExpPoints* points = info ? info->Points() : nullptr;
    return points ? points->GetPointValue(Idx) : 0;
}

qint32 TQClass_GrfExpElement::MiddlePointValue(int Idx1, int Idx2) const {
    // Widened to 64 bits, because the difference of two 32-bit values can exceed 32 bits.
    const qint64 a = PointValue(Idx1);
    const qint64 b = PointValue(Idx2);
    // Values 0 and 5 give 0 + 2 = 2, as 2.5 rounds to the even 2. In the other order, 5 and 0 give
    // 5 - 2 = 3, so the order of the indexes matters for odd differences.
    return qint32(a + qint64(std::nearbyint(double(b - a) / 2)));
}

void TQClass_GrfExpElements::InitProperties() {
    inherited::InitProperties();
    // The common base class, so that hatches, texts and nested groups can stand in one list.
    LoadClassCollection(TQ_Quarvo::Class());
}

void TQClass_GrfExpHatch::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_GraphicSign::Class(), 2);
}

TQClass_GraphicSign* TQClass_GrfExpHatch::GraphicSign() const {
    return GetObjectAs<TQClass_GraphicSign>(2);
}

void TQClass_GrfExpText::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Font::Class(), 2);
    InitProperty<TQ_PropertyString>(3);
}

TQClass_Font* TQClass_GrfExpText::Font() const {
    return GetObjectAs<TQClass_Font>(2);
}

void TQClass_GrfExpGroup::InitProperties() {
    inherited::InitProperties();
    // A group does not derive from TQClass_GrfExpElement, so it sets up slot 1 itself.
    InitQuarvoClass(TQClass_GrfExpBaseInfo::Class(), 1);
    InitQuarvoClass(TQClass_GrfExpElements::Class(), 2);
}

void TQClass_GrfExpGroup::SetBaseInfo(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, quint8 Layer,
                                      const QString& Name) {
    TQClass_GrfExpBaseInfo* info = GrfExpBaseInfo();
    if (!info) return;
    // The values are appended, not replaced: after a second call the list holds eight and indexes
    // 0 to 3 still show the first extent, while layer and name are overwritten.
    if (TQClass_GrfExpPoints* points = info->Points())
        for (qint32 v : {X1, Y1, X2, Y2}) points->AddPoint(v);
    info->SetLayer(Layer);
    info->SetName(Name);
}

void TQClass_GrfExpGroup::DXF_Write(const QString& Layer, QTextStream& F, int& Handle) const {
    // Group codes and values alternate. The handle is turned into text before it is raised: 255 is
    // written as FF and the next entity gets 256.
    const QString lines[] = {
        QStringLiteral("0"),   QStringLiteral("INSERT"),
        QStringLiteral("5"),   QString::number(Handle, 16).toUpper(),
        QStringLiteral("100"), QStringLiteral("AcDbEntity"),
        QStringLiteral("8"),   DXFValue(Layer),
        QStringLiteral("100"), QStringLiteral("AcDbBlockReference"),
        QStringLiteral("2"),   DXFValue(DXFBlockName),
        QStringLiteral("10"),  QStringLiteral("0"),
        QStringLiteral("20"),  QStringLiteral("0"),
        QStringLiteral("30"),  QStringLiteral("0"),
    };
    ++Handle;
    for (const QString& line : lines) F << line << "\r\n";
}

TQClass_GrfExpElements* FindGrfExpElements(const TQ_Quarvo* AGRFIOClass) {
    if (!AGRFIOClass) return nullptr;
    // Looks at direct children only, so a list inside a nested group is not found through the
    // outer root.
    for (TQ_Object* item : *AGRFIOClass)
        if (auto* elements = dynamic_cast<TQClass_GrfExpElements*>(item)) return elements;
    return nullptr;
}

void GRFIO_AddRectangleHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1,
                             qint32 Y1, qint32 X2, qint32 Y2) {
    if (TQClass_GrfExpPoints* points = AddHatch(ASign, AGRFIOClass, Layer)) points->AddRectangle(X1, Y1, X2, Y2);
}

void GRFIO_AddRectangleHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer,
                             const TRect& ARect) {
    GRFIO_AddRectangleHatch(ASign, AGRFIOClass, Layer, ARect.Left, ARect.Top, ARect.Right, ARect.Bottom);
}

void GRFIO_AddDreieckHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1,
                           qint32 Y1, qint32 X2, qint32 Y2, int Orient) {
    if (TQClass_GrfExpPoints* points = AddHatch(ASign, AGRFIOClass, Layer)) points->AddDreieck(X1, Y1, X2, Y2, Orient);
}

void GRFIO_AddHalfDreieckHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer, qint32 X1,
                               qint32 Y1, qint32 X2, qint32 Y2) {
    if (TQClass_GrfExpPoints* points = AddHatch(ASign, AGRFIOClass, Layer)) points->AddHalfDreieck(X1, Y1, X2, Y2);
}

void GRFIO_AddPolylineHatch(const TQClass_GraphicSign& ASign, TQ_Quarvo* AGRFIOClass, quint8 Layer,
                            const std::vector<TPoint>& PolyPoints) {
    // Tested before AddHatch, so that a short outline leaves no empty hatch behind.
    if (PolyPoints.size() < 3) return;
    if (TQClass_GrfExpPoints* points = AddHatch(ASign, AGRFIOClass, Layer))
        for (const TPoint& p : PolyPoints) {
            // X goes before Y, as the flat list is read in pairs.
            points->AddPoint(p.X);
            points->AddPoint(p.Y);
        }
}

} // namespace quarvo
