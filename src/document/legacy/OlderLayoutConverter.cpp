/*
 * Turns the object tree of an older stored document into the current layout, layout list, scene
 * list or user palette. ConvertOlderDocumentStream reads the tree, finds the converter by the
 * class of its root and raises one error for whatever goes wrong. In a layout, control runs from
 * ConvertOlderLayout through ConvertTopLevel and ConvertContained down to ConvertElement, where
 * the kind table picks the current class and the older object's class picks the fields to copy.
 * Each element is appended first and filled in its list, geometry before content and settings, and
 * SetExtention comes last. Layouts are written straight into the target, while the other roots
 * pass through ConvertApart, which fills a fresh object first.
 */
#include "document/legacy/OlderLayoutConverter.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyGraphicElements.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "core/legacy/LegacySignLibraries.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_NamedPalettes.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_UserPalette.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/legacy/OlderElementSettings.h"
#include "document/legacy/OlderSectionsFrames.h"
#include "document/legacy/OlderValueConversions.h"
#include "elements/TQClass_DrawPicture.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "elements/TQClass_DrawText.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "tables/TQClass_Record.h"

#include <limits>
#include <type_traits>

namespace quarvo {

namespace {

// The class numbers of the current elements, groups and frames that the conversion creates.
constexpr quint16 GroupClassNumber = 117;
// ConvertTopLevel picks between the two numbers and casts the new object to TQClass_GraphicGroup,
// so the class registered under either number must derive from that class; otherwise the file is
// refused.
constexpr quint16 SingleFrameClassNumber = 137;

// Tells ConvertGeometry how the size is stored. Circle makes it read a radius; with the other
// values the class of the older object decides which width fields are copied.
enum class TOlderGeometry : quint8 { Rectangle, Ellipse, Circle };

// One row links a stored kind to the number under which the current class is registered.
// ConvertElement takes both the class to create and the way to read the size from the same row, so
// a new kind needs a row here and a matching case or settings check in HasOlderClassOfKind.
struct TOlderElementKind {
    TQL_OType Kind;
    quint16 ClassNumber;
    TOlderGeometry Geometry;
};

// The element-kind table: the older kinds that give a current element, with its class and geometry.
constexpr TOlderElementKind OlderElementKinds[] = {
    {TQL_OType::QLOT_Quarvo3DrawRectangle, 111, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_Quarvo3DrawEllipse, 146, TOlderGeometry::Ellipse},
    {TQL_OType::QLOT_Quarvo3DrawCircle, 161, TOlderGeometry::Circle},
    {TQL_OType::QLOT_Quarvo3DrawText, 166, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_Quarvo3DrawLine, 112, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_Quarvo3DrawPolyLine, 115, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_Quarvo3DrawPicture, 148, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawLog, 178, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawWell, 264, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawDepthScale, 228, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawGWater, 279, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawSamples, 262, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawVarText, 209, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawDataSequence, 138, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_Quarvo3Symbol, 145, TOlderGeometry::Ellipse},
    {TQL_OType::QLOT_DrawSymbolLog, 199, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawVarPicture, 212, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawQDChart, 241, TOlderGeometry::Rectangle},
    {TQL_OType::QLOT_DrawReport, 250, TOlderGeometry::Rectangle},
};

// A linear search that returns a pointer into the constant table, so the result stays valid for
// the whole run. Null means that the kind has no current element; ConvertElement then drops the
// object. Group kinds have no row, and that is how a group inside a group disappears.
const TOlderElementKind* ElementKindOf(TQL_OType AKind) {
    for (const TOlderElementKind& row : OlderElementKinds)
        if (row.Kind == AKind) return &row;
    return nullptr;
}

// The older object must be of the class that its kind stores; any other is dropped like an unknown kind.
bool HasOlderClassOfKind(const TQLO_EBasis& AOlder, TQL_OType AKind) {
    // Each cast result becomes a bool, null giving false. The check runs before anything is
    // appended, so a mismatch leaves no half-filled element in the list. A stored kind of
    // QLOT_Quarvo3DrawCircle on an object that is not a TQLO_ECircle, for example, is dropped
    // here.
    switch (AKind) {
    case TQL_OType::QLOT_Quarvo3DrawRectangle:
        return dynamic_cast<const TQLO_ERectangle*>(&AOlder);
    case TQL_OType::QLOT_Quarvo3DrawEllipse:
        return dynamic_cast<const TQLO_EEllipse*>(&AOlder);
    case TQL_OType::QLOT_Quarvo3DrawCircle:
        return dynamic_cast<const TQLO_ECircle*>(&AOlder);
    // Fixed and variable texts share one older class, so the same cast serves both kinds, although
    // the table gives them different current classes, 166 and 209.
    case TQL_OType::QLOT_Quarvo3DrawText:
    case TQL_OType::QLOT_DrawVarText:
        return dynamic_cast<const TQLO_EText*>(&AOlder);
    case TQL_OType::QLOT_Quarvo3DrawLine:
        return dynamic_cast<const TQLO_ELine*>(&AOlder);
    case TQL_OType::QLOT_Quarvo3DrawPolyLine:
        return dynamic_cast<const TQLO_EPolyline*>(&AOlder);
    case TQL_OType::QLOT_Quarvo3DrawPicture:
        return dynamic_cast<const TQLO_EPicture*>(&AOlder);
    case TQL_OType::QLOT_Quarvo3Symbol:
        return dynamic_cast<const TQLO_ESymbol*>(&AOlder);
    default:
        // The remaining table kinds, such as QLOT_DrawLog or QLOT_DrawWell, have their class check
        // beside the code that converts their settings. ConvertElement later calls
        // ConvertOlderElementSettings for the same object.
        return OlderElementSettingsFit(AOlder, AKind);
    }
}

// A current class that the program does not know yet refuses the file: saving it later would lose the element.
void RequireRegisteredClass(quint16 AClassNumber) {
    if (!GetQuarvoClass(AClassNumber)) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
}

// Creates an element inside the list and returns it for filling; the pointer is borrowed from the
// list. The registration is checked before the list is touched. A registered class that is not a
// TQClass_GraphicElementar raises the same error, so callers need no null check.
TQClass_GraphicElementar* AppendElement(TQClass_GraphicObjects& AList, quint16 AClassNumber) {
    RequireRegisteredClass(AClassNumber);
    auto* element = dynamic_cast<TQClass_GraphicElementar*>(AList.AddClassToCollection(AClassNumber));
    if (!element) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    return element;
}

// The sum of two page coordinates; a sum outside the 32-bit range places nothing and refuses the file.
qint32 PlacedSum(qint32 A, qint32 B) {
    // The addition is done in 64 bits because overflow of a signed 32-bit sum is undefined in C++.
    // For example, 2147483000 + 1000 gives 2147484000, which is above the limit of 2147483647, so
    // the error is raised instead of a wrapped negative position.
    const qint64 sum = qint64(A) + B;
    if (sum < std::numeric_limits<qint32>::min() || sum > std::numeric_limits<qint32>::max())
        throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    return qint32(sum);
}

// The far corner of the element must be a page coordinate too.
void RequirePlaceable(const TQClass_GraphicBasic& ABasic) {
    // The sums are thrown away; the calls are made for the exception that PlacedSum raises. The
    // check reads position and size back from the current object, so it has to run after both have
    // been set.
    PlacedSum(ABasic.XPos(), ABasic.XWide());
    PlacedSum(ABasic.YPos(), ABasic.YWide());
}

// Copies what every older element has in common. The older position is relative to the corner of
// GroupRect and the current one is not, so the corner is added: XPos 120 with GroupRect.Left 30
// gives 150. RXPos and RYPos are copied without an offset.
void ConvertBasis(const TQLO_EBasis& AOlder, TQClass_GraphicBasic& ABasic) {
    ABasic.SetSelected(AOlder.Selecte);
    ABasic.SetLayer(AOlder.Layer);
    ABasic.SetStyle(AOlder.Style);
    ABasic.SetXPos(PlacedSum(AOlder.XPos, AOlder.GroupRect.Left));
    ABasic.SetYPos(PlacedSum(AOlder.YPos, AOlder.GroupRect.Top));
    ABasic.SetRXPos(AOlder.RXPos);
    ABasic.SetRYPos(AOlder.RYPos);
}

// A template because TQLO_EBaseEllipse and TQLO_EBaseRectangle are both passed in and carry size
// fields of the same names. Any type with these six fields can be used.
template <class T> void ConvertWidths(const T& AOlder, TQClass_GraphicBasic& ABasic) {
    ABasic.SetXWide(AOlder.XWide);
    ABasic.SetYWide(AOlder.YWide);
    ABasic.SetMinXWide(AOlder.MinXWide);
    ABasic.SetMinYWide(AOlder.MinYWide);
    ABasic.SetRXWide(AOlder.RXWide);
    ABasic.SetRYWide(AOlder.RYWide);
}

// Sets the position first, then the size, then the base point of some columns, and checks the far
// corner at the end. It also serves groups and frames, which ConvertTopLevel passes in as
// Rectangle. An older object that matches none of the size classes keeps the size that the new
// element was created with.
void ConvertGeometry(const TQLO_EBasis& AOlder, TOlderGeometry AGeometry, TQClass_GraphicBasic& ABasic) {
    ConvertBasis(AOlder, ABasic);
    if (AGeometry == TOlderGeometry::Circle) {
        if (const auto* circle = dynamic_cast<const TQLO_ECircle*>(&AOlder)) {
            // A circle has one measure, and the radius goes into the X width fields as it is,
            // without doubling: a radius of 50 is stored as an X width of 50.
            ABasic.SetXWide(circle->Radius);
            ABasic.SetRXWide(circle->RRadius);
            ABasic.SetMinXWide(circle->MinRadius);
        }
    } else if (const auto* ellipse = dynamic_cast<const TQLO_EBaseEllipse*>(&AOlder)) {
        ConvertWidths(*ellipse, ABasic);
    } else if (const auto* rectangle = dynamic_cast<const TQLO_EBaseRectangle*>(&AOlder)) {
        ConvertWidths(*rectangle, ABasic);
    }
    // the base point of the columns with a page calculation
    if (const auto* column = dynamic_cast<const TQLO_PGElement*>(&AOlder)) {
        // The kind is tested as well as the class, because other kinds may share TQLO_PGElement
        // and must keep the base point they were created with.
        const TQL_OType kind = AOlder.Ident;
        if (kind == TQL_OType::QLOT_DrawLog || kind == TQL_OType::QLOT_DrawDataSequence) {
            ABasic.SetBasePX(column->InnRect.Left);
            ABasic.SetBasePY(column->InnRect.Top);
        } else if (kind == TQL_OType::QLOT_DrawWell) {
            ABasic.SetBasePX(column->InnRect.Left);
            // The base point of a well lies GOKBeg below or above the inner top edge, depending on
            // its sign. With InnRect.Top 200 and GOKBeg 35 it is 235. The sum is range-checked
            // because both values come from the file.
            ABasic.SetBasePY(PlacedSum(column->InnRect.Top, column->GOKBeg));
        }
    }
    RequirePlaceable(ABasic);
}

// The attribute data set of a line or polyline: a list of field-number/value entries.
void ConvertAttributes(const TSObject* AOlder, TQClass_GraphicElementar& AElement) {
    const auto* record = dynamic_cast<const TSVO_Liste*>(AOlder);
    TQClass_GraphicElementAttributes* attributes = AElement.GetAttributes();
    // All three parts are needed: an older data set of the expected class, an attribute holder on
    // the new element and a record inside that holder. If one is missing, the element keeps the
    // attributes it was created with.
    if (!record || !attributes || !attributes->AttributeRecord()) return;
    TQClass_Record* target = attributes->AttributeRecord();
    // Emptied before the entries are added, so the record ends up with the older values alone. A
    // data set that exists but has no Data list therefore leaves an empty record, and the type is
    // still set below.
    target->Clear();
    if (record->Data)
        for (TSObject* item : record->Data->Items())
            if (const auto* entry = dynamic_cast<const TSVO_ListEntry*>(item))
                target->AddValue(entry->Idx, entry->HDat);
    // The type comes from the new element and not from the older data set, which ties the record
    // to the current class of the line or polyline.
    attributes->AttributeType = AElement.ATTRIBUTES_GetType();
}

// Copies the drawing content by the class of the older object; the first matching branch wins, and
// an object that matches none is left to ConvertOlderElementSettings. The getters of the new
// element are passed on directly, so each branch relies on the table having chosen a class that
// has the part in question.
void ConvertContent(const TQLO_EBasis& AOlder, TQClass_GraphicElementar& AElement) {
    if (const auto* rectangle = dynamic_cast<const TQLO_ERectangle*>(&AOlder))
        ConvertOlderFillOutline(rectangle->DrawParam, AElement.GetSignOutLine());
    else if (const auto* ellipse = dynamic_cast<const TQLO_EEllipse*>(&AOlder))
        ConvertOlderFillOutline(ellipse->DrawParam, AElement.GetSignOutLine());
    else if (const auto* circle = dynamic_cast<const TQLO_ECircle*>(&AOlder))
        ConvertOlderFillOutline(circle->DrawParam, AElement.GetSignOutLine());
    else if (const auto* text = dynamic_cast<const TQLO_EText*>(&AOlder)) {
        // The table sends variable texts through here too, under another class number. A new
        // element that is not a TQClass_DrawText skips the text copy without an error.
        if (auto* drawText = dynamic_cast<TQClass_DrawText*>(&AElement))
            ConvertOlderText(text->TextParam, drawText->GetTextOut());
    } else if (const auto* line = dynamic_cast<const TQLO_ELine*>(&AOlder)) {
        ConvertOlderLine(line->DrawParam, AElement.GetOutLine());
        ConvertAttributes(line->AttrDS.get(), AElement);
    } else if (const auto* polyline = dynamic_cast<const TQLO_EPolyline*>(&AOlder)) {
        if (auto* drawPolyline = dynamic_cast<TQClass_DrawPolyLine*>(&AElement)) {
            // Points are appended in stored order, which fixes the course of the line. Both
            // coordinate pairs of a point are taken over, and list items of another class are
            // skipped.
            if (polyline->PP && drawPolyline->PolyPoints())
                for (TSObject* item : polyline->PP->Items())
                    if (const auto* point = dynamic_cast<const TQLO_EPolyPoint*>(item))
                        drawPolyline->PolyPoints()->AddPoint(point->X, point->Y, point->RX, point->RY, false);
        }
        ConvertOlderFillOutline(polyline->DrawParam, AElement.GetSignOutLine());
        ConvertAttributes(polyline->AttrDS.get(), AElement);
    } else if (const auto* symbol = dynamic_cast<const TQLO_ESymbol*>(&AOlder)) {
        ConvertOlderSymbol(symbol->DrawParam, AElement.GetSymbol());
    }
}

// Carries the nesting depth through the element walk so that every method need not pass it on. It
// holds no other state, its methods are const, and results go into the list given by the caller.
class TLayoutConversion {
public:
    explicit TLayoutConversion(int ANestingDepth) : FNestingDepth(ANestingDepth) {}

    // One element of the element-kind table into the list; other kinds are dropped.
    void ConvertElement(const TQLO_EBasis& AOlder, TQClass_GraphicObjects& AList) const {
        // The two checks come before AppendElement, so a dropped object leaves no trace. An object
        // of an accepted kind whose current class is not registered raises an error instead.
        const TOlderElementKind* kind = ElementKindOf(AOlder.Ident);
        if (!kind || !HasOlderClassOfKind(AOlder, kind->Kind)) return;
        TQClass_GraphicElementar* element = AppendElement(AList, kind->ClassNumber);
        if (TQClass_GraphicBasic* basic = element->GetBasic()) ConvertGeometry(AOlder, kind->Geometry, *basic);
        // Class and kind are both tested, so a TQLO_EPicture stored under another kind is not
        // treated as a plain picture. The depth is handed on because a picture can contain an
        // older layout, whose conversion has to count the levels around it.
        if (const auto* picture = dynamic_cast<const TQLO_EPicture*>(&AOlder);
            picture && kind->Kind == TQL_OType::QLOT_Quarvo3DrawPicture) {
            if (auto* drawPicture = dynamic_cast<TQClass_DrawPicture*>(element))
                ConvertOlderPicture(picture->PictParam, drawPicture->GetPicture(), FNestingDepth);
        }
        ConvertContent(AOlder, *element);
        ConvertOlderElementSettings(AOlder, *element);
        // Called last, when position, size, content and settings are all in place, since it works
        // on the finished element.
        element->SetExtention();
    }

    // The contained elements of a group, wrapper or frame into the list, numbered in list order.
    void ConvertContained(const TQLO_EGroup& AGroup, TQClass_GraphicObjects& AList) const {
        if (AGroup.TheObjects)
            for (TSObject* item : AGroup.TheObjects->Items())
                if (const auto* element = dynamic_cast<const TQLO_EBasis*>(item)) ConvertElement(*element, AList);
        // The numbers are given once after the loop. Dropped elements leave no gaps: of four
        // stored elements with the second dropped, the remaining three are numbered in sequence.
        AList.SetSortIDsByOrder();
    }

    // One object of the top level by the table of top-level objects.
    void ConvertTopLevel(const TQLO_EBasis& AOlder, TQClass_GraphicObjects& AList) const {
        const auto* group = dynamic_cast<const TQLO_EGroup*>(&AOlder);
        // An object that stands at the top level without a group, wrapper or frame around it is
        // skipped, whatever its kind.
        if (!group) return;
        switch (AOlder.Ident) {
        case TQL_OType::QLOT_GraphicGroup:
        case TQL_OType::QLOT_SObjectFrame: {
            const bool frame = AOlder.Ident == TQL_OType::QLOT_SObjectFrame;
            const auto* profile = dynamic_cast<const TQLO_Profil*>(&AOlder);
            // A frame without the class that carries its parameters is dropped before anything is
            // appended. A plain group needs no such object, so profile may be null for it.
            if (frame && !profile) return;
            auto* target = dynamic_cast<TQClass_GraphicGroup*>(
                AppendElement(AList, frame ? SingleFrameClassNumber : GroupClassNumber));
            if (!target) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
            if (TQClass_GraphicBasic* basic = target->GetBasic())
                ConvertGeometry(AOlder, TOlderGeometry::Rectangle, *basic);
            // The frame parameters are filled before the contained elements. The inner braces-free
            // test skips them when the class registered for frames is not a TQClass_SObjectFrame,
            // and the object then stays a plain group with its elements.
            if (frame)
                if (auto* objectFrame = dynamic_cast<TQClass_SObjectFrame*>(target))
                    ConvertOlderFrameParams(*profile, *objectFrame);
            if (TQClass_GraphicObjects* contained = target->GroupObjects()) ConvertContained(*group, *contained);
            target->SetExtention();
            break;
        }
        // These kinds name a container that held one drawing object in the older layout. No group
        // is created for it: its elements are appended to the caller's list, and
        // ConvertOlderLayout numbers that list after the last top-level object.
        case TQL_OType::QLOT_DrawRectangle:
        case TQL_OType::QLOT_DrawEllipse:
        case TQL_OType::QLOT_DrawCircle:
        case TQL_OType::QLOT_DrawText:
        case TQL_OType::QLOT_DrawLine:
        case TQL_OType::QLOT_DrawPolyLine:
        case TQL_OType::QLOT_DrawPicture:
        case TQL_OType::QLOT_DrawSymbol:
            // a wrapper: its elements stand at the top level
            if (group->TheObjects)
                for (TSObject* item : group->TheObjects->Items())
                    if (const auto* element = dynamic_cast<const TQLO_EBasis*>(item)) ConvertElement(*element, AList);
            break;
        default:
            break;
        }
    }

private:
    // The number of layouts in pictures around the one being converted; 0 for a layout that stands
    // by itself.
    int FNestingDepth;
};

void ConvertLayers(const TQL_Coll& AOlder, TQClass_Graphic& ATarget) {
    TQClass_GraphicLayers* graphicLayers = ATarget.GraphicLayers();
    TQClass_Layers* layers = graphicLayers ? graphicLayers->Layers() : nullptr;
    if (!layers) return;
    layers->FreeAll();
    if (AOlder.GraphLayer)
        for (TSObject* item : AOlder.GraphLayer->Items())
            if (const auto* older = dynamic_cast<const TQLO_Layer*>(item)) {
                auto* layer = layers->AddClassToCollection<TQClass_Layer>();
                // A layer that could not be created is left out and the rest are still converted.
                if (!layer) continue;
                layer->SetNumber(older->Number);
                layer->SetName(older->Name);
                layer->SetVisible(older->IsVisible());
            }
    graphicLayers->SetPVByte(2, AOlder.ActLayer);
    // Runs after the loop, when every layer has its number and visibility; a call before that
    // would see an incomplete list.
    layers->CreateVisTab();
}

void ConvertUnits(const TQLO_Units* AOlder, TQClass_ProjectionUnits* ATarget) {
    // A missing older list returns before FreeAll, so the page keeps its present units. A list
    // that exists but is empty clears them.
    if (!AOlder || !ATarget) return;
    ATarget->FreeAll();
    for (TSObject* item : AOlder->Items())
        if (const auto* unit = dynamic_cast<const TQLO_Unit*>(item))
            ATarget->AddUnit(unit->Faktor, unit->ProjectionUnitName);
}

// Does nothing unless both the current page and the older projection system exist. Paper position,
// world position, scale and direction are copied together, since together they describe one
// mapping between page and world.
void ConvertPage(const TQL_Coll& AOlder, TQClass_Graphic& ATarget) {
    TQClass_GraphicPage* page = ATarget.GraphicPage();
    const TQLO_PrjSystem* system = AOlder.PrjSystem.get();
    if (!page || !system) return;
    if (TQClass_ProjectionParams* projection = page->ProjectionParams()) {
        const TQL_PrjSysParams& p = system->PrjParams;
        projection->SetPaperPosX(p.PapX);
        projection->SetPaperPosY(p.PapY);
        projection->SetWorldPosX(p.WldX);
        projection->SetWorldPosY(p.WldY);
        projection->SetScaleX(p.WldXS);
        projection->SetScaleY(p.WldYS);
        projection->SetXDirectionRight(p.ToRight);
        projection->SetYDirectionDown(p.ToDown);
        projection->SetUseProjection(p.IsOn);
    }
    if (TQClass_PageParams* params = page->PageParams())
        params->SetPageSize(system->PageParams.PageFX, system->PageParams.PageFY);
    page->SetPVReal(5, system->DefFaktor);
    page->SetPVString(6, system->DefUnit);
    ConvertUnits(system->PosUnits.get(), page->PositionUnits());
    ConvertUnits(system->SizeUnits.get(), page->SizeUnits());
}

void ConvertAttributeDefinitions(const TQL_Coll& AOlder, TQClass_Graphic& ATarget) {
    const auto* definitions = dynamic_cast<const TLTO_LTP*>(AOlder.AttributeDef.get());
    if (!definitions || !definitions->LTP_LocTypes || definitions->LTP_LocTypes->Count() == 0) return;
    // The older definitions are first read into a temporary root, because the conversion yields a
    // whole list of object types while a layout holds the attributes of one. Only the type at
    // position 0 is taken over: of three stored types, the second and third go away with the
    // temporary.
    auto temporary = CreateRoot<TQClass_ObjectTypeDefinitions>();
    temporary->AssignFromLegacyLTP(*definitions);
    TQClass_ObjectTypes* types = temporary->ObjectTypes();
    const auto* first = types && types->Count() > 0 ? dynamic_cast<const TQClass_ObjectType*>(types->At(0)) : nullptr;
    if (first)
        if (TQClass_GraphicAttributes* attributes = ATarget.GetGraphicAttributes())
            attributes->SetFromObjectType(*first);
}

} // namespace

void ConvertOlderLayout(const TQL_Coll& AOlder, TQClass_Graphic& ATarget, int ANestingDepth) {
    ATarget.SetLListID(quint16(AOlder.LListID));
    ATarget.SetDescription(AOlder.LongName);
    ConvertLayers(AOlder, ATarget);
    ConvertPage(AOlder, ATarget);
    if (TQClass_GraphicObjects* elements = ATarget.GraphicObjects()) {
        // The old content goes before the first older object is converted, so the sort numbers
        // given below count just the converted elements.
        elements->FreeAll();
        const TLayoutConversion conversion(ANestingDepth);
        for (TSObject* item : AOlder.Items())
            if (const auto* object = dynamic_cast<const TQLO_EBasis*>(item))
                conversion.ConvertTopLevel(*object, *elements);
        elements->SetSortIDsByOrder();
    }
    ConvertOlderMasterSection(AOlder.SchnittParams.get(), ATarget);
    ConvertOlderMasterSitePlan(AOlder.PlanParams.get(), ATarget);
    ConvertAttributeDefinitions(AOlder, ATarget);
}

void ConvertOlderLayoutList(const TQL_LayoutList& AOlder, TQClass_LayoutList& ATarget) {
    if (AOlder.LayoutList)
        for (TSObject* item : AOlder.LayoutList->Items())
            if (const auto* older = dynamic_cast<const TQL_Coll*>(item)) {
                // Each layout is built completely before it joins the list, and the list then
                // takes ownership through the move. It starts at nesting depth 0, the default,
                // because it is not inside a picture. Inserting at LayoutCount keeps the stored
                // order.
                auto layout = CreateRoot<TQClass_Graphic>();
                ConvertOlderLayout(*older, *layout);
                ATarget.AtInsertLayout(ATarget.LayoutCount(), std::move(layout));
            }
    if (AOlder.LayoutImages && ATarget.LayoutListPictures())
        for (TSObject* item : AOlder.LayoutImages->Items())
            if (const auto* older = dynamic_cast<const TQL_LayoutImage*>(item)) {
                auto* picture = ATarget.LayoutListPictures()->AddClassToCollection<TQClass_LayoutListPicture>();
                if (!picture) continue;
                ConvertOlderPicture(older->Image, picture->Picture(), 0);
                picture->SetPictureName(older->ImageName);
            }
    // Groups and reports differ in class but share the entry base, so one function fills both. It
    // accepts the null that AddClassToCollection may return. The name is set even when the older
    // entry has no list of layouts.
    const auto convertIDs = [](const QString& AName, const TColl* AIDs, TQClass_LayoutIDsEntry* AEntry) {
        if (!AEntry || !AEntry->NamedIDs()) return;
        AEntry->NamedIDs()->SetName(AName);
        if (AIDs && AEntry->LayoutIDs())
            for (TSObject* item : AIDs->Items())
                if (const auto* id = dynamic_cast<const TInt16Obj*>(item))
                    AEntry->LayoutIDs()->AddID(quint32(quint16(id->Wert)));
    };
    if (AOlder.LayoutGroups && ATarget.LayoutGroups())
        for (TSObject* item : AOlder.LayoutGroups->Items())
            if (const auto* older = dynamic_cast<const TQL_LayoutGroup*>(item))
                convertIDs(older->GroupName, older->LayoutIDs.get(),
                           ATarget.LayoutGroups()->AddClassToCollection<TQClass_LayoutGroup>());
    if (AOlder.LayoutReports && ATarget.Reports())
        for (TSObject* item : AOlder.LayoutReports->Items())
            if (const auto* older = dynamic_cast<const TQL_LayoutReport*>(item))
                convertIDs(older->ReportName, older->LayoutIDs.get(),
                           ATarget.Reports()->AddClassToCollection<TQClass_LayoutReport>());
}

namespace {

// The entries of one older palette into a named palette, each named "untitled"; then at least one entry.
template <class TEntry, class TOlderEntry, class TConvert>
void ConvertPaletteEntries(const TColl* AOlder, TQClass_NamedPalette* ATarget, TConvert AConvert) {
    // A null older list still empties the palette, and the caller's minimum check then supplies
    // the entry it needs. The first two template arguments have to be written out at the call,
    // while the converter type is deduced from the lambda.
    if (!ATarget) return;
    ATarget->FreeAll();
    if (AOlder)
        for (TSObject* item : AOlder->Items())
            if (const auto* older = dynamic_cast<const TOlderEntry*>(item))
                if (auto* entry = ATarget->AddClassToCollection<TEntry>()) {
                    entry->SetEntryName(GetText(1042));
                    AConvert(*older, *entry);
                }
}

} // namespace

// All four palettes follow the same steps: fetch the older palette at index 0, convert its
// entries, then ensure the minimum. The check has to come after the conversion, because
// ConvertPaletteEntries empties the palette first.
void ConvertOlderUserPalette(const TPALO_UserPals& AOlder, TQClass_UserPalette& ATarget) {
    ATarget.SetPaletteName(QStringLiteral("USER"));
    const TPALO_UsrFillPal* fills = AOlder.GetFillPal(0);
    ConvertPaletteEntries<TQClass_NamedGraphicSign, TPALO_UsrFillEntry>(
        fills ? fills->Signaturen() : nullptr, ATarget.SignPalette(),
        [](const TPALO_UsrFillEntry& AEntry, TQClass_NamedGraphicSign& ATargetEntry) {
            ConvertOlderFill(AEntry.FillParam, ATargetEntry.GraphicSign());
        });
    if (ATarget.SignPalette()) ATarget.SignPalette()->CheckMinOneSign();
    const TPALO_UsrLinePal* lines = AOlder.GetLinePal(0);
    ConvertPaletteEntries<TQClass_NamedLine, TPALO_UsrLineEntry>(
        lines ? lines->Linien() : nullptr, ATarget.LinePalette(),
        [](const TPALO_UsrLineEntry& AEntry, TQClass_NamedLine& ATargetEntry) {
            ConvertOlderLine(AEntry.LineParam, ATargetEntry.Line());
        });
    if (ATarget.LinePalette()) ATarget.LinePalette()->CheckMinOneLine();
    const TPALO_UsrFontPal* fonts = AOlder.GetFontPal(0);
    ConvertPaletteEntries<TQClass_NamedFont, TPALO_UsrFontEntry>(
        fonts ? fonts->Texte() : nullptr, ATarget.FontPalette(),
        [](const TPALO_UsrFontEntry& AEntry, TQClass_NamedFont& ATargetEntry) {
            ConvertOlderFont(AEntry.TextParam.TheFont, AEntry.TextParam.TextCol, ATargetEntry.Font());
        });
    if (ATarget.FontPalette()) ATarget.FontPalette()->CheckMinOneFont();
    const TPALO_UsrSymbPal* symbols = AOlder.GetSymbPal(0);
    ConvertPaletteEntries<TQClass_NamedSymbol, TPALO_UsrSymbEntry>(
        symbols ? symbols->Symbole() : nullptr, ATarget.SymbolPalette(),
        [](const TPALO_UsrSymbEntry& AEntry, TQClass_NamedSymbol& ATargetEntry) {
            ConvertOlderSymbol(AEntry.SymbParam, ATargetEntry.Symbol());
        });
    if (ATarget.SymbolPalette()) ATarget.SymbolPalette()->CheckMinOneSymbol();
}

namespace {

// The older root converted into a fresh object of the target's class and taken over whole, so that a failure leaves
// the target as it was. False when the root or the target is of another class.
template <class TOlder, class TCurrent>
bool ConvertApart(const TSObject* ARoot, TQ_Quarvo& ATarget, void (*AConvert)(const TOlder&, TCurrent&)) {
    const auto* older = dynamic_cast<const TOlder*>(ARoot);
    auto* target = dynamic_cast<TCurrent*>(&ATarget);
    if (!older || !target) return false;
    // a scene file without its scene list changes nothing
    if constexpr (std::is_base_of_v<TQLO_Scenen, TOlder>)
        if (!older->SceneList) return true;
    auto converted = CreateRoot<TCurrent>();
    AConvert(*older, *converted);
    // The target is first touched here, after AConvert has returned, so an exception in the
    // converter destroys the fresh object and nothing else.
    target->AssignClass(converted.get());
    return true;
}

} // namespace

void ConvertOlderDocumentStream(TQuarvoStream& S, TQ_Quarvo& ATarget) {
    // whatever the older reader or a converter raises, the file is reported as damaged
    try {
        // Owns the older tree for the whole conversion, as the converters only read from it; it is
        // freed on return and on an exception alike. A null root fails every cast below and ends
        // in the error.
        std::unique_ptr<TSObject> root;
        {
            // the older generation wrote its texts one byte a character
            ScopedValue mode(StreamStringMode, quint8(0));
            // Reading starts at the beginning wherever the caller left the stream. The string mode
            // is a shared setting, so it is narrowed to this block and put back before conversion
            // starts, even if the reader throws.
            S.SetPosition(0);
            TSReader reader(S);
            root = reader.Get();
        }
        if (auto* layout = dynamic_cast<const TQL_Coll*>(root.get())) {
            // A layout root with a target that is not a graphic document falls through to the
            // throw at the end. With a match, the return leaves the function before that throw.
            if (auto* graphic = dynamic_cast<TQClass_Graphic*>(&ATarget)) return ConvertOlderLayout(*layout, *graphic);
        } else if (ConvertApart(root.get(), ATarget, &ConvertOlderLayoutList) ||
                   ConvertApart(root.get(), ATarget, &ConvertOlderSectionScenes) ||
                   ConvertApart(root.get(), ATarget, &ConvertOlderSitePlanScenes) ||
                   ConvertApart(root.get(), ATarget, &ConvertOlderUserPalette)) {
            return;
        }
    } catch (const std::exception&) {
    }
    throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
}

} // namespace quarvo
