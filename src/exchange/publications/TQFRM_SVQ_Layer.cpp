/*
 * Edits the layers of a layer query and its operations on layers, and tries out layer conditions.
 * Both frames find the enclosing query when they are bound and need it for the lists of items a
 * user can refer to. SetupEdits fills the controls under a setup scope, and the change handlers
 * then write each edit into the object and report it. A layer's condition is checked on request
 * and in FrameIsValid by evaluating it against a made-up sample record.
 */
#include "exchange/publications/TQFRM_SVQ_Layer.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Execute.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"
#include "queries/ui/LayerQueryPageSupport.h"
#include "queries/ui/QueryPageSupport.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQuarvo_FormelTree.h"
#include "ui/controls/QuarvoCxTreeList.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTextCursor>
#include <QVBoxLayout>

namespace quarvo {

QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_Layer)
QUARVO_FRAME_CLASS_IMPL(TQFRM_SVQ_Operation)

namespace {

constexpr quint16 CheckCaption = 1635;
// The list's first column takes the frame's width less the id column.
constexpr int IDColumnSpace = 80;
// 30 of the 80 pixels held back go to neither column: at a width of 450 the columns take 370 and
// 50.
constexpr int IDColumnWidth = 50;

bool IsNumericKind(TQuarvoFieldType AKind) {
    return AKind == TQuarvoFieldType::quarft_Int || AKind == TQuarvoFieldType::quarft_Double;
}

// A condition that always holds; the check puts it in place of parts it does not evaluate itself.
const QString TrueValue = QStringLiteral("(1=1)");

void AddNameRow(QVBoxLayout* ALayout, TQuarvoLabel* ALabel, TQuarvoEdit* AEdit) {
    ALabel->SetCaption(GetTextColon(1087));
    AEdit->setObjectName(QStringLiteral("EDName"));
    auto* Row = new QHBoxLayout;
    Row->addWidget(ALabel);
    Row->addWidget(AEdit, 1);
    ALayout->addLayout(Row);
}

void FitFirstColumn(TQuarvoListView* AView, int AWidth) {
    // The lower bound keeps the first column visible, and its width positive, in a very narrow
    // frame.
    AView->setColumnWidth(0, std::max(20, AWidth - IDColumnSpace));
    AView->setColumnWidth(1, IDColumnWidth);
}

} // namespace

// ---- the condition check

QString TLayerConditionCheck::Message() const {
    // Errors 1 to 3 concern a single instruction and name it, with texts 4378 to 4380; 4 and 5
    // concern the whole condition. Without an error the message is empty.
    switch (Error) {
    case 1:
    case 2:
    case 3:
        return GetTextFmt(quint16(4377 + Error), {Instruction});
    case 4:
        return GetText(4381);
    case 5:
        return GetText(4382);
    default:
        return QString();
    }
}

// Tests a condition by replacing its instructions with values from a dummy record and calculating
// the result as a formula. If the sample gives 7 for the instruction $A$, "$A$ > 3" is calculated
// as "7 > 3". Whether the outcome is true or false does not matter, only that the expression can
// be built and calculated.
TLayerConditionCheck CheckLayerCondition(const TQClass_SVQ_LayerQuery& AQuery, const QString& ACondition) {
    TLayerConditionCheck Result;
    const TQClass_ObjectTypeDefinitions* Definitions = QuarvoObjectTypeDefinitions;
    if (!Definitions) return Result;
    auto Site = TQClass_QuarvoObject::Empty_Create();
    Site->RUNTIME_Initialisation(Definitions, AQuery.ObjectTypeDesc());
    Site->TABLES_CreateDummyRecordWithData();
    const QString TableDesc = Definitions->GetLayerQueryTableDescriptor(AQuery.ObjectTypeDesc());
    TQClass_Table* Table = TableDesc.isEmpty() ? nullptr : Site->TABLES_FindTable(TableDesc);
    TQClass_TableStructure* Structure = Table ? Table->TableStructure() : nullptr;
    // Without definitions, a layer table or a sample record there is nothing to test against; the
    // result goes back as it was created, with no error set.
    if (!Structure || Table->RecordCount() == 0) return Result;
    TQClass_Record* Sample = Table->GetRecord(0);

    TStringList Params;
    TQClass_SVQ_LayerQuery::AddLayerParamsToList(ACondition, Params, false);
    TLTO_CalculatedLocTypeVars Vars;
    Vars.SetLAYERInfo(1.0, 1.0, 1.0, 1.0, 0);
    TSVO_TransOpts Options{TSVO_TransOpt::to_WithOutReformat};
    QStringList Values;
    for (int i = 0; i < Params.Count(); ++i) {
        const QString Instruction = Params.Strings(i);
        Result.Instruction = Instruction;
        // A reference to a clause is checked for its number only, and its content is not
        // evaluated. -1 means that no number could be read (error 1), 0 is accepted without a
        // lookup, and another number must belong to a clause of the query (error 2).
        if (TQClass_SVQ_LayerQuery::IsClauselID(Instruction)) {
            const int ID = TQClass_SVQ_LayerQuery::GetClauselID(Instruction);
            if (ID == -1) {
                Result.Error = 1;
                return Result;
            }
            if (ID != 0 && !AQuery.FindClausel(ID)) {
                Result.Error = 2;
                return Result;
            }
            // Each instruction must add exactly one value or end the check, because the
            // replacement below pairs Params and Values by index.
            Values << TrueValue;
            continue;
        }
        int KindValue = int(TQuarvoFieldType::quarft_Text);
        const QString Value = Site->TRANSLATE_RecordData(Instruction, GlobalTranslationLanguage, CurrentUnitSystem,
                                                         Sample, Structure, &Vars, KindValue, QString(), Options);
        // An instruction that comes back unchanged was not translated, which counts as unknown.
        if (Value == Instruction) {
            Result.Error = 3;
            return Result;
        }
        const auto Kind = static_cast<TQuarvoFieldType>(KindValue);
        // A numeric field without a sample value yields a text with NULL in it, which would not do
        // as a number in the formula.
        if (IsNumericKind(Kind) && Value.toUpper().contains(QLatin1String("NULL")))
            Values << TrueValue;
        else
            Values << ValueToSQLLiteral(Value, Kind, false);
    }
    // From here on errors concern the condition as a whole, so the last instruction must not
    // remain in the result.
    Result.Instruction.clear();
    QString Expression = ACondition;
    // Replaces every occurrence, whatever its case, in the order of the list.
    for (int i = 0; i < Params.Count(); ++i) Expression.replace(Params.Strings(i), Values.at(i), Qt::CaseInsensitive);
    auto Formula = CreateRoot<TQuarvo_FormelTree>();
    Formula->SetExpression(Expression);
    // An expression that cannot be built is reported as 4 and not calculated; 5 is left for one
    // that builds but fails in the calculation.
    if (Formula->BuildError() != 0) {
        Result.Error = 4;
        return Result;
    }
    Formula->Calculate();
    if (Formula->CalcError() != 0) Result.Error = 5;
    return Result;
}

// ---- the layer classification

TQFRM_SVQ_Layer::TQFRM_SVQ_Layer(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBName(new TQuarvoLabel(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)), LBCondition(NewCaption(FramePanel, GetText(4088))),
      MECondition(new TQuarvoMemo(FramePanel)), BTCheck(new TQuarvoButton(FramePanel)),
      LVClausels(new TQuarvoListView(FramePanel)), LBField(NewCaption(FramePanel, GetText(1947))),
      TVFields(new TQuarvoCxTreeList(FramePanel)) {
    SetAlignClient(true);
    MECondition->setObjectName(QStringLiteral("MECondition"));
    BTCheck->setObjectName(QStringLiteral("BTCheck"));
    LVClausels->setObjectName(QStringLiteral("LVClausels"));
    TVFields->setObjectName(QStringLiteral("TVFields"));
    BTCheck->setText(QStringLiteral("\u2713"));
    BTCheck->setToolTip(GetText(CheckCaption));
    BTCheck->setFixedSize(32, 24);
    SetupIDListView(LVClausels, GetText(4085));
    LVClausels->ExecuteCompareID(0);
    TVFields->AddColumn(quint16(1087), 260);
    // This second column holds the descriptor that TVFieldsDblClick puts into the condition.
    TVFields->AddColumn(QStringLiteral("ID"));
    TVFields->SimpleView();

    auto* Layout = new QVBoxLayout(FramePanel);
    AddNameRow(Layout, LBName, EDName);
    Layout->addWidget(LBCondition);
    auto* ConditionRow = new QHBoxLayout;
    ConditionRow->addWidget(MECondition, 1);
    ConditionRow->addWidget(BTCheck, 0, Qt::AlignTop);
    // Of the spare height, the condition and the clause list get one share each and the field tree
    // two.
    Layout->addLayout(ConditionRow, 1);
    Layout->addWidget(LVClausels, 1);
    Layout->addWidget(LBField);
    Layout->addWidget(TVFields, 2);

    const TQueryPageGuard Guarded(FInSetup);
    connect(EDName, &QLineEdit::textChanged, this, Guarded([this] { EDNameChange(); }));
    connect(MECondition, &QPlainTextEdit::textChanged, this, Guarded([this] { MEConditionChange(); }));
    connect(BTCheck, &QPushButton::clicked, this, Guarded([this] { BTCheckClick(); }));
    connect(TVFields, &QTreeView::doubleClicked, this, Guarded([this] { TVFieldsDblClick(); }));
    resize(450, 520);
}

TQClass_SVQ_Layer* TQFRM_SVQ_Layer::Layer() const {
    return dynamic_cast<TQClass_SVQ_Layer*>(GetPropertyClassObject());
}

void TQFRM_SVQ_Layer::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Stays null when the layer is not inside a layer query; SetupEdits and CheckCondition test
    // for that.
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
}

void TQFRM_SVQ_Layer::SetupEdits() {
    const TQClass_SVQ_Layer* Shown = Layer();
    if (!Shown) return;
    // A scope object, so the early return below also ends the setup state.
    const TSetupScope Scope(FInSetup);
    EDName->setText(Shown->LayerName());
    MECondition->setPlainText(Shown->LayerDef());
    // Both lists are emptied before the query is tested, so a layer without one does not show
    // entries of the layer before it.
    LVClausels->Clear();
    TVFields->Clear();
    if (!ParentQuery) return;
    FillIDListView(LVClausels, CollectionItems(ParentQuery->Definitions() ? ParentQuery->Definitions()->Clausels()
                                                                          : nullptr));
    // The tree is only an intermediate step: the query fills it, the control builds its nodes from
    // it, and it is gone when the method returns.
    auto Tree = CreateRoot<TQClass_QuarvoTree>();
    ParentQuery->FillFieldTreeView(Tree.get());
    TVFields->BuildFromQuarvoTree(Tree.get(), {TQuarvoTreeBuildOption::gtbo_NameDescriptor});
}

void TQFRM_SVQ_Layer::EDNameChange() {
    if (TQClass_SVQ_Layer* Edited = Layer()) {
        Edited->SetLayerName(TrimmedName(EDName->text()));
        RefreshClassName();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_Layer::MEConditionChange() {
    if (TQClass_SVQ_Layer* Edited = Layer()) {
        Edited->SetLayerDef(MECondition->toPlainText().trimmed());
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_Layer::TVFieldsDblClick() {
    const TQuarvoCxTreeListNode* Node = TVFields->Selected();
    // Only a leaf with a descriptor stands for a field; groups merely open or close on a double
    // click.
    if (!Node || Node->HasChildren() || Node->Texts(1).isEmpty()) return;
    // Inserted at the cursor, replacing any selected text: a node with the descriptor AB gives
    // $AB$. The memo's textChanged signal then leads to MEConditionChange, which stores the
    // condition.
    MECondition->insertPlainText(QLatin1Char('$') + Node->Texts(1) + QLatin1Char('$'));
    MECondition->setFocus();
}

TLayerConditionCheck TQFRM_SVQ_Layer::CheckCondition() const {
    const TQClass_SVQ_Layer* Shown = Layer();
    if (!Shown || !ParentQuery) return {};
    // Checks the stored condition, not the memo's text; the two agree apart from surrounding white
    // space, as each edit is stored at once.
    return CheckLayerCondition(*ParentQuery, Shown->LayerDef());
}

void TQFRM_SVQ_Layer::BTCheckClick() {
    const TLayerConditionCheck Check = CheckCondition();
    // The button always answers, with the error found or with a confirmation, whereas FrameIsValid
    // stays silent on success.
    if (Check.Error != 0)
        MsgDlg(Check.Message(), GetText(CheckCaption), TMsgDlgType::mtWarning);
    else
        MsgDlgRes(1642, CheckCaption, TMsgDlgType::mtInformation);
}

// Runs the general class check first and tries the condition only if that passes. ShowErrorMessage
// decides only whether a message appears, not the result.
bool TQFRM_SVQ_Layer::FrameIsValid(bool ShowErrorMessage) {
    if (!CheckClassValid(ShowErrorMessage)) return false;
    const TLayerConditionCheck Check = CheckCondition();
    if (Check.Error == 0) return true;
    if (ShowErrorMessage) MsgDlg(Check.Message(), GetText(CheckCaption), TMsgDlgType::mtWarning);
    return false;
}

void TQFRM_SVQ_Layer::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    FitFirstColumn(LVClausels, Event->size().width());
}

// ---- classifications, generalisations and profile types

TQFRM_SVQ_Operation::TQFRM_SVQ_Operation(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), FramePanel(QueryPagePanel(this)), LBName(new TQuarvoLabel(FramePanel)),
      EDName(new TQuarvoEdit(FramePanel)), PNExplanation(new TQuarvoPanel(FramePanel)),
      LBExplanation(NewCaption(PNExplanation, GetText(4398))), EDIDs(new TQuarvoEdit(FramePanel)),
      LBList(NewCaption(FramePanel, GetText(4412))), LVItems(new TQuarvoListView(FramePanel)) {
    // The captions set in this constructor are those for classifications; SetupEdits replaces them
    // for generalisations and profile types.
    SetAlignClient(true);
    SetAutoClassValid(true);
    PNExplanation->setObjectName(QStringLiteral("PNExplanation"));
    PNExplanation->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    EDIDs->setObjectName(QStringLiteral("EDIDs"));
    LVItems->setObjectName(QStringLiteral("LVItems"));
    auto* Explanation = new QVBoxLayout(PNExplanation);
    Explanation->setContentsMargins(0, 0, 0, 0);
    Explanation->addWidget(LBExplanation);
    SetupIDListView(LVItems, GetText(4089));

    auto* Layout = new QVBoxLayout(FramePanel);
    AddNameRow(Layout, LBName, EDName);
    Layout->addWidget(PNExplanation);
    Layout->addWidget(EDIDs);
    Layout->addWidget(LBList);
    Layout->addWidget(LVItems, 1);

    const TQueryPageGuard Guarded(FInSetup);
    connect(EDName, &QLineEdit::textChanged, this, Guarded([this] { EDNameChange(); }));
    connect(EDIDs, &QLineEdit::textChanged, this, Guarded([this] { EDIDsChange(); }));
    resize(450, 400);
}

TQClass_SVQ_Operation* TQFRM_SVQ_Operation::Operation() const {
    return dynamic_cast<TQClass_SVQ_Operation*>(GetPropertyClassObject());
}

void TQFRM_SVQ_Operation::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    ParentQuery = AProperty ? AProperty->GetParentClass<TQClass_SVQ_LayerQuery>() : nullptr;
}

void TQFRM_SVQ_Operation::SetupEdits() {
    const TQClass_SVQ_Operation* Shown = Operation();
    if (!Shown) return;
    const TSetupScope Scope(FInSetup);
    // Without a parent query the definitions are null as well, and the item list is then requested
    // with null.
    const TQClass_SVQ_Definitions* Definitions = ParentQuery ? ParentQuery->Definitions() : nullptr;
    TSVQItems Items;
    // The operation type decides which items the entered IDs refer to: layers, packages or
    // sequences. The captions and the list header change along with them, so that the explanation
    // fits the list.
    switch (Shown->OperationType()) {
    case TSVQ_Operation::qlqo_class:
        Items = QueryLayers(ParentQuery);
        break;
    case TSVQ_Operation::qlqo_general:
        LBExplanation->SetCaption(GetText(4471));
        LBList->SetCaption(GetText(4472));
        LVItems->SetHeaderTexts({GetText(4458), QStringLiteral("ID")});
        Items = QueryPakete(ParentQuery);
        break;
    case TSVQ_Operation::qlqo_abfolge:
        LBExplanation->SetCaption(GetText(4507));
        LBList->SetCaption(GetText(4508));
        LVItems->SetHeaderTexts({GetText(4466), QStringLiteral("ID")});
        Items = CollectionItems(Definitions ? Definitions->Folgen() : nullptr);
        break;
    default:
        Items = CollectionItems(Definitions ? Definitions->Folgen() : nullptr);
        break;
    }
    EDName->setText(Shown->OperationName());
    // An operation without an ID list shows an empty box, and EDIDsChange then ignores what is
    // typed.
    EDIDs->setText(Shown->IDs() ? IDsText(*Shown->IDs()) : QString());
    FillIDListView(LVItems, Items);
    LVItems->ExecuteCompareID(0);
}

void TQFRM_SVQ_Operation::EDNameChange() {
    if (TQClass_SVQ_Operation* Edited = Operation()) {
        Edited->SetOperationName(TrimmedName(EDName->text()));
        RefreshClassName();
        PropertyChange(LayerQueryPageChangeCode);
    }
}

void TQFRM_SVQ_Operation::EDIDsChange() {
    TQClass_SVQ_Operation* Edited = Operation();
    if (!Edited || !Edited->IDs()) return;
    // The whole text is read again at each change, so the ID list follows the box even while a
    // number is only half typed.
    SetIDsFromText(*Edited->IDs(), EDIDs->text());
    PropertyChange(LayerQueryPageChangeCode);
}

void TQFRM_SVQ_Operation::resizeEvent(QResizeEvent* Event) {
    inherited::resizeEvent(Event);
    // The width has to be fixed first, since the wrapped explanation's height depends on it. At a
    // frame width of 450 the panel gets 430 pixels; the lower bound of 0 avoids a negative width
    // in a tiny frame.
    PNExplanation->setFixedWidth(std::max(0, Event->size().width() - 20));
    PNExplanation->setMinimumHeight(LBExplanation->heightForWidth(PNExplanation->width()));
    FitFirstColumn(LVItems, Event->size().width());
}

// Makes both frames known to the frame registry; it has to run before an editor looks up a frame
// for a layer or an operation.
void RegisterLayerQueryFrames() {
    RegisterPropertyFrameClass(TQFRM_SVQ_Layer::Class());
    RegisterPropertyFrameClass(TQFRM_SVQ_Operation::Class());
}

} // namespace quarvo
