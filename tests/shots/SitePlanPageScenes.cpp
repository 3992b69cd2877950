// The parameters page of a site plan of 250 x 150 mm at the position 2 cm, 3 cm, shown by scale.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "sections/siteplan/TQClass_SitePlan.h"
#include "sections/siteplan/TQClass_SitePlanParams.h"
#include "sections/tools/TQFRM_SitePlanParams.h"
#include "shell/TQuarvoOM.h"

#include <QVBoxLayout>

#include <stdexcept>

namespace quarvo::shots {

// Sets up a site plan in a document of its own, binds the parameters frame to it and takes the
// picture of the window around that frame.
QImage SitePlanParamsPageScene(TShotSession& Session) {
    auto document = CreateRoot<TQClass_Graphic>();
    auto* plan = document->GetObjectAs<TQClass_SitePlan>(9);
    if (!plan) throw std::runtime_error("no site plan");
    // Lengths here are in tenths of a millimetre: 2500 is 250 mm, and the X position 200 is 2 cm.
    plan->PlanLCMM = 2500;
    plan->PlanHCMM = 1500;
    TQClass_SitePlanParams* params = plan->GetSitePlanParams();
    params->SetMapScale(1000);
    params->SetXPosition(200);
    params->SetYPosition(300);
    // Declared after the document, so the window and its frame are destroyed before the parameters
    // they show.
    QWidget host(&Session.MainWindow(), Qt::Window);
    auto* layout = new QVBoxLayout(&host);
    auto* frame = new TQFRM_SitePlanParams(&host);
    layout->addWidget(frame);
    frame->SetPropertyClassObject(params, nullptr);
    frame->SetupEdits();
    host.resize(380, 420);
    host.show();
    return Picture(host);
}

} // namespace quarvo::shots
