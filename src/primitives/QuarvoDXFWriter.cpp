/*
 * Turns the graphic elements of a model into the text of a DXF drawing and, on request, into a
 * file. The public functions at the end build the settings and run one TDXFWriter. Its Write first
 * walks the element tree, and this walk also collects the layer names, block names and block
 * definitions used. The tables, which list those names, are therefore made after the walk, and the
 * header, which states the next free handle, after the tables. Only then are the sections joined
 * in file order and encoded as ASCII bytes.
 */
#include "primitives/QuarvoDXFWriter.h"

#include "base/QuarvoStrings.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "platform/Exceptions.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQClass_ACADColors.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQL_EditorOptions.h"
#include "platform/Paths.h"

#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace quarvo {

namespace {

// A position or a vector in drawing units with Y pointing up, that is after At has scaled and
// flipped the page coordinates.
struct TDXFPoint {
    double X = 0;
    double Y = 0;
};

// A number as DXF writes it: no leading blanks, no needless zeros.
QString Num(double AValue) {
    // Tiny remainders of the divisions and halvings would otherwise leave a row of zeros to trim,
    // so they are written as a plain 0.
    if (std::abs(AValue) < 1e-9) return QStringLiteral("0");
    // Six decimals are always produced, so the text holds a point and trimming stops there: 12.5
    // becomes "12.500000" and then "12.5", while 100 becomes "100.000000", "100." and then "100",
    // keeping its own zeros.
    QString text = QString::number(AValue, 'f', 6);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

// The file bytes of the text: printable ASCII as it stands, every other character of a value as \U+XXXX.
QByteArray EncodeDXF(const QString& AText) {
    // Runs over the finished file. Codes, keywords and line ends are below 0x80 and pass
    // unchanged, so in effect only names and texts are altered: a character of code 00E4 becomes
    // the seven bytes \U+00E4.
    QByteArray bytes;
    bytes.reserve(AText.size());
    for (const QChar c : AText) {
        const ushort u = c.unicode();
        if (u < 0x80)
            bytes.append(char(u));
        else
            bytes.append(QStringLiteral("\\U+%1").arg(u, 4, 16, QLatin1Char('0')).toUpper().toLatin1());
    }
    return bytes;
}

// One writer makes one file: the handle counter, layers, block names and block text grow in its
// fields during Write and are not reset. It keeps a reference to the settings, which must
// therefore outlive it.
class TDXFWriter {
public:
    // FScale is the divisor from page units to drawing units. A scale other than 10 or 100 counts
    // as 1, so no division by zero can arise from the settings.
    explicit TDXFWriter(const TDXFExportSettings& ASettings)
        : FSettings(ASettings),
          FScale(ASettings.Scale == 10 || ASettings.Scale == 100 ? ASettings.Scale : 1) {}

    QByteArray Write(TQ_Quarvo& AModel);

private:
    // The pairs of code and value lines.
    using TLines = QString;

    // DXF is a sequence of such pairs, one line for the code and one for the value. A value with a
    // line break of its own would shift all that follows, so texts pass through DXFValue before
    // they come here.
    void Pair(TLines& AOut, int ACode, const QString& AValue) const {
        AOut += QString::number(ACode);
        AOut += QLatin1String("\r\n");
        AOut += AValue;
        AOut += QLatin1String("\r\n");
    }
    void Pair(TLines& AOut, int ACode, double AValue) const { Pair(AOut, ACode, Num(AValue)); }
    // Handles are hexadecimal and must be unique in the whole file, so entities, blocks and tables
    // draw them from this one counter: the first is 20, the eleventh 2A.
    QString NextHandle() { return QString::number(FHandle++, 16).toUpper(); }
    // The codes of the three coordinates lie ten apart: code 10 gives 10, 20 and 30, code 11 gives
    // 11, 21 and 31. The drawing is flat, so Z is 0.
    void Point(TLines& AOut, int ACode, const TDXFPoint& P) const {
        Pair(AOut, ACode, P.X);
        Pair(AOut, ACode + 10, P.Y);
        Pair(AOut, ACode + 20, 0.0);
    }
    // Page Y grows downwards and DXF Y upwards, so Y is measured from the page height. With a
    // height of 2970 and scale 10, the page point (500, 970) becomes (50, 200).
    TDXFPoint At(qint32 AX, qint32 AY) const {
        return {double(AX) / FScale, (double(FSettings.PageHeight) - double(AY)) / FScale};
    }
    // For distances such as a radius: scaled like a position but not flipped.
    double Length(qint32 AValue) const { return double(AValue) / FScale; }

    QString LayerName(quint8 ALayer);
    // The entity head: type, handle, layer and colour index.
    void Head(TLines& AOut, const QString& AType, quint8 ALayer, TColor AColor, const QString& ASubclass);

    void WriteElements(const TQ_Quarvo& AList, TLines& AOut);
    void WriteOutLine(const TQClass_GrfExpOutLine& AOutLine, TLines& AOut);
    void WriteHatch(const TQClass_GrfExpHatch& AHatch, TLines& AOut);
    void WriteText(const TQClass_GrfExpText& AText, TLines& AOut);
    void WriteGroup(TQClass_GrfExpGroup& AGroup, TLines& AOut);
    void WriteArc(const std::vector<qint32>& V, quint8 ALayer, TColor AColor, TLines& AOut);
    void WriteEllipse(TDXFPoint ACenter, double AHalfWidth, double AHalfHeight, double AStart, double AEnd,
                      quint8 ALayer, TColor AColor, TLines& AOut);
    QString UniqueBlockName(const QString& AName);
    void WriteBlock(TLines& AOut, const QString& AName, const QString& AContent);
    QString Tables();

    const TDXFExportSettings& FSettings;
    const int FScale;
    int FHandle = 0x20;
    // layer names in the order of first use
    std::vector<QString> FLayers;
    // Names already resolved, by layer number, so that the LayerName callback of the settings is
    // asked at most once per number.
    std::map<quint8, QString> FLayerNames;
    std::vector<QString> FBlockNames;
    QSet<QString> FUsedBlockNames;
    // The finished definitions of the group blocks, kept apart from the entities because they
    // belong in the BLOCKS section.
    TLines FBlocks;
};

// The coordinates of an element as one flat list, x and y in turn. It is empty when the element
// has no base info or no points, so callers test the size before they index it.
std::vector<qint32> ValuesOf(const TQClass_GrfExpElement& AElement) {
    std::vector<qint32> values;
    const TQClass_GrfExpBaseInfo* info = AElement.GrfExpBaseInfo();
    const TQClass_GrfExpPoints* points = info ? info->Points() : nullptr;
    if (!points) return values;
    values.reserve(size_t(points->Count()));
    for (int i = 0; i < points->Count(); ++i) values.push_back(points->GetPointValue(i));
    return values;
}

// Elements without base info go to layer 0.
quint8 LayerOf(const TQClass_GrfExpElement& AElement) {
    const TQClass_GrfExpBaseInfo* info = AElement.GrfExpBaseInfo();
    return info ? info->Layer() : 0;
}

// Resolves a layer and at the same time registers it for the LAYER table. It must therefore be
// called for every layer used before Tables runs, or an entity would name a layer that the table
// lacks.
QString TDXFWriter::LayerName(quint8 ALayer) {
    auto found = FLayerNames.find(ALayer);
    if (found != FLayerNames.end()) return found->second;
    QString name = FSettings.LayerName ? DXFValue(FSettings.LayerName(ALayer)) : QString();
    // A layer without a usable name is called by its number, as an entity needs a layer name that
    // is not blank.
    if (name.trimmed().isEmpty()) name = QString::number(ALayer);
    FLayerNames.emplace(ALayer, name);
    // Two layer numbers may share one name; the table then gets a single entry for both.
    if (std::find(FLayers.begin(), FLayers.end(), name) == FLayers.end()) FLayers.push_back(name);
    return name;
}

// The subclass marker comes last because the pairs after it belong to that subclass; callers
// append their geometry directly after this call.
void TDXFWriter::Head(TLines& AOut, const QString& AType, quint8 ALayer, TColor AColor, const QString& ASubclass) {
    Pair(AOut, 0, AType);
    Pair(AOut, 5, NextHandle());
    Pair(AOut, 100, QStringLiteral("AcDbEntity"));
    Pair(AOut, 8, LayerName(ALayer));
    Pair(AOut, 62, QString::number(GetDXFColor(AColor)));
    Pair(AOut, 100, ASubclass);
}

// Keeps the order of the list, so later elements follow earlier ones in the drawing too. Items of
// other types are skipped. Groups lead back here through WriteGroup, to any depth.
void TDXFWriter::WriteElements(const TQ_Quarvo& AList, TLines& AOut) {
    for (TQ_Object* item : AList) {
        if (auto* outline = dynamic_cast<TQClass_GrfExpOutLine*>(item))
            WriteOutLine(*outline, AOut);
        else if (auto* hatch = dynamic_cast<TQClass_GrfExpHatch*>(item))
            WriteHatch(*hatch, AOut);
        else if (auto* text = dynamic_cast<TQClass_GrfExpText*>(item))
            WriteText(*text, AOut);
        else if (auto* group = dynamic_cast<TQClass_GrfExpGroup*>(item))
            WriteGroup(*group, AOut);
    }
}

void TDXFWriter::WriteOutLine(const TQClass_GrfExpOutLine& AOutLine, TLines& AOut) {
    const TQClass_Line* line = AOutLine.Line();
    // a pen of style 0 draws nothing
    if (line && line->Style() == 0) return;
    // An outline without a line object is still drawn, with colour 0; only an explicit style 0
    // suppresses it.
    const TColor color = line ? line->Color() : 0;
    const quint8 layer = LayerOf(AOutLine);
    const std::vector<qint32> v = ValuesOf(AOutLine);
    switch (AOutLine.OutLineType()) {
    case TGrfExpOutLineType::exolt_linepoly: {
        // Two values make a point; an odd value at the end is dropped by the division.
        const size_t count = v.size() / 2;
        if (count < 2) return;
        // Two points give a plain LINE. A closed pair stays a polyline, since LINE cannot carry
        // the closed flag.
        if (count == 2 && !AOutLine.Closed) {
            Head(AOut, QStringLiteral("LINE"), layer, color, QStringLiteral("AcDbLine"));
            Point(AOut, 10, At(v[0], v[1]));
            Point(AOut, 11, At(v[2], v[3]));
            return;
        }
        Head(AOut, QStringLiteral("LWPOLYLINE"), layer, color, QStringLiteral("AcDbPolyline"));
        Pair(AOut, 90, QString::number(count));
        Pair(AOut, 70, AOutLine.Closed ? QStringLiteral("1") : QStringLiteral("0"));
        for (size_t i = 0; i < count; ++i) {
            // Vertices of an LWPOLYLINE have no Z, so Point, which would add code 30, is not used
            // here.
            const TDXFPoint p = At(v[2 * i], v[2 * i + 1]);
            Pair(AOut, 10, p.X);
            Pair(AOut, 20, p.Y);
        }
        return;
    }
    case TGrfExpOutLineType::exolt_circle:
        // The values are centre x, centre y and radius. A zero radius draws nothing; a negative
        // one is taken by its amount.
        if (v.size() < 3 || v[2] == 0) return;
        Head(AOut, QStringLiteral("CIRCLE"), layer, color, QStringLiteral("AcDbCircle"));
        Point(AOut, 10, At(v[0], v[1]));
        Pair(AOut, 40, std::abs(Length(v[2])));
        return;
    case TGrfExpOutLineType::exolt_ellipse: {
        if (v.size() < 4) return;
        const TDXFPoint a = At(v[0], v[1]);
        const TDXFPoint b = At(v[2], v[3]);
        // The four values are two opposite corners of the enclosing box. Taking the amounts of the
        // differences lets them come in either order. The parameters 0 to 2 pi make a full
        // ellipse.
        WriteEllipse({(a.X + b.X) / 2, (a.Y + b.Y) / 2}, std::abs(b.X - a.X) / 2, std::abs(b.Y - a.Y) / 2, 0,
                     2 * std::numbers::pi, layer, color, AOut);
        return;
    }
    case TGrfExpOutLineType::exolt_arc:
        // Eight values are needed: two corners of the box, the start point and the end point.
        if (v.size() >= 8) WriteArc(v, layer, color, AOut);
        return;
    }
}

// The arc runs counter-clockwise, as seen on the page, from the direction of the start point to that of the end
// point about the centre of its box.
void TDXFWriter::WriteArc(const std::vector<qint32>& V, quint8 ALayer, TColor AColor, TLines& AOut) {
    // At has flipped Y already, so the angles below count counter-clockwise as DXF expects. Start
    // and end points give directions only and need not lie on the curve.
    const TDXFPoint a = At(V[0], V[1]);
    const TDXFPoint b = At(V[2], V[3]);
    const TDXFPoint start = At(V[4], V[5]);
    const TDXFPoint end = At(V[6], V[7]);
    const TDXFPoint c{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const double rx = std::abs(b.X - a.X) / 2;
    const double ry = std::abs(b.Y - a.Y) / 2;
    if (rx <= 0 || ry <= 0) return;
    // A box that is square within rounding gives a true ARC, with its angles in degrees; the
    // ellipse branch below works in radians.
    if (std::abs(rx - ry) < 1e-9) {
        const double degrees = 180 / std::numbers::pi;
        Head(AOut, QStringLiteral("ARC"), ALayer, AColor, QStringLiteral("AcDbCircle"));
        Point(AOut, 10, c);
        Pair(AOut, 40, rx);
        Pair(AOut, 100, QStringLiteral("AcDbArc"));
        Pair(AOut, 50, std::atan2(start.Y - c.Y, start.X - c.X) * degrees);
        Pair(AOut, 51, std::atan2(end.Y - c.Y, end.X - c.X) * degrees);
        return;
    }
    // the parameters of the two directions on the ellipse
    const auto parameter = [&](const TDXFPoint& P) {
        // An ellipse parameter is not the angle of the direction: with rx 2 and ry 1, the
        // direction (1, 1) gives atan2(1, 0.5), about 63.4 degrees instead of 45. Parameters count
        // from the major axis. When that axis is vertical, the quarter turn after it points left,
        // hence the swapped arguments and the minus sign. This choice must agree with the one for
        // the major axis in WriteEllipse.
        return rx >= ry ? std::atan2((P.Y - c.Y) / ry, (P.X - c.X) / rx)
                        : std::atan2(-(P.X - c.X) / rx, (P.Y - c.Y) / ry);
    };
    WriteEllipse(c, rx, ry, parameter(start), parameter(end), ALayer, AColor, AOut);
}

void TDXFWriter::WriteEllipse(TDXFPoint ACenter, double AHalfWidth, double AHalfHeight, double AStart, double AEnd,
                              quint8 ALayer, TColor AColor, TLines& AOut) {
    // A flat ellipse has no valid axis ratio, and two zero halves would divide by zero below.
    if (AHalfWidth <= 0 || AHalfHeight <= 0) return;
    Head(AOut, QStringLiteral("ELLIPSE"), ALayer, AColor, QStringLiteral("AcDbEllipse"));
    Point(AOut, 10, ACenter);
    // the major axis lies along the longer side
    const bool wide = AHalfWidth >= AHalfHeight;
    // The end of the major axis is given relative to the centre. Half sizes of 20 and 50 give the
    // axis (0, 50) and the ratio 0.4, so the ratio never exceeds 1.
    Point(AOut, 11, wide ? TDXFPoint{AHalfWidth, 0} : TDXFPoint{0, AHalfHeight});
    Pair(AOut, 210, 0.0);
    Pair(AOut, 220, 0.0);
    Pair(AOut, 230, 1.0);
    Pair(AOut, 40, wide ? AHalfHeight / AHalfWidth : AHalfWidth / AHalfHeight);
    Pair(AOut, 41, AStart);
    Pair(AOut, 42, AEnd);
}

// Fills the polygon with one solid colour, the master colour of the graphic sign; a pattern of the
// sign is not carried over. The order of the pairs is part of the format, and the vertex count in
// code 93 must match the points after it.
void TDXFWriter::WriteHatch(const TQClass_GrfExpHatch& AHatch, TLines& AOut) {
    if (FSettings.RemoveSolids) return;
    const std::vector<qint32> v = ValuesOf(AHatch);
    const size_t count = v.size() / 2;
    // Fewer than three corners enclose no area.
    if (count < 3) return;
    const TQClass_GraphicSign* sign = AHatch.GraphicSign();
    Head(AOut, QStringLiteral("HATCH"), LayerOf(AHatch), sign ? sign->GetMasterColor() : 0,
         QStringLiteral("AcDbHatch"));
    Point(AOut, 10, {0, 0});
    Pair(AOut, 210, 0.0);
    Pair(AOut, 220, 0.0);
    Pair(AOut, 230, 1.0);
    Pair(AOut, 2, QStringLiteral("SOLID"));
    Pair(AOut, 70, QStringLiteral("1"));   // solid fill
    Pair(AOut, 71, QStringLiteral("0"));   // not associative
    Pair(AOut, 91, QStringLiteral("1"));   // one boundary path
    Pair(AOut, 92, QStringLiteral("3"));   // external polyline path
    Pair(AOut, 72, QStringLiteral("0"));   // no bulges
    Pair(AOut, 73, QStringLiteral("1"));   // closed
    Pair(AOut, 93, QString::number(count));
    for (size_t i = 0; i < count; ++i) {
        const TDXFPoint p = At(v[2 * i], v[2 * i + 1]);
        Pair(AOut, 10, p.X);
        Pair(AOut, 20, p.Y);
    }
    // No source objects are listed for the boundary, in keeping with the non-associative flag;
    // code 98 likewise announces no seed points.
    Pair(AOut, 97, QStringLiteral("0"));
    Pair(AOut, 75, QStringLiteral("1"));   // odd parity
    Pair(AOut, 76, QStringLiteral("1"));   // predefined pattern
    Pair(AOut, 98, QStringLiteral("0"));
}

void TDXFWriter::WriteText(const TQClass_GrfExpText& AText, TLines& AOut) {
    const QString text = DXFValue(AText.Text());
    const std::vector<qint32> v = ValuesOf(AText);
    // Checked before Head, so that a skipped text leaves no half-written entity and uses up no
    // handle.
    if (text.isEmpty() || v.size() < 2) return;
    const TQClass_Font* font = AText.Font();
    // the font size in points on paper: 254 tenths of a millimetre make 72 points
    const double height = std::max(1, font ? int(font->FontSize()) : 8) * 254.0 / 72 / FScale;
    const int align = font ? int(font->TextAlign()) : 0;
    // Centre is the bit pair 6 and includes the right bit 2, so both bits must be compared
    // together: 6 gives 1 (centre), 2 gives 2 (right), the rest 0 (left). The vertical bits work
    // alike: 24 gives 0 (baseline), 8 gives 1 (bottom), the rest 3 (top).
    const int horizontal = (align & 6) == 6 ? 1 : (align & 6) == 2 ? 2 : 0;
    const int vertical = (align & 24) == 24 ? 0 : (align & 24) == 8 ? 1 : 3;
    const TDXFPoint p = At(v[0], v[1]);
    Head(AOut, QStringLiteral("TEXT"), LayerOf(AText), font ? font->FontColor() : 0, QStringLiteral("AcDbText"));
    Point(AOut, 10, p);
    Pair(AOut, 40, height);
    Pair(AOut, 1, text);
    // The font angle is in tenths of a degree: 900 is written as 90.
    Pair(AOut, 50, font ? font->FontAngle() / 10.0 : 0.0);
    Pair(AOut, 7, QStringLiteral("Standard"));
    Pair(AOut, 72, QString::number(horizontal));
    // With an alignment other than left on the baseline, DXF places the text by this second point,
    // so the position is written here as well.
    Point(AOut, 11, p);
    Pair(AOut, 100, QStringLiteral("AcDbText"));
    Pair(AOut, 73, QString::number(vertical));
}

QString TDXFWriter::UniqueBlockName(const QString& AName) {
    QString base = MakeFieldIdentifier(AName.isEmpty() ? QStringLiteral("Block") : AName);
    QString name = base;
    // Names are compared in upper case, as DXF does not distinguish case in block names. If PUMP
    // is taken, a base of Pump gives Pump_1, then Pump_2.
    for (int n = 1; FUsedBlockNames.contains(name.toUpper()); ++n) name = base + u'_' + QString::number(n);
    FUsedBlockNames.insert(name.toUpper());
    return name;
}

// Wraps finished entity text into a block definition. The content already has its handles; only
// the BLOCK and ENDBLK frames draw new ones. The base point is the origin, so the content keeps
// its drawing coordinates.
void TDXFWriter::WriteBlock(TLines& AOut, const QString& AName, const QString& AContent) {
    Pair(AOut, 0, QStringLiteral("BLOCK"));
    Pair(AOut, 5, NextHandle());
    Pair(AOut, 100, QStringLiteral("AcDbEntity"));
    Pair(AOut, 8, QStringLiteral("0"));
    Pair(AOut, 100, QStringLiteral("AcDbBlockBegin"));
    Pair(AOut, 2, AName);
    Pair(AOut, 70, QStringLiteral("0"));
    Point(AOut, 10, {0, 0});
    Pair(AOut, 3, AName);
    Pair(AOut, 1, QString());
    AOut += AContent;
    Pair(AOut, 0, QStringLiteral("ENDBLK"));
    Pair(AOut, 5, NextHandle());
    Pair(AOut, 100, QStringLiteral("AcDbEntity"));
    Pair(AOut, 8, QStringLiteral("0"));
    Pair(AOut, 100, QStringLiteral("AcDbBlockEnd"));
}

void TDXFWriter::WriteGroup(TQClass_GrfExpGroup& AGroup, TLines& AOut) {
    TQClass_GrfExpElements* elements = AGroup.Elements();
    if (!FSettings.BlockStructure) {
        // Without block structure the group dissolves: its elements go straight into the
        // surrounding output, each on its own layer.
        if (elements) WriteElements(*elements, AOut);
        return;
    }
    const TQClass_GrfExpBaseInfo* info = AGroup.GrfExpBaseInfo();
    // The name is reserved before the children are visited, so an outer group gets the plain name
    // and an equally named inner one the suffix. It is also stored in the group, which changes the
    // model passed in.
    AGroup.DXFBlockName = UniqueBlockName(info ? info->Name() : QString());
    TLines content;
    // Nested groups add their own definitions to FBlocks during this call, so an inner block
    // stands before the outer one whose content refers to it.
    if (elements) WriteElements(*elements, content);
    FBlockNames.push_back(AGroup.DXFBlockName);
    WriteBlock(FBlocks, AGroup.DXFBlockName, content);
    // The stream appends to the text already in AOut, so the group's own record follows the
    // elements written before it.
    QTextStream stream(&AOut);
    AGroup.DXF_Write(LayerName(info ? info->Layer() : 0), stream, FHandle);
}

QString TDXFWriter::Tables() {
    TLines out;
    // Writes the frame of one table. The count goes out ahead of the records, so callers must know
    // it beforehand.
    const auto table = [&](const QString& AName, int ACount, const std::function<void()>& ARecords) {
        Pair(out, 0, QStringLiteral("TABLE"));
        Pair(out, 2, AName);
        Pair(out, 5, NextHandle());
        Pair(out, 100, QStringLiteral("AcDbSymbolTable"));
        Pair(out, 70, QString::number(ACount));
        ARecords();
        Pair(out, 0, QStringLiteral("ENDTAB"));
    };
    const auto record = [&](const QString& AType, const QString& ASubclass, const QString& AName) {
        Pair(out, 0, AType);
        Pair(out, 5, NextHandle());
        Pair(out, 100, QStringLiteral("AcDbSymbolTableRecord"));
        Pair(out, 100, ASubclass);
        Pair(out, 2, AName);
        Pair(out, 70, QStringLiteral("0"));
    };
    Pair(out, 0, QStringLiteral("SECTION"));
    Pair(out, 2, QStringLiteral("TABLES"));
    table(QStringLiteral("LTYPE"), 1, [&] {
        record(QStringLiteral("LTYPE"), QStringLiteral("AcDbLinetypeTableRecord"), QStringLiteral("Continuous"));
        Pair(out, 3, QStringLiteral("Solid line"));
        Pair(out, 72, QStringLiteral("65"));
        Pair(out, 73, QStringLiteral("0"));
        Pair(out, 40, 0.0);
    });
    // Layer 0 comes first and is listed even when no element uses it, because the block frames of
    // WriteBlock lie on it; it is then left out of the collected names to avoid a duplicate.
    std::vector<QString> layers{QStringLiteral("0")};
    for (const QString& name : FLayers)
        if (name != layers.front()) layers.push_back(name);
    table(QStringLiteral("LAYER"), int(layers.size()), [&] {
        for (const QString& name : layers) {
            record(QStringLiteral("LAYER"), QStringLiteral("AcDbLayerTableRecord"), name);
            Pair(out, 62, QStringLiteral("7"));
            Pair(out, 6, QStringLiteral("Continuous"));
        }
    });
    table(QStringLiteral("STYLE"), 1, [&] {
        record(QStringLiteral("STYLE"), QStringLiteral("AcDbTextStyleTableRecord"), QStringLiteral("Standard"));
        Pair(out, 40, 0.0);
        Pair(out, 41, 1.0);
        Pair(out, 50, 0.0);
        Pair(out, 71, QStringLiteral("0"));
        Pair(out, 42, 2.5);
        Pair(out, 3, QStringLiteral("txt"));
        Pair(out, 4, QString());
    });
    // Each block of the BLOCKS section needs its entry here, so the two spaces written by Write
    // are joined by the names WriteGroup collected.
    std::vector<QString> records{QStringLiteral("*Model_Space"), QStringLiteral("*Paper_Space")};
    records.insert(records.end(), FBlockNames.begin(), FBlockNames.end());
    table(QStringLiteral("BLOCK_RECORD"), int(records.size()), [&] {
        for (const QString& name : records) {
            // Written out in full because the record helper would add a code 70, which these
            // entries do not carry.
            Pair(out, 0, QStringLiteral("BLOCK_RECORD"));
            Pair(out, 5, NextHandle());
            Pair(out, 100, QStringLiteral("AcDbSymbolTableRecord"));
            Pair(out, 100, QStringLiteral("AcDbBlockTableRecord"));
            Pair(out, 2, name);
        }
    });
    Pair(out, 0, QStringLiteral("ENDSEC"));
    return out;
}

QByteArray TDXFWriter::Write(TQ_Quarvo& AModel) {
    TLines entities;
    // This call must come first, as it fills the layers and blocks used below. A model without an
    // element list gives a drawing with an empty ENTITIES section.
    if (TQClass_GrfExpElements* elements = FindGrfExpElements(&AModel)) WriteElements(*elements, entities);
    TLines blocks;
    // The two spaces are required blocks; they stay empty because the drawing's elements stand in
    // the ENTITIES section.
    WriteBlock(blocks, QStringLiteral("*Model_Space"), QString());
    WriteBlock(blocks, QStringLiteral("*Paper_Space"), QString());
    const QString tables = Tables();

    TLines out;
    Pair(out, 0, QStringLiteral("SECTION"));
    Pair(out, 2, QStringLiteral("HEADER"));
    Pair(out, 9, QStringLiteral("$ACADVER"));
    Pair(out, 1, QStringLiteral("AC1015"));
    Pair(out, 9, QStringLiteral("$DWGCODEPAGE"));
    Pair(out, 3, QStringLiteral("ANSI_1252"));
    Pair(out, 9, QStringLiteral("$HANDSEED"));
    // The seed must lie above the handles in use, so it is read here, after entities, blocks and
    // tables have drawn theirs.
    Pair(out, 5, QString::number(FHandle, 16).toUpper());
    // drawing units: unitless for tenths of a millimetre, else millimetres or centimetres
    Pair(out, 9, QStringLiteral("$INSUNITS"));
    Pair(out, 70, QString::number(FScale == 10 ? 4 : FScale == 100 ? 5 : 0));
    Pair(out, 0, QStringLiteral("ENDSEC"));
    out += tables;
    Pair(out, 0, QStringLiteral("SECTION"));
    Pair(out, 2, QStringLiteral("BLOCKS"));
    out += blocks;
    out += FBlocks;
    Pair(out, 0, QStringLiteral("ENDSEC"));
    Pair(out, 0, QStringLiteral("SECTION"));
    Pair(out, 2, QStringLiteral("ENTITIES"));
    out += entities;
    Pair(out, 0, QStringLiteral("ENDSEC"));
    Pair(out, 0, QStringLiteral("EOF"));
    return EncodeDXF(out);
}

} // namespace

// Takes over the editor options as they stand at the time of the call; only the page height comes
// from the caller.
TDXFExportSettings DXFExportSettingsFromEditorOptions(qint32 APageHeight) {
    TDXFExportSettings settings;
    settings.BlockStructure = DXFExportBlockStructure;
    settings.RemoveSolids = DXFRemoveSolids;
    settings.Scale = DXFExportScale;
    settings.PageHeight = APageHeight;
    return settings;
}

QByteArray CreateDXFText(TQ_Quarvo& AModel, const TDXFExportSettings& ASettings) {
    return TDXFWriter(ASettings).Write(AModel);
}

void WriteDXFFile(TQ_Quarvo& AModel, const TDXFExportSettings& ASettings, const QString& AFileName) {
    // The whole drawing is built before the file is opened, so an exception during the export does
    // not touch the disk.
    const QByteArray bytes = CreateDXFText(AModel, ASettings);
    QSaveFile file(ToLocalPath(AFileName));
    if (!file.open(QIODevice::WriteOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(AFileName, file.errorString()));
    // QSaveFile writes to a temporary file and replaces the target in commit. After a short write
    // or a failed commit an existing file of that name keeps its old content.
    if (file.write(bytes) != bytes.size() || !file.commit()) throw EWriteError();
}

} // namespace quarvo
