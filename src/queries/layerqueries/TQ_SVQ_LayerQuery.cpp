/*
 * Carries the rules of a layer query, whose definitions part holds clauses, layer classifications,
 * packets and sequences and whose execute part holds the operations worked on them. These items
 * refer to one another by numeric id, either in id lists or as clause tokens such as "$1:" inside
 * texts, so the look-ups by id carry most of the logic. Loading either reads the properties or
 * converts an older object into them. The deletion and validity rules then follow the same
 * references, so that an item still named elsewhere is kept and a list naming an unknown id is
 * refused. A run switches two of the look-ups to an index, which holds only while the definitions
 * stay unchanged.
 */
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "core/legacy/LegacyQueries.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SVQ_LayerQuery)

namespace {

// Returns false in every case, so that a check can store its message and fail in one return
// statement.
bool SetInvalid(TTQ_ValidInfo& ValidInfo, const QString& AMessage) {
    ValidInfo.ErrorMessage = AMessage;
    return false;
}

// A missing list gives the same text as a list without ids, so callers need no null check of their
// own.
QString IDText(const TQClass_IDList* AList) {
    return AList ? AList->GetSeparatedIDs(QLatin1Char(',')) : QString();
}

// The first item of the list whose id (property 1) is AnID.
template <class T> T* FindByID(const TQ_Quarvo* AList, int AnID) {
    if (!AList) return nullptr;
    // An entry of another class is passed over even if its property 1 equals the id. If two items
    // share an id, the one with the lower index is found.
    for (int i = 0; i < AList->Count(); ++i)
        if (auto* item = dynamic_cast<T*>(AList->CollectionItemClass(i)); item && item->GetPVWord16(1) == AnID)
            return item;
    return nullptr;
}

// The sign is tested before the cast: -1 as quint32 would be 4294967295 and be looked up as if it
// were an id.
bool ListHasID(const TQClass_IDList* AList, int AnID) {
    return AList && AnID >= 0 && AList->HasID(quint32(AnID));
}

// Layer 3 named "Sand" gives "ID: 3 - Sand". ClassIsValid puts this label into its messages to
// tell the user which layer is in the way.
QString LayerLabel(const TQClass_SVQ_Layer& ALayer) {
    return QStringLiteral("ID: ") + QString::number(ALayer.LayerID()) + QStringLiteral(" - ") + ALayer.LayerName();
}

// The id texts of an older item: separator ",", unsorted; a part that is no number is passed over.
void SetIDs(TQClass_IDList* AList, const QString& AText) {
    if (AList) AList->SetSeparatedIDs(AText, QLatin1Char(','), true, false);
}

// If either side is missing nothing is copied, and the target keeps the values it was created
// with.
void SetSearchDef(TQClass_SVQ_SearchDef* ADest, const TSVQ_SearchDef* ASource) {
    if (!ADest || !ASource) return;
    ADest->SetSingleDef(ASource->SingleDef);
    ADest->SetSingleQuant(ASource->SingleQuant);
    ADest->SetSingleFZ(ASource->SingleFZ);
}

// The entries of an older list, each of class T; others are passed over.
template <class T, class L> std::vector<const T*> OlderItems(const std::unique_ptr<L>& AList) {
    // The pointers still belong to the older list and are valid only as long as it lives. The
    // order of the entries is kept, and a missing list gives an empty result, so the conversion
    // loops simply do not run.
    std::vector<const T*> items;
    if (!AList || !AList->Objekte) return items;
    for (int i = 0; i < AList->Objekte->Count(); ++i)
        if (const T* item = AList->Objekte->template AtAs<T>(i)) items.push_back(item);
    return items;
}

template <class T> T* AddItem(TQ_Quarvo* AList, const TSVO_IDNameObj& ASource) {
    // A missing target list ends the conversion with an exception; returning null instead would
    // make the callers dereference it, since they use the result unchecked.
    if (!AList) throw EQuarvoError::CreateRes(1631);
    T* item = AList->AddClassToCollection<T>();
    // an id is never 0: an older item without one keeps the id its list gave it
    if (ASource.ObjID != 0) item->SetPVWord16(1, ASource.ObjID);
    // The name goes into property 2, the one GetOperationName reads through the base class.
    item->SetPVString(2, ASource.ObjName);
    return item;
}

// The names that tell a depth in a layer's result expression: "%" and the descriptor of every object-type variable
// of kind 1 whose value is 15 or 17 (the top) with "DEPTHFROM", 16 or 18 (the bottom) with "DEPTHTO", 2 (the
// thickness). Each depth keeps a list of its own, so that a kind without a variable, or with two, moves no name
// into another depth.
struct TDepthNames {
    QStringList From, To, Thickness;
};

TDepthNames DepthNames(const QString& AObjectTypeDesc) {
    const auto variables = [&](std::initializer_list<int> AValues, const char* AField) {
        // The variables of the given values come first and the field name, if there is one, last.
        // Without the global definitions only the field name remains, so From and To still hold
        // one name each while Thickness is empty.
        TStringList names;
        if (QuarvoObjectTypeDefinitions)
            for (int value : AValues) QuarvoObjectTypeDefinitions->AddObjectTypeVarsToList(AObjectTypeDesc, 1, value, names);
        if (AField) names.Add(QLatin1String(AField));
        QStringList result;
        for (int i = 0; i < names.Count(); ++i) result << names.Strings(i);
        return result;
    };
    // The order must match the members of TDepthNames, because they are filled by position.
    // Thickness has no field name, hence the null pointer.
    return {variables({15, 17}, "DEPTHFROM"), variables({16, 18}, "DEPTHTO"), variables({2}, nullptr)};
}

bool ContainsAny(const QString& AText, const QStringList& ANames) {
    // The names are searched as plain parts of the text, ignoring case, so "DEPTHFROM" is found in
    // "2*depthfrom". Empty names are left out because every text contains the empty string, which
    // would set the depth flags for any expression.
    for (const QString& name : ANames)
        if (!name.isEmpty() && AText.contains(name, Qt::CaseInsensitive)) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Shared rules of the lists

void SVQ_CollectionInfo(TCollectionOptions& AOptions, TQ_QuarvoClass AItemClass) {
    // The item class is the only option that differs between callers; the frame option, the hint
    // and the minimum count are the same for each list that uses this function.
    AOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(9);
    AOptions.CollectionClass = AItemClass;
    AOptions.HintRes = 3256;
    AOptions.MinItemCount = 0;
}

// A list asks the query it belongs to, since only the query sees the references from other lists.
// A list outside a query lets its items go, and the text is cleared first so that no earlier
// message remains in that case.
bool SVQ_QueryCanDelete(const TQ_Quarvo& AList, TQ_Quarvo* AItem, QString& MessageText) {
    MessageText.clear();
    const auto* query = AList.GetParentClass<TQClass_SVQ_LayerQuery>();
    return !query || query->CanDeleteCollectionItem(AItem, MessageText);
}

// AObject is only the starting point for finding the query, while AClass is the object to be
// checked. Outside a query there is nothing to check against, so the answer is true and ValidInfo
// stays as it was.
bool SVQ_QueryIsValid(const TQ_Quarvo& AObject, TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    auto* query = AObject.GetParentClass<TQClass_SVQ_LayerQuery>();
    return !query || query->ClassIsValid(AClass, ValidInfo);
}

// ---------------------------------------------------------------------------------------------------------------
// The query

TQClass_SVQ_LayerQuery::~TQClass_SVQ_LayerQuery() = default;

// The numbers are the property indexes by which the accessors find their values, for example 4 in
// Definitions(). Changing a number here means changing the accessor that uses it as well.
void TQClass_SVQ_LayerQuery::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyDateTime>(3);
    // numbered, so that a class tree shows both parts
    InitQuarvoClass(TQClass_SVQ_Definitions::Class(), 4, 1);
    InitQuarvoClass(TQClass_SVQ_Execute::Class(), 5, 2);
}

// These members are working state and no properties. PrepareClassLayers refills its collection on
// each call, so nothing in it needs to be kept from one call to the next.
void TQClass_SVQ_LayerQuery::InitRuntime() {
    inherited::InitRuntime();
    FClassLayers = std::make_unique<TQuarvoIntegerCollection>(false);
    FGeneralPakete = std::make_unique<TQuarvoIntegerCollection>(false);
    IsSyntax = false;
}

void TQClass_SVQ_LayerQuery::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(6358);
    // Takes the base class, so that parts and lists of different classes can be passed, and skips
    // one that is null.
    auto help = [](TQ_Quarvo* APart, int AHelpClassID) {
        if (APart) APart->SetHelpClassID(AHelpClassID);
    };
    // The parts come from InitProperties, so help numbers can be given only once that has created
    // them; a part that is missing is left out without an error.
    if (TQClass_SVQ_Definitions* definitions = Definitions()) {
        help(definitions, 6361);
        help(definitions->Clausels(), 6363);
        help(definitions->Layers(), 6387);
        help(definitions->Pakete(), 6580);
        help(definitions->Folgen(), 6615);
    }
    if (TQClass_SVQ_Execute* execute = Execute()) {
        help(execute, 6565);
        help(execute->Classifications(), 6569);
        help(execute->Generalisations(), 6661);
        help(execute->ProfileTypes(), 6669);
        help(execute->Calculations(), 6691);
        help(execute->Geothermics(), 6677);
    }
}

QString TQClass_SVQ_LayerQuery::GetUserClassName() const {
    return GetText(2099);
}

TQClass_SVQ_Definitions* TQClass_SVQ_LayerQuery::Definitions() const {
    return GetObjectAs<TQClass_SVQ_Definitions>(4);
}

// The table depends on the object type of the query, so it is asked for anew on each call. Without
// the global definitions the result is empty.
QString TQClass_SVQ_LayerQuery::LayerTabDesc() const {
    return QuarvoObjectTypeDefinitions ? QuarvoObjectTypeDefinitions->GetLayerQueryTableDescriptor(ObjectTypeDesc())
                                       : QString();
}

bool TQClass_SVQ_LayerQuery::QueryObjectGroundDescription() const {
    return QuarvoObjectTypeDefinitions && QuarvoObjectTypeDefinitions->GroundDescription_HasObjectStructure();
}

// The comparison ignores case. Together with the next two tests it decides in
// TreeViewUI_CanAddChildClass which parts a clause or layer shows.
bool TQClass_SVQ_LayerQuery::QueryUIS() const {
    return SameText(ObjectTypeDesc(), QStringLiteral("SNUISAG"));
}

bool TQClass_SVQ_LayerQuery::QueryWESK() const {
    return SameText(ObjectTypeDesc(), QStringLiteral("PUSNSTV2"));
}

// Two object types share this rule, so a change to it affects both.
bool TQClass_SVQ_LayerQuery::QueryTARV() const {
    return SameText(ObjectTypeDesc(), QStringLiteral("ABDBTARV")) ||
           SameText(ObjectTypeDesc(), QStringLiteral("AWEKRLP"));
}

// ---- class file

TSTMIdf TQClass_SVQ_LayerQuery::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_QLQOBJECT, OldStreamClassID);
}

// Chooses between three stored forms by version: below 8 a complete older object that has to be
// converted, at 8 the present properties with another string mode, and above 8 the present
// properties as they are.
void TQClass_SVQ_LayerQuery::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // Only the low eight bits decide: a version of 0x0207 gives 7 and takes the conversion path.
    const int high = version & 0xFF;
    if (high < 8) {
        // The string mode is bound to this block, so that it covers the reading of the older
        // object but not reads made after the query has been loaded.
        ScopedValue<quint8> singleByte(StreamStringMode, 0);
        // The older object is owned here and freed on leaving the block. That is late enough,
        // because the conversion has copied what it needs by then.
        std::unique_ptr<TSObject> older = S.Get();
        const auto* classification = dynamic_cast<const TSVQ_Classification*>(older.get());
        // The cast gives null both for an empty result and for an object of another class, so
        // either one ends loading with an exception before the query has been changed by the
        // conversion.
        if (!classification) throw EQuarvoError::CreateRes(1631);
        ConvertOlderLayerQuery(*classification, *this);
        return;
    }
    // The same inherited reader as for newer versions does the work; only the string mode around
    // it differs.
    if (high == 8) {
        ScopedValue<quint8> singleByte(StreamStringMode, 0);
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    inherited::LoadQuarvoClassFromStream(S);
}

// Entries are appended to the lists of Query, so it is expected to be empty; existing items would
// stay and could share ids with the converted ones. Ids in the source are copied without a
// look-up, so the order in which the lists are converted does not matter for references.
void TQClass_SVQ_LayerQuery::ConvertOlderLayerQuery(const TSVQ_Classification& Source, TQClass_SVQ_LayerQuery& Query) {
    Query.SetObjectTypeDesc(Source.Descriptor);
    Query.SetSignDesc(Source.SignDesc);
    Query.SetModifyTimeStamp(Source.ModiTimeStamp);
    // Read back from the query after being set, so that each converted sign refers to the same
    // table as the query itself.
    const QString signTable = Query.SignDesc();
    TQClass_SVQ_Definitions* definitions = Query.Definitions();
    TQClass_SVQ_Execute* execute = Query.Execute();
    // Checked once here, because the loops below use both parts without a further test.
    if (!definitions || !execute) throw EQuarvoError::CreateRes(1631);

    // The flat fields of an older clause are spread over sub-objects: tree position, transition
    // and attributes. A sub-object that does not exist is skipped, and its fields are then not
    // carried over.
    for (const TSVQ_Clausel* source : OlderItems<TSVQ_Clausel>(Source.CLClausels)) {
        auto* clause = AddItem<TQClass_SVQ_Clausel>(definitions->Clausels(), *source);
        clause->SetClauselField(source->ClauselField);
        SetSearchDef(clause->ClauselDef(), source->ClauselDef.get());
        if (TQClass_SVQ_ClauselTreePos* position = clause->ClauselTreePos())
            position->SetClauselTreePosition(source->ClauselTree);
        if (TQClass_SVQ_ClauselTransition* transition = clause->ClauselTransition()) {
            transition->SetClauselTransition(source->ClauselMain);
            transition->SetAllowTransition(source->ClauselMainUeb);
            transition->SetAllowSequence(source->ClauselMainAuf);
            SetSearchDef(transition->ClauselMainMust(), source->ClauselMainMust.get());
            transition->SetClauselMainOE(source->ClauselMainOE);
            SetSearchDef(transition->ClauselMainOEDef(), source->ClauselMainOEDef.get());
        }
        if (TQClass_SVQ_ClauselAttributes* attributes = clause->ClauselAttributes()) {
            attributes->SetClauselAttributes(source->ClauselAttr);
            SetSearchDef(attributes->ClauselAttrMust(), source->ClauselAttrMust.get());
            attributes->SetClauselAttrOE(source->ClauselAttrOE);
            SetSearchDef(attributes->ClauselAttrOEDef(), source->ClauselAttrOEDef.get());
        }
    }

    // A layer's definition and expression are copied as text, so the clause tokens in them stay as
    // they are. They still fit because AddItem keeps the ids of the clauses, except for the id 0.
    for (const TSVQ_Layer* source : OlderItems<TSVQ_Layer>(Source.CLLayers)) {
        auto* layer = AddItem<TQClass_SVQ_Layer>(definitions->Layers(), *source);
        layer->SetLayerDef(source->LayerDef);
        if (TQClass_SVQ_LayerSearch* search = layer->LayerSearch()) {
            search->SetLayerSearch(source->LayerSearch);
            search->SetLayerSub(source->LayerSub);
            SetIDs(search->LayerSubMust(), source->LayerSubMust);
            search->SetLayerSubOE(source->LayerSubOE);
            SetIDs(search->LayerSubOEDef(), source->LayerSubOEDef);
        }
        if (TQClass_SVQ_GroundWater* water = layer->LayerGroundWater()) water->SetGroundWater(source->LayerWasser);
        // The index is cut to 16 bits, as SetVectorSign is given a quint16 here; the table comes
        // from the query and not from the item.
        if (TQClass_GraphicSign* sign = layer->LayerSign())
            sign->SetVectorSign(signTable, quint16(source->LayerSignIdx), source->LayerSignCol, source->LayerSignBCol,
                                0);
        if (TQClass_SVQ_ResultParams* result = layer->LayerResult()) {
            result->SetResultGUID(source->LayerGUID);
            result->SetResultExpression(source->LayerExpr);
        }
    }

    // The layers of a packet are an id list. An id without a layer is not noticed here but by
    // ClassIsValid, which checks this list against the layers.
    for (const TSVQ_Paket* source : OlderItems<TSVQ_Paket>(Source.CLPakete)) {
        auto* packet = AddItem<TQClass_SVQ_Paket>(definitions->Pakete(), *source);
        SetIDs(packet->LayerList(), source->LayerList);
        if (TQClass_SVQ_PaketThickness* thickness = packet->PaketThickness()) {
            thickness->SetLegeMaechtFest(source->LegeMaechtFest);
            thickness->SetMaechtIncZw(source->MaechtIncZw);
            thickness->SetMinMaecht(source->MinMaecht);
            thickness->SetMaxMaecht(source->MaxMaecht);
        }
        if (TQClass_SVQ_PaketGeneral* general = packet->PaketGeneral()) {
            general->SetUseMaechtEinzel(source->UseMaechtEinzel);
            general->SetMaechtEinzel(source->MaechtEinzel);
            general->SetUseMaechtSumme(source->UseMaechtSumme);
            general->SetMaechtSumme(source->MaechtSumme);
            general->SetUseAnzahlEinzel(source->UseAnzahlEinzel);
            general->SetAnzahlEinzel(source->AnzahlEinzel);
        }
        if (TQClass_SVQ_Stockwerk* storeys = packet->PaketStockwerk())
            SetIDs(storeys->StockwerkList(), source->StockNrList);
        if (TQClass_GraphicSign* sign = packet->PaketSign())
            sign->SetVectorSign(signTable, quint16(source->PaketSignIdx), source->PaketSignCol, source->PaketSignBCol,
                                0);
        if (TQClass_SVQ_ResultParams* result = packet->PaketResult()) {
            result->SetResultGUID(source->PaketGUID);
            result->SetResultExpression(source->PaketExpr);
        }
    }

    // The older FolgeDef is the text of packet ids that make up the sequence, and it becomes the
    // packet list that FindPaket resolves later.
    for (const TSVQ_Folge* source : OlderItems<TSVQ_Folge>(Source.CLFolgen)) {
        auto* sequence = AddItem<TQClass_SVQ_Folge>(definitions->Folgen(), *source);
        SetIDs(sequence->PaketList(), source->FolgeDef);
        if (TQClass_SVQ_FolgeDepth* depth = sequence->FolgeDepth()) {
            depth->SetTiefenCheck(source->TiefenCheck);
            depth->SetTiefeMin(source->TiefeMin);
            depth->SetTiefeMax(source->TiefeMax);
            depth->SetTiefenBereich(source->TiefenBereich);
        }
        if (TQClass_SVQ_GroundWater* water = sequence->FolgeGroundWater()) water->SetGroundWater(source->FolgeWasser);
        if (TQClass_SVQ_Stockwerk* storeys = sequence->FolgeStockwerk())
            SetIDs(storeys->StockwerkList(), source->StockNrList);
        if (TQClass_GraphicSign* sign = sequence->FolgeSign())
            sign->SetVectorSign(signTable, quint16(source->FolgeSignIdx), source->FolgeSignCol, source->FolgeSignBCol,
                                0);
        // A sequence takes over only its GUID; unlike layers and packets, no result expression is
        // copied for it.
        if (TQClass_SVQ_ResultParams* result = sequence->FolgeResult()) result->SetResultGUID(source->FolgeGUID);
    }

    // Classifications, generalisations and profile types share one item class and differ only in
    // the list they stand in, so one function converts the three. AddItem returns no null, so its
    // result is used directly.
    auto operations = [](TQ_Quarvo* AList, const std::vector<const TSVQ_IDSammlung*>& ASources) {
        for (const TSVQ_IDSammlung* source : ASources)
            SetIDs(AddItem<TQClass_SVQ_Operation>(AList, *source)->IDs(), source->IDList);
    };
    // The parameter is auto so that the three source lists may differ in type. The result holds
    // borrowed pointers into Source.
    auto collected = [](const auto& AList) {
        std::vector<const TSVQ_IDSammlung*> items;
        for (const TSVQ_IDSammlung* item : OlderItems<TSVQ_IDSammlung>(AList)) items.push_back(item);
        return items;
    };
    operations(execute->Classifications(), collected(Source.CLKlassen));
    operations(execute->Generalisations(), collected(Source.CLGenerals));
    operations(execute->ProfileTypes(), collected(Source.CLAbfolgen));

    // BasisID and GeneralID are copied unchanged. CanDeleteCollectionItem compares them with
    // packet, layer and generalisation ids to find out whether a calculation still needs an item.
    for (const TSVQ_Calculation* source : OlderItems<TSVQ_Calculation>(Source.CLCalculations)) {
        auto* calculation = AddItem<TQClass_SVQ_Calculation>(execute->Calculations(), *source);
        calculation->SetCalculationBasis(source->CalcBasis);
        calculation->SetBasisID(source->BasisID);
        calculation->SetGeneralID(source->GeneralID);
        calculation->SetExpression(source->Formel);
    }
}

// ---- look-ups

TQClass_SVQ_Clausel* TQClass_SVQ_LayerQuery::FindClausel(int AnID) const {
    // During a run the index built by SetRunning answers; otherwise the list is searched each
    // time, so that changes made while editing are seen at once. An unknown id gives null on both
    // ways.
    if (FRunning) return FRunClausels.value(AnID, nullptr);
    const TQClass_SVQ_Definitions* definitions = Definitions();
    return FindByID<TQClass_SVQ_Clausel>(definitions ? definitions->Clausels() : nullptr, AnID);
}

TQClass_SVQ_Layer* TQClass_SVQ_LayerQuery::FindLayer(int AnID) const {
    // Follows the same rule as FindClausel. PrepareClassLayers and the validity checks come
    // through here, so during a run they see the indexed layers.
    if (FRunning) return FRunLayers.value(AnID, nullptr);
    const TQClass_SVQ_Definitions* definitions = Definitions();
    return FindByID<TQClass_SVQ_Layer>(definitions ? definitions->Layers() : nullptr, AnID);
}

// Must be called with true after the definitions are complete and with false before they change
// again. The index holds bare pointers: an item deleted or renumbered in between would be returned
// under its old id.
void TQClass_SVQ_LayerQuery::SetRunning(bool AValue) {
    FRunning = AValue;
    // Both indexes are emptied for either value, so a second start builds them afresh and a stop
    // leaves no pointers to items behind.
    FRunClausels.clear();
    FRunLayers.clear();
    if (!AValue) return;
    // a run does not change the clauses and layer classifications: they are found by id through an index, the
    // first item of an id as by the search
    const TQClass_SVQ_Definitions* definitions = Definitions();
    // The test for an id already present is what keeps the first item; a plain insert would
    // replace it by the last one, and a run could then use another clause than the search outside
    // it.
    const TQClass_SVQ_Clausels* clausels = definitions ? definitions->Clausels() : nullptr;
    for (int i = 0; clausels && i < clausels->Count(); ++i)
        if (TQClass_SVQ_Clausel* item = clausels->Clausel(i); item && !FRunClausels.contains(item->ClauselID()))
            FRunClausels.insert(item->ClauselID(), item);
    const TQClass_SVQ_Layers* layers = definitions ? definitions->Layers() : nullptr;
    for (int i = 0; layers && i < layers->Count(); ++i)
        if (TQClass_SVQ_Layer* item = layers->Layer(i); item && !FRunLayers.contains(item->LayerID()))
            FRunLayers.insert(item->LayerID(), item);
}

// Packets have no index, nor do sequences and operations, so these look-ups walk their list even
// during a run.
TQClass_SVQ_Paket* TQClass_SVQ_LayerQuery::FindPaket(int AnID) const {
    const TQClass_SVQ_Definitions* definitions = Definitions();
    return FindByID<TQClass_SVQ_Paket>(definitions ? definitions->Pakete() : nullptr, AnID);
}

TQClass_SVQ_Folge* TQClass_SVQ_LayerQuery::FindFolge(int AnID) const {
    const TQClass_SVQ_Definitions* definitions = Definitions();
    return FindByID<TQClass_SVQ_Folge>(definitions ? definitions->Folgen() : nullptr, AnID);
}

// Ids count within one list only. Classification 1, generalisation 1 and profile type 1 are
// different items of the same class, so the caller has to choose the right look-up.
TQClass_SVQ_Operation* TQClass_SVQ_LayerQuery::FindClassification(int AnID) const {
    const TQClass_SVQ_Execute* execute = Execute();
    return FindByID<TQClass_SVQ_Operation>(execute ? execute->Classifications() : nullptr, AnID);
}

TQClass_SVQ_Operation* TQClass_SVQ_LayerQuery::FindGeneralisation(int AnID) const {
    const TQClass_SVQ_Execute* execute = Execute();
    return FindByID<TQClass_SVQ_Operation>(execute ? execute->Generalisations() : nullptr, AnID);
}

TQClass_SVQ_Operation* TQClass_SVQ_LayerQuery::FindProfileType(int AnID) const {
    const TQClass_SVQ_Execute* execute = Execute();
    return FindByID<TQClass_SVQ_Operation>(execute ? execute->ProfileTypes() : nullptr, AnID);
}

TQClass_SVQ_Calculation* TQClass_SVQ_LayerQuery::FindCalculation(int AnID) const {
    const TQClass_SVQ_Execute* execute = Execute();
    return FindByID<TQClass_SVQ_Calculation>(execute ? execute->Calculations() : nullptr, AnID);
}

TQClass_SVQ_Geothermic* TQClass_SVQ_LayerQuery::FindGeothermic(int AnID) const {
    const TQClass_SVQ_Execute* execute = Execute();
    return FindByID<TQClass_SVQ_Geothermic>(execute ? execute->Geothermics() : nullptr, AnID);
}

// ---- clause tokens and parameter lists

bool TQClass_SVQ_LayerQuery::IsClauselID(const QString& S) {
    // "$12:" is a clause token and "$12$" is not. The part between is not examined: "$:" passes
    // too, and GetClauselID then gives -1 for it.
    return S.startsWith(QLatin1Char('$')) && S.endsWith(QLatin1Char(':'));
}

// Cuts off the first and last character without looking at them, so "$12:" gives 12. A text
// shorter than two characters or without a number between gives -1.
int TQClass_SVQ_LayerQuery::GetClauselID(const QString& S) {
    if (S.size() < 2) return -1;
    return StrToIntDef(S.mid(1, S.size() - 2), -1);
}

// Tokens are added to those already in ParamList, so a caller can gather several texts into one
// list without duplicates. For "$1: + $2:" the list gets "$1:" and "$2:". With IDsOnly a token
// such as "$X$" is left out.
void TQClass_SVQ_LayerQuery::AddLayerParamsToList(const QString& Inhalt, TStringList& ParamList, bool IDsOnly) {
    QString text = Inhalt;
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = text.indexOf(QLatin1Char('$'), from);
        if (start < 0) return;
        // a ":" anywhere after the "$" ends a clause token there; only without one the next "$" ends the token
        qsizetype end = text.indexOf(QLatin1Char(':'), start + 1);
        if (end < 0) end = text.indexOf(QLatin1Char('$'), start + 1);
        // A "$" that nothing ends stops the scan; the tokens found before it stay in the list.
        if (end < 0) return;
        const QString token = text.mid(start, end - start + 1);
        if ((!IDsOnly || IsClauselID(token)) && ParamList.IndexOf(token) < 0) ParamList.Add(token);
        // A token is replaced by a single character whether it was added or not. In "$1: + $2:"
        // this leaves "# + $2:", and the scan goes on at position 1, just behind the replacement.
        // The text is a copy, so the caller's string is unchanged.
        text.replace(start, end - start + 1, QStringLiteral("#"));
        from = start + 1;
    }
}

// Fills ClassLayers with the layers of one classification and the layers their search rules name.
// Only one step is followed: the layers named by a layer that was itself reached this way are not
// added.
void TQClass_SVQ_LayerQuery::PrepareClassLayers(int AnID) {
    TQuarvoIntegerCollection& layers = ClassLayers();
    // Cleared before the look-up, so an unknown classification leaves an empty collection and not
    // the layers of the previous call.
    layers.Clear();
    const TQClass_SVQ_Operation* classification = FindClassification(AnID);
    if (!classification) return;
    std::vector<int> ids;
    // With this flag the classification stands for every layer of the query and its own id list is
    // not read.
    if (classification->OperationID0()) {
        const TQClass_SVQ_Definitions* definitions = Definitions();
        const TQClass_SVQ_Layers* all = definitions ? definitions->Layers() : nullptr;
        for (int i = 0; all && i < all->Count(); ++i)
            if (const TQClass_SVQ_Layer* layer = all->Layer(i)) ids.push_back(layer->LayerID());
    } else if (const TQClass_IDList* list = classification->IDs()) {
        for (int i = 0; i < list->Count(); ++i) ids.push_back(int(list->GetID(i)));
    }
    for (int id : ids) {
        // The id goes in before the layer is looked up, so ids without a layer are in the
        // collection as well. Whoever reads it has to allow for FindLayer returning null, as
        // BuildLayerParamList does.
        layers.Add(id);
        const TQClass_SVQ_Layer* layer = FindLayer(id);
        const TQClass_SVQ_LayerSearch* search = layer ? layer->LayerSearch() : nullptr;
        if (!search) continue;
        for (const TQClass_IDList* sub : {search->LayerSubMust(), search->LayerSubOEDef()})
            for (int i = 0; sub && i < sub->Count(); ++i) layers.Add(int(sub->GetID(i)));
    }
    // Sorting puts the named layers among the others: a classification of 5 and 2, where 5 names
    // 3, gives 2, 3, 5.
    layers.Sort();
}

// An id of 0 visits the layers in list order, any other id the layers of that classification in id
// order. List is added to and not cleared. As side effects ClassLayers is refilled for an id other
// than 0, and the depth flags of the visited layers are set.
void TQClass_SVQ_LayerQuery::BuildLayerParamList(int AnID, TStringList& List, bool IDsOnly) {
    // Found once before the loop, since the names depend on the object type and not on the layer.
    const TDepthNames depthNames = DepthNames(ObjectTypeDesc());
    std::vector<TQClass_SVQ_Layer*> visited;
    if (AnID != 0) {
        PrepareClassLayers(AnID);
        for (int id : ClassLayers())
            if (TQClass_SVQ_Layer* layer = FindLayer(id)) visited.push_back(layer);
    } else if (const TQClass_SVQ_Definitions* definitions = Definitions(); definitions && definitions->Layers()) {
        for (int i = 0; i < definitions->Layers()->Count(); ++i)
            if (TQClass_SVQ_Layer* layer = definitions->Layers()->Layer(i)) visited.push_back(layer);
    }
    for (TQClass_SVQ_Layer* layer : visited) {
        AddLayerParamsToList(layer->LayerDef(), List, IDsOnly);
        const TQClass_SVQ_ResultParams* result = layer->LayerResult();
        const QString expression = result ? result->ResultExpression() : QString();
        // A layer without an expression is left here, so its depth flags keep their earlier
        // values.
        if (expression.isEmpty()) continue;
        AddLayerParamsToList(expression, List, IDsOnly);
        // A thickness is the difference of both depths, so an expression that uses it sets both
        // flags even if it names neither the top nor the bottom.
        const bool thickness = ContainsAny(expression, depthNames.Thickness);
        layer->ExprHasDepthF = thickness || ContainsAny(expression, depthNames.From);
        layer->ExprHasDepthT = thickness || ContainsAny(expression, depthNames.To);
    }
}

// ---- operations

void TQClass_SVQ_LayerQuery::GetOperations(TSVQ_Operation QLQOp, TStringList& List,
                                           TSVQ_CalculationBasis CalculationBasis) const {
    // The list is emptied first, so without an execute part the caller gets an empty list and not
    // old entries. CalculationBasis matters for calculations only.
    List.BeginUpdate();
    List.Clear();
    if (const TQClass_SVQ_Execute* execute = Execute()) {
        switch (QLQOp) {
        case TSVQ_Operation::qlqo_class:
            if (execute->Classifications()) execute->Classifications()->GetOperationList(List);
            break;
        case TSVQ_Operation::qlqo_general:
            if (execute->Generalisations()) execute->Generalisations()->GetOperationList(List);
            break;
        case TSVQ_Operation::qlqo_abfolge:
            if (execute->ProfileTypes()) execute->ProfileTypes()->GetOperationList(List);
            break;
        case TSVQ_Operation::qlqo_calculation:
            if (execute->Calculations()) execute->Calculations()->GetOperationList(List, CalculationBasis);
            break;
        // Geothermics are served by the default branch, so any value without a case of its own
        // lists them too.
        default:
            if (execute->Geothermics()) execute->Geothermics()->GetOperationList(List);
            break;
        }
    }
    // Has to be reached on every path to match BeginUpdate; for that reason the cases end in break
    // and not in return.
    List.EndUpdate();
}

// Reads the id back from the lines made by GetOperations, which end in the id in brackets. The
// name is compared without regard to case, and the first line that fits decides; -1 means no such
// operation.
int TQClass_SVQ_LayerQuery::GetOperationID(TSVQ_Operation QLQOp, const QString& OperationName) const {
    TStringList list;
    GetOperations(QLQOp, list, TSVQ_CalculationBasis::qlcb_all);
    for (int i = 0; i < list.Count(); ++i) {
        const QString line = list.Strings(i);
        // The last bracket is taken because a name may contain brackets itself: "Sand [fine] [7]"
        // is split into the name "Sand [fine]" and the id 7. The blank before the bracket is
        // removed by TrimRight before comparing.
        const qsizetype open = line.lastIndexOf(QLatin1Char('['));
        if (open < 0 || !AnsiSameText(TrimRight(line.left(open)), OperationName)) continue;
        const qsizetype close = line.indexOf(QLatin1Char(']'), open);
        // The name already fitted, so a line without a closing bracket ends the search with -1 and
        // later lines are not tried.
        if (close < 0) return -1;
        return StrToIntDef(line.mid(open + 1, close - open - 1), -1);
    }
    return -1;
}

// The name is read as property 2 through the base class, because the items are of three different
// classes. An unknown id or operation gives an empty text; unlike in GetOperations, geothermics
// have a case of their own here.
QString TQClass_SVQ_LayerQuery::GetOperationName(TSVQ_Operation QLQOp, int AOperationID) const {
    const TQ_Quarvo* item = nullptr;
    switch (QLQOp) {
    case TSVQ_Operation::qlqo_class:
        item = FindClassification(AOperationID);
        break;
    case TSVQ_Operation::qlqo_general:
        item = FindGeneralisation(AOperationID);
        break;
    case TSVQ_Operation::qlqo_abfolge:
        item = FindProfileType(AOperationID);
        break;
    case TSVQ_Operation::qlqo_calculation:
        item = FindCalculation(AOperationID);
        break;
    case TSVQ_Operation::qlqo_geothermic:
        item = FindGeothermic(AOperationID);
        break;
    default:
        break;
    }
    return item ? item->GetPVString(2) : QString();
}

// Builds the smallest complete query: one clause, one layer that consists of it and one
// classification that holds the layer. Each gets the fixed id 1, so the query should be empty
// beforehand; with an item 1 already present the look-ups would find that older one.
void TQClass_SVQ_LayerQuery::MakeSingleClausel(const QString& ADescriptor, const QString& ASignDesc,
                                               const QString& AFld, const QString& AName, const QString& ADef,
                                               quint16 ALayerSignIdx, quint32 ALayerSignCol, quint32 ALayerSignBCol) {
    SetObjectTypeDesc(ADescriptor);
    SetSignDesc(ASignDesc);
    TQClass_SVQ_Definitions* definitions = Definitions();
    TQClass_SVQ_Execute* execute = Execute();
    // The object type and the sign table have been set by then, even if a missing part ends the
    // method here.
    if (!definitions || !execute) return;
    auto* clause = definitions->Clausels()->AddClassToCollection<TQClass_SVQ_Clausel>();
    clause->SetClauselID(1);
    clause->SetClauselName(AName);
    clause->SetClauselField(AFld);
    if (TQClass_SVQ_SearchDef* def = clause->ClauselDef()) def->SetSingleDef(ADef);
    auto* layer = definitions->Layers()->AddClassToCollection<TQClass_SVQ_Layer>();
    layer->SetLayerID(1);
    layer->SetLayerName(AName);
    // The token that GetClauselID turns into 1, which ties the layer to the clause created above.
    layer->SetLayerDef(QStringLiteral("$1:"));
    if (TQClass_GraphicSign* sign = layer->LayerSign())
        sign->SetVectorSign(SignDesc(), ALayerSignIdx, ALayerSignCol, ALayerSignBCol, 0);
    // The list "1" names the layer just added, so that PrepareClassLayers finds it through
    // classification 1.
    auto* classification = execute->Classifications()->AddClassToCollection<TQClass_SVQ_Operation>();
    classification->SetOperationID(1);
    classification->SetOperationName(AName);
    if (TQClass_IDList* ids = classification->IDs())
        ids->SetSeparatedIDs(QStringLiteral("1"), QLatin1Char(','), true, false);
}

// Without a tree or the global definitions nothing is added. The layer table is passed three
// times, each time with another option number, so the calls do not repeat one another.
void TQClass_SVQ_LayerQuery::FillFieldTreeView(TQClass_QuarvoTree* Tree) const {
    const TQClass_ObjectTypeDefinitions* definitions = QuarvoObjectTypeDefinitions;
    if (!Tree || !definitions) return;
    const QString objectType = ObjectTypeDesc();
    const QString layerTable = LayerTabDesc();
    // the list options are the option sets of the parameter tree as numbers
    definitions->BuildObjectTypeParameters(Tree, nullptr, objectType, layerTable, -1, -1,
                                           TLTO_BuildFieldListOptions::FromUInt64(1), QString());
    // An object type without such a table gives an empty name, and the additional call is then
    // left out.
    const QString titleTable = definitions->FindObjectTypeDataStructureDesc(objectType, 18, false, -1);
    if (!titleTable.isEmpty())
        definitions->BuildObjectTypeParameters(Tree, nullptr, objectType, titleTable, -1, -1,
                                               TLTO_BuildFieldListOptions::FromUInt64(1), QString());
    definitions->BuildObjectTypeParameters(Tree, nullptr, objectType, layerTable, -1, -1,
                                           TLTO_BuildFieldListOptions::FromUInt64(2), QString());
    definitions->BuildObjectTypeParameters(Tree, nullptr, objectType, layerTable, 1, -1,
                                           TLTO_BuildFieldListOptions::FromUInt64(8), QString());
}

// The two parts get calls of their own after the query node; a part that is missing is skipped.
void TQClass_SVQ_LayerQuery::ExpandNodesForEdit() {
    TreeViewUI_ExpandNode(false);
    if (TQClass_SVQ_Definitions* definitions = Definitions()) definitions->TreeViewUI_ExpandNode(false);
    if (TQClass_SVQ_Execute* execute = Execute()) execute->TreeViewUI_ExpandNode(false);
}

// Tells which parts may appear below a clause or layer for the present object type. Parts not
// named here, and a null pointer, are allowed.
bool TQClass_SVQ_LayerQuery::TreeViewUI_CanAddChildClass(TQ_Quarvo* ChildClass) const {
    if (dynamic_cast<TQClass_SVQ_ClauselTreePos*>(ChildClass) ||
        dynamic_cast<TQClass_SVQ_ClauselTransition*>(ChildClass) ||
        dynamic_cast<TQClass_SVQ_ClauselAttributes*>(ChildClass))
        return !QueryUIS() && !QueryTARV() && !QueryWESK();
    // Less strict than the rule for the clause parts: object types of QueryTARV keep the layer
    // search although they hide those three.
    if (dynamic_cast<TQClass_SVQ_LayerSearch*>(ChildClass)) return !QueryUIS() && !QueryWESK();
    return true;
}

// ---- deletion rules

bool TQClass_SVQ_LayerQuery::CanDeleteCollectionItem(TQ_Quarvo* Item, QString& MessageText) const {
    // Cleared at the start, so that a text is present only when the answer is false.
    MessageText.clear();
    const TQClass_SVQ_Definitions* definitions = Definitions();
    const TQClass_SVQ_Execute* execute = Execute();
    if (!definitions || !execute) return true;
    // Stores the reason and returns false. The first reference found ends the check, so the user
    // sees one reason at a time.
    auto refuse = [&](int ATextNumber) {
        MessageText = GetText(ATextNumber);
        return false;
    };
    // Tells whether the id list of an operation names the item. The meaning of the id depends on
    // the list passed: a layer for classifications, a packet for generalisations, a sequence for
    // profile types.
    auto usedBy = [](const TQClass_SVQ_OperationList* AList, int AnID) {
        for (int i = 0; AList && i < AList->Count(); ++i)
            if (const TQClass_SVQ_Operation* operation = AList->Operation(i);
                operation && ListHasID(operation->IDs(), AnID))
                return true;
        return false;
    };
    // A calculation refers to an item by its basis kind and an id together, so layer 3 and packet
    // 3 are not confused. AGeneral chooses whether GeneralID or BasisID is compared.
    auto calculationUses = [&](TSVQ_CalcBasis ABasis, int AnID, bool AGeneral) {
        const TQClass_SVQ_Calculations* calculations = execute->Calculations();
        for (int i = 0; calculations && i < calculations->Count(); ++i)
            if (const TQClass_SVQ_Calculation* calculation = calculations->Calculation(i);
                calculation && calculation->CalculationBasis() == ABasis &&
                (AGeneral ? calculation->GeneralID() : calculation->BasisID()) == AnID)
                return true;
        return false;
    };

    if (const auto* sequence = dynamic_cast<const TQClass_SVQ_Folge*>(Item)) {
        if (usedBy(execute->ProfileTypes(), sequence->FolgeID())) return refuse(4516);
    } else if (const auto* clause = dynamic_cast<const TQClass_SVQ_Clausel*>(Item)) {
        // Clauses are named inside texts and not in id lists, so the tokens of the layer
        // definitions and result expressions are gathered first. Comparing numbers and not texts
        // lets "$07:" count as a use of clause 7.
        TStringList tokens;
        const TQClass_SVQ_Layers* layers = definitions->Layers();
        for (int i = 0; layers && i < layers->Count(); ++i)
            if (const TQClass_SVQ_Layer* layer = layers->Layer(i)) {
                AddLayerParamsToList(layer->LayerDef(), tokens, true);
                if (const TQClass_SVQ_ResultParams* result = layer->LayerResult())
                    AddLayerParamsToList(result->ResultExpression(), tokens, true);
            }
        for (int i = 0; i < tokens.Count(); ++i)
            if (GetClauselID(tokens.Strings(i)) == clause->ClauselID()) return refuse(4120);
    } else if (const auto* packet = dynamic_cast<const TQClass_SVQ_Paket*>(Item)) {
        // A packet can be named by a generalisation, by a sequence or as the basis of a
        // calculation, and each has its own message.
        const int id = packet->PaketID();
        if (usedBy(execute->Generalisations(), id)) return refuse(4494);
        const TQClass_SVQ_Folgen* sequences = definitions->Folgen();
        for (int i = 0; sequences && i < sequences->Count(); ++i)
            if (const TQClass_SVQ_Folge* sequence = sequences->Folge(i);
                sequence && ListHasID(sequence->PaketList(), id))
                return refuse(4512);
        if (calculationUses(TSVQ_CalcBasis::qlc_paket, id, false)) return refuse(4543);
    } else if (const auto* operation = dynamic_cast<const TQClass_SVQ_Operation*>(Item);
               operation && operation->OperationType() == TSVQ_Operation::qlqo_general) {
        // Of the operations only generalisations are guarded, since calculations refer to them by
        // GeneralID; classifications and profile types pass on to the final return.
        if (calculationUses(TSVQ_CalcBasis::qlc_paket, operation->OperationID(), true)) return refuse(4566);
    } else if (const auto* layer = dynamic_cast<const TQClass_SVQ_Layer*>(Item)) {
        // Other layers are asked first, as a layer may be named in their search rules; then come
        // classifications, packets and calculations.
        const int id = layer->LayerID();
        if (definitions->Layers() && definitions->Layers()->HasLinkToThisLayerID(quint16(id))) return refuse(4399);
        if (usedBy(execute->Classifications(), id)) return refuse(4464);
        if (definitions->Pakete() && definitions->Pakete()->HasLinkToThisLayerID(quint16(id))) return refuse(4465);
        if (calculationUses(TSVQ_CalcBasis::qlc_layer, id, false)) return refuse(4548);
    }
    // Reached by items without a found reference, and also by classes that have no rule above,
    // such as calculations.
    return true;
}

// ---- validation

bool TQClass_SVQ_LayerQuery::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    // Chooses the rules by the class of AClass. A list that is missing cannot be checked against,
    // so the test that needs it is skipped and does not make the object invalid.
    const TQClass_SVQ_Definitions* definitions = Definitions();
    const TQClass_SVQ_Layers* layers = definitions ? definitions->Layers() : nullptr;
    const TQClass_SVQ_Pakete* packets = definitions ? definitions->Pakete() : nullptr;
    const TQClass_SVQ_Folgen* sequences = definitions ? definitions->Folgen() : nullptr;
    auto validLayerIDs = [&](const TQClass_IDList* AList) {
        return !layers || layers->CheckCollectionItemIDs(1, IDText(AList));
    };

    if (const auto* search = dynamic_cast<const TQClass_SVQ_LayerSearch*>(AClass)) {
        using enum TSVQ_LayerSearch;
        using enum TSVQ_LayerSub;
        const TSVQ_LayerSearch where = search->LayerSearch();
        const TSVQ_LayerSub sub = search->LayerSub();
        // The two id lists matter only in these combinations. Otherwise they are not examined, so
        // ids left in them after switching the setting do not make the search invalid.
        if ((where == qls_egal || where == qls_mainonly) && (sub == qsu_can || sub == qsu_must)) {
            if (!validLayerIDs(search->LayerSubMust()) || !validLayerIDs(search->LayerSubOEDef()))
                return SetInvalid(ValidInfo, GetText(4395));
            // A layer that may only be found as a main layer cannot serve as a sub-layer of
            // another. Ids without a layer are no concern here, as the test before has dealt with
            // them.
            for (const TQClass_IDList* list : {search->LayerSubMust(), search->LayerSubOEDef()})
                for (int i = 0; list && i < list->Count(); ++i)
                    if (const TQClass_SVQ_Layer* named = FindLayer(int(list->GetID(i)));
                        named && named->LayerSearch() && named->LayerSearch()->LayerSearch() == qls_mainonly)
                        return SetInvalid(ValidInfo, GetTextFmt(4410, {LayerLabel(*named)}));
        }
        // The same rule from the other side: a layer set to main only must not be named by another
        // layer already. Both directions are needed, because either of the two layers may be the
        // one being edited. The message names the layer that holds the reference.
        if (where == qls_mainonly)
            if (const auto* owner = dynamic_cast<const TQClass_SVQ_Layer*>(search->ParentQuarvo); owner && layers)
                for (int i = 0; i < layers->Count(); ++i)
                    if (const TQClass_SVQ_Layer* layer = layers->Layer(i);
                        layer && layer->HasLinkToThisLayerID(owner->LayerID()))
                        return SetInvalid(ValidInfo, GetTextFmt(4409, {LayerLabel(*layer)}));
        return true;
    }
    if (const auto* packet = dynamic_cast<const TQClass_SVQ_Paket*>(AClass)) {
        if (!validLayerIDs(packet->LayerList())) return SetInvalid(ValidInfo, GetText(4395));
        return true;
    }
    if (const auto* sequence = dynamic_cast<const TQClass_SVQ_Folge*>(AClass)) {
        const TQClass_IDList* list = sequence->PaketList();
        // An id of 0 is accepted without a packet; any other id needs one, and the first that is
        // missing is given in the message.
        for (int i = 0; list && i < list->Count(); ++i)
            if (const quint32 id = list->GetID(i); id != 0 && !FindPaket(int(id)))
                return SetInvalid(ValidInfo, GetTextFmt(4515, {int(id)}));
        return true;
    }
    if (const auto* operation = dynamic_cast<const TQClass_SVQ_Operation*>(AClass)) {
        // An operation that stands for every item needs no list, so its ids are not checked.
        if (operation->OperationID0()) return true;
        const QString ids = IDText(operation->IDs());
        switch (operation->OperationType()) {
        case TSVQ_Operation::qlqo_general: {
            // Checked before the layers are compared, so that with a packet list present an
            // unknown id is reported by its own message; the loop below passes over packets it
            // does not find.
            if (packets && !packets->CheckCollectionItemIDs(1, ids)) return SetInvalid(ValidInfo, GetText(4475));
            // Collects the layers of the packets so far, as a layer may be counted only once in a
            // generalisation. With packet 1 holding layers 2 and 3 and packet 2 holding 3 and 4,
            // the second 3 is refused by Add and packet 2 is named in the message.
            TQuarvoIntegerCollection seen(false);
            const TQClass_IDList* list = operation->IDs();
            for (int i = 0; list && i < list->Count(); ++i) {
                const TQClass_SVQ_Paket* packet = FindPaket(int(list->GetID(i)));
                const TQClass_IDList* packetLayers = packet ? packet->LayerList() : nullptr;
                for (int k = 0; packetLayers && k < packetLayers->Count(); ++k)
                    if (!seen.Add(int(packetLayers->GetID(k))))
                        return SetInvalid(ValidInfo, GetTextFmt(4495, {packet->PaketName()}));
            }
            return true;
        }
        case TSVQ_Operation::qlqo_abfolge:
            // The ids of a profile type are sequences, so they are checked against that list and
            // not against layers.
            if (sequences && !sequences->CheckCollectionItemIDs(1, ids)) return SetInvalid(ValidInfo, GetText(4518));
            return true;
        // Classifications end up here, as does any operation type without a case above; their ids
        // are taken as layers.
        default:
            if (!validLayerIDs(operation->IDs())) return SetInvalid(ValidInfo, GetText(4395));
            return true;
        }
    }
    // Classes without a rule of their own, and a null pointer, count as valid.
    return true;
}

} // namespace quarvo
