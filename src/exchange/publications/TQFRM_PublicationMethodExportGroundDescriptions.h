// The page of "Export ground descriptions": the help text and the coding standard's description type ("First
// borehole log" first). It binds the method's events: before the run the chosen description type goes into the
// method, after it the end message.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <vector>

namespace quarvo {

class TQClass_PublicationMethodExportGroundDescriptions;
class TQClass_UGL_Conf_DescriptionType;
class TQuarvoCBDropDownList;
class TQuarvoLabel;
class TQuarvoPanel;

class TQFRM_PublicationMethodExportGroundDescriptions : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_PublicationMethodExportGroundDescriptions, TQ3PropertyFrame)
public:
    explicit TQFRM_PublicationMethodExportGroundDescriptions(QWidget* AOwner);
    // Binds the events and fills the list from the ground-description configuration of the method's database.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_PublicationMethodExportGroundDescriptions* Method() const;
    // The descriptor, followed by ":" and the chosen type's data-source macro when a type is chosen.
    void BeforeExecute(bool& AllowExecute);

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* lbl_ExportGroundDesc;
    TQuarvoLabel* lbl_DescriptionType;
    TQuarvoCBDropDownList* ddl_DescriptionTypes;
    // The ground-description structure descriptor of the method's database.
    QString GDDesc;

private:
    // The description type of each list entry; none for the first borehole log.
    std::vector<TQClass_UGL_Conf_DescriptionType*> FDescriptionTypes;
};

} // namespace quarvo
