// The pages of a layout in the quick view and of a layout list as the graphics window's property area shows them:
// a quick-view layout with its paper size, a start elevation and a map rotation above the save frame and the list
// of its objects; a layout list, its layouts, a group naming two of them and the list's pictures.
#include "ShotScenes.h"

#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_PageParams.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQClass_QuickViewLayout.h"
#include "document/TQClass_QuickViewLayouts.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "queries/objectqueries/TQClass_QQResult.h"

namespace quarvo::shots {

QImage QuickSettingsPanelScene(TShotSession& Session) {
    Session.MainWindow();
    auto Graphic = CreateRoot<TQClass_Graphic>();
    Graphic->SetIsLayout(true);
    TQClass_PageParams* Params = Graphic->GraphicPage()->PageParams();
    Params->SetAllowQuickConfig(true);
    Params->PaperSizes()->AddPaperSize(QStringLiteral("A4"), 21, 29.7);
    Params->PaperSizes()->AddPaperSize(QStringLiteral("A3"), 29.7, 42);
    Params->PaperSize()->AssignClass(Params->PaperSizes()->PaperSizeAt(0));
    // the layout's objects are those of its tree
    auto Tree = CreateRoot<TQClass_QVLayouts>();
    TQClass_QVLayout* Layout = Tree->LayoutFolders()->AddClassToCollection<TQClass_QVLayoutFolder>()->AddLayout();
    Layout->ReplaceGraphic(std::move(Graphic));
    // the live quick-setting objects, as the document makes them for the classes it offers and serves
    TQClass_QVConfigs* Configs = Layout->Graphic()->QVConfig()->GraphicQVClasses()->QVConfigs();
    Configs->AddClassToCollection<TQClass_QVC_MFrameStartElevation>()->SetStartElevation(250.5);
    Configs->AddClassToCollection<TQClass_QVC_MapRotation>()->SetAngle(30);
    Layout->Graphic()->IsBadQVCGraph = true;
    for (const char* Name : {"BH 1", "BH 2", "BH 3"}) {
        auto* Object = Layout->QOMObjects()->Objects()->AddClassToCollection<TQClass_QQResultObject>();
        Object->SetObjectIdent(QLatin1String(Name));
        Object->SetPVString(3, QLatin1String(Name));
    }
    return RegistryPagesPicture({Layout}, 1);
}

QImage LayoutListPagesScene(TShotSession& Session) {
    Session.MainWindow();
    auto List = CreateRoot<TQClass_LayoutList>();
    List->SetClassFileName(QStringLiteral("/data/Site.QLL"));
    for (const char* Name : {"Cover", "Borehole log", "Site plan"}) {
        auto Layout = CreateRoot<TQClass_Graphic>();
        Layout->SetIsLayout(true);
        Layout->SetDescription(QLatin1String(Name));
        List->AddLayout(std::move(Layout));
    }
    auto* Group = List->LayoutGroups()->AddClassToCollection<TQClass_LayoutGroup>();
    Group->NamedIDs()->SetName(QStringLiteral("Logs"));
    Group->LayoutIDs()->AddIDs({2, 3});
    List->LayoutListPictures()->AddClassToCollection<TQClass_LayoutListPicture>()->SetPictureName(
        QStringLiteral("/data/Logo.png"));
    return RegistryPagesPicture({List.get(), List->Layouts(), Group, List->LayoutListPictures()}, 2);
}

} // namespace quarvo::shots
