// The preview below the grid of the measurement editor's active page: six pages for the focused column or record
// (column chart, row chart, plausibility messages, results of the last formula calculation, comparison with a
// chosen reference list, ion balance). The editor creates it once, moves it into the page whose grid it builds and
// fills only the active preview page (TMES_Editor's preview operations, TMES_EditorPreview.cpp).
//
// The pages keep their stored names (MesEditGraphicPages) in the data type's options; a remembered name that is
// none of them opens the column chart.
#pragma once

#include "runtime/ui/QuarvoControls.h"

#include <functional>

namespace quarvo {

class TQClass_FieldDefs;
class TQClass_Record;
class TQuarvoCBDropDownList;
class TQuarvoCxChart;
class TQuarvoCxTreeList;
class TQuarvoMemo;
class TStringList;

// The page indexes of the preview.
enum class TMesPreviewPage : int {
    mpp_ColumnChart = 0,
    mpp_RowChart = 1,
    mpp_Plausibilities = 2,
    mpp_Formulas = 3,
    mpp_ListCompare = 4,
    mpp_IonBalance = 5,
};
inline constexpr int MesPreviewPageCount = 6;

// The ion-balance check of a record: the field definitions of its loaded table, the record, and the protocol lines
// it writes. The diagram parameters fill it when they register; while it is empty the ion-balance page says that
// the check is not available.
using TMesIonBalanceCheck =
    std::function<void(const TQClass_FieldDefs& AFieldDefs, const TQClass_Record& ARecord, TStringList& AProtocol)>;
TMesIonBalanceCheck& MesEditIonBalanceCheck();
// The line of the ion-balance page while no check is registered (the text table has no number for it).
inline const QString IonBalanceNotAvailable = QStringLiteral("The ion balance is not available.");

class TMES_PreviewPages : public TQuarvoPageControl {
    Q_OBJECT
public:
    // The six pages with their controls, hidden, GraphicHeight high (the user resizes it with the page's splitter).
    TMES_PreviewPages(QWidget* AOwner, int AHeight);
    ~TMES_PreviewPages() override;

    // Captions and column texts again; the list-comparison controls placed after their texts.
    void LocalizePreviewPages();
    // Whether the page is offered (pages 4 and 5 only for data types with that option).
    bool PageShown(TMesPreviewPage APage) const;
    void SetPageShown(TMesPreviewPage APage, bool AShown);
    int ShownPageCount() const;
    TMesPreviewPage ActivePreviewPage() const { return static_cast<TMesPreviewPage>(currentIndex()); }
    // The height the page's splitter gives the preview when it is attached (the remembered GraphicHeight).
    int PreferredHeight() const { return FPreferredHeight; }
    void SetPreferredHeight(int AHeight) { FPreferredHeight = AHeight > 0 ? AHeight : FPreferredHeight; }
    QSize sizeHint() const override;
    // Called whenever the preview comes into view (also when its window is shown after the preview was made
    // visible in it), so that the owner fills the active page then.
    std::function<void()> OnShown;

    TQuarvoCxChart* ColumnValuesChart;
    TQuarvoCxChart* RowValuesChart;
    TQuarvoCxTreeList* PlausiTreeList;
    TQuarvoCxTreeList* FormulaTreeList;
    TQuarvoLabel* CBCompList;
    TQuarvoCBDropDownList* CBCompLists;
    TQuarvoCxTreeList* CompTreeList;
    TQuarvoCheckBox* CompListGrid;
    // Read-only. The chosen comparison group and list are the editor's (CompListGroup, CompList).
    TQuarvoMemo* IonenBilanz;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    void AddTreeColumns(TQuarvoCxTreeList& ATree, TMesPreviewPage APage);
    TQuarvoTabSheet* FPages[MesPreviewPageCount] = {};
    int FPreferredHeight = 120;
};

} // namespace quarvo
