// The entry frames of a ground description in the properties dialog: a borehole description with its coding
// standard, a layer, a sub-layer and the input mask of a ground type. The configuration is made here: standard
// "DIN" with the description types "Field" and "Laboratory" and the ground type "Soil" with three properties.
#include "ShotScenes.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "dictionaries/grounddescription/GroundDescriptionTestSupport.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "dictionaries/grounddescription/TUGLConfigs.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/StreamRoundTrip.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QFile>
#include <QTemporaryDir>

namespace quarvo::shots {

namespace {

// Pictures the entry frames for parts of one ground description, built anew for each scene.
// LoadSceneConfiguration registers a small configuration under this name, and SceneDescription
// ties a table to it by the same name and fills in a borehole with its layers. The scenes then
// pass one part of that description to FrameDialogPicture. The configuration has to be registered
// before the description is built, because the ground type's properties come from it. It stays
// registered between scenes, while the table lives only as long as its scene.
const QString SceneDescriptor = QStringLiteral("GDSHOT");

void LoadSceneConfiguration() {
    if (!QuarvoUGLConfigs) throw EQuarvoError::CreateStr(QStringLiteral("no ground-description configurations"));
    // The scenes share one registration: the first call does the work and later calls return here.
    if (QuarvoUGLConfigs->FindUGL(SceneDescriptor)) return;
    // This object only serves to write the file. The registry reads its own copy from there, so
    // this one may go at the end of the function.
    auto conf = CreateRoot<TQClass_UGL_Conf>();
    TQClass_UGL_Conf_Standard* din = test::AddStandard(*conf, 2, "DIN", 1);
    test::AddProperty(*din, 7, "Main component", "");
    test::AddProperty(*din, 8, "Colour", "");
    test::AddProperty(*din, 9, "Consistency", "");
    auto* soil = din->UGL_Conf_GroundTypes()->AddClassToCollection<TQClass_UGL_Conf_GroundType>();
    // The layer built in SceneDescription refers to the ground type by this number.
    soil->SetGroundTypeID(1);
    soil->Name_LocalizeStrings()->SetString(TResourceLanguage::gstr_automatic, QStringLiteral("Soil"));
    // The links name the properties by the IDs given above. Their order counts as well: 7 comes
    // first, so the main component is at index 0, the colour at 1 and the consistency at 2.
    for (quint16 id : {7, 8, 9})
        soil->UGL_Conf_PropertyLinks()->AddClassToCollection<TQClass_UGL_Conf_PropertyLink>()->SetPropertyID(id);
    test::AddDescriptionType(*din, "Field", "$FIELD$");
    test::AddDescriptionType(*din, "Laboratory", "$LAB$");
    // Static, so the folder and the configuration file stay until the program ends and not just
    // until this function returns.
    static QTemporaryDir Folder;
    // The file name must be the descriptor with this extension, since the loader below is given
    // only the folder and the descriptor.
    QFile file(Folder.filePath(SceneDescriptor + QStringLiteral(".UGL")));
    if (!file.open(QIODevice::WriteOnly)) throw EQuarvoError::CreateStr(QStringLiteral("no configuration file"));
    file.write(test::StoredBytes(*conf));
    // Closing writes out buffered bytes; loading before that could meet an incomplete file.
    file.close();
    // The path of a QTemporaryDir has no slash at its end, so one is added for the loader.
    QuarvoUGLConfigs->CheckLoadUGL(Folder.path() + QLatin1Char('/'), SceneDescriptor);
    // The loader's outcome is checked by looking the configuration up again, so that a failed load
    // stops here and not in a half-empty frame.
    if (!QuarvoUGLConfigs->FindUGL(SceneDescriptor))
        throw EQuarvoError::CreateStr(QStringLiteral("the scene's configuration did not load"));
}

// A description of type "Field": a layer to 1.80 with a sub-layer from 0.40 to 0.90, and a layer to 3.20.
struct TSceneDescription {
    // The table owns the whole description, and the three pointers below lead into it. Moving the
    // structure leaves them valid because the table itself stays where it is; they end with the
    // table.
    std::unique_ptr<TQClass_Table> Table;
    TQClass_UGL_Borehole* Borehole = nullptr;
    TQClass_UGL_Layer* Layer = nullptr;
    TQClass_UGL_SubLayer* SubLayer = nullptr;
};

// Frame registration and configuration come first, then the table is filled from the outside in.
// The caller has to hold the result for as long as it uses one of the pointers.
TSceneDescription SceneDescription(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    LoadSceneConfiguration();
    TSceneDescription scene;
    scene.Table = CreateRoot<TQClass_Table>();
    // The descriptor connects the table with the registered configuration and is set before the
    // ground description is attached.
    scene.Table->TableStructure()->GetDescription()->SetTab_Desc(SceneDescriptor);
    scene.Table->SetTableClassData(Create<TQClass_UGL_ObjectGroundDescription>());
    // The new object was handed over to the table in the line above, so it is fetched back from
    // there to be filled.
    auto* gd = static_cast<TQClass_UGL_ObjectGroundDescription*>(scene.Table->TableClassData());
    scene.Borehole = gd->UGL_Boreholes()->AddClassToCollection<TQClass_UGL_Borehole>();
    // Must equal the macro of a description type in the configuration, here that of "Field".
    scene.Borehole->SetDescriptionTypeMacro(QStringLiteral("$FIELD$"));
    scene.Borehole->SetStandardID(0);
    scene.Layer = scene.Borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
    // Layers are given by their lower edge: this one ends at 1.80, and the second, ending at 3.20,
    // follows with a thickness of 1.40.
    scene.Layer->SetBottom(1.8);
    scene.Layer->SetGroundUnit(QStringLiteral("Holocene"));
    scene.Layer->SetDescription(QStringLiteral("Sand, fine, slightly silty, brown"));
    TQClass_UGL_GroundType* type = scene.Layer->UGL_Description()->MainGroundType();
    type->SetGroundTypeID(1);
    // Sets up the property entries for the ground type, so it needs the type's ID and has to run
    // before Property(0) and Property(1) are used.
    type->PrepareNeededProperties(1, true);
    type->UGL_Properties()->Property(0)->SetPropValue(QStringLiteral("S"));
    // Index 1 is the colour. The consistency at index 2 gets no value, so the mask also shows an
    // empty property.
    type->UGL_Properties()->Property(1)->SetPropValue(QStringLiteral("brown"));
    scene.SubLayer = scene.Layer->UGL_SubLayers()->AddClassToCollection<TQClass_UGL_SubLayer>();
    // The sub-layer is described by a range and not by a single depth. Top and bottom each need
    // their flag besides the value, and 0.40 to 0.90 lies inside the layer that ends at 1.80.
    scene.SubLayer->SetAtDefined(false);
    scene.SubLayer->SetTop(0.4);
    scene.SubLayer->SetTopDefined(true);
    scene.SubLayer->SetBottom(0.9);
    scene.SubLayer->SetBottomDefined(true);
    scene.SubLayer->SetPlotToGraphic(true);
    scene.SubLayer->SetDescription(QStringLiteral("Gravel lens"));
    scene.SubLayer->SetUserDefinedDescription(true);
    // The second layer gets nothing but its lower edge; it is there to give the first one a
    // neighbour.
    auto* second = scene.Borehole->LayerData()->UGL_Layers()->AddClassToCollection<TQClass_UGL_Layer>();
    second->SetBottom(3.2);
    return scene;
}

} // namespace

QImage UGLBoreholeFrameScene(TShotSession& Session) {
    // Held in a named local because it owns the table; with only the borehole pointer kept, the
    // frame would be bound to a destroyed object.
    TSceneDescription scene = SceneDescription(Session);
    return FrameDialogPicture(scene.Borehole);
}

QImage UGLLayerFrameScene(TShotSession& Session) {
    TSceneDescription scene = SceneDescription(Session);
    return FrameDialogPicture(scene.Layer);
}

QImage UGLSubLayerFrameScene(TShotSession& Session) {
    TSceneDescription scene = SceneDescription(Session);
    return FrameDialogPicture(scene.SubLayer);
}

QImage UGLGroundTypeMaskScene(TShotSession& Session) {
    TSceneDescription scene = SceneDescription(Session);
    // Takes the main ground type of the first layer, the one whose properties were prepared and
    // partly filled.
    return FrameDialogPicture(scene.Layer->UGL_Description()->MainGroundType());
}

} // namespace quarvo::shots
