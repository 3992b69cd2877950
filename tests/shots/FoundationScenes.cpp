// The scenes of the foundations: a spudcan foundation's preview as the class editor draws it (two sections and a
// circular plan), and the kernel template dialog with the configuration's foundations, one of them chosen.
#include "ShotScenes.h"

#include "analyses/TQClass_OstrelO_Foundation.h"
#include "analyses/TQClass_Ostrel_Config.h"
#include "analyses/TQClass_Ostrel_FoundationClasses.h"
#include "core/TTG_ClassPreviewOptions.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/OstrelConfigAccess.h"
#include "editors/measurement/TQClass_InputProperty.h"
#include "editors/objectdata/TDlgSelectOstrelTemplate.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"

#include <QPainter>

namespace quarvo::shots {

// Builds the smallest configuration the preview needs: two numeric properties, a foundation type
// drawn as a spudcan and one foundation with its values. The foundation then paints itself into a
// white image of 400 by 400 pixels.
QImage SpudcanFoundationPreviewScene(TShotSession&) {
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    // Adds a property under a given GUID and returns it; the configuration keeps it, so the
    // pointer is good while Config lives.
    auto Define = [&Config](const QString& AGUID, TInputPropertyType AType) {
        auto* Property = Config->InputProperties()->AddClassToCollection<TQClass_InputProperty>();
        Property->SetPVString(1, AGUID);
        Property->SetPropertyType(AType);
        Property->NumericDefinitions()->SetPVReal(4, 1000);
        return Property;
    };
    const TQClass_InputProperty* Width = Define(OstrelSectionWidthGUID, TInputPropertyType::iptp_numeric);
    const TQClass_InputProperty* Height = Define(OstrelSectionHeightGUID, TInputPropertyType::iptp_numeric);
    auto* Class = Config->Ostrel_FoundationClasses()->AddClassToCollection<TQClass_Ostrel_FoundationClass>();
    auto* Type = Class->FoundationTypes()->AddClassToCollection<TQClass_Ostrel_FoundationType>();
    Type->SetHasSections(true);
    Type->SetDrawType(TOstrelFoundationDrawType::ostrfddt_spudcan);
    auto* Foundation = Type->PreDefinedFoundations()->AddClassToCollection<TQClass_OstrelO_Foundation>();
    // The foundation refers to its type by GUID, so the type's sections and draw type set above
    // are tied to it through this value.
    Foundation->SetFoundationTypeGUID(Type->GUID());
    // One value set for each section, in list order: first width 4 and height 2, then width 10 and
    // height 3.
    for (const auto& [W, H] : {std::pair{4.0, 2.0}, std::pair{10.0, 3.0}}) {
        auto* Set = Foundation->SubInputPropertyValues()->AddClassToCollection<TQClass_InputPropertiesValues>();
        Set->AddProperty(Width, QString(), false)->SetRealValue(W);
        Set->AddProperty(Height, QString(), false)->SetRealValue(H);
    }
    // The plan shape belongs to the whole foundation, so it goes into the foundation's own values
    // and not into a section's set.
    auto* Shape = Foundation->InputPropertiesValues()->AddClassToCollection<TQClass_InputPropertyValue>();
    Shape->SetPVString(1, OstrelPlanShapeGUID);
    Shape->SetInputValue(QStringLiteral("Circular"));

    QImage Image(400, 400, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.setPen(QPen(Qt::black, 1));
    // The rectangle leaves a margin of 10 pixels on each side of the image.
    Foundation->DrawClassEditPreview(&Painter, TRect{10, 10, 390, 390},
                                     TTG_ClassPreviewOptions{TTG_ClassPreviewOption::tgcpro_EditPreview});
    // Ends painting before the image is returned, so no painter is active on it when it is handed
    // over.
    Painter.end();
    return Image;
}

// Fills a configuration from a small table of classes, types and foundations, makes it the current
// root for the dialog and puts the former root back after the picture.
QImage KernelTemplateDialogScene(TShotSession&) {
    auto Config = CreateRoot<TQClass_Ostrel_Config>();
    const struct {
        const char* Class;
        const char* Type;
        std::initializer_list<const char*> Foundations;
    } Catalogue[] = {{"Offshore", "Spudcan", {"Spudcan 12 m", "Spudcan 18 m"}},
                     {"Onshore", "Strip footing", {"Footing 1.5 m"}}};
    for (const auto& Entry : Catalogue) {
        auto* Class = Config->Ostrel_FoundationClasses()->AddClassToCollection<TQClass_Ostrel_FoundationClass>();
        Class->SetPVString(2, QLatin1String(Entry.Class));
        auto* Type = Class->FoundationTypes()->AddClassToCollection<TQClass_Ostrel_FoundationType>();
        Type->SetName(QLatin1String(Entry.Type));
        for (const char* Name : Entry.Foundations)
            Type->PreDefinedFoundations()->AddClassToCollection<TQClass_OstrelO_Foundation>()->SetName(
                QLatin1String(Name));
    }
    // The root is shared by the whole program, so the former one is kept for the end of the scene.
    TQ_Quarvo* Previous = OstrelConfigRoot();
    // Has to come before BuildTree, so that the tree is built while this configuration is the
    // root.
    SetOstrelConfigRoot(Config.get());
    TDlgSelectOstrelTemplate Dialog(nullptr);
    Dialog.Descriptor = OstrelActionObjectType;
    Dialog.BuildTree();
    // Indices count from zero: the first top node, its first child and that node's second child.
    // In the order of the catalogue this is Offshore, Spudcan, "Spudcan 18 m".
    Dialog.TVTemplates->SetCurrentNode(Dialog.TVTemplates->TopLevelNode(0)->Items(0)->Items(1));
    Dialog.RefreshControls();
    const QImage Image = Picture(Dialog);
    // Config is destroyed when the scene returns; without this step the root would point to a
    // freed object.
    SetOstrelConfigRoot(Previous);
    return Image;
}

} // namespace quarvo::shots
