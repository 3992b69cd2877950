// The classification run of a layer query: layer entries from the layer table, the tokens of the definitions paired
// with the values of each record, the clause tests on the parse trees of the coded fields, and the search,
// groundwater and sub-layer rules.
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoNumberFormat.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"

#include <algorithm>
#include <optional>

namespace quarvo {

namespace {

// Both tokens are complete comparisons, so a definition that combines its tokens with logical
// operators stays a valid condition after the replacement: "$a and $b" becomes "(1=1) and (1=0)".
// They stand for the outcomes of clauses and of NULL tests.
const QString TrueToken = QStringLiteral("(1=1)");
const QString FalseToken = QStringLiteral("(1=0)");

// Turns a token line into "token<TAB>value" and leaves the token itself in front. TokenValues cuts
// at the first tab, so the value may hold further tabs but the token may not.
void SetTokenValue(TStringList& List, int AIndex, const QString& AValue) {
    List.SetStrings(AIndex, List.Strings(AIndex) + QLatin1Char('\t') + AValue);
}

// The value of a numeric token with a NULL test in its last bracket pair ("[NULL>=3]"): true for an empty value,
// else the comparison of the value's part before "NULL" with the number after the operator.
bool NullTestHolds(const QString& AInner, const QString& AValue) {
    // For the inner text "NULL>=3" an empty value passes at once. Otherwise the "NULL" prefix is
    // dropped, leaving ">=3", and a value such as "5NULL" is cut to "5" and compared as 5 >= 3. A
    // value without the "NULL" marker is compared as an empty text.
    if (AValue.isEmpty()) return true;
    const QString rest = AInner.mid(4);
    // The two-character operators must come first. With "<" tried before "<=", the rest "<=3"
    // would match "<" and leave "=3" as the number.
    for (const char* op : {">=", "<=", "<>", "<", ">", "="}) {
        const QString opText = QLatin1String(op);
        if (!rest.startsWith(opText)) continue;
        const int cut = AValue.indexOf(QLatin1String("NULL"));
        const QString left = cut < 0 ? QString() : AValue.left(cut);
        return CompareNumberTexts(left, rest.mid(opText.size()).trimmed(), opText);
    }
    return false;
}

// The text inside the token's last bracket pair; empty without one.
QString LastBracketText(const QString& AToken) {
    // Searching from the end makes the last pair count: a token ending in "[a][NULL>=3]" gives
    // "NULL>=3". An opening bracket that is never closed gives an empty text, just like no bracket
    // at all.
    const int open = AToken.lastIndexOf(QLatin1Char('['));
    if (open < 0) return QString();
    const int close = AToken.indexOf(QLatin1Char(']'), open + 1);
    return close < 0 ? QString() : AToken.mid(open + 1, close - open - 1);
}

bool IsAsciiText(const QString& AText) {
    for (QChar ch : AText)
        if (ch.unicode() > 127) return false;
    return true;
}

// One replacement step for ReplaceTokens. Index refers to the line in the token list, not to the
// position among the pairs, because tokens without a value are left out and the flags of
// TokensInText are counted by line.
struct TTokenValue {
    int Index = 0; // the token's line in the list
    QString Token;
    QString Value;
    bool Ascii = true;
};

// The token and value of each "token<TAB>value" line; lines without a value are left out. ADollarInValue tells
// whether a value holds a "$", so that a replacement could make a token that the text did not hold.
std::vector<TTokenValue> TokenValues(const TStringList& AList, bool& ADollarInValue) {
    std::vector<TTokenValue> pairs;
    pairs.reserve(size_t(AList.Count()));
    ADollarInValue = false;
    for (int i = 0; i < AList.Count(); ++i) {
        const QString line = AList.Strings(i);
        const int tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) continue;
        // The cut is at the first tab. An empty text after the tab is still a value, and its token
        // is then replaced by nothing; only a line without a tab leaves its token standing in the
        // text.
        TTokenValue& pair = pairs.emplace_back(TTokenValue{i, line.left(tab), line.mid(tab + 1)});
        pair.Ascii = IsAsciiText(pair.Token);
        if (pair.Value.contains(QLatin1Char('$'))) ADollarInValue = true;
    }
    return pairs;
}

// AHeld, when given, marks the tokens (by line) that the original text holds: a token it does not hold is not
// looked for (valid while no value holds a "$").
QString ReplaceTokens(const std::vector<TTokenValue>& APairs, const QString& AText,
                      const std::vector<bool>* AHeld = nullptr) {
    // The pairs are applied one after another to the growing result, in list order. A value that
    // was put in early and contains "$" can therefore be matched by a later token, which is why
    // the caller may pass AHeld only when no value holds that character.
    QString result = AText;
    for (const TTokenValue& pair : APairs) {
        // every token begins with "$": a text without one has nothing more to replace
        if (!result.contains(QLatin1Char('$'))) break;
        // Only pure ASCII tokens take the two shortcuts. A token with other characters goes
        // straight to ReplaceAllTextIgnoreCase, so that its own case rules alone decide whether
        // there is a match.
        if (pair.Ascii) {
            if (AHeld && !(size_t(pair.Index) < AHeld->size() && (*AHeld)[size_t(pair.Index)])) continue;
            if (!result.contains(pair.Token, Qt::CaseInsensitive)) continue;
        }
        result = ReplaceAllTextIgnoreCase(result, pair.Token, pair.Value);
    }
    return result;
}

bool IsNumericKind(TQuarvoFieldType AKind) {
    return AKind == TQuarvoFieldType::quarft_Int || AKind == TQuarvoFieldType::quarft_Double;
}

} // namespace

// What the run's tokens are for the records of one structure: the tokens before the first one that cannot be
// evaluated (every record fails there), each either a "$0:" clause (always true) or a token the object translates,
// and the clauses of the clause tokens before it with their fields and dictionaries, in field order.
struct TSVQ_RecordPlan {
    // Index is the token's line in the token list, and so also its slot in the value arrays of
    // FillTokenValues. AlwaysTrue marks tokens that get their value without asking the object.
    struct TToken {
        int Index = 0;
        bool AlwaysTrue = false;
    };
    std::vector<TToken> Tokens;
    // The clauses are not owned. Their FieldNr, FieldDict and ParamIdx are written by
    // PlanLayerRecords, so a plan holds only until another plan is made over the same clauses, for
    // instance for a table of another structure.
    std::vector<TQClass_SVQ_Clausel*> Clauses;
    bool Fails = false;
};

// The check throws before the flag is set. As the destructor does not run for an object whose
// constructor threw, a refused second run cannot clear the flag of the run that is still going on.
TSVQ_LayerQueryRunGuard::TSVQ_LayerQueryRunGuard(TQClass_SVQ_LayerQuery& AQuery) : FQuery(AQuery) {
    // a repaint during the progress window must not start a second run on the shared query
    if (FQuery.FRunning) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QLQRUNNING"));
    FQuery.SetRunning(true);
}

TSVQ_LayerQueryRunGuard::~TSVQ_LayerQueryRunGuard() {
    FQuery.SetRunning(false);
}

// The guard is taken in the initializer list, before the body. If another run is active the
// constructor throws there, and the caches that run is using are not cleared. The batch then
// registers itself in the query, where DoCalcClassification, CalcLayerEntries and FillTokenValues
// look for it.
TSVQ_LayerQueryBatch::TSVQ_LayerQueryBatch(TQClass_SVQ_LayerQuery& AQuery, int AnID)
    : FQuery(AQuery), FGuard(AQuery), FID(AnID), FTokens(std::make_unique<TStringList>()) {
    FQuery.FConditionResults.clear();
    FQuery.FDefinitionOutcomes.clear();
    FQuery.FTokensInTexts.clear();
    FQuery.FBatch = this;
}

// The cached outcomes belong to this batch's token list and would be wrong for another
// classification, so they go with it. The body runs before the members are destroyed, so the
// running flag is still set while the query is being reset.
TSVQ_LayerQueryBatch::~TSVQ_LayerQueryBatch() {
    FQuery.FBatch = nullptr;
    FQuery.FConditionResults.clear();
    FQuery.FDefinitionOutcomes.clear();
    FQuery.FTokensInTexts.clear();
}

TSVQ_ClassError TSVQ_LayerQueryBatch::Classify(const TQClass_Table& ATable, const TQuarvoObjectLayerQueryInfo& AInfo,
                                               TSVO_QSchichten& AEntries) {
    FQuery.SVQMain_InitLayerQueryExecute(AInfo);
    // Calls DoCalcClassification directly, since the batch already holds the run guard and
    // CalcClassification would throw on taking a second one. Without a record and without a range,
    // every main layer of the table gets an entry. The object's info has to be set first because
    // the type check reads it.
    return FQuery.DoCalcClassification(FID, ATable, nullptr, false, 0, 0, true, AEntries);
}

// The tree is created on first use and then kept by the query, so later records and runs rebuild
// its content instead of allocating a new one. Whoever uses it must call CreateTree for its own
// text first.
TQuarvoTreeSEP3& TQClass_SVQ_LayerQuery::ClauseTree() {
    if (!FClauseTree) FClauseTree = std::shared_ptr<TQuarvoTreeSEP3>(CreateRuntime<TQuarvoTreeSEP3>());
    return *FClauseTree;
}

void TQClass_SVQ_LayerQuery::SVQMain_InitLayerQueryExecute(const TQuarvoObjectLayerQueryInfo& AQuarvoObjectLayerQueryInfo) {
    FQuarvoObjectInfo = AQuarvoObjectLayerQueryInfo;
}

// Gets the clauses and the list of class layers ready for one classification. An exception from
// preparing the clauses reaches the caller, while one from PrepareClassLayers is swallowed and the
// run goes on with the layers collected so far.
void TQClass_SVQ_LayerQuery::PrepareClassification(int AnID) {
    if (const TQClass_SVQ_Definitions* definitions = Definitions(); definitions && definitions->Clausels())
        definitions->Clausels()->Prepare();
    try {
        PrepareClassLayers(AnID);
    } catch (const std::exception&) {
        // the list stays as far as it got
    }
}

TSVQ_ClassError TQClass_SVQ_LayerQuery::CalcClassification(int AnID, const TQClass_Table& Table,
                                                            TQClass_Record* Record, bool UseRange, double From,
                                                            double To, bool Auto, TSVO_QSchichten& Entries) {
    TSVQ_LayerQueryRunGuard guard(*this);
    return DoCalcClassification(AnID, Table, Record, UseRange, From, To, Auto, Entries);
}

// Checks the classification and the object type, makes one entry per main layer to be looked at,
// and hands the entries to CalcLayerEntries. It takes no guard itself, so its callers must hold
// one. A range wins over a single record: with UseRange set, Record is not read.
TSVQ_ClassError TQClass_SVQ_LayerQuery::DoCalcClassification(int AnID, const TQClass_Table& Table,
                                                              TQClass_Record* Record, bool UseRange, double From,
                                                              double To, bool Auto, TSVO_QSchichten& Entries) {
    using enum TSVQ_ClassError;
    if (!FindClassification(AnID)) return qlqce_opid;
    if (ObjectTypeDesc().compare(FQuarvoObjectInfo.ObjectDescriptor, Qt::CaseInsensitive) != 0) return qlqce_loctype;
    // a batch prepares its classification once for all its tables
    if (!FBatch || !FBatch->FPrepared || FBatch->FID != AnID) PrepareClassification(AnID);
    if (FBatch && FBatch->FID == AnID) FBatch->FPrepared = true;

    const TQClass_TableStructure* structure = Table.TableStructure();
    const TQClass_TableDescription* description = structure->Description();
    const bool nullBased = description && description->NullBasedLayers();
    const bool components = structure->GetDepthLayerIDFld() >= 0 && structure->GetDepthLayerCntFld() >= 0;
    const int depthFromFld = structure->GetDepthFromFldNr();
    const int depthToFld = structure->GetDepthToFldNr();
    // With component fields the table mixes main layers and their sub-layers, so the count comes
    // from the type-dependent records. Otherwise each record is a layer of its own. A table
    // without layers is a success that adds no entry.
    const int mainCount = components ? Table.GetTypeDependedRecordCount(-1) : Table.RecordCount();
    if (mainCount == 0) return qlqce_OK;

    if (UseRange) {
        double previousBottom = 0;
        for (int i = 0; i < mainCount; ++i) {
            TQClass_Record* record = Table.FindTypeDependedRecord(i);
            if (!record) continue;
            // The bottom of the layer above is offered as the top of this one, for
            // CheckLayerRecordRange to use or replace. The bottom is carried on even when the
            // layer turns out to have no range, so the next layer starts from what was found last.
            double top = previousBottom;
            double bottom = 0;
            const bool hasRange = Table.CheckLayerRecordRange(record, i, nullBased, components, depthFromFld,
                                                              depthToFld, top, bottom);
            previousBottom = bottom;
            if (!hasRange) continue;
            // With Auto a layer keeps its whole range. Otherwise only its intersection with From
            // and To counts, and a layer that IntersectRanges rejects gets no entry.
            if (!Auto) {
                double low = 0;
                double high = 0;
                if (!IntersectRanges(top, bottom, From, To, low, high)) continue;
                top = low;
                bottom = high;
            }
            AddLayerEntry(Table, record, top, bottom, true, Entries);
        }
    } else if (Record) {
        AddLayerEntry(Table, Record, 0, 0, false, Entries);
    } else {
        for (int i = 0; i < mainCount; ++i)
            if (TQClass_Record* record = Table.FindTypeDependedRecord(i)) AddLayerEntry(Table, record, 0, 0, false, Entries);
    }
    return CalcLayerEntries(AnID, *structure, Entries) ? qlqce_OK : qlqce_calc;
}

// Adds one main entry for the record and hangs the records of its components below it. The layer's
// own depths go to HG and LG; RangeHG and RangeLG take the requested range, or the same depths
// when no range is used.
void TQClass_SVQ_LayerQuery::AddLayerEntry(const TQClass_Table& Table, TQClass_Record* Record, double RangeFrom,
                                           double RangeTo, bool UseRange, TSVO_QSchichten& Entries) const {
    auto mainEntry = std::make_unique<TSVO_QMSchicht>();
    TSVO_QSSchicht& main = *mainEntry->MSchicht;
    main.PLayerRecord = Record;
    main.RECID = Record->RecordID;
    Table.GetLayerTopBottom(Record, main.HG, main.LG, main.HGTCalc, main.LGTCalc);
    main.RangeHG = UseRange ? RangeFrom : main.HG;
    main.RangeLG = UseRange ? RangeTo : main.LG;
    main.IsSub = false;
    // The pointer is taken before the move. Moving the unique_ptr hands over ownership but leaves
    // the object where it is, so both this pointer and the reference "main" stay valid once the
    // list owns the entry.
    TSVO_QMSchicht* added = mainEntry.get();
    Entries.Schichten.Add(std::move(mainEntry));

    const TQClass_TableStructure* structure = Table.TableStructure();
    const int layerIDFld = structure->GetDepthLayerIDFld();
    const int layerCntFld = structure->GetDepthLayerCntFld();
    if (layerIDFld < 0 || layerCntFld < 0) return;
    // A count other than 0 means the record is itself a component. It is then marked as a
    // sub-layer and gets no sub-entries, and CalcLayerEntries skips the sub-layer rules for it.
    if (Record->GetValueInt(layerCntFld) != 0) {
        main.IsSub = true;
        return;
    }
    const int depthFromFld = structure->GetDepthFromFldNr();
    const int depthToFld = structure->GetDepthToFldNr();
    const int layerID = Record->GetValueInt(layerIDFld);
    // The whole table is searched, so components need not follow their main layer. With layer ID
    // 7, the record with count 0 is the main layer, and each record with ID 7 and another count
    // becomes one of its subs.
    for (int i = 0; i < Table.RecordCount(); ++i) {
        TQClass_Record* record = Table.GetRecord(i);
        if (!record || record->GetValueInt(layerIDFld) != layerID || record->GetValueInt(layerCntFld) == 0) continue;
        auto sub = std::make_unique<TSVO_QSSchicht>();
        sub->PLayerRecord = record;
        sub->RECID = record->RecordID;
        // A component without a depth of its own takes the main layer's depth and is flagged as
        // calculated. CalcPlannedRecord later uses the flag to leave out result expressions that
        // would work with such a borrowed depth.
        if (depthFromFld < 0 || record->GetValueEmpty(depthFromFld)) {
            sub->HG = main.HG;
            sub->HGTCalc = true;
        } else {
            sub->HG = record->GetValueReal(depthFromFld);
        }
        if (depthToFld < 0 || record->GetValueEmpty(depthToFld)) {
            sub->LG = main.LG;
            sub->LGTCalc = true;
        } else {
            sub->LG = record->GetValueReal(depthToFld);
        }
        sub->RangeHG = std::max(sub->HG, RangeFrom);
        sub->RangeLG = std::min(sub->LG, RangeTo);
        sub->IsSub = true;
        added->SubSchichten.Add(std::move(sub));
    }
}

// Works in three passes whose order matters: first the definitions of all main and sub-entries,
// then the sub-layer rules, which read the results of the subs, and last the restriction to the
// layers of the classification. A record that fails makes the result false but does not stop the
// others.
bool TQClass_SVQ_LayerQuery::CalcLayerEntries(int AnID, const TQClass_TableStructure& Structure,
                                              TSVO_QSchichten& Entries) {
    bool result = true;
    // the tokens of the run's layer definitions and expressions are the same for every record (and every table of
    // a batch, which keeps the outcomes of their texts as well)
    const bool batch = FBatch && FBatch->FID == AnID;
    TStringList ownTokens;
    // The caches are keyed by texts and values, not by the token list, so they must be emptied
    // before a new list is built. Inside a batch the list stays the same and the outcomes carry
    // over from table to table.
    if (!batch) {
        FConditionResults.clear();
        FDefinitionOutcomes.clear();
        FTokensInTexts.clear();
        BuildLayerParamList(AnID, ownTokens, false);
    } else if (FBatch->FTokens->Count() == 0 && !FBatch->FPreparedTokens) {
        BuildLayerParamList(AnID, *FBatch->FTokens, false);
        FBatch->FPreparedTokens = true;
    }
    const TStringList& tokens = batch ? *FBatch->FTokens : ownTokens;
    // the tokens mean the same for every record of the structure
    TSVQ_RecordPlan plan;
    PlanLayerRecords(Structure, tokens, plan);
    // a batch's caller shows the progress over its objects
    const bool progress = !batch && Entries.Schichten.Count() > 1 && QAction;
    if (progress) QAction->Start(quint16(1494), Entries.Schichten.Count() + 1);
    // Called on the normal way out and before an exception is passed on, so the progress display
    // does not stay open after a failed run.
    auto stopProgress = [&] {
        if (progress) QAction->Stop();
    };
    try {
        for (int i = 0; i < Entries.Schichten.Count(); ++i) {
            if (progress) QAction->SetActionTxtInc(GetText(2185) + QStringLiteral(" : ") + QString::number(i));
            TSVO_QMSchicht* entry = Entries.Schichten.At(i);
            if (!CalcPlannedRecord(Structure, tokens, plan, *entry->MSchicht)) result = false;
            for (TSVO_QSSchicht* sub : entry->SubSchichten)
                if (!CalcPlannedRecord(Structure, tokens, plan, *sub)) result = false;
        }
    } catch (...) {
        stopProgress();
        throw;
    }
    stopProgress();

    // sub-layer rules of the main layers
    for (TSVO_QMSchicht* entry : Entries.Schichten) {
        const TSVO_QSSchicht& main = *entry->MSchicht;
        if (main.IsSub) continue;
        const bool hasSubs = entry->SubSchichten.Count() > 0;
        for (TSVQ_CalculatedSingleLayer* calculated : main.CalcLay->CalculatedLayers) {
            if (!calculated->LayerTrue) continue;
            const TQClass_SVQ_Layer* layer = FindLayer(calculated->LayerID);
            const TQClass_SVQ_LayerSearch* search = layer ? layer->LayerSearch() : nullptr;
            if (!search) continue;
            using enum TSVQ_LayerSub;
            const TSVQ_LayerSearch where = search->LayerSearch();
            // Sub-layer rules count only for layers that are searched in main layers or without
            // restriction, and only when a rule is set. A layer searched in sub-layers alone is
            // left as its definition decided.
            if ((where != TSVQ_LayerSearch::qls_egal && where != TSVQ_LayerSearch::qls_mainonly) ||
                search->LayerSub() == qsu_egal)
                continue;
            const TSVQ_LayerSub rule = search->LayerSub();
            // For a main layer with two components, qsu_ohne makes the layer false. For one
            // without components, qsu_must does. In both cases the lists further down no longer
            // matter.
            if ((rule == qsu_ohne && hasSubs) || (rule == qsu_must && !hasSubs)) {
                calculated->LayerTrue = false;
                continue;
            }
            if (rule == qsu_can || rule == qsu_must) {
                const TQClass_IDList* must = search->LayerSubMust();
                if (must && must->Count() > 0) {
                    // One component with one true layer from the list is enough. With the list {4,
                    // 9} and components matching {2} and {9}, the second one passes. Without
                    // components nothing can pass, so under qsu_can too a filled list makes the
                    // layer false.
                    bool passes = false;
                    for (const TSVO_QSSchicht* sub : entry->SubSchichten)
                        if (sub->IsOneTrueLayerIDInList(must)) passes = true;
                    if (!passes) {
                        calculated->LayerTrue = false;
                        continue;
                    }
                }
            }
            const TQClass_IDList* oeDef = search->LayerSubOEDef();
            if (!oeDef || oeDef->Count() == 0) continue;
            // With qsu_only, every component must pass AllTrueLayerIDsInList for the list;
            // otherwise no component may have a true layer from it. For the list {4}, a component
            // with 4 true breaks the second rule. A main layer without components passes both.
            bool passes = true;
            for (const TSVO_QSSchicht* sub : entry->SubSchichten) {
                if (search->LayerSubOE() == TSVQ_LayerSubOnlyExcl::qsu_only) {
                    if (!sub->AllTrueLayerIDsInList(oeDef)) passes = false;
                } else if (sub->IsOneTrueLayerIDInList(oeDef)) {
                    passes = false;
                }
            }
            if (!passes) calculated->LayerTrue = false;
        }
    }

    // layers named only as sub-layer conditions are not results of the classification
    const TQClass_SVQ_Operation* classification = FindClassification(AnID);
    // This must stay after the sub-layer rules. If the classification lists layer 3 and layer 8 is
    // only a condition on its components, clearing 8 earlier would make the rules of layer 3 fail.
    // Without an ID list every layer is cleared.
    if (classification && !classification->OperationID0()) {
        const TQClass_IDList* ids = classification->IDs();
        auto restrict = [&](TSVO_QSSchicht& AEntry) {
            for (TSVQ_CalculatedSingleLayer* calculated : AEntry.CalcLay->CalculatedLayers)
                if (calculated->LayerTrue && !(ids && ids->HasID(calculated->LayerID))) calculated->LayerTrue = false;
        };
        for (TSVO_QMSchicht* entry : Entries.Schichten) {
            restrict(*entry->MSchicht);
            for (TSVO_QSSchicht* sub : entry->SubSchichten) restrict(*sub);
        }
    }
    return result;
}

namespace {

// The outcome of a layer definition not looked at yet for the values of a record, and of one holding NumericNULL.
constexpr qint8 OutcomeUnknown = 127;
// The outcomes share one small number: -1 for a definition that raised, 0 for false, 1 for true, 2
// for NumericNULL and 127 for not looked at yet. The two marks lie outside -1 to 1, so they cannot
// be mistaken for an evaluated result.
constexpr qint8 OutcomeNumericNull = 2;

// The pairs of TokenValues for the tokens that have values.
std::vector<TTokenValue> ValuePairs(const TStringList& ATokens, const std::vector<QString>& AValues,
                                    const std::vector<char>& AHas, bool& ADollarInValue) {
    std::vector<TTokenValue> pairs;
    ADollarInValue = false;
    // The pairs keep the order of the token list, as ReplaceTokens applies them in that order. A
    // token without a value gets no pair and remains in the text as it is.
    for (int i = 0; i < ATokens.Count(); ++i) {
        if (!AHas[size_t(i)]) continue;
        TTokenValue& pair = pairs.emplace_back(TTokenValue{i, ATokens.Strings(i), AValues[size_t(i)]});
        pair.Ascii = IsAsciiText(pair.Token);
        if (pair.Value.contains(QLatin1Char('$'))) ADollarInValue = true;
    }
    return pairs;
}

// The values of a record as one text that tells every two apart: per token its length and value, or a mark
// for none.
QString ValuesKey(const std::vector<QString>& AValues, const std::vector<char>& AHas) {
    // The lengths keep neighbouring values apart: "a", "bc" gives "1:a2:bc" and "ab", "c" gives
    // "2:ab1:c", while plain joining would give "abc" for both. An empty value is "0:" and so
    // differs from the mark for no value.
    QString key;
    for (size_t i = 0; i < AValues.size(); ++i) {
        if (!AHas[i]) {
            key += QChar(0x2);
            continue;
        }
        key += QString::number(AValues[i].size());
        key += QLatin1Char(':');
        key += AValues[i];
    }
    return key;
}

} // namespace

// Sorts the tokens once per structure so that the records need no lookups: clause 0 is always
// true, other clauses are resolved to a field, and what is not a clause is left for the object to
// translate.
void TQClass_SVQ_LayerQuery::PlanLayerRecords(const TQClass_TableStructure& Structure, const TStringList& Tokens,
                                              TSVQ_RecordPlan& APlan) {
    const TQClass_FieldDefs* fields = Structure.FieldDefs();
    for (int i = 0; i < Tokens.Count(); ++i) {
        const QString token = Tokens.Strings(i);
        if (!IsClauselID(token)) {
            APlan.Tokens.push_back({i, false});
            continue;
        }
        const int n = GetClauselID(token);
        if (n == 0) {
            APlan.Tokens.push_back({i, true});
            continue;
        }
        TQClass_SVQ_Clausel* clause = n == -1 ? nullptr : FindClausel(n);
        const int field = clause && fields ? fields->FindFieldIndex(clause->ClauselField()) : -1;
        // A clause that is unknown or whose field the structure lacks ends the plan. The tokens
        // before it are still given values, but FillTokenValues returns before testing any clause
        // and reports the record as failed.
        if (field < 0) {
            APlan.Fails = true;
            break;
        }
        clause->FieldNr = field;
        clause->FieldDict = fields->GetFieldDictionaryDesc(field);
        clause->ParamIdx = i;
        APlan.Clauses.push_back(clause);
    }
    // Clauses that read the same field must stand together, because FillTokenValues reuses the
    // parse tree from one clause to the next. The values still reach the right tokens, as each
    // clause carries its line in ParamIdx.
    std::stable_sort(APlan.Clauses.begin(), APlan.Clauses.end(),
                     [](const TQClass_SVQ_Clausel* L, const TQClass_SVQ_Clausel* R) {
                         return TSVQ_ClauselComparer().Compare(L, R) < 0;
                     });
}

void TQClass_SVQ_LayerQuery::FillTokenValues(const TQClass_TableStructure& Structure, const TStringList& Tokens,
                                             const TSVQ_RecordPlan& APlan, TSVO_QSSchicht& Entry,
                                             std::vector<QString>& AValues, std::vector<char>& AHas, bool& Failed) {
    // An empty token list is no failure: Failed keeps the caller's value. With tokens it is set at
    // once and taken back only at the end, so each early return leaves the record marked as
    // failed.
    if (Tokens.Count() == 0) return;
    Failed = true;
    const auto set = [&](int AIndex, const QString& AValue) {
        AValues[size_t(AIndex)] = AValue;
        AHas[size_t(AIndex)] = 1;
    };
    // the layer's calculated values, made for the first token that reads record data
    std::optional<TLTO_CalculatedLocTypeVars> vars;
    const TSVO_TransOpts options = TSVO_TransOpts::FromUInt64(8);
    for (const TSVQ_RecordPlan::TToken& planned : APlan.Tokens) {
        if (planned.AlwaysTrue) {
            set(planned.Index, TrueToken);
            Entry.CalcLay->TrueClausels.Add(0);
            continue;
        }
        const QString token = Tokens.Strings(planned.Index);
        QString value;
        int kindValue = int(TQuarvoFieldType::quarft_Text);
        // Without a translation callback the value stays empty and its kind stays text, so the
        // token gets the literal ValueToSQLLiteral makes for an empty text.
        if (FQuarvoObjectInfo.OnTranslateRecordData) {
            if (!vars) {
                vars.emplace();
                vars->SetLAYERInfo(Entry.HG, Entry.LG, FQuarvoObjectInfo.BoreholeElevation, 1.0, 4);
            }
            value = FQuarvoObjectInfo.OnTranslateRecordData(token, GlobalTranslationLanguage, CurrentUnitSystem,
                                                            Entry.PLayerRecord,
                                                            const_cast<TQClass_TableStructure*>(&Structure), &*vars,
                                                            kindValue, QString(), options);
        }
        const auto kind = static_cast<TQuarvoFieldType>(kindValue);
        if (IsNumericKind(kind)) {
            // An empty numeric value has two meanings here. With a NULL test in the last brackets
            // it counts as passed and gives "(1=1)"; without one the token becomes "NumericNULL",
            // the mark by which CalcPlannedRecord recognises a definition it must not evaluate.
            const QString inner = LastBracketText(token);
            if (inner.startsWith(QLatin1String("NULL")))
                set(planned.Index, NullTestHolds(inner, value) ? TrueToken : FalseToken);
            else
                set(planned.Index, value.isEmpty() ? QStringLiteral("NumericNULL") : value);
        } else {
            set(planned.Index, ValueToSQLLiteral(value, kind, false));
        }
    }
    if (APlan.Fails) return;
    const auto tested = [&](TQClass_SVQ_Clausel* AClause, bool AHolds) {
        set(AClause->ParamIdx, AHolds ? TrueToken : FalseToken);
        if (AHolds) Entry.CalcLay->TrueClausels.Add(AClause->ClauselID());
    };
    if (FBatch) {
        // a clause's outcome depends on its dictionary and the field text only: each text is tested once per
        // clause, on a tree built once per text as long as the clauses of its field follow each other
        const std::vector<TSVQ_TreeCode> none;
        for (TQClass_SVQ_Clausel* clause : APlan.Clauses) {
            const QString content = Entry.PLayerRecord ? Entry.PLayerRecord->GetValue(clause->FieldNr) : QString();
            QHash<std::pair<QString, QString>, bool>& outcomes = FBatch->FClauseOutcomes[clause];
            // The dictionary belongs to the key because the tables of a batch may have different
            // structures: the same text under another dictionary parses to another tree and must
            // be tested again.
            const std::pair<QString, QString> key{clause->FieldDict, content};
            auto known = outcomes.constFind(key);
            if (known == outcomes.constEnd()) {
                TQuarvoTreeSEP3& tree = ClauseTree();
                // an empty text is decided without a tree
                if (!content.isEmpty() && (!FBatch->FTreeBuilt || FBatch->FTreeDictionary != clause->FieldDict ||
                                           FBatch->FTreeText != content)) {
                    // The flag is dropped before the tree is built and set only after dictionary
                    // and text are noted. If CreateTree throws, the next clause finds no valid
                    // tree and builds one instead of reading a half-built one.
                    FBatch->FTreeBuilt = false;
                    tree.CreateTree(clause->FieldDict, TrimRight(content), 0, 0, false);
                    FBatch->FTreeDictionary = clause->FieldDict;
                    FBatch->FTreeText = content;
                    FBatch->FTreeBuilt = true;
                    FBatch->FTreeCodes = SVQ_ReadTreeCodes(tree);
                }
                known = outcomes.insert(key, clause->ClauselTrueOnCodes(tree, clause->FieldDict, content,
                                                                        content.isEmpty() ? none : FBatch->FTreeCodes));
            }
            tested(clause, *known);
        }
        Failed = false;
        return;
    }
    // one parse tree, built again only when the next clause reads another field; its code nodes are read once
    TQuarvoTreeSEP3& tree = ClauseTree();
    std::vector<TSVQ_TreeCode> codes;
    int previousField = -1;
    for (TQClass_SVQ_Clausel* clause : APlan.Clauses) {
        const QString content = Entry.PLayerRecord ? Entry.PLayerRecord->GetValue(clause->FieldNr) : QString();
        // Testing for a greater field number works because the plan has the clauses in ascending
        // field order. Two clauses on field 5 followed by one on field 8 build two trees, not
        // three.
        if (clause->FieldNr > previousField && !content.isEmpty()) {
            tree.CreateTree(clause->FieldDict, TrimRight(content), 0, 0, false);
            codes = SVQ_ReadTreeCodes(tree);
        }
        previousField = clause->FieldNr;
        tested(clause, clause->ClauselTrueOnCodes(tree, clause->FieldDict, content, codes));
    }
    Failed = false;
}

bool TQClass_SVQ_LayerQuery::CalcLayerRecord(const TQClass_TableStructure& Structure, const TStringList& Tokens,
                                             TSVO_QSSchicht& Entry) {
    TSVQ_RecordPlan plan;
    PlanLayerRecords(Structure, Tokens, plan);
    return CalcPlannedRecord(Structure, Tokens, plan, Entry);
}

// Fills the token values of one record and then decides every class layer: search and groundwater
// rules first, as they need no formula, then the definition, and last the result expression for
// layers that are true.
bool TQClass_SVQ_LayerQuery::CalcPlannedRecord(const TQClass_TableStructure& Structure, const TStringList& Tokens,
                                               const TSVQ_RecordPlan& APlan, TSVO_QSSchicht& Entry) {
    bool result = true;
    std::vector<QString> values(size_t(Tokens.Count()));
    std::vector<char> has(size_t(Tokens.Count()), 0);
    bool failed = false;
    FillTokenValues(Structure, Tokens, APlan, Entry, values, has, failed);
    if (failed) result = false;
    // the pairs of tokens and values, made when a text is to be replaced
    std::optional<std::vector<TTokenValue>> pairs;
    bool dollarInValue = false;
    const auto replaced = [&](const QString& AText) {
        if (!pairs) pairs = ValuePairs(Tokens, values, has, dollarInValue);
        // The flags come from the original text, so they may be used only while no value holds
        // "$". Otherwise a value could bring in a token that the text did not have, and the flags
        // would wrongly skip it.
        return ReplaceTokens(*pairs, AText, dollarInValue ? nullptr : &TokensInText(Tokens, AText));
    };
    // the outcome of every layer definition for these values, kept for the next record with the same values
    std::vector<qint8>* outcomes = nullptr;
    int position = -1;
    for (int id : ClassLayers()) {
        // The position counts IDs without a layer too. It indexes the outcome array, which is
        // sized by ClassLayers, and must mean the same layer for every record.
        ++position;
        TQClass_SVQ_Layer* layer = FindLayer(id);
        if (!layer) continue;
        auto owned = std::make_unique<TSVQ_CalculatedSingleLayer>();
        TSVQ_CalculatedSingleLayer& calculated = *owned;
        calculated.LayerID = quint16(id);
        calculated.LayerErr = failed;
        calculated.LayerTrue = false;
        // The entry is added before any rule is checked, so a layer ruled out below still appears
        // in the results: as not true, and with an error if the token values could not be filled.
        Entry.CalcLay->CalculatedLayers.Add(std::move(owned));

        if (const TQClass_SVQ_LayerSearch* search = layer->LayerSearch()) {
            if (search->LayerSearch() == TSVQ_LayerSearch::qls_subonly && !Entry.IsSub) continue;
            if (search->LayerSearch() == TSVQ_LayerSearch::qls_mainonly && Entry.IsSub) continue;
        }
        if (const TQClass_SVQ_GroundWater* water = layer->LayerGroundWater();
            water && water->GroundWater() != TSVQ_GrundWasser::qlw_egal) {
            if (!FQuarvoObjectInfo.HasGroundWaterLevel) continue;
            const double level = FQuarvoObjectInfo.GroundWaterLevel;
            // The layer must lie wholly on one side of the level. At level 4, a layer from 1 to 3
            // passes qlw_oben and one from 5 to 6 passes the other rule, while one from 3 to 5
            // passes neither. Without a known level such a layer is never true.
            if (water->GroundWater() == TSVQ_GrundWasser::qlw_oben ? Entry.LG > level : level > Entry.HG) continue;
        }
        if (layer->LayerDef().isEmpty()) continue;

        if (!outcomes) {
            // Looked up only when the first definition is really needed, as the key joins all
            // values. A new entry starts with every layer unknown, and records with equal values
            // then share the array and skip both replacement and evaluation.
            outcomes = &FDefinitionOutcomes[ValuesKey(values, has)];
            if (outcomes->empty()) outcomes->assign(size_t(ClassLayers().Count()), OutcomeUnknown);
        }
        qint8& outcome = (*outcomes)[size_t(position)];
        if (outcome == OutcomeUnknown) {
            const QString definition = replaced(layer->LayerDef());
            if (definition.contains(QLatin1String("NumericNULL"))) {
                outcome = OutcomeNumericNull;
            } else {
                // A second cache below the one by values: records with different values can still
                // give the same text once the tokens are replaced, since most clauses end as
                // "(1=1)" or "(1=0)". Each distinct text is evaluated once, and one that raised is
                // kept as -1 and not tried again.
                auto known = FConditionResults.constFind(definition);
                if (known == FConditionResults.constEnd()) {
                    qint8 evaluated = -1;
                    try {
                        evaluated = EvaluateConditionFormula(definition) ? 1 : 0;
                    } catch (const std::exception&) {
                        // a definition that raises marks its layer
                    }
                    known = FConditionResults.insert(definition, evaluated);
                }
                outcome = *known;
            }
        }
        // A missing number makes the layer not true but is no error, so the error mark set at the
        // start is taken back here as well.
        if (outcome == OutcomeNumericNull) {
            calculated.LayerErr = false;
        } else {
            calculated.LayerErr = outcome < 0;
            calculated.LayerTrue = outcome > 0;
            result = !calculated.LayerErr;
        }

        const TQClass_SVQ_ResultParams* resultParams = layer->LayerResult();
        const QString expression = resultParams ? resultParams->ResultExpression() : QString();
        if (!calculated.LayerTrue || expression.isEmpty()) continue;
        // A component that borrowed its top or bottom from the main layer gets no value from an
        // expression that uses that depth. It stays true, and its expression is not marked as an
        // error.
        if (Entry.IsSub && ((Entry.HGTCalc && layer->ExprHasDepthF) || (Entry.LGTCalc && layer->ExprHasDepthT)))
            continue;
        double value = 0;
        if (TryCalculateFormula(replaced(expression), value)) {
            calculated.ExprValue = value;
            calculated.ExprErr = false;
        } else {
            calculated.ExprErr = true;
        }
    }
    return result;
}

void TQClass_SVQ_LayerQuery::BuildLayerValueList(const TQClass_TableStructure& Structure, TStringList& List,
                                                 TSVO_QSSchicht& Entry, bool& Failed) {
    // The tokens are copied first because the list is both source and target: once a value is
    // appended, a line is no longer a plain token. Lines without a value stay as they were, and
    // ReplaceLayerParams then leaves their tokens in the text.
    const TStringList tokens(List);
    TSVQ_RecordPlan plan;
    PlanLayerRecords(Structure, tokens, plan);
    std::vector<QString> values(size_t(tokens.Count()));
    std::vector<char> has(size_t(tokens.Count()), 0);
    FillTokenValues(Structure, tokens, plan, Entry, values, has, Failed);
    for (int i = 0; i < tokens.Count(); ++i)
        if (has[size_t(i)]) SetTokenValue(List, i, values[size_t(i)]);
}

QString TQClass_SVQ_LayerQuery::ReplaceLayerParams(const TStringList& List, const QString& Text) {
    bool dollarInValue = false;
    // Passes no flags for held tokens, so each token is looked for in the text as replaced so far.
    // That gives the right result even when a value holds "$", and the out parameter need not be
    // read.
    return ReplaceTokens(TokenValues(List, dollarInValue), Text);
}

// The answer is kept per text alone, so it holds for one token list only. CalcLayerEntries clears
// the cache before it builds a new list, and a batch clears it at its start and end. The returned
// reference must not be used after such a clearing.
const std::vector<bool>& TQClass_SVQ_LayerQuery::TokensInText(const TStringList& Tokens, const QString& Text) {
    auto known = FTokensInTexts.find(Text);
    if (known == FTokensInTexts.end()) {
        std::vector<bool> held(size_t(Tokens.Count()));
        for (int i = 0; i < Tokens.Count(); ++i)
            held[size_t(i)] = Text.contains(Tokens.Strings(i), Qt::CaseInsensitive);
        known = FTokensInTexts.insert(Text, std::move(held));
    }
    return *known;
}

} // namespace quarvo
