// Fill signs designed as graphic documents: a drawing with the layers of the pattern cell, the pattern's strokes and
// the preview becomes a vector sign of a library of the drawing session, and its text form of the sign table.
#include "document/TQClass_Graphic.h"

#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "graphics/TWO_System.h"
#include "platform/StringList.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_SignLib.h"
#include "primitives/TQClass_SymbolLib.h"
#include "primitives/TSGN_SgnReg.h"
#include "primitives/TSGN_SymReg.h"

#include <cmath>
#include <vector>

namespace quarvo {

namespace {

TQL_OType KindOf(const TQClass_GraphicElementar* AElement) {
    return TQClass_MultiSelectedObjects::KindOf(AElement);
}

// The -1 for an element without basic data matches no layer, because the callers return early
// unless the layer numbers they compare with are 0 or above.
int LayerOf(const TQClass_GraphicElementar* AElement) {
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic ? basic->Layer() : -1;
}

// The top-level elements of the list, in list order.
std::vector<TQClass_GraphicElementar*> TopLevelElements(const TQClass_GraphicObjects* AList) {
    std::vector<TQClass_GraphicElementar*> elements;
    // A null list gives an empty vector, and entries that are no graphic elements are left out.
    // The vector holds plain pointers and owns nothing.
    for (int i = 0; AList && i < AList->Count(); ++i)
        if (auto* element = dynamic_cast<TQClass_GraphicElementar*>(AList->At(i))) elements.push_back(element);
    return elements;
}

// The values are joined without spaces: 3 and 4 give "3,4".
QString Joined(std::initializer_list<int> AValues) {
    QStringList parts;
    for (int value : AValues) parts << QString::number(value);
    return parts.join(QLatin1Char(','));
}

// Lines and arcs have one keyword for both fill states. The empty result for other types never
// reaches the sign text, because ConvertSymbolCommands skips those types first.
QString SignKeyword(TSymDrawType AType, bool AFill) {
    switch (AType) {
    case TSymDrawType::SymEllipse:
        return AFill ? QStringLiteral("FullEllipse") : QStringLiteral("Ellipse");
    case TSymDrawType::SymRectangle:
        return AFill ? QStringLiteral("FullRectangle") : QStringLiteral("Rectangle");
    case TSymDrawType::SymLine:
        return QStringLiteral("Line");
    case TSymDrawType::SymPoly:
        return AFill ? QStringLiteral("FullPolyLine") : QStringLiteral("PolyLine");
    case TSymDrawType::SymArc:
        return QStringLiteral("Arc");
    case TSymDrawType::SymChord:
        return AFill ? QStringLiteral("FullChord") : QStringLiteral("Chord");
    case TSymDrawType::SymPie:
        return AFill ? QStringLiteral("FullPie") : QStringLiteral("Pie");
    case TSymDrawType::SymCircle:
        return AFill ? QStringLiteral("FullCircle") : QStringLiteral("Circle");
    default:
        return QString();
    }
}

// The pattern cell in page units and in sign units (1 mm, page units div 10).
struct TSignCell {
    // All four values are page units. The sign size drops the remainder: W = 85 gives a sign 8
    // wide.
    int X0 = 0, Y0 = 0, W = 0, H = 0;
    int SignW() const { return W / 10; }
    int SignH() const { return H / 10; }
    // The right and bottom edges belong to the cell.
    bool Contains(int X, int Y) const { return X >= X0 && X < X0 + W + 1 && Y >= Y0 && Y < Y0 + H + 1; }
};

// A symbol's commands placed by its element: a symbol point (0 to 100 of its box) becomes a sign point.
struct TSymbolPlacement {
    // L and T are the upper left of the symbol's box relative to the cell origin, Ws and Hs its
    // size, all in page units.
    int L = 0, T = 0, Ws = 0, Hs = 0;
    // With L = 30 and Ws = 200, the symbol point 25 lies 50 into the box, so the result is 80 / 10
    // = 8. The division cuts toward zero, so sums from -9 to -1 also become 0.
    int X(int Px) const { return (L + int(std::nearbyint(double(Ws) / 100.0 * Px))) / 10; }
    int Y(int Py) const { return (T + int(std::nearbyint(double(Hs) / 100.0 * Py))) / 10; }
};

// Places each command in the cell and writes it twice, as a command of the target list and as a
// line of text. A command that leaves the cell is dropped whole, never clipped, and then adds to
// neither form. A null source or target list adds nothing.
void ConvertSymbolCommands(const TQClass_BasicDrawCommands* ASource, TQClass_BasicDrawCommands* ATarget, bool AFill,
                           const TSymbolPlacement& APlace, const TSignCell& ACell, TStringList& AsciiDef) {
    if (!ASource || !ATarget) return;
    // Tests sign units, after the division by 10, with both edges included.
    const auto inside = [&](int X, int Y) { return X >= 0 && X <= ACell.SignW() && Y >= 0 && Y <= ACell.SignH(); };
    for (int i = 0; i < ASource->Count(); ++i) {
        const TQClass_BasicDrawCommand* command = ASource->Command(i);
        const TQClass_IntPoints2D* points = command ? command->Points() : nullptr;
        if (!points) continue;
        const TSymDrawType type = command->CommandType();
        std::vector<std::pair<int, int>> converted;
        QString text;
        // A circle's second pair is a radius in percent of the box, not a point, so it is scaled
        // but not shifted by L and T.
        if (type == TSymDrawType::SymCircle) {
            const int x = APlace.X(command->X1()), y = APlace.Y(command->Y1());
            // The smaller of the two scaled radii is taken, so a circle in a stretched box stays
            // round: Ws = 200, Hs = 100 and a radius of 40 by 40 give 80 and 40, hence 40 / 10 =
            // 4.
            const int r = std::min(int(std::nearbyint(double(APlace.Ws) / 100.0 * command->X2())),
                                   int(std::nearbyint(double(APlace.Hs) / 100.0 * command->Y2()))) /
                          10;
            // The full extent has to fit, not just the centre.
            if (x - r < 0 || x + r > ACell.SignW() || y - r < 0 || y + r > ACell.SignH()) continue;
            // The command stores the radius twice, as its second point, while the text names it
            // once: "5,5,3".
            converted = {{x, y}, {r, r}};
            text = Joined({x, y, r});
        } else {
            int count = 0;
            switch (type) {
            case TSymDrawType::SymEllipse:
            case TSymDrawType::SymRectangle:
            case TSymDrawType::SymLine:
                count = 2;
                break;
            case TSymDrawType::SymPoly:
                count = points->Count();
                break;
            case TSymDrawType::SymArc:
            case TSymDrawType::SymChord:
            case TSymDrawType::SymPie:
                count = 4;
                break;
            default:
                // Leaves the switch for the next command of the outer loop, so an unknown type
                // adds neither a command nor a line without keyword.
                continue;
            }
            bool all = true;
            QStringList parts;
            for (int p = 0; p < count; ++p) {
                const int x = APlace.X(points->GetX(p)), y = APlace.Y(points->GetY(p));
                all = all && inside(x, y);
                converted.emplace_back(x, y);
                parts << Joined({x, y});
            }
            // A single point outside drops the command, even for a polyline with many points
            // inside.
            if (!all) continue;
            // Polylines separate their points by comma and blank, as in "0,0, 5,5"; the other
            // types run on as "0,0,5,5".
            text = parts.join(type == TSymDrawType::SymPoly ? QStringLiteral(", ") : QStringLiteral(","));
        }
        // The command is added only after the tests, so a rejected one leaves no empty entry in
        // the target list.
        TQClass_BasicDrawCommand* target = ATarget->AddCommand(type);
        if (!target || !target->Points()) continue;
        for (const auto& [x, y] : converted) target->Points()->AddPoint(x, y);
        AsciiDef.Add(SignKeyword(type, AFill) + QLatin1Char('=') + text);
    }
}

// Turns one line or one symbol element into commands of the sign's set 0 and the matching text;
// other kinds are ignored.
void ConvertStroke(const TQClass_GraphicElementar& AElement, TQClass_BasicSign& ASign, const TSignCell& ACell,
                   TStringList& AsciiDef) {
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    if (!basic) return;
    const TQL_OType kind = KindOf(&AElement);
    if (kind == TQL_OType::QLOT_DrawLine) {
        const int x1 = basic->XPos(), y1 = basic->YPos();
        const int x2 = x1 + basic->XWide(), y2 = y1 + basic->YWide();
        // Both ends are tested in page units before the division, so rounding cannot pull an
        // outside end into the cell. The differences below are therefore never negative: x1 = 157
        // in a cell starting at 100 gives 5.
        if (!ACell.Contains(x1, y1) || !ACell.Contains(x2, y2)) return;
        TQClass_BasicDrawCommands* list = ASign.GetCommands(0, false);
        TQClass_BasicDrawCommand* line = list ? list->AddCommand(TSymDrawType::SymLine) : nullptr;
        if (!line || !line->Points()) return;
        line->Points()->AddPoint((x1 - ACell.X0) / 10, (y1 - ACell.Y0) / 10);
        line->Points()->AddPoint((x2 - ACell.X0) / 10, (y2 - ACell.Y0) / 10);
        // The text is read back from the command after this call, so both forms carry the same
        // ends even where the call changes them.
        line->RotateLine();
        AsciiDef.Add(QStringLiteral("Line=") + Joined({line->X1(), line->Y1(), line->X2(), line->Y2()}));
    } else if (kind == TQL_OType::QLOT_DrawSymbol) {
        const TQClass_GraphicSymbol* graphicSymbol = AElement.GetSymbol();
        const TQClass_SingleSymbol* defs = graphicSymbol ? graphicSymbol->SymbolDefs() : nullptr;
        const TSGN_SymReg* registry = SymbolRegistry();
        // The symbol is found by table name and then by number. If any step of the chain finds
        // nothing, the element adds nothing to the sign.
        const TQClass_SymbolLib* lib = defs && registry ? registry->FindSymbolLib(defs->SymbTab()) : nullptr;
        const TQClass_BasicSymbol* symbol = lib ? lib->GetSymbolByNumber(qint16(defs->Index())) : nullptr;
        if (!symbol) return;
        TSymbolPlacement place;
        place.Ws = basic->XWide();
        place.Hs = basic->YWide();
        // The element's position is taken as the centre of the symbol, so half its size is
        // subtracted before the shift to the cell origin: position 300, width 100 and cell start
        // 200 give L = 50.
        place.L = basic->XPos() - place.Ws / 2 - ACell.X0;
        place.T = basic->YPos() - place.Hs / 2 - ACell.Y0;
        // Unfilled commands come first, then the filled ones. The flag selects the keywords and
        // has to agree with the list fetched from the sign.
        ConvertSymbolCommands(symbol->EmptyDrawCommands(), ASign.GetCommands(0, false), false, place, ACell, AsciiDef);
        ConvertSymbolCommands(symbol->FillDrawCommands(), ASign.GetCommands(0, true), true, place, ACell, AsciiDef);
    }
}

// Groups and pictures give false here; SIG_Change opens them and tests their contents instead.
bool TakesPreviewFill(const TQClass_GraphicElementar* AElement) {
    switch (KindOf(AElement)) {
    case TQL_OType::QLOT_DrawRectangle:
    case TQL_OType::QLOT_DrawEllipse:
    case TQL_OType::QLOT_DrawCircle:
    case TQL_OType::QLOT_DrawPolyLine:
    case TQL_OType::QLOT_DrawSymbol:
        return true;
    default:
        return false;
    }
}

// The children of a group (object frames included) that take the preview fill, of any layer.
void AddGroupTargets(TQClass_GraphicElementar* AGroup, std::vector<TQClass_GraphicElementar*>& ATargets) {
    // Elements that are no groups pass through without effect, so callers need not test first.
    // Only one level is opened: a group within the group is not searched.
    if (!TQClass_MultiSelectedObjects::IsGroup(AGroup)) return;
    for (TQClass_GraphicElementar* child : TopLevelElements(TQClass_GraphicObjects::GroupObjectsOf(AGroup)))
        if (TakesPreviewFill(child)) ATargets.push_back(child);
}

// The graphic document that a picture element has loaded as its picture; none for any other picture.
const TQClass_Graphic* InsertedGraphic(const TQClass_GraphicElementar& APicture) {
    // The result still belongs to the picture's data source and must not be kept beyond it.
    const auto* picture = dynamic_cast<const TQClass_Picture*>(APicture.GraphicProperties());
    const TQClass_PictureDataSource* source = picture ? picture->PictureDataSource() : nullptr;
    return source ? dynamic_cast<const TQClass_Graphic*>(source->CurrentPRDATA.get()) : nullptr;
}

// The number of the document's layer of that name; -1 without one.
int LayerNumberByName(const TQClass_Graphic& AGraphic, const QString& AName) {
    const TQClass_GraphicLayers* graphicLayers = AGraphic.GraphicLayers();
    const TQClass_Layers* layers = graphicLayers ? graphicLayers->Layers() : nullptr;
    return layers ? layers->NumberByName(AName) : -1;
}

} // namespace

// The number is padded to five digits, enough for any 16-bit value: session 7 gives "$MS00007".
QString SessionSignLibName(quint16 ASessionID) {
    return QStringLiteral("$MS%1").arg(int(ASessionID), 5, 10, QLatin1Char('0'));
}

// The preview layer is not required, since a sign can be built without it; SIG_Change tests for it
// separately.
bool TQClass_Graphic::IsSignGraphic() const {
    return LayerNumberByName(*this, SignCellLayerName) >= 0 && LayerNumberByName(*this, SignStrokeLayerName) >= 0;
}

// Returns null and leaves AsciiDef untouched when a layer or the cell rectangle is missing.
// Otherwise the text gets a header with the size, a symbol line and one line for each converted
// command.
std::unique_ptr<TQClass_BasicSign> TQClass_Graphic::CreateSignFromGraphic(TStringList& AsciiDef) const {
    const int cellLayer = LayerNumberByName(*this, SignCellLayerName);
    const int strokeLayer = LayerNumberByName(*this, SignStrokeLayerName);
    if (cellLayer < 0 || strokeLayer < 0) return nullptr;
    const std::vector<TQClass_GraphicElementar*> elements = TopLevelElements(GraphicObjects());
    // The first rectangle on the cell layer in list order becomes the cell. Only top-level
    // elements are looked at, so one inside a group is not found.
    const TQClass_GraphicElementar* cellElement = nullptr;
    for (const TQClass_GraphicElementar* element : elements)
        if (KindOf(element) == TQL_OType::QLOT_DrawRectangle && LayerOf(element) == cellLayer) {
            cellElement = element;
            break;
        }
    const TQClass_GraphicBasic* cellBasic = cellElement ? cellElement->GetBasic() : nullptr;
    if (!cellBasic) return nullptr;
    TSignCell cell{cellBasic->XPos(), cellBasic->YPos(), cellBasic->XWide(), cellBasic->YWide()};

    auto sign = CreateRoot<TQClass_BasicSign>();
    sign->SetSignNumber(1);
    sign->SetSignName(QStringLiteral("Signatur"));
    sign->SetSignType(TSgnDrawType::SgnWA);
    sign->SetSignHWide(quint16(cell.SignW()));
    sign->SetSignVWide(quint16(cell.SignH()));
    // Comes before the strokes, which fetch their lists from the sign and are silently dropped
    // where a list is null.
    sign->PrepareCommandSets();
    AsciiDef.Add(Description() + QLatin1Char('[') + Joined({cell.SignW(), cell.SignH()}) + QLatin1Char(']'));
    AsciiDef.Add(QStringLiteral("Symbol1:"));

    // The sign is returned even if no stroke could be converted, so a result that is not null may
    // still hold no commands.
    for (const TQClass_GraphicElementar* element : elements) {
        if (LayerOf(element) != strokeLayer) continue;
        const TQL_OType kind = KindOf(element);
        if (kind == TQL_OType::QLOT_GraphicGroup) {
            // The layer was tested on the group alone; its children are converted whatever layer
            // they carry. The cast only satisfies the signature, as the children are just read.
            auto* group = TQClass_GraphicObjects::GroupObjectsOf(const_cast<TQClass_GraphicElementar*>(element));
            for (const TQClass_GraphicElementar* child : TopLevelElements(group))
                ConvertStroke(*child, *sign, cell, AsciiDef);
        } else if (kind == TQL_OType::QLOT_DrawLine || kind == TQL_OType::QLOT_DrawSymbol) {
            ConvertStroke(*element, *sign, cell, AsciiDef);
        }
    }
    return sign;
}

bool TQClass_Graphic::AssignGraphicSignToObjects(const std::vector<TQClass_GraphicElementar*>& Objects,
                                                 const TQClass_GraphicSign& ASign) {
    // Starts the update rectangle afresh, so it covers only the elements changed here. Posting the
    // refresh is left to the caller.
    Q4_UpdRectNew = TRect();
    bool changed = false;
    for (TQClass_GraphicElementar* element : Objects) {
        // Elements without a fill sign are passed over; the result is true once at least one
        // element had one.
        TQClass_GraphicSign* fill = element ? element->GetFillSign() : nullptr;
        if (!fill) continue;
        AddRectToUpdNew(element->ExtR);
        fill->AssignClass(&ASign);
        changed = true;
    }
    return changed;
}

// Rebuilds the session's library with the sign as now drawn, then fills the preview elements with
// it. Without a preview layer the registry is not touched.
void TQClass_Graphic::SIG_Change() {
    const int previewLayer = LayerNumberByName(*this, SignPreviewLayerName);
    if (previewLayer < 0 || !IsSignGraphic()) return;
    TSGN_SgnReg* registry = SignRegistry();
    if (!registry) return;
    const QString name = SessionSignLibName(SessionID);
    auto lib = CreateRoot<TQClass_SignLib>();
    lib->SetDescriptor(name);
    lib->SetDisplayName(name);
    // The library is handed over here and has to be looked up again by name for the steps below.
    registry->RefreshSignLib(name, std::move(lib));
    TQClass_SignLib* sessionLib = registry->FindSignLibrary(name);
    // The text form is not needed for the preview and is discarded.
    TStringList scratch;
    std::unique_ptr<TQClass_BasicSign> sign = CreateSignFromGraphic(scratch);
    // On this return the preview elements keep their fills, though the session library has already
    // been replaced by one without this sign.
    if (!sign || !sessionLib || !sessionLib->Signs()) return;
    sessionLib->Signs()->Insert(std::move(sign));
    // Both tables are created after the insert, so that the new sign is there when they are built.
    sessionLib->CreateColorTab();
    sessionLib->CreateNumberIdxTab(false);

    // The fill names its sign by library name and index; index 1 matches the number that
    // CreateSignFromGraphic gives the sign.
    auto fill = CreateRoot<TQClass_GraphicSign>();
    if (TQClass_MergedSign* defs = fill->SignDefs()) {
        defs->SetSignTab(name);
        defs->SetSignType(TQLBT_FillType::FTQL_Vector);
        if (TQClass_SingleSign* main = defs->MainSign(1)) {
            main->SetIndex(1);
            main->SetIntensity(1);
        }
    }
    std::vector<TQClass_GraphicElementar*> targets;
    for (TQClass_GraphicElementar* element : TopLevelElements(GraphicObjects())) {
        if (LayerOf(element) != previewLayer) continue;
        if (TakesPreviewFill(element)) targets.push_back(element);
        AddGroupTargets(element, targets);
        // an inserted graphic: its own elements of every layer
        if (const TQClass_Graphic* inner =
                KindOf(element) == TQL_OType::QLOT_DrawPicture ? InsertedGraphic(*element) : nullptr)
            for (TQClass_GraphicElementar* innerElement : TopLevelElements(inner->GraphicObjects())) {
                // Pictures inside the inserted graphic are not opened in turn, so the search ends
                // at its own elements and their group children.
                if (TakesPreviewFill(innerElement)) targets.push_back(innerElement);
                AddGroupTargets(innerElement, targets);
            }
    }
    if (targets.empty()) return;
    AssignGraphicSignToObjects(targets, *fill);
    PostGraphicRefresh();
}

// Loads the sign table named in the user's settings and its used tables, then marks the graphic
// and stores it. Without a name nothing changes.
void TQClass_Graphic::ChangeQUARDEFSign() {
    const QString table = UserRegReadString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("UserPalOpt"),
                                            QStringLiteral("ChangeQUARDEF"), QString());
    if (table.isEmpty()) return;
    LoadSignLib(table, false);
    LoadUsedSgnTabs(table);
    // Set before the store, so the mark is already in place when the back stream is written.
    IsBadGraph = true;
    StoreToBackStream(QString(), 4594, false);
}

void TQClass_Graphic::CalcAllWorldCoord() {
    // Group children are not visited by this loop.
    for (TQClass_GraphicElementar* element : TopLevelElements(GraphicObjects())) element->CalcWorldCoord();
}

// The system is built from the current page size alone, and the caller owns it.
std::unique_ptr<TWO_System> TQClass_Graphic::CreateVertMirrorOriginalWorld() {
    return std::make_unique<TWO_System>(TWO_System::CreatePage(GetPageSizeX(), GetPageSizeY()));
}

} // namespace quarvo
