// The query parameter dialog: for one single query, a row for every parameter condition of its condition tree with
// an operator and a value, written on OK into the conditions as the final operator and value the statement builder
// binds. Required parameters are labelled red, optional ones blue; plain conditions are shown for reading.
//
// The rows are built once (BuildRows, also on the first activation) in the scroll box ParamBox. Row controls are
// named by kind and number: labels "L" + label index, operator edits "O", value editors "E", interval labels "LDis"
// and interval spin edits "EDist", each followed by the number of parameter rows at their creation.
//
// Values never become statement text: every value reaches its condition typed (SetFinalConditionParam with the
// value), a value list after "IN" as its parsed list (refused as the query layer refuses a list that does not
// read); the shown final condition is the connection's literal of the value, which doubles quotes.
//
// Failure behaviour of ButtonOKClick: a required row without operator raises text 7992, without value text 7993,
// with the control focused; a required number that does not read raises EConvertError; an invalid date stops at
// its row without a message. Rows before the failing one have been written; the dialog stays open.
#pragma once

#include "base/Q3_TC.h"
#include "shell/Q3BForm.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QKeyEvent;
class QLineEdit;
class QWidget;

namespace quarvo {

class IQuarvoQueryDatabase;
class TQ_Quarvo;
class TQClass_FieldDef;
class TQClass_QQAnd;
class TQClass_QQSingleQuery;
class TQuarvoLabel;
class TQuarvoScrollBox;
class TQuarvoSpinEdit;

// The number of parameter rows that keep their dictionary input kind.
inline constexpr int QueryParamDictionaryRows = 26;

class TDlgGetQueryPars : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgGetQueryPars(QWidget* AOwner = nullptr);
    ~TDlgGetQueryPars() override;

    // Builds the rows once; later calls do nothing.
    void BuildRows();
    // Writes every row into its condition (see the header note) and closes with OK.
    void ButtonOKClick();
    int GetHelpID() override { return 2968; }

    // Per parameter row 0 to 25: the dictionary input kind and the dictionary.
    struct TParamDictionary {
        TVAL_InpFldType InputType = TVAL_InpFldType::TV_NoDict;
        QString Descriptor;
    };

    TQClass_QQSingleQuery* SingleQuery = nullptr;
    TQ_Quarvo* ActDB = nullptr;

    TQuarvoLabel* LCap;
    TQuarvoLabel* LBR;
    TQuarvoLabel* LBB;
    TQuarvoLabel* LBHint;
    TQuarvoScrollBox* ParamBox;

    int EC = 0;
    const std::vector<QLineEdit*>& OperatorHolder() const { return FOperatorHolder; }
    const std::vector<QWidget*>& EditHolder() const { return FEditHolder; }
    const std::vector<TQClass_QQAnd*>& AndHolder() const { return FAndHolder; }
    const std::vector<TQuarvoSpinEdit*>& SpinEditHolder() const { return FSpinEditHolder; }
    const std::array<TParamDictionary, QueryParamDictionaryRows>& ECFld() const { return FECFld; }

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    IQuarvoQueryDatabase* QueryDatabase() const;
    // A label in the row box at x, a new row; black unless AColor is valid.
    TQuarvoLabel* AddRowLabel(const QString& AText, int AX, const QColor& AColor);
    void AddParamRow(TQClass_QQAnd& ACondition, std::unique_ptr<TQClass_FieldDef> AFieldDef, bool AFieldFound,
                     const QString& ADisplayName, TVAL_InpFldType AInputType, const QString& ADescriptor);
    void DictionaryButtonClick(int ARow);
    // The value of one row into its condition; false when an invalid date stops the processing.
    bool WriteRow(int ARow);

    QWidget* FRowHost;
    int FRowPitch = 0;
    int FLabelCount = 0;
    int FMaxLabelWidth = 0;
    bool FFirstActivate = true;
    std::vector<std::unique_ptr<TQClass_FieldDef>> FFldHolder;
    std::vector<bool> FFieldFound;
    std::vector<TQClass_QQAnd*> FAndHolder;
    std::vector<QWidget*> FEditHolder;
    std::vector<QLineEdit*> FOperatorHolder;
    std::vector<TQuarvoLabel*> FPlusMinusHolder;
    std::vector<TQuarvoSpinEdit*> FSpinEditHolder;
    std::vector<TQuarvoLabel*> FParamLabels;
    // Per row: its spin edit (none without interval).
    std::vector<TQuarvoSpinEdit*> FRowSpin;
    std::array<TParamDictionary, QueryParamDictionaryRows> FECFld;
};

// The keys of both query dialogs: Escape closes the dialog cancelled, Enter runs AOnOK (its error reaches the error
// dialog); true when the key was one of them.
bool QueryDialogKeyPress(QDialog& ADialog, QKeyEvent* AEvent, const std::function<void()>& AOnOK);

// The entry of the parameter dialog: true at once for a single query outside a query; else the dialog, and after
// OK text 2511 raised while a parameter is still empty, and the question 1913 (caption 2370, No default) when the
// final conditions restrict nothing, true only on Yes. False when the dialog was cancelled.
bool ExecuteInputQueryParams(TQ_Quarvo* ADatabase, TQClass_QQSingleQuery* ASingleQuery);

} // namespace quarvo
