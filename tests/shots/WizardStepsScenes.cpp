// The four pages of the new-object wizard in the properties dialog, one below the other, over the demo project's
// database with the test object type "TESTBORE" added in memory (its map-geometry table takes lines and polygons)
// and a map of one area layer: the object type and project, the field mapping with one source, the geometry page
// and the general-data mask of two fields with their labels.
#include "ShotScenes.h"

#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/MaskTestSupport.h"
#include "map/WizardTestSupport.h"
#include "map/editor/wizard/TGeometryEditorSessionVariables.h"
#include "map/kernel/IGIS_Viewer.h"
#include "objects/SiteObjectFixture.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Project.h"

namespace quarvo::shots {

QImage WizardStepsScene(TShotSession& Session) {
    TQuarvoOM& window = Session.MainWindow();
    RegisterProgramPropertyFrames();
    TQClass_Database& database = *DemoProject(window).GetDataBaseKnoten()->GetDatabase();
    test::SiteObjectFixture fixture;
    const QString type = QLatin1String(test::SiteObjectFixture::ObjectType);
    TQClass_TableExtOption_Geometry* geometry = fixture.Definitions()
                                                    .FindObjectTypeDataStructure(type, 34, false, -1)
                                                    ->GetDescription()
                                                    ->GetTab_ExtOptions()
                                                    ->GetTableExtOption_Geometry();
    geometry->SetSupportsLine(true);
    geometry->SetSupportsPolygon(true);
    TQClass_ObjectTypeDefinitions& definitions = *database.ObjectTypeDefinitions();
    definitions.AddObjectType(fixture.Definitions(), type, false, true);
    struct TRemoveType {
        TQClass_ObjectTypeDefinitions& Definitions;
        QString Type;
        ~TRemoveType() { Definitions.RemoveObjectType(Type); }
    } removeType{definitions, type};
    // the system library has the type too, as it has every type of a database: nobody is asked to install it
    QuarvoObjectTypeDefinitions->AddObjectType(fixture.Definitions(), type, false, true);
    TRemoveType removeSystemType{*QuarvoObjectTypeDefinitions, type};

    QTemporaryDir folder;
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    auto map = test::AreasMap(folder, viewer, &database);
    test::TWizard wizard;
    wizard.Session().SetQuarvoMap(map.get());
    TStringList fields;
    // the test type chosen among the demo's types: the later pages know its tables
    wizard.Select->SetDescriptor(type);
    QImage select = FrameDialogPicture(wizard.Select);
    wizard.Mapping->GetFieldNames(fields);
    for (int i = 0; i < fields.Count(); ++i)
        if (LastBracketContent(fields[i]) == QLatin1String("REMARK"))
            wizard.Session().FieldMappings.Add(fields[i] + QStringLiteral("=Areas.NOTE"));
    wizard.Geometry->SetSnapLayer(QStringLiteral("Areas"));
    const std::unique_ptr<TQClass_Mask> mask = test::SimpleMask(QStringLiteral("GENMAIN"), {});
    TQClass_MaskPage* page = mask->MaskPages()->Page(0);
    const char* names[][2] = {{"LONGNAME", "Name"}, {"REMARK", "Remark"}};
    for (int i = 0; i < 2; ++i) {
        auto* label = page->MaskItems()->AddClassToCollection<TQClass_MaskItem_Label>();
        label->Position()->SetBounds(10, 12 + 30 * i, 90, 17);
        label->LabelLocalizeStrings()->SetupNew(QLatin1String(names[i][1]));
        test::AddMaskEdit(*page, QLatin1String(names[i][0]))->Position()->SetBounds(110, 10 + 30 * i, 250, 21);
    }
    wizard.Mask->Mask = mask.get();
    QImage mapping = FrameDialogPicture(wizard.Mapping);
    QImage geometryPage = FrameDialogPicture(wizard.Geometry);
    // the object exists once the geometry step is left: the mask edits its general data
    TQuarvoObjectSerialize& serialize = wizard.Session().QuarvoObjectSerialize();
    serialize.OTDescriptor = type;
    serialize.AssignedPRJID = QStringLiteral("DEMO01");
    serialize.PrepareGeneralData();
    struct TRemoveObject {
        TQuarvoObjectSerialize& Serialize;
        ~TRemoveObject() { Serialize.RemoveObject(); }
    } removeObject{serialize};
    if (TQClass_QuarvoObject* object = serialize.QuarvoObject())
        object->GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B 17"), true);
    return StackedPictures({select, mapping, geometryPage, FrameDialogPicture(wizard.Mask)});
}

} // namespace quarvo::shots
