// "Create report": an OpenDocument text template filled with the values the user enters for its parameters and
// with the program's macros. The run fills the document and records its protocol; saving follows on the method's
// page, after the user has reviewed the protocol.
//
// Failure behaviour: Execute with an input value left empty does nothing. What the document engine raises passes on.
#pragma once

#include "exchange/publications/TQCLASS_QuarvoOpenDocumentText.h"
#include "exchange/publications/TQClass_PublicationMethod.h"

#include <memory>

namespace quarvo {

// Class 1271: no properties beyond the base's; help topic 8615.
class TQClass_PublicationMethodCreateDatabaseReport : public TQClass_PublicationMethod {
    QUARVO_CLASS(TQClass_PublicationMethodCreateDatabaseReport, TQClass_PublicationMethod)
public:
    static constexpr quint16 ClassNumber = 1271;
    ~TQClass_PublicationMethodCreateDatabaseReport() override;
    // No template, no replace, a new document engine.
    void InitRuntime() override;
    // The document closed and freed.
    void DoneRuntime() override;
    void InitHelp() override { SetHelpClassID(8615); }
    // Text 8386 "Create report".
    QString GetUserClassName() const override;
    // Both the template and the target are named.
    bool GetExecuteEnabled() const override;
    // With every input value filled: the styles, the values, the layout walk and the macros.
    void Execute() override;
    int MethodVUID() const override { return 54; }

    TQCLASS_QuarvoOpenDocumentText* QuarvoODT() const { return FQuarvoODT.get(); }

    QString FFileName;
    QString FFileNameTarget;
    bool FDoReplace = false;

private:
    std::unique_ptr<TQCLASS_QuarvoOpenDocumentText> FQuarvoODT;
};

} // namespace quarvo
