/*
 * Gives an element neutral base behaviour and passes its questions about layers, pages, frames and
 * groups up the parent chain. Document and group lookups are repeated on each call and not stored,
 * so the answers follow the element when it moves to another parent. The position object supplies
 * the layer number and the coordinates; SetExtention turns these into ExtR and then has the
 * refresh rectangle derived from it. That step must be repeated after the position object changes,
 * because ExtR is a copy. Field names and parameter names come from measurement descriptions,
 * while the virtual defaults near the end give derived elements empty results to override.
 */
#include "document/TQ_GraphicElementar.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoFrameKeys.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "document/TQClass_GraphicElementAttributes.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQ_GraphicBasic.h"
#include "platform/LeastForm.h"
#include "platform/SaturatedInt.h"
#include "platform/StringList.h"
#include "primitives/TQL_EditorOptions.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <QPicture>
#include <algorithm>
#include <atomic>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_GraphicElementar)

namespace {

// These numbers identify classes in the parent search, so the document and frame classes need not
// be included here. They have to agree with the numbers those classes carry, otherwise the file
// name comes back empty and the frame tests answer false.
constexpr quint16 GraphicClassNumber = 135;
constexpr quint16 SObjectFrameClassNumber = 137;
constexpr quint16 MObjectFrameClassNumber = 321;

// The page of a document without a page: A4 portrait in tenths of a millimetre.
constexpr int DefaultPageFX = 2100;
constexpr int DefaultPageFY = 2970;

} // namespace

TQClass_GraphicElementar::~TQClass_GraphicElementar() = default;

// Runs from the initializer of the constant FRuntimeSerial, so an element gets its number once at
// construction and InitRuntime does not renew it.
quint64 TQClass_GraphicElementar::NextRuntimeSerial() {
    // elements are made on the calculation threads too
    static std::atomic<quint64> Serial{0};
    // The increment and the read are one atomic step, so two threads cannot receive the same
    // number. The first element gets 1, which leaves 0 free to mean no element.
    return ++Serial;
}

TQL_OTypes TQClass_GraphicElementar::DepthRelatedKinds() {
    using enum TQL_OType;
    return {QLOT_DrawLog, QLOT_DrawWell, QLOT_DrawSamples, QLOT_DrawDataSequence};
}

// ---- inherited operations ----

void TQClass_GraphicElementar::InitRuntime() {
    // The base class resets its part first. ExtR and the screen text positions are not touched
    // here; ExtR is filled later by SetExtention, once the position object has its values.
    inherited::InitRuntime();
    WasVertMoved = false;
    IsMaster = false;
    CalcOK = false;
    CalcError = 0;
    // The member starts as 0, which is itself a colour value, so the real default has to be set
    // here.
    FSelectionColor = quarvo::DefaultSelectionColor;
    FScreenBuffer.reset();
    HasSelectorContent = false;
}

void TQClass_GraphicElementar::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Has to follow the inherited call, since the extent is read from the position object. The
    // call is virtual, so a derived element's own extent rule applies here as well.
    SetExtention();
}

// Overwrites whatever the caller passed in with a default record, so no values of a previously
// asked element remain in it.
void TQClass_GraphicElementar::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    ClipboardInfo = TTG_ClipboardInfo();
}

bool TQClass_GraphicElementar::CollectionCompareItemID(QString& ID) const {
    // The ID names the class and not the instance: two elements with the same user class name
    // compare as the same item unless a derived class overrides this.
    ID = GetUserClassName();
    return true;
}

TQ_QuarvoClass TQClass_GraphicElementar::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (ReferenzType == this) return TQClass_GraphicElementar::Class();
    // The hint class is looked up by its key at run time, so this code does not depend on the
    // class that implements it.
    return FindFrameKeyClass(QStringLiteral("TQHint_DblClickSelect"));
}

TRect TQClass_GraphicElementar::ElementRectangle() const {
    const TQClass_GraphicBasic* basic = GetBasic();
    return basic ? basic->ElementRectangle() : TRect();
}

// ---- the document ----

QString TQClass_GraphicElementar::GetLayerName(int& ALayerNumber) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    // The number is written before the document is looked for, so the caller gets the layer even
    // when the returned name is empty. Without a position object it is 0, and a document is then
    // asked for the name of layer 0.
    ALayerNumber = basic ? basic->Layer() : 0;
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) ? graphic->LAYER_GetName(ALayerNumber) : QString();
}

int TQClass_GraphicElementar::GetGraphLayerNumber(const QString& AName) const {
    IQuarvoGraphic* graphic = nullptr;
    // Layer 0 is a possible number, so a missing document is reported as -1 and not as 0.
    return GetGraphicInterface(graphic) ? graphic->LAYER_GetNumber(AName) : -1;
}

TQClass_GraphicPage* TQClass_GraphicElementar::GetGraphicPage() const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) ? graphic->GetGraphicPage() : nullptr;
}

int TQClass_GraphicElementar::GetGraphActPage() const {
    const TQClass_GraphicPage* page = GetGraphicPage();
    // A stored page of 0 or less reads as page 1. The cast gives both arguments of std::max the
    // same type, which the template requires.
    return page ? std::max(1, int(page->PageInformation.CurrentPage)) : 1;
}

int TQClass_GraphicElementar::GetGraphMaxPage() const {
    const TQClass_GraphicPage* page = GetGraphicPage();
    // Held to at least 1 on its own, without comparison to the current page: a PageCount of 0
    // answers 1, a PageCount of 7 answers 7.
    return page ? std::max(1, page->PageInformation.PageCount) : 1;
}

int TQClass_GraphicElementar::GetGraphPageFX() const {
    IQuarvoGraphic* graphic = nullptr;
    // The fallback is a real page width, so calculations that divide by the page size do not meet
    // a zero when the element stands outside a document.
    return GetGraphicInterface(graphic) ? graphic->GetPageSizeX() : DefaultPageFX;
}

int TQClass_GraphicElementar::GetGraphPageFY() const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) ? graphic->GetPageSizeY() : DefaultPageFY;
}

bool TQClass_GraphicElementar::IsInLayout() const {
    IQuarvoGraphic* graphic = nullptr;
    // The order of the two operands matters: graphic is still null when the lookup fails, and the
    // short circuit keeps it from being used.
    return GetGraphicInterface(graphic) && graphic->GetIsLayout();
}

bool TQClass_GraphicElementar::PortalEnabled() const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) && graphic->GetPortalEnabled();
}

bool TQClass_GraphicElementar::InPrimaryCalc() const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) && graphic->InFirstCalculation();
}

// Const because the element itself stays unchanged; the call alters the state of the document that
// holds it. The update-area methods below work the same way.
void TQClass_GraphicElementar::SetGraphBad() const {
    IQuarvoGraphic* graphic = nullptr;
    if (GetGraphicInterface(graphic)) graphic->SetGraphBad();
}

QString TQClass_GraphicElementar::INFO_UnitSystem() const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) ? graphic->GetUnitSystemName() : QString();
}

void TQClass_GraphicElementar::INFO_AddGraphicException(const std::exception& E) const {
    IQuarvoGraphic* graphic = nullptr;
    if (!GetGraphicInterface(graphic)) return;
    TStringList lines;
    // The exception is turned into text lines here, so the document receives plain strings and
    // need not hold a reference to E after the handler ends. Without a document the error is
    // dropped silently.
    ErrorLinesToStrings(E, lines);
    graphic->AddExceptionLines(lines);
}

TQ_Quarvo* TQClass_GraphicElementar::INFO_GetPictureLayoutList() const {
    IQuarvoGraphic* graphic = nullptr;
    return GetGraphicInterface(graphic) ? graphic->GetPictureLayoutList() : nullptr;
}

namespace {

// A layer question of the document about the element's layer; false without a document or position object.
template <class Ask>
bool AskLayer(const TQClass_GraphicElementar& AElement, Ask AAsk) {
    IQuarvoGraphic* graphic = nullptr;
    const TQClass_GraphicBasic* basic = AElement.GetBasic();
    // Both pointers are tested before the question is asked. The layer is passed as int so that
    // one lambda signature serves all layer tests, and a new test needs just its own lambda.
    return basic && AElement.GetGraphicInterface(graphic) && AAsk(*graphic, int(basic->Layer()));
}

} // namespace

bool TQClass_GraphicElementar::ElementInVisibleLayer() const {
    return AskLayer(*this, [](IQuarvoGraphic& G, int L) { return G.LAYER_IsVisible(L); });
}

bool TQClass_GraphicElementar::ElementInSectionObjectLayer() const {
    return AskLayer(*this, [](IQuarvoGraphic& G, int L) { return G.LAYER_IsSectionObjectLayer(L); });
}

bool TQClass_GraphicElementar::ElementInSitePlanLayer() const {
    return AskLayer(*this, [](IQuarvoGraphic& G, int L) { return G.LAYER_IsSitePlanLayer(L); });
}

bool TQClass_GraphicElementar::ElementInEmbeddedLayoutLayer() const {
    return AskLayer(*this, [](IQuarvoGraphic& G, int L) { return G.LAYER_IsEmbeddedLayoutLayer(L); });
}

bool TQClass_GraphicElementar::ElementInEditableLayer() const {
    return AskLayer(*this, [](IQuarvoGraphic& G, int L) { return G.LAYER_IsEditable(L); });
}

bool TQClass_GraphicElementar::ElementInWorkLayer() const {
    return AskLayer(*this, [](IQuarvoGraphic& G, int L) { return G.LAYER_IsWorkLayer(L); });
}

bool TQClass_GraphicElementar::ElementInOutputLayer(TQL_DestType OutDest) const {
    // AskLayer hands over the interface and the layer alone, so the destination travels in the
    // lambda's capture.
    return AskLayer(*this, [OutDest](IQuarvoGraphic& G, int L) { return G.LAYER_IsOutput(L, OutDest); });
}

bool TQClass_GraphicElementar::AllLayerEnabled() const {
    IQuarvoGraphic* graphic = nullptr;
    // Concerns the document as a whole, so unlike the tests above it needs no position object.
    return GetGraphicInterface(graphic) && graphic->LAYER_AllEnabled();
}

void TQClass_GraphicElementar::ClearRectUpdNew() const {
    IQuarvoGraphic* graphic = nullptr;
    if (GetGraphicInterface(graphic)) graphic->ClearRectUpdNew();
}

void TQClass_GraphicElementar::AddRectToUpdNew(const TRect& ARect) const {
    IQuarvoGraphic* graphic = nullptr;
    if (GetGraphicInterface(graphic)) graphic->AddRectToUpdNew(ARect);
}

void TQClass_GraphicElementar::AddRectToUpdOld(const TRect& ARect) const {
    IQuarvoGraphic* graphic = nullptr;
    if (GetGraphicInterface(graphic)) graphic->AddRectToUpdOld(ARect);
}

QString TQClass_GraphicElementar::GetGraphFullFileName() const {
    // Searches by class number and not through IQuarvoGraphic, so a parent that merely offers the
    // interface does not count as the document here.
    const TQ_Quarvo* document = GetParentClass(GraphicClassNumber);
    return document ? document->GetClassFileName() : QString();
}

bool TQClass_GraphicElementar::INFO_IsPartOfSFrame() const {
    return HasAsParent(SObjectFrameClassNumber);
}

bool TQClass_GraphicElementar::INFO_IsPartOfMFrame() const {
    return HasAsParent(MObjectFrameClassNumber);
}

// ---- the group ----

bool TQClass_GraphicElementar::GroupINFO_ExtRectangle(TRect& ARectangle) const {
    IQuarvoGraphicGroup* group = nullptr;
    // ARectangle keeps the caller's value on failure, so the result must be checked before the
    // rectangle is used.
    if (!GetGraphicGroupInterface(group)) return false;
    ARectangle = group->GetGroupExtRectangle();
    return true;
}

TQClass_GraphicElementar* TQClass_GraphicElementar::GroupFIND_ElementByIdent(TQL_OType AIdent,
                                                                             const QString& ALayerName) const {
    IQuarvoGraphicGroup* group = nullptr;
    return GetGraphicGroupInterface(group) ? group->FIND_ElementByIdent(AIdent, ALayerName) : nullptr;
}

void TQClass_GraphicElementar::FrameCALC_ChildUpdated(TQL_PUType AUpdateType) {
    IQuarvoGraphicGroup* group = nullptr;
    // Passes the element itself along, so that the group knows which of its children changed.
    if (GetGraphicGroupInterface(group)) group->FrameCALC_ChildUpdated(this, AUpdateType);
}

TQClass_GraphicElementar* TQClass_GraphicElementar::CALC_GetMaster() const {
    IQuarvoGraphicGroup* group = nullptr;
    return GetGraphicGroupInterface(group) ? group->CALC_GetFrameMaster() : nullptr;
}

TQClass_GraphicElementar* TQClass_GraphicElementar::CALC_SetMaster() const {
    IQuarvoGraphicGroup* group = nullptr;
    // Unlike CALC_GetMaster, which asks for the present master, this makes the group choose one
    // and may therefore change the group, although the method is const for the element.
    return GetGraphicGroupInterface(group) ? group->CALC_SetFrameMaster() : nullptr;
}

int TQClass_GraphicElementar::CALC_GetMaxYBaseOffset() const {
    IQuarvoGraphicGroup* group = nullptr;
    return GetGraphicGroupInterface(group) ? group->CALC_GetFrameMaxYBaseOffset() : 0;
}

void TQClass_GraphicElementar::CALC_CheckScaleField() const {
    IQuarvoGraphicGroup* group = nullptr;
    if (GetGraphicGroupInterface(group)) group->CALC_CheckScaleField();
}

bool TQClass_GraphicElementar::EDIT_Explose(int AValue) const {
    IQuarvoGraphicGroup* group = nullptr;
    return GetGraphicGroupInterface(group) && group->EDIT_FrameExplose(AValue);
}

TQClass_FlexPages* TQClass_GraphicElementar::CALC_GetFlexPages() {
    IQuarvoGraphicGroup* group = nullptr;
    return GetGraphicGroupInterface(group) ? group->CALC_GetFlexPages() : nullptr;
}

TQClass_QuarvoObjectGraphics* TQClass_GraphicElementar::CALC_GetQuarvoObjectGraphics() {
    IQuarvoGraphicGroup* group = nullptr;
    return GetGraphicGroupInterface(group) ? group->CALC_GetQuarvoObjectGraphics() : nullptr;
}

void TQClass_GraphicElementar::CALC_CreateAllPictures() {
    IQuarvoGraphicGroup* group = nullptr;
    if (GetGraphicGroupInterface(group)) group->CALC_CreateAllPictures();
}

TQClass_ScaleParams* TQClass_GraphicElementar::INFO_GetScaleParams() {
    IQuarvoGraphicGroup* group = nullptr;
    return GetGraphicGroupInterface(group) ? group->INFO_GetScaleParams() : nullptr;
}

// ---- IQuarvoGraphicElementar ----

QString TQClass_GraphicElementar::GetUIGraphicParamName(const QString& AGraphicParam) {
    // Without this test an empty name would come back as "[]" whenever there is no description.
    if (AGraphicParam.isEmpty()) return QString();
    if (const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription())
        return description->COMPLEX_GetUIGraphicParamName(AGraphicParam);
    // Without a measurement description the raw name is shown in brackets, for example "Depth" as
    // "[Depth]".
    return QLatin1Char('[') + AGraphicParam + QLatin1Char(']');
}

void TQClass_GraphicElementar::INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars* CalcVars) {
    IQuarvoGraphicGroup* group = nullptr;
    // The group and the document are asked independently, and either may be missing. Both add to
    // the same CalcVars, the group first.
    if (GetGraphicGroupInterface(group)) group->AppendMacroParameters(CalcVars);
    IQuarvoGraphic* graphic = nullptr;
    if (GetGraphicInterface(graphic)) graphic->AppendMacroParameters(CalcVars);
}

void TQClass_GraphicElementar::GetDataTypeFieldNames(TQ_Quarvo* ADataTypeDescriptor, const QString& AProgramName,
                                                     TStringList& AList, bool AFlag) {
    // Emptied before the descriptor is tested, so a null descriptor gives an empty list and not
    // the names of an earlier call. DataTypeFieldNames itself just appends.
    AList.Clear();
    if (ADataTypeDescriptor) DataTypeFieldNames(ADataTypeDescriptor->GetDescriptor(), AProgramName, AList, AFlag);
}

void TQClass_GraphicElementar::GetDataTypeFieldNames(const QString& ADataType, const QString& AProgram,
                                                     TStringList& ANames) {
    ANames.Clear();
    if (!ADataType.isEmpty()) DataTypeFieldNames(ADataType, AProgram, ANames, true);
}

void TQClass_GraphicElementar::DataTypeFieldNames(const QString& descriptor, const QString& AProgramName,
                                                  TStringList& AList, bool AFlag) {
    // A program name selects the global description and its program fields, and AFlag then has no
    // effect. An empty name selects the description reached through the object frame, where AFlag
    // matters.
    if (!AProgramName.isEmpty()) {
        const TQClass_MeasurementDataType* dataType =
            QuarvoMeasurementDescription ? QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(descriptor)
                                         : nullptr;
        // An unknown data type ends the search here; there is no fallback to the frame's
        // description, and AList stays as it was.
        if (!dataType) return;
        auto fields = CreateRoot<TQClass_FieldDefs>();
        dataType->MESPROGRAMS_GetFieldDefs(AProgramName, *fields);
        for (int i = 0; i < fields->Count(); ++i) AList.Add(fields->FieldDef(i)->Field_Name());
        // Leaves even when the program yielded no fields, so the data type's general parameters
        // are never mixed into a program's list.
        return;
    }
    const TQClass_MeasurementDescription* description = DATA_GetMeasurementDescription();
    const TQClass_MeasurementDataType* dataType =
        description ? description->DATATYPE_COMPLEX_FindDataType(descriptor) : nullptr;
    if (!dataType) return;
    // the flag chooses the user parameters, else the parameters alone
    dataType->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(AList, AFlag ? TDataTypeFieldListType::dtfltp_UserParameters
                                                                  : TDataTypeFieldListType::dtfltp_ParametersOnly);
}

// ---- virtual operations ----

TQClass_GraphicBasic* TQClass_GraphicElementar::GetBasic() const {
    return GetObjectAs<TQClass_GraphicBasic>(1);
}

TQ_QuarvoClass TQClass_GraphicElementar::GetPositionFrameClass() const {
    return TQFrame_BasicRectPos::Class();
}

void TQClass_GraphicElementar::GetProblemInfo(TQL_ProblemInfo& ProblemInfo) {
    // Reset first, so that fields other than the problem number hold their defaults and not the
    // caller's old values.
    ProblemInfo = TQL_ProblemInfo();
    ProblemInfo.TheProblem = 1180;
}

TRect TQClass_GraphicElementar::CalculateScreenRefreshRectangle() {
    // An override may enlarge the area beyond ExtR, for instance for content that reaches past the
    // frame. It should store the result in the member as well as return it, because drawing and
    // update code read the member.
    ScreenRefreshRectangle = ExtR;
    return ScreenRefreshRectangle;
}

TQ_Quarvo* TQClass_GraphicElementar::GraphicProperties() const {
    return GetObjectAs<TQ_Quarvo>(2);
}

void TQClass_GraphicElementar::ClearScreenBuffer() {
    FScreenBuffer.reset();
}

void TQClass_GraphicElementar::SetExtention() {
    const TQClass_GraphicBasic* basic = GetBasic();
    // Without a position object both ExtR and the refresh rectangle keep their former values.
    if (!basic) return;
    // the far corner held to the page's range
    ExtR = {basic->XPos(), basic->YPos(), SaturatedSum(basic->XPos(), basic->XWide()),
            SaturatedSum(basic->YPos(), basic->YWide())};
    // Must come after ExtR is set, because the calculation starts from it.
    CalculateScreenRefreshRectangle();
}

void TQClass_GraphicElementar::GetMinXY(int& AMinX, int& AMinY) const {
    const TQClass_GraphicBasic* basic = GetBasic();
    // Without a position object both values are -1, which cannot be mistaken for a size.
    AMinX = basic ? basic->MinXWide() : -1;
    AMinY = basic ? basic->MinYWide() : -1;
}

bool TQClass_GraphicElementar::GetMinElWide(int, int& ObjXWide, int& ObjYBeg, int& ObjYEnd) {
    // The outputs are cleared even though the answer is false, so a caller that ignores the result
    // reads zeros and not uninitialised values.
    ObjXWide = 0;
    ObjYBeg = 0;
    ObjYEnd = 0;
    return false;
}

bool TQClass_GraphicElementar::GetMinElWide(int& ObjYBeg, int& ObjYEnd) {
    int xWide = 0;
    // Passes -1 as the user width and discards the object width. The longer form is virtual, so an
    // override serves this call too; a class declaring that override hides this short form for
    // calls through its own type, unless it brings it in with a using declaration.
    return GetMinElWide(-1, xWide, ObjYBeg, ObjYEnd);
}

void TQClass_GraphicElementar::POSITION_GetAxisLenghts(double& XAxisLength, double& YAxisLength) const {
    XAxisLength = 0;
    YAxisLength = 0;
}

void TQClass_GraphicElementar::GetRightInfo(TQClass_GraphicPage*, const TPoint&, TQL_RightInfo& RightInfo) {
    RightInfo = TQL_RightInfo();
}

void TQClass_GraphicElementar::SetParams() {
    // Cleared before the pictures change, so an element whose picture creation raises is not taken
    // for calculated. The pictures are rebuilt here but not placed: CalcOK stays false until a
    // calculation follows.
    CalcOK = false;
    // Old pictures go first, so that CreateElementPictures starts from an empty set. Both calls do
    // nothing until an element kind overrides them.
    ClearElementPictures();
    CreateElementPictures();
}

void TQClass_GraphicElementar::GetSumAndMae(double& SumM, double& Maecht) const {
    SumM = 0;
    Maecht = 0;
}

void TQClass_GraphicElementar::ATTRIBUTES_Clear() {
    // The base GetAttributes answers none, so this does nothing for element kinds without an
    // attribute record.
    if (TQClass_GraphicElementAttributes* attributes = GetAttributes()) attributes->Clear();
}

} // namespace quarvo
