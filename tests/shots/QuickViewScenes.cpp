// The configuration tree of a layout's quick view: the groups of configuration classes with their check boxes, as
// the quick-view configuration page of the property frames shows them.
#include "ShotScenes.h"

#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_QVConfigTree.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"

namespace quarvo::shots {

// A layout with a layer in the quick settings and the geothermal function, offering the drawing layers (ticked),
// the coordinates (ticked) and the map rotation (offered without a map: ticked and disabled); the whole tree
// expanded.
QImage QuickViewConfigTreeScene(TShotSession&) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->GraphicLayers()->Layers()->LayerAt(0)->SetOption(TQClass_Layer::OptionQuickSetting, true);
    layout->GraphicExtConfig()->GraphicExtParameters()->SetValue(QStringLiteral("SpecialFunction"),
                                                                 QStringLiteral("WESKGEOTHERMIE"));
    TQClass_GraphicQVClasses* offered = layout->QVConfig()->GraphicQVClasses();
    for (quint16 number : {1054, 1080, 1368}) offered->AddQVClass(number);

    TQuarvoTreeView view;
    view.SetStateImages(CheckStateImages);
    view.resize(360, 420);
    auto tree = CreateRuntime<TQClass_QVConfigTree>(layout.get());
    tree->SetCheckState();
    tree->TreeViewUI_AddRootClassTree(view.TreeViewHandler());
    view.FullExpand();
    view.show();
    const QImage image = Picture(view);
    tree->TreeViewUI_RemoveClass();
    return image;
}

} // namespace quarvo::shots
