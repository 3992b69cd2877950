// TQFRM_SingleSymbol: one symbol (its library, the symbol in it and its angle, edited in a spin edit and a track bar
// that follow each other); TQFRM_SymbolLogDataSource: the data source of a symbol log (the layer table, the kind of
// special symbol, the standard, the object of a multi-object frame, sub-layer data and the legend). Without its
// object a page shows and stores nothing.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

#include <QtGlobal>

class QSlider;

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_LoadedQuarvoObject;
class TQClass_SingleSymbol;
class TQClass_SymbolLogDataSource;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoSpinEdit;
class TSignBox;

// The stored angle of a symbol for a typed angle in degrees: limited to 0..360, times 10, rounded.
quint16 StoredSymbolAngle(double ADegrees);

// The special symbol kinds of a symbol log, by item of the list: item 0 is code 16, items 1 to 13 the codes 18 to
// 30 (17 has no item). -1 for a code outside the list.
int SpecialSymbolItem(qint16 AGroupCode);
qint16 SpecialSymbolCode(int AItem);

class TQFRM_SingleSymbol : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SingleSymbol, TQ3PropertyFrame)
public:
    explicit TQFRM_SingleSymbol(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SingleSymbol* Symbol() const;

    TQuarvoLabel* LBTab;
    TQuarvoCBDropDownList* CBSymbTabs;
    TSignBox* TheSymbBox;
    TQuarvoLabel* LBAngle;
    TQuarvoSpinEdit* EdAngle;
    QSlider* TBAngle;

private:
    void RefreshAngleEnabled();
    void SymbTabsChange();
};

class TQFRM_SymbolLogDataSource : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SymbolLogDataSource, TQ3PropertyFrame)
public:
    explicit TQFRM_SymbolLogDataSource(QWidget* AOwner);
    // Remembers the owning element and its loaded object.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SymbolLogDataSource* DataSource() const;

    TQuarvoLabel* LBSources;
    TQuarvoCBDropDown* CBSources;
    TQuarvoLabel* LBAuto;
    TQuarvoLabel* LBSelTab;
    TQuarvoLabel* LBGroups;
    TQuarvoCBDropDownList* CBGroups;
    TQuarvoLabel* LBNorm;
    TQuarvoCBDropDownList* CBL_TRC;
    TQuarvoLabel* LBSelNorm;
    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;
    TQuarvoCheckBox* CBSub;
    TQuarvoCheckBox* CBLegend;

private:
    void RefreshCurrentTable();
    void RefreshHints();
    void RefreshStandard();
    TQClass_GraphicElementar* FElement = nullptr;
    TQClass_LoadedQuarvoObject* FObject = nullptr;
};

void RegisterSymbolPages();

} // namespace quarvo
