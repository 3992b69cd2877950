#include "pages/logs/TQFRM_LogDataSource.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Picture.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_Log.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageHooks.h"
#include "pages/logs/LogPageSupport.h"
#include "platform/ScopedValue.h"
#include "base/QuarvoStrings.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LogDataSource)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogDrawType)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogTableType)

TLogPageHooks& LogPageHooks() {
    static TLogPageHooks Hooks;
    return Hooks;
}

// ---- data source ----

TQFRM_LogDataSource::TQFRM_LogDataSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), PNTop(NamedWidget<TQuarvoPanel>(this, "PNTop")),
      Leg1(NamedWidget<TQuarvoImage>(PNTop, "Leg1")), EDTable(NamedWidget<TQuarvoButtonEdit>(PNTop, "EDTable")),
      GBMultiFrame(NamedWidget<TQuarvoGroupBox>(PNTop, "GBMultiFrame")),
      LBIndex(NamedWidget<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")),
      PNDefault(NamedWidget<TQuarvoPanel>(this, "PNDefault")), LB1(NamedWidget<TQuarvoLabel>(PNDefault, "LB1")),
      RBData(NamedWidget<TQuarvoRadioButton>(PNDefault, "RBData")),
      LBData(NamedWidget<TQuarvoLabel>(PNDefault, "LBData")),
      RBQuery(NamedWidget<TQuarvoRadioButton>(PNDefault, "RBQuery")),
      LBQuery(NamedWidget<TQuarvoLabel>(PNDefault, "LBQuery")), PNDoc(NamedWidget<TQuarvoPanel>(this, "PNDoc")),
      BTADC(NamedWidget<TQuarvoButton>(PNDoc, "BTADC")), LBMacro(NamedWidget<TQuarvoLabel>(PNDoc, "LBMacro")),
      EDMacro(NamedWidget<TQuarvoButtonEdit>(PNDoc, "EDMacro")) {
    Leg1->setFixedSize(16, 16);
    EDTable->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    EDTable->setReadOnly(true);
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3374));
    chartpages::SetupIntSpin(EDIndex, 1, 65000);
    EDIndex->SetIntValue(1);
    LB1->setText(GetTextColon(3141));
    RBData->setText(GetText(3148));
    LBData->setText(GetText(3143));
    RBQuery->setText(GetText(2789));
    LBQuery->setText(GetText(3144));
    for (TQuarvoLabel* label : {LBData, LBQuery}) label->setWordWrap(true);
    BTADC->setText(GetText(3166) + QStringLiteral("..."));
    LBMacro->setText(GetTextColon(3165));
    EDMacro->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);

    auto* top = new QGridLayout(PNTop);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(Leg1, 0, 0);
    top->addWidget(EDTable, 0, 1);
    auto* multi = new QHBoxLayout(GBMultiFrame);
    multi->addWidget(LBIndex);
    multi->addWidget(EDIndex, 1);
    top->addWidget(GBMultiFrame, 1, 0, 1, 2);
    top->setColumnStretch(1, 1);
    auto* standard = new QVBoxLayout(PNDefault);
    standard->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : std::initializer_list<QWidget*>{LB1, RBData, LBData, RBQuery, LBQuery})
        standard->addWidget(control);
    auto* documents = new QVBoxLayout(PNDoc);
    documents->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : std::initializer_list<QWidget*>{BTADC, LBMacro, EDMacro}) documents->addWidget(control);
    PNDoc->hide();
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(PNTop);
    outer->addWidget(PNDefault);
    outer->addWidget(PNDoc);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    OnText(this, EDTable, FInSetup, [this] { EDTableChange(); });
    connect(EDTable, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDTableButtonClick(); });
    });
    OnClick(this, RBData, FInSetup, [this] { RBClick(); });
    OnClick(this, RBQuery, FInSetup, [this] { RBClick(); });
    OnText(this, EDIndex, FInSetup, [this] {
        TQClass_LogDataSource* source = DataSource();
        if (!source) return;
        source->SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        SetObjektHint();
        PropertyChange(203);
    });
    OnText(this, EDMacro, FInSetup, [this] {
        TQClass_LogDataSource* source = DataSource();
        if (!source) return;
        source->SetDocumentSource(EDMacro->text());
        PropertyChange(203);
    });
    // entering the macro field and its button open the same editor
    OnFocusEnter(this, EDMacro, FInSetup, [this] { EDMacroEnter(); });
    connect(EDMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDMacroEnter(); });
    });
    OnClick(this, BTADC, FInSetup, [this] { BTADCClick(); });
}

TQClass_LogDataSource* TQFRM_LogDataSource::DataSource() const {
    return dynamic_cast<TQClass_LogDataSource*>(FPropQuarvo);
}

void TQFRM_LogDataSource::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

void TQFRM_LogDataSource::SetupEdits() {
    const TQClass_LogDataSource* source = DataSource();
    if (!source) return;
    InSetup(FInSetup, [&] {
        SetupTableListEntry(source->DataSource(), 23, EDTable, Leg1, 1, {});
        EDIndex->SetIntValue(source->MFrameObjIndex());
        SetObjektHint();
        if (source->SignSourceType() == TSignSourceType::dlogsst_query)
            RBQuery->setChecked(true);
        else
            RBData->setChecked(true);
        EDMacro->setText(source->DocumentSource());
        SetStatus();
    });
}

void TQFRM_LogDataSource::SetStatus() {
    const TQClass_LogDataSource* source = DataSource();
    const bool multi = GraphicElementar && GraphicElementar->INFO_IsPartOfMFrame();
    for (QWidget* control : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
        control->setEnabled(multi);
    const bool documents = source && source->BuildFromDocuments();
    PNDoc->setVisible(documents);
    PNDefault->setVisible(!documents);
    BTADC->setEnabled(bool(LogPageHooks().ExecuteVarPictureDocumentDialog));
}

void TQFRM_LogDataSource::SetObjektHint() {
    const TQClass_LogDataSource* source = DataSource();
    const QString hint =
        source && GraphicElementar ? GraphicElementar->DATA_GetFrameObjectNameHint(source->MFrameObjIndex()) : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

void TQFRM_LogDataSource::EDTableChange() {
    TQClass_LogDataSource* source = DataSource();
    if (!source) return;
    const bool before = source->BuildFromDocuments();
    source->SetDataSource(LastBracketContent(EDTable->text(), QLatin1Char('['), QLatin1Char(']')));
    SetStatus();
    if (source->BuildFromDocuments() != before) {
        // Rebuilding the log's nodes frees this page with the data source's node: after the edit's signal.
        auto* log = chartpages::EnclosingOf<TQClass_Log>(source);
        TQuarvoFrameHandler* handler = FParentFrameHandler;
        RunAfterSignal([log, source, handler] {
            if (log) log->TreeViewUI_RefreshChildNodes(true);
            if (!handler) return;
            handler->GoToThisNode = source;
            handler->DoTVSelectNode();
        });
    }
    PropertyChange(203);
}

void TQFRM_LogDataSource::EDTableButtonClick() {
    TQClass_LogDataSource* source = DataSource();
    if (!source) return;
    QString entry = source->DataSource();
    if (ExecuteSelectTableDialog(source, 1, 23, {}, GetText(3141), GetTextColon(1137), entry, GetCenterPos()))
        SetTableListEntry(entry, EDTable, Leg1);
}

void TQFRM_LogDataSource::RBClick() {
    TQClass_LogDataSource* source = DataSource();
    if (!source) return;
    source->SetSignSourceType(RBData->isChecked() ? TSignSourceType::dlogsst_data : TSignSourceType::dlogsst_query);
    source->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(203);
}

void TQFRM_LogDataSource::EDMacroEnter() {
    if (TQClass_LogDataSource* source = DataSource()) {
        QString macro = EDMacro->text();
        if (ExecuteMacroDialog(source, 5, GetText(3165), TEditMacroType(2), macro, GetCenterPos()))
            EDMacro->setText(macro);
    }
    SetFocusToTreeView();
}

void TQFRM_LogDataSource::BTADCClick() {
    TQClass_LogDataSource* source = DataSource();
    const TExecuteVarPictureDocumentDialog& execute = LogPageHooks().ExecuteVarPictureDocumentDialog;
    if (!source || !execute) return;
    const std::unique_ptr<TQClass_PictureDataSource> picture = CreateRuntime<TQClass_PictureDataSource>(GraphicElementar);
    picture->SetPictureSourceMacro(source->DocumentSource());
    picture->SetPictureADCLink(TGraphPictureADCLink::gpadcl_location);
    if (execute(*picture, false)) EDMacro->setText(picture->PictureSourceMacro());
}

void TQFRM_LogDataSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        EDTable->setText(GetText(1038));
        RBData->setChecked(true);
        LBIndex->setEnabled(false);
        EDIndex->setEnabled(false);
    });
}

// ---- drawing type ----

TQFRM_LogDrawType::TQFRM_LogDrawType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBGraphic(NamedWidget<TQuarvoRadioButton>(this, "RBGraphic")),
      RBTable(NamedWidget<TQuarvoRadioButton>(this, "RBTable")),
      ImgGraphic(NamedWidget<TQuarvoImage>(this, "ImgGraphic")), ImgTable(NamedWidget<TQuarvoImage>(this, "ImgTable")) {
    RBGraphic->setText(GetText(3128));
    RBTable->setText(GetText(3129));
    logpages::SetFixedPicture(ImgGraphic, logpages::TFixedPicture::GraphicLog);
    logpages::SetFixedPicture(ImgTable, logpages::TFixedPicture::TableLog);
    auto* grid = new QGridLayout;
    grid->addWidget(RBGraphic, 0, 0);
    grid->addWidget(ImgGraphic, 1, 0);
    grid->addWidget(RBTable, 0, 1);
    grid->addWidget(ImgTable, 1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    for (TQuarvoRadioButton* button : {RBGraphic, RBTable}) OnClick(this, button, FInSetup, [this] { RBClick(); });
}

TQClass_LogGraphic* TQFRM_LogDrawType::Graphic() const {
    return dynamic_cast<TQClass_LogGraphic*>(FPropQuarvo);
}

void TQFRM_LogDrawType::SetupEdits() {
    const TQClass_LogGraphic* graphic = Graphic();
    if (!graphic) return;
    InSetup(FInSetup, [&] {
        if (graphic->DrawType() == TLogDrawType::dlogdt_table)
            RBTable->setChecked(true);
        else
            RBGraphic->setChecked(true);
    });
}

void TQFRM_LogDrawType::RBClick() {
    TQClass_LogGraphic* graphic = Graphic();
    if (!graphic) return;
    graphic->SetDrawType(RBGraphic->isChecked() ? TLogDrawType::dlogdt_Borhole : TLogDrawType::dlogdt_table);
    graphic->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(211);
}

void TQFRM_LogDrawType::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBGraphic->setChecked(true); });
}

// ---- table type ----

TQFRM_LogTableType::TQFRM_LogTableType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LB1(NamedWidget<TQuarvoLabel>(this, "LB1")),
      RBTable(NamedWidget<TQuarvoRadioButton>(this, "RBTable")),
      RBRectangle(NamedWidget<TQuarvoRadioButton>(this, "RBRectangle")),
      RBRoundRectangle(NamedWidget<TQuarvoRadioButton>(this, "RBRoundRectangle")),
      RBCircle(NamedWidget<TQuarvoRadioButton>(this, "RBCircle")) {
    LB1->setText(GetText(1176) + QLatin1Char(':'));
    RBTable->setText(GetText(1173));
    RBRectangle->setText(GetText(1174));
    RBRoundRectangle->setText(GetText(1240));
    RBCircle->setText(GetText(1175));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LB1);
    for (TQuarvoRadioButton* button : {RBTable, RBRectangle, RBRoundRectangle, RBCircle}) {
        outer->addWidget(button);
        OnClick(this, button, FInSetup, [this] { RBClick(); });
    }
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
}

TQClass_LogTable* TQFRM_LogTableType::Table() const {
    return dynamic_cast<TQClass_LogTable*>(FPropQuarvo);
}

void TQFRM_LogTableType::SetupEdits() {
    const TQClass_LogTable* table = Table();
    if (!table) return;
    InSetup(FInSetup, [&] {
        TQuarvoRadioButton* const buttons[] = {RBTable, RBRectangle, RBRoundRectangle, RBCircle};
        const int type = int(table->TableType());
        if (type >= 0 && type < 4) buttons[type]->setChecked(true);
    });
}

void TQFRM_LogTableType::RBClick() {
    TQClass_LogTable* table = Table();
    if (!table) return;
    TLogTableType type = TLogTableType::dlogtt_circle;
    if (RBTable->isChecked())
        type = TLogTableType::dlogtt_table;
    else if (RBRectangle->isChecked())
        type = TLogTableType::dlogtt_rectangle;
    else if (RBRoundRectangle->isChecked())
        type = TLogTableType::dlogtt_roundrectangle;
    table->SetTableType(type);
    table->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(202);
}

void TQFRM_LogTableType::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBTable->setChecked(true); });
}

} // namespace quarvo
