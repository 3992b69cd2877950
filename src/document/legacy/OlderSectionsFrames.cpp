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
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/LeastForm.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionScenes.h"

namespace quarvo {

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
    if (!AProject) return;
    AProject->ClearProperties();
    AProject->SetPrjID(AOlder.PrjId);
    AProject->SetPrjName(AOlder.PrjName);
    AProject->SetPrjAlias(AOlder.PrjAlias);
    AProject->SetPrjOptions(quint32(AOlder.PrjOpt));
    AProject->SetPrjAuthor(AOlder.PrjAutor);
    AProject->SetPrjCreateDate(AOlder.PrjDate);
    AProject->SetPrjDatabaseName(AOlder.DBIdent);
    const auto* withInfo = dynamic_cast<const TPJO_PrjID*>(&AOlder);
    if (withInfo && withInfo->ExtPrjInfo && AProject->EnhancedProjectParams())
        for (int i = 0; i < withInfo->ExtPrjInfo->Count(); ++i)
            AProject->EnhancedProjectParams()->AddString(withInfo->ExtPrjInfo->Strings(i));
}

void ConvertOlderFrameParams(const TQLO_Profil& AOlder, TQClass_SObjectFrame& AFrame) {
    const TQLPG_ProfilDP& older = AOlder.PGParams;
    TQClass_SObjectFrameParams* params = AFrame.FrameParams();
    if (!params) return;
    const quint8 join = older.JoinTyp == 1 || older.JoinTyp == 2 ? older.JoinTyp : quint8(0);
    params->SetConnectionType(TQL_SFrameConType(join));
    if (older.ThePrjID) ConvertOlderProjectParams(*older.ThePrjID, params->ProjectParams());
    params->SetLocationID(older.ActLocID);
    params->SetINVID(older.ActINVID);
    if (TQClass_ScaleParams* scale = params->ScaleParams()) {
        ConvertOlderScaleParams(older.ScaleP, scale);
        scale->SetScaleField(older.ScaleVon);
        scale->SetUserBreak(older.UserBreak);
        scale->SetUserBreakBy(older.UserBreakD);
    }
    // a data connection keeps the older site object as the frame's embedded object
    const auto* site = dynamic_cast<const TSVO_LOCOBJ*>(AOlder.TheSV.get());
    if (join != 1 || !site || !AFrame.FrameProperties()) return;
    auto object = TQClass_QuarvoObject::Empty_Create();
    TQClass_QuarvoObject::AssignOlderGenerationObject(*site, *object, false);
    TQuarvoStream stream;
    stream.open(QIODevice::ReadWrite);
    object->SaveQuarvoClassToStream(stream);
    AFrame.FrameProperties()->SetBorholeData(stream.Bytes());
    AFrame.DATA_LoadStoredObjectCopy();
}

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

TQL_OType OlderSitePlanSceneKind(quint8 AOlderKind) {
    return AOlderKind == 34 ? TQL_OType::QLOT_DrawText : TQL_OType(AOlderKind);
}

std::vector<quint8> OlderSectionSceneIds(const TQLO_PSBrg& AOlder) {
    std::vector<quint8> ids;
    for (size_t i = 0; i < AOlder.ScUse.size(); ++i)
        if (AOlder.ScUse[i] != 0) ids.push_back(quint8(i + 1));
    return ids;
}

namespace {

bool HasItems(const TColl* AList) {
    return AList && AList->Count() > 0;
}

bool HasScenes(const TQLO_Scenen* AScenes) {
    return AScenes && HasItems(AScenes->SceneList.get());
}

} // namespace

void ConvertOlderSectionScenes(const TQLO_SScenen& AOlder, TQClass_SectionScenes& ATarget) {
    if (!AOlder.SceneList) return;
    ATarget.FreeAll();
    for (TSObject* item : AOlder.SceneList->Items()) {
        const auto* older = dynamic_cast<const TQLO_SScene*>(item);
        const std::optional<TQL_OType> kind = older ? OlderSectionSceneKind(older->ScType) : std::nullopt;
        if (!kind) continue;
        auto* scene = ATarget.AddClassToCollection<TQClass_SectionScene>();
        if (!scene) continue;
        scene->SetSceneName(older->ScName);
        scene->SetPVByte(8, quint8(TSectionSceneObjectsType::ssot_user));
        scene->SetPVInt16(4, older->UsrWide);
        scene->SetPVInt16(5, older->OffX);
        scene->SetPVInt16(6, older->OffY);
        if (std::unique_ptr<TQ_Quarvo> settings = CreateOlderSectionSceneObject(*older, *kind))
            scene->SetObject(2, std::move(settings));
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
    AObject.SetPositionType(AOlder.PosArt == 1 || AOlder.PosArt == 2 ? TSectionPositionType(AOlder.PosArt)
                                                                     : TSectionPositionType::spt_none);
    if (TQClass_IDList* ids = AObject.GetSceneIDs()) {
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
    if (AOlder.PrjList)
        for (TSObject* item : AOlder.PrjList->Items())
            if (const auto* older = dynamic_cast<const TPJO_BasicPrjParam*>(item))
                ConvertOlderProjectParams(*older,
                                          ATarget.GetProjectList()->AddClassToCollection<TQClass_ProjectParams>());
    ConvertSectionParams(AOlder, *ATarget.GetSectionParams());
    if (AOlder.SchnittL)
        for (TSObject* item : AOlder.SchnittL->Items())
            if (const auto* point = dynamic_cast<const TQLO_SLinePoint*>(item))
                ATarget.GetSectionPoints()->AddPoint(point->RX, point->RY, 0, 0, point->PrjID, point->LocID);
}

void ConvertOlderMasterSection(const TQLO_Schnitt* AOlder, TQClass_Graphic& ATarget) {
    if (!AOlder) return;
    if (auto* section = dynamic_cast<TQClass_Section*>(ATarget.GetObject(8)))
        return ConvertOlderSection(*AOlder, *section);
    // without the section class the content would be lost
    if (HasItems(AOlder->BrgList.get()) || HasItems(AOlder->PrjList.get()) || HasItems(AOlder->SchnittL.get()) ||
        HasScenes(AOlder->Scenen.get()))
        throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
}

void ConvertOlderMasterSitePlan(const TQLO_Plan* AOlder, TQClass_Graphic&) {
    if (!AOlder) return;
    QUARVO_LEAST_FORM("the site-plan classes of the document, which the older site plan then fills");
    if (HasItems(AOlder->BrgList.get()) || HasItems(AOlder->PrjList.get()) || HasScenes(AOlder->Scenen.get()))
        throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
}

} // namespace quarvo
