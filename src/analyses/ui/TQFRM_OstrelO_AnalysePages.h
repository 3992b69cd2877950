// The pages of a foundation, of an analysis chosen for a kernel object (its definition's name and the choice of
// norms per calculation model, with buttons that choose all norms or the default ones again), and of the model norms
// and one model norm of such an analysis.
#pragma once

#include "analyses/ui/TQFRM_OstrelO_NamedObject.h"

#include <functional>
#include <vector>

namespace quarvo {

class TQClass_OstrelO_Analyse;
class TQClass_OstrelO_Foundation;
class TQClass_OstrelO_ModelNorm;
class TQClass_OstrelO_ModelNorms;
class TQuarvoButton;
class TQuarvoCheckBox;

// Editable inside a foundation type of the kernel configuration (a pre-defined foundation) and in the generator
// object; "Custom foundation" only inside the configuration.
class TQFRM_OstrelO_Foundation : public TQFRM_OstrelO_NamedObject {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_Foundation, TQFRM_OstrelO_NamedObject)
public:
    explicit TQFRM_OstrelO_Foundation(QWidget* AOwner);
    TQClass_OstrelO_Foundation* Foundation() const;

    TQuarvoLabel* LB_Name() const { return NameLabel; }
    TQuarvoEdit* Edit_Name() const { return NameEdit; }
    void CBCustomClick();

    TQuarvoCheckBox* CBCustom;

protected:
    bool IsGenerator() const override;
    QString ObjectName() const override;
    void SetObjectName(const QString& AName) override;
    QString ObjectTreeName() const override;
    int CommentProperty() const override { return 6; }
    QString UnitSystemGUID() const override;
    void SetUnitSystem(const QString& AGUID) override;
    int VariationCount() const override;
    void RefreshSiteObject() override;
    TQClass_InputPropertiesValues* Values() const override;
    void SetupExtra() override;
};

// One model norm: the pick-list value of the model's norms.
class TQFRM_OstrelO_ModelNorm : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_ModelNorm, TQ3PropertyFrame)
public:
    explicit TQFRM_OstrelO_ModelNorm(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    int HorAlignInputPropertyValue(int MaxLength) override;
    TQClass_OstrelO_ModelNorm* ModelNorm() const;

    TQ3PropertyFrame* InputFrame = nullptr;
    // Raised after every change of the value.
    std::function<void()> FValueChangeNotify;
};

// One model-norm page per model norm, stacked from the top.
class TQFRM_OstrelO_ModelNorms : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_ModelNorms, TQ3PropertyFrame)
public:
    explicit TQFRM_OstrelO_ModelNorms(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // Every sub-page on that label width; the page as wide as the widest; its width.
    int HorAlignInputPropertyValue(int MaxLength) override;
    // Frees every sub-page.
    void Clear();
    void ModelChangeNotify();
    TQClass_OstrelO_ModelNorms* ModelNorms() const;
    const std::vector<TQFRM_OstrelO_ModelNorm*>& SubFrames() const { return FSubFrames; }

    std::function<void()> FModelChangeNotify;

private:
    std::vector<TQFRM_OstrelO_ModelNorm*> FSubFrames;
};

class TQFRM_OstrelO_Analyse : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_Analyse, TQ3PropertyFrame)
public:
    explicit TQFRM_OstrelO_Analyse(QWidget* AOwner);
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TQClass_OstrelO_Analyse* Analyse() const;

    // Every model chooses all its norms, or its default norms; the norm pages are built again.
    void BTAllClick();
    void BTResetClick();

    TQuarvoPanel* PNType;
    TQuarvoLabel* LBTyp;
    TQuarvoLabel* LBName;
    TQuarvoPanel* PNButtons;
    TQuarvoButton* BTAll;
    TQuarvoButton* BTReset;
    TQuarvoPanel* PNNorms;
    TQFRM_OstrelO_ModelNorms* SubFrameNorms;

private:
    void BindNorms();
    void SelectNorms(bool ADefaultItems);
    TObject* FHandler = nullptr;
};

} // namespace quarvo
