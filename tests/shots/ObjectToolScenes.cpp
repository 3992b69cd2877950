// The object tools of the cross-section and the site plan over the demo project's boreholes, each with one borehole
// selected on its plan view.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "runtime/ui/QuarvoControls.h"
#include "sections/TQClass_Section.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/tools/TTool_CrossSection_Objects.h"
#include "sections/tools/TTool_SitePlan_Objects.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <stdexcept>

namespace quarvo::shots {

namespace {

// Adds the boreholes to the tool, selects one, and shows the tool just long enough to take its
// picture. The caller must have set the section or site plan beforehand and keeps ownership of the
// tool, which is hidden again here.
QImage ToolPicture(TTool_MapObjects& ATool, TQOMDB_ObjectQuery& ABoreholes) {
    if (!ATool.AddNode(&ABoreholes)) throw std::runtime_error("the demo boreholes were not added");
    // Rows count from 0, so this selects the second borehole; a list with a single entry is
    // pictured without a selection.
    if (ATool.ST1LBLocs->ItemCount() > 1) SetItemSelected(ATool.ST1LBLocs->Item(1), true);
    ATool.show();
    Settle();
    QImage picture = Picture(ATool);
    ATool.hide();
    return picture;
}

} // namespace

// The tool is declared after the document and so is destroyed before it, which keeps the section
// pointer valid for the tool's whole life.
QImage SectionObjectsToolScene(TShotSession& Session) {
    TQOMDB_ObjectQuery& boreholes = DemoBoreholes(Session.MainWindow());
    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    if (!section) throw std::runtime_error("no section");
    TTool_CrossSection_Objects tool;
    tool.SetCurrentSection(section);
    return ToolPicture(tool, boreholes);
}

// Same order as for the section: the document owns the plan and outlives the tool that points to
// it.
QImage SitePlanObjectsToolScene(TShotSession& Session) {
    TQOMDB_ObjectQuery& boreholes = DemoBoreholes(Session.MainWindow());
    auto document = CreateRoot<TQClass_Graphic>();
    auto* plan = document->GetObjectAs<TQClass_SitePlan>(9);
    if (!plan) throw std::runtime_error("no site plan");
    TTool_SitePlan_Objects tool;
    tool.SetCurrentSitePlan(plan);
    return ToolPicture(tool, boreholes);
}

} // namespace quarvo::shots
