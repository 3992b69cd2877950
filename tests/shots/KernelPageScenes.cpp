// The pages of the kernel objects in the properties dialog: an analysis definition of a small configuration, an
// analysis run, a ground unit of a generator ground mass and a pre-defined foundation. The configuration is the
// program's one while a scene runs and the installation's afterwards.
#include "KernelSceneConfig.h"
#include "ShotScenes.h"

#include "analyses/TQClass_OstrelO_AnalyseExecute.h"
#include "analyses/TQClass_OstrelO_Analyses.h"
#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_OstrelO_GroundMass.h"
#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/measurement/TQClass_InputPropertyRef.h"
#include "editors/measurement/TQClass_OstrelUnits.h"
#include "shell/QuarvoPropertyFrameRegistration.h"

#include <QScopeGuard>

namespace quarvo::shots {

namespace {

// A ground mass that counts as the generator object's, as inside an analysis site object with option 1.
class TSceneGroundMass : public TQClass_OstrelO_GroundMass {
    QUARVO_CLASS(TSceneGroundMass, TQClass_OstrelO_GroundMass)
public:
    // Always true, so that the scene's ground mass counts as a generator's without an analysis
    // site object having to be built around it.
    bool IsGenerator() const override { return true; }
};
QUARVO_CLASS_IMPL(TSceneGroundMass)

// Two analyses (the second depends on the first) with a model of two norms, a pile type with a pre-defined
// foundation, a unit system for every use, the bottom depth and two ground parameters with two behaviours.
std::unique_ptr<TQClass_Ostrel_Config> SceneConfig() {
    // The entries refer to each other by the short GUIDs written here, such as {A}, {PHI} or
    // {PILE}, and the scenes below use the same texts. A GUID changed in one place has to be
    // changed in all of them.
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    // Makes every parameter a numeric one, and uses the macro name as the text of field 3 too.
    auto Parameter = [&](const QString& AGUID, const QString& AMacro, const QString& AUnit) {
        auto* Property = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
        Property->SetPVString(1, AGUID);
        Property->SetMacroName(AMacro);
        Property->SetPVString(3, AMacro);
        Property->SetPropertyType(TInputPropertyType::iptp_numeric);
        Property->NumericDefinitions()->SetPVString(1, AUnit);
        Property->NumericDefinitions()->SetPVByte(2, 1);
        Property->NumericDefinitions()->SetPVReal(4, 1000);
        // Taken after the entry was added, so the count includes it: starting from an empty list,
        // the three parameters get 1, 2 and 3.
        Property->SortID = Config->InputProperties()->Count();
    };
    // The bottom depth takes the program's constant instead of a made-up GUID like the two below,
    // so that a search for that constant finds it in this configuration.
    Parameter(OstrelBottomDepthGUID, QStringLiteral("GMM_ZBOT"), QStringLiteral("m"));
    Parameter(QStringLiteral("{PHI}"), QStringLiteral("Friction angle"), QStringLiteral("deg"));
    Parameter(QStringLiteral("{COH}"), QStringLiteral("Cohesion"), QStringLiteral("kPa"));
    const std::pair<const char*, const char*> Behaviours[] = {{"c", "Cohesive"}, {"f", "Frictional"}};
    for (const auto& [Code, Long] : Behaviours) {
        auto* Item = Config->DictionaryGroundBehaviour()->Codes()->AddClassToCollection<TQClass_DictionaryCode>();
        Item->SetCode(QLatin1String(Code));
        Item->SetDefaultLong(QLatin1String(Long));
    }
    // Comes after the loop, when both codes have their long texts.
    Config->DictionaryGroundBehaviour()->Codes()->PrepareLongReferences();
    auto* Sand = Config->DictionaryGroundType()->Codes()->AddClassToCollection<TQClass_DictionaryCode>();
    Sand->SetCode(QStringLiteral("S"));
    Sand->SetDefaultLong(QStringLiteral("Sand"));

    auto* Bearing = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
    Bearing->SetGUID(QStringLiteral("{A}"));
    Bearing->SetName(QStringLiteral("Bearing capacity"));
    // The doubled backslash stands for one: the stored text is %KERNEL%\bearing.exe, with the
    // placeholder left as it is.
    Bearing->SetExecuteApplication(QStringLiteral("%KERNEL%\\bearing.exe"));
    Bearing->SetPVString(7, QStringLiteral("2.1"));
    Bearing->SetPVString(13, QStringLiteral("BearingCapacity"));
    auto* Settlement = Config->Ostrel_Analyses()->AddClassToCollection<TQClass_Ostrel_Analyse>();
    Settlement->SetGUID(QStringLiteral("{B}"));
    Settlement->SetName(QStringLiteral("Settlement"));
    // Has to be the GUID given to Bearing above, as this text is the only link between the two
    // analyses.
    Settlement->SetDependOnAnalysisGUID(QStringLiteral("{A}"));
    auto* Model = Bearing->GetModels()->AddClassToCollection<TQClass_Ostrel_Analyse_Model>();
    Model->SetGUID(QStringLiteral("{M}"));
    Model->SetModelName(QStringLiteral("Bearing model"));
    const std::pair<const char*, bool> Norms[] = {{"EC 7", true}, {"DIN 4017", false}};
    int Index = 0;
    for (const auto& [Name, Default] : Norms) {
        auto* Norm = Model->Ostrel_Norms()->AddClassToCollection<TQClass_Ostrel_Analyse_Norm>();
        // The index is raised before it is used: "EC 7" becomes {N1} and "DIN 4017" becomes {N2}.
        // Both are active, but only the first is the default.
        Norm->SetGUID(QStringLiteral("{N%1}").arg(++Index));
        Norm->SetName(QLatin1String(Name));
        Norm->SetUseAsDefault(Default);
        Norm->SetIsActive(true);
        // Pairs each behaviour code of the dictionary with the GUID of a parameter: c leads to
        // {COH}, f to {PHI}. Both norms get both pairs, four entries in all. Inside the inner loop
        // the name Parameter means the GUID text and hides the lambda above.
        const std::pair<const char*, const char*> GroundBehaviours[] = {{"c", "{COH}"}, {"f", "{PHI}"}};
        for (const auto& [Code, Parameter] : GroundBehaviours) {
            auto* Behaviour =
                Norm->GroundModel()->GroundBehaviours()->AddClassToCollection<TQClass_Ostrel_Analyse_GM_GBehaviour>();
            Behaviour->SetPVString(1, QLatin1String(Code));
            Behaviour->InputPropertyRefs()->AddClassToCollection<TQClass_InputPropertyRef>()->SetPVString(
                1, QLatin1String(Parameter));
        }
    }
    auto* Class = Config->Ostrel_FoundationClasses()->AddClassToCollection<TQClass_Ostrel_FoundationClass>();
    Class->SetGUID(QStringLiteral("{PILES}"));
    Class->SetName(QStringLiteral("Piles"));
    auto* Type = Class->FoundationTypes()->AddClassToCollection<TQClass_Ostrel_FoundationType>();
    Type->SetGUID(QStringLiteral("{PILE}"));
    Type->SetName(QStringLiteral("Bored pile"));
    auto* Foundation = Type->PreDefinedFoundations()->AddClassToCollection<TQClass_OstrelO_Foundation>();
    Foundation->SetName(QStringLiteral("Standard pile 0.9 m"));
    // Points back to the type that holds this foundation, so it repeats the GUID set on Type.
    Foundation->SetFoundationTypeGUID(QStringLiteral("{PILE}"));
    Foundation->SetPVString(6, QStringLiteral("The quay wall's standard pile."));
    auto* System = Config->Ostrel_UnitConfig()->OstrelUnitSystems()->AddClassToCollection<TQClass_Ostrel_UnitSystem>();
    System->SetPVString(1, QStringLiteral("{SI}"));
    System->SetPVString(2, QStringLiteral("SI units"));
    for (int Use : {4, 5, 6}) System->SetPVBoolean(Use, true);
    return Config;
}

// Hands over the function SceneConfig and not its result, so that the configuration is made only
// after the main window and the property frames are ready.
QImage WithSceneConfig(TShotSession& Session, const std::function<QImage(TQClass_Ostrel_Config&)>& AScene) {
    return WithKernelSceneConfig(Session, SceneConfig, AScene);
}

} // namespace

// Index 0 is the bearing capacity analysis, the first one added and the one with a model and
// norms; the settlement analysis would be index 1.
QImage KernelAnalysisDefinitionScene(TShotSession& Session) {
    return WithSceneConfig(Session, [](TQClass_Ostrel_Config& AConfig) {
        return FrameDialogPicture(AConfig.Ostrel_Analyses()->Analyse(0));
    });
}

// The lambda ignores its configuration argument: the run only names its analysis and unit system
// by GUID, and the scene configuration stands as the program's one meanwhile.
QImage AnalysisRunScene(TShotSession& Session) {
    return WithSceneConfig(Session, [](TQClass_Ostrel_Config&) {
        auto Run = CreateRoot<TQClass_OstrelO_AnalyseExecute>();
        Run->SetName(QStringLiteral("Quay wall bearing capacity"));
        Run->SetUnitSystemGUID(QStringLiteral("{SI}"));
        Run->SetPVString(9, QStringLiteral("Piles of the new quay wall on the site's two ground models."));
        auto* Analyse = Run->OstrelO_Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>();
        Analyse->SetGUID(QStringLiteral("{A}"));
        // Called by hand because no user adds the entry here, and only after the GUID is set, so
        // that the step already knows which analysis was added.
        Analyse->AfterUserAddCollectionItem();
        return FrameDialogPicture(Run.get());
    });
}

QImage GroundUnitScene(TShotSession& Session) {
    return WithSceneConfig(Session, [](TQClass_Ostrel_Config&) {
        auto Mass = CreateRoot<TSceneGroundMass>();
        Mass->SetName(QStringLiteral("GM 1"));
        auto* Analyse = Mass->OstrelO_Analyses()->AddClassToCollection<TQClass_OstrelO_Analyse>();
        Analyse->SetGUID(QStringLiteral("{A}"));
        Analyse->AfterUserAddCollectionItem();
        // The bottoms grow downwards in the order of the list: sand ends at 2.5 and clay at 6.0.
        // The behaviours are codes of the scene's dictionary.
        const std::tuple<double, const char*, const char*> Units[] = {{2.5, "Sand", "f"}, {6.0, "Clay", "c"}};
        for (const auto& [Bottom, Type, Behaviour] : Units) {
            auto* Unit = Mass->OstrelO_GroundUnits()->AddClassToCollection<TQClass_OstrelO_GroundUnit>();
            // Recalculation is switched off just for setting the bottom and is on again before the
            // type and the behaviour are set.
            Unit->FDoRecalc = false;
            Unit->SetBottom(Bottom);
            Unit->FDoRecalc = true;
            Unit->SetGroundType(QLatin1String(Type));
            Unit->SetGroundBehaviour(QLatin1String(Behaviour));
        }
        // Comes after the analysis and all units are in place, as it prepares the properties for
        // the units the mass has at this point.
        Mass->PrepareGroundUnitProperties();
        // Index 1 is the clay unit with behaviour c, which the norms tie to the cohesion
        // parameter. Mass is local to the lambda, so the picture has to be finished before it
        // returns.
        return FrameDialogPicture(Mass->OstrelO_GroundUnits()->Unit(1));
    });
}

QImage KernelFoundationScene(TShotSession& Session) {
    return WithSceneConfig(Session, [](TQClass_Ostrel_Config& AConfig) {
        // Finds the type by the GUID that SceneConfig gave it. The result is used directly, so
        // this scene depends on that entry and on its one foundation at index 0.
        TQClass_Ostrel_FoundationType* Type =
            AConfig.Ostrel_FoundationClasses()->FoundFoundationType(QStringLiteral("{PILE}"));
        return FrameDialogPicture(Type->PreDefinedFoundations()->Foundation(0));
    });
}

// The window is opened before the current root is read, so that a configuration set while opening
// it is the one that comes back.
QImage WithKernelSceneConfig(TShotSession& Session,
                             const std::function<std::unique_ptr<TQClass_Ostrel_Config>()>& AMake,
                             const std::function<QImage(TQClass_Ostrel_Config&)>& AScene) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    TQ_Quarvo* Before = OstrelConfigRoot();
    auto Config = AMake();
    SetOstrelConfigRoot(Config.get());
    // Declared after Config and therefore run before Config is destroyed: the program never keeps
    // a root that is already gone. The guard also acts when AScene throws.
    const auto Restore = qScopeGuard([Before] { SetOstrelConfigRoot(Before); });
    return AScene(*Config);
}

} // namespace quarvo::shots
