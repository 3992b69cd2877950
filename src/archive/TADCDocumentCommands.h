// The document commands of the database tree, each without a window of its own: 100 opens the selected node's
// document in its document method (graphics window, RTF editor, PDF program, the target of a link, the map
// window), 102 shows a PDF with the system's program, 103 shows the document a link points to, 104 opens the
// document manager on the selected folder or document. The method starter opens a document method's window and
// hands it the document.
//
// A node without a usable document refuses the command. Errors of preparing and loading a document, and the error
// of a missing linked file, go to the command framework's error display.
#pragma once

#include "shell/Q3BForm.h"

namespace quarvo {

class TQClass_Database;
class TQClass_DocumentItem;

// The document methods in the order in which they are tried.
inline constexpr TMethodIdent DocumentMethodOrder[] = {TMethodIdent::CWT_GrfMain,        TMethodIdent::CWT_ADCRTF,
                                                       TMethodIdent::CWT_FuncADCShowPDF, TMethodIdent::CWT_FuncADCShowADCL,
                                                       TMethodIdent::CWT_VYRA,           TMethodIdent::CWT_RebuildVYRA};

class TADC_MethodStarter {
public:
    void Init(TQOM_Elementar* ANode) { QOMClass = ANode; }
    // Brings the method's open window to the front (the graphics window without its quick view) or starts the
    // method at the node; a window then gets the prepared document (ADCLoadDocument) and its answer is returned.
    // False for function methods, a refused start and PDF documents.
    bool StartMethod(TQClass_DocumentItem& ADocument, TQClass_Database& ADataBase, TMethodIdent AMethod);

    TQOM_Elementar* QOMClass = nullptr;
};

class TFunc_StartDocumentMethod : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_StartDocumentMethod(QWidget* AOwner = nullptr);
    void InitMethodForm() override;
    // The first document method that can open the node's document.
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    TQClass_DocumentItem* ADCObject = nullptr;
    TQClass_Database* FDataBase = nullptr;
    TMethodIdent FCalledMethod = TMethodIdent::CWT_Unknown;
};

class TFunc_ADCShowPDF : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    // A document node with a database whose document no document method has open.
    bool PrepareNode() override;
    // The document's file (a temporary copy for one stored in the database) opened with its program; nothing when
    // the system has none for it.
    void ExecuteModalOK(bool& TreeFocus) override;

    TQClass_DocumentItem* ADCObject = nullptr;
    TQClass_Database* FDataBase = nullptr;
};

class TFunc_ADCShowADCL : public TQuarvoMethodForm {
    Q_OBJECT
public:
    using TQuarvoMethodForm::TQuarvoMethodForm;
    bool PrepareNode() override;
    // DOCUMENTS_ShowDocument with the link's level and its target.
    void ExecuteModalOK(bool& TreeFocus) override;

    TQClass_DocumentItem* ADCObject = nullptr;
    TQClass_Database* DataBase = nullptr;
};

class TFunc_StartAdcManager : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_StartAdcManager(QWidget* AOwner = nullptr);
    // Clears the start finder id of the document manager.
    void InitMethodForm() override;
    // A documents node, or a document element in a folder tree (whose finder id the manager then selects).
    bool PrepareNode() override;
    // Selects the documents' owner and starts the document manager there (main-window code 30).
    void ExecuteModalOK(bool& TreeFocus) override;

    TQOM_Elementar* DocumentsOwnerNode = nullptr;
};

void RegisterDocumentCommandClasses();

} // namespace quarvo
