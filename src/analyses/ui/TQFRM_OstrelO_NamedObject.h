// The common page of the named kernel objects of a site object, a ground mass and a foundation: name, unit system,
// comment and variation count at the top, the page of the object's values below. In the generator object everything
// is edited; in a result object the tree name is shown read-only and the unit system not at all.
#pragma once

#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_InputPropertiesValues;
class TQuarvoCBDropDownList;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

class TQFRM_OstrelO_NamedObject : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_OstrelO_NamedObject, TQ3PropertyFrame)
public:
    // The label and edit of the name carry the names the object's page gives them; AValidFor is the use of the
    // unit systems offered (1 ground mass, 2 foundation).
    explicit TQFRM_OstrelO_NamedObject(QWidget* AOwner, const char* ALabelName = "LBName",
                                       const char* AEditName = "EDName", quint8 AValidFor = 1);

    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    // A stored name with blanks around it is trimmed first (the caption and the site object's names follow);
    // then the values' page answers.
    bool FrameIsValid(bool ShowErrorMessage) override;
    void AdjustFrameHandlerHeight() override;

    void NameChange();
    void CommentChange();
    void UnitSystemChange();
    void RefreshVariationCount();

    TQuarvoPanel* PNTop;
    TQuarvoLabel* NameLabel;
    TQuarvoEdit* NameEdit;
    TQuarvoLabel* LBUnitSystem;
    TQuarvoCBDropDownList* CBUnitSystem;
    TQuarvoLabel* LBComment;
    TQuarvoMemo* Memo_Comment;
    TQuarvoLabel* LBVarCount;
    TQuarvoPanel* PNProps;
    TQ3PropertyFrame* SubFrameProps = nullptr;

protected:
    // What the page reads and writes of its object.
    virtual bool IsGenerator() const { return false; }
    virtual QString ObjectName() const { return {}; }
    virtual void SetObjectName(const QString& AName) {}
    virtual QString ObjectTreeName() const { return {}; }
    virtual int CommentProperty() const { return 0; }
    virtual QString UnitSystemGUID() const { return {}; }
    // The GUID stored and the values set up for that unit system.
    virtual void SetUnitSystem(const QString& AGUID) {}
    virtual int VariationCount() const { return 0; }
    virtual void RefreshSiteObject() {}
    virtual TQClass_InputPropertiesValues* Values() const { return nullptr; }
    // Below the comment, before the variation label (the foundation's check box).
    virtual void SetupExtra() {}

    void resizeEvent(QResizeEvent* Event) override;

private:
    quint8 FValidFor;
};

} // namespace quarvo
