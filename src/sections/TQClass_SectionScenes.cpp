/*
 * Implements the scenes of a cross-section and the list that holds them. A scene keeps its stored
 * values in numbered property slots, and the exact class of the settings object in slot 2 decides
 * its kind, from which help page, image, edit frame, symbol loading and link requirement are
 * derived on demand. PrepareScene turns a kind into a settings object with presets and places it
 * in slot 2. The list gives out scene numbers, builds default and selectable scenes through
 * PrepareScene, and picks a reading path by stream version. Kind lookup and class lookup mirror
 * each other and have to be changed together.
 */
#include "sections/TQClass_SectionScenes.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/QL3_SClasses.h"
#include "definitions/TQClass_Font.h"
#include "document/TQ_Interfaces.h"
#include "document/TQ_LegendItems.h"
#include "document/TQ_OlderDocumentConverter.h"
#include "logs/TQClass_DataSeqParams.h"
#include "logs/TQClass_DataSeqSerieParams.h"
#include "logs/TQClass_DataSeqSeries.h"
#include "logs/TQClass_DrawDepthScale.h"
#include "logs/TQClass_DrawGWater.h"
#include "logs/TQClass_DrawSymbolLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogText.h"
#include "logs/TQClass_SampleParams.h"
#include "logs/TQClass_WellParams.h"
#include "platform/ScopedValue.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_TextOut.h"
#include "sections/IQuarvoSceneSettingsSigns.h"
#include "sections/TQClass_SectionSceneSettings.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SectionScene)
QUARVO_CLASS_IMPL(TQClass_SectionScenes)
QUARVO_CLASS_IMPL(TQFrame_SectionSceneObjectInfo)
QUARVO_CLASS_IMPL(TQFrame_SectionSceneHorScale)
QUARVO_CLASS_IMPL(TQFrame_SectionSceneLegend)

namespace {

// The settings classes above this folder, created by class number.
constexpr quint16 ChartParamsClassNumber = 310;
constexpr quint16 ReportParamsClassNumber = 251;

// The image index travels with the kind, so one class comparison answers both SceneObjectType and
// GetImageIndex.
struct TSceneKind {
    TQL_OType Kind;
    int Image;
};

// The kind of a settings object by its class; charts and reports by their class numbers.
TSceneKind KindOf(const TQ_Quarvo* AObject) {
    // No object gives the same pair as an unknown class at the end, so callers can pass
    // SceneObject() without a null check of their own.
    if (!AObject) return {TQL_OType::QLOT_Null, 1};
    // Classes are compared for equality, not for descent. The static_casts in LoadSgnSymTabs and
    // RequiresObjectLink rely on this: a kind is reported only for exactly the class it is later
    // cast to.
    const TQ_QuarvoClass cls = AObject->ClassType();
    // Each pair here needs its counterpart in SceneObjectClassOf. A class created there but absent
    // here would read back as QLOT_Null and lose its help page, frame and symbol loading.
    if (cls == TQClass_Log::Class()) return {TQL_OType::QLOT_DrawLog, 23};
    if (cls == TQClass_Well::Class()) return {TQL_OType::QLOT_DrawWell, 83};
    if (cls == TQClass_DepthScale::Class()) return {TQL_OType::QLOT_DrawDepthScale, 51};
    if (cls == TQClass_GWater::Class()) return {TQL_OType::QLOT_DrawGWater, 78};
    if (cls == TQClass_Samples::Class()) return {TQL_OType::QLOT_DrawSamples, 77};
    if (cls == TQClass_TextOut::Class()) return {TQL_OType::QLOT_DrawVarText, 50};
    if (cls == TQClass_SectionGroundLevel::Class()) return {TQL_OType::QLOT_DrawPolyLine, 421};
    if (cls == TQClass_DataSeq::Class()) return {TQL_OType::QLOT_DrawDataSequence, 57};
    if (cls == TQClass_SectionSymbol::Class()) return {TQL_OType::QLOT_DrawSymbol, 19};
    if (cls == TQClass_SymbolLog::Class()) return {TQL_OType::QLOT_DrawSymbolLog, 40};
    if (cls == TQClass_SectionHorScale::Class()) return {TQL_OType::QLOT_DrawSectionHorScale, 6};
    if (cls == TQClass_GraphicLegend::Class()) return {TQL_OType::QLOT_DrawGraphicLegend, 186};
    if (cls == TQClass_SectionObjectInfo::Class()) return {TQL_OType::QLOT_DrawSectionObjectInfo, 407};
    if (AObject->IsClassType(ChartParamsClassNumber)) return {TQL_OType::QLOT_DrawQDChart, 114};
    if (AObject->IsClassType(ReportParamsClassNumber)) return {TQL_OType::QLOT_DrawReport, 71};
    return {TQL_OType::QLOT_Null, 1};
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// A scene

void TQClass_SectionScene::InitProperties() {
    // Slot numbers are the ones the accessors in the header use, so renumbering one means changing
    // both places. Defaults are written only where InitProperty answers true; the slots without a
    // default here are left as InitProperty sets them up.
    inherited::InitProperties();
    InitProperty<TQ_PropertyByte>(1);
    // the settings object is stored with its own class; a scene without one stores none
    if (LoaderHasClass(2)) InitVariantQuarvoClass(2);
    InitProperty<TQ_PropertyString>(3);
    if (InitProperty<TQ_PropertyInt16>(4)) SetPVInt16(4, -1);
    InitProperty<TQ_PropertyInt16>(5);
    InitProperty<TQ_PropertyInt16>(6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, true);
    InitProperty<TQ_PropertyByte>(8);
    if (InitProperty<TQ_PropertyInt16>(9)) SetPVInt16(9, 400);
    if (InitProperty<TQ_PropertyByte>(10)) SetPVByte(10, quint8(TSectionSceneYPosition::ssyp_bottom));
}

// Sets up the members that have no property slot. The node for choosing objects is created for
// every scene, whatever its objects type, because SetSceneObjectsType can make it a user scene
// later without creating anything.
void TQClass_SectionScene::InitRuntime() {
    inherited::InitRuntime();
    FrameInfoHandler = nullptr;
    DefaultUserWide = 400;
    SectionSceneObjects = CreateRuntimeClass<TQClass_SectionSceneObjects>();
}

// The tables belong to the settings object, so they can be loaded only after the properties, slot
// 2 among them, have been set up. A scene without settings passes through without effect.
void TQClass_SectionScene::AfterInitProperties() {
    inherited::AfterInitProperties();
    LoadSgnSymTabs();
}

// The page depends on the settings object present at the time of the call. PrepareScene therefore
// calls this again after it has filled slot 2; SetSceneObject alone does not update the page.
void TQClass_SectionScene::InitHelp() {
    inherited::InitHelp();
    switch (SceneObjectType()) {
    case TQL_OType::QLOT_DrawSectionHorScale:
        SetHelpClassID(10728);
        break;
    case TQL_OType::QLOT_DrawSectionObjectInfo:
        SetHelpClassID(10724);
        break;
    default:
        SetHelpClassID(7406);
    }
}

int TQClass_SectionScene::GetImageIndex() const {
    return KindOf(SceneObject()).Image;
}

void TQClass_SectionScene::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // ParentSupports fills the pointer when the parent implements the interface. The producer may
    // number the scene during this call, which is why AddScene looks at the ID afterwards and
    // assigns one only if it is still 0.
    if (IQuarvoSceneProducer* producer = nullptr; ParentSupports(producer)) producer->SceneAdded(this);
}

void TQClass_SectionScene::GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // The result is reset first, so every early return leaves an empty offer instead of whatever
    // the caller passed in.
    ClipboardInfo = TTG_ClipboardInfo();
    const TQ_Quarvo* settings = SceneObject();
    if (!settings || !ClipboardClass || ClipboardClass != settings->ClassType()) return;
    ClipboardInfo.ClipboardInfo.Include(TClipInsertOption::tclpo_PasteClass);
    ClipboardInfo.ClassChangeMsg = 203;
    ClipboardInfo.ItemClassName = GetText(4314);
}

void TQClass_SectionScene::ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) {
    TQ_Quarvo* settings = SceneObject();
    // The class is tested again here and does not depend on an earlier GetClipboardInfo call. The
    // settings object stays in slot 2 and takes over the pasted object through AssignClass, so a
    // depth scale scene cannot become a log scene by pasting.
    if (InsertOption != int(TClipInsertOption::tclpo_PasteClass) || !settings || !PasteClass ||
        PasteClass->ClassType() != settings->ClassType())
        return;
    settings->AssignClass(PasteClass);
}

// The three classes returned here serve only as keys for choosing an edit page; they carry no
// data. Every other kind, including a scene without settings, is left to the base class.
TQ_QuarvoClass TQClass_SectionScene::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    switch (SceneObjectType()) {
    case TQL_OType::QLOT_DrawSectionObjectInfo:
        return TQFrame_SectionSceneObjectInfo::Class();
    case TQL_OType::QLOT_DrawSectionHorScale:
        return TQFrame_SectionSceneHorScale::Class();
    case TQL_OType::QLOT_DrawGraphicLegend:
        return TQFrame_SectionSceneLegend::Class();
    default:
        return inherited::GetFrameClass(ReferenzType);
    }
}

// All code that depends on the kind reads the settings through this method, so a placeholder
// counts as no settings everywhere, even though slot 2 itself is occupied.
TQ_Quarvo* TQClass_SectionScene::SceneObject() const {
    TQ_Quarvo* object = GetObjectAs<TQ_Quarvo>(2);
    // a stored scene without a settings class of ours holds a bare placeholder
    return object && object->ClassType() != TQ_Quarvo::Class() ? object : nullptr;
}

void TQClass_SectionScene::SetSceneObject(std::unique_ptr<TQ_Quarvo> AObject) {
    // The plain pointer is taken before the move, because AObject is empty afterwards and the
    // object still has to be found among the items. The target index is 1, right behind the ID; if
    // the settings are the only item, Count() - 1 limits it to 0.
    TQ_Quarvo* object = AObject.get();
    SetObject(2, std::move(AObject));
    // stored in declaration order: the settings follow the ID
    if (object) MoveItem(IndexOf(object), std::min(1, Count() - 1));
}

// The kind is worked out on each call and never stored, so it cannot disagree with the object in
// slot 2.
TQL_OType TQClass_SectionScene::SceneObjectType() const {
    return KindOf(SceneObject()).Kind;
}

// The reverse of KindOf. Callers must tell two outcomes apart: null means that the kind has no
// settings class, while an exception means that the chart or report class is not available.
TQ_QuarvoClass TQClass_SectionScene::SceneObjectClassOf(TQL_OType AKind) {
    switch (AKind) {
    case TQL_OType::QLOT_DrawLog:
        return TQClass_Log::Class();
    case TQL_OType::QLOT_DrawWell:
        return TQClass_Well::Class();
    case TQL_OType::QLOT_DrawDepthScale:
        return TQClass_DepthScale::Class();
    case TQL_OType::QLOT_DrawGWater:
        return TQClass_GWater::Class();
    case TQL_OType::QLOT_DrawSamples:
        return TQClass_Samples::Class();
    case TQL_OType::QLOT_DrawVarText:
        return TQClass_TextOut::Class();
    case TQL_OType::QLOT_DrawPolyLine:
        return TQClass_SectionGroundLevel::Class();
    case TQL_OType::QLOT_DrawDataSequence:
        return TQClass_DataSeq::Class();
    case TQL_OType::QLOT_DrawSymbol:
        return TQClass_SectionSymbol::Class();
    case TQL_OType::QLOT_DrawSymbolLog:
        return TQClass_SymbolLog::Class();
    case TQL_OType::QLOT_DrawSectionHorScale:
        return TQClass_SectionHorScale::Class();
    case TQL_OType::QLOT_DrawGraphicLegend:
        return TQClass_GraphicLegend::Class();
    case TQL_OType::QLOT_DrawSectionObjectInfo:
        return TQClass_SectionObjectInfo::Class();
    // above this folder: the registry raises 3208 while the class is not registered
    case TQL_OType::QLOT_DrawQDChart:
        // A null answer from the registry is raised as an error as well. Returning it would make
        // PrepareScene treat an unregistered chart as a kind without settings and drop the present
        // settings object.
        if (TQ_QuarvoClass cls = GetQuarvoClass(ChartParamsClassNumber)) return cls;
        throw EQuarvoError::CreateResFmt(3208, {QString::number(ChartParamsClassNumber)});
    case TQL_OType::QLOT_DrawReport:
        if (TQ_QuarvoClass cls = GetQuarvoClass(ReportParamsClassNumber)) return cls;
        throw EQuarvoError::CreateResFmt(3208, {QString::number(ReportParamsClassNumber)});
    default:
        return nullptr;
    }
}

void TQClass_SectionScene::PrepareScene(TQL_OType AKind, TSectionSceneObjectsType AObjectsType) {
    // The class is looked up before anything is written, so an exception for an unregistered class
    // leaves objects type, sizes and settings as they were.
    const TQ_QuarvoClass cls = SceneObjectClassOf(AKind);
    // This has to come before the presets, since four kinds replace the requested type with
    // ssot_right further down.
    SetSceneObjectsType(AObjectsType);
    if (!cls) {
        SetSceneObject(nullptr);
        return;
    }
    // The presets go to an object that is still owned locally and reaches slot 2 only when
    // complete. Sizes and offsets that a case does not name keep their values: a scene changed
    // from a chart to a log keeps the width 600 and height 500 of the chart.
    std::unique_ptr<TQ_Quarvo> settings = CreateRoot(cls);
    switch (AKind) {
    case TQL_OType::QLOT_DrawLog: {
        auto* log = static_cast<TQClass_Log*>(settings.get());
        // Text options and plasticity are optional parts of a log, hence the pointer checks before
        // switching off depth, data and plasticity drawing.
        if (TQClass_LogTextOptions* options = log->LogText()->LogTextOptions()) {
            options->SetDrawDepth(false);
            options->SetDrawData(false);
        }
        if (TQClass_LogPlasticity* plasticity = log->LogGraphic()->LogSpecialElements()->LogPlasticity())
            plasticity->SetDrawPlasticity(false);
        break;
    }
    // The tick orientation follows the requested side: ssot_right makes the comparison false and
    // gives byte 0, while ssot_left and ssot_user both give byte 1. The offset of -300 is a
    // starting value that a caller may replace after PrepareScene, as CheckDefaultScenes does.
    case TQL_OType::QLOT_DrawDepthScale: {
        auto* scale = static_cast<TQClass_DepthScale*>(settings.get());
        scale->Graphic()->SetDrawType(TDepthScaleDrawType::dsdt_rectangles);
        scale->Axis()->SetCrossSectionHeight(true);
        scale->Axis()->SetUserRange(true);
        scale->Axis()->SetDirection(TDepthScaleDirection::dsc_absolute);
        // the Boolean "not the right side" as the orientation's byte
        scale->Text()->SetTickOrientation(
            TDepthScaleTickOrientation(quint8(AObjectsType != TSectionSceneObjectsType::ssot_right)));
        SetOffsetX(-300);
        break;
    }
    case TQL_OType::QLOT_DrawVarText: {
        auto* text = static_cast<TQClass_TextOut*>(settings.get());
        text->TextParams()->SetText(QStringLiteral("$LONGNAME$"));
        text->Font()->SetTextAlign(6);
        SetOffsetY(-50);
        break;
    }
    case TQL_OType::QLOT_DrawPolyLine:
        // Overrides the caller's choice: even a request for ssot_user, as
        // ListViewUI_SelectNewClass makes for every kind, ends as ssot_right. The horizontal
        // scale, legend and object info cases do the same.
        SetSceneObjectsType(TSectionSceneObjectsType::ssot_right);
        break;
    case TQL_OType::QLOT_DrawSymbol:
        static_cast<TQClass_SectionSymbol*>(settings.get())->GraphicSymbol()->SymbolDefs()->SetIndex(69);
        SetUserWide(20);
        SetUserHeight(20);
        SetOffsetY(-10);
        break;
    case TQL_OType::QLOT_DrawQDChart:
        SetUserWide(600);
        SetUserHeight(500);
        break;
    case TQL_OType::QLOT_DrawSectionHorScale:
        SetSceneObjectsType(TSectionSceneObjectsType::ssot_right);
        SetUserHeight(20);
        break;
    case TQL_OType::QLOT_DrawGraphicLegend:
        SetSceneObjectsType(TSectionSceneObjectsType::ssot_right);
        SetUserHeight(300);
        break;
    case TQL_OType::QLOT_DrawSectionObjectInfo:
        SetSceneObjectsType(TSectionSceneObjectsType::ssot_right);
        SetUserHeight(50);
        break;
    default:
        break;
    }
    // Ownership passes to the scene here, and settings is empty from now on. The help page is
    // chosen afterwards because InitHelp reads the kind from slot 2.
    SetSceneObject(std::move(settings));
    InitHelp();
}

TObject* TQClass_SectionScene::GetFrameInfoHandler() {
    return FrameInfoHandler;
}

void TQClass_SectionScene::TreeViewUI_CreateChildNodes() {
    // Without a tree connection nothing is built, not even the nodes of the base class.
    if (!TreeViewUI_HasConnection()) return;
    inherited::TreeViewUI_CreateChildNodes();
    // Added after the inherited nodes, so it stands last. The tree receives a plain pointer; the
    // scene keeps ownership of the node.
    if (SceneObjectsType() == TSectionSceneObjectsType::ssot_user) TreeViewUI_AddChildClass(SectionSceneObjects.get());
}

bool TQClass_SectionScene::RequiresObjectLink() const {
    switch (SceneObjectType()) {
    case TQL_OType::QLOT_DrawQDChart:
    case TQL_OType::QLOT_DrawReport:
        return true;
    // One series with a parameter taken from measurement is enough, and the search stops there: if
    // the second of three qualifies, the third is not looked at. A missing series list, or missing
    // series and parameter definitions, count as not requiring a link.
    case TQL_OType::QLOT_DrawDataSequence: {
        const TQClass_DataSeqSeries* series = static_cast<const TQClass_DataSeq*>(SceneObject())->Serien();
        for (int i = 0; series && i < series->SerieCount(); ++i)
            if (const TQClass_DataSeqSerie* serie = series->Serie(i);
                serie && serie->ParamDef() && serie->ParamDef()->ParamFromMeasurement())
                return true;
        return false;
    }
    default:
        return false;
    }
}

void TQClass_SectionScene::LoadSgnSymTabs() {
    // May be null. The kind is then QLOT_Null, so no static_cast is reached, and the dynamic_cast
    // in the default branch turns null into null and does nothing.
    TQ_Quarvo* settings = SceneObject();
    switch (SceneObjectType()) {
    case TQL_OType::QLOT_DrawLog:
        static_cast<TQClass_Log*>(settings)->LoadSgnSymTabs();
        break;
    case TQL_OType::QLOT_DrawDataSequence:
        static_cast<TQClass_DataSeq*>(settings)->LoadSgnSymTabs(QString());
        break;
    case TQL_OType::QLOT_DrawSymbol:
        static_cast<TQClass_SectionSymbol*>(settings)->LoadSgnSymTabs();
        break;
    case TQL_OType::QLOT_DrawSectionObjectInfo:
        static_cast<TQClass_SectionObjectInfo*>(settings)->LoadSgnSymTabs();
        break;
    case TQL_OType::QLOT_DrawSamples:
        static_cast<TQClass_Samples*>(settings)->LoadSgnSymTabs();
        break;
    case TQL_OType::QLOT_DrawWell:
        static_cast<TQClass_Well*>(settings)->LoadSgnSymTabs();
        break;
    // Also reached by kinds without a case of their own, such as depth scale and text; they are
    // left alone unless their settings implement the interface.
    default:
        // the report and chart settings belong to folders above this one and answer through the interface
        if (auto* signs = dynamic_cast<IQuarvoSceneSettingsSigns*>(settings)) signs->LoadSgnSymTabs(QString());
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The list

void TQClass_SectionScenes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SectionScene::Class());
}

void TQClass_SectionScenes::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(7404);
}

QString TQClass_SectionScenes::GetUserClassName() const {
    return GetText(3652);
}

void TQClass_SectionScenes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Clearing the record means that the list itself offers no pasting; only the single scenes do.
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_SectionScenes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(96);
    CollectionOptions.CollectionFrameButton = TCollectionFrameButtons::FromUInt64(61);
    CollectionOptions.CollectionClass = TQClass_SectionScene::Class();
    CollectionOptions.PropsMsg = 225;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

void TQClass_SectionScenes::BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) {
    // The base class decides first, then the parent. Both work on the same ItemRemoved flag, so
    // the parent sees and can change the earlier answer. A list without a parent stops after the
    // base class.
    inherited::BeforeDeleteCollectionItem(Item, ItemRemoved);
    if (ParentQuarvo) ParentQuarvo->BeforeDeleteCollectionItem(Item, ItemRemoved);
}

TSTMIdf TQClass_SectionScenes::GetStmIdf(quint16& OldStreamClassID) const {
    // Loading checks against this same identifier record, so both places have to name the same
    // stream identifier for a written stream to be recognised.
    return StreamIdentifierRecord(TStreamIdentifier::stmid_SSCENE, OldStreamClassID);
}

void TQClass_SectionScenes::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    // The version word holds the major number in its low byte and the minor number in its high
    // byte. Version 0.16 is 0x1000, which gives versionHi 0 and versionLo 16; 0.18 is 0x1200.
    const quint16 version = S.CheckStream(StreamIdentifierRecord(TStreamIdentifier::stmid_SSCENE, oldStreamClassID));
    const quint8 versionHi = quint8(version & 0xFF);
    const quint8 versionLo = quint8(version >> 8);
    // The header has just been read for the version check; the readers below start again from the
    // beginning of the stream.
    S.SetPosition(0);
    // A major number other than 0 skips both special branches and is read directly, whatever its
    // minor number. The ScopedValue objects live only within the braces of their branch, so the
    // reading call has to stay inside the same braces.
    if (versionHi == 0 && versionLo <= 15) {
        // an older object stream: its column records read at the scene file's version
        ScopedValue sceneVersions(SceneVersionSwitch, true);
        ConvertOlderDocument(S, *this);
    } else if (versionHi == 0 && versionLo == 16) {
        ScopedValue mode(StreamStringMode, quint8(0));
        inherited::LoadQuarvoClassFromStream(S);
    } else {
        inherited::LoadQuarvoClassFromStream(S);
    }
}

// Each entry pairs a text number with a kind. The table is built on the first call and shared
// afterwards, so the returned reference stays valid. A new kind has to be added here, in KindOf
// and in SceneObjectClassOf to be offered and recognised.
const std::vector<std::pair<quint16, TQL_OType>>& TQClass_SectionScenes::NewSceneKinds() {
    static const std::vector<std::pair<quint16, TQL_OType>> kinds{{1064, TQL_OType::QLOT_DrawLog},
                                                                  {1155, TQL_OType::QLOT_DrawVarText},
                                                                  {1214, TQL_OType::QLOT_DrawDepthScale},
                                                                  {1066, TQL_OType::QLOT_DrawDataSequence},
                                                                  {1507, TQL_OType::QLOT_DrawSymbolLog},
                                                                  {1069, TQL_OType::QLOT_DrawSamples},
                                                                  {1231, TQL_OType::QLOT_DrawGWater},
                                                                  {1065, TQL_OType::QLOT_DrawWell},
                                                                  {3033, TQL_OType::QLOT_DrawReport},
                                                                  {1513, TQL_OType::QLOT_DrawQDChart},
                                                                  {1335, TQL_OType::QLOT_DrawGraphicLegend},
                                                                  {1061, TQL_OType::QLOT_DrawSymbol},
                                                                  {4692, TQL_OType::QLOT_DrawPolyLine},
                                                                  {8837, TQL_OType::QLOT_DrawSectionObjectInfo},
                                                                  {3239, TQL_OType::QLOT_DrawSectionHorScale}};
    return kinds;
}

QString TQClass_SectionScenes::ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) {
    for (const auto& [text, kind] : NewSceneKinds()) {
        // The scene is owned locally until it is inserted, so the continue in the handler below
        // also frees the half-prepared one.
        auto scene = CreateRoot<TQClass_SectionScene>();
        scene->SetSceneName(GetText(text));
        try {
            scene->PrepareScene(kind, TSectionSceneObjectsType::ssot_user);
        } catch (const EQuarvoError&) {
            // a kind whose settings class is not registered in this program is not offered
            continue;
        }
        // Insert takes ownership. With no target given, the scenes are built and dropped, and only
        // the caption is returned.
        if (NewClasses) NewClasses->Insert(std::move(scene));
    }
    return GetText(1084);
}

bool TQClass_SectionScenes::BeforeUserAddCollectionItem() {
    // The number check comes first, so the base class is not asked at all when the list is full.
    return GetFreeSceneID() >= 0 && inherited::BeforeUserAddCollectionItem();
}

TQClass_SectionScene* TQClass_SectionScenes::AddScene(const QString& AName, TQL_OType AKind,
                                                      TSectionSceneObjectsType AObjectsType) {
    // Checked before adding, so a full list is left unchanged and the later call that assigns a
    // number is certain to find one.
    if (GetFreeSceneID() < 0) return nullptr;
    // an unregistered settings class raises before anything is added
    TQClass_SectionScene::SceneObjectClassOf(AKind);
    // The new scene is already in the list with ID 0 when a number is sought for it. That does no
    // harm, because the search begins at 1 and cannot mistake the scene for a taken number. The
    // result fits a byte, as it is at most 50.
    auto* scene = AddClassToCollection<TQClass_SectionScene>();
    // a list outside a section numbers its scenes itself
    if (scene->ID() == 0) scene->SetID(quint8(GetFreeSceneID()));
    scene->SetSceneName(AName);
    scene->PrepareScene(AKind, AObjectsType);
    // A kind without a settings class still yields a scene, only without settings, so the pointer
    // is tested.
    if (TQ_Quarvo* settings = scene->SceneObject()) settings->SortID = 1;
    return scene;
}

void TQClass_SectionScenes::CheckDefaultScenes() {
    // A list with even one scene is left as it is, so scenes set up by the user are not mixed with
    // defaults.
    if (Count() > 0) return;
    AddScene(GetText(1064), TQL_OType::QLOT_DrawLog, TSectionSceneObjectsType::ssot_user);
    // The result is used without a null test here and below: the list starts empty, so at most
    // three of the 50 numbers are taken when the fourth scene is added.
    AddScene(GetText(1360), TQL_OType::QLOT_DrawVarText, TSectionSceneObjectsType::ssot_user)->SetOffsetY(-50);
    const QString depthScale = GetText(1214) + QLatin1Char(' ');
    // The offsets are set after AddScene because PrepareScene gives each depth scale -300; the
    // left one ends at -400 and the right one at 200.
    AddScene(depthScale + GetText(1017), TQL_OType::QLOT_DrawDepthScale, TSectionSceneObjectsType::ssot_left)
        ->SetOffsetX(-400);
    AddScene(depthScale + GetText(1019), TQL_OType::QLOT_DrawDepthScale, TSectionSceneObjectsType::ssot_right)
        ->SetOffsetX(200);
}

void TQClass_SectionScenes::CheckDefaultScenesView3D() {
    // Unlike CheckDefaultScenes, this discards existing scenes without asking, so scene pointers
    // obtained earlier must not be used afterwards. The borehole name needs no offset call, since
    // PrepareScene already sets -50.
    FreeAll();
    AddScene(GetText(1064), TQL_OType::QLOT_DrawLog, TSectionSceneObjectsType::ssot_user);
    AddScene(GetText(1360), TQL_OType::QLOT_DrawVarText, TSectionSceneObjectsType::ssot_user);
}

TQClass_SectionScene* TQClass_SectionScenes::Scene(int Index) const {
    // An item of another class gives null, so the loops over the list test each result before
    // using it.
    return dynamic_cast<TQClass_SectionScene*>(CollectionItemClass(Index));
}

TQClass_SectionScene* TQClass_SectionScenes::FindSceneByID(int AID) const {
    // The first match in list order wins if two scenes share a number. Searching for 0 finds a
    // scene that has not been numbered yet.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionScene* scene = Scene(i); scene && scene->ID() == AID) return scene;
    return nullptr;
}

int TQClass_SectionScenes::GetFreeSceneID() const {
    // Gaps are filled first: with 1, 2 and 4 taken the answer is 3. The number of a deleted scene
    // can therefore be given to a later one, so a number identifies a scene only while that scene
    // exists.
    for (int id = 1; id <= MaxSceneID; ++id)
        if (!FindSceneByID(id)) return id;
    return -1;
}

bool TQClass_SectionScenes::RequiresObjectLink() const {
    // The list needs a link as soon as one scene does; an empty list needs none.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SectionScene* scene = Scene(i); scene && scene->RequiresObjectLink()) return true;
    return false;
}

void TQClass_SectionScenes::ResetFrameInfoHandler() {
    // Only the borrowed pointers are cleared and no element is deleted. GetFrameInfoHandler then
    // answers null for each scene until a new element is assigned.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_SectionScene* scene = Scene(i)) scene->FrameInfoHandler = nullptr;
}

} // namespace quarvo
