// What the property pages of a layer query share: option groups that write the member of the first selected
// button, id-list texts, lists of the query's items as "name [id]" lines, list views of items with their ids, and
// the code fields of a clause with their dictionary and result-list buttons (F2 and F3 in the field).
//
// Nothing here raises but the conversion of an id-list text (EConvertError at the first part that is no integer,
// the ids before it kept) and what the dictionary search passes on.
#pragma once

#include "queries/ui/QueryPageSupport.h"
#include "ui/frames/FrameSetupScope.h"

#include <QButtonGroup>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QAbstractButton;

namespace quarvo {

class TQ_Quarvo;
class TQClass_Dictionary;
class TQClass_IDList;
class TQClass_SVQ_Clausel;
class TQClass_SVQ_LayerQuery;
class TQClass_SVQ_SearchDef;
class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoMemo;
class TQuarvoRadioButton;

// The change code of the layer-query pages.
inline constexpr quint16 LayerQueryPageChangeCode = 305;

// The set-up bracket of the pages (the property pages' own).
using TSetupScope = TFrameSetupScope;

// A word-wrapped caption label.
TQuarvoLabel* NewCaption(QWidget* AParent, const QString& AText);

// One option group: the buttons in the order of the members (button k writes member k unless the page maps it).
class TSVQOptionGroup {
public:
    TSVQOptionGroup(QWidget* AParent, const QStringList& ACaptions);
    const QList<TQuarvoRadioButton*>& Buttons() const { return FButtons; }
    TQuarvoRadioButton* Button(int AIndex) const { return FButtons.value(AIndex); }
    // The index of the first selected button; the last index when none of the others is selected.
    int Selected() const;
    // Selects the button of the index (none outside the buttons).
    void Select(int AIndex);
    void SetEnabled(bool AEnabled);

private:
    QButtonGroup* FGroup;
    QList<TQuarvoRadioButton*> FButtons;
};

// The name as a name edit writes it: trailing blanks removed, leading ones kept.
QString TrimmedName(const QString& AText);
// The list replaced by the ids of the text ("," separated, trimmed, empty parts skipped, in order).
void SetIDsFromText(TQClass_IDList& AList, const QString& AText);
// The ids joined by "," without blanks.
QString IDsText(const TQClass_IDList& AList);

// One item of a query's collection: its display name and id (property 1).
struct TSVQItem {
    QString Name;
    int ID = 0;
};
using TSVQItems = std::vector<TSVQItem>;
// The items of the collection (none for none), in collection order.
TSVQItems CollectionItems(const TQ_Quarvo* ACollection);
// The layer classifications, packets, classifications, generalisations and geothermal classes of the query.
TSVQItems QueryLayers(const TQClass_SVQ_LayerQuery* AQuery);
TSVQItems QueryPakete(const TQClass_SVQ_LayerQuery* AQuery);
TSVQItems QueryClassifications(const TQClass_SVQ_LayerQuery* AQuery);
TSVQItems QueryGeneralisations(const TQClass_SVQ_LayerQuery* AQuery);
TSVQItems QueryGeothermics(const TQClass_SVQ_LayerQuery* AQuery);
// "name [id]".
QString ItemLine(const TSVQItem& AItem);

// A sorted drop-down list of "name [id]" lines: filled, one stored id selected (no selection when no line has it),
// the id of the chosen line (-1 for none).
void FillItemList(QComboBox* AList, const TSVQItems& AItems);
void SelectItemID(QComboBox* AList, int AID);
int SelectedItemID(const QComboBox* AList);

// A list view with the columns AName and "ID" that sorts by the clicked column (ExecuteCompareID).
void SetupIDListView(TQuarvoListView* AView, const QString& AName);
void FillIDListView(TQuarvoListView* AView, const TSVQItems& AItems);

// The dictionary of the clause's data field for the query's layer table; none without query or clause.
TQClass_Dictionary* ClauselDictionary(const TQClass_SVQ_LayerQuery* AQuery, const TQClass_SVQ_Clausel* AClausel);

// The two buttons beside a code field (dictionary: image 197, hint 1747; result list: image 652, hint 5932) and the
// keys F2 and F3 in the field. Without a dictionary each shows 2737 under 4084. The result-list button is enabled
// only while the query windows offer the result list. Neither acts while the page is filled.
class TSVQCodeButtons {
public:
    TSVQCodeButtons(QWidget* AParent, QWidget* AField, const bool& AInSetup,
                    std::function<TQClass_Dictionary*()> ADictionary);
    TQuarvoButton* DictButton;
    TQuarvoButton* WildButton;
    // The code text of the field, and the text with a dictionary code appended after ",".
    QString FieldText() const;
    void SetFieldText(const QString& AText);
    void DictClick();
    void WildClick();
    void SetEnabled(bool AEnabled);
    // When set and false, the buttons and keys do nothing.
    std::function<bool()> Acts;

private:
    QWidget* FField;
    const bool& FInSetup;
    std::function<TQClass_Dictionary*()> FDictionary;
};

// The three fields of a code condition (codes with the two buttons, "(1,2...)" quantifiers, "(!,?)" marks), which
// write SingleDef, SingleQuant and SingleFZ trimmed.
class TSVQSearchDefEdits : public QWidget {
public:
    TSVQSearchDefEdits(QWidget* AParent, const bool& AInSetup, std::function<TQClass_Dictionary*()> ADictionary,
                       std::function<TQClass_SVQ_SearchDef*()> ADef, std::function<void()> AChanged);
    void Setup(const TQClass_SVQ_SearchDef* ADef);
    void SetHelpSample(const QString& ACodes);
    void SetFieldsEnabled(bool AEnabled);

    TQuarvoEdit* EDCodes;
    TQuarvoEdit* EDQuant;
    TQuarvoLabel* LBQuant;
    TQuarvoEdit* EDFZ;
    TQuarvoLabel* LBFZ;
    TSVQCodeButtons Buttons;
};

} // namespace quarvo
