/*
 * Shows which object a frame displays and lets the user pick another one of the same project.
 * SetupEdits reads the parameters, writes the labels through SetObjectLabels and then shows one of
 * two stacked panels: a hint with a looping animation, or the list that FillObjectList copies from
 * a query node of the object manager's tree. A click in the list runs LocListClick, which stores
 * the choice in the parameters before it posts the change. TheQuery links the two: FillObjectList
 * sets it and LocListClick looks up the project in its result. FInSetup keeps filled-in values
 * from being taken for user input.
 */
#include "pages/frames/TQFRM_SObjectFrame.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "platform/StringList.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoControls.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Databases.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QBitmap>
#include <QButtonGroup>
#include <QGridLayout>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

namespace {

// Size of one picture in the strip and of the label that shows it; both must change together with
// the bitmap.
constexpr int AnimWidth = 210;
constexpr int AnimHeight = 93;

// The three pictures of the drag and drop, white transparent.
QList<QPixmap> DragDropFrames() {
    QList<QPixmap> frames;
    const QPixmap strip(QStringLiteral(":/bitmaps/ObjectFrameDragDrop"));
    for (int i = 0; i < 3; ++i) {
        // The pictures lie side by side, so they start at x = 0, 210 and 420 and the strip has to
        // be 630 pixels wide.
        QPixmap frame = strip.copy(i * AnimWidth, 0, AnimWidth, AnimHeight);
        frame.setMask(frame.createMaskFromColor(Qt::white));
        frames << frame;
    }
    return frames;
}

QString HintLines(quint16 AFirst, quint16 ASecond) {
    return GetText(AFirst) + QStringLiteral("\n\n") + GetText(ASecond);
}

} // namespace

QUARVO_FRAME_CLASS_IMPL(TQFRM_SObjectFrame)

TQFRM_SObjectFrame::TQFRM_SObjectFrame(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), LBShow(NamedWidget<TQuarvoLabel>(this, "LBShow")),
      LBDBName(NamedWidget<TQuarvoLabel>(this, "LBDBName")), LBPRJName(NamedWidget<TQuarvoLabel>(this, "LBPRJName")),
      LBLocName(NamedWidget<TQuarvoLabel>(this, "LBLocName")), GBCT(NamedWidget<TQuarvoGroupBox>(this, "GBCT")),
      RBLink(NamedWidget<TQuarvoRadioButton>(GBCT, "RBLink")), RBData(NamedWidget<TQuarvoRadioButton>(GBCT, "RBData")),
      PNHint(NamedPanel(this, "PNHint")), PNHintLB(NamedWidget<TQuarvoLabel>(PNHint, "PNHintLB")),
      AnimDrag(NamedWidget<TQuarvoLabel>(PNHint, "AnimDrag")), PNSelect(NamedPanel(this, "PNSelect")),
      LBSelect(NamedWidget<TQuarvoLabel>(PNSelect, "LBSelect")),
      LocList(NamedWidget<TQuarvoListBox>(PNSelect, "LocList")), FAnimTimer(new QTimer(this)) {
    LBShow->setText(GetText(2386));
    RBLink->setText(GetText(1316));
    RBData->setText(GetText(1315));
    // The group makes the two buttons exclusive, which lets the click handler read RBLink alone
    // and take the opposite for embedded data.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(RBLink);
    kinds->addButton(RBData);
    PNHintLB->setWordWrap(true);
    PNHintLB->setText(GetText(3149));
    AnimFrames = DragDropFrames();
    AnimDrag->setFixedSize(AnimWidth, AnimHeight);
    AnimDrag->setPixmap(AnimFrames.value(0));
    FAnimTimer->setInterval(500);
    connect(FAnimTimer, &QTimer::timeout, this, [this] {
        // Wraps around: 0, 1, 2, then 0 again. With the interval of 500 ms one round takes 1.5
        // seconds. The list must not be empty here, or the modulo would divide by zero.
        AnimFrame = (AnimFrame + 1) % int(AnimFrames.size());
        AnimDrag->setPixmap(AnimFrames.value(AnimFrame));
    });
    FAnimTimer->start();
    LBSelect->setText(GetTextColon(3027));

    auto* kind = new QVBoxLayout(GBCT);
    kind->addWidget(RBLink);
    kind->addWidget(RBData);
    auto* hint = new QVBoxLayout(PNHint);
    hint->addWidget(PNHintLB);
    hint->addWidget(AnimDrag, 0, Qt::AlignHCenter);
    hint->addStretch(1);
    auto* select = new QVBoxLayout(PNSelect);
    select->setContentsMargins(0, 0, 0, 0);
    select->addWidget(LBSelect);
    select->addWidget(LocList, 1);
    auto* lower = new QGridLayout;
    // the selection panel lies over the hint panel
    lower->addWidget(PNHint, 0, 0);
    // Both panels share cell 0,0, so ShowHint and ShowSelection have to hide one whenever they
    // show the other.
    lower->addWidget(PNSelect, 0, 0);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(LBShow);
    outer->addWidget(LBDBName);
    outer->addWidget(LBPRJName);
    outer->addWidget(LBLocName);
    outer->addWidget(GBCT);
    outer->addLayout(lower, 1);
    resize(width(), 380);
    setMinimumHeight(380);

    // Mouse events of a Qt item view arrive at its viewport, not at the list box itself, so the
    // click is taken there.
    chartpages::OnLabelClick(this, LocList->viewport(), FInSetup, [this] { LocListClick(); });
    for (TQuarvoRadioButton* button : {RBLink, RBData})
        OnClick(this, button, FInSetup, [this] {
            if (!Params()) return;
            Params()->SetConnectionType(RBLink->isChecked() ? TQL_SFrameConType::QLSCon_Link
                                                            : TQL_SFrameConType::QLSCon_Data);
            PropertyChange(201);
        });
}

// Null while the page has no property or one of another class; the methods that use it test for
// that first.
TQClass_SObjectFrameParams* TQFRM_SObjectFrame::Params() const {
    return dynamic_cast<TQClass_SObjectFrameParams*>(FPropQuarvo);
}

// Reads project and connection kind from the parameters, so a caller that changes them must do so
// before this call.
void TQFRM_SObjectFrame::SetObjectLabels(const QString& AObjectName) {
    const TQClass_SObjectFrameParams* params = Params();
    if (!params) return;
    const TQL_SFrameConType kind = params->ConnectionType();
    // a frame bound to a whole project or database has no object to choose
    const bool choice = kind != TQL_SFrameConType::QLSCon_Project && kind != TQL_SFrameConType::QLSCon_Database;
    for (QWidget* control : {static_cast<QWidget*>(GBCT), static_cast<QWidget*>(RBLink), static_cast<QWidget*>(RBData),
                             static_cast<QWidget*>(LBSelect), static_cast<QWidget*>(LocList)})
        control->setEnabled(choice);
    // An empty frame still counts as a choice, so the controls above have been enabled before this
    // return; just the names are replaced.
    if (kind == TQL_SFrameConType::QLSCon_Empty) {
        for (TQuarvoLabel* label : {LBDBName, LBPRJName, LBLocName}) label->setText(QStringLiteral("-"));
        return;
    }
    LBDBName->setText(params->ProjectParams()->PrjDatabaseName());
    LBPRJName->setText(params->ProjectParams()->PrjName());
    LBLocName->setText(choice ? AObjectName : QString());
}

// Works in two stages: first the checks and the walk down the tree, then the refill of the list. A
// return of false in the first stage leaves LocList and TheQuery as they were, and SetupEdits
// shows a hint instead.
bool TQFRM_SObjectFrame::FillObjectList() {
    const TQClass_SObjectFrameParams* params = Params();
    if (!params || !QOMDB_DatabasesRoot || !QuarvoApplication) return false;
    const TQClass_ProjectParams* project = params->ProjectParams();
    // Tested before the tree is touched, so no node is expanded for a project that the database
    // list does not hold.
    if (!QuarvoApplication->Databases()->FindProject(project->PrjDatabaseName(), project->PrjID())) return false;
    TQOMDB_Project* projectNode = QOMDB_DatabasesRoot->SearchProjektKnoten(project->PrjID());
    if (!projectNode) return false;
    projectNode->TreeViewUI_ExpandNode(false);
    auto* objects = dynamic_cast<TQOMDB_Objects*>(projectNode->GetLocationsNode());
    if (!objects) return false;
    objects->TreeViewUI_ExpandNode(false);
    TQOMDB_ObjectQuery* queryNode = objects->GetDescLocQuery(QString());
    if (!queryNode) return false;
    // Kept beyond this call because LocListClick needs the query's result to find the project of
    // the clicked object.
    TheQuery = queryNode->ExecutedObjectQueryNeeded();
    TStringList items;
    const int selected = queryNode->FillListBox(items, project->PrjID(), params->LocationID());
    LocList->clear();
    for (int i = 0; i < items.Count(); ++i) {
        auto* item = new QListWidgetItem(items.Strings(i), LocList);
        // The item carries just the address of the result object and does not own it.
        // SelectedObject must read it back as the same integer type and as a TObject pointer
        // before it casts further.
        item->setData(Qt::UserRole, QVariant::fromValue(quintptr(items.Objects(i))));
    }
    // An index outside the list, such as -1, leaves the freshly filled list without a current row.
    if (selected >= 0 && selected < LocList->count()) LocList->setCurrentRow(selected);
    return true;
}

TQClass_QQResultObject* TQFRM_SObjectFrame::SelectedObject() const {
    const QList<QListWidgetItem*> selected = LocList->selectedItems();
    if (selected.isEmpty()) return nullptr;
    // An item without stored data yields 0 here, hence a null pointer, which the cast below passes
    // on as null.
    auto* object = reinterpret_cast<TObject*>(selected.first()->data(Qt::UserRole).value<quintptr>());
    return dynamic_cast<TQClass_QQResultObject*>(object);
}

void TQFRM_SObjectFrame::ShowHint(const QString& AText, bool AAnimate) {
    PNHintLB->setText(AText);
    AnimDrag->setVisible(AAnimate);
    PNHint->show();
    PNSelect->hide();
}

void TQFRM_SObjectFrame::ShowSelection() {
    PNSelect->show();
    PNHint->hide();
}

void TQFRM_SObjectFrame::SetupEdits() {
    TQClass_SObjectFrameParams* params = Params();
    if (!params) return;
    InSetup(FInSetup, [&] {
        // Either can be missing: the frame when the parameters lie outside one, the object when
        // the frame has none. The "?" label then stands for the name.
        auto* frame = chartpages::EnclosingOf<TQClass_SObjectFrame>(params);
        TQClass_LoadedQuarvoObject* first = frame ? frame->GetDATA_FirstObject() : nullptr;
        FInLayoutList = chartpages::EnclosingOf<TQClass_LayoutList>(params) != nullptr;
        const bool withObject = first && first->LoadedObject;
        SetObjectLabels(withObject ? first->LoadedObject->GENDATA_GetLongName() : QStringLiteral("?"));
        (params->ConnectionType() == TQL_SFrameConType::QLSCon_Data ? RBData : RBLink)->setChecked(true);
        // Comes before the switch because inside a layout list the connection kind does not
        // matter: the hint appears without the animation and no object list is filled.
        if (FInLayoutList && frame) {
            ShowHint(HintLines(3163, 2388), false);
            return;
        }
        switch (params->ConnectionType()) {
        case TQL_SFrameConType::QLSCon_Empty:
            ShowHint(GetText(3149), true);
            break;
        // Embedded data need a loaded object before the list is offered. The linked case below
        // goes straight to the list, even when no object is loaded.
        case TQL_SFrameConType::QLSCon_Data:
            if (!frame || !withObject)
                ShowHint(GetText(3149), true);
            else if (FillObjectList())
                ShowSelection();
            else
                ShowHint(HintLines(3162, 3149), true);
            break;
        case TQL_SFrameConType::QLSCon_Link:
            if (FillObjectList())
                ShowSelection();
            else
                ShowHint(GetText(3149), true);
            break;
        // There is no object to pick, so the panels stay as they are; SetObjectLabels has already
        // disabled the list.
        case TQL_SFrameConType::QLSCon_Project:
        case TQL_SFrameConType::QLSCon_Database:
            break;
        }
    });
}

void TQFRM_SObjectFrame::LocListClick() {
    TQClass_SObjectFrameParams* params = Params();
    if (!params) return;
    TQClass_QQResultObject* object = SelectedObject();
    if (!object) {
        // A click that selects nothing clears the object but keeps project and connection kind.
        params->SetLocationID(0);
    } else {
        if (TheQuery && TheQuery->QueryResult())
            if (const TQClass_ProjectParams* project =
                    TheQuery->QueryResult()->Projects()->FindProjectParams(object->PRJID()))
                params->ProjectParams()->AssignClass(project);
        params->SetLocationID(qint16(object->LocationID()));
        params->SetConnectionType(RBLink->isChecked() ? TQL_SFrameConType::QLSCon_Link
                                                      : TQL_SFrameConType::QLSCon_Data);
    }
    // Must follow the changes above, since the labels take database, project and kind from the
    // parameters.
    SetObjectLabels(object ? object->VisName() : QStringLiteral("?"));
    PropertyChange(275);
}

// Fills the page with sample values for the help view, without reading the parameters.
void TQFRM_SObjectFrame::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] {
        LBDBName->setText(QStringLiteral("Quarvo-Database"));
        LBPRJName->setText(GetText(2084) + QStringLiteral(" 1"));
        LocList->clear();
        // Gives "B 01" to "B 04". These rows carry no object address, so SelectedObject returns
        // none for them.
        for (int i = 1; i <= 4; ++i) LocList->addItem(QStringLiteral("B 0") + QString::number(i));
        LocList->setCurrentRow(0);
        LBLocName->setText(QStringLiteral("B 01"));
        RBLink->setChecked(true);
        ShowSelection();
    });
}

} // namespace quarvo
