/*
 * Builds two property pages that edit their object directly, with no apply step. SetupEdits copies
 * the object's values into the controls under FInSetup. From then on each control's handler writes
 * its one value back to the object, refreshes the controls that depend on it and posts a code
 * through PropertyChange. Handlers that set a second control do so with FInSetup raised, so that
 * the second control does not write back in turn. The object is looked up from FPropQuarvo on each
 * use, while the log page also keeps the owning element and its loaded object from
 * SetPropertyClassObject until the next call.
 */
#include "pages/legends/TQFRM_SymbolPages.h"

#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQ_GraphicElementar.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_Record.h"
#include "logs/TQClass_DrawSymbolLog.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/ComboChoiceList.h"
#include "pages/legends/LegendPageSupport.h"
#include "pages/texts/TQFRM_TextPages.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TSGN_SymReg.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/SignBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace quarvo {

using namespace dictionaryframes;
using namespace legendpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_SingleSymbol)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SymbolLogDataSource)

namespace {

constexpr quint16 GraphicSymbolClass = 144;

// SymbTabsChange asks this before and after a library change; only a different answer makes it
// rebuild the tree.
bool IsSpecialLibrarySymbol(const TQClass_SingleSymbol& ASymbol) {
    return ASymbol.IsConsistencySymbol() || ASymbol.IsSampleTypesSymbol();
}

} // namespace

// Clamping comes before the scaling, so the result stays within 0..3600 and fits the quint16: 400
// becomes 360 and is stored as 3600, 12.34 is stored as 123.
quint16 StoredSymbolAngle(double ADegrees) {
    return quint16(std::nearbyint(std::clamp(ADegrees, 0.0, 360.0) * 10));
}

// The gap at 17 is why item 0 needs its own case: 18 - 17 gives item 1 and 30 - 17 gives item 13,
// while 17 itself falls through to -1.
int SpecialSymbolItem(qint16 AGroupCode) {
    if (AGroupCode == 16) return 0;
    return AGroupCode >= 18 && AGroupCode <= 30 ? AGroupCode - 17 : -1;
}

// Not a full inverse of SpecialSymbolItem: a negative item also gives 16, so a caller has to sort
// out "nothing selected" first. There is no upper limit either; the list's last item, 13, gives
// 30.
qint16 SpecialSymbolCode(int AItem) {
    return qint16(AItem <= 0 ? 16 : AItem + 17);
}

// ---- symbol ----

TQFRM_SingleSymbol::TQFRM_SingleSymbol(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBTab(Named<TQuarvoLabel>(this, "LBTab")),
      CBSymbTabs(Named<TQuarvoCBDropDownList>(this, "CBSymbTabs")), TheSymbBox(Named<TSignBox>(this, "TheSymbBox")),
      LBAngle(Named<TQuarvoLabel>(this, "LBAngle")), EdAngle(Named<TQuarvoSpinEdit>(this, "EdAngle")),
      TBAngle(Named<QSlider>(this, "TBAngle")) {
    LBTab->setText(GetTextColon(1173));
    // Without a registry the list of libraries stays empty and the page is still built.
    if (const TSGN_SymReg* registry = SymbolRegistry()) CBSymbTabs->addItems(registry->SYM_List().ToQStringList());
    TheSymbBox->SetColRowCnt(4, 4);
    TheSymbBox->SetShowNames(true);
    // the picker lays its grid out in the height it is given
    TheSymbBox->setMinimumHeight(200);
    TheSymbBox->SetSgnStyle(TSignStyle::sbsSymbol);
    LBAngle->setText(GetTextColon(1202));
    chartpages::SetupIntSpin(EdAngle, 0, 360);
    EdAngle->SetIncrement(5);
    EdAngle->setMaxLength(3);
    TBAngle->setOrientation(Qt::Horizontal);
    // Same whole-degree range as the spin edit, so either control can show what the other one
    // sets.
    TBAngle->setRange(0, 360);
    TBAngle->setTickPosition(QSlider::TicksBelow);
    TBAngle->setTickInterval(30);
    auto* grid = new QGridLayout;
    grid->addWidget(LBTab, 0, 0);
    grid->addWidget(CBSymbTabs, 0, 1, 1, 2);
    grid->addWidget(TheSymbBox, 1, 0, 1, 3);
    grid->addWidget(LBAngle, 2, 0);
    grid->addWidget(EdAngle, 2, 1);
    grid->addWidget(TBAngle, 2, 2);
    grid->setColumnStretch(2, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addLayout(grid);
    column->addStretch(1);
    for (auto* spin : findChildren<TQuarvoSpinEdit*>()) KeepSpinHeight(spin);
    FitHeight(this);

    OnIndex(this, CBSymbTabs, FInSetup, [this] { SymbTabsChange(); });
    connect(TheSymbBox, &TSignBox::SgnChange, this, [this] {
        if (FInSetup || !Symbol()) return;
        GuardedCall([this] {
            const TSGN_SymReg* registry = SymbolRegistry();
            if (!registry) return;
            // The picker reports a position in the table while the symbol stores a number, so the
            // registry translates between them. SetupEdits makes the opposite translation.
            Symbol()->SetIndex(quint16(registry->GetSymbolNumberByIndex(Symbol()->SymbTab(), TheSymbBox->SgnIndex())));
            PropertyChange(209);
        });
    });
    OnText(this, EdAngle, FInSetup, [this] {
        if (!Symbol()) return;
        Symbol()->SetSymbolAngle(StoredSymbolAngle(EdAngle->Value()));
        {
            // Without the guard the track bar's valueChanged would store its own whole degrees
            // over the value just written: a stored 455 moves the bar to 45, which would come back
            // as 450.
            const ScopedValue<bool> guard(FInSetup, true);
            TBAngle->setValue(Symbol()->SymbolAngle() / 10);
        }
        PropertyChange(201);
    });
    connect(TBAngle, &QSlider::valueChanged, this, [this](int APosition) {
        if (FInSetup || !Symbol()) return;
        GuardedCall([this, APosition] {
            // Positions run from 0 to 360, so the product is at most 3600 and needs no clamping;
            // position 90 is stored as 900.
            Symbol()->SetSymbolAngle(quint16(APosition * 10));
            {
                // The same guard in the other direction: the spin edit follows the bar without
                // storing the angle a second time.
                const ScopedValue<bool> guard(FInSetup, true);
                EdAngle->SetIntValue(Symbol()->SymbolAngle() / 10);
            }
            PropertyChange(201);
        });
    });
}

TQClass_SingleSymbol* TQFRM_SingleSymbol::Symbol() const {
    // Gives null both without an object and for an object of another class, so callers test the
    // result before using it.
    return dynamic_cast<TQClass_SingleSymbol*>(FPropQuarvo);
}

void TQFRM_SingleSymbol::SetupEdits() {
    const TQClass_SingleSymbol* symbol = Symbol();
    if (!symbol) return;
    InSetup(FInSetup, [&] {
        SelectLibrary(CBSymbTabs, symbol->SymbTab());
        TheSymbBox->SetSgnStyle(TSignStyle::sbsSymbol);
        // The table is set before the index, because the index looked up next is a position within
        // this symbol's table.
        TheSymbBox->SetSymbTable(symbol->SymbTab());
        if (const TSGN_SymReg* registry = SymbolRegistry())
            TheSymbBox->SetSgnIndex(registry->GetSymbolIndexByNumber(symbol->SymbTab(), symbol->Index()));
        // The angle is held in tenths of a degree and shown in whole degrees, so 455 appears as
        // 45. Showing it does not change the stored value.
        EdAngle->SetIntValue(symbol->SymbolAngle() / 10);
        TBAngle->setValue(symbol->SymbolAngle() / 10);
        RefreshAngleEnabled();
    });
}

void TQFRM_SingleSymbol::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Only switching the mode on fills the controls, from the default library and without needing
    // a symbol. Switching it off leaves them as they are here.
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        SelectLibrary(CBSymbTabs, DefaultSymbolLibDescriptor);
        TheSymbBox->SetSgnStyle(TSignStyle::sbsSymbol);
        TheSymbBox->SetSymbTable(DefaultSymbolLibDescriptor);
    });
}

void TQFRM_SingleSymbol::RefreshAngleEnabled() {
    // Without a symbol the label, the spin edit and the track bar are all disabled.
    const bool angle = Symbol() && Symbol()->UseSymbolAngle();
    for (QWidget* control : std::initializer_list<QWidget*>{LBAngle, EdAngle, TBAngle}) control->setEnabled(angle);
}

void TQFRM_SingleSymbol::SymbTabsChange() {
    TQClass_SingleSymbol* symbol = Symbol();
    if (!symbol) return;
    // Has to be read before the library is replaced below, as the symbol answers for its current
    // library only.
    const bool wasSpecial = IsSpecialLibrarySymbol(*symbol);
    LoadChosenLibrary(CBSymbTabs, symbol->SymbTab(), FInSetup, [symbol](const QString& ATable) {
        LoadSymbolLib(ATable, false);
        symbol->SetSymbTab(ATable);
    });
    // The old number belonged to the previous library, so the selection starts again at symbol
    // number 1.
    symbol->SetIndex(1);
    {
        // Changing the table and index of the picker can raise SgnChange; its handler returns at
        // once while FInSetup is set, so the index is not stored and 209 not posted twice.
        const ScopedValue<bool> guard(FInSetup, true);
        TheSymbBox->SetSymbTable(symbol->SymbTab());
        if (const TSGN_SymReg* registry = SymbolRegistry())
            TheSymbBox->SetSgnIndex(registry->GetSymbolIndexByNumber(symbol->SymbTab(), 1));
    }
    PropertyChange(209);
    RefreshAngleEnabled();
    // Going from a consistency symbol to a sample types symbol is true on both sides, so the tree
    // stays as it is; going from either to an ordinary symbol rebuilds it.
    if (IsSpecialLibrarySymbol(*symbol) == wasSpecial) return;
    // The graphic symbol shows other nodes for the special libraries. The rebuild frees this page with the
    // symbol's node: after the list's signal.
    RunAfterSignal([symbol] {
        // Works through the captured symbol and not through the page, which may be gone once the
        // rebuild returns, while the node still has to be selected.
        symbol->TreeViewUI_RebuildParentClass(GraphicSymbolClass);
        symbol->TreeViewUI_SelectNode();
    });
}

// ---- symbol-log data source ----

TQFRM_SymbolLogDataSource::TQFRM_SymbolLogDataSource(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBSources(Named<TQuarvoLabel>(this, "LBSources")),
      CBSources(Named<TQuarvoCBDropDown>(this, "CBSources")), LBAuto(Named<TQuarvoLabel>(this, "LBAuto")),
      LBSelTab(Named<TQuarvoLabel>(this, "LBSelTab")), LBGroups(Named<TQuarvoLabel>(this, "LBGroups")),
      CBGroups(Named<TQuarvoCBDropDownList>(this, "CBGroups")), LBNorm(Named<TQuarvoLabel>(this, "LBNorm")),
      CBL_TRC(Named<TQuarvoCBDropDownList>(this, "CBL_TRC")), LBSelNorm(Named<TQuarvoLabel>(this, "LBSelNorm")),
      GBMultiFrame(Named<TQuarvoGroupBox>(this, "GBMultiFrame")), LBIndex(Named<TQuarvoLabel>(GBMultiFrame, "LBIndex")),
      EDIndex(Named<TQuarvoSpinEdit>(GBMultiFrame, "EDIndex")), CBSub(Named<TQuarvoCheckBox>(this, "CBSub")),
      CBLegend(Named<TQuarvoCheckBox>(this, "CBLegend")) {
    LBSources->setText(GetTextColon(1151));
    LBAuto->setText(GetTextColon(3134));
    LBGroups->setText(GetTextColon(1509));
    // The order of these 14 texts is the item order that SpecialSymbolItem and SpecialSymbolCode
    // count on. Text 1835 is item 6 and so code 23; inserting or moving an entry would shift the
    // stored codes.
    for (int text : {1826, 1827, 1828, 1829, 1830, 1831, 1835, 1836, 1837, 1838, 1839, 1840, 1841, 1842})
        CBGroups->addItem(GetText(text));
    // Nothing is selected until SetupEdits finds a matching item.
    CBGroups->setCurrentIndex(-1);
    LBNorm->setText(GetTextColon(1128));
    GBMultiFrame->setTitle(GetText(2998));
    LBIndex->setText(GetTextColon(3374));
    // The upper limit stays below 65535, so an index in this range survives the cast to quint16 in
    // the handler.
    chartpages::SetupIntSpin(EDIndex, 1, 65000);
    CBSub->setText(GetText(4635));
    CBLegend->setText(GetText(1811));
    // LBIndex and EDIndex are created with the group box as their parent. GBMultiFrame must
    // therefore stay declared before them in the class, since members are initialised in
    // declaration order.
    auto* frame = new QHBoxLayout(GBMultiFrame);
    frame->addWidget(LBIndex);
    frame->addWidget(EDIndex);
    frame->addStretch(1);
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(LBSources, row++, 0, 1, 2);
    grid->addWidget(CBSources, row++, 0, 1, 2);
    // The row is not advanced here, so LBAuto and LBSelTab share one line.
    grid->addWidget(LBAuto, row, 0);
    grid->addWidget(LBSelTab, row++, 1);
    grid->addWidget(LBGroups, row++, 0, 1, 2);
    grid->addWidget(CBGroups, row++, 0, 1, 2);
    grid->addWidget(LBNorm, row++, 0, 1, 2);
    grid->addWidget(CBL_TRC, row++, 0, 1, 2);
    grid->addWidget(LBSelNorm, row++, 0, 1, 2);
    grid->addWidget(GBMultiFrame, row++, 0, 1, 2);
    grid->addWidget(CBSub, row++, 0, 1, 2);
    grid->addWidget(CBLegend, row++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->addLayout(grid);
    column->addStretch(1);
    // findChildren searches recursively and so also reaches EDIndex inside the group box.
    for (auto* spin : findChildren<TQuarvoSpinEdit*>()) KeepSpinHeight(spin);
    FitHeight(this);

    OnListText(this, CBSources, FInSetup, [this] {
        if (!DataSource()) return;
        // Only the part in the entry's last square brackets is stored, not the whole text shown in
        // the list.
        DataSource()->SetDataSource(LastBracketContent(CBSources->currentText(), QLatin1Char('['), QLatin1Char(']')));
        RefreshCurrentTable();
        PropertyChange(203);
    });
    OnIndex(this, CBGroups, FInSetup, [this] {
        if (!DataSource() || CBGroups->currentIndex() < 0) return;
        DataSource()->SetGroupCode(SpecialSymbolCode(CBGroups->currentIndex()));
        PropertyChange(203);
    });
    OnIndex(this, CBL_TRC, FInSetup, [this] {
        if (!DataSource()) return;
        DataSource()->SetSymbolLogTRC(TranslationOfEntry(CBL_TRC->currentText()));
        // Comes after the new value is stored, because RefreshStandard reads SymbolLogTRC back
        // from the source.
        RefreshStandard();
        PropertyChange(203);
    });
    OnText(this, EDIndex, FInSetup, [this] {
        if (!DataSource()) return;
        DataSource()->SetMFrameObjIndex(quint16(EDIndex->IntValue()));
        RefreshHints();
        PropertyChange(203);
    });
    OnClick(this, CBSub, FInSetup, [this] {
        if (!DataSource()) return;
        DataSource()->SetUseComponentData(CBSub->isChecked());
        PropertyChange(203);
    });
    OnClick(this, CBLegend, FInSetup, [this] {
        if (!DataSource()) return;
        DataSource()->SetShowInLegend(CBLegend->isChecked());
        PropertyChange(203);
    });
}

TQClass_SymbolLogDataSource* TQFRM_SymbolLogDataSource::DataSource() const {
    return dynamic_cast<TQClass_SymbolLogDataSource*>(FPropQuarvo);
}

void TQFRM_SymbolLogDataSource::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Both pointers become null without a property or when its parent is not a
    // TQClass_GraphicElementar. The refresh methods below test them and then show empty texts or
    // disabled controls.
    FElement = AProperty ? dynamic_cast<TQClass_GraphicElementar*>(AProperty->GetParentGraphicElementar()) : nullptr;
    FObject = FElement ? FElement->DATA_GetObject() : nullptr;
}

void TQFRM_SymbolLogDataSource::SetupEdits() {
    const TQClass_SymbolLogDataSource* source = DataSource();
    if (!source) return;
    InSetup(FInSetup, [&] {
        if (FElement) {
            TComboChoiceList list(CBSources);
            FElement->SetLogDataTabName(list, source->DataSource(), true, false);
        }
        // Follows the filling of CBSources, because the table name is worked out from the list's
        // lines and its current text.
        RefreshCurrentTable();
        CBSub->setChecked(source->UseComponentData());
        CBLegend->setChecked(source->ShowInLegend());
        // a code outside the list leaves its selection as it is
        if (const int item = SpecialSymbolItem(source->GroupCode()); item >= 0) CBGroups->setCurrentIndex(item);
        EDIndex->SetIntValue(source->MFrameObjIndex());
        RefreshHints();
        FillTranslationList(CBL_TRC);
        SelectTranslationEntry(CBL_TRC, source->SymbolLogTRC());
        // Comes last because it searches the entries of CBL_TRC, which must be filled by then.
        RefreshStandard();
    });
}

void TQFRM_SymbolLogDataSource::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        LBSelTab->setText(GetText(1038));
        CBGroups->SetQuarvoHelpText(GetText(1826));
    });
}

void TQFRM_SymbolLogDataSource::RefreshCurrentTable() {
    const TQClass_SymbolLogDataSource* source = DataSource();
    const QString current =
        FElement && source
            ? FElement->GetLogDataTabName(ComboLines(CBSources), CBSources->currentText(), source->DataSource())
            : QString();
    LBSelTab->setText(current);
    LBSelTab->setToolTip(current);
}

void TQFRM_SymbolLogDataSource::RefreshHints() {
    const TQClass_SymbolLogDataSource* source = DataSource();
    const QString hint = FElement && source ? FElement->DATA_GetFrameObjectNameHint(source->MFrameObjIndex()) : QString();
    GBMultiFrame->setToolTip(hint);
    EDIndex->setToolTip(hint);
}

void TQFRM_SymbolLogDataSource::RefreshStandard() {
    // The object index can be edited only when the element is part of a multi-object frame.
    const bool multi = FElement && FElement->INFO_IsPartOfMFrame();
    for (QWidget* control : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex}) control->setEnabled(multi);
    QString norm;
    const TQClass_SymbolLogDataSource* source = DataSource();
    // The label is filled only while the stored value is 0 and a loaded object can supply its
    // language. With any other value it is cleared.
    if (source && source->SymbolLogTRC() == 0 && FObject && FObject->LoadedObject) {
        norm = GetText(3134) + QStringLiteral(":  ");
        const int language = FObject->LoadedObject->GetLanguageID();
        // Adds the first entry whose translation equals the object's language. If none matches, or
        // the language is 0, only the leading text remains.
        for (int item = 0; item < CBL_TRC->count(); ++item)
            if (TranslationOfEntry(CBL_TRC->itemText(item)) == language && language != 0) {
                norm += CBL_TRC->itemText(item);
                break;
            }
    }
    LBSelNorm->setText(norm);
}

void RegisterSymbolPages() {
    RegisterPropertyFrameClass(TQFRM_SingleSymbol::Class());
    RegisterPropertyFrameClass(TQFRM_SymbolLogDataSource::Class());
}

} // namespace quarvo
