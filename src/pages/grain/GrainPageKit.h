// What the pages of a grain-size analysis share: choice lists over a collection of the global grain-size
// configuration, number fields that open the number dialog when they are entered, and the grid that shows the rows of
// one collection of the analysis (sieves or readings) through an in-memory table.
//
// An analysis never refers to a configured item: it keeps a copy, whose stored name tells which entry it came from.
// A stored name the configuration no longer has stays shown and selected as one extra entry after the configured
// names.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QGridLayout;
class QWidget;

namespace quarvo {

class TQ3PropertyFrame;
class TQClass_GrainAlluviumAnalysis;
class TQ_Quarvo;
class TQClass_Table;
class TQuarvoCBDropDownList;
class TQuarvoCxGrid;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpinEdit;

namespace grainpages {

class TGrainChoiceList {
public:
    // ACollection answers the configured collection (none while there is no configuration).
    TGrainChoiceList(TQuarvoCBDropDownList* AList, std::function<TQ_Quarvo*()> ACollection);
    // The names of the configured items, in collection order.
    void Fill();
    // Selects the configured entry of that name (first match); a name the configuration lacks becomes the one extra
    // entry, selected; an empty name selects nothing.
    void Select(const QString& AStoredName);
    // The configured item at the index; none for -1 and for the extra entry.
    TQ_Quarvo* Item(int AIndex) const;
    // Item, and a configured item removes the extra entry.
    TQ_Quarvo* Pick(int AIndex);
    int ConfiguredCount() const;
    void RemoveExtra();
    TQuarvoCBDropDownList* List() const { return FList; }

private:
    TQ_Quarvo* Collection() const { return FCollection ? FCollection() : nullptr; }
    TQuarvoCBDropDownList* FList;
    std::function<TQ_Quarvo*()> FCollection;
};

// Entering the field (not while the page fills) opens the number dialog (text 6969) at the field with its value; OK
// writes the value into the field (its change handling runs as for typing) and then runs AAfterOk. Either way the
// focus moves to AFocusTarget, so that entering the field again opens the dialog again.
void BindNumberDialog(QObject* AContext, TQuarvoSpinEdit* AField, const bool& AInSetup, QWidget* AFocusTarget,
                      std::function<void()> AAfterOk = {});

// A number field with 2 decimals and no range limit.
TQuarvoSpinEdit* MassField(QWidget* AParent, const char* AName);
TQuarvoLabel* TextLabel(QWidget* AParent, const QString& AText);
// A grid on the panel with a caption and a control in each row.
QGridLayout* CaptionRows(QWidget* APanel, std::initializer_list<std::pair<QString, QWidget*>> ARows);
// The frame panel fills the page and stacks the panels, the grid panel (stretch 1) taking the height left; it takes
// the focus the number dialog hands back.
void StackPanels(QWidget* APage, TQuarvoPanel* AFramePanel, std::initializer_list<QWidget*> APanels, QWidget* AGrid);

// The page's height fitted to its content, and its frame panel given the page's size: the frame handler keeps the
// panel's height when it places the page, and the layout has not sized the panel of a page not yet shown. Called
// again after controls were shown or hidden (a placed page frees its panel's fixed height first).
void FitPage(QWidget* APage, QWidget* AFramePanel);
// The page at its design size and at least that high, and its frame panel as large, for a page whose grid takes the
// height the other panels leave (StackPanels): the frame handler keeps the panel at the height it has then.
void SizeGridPage(QWidget* APage, QWidget* AFramePanel, int AWidth, int AHeight);

// A hydrometer test on the sieve analysis's own sample: Md is the sieve analysis's dry weight and Mu follows from
// the grain density (0 without one).
void TakeSingleSampleMasses(TQClass_GrainAlluviumAnalysis& AAnalysis);

// The measurement grid: a grid filling APanel over a table of a built-in structure, rows made from the items of a
// collection with a property per column. Rows are never inserted.
class TGrainMeasurementGrid {
public:
    TGrainMeasurementGrid(QWidget* APanel, QString AStructure, QList<int> AProperties);
    ~TGrainMeasurementGrid();
    // A new table of the structure (Tab_Type 39) with one row per item; editing begins when AEditable.
    void Bind(TQ_Quarvo* ACollection, bool AEditable);
    // The rows made again from the collection.
    void Refresh(TQ_Quarvo* ACollection);
    TQuarvoCxGrid* Grid() const { return FGrid; }
    TQClass_Table* Table() const { return FTable.get(); }

private:
    TQuarvoCxGrid* FGrid;
    QString FStructure;
    QList<int> FProperties;
    std::unique_ptr<TQClass_Table> FTable;
};

} // namespace grainpages
} // namespace quarvo
