// The preview below the grid of the measurement editor's active page and its list-comparison page: which pages a
// data type offers, which page is filled when, and what the plausibility, formula, comparison and ion-balance
// pages show for the focused record.
#include "editors/measurement/TMES_Editor.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "editors/measurement/TMES_EditorPage.h"
#include "editors/measurement/TMES_PreviewPages.h"
#include "editors/measurement/TQClass_MesEdit_DatTypOptions.h"
#include "editors/measurement/TQClass_MesEdit_Options.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/grid/TQuarvoCxChart.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QRegularExpression>
#include <QSplitter>

namespace quarvo {

namespace {

// A formula as the preview shows it: without the data type's own prefix "D:" and without "$".
QString PlainFormula(QString AFormula, const QString& ADescriptor) {
    // Matching is case-insensitive and hits each occurrence, with the descriptor escaped so its
    // characters are taken literally. With descriptor "AB", "$ab:X + AB:Y" first becomes "$X + Y"
    // and then, without the dollar sign, "X + Y". An empty descriptor is skipped because the
    // pattern would then be a bare ":" and strip every colon from the formula.
    if (!ADescriptor.isEmpty())
        AFormula.remove(QRegularExpression(QRegularExpression::escape(ADescriptor + QLatin1Char(':')),
                                           QRegularExpression::CaseInsensitiveOption));
    AFormula.remove(QLatin1Char('$'));
    return AFormula;
}

} // namespace

// Builds the one preview that AttachPreviewPages moves from page to page; a second call does
// nothing, so the signals below are connected once. Without editor options the height starts at
// 120.
void TMES_Editor::CreatePreviewPages() {
    if (FPreviewPages) return;
    FPreviewPages = new TMES_PreviewPages(this, FMesEdit_Options ? FMesEdit_Options->GraphicHeight() : 120);
    // a preview made visible before its window was shown is filled when it comes into view
    FPreviewPages->OnShown = [this] {
        // AttachPreviewPages and ShowGraphicsClick make the preview visible under
        // FInSettingsChange and fill it themselves, so filling it here as well would do the work
        // twice.
        GuardedCall([&] {
            if (!FInSettingsChange) RefreshPreview();
        });
    };
    connect(FPreviewPages, &QTabWidget::currentChanged, this,
            [this](int AIndex) { GuardedCall([&] { PreviewPagesChange(AIndex); }); });
    // The signal also fires when the list is cleared or filled by code; ListCompareChange ignores
    // it while FInSettingsChange is set.
    connect(FPreviewPages->CBCompLists, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([&] { ListCompareChange(); }); });
    connect(FPreviewPages->CompListGrid, &QCheckBox::clicked, this,
            [this] { GuardedCall([&] { CompListGridClick(); }); });
    connect(FPreviewPages->CompTreeList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { GuardedCall([&] { ListValueSelectionChanged(); }); });
}

void TMES_Editor::LocalizePreviewPages() {
    if (!FPreviewPages) return;
    FPreviewPages->LocalizePreviewPages();
    // The ion-balance text is produced as a whole when the page is filled, so it has to be
    // computed again here rather than relabelled.
    if (FPreviewPages->ActivePreviewPage() == TMesPreviewPage::mpp_IonBalance) RefreshPreview();
}

// Moves the shared preview into APage and sets it up for that page's data type. APage must already
// be the active page, because SelectCompareList reads the data type from ActivePage() and not from
// the argument.
void TMES_Editor::AttachPreviewPages(TMES_EditorPage& APage) {
    if (!FPreviewPages || !FEditGrid) return;
    auto Options = CreateRoot<TQClass_MesEdit_DatTypOptions>();
    Options->ReadFromRegistry(*APage.DataType);
    // Held to the end of the method: showing the preview, switching pages and refilling the combo
    // box all raise signals. Without the guard their handlers would write half-restored settings
    // back, such as an empty comparison list right after clear().
    ScopedValue Guard(FInSettingsChange, true);
    APage.GraphicSplitter->addWidget(FPreviewPages);
    FPreviewPages->setVisible(Options->ShowGraphics());
    TQuarvoCxChartView* Column = FPreviewPages->ColumnValuesChart->ChartView();
    TQuarvoCxChartView* Row = FPreviewPages->RowValuesChart->ChartView();
    Column->SetQuarvoCxGrid(FEditGrid);
    Row->SetQuarvoCxGrid(FEditGrid);
    FEditGrid->SetColumnChartView(Column);
    FEditGrid->SetRowChartView(Row);
    if (const TQuarvoCxTableView* View = FEditGrid->QuarvoRootLevelView())
        Row->SetParameterShortNames(View->HeaderShortNames());
    // The column chart is the starting page and stays selected if the remembered page turns out
    // not to be offered for this data type.
    FPreviewPages->setCurrentIndex(int(TMesPreviewPage::mpp_ColumnChart));

    const TQClass_MeasurementDataType* System = APage.SysDataType;
    FPreviewPages->CBCompLists->clear();
    // Group and list belong to the data type shown before, so they are dropped first and stay null
    // for a type without list comparison.
    CompListGroup = nullptr;
    CompList = nullptr;
    CompListGrid = false;
    const bool Compare = System && System->Option_ListCompare();
    FPreviewPages->SetPageShown(TMesPreviewPage::mpp_ListCompare, Compare);
    FPreviewPages->SetPageShown(TMesPreviewPage::mpp_IonBalance, System && System->Option_ShowIonBalance());
    if (Compare) {
        TStringList Lists;
        System->CompareLists()->LISTS_GetAll(Lists);
        QStringList Entries;
        for (int i = 0; i < Lists.Count(); ++i) Entries << Lists.Strings(i);
        Entries.sort(Qt::CaseInsensitive);
        FPreviewPages->CBCompLists->addItems(Entries);
        FPreviewPages->CBCompLists->SetTextExt(Options->CompListName(), false);
        // The combo box signal is suppressed by the guard, so the chosen entry must be resolved to
        // its group and list by hand, after the text has been set.
        SelectCompareList();
        CompListGrid = Options->BelowLimitColor();
    }
    // setChecked does not emit clicked, so restoring the state neither writes the option again nor
    // repaints the grid.
    FPreviewPages->CompListGrid->setChecked(CompListGrid);
    // The remembered page may be one hidden above, for instance the ion balance for a type without
    // that option, so it is selected only if it is shown.
    const int Remembered = Options->GraphicPageIndex();
    if (FPreviewPages->PageShown(static_cast<TMesPreviewPage>(Remembered))) FPreviewPages->setCurrentIndex(Remembered);
    // the grid takes what the window gains or loses; the preview keeps its height until the user moves the splitter
    const int Height = FPreviewPages->PreferredHeight();
    APage.GraphicSplitter->setStretchFactor(0, 1);
    APage.GraphicSplitter->setStretchFactor(1, 0);
    // A splitter 600 high with a preferred height of 120 gives 480 to the grid and 120 to the
    // preview. If the splitter is lower than the preview, the difference is zero or negative and
    // the grid gets 1, since a size of 0 would hide it.
    APage.GraphicSplitter->setSizes({std::max(1, APage.GraphicSplitter->height() - Height), Height});
    // The preview is not visible yet if its window has not been shown; OnShown then does the
    // filling later.
    if (FPreviewPages->isVisible()) RefreshPreview();
}

// Takes the preview out of its page. Its contents are cleared while the charts are still bound to
// the grid, and making the editor its parent again keeps it from being deleted together with the
// page's splitter.
void TMES_Editor::DetachPreviewPages() {
    if (!FPreviewPages) return;
    ClearPreview();
    ScopedValue Guard(FInSettingsChange, true);
    FPreviewPages->hide();
    FPreviewPages->setParent(this);
    FPreviewPages->ColumnValuesChart->ChartView()->SetQuarvoCxGrid(nullptr);
    FPreviewPages->RowValuesChart->ChartView()->SetQuarvoCxGrid(nullptr);
}

void TMES_Editor::ShowGraphicsClick() {
    if (FInSettingsChange) return;
    TMES_EditorPage* ThePage = ActivePage();
    if (!ThePage) return;
    ScopedValue Guard(FInSettingsChange, true);
    // The preview needs a grid to draw from, so a ticked box without one leaves it hidden.
    const bool Shown = ThePage->ShowGraphics->isChecked() && FEditGrid && FPreviewPages;
    if (FPreviewPages) {
        FPreviewPages->setVisible(Shown);
        if (Shown)
            RefreshPreview();
        else
            ClearPreview();
    }
    // Stores the box itself and not Shown, so the user's choice is kept even when there was no
    // grid to show a preview for.
    WriteDataTypeOption(*ThePage->DataType, QStringLiteral("ShowGraphics"), ThePage->ShowGraphics->isChecked());
}

void TMES_Editor::GraphicSplitterMoved() {
    if (!FPreviewPages || !FMesEdit_Options) return;
    // The height is kept twice: in the preview for the next AttachPreviewPages, and in the
    // editor-wide options, from which CreatePreviewPages takes its starting height. It is not
    // stored per data type.
    FPreviewPages->SetPreferredHeight(FPreviewPages->height());
    FMesEdit_Options->SetGraphicHeight(qint16(FPreviewPages->height()));
    FMesEdit_Options->WriteToRegistry();
}

void TMES_Editor::PreviewPagesChange(int AIndex) {
    if (FInSettingsChange || !FPreviewPages) return;
    // Emptying everything first also switches off the chart of the page being left; RefreshPreview
    // turns on or fills just the new page.
    ClearPreview();
    TMES_EditorPage* ThePage = ActivePage();
    // QTabWidget reports -1 when no page is current, and the upper bound protects the lookup in
    // MesEditGraphicPages below.
    if (!ThePage || !FEditGrid || AIndex < 0 || AIndex >= MesPreviewPageCount) return;
    RefreshPreview();
    // The options object held by the view is updated along with the stored option so that both
    // name the same page. The object takes the index, the stored option the page's name. A view
    // with another kind of configuration is passed over.
    if (const TQuarvoCxTableView* View = FEditGrid->QuarvoRootLevelView())
        if (auto* Options = dynamic_cast<TQClass_MesEdit_DatTypOptions*>(View->ViewConfiguration()))
            Options->SetGraphicPageIndex(AIndex);
    WriteDataTypeOption(*ThePage->DataType, QStringLiteral("GraphicPage"), MesEditGraphicPages[AIndex]);
}

// Fills the active page only; the others wait until they are selected. The record may be null: the
// methods called with it then clear their page and leave it empty.
void TMES_Editor::RefreshPreview() {
    if (!FPreviewPages || !FEditGrid) return;
    TQClass_Record* Record = FEditGrid->FocusedQuarvoRecord();
    switch (FPreviewPages->ActivePreviewPage()) {
    case TMesPreviewPage::mpp_ColumnChart: FPreviewPages->ColumnValuesChart->ChartView()->SetActive(true); break;
    case TMesPreviewPage::mpp_RowChart: FPreviewPages->RowValuesChart->ChartView()->SetActive(true); break;
    case TMesPreviewPage::mpp_Plausibilities: ShowPlausibilityResults(Record); break;
    case TMesPreviewPage::mpp_ListCompare: ShowListComparison(Record); break;
    case TMesPreviewPage::mpp_IonBalance: ShowIonBalance(Record); break;
    // There is nothing to compute from the record here; FillFormulaResults puts in results handed
    // to it by its caller.
    case TMesPreviewPage::mpp_Formulas: break;
    }
}

void TMES_Editor::ClearPreview() {
    if (!FPreviewPages) return;
    FPreviewPages->ColumnValuesChart->ChartView()->SetActive(false);
    FPreviewPages->RowValuesChart->ChartView()->SetActive(false);
    FPreviewPages->PlausiTreeList->Clear();
    FPreviewPages->FormulaTreeList->Clear();
    FPreviewPages->CompTreeList->Clear();
    FPreviewPages->IonenBilanz->clear();
}

void TMES_Editor::RefreshRecordPreview(TQClass_Record* ARecord) {
    // the charts follow the grid themselves; a hidden preview is filled when it comes into view
    if (!FPreviewPages || !FPreviewPages->isVisible()) return;
    // Each of the three returns at once unless its own page is active, so at most one of them does
    // any work.
    ShowPlausibilityResults(ARecord);
    ShowListComparison(ARecord);
    ShowIonBalance(ARecord);
}

void TMES_Editor::ShowPlausibilityResults(TQClass_Record* ARecord) {
    if (!FPreviewPages || !FEditGrid || FPreviewPages->ActivePreviewPage() != TMesPreviewPage::mpp_Plausibilities)
        return;
    TQuarvoCxTreeList& Tree = *FPreviewPages->PlausiTreeList;
    Tree.Clear();
    const TQClass_MeasurementDataType* System = FocusedSystemDataType();
    const TQClass_MeasurementDataType* Type = FocusedDataType();
    // The tree is already cleared at this point, so a missing record or a type without active
    // rules shows an empty page instead of the previous record's findings.
    if (!ARecord || !System || !Type || !System->GetPlausibilities()->HasActivePlausi()) return;
    auto Parser = CreateRoot<TQClass_MacroParser>();
    // The rules come from the system data type, while the parser is prepared with the focused one.
    // Preparing, loading the rules and calculating must run in this order, as the loop below reads
    // the states the calculation leaves behind.
    PrepareMacroParser(*Parser, *Type);
    Parser->InitializePlausibilities(System->GetPlausibilities(), {TPlausiType::pt_Error, TPlausiType::pt_Message});
    Parser->CalculateRecordPlausibilities(ARecord, {});
    Tree.BeginUpdate();
    for (int i = 0; i < Parser->Plausibilities()->Count(); ++i) {
        const TQClass_Plausibility& Rule = *Parser->Plausibilities()->Plausibility(i);
        // Rows are violations. Of three rules, one fulfilled, one violated and one not calculated,
        // just the violated one is listed.
        if (Rule.PlausiState() != TPlausiState::pstate_Calculated || Rule.IsPlausible()) continue;
        TQuarvoCxTreeListNode* Node = Tree.AddItem();
        if (Rule.PlausiType() == TPlausiType::pt_Error) {
            Node->SetTexts(0, GetText(2787));
            Node->SetImageIndex(93);
        } else if (Rule.PlausiType() == TPlausiType::pt_Message) {
            Node->SetTexts(0, GetText(6291));
            Node->SetImageIndex(420);
        }
        Node->SetTexts(1, Rule.MessageMacro());
        Node->SetTexts(2, PlainFormula(Rule.Formula(), Type->Descriptor()));
    }
    Tree.EndUpdate();
}

void TMES_Editor::ShowIonBalance(TQClass_Record* ARecord) {
    if (!FPreviewPages || FPreviewPages->ActivePreviewPage() != TMesPreviewPage::mpp_IonBalance) return;
    FPreviewPages->IonenBilanz->clear();
    const TMES_EditorPage* ThePage = ActivePage();
    const TQClass_MeasurementDataType* Type = FocusedDataType();
    const TQClass_DBData_DataType* Loaded = FocusedLoadedDataType();
    // A record of a data type other than the page's own, as when the focus is elsewhere in the
    // grid, leaves the page blank.
    if (!ARecord || !ThePage || !Type || Type != ThePage->DataType || !Loaded || !Loaded->LoadedDataTypeTable())
        return;
    const TMesIonBalanceCheck& Check = MesEditIonBalanceCheck();
    // The check is a replaceable function that may be unset; the page then says so instead of
    // staying blank.
    if (!Check) {
        FPreviewPages->IonenBilanz->setPlainText(IonBalanceNotAvailable);
        return;
    }
    TStringList Protocol;
    Check(*Loaded->LoadedDataTypeTable()->TableStructure()->GetFieldDefs(), *ARecord, Protocol);
    QStringList Lines;
    for (int i = 0; i < Protocol.Count(); ++i) Lines << Protocol.Strings(i);
    FPreviewPages->IonenBilanz->setPlainText(Lines.join(QLatin1Char('\n')));
}

void TMES_Editor::FillFormulaResults(const TQClass_MeasurementDataType& ADataType, const TQClass_CalcFormulas& AResults) {
    // Results arriving while another page is active are dropped, not kept for later.
    if (!FPreviewPages || FPreviewPages->ActivePreviewPage() != TMesPreviewPage::mpp_Formulas) return;
    TQuarvoCxTreeList& Tree = *FPreviewPages->FormulaTreeList;
    const QString Descriptor = ADataType.Descriptor();
    // Where a data type has sub-types or is one itself, its descriptor tells apart equal field
    // names: with descriptor "AB", the field CL named "Chloride" appears as "AB: Chloride [CL]". A
    // formula without a destination field shows its destination text.
    const bool Prefixed = ADataType.INFO_IsSubDatType() || ADataType.INFO_HasSubDataTypes();
    Tree.BeginUpdate();
    Tree.Clear();
    for (int i = 0; i < AResults.Count(); ++i) {
        const TQClass_CalcFormula& Formula = *AResults.CalcFormula(i);
        QString Target = Formula.DestinationField() ? Formula.DestinationField()->Field_LocalizedLong() +
                                                          QStringLiteral(" [") +
                                                          Formula.DestinationField()->Field_Name() + QLatin1Char(']')
                                                    : Formula.Destination();
        if (Prefixed) Target = Descriptor + QStringLiteral(": ") + Target;
        TQuarvoCxTreeListNode* Node = Tree.AddItem();
        Node->SetTexts(0, Target);
        Node->SetTexts(1, Formula.UICalculationResult());
        Node->SetTexts(2, PlainFormula(Formula.Formula(), Descriptor));
        Node->SetTexts(3, PlainFormula(Formula.Condition(), Descriptor));
        Node->SetTexts(4, Formula.GetCalculationStateHint());
        Node->SetImageIndex(Formula.GetCalculationStateImage());
    }
    Tree.EndUpdate();
}

// ---- the list-comparison page

void TMES_Editor::SelectCompareList() {
    // Both are reset first, so each early return leaves them null, which ShowListComparison takes
    // as nothing to compare.
    CompListGroup = nullptr;
    CompList = nullptr;
    const TMES_EditorPage* ThePage = ActivePage();
    const TQClass_MeasurementDataType* System = ThePage ? ThePage->SysDataType : nullptr;
    if (!System || !FPreviewPages) return;
    const QString Entry = FPreviewPages->CBCompLists->currentText();
    const qsizetype Colon = Entry.indexOf(QLatin1Char(':'));
    // an entry without ":" names no group
    if (Colon < 0) return;
    CompListGroup = System->CompareLists()->GROUP_Get(Entry.left(Colon).trimmed());
    // The split is at the first colon, so a list name may contain more: "Water: Limits: 2020"
    // gives group "Water" and list "Limits: 2020". An unknown list leaves CompList null although
    // the group is set.
    if (CompListGroup) CompList = CompListGroup->COMPLIST_Get(Entry.mid(Colon + 1).trimmed());
}

void TMES_Editor::ShowListComparison(TQClass_Record* ARecord) {
    if (!FPreviewPages || !FEditGrid || FPreviewPages->ActivePreviewPage() != TMesPreviewPage::mpp_ListCompare)
        return;
    TQuarvoCxTreeList& Tree = *FPreviewPages->CompTreeList;
    Tree.Clear();
    const TMES_EditorPage* ThePage = ActivePage();
    TQuarvoCxTableView* View = FEditGrid->QuarvoRootLevelView();
    if (!CompListGroup || !CompList || !ARecord || !ThePage || !View || FocusedDataType() != ThePage->DataType ||
        !ARecord->FieldDefs())
        return;
    TStringList Fields;
    View->GetGridFieldNames(Fields);
    auto Results = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs& Defs = *Results->TableStructure()->GetFieldDefs();
    // The order of these fields matters, as the results are read by position below: FIELD is 0,
    // LONGNAME 1, LIMIT 2, and so on up to PERCENT at 6.
    Defs.AddField(QStringLiteral("FIELD"), QStringLiteral("C"), 20, 0);
    Defs.AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 80, 0);
    Defs.AddField(QStringLiteral("LIMIT"), QStringLiteral("N"), 20, 6);
    Defs.AddField(QStringLiteral("UNIT"), QStringLiteral("C"), 20, 0);
    Defs.AddField(QStringLiteral("VALUE"), QStringLiteral("N"), 20, 6);
    Defs.AddField(QStringLiteral("FACTOR"), QStringLiteral("N"), 20, 4);
    Defs.AddField(QStringLiteral("PERCENT"), QStringLiteral("N"), 20, 2);
    Results->LISTCOMPARE_CalculateRecord(CompListGroup, CompList, ARecord, ARecord->FieldDefs(), Fields);
    Tree.BeginUpdate();
    for (int r = 0; r < Results->RecordCount(); ++r) {
        const TQClass_Record& Result = *Results->GetRecord(r);
        TQuarvoCxTreeListNode* Node = Tree.AddItem();
        Node->SetTexts(0, Result.GetValue(1) + QStringLiteral(" (") + Result.GetValue(0) + QLatin1Char(')'));
        // Tree column 0 joins two fields, so the others sit one position lower than in the table:
        // column 1 shows LIMIT from position 2, column 5 PERCENT from position 6.
        for (int c = 1; c <= 5; ++c) Node->SetTexts(c, Result.GetValue(c + 1));
        // The record ID is kept as a value in column 6 for ListValueSelectionChanged, which uses
        // it as the field index to focus in the grid.
        Node->SetValues(6, Result.RecordID);
        Node->SetImageIndex(110);
    }
    Tree.EndUpdate();
}

void TMES_Editor::ListCompareChange() {
    if (FInSettingsChange || !FPreviewPages || !FocusedDataType()) return;
    // Must come before the refresh, which compares against the group and list set here.
    SelectCompareList();
    if (TMES_EditorPage* ThePage = ActivePage())
        WriteDataTypeOption(*ThePage->DataType, QStringLiteral("CompareList"), FPreviewPages->CBCompLists->currentText());
    if (!FEditGrid) return;
    RefreshPreview();
    // The grid depends on the chosen list just while CompListGrid is on; otherwise it is left
    // alone.
    if (CompListGrid) FEditGrid->DataChanged();
}

void TMES_Editor::ListValueSelectionChanged() {
    if (!FPreviewPages || !FEditGrid) return;
    const TQuarvoCxTreeListNode* Node = FPreviewPages->CompTreeList->Selected();
    TQuarvoCxTableView* View = FEditGrid->QuarvoRootLevelView();
    // No node is selected once the tree has been emptied, for example when the focused record
    // changes; the grid then keeps its focused field.
    if (!Node || !View) return;
    View->SetFocusedFieldIndex(Node->Values(6).toInt());
}

void TMES_Editor::CompListGridClick() {
    if (FInSettingsChange || !FPreviewPages) return;
    CompListGrid = FPreviewPages->CompListGrid->isChecked();
    if (TMES_EditorPage* ThePage = ActivePage())
        WriteDataTypeOption(*ThePage->DataType, QStringLiteral("BelowLimitColor"), CompListGrid);
    // The comparison tree does not depend on this switch, so the grid alone is told to update.
    // AttachPreviewPages reads the stored value back for data types with list comparison.
    if (FEditGrid) FEditGrid->DataChanged();
}

} // namespace quarvo
