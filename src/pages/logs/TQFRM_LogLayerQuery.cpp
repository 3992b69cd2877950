/*
 * Builds four property pages that edit the parts of a layer query directly, with no separate apply
 * step. Each constructor creates the controls and wires the handlers, and SetupEdits copies the
 * connected property object into them. FInSetup ties the two directions together: it is set while
 * code fills controls, and the handlers do nothing during that time, so a fill is not stored back
 * as if the user had made it. Outside a fill, a handler casts FPropQuarvo to its own class, writes
 * the new value and posts the change. List entries carry their key in square brackets at the end,
 * and lookups go by that key, not by the row.
 */
#include "pages/logs/TQFRM_LogLayerQuery.h"

#include "base/QuarvoRootPath.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_LogLayerQuery.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "pages/logs/TDlgQueryCode.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"
#include "queries/ui/QueryPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlgSearchCode.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/PropertyPageSupport.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LogLayerQuery)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogLayerSingleQuery)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogLayerQueryOperation)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogLayerQueryGeothermic)

namespace {

// The key of a list entry, the text in its last square brackets: "Soil [x] [T.F]" gives "T.F".
// Labels can therefore change freely as long as the bracket part stays at the end.
QString BracketText(const QString& AEntry) {
    return LastBracketContent(AEntry, QLatin1Char('['), QLatin1Char(']'));
}

// The index of the first entry whose last bracket content is AKey; -1 for none.
int IndexOfKey(const QComboBox* AList, const QString& AKey) {
    // The comparison is exact and case-sensitive, and with duplicate keys the lowest row wins.
    // Callers pass the -1 straight to setCurrentIndex, where it means no selection.
    for (int i = 0; i < AList->count(); ++i)
        if (BracketText(AList->itemText(i)) == AKey) return i;
    return -1;
}

// Replaces the whole list. Clearing and filling move the current index, since Qt selects the first
// entry added to an empty box, so this must run while FInSetup is set or the change handlers would
// store that entry.
void SetLines(QComboBox* AList, const TStringList& ALines) {
    AList->clear();
    AList->addItems(ALines.ToQStringList());
}

} // namespace

// ---- kind of query ----

TQFRM_LogLayerQuery::TQFRM_LogLayerQuery(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RBFile(NamedWidget<TQuarvoRadioButton>(this, "RBFile")),
      LBFile(NamedWidget<TQuarvoLabel>(this, "LBFile")), RBQuery(NamedWidget<TQuarvoRadioButton>(this, "RBQuery")),
      LBQuery(NamedWidget<TQuarvoLabel>(this, "LBQuery")) {
    RBFile->setText(GetText(3145));
    LBFile->setText(GetText(3146));
    RBQuery->setText(GetText(4567));
    LBQuery->setText(GetText(3147));
    auto* outer = new QVBoxLayout(this);
    for (TQuarvoLabel* label : {LBFile, LBQuery}) label->setWordWrap(true);
    for (QWidget* control : std::initializer_list<QWidget*>{RBFile, LBFile, RBQuery, LBQuery}) outer->addWidget(control);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    // Both buttons share one handler, which reads the state of RBFile instead of asking which
    // button was clicked.
    for (TQuarvoRadioButton* button : {RBFile, RBQuery})
        OnClick(this, button, FInSetup, [this] {
            TQClass_LogLayerQuery* query = Query();
            if (!query) return;
            query->SetLayerQueryType(RBFile->isChecked() ? TLayerQueryType::dloglqt_operation
                                                          : TLayerQueryType::dloglqt_singlequery);
            // The refresh follows SetLayerQueryType so that the nodes below are rebuilt for the
            // new type and not for the former one.
            query->TreeViewUI_RefreshChildNodes(true);
            PropertyChange(203);
        });
}

// Null when nothing is connected or the property is of another class. The pointer is fetched anew
// in each handler because the page can be connected to another property after the constructor has
// wired it.
TQClass_LogLayerQuery* TQFRM_LogLayerQuery::Query() const {
    return dynamic_cast<TQClass_LogLayerQuery*>(FPropQuarvo);
}

void TQFRM_LogLayerQuery::SetupEdits() {
    const TQClass_LogLayerQuery* query = Query();
    if (!query) return;
    InSetup(FInSetup, [&] {
        // RBFile is the fallback: a stored type other than dloglqt_singlequery is shown as a file
        // operation.
        if (query->LayerQueryType() == TLayerQueryType::dloglqt_singlequery)
            RBQuery->setChecked(true);
        else
            RBFile->setChecked(true);
    });
}

// Help mode shows a fixed sample state and needs no connected query; running it under FInSetup
// keeps the sample out of the stored data.
void TQFRM_LogLayerQuery::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBFile->setChecked(true); });
}

// ---- single condition ----

TQFRM_LogLayerSingleQuery::TQFRM_LogLayerSingleQuery(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBFields(NamedWidget<TQuarvoLabel>(this, "LBFields")),
      CBFields(NamedWidget<TQuarvoCBDropDown>(this, "CBFields")), LBCodes(NamedWidget<TQuarvoLabel>(this, "LBCodes")),
      EDCodes(NamedWidget<TQuarvoButtonEdit>(this, "EDCodes")),
      Bt_DictWild(NamedWidget<TQuarvoButton>(this, "Bt_DictWild")), LBSign(NamedWidget<TQuarvoLabel>(this, "LBSign")) {
    LBFields->setText(GetTextColon(1119));
    LBCodes->setText(GetTextColon(4115));
    EDCodes->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_Dictionar);
    Bt_DictWild->setIcon(PropertyImage(652));
    Bt_DictWild->setToolTip(GetText(5932));
    Bt_DictWild->setFixedSize(24, 22);
    LBSign->setText(GetText(4389) + QStringLiteral("\r\n") + GetText(4568));
    LBSign->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(LBFields, 0, 0, 1, 2);
    grid->addWidget(CBFields, 1, 0, 1, 2);
    grid->addWidget(LBCodes, 2, 0, 1, 2);
    grid->addWidget(EDCodes, 3, 0);
    grid->addWidget(Bt_DictWild, 3, 1);
    grid->addWidget(LBSign, 4, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(5, 1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    // Follows the text and not the index, so a change of the shown text counts even where the row
    // stays the same. Only the bracket key is stored: "Soil [T.F]" is kept as "T.F".
    connect(CBFields, &QComboBox::currentTextChanged, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            TQClass_LogLayerSingleQuery* query = Query();
            if (!query) return;
            query->SetQueryField(BracketText(CBFields->currentText()));
            PropertyChange(203);
        });
    });
    OnText(this, EDCodes, FInSetup, [this] {
        TQClass_LogLayerSingleQuery* query = Query();
        if (!query) return;
        // Only blanks at the end are dropped; leading ones stay part of the search text.
        query->SetQueryDefinition(TrimRight(EDCodes->text()));
        PropertyChange(203);
    });
    // Stores nothing itself. Text that the search puts into EDCodes reaches the query through the
    // OnText handler above, which also posts the change.
    connect(EDCodes, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (FInSetup) return;
        GuardedCall([this] {
            if (TQClass_Dictionary* dictionary = FieldDictionary()) AddSearchedDicCodeToEdit(dictionary, EDCodes);
        });
    });
    // Hands the current search text to the dictionary search for display; the query stays as it
    // is.
    OnClick(this, Bt_DictWild, FInSetup, [this] {
        if (TQClass_Dictionary* dictionary = FieldDictionary()) ShowDictionaryCodeSearch(*dictionary, EDCodes->text());
    });
}

TQClass_LogLayerSingleQuery* TQFRM_LogLayerSingleQuery::Query() const {
    return dynamic_cast<TQClass_LogLayerSingleQuery*>(FPropQuarvo);
}

// CurrentObject is looked up again at each connection, because the field list and the dictionary
// both come from it. It is not owned here and may be null, which SetupEdits and FieldDictionary
// check.
void TQFRM_LogLayerSingleQuery::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CurrentObject = logpages::CurrentObject(AProperty);
}

// Takes the field from the text shown in CBFields, not from the stored query, so it follows what
// the user sees. The final cast also gives null when the field has no dictionary.
TQClass_Dictionary* TQFRM_LogLayerSingleQuery::FieldDictionary() const {
    if (!CurrentObject) return nullptr;
    const QString key = BracketText(CBFields->currentText());
    // Keys have the form table.field and are split at the first dot: "LAYER.PETRO" has its dot at
    // 5, so mid(6) gives "PETRO". A key without a dot gives an empty field and so no dictionary.
    const qsizetype dot = key.indexOf(QLatin1Char('.'));
    const QString field = dot < 0 ? QString() : key.mid(dot + 1);
    const TQClass_TableStructure* structure = CurrentObject->TABLES_FindDataStructure(19, false);
    if (!structure || field.isEmpty()) return nullptr;
    return dynamic_cast<TQClass_Dictionary*>(structure->GetFieldDictionary(field));
}

void TQFRM_LogLayerSingleQuery::SetupEdits() {
    const TQClass_LogLayerSingleQuery* query = Query();
    if (!query) return;
    InSetup(FInSetup, [&] {
        // Without an object or its definitions the list stays empty, and a stored field then takes
        // the path for unknown keys below.
        TStringList fields;
        if (CurrentObject)
            if (const TQClass_ObjectTypeDefinitions* definitions = CurrentObject->QuarvoObjectDefinitions())
                definitions->GetLayerQueryFields(fields);
        SetLines(CBFields, fields);
        // Three outcomes: with "A [T.A]" and "B [T.B]" listed, a stored "T.B" selects row 1, a
        // stored "T.X" is inserted at the top and selected so that it remains visible, and an
        // empty key leaves nothing selected.
        int index = IndexOfKey(CBFields, query->QueryField());
        if (index < 0 && !query->QueryField().isEmpty()) {
            CBFields->insertItem(0, query->QueryField());
            index = 0;
        }
        CBFields->setCurrentIndex(index);
        // Clears the edit line as well, so that no text of a previously connected query can remain
        // beside an empty selection.
        if (index < 0) CBFields->setEditText(QString());
        EDCodes->setText(query->QueryDefinition());
    });
}

// ---- file operation ----

TQFRM_LogLayerQueryOperation::TQFRM_LogLayerQueryOperation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBFiles(NamedWidget<TQuarvoLabel>(this, "LBFiles")),
      CBFiles(NamedWidget<TQuarvoCBDropDown>(this, "CBFiles")), LBChoose(NamedWidget<TQuarvoLabel>(this, "LBChoose")),
      RBClass(NamedWidget<TQuarvoRadioButton>(this, "RBClass")), RBGen(NamedWidget<TQuarvoRadioButton>(this, "RBGen")),
      RBProf(NamedWidget<TQuarvoRadioButton>(this, "RBProf")),
      RBGeothermic(NamedWidget<TQuarvoRadioButton>(this, "RBGeothermic")),
      CBOps(NamedWidget<TQuarvoCBDropDown>(this, "CBOps")) {
    LBFiles->setText(GetTextColon(4084));
    LBChoose->setText(GetTextColon(4468));
    RBClass->setText(GetText(4469));
    RBGen->setText(GetText(4524));
    RBProf->setText(GetText(4552));
    RBGeothermic->setText(GetText(2153));
    auto* outer = new QVBoxLayout(this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{LBFiles, CBFiles, LBChoose, RBClass, RBGen, RBProf, RBGeothermic, CBOps})
        outer->addWidget(control);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);
    connect(CBFiles, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBFilesChange(); });
    });
    for (TQuarvoRadioButton* button : {RBClass, RBGen, RBProf, RBGeothermic})
        OnClick(this, button, FInSetup, [this] { RBClick(); });
    connect(CBOps, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([this] { CBOpsChange(); });
    });
}

TQClass_LogLayerQueryOperation* TQFRM_LogLayerQueryOperation::Operation() const {
    return dynamic_cast<TQClass_LogLayerQueryOperation*>(FPropQuarvo);
}

QString TQFRM_LogLayerQueryOperation::StoredFileName(const QString& AFileName) {
    // Trailing separators are cut so that the one after the folder survives the replacement: with
    // the folder "C:/Data/", the path "C:/Data/q.x" becomes "$%QUARVOROOT$/q.x". Without the loop
    // the slash would vanish into the mark.
    QString folder = QuarvoProgramDataFolder();
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) folder.chop(1);
    // Also reached when the folder consisted of separators only. Replacing an empty string would
    // make Qt insert the mark around every character of the path.
    if (folder.isEmpty()) return AFileName;
    QString stored = AFileName;
    stored.replace(folder, QStringLiteral("$%QUARVOROOT$"), Qt::CaseInsensitive);
    return stored;
}

// Must run under FInSetup, as it rebuilds and selects in CBFiles. If listing the files throws, the
// entries gathered so far are still offered.
void TQFRM_LogLayerQueryOperation::FillFiles() {
    const TQClass_LogLayerQueryOperation* operation = Operation();
    TStringList files;
    if (QuarvoLayerQueries) {
        try {
            QuarvoLayerQueries->GetLayerQueriesList(files);
        } catch (...) {
            // the list as far as it got
        }
    }
    SetLines(CBFiles, files);
    if (!operation) return;
    // The stored path may hold the root mark, so it is expanded before it is compared with the
    // real file names; this is the counterpart of StoredFileName.
    const QString stored = ExpandQuarvoRootPath(operation->OperationFile());
    int known = -1;
    if (QuarvoLayerQueries) {
        const TStringList& names = QuarvoLayerQueries->FileNames();
        for (int i = 0; i < names.Count(); ++i)
            if (names[i].compare(stored, Qt::CaseInsensitive) == 0) {
                known = i;
                break;
            }
    }
    // A file outside the known ones is shown by its expanded path at the top, and an empty path
    // leaves nothing selected.
    if (known < 0) {
        if (!stored.isEmpty()) {
            CBFiles->insertItem(0, stored);
            CBFiles->setCurrentIndex(0);
        } else {
            CBFiles->setCurrentIndex(-1);
        }
        return;
    }
    // The number in an entry's brackets is the file's position in FileNames(), which need not be
    // its row. A file found at position 2 is selected by searching for "2" as the key; if the list
    // lacks it, nothing is selected.
    CBFiles->setCurrentIndex(IndexOfKey(CBFiles, QString::number(known)));
}

void TQFRM_LogLayerQueryOperation::FillOperations() {
    const TQClass_LogLayerQueryOperation* operation = Operation();
    // The box is emptied before the checks, so operations of an earlier file cannot stay listed
    // when there is no operation object or no file register.
    CBOps->clear();
    CBOps->setEditText(QString());
    if (!operation || !QuarvoLayerQueries) return;
    // Indexed by the stored operation type, so the order here must match the order of
    // TLayerQueryOperationType and of the buttons in SetupEdits.
    static const TSVQ_Operation kinds[] = {TSVQ_Operation::qlqo_class, TSVQ_Operation::qlqo_general,
                                           TSVQ_Operation::qlqo_abfolge, TSVQ_Operation::qlqo_geothermic};
    // Values above 3 are taken as 3, which keeps the index inside the table: a stored 5 lists the
    // geothermic operations.
    const int type = std::min(int(operation->OperationType()), 3);
    TStringList operations;
    try {
        // The file is named by the entry shown in CBFiles, not by the stored path, so CBFiles must
        // already be filled and selected.
        QuarvoLayerQueries->GetOperations(CBFiles->currentText(), kinds[type], operations,
                                          TSVQ_CalculationBasis::qlcb_all);
    } catch (...) {
        // an unreadable file offers no operation
        operations.Clear();
    }
    SetLines(CBOps, operations);
    // Undoes the automatic selection of the first entry. SetupEdits then selects the stored
    // operation, while after a reset the box stays without a choice.
    CBOps->setCurrentIndex(-1);
}

void TQFRM_LogLayerQueryOperation::ResetOperation() {
    TQClass_LogLayerQueryOperation* operation = Operation();
    if (!operation) return;
    // An ID counts only within one file and kind, so it is dropped before the list is refilled.
    operation->SetOperationID(0);
    {
        // Without the guard, refilling would trigger CBOpsChange, which would overwrite the 0 just
        // stored. The block ends before PropertyChange, so the change is posted with the guard
        // already lifted.
        const ScopedValue<bool> guard(FInSetup, true);
        FillOperations();
    }
    PropertyChange(203);
}

void TQFRM_LogLayerQueryOperation::SetupEdits() {
    const TQClass_LogLayerQueryOperation* operation = Operation();
    if (!operation) return;
    InSetup(FInSetup, [&] {
        // The order matters: FillOperations reads the selected file from CBFiles, and the stored
        // ID can be looked up only once CBOps holds that file's operations.
        FillFiles();
        TQuarvoRadioButton* const buttons[] = {RBClass, RBGen, RBProf, RBGeothermic};
        // Uses the same cap as FillOperations, so the checked button and the listed operations
        // agree.
        buttons[std::min(int(operation->OperationType()), 3)]->setChecked(true);
        FillOperations();
        CBOps->setCurrentIndex(IndexOfKey(CBOps, QString::number(operation->OperationID())));
    });
}

void TQFRM_LogLayerQueryOperation::CBFilesChange() {
    TQClass_LogLayerQueryOperation* operation = Operation();
    if (!operation) return;
    // Turns the chosen entry back into a file name; without the register an empty name is stored.
    const QString file = QuarvoLayerQueries ? QuarvoLayerQueries->GetIndexFileName(CBFiles->currentText()) : QString();
    operation->SetOperationFile(StoredFileName(file));
    // Posts the change too, so this method does not post a second time.
    ResetOperation();
}

void TQFRM_LogLayerQueryOperation::RBClick() {
    TQClass_LogLayerQueryOperation* operation = Operation();
    if (!operation) return;
    // Geothermic is the remaining case, taken when none of the other three buttons is checked.
    TLayerQueryOperationType type = TLayerQueryOperationType::dloglct_geothermic;
    if (RBClass->isChecked())
        type = TLayerQueryOperationType::dloglct_classification;
    else if (RBGen->isChecked())
        type = TLayerQueryOperationType::dloglct_generalisation;
    else if (RBProf->isChecked())
        type = TLayerQueryOperationType::dloglct_profiletype;
    // Has to precede ResetOperation, which lists the operations by the stored type and would
    // otherwise show those of the former kind.
    operation->SetOperationType(type);
    operation->TreeViewUI_RefreshChildNodes(true);
    ResetOperation();
}

void TQFRM_LogLayerQueryOperation::CBOpsChange() {
    TQClass_LogLayerQueryOperation* operation = Operation();
    if (!operation) return;
    // The ID comes from the entry's brackets, so "Sand [12]" stores 12; -1 is passed as the value
    // for an entry without a number. The ID is kept in 16 bits.
    operation->SetOperationID(qint16(logpages::BracketNumber(CBOps->currentText(), -1)));
    // Runs after the ID is stored, so that the parameters are prepared for the new operation.
    operation->PrepareOperationParams();
    PropertyChange(203);
}

void TQFRM_LogLayerQueryOperation::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (HelpCtrlClassMode) InSetup(FInSetup, [&] { RBClass->setChecked(true); });
}

// ---- geothermal display ----

TQFRM_LogLayerQueryGeothermic::TQFRM_LogLayerQueryGeothermic(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RB_Layers(NamedWidget<TQuarvoRadioButton>(this, "RB_Layers")),
      RB_Intervalls(NamedWidget<TQuarvoRadioButton>(this, "RB_Intervalls")),
      LBI(NamedWidget<TQuarvoLabel>(this, "LBI")), EDI(NamedWidget<TQuarvoButtonEdit>(this, "EDI")),
      RB_Single(NamedWidget<TQuarvoRadioButton>(this, "RB_Single")), LBT(NamedWidget<TQuarvoLabel>(this, "LBT")),
      EDMaxDepth(NamedWidget<TQuarvoSpinEdit>(this, "EDMaxDepth")), LBB(NamedWidget<TQuarvoLabel>(this, "LBB")),
      RBSpec(NamedWidget<TQuarvoRadioButton>(this, "RBSpec")), RBSum(NamedWidget<TQuarvoRadioButton>(this, "RBSum")) {
    RB_Layers->setText(GetText(2283));
    RB_Intervalls->setText(GetText(2284));
    LBI->setText(GetText(2264));
    EDI->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    RB_Single->setText(GetText(2290));
    LBT->setText(GetTextColon(2293));
    EDMaxDepth->SetSpinValueType(TQuarvoSpinValueType::vtFloat);
    EDMaxDepth->SetFloatDecimals(2);
    EDMaxDepth->SetMinValue(0);
    EDMaxDepth->SetMaxValue(100000);
    EDMaxDepth->SetIncrement(10);
    LBB->setText(GetTextColon(1118));
    RBSpec->setText(GetText(2294));
    RBSum->setText(GetText(2332));
    // the display buttons and the text buttons are two groups
    auto* display = new QWidget(this);
    auto* displayLayout = new QGridLayout(display);
    displayLayout->setContentsMargins(0, 0, 0, 0);
    // Qt makes radio buttons with the same parent exclude one another. If all five stayed children
    // of the page, choosing RBSum would uncheck RB_Layers, so the display controls move to a
    // parent of their own.
    for (QWidget* control : std::initializer_list<QWidget*>{RB_Layers, RB_Intervalls, LBI, EDI, RB_Single, LBT,
                                                            EDMaxDepth})
        control->setParent(display);
    displayLayout->addWidget(RB_Layers, 0, 0, 1, 2);
    displayLayout->addWidget(RB_Intervalls, 1, 0, 1, 2);
    displayLayout->addWidget(LBI, 2, 0, 1, 2);
    displayLayout->addWidget(EDI, 3, 0, 1, 2);
    displayLayout->addWidget(RB_Single, 4, 0, 1, 2);
    displayLayout->addWidget(LBT, 5, 0);
    displayLayout->addWidget(EDMaxDepth, 5, 1);
    auto* texts = new QWidget(this);
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : std::initializer_list<QWidget*>{LBB, RBSpec, RBSum}) {
        control->setParent(texts);
        textLayout->addWidget(control);
    }
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(display);
    outer->addWidget(texts);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    for (TQuarvoRadioButton* button : {RB_Layers, RB_Intervalls, RB_Single})
        OnClick(this, button, FInSetup, [this] { DisplayClick(); });
    // Entering the edit opens the interval dialog just as its button does, so the list is normally
    // edited there.
    OnFocusEnter(this, EDI, FInSetup, [this] { EDIEnter(); });
    connect(EDI, &TQuarvoButtonEdit::ButtonClick, this, [this] {
        if (!FInSetup) GuardedCall([this] { EDIEnter(); });
    });
    // The one place where the intervals are stored; the dialog result arrives here as well,
    // through setText in EDIEnter.
    OnText(this, EDI, FInSetup, [this] {
        TQClass_LogLayerQueryGeothermic* geothermic = Geothermic();
        if (!geothermic) return;
        geothermic->SetIntervalls(Trim(EDI->text()));
        PropertyChange(203);
    });
    OnText(this, EDMaxDepth, FInSetup, [this] {
        TQClass_LogLayerQueryGeothermic* geothermic = Geothermic();
        if (!geothermic) return;
        geothermic->SetEndDepth(EDMaxDepth->Value()); // as typed, beyond the arrows' range too
        PropertyChange(203);
    });
    for (TQuarvoRadioButton* button : {RBSpec, RBSum})
        OnClick(this, button, FInSetup, [this] {
            TQClass_LogLayerQueryGeothermic* geothermic = Geothermic();
            if (!geothermic) return;
            geothermic->SetGeothermicText(RBSpec->isChecked() ? TLayerQueryGeothermicText::lqgtv_specific
                                                               : TLayerQueryGeothermicText::lqgtv_sum);
            PropertyChange(203);
        });
}

TQClass_LogLayerQueryGeothermic* TQFRM_LogLayerQueryGeothermic::Geothermic() const {
    return dynamic_cast<TQClass_LogLayerQueryGeothermic*>(FPropQuarvo);
}

void TQFRM_LogLayerQueryGeothermic::SetupEdits() {
    const TQClass_LogLayerQueryGeothermic* geothermic = Geothermic();
    if (!geothermic) return;
    InSetup(FInSetup, [&] {
        switch (geothermic->GeothermicDisplay()) {
        case TLayerQueryGeothermicDisplay::lqgtd_Layers:
            RB_Layers->setChecked(true);
            break;
        case TLayerQueryGeothermicDisplay::lqgtd_Intervalls:
            RB_Intervalls->setChecked(true);
            break;
        // Any other stored value counts as the single log, matching the fallback in DisplayClick.
        default:
            RB_Single->setChecked(true);
            break;
        }
        EDI->setText(geothermic->Intervalls());
        EDMaxDepth->SetValue(geothermic->EndDepth());
        if (geothermic->GeothermicText() != TLayerQueryGeothermicText::lqgtv_specific)
            RBSum->setChecked(true);
        else
            RBSpec->setChecked(true);
        SetStatus();
    });
}

// Reads the stored display and not the buttons, so a caller must store a new choice first.
// Intervals enable LBI and EDI, the single log enables LBT and EDMaxDepth, and layers enable
// neither pair; a missing object is treated like layers.
void TQFRM_LogLayerQueryGeothermic::SetStatus() {
    const TQClass_LogLayerQueryGeothermic* geothermic = Geothermic();
    const TLayerQueryGeothermicDisplay display =
        geothermic ? geothermic->GeothermicDisplay() : TLayerQueryGeothermicDisplay::lqgtd_Layers;
    const bool intervals = display == TLayerQueryGeothermicDisplay::lqgtd_Intervalls;
    const bool whole = display == TLayerQueryGeothermicDisplay::lqgtd_SingleLog;
    LBI->setEnabled(intervals);
    EDI->setEnabled(intervals);
    LBT->setEnabled(whole);
    EDMaxDepth->setEnabled(whole);
}

void TQFRM_LogLayerQueryGeothermic::DisplayClick() {
    TQClass_LogLayerQueryGeothermic* geothermic = Geothermic();
    if (!geothermic) return;
    TLayerQueryGeothermicDisplay display = TLayerQueryGeothermicDisplay::lqgtd_SingleLog;
    if (RB_Layers->isChecked())
        display = TLayerQueryGeothermicDisplay::lqgtd_Layers;
    else if (RB_Intervalls->isChecked())
        display = TLayerQueryGeothermicDisplay::lqgtd_Intervalls;
    // Stored before SetStatus, which would otherwise enable the edits for the previous choice.
    geothermic->SetGeothermicDisplay(display);
    SetStatus();
    PropertyChange(203);
}

void TQFRM_LogLayerQueryGeothermic::EDIEnter() {
    const TQClass_LogLayerQueryGeothermic* geothermic = Geothermic();
    if (!geothermic) return;
    // The dialog works on this copy, so cancelling leaves the stored intervals untouched.
    QString intervals = geothermic->Intervalls();
    // Only a confirmed and really changed text is written. It goes into the edit alone, whose
    // OnText handler then stores and posts it, so storing here would do the work twice.
    if (ExecuteStringDialog(intervals, GetText(2284), true, EDI->mapToGlobal(QPoint(0, 0))) &&
        intervals != geothermic->Intervalls())
        EDI->setText(TrimRight(intervals));
}

void TQFRM_LogLayerQueryGeothermic::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    // The sample intervals appear in the edit but are not stored, since OnText is ignored during
    // setup.
    InSetup(FInSetup, [&] {
        RB_Layers->setChecked(true);
        RBSpec->setChecked(true);
        EDI->setText(QStringLiteral("40,50,60,70,80,90,100,130"));
    });
}

} // namespace quarvo
