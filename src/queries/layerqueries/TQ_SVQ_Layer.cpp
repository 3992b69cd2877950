/*
 * Builds the definition tree of a layer query: Definitions holds the clauses, layers, packets and
 * sequences, the last three as collections of items whose settings are numbered properties and
 * child objects. InitProperties sets up properties and children, and the accessors read them back
 * by the same number, so the two must stay in step. Items refer to each other by id, not by
 * pointer: packets list layer ids, sequences list packet ids and a layer search lists sub-layer
 * ids. ClassIsValid first tests an item's own data; packets, sequences and layer searches then
 * leave the final word to the enclosing query, which also decides whether an item may be deleted.
 * A run keeps its state in plain members such as ActStockNr, which InitRuntime resets.
 */
#include "queries/layerqueries/TQ_SVQ_Layer.h"

#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_GraphicSign.h"
#include "platform/StringList.h"
#include "tables/TQuarvo_FormelTree.h"

namespace quarvo {

// Each class declared with QUARVO_CLASS in the header has its QUARVO_CLASS_IMPL in this list; a
// new class needs both.
QUARVO_CLASS_IMPL(TQClass_SVQ_LayerSearch)
QUARVO_CLASS_IMPL(TQClass_SVQ_GroundWater)
QUARVO_CLASS_IMPL(TQClass_SVQ_ResultParams)
QUARVO_CLASS_IMPL(TQClass_SVQ_Layer)
QUARVO_CLASS_IMPL(TQClass_SVQ_Layers)
QUARVO_CLASS_IMPL(TQClass_SVQ_PaketThickness)
QUARVO_CLASS_IMPL(TQClass_SVQ_PaketGeneral)
QUARVO_CLASS_IMPL(TQClass_SVQ_Stockwerk)
QUARVO_CLASS_IMPL(TQClass_SVQ_Paket)
QUARVO_CLASS_IMPL(TQClass_SVQ_Pakete)
QUARVO_CLASS_IMPL(TQClass_SVQ_FolgeDepth)
QUARVO_CLASS_IMPL(TQClass_SVQ_Folge)
QUARVO_CLASS_IMPL(TQClass_SVQ_Folgen)
QUARVO_CLASS_IMPL(TQClass_SVQ_Definitions)

namespace {

// Only the display falls back to text 3469. The stored name stays empty, so the ClassIsValid of a
// layer, packet or sequence still rejects a nameless item with 1643.
QString Caption(const QString& AName) {
    return AName.isEmpty() ? GetText(3469) : AName;
}

// The two parts of a sign are edited with their owner and get no sort number of their own.
void HideSignParts(TQClass_GraphicSign* ASign) {
    if (!ASign) return;
    if (TQ_Quarvo* part = ASign->SignDefs()) part->SortID = 0;
    if (TQ_Quarvo* part = ASign->Colors()) part->SortID = 0;
}

// Child objects are looked up by property number and may be null, so the check spares every
// InitHelp a test per child.
void SetHelp(TQ_Quarvo* APart, int AHelpClassID) {
    if (APart) APart->SetHelpClassID(AHelpClassID);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Parts of a classification

void TQClass_SVQ_LayerSearch::InitProperties() {
    inherited::InitProperties();
    // A default is written only when InitProperty returns true. The setter writes to the same
    // property number, so InitProperty has to come first; this pattern repeats in the classes
    // below.
    if (InitProperty<TQ_PropertyByte>(1)) SetLayerSearch(TSVQ_LayerSearch::qls_egal);
    if (InitProperty<TQ_PropertyByte>(2)) SetLayerSub(TSVQ_LayerSub::qsu_egal);
    InitQuarvoClass(TQClass_IDList::Class(), 3);
    if (InitProperty<TQ_PropertyByte>(4)) SetLayerSubOE(TSVQ_LayerSubOnlyExcl::qsu_only);
    InitQuarvoClass(TQClass_IDList::Class(), 5);
}

QString TQClass_SVQ_LayerSearch::GetUserClassName() const {
    return GetText(2101);
}

bool TQClass_SVQ_LayerSearch::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // This object has no test of its own. It passes itself both as the starting point and as the
    // object to be judged.
    return SVQ_QueryIsValid(*this, this, ValidInfo);
}

// The number is the one given to InitQuarvoClass in InitProperties. Changing it in one place only
// would make the lookup miss the list or find another property.
TQClass_IDList* TQClass_SVQ_LayerSearch::LayerSubMust() const {
    return GetObjectAs<TQClass_IDList>(3);
}

TQClass_IDList* TQClass_SVQ_LayerSearch::LayerSubOEDef() const {
    return GetObjectAs<TQClass_IDList>(5);
}

void TQClass_SVQ_GroundWater::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetGroundWater(TSVQ_GrundWasser::qlw_egal);
}

QString TQClass_SVQ_GroundWater::GetUserClassName() const {
    return GetText(1068);
}

void TQClass_SVQ_ResultParams::InitProperties() {
    inherited::InitProperties();
    // Only the id gets an explicit default; the expression and the parameter lines are set up
    // without one.
    if (InitProperty<TQ_PropertyWord32>(1)) SetResultGUID(0);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
}

QString TQClass_SVQ_ResultParams::GetUserClassName() const {
    return GetText(4523);
}

// ---------------------------------------------------------------------------------------------------------------
// Layer classification

void TQClass_SVQ_Layer::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetLayerID(0);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    // Numbers 4 to 7 are child objects and, unlike the children of a packet, are registered
    // without sort numbers.
    InitQuarvoClass(TQClass_SVQ_LayerSearch::Class(), 4);
    InitQuarvoClass(TQClass_SVQ_GroundWater::Class(), 5);
    InitQuarvoClass(TQClass_GraphicSign::Class(), 6);
    InitQuarvoClass(TQClass_SVQ_ResultParams::Class(), 7);
}

void TQClass_SVQ_Layer::InitRuntime() {
    // The two flags belong to a run and are not properties, so they are reset here and not in
    // InitProperties.
    inherited::InitRuntime();
    ExprHasDepthF = false;
    ExprHasDepthT = false;
}

void TQClass_SVQ_Layer::AfterInitProperties() {
    inherited::AfterInitProperties();
    // The sign is created in InitProperties, so its parts can be reached only from this later
    // step.
    HideSignParts(LayerSign());
}

void TQClass_SVQ_Layer::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6391);
    SetHelp(LayerSearch(), 6395);
    SetHelp(LayerGroundWater(), 6399);
    SetHelp(LayerSign(), 6403);
    SetHelp(LayerResult(), 6407);
}

QString TQClass_SVQ_Layer::GetUserClassName() const {
    return Caption(LayerName());
}

bool TQClass_SVQ_Layer::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // The first failed test decides the message: a layer without name and definition reports 1643,
    // not 4109. A layer does not ask the query here; its LayerSearch child does that in its own
    // ClassIsValid.
    if (LayerName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
    if (LayerDef().isEmpty()) return SVQ_Invalid(ValidInfo, 4109);
    return true;
}

void TQClass_SVQ_Layer::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // Both add hooks ask for a unique id, since packets and sub-layer lists refer to a layer by
    // that number. The flag is the only difference: false here, true when the user added the item.
    SVQ_NeedUniqueItemID(*this, false);
}

void TQClass_SVQ_Layer::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, true);
}

void TQClass_SVQ_Layer::TreeViewUI_CreateChildNodes() {
    const auto* query = GetParentClass<TQClass_SVQ_LayerQuery>();
    // Without an enclosing layer query the search node is left out, while the nodes below are
    // added regardless.
    if (TQ_Quarvo* search = LayerSearch(); search && query && query->TreeViewUI_CanAddChildClass(search))
        TreeViewUI_AddChildClass(search);
    // The children have different classes, and a braced list in a range-for needs a single element
    // type, hence the casts to the common base. The order in the list is the order in which the
    // nodes are added.
    for (TQ_Quarvo* part : {static_cast<TQ_Quarvo*>(LayerGroundWater()), static_cast<TQ_Quarvo*>(LayerSign()),
                            static_cast<TQ_Quarvo*>(LayerResult())})
        if (part) TreeViewUI_AddChildClass(part);
}

TQClass_GraphicSign* TQClass_SVQ_Layer::LayerSign() const {
    return GetObjectAs<TQClass_GraphicSign>(6);
}

// Both lists count whatever LayerSub and LayerSubOE are set to, so an id stays linked even while
// its condition is set to qsu_egal. A layer without a search object links to nothing.
bool TQClass_SVQ_Layer::HasLinkToThisLayerID(quint16 AnID) const {
    const TQClass_SVQ_LayerSearch* search = LayerSearch();
    if (!search) return false;
    const TQClass_IDList* must = search->LayerSubMust();
    const TQClass_IDList* oeDef = search->LayerSubOEDef();
    return (must && must->HasID(AnID)) || (oeDef && oeDef->HasID(AnID));
}

double TQClass_SVQ_Layer::CalculateFormel(const QString& Formel, const TQ_Quarvo* OperationParams,
                                          bool& CalcError) const {
    // The result counts as failed until the calculation below reports success.
    CalcError = true;
    QString formula = Formel;
    if (const TQClass_SVQ_ResultParams* result = LayerResult()) {
        TStringList lines;
        lines.SetText(result->ResultParams());
        for (int i = 0; i < lines.Count(); ++i) {
            const QString line = lines.Strings(i);
            // The line is split at its first "=", so "x=a=b" gives the value "a=b". Blanks are
            // kept on both sides, so the name must match the placeholder exactly apart from case.
            // A line without "=" yields an empty name and value.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            const QString name = equals < 0 ? QString() : line.left(equals);
            QString value = equals < 0 ? QString() : line.mid(equals + 1);
            // Only the value is converted; commas in the formula itself stay. The line "k=2,5"
            // turns "$K$*3" into "2.5*3".
            value.replace(QLatin1Char(','), QLatin1Char('.'));
            // Each line works on the result of the lines before it, so order matters. With "a=$b$"
            // followed by "b=2", "$a$" ends as "2"; with the lines swapped, "$b$" would be left
            // standing.
            formula.replace(QLatin1Char('$') + name + QLatin1Char('$'), value, Qt::CaseInsensitive);
        }
    }
    // This runs after the result parameters, so it also sees placeholders that their values
    // brought in. The cast gives null for a null pointer or for an object that does not implement
    // the interface, and the formula then stays as it is.
    if (const auto* params = dynamic_cast<const ISVQ_FormelParams*>(OperationParams))
        formula = params->ReplaceFormelParams(formula);
    double value = 0;
    try {
        // A false return and a standard exception end the same way, so a bad formula does not stop
        // the caller through either.
        CalcError = !TryCalculateFormula(formula, value);
    } catch (const std::exception&) {
        CalcError = true;
    }
    // 0 is also a possible true result, so callers must look at CalcError and not at the value.
    return CalcError ? 0 : value;
}

void TQClass_SVQ_Layers::InitProperties() {
    inherited::InitProperties();
    // The item class named here must agree with the one in GetCollectionClassInfo and with the
    // cast in Layer.
    LoadClassCollection(TQClass_SVQ_Layer::Class());
}

void TQClass_SVQ_Layers::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SVQ_CollectionInfo(CollectionOptions, TQClass_SVQ_Layer::Class());
}

QString TQClass_SVQ_Layers::GetUserClassName() const {
    return GetText(4089);
}

bool TQClass_SVQ_Layers::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    // The collection does not search for references itself; the query decides and may fill
    // MessageText.
    return SVQ_QueryCanDelete(*this, Item, MessageText);
}

TQClass_SVQ_Layer* TQClass_SVQ_Layers::Layer(int AIndex) const {
    // An item of another class gives null, which is why the loop in HasLinkToThisLayerID tests
    // every pointer.
    return dynamic_cast<TQClass_SVQ_Layer*>(CollectionItemClass(AIndex));
}

// Stops at the first layer that links to AnID. A layer that lists its own id counts too, as no
// item is skipped.
bool TQClass_SVQ_Layers::HasLinkToThisLayerID(quint16 AnID) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SVQ_Layer* layer = Layer(i); layer && layer->HasLinkToThisLayerID(AnID)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Parts of a packet

void TQClass_SVQ_PaketThickness::InitProperties() {
    inherited::InitProperties();
    // The limits start switched off, and both start at 0; MaechtIncZw is the one switch that
    // starts on.
    if (InitProperty<TQ_PropertyByte>(1)) SetLegeMaechtFest(false);
    if (InitProperty<TQ_PropertyByte>(2)) SetMaechtIncZw(true);
    if (InitProperty<TQ_PropertyReal>(3)) SetMinMaecht(0);
    if (InitProperty<TQ_PropertyReal>(4)) SetMaxMaecht(0);
}

QString TQClass_SVQ_PaketThickness::GetUserClassName() const {
    return GetText(2792);
}

bool TQClass_SVQ_PaketThickness::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // Equal limits are accepted: 3 and 3 pass, 5 and 3 give 4492. With LegeMaechtFest off the
    // limits are not compared, so leftover values do no harm.
    if (LegeMaechtFest() && MinMaecht() > MaxMaecht()) return SVQ_Invalid(ValidInfo, 4492);
    return true;
}

void TQClass_SVQ_PaketGeneral::InitProperties() {
    inherited::InitProperties();
    // Each limit has its own switch and starts off at 0. Switching one on without entering a limit
    // therefore fails ClassIsValid with 4498.
    if (InitProperty<TQ_PropertyByte>(1)) SetUseMaechtEinzel(false);
    if (InitProperty<TQ_PropertyReal>(2)) SetMaechtEinzel(0);
    if (InitProperty<TQ_PropertyByte>(3)) SetUseMaechtSumme(false);
    if (InitProperty<TQ_PropertyReal>(4)) SetMaechtSumme(0);
    if (InitProperty<TQ_PropertyByte>(5)) SetUseAnzahlEinzel(false);
    if (InitProperty<TQ_PropertyInt16>(6)) SetAnzahlEinzel(0);
}

QString TQClass_SVQ_PaketGeneral::GetUserClassName() const {
    return GetText(4524);
}

bool TQClass_SVQ_PaketGeneral::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // a stored value that is no number (NaN) is not 0
    if ((UseMaechtEinzel() && MaechtEinzel() == 0) || (UseMaechtSumme() && MaechtSumme() == 0) ||
        (UseAnzahlEinzel() && AnzahlEinzel() == 0))
        return SVQ_Invalid(ValidInfo, 4498);
    return true;
}

void TQClass_SVQ_Stockwerk::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_IDList::Class(), 1);
}

QString TQClass_SVQ_Stockwerk::GetUserClassName() const {
    return GetText(2103);
}

TQClass_IDList* TQClass_SVQ_Stockwerk::StockwerkList() const {
    return GetObjectAs<TQClass_IDList>(1);
}

// ---------------------------------------------------------------------------------------------------------------
// Packet

TQClass_SVQ_Paket::~TQClass_SVQ_Paket() = default;

void TQClass_SVQ_Paket::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetPaketID(0);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_IDList::Class(), 3);
    // The third argument is the sort number. It starts at 1 for the first settings object, while
    // the layer list at number 3 gets none.
    InitQuarvoClass(TQClass_SVQ_PaketThickness::Class(), 4, 1);
    InitQuarvoClass(TQClass_SVQ_PaketGeneral::Class(), 5, 2);
    InitQuarvoClass(TQClass_SVQ_Stockwerk::Class(), 6, 3);
    InitQuarvoClass(TQClass_GraphicSign::Class(), 7, 4);
    InitQuarvoClass(TQClass_SVQ_ResultParams::Class(), 8, 5);
}

void TQClass_SVQ_Paket::InitRuntime() {
    inherited::InitRuntime();
    // ExprParams() dereferences this pointer without a check, so it may be used only after
    // InitRuntime has run.
    FExprParams = std::make_unique<TStringList>();
    ActStockNr = 0;
}

void TQClass_SVQ_Paket::AfterInitProperties() {
    inherited::AfterInitProperties();
    HideSignParts(PaketSign());
}

void TQClass_SVQ_Paket::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6584);
    SetHelp(PaketThickness(), 6588);
    SetHelp(PaketGeneral(), 6592);
    SetHelp(PaketStockwerk(), 6596);
    SetHelp(PaketSign(), 6600);
    SetHelp(PaketResult(), 6604);
}

QString TQClass_SVQ_Paket::GetUserClassName() const {
    return Caption(PaketName());
}

bool TQClass_SVQ_Paket::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    if (PaketName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
    // A null list and an empty one are treated alike. The query is asked only once the packet has
    // a name and at least one layer id.
    if (const TQClass_IDList* layers = LayerList(); !layers || layers->Count() == 0)
        return SVQ_Invalid(ValidInfo, 4463);
    return SVQ_QueryIsValid(*this, this, ValidInfo);
}

void TQClass_SVQ_Paket::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, false);
}

void TQClass_SVQ_Paket::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, true);
}

TQClass_IDList* TQClass_SVQ_Paket::LayerList() const {
    return GetObjectAs<TQClass_IDList>(3);
}

TQClass_GraphicSign* TQClass_SVQ_Paket::PaketSign() const {
    return GetObjectAs<TQClass_GraphicSign>(7);
}

void TQClass_SVQ_Paket::Prepare() {
    // The list is emptied, not replaced, so a reference obtained from ExprParams() stays valid
    // across runs.
    if (FExprParams) FExprParams->Clear();
    ActStockNr = 0;
}

// The limit itself is allowed: with MaxMaecht 2.5, a thickness of 2.5 passes and 2.6 fails. The
// two bounds are separate tests, so a thickness lies within the limits only if it passes both.
bool TQClass_SVQ_Paket::IsPaketMaxMaechtOK(double Maecht) const {
    const TQClass_SVQ_PaketThickness* thickness = PaketThickness();
    return !thickness || !thickness->LegeMaechtFest() || Maecht <= thickness->MaxMaecht();
}

bool TQClass_SVQ_Paket::IsPaketMinMaechtOK(double Maecht) const {
    const TQClass_SVQ_PaketThickness* thickness = PaketThickness();
    return !thickness || !thickness->LegeMaechtFest() || Maecht >= thickness->MinMaecht();
}

// Only the switches count here, not the limits behind them; a switch with limit 0 still gives true
// and is caught by ClassIsValid instead. Without the settings object the answer is false.
bool TQClass_SVQ_Paket::AllowEinSchalt() const {
    const TQClass_SVQ_PaketGeneral* general = PaketGeneral();
    return general && (general->UseMaechtEinzel() || general->UseMaechtSumme() || general->UseAnzahlEinzel());
}

void TQClass_SVQ_Pakete::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SVQ_Paket::Class());
}

void TQClass_SVQ_Pakete::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SVQ_CollectionInfo(CollectionOptions, TQClass_SVQ_Paket::Class());
}

QString TQClass_SVQ_Pakete::GetUserClassName() const {
    return GetText(4458);
}

bool TQClass_SVQ_Pakete::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    return SVQ_QueryCanDelete(*this, Item, MessageText);
}

TQClass_SVQ_Paket* TQClass_SVQ_Pakete::Paket(int AIndex) const {
    return dynamic_cast<TQClass_SVQ_Paket*>(CollectionItemClass(AIndex));
}

// LayerList holds layer ids, so AnID is a layer's id and not a packet's. A packet without a list
// is passed over.
bool TQClass_SVQ_Pakete::HasLinkToThisLayerID(quint16 AnID) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_SVQ_Paket* packet = Paket(i))
            if (const TQClass_IDList* layers = packet->LayerList(); layers && layers->HasID(AnID)) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Sequence

void TQClass_SVQ_FolgeDepth::InitProperties() {
    inherited::InitProperties();
    // The depth check starts off, so the zero limits have no effect in ClassIsValid until it is
    // switched on.
    if (InitProperty<TQ_PropertyByte>(1)) SetTiefenCheck(false);
    if (InitProperty<TQ_PropertyReal>(2)) SetTiefeMin(0);
    if (InitProperty<TQ_PropertyReal>(3)) SetTiefeMax(0);
    if (InitProperty<TQ_PropertyByte>(4)) SetTiefenBereich(TSVQ_FolgenTiefe::qlf_full);
}

QString TQClass_SVQ_FolgeDepth::GetUserClassName() const {
    return GetText(2104);
}

bool TQClass_SVQ_FolgeDepth::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // The error is for a minimum greater than the maximum: 10 and 5 give 4511, while 5 and 10 or
    // two equal depths pass.
    if (TiefenCheck() && TiefeMin() > TiefeMax()) return SVQ_Invalid(ValidInfo, 4511);
    return true;
}

void TQClass_SVQ_Folge::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetFolgeID(0);
    InitProperty<TQ_PropertyString>(2);
    // This list holds packet ids in sequence order, where 0 is allowed as an entry between two
    // packets.
    InitQuarvoClass(TQClass_IDList::Class(), 3);
    InitQuarvoClass(TQClass_SVQ_FolgeDepth::Class(), 4, 1);
    InitQuarvoClass(TQClass_SVQ_GroundWater::Class(), 5, 2);
    InitQuarvoClass(TQClass_SVQ_Stockwerk::Class(), 6, 3);
    InitQuarvoClass(TQClass_GraphicSign::Class(), 7, 4);
    // Unlike the result of a packet, this one is registered without a sort number.
    InitQuarvoClass(TQClass_SVQ_ResultParams::Class(), 8);
}

void TQClass_SVQ_Folge::InitRuntime() {
    inherited::InitRuntime();
    ActStockNr = 0;
}

void TQClass_SVQ_Folge::AfterInitProperties() {
    inherited::AfterInitProperties();
    HideSignParts(FolgeSign());
}

void TQClass_SVQ_Folge::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6619);
    SetHelp(FolgeDepth(), 6623);
    SetHelp(FolgeStockwerk(), 6627);
    SetHelp(FolgeSign(), 6631);
    SetHelp(FolgeResult(), 6635);
    SetHelp(FolgeGroundWater(), 6642);
}

QString TQClass_SVQ_Folge::GetUserClassName() const {
    return Caption(FolgeName());
}

bool TQClass_SVQ_Folge::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    if (FolgeName().isEmpty()) return SVQ_Invalid(ValidInfo, 1643);
    const TQClass_IDList* packets = PaketList();
    // At least two entries are required, which also makes the reads of the first and last entry
    // below valid.
    if (!packets || packets->Count() < 2) return SVQ_Invalid(ValidInfo, 4513);
    // An entry of 0 may stand only between real packets. The list 3, 0, 5 passes on to the query,
    // 0, 5 gives 4514, and a single 3 has already failed with 4513.
    if (packets->GetID(0) == 0 || packets->GetID(packets->Count() - 1) == 0) return SVQ_Invalid(ValidInfo, 4514);
    return SVQ_QueryIsValid(*this, this, ValidInfo);
}

void TQClass_SVQ_Folge::AfterAddCollectionItem() {
    inherited::AfterAddCollectionItem();
    // Same id rule as for layers and packets, with the flag telling a user's addition from other
    // additions.
    SVQ_NeedUniqueItemID(*this, false);
}

void TQClass_SVQ_Folge::AfterUserAddCollectionItem() {
    inherited::AfterUserAddCollectionItem();
    SVQ_NeedUniqueItemID(*this, true);
}

TQClass_IDList* TQClass_SVQ_Folge::PaketList() const {
    return GetObjectAs<TQClass_IDList>(3);
}

TQClass_GraphicSign* TQClass_SVQ_Folge::FolgeSign() const {
    return GetObjectAs<TQClass_GraphicSign>(7);
}

void TQClass_SVQ_Folgen::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_SVQ_Folge::Class());
}

void TQClass_SVQ_Folgen::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    SVQ_CollectionInfo(CollectionOptions, TQClass_SVQ_Folge::Class());
}

QString TQClass_SVQ_Folgen::GetUserClassName() const {
    return GetText(4466);
}

bool TQClass_SVQ_Folgen::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    return SVQ_QueryCanDelete(*this, Item, MessageText);
}

TQClass_SVQ_Folge* TQClass_SVQ_Folgen::Folge(int AIndex) const {
    // Gives null for an item of another class, so callers have to test the result.
    return dynamic_cast<TQClass_SVQ_Folge*>(CollectionItemClass(AIndex));
}

// ---------------------------------------------------------------------------------------------------------------
// Definitions

void TQClass_SVQ_Definitions::InitProperties() {
    inherited::InitProperties();
    // Property number and sort number are equal here, so the four groups are sorted in the order
    // in which they build on each other: clauses, layers, packets, sequences.
    InitQuarvoClass(TQClass_SVQ_Clausels::Class(), 1, 1);
    InitQuarvoClass(TQClass_SVQ_Layers::Class(), 2, 2);
    InitQuarvoClass(TQClass_SVQ_Pakete::Class(), 3, 3);
    InitQuarvoClass(TQClass_SVQ_Folgen::Class(), 4, 4);
}

QString TQClass_SVQ_Definitions::GetUserClassName() const {
    return GetText(2100);
}

TQClass_SVQ_Clausels* TQClass_SVQ_Definitions::Clausels() const {
    return GetObjectAs<TQClass_SVQ_Clausels>(1);
}

} // namespace quarvo
