// The property pages of a layer classification's and a layer packet's parts: which layers a classification looks
// at (TQFRM_SVQ_LayerSearch), its groundwater condition (TQFRM_SVQ_GroundWater), the result formula
// (TQFRM_SVQ_ResultParams), a packet's classifications (TQFRM_SVQ_Paket), its thickness (TQFRM_SVQ_PaketThickness),
// its generalisation (TQFRM_SVQ_PaketGeneral) and its structural levels (TQFRM_SVQ_Stockwerk). The groundwater and
// structural-level pages take the wording of a packet sequence for an object inside one. Every edit is written into
// the object at once (change code 305); an id-list text with a part that is no integer raises EConvertError.
#pragma once

#include "queries/ui/LayerQueryPageSupport.h"

namespace quarvo {

class TQClass_SVQ_GroundWater;
class TQClass_SVQ_LayerSearch;
class TQClass_SVQ_Paket;
class TQClass_SVQ_PaketGeneral;
class TQClass_SVQ_PaketThickness;
class TQClass_SVQ_ResultParams;
class TQClass_SVQ_Stockwerk;
class TQuarvoCheckBox;
class TQuarvoSpinEdit;

// A spin edit: decimal with ADecimals places (0: integer), step 1, range 0 to AMax.
TQuarvoSpinEdit* NewSpinEdit(QWidget* AParent, int ADecimals, double AMax);
// The object lies inside a packet sequence (an ancestor of class 768).
bool InsidePacketSequence(const TQ_Quarvo* AObject);

class TQFRM_SVQ_LayerSearch : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_LayerSearch, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_LayerSearch(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // "in main layers and sub-layers", "Any sub-layers are allowed".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_LayerSearch* Search() const;

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBSearch;
    // egal, mainonly, subonly
    TSVQOptionGroup SearchOptions;
    TQuarvoLabel* LBSub;
    TSVQOptionGroup SubOptions;
    TQuarvoLabel* LBMust;
    TQuarvoEdit* EDMust;
    TQuarvoLabel* LBOE;
    TSVQOptionGroup OEOptions;
    TQuarvoEdit* EDOE;
    TQuarvoListView* LVLayers;

    void SearchClick();
    void SubClick();
    void OEClick();
    void EDMustChange();
    void EDOEChange();
    // Sub-layer options for egal and mainonly; the lists and confinement when, besides, qsu_can or qsu_must.
    void EnableEdits();

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

class TQFRM_SVQ_GroundWater : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_GroundWater, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_GroundWater(QWidget* AOwner);
    // The wording of a classification, or of a packet sequence with the fourth option shown.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Mode value 1: the sequence wording; "Any".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_GroundWater* GroundWater() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCaption;
    TSVQOptionGroup Options;
    TQuarvoLabel* LBNote;

    void OptionClick();

private:
    void SetWording(bool ASequence);
};

class TQFRM_SVQ_ResultParams : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_ResultParams, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_ResultParams(QWidget* AOwner);
    void SetupEdits() override;
    // "$%MAECHT$ * 0.1234", "Lf=1.23".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_ResultParams* Result() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBExpression;
    TQuarvoEdit* EDExpression;
    TQuarvoLabel* LBParams;
    TQuarvoMemo* MEParams;

    void EDExpressionChange();
    // The memo's text unchanged.
    void MEParamsChange();
};

class TQFRM_SVQ_Paket : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_Paket, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_Paket(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // text 4546 + " 1", ids "2,3".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_Paket* Paket() const;

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBLayers;
    TQuarvoEdit* EDLayers;
    TQuarvoListView* LVLayers;

    void EDNameChange();
    void EDLayersChange();

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

class TQFRM_SVQ_PaketThickness : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_PaketThickness, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_PaketThickness(QWidget* AOwner);
    void SetupEdits() override;
    // "not predetermined", 5 to 9999, "including".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_PaketThickness* Thickness() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCaption;
    // false, true
    TSVQOptionGroup FixOptions;
    TQuarvoLabel* LBInterval;
    TQuarvoSpinEdit* EDMin;
    TQuarvoLabel* LBAnd;
    TQuarvoSpinEdit* EDMax;
    // including (true), excluding (false)
    TSVQOptionGroup IncOptions;

    void FixClick();
    void IncClick();
    void EDMinChange();
    void EDMaxChange();
    void EnableEdits();
};

class TQFRM_SVQ_PaketGeneral : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_PaketGeneral, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_PaketGeneral(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_SVQ_PaketGeneral* General() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCaption;
    QWidget* Picture;
    TQuarvoLabel* LBConditions;
    TQuarvoCheckBox* CBEinzel;
    TQuarvoSpinEdit* EDEinzel;
    TQuarvoCheckBox* CBSumme;
    TQuarvoSpinEdit* EDSumme;
    TQuarvoCheckBox* CBAnzahl;
    TQuarvoSpinEdit* EDAnzahl;

    void CheckBoxClick();
    void EDEinzelChange();
    void EDSummeChange();
    // Limited to 0 to 500 and rounded.
    void EDAnzahlChange();
    void EnableEdits();
};

class TQFRM_SVQ_Stockwerk : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_Stockwerk, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_Stockwerk(QWidget* AOwner);
    // The wording of a packet, or of a packet sequence's series.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SVQ_Stockwerk* Stockwerk() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCaption;
    TQuarvoEdit* EDList;

    void EDListChange();

private:
    void SetWording(bool ASequence);
};

} // namespace quarvo
