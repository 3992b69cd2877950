/*
 * Runs a time-line graphic's checking series against stored measurements and turns what it reports
 * into records to write. PrepareNode lists the node's graphics, GraphicSelected loads one and
 * SerieSelected ties a series to this window's event handlers. RunCheck then recalculates the
 * graphic; the handlers fill FTodoList, keyed by data type, and the event list. WriteTodoTables
 * saves FTodoList in one transaction, after a confirmation or, when start parameters were given,
 * straight from InitAfterShow. The graphic must be calculated after the series is hooked, or the
 * handlers receive nothing.
 */
#include "exchange/import/TMethCheckImportValues.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "charts/timelines/TQClass_QDTimeLineGenerator.h"
#include "charts/timelines/TQClass_QDTimeLineRegression.h"
#include "charts/timelines/TQClass_QDTimeLineSerie.h"
#include "charts/timelines/TQClass_QDTimeLineSeries.h"
#include "charts/timelines/TQClass_RegressionMesValueEvents.h"
#include "charts/timelines/TQClass_TimeLineSourceLink.h"
#include "config/QuarvoIniFiles.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/TQClass_Graphic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "objects/measurements/TQClass_DBData_DataType.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/measurements/TQClass_MesdataDataTypeInfoLoader.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "editors/management/TreeNodeDrop.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/Q3BForm.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_MesPoint.h"
#include "shell/tree/TQOMDB_Object.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The image numbers double as the kind of an event: AddEventNode stores one in the row and
// FilterClick compares it with the filter buttons. Two kinds must therefore not share a number.
constexpr int ImageGood = 364;
constexpr int ImageAlarm = 442;
constexpr int ImageInfo = 406;
constexpr int ImageWarning = 420;
// Holds the image number as plain data beside the icon, because a QIcon cannot be asked which
// index it came from.
constexpr int IconRole = Qt::UserRole + 1;

// Without a loaded image list, or with an index past its end, the result is an empty icon, so rows
// and buttons still work without pictures.
QIcon SharedImage(int AIndex) {
    return PropertyImages && AIndex < PropertyImages->size() ? PropertyImages->at(AIndex) : QIcon();
}

QString WithColon(quint16 AText) {
    return GetText(AText) + QLatin1Char(':');
}

// These are the three types HookSelectedSerie can attach handlers to. A type added here needs a
// case there too, otherwise the series can be chosen but ends in error 8568 for want of a master
// source.
bool IsCheckingSerie(const TQClass_QDTimeLineSerie& ASerie) {
    const TQDTimeLineSerieType Type = ASerie.SerieType();
    return Type == TQDTimeLineSerieType::gdtlsRegression || Type == TQDTimeLineSerieType::gdtlsGenerator ||
           Type == TQDTimeLineSerieType::gdtlsCheckedFixedLine;
}

// The one three-letter macro prefix ("$GWL:DEPTHW$" gives "GWL") of a formula; empty for none or several.
QString DataTypeOfFormula(const QString& AFormula) {
    // Exactly three characters must stand between "$" and ":", so "$DEPTHW:" is no prefix. Being
    // static, the pattern is compiled once.
    static const QRegularExpression Prefix(QStringLiteral("\\$([A-Za-z0-9_]{3}):"));
    QStringList Found;
    for (auto It = Prefix.globalMatch(AFormula); It.hasNext();) {
        const QString Desc = It.next().captured(1).toUpper();
        // Upper case makes spellings equal before they are counted: "$gwl:A$+$GWL:B$" leaves the
        // single entry "GWL".
        if (!Found.contains(Desc)) Found << Desc;
    }
    // Two different prefixes, as in "$GWL:A$-$TMP:B$", give an empty result rather than an
    // arbitrary pick of the first.
    return Found.size() == 1 ? Found.first() : QString();
}

// The part of the formula after ":" and before "$".
QString ParamOfFormula(const QString& AFormula) {
    // The first colon decides, so a formula with several macros yields the parameter of its first
    // one.
    const int Colon = AFormula.indexOf(QLatin1Char(':'));
    if (Colon < 0) return QString();
    const int Dollar = AFormula.indexOf(QLatin1Char('$'), Colon + 1);
    // In "$GWL:DEPTHW$" the colon is at 4 and the closing "$" at 11, so 11 - 4 - 1 = 6 characters
    // from position 5 give "DEPTHW". Without a closing "$" the length -1 takes the rest of the
    // text.
    return AFormula.mid(Colon + 1, Dollar < 0 ? -1 : Dollar - Colon - 1);
}

// The named values are those of the record (names that are no field are ignored), compared without case.
bool RecordHasValues(const TQClass_Table& ATable, const TQClass_Record& ARecord, const TStringList& AValues) {
    for (int i = 0; i < AValues.Count(); ++i) {
        const int Field = ATable.FindFieldIndex(AValues.Names(i));
        if (Field >= 0 && !SameText(ARecord.GetValue(Field), AValues.ValueFromIndex(i))) return false;
    }
    // An empty list, or one that names no field of the table, also ends here as a match.
    // ValueCheckEvent then decides by the record id alone.
    return true;
}

// Finds a field by a marking of its definition instead of its name; AMarking is the member
// function to ask. The first marked field wins, and -1 stands for no such field or no definitions,
// so callers must test the index before using it.
int FieldMarked(const TQClass_Table& ATable, bool (TQClass_FieldDef::*AMarking)() const) {
    const TQClass_FieldDefs* Defs = ATable.TableStructure()->GetFieldDefs();
    for (int i = 0; Defs && i < Defs->Count(); ++i)
        if (const TQClass_FieldDef* Def = Defs->FieldDef(i); Def && (Def->*AMarking)()) return i;
    return -1;
}

// AOptions settles what AID means: ValueCheckEvent passes a sample id together with
// mlopt_LoadSMPIds, and an INVID with no options. The caller owns the result, and references to
// its table or records are valid only as long as it is kept.
std::unique_ptr<TQClass_DBData_DataType> LoadRecords(TQClass_Database& ADatabase,
                                                     const TQClass_MeasurementDataType& AType, const QString& AID,
                                                     TMESLoadOptions AOptions) {
    auto Loaded = CreateRoot<TQClass_DBData_DataType>();
    Loaded->InitializeDataType(AType, true);
    TStringList IDs;
    IDs.Add(AID);
    Loaded->LoadDataType(ADatabase, AType, IDs, AOptions);
    return Loaded;
}

} // namespace

// Builds both pages and the buttons first and sets the step last, because SetDialogStep and
// SetControlStatus use the page stack and the buttons.
TMethCheckImportValues::TMethCheckImportValues(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethCheckImportValues"));
    setWindowTitle(GetText(8566));
    TracingCaption->setText(GetText(8566));
    SetMethodPicture(140);
    AddLabel(QStringLiteral("LBHelp"), GetText(8569));

    // The position of a page in the stack is its step number, so the order of the two addWidget
    // calls below must agree with SetDialogStep(0) and SetDialogStep(1).
    Steps = new QStackedWidget(this);
    Body->addWidget(Steps, 1);

    // step 0: graphic and series
    auto* Choice = new QWidget(Steps);
    auto* ChoiceLayout = new QGridLayout(Choice);
    LB_AvailableGraphics = new QLabel(WithColon(4359), Choice);
    ListBox_Graphics = new QListWidget(Choice);
    ListBox_Graphics->setObjectName(QStringLiteral("ListBox_Graphics"));
    LB_EventProducerSerie = new QLabel(WithColon(10166), Choice);
    ListBox_Series = new QListWidget(Choice);
    ListBox_Series->setObjectName(QStringLiteral("ListBox_Series"));
    ChoiceLayout->addWidget(LB_AvailableGraphics, 0, 0);
    ChoiceLayout->addWidget(ListBox_Graphics, 1, 0);
    ChoiceLayout->addWidget(LB_EventProducerSerie, 0, 1);
    ChoiceLayout->addWidget(ListBox_Series, 1, 1);
    LB_Details = new QLabel(WithColon(5757), Choice);
    ChoiceLayout->addWidget(LB_Details, 2, 0, 1, 2);
    LB_Mess = new QLabel(GetText(8575), Choice);
    ChoiceLayout->addWidget(LB_Mess, 3, 0, 1, 2);
    // Makes one empty detail label across both columns; SerieSelected fills and clears these
    // labels. Capturing by reference is fine here since the helper is called within the
    // constructor alone.
    const auto Detail = [&](const QString& AName, int ARow) {
        auto* Label = new QLabel(Choice);
        Label->setObjectName(AName);
        ChoiceLayout->addWidget(Label, ARow, 0, 1, 2);
        return Label;
    };
    LB_PrjID = Detail(QStringLiteral("LB_PrjID"), 4);
    LB_MesName = Detail(QStringLiteral("LB_WirkName"), 5);
    LB_MesObj = Detail(QStringLiteral("LB_WirkObj"), 6);
    LB_MesParamName = Detail(QStringLiteral("LB_WirkParamName"), 7);
    LB_Wirk = new QLabel(GetText(8540), Choice);
    ChoiceLayout->addWidget(LB_Wirk, 8, 0, 1, 2);
    LV_Wirk = new QTreeWidget(Choice);
    LV_Wirk->setObjectName(QStringLiteral("LV_Wirk"));
    LV_Wirk->setRootIsDecorated(false);
    LV_Wirk->setHeaderLabels({GetText(2051), GetText(2226), GetText(3050)});
    ChoiceLayout->addWidget(LV_Wirk, 9, 0, 1, 2);
    Steps->addWidget(Choice);

    // step 1: the events with their filter buttons
    auto* Events = new QWidget(Steps);
    auto* EventsLayout = new QVBoxLayout(Events);
    auto* Filters = new QHBoxLayout;
    const auto Filter = [&](const QString& AName, int AImage, quint16 AHint) {
        auto* Button = new QToolButton(Events);
        Button->setObjectName(AName);
        Button->setCheckable(true);
        // All four buttons start pressed, so the first check shows events of every kind.
        Button->setChecked(true);
        Button->setIcon(SharedImage(AImage));
        Button->setToolTip(GetText(AHint));
        // The click handler outlives this constructor and so captures nothing but the window, not
        // the locals the surrounding lambda refers to.
        connect(Button, &QToolButton::clicked, this, [this] { FilterClick(); });
        Filters->addWidget(Button);
        return Button;
    };
    ToolBtn_Good = Filter(QStringLiteral("ToolBtn_Good"), ImageGood, 8599);
    ToolBtn_RedFlags = Filter(QStringLiteral("ToolBtn_RedFlags"), ImageAlarm, 8595);
    ToolBtn_Info = Filter(QStringLiteral("ToolBtn_Info"), ImageInfo, 8596);
    ToolBtn_Warning = Filter(QStringLiteral("ToolBtn_Warning"), ImageWarning, 4335);
    Filters->addStretch(1);
    EventsLayout->addLayout(Filters);
    FEventList = new QTreeWidget(Events);
    FEventList->setObjectName(QStringLiteral("EventList"));
    FEventList->setRootIsDecorated(false);
    FEventList->setHeaderLabels({GetText(7829), QStringLiteral("SMPID"), GetText(8590)});
    FEventList->setColumnWidth(0, 50);
    FEventList->setColumnWidth(1, 70);
    FEventList->setColumnWidth(2, 300);
    EventsLayout->addWidget(FEventList, 1);
    LB_TodoCount = new QLabel(Events);
    LB_TodoCount->setObjectName(QStringLiteral("LB_TodoCount"));
    EventsLayout->addWidget(LB_TodoCount);
    Steps->addWidget(Events);

    Btn_Prev = AddButton(QStringLiteral("Btn_Prev"), 7959);
    Btn_Next = AddButton(QStringLiteral("Btn_Next"), 7958);
    Btn_Cancel = AddButton(QStringLiteral("Btn_Cancel"), 1652);
    // Enter goes to Cancel as long as no other button takes over as default, so it does not start
    // a check or a write.
    Btn_Cancel->setDefault(true);
    // Handlers that may throw are run through GuardedCall, since Qt does not support exceptions
    // that leave a slot. The same goes for the list selections below.
    connect(Btn_Prev, &QPushButton::clicked, this, [this] { GuardedCall([this] { BtnPrevClick(); }); });
    connect(Btn_Next, &QPushButton::clicked, this, [this] { GuardedCall([this] { BtnNextClick(); }); });
    connect(Btn_Cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ListBox_Graphics, &QListWidget::currentRowChanged, this,
            [this] { GuardedCall([this] { GraphicSelected(); }); });
    connect(ListBox_Series, &QListWidget::currentRowChanged, this,
            [this] { GuardedCall([this] { SerieSelected(); }); });
    SetDialogStep(0);
    SetControlStatus();
}

// The graphic's handlers point back to this window, so the prepared graphic is released while the
// window's members still exist.
TMethCheckImportValues::~TMethCheckImportValues() {
    ClearGraphic();
}

// Forgets the graphic and what was derived from it. FGraphic and FGDTimeLineSeries point into the
// prepared data of FLastADCObj, so they are set to null before that data is released. Calling it
// again, or with nothing loaded, does no harm.
void TMethCheckImportValues::ClearGraphic() {
    FGraphic = nullptr;
    FGDTimeLineSeries = nullptr;
    FLinkedObjOK = false;
    if (FLastADCObj) FLastADCObj->ReleasePreparedData();
    FLastADCObj = nullptr;
}

// Next depends on FLinkedObjOK in both steps: in step 0 it starts the check, in step 1 it writes
// the records. Previous is enabled in step 1 alone.
void TMethCheckImportValues::SetControlStatus() {
    if (!Btn_Next) return;
    Btn_Prev->setEnabled(FActiveDialogStep == 1);
    Btn_Next->setEnabled(FLinkedObjOK);
}

void TMethCheckImportValues::SetDialogStep(int AStep) {
    FActiveDialogStep = AStep;
    Steps->setCurrentIndex(AStep);
    SetControlStatus();
}

// Accepts object and measuring point nodes that have a database, and refuses others before any
// state is changed. For an accepted node the state of the previous one is dropped and the graphics
// list is filled anew.
bool TMethCheckImportValues::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    if (!dynamic_cast<TQOMDB_Object*>(Node) && !dynamic_cast<TQOMDB_MesPoint*>(Node)) return false;
    FDatabase = Node->GetDatabase();
    if (!FDatabase) return false;
    FKnoten = Node;
    // Must come before FADCObjects is replaced: FLastADCObj points to an item of the old
    // collection and still has prepared data to release.
    ClearGraphic();
    // Row numbers of the old list mean nothing in the new one; without this reset GraphicSelected
    // would ignore a choice of the same row number.
    FListBox_LastItmIdx = -1;
    FADCObjects = CreateRoot<TQClass_DocumentsOfObject>();
    FADCObjects->PRJID = Node->PRJ_ID();
    FADCObjects->INVID = Node->INV_ID();
    FDatabase->DOCUMENTS_ReadItemsOfObject(*FADCObjects);
    // the node's measuring points of every investigation type
    FAllInvIDs.Clear();
    auto NodeInfo = CreateRoot<TQClass_DataEditNodeInfo>();
    Node->DataEdit_GetNodeInfo(*NodeInfo, TNodeInvTypeCollection::ColNodeInvTypeAll);
    const TQClass_MESEditInvTypes& Types = *NodeInfo->NodeInvTypes();
    for (int i = 0; i < Types.Count(); ++i) {
        TStringList IDs;
        TStringList Names;
        Node->MESEdit_GetInvIDList(*Types.Entry(i), IDs, Names);
        for (int k = 0; k < IDs.Count(); ++k) FAllInvIDs.Add(IDs.Strings(k));
    }
    // the time-line graphics: documents of the exact type "QGF"
    const QSignalBlocker Block(ListBox_Graphics);
    ListBox_Graphics->clear();
    const TQClass_DocumentItems* Items = FADCObjects->GetDocumentItems();
    for (int i = 0; Items && i < Items->Count(); ++i)
        if (const TQClass_DocumentItem* Item = Items->Item(i); Item && Item->ADC_TYPE() == QLatin1String("QGF")) {
            auto* Row = new QListWidgetItem(Item->ADC_NAME(), ListBox_Graphics);
            // The document id travels with the row, so GraphicSelected finds the document by id
            // and two graphics of the same name stay apart.
            Row->setData(Qt::UserRole, Item->ADC_ID());
        }
    // If this sets off SerieSelected, it finds no series, because ClearGraphic has already run,
    // and just empties the details.
    ListBox_Series->clear();
    SetControlStatus();
    return true;
}

// Loads the chosen graphic and lists its checking series. It can be reached twice for one choice,
// by the list's signal and directly from InitAfterShow; the remembered row turns the second call
// into a no-op.
void TMethCheckImportValues::GraphicSelected() {
    const int Row = ListBox_Graphics->currentRow();
    if (Row == FListBox_LastItmIdx) return;
    FListBox_LastItmIdx = Row;
    ClearGraphic();
    {
        const QSignalBlocker Block(ListBox_Series);
        ListBox_Series->clear();
    }
    LV_Wirk->clear();
    SetControlStatus();
    if (Row < 0 || !FADCObjects) return;
    TQClass_DocumentItem* Item = FADCObjects->FindADCObjectByID(ListBox_Graphics->item(Row)->data(Qt::UserRole).toInt());
    if (!Item) return;
    // Remembered before the document is prepared, so ClearGraphic can release it even when the
    // preparation raises.
    FLastADCObj = Item;
    // The first calculation is left out of the preparation because it is called explicitly below,
    // once the graphic is known.
    FDatabase->DOCUMENTS_ADCPrepare(*Item, {TADC_PrepareOption::AdcPo_RaiseException,
                                            TADC_PrepareOption::AdcPo_WithOutGraphicFirstCalc});
    // A document whose prepared data is no graphic gives null here; the series list then stays
    // empty and Next stays disabled.
    FGraphic = dynamic_cast<TQClass_Graphic*>(Item->PreparedData());
    // the first calculation connects the frames to their objects, which the series' sources are looked up in
    if (FGraphic) FGraphic->CALC_Initialization();
    FGDTimeLineSeries = FGraphic ? FGraphic->FindClass<TQClass_QDTimeLineSeries>() : nullptr;
    const QSignalBlocker Block(ListBox_Series);
    for (int i = 0; FGDTimeLineSeries && i < FGDTimeLineSeries->SerieCount(); ++i)
        if (const TQClass_QDTimeLineSerie* Serie = FGDTimeLineSeries->Serie(i); Serie && IsCheckingSerie(*Serie)) {
            auto* Entry = new QListWidgetItem(Serie->GetUserClassName(), ListBox_Series);
            // The index among all series is stored, not the row. If series 0 is no checking series
            // and series 1 is a regression, row 0 carries 1, which SelectedSerie passes to
            // Serie().
            Entry->setData(Qt::UserRole, i);
        }
}

TQClass_QDTimeLineSerie* TMethCheckImportValues::SelectedSerie() const {
    const QListWidgetItem* Entry = ListBox_Series->currentItem();
    return Entry && FGDTimeLineSeries ? FGDTimeLineSeries->Serie(Entry->data(Qt::UserRole).toInt()) : nullptr;
}

// Connects the selected series to this window and returns its master source, the one whose values
// are checked; AOtherSources receives the influencing sources. Null means that nothing is selected
// or that the series has no master source, which the caller must tell apart.
TQClass_TimeLineSourceLink*
TMethCheckImportValues::HookSelectedSerie(std::vector<TQClass_TimeLineSourceLink*>& AOtherSources) {
    AOtherSources.clear();
    // Handlers are removed from all series first. Otherwise a series chosen earlier would go on
    // reporting, and its events would mix with those of the new choice in the next calculation.
    for (int i = 0; FGDTimeLineSeries && i < FGDTimeLineSeries->SerieCount(); ++i) {
        TQClass_QDTimeLineSerie* Serie = FGDTimeLineSeries->Serie(i);
        if (!Serie) continue;
        if (TQClass_QDTimeLineRegression* Regression = Serie->Regression()) {
            Regression->FConfidenceCheckEvent = nullptr;
            Regression->FMissingInfluencingParamEvent = nullptr;
            Regression->FMergedInfluencingParamValuesEvent = nullptr;
        }
        if (TQClass_QDTimeLineGenerator* Generator = Serie->Generator()) Generator->OnToleranceCheckEvent = nullptr;
        if (TQClass_QDTimeLineCheckedFixedLine* Checked = Serie->CheckedFixedLine()) Checked->OnValueCheckEvent = nullptr;
    }
    TQClass_QDTimeLineSerie* Serie = SelectedSerie();
    if (!Serie) return nullptr;
    // One handler serves all three series types, so their value checks take the same path through
    // ValueCheckEvent.
    const auto OnValue = [this](TValueCheckType AType, int ASMPID, const QString& ADesc, const TStringList& AValues) {
        ValueCheckEvent(AType, ASMPID, ADesc, AValues);
    };
    const auto AddSources = [&](const TQClass_TimeLineSourceLinks* ALinks) {
        for (int i = 0; ALinks && i < ALinks->Count(); ++i)
            if (TQClass_TimeLineSourceLink* Link = ALinks->Link(i)) AOtherSources.push_back(Link);
    };
    switch (Serie->SerieType()) {
    case TQDTimeLineSerieType::gdtlsRegression:
        if (TQClass_QDTimeLineRegression* Regression = Serie->Regression()) {
            Regression->FConfidenceCheckEvent = OnValue;
            Regression->FMissingInfluencingParamEvent = [this](int ASMPID, const QString& AName) {
                MissingInfluencingParamEvent(ASMPID, AName);
            };
            Regression->FMergedInfluencingParamValuesEvent = [this](int ASMPID, const QString& AParam,
                                                                    double AValue, int ACount) {
                MergedInfluencingParamValuesEvent(ASMPID, AParam, AValue, ACount);
            };
            AddSources(Regression->RegressionSources());
            return Regression->RegressionMasterSource();
        }
        break;
    case TQDTimeLineSerieType::gdtlsGenerator:
        if (TQClass_QDTimeLineGenerator* Generator = Serie->Generator()) {
            Generator->OnToleranceCheckEvent = OnValue;
            AddSources(Generator->GeneratorSources());
            return Generator->GeneratorMasterSource();
        }
        break;
    case TQDTimeLineSerieType::gdtlsCheckedFixedLine:
        if (TQClass_QDTimeLineCheckedFixedLine* Checked = Serie->CheckedFixedLine()) {
            Checked->OnValueCheckEvent = OnValue;
            // A checked fixed line has this one source, so AOtherSources stays empty.
            return Checked->TimeLineSourceLink();
        }
        break;
    default:
        break;
    }
    return nullptr;
}

// Hooks the chosen series and decides whether it may be checked for this node. It also runs at the
// start of each RunCheck, so it must build its results from scratch: FLinkedObjOK starts as false
// and becomes true in one place only.
void TMethCheckImportValues::SerieSelected() {
    FLinkedObjOK = false;
    FEventDataTypeDesc.clear();
    FEventParam.clear();
    LV_Wirk->clear();
    for (QLabel* Label : {LB_PrjID, LB_MesName, LB_MesObj, LB_MesParamName}) Label->clear();
    std::vector<TQClass_TimeLineSourceLink*> Others;
    const bool Chosen = SelectedSerie() != nullptr;
    // Called before the test for a selection, so that an emptied selection also removes the old
    // handlers.
    TQClass_TimeLineSourceLink* Master = HookSelectedSerie(Others);
    SetControlStatus();
    if (!Chosen) return;
    if (!Master) {
        // The code is set before the throw, for the program that gave the start parameters; the
        // error itself is raised with or without them.
        if (FCOMParams) AutomationErrorCode = 5;
        throw EQuarvoError::CreateRes(8568);
    }
    if (Master->CollectSourceObjectInfo()) {
        const TSourceObjectInfo& Info = *Master->SourceObjectInfo();
        // The formula of the master source names what is checked: "$GWL:DEPTHW$" gives the data
        // type "GWL" and the parameter "DEPTHW". ValueCheckEvent loads the checked records by this
        // type and writes both texts into new event records.
        FEventDataTypeDesc = DataTypeOfFormula(Info.UsedParam);
        FEventParam = ParamOfFormula(Info.UsedParam);
        // The master source must be a measuring point of the current node. A graphic may well show
        // points of other objects, and their values are not to be checked or changed from here.
        FLinkedObjOK = FAllInvIDs.IndexOf(Info.INVID) >= 0;
        LB_PrjID->setText(WithColon(2126) + QLatin1Char(' ') + Info.PRJID);
        LB_MesName->setText(WithColon(2051) + QLatin1Char(' ') + Master->GetUserClassName());
        LB_MesObj->setText(WithColon(2226) + QLatin1Char(' ') + Info.ObjName);
        LB_MesParamName->setText(WithColon(3050) + QLatin1Char(' ') + Info.UsedParam);
        if (!FLinkedObjOK) {
            // With start parameters the error is raised instead of shown, so the run ends here and
            // does not wait for an answer to a message.
            if (FCOMParams) RaiseAutomation(5, GetText(8597));
            MsgDlg(GetText(8597), GetText(3189), TMsgDlgType::mtError);
        }
    } else if (const TSourceObjectInfo* Info = Master->SourceObjectInfo(); Info && !Info->ProblemText.isEmpty()) {
        MsgDlg(Info->ProblemText, GetText(3189), TMsgDlgType::mtError);
    }
    for (TQClass_TimeLineSourceLink* Link : Others) {
        // A source that cannot be resolved is listed with a substitute text and does not prevent
        // the check; that depends on the master source alone.
        const bool Known = Link->CollectSourceObjectInfo();
        const TSourceObjectInfo* Info = Link->SourceObjectInfo();
        new QTreeWidgetItem(LV_Wirk, {Link->GetUserClassName(), Known ? Info->ObjName : GetText(2893),
                                      Known ? Info->UsedParam : GetText(2893)});
    }
    SetControlStatus();
}

// Performs the check by recalculating the graphic with the handlers attached. The order matters:
// old results are cleared, the series is hooked again, then the calculation runs, and the count is
// taken after it. Without a graphic it returns and leaves everything unchanged.
void TMethCheckImportValues::RunCheck() {
    if (!FGraphic) return;
    // Set before the calculation below, so that it already applies to it.
    FGraphic->GraphicExtConfig()->GraphicExtParameters()->SetValue(QStringLiteral("RegressionEvents"),
                                                                   QStringLiteral("1"));
    FTodoList.clear();
    FEventList->clear();
    // If SerieSelected raises, Next stays disabled; otherwise SetControlStatus sets it again from
    // FLinkedObjOK.
    Btn_Next->setEnabled(false);
    SerieSelected();
    if (!FLinkedObjOK) return;
    // The handlers fire during this call and fill FTodoList and FEventList. The calculation in
    // GraphicSelected took place before any series was hooked and so reported nothing here.
    FGraphic->CALC_Initialization();
    LB_TodoCount->setText(WithColon(10198) + QLatin1Char(' ') + QString::number(TodoRecordCount()));
    SetDialogStep(1);
    // New rows are added visible, so filter buttons released in an earlier check have to be
    // applied to them.
    FilterClick();
}

// Next has two meanings: in step 0 it runs the check, in step 1 it writes after a confirmation
// whose default answer is No. If writing raises, neither the success message nor accept() is
// reached and the window stays open.
void TMethCheckImportValues::BtnNextClick() {
    if (FActiveDialogStep == 0) {
        RunCheck();
        return;
    }
    if (MsgDlgButtonsRes(8534, 1732, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) != mrYes)
        return;
    WriteTodoTables();
    MsgDlgRes(1043, 3189, TMsgDlgType::mtInformation);
    accept();
}

void TMethCheckImportValues::BtnPrevClick() {
    // FTodoList keeps its records here; the next RunCheck empties it before it collects new ones.
    SetDialogStep(0);
}

int TMethCheckImportValues::TodoRecordCount() const {
    int Count = 0;
    for (const auto& [Desc, Table] : FTodoList) Count += Table->RecordCount();
    return Count;
}

// Writes the collected records as a unit: on an error, a transaction started here is rolled back
// and the error passed on.
void TMethCheckImportValues::WriteTodoTables() {
    TQClass_MeasurementDescription* Description = FDatabase->MeasurementDescription();
    // the tables are checked (and created) before the transaction: some servers commit DDL at once
    for (const auto& [Desc, Table] : FTodoList)
        if (const TQClass_MeasurementDataType* Type = Description->DATATYPE_ROOT_FindDataType(Desc))
            FDatabase->MEASUREMENTS_CheckDataTypeStructures(*Type);
    TQDOBASDatabase& Connection = FDatabase->Connection();
    // When a transaction is already running, the records join it, and committing or rolling back
    // is left to the code that began it.
    const bool Own = !Connection.QDO_InTransaction();
    if (Own) {
        Connection.QDO_FreeIDWriteReady();
        Connection.QDO_BeginTransaction();
    }
    try {
        auto Writer = CreateRoot<TQClass_DBData_Measurements>();
        for (const auto& [Desc, Table] : FTodoList) {
            const TQClass_MeasurementDataType* Type = Description->DATATYPE_ROOT_FindDataType(Desc);
            // A type the database does not know is passed over, as in the structure check above.
            if (!Type) continue;
            // The checked type holds changed copies of stored records, any other type holds new
            // ones. With "GWL" checked, the table "GWL" is updated under its existing sample ids,
            // while a table "ALM" is inserted with new ids.
            const bool Insert = !SameText(Desc, FEventDataTypeDesc);
            for (int r = 0; r < Table->RecordCount(); ++r)
                Writer->MesRecordAction(*FDatabase, *Type, *Table->GetRecord(r),
                                        Insert ? TExeCmdAction::tecmd_insert : TExeCmdAction::tecmd_update,
                                        Insert ? TMESSaveOptions{TMESSaveOption::msop_NewSMPID}
                                               : TMESSaveOptions{TMESSaveOption::msop_KeepSMPID,
                                                                 TMESSaveOption::msop_WithOutMESREGUpdate});
        }
        if (Own) Connection.QDO_CommitTransaction();
    } catch (...) {
        // Asked again because the failure may already have ended the transaction, for instance
        // during the commit.
        if (Own && Connection.QDO_InTransaction()) {
            try {
                Connection.QDO_RollbackTransaction();
            } catch (...) {
                // the error on its way is the one to report
            }
        }
        throw;
    }
}

// Turns one checked value into a to-do record and an event row. If the series writes to the
// checked type itself, the checked record is to be updated; otherwise a new record of the target
// type is prepared, unless an equal one is already stored. Nothing is written to the database
// here.
void TMethCheckImportValues::ValueCheckEvent(TValueCheckType AViolationType, int ASMPID, const QString& ADatTypDesc,
                                             const TStringList& AValueList) {
    const TQClass_MeasurementDescription* Description = FDatabase->MeasurementDescription();
    const TQClass_MeasurementDataType* Target = Description->DATATYPE_ROOT_FindDataType(ADatTypDesc);
    // For an unknown target type the event is dropped whole, without a record or a row in the
    // list.
    if (!Target) return;
    const TQClass_MeasurementDataType* Checked = Description->DATATYPE_ROOT_FindDataType(FEventDataTypeDesc);
    // without a checked data type the checked record cannot be loaded
    if (!Checked) throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 575A/161012"));
    const std::unique_ptr<TQClass_DBData_DataType> Loaded =
        LoadRecords(*FDatabase, *Checked, QString::number(ASMPID), {TMESLoadOption::mlopt_LoadSMPIds});
    const TQClass_Table& CheckedTable = *Loaded->LoadedDataTypeTable();
    // A sample id must lead to exactly one record, since the code below reads its INVID, its date
    // and its values.
    if (CheckedTable.RecordCount() != 1)
        throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 575A/161012"));
    const TQClass_Record& CheckedRecord = *CheckedTable.GetRecord(0);
    // FTodoList is keyed in upper case, so "alm" and "ALM" share one table.
    const QString Key = ADatTypDesc.toUpper();
    const auto TodoTable = [&](const TQClass_Table& AStructure) -> TQClass_Table& {
        // The index operator creates an empty slot for a new type. The table is then made once,
        // with the structure of the first table passed in, and later events append to it.
        std::unique_ptr<TQClass_Table>& Table = FTodoList[Key];
        if (!Table) {
            Table = CreateRoot<TQClass_Table>();
            Table->TableStructure()->AssignClass(AStructure.TableStructure());
        }
        return *Table;
    };
    if (SameText(ADatTypDesc, FEventDataTypeDesc)) {
        TQClass_Table& Todo = TodoTable(CheckedTable);
        TQClass_Record& Record = *Todo.AppendRecord();
        // The stored values are copied first and the reported ones laid over them, so fields the
        // event does not name keep their content in the update.
        Record.AssignValues(&CheckedRecord);
        for (int i = 0; i < AValueList.Count(); ++i)
            if (const int Field = Todo.FindFieldIndex(AValueList.Names(i)); Field >= 0)
                Record.SetValue(Field, AValueList.ValueFromIndex(i));
        Record.SetRecordState(TRecordState::trst_update);
    } else if (const int InvField = CheckedTable.FindFieldIndex(QStringLiteral("INVID")); InvField >= 0) {
        const QString InvID = CheckedRecord.GetValue(InvField);
        // Loads what the measuring point already has of the target type, to compare the event with
        // it.
        const std::unique_ptr<TQClass_DBData_DataType> Present = LoadRecords(*FDatabase, *Target, InvID, {});
        const TQClass_Table& Existing = *Present->LoadedDataTypeTable();
        // Taken from the stored table but also used for the to-do table further down, which has
        // the same structure and therefore the same field positions.
        const int RecordIDField = FieldMarked(Existing, &TQClass_FieldDef::IsEventField_RecordID);
        bool Repeated = false;
        for (int r = 0; !Repeated && r < Existing.RecordCount(); ++r) {
            const TQClass_Record& Old = *Existing.GetRecord(r);
            // A stored record counts as the same event when it refers to this sample id and
            // carries the same values, so checking the series again after writing adds no second
            // copy. Without a record id field nothing can be recognised, and each event gives a
            // new record.
            Repeated = RecordIDField >= 0 && Old.GetValue(RecordIDField) == QString::number(ASMPID) &&
                       RecordHasValues(Existing, Old, AValueList);
        }
        if (!Repeated) {
            TQClass_Table& Todo = TodoTable(Existing);
            TQClass_Record& Record = *Todo.AppendRecord();
            const auto Set = [&](int AField, const QString& AValue) {
                if (AField >= 0) Record.SetValue(AField, AValue);
            };
            Set(Todo.FindFieldIndex(QStringLiteral("INVID")), InvID);
            // The type is read from the seventh to ninth characters of the INVID: "ABC123GWL0001"
            // gives "GWL".
            Set(Todo.FindFieldIndex(QStringLiteral("INVTYPE")), InvID.mid(6, 3));
            if (const int Date = Todo.FindFieldIndex(QStringLiteral("SMPDATE")); Date >= 0)
                Record.SetValueTimeStamp(Date, Now());
            // The reported values come after the defaults, so they may replace them, but before
            // the event fields, which must end up naming the checked type, parameter and sample
            // whatever the list contains.
            for (int i = 0; i < AValueList.Count(); ++i)
                Set(Todo.FindFieldIndex(AValueList.Names(i)), AValueList.ValueFromIndex(i));
            Set(FieldMarked(Todo, &TQClass_FieldDef::IsEventField_DatTypDesc), FEventDataTypeDesc);
            Set(FieldMarked(Todo, &TQClass_FieldDef::IsEventField_Param), FEventParam);
            Set(RecordIDField, QString::number(ASMPID));
            const int AlarmDate = Todo.FindFieldIndex(QStringLiteral("ALARMDATE"));
            const int CheckedDate = CheckedTable.FindFieldIndex(QStringLiteral("SMPDATE"));
            // SMPDATE above holds the time of the check, while ALARMDATE takes the date of the
            // measurement that caused the event.
            if (AlarmDate >= 0 && CheckedDate >= 0)
                Record.SetValueTimeStamp(AlarmDate, CheckedRecord.GetValueTimeStamp(CheckedDate));
            Record.SetRecordState(TRecordState::trst_new);
        }
    }
    // The row appears even if the event was already stored or no record could be prepared, so the
    // list may show more events than the to-do count.
    AddEventNode(AViolationType == TValueCheckType::cvt_GoodVal ? ImageGood : ImageAlarm, ASMPID,
                 Format(GetText(10194), {AValueList.CommaText()}));
}

// This and the merge event below are for information: they add a row to the list but no record to
// FTodoList.
void TMethCheckImportValues::MissingInfluencingParamEvent(int ASMPID, const QString& AMissingParamName) {
    AddEventNode(ImageWarning, ASMPID, Format(GetText(8592), {AMissingParamName}));
}

void TMethCheckImportValues::MergedInfluencingParamValuesEvent(int ASMPID, const QString& ASourceParam,
                                                               double AMergedValue, int AMergedCount) {
    AddEventNode(ImageInfo, ASMPID,
                 Format(GetText(8560), {FloatToStr(AMergedValue), QString::number(AMergedCount), ASourceParam}));
}

void TMethCheckImportValues::AddEventNode(int AImage, int ASMPID, const QString& ADescription) {
    // The count is read before the new item joins the list, so the first row gets 1. Numbers
    // belong to the whole list and show gaps when a filter hides rows.
    auto* Node = new QTreeWidgetItem(FEventList, {QString::number(FEventList->topLevelItemCount() + 1),
                                                  QString::number(ASMPID), ADescription});
    Node->setIcon(0, SharedImage(AImage));
    Node->setData(0, IconRole, AImage);
}

// Hides or shows rows by the kind stored in them. It has no effect on FTodoList: records of hidden
// events are written all the same.
void TMethCheckImportValues::FilterClick() {
    for (int i = 0; i < FEventList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* Node = FEventList->topLevelItem(i);
        const int Image = Node->data(0, IconRole).toInt();
        const bool Shown = (Image == ImageGood && ToolBtn_Good->isChecked()) ||
                           (Image == ImageAlarm && ToolBtn_RedFlags->isChecked()) ||
                           (Image == ImageInfo && ToolBtn_Info->isChecked()) ||
                           (Image == ImageWarning && ToolBtn_Warning->isChecked());
        Node->setHidden(!Shown);
    }
}

// Fills the event page with sample rows, without a database, a graphic or to-do records.
void TMethCheckImportValues::SetHelpCtrlClassMode() {
    FEventList->clear();
    const QString Values[3] = {QStringLiteral("ok"), QStringLiteral("alarm"), QStringLiteral("battery voltage low")};
    for (int i = 0; i < 7; ++i) {
        // Rows 0 to 4 are good and show "ok"; for rows 5 and 6 the index i - 4 gives 1 and 2, so
        // "alarm" and "battery voltage low". The upper bound of the random id is exclusive, hence
        // 1 to 10000.
        const bool Good = i < 5;
        AddEventNode(Good ? ImageGood : ImageAlarm, int(QRandomGenerator::global()->bounded(1, 10001)),
                     Format(GetText(8564), {QStringLiteral("MESSTATE"), Values[Good ? 0 : i - 4]}));
    }
    SetDialogStep(1);
}

// Takes start parameters as the text of an ini file. From then on FCOMParams being set marks a run
// without a user: SerieSelected raises certain errors instead of showing them, and InitAfterShow
// does the work. Other parameter types and a second call are ignored.
void TMethCheckImportValues::AssignStartParams(TQ_Quarvo* Params) {
    const auto* Text = dynamic_cast<const TQClass_String*>(Params);
    if (!Text || FCOMParams) return;
    FCOMParams = std::make_unique<TExtMemIniFile>();
    FCOMParams->SetStringsFromString(Text->StringValue());
}

// Sets the code before throwing, since nothing after the throw is executed. The callers use 4 for
// a graphic or series that is not found and 5 for a series that does not fit the node.
void TMethCheckImportValues::RaiseAutomation(int ACode, const QString& AMessage) {
    AutomationErrorCode = ACode;
    throw EQuarvoError::CreateStr(AMessage);
}

// Carries out the whole run when start parameters exist: it selects graphic and series by name,
// checks, writes without asking and requests the window's closing. Any error leaves before the
// result is set to accepted.
void TMethCheckImportValues::InitAfterShow() {
    if (!FCOMParams) return;
    const QString Section = QStringLiteral("Regression");
    const QString Layout = FCOMParams->ReadString(Section, QStringLiteral("LAYOUT"), QString());
    const QString SerieName = FCOMParams->ReadString(Section, QStringLiteral("SeriesName"), QString());
    // MatchFixedString compares the whole name without regard to case; among several equal names
    // the first is taken.
    const QList<QListWidgetItem*> Graphics = ListBox_Graphics->findItems(Layout, Qt::MatchFixedString);
    if (Layout.isEmpty() || Graphics.isEmpty()) RaiseAutomation(4, Format(GetText(10167), {Layout}));
    ListBox_Graphics->setCurrentItem(Graphics.first());
    // Does nothing when the selection's signal has already loaded this row.
    GraphicSelected();
    const QList<QListWidgetItem*> Series = ListBox_Series->findItems(SerieName, Qt::MatchFixedString);
    if (SerieName.isEmpty() || Series.isEmpty()) RaiseAutomation(4, Format(GetText(10168), {SerieName}));
    {
        // Without the blocker SerieSelected would run twice, by the signal and again in RunCheck.
        // This way it runs once, and its errors reach the caller of this method directly.
        const QSignalBlocker Block(ListBox_Series);
        ListBox_Series->setCurrentItem(Series.first());
    }
    RunCheck();
    WriteTodoTables();
    setResult(QDialog::Accepted);
    // The close request is posted rather than carried out here, so this method can finish before
    // the window goes.
    PostToMainWindow(MQ3_TryCloseMethod, LPARAM(MIdent));
}

void RegisterCheckImportValuesWindow() {
    RegisterMethodWindowClass(QStringLiteral("TMethCheckImportValues"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethCheckImportValues(AOwner); });
}

} // namespace quarvo
