// Selectors and pre-selections: named, reusable filter expressions with at most one parameter, and named lists of
// them. Object queries keep their pre-selections; chart series, data-sequence parameters and report data sources
// carry selectors that restrict what they draw. The engines that turn an expression into SQL or a row filter are
// the callers'; a caller that makes SQL of it binds the values there.
//
// The parameter placeholder of an expression decides the parameter's type: "%NUMERICPARAM" (number),
// "%STRINGPARAM" (text), "%DATEPARAM" (date), looked for in that order; none: no parameter. The parameter is stored
// as typed for a text, in "." notation for a number and as yyyymmdd for a date.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "platform/DateTime.h"

#include <QString>

namespace quarvo {

class TQClass_StringList;
class TStringList;

// A selector (class 339): 1 SelectorName, 2 SelectionObject, 3 ExpressionMacro, 4 Options, 5 SelectorDefaultParam,
// 6 AllowQuickConfig, 7 SelectorDictionary.
class TQClass_Selector : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Selector, TQ_Quarvo)
public:
    void InitProperties() override;
    // SelectorName, else text 3321.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 119; }
    quint16 GetClassChangeMsg() const override { return 203; }
    bool CollectionCompareItemID(QString& AID) const override;
    // TQFrame_GraphicSelector when a graphic element lies on the parent chain, else the class's own frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // By the nearest enclosing kind: a chart draw series (class 314) 654, a time-line draw series (382) 529, a
    // report data source (245) 916, a data-sequence parameter (126) 4283; else the class's own.
    int GetHelpClassID(TQ_Quarvo* ReferenzType) const override;
    // The nearest enclosing graphic element, else the nearest enclosing tree node (class 1168), else the selector.
    TObject* GetFrameInfoHandler() override;

    TSelectorParamType ParamType() const;
    bool HasParam() const { return ParamType() != TSelectorParamType::tspt_without; }
    // The expression with the parameter put in place of its placeholder (every occurrence, without regard to case):
    // a text or date in single quotes with every inner quote doubled, as the record-condition language reads it; a
    // number as stored.
    QString GetExpression() const;
    QString Expression() const { return GetExpression(); }
    // The parameter as a yyyymmdd date (0 when it is none); written as yyyymmdd.
    TDateTime ParamAsDate() const;
    void SetParamAsDate(TDateTime Value);
    // The parameter as a number, read with "." or "," as decimal separator (0 when it is none); written with ".".
    double ParamAsNumber() const;
    void SetParamAsNumber(double Value);
    // The parameter as property frames show it: a number with the locale's decimal separator, a date as the
    // locale's date text, else as stored.
    QString GetParamFrameText() const;
    // The selection object, trimmed, is empty.
    bool UndefinedObject() const;
    // Any object, or a trimmed selection object of exactly three characters (a measurement data type).
    bool IsDataTypeSelection() const;
    // The expression (upper case) holds "HAS" and "%ANY" / "HASLOOP".
    bool ContainsHasAny() const;
    bool ContainsHasLoop() const;
    // The program's dictionary registration knows the selector's dictionary.
    bool HasDictionary() const;

    QString SelectorName() const { return GetPVString(1); }
    void SetSelectorName(const QString& Value) { SetPVString(1, Value); }
    QString SelectionObject() const { return GetPVString(2); }
    void SetSelectionObject(const QString& Value) { SetPVString(2, Value); }
    QString ExpressionMacro() const { return GetPVString(3); }
    void SetExpressionMacro(const QString& Value) { SetPVString(3, Value); }
    quint32 Options() const { return GetPVWord32(4); }
    void SetOptions(quint32 Value) { SetPVWord32(4, Value); }
    QString SelectorDefaultParam() const { return GetPVString(5); }
    void SetSelectorDefaultParam(const QString& Value) { SetPVString(5, Value); }
    bool AllowQuickConfig() const { return GetPVBoolean(6); }
    void SetAllowQuickConfig(bool Value) { SetPVBoolean(6, Value); }
    QString SelectorDictionary() const { return GetPVString(7); }
    void SetSelectorDictionary(const QString& Value) { SetPVString(7, Value); }
};

// The key under which the frame registry finds the page of a selector inside a graphic element.
class TQFrame_GraphicSelector : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_GraphicSelector, TQ_Quarvo)
};

// The selectors of a pre-selection (class 340).
class TQClass_Selectors : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Selectors, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Text 3322.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 121; }
    quint16 GetClassChangeMsg() const override { return 203; }

    TQClass_Selector* Selector(int AIndex) const;
};

// The key under which the frame registry finds the frame that names a pre-selection below a tree node.
class TQFrame_NamedPreSelection : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_NamedPreSelection, TQ_Quarvo)
};

// The class of the program's tree nodes, which live in a higher folder: the folder of the pre-selection's frame sets
// it at start-up. While it is none, no pre-selection counts as lying below a tree node.
inline TQ_QuarvoClass PreSelectionTreeNodeClass = nullptr;

// A pre-selection (class 341): 1 Selectors, 2 SelectionName.
class TQClass_PreSelection : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PreSelection, TQ_Quarvo)
public:
    void InitProperties() override;
    // Inside an object query (class 416) SelectionName, or text 1042 in angle brackets when it is empty; outside
    // text 3320.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 119; }
    quint16 GetClassChangeMsg() const override { return 203; }
    bool CollectionCompareItemID(QString& AID) const override;
    // TQFrame_NamedPreSelection when an object of PreSelectionTreeNodeClass lies on the parent chain, else the
    // class's own frame.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    TQClass_Selectors* Selectors() const;
    QString SelectionName() const { return GetPVString(2); }
    void SetSelectionName(const QString& Value) { SetPVString(2, Value); }

    // Whether a selector allows quick configuration; with a list, every such selector's name (with the selector)
    // is added, without one the search stops at the first.
    bool HasQVSelectors(TStringList* AList) const;
    // Every quick-configurable selector of the name (without regard to case) takes the value: as its parameter when
    // it has one, else as its whole expression. True when one changed.
    bool HasChangedQVSelectors(const QString& ASelectorName, const QString& ASelectorParam);
    // The non-empty expressions, in order.
    void AddSelectorsToList(TStringList& AList) const;
    // A selector applies to any object or to the relation (without regard to case).
    bool HasRelatedSelection(const QString& ARelation) const;
    // Loop selections: for the first selector's "... HASLOOP (list)" one entry per list item: the expression before
    // HASLOOP without its last character, " HAS %STRINGPARAM", a tab and the item. Returns the first selector; none
    // when there is no selector or no HASLOOP. Nothing is added when the list cannot be read.
    TQClass_Selector* GetLOOPSelection(TQClass_StringList& ALoopList) const;
    // The first selector's expression becomes the entry's text before its first tab, its parameter the text after
    // it (both empty without a tab).
    void SetLOOPSelection(const QString& AEntry);
};

} // namespace quarvo
