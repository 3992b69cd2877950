/*
 * Edits one parameter of a series: its name, formula, query, depth columns, interval point, sample
 * filter and object number. Text edits store through their handlers, which post 203; most dialog
 * buttons just put their result into the edit and leave the posting to that handler.
 * SetPropertyClassObject has to run before SetupEdits, because the field list, the hints and the
 * object number depend on GraphicElementar. The source of the stored parameter decides in
 * SetStatus which groups are enabled. Programmatic filling runs with FInSetup set, so that it does
 * not write back into the parameter.
 */
#include "pages/charts/TQFRM_DataSeqParam.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_DataSeqParam)

namespace {

// The sample formula that the formula label and dialog show.
const QString FormulaSample = QStringLiteral("$PARAM$ * 1.5");

// PunktDarstellung of the IntvType items "Top reference", "Center", "Bottom reference".
quint8 PointOfItem(int AItem) {
    return AItem == 0 ? 2 : AItem == 1 ? 1 : 0;
}

// Inverse of PointOfItem for 0 to 2. Any other stored value, such as 3, falls to item 2, so the
// list still has a valid selection.
int ItemOfPoint(quint8 APoint) {
    return APoint == 1 ? 1 : APoint == 2 ? 0 : 2;
}

} // namespace

// The group boxes are parents of the controls inside them, so each must be initialised before its
// children. Members are initialised in the order of their declaration in the class, not in the
// order of this list; keep the groups ahead of their controls there.
TQFRM_DataSeqParam::TQFRM_DataSeqParam(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBParam(NamedWidget<TQuarvoGroupBox>(this, "GBParam")),
      Leg1(NamedWidget<TQuarvoImage>(GBParam, "Leg1")), EDParam(NamedWidget<TQuarvoButtonEdit>(GBParam, "EDParam")),
      LBF1(NamedWidget<TQuarvoLabel>(GBParam, "LBF1")), LBF2(NamedWidget<TQuarvoLabel>(GBParam, "LBF2")),
      EDFormel(NamedWidget<TQuarvoButtonEdit>(GBParam, "EDFormel")), LBA(NamedWidget<TQuarvoLabel>(GBParam, "LBA")),
      EDQuery(NamedWidget<TQuarvoButtonEdit>(GBParam, "EDQuery")),
      lbl_INVZBEG(NamedWidget<TQuarvoLabel>(GBParam, "lbl_INVZBEG")),
      tbx_INVZBEG(NamedWidget<TQuarvoButtonEdit>(GBParam, "tbx_INVZBEG")),
      LBT(NamedWidget<TQuarvoLabel>(GBParam, "LBT")),
      EDDepthField(NamedWidget<TQuarvoButtonEdit>(GBParam, "EDDepthField")),
      grp_Points(NamedWidget<TQuarvoGroupBox>(this, "grp_Points")),
      IntvType(NamedWidget<TQuarvoCBDropDownList>(grp_Points, "IntvType")),
      GBSed(NamedWidget<TQuarvoGroupBox>(this, "GBSed")), LBArt(NamedWidget<TQuarvoLabel>(GBSed, "LBArt")),
      EDArten(NamedWidget<TQuarvoEdit>(GBSed, "EDArten")), LBField(NamedWidget<TQuarvoLabel>(GBSed, "LBField")),
      CBFields(NamedWidget<TQuarvoCBDropDown>(GBSed, "CBFields")),
      RBInc(NamedWidget<TQuarvoRadioButton>(GBSed, "RBInc")), RBEx(NamedWidget<TQuarvoRadioButton>(GBSed, "RBEx")),
      GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(NamedWidget<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")) {
    GBParam->setTitle(GetText(3050));
    Leg1->setFixedSize(16, 16);
    LBF1->setText(GetTextColon(4616));
    LBF2->setText(GetTextColon(4223) + QLatin1Char(' ') + FormulaSample);
    // The formula can be changed through the button's dialog alone, which is why this edit has no
    // text handler.
    EDFormel->setReadOnly(true);
    LBA->setText(GetTextColon(5883));
    lbl_INVZBEG->setText(GetTextColon(2240) + QLatin1Char(' ') + GetText(5822));
    LBT->setText(GetTextColon(2240) + QLatin1Char(' ') + GetText(5824));
    grp_Points->setTitle(GetTextColon(5660));
    IntvType->addItems({GetText(7863), GetText(5056), GetText(7864)});
    GBSed->setTitle(GetText(3185));
    LBArt->setText(GetTextColon(1171));
    EDArten->setMaxLength(255);
    LBField->setText(GetTextColon(3231));
    RBInc->setText(GetText(2723));
    RBEx->setText(GetText(2724));
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3316));
    // The upper limit of 65000 stays below 65535, so the quint16 cast in the handler of EDIndex
    // loses nothing.
    chartpages::SetupIntSpin(EDIndex, 0, 65000);

    auto* param = new QGridLayout(GBParam);
    param->addWidget(Leg1, 0, 0);
    param->addWidget(EDParam, 0, 1);
    param->addWidget(LBF1, 1, 0, 1, 2);
    param->addWidget(LBF2, 2, 0, 1, 2);
    param->addWidget(EDFormel, 3, 0, 1, 2);
    param->addWidget(LBA, 4, 0, 1, 2);
    param->addWidget(EDQuery, 5, 0, 1, 2);
    param->addWidget(lbl_INVZBEG, 6, 0, 1, 2);
    param->addWidget(tbx_INVZBEG, 7, 0, 1, 2);
    param->addWidget(LBT, 8, 0, 1, 2);
    param->addWidget(EDDepthField, 9, 0, 1, 2);
    param->setColumnStretch(1, 1);
    (new QVBoxLayout(grp_Points))->addWidget(IntvType);
    auto* sed = new QGridLayout(GBSed);
    sed->addWidget(LBArt, 0, 0);
    sed->addWidget(EDArten, 0, 1);
    sed->addWidget(LBField, 1, 0);
    sed->addWidget(CBFields, 1, 1);
    sed->addWidget(RBInc, 2, 0);
    sed->addWidget(RBEx, 2, 1);
    sed->setColumnStretch(1, 1);
    auto* multi = new QHBoxLayout(GBMultiFrame);
    multi->addWidget(LBIndex);
    multi->addWidget(EDIndex, 1);
    auto* outer = new QVBoxLayout(this);
    // The casts give the braced list one common element type; with the mixed control classes the
    // loop would not compile. The order of the list is the order on the page.
    for (QWidget* group : {static_cast<QWidget*>(GBParam), static_cast<QWidget*>(grp_Points),
                           static_cast<QWidget*>(GBSed), static_cast<QWidget*>(GBMultiFrame)})
        outer->addWidget(group);
    outer->addStretch(1);
    FitHeight(this);

    OnText(this, EDParam, FInSetup, [this] {
        TQClass_DataSeqParam* p = Param();
        if (!p) return;
        QString name = Trim(EDParam->text());
        // The automatic entry is a display text for an empty name. It is turned back into an empty
        // name here, so that the shown word is not stored as a parameter.
        if (name == GetAutoEntryText()) name.clear();
        p->SetParamName(name);
        if (auto* serie = chartpages::EnclosingOf<TQClass_DataSeqSerie>(p)) serie->TreeViewUI_RefreshNodeName();
        // Needs the new name to be stored already, because it reads the source from the parameter
        // and enables the groups by it.
        SetStatus();
        p->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(203);
    });
    connect(EDParam, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { ChooseParam(); });
    });
    connect(EDFormel, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDFormelButtonClick(); });
    });
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDQueryButtonClick(); });
    });
    OnText(this, EDQuery, FInSetup, [this] {
        if (!Param()) return;
        // The edit shows a list entry, but just the part taken from between the square brackets is
        // stored as the query name.
        Param()->SetQueryName(LastBracketContent(EDQuery->text(), QLatin1Char('['), QLatin1Char(']')));
        SetStatus();
        PropertyChange(203);
    });
    connect(tbx_INVZBEG, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        // The number selects the property that the dialog reads: 13 for this edit, 10 for
        // EDDepthField. The two must not be swapped, as the text handlers below store to separate
        // setters.
        if (!FInSetup) GuardedCall([this] { DepthFieldButtonClick(tbx_INVZBEG, 13); });
    });
    OnText(this, tbx_INVZBEG, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetINVZBEGFieldName(tbx_INVZBEG->text());
        PropertyChange(203);
    });
    connect(EDDepthField, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { DepthFieldButtonClick(EDDepthField, 10); });
    });
    OnText(this, EDDepthField, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetDepthFieldName(EDDepthField->text());
        PropertyChange(203);
    });
    connect(IntvType, &QComboBox::currentIndexChanged, this, [this](int AItem) {
        // An index of -1 means that the list has no selection. Without this test PointOfItem(-1)
        // would return 0 and overwrite the stored point with the bottom reference.
        if (FInSetup || !Param() || AItem < 0) return;
        GuardedCall([&] {
            Param()->SetPunktDarstellung(PointOfItem(AItem));
            PropertyChange(203);
        });
    });
    OnText(this, EDArten, FInSetup, [this] {
        if (!Param()) return;
        Param()->SetProbenarten(EDArten->text());
        PropertyChange(203);
    });
    connect(CBFields, &QComboBox::currentTextChanged, this, [this](const QString& AText) {
        if (FInSetup || !Param()) return;
        GuardedCall([&] {
            // Choosing the default field stores an empty name, which FillFieldCB shows as the
            // default again. The parameter thus keeps following the default instead of holding on
            // to one field name.
            Param()->SetProbenartenField(SameText(AText, DefPrbSignField) ? QString() : AText);
            PropertyChange(203);
        });
    });
    // Both buttons share one handler that reads RBEx. A click on RBInc leaves RBEx unchecked and
    // stores false, a click on RBEx stores true.
    for (TQuarvoRadioButton* button : {RBInc, RBEx})
        OnClick(this, button, FInSetup, [this] {
            if (!Param()) return;
            Param()->SetProbenartenExl(RBEx->isChecked());
            PropertyChange(203);
        });
    OnText(this, EDIndex, FInSetup, [this] {
        if (!Param()) return;
        // The number is stored first, because the hint and the field list below both read it back
        // from the parameter.
        Param()->SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        SetObjektHint();
        {
            // Refilling CBFields changes its current text, and its handler would store that as a
            // choice of the user. The guard ends before the change is posted.
            const ScopedValue<bool> guard(FInSetup, true);
            FillFieldCB();
        }
        PropertyChange(203);
    });
}

TQClass_DataSeqParam* TQFRM_DataSeqParam::Param() const {
    return dynamic_cast<TQClass_DataSeqParam*>(FPropQuarvo);
}

// The inherited call comes first to make the common connection. Passing null also clears
// GraphicElementar, so no pointer to the element of an earlier object is kept.
void TQFRM_DataSeqParam::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

void TQFRM_DataSeqParam::SetupEdits() {
    const TQClass_DataSeqParam* p = Param();
    if (!p) return;
    InSetup(FInSetup, [&] {
        SetParamName();
        EDFormel->setText(p->Formel());
        // The values 90 and 9 belong together with those in EDQueryButtonClick, where the dialog
        // takes them in the opposite order.
        SetupTableListEntry(p->QueryName(), 90, EDQuery, nullptr, 9, {});
        EDDepthField->setText(p->DepthFieldName());
        tbx_INVZBEG->setText(p->INVZBEGFieldName());
        EDArten->setText(p->Probenarten());
        RBEx->setChecked(p->ProbenartenExl());
        RBInc->setChecked(!p->ProbenartenExl());
        FillFieldCB();
        IntvType->setCurrentIndex(ItemOfPoint(p->PunktDarstellung()));
        // An object number has a meaning just inside a multi-object frame; elsewhere the controls
        // are disabled and EDIndex is not loaded.
        const bool multi = GraphicElementar && GraphicElementar->INFO_IsPartOfMFrame();
        for (QWidget* control :
             {static_cast<QWidget*>(GBMultiFrame), static_cast<QWidget*>(LBIndex), static_cast<QWidget*>(EDIndex)})
            control->setEnabled(multi);
        if (multi) EDIndex->SetIntValue(p->MFrameObjIndex());
        SetObjektHint();
        SetStatus();
    });
}

void TQFRM_DataSeqParam::SetParamName() {
    const TQClass_DataSeqParam* p = Param();
    if (!p) return;
    // Cleared first, so that no earlier picture remains when there is no image list.
    Leg1->clear();
    EDParam->setText(p->ParamName().isEmpty() ? GetAutoEntryText() : p->ParamName());
    if (PropertyImages) Leg1->SetImageFromImageList(*PropertyImages, p->DataSequenceSourceImage());
}

void TQFRM_DataSeqParam::SetStatus() {
    const TQClass_DataSeqParam* p = Param();
    if (!p) return;
    const TSV_DataSequenceSource source = p->DataSequenceSource();
    // A data sequence enables none of the three groups. Samples enable the interval point and the
    // sample filter but no depth columns, MESSamples enable all three, and any other source
    // enables the interval point and the depth columns.
    const bool points = source != TSV_DataSequenceSource::dsqsource_DataSequence;
    grp_Points->setEnabled(points);
    IntvType->setEnabled(points);
    const bool depths = points && source != TSV_DataSequenceSource::dsqsource_Samples;
    for (QWidget* control : {static_cast<QWidget*>(LBT), static_cast<QWidget*>(lbl_INVZBEG),
                             static_cast<QWidget*>(EDDepthField), static_cast<QWidget*>(tbx_INVZBEG)})
        control->setEnabled(depths);
    const bool samples =
        source == TSV_DataSequenceSource::dsqsource_Samples || source == TSV_DataSequenceSource::dsqsource_MESSamples;
    for (QWidget* control : {static_cast<QWidget*>(GBSed), static_cast<QWidget*>(LBArt), static_cast<QWidget*>(EDArten),
                             static_cast<QWidget*>(LBField), static_cast<QWidget*>(CBFields),
                             static_cast<QWidget*>(RBInc), static_cast<QWidget*>(RBEx)})
        control->setEnabled(samples);
}

void TQFRM_DataSeqParam::FillFieldCB() {
    const TQClass_DataSeqParam* p = Param();
    // Clearing comes before the tests, so that an early return leaves an empty list and not the
    // fields of another object.
    CBFields->clear();
    if (!p || !GraphicElementar) return;
    // The stored number counts from 1 and the lookup from 0: number 1 asks for object 0, and
    // number 0 asks for -1. The result may be null or have no loaded object, hence the next test.
    const TQClass_LoadedQuarvoObject* loaded = GraphicElementar->DATA_GetObject(int(p->MFrameObjIndex()) - 1);
    if (!loaded || !loaded->LoadedObject) return;
    TStringList fields;
    // One call does two things: it fills the list and returns the default field, which is kept for
    // the comparison in the handler of CBFields.
    DefPrbSignField = loaded->LoadedObject->TABLES_GetINVTabFieldNames(
        9, fields, TLTO_BuildFieldListOptions{TLTO_BuildFieldListOption::lbtvo_FieldNames}, 5);
    CBFields->addItems(fields.ToQStringList());
    CBFields->setCurrentText(p->ProbenartenField().isEmpty() ? DefPrbSignField : p->ProbenartenField());
}

void TQFRM_DataSeqParam::SetObjektHint() {
    const TQClass_DataSeqParam* p = Param();
    // Unlike FillFieldCB, this passes the number without subtracting 1.
    const QString hint =
        p && GraphicElementar ? GraphicElementar->DATA_GetFrameObjectNameHint(p->MFrameObjIndex()) : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

// The dialog works on a copy of the name, so a cancel leaves the parameter as it was. The final
// SetParamName runs outside the FInSetup guard, so the changed text reaches the handler of
// EDParam, which updates the tree and posts the change.
void TQFRM_DataSeqParam::ChooseParam() {
    TQClass_DataSeqParam* p = Param();
    if (!p) return;
    QString name = p->ParamName();
    const bool chosen = p->ParamFromQuery() ? ExecuteMacroDialog(p, 1, GetText(3050), TEditMacroType::tedmt_simpleparam,
                                                                 name, GetCenterPos())
                                            : ExecuteParameterDialog(p, 1, GetText(3050), name, GetCenterPos());
    if (!chosen) return;
    p->SetParamName(name);
    SetParamName();
}

void TQFRM_DataSeqParam::EDFormelButtonClick() {
    TQClass_DataSeqParam* p = Param();
    if (!p) return;
    QString formula = p->Formel();
    const QString caption =
        GetText(4616) + QStringLiteral("; ") + GetTextColon(4223) + QLatin1Char(' ') + FormulaSample;
    if (!ExecuteStringDialog(formula, caption, false, EDFormel->mapToGlobal(QPoint(0, 0)))) return;
    p->SetFormel(Trim(formula));
    {
        // The text is read back from the parameter under the guard; as EDFormel has no text
        // handler, the change is posted explicitly afterwards.
        const ScopedValue<bool> guard(FInSetup, true);
        EDFormel->setText(p->Formel());
    }
    PropertyChange(203);
}

void TQFRM_DataSeqParam::EDQueryButtonClick() {
    TQClass_DataSeqParam* p = Param();
    if (!p) return;
    QString entry = p->QueryName();
    // Nothing is stored here: the chosen entry goes into EDQuery, whose text handler extracts the
    // name, stores it and posts.
    if (ExecuteSelectTableDialog(p, 9, 90, {}, GetText(5883), GetText(2991), entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, nullptr);
}

// Shared by both depth edits. The dialog starts from the property's raw string, and the edit
// receives it without the tag; storing is left to that edit's text handler.
void TQFRM_DataSeqParam::DepthFieldButtonClick(TQuarvoButtonEdit* AEdit, int APropID) {
    TQClass_DataSeqParam* p = Param();
    if (!p) return;
    QString field = p->GetPVString(APropID);
    if (ExecuteMacroDialog(p, APropID, GetText(2240), TEditMacroType::tedmt_simpleparam, field, GetCenterPos()))
        AEdit->setText(TQClass_DataSeqParam::RemoveKennung(field));
}

void TQFRM_DataSeqParam::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Sample contents for the help display, set under InSetup so that the name is shown without
    // being stored.
    InSetup(FInSetup, [&] {
        EDParam->setText(QStringLiteral("Cone Resistance"));
        RBInc->setChecked(true);
        LBIndex->setEnabled(false);
        EDIndex->setEnabled(false);
    });
}

} // namespace quarvo
