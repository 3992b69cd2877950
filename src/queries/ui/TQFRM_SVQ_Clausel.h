// The property pages of a clause of a layer query: the clause with its data field and codes (TQFRM_SVQ_Clausel),
// where its codes may stand in the description tree (TQFRM_SVQ_ClauselTreePos), their transitions and enumerations
// (TQFRM_SVQ_ClauselTransition) and their attributes (TQFRM_SVQ_ClauselAttributes). Every edit is written into the
// object at once and reported with change code 305; nothing is checked here, the object's ClassIsValid does that.
// Nothing is written while a page is filled.
#pragma once

#include "queries/ui/LayerQueryPageSupport.h"

#include "core/legacy/LegacyQueries.h"

#include <memory>

class QVBoxLayout;

namespace quarvo {

class TQClass_SVQ_Clausel;
class TQClass_SVQ_ClauselAttributes;
class TQClass_SVQ_ClauselTransition;
class TQClass_SVQ_ClauselTreePos;
class TQClass_SVQ_LayerQuery;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

// The object types whose descriptions are searched with the tree syntax: "ABDBTARV", "AWEKRLP", "SNUISAG" (any case).
bool IsTreeSyntaxObjectType(const QString& AObjectTypeDesc);

class TQFRM_SVQ_Clausel : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_Clausel, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_Clausel(QWidget* AOwner);
    // Inherited, then the enclosing layer query; a tree-syntax object type hides quantifiers and marks.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    // The data-field list for the query's layer table; the stored field selected (none when it is not listed).
    void SetupEdits() override;
    // "Sand", data field "Petro", codes "S%".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_Clausel* Clausel() const;

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBName;
    TQuarvoEdit* EDName;
    TQuarvoLabel* LBField;
    TQuarvoCBDropDownList* CBField;
    TQuarvoLabel* LBCodes;
    TQuarvoMemo* MECodes;
    TQuarvoLabel* LBQuant;
    TQuarvoEdit* EDQuant;
    TQuarvoLabel* LBFZ;
    TQuarvoEdit* EDFZ;
    std::unique_ptr<TSVQCodeButtons> CodeButtons;

    void EDNameChange();
    void CBFieldChange();
    void MECodesChange();
    void EDQuantChange();
    void EDFZChange();
};

class TQFRM_SVQ_ClauselTreePos : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_ClauselTreePos, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_ClauselTreePos(QWidget* AOwner);
    void SetupEdits() override;
    // "Any" and the first frame.
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_ClauselTreePos* TreePos() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCaption;
    TSVQOptionGroup Options;
    // The example description with its three frames: the whole description, the main level, the attributes.
    QWidget* Picture;
    QList<QFrame*> Frames;

    void OptionClick();

private:
    // Exactly the frame of the option shown.
    void ShowFrame(int AIndex);
};

// The required codes and their further confinement on the transition and attribute pages: label 4102 with the
// three fields of the required codes, the confinement label, the options "only" and "not" and the three fields of
// the confined codes. The buttons act only with an enclosing clause.
class TSVQCodeConditions {
public:
    TSVQCodeConditions(QWidget* AParent, const bool& AInSetup, int AConfineText,
                       std::function<TQClass_Dictionary*()> ADictionary, std::function<bool()> AActs,
                       std::function<TQClass_SVQ_SearchDef*()> AMust, std::function<TQClass_SVQ_SearchDef*()> AOEDef,
                       std::function<void(TSVQ_CodePosOnlyExcl)> AWriteOE, std::function<void()> AChanged);
    void AddTo(QVBoxLayout* ALayout);
    void Setup(const TQClass_SVQ_SearchDef* AMust, TSVQ_CodePosOnlyExcl AOE, const TQClass_SVQ_SearchDef* AOEDef);
    void SetEnabled(bool AEnabled);

    TQuarvoLabel* LBMust;
    TSVQSearchDefEdits* MustEdits;
    TQuarvoLabel* LBOE;
    TSVQOptionGroup OEOptions;
    TSVQSearchDefEdits* OEEdits;
};

class TQFRM_SVQ_ClauselTransition : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_ClauselTransition, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_ClauselTransition(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // "Codes may", both boxes, "only", required codes "S,G".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_ClauselTransition* Transition() const;

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQClass_SVQ_Clausel* ParentClausel = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCaption;
    TSVQOptionGroup Options;
    TQuarvoCheckBox* CBTransition;
    TQuarvoLabel* LBAndOr;
    TQuarvoCheckBox* CBSequence;
    TSVQCodeConditions Conditions;

    void OptionClick();
    void CheckBoxClick();
    // Boxes and "and/or" exactly for "Codes may" and "Codes must"; the code parts when, besides, a box is ticked.
    void EnableEdits();
};

class TQFRM_SVQ_ClauselAttributes : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_SVQ_ClauselAttributes, TQ3PropertyFrame)
public:
    explicit TQFRM_SVQ_ClauselAttributes(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // "Codes may have attributes" and "only".
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_SVQ_ClauselAttributes* Attributes() const;

    TQClass_SVQ_LayerQuery* ParentQuery = nullptr;
    TQClass_SVQ_Clausel* ParentClausel = nullptr;
    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LBCaption;
    TSVQOptionGroup Options;
    TSVQCodeConditions Conditions;

    void OptionClick();
    // The code parts exactly for "Codes may have attributes" and "Codes must have attributes".
    void EnableEdits();
};

} // namespace quarvo
