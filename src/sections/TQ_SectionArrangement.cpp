// The arrangement of a cross-section on its page: the elevations and depth ranges of the objects, their order
// along the line, the page position of every object frame and its scene elements, and the elements that span the
// whole section (ground-level lines, distance rulers, horizontal scales, legends).
#include "base/QuarvoNumberTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoEPSGCodes.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LegendItems.h"
#include "elements/TQClass_DrawPolyLine.h"
#include "elements/TQClass_DrawVarText.h"
#include "logs/TQClass_DrawDataSeq.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_DrawWell.h"
#include "logs/TQClass_Log.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_TextOut.h"
#include "sections/SectionReportPictureEnd.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/TQ_SectionDrawElements.h"
#include "sections/TQ_SectionDrawing.h"
#include "tables/IQuarvoDictionaries.h"
#include "tables/TQClass_FieldDef.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

namespace {

// An elevation equal to this number stands for "unknown". GetObjectElevation returns it and
// CalcObjectElevations replaces it with the mean, so the value must pass between them unchanged
// for the equality tests to hold.
constexpr double MissingElevation = 9999;

// A length in metres at 1:AScale in page units; beyond a page position's range raises EOverflow.
int PageUnits(double AMetres, double AScale) {
    // One metre at 1:1 is 10000 page units, so a unit is a tenth of a millimetre: 5 m at 1:100
    // gives 5 / 0.01 = 500 units. AScale must not be 0; PlaceSectionObject checks its scales
    // before it calls this.
    const qint64 v = DelphiRound(AMetres / (AScale / 10000.0));
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) throw EOverflow();
    return int(v);
}

// The element's width for the user width (its own minimum for -1).
int SceneWide(TQClass_GraphicElementar& AElement, int AUserWide) {
    int width = 0, top = 0, bottom = 0;
    AElement.GetMinElWide(AUserWide, width, top, bottom);
    return width;
}

// The depth range an element reports (top and bottom in metres); false when it reports none.
bool ElementDepthRange(TQClass_GraphicElementar& AElement, const TQClass_ScaleParams& AScale, double& ATop,
                       double& ABottom) {
    int width = 0, top = 0, bottom = 0;
    if (!AElement.GetMinElWide(-1, width, top, bottom)) return false;
    // the width query gives whole metres; the column's own depths keep their decimals
    if (AScale.AutoRange()) {
        // With an automatic range the column starts at depth 0 and ends at its own greatest depth,
        // or at the whole-metre bottom when it has no picture. A fixed range is taken as set,
        // whatever the element contains.
        ATop = 0;
        ABottom = AElement.HasPict() ? AElement.GetMaxTiefe() : bottom;
    } else {
        ATop = AScale.RangeFrom();
        ABottom = AScale.RangeTo();
    }
    return true;
}

// These kinds hang from a depth origin: PlaceSectionObject moves them up by their BasePY once the
// canvas is calculated, and their edges count towards the vertical extent of the section. Depth
// scales are not among them.
bool IsColumn(const TQClass_GraphicElementar* E) {
    return dynamic_cast<const TQClass_DrawLog*>(E) || dynamic_cast<const TQClass_DrawWell*>(E) ||
           dynamic_cast<const TQClass_DrawSamples*>(E) || dynamic_cast<const TQClass_DrawDataSequence*>(E);
}

// Shows the wait cursor for the lifetime of a scope, so that it is taken back on every way out,
// exceptions such as EOverflow included.
class TOverrideCursor {
public:
    TOverrideCursor() {
        // Override cursors need a GUI application; under a plain QCoreApplication, or with no
        // application object, the cast gives null and nothing is set.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
            FSet = true;
        }
    }
    ~TOverrideCursor() {
        if (FSet) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time and pop an entry that belongs to someone else.
    TOverrideCursor(const TOverrideCursor&) = delete;
    TOverrideCursor& operator=(const TOverrideCursor&) = delete;

private:
    bool FSet = false;
};

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The whole arrangement

void TQClass_Section::ArrangeSection(TSectionObjectsChangeFlag) {
    // Each step feeds the next: elevations are needed for the elevation range, the range for the
    // page position of each object, and those positions for the elements that span the section.
    // Changing the order would place objects from the values of the previous arrangement.
    TOverrideCursor cursor;
    CalcSectionPointsDistance();
    CalcObjectElevations();
    CalcElevationRange();
    TQClass_SectionParams* params = GetSectionParams();
    if (params->CutAbsolute()) {
        MinElevation = params->CutAbsoluteValue();
        // The cut replaces the calculated lower end but must stay below the upper one, or the
        // range would be empty or reversed: a cut at 120 with a maximum of 110 becomes 109.9.
        if (MinElevation >= MaxElevation) MinElevation = MaxElevation - 0.1;
    }
    // PlaceSectionObject only widens these extents, object by object, so they have to start afresh
    // here. Otherwise a section that has become smaller would keep its old size. The minima start
    // at the largest int so that the first element replaces them.
    SchnittLCMM = SchnittHCMM = FSectionInnerHeight = 0;
    FMaxElementX = FMaxElementY = 0;
    FMinElementX = FMinElementY = std::numeric_limits<int>::max();
    TQClass_SectionObjects* objects = GetSectionObjects();
    bool anyOnLine = false;
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object) continue;
        if (object->IsOnLine()) {
            anyOnLine = true;
            object->StartDistance = params->CoordFactor() * GetObjectStation(*object);
            PlaceSectionObject(*object);
        } else {
            // Objects off the line get no page position here. The -1 also puts them ahead of
            // stations of 0 or more when SortSectionObjects orders the list.
            object->StartDistance = -1;
        }
    }
    // These updates read PapX, PapY, FMinElementY and FSectionInnerHeight, which are complete only
    // after the loop has placed the last object.
    UpdateGroundLevelLines();
    UpdateObjectInfoElements();
    UpdateHorScaleElements();
    UpdateLegendElements();
    IQuarvoGraphic* graphic = FindGraphic();
    // Fitting the page comes last because the extents that SECTION_GetPageSizeNeeded hands out are
    // final only now. With no object on the line the page keeps its size.
    if (anyOnLine && graphic && AllowPreparePage() && params->KonfigurePage()) graphic->SECTION_FitPageSize();
}

// Orders the list by station, renumbers it and tells each object whether it is the left, a middle
// or the right one. The distances are recalculated first, so the method does not depend on an
// earlier ArrangeSection.
void TQClass_Section::SortSectionObjects() {
    CalcSectionPointsDistance();
    TQClass_SectionObjects* objects = GetSectionObjects();
    const double factor = GetSectionParams()->CoordFactor();
    std::vector<TQ_Object*> items;
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object) continue;
        object->StartDistance = object->IsOnLine() ? factor * GetObjectStation(*object) : -1;
        items.push_back(object);
    }
    // Objects with equal distance, among them all that are off the line with -1, keep their
    // relative order, so sorting again does not shuffle them.
    std::stable_sort(items.begin(), items.end(), [](const TQ_Object* a, const TQ_Object* b) {
        return static_cast<const TQClass_SectionObject*>(a)->StartDistance <
               static_cast<const TQClass_SectionObject*>(b)->StartDistance;
    });
    // The index is looked up anew for each item because every move shifts others. Slots before i
    // are already final, so an item is taken from i or later and the finished part stays as it is.
    for (size_t i = 0; i < items.size(); ++i) objects->MoveItem(objects->IndexOf(items[i]), int(i));
    objects->SetSortIDsByOrder();
    bool first = true;
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object) continue;
        if (!object->IsOnLine()) {
            object->ObjectHorPosition = TSectionObjectHorPosition::sohp_none;
        } else if (first) {
            object->ObjectHorPosition = TSectionObjectHorPosition::sohp_left;
            first = false;
        } else {
            // Off-line objects stand in front, so the last slot belongs to the right end: off, A,
            // B, C become none, left, middle, right. A single object on the line stays left, since
            // that branch is tested first.
            object->ObjectHorPosition = i == objects->Count() - 1 ? TSectionObjectHorPosition::sohp_right
                                                                  : TSectionObjectHorPosition::sohp_middle;
        }
    }
}

// Returns the object's own elevation plus, if the section names a general data field for it, the
// number in that field: 100.5 with a content of 1.5 gives 102. Whatever cannot be read as an
// addition leaves the elevation as it is.
double TQClass_Section::GetObjectElevation(TQClass_QuarvoObject& AObject) const {
    double elevation = AObject.GENDATA_GetElevation();
    // an empty or unreadable elevation counts as missing, as 9999 does
    if (!std::isfinite(elevation)) return MissingElevation;
    const QString field = GetSectionParams()->CalculateAbsoluteVar();
    // A missing elevation must leave before the addition: 9999 + 1.5 would no longer equal
    // MissingElevation and would be drawn as a real height.
    if (field.isEmpty() || elevation == MissingElevation) return elevation;
    // only a text or number field of the general data adds its content; a text field with a dictionary adds the
    // code's standard text, a code the dictionary does not know adds nothing
    const TQClass_FieldDef* def = AObject.GENDATA_FindField(field);
    if (!def) return elevation;
    QString content = AObject.GENDATA_GetFieldContent(field).trimmed();
    // Just the first letter of the field type decides, in either case.
    const QString type = def->Field_Type().left(1).toUpper();
    if (content.isEmpty() || (type != QLatin1String("C") && type != QLatin1String("N"))) return elevation;
    if (type == QLatin1String("C")) {
        if (IQuarvoDictionary* dictionary = def->DICT_GetDictionary()) {
            IQuarvoDictionaryCode* code = dictionary->FindCodeByCode(content);
            if (!code) return elevation;
            content = code->Norm().trimmed();
        }
    }
    // a text that is no number adds nothing
    double value = 0;
    return TryStrToFloat(content, value) ? elevation + value : elevation;
}

// Works in two passes, since the mean is known only after all objects have been read. Elevations
// of 100, 9999 and 104 give a mean of 102, which the second object then receives. The mean is also
// the return value.
double TQClass_Section::CalcObjectElevations() {
    TQClass_SectionObjects* objects = GetSectionObjects();
    double sum = 0;
    int count = 0;
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object || !object->CanUsedForConstruction()) continue;
        object->Elevation = GetObjectElevation(*object->ObjectFrame->GetDATA_FirstObject()->LoadedObject);
        if (object->Elevation != MissingElevation) {
            sum += object->Elevation;
            ++count;
        }
    }
    // With no known elevation at all every object is put at 0, which also avoids dividing by zero.
    const double mean = count > 0 ? sum / count : 0;
    for (int i = 0; i < objects->Count(); ++i)
        if (TQClass_SectionObject* object = objects->Object(i);
            object && object->CanUsedForConstruction() && object->Elevation == MissingElevation)
            object->Elevation = mean;
    return mean;
}

// Finds the highest top (MaxElevation), the lowest top (LowElevation) and the lowest bottom
// (MinElevation) over all elements. An object at 100 with depths 0 to 12 and one at 95 with depths
// 2 to 6 give 100, 93 and 88. Object elevations must be set before, as missing ones would
// otherwise enter as 9999. If no element reports a range, the start values remain.
void TQClass_Section::CalcElevationRange() {
    MaxElevation = -1e27;
    MinElevation = 1e27;
    LowElevation = 1e27;
    TQClass_SectionObjects* objects = GetSectionObjects();
    const quint32 scale = GetSectionParams()->GetScaleParams()->Scale();
    for (int i = 0; i < objects->Count(); ++i) {
        TQClass_SectionObject* object = objects->Object(i);
        if (!object || !object->CanUsedForConstruction()) continue;
        TQClass_SObjectFrame* frame = object->ObjectFrame;
        TQClass_ScaleParams* frameScale = frame->INFO_GetScaleParams();
        // Each frame takes the section's vertical scale, so that a metre of depth has one length
        // across all objects.
        frameScale->SetScale(scale);
        object->MaxYWide = 0;
        // the start depth is the smallest top depth the elements report (0 when none does, never negative)
        bool reported = false;
        double begT = 0;
        for (TQ_Object* item : *frame->GroupObjects()) {
            auto* element = dynamic_cast<TQClass_GraphicElementar*>(item);
            double top = 0, bottom = 0;
            if (!element || !ElementDepthRange(*element, *frameScale, top, bottom)) continue;
            begT = reported ? std::min(begT, top) : top;
            reported = true;
            // The longest single range counts: elements from 0 to 5 and from 3 to 10 give 7.
            // PlaceSectionObject turns this into the height of the object on the page.
            object->MaxYWide = std::max(object->MaxYWide, bottom - top);
            MaxElevation = std::max(MaxElevation, object->Elevation - top);
            LowElevation = std::min(LowElevation, object->Elevation - top);
            MinElevation = std::min(MinElevation, object->Elevation - bottom);
        }
        // An object whose elements report no depths still gets one metre, so that it has a height
        // to draw in.
        if (!reported) object->MaxYWide = 1;
        object->BegT = std::max(0.0, reported ? begT : 0.0);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// One object

void TQClass_Section::PlaceSectionObject(TQClass_SectionObject& AObject) {
    // Runs in two passes over the object's scene elements. The first gives each a provisional
    // position and size, then the frame calculates its canvas, and the second corrects what
    // depends on the resulting sizes and gathers the extents of the section. StartDistance,
    // Elevation, BegT, MaxYWide and MaxElevation must be up to date.
    IQuarvoGraphic* graphic = FindGraphic();
    if (!AObject.CanUsedForConstruction() || !graphic || !graphic->GetGraphicPage()) return;
    TQClass_SectionParams* params = GetSectionParams();
    TQClass_SObjectFrame* frame = AObject.ObjectFrame;
    const double vertical = params->GetScaleParams()->Scale();
    // The height differences between objects may have a scale of their own. It affects where a
    // column starts, while the length of the column keeps the vertical scale.
    const double topScale = params->UseGroundLevelScale() ? double(params->GroundLevelScale()) : vertical;
    // a scale of 0 (or one that is not a number) places nothing: the objects keep their last positions
    const auto usable = [](double AScale) { return std::isfinite(AScale) && AScale > 0; };
    if (!usable(vertical) || !usable(topScale) || !usable(params->HorizontalScale())) return;
    frame->INFO_GetScaleParams()->SetScale(quint32(vertical));
    frame->CALC_CheckScaleField();

    // A station of 250 m at 1:5000 gives 500 units, to which the left position of the section is
    // added.
    AObject.PapX = PageUnits(AObject.StartDistance, params->HorizontalScale()) + params->XPosition();
    // Page positions grow downwards, so the top is measured from the highest elevation: with a
    // maximum of 100, an object at 95 that starts at depth 2 lies 7 m lower, which is 700 units at
    // 1:100.
    AObject.PapY = PageUnits(MaxElevation - AObject.Elevation + AObject.BegT, topScale) + params->YPosition();
    // Ten metres at 1:100 give 1000 + 50 = 1050 units.
    AObject.PapYWide = PageUnits(AObject.MaxYWide, vertical) + 50;
    frame->SetElementPosition(0, 0, graphic->GetPageSizeX(), 2 * graphic->GetPageSizeY());

    // Carries an element from the first pass to the second, which works out the vertical position
    // again and needs the object's own shift for it.
    struct TPlaced {
        TQClass_SectionScene* Scene;
        TQClass_GraphicElementar* Element;
        int Dy;
    };
    std::vector<TPlaced> placed;
    TQClass_SectionScenes* scenes = GetSectionScenes();
    for (int i = 0; i < scenes->Count(); ++i) {
        TQClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || AObject.GetSceneIDs()->IndexOfID(scene->ID()) < 0) continue;
        TQClass_GraphicElementar* element = FindSceneElement(*frame, *scene);
        // Rulers and ground-level lines span several objects and get their geometry from
        // UpdateObjectInfoElements and UpdateGroundLevelLines, so they are not placed at a single
        // object.
        if (!element || dynamic_cast<TQClass_DrawSectionObjectInfo*>(element) ||
            dynamic_cast<TQClass_DrawPolyLine*>(element))
            continue;
        const TQL_OType kind = scene->SceneObjectType();
        const int w = SceneWide(*element, scene->UserWide());
        // The element's own width is kept in the scene next to the width the user chose, which may
        // differ from it.
        scene->DefaultUserWide = SceneWide(*element, -1);
        const int h = 2 * AObject.PapYWide;
        int dx = 0, dy = 0;
        if (const TQClass_SectionObjectScenePosition* position = AObject.GetScenePositions()->FindPosition(scene->ID()))
            dx = position->X(), dy = position->Y();
        const int x = AObject.PapX + scene->OffsetX() + dx;
        // The vertical shift stored for an object applies to these kinds alone. Columns and depth
        // scales ignore it, because a shifted one would no longer show its depths at the right
        // elevation. The horizontal shift applies to all kinds.
        const bool shifted = kind == TQL_OType::QLOT_DrawVarText || kind == TQL_OType::QLOT_DrawSymbol ||
                             kind == TQL_OType::QLOT_DrawQDChart || kind == TQL_OType::QLOT_DrawReport ||
                             kind == TQL_OType::QLOT_DrawSectionObjectInfo;
        const int y = AObject.PapY + scene->OffsetY() + (shifted ? dy : 0);
        if (auto* log = dynamic_cast<TQClass_DrawLog*>(element)) {
            // Moves the log left so that the middle of its TRCBSWide strip, which begins at
            // BasePX, falls on the object's position: with BasePX 100 and a strip of 60 the shift
            // is 130. A table has no such axis and starts at x.
            const int d = log->LogParams()->LogGraphic()->DrawType() == TLogDrawType::dlogdt_table
                              ? 0
                              : log->GetBasic()->BasePX() + log->TRCBSWide / 2;
            log->SetElementPosition(x - d, y, w, h);
        } else if (auto* text = dynamic_cast<TQClass_DrawVarText*>(element)) {
            // Only RTF text is given a width; other text starts with 0 by 0, and its size is read
            // after the canvas has been calculated.
            text->SetElementPosition(x, y, text->GetTextParams()->AsRTF() ? w : 0, 0);
        } else if (dynamic_cast<TQClass_DrawDataSequence*>(element) || dynamic_cast<TQClass_DrawWell*>(element)) {
            element->SetElementPosition(x - element->GetBasic()->BasePX(), y, w, h);
        } else if (auto* depthScale = dynamic_cast<TQClass_DrawDepthScale*>(element)) {
            if (auto* settings = dynamic_cast<TQClass_DepthScale*>(scene->SceneObject());
                settings && settings->Axis()->CrossSectionHeight()) {
                // The axis settings of the scene are fitted to the elevation range of the section,
                // then copied to this element, so that the depth scales of all objects show the
                // same range. An absolute cut takes effect here through MinElevation.
                settings->Axis()->CheckCrossSectionHeight(MinElevation, MaxElevation);
                depthScale->DrawParam()->Axis()->SetRangeFrom(settings->Axis()->RangeFrom());
                depthScale->DrawParam()->Axis()->SetRangeTo(settings->Axis()->RangeTo());
            }
            element->SetElementPosition(x, y, w, h);
        } else if (kind == TQL_OType::QLOT_DrawQDChart || kind == TQL_OType::QLOT_DrawSymbol) {
            // Charts and symbols have no depth range that would give them a size, so they use the
            // one set by the user.
            element->SetElementPosition(x, y, scene->UserWide(), scene->UserHeight());
        } else {
            element->SetElementPosition(x, y, w, h);
        }
        placed.push_back({scene, element, dy});
    }
    // This has to happen between the two passes: the second one reads XWide, YWide and BasePY to
    // correct the positions.
    if (frame->GroupObjects()->Count() > 0) {
        frame->CalcDrawCanvas();
        frame->EDIT_FrameExplose(false);
    }
    for (const TPlaced& p : placed) {
        TQClass_GraphicElementar* element = p.Element;
        TQClass_GraphicBasic* basic = element->GetBasic();
        const TQL_OType kind = p.Scene->SceneObjectType();
        if (auto* text = dynamic_cast<TQClass_DrawVarText*>(element)) {
            const TQClass_Font* font = text->GetFont();
            const quint16 align = font ? font->TextAlign() : 0;
            const bool vertical = font && font->IstSenkrecht();
            // Centred is two bits together and shares one of them with right alignment, so it must
            // be tested first: 6 is centred, 2 is right. Bit 8 is independent of both and anchors
            // the text at the bottom.
            const bool centred = (align & 6) == 6;
            const bool right = !centred && (align & 2) != 0;
            const bool atBottom = (align & 8) != 0;
            // Turned text is lifted by its own height so that it ends at the anchor instead of
            // starting there; vertical text also moves left by half or all of its width, depending
            // on its alignment. Text without an angle and without bottom alignment stays where the
            // first pass put it.
            if (!atBottom && font && font->FontAngle() != 0) {
                basic->SetYPos(AObject.PapY + p.Scene->OffsetY() + p.Dy - basic->YWide());
                if (vertical)
                    basic->SetXPos(basic->XPos() - (centred ? basic->XWide() / 2 : right ? basic->XWide() : 0));
                element->SetExtention();
            } else if (atBottom) {
                // Bottom-aligned text is anchored at the lower end of the column, PapYWide further
                // down, and vertical text moves to the right here instead of to the left.
                basic->SetYPos(AObject.PapY + p.Scene->OffsetY() + p.Dy + AObject.PapYWide);
                if (vertical)
                    basic->SetXPos(basic->XPos() + (centred ? basic->XWide() / 2 : right ? basic->XWide() : 0));
                element->SetExtention();
            }
        } else if (IsColumn(element)) {
            // Puts the depth origin of the column, not its upper edge, on the object's elevation:
            // with an anchor at 700 and a BasePY of 150 the element starts at 550, and whatever
            // lies above the origin extends upwards.
            basic->SetYPos(AObject.PapY + p.Scene->OffsetY() - basic->BasePY());
            element->SetExtention();
        }
        // Elements that are not kept in the section break-off may stick out: they do not enlarge
        // the page size or the inner height.
        if (element->KeepInSectionBreakOff()) {
            SchnittLCMM = std::max(SchnittLCMM, basic->XRight());
            // By default an element reaches as far down as the column of the object. The height
            // given in the first pass is twice that and would make the section too long.
            int b = basic->YPos() + AObject.PapYWide;
            bool inner = true;
            if (kind == TQL_OType::QLOT_DrawVarText || kind == TQL_OType::QLOT_DrawQDChart) {
                b = basic->YBottom();
            } else if (kind == TQL_OType::QLOT_DrawReport && SectionReportPictureEnd) {
                // a report is as long as its picture on its page, not as the column
                b = SectionReportPictureEnd(*element);
            } else if (kind == TQL_OType::QLOT_DrawSectionHorScale || kind == TQL_OType::QLOT_DrawGraphicLegend ||
                       kind == TQL_OType::QLOT_DrawSectionObjectInfo) {
                // Scales and legends count for the page but not for the inner height, because that
                // height is where they are placed when they stand at the bottom. Counting them
                // would let them push themselves down.
                inner = false;
            }
            SchnittHCMM = std::max(SchnittHCMM, b);
            if (inner) FSectionInnerHeight = std::max(FSectionInnerHeight, b);
        }
        FMinElementX = std::min(FMinElementX, basic->XPos());
        FMaxElementX = std::max(FMaxElementX, basic->XRight());
        // Elements at the top of the section are placed relative to FMinElementY, so scales and
        // legends are left out of the vertical extent. The horizontal extent above includes every
        // placed element.
        if (IsColumn(element) || kind == TQL_OType::QLOT_DrawVarText || kind == TQL_OType::QLOT_DrawSymbol ||
            kind == TQL_OType::QLOT_DrawQDChart || kind == TQL_OType::QLOT_DrawReport) {
            FMinElementY = std::min(FMinElementY, basic->YPos());
            FMaxElementY = std::max(FMaxElementY, basic->YBottom());
        }
    }
    // This object may have widened the span or deepened the inner height, and the legends depend
    // on both.
    UpdateLegendElements();
}

// ---------------------------------------------------------------------------------------------------------------
// Elements that span the section

TQClass_GraphicElementar* TQClass_Section::FindSharedSceneElement(const TQClass_SectionScene& AScene) const {
    // An element that spans the section lives in the frame of one object. The search runs from the
    // end of the list, so the last usable object that has it wins; the result is null when none
    // does.
    const TQClass_SectionObjects* objects = GetSectionObjects();
    for (int i = objects->Count() - 1; i >= 0; --i)
        if (const TQClass_SectionObject* object = objects->Object(i); object && object->CanUsedForConstruction())
            if (TQClass_GraphicElementar* element = FindSceneElement(*object->ObjectFrame, AScene)) return element;
    return nullptr;
}

namespace {

// The PapX of the first and of the last object on the line; a span of 10 when they are the same.
void SectionSpan(const TQClass_SectionObjects& AObjects, int& AStart, int& AEnd) {
    AObjects.GetObjectsStartEnd(AStart, AEnd);
    // The span gives elements their left and right edges; with one object both would fall on the
    // same position.
    if (AStart == AEnd) AEnd = AStart + 10;
}

// Runs AUpdate for the shared element of every visible scene of the kind, with the old area marked for repainting
// and the drawing recalculated afterwards.
template <class F>
void ForSharedElements(const TQClass_Section& ASection, IQuarvoGraphic* AGraphic, TQL_OType AKind, F AUpdate) {
    const TQClass_SectionScenes* scenes = ASection.GetSectionScenes();
    for (int i = 0; i < scenes->Count(); ++i) {
        TQClass_SectionScene* scene = scenes->Scene(i);
        if (!scene || !scene->SceneVisible() || scene->SceneObjectType() != AKind) continue;
        TQClass_GraphicElementar* element = ASection.FindSharedSceneElement(*scene);
        if (!element) continue;
        // The old rectangle has to be noted before AUpdate moves the element, or its former place
        // would not be repainted.
        if (AGraphic) AGraphic->AddRectToUpdOld(element->ScreenRefreshRectangle);
        AUpdate(*scene, *element);
        element->CalcDrawCanvas();
    }
}

} // namespace

void TQClass_Section::UpdateGroundLevelLines() {
    const TQClass_SectionObjects* objects = GetSectionObjects();
    ForSharedElements(*this, FindGraphic(), TQL_OType::QLOT_DrawPolyLine,
                      [objects](TQClass_SectionScene&, TQClass_GraphicElementar& AElement) {
                          auto* polyline = dynamic_cast<TQClass_DrawPolyLine*>(&AElement);
                          if (!polyline) return;
                          TQClass_PolyPoints* points = polyline->PolyPoints();
                          // The line is rebuilt from nothing on each call; otherwise the points of
                          // earlier arrangements would stay in it. The points follow the list, so
                          // the line runs from left to right when the list is sorted by station.
                          points->FreeAll();
                          for (int i = 0; i < objects->Count(); ++i)
                              if (const TQClass_SectionObject* object = objects->Object(i);
                                  object && object->CanUsedForConstruction())
                                  points->AddSimplePoint(object->PapX, object->PapY, false);
                          polyline->SetExtention();
                      });
}

void TQClass_Section::UpdateObjectInfoElements() {
    TQClass_SectionObjects* objects = GetSectionObjects();
    int xs = 0, xe = 0;
    SectionSpan(*objects, xs, xe);
    IQuarvoGraphic* graphic = FindGraphic();
    const QString unitSystem = graphic ? graphic->GetUnitSystemName() : QString();
    ForSharedElements(
        *this, graphic, TQL_OType::QLOT_DrawSectionObjectInfo,
        [&](TQClass_SectionScene& AScene, TQClass_GraphicElementar& AElement) {
            auto* ruler = dynamic_cast<TQClass_DrawSectionObjectInfo*>(&AElement);
            if (!ruler) return;
            TQClass_SectionObjectInfo* info = ruler->GetSectionObjectInfo();
            const TQClass_SectionObjectInfoOptions* options = info->SectionObjectInfoOptions();
            TQClass_SectionObjectTexts* texts = info->SectionObjectTexts();
            // One text per usable object is added below, so those of the last update must go
            // first.
            texts->FreeAll();
            TQClass_GraphicBasic* basic = ruler->GetBasic();
            basic->SetXPos(xs + options->TextLineStartOffsetX());
            basic->SetXRight(xe + options->TextLineEndOffsetX());
            // At the bottom the ruler starts below the inner height. At the top its lower edge is
            // aligned instead: with a smallest Y of 400, an offset of -20 and a height of 100 it
            // starts at 280.
            basic->SetYPos(AScene.SectionSceneYPosition() == TSectionSceneYPosition::ssyp_bottom
                               ? FSectionInnerHeight + AScene.OffsetY()
                               : FMinElementY + AScene.OffsetY() - AScene.UserHeight());
            basic->SetYWide(AScene.UserHeight());
            for (int i = 0; i < objects->Count(); ++i) {
                TQClass_SectionObject* object = objects->Object(i);
                if (!object || !object->CanUsedForConstruction()) continue;
                QString text;
                TQClass_LoadedQuarvoObject* loaded = object->ObjectFrame->GetDATA_FirstObject();
                // An object without loaded data still gets an entry with an empty text, so its
                // position on the ruler is kept.
                if (loaded && loaded->LoadedObject) {
                    const TQClass_SectionObject* next = objects->FindNextObjectInSection(i);
                    TLTO_CalculatedLocTypeVars vars;
                    const auto add = [&vars](int AID, const QString& AValue) {
                        auto var = std::make_unique<TLTO_CalculatedLocTypeVar>();
                        var->ID = AID;
                        var->Value = AValue;
                        vars.Add(std::move(var));
                    };
                    // The text macro can refer to three values calculated here: 74 is the
                    // difference in station to the next object, 78 the result of
                    // CalcDistanceBetween and 80 the projection distance. The last object has no
                    // successor and gets empty strings for the first two, and an object that is
                    // not projected gets one for the third.
                    add(74, next ? FloatToStrGeneralLocal(next->StartDistance - object->StartDistance) : QString());
                    add(78, next ? FloatToStrGeneralLocal(object->CalcDistanceBetween(*next)) : QString());
                    add(80, object->PositionType() == TSectionPositionType::spt_projection
                                ? FloatToStrGeneralLocal(object->ProjectionDistance())
                                : QString());
                    int valueKind = 0;
                    text = loaded->LoadedObject->TRANSLATE_GeneralData(options->TextMacro(), options->TranslateTRC(),
                                                                       unitSystem, &vars, valueKind, QString(), {});
                }
                texts->AddText(object->PapX, text);
            }
        });
}

void TQClass_Section::UpdateHorScaleElements() {
    int xs = 0, xe = 0;
    SectionSpan(*GetSectionObjects(), xs, xe);
    const QString unit = GetSectionUnitSymbol();
    const TQClass_SectionParams* params = GetSectionParams();
    ForSharedElements(*this, FindGraphic(), TQL_OType::QLOT_DrawSectionHorScale,
                      [&](TQClass_SectionScene& AScene, TQClass_GraphicElementar& AElement) {
                          auto* bar = dynamic_cast<TQClass_DrawSectionHorScale*>(&AElement);
                          auto* sceneScale = dynamic_cast<TQClass_SectionHorScale*>(AScene.SceneObject());
                          if (!bar || !sceneScale) return;
                          TQClass_SectionHorScale* scale = bar->GetSectionHorScale();
                          scale->SectionHorScalePosition()->SetSectionHorScale(params->HorizontalScale());
                          // The settings of the scene and the copy in the drawn bar are changed
                          // together so that they do not drift apart. Without a unit from the
                          // coordinate system the mode becomes manual and the present symbol is
                          // left alone.
                          for (TQClass_SectionHorScaleGraphic* g :
                               {sceneScale->SectionHorScaleGraphic(), scale->SectionHorScaleGraphic()}) {
                              g->SetUnitType(unit.isEmpty() ? TSectionHorScaleUnitType::shscalelu_manual
                                                            : TSectionHorScaleUnitType::shscalelu_auto);
                              if (!unit.isEmpty()) g->SetUnitSymbol(unit);
                          }
                          if (!unit.isEmpty()) sceneScale->SectionHorScaleGraphic()->SectionEPSG = params->EPSG();
                          const TQClass_SectionHorScalePosition* position = scale->SectionHorScalePosition();
                          const TQClass_SectionHorScaleGraphic* g = scale->SectionHorScaleGraphic();
                          TQClass_GraphicBasic* basic = bar->GetBasic();
                          // The height follows from the parts of the bar, for example 30 + 20 + 45
                          // = 95, and not from the user height of the scene. The same value is
                          // subtracted when the bar stands at the top.
                          const int height = g->RectangleHeight() + g->TickLength() + 45;
                          basic->SetXPos(xs + position->StartOffsetX());
                          basic->SetXRight(xe + position->EndOffsetX());
                          basic->SetYWide(height);
                          basic->SetYPos(AScene.SectionSceneYPosition() == TSectionSceneYPosition::ssyp_bottom
                                             ? FSectionInnerHeight + AScene.OffsetY()
                                             : FMinElementY + AScene.OffsetY() - height);
                      });
}

// Sets the two sides and the top of each legend and leaves its height alone. It runs after each
// placed object and once more at the end of ArrangeSection, so it must give the same result when
// repeated.
void TQClass_Section::UpdateLegendElements() {
    int xs = 0, xe = 0;
    SectionSpan(*GetSectionObjects(), xs, xe);
    ForSharedElements(*this, FindGraphic(), TQL_OType::QLOT_DrawGraphicLegend,
                      [&](TQClass_SectionScene& AScene, TQClass_GraphicElementar& AElement) {
                          const auto* legend = dynamic_cast<const TQClass_GraphicLegend*>(AScene.SceneObject());
                          if (!legend) return;
                          TQClass_GraphicBasic* basic = AElement.GetBasic();
                          basic->SetXPos(xs + legend->LegendStartOffsetX());
                          basic->SetXRight(xe + legend->LegendEndOffsetX());
                          basic->SetYPos(AScene.SectionSceneYPosition() == TSectionSceneYPosition::ssyp_bottom
                                             ? FSectionInnerHeight + AScene.OffsetY()
                                             : FMinElementY + AScene.OffsetY() - AScene.UserHeight());
                      });
}

bool TQClass_Section::SECTION_GetPageSizeNeeded(int& AWidth, int& AHeight) {
    // nothing placed: nothing to fit
    if (!GetSectionParams()->KonfigurePage() || SchnittLCMM <= 0 || SchnittHCMM <= 0) return false;
    // Both values are the furthest right and bottom edges counted from the page origin, as
    // gathered by PlaceSectionObject, so the space to the left of and above the section is
    // included. On false the arguments are left untouched.
    AWidth = SchnittLCMM;
    AHeight = SchnittHCMM;
    return true;
}

void TQClass_Section::SECTION_PreparePageProjection(TQ_Quarvo& AProjectionParams) {
    const TQClass_SectionParams* params = GetSectionParams();
    // Parameters of another type are left as they are, as is everything when the section is not
    // meant to set up the projection. MaxElevation comes from the last CalcElevationRange.
    if (auto* projection = dynamic_cast<TQClass_ProjectionParams*>(&AProjectionParams);
        projection && params->KonfigureProjection())
        params->PrepareProjectionParams(*projection, MaxElevation);
}

bool TQClass_Section::SECTION_GetScales(double& AHorizontal, quint32& AVertical) {
    AHorizontal = GetSectionParams()->HorizontalScale();
    AVertical = GetSectionParams()->GetScaleParams()->Scale();
    return true;
}

// Ties the paper position of the leftmost object to its station and elevation. Returns 0 on
// success, 1 without elements, page or frame, 2 without elevation information, 3 when the frame
// holds no log and 4 when no section object matches the frame. The parameters are changed only on
// success.
int TQClass_Section::SectionProjectionOK(TQClass_ProjectionParams& AdjustedProjectionParams) {
    IQuarvoGraphic* graphic = FindGraphic();
    TQClass_GraphicObjects* elements = FindGraphicObjects();
    TQClass_GraphicPage* page = graphic ? graphic->GetGraphicPage() : nullptr;
    if (!elements || !page) return 1;
    CalcSectionPointsDistance();
    auto* frame =
        dynamic_cast<TQClass_SObjectFrame*>(elements->ELEMENTS_FindMostLeft({TQL_OType::QLOT_SObjectFrame}, false));
    if (!frame) return 1;
    double elevation = 0;
    int paperStartY = 0;
    if (!frame->DATA_GetElevationInfo(elevation, paperStartY)) return 2;
    TQClass_DrawLog* log = nullptr;
    // The assignment in the condition is intended: log ends as the first log of the frame, or as
    // null when the last cast fails.
    for (TQ_Object* item : *frame->GroupObjects())
        if ((log = dynamic_cast<TQClass_DrawLog*>(item))) break;
    if (!log) return 3;
    log->SetPosPoint(1, 0, 0, 0);
    const TQClass_SObjectFrameParams* frameParams = frame->FrameParams();
    const QString project =
        frameParams && frameParams->ProjectParams() ? frameParams->ProjectParams()->PrjID() : QString();
    const TQClass_SectionObjects* objects = GetSectionObjects();
    const TQClass_SectionObject* shown = nullptr;
    // The frame is matched by project and location together, since the frame found on the page
    // does not lead back to its section object.
    for (int i = 0; i < objects->Count() && !shown; ++i)
        if (const TQClass_SectionObject* object = objects->Object(i); object && frameParams &&
                                                                      object->ProjectID() == project &&
                                                                      object->LocationID() == frameParams->LocationID())
            shown = object;
    if (!shown) return 4;
    const TQClass_SectionParams* params = GetSectionParams();
    params->PrepareProjectionParams(AdjustedProjectionParams, 0);
    // The same conversion as in PageUnits, from the page's own origin: 250 m at 1:5000 is 500
    // units to its right.
    AdjustedProjectionParams.SetPaperPosX(
        qint32(DelphiRound(shown->StartDistance / (params->HorizontalScale() / 10000))) + page->ObjPosPoint.ObjPointX1);
    AdjustedProjectionParams.SetPaperPosY(page->ObjPosPoint.ObjPointY1);
    // The elevation is passed on times 100, so 87.5 becomes 8750. It replaces the height for which
    // PrepareProjectionParams was given 0.
    AdjustedProjectionParams.SetWorldPosY(elevation * 100);
    return 0;
}

// An empty result means that the section has no unit of its own; UpdateHorScaleElements then
// leaves the choice of the symbol to the user.
QString TQClass_Section::GetSectionUnitSymbol() const {
    const TQClass_SectionParams* params = GetSectionParams();
    if (params->CoordinateHandlingMode() != TCoordinateHandlingMode::chm_UseEPSG || params->EPSG() == 0) return {};
    return GetCoordinateSystemUnitSymbol(params->EPSG());
}

} // namespace quarvo
