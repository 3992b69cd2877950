/*
 * Fills the sections, site plans and object frames of a current document from their older records.
 * The two master functions fetch the section or site plan held by a layout and refuse the file if
 * that part is missing while the older record has content. From there the work goes down to
 * objects, projects, parameters and scenes, with small functions mapping stored scene numbers to
 * current kinds. In a section the scenes must be built before the objects, since the objects refer
 * to scenes by number. Scale and project parameters are converted by functions shared between
 * these records.
 */
#include "document/legacy/OlderSectionsFrames.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyGraphicElements.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/legacy/OlderElementSettings.h"
#include "document/legacy/OlderValueConversions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_TextOut.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"

namespace quarvo {

// Sets every scale value, including those that TQLPG_ScaleP does not supply, so nothing from an
// earlier state remains. The field name and the user break get neutral values here; a caller that
// has real ones must set them after this call, as ConvertOlderFrameParams does.
void ConvertOlderScaleParams(const TQLPG_ScaleP& AOlder, TQClass_ScaleParams* AScale) {
    if (!AScale) return;
    AScale->SetScale(AOlder.BSVerScale);
    AScale->SetAutoScale(AOlder.BSAutoScale);
    AScale->SetFitToPage(AOlder.BSPageScale);
    AScale->SetScaleField(QString());
    AScale->SetRangeFrom(AOlder.BSDrawVon);
    AScale->SetRangeTo(AOlder.BSDrawBis);
    AScale->SetAutoRange(AOlder.BSDrawAuto);
    AScale->SetUserBreak(false);
    AScale->SetUserBreakBy(0);
    AScale->SetPVBoolean(10, false);
}

void ConvertOlderProjectParams(const TPJO_BasicPrjParam& AOlder, TQClass_ProjectParams* AProject) {
    // Null is accepted because ConvertOlderProjectList passes in the result of
    // AddClassToCollection without testing it.
    if (!AProject) return;
    AProject->ClearProperties();
    AProject->SetPrjID(AOlder.PrjId);
    AProject->SetPrjName(AOlder.PrjName);
    AProject->SetPrjAlias(AOlder.PrjAlias);
    AProject->SetPrjOptions(quint32(AOlder.PrjOpt));
    AProject->SetPrjAuthor(AOlder.PrjAutor);
    AProject->SetPrjCreateDate(AOlder.PrjDate);
    AProject->SetPrjDatabaseName(AOlder.DBIdent);
    // The extra text lines exist in the derived class TPJO_PrjID alone. A plain TPJO_BasicPrjParam
    // gets the basic values and no lines.
    const auto* withInfo = dynamic_cast<const TPJO_PrjID*>(&AOlder);
    if (withInfo && withInfo->ExtPrjInfo && AProject->EnhancedProjectParams())
        for (int i = 0; i < withInfo->ExtPrjInfo->Count(); ++i)
            AProject->EnhancedProjectParams()->AddString(withInfo->ExtPrjInfo->Strings(i));
}

// Appends one project for each older entry and does not empty the list first. A null older list
// leaves the target as it is.
void ConvertOlderProjectList(const TColl* AOlder, TQClass_ProjectList* ATarget) {
    if (!AOlder || !ATarget) return;
    for (TSObject* item : AOlder->Items())
        if (const auto* older = dynamic_cast<const TPJO_BasicPrjParam*>(item))
            ConvertOlderProjectParams(*older, ATarget->AddClassToCollection<TQClass_ProjectParams>());
}

void ConvertOlderFrameParams(const TQLO_Profil& AOlder, TQClass_SObjectFrame& AFrame) {
    const TQLPG_ProfilDP& older = AOlder.PGParams;
    TQClass_SObjectFrameParams* params = AFrame.FrameParams();
    if (!params) return;
    // The stored byte is limited to the values 0, 1 and 2 before it is cast to the enumeration. A
    // stored 7, for example, becomes 0 and the frame gets no site object below.
    const quint8 join = older.JoinTyp == 1 || older.JoinTyp == 2 ? older.JoinTyp : quint8(0);
    params->SetConnectionType(TQL_SFrameConType(join));
    if (older.ThePrjID) ConvertOlderProjectParams(*older.ThePrjID, params->ProjectParams());
    params->SetLocationID(older.ActLocID);
    params->SetINVID(older.ActINVID);
    if (TQClass_ScaleParams* scale = params->ScaleParams()) {
        // The shared conversion resets the scale field and the user break, so the frame's own
        // values follow it. In the reverse order they would be overwritten with an empty text,
        // false and 0.
        ConvertOlderScaleParams(older.ScaleP, scale);
        scale->SetScaleField(older.ScaleVon);
        scale->SetUserBreak(older.UserBreak);
        scale->SetUserBreakBy(older.UserBreakD);
    }
    // a data connection keeps the older site object as the frame's embedded object
    const auto* site = dynamic_cast<const TSVO_LOCOBJ*>(AOlder.TheSV.get());
    // The site object is embedded for connection type 1 only. Other frames are finished at this
    // point, with their parameters already set.
    if (join != 1 || !site || !AFrame.FrameProperties()) return;
    auto object = TQClass_QuarvoObject::Empty_Create();
    TQClass_QuarvoObject::AssignOlderGenerationObject(*site, *object, false);
    // The frame stores its object as bytes, so the converted object is written to a stream in
    // memory and the bytes are handed over. The stream has to be open before the save.
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    object->SaveQuarvoClassToStream(stream);
    AFrame.FrameProperties()->SetBorholeData(stream.Bytes());
    // Must follow SetBorholeData, because it builds the frame's working copy from the bytes stored
    // there.
    AFrame.DATA_LoadStoredObjectCopy();
}

// Translates the scene number of an older section into the current kind. Numbers without a case,
// such as 35 or 38, give no value, and ConvertOlderSectionScenes then leaves the scene out.
std::optional<TQL_OType> OlderSectionSceneKind(quint8 AOlderKind) {
    switch (AOlderKind) {
    case 29:
        return TQL_OType::QLOT_DrawLog;
    case 30:
        return TQL_OType::QLOT_DrawWell;
    case 31:
        return TQL_OType::QLOT_DrawDepthScale;
    case 32:
        return TQL_OType::QLOT_DrawGWater;
    case 33:
        return TQL_OType::QLOT_DrawSamples;
    case 34:
        return TQL_OType::QLOT_DrawVarText;
    case 36:
        return TQL_OType::QLOT_DrawDataSequence;
    case 40:
        return TQL_OType::QLOT_DrawSymbolLog;
    default:
        return std::nullopt;
    }
}

// Site plans read the stored number in another way than sections: 34 means a text here but a
// variable text in OlderSectionSceneKind. Other numbers are taken as TQL_OType values unchanged,
// and a kind that the scene switch does not handle gets no settings from the older scene.
TQL_OType OlderSitePlanSceneKind(quint8 AOlderKind) {
    return AOlderKind == 34 ? TQL_OType::QLOT_DrawText : TQL_OType(AOlderKind);
}

// The older object marks its scenes by position in an array, the current one lists their numbers,
// which start at 1. Flags of 1, 0, 1 therefore give the numbers 1 and 3.
std::vector<quint8> OlderSectionSceneIds(const TQLO_PSBrg& AOlder) {
    std::vector<quint8> ids;
    for (size_t i = 0; i < AOlder.ScUse.size(); ++i)
        if (AOlder.ScUse[i] != 0) ids.push_back(quint8(i + 1));
    return ids;
}

namespace {

// Treats a missing list like an empty one, so the master functions can test for content without
// separate null checks.
bool HasItems(const TColl* AList) {
    return AList && AList->Count() > 0;
}

bool HasScenes(const TQLO_Scenen* AScenes) {
    return AScenes && HasItems(AScenes->SceneList.get());
}

} // namespace

void ConvertOlderSectionScenes(const TQLO_SScenen& AOlder, TQClass_SectionScenes& ATarget) {
    // Without an older list the present scenes stay; the target is emptied only once there is
    // something to replace them.
    if (!AOlder.SceneList) return;
    ATarget.FreeAll();
    for (TSObject* item : AOlder.SceneList->Items()) {
        const auto* older = dynamic_cast<const TQLO_SScene*>(item);
        // An item of another class and an unknown scene number both end as an empty optional, so
        // one test below skips either of them.
        const std::optional<TQL_OType> kind = older ? OlderSectionSceneKind(older->ScType) : std::nullopt;
        if (!kind) continue;
        // the scene of the kind as the list makes it: its identifier and the prepared settings of the kind
        TQClass_SectionScene* scene = ATarget.AddScene(older->ScName, *kind, TSectionSceneObjectsType::ssot_user);
        if (!scene) continue;
        scene->SetPVInt16(4, older->UsrWide);
        scene->SetPVInt16(5, older->OffX);
        scene->SetPVInt16(6, older->OffY);
        // Runs after AddScene has prepared the settings for this kind, so the older values replace
        // those defaults. It gets the same kind that created the scene, which keeps the settings
        // and the scene object matched.
        ConvertOlderSectionSceneObject(*older, *kind, scene->SceneObject());
    }
}

namespace {

void ConvertSectionObject(const TQLO_PSBrg& AOlder, TQClass_SectionObject& AObject) {
    AObject.SetProjectID(AOlder.PrjID);
    AObject.SetLocationID(AOlder.LocID);
    AObject.SetShortName(AOlder.ShortName);
    AObject.SetLongName(AOlder.LongName);
    AObject.SetXCoord(AOlder.XCoord);
    AObject.SetYCoord(AOlder.YCoord);
    AObject.SetZCoordB(AOlder.ZBeg);
    AObject.SetZCoordE(AOlder.ZEnd);
    AObject.SetXCalcCoord(AOlder.XCoordKorr);
    AObject.SetYCalcCoord(AOlder.YCoordKorr);
    AObject.SetXIntersectCoord(AOlder.VIXCoord);
    AObject.SetYIntersectCoord(AOlder.VIYCoord);
    AObject.SetLineSection(AOlder.Abschnitt);
    // Only 1 and 2 are accepted as stored position types. A stored 5, for example, becomes
    // spt_none instead of an enumeration value that does not exist.
    AObject.SetPositionType(AOlder.PosArt == 1 || AOlder.PosArt == 2 ? TSectionPositionType(AOlder.PosArt)
                                                                     : TSectionPositionType::spt_none);
    if (TQClass_IDList* ids = AObject.GetSceneIDs()) {
        // Cleared so that the object belongs just to the scenes its older record marks, and not to
        // any it was given on creation.
        ids->Clear();
        for (quint8 id : OlderSectionSceneIds(AOlder)) ids->AddID(id);
    }
}

void ConvertSectionParams(const TQLO_Schnitt& AOlder, TQClass_SectionParams& AParams) {
    ConvertOlderScaleParams(AOlder.ScaleP, AParams.GetScaleParams());
    AParams.SetHorizontalScale(AOlder.HorScale);
    AParams.SetMeridian(AOlder.Meridian);
    AParams.SetXPosition(AOlder.PosX);
    AParams.SetYPosition(AOlder.PosY);
    AParams.SetCutAbsolute(AOlder.CutNN);
    AParams.SetCutAbsoluteValue(AOlder.CutNNValue);
    AParams.SetCalculateAbsoluteVar(AOlder.CalcNNVar);
    AParams.SetSouthernHemisphere(AOlder.Sueden);
    AParams.SetKonfigurePage(AOlder.KonfPage);
    AParams.SetKonfigureProjection(AOlder.KonfPrj);
    AParams.SetKonfigureLayers(AOlder.KonfLay);
}

} // namespace

// Expects a target whose scenes, objects, projects, parameters and points all exist, as their
// pointers are used without a test. Parts missing from the older section are passed over, except
// the parameters, which are always copied.
void ConvertOlderSection(const TQLO_Schnitt& AOlder, TQClass_Section& ATarget) {
    // the scenes first: a scene added later would join every object, beside the scenes the older object names
    if (AOlder.Scenen) ConvertOlderSectionScenes(*AOlder.Scenen, *ATarget.GetSectionScenes());
    if (AOlder.BrgList) {
        TQClass_SectionObjects& objects = *ATarget.GetSectionObjects();
        objects.FreeAll();
        for (TSObject* item : AOlder.BrgList->Items())
            if (const auto* older = dynamic_cast<const TQLO_PSBrg*>(item))
                if (TQClass_SectionObject* object = objects.AddObject()) ConvertSectionObject(*older, *object);
    }
    ConvertOlderProjectList(AOlder.PrjList.get(), ATarget.GetProjectList());
    ConvertSectionParams(AOlder, *ATarget.GetSectionParams());
    if (AOlder.SchnittL)
        for (TSObject* item : AOlder.SchnittL->Items())
            if (const auto* point = dynamic_cast<const TQLO_SLinePoint*>(item))
                ATarget.GetSectionPoints()->AddPoint(point->RX, point->RY, 0, 0, point->PrjID, point->LocID);
}

void ConvertOlderMasterSection(const TQLO_Schnitt* AOlder, TQClass_Graphic& ATarget) {
    if (!AOlder) return;
    // Slot 8 of the graphic holds the section. A null entry or one of another class makes the cast
    // fail and leads to the content check below.
    if (auto* section = dynamic_cast<TQClass_Section*>(ATarget.GetObject(8)))
        return ConvertOlderSection(*AOlder, *section);
    // without the section class the content would be lost
    if (HasItems(AOlder->BrgList.get()) || HasItems(AOlder->PrjList.get()) || HasItems(AOlder->SchnittL.get()) ||
        HasScenes(AOlder->Scenen.get()))
        throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
}

// Borders, grid and grid text are converted independently, so a part that the target lacks does
// not stop the others.
void ConvertOlderSitePlanFrame(const TQLP_LPRahmDef& AOlder, TQClass_SitePlanFrame& ATarget) {
    if (TQClass_SitePlanBorders* borders = ATarget.Borders()) {
        // the older flags stand top, bottom, left, right
        borders->SetDrawLeftBorder(AOlder.RahmDraw[2] != 0);
        borders->SetDrawRightBorder(AOlder.RahmDraw[3] != 0);
        borders->SetDrawTopBorder(AOlder.RahmDraw[0] != 0);
        borders->SetDrawBottomBorder(AOlder.RahmDraw[1] != 0);
        ConvertOlderLine(AOlder.RahmLineP, borders->BorderLine());
    }
    if (TQClass_SitePlanGrid* grid = ATarget.Grid()) {
        grid->SetDrawHorizontalGrid(AOlder.GittDraw[0] != 0);
        grid->SetDrawVerticalGrid(AOlder.GittDraw[1] != 0);
        grid->SetGridStep(AOlder.GittStep);
        ConvertOlderLine(AOlder.GittLineP, grid->GridLine());
    }
    if (TQClass_SitePlanGridText* text = ATarget.GridText()) {
        // One older flag serves two sides: the first switches left and right together, the second
        // top and bottom. Flags of 1 and 0 give text at the left and right edges only.
        text->SetLeftGridText(AOlder.TextDraw[0] != 0);
        text->SetRightGridText(AOlder.TextDraw[0] != 0);
        text->SetTopGridText(AOlder.TextDraw[1] != 0);
        text->SetBottomGridText(AOlder.TextDraw[1] != 0);
        text->SetTextDecimals(AOlder.TextKomma);
        ConvertOlderFont(AOlder.TextFontP, AOlder.TextFontC, text->Font());
    }
}

// Symbol, colour and size each get a fixed value, a flag and a field name. The flag says whether
// the value is read from the data; the fixed value is copied in either case.
void ConvertOlderSitePlanSymbol(const TQLP_LPSymDef& AOlder, TQClass_SitePlanSymbol& ATarget) {
    if (TQClass_SitePlanSymbolType* symbol = ATarget.SymbolType()) {
        symbol->SetSymbTab(AOlder.SymbolP.SymbTab);
        symbol->SetIndex(quint16(AOlder.SymbolP.SymbNr));
        symbol->SetReadFromData(AOlder.SymType != 0);
        symbol->SetDataSource(AOlder.SymFld);
    }
    if (TQClass_SitePlanColorType* color = ATarget.ColorType()) {
        color->SetColor(AOlder.SymbolP.SymbDraw.FillSign.SignColor);
        color->SetReadFromData(AOlder.ColType != 0);
        color->SetDataSource(AOlder.ColFld);
        // The comparison turns the stored mode into a flag with reversed sense: mode 0 gives true
        // and any other mode gives false.
        color->SetPVBoolean(4, AOlder.SymbolP.BackMode == 0);
    }
    if (TQClass_SitePlanSizeType* size = ATarget.SizeType()) {
        // The older symbol has one width, which is used for both directions: 40 gives a size of 40
        // by 40.
        size->SetSizeX(quint16(AOlder.SWide));
        size->SetSizeY(quint16(AOlder.SWide));
        size->SetReadFromData(AOlder.WidType != 0);
        size->SetDataSource(AOlder.WidFld);
    }
    if (TQClass_SitePlanSymbolParams* params = ATarget.SymbolParams())
        params->SetLineColorFromSymbol(AOlder.PenType == 0);
}

void ConvertOlderSitePlanScenes(const TQLO_PScenen& AOlder, TQClass_SitePlanScenes& ATarget) {
    if (!AOlder.SceneList) return;
    ATarget.FreeAll();
    for (TSObject* item : AOlder.SceneList->Items()) {
        const auto* older = dynamic_cast<const TQLO_PScene*>(item);
        if (!older) continue;
        TQClass_SitePlanScene* scene = ATarget.AddScene(older->ScName, OlderSitePlanSceneKind(older->ScType));
        // Width and offsets are set for every scene, before the kind is looked at, so a scene of a
        // kind without a case below still keeps its place and width.
        scene->SetPVInt16(3, older->UsrWide);
        scene->SetOffsetX(older->OffX);
        scene->SetOffsetY(older->OffY);
        // a scene whose object is not of the class its kind expects keeps its defaults
        TQ_Quarvo* object = scene->GetSceneObject();
        // Switches on the translated kind and not on the stored number, so it agrees with the kind
        // given to AddScene. A stored 34 thus reaches the text case.
        switch (OlderSitePlanSceneKind(older->ScType)) {
        case TQL_OType::QLOT_DrawRectangle:
            if (auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(object))
                ConvertOlderSitePlanFrame(older->LPRahmP, *frame);
            break;
        case TQL_OType::QLOT_DrawText:
            if (auto* text = dynamic_cast<TQClass_TextOut*>(object)) ConvertOlderText(older->VTextP, text);
            break;
        case TQL_OType::QLOT_DrawLine:
            if (auto* line = dynamic_cast<TQClass_Line*>(object)) ConvertOlderLine(older->AnstrichP, line);
            break;
        case TQL_OType::QLOT_DrawSymbol:
            if (auto* symbol = dynamic_cast<TQClass_SitePlanSymbol*>(object))
                ConvertOlderSitePlanSymbol(older->LPSymP, *symbol);
            break;
        default:
            break;
        }
    }
}

namespace {

void ConvertSitePlanParams(const TQLO_Plan& AOlder, TQClass_SitePlanParams& AParams) {
    AParams.SetMapScale(AOlder.MapScale);
    AParams.SetMeridian(AOlder.Meridian);
    AParams.SetRoundMapLimits(AOlder.RoundEcken);
    AParams.SetRoundStep(AOlder.StepWide);
    AParams.SetSouthernHemisphere(AOlder.Sueden);
    AParams.SetCTPIgnoreLimits(AOlder.DPBZIgnLimit);
    AParams.SetCTPIgnoreOverlapping(AOlder.DPBZOver);
    AParams.SetCTPMaxTickLen(quint16(AOlder.DPBZAnWide));
    AParams.SetCTPTickToSymbolCenter(AOlder.DPBZCenter);
    AParams.SetXPosition(AOlder.PosX);
    AParams.SetYPosition(AOlder.PosY);
    AParams.SetKonfigurePage(AOlder.KonfPage);
    AParams.SetKonfigureProjection(AOlder.KonfPrj);
}

} // namespace

// Scenes can come last here, unlike in ConvertOlderSection, because no scene numbers are copied to
// the objects. The parameters are copied in any case, while a missing object or scene list leaves
// the target's own list alone.
void ConvertOlderSitePlan(const TQLO_Plan& AOlder, TQClass_SitePlan& ATarget) {
    if (AOlder.BrgList) {
        TQClass_SitePlanObjects& objects = *ATarget.GetSitePlanObjects();
        objects.FreeAll();
        for (TSObject* item : AOlder.BrgList->Items())
            if (const auto* older = dynamic_cast<const TQLO_LPBrg*>(item)) {
                auto* object = objects.AddClassToCollection<TQClass_SitePlanObject>();
                if (!object) continue;
                object->SetProjectID(older->PrjID);
                object->SetLocationID(older->LocID);
                object->SetShortName(older->ShortName);
                object->SetLongName(older->LongName);
                object->SetXCoord(older->XCoord);
                object->SetYCoord(older->YCoord);
                object->SetXCalcCoord(older->XCoordKorr);
                object->SetYCalcCoord(older->YCoordKorr);
            }
        // Sorted once after the loop, so that the order covers the complete list.
        objects.SortDown(false);
    }
    ConvertOlderProjectList(AOlder.PrjList.get(), ATarget.GetProjectList());
    ConvertSitePlanParams(AOlder, *ATarget.GetSitePlanParams());
    if (AOlder.Scenen) ConvertOlderSitePlanScenes(*AOlder.Scenen, *ATarget.GetSitePlanScenes());
}

// Works like ConvertOlderMasterSection with slot 9 of the graphic. An older plan without objects,
// projects or scenes is dropped without an error when the site-plan class is missing.
void ConvertOlderMasterSitePlan(const TQLO_Plan* AOlder, TQClass_Graphic& ATarget) {
    if (!AOlder) return;
    if (auto* plan = dynamic_cast<TQClass_SitePlan*>(ATarget.GetObject(9))) return ConvertOlderSitePlan(*AOlder, *plan);
    // without the site-plan class the content would be lost
    if (HasItems(AOlder->BrgList.get()) || HasItems(AOlder->PrjList.get()) || HasScenes(AOlder->Scenen.get()))
        throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
}

} // namespace quarvo
