// What the document manager's window offers the object data editor, which opens it on the documents of an object or
// of one of its records. The window implements it; the editor finds it on the window it created.
#pragma once

#include <QString>

namespace quarvo {

class TQClass_Database;
class TQOM_Elementar;

// The documents to show: of the project, the measuring point and the link kind (5 the object, 6 a record), named
// by ALinkName.
struct TDocumentManagerParams {
    QString ProjectID;
    QString INVID;
    bool ReadOnly = false;
    int LinkKind = 5;
    QString LinkName;
    TQOM_Elementar* DatabaseNode = nullptr;
    TQClass_Database* Database = nullptr;
};

class IQuarvoDocumentManagerCall {
public:
    virtual ~IQuarvoDocumentManagerCall() = default;
    // The window was opened by the object data editor.
    virtual void SetCallFromBaseEdit() = 0;
    virtual void SetPrimaryParams(const TDocumentManagerParams& AParams) = 0;
};

} // namespace quarvo
