// The pages of a ground-description configuration in the properties dialog, over a configuration made here: standard
// "DIN" with the property "Colour" (3), the named style-sheet set "Short", the description type "Field" that uses
// it, and the ground type "Soil" with the title "Composition" before property 3 and a link to that property. The
// description type's and mask header's pages, and the standard's, the property's, the ground type's, the link's and
// the main-layer style sheet's pages at the size the dialog opens them. And the viewer of the installation's own
// configuration.
#include "ShotScenes.h"

#include "admin/commands/ConfigEditorFunctions.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "platform/Exceptions.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"

namespace quarvo::shots {

namespace {

struct TSceneConfiguration {
    std::unique_ptr<TQClass_UGL_Conf> Conf;
    TQClass_UGL_Conf_DescriptionType* Field = nullptr;
    TQClass_UGL_Conf_MaskHeader* Header = nullptr;
    TQClass_UGL_Conf_Standard* Standard = nullptr;
    TQClass_UGL_Conf_Property* Colour = nullptr;
    TQClass_UGL_Conf_GroundType* Soil = nullptr;
    TQClass_UGL_Conf_PropertyLink* Link = nullptr;
    TQClass_UGL_Conf_TransStyleSheet* MainSheet = nullptr;
};

TSceneConfiguration SceneConfiguration(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    TSceneConfiguration scene;
    scene.Conf = CreateRoot<TQClass_UGL_Conf>();
    TQClass_UGL_Conf_Standard* din = test::AddStandard(*scene.Conf, 2, "DIN", 1);
    auto* sheets = din->UGL_Conf_ExtendedTransStyleSheets()->AddClassToCollection<TQClass_UGL_Conf_TransStyleSheets>();
    sheets->SetName(QStringLiteral("Short"));
    sheets->SetMacroName(QStringLiteral("SHORT"));
    scene.Field = test::AddDescriptionType(*din, "Field", "$FIELD$");
    scene.Field->SetDescriptionTypeStylesheetRef(QStringLiteral("SHORT"));
    scene.Field->SetBoreholeFullTextMacro(QStringLiteral("$DEPTH$ m: $DESC$"));
    auto* soil = din->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
    soil->SetGroundTypeID(1);
    soil->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QStringLiteral("Soil"));
    scene.Header = soil->MaskHeaders()->AddClassToCollection<TQClass_UGL_Conf_MaskHeader>();
    scene.Header->SetGUID(3);
    scene.Header->MaskItem_Label()->LabelLocalizeStrings()->SetString(TResourceLanguage::gstr_english,
                                                                      QStringLiteral("Composition"));
    scene.Standard = din;
    scene.Colour = test::AddProperty(*din, 3, "Colour", "COLOUR");
    scene.Soil = soil;
    scene.Link = soil->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>();
    scene.Link->SetPropertyID(3);
    scene.MainSheet = sheets->MainLayerXSL();
    return scene;
}

QImage ConfigurationDialogPicture(TQ_Quarvo* AConf, TQ_Quarvo* ASelected) {
    return FrameDialogPicture(AConf, ASelected, QSize(900, 640), 300);
}

// The dialog over a new configuration with the node that ASelected picks from it selected.
template <class F> QImage ConfigurationPagePicture(TShotSession& Session, F ASelected) {
    TSceneConfiguration scene = SceneConfiguration(Session);
    return ConfigurationDialogPicture(scene.Conf.get(), ASelected(scene));
}

} // namespace

QImage UGLDescriptionTypeFrameScene(TShotSession& Session) {
    return ConfigurationPagePicture(Session, [](const TSceneConfiguration& S) { return S.Field; });
}

QImage UGLMaskHeaderFrameScene(TShotSession& Session) {
    return ConfigurationPagePicture(Session, [](const TSceneConfiguration& S) { return S.Header; });
}

QImage UGLConfStandardFrameScene(TShotSession& Session) {
    return ConfigurationPagePicture(Session, [](const TSceneConfiguration& S) { return S.Standard; });
}

QImage UGLConfPropertyFrameScene(TShotSession& Session) {
    return ConfigurationPagePicture(Session, [](const TSceneConfiguration& S) { return S.Colour; });
}

QImage UGLConfGroundTypeFrameScene(TShotSession& Session) {
    return ConfigurationPagePicture(Session, [](const TSceneConfiguration& S) { return S.Soil; });
}

QImage UGLConfPropertyLinkFrameScene(TShotSession& Session) {
    return ConfigurationPagePicture(Session, [](const TSceneConfiguration& S) { return S.Link; });
}

QImage UGLConfStyleSheetFrameScene(TShotSession& Session) {
    return ConfigurationPagePicture(Session, [](const TSceneConfiguration& S) { return S.MainSheet; });
}

// The viewer of the system library's ground-description configurations on the installation's own, the borehole
// log's: the read-only properties dialog of a copy, as the viewer opens it for the one configuration. Configurations
// that earlier scenes loaded are put aside, so that the viewer finds that one alone.
QImage UGLConfigurationViewerScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    if (!QuarvoUGLConfigs) throw Exception(QStringLiteral("no ground-description configurations"));
    QuarvoUGLConfigs->FreeAll();
    QuarvoUGLConfigs->CheckLoadUGL(SystemLibraryFolder(), QStringLiteral("QVBLGD"));
    return PictureOfModal([] {
        TMethSystemEditUGLConfig form;
        if (!form.PrepareNode() || !form.ExecuteWithoutShow())
            throw Exception(QStringLiteral("the installation has not its one ground-description configuration"));
        bool treeFocus = false;
        form.ExecuteModalOK(treeFocus);
    });
}

} // namespace quarvo::shots
