#include "sections/RegisterClassIds_sections.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_Graphic.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/TQ_SectionDrawElements.h"
#include "window/TGraphicsWindowHooks.h"

namespace quarvo {

void RegisterClassIds_sections() {
    RegisterQuarvoClass(TQClass_SectionObject::Class(), 216);
    RegisterQuarvoClass(TQClass_SectionObjects::Class(), 217);
    RegisterQuarvoClass(TQClass_SectionParams::Class(), 218);
    RegisterQuarvoClass(TQClass_SectionPoint::Class(), 219);
    RegisterQuarvoClass(TQClass_SectionPoints::Class(), 220);
    RegisterQuarvoClass(TQClass_SectionScene::Class(), 221);
    RegisterQuarvoClass(TQClass_SectionScenes::Class(), 222);
    RegisterQuarvoClass(TQClass_Section::Class(), TQClass_Section::ClassNumber);
    RegisterQuarvoClass(TQClass_World3DObject::Class(), 350);
    RegisterQuarvoClass(TQClass_World3DObjects::Class(), 351);
    RegisterQuarvoClass(TQClass_SectionElevationOptions::Class(), 988);
    RegisterQuarvoClass(TQClass_SectionObjectScenePosition::Class(), 1000);
    RegisterQuarvoClass(TQClass_SectionObjectScenePositions::Class(), 1001);
    // the scene settings of the section drawing
    RegisterQuarvoClass(TQClass_SectionObjectText::Class(), 891);
    RegisterQuarvoClass(TQClass_SectionObjectTexts::Class(), 892);
    RegisterQuarvoClass(TQClass_SectionObjectInfoOptions::Class(), 893);
    RegisterQuarvoClass(TQClass_SectionSceneObjects::Class(), 987);
    RegisterQuarvoClass(TQClass_SectionSymbol::Class(), 1009);
    RegisterQuarvoClass(TQClass_SectionGroundLevel::Class(), 1010);
    RegisterQuarvoClass(TQClass_SectionObjectInfo::Class(), 1100);
    RegisterQuarvoClass(TQClass_SectionHorScale::Class(), 1320);
    RegisterQuarvoClass(TQClass_SectionHorScalePosition::Class(), 1322);
    RegisterQuarvoClass(TQClass_SectionHorScaleGraphic::Class(), 1323);
    RegisterQuarvoClass(TQClass_DrawSectionObjectInfo::Class(), TQClass_DrawSectionObjectInfo::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawSectionHorScale::Class(), TQClass_DrawSectionHorScale::ClassNumber);
    RegisterFrameKeyClass(TQFrame_SectionSceneObjectInfo::Class());
    RegisterFrameKeyClass(TQFrame_SectionSceneHorScale::Class());
    RegisterFrameKeyClass(TQFrame_SectionSceneLegend::Class());
    // the graphics window starts the document's own section; the property tree then shows its objects
    GraphicsWindowHooks().SectionStart = [](TQClass_Graphic& AGraphic) -> TQ_Quarvo* {
        auto* section = dynamic_cast<TQClass_Section*>(AGraphic.SECTION_Master());
        if (!section) return nullptr;
        section->SectionStart();
        return section->GetSectionObjects();
    };
}

} // namespace quarvo
