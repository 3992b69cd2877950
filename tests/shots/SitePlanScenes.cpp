// A site plan of the demo project's boreholes: the map frame with its grid and grid labels, each borehole's symbol,
// tag line and label, drawn on the page as the graphics window prints it.
#include "ShotScenes.h"

#include "config/TQClass_ProjectParams.h"
#include "document/TQClass_Graphic.h"
#include "graphics/TQuarvoDC.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanFrame.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QPainter>
#include <stdexcept>

namespace quarvo::shots {

QImage SitePlanScene(TShotSession& Session) {
    TQClass_QQQuery* query = DemoBoreholes(Session.MainWindow()).ExecutedObjectQueryNeeded();
    TQClass_QQResult* result = query ? query->QueryResult() : nullptr;
    if (!result || result->Objects()->Count() == 0) throw std::runtime_error("no demo boreholes");
    auto document = CreateRoot<TQClass_Graphic>();
    auto* plan = document->GetObjectAs<TQClass_SitePlan>(9);
    if (!plan) throw std::runtime_error("no site plan");
    plan->SetSitePlanName(QStringLiteral("Demo site"));
    for (int i = 0; i < result->Objects()->Count(); ++i) {
        const TQClass_QQResultObject* found = result->Objects()->ResultObject(i);
        if (const TQClass_ProjectParams* project = result->Projects()->FindProjectParams(found->PRJID()))
            plan->AddSitePlanObject(*project, found->LocationID());
    }
    plan->GetSitePlanObjects()->HandleObjectsChange();
    // 1:1250 with the frame on whole 50 m, a grid label every 50 m
    TQClass_SitePlanParams* params = plan->GetSitePlanParams();
    params->SetRoundStep(50);
    params->SetXPosition(250);
    params->SetYPosition(200);
    plan->SetFrameToObjectMax();
    params->SetMapScale(1250);
    auto* frame = dynamic_cast<TQClass_SitePlanFrame*>(plan->GetSitePlanScenes()->Scene(0)->GetSceneObject());
    if (frame) frame->Grid()->SetGridStep(50);
    plan->SitePlanStartStop();

    QImage page(2100, 1400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        TQuarvoDC dc(&painter);
        document->StretchDraw(dc, TQL_DrawOptions{}, TRect{0, 0, 2100, 2970}, false);
    }
    return page.scaled(1050, 700, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace quarvo::shots
