// What the graphics window takes from the cross-sections and site plans and from the property pages, which live in
// higher folders: the factories of its three tool dialogs, the start of the main section and site plan, the calls of
// the sections' finish question, and the option and import dialogs. Those folders fill the slots from their
// registration functions. An empty factory leaves the window's tool field nil; empty section slots mean that no
// section has to be finished, so SectionFinishQuery answers true.
#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;

namespace quarvo {

class TQClass_Graphic;
class TQClass_GraphicPage;
class TQ_Quarvo;
class TQOM_Elementar;
class TQuarvoToolDlg;

struct TGraphicsWindowHooks {
    // Each makes its tool dialog with the main window as owner; the graphics window frees it.
    std::function<TQuarvoToolDlg*(QWidget* AOwner)> CreateCrossSectionObjectsTool;
    std::function<TQuarvoToolDlg*(QWidget* AOwner)> CreateCrossSectionLineTool;
    std::function<TQuarvoToolDlg*(QWidget* AOwner)> CreateSitePlanObjectsTool;
    // The tools follow the property tree: each binds the tool made by its factory to the section (site plan) whose
    // objects collection (the line tool: points collection) AObject is, and answers true; for any other object it
    // leaves the tool alone and answers false. A tool already bound to that section stays as it is.
    std::function<bool(TQuarvoToolDlg& ATool, TQ_Quarvo* AObject)> BindCrossSectionObjectsTool;
    std::function<bool(TQuarvoToolDlg& ATool, TQ_Quarvo* AObject)> BindCrossSectionLineTool;
    std::function<bool(TQuarvoToolDlg& ATool, TQ_Quarvo* AObject)> BindSitePlanObjectsTool;
    // Bind the objects tool to the document's main section (main site plan) and add the objects of ANode, the node
    // of the database tree the work was started for. Nothing without a main section (site plan).
    std::function<void(TQuarvoToolDlg& ATool, TQClass_Graphic& AGraphic, TQOM_Elementar* ANode)>
        CrossSectionObjectsToolAddNode;
    std::function<void(TQuarvoToolDlg& ATool, TQClass_Graphic& AGraphic, TQOM_Elementar* ANode)>
        SitePlanObjectsToolAddNode;
    // True when a section of the document must show its finish dialog before its page closes.
    std::function<bool(TQClass_Graphic& AGraphic)> SectionMustShowFinishDialog;
    // Lets the document finish its sections, showing the cross-section object-link dialog over AParent; false when
    // the user cancelled (the page stays).
    std::function<bool(TQClass_Graphic& AGraphic, QWidget* AParent)> SectionFinish;
    // The dialogs of the Options menu and of the section tool's own menu, each shown at the centre of AParent. A
    // command whose slot is empty is disabled. The environment dialog receives the undo steps and their memory
    // summed over every page.
    std::function<void(QWidget* AParent)> ShowSnapDialog;
    std::function<void(QWidget* AParent, int BackStepCount, qint64 BackStepMemory)> ShowEnvironmentDialog;
    std::function<void(QWidget* AParent)> ShowSectionToolConfig;
    // The projection dialog on APage, whose values it changes while it runs (callers pass a copy); true on OK.
    std::function<bool(QWidget* AParent, TQClass_GraphicPage& APage)> ExecuteProjectionSystemDialog;
    // The polyline import on the document; true when it added anything.
    std::function<bool(QWidget* AParent, TQClass_Graphic& AGraphic)> ExecuteImportPolylinesDialog;
    // The layer-boundary import onto the document's master section; true when it added anything.
    std::function<bool(QWidget* AParent, TQClass_Graphic& AGraphic)> ExecuteImportGOKDialog;
    // The start of the document's main section, and the start or stop of its main site plan (with its question
    // whether the site plan's work has started); each answers the objects collection that the property tree selects
    // next (none to select nothing). While a slot is empty the cross-section or the site plan cannot start.
    std::function<TQ_Quarvo*(TQClass_Graphic& AGraphic)> SectionStart;
    std::function<bool(TQClass_Graphic& AGraphic)> SitePlanWorkStarted;
    // The document's main site plan, which the property tree selects while its work runs; none without one.
    std::function<TQ_Quarvo*(TQClass_Graphic& AGraphic)> MainSitePlan;
    std::function<TQ_Quarvo*(TQClass_Graphic& AGraphic)> SitePlanStartStop;
};

// The one table, empty until the cross-sections register.
TGraphicsWindowHooks& GraphicsWindowHooks();

} // namespace quarvo
