// The configuration tester of the XML export: the current template in the class editor beside a preview of the
// XML it gives for one object of the export (chosen from the query's result, or the one object). The preview is a
// read-only text of a temporary file, read and deleted at once, and is rebuilt 500 ms after the last change on a
// template page. The dialog edits the template itself: its changes stay whichever button closes it.
//
// Failure behaviour: errors of the template's preparation and of the object's run pass to the caller of the
// preview (the error dialog when the timer or the object list starts it); the preview stays enabled.
#pragma once

#include "shell/Q3BForm.h"

#include <QString>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace quarvo {

class TQClass_Database;
class TQClass_QQQuery;
class TQClass_QQResultObject;
class TQClass_XML_Document;
class TQuarvoCBDropDownList;
class TQuarvoClassEditPanel;
class TQuarvoLabel;

class TDlg_XML_ConfigTester : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_XML_ConfigTester(QWidget* AOwner);
    ~TDlg_XML_ConfigTester() override;

    // Query mode: the list offers the query's result objects; the first is chosen and previewed.
    void SetupEdits(TQClass_XML_Document& ATemplate, TQClass_QQQuery& AQuery, TQClass_Database* ADatabase);
    // Single-object mode: the object is previewed; the headers above the editor and the preview are hidden.
    void SetupEdits(TQClass_XML_Document& ATemplate, TQClass_QQResultObject& AObject, TQClass_Database* ADatabase);

    void Cbx_ObjectNamesChange();
    void RefreshTimerTimer();
    // Every page of the editor valid: the tree's check states stored into the template, and the dialog closes
    // with OK; otherwise the editor's validity message and the dialog stays open.
    void ButtonOKClick();
    // The help of the page shown in the editor.
    void ButtonHelpClick();
    int GetHelpID() override;
    // The preview of the chosen (or the one) object; nothing without an object of a query and a database.
    void RefreshPreview();
    int PreviewCount() const { return FPreviewCount; }

    QLabel* MethodIcon;
    TQuarvoLabel* TracingLabel;
    TQuarvoLabel* TracingCaption;
    TQuarvoLabel* LB_ConnectObject;
    TQuarvoCBDropDownList* Cbx_ObjectNames;
    TQuarvoLabel* LB_Configuration;
    TQuarvoClassEditPanel* ClassEditor;
    TQuarvoLabel* LB_Preview;
    QPlainTextEdit* Preview;
    QPushButton* ButtonOK;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QTimer* RefreshTimer;

protected:
    bool event(QEvent* AEvent) override;

private:
    void Prepare(TQClass_XML_Document& ATemplate, TQClass_Database* ADatabase);
    TQClass_QQResultObject* ChosenObject() const;

    TQClass_XML_Document* FTemplate = nullptr;
    TQClass_Database* FDatabase = nullptr;
    TQClass_QQResultObject* FConnectedObject = nullptr;
    // the result objects the list offers, by list index
    std::vector<TQClass_QQResultObject*> FListedObjects;
    bool FQueryMode = true;
    QString FPreviewFile;
    int FPreviewCount = 0;
};

} // namespace quarvo
