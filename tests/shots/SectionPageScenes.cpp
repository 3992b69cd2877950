// The property pages of a cross-section: its parameters for a section of 250 x 150 mm, and the dialog that asks
// whether the objects' data are embedded or linked.
#include "ShotScenes.h"

#include "document/TQClass_Graphic.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"
#include "shell/TQuarvoOM.h"
#include "sections/tools/TDlg_CrossSection_ObjectLinkType.h"
#include "sections/tools/TQFRM_SectionParams.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace quarvo::shots {

QImage SectionParamsPageScene(TShotSession& Session) {
    auto document = CreateRoot<TQClass_Graphic>();
    auto* section = dynamic_cast<TQClass_Section*>(document->SECTION_Master());
    section->SchnittLCMM = 2500;
    section->SchnittHCMM = 1500;
    QWidget host(&Session.MainWindow(), Qt::Window);
    auto* layout = new QVBoxLayout(&host);
    auto* frame = new TQFRM_SectionParams(&host);
    layout->addWidget(frame);
    frame->SetPropertyClassObject(section->GetSectionParams(), nullptr);
    frame->SetupEdits();
    host.resize(380, 360);
    host.show();
    QCoreApplication::processEvents();
    return host.grab().toImage();
}

QImage LinkTypeDialogScene(TShotSession& Session) {
    TDlg_CrossSection_ObjectLinkType dialog(&Session.MainWindow());
    dialog.Setup(true, false);
    dialog.show();
    QCoreApplication::processEvents();
    return dialog.grab().toImage();
}

} // namespace quarvo::shots
