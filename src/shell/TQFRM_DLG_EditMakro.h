// The macro editor: a dialog in which the user writes a formula, a selection condition or a text macro with
// placeholders ("$NAME$"), or picks one parameter, from the tree of parameters that an object offers for one of its
// properties (BuildParameterTree, else its frame-information handler's).
//
// The writing types show a memo (or, for a formatted text macro, the rich-text frame) above the parameter list; a
// double click on a parameter inserts "$" + its macro name + "$" at the cursor. The picking types show only the
// list, and OK is enabled only on a parameter without children. The search edit filters the list by the parameter
// name, the macro name and the CAS number. The dialog's size is shared by all instances while the program runs; it
// is also the smallest size.
//
// Every entry function shows the dialog modally centred on the point and returns true on OK. Without an object the
// list is empty. Nothing raises by itself; the object's tree building may.
#pragma once

#include "platform/EnumSet.h"
#include "shell/Q3BForm.h"

class QSplitter;

namespace quarvo {

class TQ_Quarvo;
class TQFRM_BasicRTF;
class TQuarvoButton;
class TQuarvoCxTreeList;
class TQuarvoCxTreeListNode;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

enum class TEditMacroType : quint8 {
    tedmt_formel,
    tedmt_selection,
    tedmt_makro,
    tedmt_sndparam,
    tedmt_formelparam,
    tedmt_paramdesc,
    tedmt_simpleparam,
};
enum class TEditMacroOption : quint8 { tedmo_rtf };
QUARVO_ENUM_RANGE(TEditMacroOption, tedmo_rtf, tedmo_rtf)
using TEditMacroOptions = EnumSet<TEditMacroOption>;

// The size of the macro editor, shared by all instances while the program runs.
inline int EditMakroWidth = 600;
inline int EditMakroHeight = 450;

class TQFRM_DLG_EditMakro : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TQFRM_DLG_EditMakro(QWidget* AOwner = nullptr);
    ~TQFRM_DLG_EditMakro() override;

    // The values the entry function hands over before the dialog is shown.
    void Prepare(TQ_Quarvo* AObject, int APropID, const QString& ACaption, const QString& AInfoText,
                 TEditMacroType AMacroType, TEditMacroOptions AOptions, const QString& AMacro);

    QString Macro() const { return FMacro; }
    QString SelLongName() const { return FSelLongName; }
    QString SelShortName() const { return FSelShortName; }
    QString ParentShortName() const { return FParentShortName; }
    QString ParentLongName() const { return FParentLongName; }
    // The index of the "CAS" column; -1 without.
    int CASColumn() const { return FCASColumn; }

    // Picking types: OK only on a selected parameter without children.
    void CheckStatus();
    // A parameter without children: inserted as "$NAME$" for the writing types, OK for the picking types.
    void ParameterListDblClick();
    // Takes the selected parameter's names and forms the macro by the type; closes with OK.
    void ButtonOKClick();
    // Filters the list by the search edit's trimmed text.
    void EDSearchChange();
    void CallHelp() override;
    // Remembers the dialog's size for the next one.
    void done(int Result) override;

    TQuarvoPanel* ButtonPanel;
    TQuarvoLabel* LBSearch;
    TQuarvoEdit* EDSearch;
    TQuarvoPanel* BTRight;
    TQuarvoButton* ButtonHelp;
    TQuarvoButton* ButtonOK;
    TQuarvoButton* ButtonCancel;
    TQuarvoPanel* PNWork;
    QSplitter* VerSplitter;
    TQuarvoPanel* MemoPanel;
    TQuarvoMemo* Makro;
    TQuarvoPanel* RTFPanel;
    TQuarvoPanel* FieldPanel;
    TQuarvoPanel* FieldCaptionPanel;
    TQuarvoLabel* LBFields;
    TQuarvoLabel* LBInfo;
    TQFRM_BasicRTF* SubFrameRTF;
    TQuarvoCxTreeList* ParameterList;

protected:
    void showEvent(QShowEvent* Event) override;
    bool FormKeyDown(QKeyEvent* Event) override;

private:
    bool IsPicking() const;
    void BuildParameterTree();
    // The node to select for the current macro of a picking type; none when there is none.
    TQuarvoCxTreeListNode* FindMacroNode() const;
    bool FInSetup = true;
    bool FActivated = false;
    int FCASColumn = -1;
    TQ_Quarvo* FPropQuarvo = nullptr;
    int FPropID = 0;
    TEditMacroType FMacroType = TEditMacroType::tedmt_formel;
    TEditMacroOptions FOptions;
    QString FMacro;
    QString FSelLongName;
    QString FSelShortName;
    QString FParentShortName;
    QString FParentLongName;
};

// The general entry: every out value on OK.
bool ExecuteMacroDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, const QString& AInfoText,
                        TEditMacroType AMacroType, TEditMacroOptions AOptions, QString& AMacro, QString& ASelLongName,
                        QString& ASelShortName, QString& AParentShortName, QString& AParentLongName,
                        const QPoint& APoint);
// With options; the info text is 1143 "Available data fields" with a colon.
bool ExecuteMacroDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, TEditMacroType AMacroType,
                        TEditMacroOptions AOptions, QString& AMacro, const QPoint& APoint);
// Without options.
bool ExecuteMacroDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, TEditMacroType AMacroType,
                        QString& AMacro, const QPoint& APoint);
// With an info text of its own, without options.
bool ExecuteMacroDialogCaption(TQ_Quarvo* AObject, int APropID, const QString& ACaption, const QString& AInfoText,
                               TEditMacroType AMacroType, QString& AMacro, const QPoint& APoint);
// Picks one parameter (tedmt_simpleparam): its short name, empty when cancelled.
QString ExecuteSimpleParameterDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, const QPoint& APoint);
// A data-sequence parameter (tedmt_sndparam): AValue becomes the short name when that is empty, a separator entry
// or begins with "-> ", else the long name without surrounding blanks.
bool ExecuteParameterDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, QString& AValue,
                            const QPoint& APoint);
// A parameter with its name (tedmt_simpleparam), starting at the name inside AValue's last square brackets:
// AValue becomes the long name, three blanks and the short name in square brackets.
bool ExecuteBracketMacroDialog(TQ_Quarvo* AObject, int APropID, const QString& ACaption, QString& AValue,
                               const QPoint& APoint);
// A parameter of a measurement description (tedmt_simpleparam): AValue becomes the parent short name, ":" and the
// short name.
bool ExecuteMesParameterDialog(TQ_Quarvo* AMesDesc, int APropID, const QString& ACaption, QString& AValue,
                               const QPoint& APoint);

} // namespace quarvo
