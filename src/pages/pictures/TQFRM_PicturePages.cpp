/*
 * Builds four property pages for pictures and keeps each in step with the object it edits. A page
 * finds that object by casting FPropQuarvo whenever it is needed. SetupEdits copies the object's
 * values into the controls, and the handlers connected in the constructor write a changed control
 * back and then report it through PropertyChange. FInSetup separates the two directions: filling
 * runs inside InSetup, so a value set from code is not taken for input. Where RefreshEnabled
 * exists, it derives the enabled state from the controls and the object, so it runs after both are
 * up to date.
 */
#include "pages/pictures/TQFRM_PicturePages.h"

#include "base/Q3_TC.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_TranslationTypes.h"
#include "core/TQuarvoStream.h"
#include "document/TQClass_LayoutList.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_Picture.h"
#include "document/TQClass_PictureBarCodeOptions.h"
#include "document/TQ_GraphicElementar.h"
#include "elements/TQClass_DrawPicture.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageHooks.h"
#include "pages/reports/ReportPageSupport.h"
#include "pages/texts/TQFRM_TextPages.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/ScopedValue.h"
#include "primitives/TSJPGImageDrawing.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/Q3_TCIdentifiers.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"
#include "ui/frames/PropertyPageSupport.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace quarvo {

using namespace dictionaryframes;
using namespace reportpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureDataSource)
QUARVO_FRAME_CLASS_IMPL(TQFRM_VarPicture)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureDrawOptions)
QUARVO_FRAME_CLASS_IMPL(TQFRM_PictureBarCodeOptions)

namespace {

// The parent owns the widget through Qt, so the pages delete nothing themselves. The object name
// repeats the member's name and must be plain Latin-1.
template <class W> W* Named(QWidget* AParent, const char* AName) {
    auto* widget = new W(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

TQuarvoGDIComboBox* ColourBox(QWidget* AParent) {
    auto* box = Named<TQuarvoGDIComboBox>(AParent, "ColorBox");
    box->SetGDIStyle(TSignStyle::sbsColor);
    return box;
}

} // namespace

// Gives the highest step the angle has reached, so values between the steps are rounded down: 899
// gives 0, 950 gives 1, 2699 gives 3 and 2700 gives 2. A negative angle also gives 0. The result
// stays within 0 to 3, and SetupEdits relies on that when it indexes its buttons without a check.
int BarCodeRotationButton(qint16 AAngle) {
    if (AAngle > 2699) return 2;
    if (AAngle >= 1800) return 3;
    if (AAngle >= 900) return 1;
    return 0;
}

// The table follows the order of the buttons, not the size of the angles: button 2 is "-90" and is
// stored as 2700, before button 3 with 1800. The four angles come back to the same button through
// BarCodeRotationButton. A number outside 0 to 3 gives 0.
qint16 BarCodeRotationAngle(int AButton) {
    static constexpr std::array<qint16, 4> Angles = {0, 900, 2700, 1800};
    return AButton >= 0 && AButton < 4 ? Angles[size_t(AButton)] : 0;
}

QString PictureOpenFilter() {
    QString patterns = QStringLiteral("*.emf;*.qgf");
    for (const char* extension : {"jpeg", "jpg", "bmp", "png", "tiff", "ico", "pcx", "tif"})
        patterns += QStringLiteral(";*.") + QLatin1String(extension);
    // The same pattern list stands on both sides of the bar, readable in the caption and made
    // case-insensitive for matching, so an extension added above appears in both.
    return GetText(1200) + QStringLiteral(" (") + patterns + QStringLiteral(")|") + CaseInsensitiveFilter(patterns);
}

// ---- data source ----

TQFRM_PictureDataSource::TQFRM_PictureDataSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBFile(Named<QRadioButton>(this, "RBFile")),
      BtLoad(Named<TQuarvoButton>(this, "BtLoad")), BtDelete(Named<TQuarvoButton>(this, "BtDelete")),
      BTSave(Named<TQuarvoButton>(this, "BTSave")), Bevel1(Named<TQuarvoBevel>(this, "Bevel1")),
      RBLayoutList(Named<QRadioButton>(this, "RBLayoutList")), LBLL(Named<TQuarvoLabel>(this, "LBLL")),
      CBLLImages(Named<QComboBox>(this, "CBLLImages")) {
    RBFile->setText(GetText(2523));
    BtLoad->setText(GetText(1206));
    BtDelete->setText(GetText(1563));
    BTSave->setText(GetText(1566));
    RBLayoutList->setText(GetText(1601));
    LBLL->setText(GetText(2714));
    LBLL->setWordWrap(true);
    // The box must be editable, because SetupEdits shows the stored name with setEditText, which
    // Qt ignores on a box that is not. It also lets a name show that is missing from the layout
    // list.
    CBLLImages->setEditable(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(RBFile);
    for (TQuarvoButton* button : {BtLoad, BtDelete, BTSave}) column->addWidget(button);
    column->addWidget(Bevel1);
    column->addWidget(RBLayoutList);
    column->addWidget(LBLL);
    column->addWidget(CBLLImages);
    column->addStretch(1);
    FitHeight(this);
    // the buttons act also while the page fills its controls
    connect(BtLoad, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { BtLoadClick(); }); });
    // The picture is cleared before RefreshEnabled, which reads the new type to switch Delete and
    // Save. The change is reported last, when object and page agree.
    connect(BtDelete, &QAbstractButton::clicked, this, [this] {
        GuardedCall([&] {
            if (!DataSource()) return;
            DataSource()->ClearPicture();
            RefreshEnabled();
            PropertyChange(202);
        });
    });
    connect(BTSave, &QAbstractButton::clicked, this, [this] { GuardedCall([&] { BTSaveClick(); }); });
    // Both buttons share one handler, which reads from RBFile and RBLayoutList what was chosen.
    // Unlike the push buttons they are given FInSetup, because SetupEdits and OnSourceClick check
    // them from code.
    for (QRadioButton* button : {RBFile, RBLayoutList}) OnClick(this, button, FInSetup, [this] { OnSourceClick(); });
    OnListText(this, CBLLImages, FInSetup, [this] {
        if (!DataSource()) return;
        DataSource()->SetDataSourceName(CBLLImages->currentText());
        PropertyChange(202);
    });
}

// Null when the page has no object or one of another type, so callers test the result before using
// it.
TQClass_PictureDataSource* TQFRM_PictureDataSource::DataSource() const {
    return dynamic_cast<TQClass_PictureDataSource*>(FPropQuarvo);
}

void TQFRM_PictureDataSource::SetupEdits() {
    const TQClass_PictureDataSource* source = DataSource();
    if (!source) return;
    InSetup(FInSetup, [&] {
        CBLLImages->clear();
        // The names come from the layout list that encloses the data source. Without one the list
        // stays empty, and a name can still be typed.
        if (const auto* list = chartpages::EnclosingOf<TQClass_LayoutList>(source)) {
            TStringList names;
            list->GetImageNames(names);
            CBLLImages->addItems(names.ToQStringList());
        }
        // RBFile stands for every type except gpt_Layoutlist, so an empty source shows it as well.
        const bool layoutList = source->PictureType() == TGraphPictureType::gpt_Layoutlist;
        // The name is set after the items are added, because Qt selects the first item when an
        // empty box is filled and would overwrite it.
        if (layoutList) CBLLImages->setEditText(source->DataSourceName());
        RBLayoutList->setChecked(layoutList);
        RBFile->setChecked(!layoutList);
        // Comes after the radio buttons are set, since it reads their state.
        RefreshEnabled();
    });
}

// Load and the name list follow the checked radio button, while Delete and Save follow what is
// stored. A missing source counts as gpt_empty, which turns Delete and Save off.
void TQFRM_PictureDataSource::RefreshEnabled() {
    const TQClass_PictureDataSource* source = DataSource();
    const TGraphPictureType type = source ? source->PictureType() : TGraphPictureType::gpt_empty;
    BtLoad->setEnabled(RBFile->isChecked());
    BtDelete->setEnabled(type != TGraphPictureType::gpt_empty && type != TGraphPictureType::gpt_Layoutlist &&
                         type != TGraphPictureType::gpt_adc);
    // Save builds on the state just given to Delete, so the two lines must keep this order. It
    // also needs stored bytes: a type without data, or with zero bytes, leaves Delete on and Save
    // off.
    BTSave->setEnabled(BtDelete->isEnabled() && source && source->PictureData() && source->PictureData()->size() > 0);
    CBLLImages->setEnabled(RBLayoutList->isChecked());
}

void TQFRM_PictureDataSource::BtLoadClick() {
    TQClass_PictureDataSource* source = DataSource();
    if (!source) return;
    QString fileName;
    // Leaving the dialog without a file ends here, with the source untouched and nothing reported.
    if (!ExecuteOpenDialog(PictureOpenFilter(), fileName, QStringLiteral("Images"))) return;
    // a file that cannot be read raises here: nothing is posted and the stored picture stays
    source->NewPictureFromFile(fileName);
    RefreshEnabled();
    PropertyChange(202);
}

// Saves what is stored without changing the page's values, so no PropertyChange follows.
void TQFRM_PictureDataSource::BTSaveClick() {
    TQClass_PictureDataSource* source = DataSource();
    if (!source || !source->PictureData()) return;
    // the filter of a raster picture comes from its decoded form
    source->PreparePictureClass();
    QString fileName;
    if (!ExecuteSaveDialogFilter(source->GetSaveFileFilter(), fileName, QStringLiteral("Images"), false)) return;
    // The stored data itself is written, not the decoded form prepared above for the filter.
    SaveFileReplacing(fileName, source->PictureData()->data());
}

void TQFRM_PictureDataSource::OnSourceClick() {
    TQClass_PictureDataSource* source = DataSource();
    if (!source) return;
    {
        // Covers the whole block, because a refused question checks RBFile again from code. The
        // guard restores the flag on the early return too, and before the final PropertyChange.
        const ScopedValue<bool> guard(FInSetup, true);
        // BtDelete being enabled serves as the test for a stored picture that would be lost. An
        // empty source therefore switches to the layout list without a question.
        if (RBLayoutList->isChecked() && BtDelete->isEnabled()) {
            // Anything but an explicit yes counts as no, including closing the box. The radio
            // button is then put back, and neither the source nor the rest of the program hears of
            // the click.
            if (MsgDlgButtons(GetText(5828) + QLatin1Char(' ') + GetText(5839), GetText(1732),
                              {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                              TMsgDlgType::mtConfirmation) != mrYes) {
                RBFile->setChecked(true);
                RefreshEnabled();
                return;
            }
            source->ClearPicture();
        }
        // Choosing the file side sets gpt_empty, so the refresh below turns Load on and Delete and
        // Save off.
        source->SetPictureType(RBFile->isChecked() ? TGraphPictureType::gpt_empty : TGraphPictureType::gpt_Layoutlist);
        RefreshEnabled();
    }
    PropertyChange(202);
}

// Entering help mode shows the page with the file side chosen. It runs inside InSetup so that
// OnSourceClick does not change a source, and leaving the mode resets nothing here.
void TQFRM_PictureDataSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBFile->setChecked(true); });
}

// ---- variable picture ----

TQFRM_VarPicture::TQFRM_VarPicture(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBFile(Named<QRadioButton>(this, "RBFile")),
      RBLayoutList(Named<QRadioButton>(this, "RBLayoutList")), RBADC(Named<QRadioButton>(this, "RBADC")),
      BTADC(Named<TQuarvoButton>(this, "BTADC")), CBPrintIcon(Named<TQuarvoCheckBox>(this, "CBPrintIcon")),
      RBClass(Named<QRadioButton>(this, "RBClass")), RBBarCode(Named<QRadioButton>(this, "RBBarCode")),
      Bevel1(Named<TQuarvoBevel>(this, "Bevel1")), LBDS(Named<TQuarvoLabel>(this, "LBDS")),
      Leg1(Named<TQuarvoImage>(this, "Leg1")), EDQuery(Named<TQuarvoButtonEdit>(this, "EDQuery")),
      LBMacro(Named<TQuarvoLabel>(this, "LBMacro")), EDMacro(Named<TQuarvoButtonEdit>(this, "EDMacro")),
      LBNorm(Named<TQuarvoLabel>(this, "LBNorm")), CBL_TRC(Named<TQuarvoCBDropDownList>(this, "CBL_TRC")),
      CBRepeat(Named<TQuarvoCheckBox>(this, "CBRepeat")) {
    RBFile->setText(GetText(2523));
    RBLayoutList->setText(GetText(1601));
    RBADC->setText(GetText(2857));
    BTADC->setText(GetText(3166) + QStringLiteral("..."));
    CBPrintIcon->setText(GetText(2957));
    RBClass->setText(GetText(4597));
    RBBarCode->setText(GetText(5895));
    LBDS->setText(GetTextColon(3141));
    LBMacro->setText(GetTextColon(3165));
    LBNorm->setText(GetTextColon(1128));
    CBRepeat->setText(GetText(2383));
    Leg1->setFixedSize(16, 16);
    EDQuery->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    EDMacro->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    // The counter moves on with the last control of each row. Leg1 is added without raising it, so
    // that it shares a row with EDQuery.
    int row = 0;
    grid->addWidget(RBFile, row++, 0, 1, 3);
    grid->addWidget(RBLayoutList, row++, 0, 1, 3);
    grid->addWidget(RBADC, row++, 0, 1, 3);
    grid->addWidget(BTADC, row++, 1, 1, 2);
    grid->addWidget(CBPrintIcon, row++, 1, 1, 2);
    grid->addWidget(RBClass, row++, 0, 1, 3);
    grid->addWidget(RBBarCode, row++, 0, 1, 3);
    grid->addWidget(Bevel1, row++, 0, 1, 3);
    grid->addWidget(LBDS, row++, 0, 1, 3);
    grid->addWidget(Leg1, row, 0);
    grid->addWidget(EDQuery, row++, 1, 1, 2);
    grid->addWidget(LBMacro, row++, 0, 1, 3);
    grid->addWidget(EDMacro, row++, 0, 1, 3);
    grid->addWidget(LBNorm, row++, 0, 1, 3);
    grid->addWidget(CBL_TRC, row++, 0, 1, 3);
    grid->addWidget(CBRepeat, row++, 0, 1, 3);
    // Column 0 doubles as the indent that sets BTADC and CBPrintIcon below RBADC, and as the place
    // of the 16-pixel Leg1.
    grid->setColumnMinimumWidth(0, 18);
    grid->setColumnStretch(2, 1);
    // After the last control the counter names the first unused row, which takes up the spare
    // height.
    grid->setRowStretch(row, 1);
    FitHeight(this);
    for (QRadioButton* button : {RBFile, RBLayoutList, RBADC, RBClass, RBBarCode})
        OnClick(this, button, FInSetup, [this] { OnSourceClick(); });
    OnClick(this, CBPrintIcon, FInSetup, [this] {
        if (!DataSource()) return;
        DataSource()->SetPrintIcon(CBPrintIcon->isChecked());
        PropertyChange(293);
    });
    OnClick(this, CBRepeat, FInSetup, [this] {
        if (!DataSource()) return;
        DataSource()->SetShowSingleDocOnEveryPage(CBRepeat->isChecked());
        PropertyChange(201);
    });
    OnText(this, EDQuery, FInSetup, [this] {
        if (!DataSource()) return;
        // Only the content of the last pair of square brackets is stored. The text around it is
        // there for the reader.
        DataSource()->SetMacroDataSource(LastBracketContent(EDQuery->text(), QLatin1Char('['), QLatin1Char(']')));
        PropertyChange(203);
    });
    // The dialog starts from the stored entry rather than from the text in the field. The result
    // is only put into EDQuery, outside InSetup, because storing it is left to the text handler
    // above. The values 10 and PR_Query must match those SetupEdits passes, so that the choice and
    // its display use the same selection.
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (FInSetup || !DataSource()) return;
        GuardedCall([this] {
            QString entry = DataSource()->MacroDataSource();
            if (ExecuteSelectTableDialog(DataSource(), 10, quint16(CPR_PropertiesImages::PR_Query), {},
                                         GetText(3141), GetText(2991), entry, GetCenterPos()))
                SetTableListEntry(entry, EDQuery, Leg1);
        });
    });
    // Entering the field opens the macro dialog at once, so the macro is edited there and not in
    // the field. The button does the same when the field already has the focus.
    OnFocusEnter(this, EDMacro, FInSetup, [this] { EditMacro(); });
    connect(EDMacro, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EditMacro(); });
    });
    OnClick(this, BTADC, FInSetup, [this] {
        TQClass_PictureDataSource* source = DataSource();
        const TExecuteVarPictureDocumentDialog& dialog = LogPageHooks().ExecuteVarPictureDocumentDialog;
        // The slot may be empty, so it is tested before it is called. A false result leaves the
        // page as it was.
        if (!source || !dialog || !dialog(*source, true)) return;
        // The dialog works on the source itself, so the field is read back from there. InSetup
        // keeps that from counting as input.
        InSetup(FInSetup, [&] { EDMacro->setText(source->PictureSourceMacro()); });
        PropertyChange(203);
        RebuildTree();
    });
    OnIndex(this, CBL_TRC, FInSetup, [this] {
        if (!DataSource()) return;
        // The value is looked up by the entry's text, not its position, so the order of the list
        // does not matter here.
        DataSource()->SetMacroTRC(quint8(TranslationOfEntry(CBL_TRC->currentText())));
        PropertyChange(203);
    });
}

TQClass_PictureDataSource* TQFRM_VarPicture::DataSource() const {
    return dynamic_cast<TQClass_PictureDataSource*>(FPropQuarvo);
}

void TQFRM_VarPicture::SetupEdits() {
    const TQClass_PictureDataSource* source = DataSource();
    if (!source) return;
    InSetup(FInSetup, [&] {
        // The position in this array is the stored number: 2 checks RBADC and 4 checks RBBarCode.
        // A number above 4 falls back to RBFile, and the stored value stays as it is. Moving a
        // button here would show the wrong source, because OnSourceClick writes the value by name
        // and does not use this order.
        const std::array<QRadioButton*, 5> buttons = {RBFile, RBLayoutList, RBADC, RBClass, RBBarCode};
        const quint8 stored = quint8(source->VarPictureSource());
        buttons[stored <= 4 ? stored : 0]->setChecked(true);
        SetupTableListEntry(source->MacroDataSource(), quint16(CPR_PropertiesImages::PR_Query), EDQuery, Leg1, 10,
                            {});
        EDMacro->setText(source->PictureSourceMacro());
        // The list must be filled before the stored entry can be selected in it.
        FillTranslationList(CBL_TRC);
        SelectTranslationEntry(CBL_TRC, source->MacroTRC());
        CBPrintIcon->setChecked(source->PrintIcon());
        CBRepeat->setChecked(source->ShowSingleDocOnEveryPage());
        RefreshEnabled();
    });
}

void TQFRM_VarPicture::RefreshEnabled() {
    // the document search needs the document dialog's slot
    const bool documents = RBADC->isChecked();
    CBPrintIcon->setEnabled(documents);
    BTADC->setEnabled(documents && bool(LogPageHooks().ExecuteVarPictureDocumentDialog));
    // An object graphic takes no macro, standard or repetition, so these controls are off. EDQuery
    // is not among them and stays usable with every source.
    const bool objectGraphic = RBClass->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{LBMacro, EDMacro, LBNorm, CBL_TRC, CBRepeat})
        control->setEnabled(!objectGraphic);
}

void TQFRM_VarPicture::OnSourceClick() {
    TQClass_PictureDataSource* source = DataSource();
    if (!source) return;
    // The radio buttons exclude one another, so at most one of the tests applies, and gvps_file
    // remains when none does.
    TGraphVarPictureSource value = TGraphVarPictureSource::gvps_file;
    if (RBLayoutList->isChecked()) value = TGraphVarPictureSource::gvps_layoutlist;
    if (RBClass->isChecked()) value = TGraphVarPictureSource::gvps_classdata;
    if (RBBarCode->isChecked()) value = TGraphVarPictureSource::gvps_BarCode;
    if (RBADC->isChecked()) value = TGraphVarPictureSource::gvps_adc;
    source->SetVarPictureSource(value);
    RefreshEnabled();
    PropertyChange(203);
    // Comes last, because the rebuild it schedules can free this page.
    RebuildTree();
}

void TQFRM_VarPicture::RebuildTree() {
    TQClass_PictureDataSource* source = DataSource();
    auto* element = source ? dynamic_cast<TQ_Quarvo*>(source->GetParentGraphicElementar()) : nullptr;
    // Without a data source or an owning element there are no nodes to rebuild, and the page
    // stays.
    if (!element) return;
    // The element's rebuilt nodes replace the data source's own node and free this page with it: after the control's
    // signal, and after the change posted before.
    RunAfterSignal([element, source] {
        // The lambda holds the element and the source but not this, because the page may be gone
        // once the nodes are rebuilt.
        element->TreeViewUI_RefreshChildNodes(true);
        // Selected only after the refresh, since the earlier node has been replaced by then.
        source->TreeViewUI_SelectNode();
    });
}

// Reached both by focus and by the button. It starts from the text shown in the field, and a
// cancelled dialog changes neither the field nor the source.
void TQFRM_VarPicture::EditMacro() {
    TQClass_PictureDataSource* source = DataSource();
    if (!source) return;
    QString macro = EDMacro->text();
    if (ExecuteMacroDialog(source, 7, GetText(3165), TEditMacroType::tedmt_makro, macro, GetCenterPos())) {
        InSetup(FInSetup, [&] { EDMacro->setText(macro); });
        source->SetPictureSourceMacro(macro);
        PropertyChange(203);
        RebuildTree();
    }
    // Runs after a cancel as well. If the focus returned to EDMacro, its focus handler would open
    // the dialog again. The page still exists here, because RebuildTree only schedules its work.
    SetFocusToTreeView();
}

void TQFRM_VarPicture::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // Fills in sample contents for the help display. Inside InSetup the handlers do not store them
    // in a data source.
    InSetup(FInSetup, [&] {
        RBADC->setChecked(true);
        EDQuery->setText(QStringLiteral("34\t") + GetText(1038));
        EDMacro->setText(QStringLiteral("$LONGNAME$"));
        CBL_TRC->SetQuarvoHelpText(GetText(1038));
    });
}

// ---- draw options ----

TQFRM_PictureDrawOptions::TQFRM_PictureDrawOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), GBRastOpt(Named<TQuarvoGroupBox>(this, "GBRastOpt")),
      RBOpaque(Named<QRadioButton>(GBRastOpt, "RBOpaque")), RBTransp(Named<QRadioButton>(GBRastOpt, "RBTransp")),
      RBTC(Named<QRadioButton>(GBRastOpt, "RBTC")), ColorBox(ColourBox(GBRastOpt)),
      CBKeep(Named<TQuarvoCheckBox>(this, "CBKeep")), BTPage(Named<TQuarvoButton>(this, "BTPage")),
      BTPortal(Named<TQuarvoButton>(this, "BTPortal")) {
    // The radio buttons and the colour box are children of GBRastOpt, so the header must keep
    // GBRastOpt declared before them: members are initialised in the order of declaration.
    GBRastOpt->setTitle(GetText(1204));
    RBOpaque->setText(GetText(1012));
    RBTransp->setText(GetText(1011));
    RBTC->setText(GetText(4128));
    CBKeep->setText(GetText(1424));
    BTPage->setText(GetText(1147));
    BTPortal->setText(GetText(4056));
    auto* raster = new QGridLayout(GBRastOpt);
    raster->addWidget(RBOpaque, 0, 0, 1, 2);
    raster->addWidget(RBTransp, 1, 0, 1, 2);
    raster->addWidget(RBTC, 2, 0, 1, 2);
    raster->addWidget(ColorBox, 3, 1);
    raster->setColumnMinimumWidth(0, 16);
    raster->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(GBRastOpt);
    column->addWidget(CBKeep);
    column->addWidget(BTPage);
    column->addWidget(BTPortal);
    column->addStretch(1);
    FitHeight(this);
    for (QRadioButton* button : {RBOpaque, RBTransp, RBTC})
        OnClick(this, button, FInSetup, [this] {
            if (!Options()) return;
            // Three buttons are stored in two flags, and both are written on each click so that no
            // old one remains. RBTC gives false and true, RBTransp true and false, RBOpaque false
            // twice.
            Options()->SetTransparent(RBTransp->isChecked());
            Options()->SetTransparentByColor(RBTC->isChecked());
            PropertyChange(201);
        });
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, [this] {
        // This signal is connected directly, so the handler tests FInSetup itself, as SetupEdits
        // also sets the colour.
        if (FInSetup || !Options()) return;
        GuardedCall([&] {
            Options()->SetTransparentColor(ColorBox->GDIColor());
            PropertyChange(201);
        });
    });
    OnClick(this, CBKeep, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetKeepAspect(CBKeep->isChecked());
        PropertyChange(201);
    });
    // Stores nothing in the options: the button only posts its number, and the fitting is left to
    // the receiver.
    OnClick(this, BTPage, FInSetup, [this] { PropertyChange(214); });
    // the graphics window has no reaction to 215 yet
    OnClick(this, BTPortal, FInSetup, [this] { PropertyChange(215); });
}

TQClass_PictureDrawOptions* TQFRM_PictureDrawOptions::Options() const {
    return dynamic_cast<TQClass_PictureDrawOptions*>(FPropQuarvo);
}

void TQFRM_PictureDrawOptions::SetupEdits() {
    const TQClass_PictureDrawOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        // Transparent takes precedence. If both flags are stored as true, RBTransp is checked and
        // RBTC is not, so exactly one of the three conditions holds for any pair of flags.
        RBTransp->setChecked(options->Transparent());
        RBTC->setChecked(!options->Transparent() && options->TransparentByColor());
        RBOpaque->setChecked(!options->Transparent() && !options->TransparentByColor());
        ColorBox->SetGDIColor(options->TransparentColor());
        CBKeep->setChecked(options->KeepAspect());
        RefreshEnabled();
    });
}

void TQFRM_PictureDrawOptions::RefreshEnabled() {
    const TQClass_PictureDrawOptions* options = Options();
    // Fitting to the page is offered only for options that lie within a TQClass_DrawPicture.
    BTPage->setEnabled(chartpages::EnclosingOf<TQClass_DrawPicture>(options) != nullptr);
    const auto* element =
        options ? dynamic_cast<const TQClass_GraphicElementar*>(options->GetParentGraphicElementar()) : nullptr;
    // An owner that is missing or of another class turns the button off, just as an owner without
    // a portal does.
    BTPortal->setEnabled(element && element->PortalEnabled());
    const auto* picture = chartpages::EnclosingOf<TQClass_Picture>(options);
    // The raster settings are off only for an object graphic. Options without an enclosing
    // picture, or a picture without a data source, keep them on.
    const bool objectGraphic = picture && picture->PictureDataSource() &&
                               picture->PictureDataSource()->VarPictureSource() ==
                                   TGraphVarPictureSource::gvps_classdata;
    for (QWidget* control : std::initializer_list<QWidget*>{GBRastOpt, RBOpaque, RBTransp, RBTC, ColorBox})
        control->setEnabled(!objectGraphic);
}

void TQFRM_PictureDrawOptions::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBOpaque->setChecked(true); });
}

// ---- bar code ----

TQFRM_PictureBarCodeOptions::TQFRM_PictureBarCodeOptions(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBType(Named<TQuarvoLabel>(this, "LBType")),
      DRType(Named<TQuarvoCBDropDownList>(this, "DRType")), CBShowText(Named<TQuarvoCheckBox>(this, "CBShowText")),
      GBRot(Named<TQuarvoGroupBox>(this, "GBRot")), RB0(Named<QRadioButton>(GBRot, "RB0")),
      RBPlus90(Named<QRadioButton>(GBRot, "RBPlus90")), RBMinus90(Named<QRadioButton>(GBRot, "RBMinus90")),
      RB180(Named<QRadioButton>(GBRot, "RB180")), LBColor(Named<TQuarvoLabel>(this, "LBColor")),
      ColorBox(ColourBox(this)) {
    LBType->setText(GetTextColon(2854));
    // The position in the list is the number of the kind, from 0 to 13. The handler below and
    // SetupEdits convert between them by a plain cast, so sorting the list or leaving out an entry
    // would store and show the wrong kind.
    for (int kind = 0; kind <= 13; ++kind) DRType->addItem(BarCodeSymbologyName(TBarCodeSymbology(kind)));
    CBShowText->setText(GetText(5215));
    GBRot->setTitle(GetText(10092));
    LBColor->setText(GetText(1024));
    // The order must be that of BarCodeRotationAngle, as the index is passed on as the button
    // number: RBMinus90 at 2 stores 2700. The captions follow the same order.
    const std::array<QRadioButton*, 4> rotations = {RB0, RBPlus90, RBMinus90, RB180};
    const std::array<const char*, 4> captions = {"0", "+90", "-90", "180"};
    auto* row = new QHBoxLayout(GBRot);
    for (size_t i = 0; i < rotations.size(); ++i) {
        rotations[i]->setText(QLatin1String(captions[i]));
        row->addWidget(rotations[i]);
        OnClick(this, rotations[i], FInSetup, [this, i] {
            if (!Options()) return;
            Options()->SetRotationAngle(BarCodeRotationAngle(int(i)));
            PropertyChange(201);
        });
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addWidget(LBType);
    column->addWidget(DRType);
    column->addWidget(CBShowText);
    column->addWidget(GBRot);
    column->addWidget(LBColor);
    column->addWidget(ColorBox);
    column->addStretch(1);
    FitHeight(this);
    QObject::connect(DRType, &QComboBox::currentIndexChanged, this, [this] {
        if (FInSetup || !Options()) return;
        // a kind that cannot be stored is passed over; the change is reported all the same
        try {
            // An index of -1 means that nothing is selected, and it must not be cast to a kind.
            if (DRType->currentIndex() >= 0)
                Options()->SetBarCodeSymbology(TBarCodeSymbology(quint8(DRType->currentIndex())));
        } catch (...) {
        }
        GuardedCall([&] { PropertyChange(201); });
    });
    OnClick(this, CBShowText, FInSetup, [this] {
        if (!Options()) return;
        Options()->SetShowText(CBShowText->isChecked());
        PropertyChange(201);
    });
    connect(ColorBox, &TQuarvoGDIComboBox::Change, this, [this] {
        if (FInSetup || !Options()) return;
        GuardedCall([&] {
            Options()->SetColor(ColorBox->GDIColor());
            PropertyChange(201);
        });
    });
}

TQClass_PictureBarCodeOptions* TQFRM_PictureBarCodeOptions::Options() const {
    return dynamic_cast<TQClass_PictureBarCodeOptions*>(FPropQuarvo);
}

void TQFRM_PictureBarCodeOptions::SetupEdits() {
    const TQClass_PictureBarCodeOptions* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        const int kind = int(options->BarCodeSymbology());
        // A stored kind beyond the list shows the first entry. As this happens inside InSetup, the
        // stored kind stays until the user picks another.
        DRType->setCurrentIndex(kind < DRType->count() ? kind : 0);
        CBShowText->setChecked(options->ShowText());
        const std::array<QRadioButton*, 4> rotations = {RB0, RBPlus90, RBMinus90, RB180};
        // An angle between the steps is only displayed as its step: 950 checks RBPlus90 and
        // remains 950 until a rotation button is clicked.
        rotations[size_t(BarCodeRotationButton(options->RotationAngle()))]->setChecked(true);
        ColorBox->SetGDIColor(options->Color());
    });
}

// Hands the four page classes to the frame registry. A further page needs an entry here besides
// its QUARVO_FRAME_CLASS_IMPL line.
void RegisterPicturePages() {
    for (TQ3PropertyFrameClass Frame : {TQFRM_PictureDataSource::Class(), TQFRM_VarPicture::Class(),
                                        TQFRM_PictureDrawOptions::Class(), TQFRM_PictureBarCodeOptions::Class()})
        RegisterPropertyFrameClass(Frame);
}

} // namespace quarvo
