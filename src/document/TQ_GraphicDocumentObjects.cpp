// The document binds database objects to its object frames: the objects of a query result page by page into the
// single-object frames (filtered by the layout-overview condition), all of them into the multi-object frames, one
// object into the first frames, and nothing into every frame.
#include "document/TQClass_Graphic.h"

#include "core/TQClass_TranslationTypes.h"
#include "config/TQClass_ProjectParams.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_QuarvoApplication.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_MObjectFrame.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/LeastForm.h"
#include "platform/StringList.h"
#include "platform/ScopedValue.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "queries/objectqueries/TQClass_QQSingleQuery.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "tables/TQuarvo_FormelTree.h"

#include <QScopeGuard>

#include <algorithm>

namespace quarvo {

namespace {

// A null element or one without a basic part counts as QLOT_GraphicGroup here, so the kind alone
// does not prove that there is an element; TopLevelFrames adds a cast for that.
TQL_OType KindOf(const TQClass_GraphicElementar* AElement) {
    const TQClass_GraphicBasic* basic = AElement ? AElement->GetBasic() : nullptr;
    return basic ? basic->GetIdent() : TQL_OType::QLOT_GraphicGroup;
}

// The top-level frames of the kind, in list order.
std::vector<TQClass_GraphicGroup*> TopLevelFrames(const TQClass_Graphic& AGraphic, TQL_OType AKind) {
    // An element must have the kind and also be a TQClass_GraphicGroup. The cast drops null
    // entries, so callers can use each pointer without a test.
    std::vector<TQClass_GraphicGroup*> frames;
    if (const TQClass_GraphicObjects* list = AGraphic.GraphicObjects())
        for (int i = 0; i < list->Count(); ++i)
            if (TQClass_GraphicElementar* element = list->ElementAt(i); KindOf(element) == AKind)
                if (auto* frame = dynamic_cast<TQClass_GraphicGroup*>(element)) frames.push_back(frame);
    return frames;
}

// Every object frame of the list, those inside groups and frames included.
void CollectFrames(const TQClass_GraphicObjects* AList, std::vector<TQClass_GraphicGroup*>& AFrames) {
    // The recursion ends here: a group without an element list hands in null.
    if (!AList) return;
    for (int i = 0; i < AList->Count(); ++i) {
        auto* group = dynamic_cast<TQClass_GraphicGroup*>(AList->ElementAt(i));
        if (!group) continue;
        // A frame is entered before the frames inside it, so the result runs from the outside in
        // and in list order.
        if (group->IsObjectFrame()) AFrames.push_back(group);
        CollectFrames(group->GroupObjects(), AFrames);
    }
}

// The definitions keys of the objects cached by the groups and frames of the list, those inside them included.
void CollectUsedDefinitions(const TQClass_GraphicObjects* AList, TStringList& AGUIDs) {
    if (!AList) return;
    for (int i = 0; i < AList->Count(); ++i) {
        auto* group = dynamic_cast<TQClass_GraphicGroup*>(AList->ElementAt(i));
        if (!group) continue;
        // Plain groups may have no cache; their children are still searched below. The keys of all
        // levels gather in the one list of the caller.
        if (const TQClass_QuarvoObjectsCache* cache = group->QuarvoObjectsCache())
            cache->QuarvoObjects()->GetObjectTypeDefinitionsGUIDs(AGUIDs);
        CollectUsedDefinitions(group->GroupObjects(), AGUIDs);
    }
}

// The busy window of the run, closed on every way out.
class TBusyWindow {
public:
    // QAction may be null, and then the run goes on without a window. Each method tests it again
    // for that reason.
    TBusyWindow(quint16 ACaption, int AMax) {
        if (QAction) QAction->Start(ACaption, AMax);
    }
    ~TBusyWindow() {
        if (QAction) QAction->Stop();
    }
    void SetMax(int AMax) {
        if (QAction) QAction->SetMax(AMax);
    }
    void Step(const QString& AText) {
        if (!QAction) return;
        QAction->SetActionTxt(AText);
        QAction->IncProgressPosition();
    }
    // A copy would stop the window a second time when it is destroyed.
    TBusyWindow(const TBusyWindow&) = delete;
    TBusyWindow& operator=(const TBusyWindow&) = delete;
};

// The condition with an error rule in front ("[OnError:Result=false] expression") in the form the formula
// evaluation reads, with the rule behind the expression.
QString RuleBehindExpression(const QString& ACondition) {
    // For example "[OnError:Result=false] Depth>5" becomes "Depth>5 [OnError:Result=false]". A
    // condition that does not start with a bracket, or whose bracket is never closed, comes back
    // trimmed but otherwise unchanged.
    const QString condition = ACondition.trimmed();
    if (!condition.startsWith(QLatin1Char('['))) return condition;
    const qsizetype close = condition.indexOf(QLatin1Char(']'));
    if (close < 0) return condition;
    return condition.mid(close + 1).trimmed() + QLatin1Char(' ') + condition.left(close + 1);
}

} // namespace

int TQClass_Graphic::SingleFrameCount() const {
    return int(TopLevelFrames(*this, TQL_OType::QLOT_SObjectFrame).size());
}

bool TQClass_Graphic::HasMFrames() const {
    return !TopLevelFrames(*this, TQL_OType::QLOT_MObjectFrame).empty();
}

// Looks at the top level only: a frame inside a group is not found, and the first in list order
// wins. Null when the document has none of that kind.
TQClass_GraphicGroup* TQClass_Graphic::Q4_GetFirstGroupByType(TQL_OType WhatType) const {
    const std::vector<TQClass_GraphicGroup*> frames = TopLevelFrames(*this, WhatType);
    return frames.empty() ? nullptr : frames.front();
}

// Decides whether an object of the query result may take a frame. An object is rejected only when
// the overview configuration is on, its condition is not blank and the condition evaluates to
// false.
bool TQClass_Graphic::LayoutOverviewObjectPasses(TQClass_DBData_Object& AReader, TQClass_Database& ADatabase,
                                                 const TQClass_QQResultObject& AObject) {
    const TQClass_GraphicExtConfig* config = GraphicExtConfig();
    if (!config || !config->LayoutOverviewConfiguration()) return true;
    const TQClass_GraphicLayoutOverviewConfig* overview = config->GetLayoutOverviewConfig();
    const QString condition = overview ? overview->ObjectCondition() : QString();
    // Leaving before the load spares a database read for each object when there is nothing to
    // test.
    if (condition.trimmed().isEmpty()) return true;
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Database_Create(&ADatabase);
    // The load stands outside the try block, so a failing read reaches the caller; only a failure
    // in translating or evaluating the condition lets the object pass.
    AReader.OBJECT_LoadData(ADatabase, *object, AObject.PRJID(), AObject.LocationID());
    try {
        // The object's own general data go into the condition text first, so the formula is
        // evaluated on this object's values. The rule in brackets is moved behind the expression
        // only after that.
        const QString formula = object->TRANSLATE_GeneralData(condition, InterfaceTranslationType(), CurrentUnitSystem,
                                                              TSVO_TransOpts::FromUInt64(40));
        return EvaluateConditionFormula(RuleBehindExpression(formula));
    } catch (const std::exception&) {
        // a condition that cannot be evaluated lets the object pass
        return true;
    }
}

// Fills the frames with one page of the result, beginning at StartIndex, and records the paging
// figures in PageInformation. Multi-object frames take precedence: when the document has one at
// top level, the whole result goes to them and the single-object frames are not filled here.
// Returns the document's description in that case, otherwise the names of the objects placed.
QString TQClass_Graphic::AssignQOMObjects(TQ_Quarvo* QOMNode, TQClass_QQResult& QOMObjects, int StartIndex,
                                          bool AllowAssignStartObjectOnly) {
    TPageInformation& info = GraphicPage()->PageInformation;
    const TQClass_QQResultObjects& objects = *QOMObjects.Objects();
    info.Tiled_SingleFrameCount = SingleFrameCount();
    info.Tiled_QOMObjectCount = objects.Count();
    info.Tiled_ObjectStartIndex = StartIndex;
    // Without single-object frames there is nothing to divide by, and the page figures keep their
    // former values. With 10 objects, 4 frames and StartIndex 8, the page count is (10 - 1) / 4 +
    // 1 = 3 and the current page is 8 / 4 + 1 = 3.
    if (info.Tiled_SingleFrameCount > 0) {
        info.Tiled_MaxPageCount = (objects.Count() - 1) / info.Tiled_SingleFrameCount + 1;
        info.Tiled_CurrentPage = StartIndex / info.Tiled_SingleFrameCount + 1;
    }
    // The counters describe this run only. -1 says that no object has passed yet, since 0 is a
    // valid index.
    info.QVPrint_CheckedQOMObjects = 0;
    info.QVPrint_ValidQOMObjects = 0;
    info.QVPrint_FirstValidQOMObject = -1;

    // A node of another class gives null. The frames are then bound straight to the result,
    // without a query and without trying the node's own connection.
    auto* node = dynamic_cast<TQOM_Elementar*>(QOMNode);
    TQClass_QQSingleQuery* query = node ? node->GetParentSingleQuery() : nullptr;

    // The pages are recounted on every way out, also after an exception and after the early return
    // for multi-object frames. As this is declared before the busy window, it runs after the
    // window has closed.
    struct TPagesAfter {
        TQClass_Graphic& Graphic;
        ~TPagesAfter() { Graphic.SetGRLPagesC(); }
    } pagesAfter{*this};
    TBusyWindow busy(1494, 0);
    auto reader = CreateRoot<TQClass_DBData_Object>();
    QString text;

    if (HasMFrames()) {
        busy.SetMax(objects.Count());
        SetActiveGraphPage(1);
        for (TQClass_GraphicGroup* frame : TopLevelFrames(*this, TQL_OType::QLOT_MObjectFrame)) {
            // A frame that can connect through the node runs its own master query and is
            // calculated from that; the others get the complete result handed in.
            if (node && frame->DATA_CheckConnectQOMDB(node)) {
                frame->DATA_CheckExecuteMasterFrameQuery();
                frame->DATA_ConnectAndCalcDrawElements();
            } else {
                frame->DATA_ConnectDataClassCalc(&QOMObjects, query, 0);
            }
        }
        {
            // IsBadGraph gets its present value back at the end of the block, so the site plans
            // taking their objects cannot change it for the caller.
            ScopedValue keepBad(IsBadGraph, IsBadGraph);
            SITEPLAN_ObjectsFromLayoutOverview(&QOMObjects);
        }
        return Description();
    }

    busy.SetMax(info.Tiled_SingleFrameCount);
    SetActiveGraphPage(1);
    TQClass_Databases* databases = QuarvoApplication ? QuarvoApplication->GetDatabases() : nullptr;
    // The position is shared by all calls of nextValid. It moves on past rejected objects, so no
    // index is examined twice and a rejected object leaves no empty frame between filled ones.
    int running = StartIndex;
    const TQClass_QQResultObject* lastPlaced = nullptr;

    // The next object that passes the filter; none past the end or, with AllowAssignStartObjectOnly, when the
    // examined object fails.
    const auto nextValid = [&]() -> const TQClass_QQResultObject* {
        // With 3 frames, StartIndex 3 and object 4 rejected, the frames get objects 3, 5 and 6.
        // Four objects are then counted as checked and three as valid, and the first valid index
        // is 3.
        while (info.QVPrint_ValidQOMObjects < info.Tiled_SingleFrameCount) {
            if (running < 0 || running >= objects.Count()) return nullptr;
            // The position is advanced at once, so each way out of this pass leaves it at the next
            // object. The index is kept because the first valid one is recorded further down.
            const int index = running++;
            const TQClass_QQResultObject& object = *objects.ResultObject(index);
            // Counted before the tests, so rejected objects are included. The frame loop also
            // reads this counter to see whether the start object has been examined.
            ++info.QVPrint_CheckedQOMObjects;
            busy.Step(object.VisName());
            TQClass_ProjectParams* project = QOMObjects.Projects()->FindProjectParams(object.PRJID());
            if (!project) continue;
            TQClass_Database* database =
                databases ? databases->DatabaseNeeded(*project, {TProjectNeedOption::prnop_AllowChooseDB}) : nullptr;
            // Without an open database the filter cannot be applied, and the object is treated
            // like a rejected one.
            if (database && LayoutOverviewObjectPasses(*reader, *database, object)) {
                if (info.QVPrint_FirstValidQOMObject == -1) info.QVPrint_FirstValidQOMObject = index;
                ++info.QVPrint_ValidQOMObjects;
                return &object;
            }
            if (AllowAssignStartObjectOnly) return nullptr;
        }
        return nullptr;
    };

    for (TQClass_GraphicGroup* frame : TopLevelFrames(*this, TQL_OType::QLOT_SObjectFrame)) {
        // The frame starts again with one page, so a page count from its former object does not
        // carry over to the new one.
        if (TQClass_FlexPages* flex = frame->CALC_GetFlexPages()) flex->PageCount = 1;
        if (node && frame->DATA_CheckConnectQOMDB(node)) {
            frame->DATA_CheckExecuteMasterFrameQuery();
            frame->DATA_ConnectAndCalcDrawElements();
        } else if (AllowAssignStartObjectOnly && info.QVPrint_CheckedQOMObjects > 0) {
            // With AllowAssignStartObjectOnly, only the first frame that asks for an object
            // examines one. The frames after it repeat that object, or are cleared when it was
            // rejected.
            if (lastPlaced)
                frame->DATA_ConnectDataClassCalc(const_cast<TQClass_QQResultObject*>(lastPlaced), query, 0);
            else
                frame->DATA_Clear(true);
        } else if (const TQClass_QQResultObject* object = nextValid()) {
            // Each name is preceded by a plus sign, so two objects give "+A+B". Frames connected
            // through the node and frames that repeat an object add no name.
            text += QLatin1Char('+') + object->VisName();
            lastPlaced = object;
            frame->DATA_ConnectDataClassCalc(const_cast<TQClass_QQResultObject*>(object), query, 0);
        } else {
            // On the last page there may be fewer objects than frames; the frames left over are
            // emptied so that they do not go on showing the previous page.
            frame->DATA_Clear(true);
        }
    }
    return text;
}

// Binds the node to the first top-level frame of each kind, at most two frames, and empties the
// other object frames at any depth.
void TQClass_Graphic::SetObjectToFirstFrame(TQ_Quarvo* QOMClass) {
    // Declared before the reports, so IsBadGraph is restored after them and what they do to it is
    // undone too.
    ScopedValue keepBad(IsBadGraph, IsBadGraph);
    // The selection name, the coordinates and the pages are brought up to date also when binding a
    // frame throws.
    struct TReportsAfter {
        TQClass_Graphic& Graphic;
        ~TReportsAfter() {
            Graphic.Q4_RefreshSelectedObjName();
            Graphic.Q4_CoordChangedUnknown();
            Graphic.SetGRLPagesC();
        }
    } reportsAfter{*this};
    std::vector<TQClass_GraphicGroup*> frames;
    CollectFrames(GraphicObjects(), frames);
    // Every frame lets its objects go before the first frames take the node's. The first frames are calculated
    // once, with what they take: the page without objects is not calculated for them in between.
    std::vector<TQClass_GraphicGroup*> first;
    for (const TQL_OType kind : {TQL_OType::QLOT_SObjectFrame, TQL_OType::QLOT_MObjectFrame})
        if (TQClass_GraphicGroup* frame = Q4_GetFirstGroupByType(kind)) first.push_back(frame);
    // Frames that stay empty are calculated at once. The first frames are only disconnected here,
    // because the loop below calculates them.
    for (TQClass_GraphicGroup* frame : frames)
        if (std::find(first.begin(), first.end(), frame) == first.end())
            frame->DATA_ConnectDataClassCalc(nullptr, nullptr, 0);
        else
            frame->DATA_ConnectDataClass(nullptr, nullptr, 0);
    for (TQClass_GraphicGroup* frame : first) frame->DATA_ConnectDataClassCalc(QOMClass, nullptr, 0);
}

// Touches only the first top-level frame of each kind. Unlike SetObjectToFirstFrame it does not
// empty the other frames and does not recount the pages.
void TQClass_Graphic::SetQueryResultToLayout(TQClass_QQResult& QQResult) {
    for (const TQL_OType kind : {TQL_OType::QLOT_SObjectFrame, TQL_OType::QLOT_MObjectFrame})
        if (TQClass_GraphicGroup* frame = Q4_GetFirstGroupByType(kind))
            frame->DATA_ConnectDataClassCalc(&QQResult, nullptr, 0);
}

// Empties every object frame, nested ones included, then the document's own object cache and the
// site plans filled from the overview. IsBadGraph is restored last, after the pages have been
// recounted.
void TQClass_Graphic::DATA_ClearObjects() {
    ScopedValue keepBad(IsBadGraph, IsBadGraph);
    struct TPagesAfter {
        TQClass_Graphic& Graphic;
        ~TPagesAfter() { Graphic.SetGRLPagesC(); }
    } pagesAfter{*this};
    std::vector<TQClass_GraphicGroup*> frames;
    CollectFrames(GraphicObjects(), frames);
    for (TQClass_GraphicGroup* frame : frames) frame->DATA_ConnectDataClassCalc(nullptr, nullptr, 0);
    if (FADCObjectsCache) FADCObjectsCache->Clear();
    SITEPLAN_ObjectsFromLayoutOverview(nullptr);
}

TQClass_QuarvoObject* TQClass_Graphic::GetFirstFrameQuarvoObject() {
    // the frame that SetObjectToFirstFrame binds the object to
    TQClass_GraphicGroup* frame = Q4_GetFirstGroupByType(TQL_OType::QLOT_SObjectFrame);
    if (!frame) return nullptr;
    const TQClass_LoadedQuarvoObject* first = frame->GetDATA_FirstObject();
    // Null when the frame has loaded nothing; callers such as the parameter tree of the overview
    // condition have to expect that.
    return first ? first->LoadedObject : nullptr;
}

void TQClass_Graphic::DATA_CopyFrameObjectsTo(TQClass_Graphic& ACopy) {
    // the copy's element tree is the source's, element for element
    TAllElementsEnumerator source(GraphicObjects());
    TAllElementsEnumerator copy(ACopy.GraphicObjects());
    while (source.MoveNext() && copy.MoveNext()) {
        auto* sourceFrame = dynamic_cast<TQClass_SObjectFrame*>(source.GetCurrent());
        auto* copyFrame = dynamic_cast<TQClass_SObjectFrame*>(copy.GetCurrent());
        // Only pairs of single-object frames are handed over; a pair with any other element is
        // passed by.
        if (sourceFrame && copyFrame) copyFrame->DATA_TakeOverObjectCopy(*sourceFrame);
    }
}

// ---- multi-object frames and data-sequence charts ----

void TQClass_Graphic::QView_SetSelectedObjectIDsToMFrames(const QString& ainvid) {
    for (TQClass_GraphicGroup* group : TopLevelFrames(*this, TQL_OType::QLOT_MObjectFrame))
        if (auto* frame = dynamic_cast<TQClass_MObjectFrame*>(group))
            if (TQClass_MObjectFrameParams* params = frame->FrameParams()) params->CurrentSelectedObjectINVID = ainvid;
}

void TQClass_Graphic::RemoveUselessObjectTypeDefinitions() {
    TQClass_ObjectTypeDefinitionsCache* cache = ObjectTypeDefinitionsCache();
    if (!cache) return;
    TStringList used;
    // The keys in use must be complete before the cache is cleaned, since it is given the list as
    // what is still needed.
    CollectUsedDefinitions(GraphicObjects(), used);
    cache->RemoveUselessObjectTypeDefinitions(used);
}

void TQClass_Graphic::QView_RedrawAllMFrameDataSequences() {
    // The update rectangle is emptied first, so that no area from an earlier update stays in it.
    Q4_UpdRectNew = TRect();
    for (TQClass_GraphicGroup* frame : TopLevelFrames(*this, TQL_OType::QLOT_MObjectFrame))
        frame->RedrawAllMFrameDataSequences();
}

// Lends the object to the first single-object frame and lets each chart directly inside that frame
// calculate its series. True as soon as one chart succeeded; false without a frame, a chart or an
// object.
bool TQClass_Graphic::DataSeq_CalculateSeries(const QString& ADatabaseName, TQClass_QuarvoObject* AQuarvoObject) {
    auto* frame = dynamic_cast<TQClass_SObjectFrame*>(Q4_GetFirstGroupByType(TQL_OType::QLOT_SObjectFrame));
    if (!frame) return false;
    // Set up before the object is connected, so the frame does not keep it afterwards, not even
    // when a chart throws.
    const auto clearCache = qScopeGuard([frame] {
        if (TQClass_QuarvoObjectsCache* cache = frame->QuarvoObjectsCache()) cache->ClearCache();
    });
    if (QAction) QAction->SetActionRes(1600);
    frame->DATA_ConnectDSCalcObject(ADatabaseName, AQuarvoObject);
    // The charts are gathered first because the progress range needs their number before the first
    // one is calculated.
    std::vector<TQClass_GraphicElementar*> charts;
    if (const TQClass_GraphicObjects* children = frame->GroupObjects())
        for (int i = 0; i < children->Count(); ++i)
            if (TQClass_GraphicElementar* child = children->ElementAt(i);
                child && KindOf(child) == TQL_OType::QLOT_DrawQDChart)
                charts.push_back(child);
    if (QAction) {
        QAction->SetMax(int(charts.size()) + 1);
        QAction->SetPosition(0);
    }
    bool calculated = false;
    for (TQClass_GraphicElementar* chart : charts) {
        if (QAction) QAction->SetActionTxtInc(chart->GetUserClassName());
        // The call comes before the flag is set, so every chart is calculated even after one has
        // succeeded, and a failing chart does not reset the result.
        if (AQuarvoObject && chart->CalculateDataSequence(*AQuarvoObject)) calculated = true;
    }
    return calculated;
}

} // namespace quarvo
