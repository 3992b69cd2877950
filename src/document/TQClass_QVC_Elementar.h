// The base of the quick-view configuration classes (class 481): a small settings object that names one thing the
// user may change in the quick view of a layout. The layout's elements (or the document itself, or its site plan)
// that serve it are its handlers; the quick view fills it from its handler and passes changes back.
//
// The base answers: no calculated variables, no portal parameters (-1), an empty portal name and frame HTML; taking
// and giving portal parameters does nothing.
#pragma once

#include "core/TQ_Quarvo.h"

namespace quarvo {

class TLTO_CalculatedLocTypeVars;
class TStringList;

class TQClass_QVC_Elementar : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QVC_Elementar, TQ_Quarvo)
public:
    // ---- virtual operations, in slot order after those of TQ_Quarvo ----
    virtual void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars* CalculatedLocTypeVars) {}
    // Adds the descriptions of the portal parameters to AList (when given); their number, -1 for none.
    virtual int GetPortalParameterInfo(TStringList* AList) { return -1; }
    // The name in portal addresses.
    virtual QString GetPortalName() { return QString(); }
    virtual void AssignPortalParams(const TStringList& Params) {}
    virtual void GetPortalParams(TStringList& Params) {}
    virtual QString GetPortalFrameHTML() { return QString(); }
    virtual void SetPortalFrameHTML(const QString& AValue) {}

    // Not on the clipboard.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The handler that the graphic document on the parent chain finds for this configuration; none without one.
    TObject* GetFrameInfoHandler() override;
};

// The portal information of the class with that number: UserClassName "unknown" (text 2893) and ImageIndex -1 to
// begin with; -1 for a number the class registry does not know or a class that is no quick-view configuration
// class; otherwise a temporary instance answers GetPortalParameterInfo(AList), its user name and image index.
int QVC_GetClassPortalInfo(quint16 ClassNumber, QString& UserClassName, int& ImageIndex, TStringList* AList);

} // namespace quarvo
