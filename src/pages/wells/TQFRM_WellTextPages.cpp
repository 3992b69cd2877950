#include "pages/wells/TQFRM_WellTextPages.h"

#include "base/QuarvoTexts.h"
#include "definitions/TQClass_Font.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawWell.h"
#include "objects/graphics/TQClass_WellGraphicOptions.h"
#include "objects/graphics/TQClass_WellText.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/graphic/TQFRM_FontPages.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "pages/wells/TQFRM_WellPages.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_WellText)
QUARVO_FRAME_CLASS_IMPL(TQFRM_WellTableText)
QUARVO_FRAME_CLASS_IMPL(TQFRM_WellPiezometers)
QUARVO_FRAME_CLASS_IMPL(TQFRM_WellPiezo)

namespace {

// The column kind of the filter information.
constexpr int FilterTabType = 8;

template <class W> W* Titled(QWidget* AParent, const char* AName, const QString& AText) {
    auto* control = NamedWidget<W>(AParent, AName);
    control->setText(AText);
    return control;
}

} // namespace

// ---- well text ----

TQFRM_WellText::TQFRM_WellText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBLeftText(Titled<TQuarvoLabel>(this, "LBLeftText", GetTextColon(1129))),
      CBDepth(Titled<TQuarvoCheckBox>(this, "CBDepth", GetText(1130))),
      CBDepthAbs(Titled<TQuarvoCheckBox>(this, "CBDepthAbs", GetText(1131))),
      CBAngle(Titled<TQuarvoCheckBox>(this, "CBAngle", GetText(5819))),
      CBData(Titled<TQuarvoCheckBox>(this, "CBData", GetText(3247))),
      LBNorm(Titled<TQuarvoLabel>(this, "LBNorm", GetTextColon(1128))),
      CBL_TRC(NamedWidget<TQuarvoCBDropDownList>(this, "CBL_TRC")), LBSelNorm(NamedWidget<TQuarvoLabel>(this, "LBSelNorm")),
      LBAusr(Titled<TQuarvoLabel>(this, "LBAusr", GetTextColon(10501))),
      RBAlignAuto(Titled<TQuarvoRadioButton>(this, "RBAlignAuto", GetText(1038))),
      RBTop(Titled<TQuarvoRadioButton>(this, "RBTop", GetText(1020))),
      RBCenter(Titled<TQuarvoRadioButton>(this, "RBCenter", GetText(1018))),
      RBBottom(Titled<TQuarvoRadioButton>(this, "RBBottom", GetText(1021))),
      LBFont(Titled<TQuarvoLabel>(this, "LBFont", GetTextColon(1022))),
      SubFrameFont(static_cast<TQFRM_FontBasic*>(
          CreateSubFrame(TQFRM_FontBasic::Class(), this, QStringLiteral("SubFrameFont"), 0, 0))) {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBLeftText);
    auto* depth = new QHBoxLayout;
    depth->addWidget(CBDepth);
    depth->addWidget(CBDepthAbs);
    depth->addStretch(1);
    outer->addLayout(depth);
    auto* angle = new QHBoxLayout;
    angle->addSpacing(16);
    angle->addWidget(CBAngle);
    outer->addLayout(angle);
    outer->addWidget(CBData);
    for (QWidget* control : std::initializer_list<QWidget*>{new TQuarvoBevel(this), LBNorm, CBL_TRC, LBSelNorm,
                                                            new TQuarvoBevel(this), LBAusr, RBAlignAuto})
        outer->addWidget(control);
    auto* align = new QHBoxLayout;
    for (QWidget* control : std::initializer_list<QWidget*>{RBTop, RBCenter, RBBottom}) align->addWidget(control);
    align->addStretch(1);
    outer->addLayout(align);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(LBFont);
    outer->addWidget(SubFrameFont);
    outer->addStretch(1);
    FitHeight(this);

    const auto bind = [this](TQuarvoCheckBox* ABox, void (TQClass_WellTextOptions::*ASet)(bool), int ACode) {
        OnClick(this, ABox, FInSetup, [this, ABox, ASet, ACode] {
            TQClass_WellTextOptions* options = Options();
            if (!options) return;
            (options->*ASet)(ABox->isChecked());
            SetStatus();
            PropertyChange(quint16(ACode));
        });
    };
    bind(CBDepth, &TQClass_WellTextOptions::SetDrawDepth, 202);
    bind(CBDepthAbs, &TQClass_WellTextOptions::SetAbsoluteDepth, 202);
    bind(CBAngle, &TQClass_WellTextOptions::SetUseObjectAngle, 203);
    bind(CBData, &TQClass_WellTextOptions::SetDrawData, 202);
    reportpages::OnIndex(this, CBL_TRC, FInSetup, [this] {
        TQClass_WellTextOptions* options = Options();
        if (!options) return;
        options->SetTextTRC(quint8(wellpages::SelectedStandard(CBL_TRC)));
        SetCurrentLabel();
        PropertyChange(203);
    });
    const std::pair<TQuarvoRadioButton*, TDepthAlign> alignments[] = {{RBAlignAuto, TDepthAlign::da_Automatic},
                                                                       {RBTop, TDepthAlign::da_Top},
                                                                       {RBCenter, TDepthAlign::da_Center},
                                                                       {RBBottom, TDepthAlign::da_Bottom}};
    for (const auto& [button, value] : alignments)
        OnClick(this, button, FInSetup, [this, Value = value] {
            TQClass_WellTextOptions* options = Options();
            if (!options) return;
            options->SetDepthAlign(Value);
            PropertyChange(203);
        });
}

TQClass_WellText* TQFRM_WellText::Text() const {
    return dynamic_cast<TQClass_WellText*>(FPropQuarvo);
}

TQClass_WellTextOptions* TQFRM_WellText::Options() const {
    const TQClass_WellText* text = Text();
    return text ? text->WellTextOptions() : nullptr;
}

void TQFRM_WellText::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    CurrentObject = wellpages::LoadedObject(AProperty);
    const TQClass_WellText* text = Text();
    SubFrameFont->SetPropertyClassObject(text ? text->Schriftart() : nullptr, AParentFrameHandler);
}

bool TQFRM_WellText::AngleInGraphic() const {
    return GraphicElementar && GraphicElementar->UseAngleInGraphic();
}

void TQFRM_WellText::SetStatus() {
    const bool depth = CBDepth->isEnabled() && CBDepth->isChecked();
    CBDepthAbs->setEnabled(depth);
    CBAngle->setEnabled(depth && !AngleInGraphic());
}

void TQFRM_WellText::SetCurrentLabel() {
    const TQClass_WellTextOptions* options = Options();
    LBSelNorm->setText(options ? wellpages::CurrentStandardText(CBL_TRC, options->TextTRC(), CurrentObject) : QString());
}

void TQFRM_WellText::SetupEdits() {
    const TQClass_WellTextOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        CBDepth->setChecked(options->DrawDepth());
        CBDepthAbs->setChecked(options->AbsoluteDepth());
        CBAngle->setChecked(AngleInGraphic() || options->UseObjectAngle());
        CBData->setChecked(options->DrawData());
        switch (options->DepthAlign()) {
        case TDepthAlign::da_Top: RBTop->setChecked(true); break;
        case TDepthAlign::da_Center: RBCenter->setChecked(true); break;
        case TDepthAlign::da_Bottom: RBBottom->setChecked(true); break;
        default: RBAlignAuto->setChecked(true); break;
        }
        wellpages::FillStandards(CBL_TRC);
        wellpages::SelectStandard(CBL_TRC, options->TextTRC());
        SetCurrentLabel();
        SetStatus();
        SubFrameFont->SetupEdits();
    });
}

void TQFRM_WellText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBDepth->setChecked(true);
        CBData->setChecked(true);
        CBL_TRC->SetQuarvoHelpText(GetText(1038));
        LBSelNorm->clear();
    });
}

// ---- text column ----

TQFRM_WellTableText::TQFRM_WellTableText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBArt(NamedWidget<TQuarvoGroupBox>(this, "GBArt")),
      CBDrawText(Titled<TQuarvoCheckBox>(GBArt, "CBDrawText", GetTextColon(1129))),
      RBDefault(Titled<TQuarvoRadioButton>(GBArt, "RBDefault", GetText(3238))),
      RBUser(Titled<TQuarvoRadioButton>(GBArt, "RBUser", GetText(1163))),
      TextMemo(NamedWidget<TQuarvoMemo>(GBArt, "TextMemo")),
      BTCreate(Titled<TQuarvoButton>(GBArt, "BTCreate", GetText(3138) + QStringLiteral("..."))),
      GBAlign(NamedWidget<TQuarvoGroupBox>(this, "GBAlign")),
      RBAAuto(Titled<TQuarvoRadioButton>(GBAlign, "RBAAuto", GetText(1139))),
      RBARand(Titled<TQuarvoRadioButton>(GBAlign, "RBARand", GetText(1140))),
      RBAMitte(Titled<TQuarvoRadioButton>(GBAlign, "RBAMitte", GetText(1141))) {
    GBArt->setTitle(GetText(1071));
    GBAlign->setTitle(GetText(1138));
    TextMemo->setFixedHeight(80);
    auto* outer = new QVBoxLayout(this);
    auto* art = new QVBoxLayout(GBArt);
    art->addWidget(CBDrawText);
    auto* kind = new QHBoxLayout;
    kind->addWidget(RBDefault);
    kind->addWidget(RBUser);
    kind->addStretch(1);
    art->addLayout(kind);
    art->addWidget(TextMemo);
    auto* build = new QHBoxLayout;
    build->addStretch(1);
    build->addWidget(BTCreate);
    art->addLayout(build);
    outer->addWidget(GBArt);
    auto* align = new QVBoxLayout(GBAlign);
    align->addWidget(RBAAuto);
    auto* row = new QHBoxLayout;
    row->addWidget(RBARand);
    row->addWidget(RBAMitte);
    row->addStretch(1);
    align->addLayout(row);
    outer->addWidget(GBAlign);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, CBDrawText, FInSetup, [this] {
        TQClass_WellTableText* column = Column();
        if (!column) return;
        column->SetDrawText(CBDrawText->isChecked());
        PropertyChange(203);
    });
    for (TQuarvoRadioButton* button : {RBDefault, RBUser}) OnClick(this, button, FInSetup, [this] { TypeClick(); });
    reportpages::OnMemoText(this, TextMemo, FInSetup, [this] {
        TQClass_WellTableText* column = Column();
        if (!column) return;
        column->SetTextMacro(MemoTextStored(TextMemo->toPlainText()));
        PropertyChange(203);
    });
    connect(BTCreate, &QPushButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([this] { BTCreateClick(); });
    });
    const std::pair<TQuarvoRadioButton*, quint8> alignments[] = {{RBAAuto, 0}, {RBARand, 2}, {RBAMitte, 1}};
    for (const auto& [button, value] : alignments)
        OnClick(this, button, FInSetup, [this, Value = value] {
            TQClass_WellTableText* column = Column();
            if (!column) return;
            column->SetTickAlign(Value);
            PropertyChange(203);
        });
}

TQClass_WellTableText* TQFRM_WellTableText::Column() const {
    return dynamic_cast<TQClass_WellTableText*>(FPropQuarvo);
}

void TQFRM_WellTableText::SetStatus() {
    const TQClass_WellTableText* column = Column();
    const bool user = column && column->TextType() != TWellTextMacroType::wtmt_default;
    TextMemo->setEnabled(user);
    BTCreate->setEnabled(user);
    const bool ticks = !column || column->TabType() != FilterTabType;
    for (QWidget* control : std::initializer_list<QWidget*>{GBAlign, RBAAuto, RBARand, RBAMitte})
        control->setEnabled(ticks);
}

void TQFRM_WellTableText::SetupEdits() {
    const TQClass_WellTableText* column = Column();
    if (!column) return;
    InSetup(FInSetup, [&] {
        CBDrawText->setChecked(column->DrawText());
        (column->TextType() != TWellTextMacroType::wtmt_default ? RBUser : RBDefault)->setChecked(true);
        TextMemo->setPlainText(MemoTextShown(column->TextMacro()));
        (column->TickAlign() == 1 ? RBAMitte : column->TickAlign() == 2 ? RBARand : RBAAuto)->setChecked(true);
        SetStatus();
    });
}

void TQFRM_WellTableText::TypeClick() {
    TQClass_WellTableText* column = Column();
    if (!column) return;
    column->SetTextType(RBDefault->isChecked() ? TWellTextMacroType::wtmt_default : TWellTextMacroType::wtmt_user);
    if (column->TextType() == TWellTextMacroType::wtmt_default) {
        const ScopedValue<bool> guard(FInSetup, true);
        if (auto* well = chartpages::EnclosingOf<TQClass_DrawWell>(column)) {
            well->SetDefaultTextMacro(column);
            TextMemo->setPlainText(MemoTextShown(column->TextMacro()));
        }
    }
    SetStatus();
    PropertyChange(203);
}

void TQFRM_WellTableText::BTCreateClick() {
    TQClass_WellTableText* column = Column();
    if (!column) return;
    QString macro = TextMemo->toPlainText();
    if (ExecuteMacroDialog(column, 3, GetText(1941), TEditMacroType(2), macro, GetCenterPos()))
        TextMemo->setPlainText(macro);
}

void TQFRM_WellTableText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBDrawText->setChecked(true);
        RBDefault->setChecked(true);
        TextMemo->setPlainText(QStringLiteral("$MACRO$"));
        TextMemo->setEnabled(false);
        RBAAuto->setChecked(true);
    });
}

// ---- piezometers ----

TQFRM_WellPiezometers::TQFRM_WellPiezometers(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBAutoRTDist(Titled<TQuarvoCheckBox>(this, "CBAutoRTDist", GetText(1570))) {
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBAutoRTDist);
    outer->addStretch(1);
    FitHeight(this);
    OnClick(this, CBAutoRTDist, FInSetup, [this] {
        TQClass_Piezometers* piezometers = Piezometers();
        if (!piezometers) return;
        piezometers->SetAutoOffsets(CBAutoRTDist->isChecked());
        PropertyChange(201);
    });
}

TQClass_Piezometers* TQFRM_WellPiezometers::Piezometers() const {
    return dynamic_cast<TQClass_Piezometers*>(FPropQuarvo);
}

void TQFRM_WellPiezometers::SetupEdits() {
    const TQClass_Piezometers* piezometers = Piezometers();
    if (!piezometers) return;
    InSetup(FInSetup, [&] { CBAutoRTDist->setChecked(piezometers->AutoOffsets()); });
}

void TQFRM_WellPiezometers::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CBAutoRTDist->setChecked(true); });
}

TQFRM_WellPiezo::TQFRM_WellPiezo(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), CBDrawRT(Titled<TQuarvoCheckBox>(this, "CBDrawRT", GetText(3023))),
      LBAbst(Titled<TQuarvoLabel>(this, "LBAbst", GetText(1571))), EDAbst(NamedWidget<TQuarvoSpinEdit>(this, "EDAbst")) {
    LBAbst->setWordWrap(true);
    chartpages::SetupTenthsSpin(EDAbst, -200, 200);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(CBDrawRT);
    outer->addWidget(LBAbst);
    auto* row = new QHBoxLayout;
    row->addWidget(EDAbst);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    OnClick(this, CBDrawRT, FInSetup, [this] {
        TQClass_Piezometer* piezometer = Piezometer();
        if (!piezometer) return;
        piezometer->SetDrawPiezometer(CBDrawRT->isChecked());
        PropertyChange(203);
    });
    OnText(this, EDAbst, FInSetup, [this] {
        TQClass_Piezometer* piezometer = Piezometer();
        if (!piezometer) return;
        piezometer->SetPiezometerOffset(chartpages::StoredTenths(EDAbst));
        PropertyChange(201);
    });
}

TQClass_Piezometer* TQFRM_WellPiezo::Piezometer() const {
    return dynamic_cast<TQClass_Piezometer*>(FPropQuarvo);
}

void TQFRM_WellPiezo::SetupEdits() {
    const TQClass_Piezometer* piezometer = Piezometer();
    if (!piezometer) return;
    InSetup(FInSetup, [&] {
        CBDrawRT->setChecked(piezometer->DrawPiezometer());
        chartpages::ShowTenths(EDAbst, piezometer->PiezometerOffset());
    });
}

void TQFRM_WellPiezo::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { CBDrawRT->setChecked(true); });
}

} // namespace quarvo
