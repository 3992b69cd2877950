#include "primitives/TQClass_BasicSign.h"

#include "core/TQ_Property.h"
#include "runtime/ui/QuarvoColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_IntPoint2D)
QUARVO_CLASS_IMPL(TQClass_IntPoints2D)
QUARVO_CLASS_IMPL(TQClass_BasicDrawCommand)
QUARVO_CLASS_IMPL(TQClass_BasicDrawCommands)
QUARVO_CLASS_IMPL(TQClass_BasicDrawCommandsSet)
QUARVO_CLASS_IMPL(TQClass_IntRectangle)
QUARVO_CLASS_IMPL(TQClass_BasicSign)
QUARVO_CLASS_IMPL(TQClass_BasicSigns)
QUARVO_CLASS_IMPL(TQClass_BasicSymbol)
QUARVO_CLASS_IMPL(TQClass_BasicSymbols)

namespace {

template <class T>
T* ItemAt(const TQ_Quarvo& AList, int Index) {
    return Index >= 0 && Index < AList.Count() ? dynamic_cast<T*>(AList.At(Index)) : nullptr;
}

void ItemCollectionInfo(TCollectionOptions& CollectionOptions, TQ_QuarvoClass ItemClass) {
    CollectionOptions.CollectionClass = ItemClass;
}

constexpr int CommandSetLists = 3;

struct TKeyword {
    const char* Text;
    TSymDrawType Type;
    bool Filled;
};
constexpr std::array<TKeyword, 14> DrawCommandKeywords{{
    {"Ellipse", TSymDrawType::SymEllipse, false},
    {"FullEllipse", TSymDrawType::SymEllipse, true},
    {"Rectangle", TSymDrawType::SymRectangle, false},
    {"FullRectangle", TSymDrawType::SymRectangle, true},
    {"Line", TSymDrawType::SymLine, false},
    {"PolyLine", TSymDrawType::SymPoly, false},
    {"FullPolyLine", TSymDrawType::SymPoly, true},
    {"Arc", TSymDrawType::SymArc, false},
    {"Chord", TSymDrawType::SymChord, false},
    {"FullChord", TSymDrawType::SymChord, true},
    {"Pie", TSymDrawType::SymPie, false},
    {"FullPie", TSymDrawType::SymPie, true},
    {"Circle", TSymDrawType::SymCircle, false},
    {"FullCircle", TSymDrawType::SymCircle, true},
}};

// The angle of the radial point around the centre, in degrees counter-clockwise in the command's coordinates.
double RadialAngle(const QPointF& ACentre, QPoint APoint) {
    return std::atan2(double(APoint.y()) - ACentre.y(), double(APoint.x()) - ACentre.x()) * 180.0 / std::numbers::pi;
}

// The arc of the ellipse in ABox from the radial point AFrom counter-clockwise to ATo, appended to APath. Qt counts
// its angles against the direction of the Y axis, so both are negated.
void AppendArc(QPainterPath& APath, const QRectF& ABox, QPoint AFrom, QPoint ATo, bool AMoveFirst) {
    const double start = RadialAngle(ABox.center(), AFrom);
    double sweep = RadialAngle(ABox.center(), ATo) - start;
    while (sweep <= 0) sweep += 360.0;
    if (AMoveFirst) APath.arcMoveTo(ABox, -start);
    APath.arcTo(ABox, -start, -sweep);
}

} // namespace

// ---- points ----

void TQClass_IntPoint2D::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyInt32>(1);
    InitProperty<TQ_PropertyInt32>(2);
}

void TQClass_IntPoints2D::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_IntPoint2D::Class());
}

void TQClass_IntPoints2D::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollectionInfo(CollectionOptions, TQClass_IntPoint2D::Class());
}

TQClass_IntPoint2D* TQClass_IntPoints2D::AddPoint(qint32 X, qint32 Y) {
    auto* point = AddClassToCollection<TQClass_IntPoint2D>();
    if (!point) return nullptr;
    point->SetX(X);
    point->SetY(Y);
    return point;
}

TQClass_IntPoint2D* TQClass_IntPoints2D::Point(int Index) const {
    return ItemAt<TQClass_IntPoint2D>(*this, Index);
}

qint32 TQClass_IntPoints2D::GetX(int Index) const {
    const TQClass_IntPoint2D* point = Point(Index);
    return point ? point->X() : 0;
}

qint32 TQClass_IntPoints2D::GetY(int Index) const {
    const TQClass_IntPoint2D* point = Point(Index);
    return point ? point->Y() : 0;
}

void TQClass_IntPoints2D::SetX(int Index, qint32 Value) {
    if (TQClass_IntPoint2D* point = Point(Index)) point->SetX(Value);
}

void TQClass_IntPoints2D::SetY(int Index, qint32 Value) {
    if (TQClass_IntPoint2D* point = Point(Index)) point->SetY(Value);
}

// ---- draw commands ----

void TQClass_BasicDrawCommand::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetCommandType(TSymDrawType::SymNull);
    InitQuarvoClass(TQClass_IntPoints2D::Class(), 2);
}

qint32 TQClass_BasicDrawCommand::PointX(int Index) const {
    const TQClass_IntPoints2D* points = Points();
    return points ? points->GetX(Index) : 0;
}

qint32 TQClass_BasicDrawCommand::PointY(int Index) const {
    const TQClass_IntPoints2D* points = Points();
    return points ? points->GetY(Index) : 0;
}

void TQClass_BasicDrawCommand::RotateLine() {
    TQClass_IntPoints2D* points = Points();
    if (!points || points->Count() < 2) return;
    const qint32 x0 = X1(), y0 = Y1(), x1 = X2(), y1 = Y2();
    if (y0 == y1) {
        points->SetX(0, std::min(x0, x1));
        points->SetX(1, std::max(x0, x1));
    } else if (x0 == x1) {
        points->SetY(0, std::min(y0, y1));
        points->SetY(1, std::max(y0, y1));
    } else if (y0 > y1) {
        points->SetX(0, x1);
        points->SetY(0, y1);
        points->SetX(1, x0);
        points->SetY(1, y0);
    }
}

void TQClass_BasicDrawCommands::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_BasicDrawCommand::Class());
}

void TQClass_BasicDrawCommands::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollectionInfo(CollectionOptions, TQClass_BasicDrawCommand::Class());
}

TQClass_BasicDrawCommand* TQClass_BasicDrawCommands::AddCommand(TSymDrawType AType) {
    auto* command = AddClassToCollection<TQClass_BasicDrawCommand>();
    if (command) command->SetCommandType(AType);
    return command;
}

TQClass_BasicDrawCommand* TQClass_BasicDrawCommands::Command(int Index) const {
    return ItemAt<TQClass_BasicDrawCommand>(*this, Index);
}

void TQClass_BasicDrawCommandsSet::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_BasicDrawCommands::Class());
}

void TQClass_BasicDrawCommandsSet::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollectionInfo(CollectionOptions, TQClass_BasicDrawCommands::Class());
}

TQClass_BasicDrawCommands* TQClass_BasicDrawCommandsSet::Commands(int Index) const {
    return ItemAt<TQClass_BasicDrawCommands>(*this, Index);
}

// ---- rectangle ----

void TQClass_IntRectangle::InitProperties() {
    inherited::InitProperties();
    for (int n = 1; n <= 4; ++n) InitProperty<TQ_PropertyInt32>(n);
}

void TQClass_IntRectangle::SetRect(const TRect& Source) {
    SetPVInt32(1, Source.Left);
    SetPVInt32(2, Source.Top);
    SetPVInt32(3, Source.Right);
    SetPVInt32(4, Source.Bottom);
}

TRect TQClass_IntRectangle::Rect() const {
    return TRect{GetPVInt32(1), GetPVInt32(2), GetPVInt32(3), GetPVInt32(4)};
}

// ---- signs ----

void TQClass_BasicSign::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    if (InitProperty<TQ_PropertyByte>(3)) SetSignType(TSgnDrawType::SgnInvalid);
    if (InitProperty<TQ_PropertyWord16>(4)) SetSignHWide(100);
    if (InitProperty<TQ_PropertyWord16>(5)) SetSignVWide(100);
    if (InitProperty<TQ_PropertyInt32>(6)) SetBKColor(0xFFFFFF);
    if (InitProperty<TQ_PropertyInt32>(7)) SetSYColor(0);
    InitQuarvoClass(TQClass_IntRectangle::Class(), 8);
    InitQuarvoClass(TQClass_BasicDrawCommandsSet::Class(), 9);
    InitQuarvoClass(TQClass_BasicDrawCommandsSet::Class(), 10);
}

void TQClass_BasicSign::AfterInitProperties() {
    inherited::AfterInitProperties();
    PrepareCommandSets();
}

void TQClass_BasicSign::PrepareCommandSets() {
    for (TQClass_BasicDrawCommandsSet* set : {FillDrawCommandsSet(), EmptyDrawCommandsSet()})
        if (set)
            while (set->Count() < CommandSetLists)
                if (!set->AddClassToCollection<TQClass_BasicDrawCommands>()) break;
}

TQClass_BasicDrawCommands* TQClass_BasicSign::GetCommands(int Index, bool AFill) const {
    const TQClass_BasicDrawCommandsSet* set = AFill ? FillDrawCommandsSet() : EmptyDrawCommandsSet();
    return set ? set->Commands(Index) : nullptr;
}

bool TQClass_BasicSign::HasCommands() const {
    for (int i = 0; i < CommandSetLists; ++i)
        for (bool fill : {true, false})
            if (const TQClass_BasicDrawCommands* list = GetCommands(i, fill); list && list->Count() > 0) return true;
    return false;
}

void TQClass_BasicSigns::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_BasicSign::Class());
}

void TQClass_BasicSigns::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollectionInfo(CollectionOptions, TQClass_BasicSign::Class());
}

TQClass_BasicSign* TQClass_BasicSigns::AddSign() {
    return AddClassToCollection<TQClass_BasicSign>();
}

TQClass_BasicSign* TQClass_BasicSigns::Sign(int Index) const {
    return ItemAt<TQClass_BasicSign>(*this, Index);
}

// ---- symbols ----

void TQClass_BasicSymbol::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_BasicDrawCommands::Class(), 3);
    InitQuarvoClass(TQClass_BasicDrawCommands::Class(), 4);
}

void TQClass_BasicSymbols::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_BasicSymbol::Class());
}

void TQClass_BasicSymbols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    ItemCollectionInfo(CollectionOptions, TQClass_BasicSymbol::Class());
}

TQClass_BasicSymbol* TQClass_BasicSymbols::AddSymbol() {
    return AddClassToCollection<TQClass_BasicSymbol>();
}

TQClass_BasicSymbol* TQClass_BasicSymbols::Symbol(int Index) const {
    return ItemAt<TQClass_BasicSymbol>(*this, Index);
}

// ---- keywords ----

int DrawCommandKeywordIndex(const QString& AText) {
    for (size_t i = 0; i < DrawCommandKeywords.size(); ++i)
        if (AText.compare(QLatin1String(DrawCommandKeywords[i].Text), Qt::CaseInsensitive) == 0) return int(i) + 1;
    return 0;
}

TSymDrawType DrawCommandKeywordType(int AKeyword) {
    return AKeyword >= 1 && AKeyword <= int(DrawCommandKeywords.size()) ? DrawCommandKeywords[size_t(AKeyword - 1)].Type
                                                                        : TSymDrawType::SymNull;
}

bool DrawCommandKeywordFilled(int AKeyword) {
    return AKeyword >= 1 && AKeyword <= int(DrawCommandKeywords.size()) && DrawCommandKeywords[size_t(AKeyword - 1)].Filled;
}

// ---- drawing ----

void PaintBasicDrawCommands(QPainter& APainter, const TQClass_BasicDrawCommands& ACommands, bool AFill) {
    const QBrush brush = APainter.brush();
    for (int i = 0; i < ACommands.Count(); ++i) {
        const TQClass_BasicDrawCommand* command = ACommands.Command(i);
        const TQClass_IntPoints2D* points = command ? command->Points() : nullptr;
        if (!points) continue;
        const int n = points->Count();
        const QPoint p1(command->X1(), command->Y1());
        const QPoint p2(command->X2(), command->Y2());
        const QRectF box = QRectF(QPointF(p1), QPointF(p2)).normalized();
        APainter.setBrush(AFill ? brush : QBrush(Qt::NoBrush));
        switch (command->CommandType()) {
        case TSymDrawType::SymEllipse:
            if (n >= 2) APainter.drawEllipse(box);
            break;
        case TSymDrawType::SymRectangle:
            if (n >= 2) APainter.drawRect(box);
            break;
        case TSymDrawType::SymLine:
            if (n >= 2) APainter.drawLine(p1, p2);
            break;
        case TSymDrawType::SymPoly: {
            QPolygon polygon;
            for (int k = 0; k < n; ++k) polygon << QPoint(points->GetX(k), points->GetY(k));
            if (AFill && n >= 3)
                APainter.drawPolygon(polygon);
            else if (n >= 2)
                APainter.drawPolyline(polygon);
            break;
        }
        case TSymDrawType::SymArc:
        case TSymDrawType::SymChord:
        case TSymDrawType::SymPie: {
            if (n < 4) break;
            const QPoint p3(command->X3(), command->Y3());
            const QPoint p4(command->X4(), command->Y4());
            QPainterPath path;
            const TSymDrawType type = command->CommandType();
            if (type == TSymDrawType::SymPie) path.moveTo(box.center());
            AppendArc(path, box, p3, p4, type != TSymDrawType::SymPie);
            if (type == TSymDrawType::SymArc) {
                APainter.strokePath(path, APainter.pen());
            } else {
                path.closeSubpath();
                APainter.drawPath(path);
            }
            break;
        }
        case TSymDrawType::SymCircle: {
            if (n < 2) break;
            const double r = command->X2();
            APainter.drawEllipse(QPointF(p1), r, r);
            break;
        }
        case TSymDrawType::SymNull:
        default:
            break;
        }
    }
    APainter.setBrush(brush);
}

void PaintBasicSignCell(QPainter& APainter, const QRectF& ACell, const TQClass_BasicSign& ASign, TColor ABackColor,
                        TColor ASignColor) {
    APainter.save();
    APainter.fillRect(ACell, TColorToQColor(ABackColor));
    APainter.setClipRect(ACell, Qt::IntersectClip);
    const double w = std::max<int>(1, ASign.SignHWide());
    const double h = std::max<int>(1, ASign.SignVWide());
    APainter.translate(ACell.left(), ACell.bottom());
    APainter.scale(ACell.width() / w, -ACell.height() / h);
    QPen pen(TColorToQColor(ASignColor));
    pen.setCosmetic(true);
    APainter.setPen(pen);
    APainter.setBrush(TColorToQColor(ASignColor));
    if (const TQClass_BasicDrawCommands* fill = ASign.GetCommands(0, true)) PaintBasicDrawCommands(APainter, *fill, true);
    if (const TQClass_BasicDrawCommands* empty = ASign.GetCommands(0, false))
        PaintBasicDrawCommands(APainter, *empty, false);
    APainter.restore();
}

} // namespace quarvo
