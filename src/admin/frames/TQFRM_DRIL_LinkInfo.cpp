#include "admin/frames/TQFRM_DRIL_LinkInfo.h"

#include "admin/frames/TQFRM_XML_PageLayout.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

using namespace xmlpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DRIL_LinkInfo)

TQFRM_DRIL_LinkInfo::TQFRM_DRIL_LinkInfo(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    tbx_BaseURL = AddCaptioned<TQuarvoEdit>(column, lbl_BaseURL, "lbl_BaseURL", GetText(10073), "tbx_BaseURL");
    cbx_UseLinkInfo = AddControl<TQuarvoCheckBox>(column, "cbx_UseLinkInfo");
    cbx_UseLinkInfo->setText(GetText(10549));
    column->addStretch(1);
    connect(tbx_BaseURL, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] {
                if (LinkInfo()) LinkInfo()->SetLinkInfoBaseURL(tbx_BaseURL->text().trimmed());
            }));
    connect(cbx_UseLinkInfo, &QCheckBox::clicked, this, Guarded(FInSetup, [this] {
                if (LinkInfo()) LinkInfo()->SetUseLinkInfo(cbx_UseLinkInfo->isChecked());
            }));
    FInSetup = false;
}

TQClass_DRIL_LinkInfo* TQFRM_DRIL_LinkInfo::LinkInfo() const {
    return dynamic_cast<TQClass_DRIL_LinkInfo*>(GetPropertyClassObject());
}

void TQFRM_DRIL_LinkInfo::SetupEdits() {
    TQClass_DRIL_LinkInfo* info = LinkInfo();
    if (!info) return;
    TSetupScope setup(FInSetup);
    tbx_BaseURL->setText(info->LinkInfoBaseURL());
    cbx_UseLinkInfo->setChecked(info->UseLinkInfo());
}

bool TQFRM_DRIL_LinkInfo::FrameIsValid(bool /*ShowErrorMessage*/) {
    if (TQClass_DRIL_LinkInfo* info = LinkInfo()) {
        const QString url = info->LinkInfoBaseURL();
        if (!url.isEmpty() && !url.endsWith(QLatin1Char('/'))) info->SetLinkInfoBaseURL(url + QLatin1Char('/'));
    }
    return true;
}

} // namespace quarvo
