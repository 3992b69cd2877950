// The frames of an input property's definitions in the kernel configuration: the text settings of a soil-type
// parameter chosen from an enumeration, and an analysis's reference to the foundation depth. The configuration is
// the program's one while a scene runs.
#include "KernelSceneConfig.h"
#include "ShotScenes.h"

#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"

namespace quarvo::shots {

namespace {

using enum TInputPropertyVariationType;

// A text parameter "SOILTYPE" with four soil types, constant and values allowed, and a numeric "DEPTH"; the
// bearing-capacity analysis refers to the depth, which must increase from section to section.
std::unique_ptr<TQClass_Ostrel_Config> SceneConfig() {
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    auto* Soil = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
    Soil->SetPVString(1, QStringLiteral("{SOIL}"));
    Soil->SetMacroName(QStringLiteral("SOILTYPE"));
    Soil->SetPVString(3, QStringLiteral("Soil type of the bearing layer"));
    Soil->SetPropertyType(TInputPropertyType::iptp_text);
    TQClass_InputPropertyString* Settings = Soil->StringDefinitions();
    Settings->SetPVString(1, QStringLiteral("Gravel\r\nSand\r\nSilt\r\nClay"));
    Settings->SetPVString(5, QStringLiteral("Sand"));
    Settings->SetPVBoolean(8, true);
    Settings->SetPVBoolean(9, true);
    auto* Depth = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
    Depth->SetPVString(1, QStringLiteral("{DEPTH}"));
    Depth->SetMacroName(QStringLiteral("DEPTH"));
    Depth->SetPVString(3, QStringLiteral("Depth of the foundation base below ground level"));
    Depth->SetPropertyType(TInputPropertyType::iptp_numeric);
    auto* Bearing = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
    Bearing->SetGUID(QStringLiteral("{A}"));
    Bearing->SetName(QStringLiteral("Bearing capacity"));
    auto* Ref = Bearing->GetPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>();
    Ref->SetGUID(QStringLiteral("{DEPTH}"));
    Ref->SetSeriesValueCheck(TPropRefSeriesValueCheck::prrsvch_increase);
    Ref->SetPVBoolean(3, true);
    return Config;
}

QImage WithSceneConfig(TShotSession& Session, const std::function<QImage(TQClass_Ostrel_Config&)>& AScene) {
    return WithKernelSceneConfig(Session, SceneConfig, AScene);
}

} // namespace

QImage InputPropertyStringFrameScene(TShotSession& Session) {
    return WithSceneConfig(Session, [](TQClass_Ostrel_Config& AConfig) {
        return FrameDialogPicture(AConfig.InputProperties()->Property(0)->StringDefinitions());
    });
}

QImage InputPropertyRefFrameScene(TShotSession& Session) {
    return WithSceneConfig(Session, [](TQClass_Ostrel_Config& AConfig) {
        return FrameDialogPicture(AConfig.Ostrel_Analyses()->Analyse(0)->GetPropertyRefs()->Ref(0));
    });
}

} // namespace quarvo::shots
