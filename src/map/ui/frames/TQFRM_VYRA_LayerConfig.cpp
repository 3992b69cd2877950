/*
 * Lets the user edit a layer's parameter text by hand or through the style dialog. Both ways end
 * in the memo: its textChanged handler is the one place here that writes the configuration and
 * reports the change. SetupEdits and the help mode fill the memo inside InSetup, which keeps that
 * handler from acting, while Build fills it outside for the opposite reason.
 */
#include "map/ui/frames/TQFRM_VYRA_LayerConfig.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/layers/TQClass_VYRA_LayerQuery.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "map/ui/TQuarvoLayerStyleDialog.h"
#include "map/ui/frames/TQFRM_VYRA_LayerBasic.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_LayerConfig)

TQFRM_VYRA_LayerConfig::TQFRM_VYRA_LayerConfig(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      Memo1(NamedWidget<TQuarvoMemo>(this, "Memo1")), Btn_Build(NamedWidget<TQuarvoButton>(this, "Btn_Build")) {
    SetAlignClient(true);
    LB1->setText(GetTextColon(4874));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Btn_Build->setText(GetText(3138));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Btn_Build);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LB1);
    outer->addWidget(Memo1, 1);
    outer->addLayout(buttons);

    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // Text loaded during set-up is already stored, or is a mere sample, so it must neither be
        // written back nor reported.
        if (FInSetup) return;
        GuardedCall([&] {
            TQClass_VYRA_LayerConfig* config = Config();
            if (!config) return;
            // Stores first and reports second, so that a receiver of the change reads the new
            // text.
            config->SetLayerConfigString(Memo1->toPlainText());
            PropertyChange(VYRA_LayerConfigChange);
        });
    });
    OnClick(this, Btn_Build, FInSetup, [this] { Btn_BuildClick(); });
}

TQClass_VYRA_LayerConfig* TQFRM_VYRA_LayerConfig::Config() const {
    return dynamic_cast<TQClass_VYRA_LayerConfig*>(FPropQuarvo);
}

TQClass_VYRA_LayerQuery* TQFRM_VYRA_LayerConfig::QueryLayer() const {
    // FPropQuarvo is tested first because GetParentClass is called through it. Null therefore
    // means either that nothing is bound or that no query layer was found above the configuration.
    return FPropQuarvo
               ? dynamic_cast<TQClass_VYRA_LayerQuery*>(FPropQuarvo->GetParentClass(TQClass_VYRA_LayerQuery::Class()))
               : nullptr;
}

void TQFRM_VYRA_LayerConfig::SetupEdits() {
    const TQClass_VYRA_LayerConfig* config = Config();
    if (!config) return;
    InSetup(FInSetup, [&] { Memo1->setPlainText(config->LayerConfigString()); });
}

void TQFRM_VYRA_LayerConfig::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample lines go in as a set-up; otherwise the handler of the memo would overwrite the
    // bound configuration with them.
    InSetup(FInSetup, [&] {
        Memo1->setPlainText(
            QStringList{QStringLiteral("[TatukGIS Layer]"), QStringLiteral("Area.Bitmap="),
                        QStringLiteral("Area.Color=GRAY"), QStringLiteral("Area.OutlineBitmap="),
                        QStringLiteral("Area.OutlineColor=$10101"), QStringLiteral("Area.OutlineGap=0"),
                        QStringLiteral("Area.OutlinePattern=SOLID"), QStringLiteral("Area.OutlineRotate=0"),
                        QStringLiteral("Area.OutlineStyle=SOLID"), QStringLiteral("Area.OutlineSymbol=")}
                .join(QLatin1Char('\n')));
    });
}

void TQFRM_VYRA_LayerConfig::Btn_BuildClick() {
    TQClass_VYRA_LayerQuery* layer = QueryLayer();
    // Only the absence of a query layer is explained to the user; a layer without a map or without
    // a built kernel layer ends the call silently below.
    if (!layer) {
        MsgDlgRes(4887, 4888, TMsgDlgType::mtInformation);
        return;
    }
    if (!layer->OwnerMap()) return;
    // the symbology is edited on the layer as the map shows it; a layer that was not built has none to edit
    TGIS_Layer* shown = layer->TatukLayer();
    if (!shown) return;
    // also after Cancel the text is built anew from the layer as the map shows it
    ExecuteLayerStyleDialog(this, *shown);
    // Must run before the memo is filled, since the text shown next is read from the layer's
    // basics, which this call brings up to date.
    layer->GetLayerParamsFromGIS();
    // outside the set-up, so the memo's change writes the text into this configuration and reports 312
    Memo1->setPlainText(layer->LayerBasic()->LayerConfigString());
}

} // namespace quarvo
