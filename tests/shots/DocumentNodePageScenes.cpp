// The pages of a layout document's own nodes: the drawing layers with the extended columns shown (an ordinary
// layer holding elements, one not printed, one offered as a quick setting and a section-object layer), the layer
// properties dialog on a layer, the page parameters of a custom size and the page sizes dialog; the pages of a
// multiple selection of two elements; the unit systems with a fixed list of the database units and Metric; the
// element list of the layout, with an element selected and in help mode.
#include "ShotScenes.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/TQClass_UnitSystems.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_PageParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "elements/TQClass_DrawCircle.h"
#include "pages/graphic/TQFRM_ElementList.h"
#include "pages/graphic/TQFRM_Layers.h"
#include "pages/graphic/TQFRM_PageParams.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QWidget>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// Builds the layout that the page scenes here share: six layers and three circles. The caller owns
// it and must keep it until the picture is taken, because the pages work on pointers into it.
std::unique_ptr<TQClass_Graphic> LayeredLayout() {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    TQClass_Layers* layers = layout->GraphicLayers()->Layers();
    // Layer 1 comes with a new graphic, so it is renamed, not added; the other five are added
    // after it.
    layers->ByNumber(1)->SetName(QStringLiteral("Base"));
    // The pointer is kept so that the circles below can ask the layer for its number instead of
    // assuming one.
    TQClass_Layer* holes = layers->AddNewLayer(QStringLiteral("Boreholes"));
    layers->AddNewLayer(QStringLiteral("Notes"))->SetNoPrinter(true);
    layers->AddNewLayer(QStringLiteral("Legend"))->SetQuickSetting(true);
    layers->AddNewLayer(QStringLiteral("Hidden"))->SetVisible(false);
    layers->AddNewLayer(QStringLiteral("Section"))->SetSectionObjectLayer(true);
    // The circles take the indices 0 to 2 of the layout's elements; the selection and element list
    // scenes build on that.
    for (int i = 0; i < 3; ++i)
        layout->GraphicObjects()->AddClassToCollection<TQClass_DrawCircle>()->GetBasic()->SetLayer(holes->Number());
    return layout;
}

// The registry's page of the object, 320 wide, prepared before its picture is taken.
QImage PagePicture(TQ_Quarvo* AObject, int AHeight, const std::function<void(TQ3PropertyFrame&)>& APrepare = {}) {
    // Must come before the class is looked up below, as the lookup finds registered pages only.
    RegisterProgramPropertyFrames();
    // Declared before the area, so it is destroyed after it: the frame, a child of the area, never
    // outlives the handler it was given.
    TQuarvoFrameHandler handler;
    TQ3PropertyFrameClass page = QuarvoFrameClasses().FindClass(AObject, AObject);
    if (!page) throw std::runtime_error("no page of " + AObject->ClassName().toStdString());
    QWidget area;
    // Lets show() lay out and polish the widgets as usual without a window appearing on the
    // screen.
    area.setAttribute(Qt::WA_DontShowOnScreen);
    TQ3PropertyFrame* frame = page->Create(&area);
    frame->setFrameShape(QFrame::Box);
    // The object is set before the edits are set up, since the edits are filled from it.
    frame->SetPropertyClassObject(AObject, &handler);
    frame->SetupEdits();
    // A height of 0 keeps the height the frame was created with; 380, for example, gives a page of
    // 320 by 380. The area then takes the frame's size, so nothing is cut off and no margin is
    // left.
    frame->resize(320, AHeight > 0 ? AHeight : frame->height());
    area.resize(frame->size());
    // Runs when the edits are filled but the area is still hidden, so its changes are in the first
    // painting. An empty function is skipped.
    if (APrepare) APrepare(*frame);
    area.show();
    // Handles the pending show, layout and paint events before the picture is taken.
    QCoreApplication::processEvents();
    return Picture(area);
}

} // namespace

QImage LayersPageScene(TShotSession& Session) {
    Session.MainWindow();
    auto layout = LayeredLayout();
    return PagePicture(layout->GraphicLayers(), 380, [](TQ3PropertyFrame& AFrame) {
        // The cast is unchecked and holds only as long as this page class is the one registered
        // for the layers object. The same goes for the element list scene.
        auto& page = static_cast<TQFRM_Layers&>(AFrame);
        page.SB_Advanced->click();
        page.TreeLayers->setFocus();
    });
}

QImage LayerPropertiesDialogScene(TShotSession& Session) {
    Session.MainWindow();
    auto layout = LayeredLayout();
    TQClass_Layers* layers = layout->GraphicLayers()->Layers();
    // The name must match the one given in LayeredLayout, as the result is used without a test for
    // null. This layer is already barred from printing and gets a page rule on top.
    TQClass_Layer* notes = layers->FindLayer(QStringLiteral("Notes"));
    notes->SetPageVisibility(TLayerPageVisibility::gglpvi_ExceptFirstPage);
    return PictureOfModal([layers, notes] { ExecuteLayerPropertiesDialog(layers, notes, QPoint(40, 40)); });
}

QImage PageParamsPageScene(TShotSession& Session) {
    Session.MainWindow();
    auto layout = LayeredLayout();
    TQClass_PageParams* params = layout->GraphicPage()->PageParams();
    // The paper size is part of the page parameters and is changed in place, so the page built on
    // params sees the new values.
    TQClass_PaperSize* paper = params->PaperSize();
    paper->SetName(GetText(1219));
    paper->SetWidth(45);
    paper->SetHeight(30);
    paper->SetIsUserDefined(true);
    params->SetAllowQuickConfig(true);
    return PagePicture(params, 0);
}

QImage PageSizesDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([] {
        // Locals of the lambda, so whatever the dialog does to them is not kept. Their ratio is 3
        // to 2, as for the 45 by 30 paper of the page parameters scene.
        qint32 x = 4500;
        qint32 y = 3000;
        ExecutePageSizesDialog(x, y, 1, QPoint(40, 40));
    });
}

QImage MultiSelectionPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto layout = LayeredLayout();
    // two of the three circles, on one layer
    for (int i = 0; i < 2; ++i) layout->GraphicObjects()->ElementAt(i)->GetBasic()->SetSelected(true);
    layout->GraphicLayers()->SetActLayer(2);
    // The flags above were set on the elements directly, so the layout is told afterwards and then
    // works out its multiple selection. Called before them, it would find nothing selected.
    layout->Q4_SelectionChangedSelectUnknown();
    TQClass_MultiSelectedObjects* multi = layout->Q4_MultiSelected.get();
    // Two of the three circles were flagged, so any other count means that the selection was not
    // taken over; the scene then fails instead of showing a wrong page.
    if (!multi || multi->Count() != 2) throw std::runtime_error("no multiple selection");
    // One selection yields two pages, one for the object itself and one for its group functions,
    // each made in a frame of its own.
    return StackedPictures({PagePicture(multi, 0), PagePicture(multi->GroupFunctions(), 0)});
}

QImage UnitSystemsPageScene(TShotSession& Session) {
    Session.MainWindow();
    auto layout = LayeredLayout();
    // Part of this layout, so the settings go with it when the scene ends. All are made before the
    // page is created, which reads them once it gets the object.
    TQClass_GraphicUnitSystems* systems = layout->GraphicUnitSystems();
    systems->SetDefaultUnitSystem(QString());
    systems->SetUnitSystemFixed(true);
    systems->UnitSystemGUIDs()->AddString(QString());
    systems->UnitSystemGUIDs()->AddString(QString(UnitSystemGUID_Metric));
    return PagePicture(systems, 260);
}

QImage ElementListPagesScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto layout = LayeredLayout();
    // The group becomes the fourth element, at index 3, behind the three circles. Its own circle
    // sits in the group's collection and on layer 1, while the others are on the Boreholes layer.
    auto* group = layout->GraphicObjects()->AddClassToCollection<TQClass_GraphicGroup>();
    group->GroupObjects()->AddClassToCollection<TQClass_DrawCircle>()->GetBasic()->SetLayer(1);
    return StackedPictures({PagePicture(layout->GraphicObjects(), 220, [](TQ3PropertyFrame& AFrame) {
                                auto& page = static_cast<TQFRM_GroupElements&>(AFrame);
                                // Rows count from 0, so this is the second one. The buttons are
                                // then updated by hand to fit a selection made in code.
                                page.GroupView->Item(1)->SetSelected(true);
                                page.UpdateButtons();
                            }),
                            PagePicture(layout->GraphicObjects(), 160, [](TQ3PropertyFrame& AFrame) {
                                // This picture has a frame of its own, so the row selected for the
                                // first one is not selected here.
                                AFrame.SetHelpCtrlClassMode(true);
                            })});
}

} // namespace quarvo::shots
