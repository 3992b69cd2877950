#include "map/ui/frames/TQFRM_VYRA_WebServerConfig.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_WebServerConfig)

TQFRM_VYRA_WebServerConfig::TQFRM_VYRA_WebServerConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB_DisplayName(NamedWidget<TQuarvoLabel>(this, "LB_DisplayName")),
      Edit_DisplayName(NamedWidget<TQuarvoEdit>(this, "Edit_DisplayName")),
      LB_URL(NamedWidget<TQuarvoLabel>(this, "LB_URL")), Edit_URL(NamedWidget<TQuarvoEdit>(this, "Edit_URL")),
      Group(NamedWidget<QGroupBox>(this, "Group")), RB_WMS(NamedWidget<TQuarvoRadioButton>(Group, "RB_WMS")),
      RB_TMS(NamedWidget<TQuarvoRadioButton>(Group, "RB_TMS")),
      RB_WMTS(NamedWidget<TQuarvoRadioButton>(Group, "RB_WMTS")),
      Memo_Comment(NamedWidget<TQuarvoMemo>(this, "Memo_Comment")) {
    SetAlignClient(true);
    LB_DisplayName->setText(GetText(5519));
    LB_URL->setText(GetText(8516));
    Group->setTitle(GetText(10805));
    RB_WMS->setText(GetText(10806));
    RB_TMS->setText(GetText(10812));
    RB_WMTS->setText(GetText(10813));
    auto* group = new QVBoxLayout(Group);
    group->addWidget(RB_WMS);
    group->addWidget(RB_TMS);
    group->addWidget(RB_WMTS);
    auto* grid = new QGridLayout;
    grid->addWidget(LB_DisplayName, 0, 0);
    grid->addWidget(Edit_DisplayName, 0, 1);
    grid->addWidget(LB_URL, 1, 0);
    grid->addWidget(Edit_URL, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addWidget(Group);
    outer->addWidget(Memo_Comment, 1);

    OnText(this, Edit_DisplayName, FInSetup, [this] { Edit_DisplayNameChange(); });
    OnText(this, Edit_URL, FInSetup, [this] { Edit_URLChange(); });
    connect(Memo_Comment, &QPlainTextEdit::textChanged, this, [this] {
        if (!FInSetup) Memo_CommentChange();
    });
    for (TQuarvoRadioButton* button : {RB_WMS, RB_TMS, RB_WMTS})
        OnClick(this, button, FInSetup, [this] { RB_TypeClick(); });
}

TQClass_VYRA_WebServerConfig* TQFRM_VYRA_WebServerConfig::Config() const {
    return dynamic_cast<TQClass_VYRA_WebServerConfig*>(FPropQuarvo);
}

void TQFRM_VYRA_WebServerConfig::SetupEdits() {
    const TQClass_VYRA_WebServerConfig* config = Config();
    if (!config) return;
    InSetup(FInSetup, [&] {
        Edit_DisplayName->setText(config->DisplayName());
        Edit_URL->setText(config->URL());
        Memo_Comment->setPlainText(config->Comment());
        RB_WMS->setChecked(config->ServerType() == TVYRALayerType::lt_WMS);
        RB_TMS->setChecked(config->ServerType() == TVYRALayerType::lt_TMS);
        RB_WMTS->setChecked(config->ServerType() == TVYRALayerType::lt_WMTS);
    });
}

void TQFRM_VYRA_WebServerConfig::Edit_DisplayNameChange() {
    TQClass_VYRA_WebServerConfig* config = Config();
    if (!config) return;
    config->SetDisplayName(Edit_DisplayName->text());
    config->TreeViewUI_RefreshNodeName();
}

void TQFRM_VYRA_WebServerConfig::Edit_URLChange() {
    if (TQClass_VYRA_WebServerConfig* config = Config()) config->SetURL(Edit_URL->text());
}

void TQFRM_VYRA_WebServerConfig::Memo_CommentChange() {
    if (TQClass_VYRA_WebServerConfig* config = Config()) config->SetComment(Memo_Comment->toPlainText());
}

void TQFRM_VYRA_WebServerConfig::RB_TypeClick() {
    TQClass_VYRA_WebServerConfig* config = Config();
    if (!config) return;
    if (RB_WMS->isChecked())
        config->SetServerType(TVYRALayerType::lt_WMS);
    else if (RB_TMS->isChecked())
        config->SetServerType(TVYRALayerType::lt_TMS);
    else
        config->SetServerType(TVYRALayerType::lt_WMTS);
}

} // namespace quarvo
