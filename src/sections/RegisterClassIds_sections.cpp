/*
 * Connects the cross-section and site plan classes to the rest of the program: classes go into the
 * registry under their numbers, frame keys and property pages into theirs, and the graphics
 * window's hooks are filled with functions. Through these hooks the window creates tools and
 * starts documents while handling only base types. A selected tree object is traced to its owning
 * section or plan and the tool is bound to that owner; a node to be added goes through the same
 * binding, with the owner taken from the document instead. Registration only stores classes and
 * functions; tools and dialogs come into being when a hook is called.
 */
#include "sections/RegisterClassIds_sections.h"
#include "sections/SectionDemoDocument.h"

#include "core/QuarvoFrameKeys.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQClass_Graphic.h"
#include "sections/TQClass_Section.h"
#include "shell/QuarvoInstallation.h"
#include "sections/TQClass_SectionObject.h"
#include "sections/TQClass_SectionParams.h"
#include "sections/TQClass_SectionSceneSettings.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/TQ_SectionDrawElements.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "sections/tools/TDlg_CrossSection_ObjectLinkType.h"
#include "sections/tools/TQFRM_Section.h"
#include "sections/tools/TQFRM_SectionElevationOptions.h"
#include "sections/tools/TQFRM_SectionHorScaleGraphic.h"
#include "sections/tools/TQFRM_SectionObjectInfoOptions.h"
#include "sections/tools/TQFRM_SectionParams.h"
#include "sections/tools/TQFRM_SectionScene.h"
#include "sections/tools/TQFRM_SectionSceneObjects.h"
#include "sections/tools/TQFRM_SectionScenes.h"
#include "sections/tools/TQFRM_SitePlan.h"
#include "sections/tools/TQFRM_SitePlanParams.h"
#include "sections/tools/TQFRM_SiteplanCalculationOptions.h"
#include "sections/tools/TQFRM_SiteplanScene.h"
#include "sections/tools/TQFRM_SiteplanScenes.h"
#include "sections/tools/TTool_CrossSection_Line.h"
#include "sections/tools/TTool_CrossSection_Objects.h"
#include "sections/tools/TTool_SitePlan_Objects.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "window/TGraphicsWindowHooks.h"

namespace quarvo {

namespace {

// The site plan (classes 294 to 308, 781, 990, 1076) and its start from the graphics window.
// The section or site plan whose collection AObject is, found through the collection's owner; none for any other
// object.
template <class TOwner, class TChild>
TOwner* OwnerWhoseChild(TQ_Quarvo* AObject, TChild* (TOwner::*AGetChild)() const) {
    // A null object or one without a parent gives a null cast result here, so the caller needs no
    // test of its own before asking.
    auto* owner = AObject ? dynamic_cast<TOwner*>(AObject->ParentQuarvo) : nullptr;
    // The owner's class alone does not suffice, because a section owns several collections. With
    // GetSectionObjects as the getter, the points collection of the same section has the right
    // parent but fails the identity test and gives null.
    return owner && (owner->*AGetChild)() == AObject ? owner : nullptr;
}

// Binds the tool to AOwner unless it is bound to it already; the tool, none without an owner or for a tool of
// another class.
template <class TTool, class TOwner>
TTool* ToolBoundTo(TQuarvoToolDlg& ATool, TOwner* AOwner, TOwner* (TTool::*ACurrent)() const,
                   void (TTool::*ASetCurrent)(TOwner*)) {
    auto* tool = dynamic_cast<TTool*>(&ATool);
    // Leaves before the setter is reached, so an unsuitable selection keeps the tool on the owner
    // it had instead of clearing it.
    if (!tool || !AOwner) return nullptr;
    // The setter runs only when the owner changes. Selecting the same collection again, or adding
    // several nodes in a row, therefore does not rebind the tool.
    if ((tool->*ACurrent)() != AOwner) (tool->*ASetCurrent)(AOwner);
    return tool;
}

// Pairs each site plan class with its number, taken either from a literal or from the class's own
// ClassNumber, then fills the site plan hooks. The numbers must stay distinct from those
// registered for the section classes below.
void RegisterSitePlanClasses() {
    RegisterQuarvoClass(TQClass_SitePlanObject::Class(), 294);
    RegisterQuarvoClass(TQClass_SitePlanObjects::Class(), 295);
    RegisterQuarvoClass(TQClass_SitePlanScene::Class(), TQClass_SitePlanScene::ClassNumber);
    RegisterQuarvoClass(TQClass_SitePlanScenes::Class(), TQClass_SitePlanScenes::ClassNumber);
    RegisterQuarvoClass(TQClass_SitePlanParams::Class(), TQClass_SitePlanParams::ClassNumber);
    RegisterQuarvoClass(TQClass_SitePlan::Class(), TQClass_SitePlan::ClassNumber);
    RegisterQuarvoClass(TQClass_SitePlanSymbolType::Class(), 300);
    RegisterQuarvoClass(TQClass_SitePlanColorType::Class(), 301);
    RegisterQuarvoClass(TQClass_SitePlanSizeType::Class(), 302);
    RegisterQuarvoClass(TQClass_SitePlanSymbolParams::Class(), 303);
    RegisterQuarvoClass(TQClass_SitePlanSymbol::Class(), TQClass_SitePlanSymbol::ClassNumber);
    RegisterQuarvoClass(TQClass_SitePlanBorders::Class(), 305);
    RegisterQuarvoClass(TQClass_SitePlanGrid::Class(), 306);
    RegisterQuarvoClass(TQClass_SitePlanGridText::Class(), 307);
    RegisterQuarvoClass(TQClass_SitePlanFrame::Class(), TQClass_SitePlanFrame::ClassNumber);
    RegisterQuarvoClass(TQClass_SitePlanFrames::Class(), 781);
    RegisterQuarvoClass(TQClass_SiteplanCalculationOptions::Class(), 990);
    RegisterQuarvoClass(TQClass_QVC_SiteplanScale::Class(), TQClass_QVC_SiteplanScale::ClassNumber);
    RegisterFrameKeyClass(TQFrame_SitePlanFrameOffset::Class());
    // Has to be a reference: the assignments below must land in the shared hooks, and a copy would
    // be lost at the end of the function.
    TGraphicsWindowHooks& hooks = GraphicsWindowHooks();
    hooks.CreateSitePlanObjectsTool = [](QWidget* AOwner) -> TQuarvoToolDlg* {
        // The new tool is returned as its base type; the binding hooks later recover the real
        // class with a dynamic cast.
        return new TTool_SitePlan_Objects(AOwner);
    };
    hooks.BindSitePlanObjectsTool = [](TQuarvoToolDlg& ATool, TQ_Quarvo* AObject) {
        // Answers true only when AObject is the object collection of a site plan. If a scene of
        // the plan is selected instead, the owner search gives null, the answer is false and the
        // tool keeps its present plan.
        return ToolBoundTo(ATool, OwnerWhoseChild(AObject, &TQClass_SitePlan::GetSitePlanObjects),
                           &TTool_SitePlan_Objects::CurrentSitePlan,
                           &TTool_SitePlan_Objects::SetCurrentSitePlan) != nullptr;
    };
    hooks.SitePlanObjectsToolAddNode = [](TQuarvoToolDlg& ATool, TQClass_Graphic& AGraphic, TQOM_Elementar* ANode) {
        // The plan comes from the graphic and not from the tree selection, so a tool still bound
        // to another document's plan is switched over before it receives the node. Without a plan
        // the node is not added.
        if (auto* tool =
                ToolBoundTo(ATool, AGraphic.GetObjectAs<TQClass_SitePlan>(9), &TTool_SitePlan_Objects::CurrentSitePlan,
                            &TTool_SitePlan_Objects::SetCurrentSitePlan))
            tool->AddNode(ANode);
    };
    hooks.MainSitePlan = [](TQClass_Graphic& AGraphic) -> TQ_Quarvo* {
        return AGraphic.GetObjectAs<TQClass_SitePlan>(9);
    };
    hooks.SitePlanWorkStarted = [](TQClass_Graphic& AGraphic) {
        const auto* plan = AGraphic.GetObjectAs<TQClass_SitePlan>(9);
        // A graphic without a site plan counts as not started.
        return plan && plan->WorkStarted;
    };
    // the document's own site plan starts (or stops); the property tree then shows its objects
    hooks.SitePlanStartStop = [](TQClass_Graphic& AGraphic) -> TQ_Quarvo* {
        auto* plan = AGraphic.GetObjectAs<TQClass_SitePlan>(9);
        // Null tells the window that there was no plan to switch. It is a regular answer, so
        // whoever calls the hook must allow for it.
        if (!plan) return nullptr;
        // The switch comes before the collection is fetched, so the tree is handed the objects as
        // they stand afterwards. The collection is returned after a stop as well as after a start.
        plan->SitePlanStartStop();
        return plan->GetSitePlanObjects();
    };
}

} // namespace

// A second call would repeat the registrations and assign the hooks again; only the demo hook at
// the end is guarded against that.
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
    // The drawing elements bring their own ClassNumber, so a change of number is made in the class
    // and followed here.
    RegisterQuarvoClass(TQClass_DrawSectionObjectInfo::Class(), TQClass_DrawSectionObjectInfo::ClassNumber);
    RegisterQuarvoClass(TQClass_DrawSectionHorScale::Class(), TQClass_DrawSectionHorScale::ClassNumber);
    // Frame keys go into a registry of their own and are given no class number here.
    RegisterFrameKeyClass(TQFrame_SectionSceneObjectInfo::Class());
    RegisterFrameKeyClass(TQFrame_SectionSceneHorScale::Class());
    RegisterFrameKeyClass(TQFrame_SectionSceneLegend::Class());
    // The site plan fills other hook fields than the code below, so neither group overwrites the
    // other.
    RegisterSitePlanClasses();
    GraphicsWindowHooks().CreateCrossSectionObjectsTool = [](QWidget* AOwner) -> TQuarvoToolDlg* {
        return new TTool_CrossSection_Objects(AOwner);
    };
    // the graphics window starts the document's own section; the property tree then shows its objects
    GraphicsWindowHooks().SectionStart = [](TQClass_Graphic& AGraphic) -> TQ_Quarvo* {
        // A master that is missing or is no TQClass_Section gives null, and then nothing is
        // started.
        auto* section = dynamic_cast<TQClass_Section*>(AGraphic.SECTION_Master());
        if (!section) return nullptr;
        // Started first, so that the collection returned to the tree is the one the section holds
        // after its start.
        section->SectionStart();
        return section->GetSectionObjects();
    };
    // the property pages of the section
    RegisterPropertyFrameClass(TQFRM_Section::Class());
    // Only the class is handed over; no page is created at this point.
    RegisterPropertyFrameClass(TQFRM_SectionParams::Class());
    RegisterPropertyFrameClass(TQFRM_SectionHorScaleGraphic::Class());
    RegisterPropertyFrameClass(TQFRM_SectionScene::Class());
    RegisterPropertyFrameClass(TQFRM_SectionScenes::Class());
    RegisterPropertyFrameClass(TQFRM_SectionSceneObjects::Class());
    RegisterPropertyFrameClass(TQFRM_SectionElevationOptions::Class());
    RegisterPropertyFrameClass(TQFRM_SectionObjectInfoOptions::Class());
    // the property pages of the site plan
    RegisterPropertyFrameClass(TQFRM_SitePlan::Class());
    RegisterPropertyFrameClass(TQFRM_SitePlanParams::Class());
    RegisterPropertyFrameClass(TQFRM_SiteplanScene::Class());
    RegisterPropertyFrameClass(TQFRM_SiteplanScenes::Class());
    RegisterPropertyFrameClass(TQFRM_SiteplanCalculationOptions::Class());
    // the graphics window's line tool
    GraphicsWindowHooks().CreateCrossSectionLineTool = [](QWidget* AOwner) -> TQuarvoToolDlg* {
        // Creation leaves the line tool without a section from this side; BindCrossSectionLineTool
        // supplies one once a points collection is selected.
        return new TTool_CrossSection_Line(AOwner);
    };
    // the section tools follow the property tree and take the nodes the section was started for
    GraphicsWindowHooks().BindCrossSectionObjectsTool = [](TQuarvoToolDlg& ATool, TQ_Quarvo* AObject) {
        // The objects tool answers to the section's object collection and the line tool below to
        // its points collection. Selecting the points therefore gives false here and true there,
        // although both belong to the same section.
        return ToolBoundTo(ATool, OwnerWhoseChild(AObject, &TQClass_Section::GetSectionObjects),
                           &TTool_CrossSection_Objects::CurrentSection,
                           &TTool_CrossSection_Objects::SetCurrentSection) != nullptr;
    };
    GraphicsWindowHooks().BindCrossSectionLineTool = [](TQuarvoToolDlg& ATool, TQ_Quarvo* AObject) {
        // Changing the getter would change which tree node activates the line tool, since the
        // getter decides which child counts as a match.
        return ToolBoundTo(ATool, OwnerWhoseChild(AObject, &TQClass_Section::GetSectionPoints),
                           &TTool_CrossSection_Line::CurrentSection,
                           &TTool_CrossSection_Line::SetCurrentSection) != nullptr;
    };
    // a page whose sections still need their link choice asks for it with the object-link dialog before it closes
    GraphicsWindowHooks().SectionMustShowFinishDialog = [](TQClass_Graphic& AGraphic) {
        return AGraphic.SECTION_MustShowFinishDialog();
    };
    GraphicsWindowHooks().SectionFinish = [](TQClass_Graphic& AGraphic, QWidget*) {
        // The dialog is passed as a function, so the graphic can ask for the link choice without
        // knowing the dialog. The widget handed to the hook is not used.
        return AGraphic.SECTION_Finish(ExecuteObjectLinkTypeDialog);
    };
    GraphicsWindowHooks().CrossSectionObjectsToolAddNode = [](TQuarvoToolDlg& ATool, TQClass_Graphic& AGraphic,
                                                              TQOM_Elementar* ANode) {
        // As with the site plan, the tool is bound to the document's own section before it takes
        // the node. If the graphic has no section, or the tool is of another class, the node is
        // dropped without an error.
        if (auto* tool = ToolBoundTo(ATool, dynamic_cast<TQClass_Section*>(AGraphic.SECTION_Master()),
                                     &TTool_CrossSection_Objects::CurrentSection,
                                     &TTool_CrossSection_Objects::SetCurrentSection))
            tool->AddNode(ANode);
    };
    // the cross-section document of the demo installation, written at the first start
    static const bool demoHookAdded = [] {
        // The initialiser of a local static runs once per process. Without it a repeated
        // registration would append AddDemoSection again, and the demo hook would be called once
        // for each entry.
        DemoProjectHooks().push_back(&AddDemoSection);
        return true;
    }();
    (void)demoHookAdded;
}

} // namespace quarvo
