// The editor of the condition with which a search source selects the shapes of a map layer: a text edit with the
// layer's field names, numbers and texts highlighted, a list of the layer's field names on Ctrl+Space and, half a
// second after one of "=", ">", "<" is typed behind a field name, a list of the values that occur in that field,
// written as condition literals. The panel itself stays hidden: its host moves the edit into a panel of its own.
//
// Nothing raises. Without a layer the value list never opens and the field list is empty; a field without field
// information and every field after it get no value list.
#pragma once

#include "runtime/ui/QuarvoControls.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QCompleter;
class QKeyEvent;
class QStringListModel;
class QTimer;

namespace quarvo {

class TQClass_VYRA_LayerElementarVector;
enum class TGIS_FieldType;
class TQuarvoConditionHighlighter;

class TQuarvoVYRAConditionPanel : public TQuarvoPanel {
public:
    explicit TQuarvoVYRAConditionPanel(QWidget* AOwner);
    ~TQuarvoVYRAConditionPanel() override;

    // Moves the edit into the parent (filling it) and turns word wrap on.
    void SetupEdits(QWidget* AParent);
    // Connects the layer (none: disconnects) and prepares its field names and value lists.
    void ConnectLayer(TQClass_VYRA_LayerElementarVector* ALayer);

    QString ConditionText() const;
    void SetConditionText(const QString& AValue);
    bool Disabled() const;
    // True greys the edit out; its text stays.
    void SetDisabled(bool AValue);
    bool Connected() const { return FLayer != nullptr; }

    // The field names of the connected layer, and the value list of each field in the layer's order (only the
    // fields up to the first one without field information have one).
    const QStringList& FieldNames() const { return FFieldNames; }
    const std::vector<QStringList>& FieldValuePreview() const { return FFieldValuePreview; }

    // The value list when the text before the caret ends in a field name of the layer and a comparison character;
    // true when it opened.
    bool ValueHelperExecute();
    // The field-name list for the word before the caret.
    void TableHelperExecute();

    QPlainTextEdit* Memo_Condition() const { return FMemo_Condition; }
    QCompleter* ValueHelper() const { return FValueHelper; }
    QCompleter* TableHelper() const { return FTableHelper; }
    QTimer* ValueTimer() const { return FValueTimer; }

    std::function<void(TQuarvoVYRAConditionPanel* Sender)> OnConditionChange;
    std::function<void(TQuarvoVYRAConditionPanel* Sender, QKeyEvent* Key)> OnKeyDown;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // The word before the caret (letters, digits, "_" and "."), which a chosen entry replaces.
    QString WordBeforeCaret() const;
    void InsertCompletion(const QString& AText);

    // a child of the edit's document: it goes with the edit when the host frees that first
    QPointer<TQuarvoConditionHighlighter> FSyntaxHighlighter;
    // the edit, which its host may own after SetupEdits; freed with the panel
    QPointer<QPlainTextEdit> FMemo_Condition;
    QCompleter* FValueHelper = nullptr;
    QCompleter* FTableHelper = nullptr;
    QStringListModel* FValueItems = nullptr;
    QStringListModel* FTableItems = nullptr;
    QTimer* FValueTimer = nullptr;
    TQClass_VYRA_LayerElementarVector* FLayer = nullptr;
    QStringList FFieldNames;
    std::vector<QStringList> FFieldValuePreview;
};

// The condition literal of a field value: strings and dates in single quotes with quotes doubled, "," → "." in
// floats, numbers and Booleans as they are.
QString ConditionLiteral(const QString& AValue, TGIS_FieldType AFieldType);

} // namespace quarvo
