/*
 * Edits where a chart takes its data from: one of four kinds of source, and with it either a query
 * or a selection by field and list of values. The stored type number decides which half of the
 * page is usable and which field names are offered, so a change of kind refills the field list.
 * Handlers write into the source and post 203, while SetupEdits reads it back with FInSetup set.
 * The graphic element found when the object is set supplies the loaded object for the field names
 * and the hint for the frame index.
 */
#include "pages/charts/TQFRM_QDChartDataSource.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "charts/model/TQClass_QDChartSerie.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoSelectDialogs.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_QDChartDataSource)

namespace {

// One kind of source. Its position in the table is the number of its radio button, and Stored is
// the number written to the source for it.
struct TSourceKind {
    quint16 TextId;
    CPR_PropertiesImages Picture;
    quint8 Stored;
};

// Object, Filters, Samples, Query
constexpr TSourceKind SourceKinds[4] = {{6546, CPR_PropertiesImages::PR_SingleLoc, 1},
                                        {7759, CPR_PropertiesImages::PR_Filter, 8},
                                        {7760, CPR_PropertiesImages::PR_DrawSamples, 9},
                                        {2384, CPR_PropertiesImages::PR_Query, 0}};

// The query's picture number in the type that both the table entry and the select dialog are
// given.
constexpr quint16 QueryPicture = quint16(CPR_PropertiesImages::PR_Query);

} // namespace

// From button to stored number, with the button limited to 0 to 3: button 1 gives 8, and -1 is
// treated as 0.
quint8 TQFRM_QDChartDataSource::StoredType(int AButton) {
    return SourceKinds[qBound(0, AButton, 3)].Stored;
}

// The way back from StoredType, written out by hand, so it has to change together with
// SourceKinds. Types 0, 1 and 8 have their own button; 9 and any other number go to button 2, so
// an unknown type 5 would show as the samples.
int TQFRM_QDChartDataSource::ButtonOfType(quint8 AType) {
    return AType == 0 ? 3 : AType == 1 ? 0 : AType == 8 ? 1 : 2;
}

TQFRM_QDChartDataSource::TQFRM_QDChartDataSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBx_MstArt(NamedWidget<TQuarvoGroupBox>(this, "GBx_MstArt")),
      RdB_Location(NamedWidget<TQuarvoRadioButton>(GBx_MstArt, "RdB_Location")),
      RdB_Filters(NamedWidget<TQuarvoRadioButton>(GBx_MstArt, "RdB_Filters")),
      RdB_Samples(NamedWidget<TQuarvoRadioButton>(GBx_MstArt, "RdB_Samples")),
      RdB_Query(NamedWidget<TQuarvoRadioButton>(GBx_MstArt, "RdB_Query")),
      Leg1(NamedWidget<TQuarvoImage>(GBx_MstArt, "Leg1")), Leg2(NamedWidget<TQuarvoImage>(GBx_MstArt, "Leg2")),
      Leg3(NamedWidget<TQuarvoImage>(GBx_MstArt, "Leg3")), Leg4(NamedWidget<TQuarvoImage>(GBx_MstArt, "Leg4")),
      EDQuery(NamedWidget<TQuarvoButtonEdit>(GBx_MstArt, "EDQuery")),
      GBMultiFrame(NamedWidget<TQuarvoGroupBox>(this, "GBMultiFrame")),
      LBIndex(NamedWidget<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(NamedWidget<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")), LBSed(NamedWidget<TQuarvoLabel>(this, "LBSed")),
      LBField(NamedWidget<TQuarvoLabel>(this, "LBField")), CBFields(NamedWidget<TQuarvoCBDropDown>(this, "CBFields")),
      LBArt(NamedWidget<TQuarvoLabel>(this, "LBArt")), EDArten(NamedWidget<TQuarvoEdit>(this, "EDArten")),
      RBInc(NamedWidget<TQuarvoRadioButton>(this, "RBInc")), RBEx(NamedWidget<TQuarvoRadioButton>(this, "RBEx")) {
    GBx_MstArt->setTitle(GetText(7758));
    // In the order of SourceKinds and KindButton, because the loop takes text, picture and button
    // by the same index.
    TQuarvoImage* pictures[4] = {Leg1, Leg2, Leg3, Leg4};
    auto* kinds = new QGridLayout(GBx_MstArt);
    for (int i = 0; i < 4; ++i) {
        KindButton(i)->setText(GetText(SourceKinds[i].TextId));
        pictures[i]->setFixedSize(16, 16);
        // Without the shared image list the pictures stay empty, but their fixed size keeps the
        // buttons in line.
        if (PropertyImages) pictures[i]->SetImageFromImageList(*PropertyImages, int(SourceKinds[i].Picture));
        kinds->addWidget(pictures[i], i, 0);
        kinds->addWidget(KindButton(i), i, 1);
    }
    // Row 4 puts the query edit right under the query button, the last of the four.
    kinds->addWidget(EDQuery, 4, 1);
    kinds->setColumnStretch(1, 1);
    EDQuery->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3316));
    // Stays below 65535, the largest number the quint16 cast in the handler can hold.
    chartpages::SetupIntSpin(EDIndex, 0, 65000);
    LBSed->setText(GetTextColon(3288));
    LBField->setText(GetTextColon(3231));
    LBArt->setText(GetTextColon(3289));
    EDArten->setMaxLength(255);
    RBInc->setText(GetText(2723));
    RBEx->setText(GetText(2724));

    auto* multi = new QHBoxLayout(GBMultiFrame);
    multi->addWidget(LBIndex);
    multi->addWidget(EDIndex, 1);
    auto* selection = new QGridLayout;
    selection->addWidget(LBSed, 0, 0, 1, 2);
    selection->addWidget(LBField, 1, 0);
    selection->addWidget(CBFields, 1, 1);
    selection->addWidget(LBArt, 2, 0);
    selection->addWidget(EDArten, 2, 1);
    selection->addWidget(RBInc, 3, 0);
    selection->addWidget(RBEx, 3, 1);
    selection->setColumnStretch(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(GBx_MstArt);
    outer->addWidget(GBMultiFrame);
    outer->addLayout(selection);
    outer->addStretch(1);
    FitHeight(this);

    for (int i = 0; i < 4; ++i)
        OnClick(this, KindButton(i), FInSetup, [this, i] {
            TQClass_QDChartDataSource* source = Source();
            if (!source) return;
            // Stored first, as the enabling of EDQuery and the field list below both depend on the
            // new type.
            source->SetDataSourceType(StoredType(i));
            EDQuery->setEnabled(source->DataSourceType() == 0);
            {
                // Refilling the combo box makes it signal a changed text, which its handler would
                // store as the user's choice of field. The block ends the guard before the tree is
                // refreshed and the change posted.
                const ScopedValue<bool> guard(FInSetup, true);
                FillFieldList();
            }
            source->TreeViewUI_RefreshChildNodes(false);
            PropertyChange(203);
        });
    OnText(this, EDQuery, FInSetup, [this] {
        if (!Source()) return;
        // Stores the part between the square brackets and not the whole text shown in the edit.
        Source()->SetQueryName(LastBracketContent(EDQuery->text(), QLatin1Char('['), QLatin1Char(']')));
        PropertyChange(203);
    });
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        // Connected directly and not through OnClick, so the test for setup and the guarded call
        // are written out here.
        if (!FInSetup) GuardedCall([this] { ChooseQuery(); });
    });
    OnText(this, EDArten, FInSetup, [this] {
        if (!Source()) return;
        Source()->SetPVString(3, EDArten->text());
        PropertyChange(203);
    });
    connect(CBFields, &QComboBox::currentTextChanged, this, [this](const QString& AText) {
        if (FInSetup || !Source()) return;
        GuardedCall([&] {
            // The default field is stored as an empty string, compared without regard to case.
            // FillFieldList shows the default for an empty string, so such a source takes on the
            // default of the new type when its kind changes.
            Source()->SetPVString(2, SameText(AText, DefaultField) ? QString() : AText);
            PropertyChange(203);
        });
    });
    for (TQuarvoRadioButton* button : {RBInc, RBEx})
        OnClick(this, button, FInSetup, [this] {
            if (!Source()) return;
            // Both buttons come here, and true is stored whenever RBEx is the checked one.
            Source()->SetPVBoolean(4, RBEx->isChecked());
            PropertyChange(203);
        });
    OnText(this, EDIndex, FInSetup, [this] {
        if (!Source()) return;
        Source()->SetMFrameObjIndex(quint16(EDIndex->CheckedIntValue()));
        // The hint is looked up by the stored index, so it is fetched after the new one is set.
        SetHints();
        PropertyChange(203);
    });
}

// Limits the index like StoredType, so it does not return null for a wrong number. The constructor
// can call it because the initialiser list has set the four buttons.
TQuarvoRadioButton* TQFRM_QDChartDataSource::KindButton(int AButton) const {
    TQuarvoRadioButton* const buttons[4] = {RdB_Location, RdB_Filters, RdB_Samples, RdB_Query};
    return buttons[qBound(0, AButton, 3)];
}

TQClass_QDChartDataSource* TQFRM_QDChartDataSource::Source() const {
    return dynamic_cast<TQClass_QDChartDataSource*>(FPropQuarvo);
}

void TQFRM_QDChartDataSource::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Null without an object or when the parent is of another class; the methods that use it test
    // for that and then show no fields and no hint.
    GraphicElementar =
        AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
}

void TQFRM_QDChartDataSource::SetupEdits() {
    const TQClass_QDChartDataSource* source = Source();
    if (!source) return;
    InSetup(FInSetup, [&] {
        KindButton(ButtonOfType(source->DataSourceType()))->setChecked(true);
        SetupTableListEntry(source->QueryName(), QueryPicture, EDQuery, nullptr, 1, {});
        EDQuery->setEnabled(source->DataSourceType() == 0);
        // Also calls EnableControls at its end, so the selection controls need no separate call
        // here.
        FillFieldList();
        EDArten->setText(source->INVArten());
        (source->INVArtenExcl() ? RBEx : RBInc)->setChecked(true);
        const bool multi = GraphicElementar && GraphicElementar->INFO_IsPartOfMFrame();
        for (QWidget* control :
             {static_cast<QWidget*>(GBMultiFrame), static_cast<QWidget*>(LBIndex), static_cast<QWidget*>(EDIndex)})
            control->setEnabled(multi);
        // The index is shown only for an element inside a multiple frame; otherwise the edit is
        // greyed and keeps its former number.
        if (multi) EDIndex->SetIntValue(source->MFrameObjIndex());
        SetHints();
    });
}

// To be called with FInSetup set, as both callers do, because clearing and filling the list
// changes the combo box's text.
void TQFRM_QDChartDataSource::FillFieldList() {
    const TQClass_QDChartDataSource* source = Source();
    CBFields->clear();
    // Type 0, the query, has no field selection: the list stays empty, as it does when no object
    // is loaded.
    if (source && source->DataSourceType() != 0 && GraphicElementar) {
        const TQClass_LoadedQuarvoObject* loaded = GraphicElementar->DATA_GetObject();
        if (loaded && loaded->LoadedObject) {
            TStringList fields;
            // One call gives both results: the names are put into fields, and the name of the
            // default field is returned.
            DefaultField = loaded->LoadedObject->TABLES_GetINVTabFieldNames(
                source->DataSourceType(), fields,
                TLTO_BuildFieldListOptions{TLTO_BuildFieldListOption::lbtvo_FieldNames}, 5);
            CBFields->addItems(fields.ToQStringList());
            // An empty stored field stands for the default, the counterpart of what the combo box
            // handler stores.
            CBFields->setCurrentText(source->INVArtenField().isEmpty() ? DefaultField : source->INVArtenField());
        }
    }
    EnableControls();
}

void TQFRM_QDChartDataSource::EnableControls() {
    // The seven selection controls are usable for every type but 0, just the opposite of EDQuery,
    // which the callers of FillFieldList switch themselves.
    const bool selection = Source() && Source()->DataSourceType() != 0;
    for (QWidget* control : {static_cast<QWidget*>(LBSed), static_cast<QWidget*>(LBArt), static_cast<QWidget*>(EDArten),
                             static_cast<QWidget*>(LBField), static_cast<QWidget*>(CBFields),
                             static_cast<QWidget*>(RBInc), static_cast<QWidget*>(RBEx)})
        control->setEnabled(selection);
}

void TQFRM_QDChartDataSource::SetHints() {
    const TQClass_QDChartDataSource* source = Source();
    // Without a source or an element the hint is empty, which also removes a hint left from
    // before.
    const QString hint = source && GraphicElementar
                             ? GraphicElementar->DATA_GetFrameObjectNameHint(source->MFrameObjIndex())
                             : QString();
    EDIndex->setToolTip(hint);
    GBMultiFrame->setToolTip(hint);
}

void TQFRM_QDChartDataSource::ChooseQuery() {
    TQClass_QDChartDataSource* source = Source();
    if (!source) return;
    // Starts the dialog on the stored query and receives the chosen entry.
    QString entry = source->QueryName();
    // The source is not written here: the new text in EDQuery goes through the edit's own handler,
    // which stores the name and posts the change. A cancelled dialog leaves the edit alone.
    if (ExecuteSelectTableDialog(source, 1, QueryPicture, {}, GetText(3141), GetText(2991), entry, GetCenterPos()))
        SetTableListEntry(entry, EDQuery, nullptr);
}

void TQFRM_QDChartDataSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Shows a sample state that needs no source. With FInSetup set, checking the buttons does not
    // run the handlers that would store a type.
    InSetup(FInSetup, [&] {
        RdB_Filters->setChecked(true);
        RBInc->setChecked(true);
        LBIndex->setEnabled(false);
        EDIndex->setEnabled(false);
    });
}

} // namespace quarvo
