/*
 * Builds the property pages for samples in a drawing: which samples are shown, graphic or table
 * form, the graphic symbols, the label options and the label macro. A page reaches its settings
 * object by casting FPropQuarvo, on two pages by one further step to a sub-object, and skips
 * loading and storing when there is none. SetupEdits fills the controls under FInSetup, and the
 * handlers bound in the constructors write single values back and post a change code. Pages that
 * offer field names or standards also keep the current object, taken over in
 * SetPropertyClassObject, since lists and hint texts depend on it. RegisterSamplePages finally
 * makes the page classes known to the frame registry.
 */
#include "pages/samples/TQFRM_SamplePages.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DrawSample.h"
#include "logs/TQClass_SampleParams.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/reports/ReportPageSupport.h"
#include "pages/wells/TQFRM_WellPages.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_SampleSourceOptions)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SampleDrawType)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SampleGraphicOptions)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SampleText)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SampleTextMacro)

namespace {

// The table type of the samples.
constexpr int SamplesTable = 9;

// Returns the control so that creation and text fit into a constructor's initializer list. It
// needs a class with setText; group boxes take their title through setTitle and are therefore
// created with NamedWidget directly.
template <class W> W* Titled(QWidget* AParent, const char* AName, const QString& AText) {
    auto* control = NamedWidget<W>(AParent, AName);
    control->setText(AText);
    return control;
}

// The fields of the object's samples table from the start field into the list; the default sample-type field is
// returned. Nothing without an object.
QString FillFields(const TQClass_QuarvoObject* AObject, QComboBox* AList, TLTO_BuildFieldListOptions AOptions,
                   int AStartField) {
    // Cleared before the object test, so that names from a previous object do not remain. On an
    // editable combo box this also empties the edit text, and adding entries to the empty list
    // selects the first one; callers must therefore set the edit text after this call.
    AList->clear();
    if (!AObject) return {};
    TStringList fields;
    const QString field = AObject->TABLES_GetINVTabFieldNames(SamplesTable, fields, AOptions, AStartField);
    AList->addItems(fields.ToQStringList());
    return field;
}

// Keeps the default field out of the stored settings: an empty string means "use the default".
// With the default "KIND", a typed "kind" is stored as empty and "COLOR" as it stands. Without an
// object the default is empty, and any typed name is stored unchanged.
QString StoredField(const QString& AText, const QString& ADefault) {
    return SameText(AText, ADefault) ? QString() : AText;
}

// The layout is created without a parent; the caller's addLayout takes ownership of it. The
// stretch at the end keeps the controls together on the left.
QHBoxLayout* Row(std::initializer_list<QWidget*> AControls) {
    auto* row = new QHBoxLayout;
    for (QWidget* control : AControls) row->addWidget(control);
    row->addStretch(1);
    return row;
}

} // namespace

// ---- samples shown ----

TQFRM_SampleSourceOptions::TQFRM_SampleSourceOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBSed(Titled<TQuarvoLabel>(this, "LBSed", GetTextColon(3185))),
      LBArt(Titled<TQuarvoLabel>(this, "LBArt", GetTextColon(1171))), EDArten(NamedWidget<TQuarvoEdit>(this, "EDArten")),
      LBField(Titled<TQuarvoLabel>(this, "LBField", GetTextColon(3231))),
      CBFields(NamedWidget<TQuarvoCBDropDown>(this, "CBFields")),
      RBInc(Titled<TQuarvoRadioButton>(this, "RBInc", GetText(2723))),
      RBEx(Titled<TQuarvoRadioButton>(this, "RBEx", GetText(2724))),
      LBSam(Titled<TQuarvoLabel>(this, "LBSam", GetTextColon(6223))),
      LBSamBeg(Titled<TQuarvoLabel>(this, "LBSamBeg", GetTextColon(6221))),
      CBSampleBeg(NamedWidget<TQuarvoCBDropDown>(this, "CBSampleBeg")),
      LBSamEnd(Titled<TQuarvoLabel>(this, "LBSamEnd", GetTextColon(6225))),
      CBSampleEnd(NamedWidget<TQuarvoCBDropDown>(this, "CBSampleEnd")),
      GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(Titled<TQuarvoLabel>(GBMultiFrame, "LBIndex", GetTextColon(3374))),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")) {
    EDArten->setMaxLength(255);
    // Editable, so that a stored field name missing from the current object's table can still be
    // shown and typed; setEditText has an effect only on an editable combo box.
    for (TQuarvoCBDropDown* list : {CBFields, CBSampleBeg, CBSampleEnd}) list->setEditable(true);
    GBMultiFrame->setTitle(GetText(2998));
    chartpages::SetupIntSpin(EDIndex, 1, 65000);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(LBSed, 0, 0, 1, 2);
    grid->addWidget(LBArt, 1, 0);
    grid->addWidget(EDArten, 1, 1);
    grid->addWidget(LBField, 2, 0);
    grid->addWidget(CBFields, 2, 1);
    grid->addLayout(Row({RBInc, RBEx}), 3, 1);
    grid->addWidget(LBSam, 4, 0, 1, 2);
    grid->addWidget(LBSamBeg, 5, 0);
    grid->addWidget(CBSampleBeg, 5, 1);
    grid->addWidget(LBSamEnd, 6, 0);
    grid->addWidget(CBSampleEnd, 6, 1);
    grid->setColumnStretch(1, 1);
    outer->addLayout(grid);
    // The index controls were created as children of GBMultiFrame, so disabling the box also
    // blocks them.
    auto* frame = new QHBoxLayout(GBMultiFrame);
    frame->addWidget(LBIndex);
    frame->addWidget(EDIndex);
    frame->addStretch(1);
    outer->addWidget(GBMultiFrame);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    OnText(this, EDArten, FInSetup, [this] {
        // The comma joins setter and notification into the single statement under the if, so
        // without an object neither runs. Splitting it at the comma needs braces, or the change
        // would be posted regardless. The same form recurs in the handlers below.
        if (TQClass_SampleSourceOptions* source = Source()) source->SetProbenarten(EDArten->text()), PropertyChange(203);
    });
    reportpages::OnListText(this, CBFields, FInSetup, [this] {
        // DefaultField is the name returned by the last list fill in SetupEdits, so the comparison
        // is made against the default of the object whose fields are listed.
        if (TQClass_SampleSourceOptions* source = Source())
            source->SetProbenartenField(StoredField(CBFields->currentText(), DefaultField)), PropertyChange(203);
    });
    // One handler for both buttons; RBEx alone decides between excluding and including the listed
    // kinds.
    for (TQuarvoRadioButton* button : {RBInc, RBEx})
        OnClick(this, button, FInSetup, [this] {
            if (TQClass_SampleSourceOptions* source = Source())
                source->SetProbenartenExl(RBEx->isChecked()), PropertyChange(203);
        });
    reportpages::OnListText(this, CBSampleBeg, FInSetup, [this] {
        // Unlike the sample-type field, begin and end fields are stored as typed: an empty text
        // stays empty and is shown empty again.
        if (TQClass_SampleSourceOptions* source = Source())
            source->SetSampleBeginField(CBSampleBeg->currentText()), PropertyChange(203);
    });
    reportpages::OnListText(this, CBSampleEnd, FInSetup, [this] {
        if (TQClass_SampleSourceOptions* source = Source())
            source->SetSampleEndField(CBSampleEnd->currentText()), PropertyChange(203);
    });
    OnText(this, EDIndex, FInSetup, [this] {
        TQClass_SampleSourceOptions* source = Source();
        if (!source) return;
        // the typed number, not held to the edit's range; held to 16 bits so that it never wraps; no number gives
        // the minimum, 1
        const double typed = EDIndex->Value();
        // The test for "no number" has to come before the clamp, which does not remove a NaN.
        // Traced: 70000 becomes 65535, -3 becomes 0, 12 stays 12, an empty field gives 1.
        source->SetMFrameObjIndex(quint16(DelphiRound(std::isnan(typed) ? 1.0 : std::clamp(typed, 0.0, 65535.0))));
        // The hint names the object for the stored index, so it is renewed after the setter.
        SetHints();
        PropertyChange(203);
    });
}

TQClass_SampleSourceOptions* TQFRM_SampleSourceOptions::Source() const {
    return dynamic_cast<TQClass_SampleSourceOptions*>(FPropQuarvo);
}

void TQFRM_SampleSourceOptions::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Stays null without a property or when the parent element is of another class; SetupEdits
    // then treats the page as outside a multi-object frame and SetHints shows no text.
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    CurrentObject = wellpages::LoadedObject(AProperty);
}

void TQFRM_SampleSourceOptions::SetHints() {
    const TQClass_SampleSourceOptions* source = Source();
    // An empty hint is assigned on purpose when element or source is missing: it removes the
    // tooltip of the object shown before.
    const QString hint =
        GraphicElementar && source ? GraphicElementar->DATA_GetFrameObjectNameHint(source->MFrameObjIndex()) : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

void TQFRM_SampleSourceOptions::SetupEdits() {
    const TQClass_SampleSourceOptions* source = Source();
    if (!source) return;
    InSetup(FInSetup, [&] {
        // The three lists are filled before any edit text is set, because filling replaces the
        // text. The returned default is kept in the member, where the handler of CBFields needs it
        // later.
        DefaultField = FillFields(CurrentObject, CBFields,
                                  TLTO_BuildFieldListOptions{TLTO_BuildFieldListOption::lbtvo_FieldNames}, 5);
        // Begin and end can only be read from numeric fields, so these two lists are restricted to
        // them; their start field also differs from that of the sample-type list.
        const TLTO_BuildFieldListOptions numbers{TLTO_BuildFieldListOption::lbtvo_NumberFieldsOnly,
                                                 TLTO_BuildFieldListOption::lbtvo_FieldNames};
        FillFields(CurrentObject, CBSampleBeg, numbers, 3);
        FillFields(CurrentObject, CBSampleEnd, numbers, 3);
        // The counterpart of StoredField: an empty stored name is shown as the default field's
        // name, which the handler turns back into an empty one.
        CBFields->setEditText(source->ProbenartenField().isEmpty() ? DefaultField : source->ProbenartenField());
        CBSampleBeg->setEditText(source->SampleBeginField());
        CBSampleEnd->setEditText(source->SampleEndField());
        EDArten->setText(source->Probenarten());
        (source->ProbenartenExl() ? RBEx : RBInc)->setChecked(true);
        EDIndex->SetIntValue(source->MFrameObjIndex());
        // The object index matters only inside a multi-object frame. Elsewhere it is still shown,
        // but cannot be changed.
        const bool inFrame = GraphicElementar && GraphicElementar->INFO_IsPartOfMFrame();
        for (QWidget* control : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
            control->setEnabled(inFrame);
        SetHints();
    });
}

void TQFRM_SampleSourceOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Only the include button gets a sample state here; the other controls keep what they show.
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBInc->setChecked(true); });
}

// ---- drawing kind ----

TQFRM_SampleDrawType::TQFRM_SampleDrawType(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), ImgGraphic(NamedWidget<TQuarvoImage>(this, "ImgGraphic")),
      RBGraphic(Titled<TQuarvoRadioButton>(this, "RBGraphic", GetText(3128))),
      ImgTable(NamedWidget<TQuarvoImage>(this, "ImgTable")),
      RBTable(Titled<TQuarvoRadioButton>(this, "RBTable", GetText(3129))),
      CBAutoX(Titled<TQuarvoCheckBox>(this, "CBAutoX", GetText(1402))) {
    logpages::SetFixedPicture(ImgGraphic, logpages::TFixedPicture::GraphicLog);
    logpages::SetFixedPicture(ImgTable, logpages::TFixedPicture::TableLog);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(Row({ImgGraphic, RBGraphic}));
    outer->addLayout(Row({ImgTable, RBTable}));
    outer->addWidget(CBAutoX);
    outer->addStretch(1);
    FitHeight(this);
    for (TQuarvoRadioButton* button : {RBGraphic, RBTable})
        OnClick(this, button, FInSetup, [this] {
            TQClass_SampleDrawType* type = DrawType();
            if (!type) return;
            // The kind is stored before the child nodes are rebuilt, so that the rebuild already
            // sees the new kind. Both buttons run this, and RBGraphic alone decides.
            type->SetDrawType(RBGraphic->isChecked() ? TSampleDrawType::dsmpdt_graphic : TSampleDrawType::dsmpdt_table);
            type->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(202);
        });
    OnClick(this, CBAutoX, FInSetup, [this] {
        if (TQClass_SampleDrawType* type = DrawType()) type->SetAutoXWide(CBAutoX->isChecked()), PropertyChange(202);
    });
}

TQClass_SampleDrawType* TQFRM_SampleDrawType::DrawType() const {
    // Null for a missing object or one of another class; the handlers and SetupEdits test for it.
    return dynamic_cast<TQClass_SampleDrawType*>(FPropQuarvo);
}

void TQFRM_SampleDrawType::SetupEdits() {
    const TQClass_SampleDrawType* type = DrawType();
    if (!type) return;
    InSetup(FInSetup, [&] {
        (type->IsTable() ? RBTable : RBGraphic)->setChecked(true);
        CBAutoX->setChecked(type->AutoXWide());
    });
}

void TQFRM_SampleDrawType::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Checking the boxes under FInSetup keeps the sample state of the help view out of the
    // settings object.
    InSetup(FInSetup, [&] {
        RBGraphic->setChecked(true);
        CBAutoX->setChecked(true);
    });
}

// ---- graphic drawing ----

TQFRM_SampleGraphicOptions::TQFRM_SampleGraphicOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBNorm(Titled<TQuarvoLabel>(this, "LBNorm", GetTextColon(1127))),
      CBL_TRC(NamedWidget<TQuarvoCBDropDownList>(this, "CBL_TRC")), LBSelNorm(NamedWidget<TQuarvoLabel>(this, "LBSelNorm")),
      CBDrawColors(Titled<TQuarvoCheckBox>(this, "CBDrawColors", GetText(1125))),
      CBDrawTicks(Titled<TQuarvoCheckBox>(this, "CBDrawTicks", GetText(1207))),
      CBDrawIntervall(Titled<TQuarvoCheckBox>(this, "CBDrawIntervall", GetText(1211))),
      CBLegend(Titled<TQuarvoCheckBox>(this, "CBLegend", GetText(1811))),
      LBKast(Titled<TQuarvoLabel>(this, "LBKast", GetText(1208))),
      LBWidth(Titled<TQuarvoLabel>(this, "LBWidth", GetTextColon(1050))),
      EdWidth(NamedWidget<TQuarvoSpinEdit>(this, "EdWidth")),
      LBHeight(Titled<TQuarvoLabel>(this, "LBHeight", GetTextColon(1051))),
      EDHeight(NamedWidget<TQuarvoSpinEdit>(this, "EDHeight")),
      CBIntv(Titled<TQuarvoCheckBox>(this, "CBIntv", GetText(1209))),
      LBField(Titled<TQuarvoLabel>(this, "LBField", GetTextColon(5873))),
      CBFields(NamedWidget<TQuarvoCBDropDown>(this, "CBFields")) {
    CBFields->setEditable(true);
    // Both sizes are edited in millimetres and stored in tenths, so 2.0 is stored as 20. The upper
    // limit of 100 gives 1000, which fits the quint16 of the setters.
    chartpages::SetupTenthsSpin(EdWidth, 0, 100);
    chartpages::SetupTenthsSpin(EDHeight, 0, 100);
    auto* outer = new QVBoxLayout(this);
    // The separators are created in place, as children of the page, which deletes them with
    // itself. The order of this list is the order on the page.
    for (QWidget* control : std::initializer_list<QWidget*>{LBNorm, CBL_TRC, LBSelNorm, new TQuarvoBevel(this),
                                                            CBDrawColors, CBDrawTicks, CBDrawIntervall, CBLegend,
                                                            new TQuarvoBevel(this), LBKast})
        outer->addWidget(control);
    auto* box = new QGridLayout;
    box->addWidget(LBWidth, 0, 0);
    box->addWidget(EdWidth, 0, 1);
    box->addWidget(reportpages::MillimetreLabel(this), 0, 2);
    box->addWidget(LBHeight, 1, 0);
    box->addWidget(EDHeight, 1, 1);
    box->addWidget(reportpages::MillimetreLabel(this), 1, 2);
    box->addWidget(CBIntv, 1, 3);
    box->setColumnStretch(4, 1);
    outer->addLayout(box);
    outer->addWidget(new TQuarvoBevel(this));
    outer->addWidget(LBField);
    outer->addWidget(CBFields);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    reportpages::OnIndex(this, CBL_TRC, FInSetup, [this] { StandardChange(); });
    // Connects a check box with a bool setter and the change code to post. The inner lambda copies
    // all three parameters, since they no longer exist when the box is clicked.
    const auto bind = [this](TQuarvoCheckBox* ABox, void (TQClass_SampleGraphic::*ASet)(bool), int ACode) {
        OnClick(this, ABox, FInSetup, [this, ABox, ASet, ACode] {
            TQClass_SampleGraphic* graphic = Graphic();
            if (!graphic) return;
            (graphic->*ASet)(ABox->isChecked());
            // Only CBIntv can alter this state; for the other boxes the line repeats the present
            // one. The stored height is kept while its field is disabled and applies again once
            // the box is cleared.
            EDHeight->setEnabled(!graphic->UseIntervallHeight());
            PropertyChange(quint16(ACode));
        });
    };
    bind(CBDrawColors, &TQClass_SampleGraphic::SetDrawColors, 201);
    bind(CBDrawTicks, &TQClass_SampleGraphic::SetDrawTicks, 201);
    bind(CBDrawIntervall, &TQClass_SampleGraphic::SetDrawIntervall, 201);
    bind(CBLegend, &TQClass_SampleGraphic::SetShowInLegend, 202);
    bind(CBIntv, &TQClass_SampleGraphic::SetUseIntervallHeight, 202);
    OnText(this, EdWidth, FInSetup, [this] {
        if (TQClass_SampleGraphic* graphic = Graphic())
            graphic->SetRectangleWidth(quint16(chartpages::StoredTenths(EdWidth))), PropertyChange(202);
    });
    OnText(this, EDHeight, FInSetup, [this] {
        if (TQClass_SampleGraphic* graphic = Graphic())
            graphic->SetRectangleHeight(quint16(chartpages::StoredTenths(EDHeight))), PropertyChange(202);
    });
    reportpages::OnListText(this, CBFields, FInSetup, [this] {
        // An empty stored name stands for the default field here as well, so the symbols follow
        // the default of whichever object is current.
        if (TQClass_SampleGraphic* graphic = Graphic())
            graphic->SetSymbolField(StoredField(CBFields->currentText(), DefaultField)), PropertyChange(203);
    });
}

TQClass_SampleGraphic* TQFRM_SampleGraphicOptions::Graphic() const {
    // The page's object is the options node, while the values belong to the graphic it leads to.
    // Null can come from either step, so callers test the result only once.
    const auto* options = dynamic_cast<TQClass_SampleGraphicOptions*>(FPropQuarvo);
    return options ? options->SampleGraphic() : nullptr;
}

void TQFRM_SampleGraphicOptions::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CurrentObject = wellpages::LoadedObject(AProperty);
}

void TQFRM_SampleGraphicOptions::SetCurrentLabel() {
    const TQClass_SampleGraphic* graphic = Graphic();
    // Clears the text when there is no graphic, so that the standard of an earlier object does not
    // remain visible.
    LBSelNorm->setText(graphic ? wellpages::CurrentStandardText(CBL_TRC, graphic->SampleTRC(), CurrentObject) : QString());
}

void TQFRM_SampleGraphicOptions::SetupEdits() {
    const TQClass_SampleGraphic* graphic = Graphic();
    if (!graphic) return;
    InSetup(FInSetup, [&] {
        // Filled before the edit text is set, and DefaultField must be known before the next line
        // can replace an empty stored name by it.
        DefaultField = FillFields(CurrentObject, CBFields,
                                  TLTO_BuildFieldListOptions{TLTO_BuildFieldListOption::lbtvo_FieldNames}, 5);
        CBFields->setEditText(graphic->SymbolField().isEmpty() ? DefaultField : graphic->SymbolField());
        // Fill, select, then label: the selection needs the entries, and the label text is worked
        // out with the list as well as the stored number.
        wellpages::FillStandards(CBL_TRC);
        wellpages::SelectStandard(CBL_TRC, graphic->SampleTRC());
        SetCurrentLabel();
        CBDrawColors->setChecked(graphic->DrawColors());
        CBDrawTicks->setChecked(graphic->DrawTicks());
        CBDrawIntervall->setChecked(graphic->DrawIntervall());
        CBLegend->setChecked(graphic->ShowInLegend());
        CBIntv->setChecked(graphic->UseIntervallHeight());
        chartpages::ShowTenths(EdWidth, graphic->RectangleWidth());
        chartpages::ShowTenths(EDHeight, graphic->RectangleHeight());
        // Repeats the rule of the check box handler, because that handler does not run during
        // loading.
        EDHeight->setEnabled(!graphic->UseIntervallHeight());
    });
}

void TQFRM_SampleGraphicOptions::StandardChange() {
    TQClass_SampleGraphic* graphic = Graphic();
    if (!graphic) return;
    // Read once and kept, because the list itself is passed to LoadStandardLibraries before the
    // number is stored.
    const int standard = wellpages::SelectedStandard(CBL_TRC);
    wellpages::LoadStandardLibraries(standard, CBL_TRC, FInSetup);
    graphic->SetSampleTRC(quint8(standard));
    // Takes the number from the graphic, so it has to follow SetSampleTRC.
    SetCurrentLabel();
    PropertyChange(203);
}

void TQFRM_SampleGraphicOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBL_TRC->SetQuarvoHelpText(GetText(1038));
        LBSelNorm->clear();
        CBDrawColors->setChecked(true);
        CBDrawTicks->setChecked(true);
        // The sample sizes are given in millimetres, as displayed, and not in stored tenths.
        EdWidth->SetValue(2);
        EDHeight->SetValue(2);
    });
}

// ---- label options ----

TQFRM_SampleText::TQFRM_SampleText(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBNorm(Titled<TQuarvoLabel>(this, "LBNorm", GetTextColon(1128))),
      CBL_TRC(NamedWidget<TQuarvoCBDropDownList>(this, "CBL_TRC")), LBSelNorm(NamedWidget<TQuarvoLabel>(this, "LBSelNorm")),
      LBLeftText(Titled<TQuarvoLabel>(this, "LBLeftText", GetTextColon(1129))),
      CBData(Titled<TQuarvoCheckBox>(this, "CBData", GetText(1210))),
      CBOverlapp(Titled<TQuarvoCheckBox>(this, "CBOverlapp", GetText(1403))),
      LBAusr(Titled<TQuarvoLabel>(this, "LBAusr", GetTextColon(1168))),
      RBTop(Titled<TQuarvoRadioButton>(this, "RBTop", GetText(1020))),
      RBCenter(Titled<TQuarvoRadioButton>(this, "RBCenter", GetText(1018))),
      RBBottom(Titled<TQuarvoRadioButton>(this, "RBBottom", GetText(1021))) {
    auto* outer = new QVBoxLayout(this);
    for (QWidget* control : std::initializer_list<QWidget*>{LBNorm, CBL_TRC, LBSelNorm, new TQuarvoBevel(this),
                                                            LBLeftText, CBData, CBOverlapp, new TQuarvoBevel(this),
                                                            LBAusr})
        outer->addWidget(control);
    // These three are the only radio buttons on the page, so sharing the page as parent is enough
    // to make them exclude one another.
    outer->addLayout(Row({RBTop, RBCenter, RBBottom}));
    outer->addStretch(1);
    FitHeight(this);

    reportpages::OnIndex(this, CBL_TRC, FInSetup, [this] {
        TQClass_SampleTextOptions* options = Options();
        if (!options) return;
        // Stored first, since SetCurrentLabel reads the number back from the options. Unlike the
        // graphic page, this one loads no libraries on a change of standard.
        options->SetTextTRC(quint8(wellpages::SelectedStandard(CBL_TRC)));
        SetCurrentLabel();
        PropertyChange(203);
    });
    OnClick(this, CBData, FInSetup, [this] {
        if (TQClass_SampleTextOptions* options = Options()) options->SetDrawData(CBData->isChecked()), PropertyChange(202);
    });
    OnClick(this, CBOverlapp, FInSetup, [this] {
        if (TQClass_SampleTextOptions* options = Options())
            options->SetAllowOverlapping(CBOverlapp->isChecked()), PropertyChange(201);
    });
    // Pairs each button with its stored value, so a handler writes its own number without asking
    // which button is checked. SetupEdits has to use the same numbers.
    const std::pair<TQuarvoRadioButton*, quint8> alignments[] = {{RBTop, 1}, {RBCenter, 2}, {RBBottom, 3}};
    for (const auto& [button, value] : alignments)
        OnClick(this, button, FInSetup, [this, Value = value] {
            if (TQClass_SampleTextOptions* options = Options()) options->SetTextAlignTRC(Value), PropertyChange(202);
        });
}

TQClass_SampleTextOptions* TQFRM_SampleText::Options() const {
    // The options hang below the text node that the page edits; null from the cast or from the
    // node itself makes the page do nothing.
    const auto* text = dynamic_cast<TQClass_SampleText*>(FPropQuarvo);
    return text ? text->SampleTextOptions() : nullptr;
}

void TQFRM_SampleText::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CurrentObject = wellpages::LoadedObject(AProperty);
}

void TQFRM_SampleText::SetCurrentLabel() {
    const TQClass_SampleTextOptions* options = Options();
    LBSelNorm->setText(options ? wellpages::CurrentStandardText(CBL_TRC, options->TextTRC(), CurrentObject) : QString());
}

void TQFRM_SampleText::SetupEdits() {
    const TQClass_SampleTextOptions* options = Options();
    if (!options) return;
    // The list is filled before its entry is selected and the label is built. For the alignment, 1
    // checks RBTop and 2 checks RBCenter; any other number falls through to RBBottom.
    InSetup(FInSetup, [&] {
        wellpages::FillStandards(CBL_TRC);
        wellpages::SelectStandard(CBL_TRC, options->TextTRC());
        SetCurrentLabel();
        CBData->setChecked(options->DrawData());
        CBOverlapp->setChecked(options->AllowOverlapping());
        (options->TextAlignTRC() == 1 ? RBTop : options->TextAlignTRC() == 2 ? RBCenter : RBBottom)->setChecked(true);
    });
}

void TQFRM_SampleText::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        CBData->setChecked(true);
        CBL_TRC->SetQuarvoHelpText(GetText(1038));
        // No standard belongs to the help view, so the line naming the current one is emptied.
        LBSelNorm->clear();
        RBBottom->setChecked(true);
    });
}

// ---- label macro ----

TQFRM_SampleTextMacro::TQFRM_SampleTextMacro(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBArt(NamedWidget<TQuarvoGroupBox>(this, "GBArt")),
      RBDefault(Titled<TQuarvoRadioButton>(GBArt, "RBDefault", GetText(3238))),
      RBUser(Titled<TQuarvoRadioButton>(GBArt, "RBUser", GetText(1163))),
      TextMemo(NamedWidget<TQuarvoMemo>(this, "TextMemo")),
      BTCreate(Titled<TQuarvoButton>(this, "BTCreate", GetText(3138) + QStringLiteral("..."))) {
    GBArt->setTitle(GetText(1071));
    auto* art = new QHBoxLayout(GBArt);
    art->addWidget(RBDefault);
    art->addWidget(RBUser);
    art->addStretch(1);
    TextMemo->setFixedHeight(80);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBArt);
    outer->addWidget(TextMemo);
    auto* build = new QHBoxLayout;
    build->addStretch(1);
    build->addWidget(BTCreate);
    outer->addLayout(build);
    outer->addStretch(1);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RBDefault, RBUser}) OnClick(this, button, FInSetup, [this] { TypeClick(); });
    // Typed text is converted by MemoTextStored on its way into the macro; SetupEdits and
    // TypeClick use MemoTextShown for the way back, so the two have to stay a pair.
    reportpages::OnMemoText(this, TextMemo, FInSetup, [this] {
        if (TQClass_SampleTextMacro* macro = Macro())
            macro->SetTextMacro(MemoTextStored(TextMemo->toPlainText())), PropertyChange(203);
    });
    connect(BTCreate, &QPushButton::clicked, this, [this] {
        if (!FInSetup) GuardedCall([this] { BTCreateClick(); });
    });
}

TQClass_SampleTextMacro* TQFRM_SampleTextMacro::Macro() const {
    return dynamic_cast<TQClass_SampleTextMacro*>(FPropQuarvo);
}

void TQFRM_SampleTextMacro::SetStatus() {
    const TQClass_SampleTextMacro* macro = Macro();
    // Without a macro object this is false, so memo and button are both disabled.
    const bool user = macro && macro->TextType() == TSampleTextMacroType::dstmt_user;
    TextMemo->setEnabled(user);
    BTCreate->setEnabled(user);
}

void TQFRM_SampleTextMacro::SetupEdits() {
    const TQClass_SampleTextMacro* macro = Macro();
    if (!macro) return;
    InSetup(FInSetup, [&] {
        (macro->TextType() != TSampleTextMacroType::dstmt_default ? RBUser : RBDefault)->setChecked(true);
        TextMemo->setPlainText(MemoTextShown(macro->TextMacro()));
        // The enabled state comes from the macro, not from the radio buttons, so it does not
        // depend on the lines above.
        SetStatus();
    });
}

void TQFRM_SampleTextMacro::TypeClick() {
    TQClass_SampleTextMacro* macro = Macro();
    if (!macro) return;
    // Switching to the user kind leaves the text alone: the default macro shown so far becomes the
    // starting point for editing.
    macro->SetTextType(RBDefault->isChecked() ? TSampleTextMacroType::dstmt_default : TSampleTextMacroType::dstmt_user);
    if (macro->TextType() != TSampleTextMacroType::dstmt_user) {
        // Without the flag, setting the memo would run its text handler, which would store the
        // text again and post an additional 203.
        const ScopedValue<bool> guard(FInSetup, true);
        auto* samples = chartpages::EnclosingOf<TQClass_DrawSamples>(macro);
        // Going back to the default replaces the user's text with the default macro of the
        // enclosing samples; the earlier text is not kept. If no enclosing samples are found, the
        // macro becomes empty.
        macro->SetTextMacro(samples ? samples->GetDefaultTextMacro() : QString());
        TextMemo->setPlainText(MemoTextShown(macro->TextMacro()));
    }
    // Needs the new kind in the macro, so it follows SetTextType.
    SetStatus();
    PropertyChange(203);
}

void TQFRM_SampleTextMacro::BTCreateClick() {
    TQClass_SampleTextMacro* macro = Macro();
    if (!macro) return;
    // A copy for the dialog; when it is cancelled, memo and macro stay as they are.
    QString text = TextMemo->toPlainText();
    // There is no setter call here: filling the memo outside FInSetup triggers its text handler,
    // which stores the macro and posts 203. Wrapped in InSetup, the new text would be visible but
    // not stored.
    if (ExecuteMacroDialog(macro, 2, GetText(1941), TEditMacroType(2), text, GetCenterPos())) TextMemo->setPlainText(text);
}

void TQFRM_SampleTextMacro::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        RBDefault->setChecked(true);
        TextMemo->setPlainText(QStringLiteral("$INVZEND$"));
        // Set directly, matching the default button checked above; SetStatus would go by the macro
        // object instead.
        TextMemo->setEnabled(false);
        BTCreate->setEnabled(false);
    });
}

// A page added to this unit needs an entry in this list too; the class macro at the top is a
// separate step from this registration.
void RegisterSamplePages() {
    for (TQ3PropertyFrameClass Frame :
         {TQFRM_SampleSourceOptions::Class(), TQFRM_SampleDrawType::Class(), TQFRM_SampleGraphicOptions::Class(),
          TQFRM_SampleText::Class(), TQFRM_SampleTextMacro::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
