// The property pages of a layer query's packet sequences (TQFRM_SVQ_Folge) with their depth interval
// (TQFRM_SVQ_FolgeDepth), its calculations (TQFRM_SVQ_Calculation) and its geothermal classes
// (TQFRM_SVQ_Geothermic). Every edit is written into the object at once (change code 305). A sequence refuses a
// packet equal to its last entry with 4506 and keeps an id without packet, shown as 4500.
#pragma once

#include "core/legacy/LegacyQueries.h"
#include "queries/ui/LayerQueryPageSupport.h"

namespace quarvo {

class TQClass_SVQ_Calculation;
class TQClass_SVQ_Folge;
class TQClass_SVQ_FolgeDepth;
class TQClass_SVQ_Geothermic;
class TQuarvoCBDropDownList;
class TQuarvoSpinEdit;
class TQuarvoTreeNode;

class TQFRM_SVQ_Folge : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_Folge, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_Folge(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    TQClass_SVQ_Folge* Folge() const;

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBCaption;
    TQuarvoListView* LVSequence;
    TQuarvoButton* BTAdd;
    TQuarvoButton* BTIndirect;
    TQuarvoButton* BTRemove;
    TQuarvoLabel* LBPakete;
    TQuarvoListView* LVPakete;

    void EDNameChange();
    // The selected packet appended, unless the last entry has its id (4506 then).
    void BTAddClick();
    // An indirect entry (id 0) appended by the same rule.
    void BTIndirectClick();
    void BTRemoveClick();
    void EnableButtons();

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The caption of the sequence row for the id: the packet's name, 4501 for 0, 4500 without packet.
    QString EntryCaption(int AID) const;
    void AppendEntry(const QString& ACaption, const QString& AID);
    // PaketList := the ids of the sequence rows in order.
    void WriteList();
};

class TQFRM_SVQ_FolgeDepth : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_FolgeDepth, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_FolgeDepth(QWidget* AOwner);
    void SetupEdits() override;
    // "not predetermined", "start".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_FolgeDepth* Depth() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCaption;
    // false, true
    TSVQOptionGroup CheckOptions;
    TQuarvoLabel* LBDepth;
    TQuarvoSpinEdit* EDMin;
    TQuarvoLabel* LBAnd;
    TQuarvoSpinEdit* EDMax;
    TQuarvoLabel* LBUnit;
    TSVQOptionGroup RangeOptions;

    void CheckClick();
    void RangeClick();
    void EDMinChange();
    void EDMaxChange();
    void EnableEdits();
};

class TQFRM_SVQ_Calculation : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_Calculation, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_Calculation(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // text 4537 + " 1", "Layer classification", "$%MAECHT@SUM$".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_Calculation* Calculation() const;

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBBasis;
    TSVQOptionGroup BasisOptions;
    QWidget* PNOperation;
    TQuarvoLabel* LBGeneral;
    TQuarvoCBDropDownList* CBGeneral;
    TQuarvoLabel* LBBasisList;
    TQuarvoCBDropDownList* CBBasis;
    TQuarvoLabel* LBExpression;
    TQuarvoEdit* EDExpression;
    TQuarvoLabel* LBFormulaHelp;
    QWidget* PNMulti;
    TQuarvoLabel* LBMulti;
    TQuarvoEdit* EDMulti;
    TQuarvoListView* LVMulti;

    void EDNameChange();
    // Writes the basis and refills the lists; BasisID and GeneralID stay.
    void BasisClick();
    // GeneralID := the chosen id, BasisID := 0, the packet lines rebuilt.
    void CBGeneralChange();
    void CBBasisChange();
    void EDExpressionChange();
    void EDMultiChange();

private:
    // Both lists emptied, then filled for the basis (none without query).
    void FillLists(TSVQ_CalcBasis ABasis);
    // The packets of the generalisation GeneralID, sorted by their lines like the other lists; none selected.
    void FillPaketLines();
    void ShowBasis(TSVQ_CalcBasis ABasis);
};

class TQFRM_SVQ_Geothermic : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_Geothermic, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_Geothermic(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // text 2153 + " 1" and three sample formulas.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_Geothermic* Geothermic() const;

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBBasis;
    TQuarvoCBDropDownList* CBBasis;
    TQuarvoLabel* LBWithout;
    TQuarvoMemo* MEWithout;
    TQuarvoLabel* LBWith;
    TQuarvoMemo* MEWith;
    TQuarvoLabel* LBUnknown;
    TQuarvoMemo* MEUnknown;
    TQuarvoLabel* LBNote;

    void EDNameChange();
    void CBBasisChange();
    void MemoChange();
};

} // namespace quarvo
