#include "document/legacy/OlderElementSettings.h"

#include "core/legacy/LegacyGraphicElements.h"
#include "document/TQClass_Picture.h"
#include "elements/TQClass_DrawVarPicture.h"
#include "platform/LeastForm.h"

namespace quarvo {

namespace {

void ConvertVarPicture(const TQLO_EVarPict& AOlder, TQClass_DrawVarPicture& AElement) {
    TQClass_Picture* picture = AElement.GetPicture();
    if (!picture) return;
    const TQLPG_VarPictParam& var = AOlder.VarPictParam;
    if (TQClass_PictureDataSource* source = picture->PictureDataSource()) {
        switch (var.ImageSource) {
        case 1:
            source->SetPictureType(TGraphPictureType::gpt_Layoutlist);
            source->SetVarPictureSource(TGraphVarPictureSource::gvps_layoutlist);
            break;
        case 2:
            source->SetPictureType(TGraphPictureType::gpt_adc);
            source->SetVarPictureSource(TGraphVarPictureSource::gvps_adc);
            break;
        default:
            source->SetPictureType(TGraphPictureType::gpt_empty);
            source->SetVarPictureSource(TGraphVarPictureSource::gvps_file);
            break;
        }
        switch (var.ImageLayer) {
        case 1:
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_project);
            break;
        case 2:
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_database);
            break;
        case 3:
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_invid);
            break;
        default:
            source->SetPictureADCLink(TGraphPictureADCLink::gpadcl_location);
            break;
        }
        source->SetPictureSourceMacro(var.TheVar);
        source->SetMacroTRC(var.TrcNumb);
        source->SetPrintIcon(var.PrintIcon);
    }
    if (TQClass_PictureDrawOptions* options = picture->PictureDrawOptions()) {
        options->SetTransparent(AOlder.PictParam.Transparent);
        options->SetMonochromeColor(qint32(AOlder.PictParam.MonoColor));
        options->SetKeepAspect(AOlder.PictParam.OriXYLen != 0);
    }
}

} // namespace

bool OlderElementSettingsFit(const TQLO_EBasis& AOlder, TQL_OType AKind) {
    switch (AKind) {
    case TQL_OType::QLOT_DrawLog:
        return dynamic_cast<const TQLO_EDinCol*>(&AOlder);
    case TQL_OType::QLOT_DrawWell:
        return dynamic_cast<const TQLO_EAusbau*>(&AOlder);
    case TQL_OType::QLOT_DrawDepthScale:
        return dynamic_cast<const TQLO_EMSkala*>(&AOlder);
    case TQL_OType::QLOT_DrawGWater:
        return dynamic_cast<const TQLO_EGrundW*>(&AOlder);
    case TQL_OType::QLOT_DrawSamples:
        return dynamic_cast<const TQLO_EProben*>(&AOlder);
    case TQL_OType::QLOT_DrawDataSequence:
        return dynamic_cast<const TQLO_ESondi*>(&AOlder);
    case TQL_OType::QLOT_DrawSymbolLog:
        return dynamic_cast<const TQLO_ESonder*>(&AOlder);
    case TQL_OType::QLOT_DrawVarPicture:
        return dynamic_cast<const TQLO_EVarPict*>(&AOlder);
    case TQL_OType::QLOT_DrawQDChart:
        return dynamic_cast<const TQLO_EGGL*>(&AOlder);
    case TQL_OType::QLOT_DrawReport:
        return dynamic_cast<const TQLO_ELTable*>(&AOlder);
    default:
        return false;
    }
}

bool OlderElementContentConvertible(TQL_OType AKind) {
    switch (AKind) {
    case TQL_OType::QLOT_DrawLog:
    case TQL_OType::QLOT_DrawWell:
    case TQL_OType::QLOT_DrawDepthScale:
    case TQL_OType::QLOT_DrawGWater:
    case TQL_OType::QLOT_DrawSamples:
    case TQL_OType::QLOT_DrawDataSequence:
    case TQL_OType::QLOT_DrawSymbolLog:
    case TQL_OType::QLOT_DrawQDChart:
    case TQL_OType::QLOT_DrawReport:
        QUARVO_LEAST_FORM("the settings converters of the older log, chart and report columns");
        return false;
    default:
        return true;
    }
}

void ConvertOlderElementSettings(const TQLO_EBasis& AOlder, TQClass_GraphicElementar& AElement) {
    if (const auto* var = dynamic_cast<const TQLO_EVarPict*>(&AOlder))
        if (auto* element = dynamic_cast<TQClass_DrawVarPicture*>(&AElement)) ConvertVarPicture(*var, *element);
}

} // namespace quarvo
