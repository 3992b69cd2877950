// The classification run of a layer query: layer entries from the layer table, the tokens of the definitions paired
// with the values of each record, the clause tests on the parse trees of the coded fields, and the search,
// groundwater and sub-layer rules.
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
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

const QString TrueToken = QStringLiteral("(1=1)");
const QString FalseToken = QStringLiteral("(1=0)");

void SetTokenValue(TStringList& List, int AIndex, const QString& AValue) {
    List.SetStrings(AIndex, List.Strings(AIndex) + QLatin1Char('\t') + AValue);
}

// The value of a numeric token with a NULL test in its last bracket pair ("[NULL>=3]"): true for an empty value,
// else the comparison of the value's part before "NULL" with the number after the operator.
bool NullTestHolds(const QString& AInner, const QString& AValue) {
    if (AValue.isEmpty()) return true;
    const QString rest = AInner.mid(4);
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
    QString result = AText;
    for (const TTokenValue& pair : APairs) {
        // every token begins with "$": a text without one has nothing more to replace
        if (!result.contains(QLatin1Char('$'))) break;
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

TSVQ_LayerQueryRunGuard::TSVQ_LayerQueryRunGuard(TQClass_SVQ_LayerQuery& AQuery) : FQuery(AQuery) {
    // a repaint during the progress window must not start a second run on the shared query
    if (FQuery.FRunning) throw EQuarvoError::CreateStr(QStringLiteral("IERR:QLQRUNNING"));
    FQuery.SetRunning(true);
}

TSVQ_LayerQueryRunGuard::~TSVQ_LayerQueryRunGuard() {
    FQuery.SetRunning(false);
}

void TQClass_SVQ_LayerQuery::SVQMain_InitLayerQueryExecute(const TQuarvoObjectLayerQueryInfo& AQuarvoObjectLayerQueryInfo) {
    FQuarvoObjectInfo = AQuarvoObjectLayerQueryInfo;
}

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

TSVQ_ClassError TQClass_SVQ_LayerQuery::DoCalcClassification(int AnID, const TQClass_Table& Table,
                                                              TQClass_Record* Record, bool UseRange, double From,
                                                              double To, bool Auto, TSVO_QSchichten& Entries) {
    using enum TSVQ_ClassError;
    if (!FindClassification(AnID)) return qlqce_opid;
    if (ObjectTypeDesc().compare(FQuarvoObjectInfo.ObjectDescriptor, Qt::CaseInsensitive) != 0) return qlqce_loctype;
    PrepareClassification(AnID);

    const TQClass_TableStructure* structure = Table.TableStructure();
    const TQClass_TableDescription* description = structure->Description();
    const bool nullBased = description && description->NullBasedLayers();
    const bool components = structure->GetDepthLayerIDFld() >= 0 && structure->GetDepthLayerCntFld() >= 0;
    const int depthFromFld = structure->GetDepthFromFldNr();
    const int depthToFld = structure->GetDepthToFldNr();
    const int mainCount = components ? Table.GetTypeDependedRecordCount(-1) : Table.RecordCount();
    if (mainCount == 0) return qlqce_OK;

    if (UseRange) {
        double previousBottom = 0;
        for (int i = 0; i < mainCount; ++i) {
            TQClass_Record* record = Table.FindTypeDependedRecord(i);
            if (!record) continue;
            double top = previousBottom;
            double bottom = 0;
            const bool hasRange = Table.CheckLayerRecordRange(record, i, nullBased, components, depthFromFld,
                                                              depthToFld, top, bottom);
            previousBottom = bottom;
            if (!hasRange) continue;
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
    TSVO_QMSchicht* added = mainEntry.get();
    Entries.Schichten.Add(std::move(mainEntry));

    const TQClass_TableStructure* structure = Table.TableStructure();
    const int layerIDFld = structure->GetDepthLayerIDFld();
    const int layerCntFld = structure->GetDepthLayerCntFld();
    if (layerIDFld < 0 || layerCntFld < 0) return;
    if (Record->GetValueInt(layerCntFld) != 0) {
        main.IsSub = true;
        return;
    }
    const int depthFromFld = structure->GetDepthFromFldNr();
    const int depthToFld = structure->GetDepthToFldNr();
    const int layerID = Record->GetValueInt(layerIDFld);
    for (int i = 0; i < Table.RecordCount(); ++i) {
        TQClass_Record* record = Table.GetRecord(i);
        if (!record || record->GetValueInt(layerIDFld) != layerID || record->GetValueInt(layerCntFld) == 0) continue;
        auto sub = std::make_unique<TSVO_QSSchicht>();
        sub->PLayerRecord = record;
        sub->RECID = record->RecordID;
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

bool TQClass_SVQ_LayerQuery::CalcLayerEntries(int AnID, const TQClass_TableStructure& Structure,
                                              TSVO_QSchichten& Entries) {
    bool result = true;
    FConditionResults.clear();
    FTokensInTexts.clear();
    // the tokens of the run's layer definitions and expressions are the same for every record
    TStringList tokens;
    BuildLayerParamList(AnID, tokens, false);
    const bool progress = Entries.Schichten.Count() > 1 && QAction;
    if (progress) QAction->Start(quint16(1494), Entries.Schichten.Count() + 1);
    auto stopProgress = [&] {
        if (progress) QAction->Stop();
    };
    try {
        for (int i = 0; i < Entries.Schichten.Count(); ++i) {
            if (progress) QAction->SetActionTxtInc(GetText(2185) + QStringLiteral(" : ") + QString::number(i));
            TSVO_QMSchicht* entry = Entries.Schichten.At(i);
            if (!CalcLayerRecord(Structure, tokens, *entry->MSchicht)) result = false;
            for (TSVO_QSSchicht* sub : entry->SubSchichten)
                if (!CalcLayerRecord(Structure, tokens, *sub)) result = false;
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
            if ((where != TSVQ_LayerSearch::qls_egal && where != TSVQ_LayerSearch::qls_mainonly) ||
                search->LayerSub() == qsu_egal)
                continue;
            const TSVQ_LayerSub rule = search->LayerSub();
            if ((rule == qsu_ohne && hasSubs) || (rule == qsu_must && !hasSubs)) {
                calculated->LayerTrue = false;
                continue;
            }
            if (rule == qsu_can || rule == qsu_must) {
                const TQClass_IDList* must = search->LayerSubMust();
                if (must && must->Count() > 0) {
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

bool TQClass_SVQ_LayerQuery::CalcLayerRecord(const TQClass_TableStructure& Structure, const TStringList& Tokens,
                                             TSVO_QSSchicht& Entry) {
    bool result = true;
    TStringList list(Tokens);
    bool failed = false;
    BuildLayerValueList(Structure, list, Entry, failed);
    if (failed) result = false;
    bool dollarInValue = false;
    const std::vector<TTokenValue> values = TokenValues(list, dollarInValue);
    const auto replaced = [&](const QString& AText) {
        return ReplaceTokens(values, AText, dollarInValue ? nullptr : &TokensInText(Tokens, AText));
    };
    for (int id : ClassLayers()) {
        TQClass_SVQ_Layer* layer = FindLayer(id);
        if (!layer) continue;
        auto owned = std::make_unique<TSVQ_CalculatedSingleLayer>();
        TSVQ_CalculatedSingleLayer& calculated = *owned;
        calculated.LayerID = quint16(id);
        calculated.LayerErr = failed;
        calculated.LayerTrue = false;
        Entry.CalcLay->CalculatedLayers.Add(std::move(owned));

        if (const TQClass_SVQ_LayerSearch* search = layer->LayerSearch()) {
            if (search->LayerSearch() == TSVQ_LayerSearch::qls_subonly && !Entry.IsSub) continue;
            if (search->LayerSearch() == TSVQ_LayerSearch::qls_mainonly && Entry.IsSub) continue;
        }
        if (const TQClass_SVQ_GroundWater* water = layer->LayerGroundWater();
            water && water->GroundWater() != TSVQ_GrundWasser::qlw_egal) {
            if (!FQuarvoObjectInfo.HasGroundWaterLevel) continue;
            const double level = FQuarvoObjectInfo.GroundWaterLevel;
            if (water->GroundWater() == TSVQ_GrundWasser::qlw_oben ? Entry.LG > level : level > Entry.HG) continue;
        }
        if (layer->LayerDef().isEmpty()) continue;

        const QString definition = replaced(layer->LayerDef());
        if (definition.contains(QLatin1String("NumericNULL"))) {
            calculated.LayerErr = false;
        } else {
            auto known = FConditionResults.constFind(definition);
            if (known == FConditionResults.constEnd()) {
                qint8 outcome = -1;
                try {
                    outcome = EvaluateConditionFormula(definition) ? 1 : 0;
                } catch (const std::exception&) {
                    // a definition that raises marks its layer
                }
                known = FConditionResults.insert(definition, outcome);
            }
            calculated.LayerErr = *known < 0;
            calculated.LayerTrue = *known > 0;
            result = !calculated.LayerErr;
        }

        const TQClass_SVQ_ResultParams* resultParams = layer->LayerResult();
        const QString expression = resultParams ? resultParams->ResultExpression() : QString();
        if (!calculated.LayerTrue || expression.isEmpty()) continue;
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
    if (List.Count() == 0) return;
    Failed = true;
    // the layer's calculated values, made for the first token that reads record data
    std::optional<TLTO_CalculatedLocTypeVars> vars;
    std::vector<TQClass_SVQ_Clausel*> clauses;
    const TQClass_FieldDefs* fields = Structure.FieldDefs();
    TSVO_TransOpts options = TSVO_TransOpts::FromUInt64(8);

    for (int i = 0; i < List.Count(); ++i) {
        const QString token = List.Strings(i);
        if (IsClauselID(token)) {
            const int n = GetClauselID(token);
            if (n == -1) return;
            if (n == 0) {
                SetTokenValue(List, i, TrueToken);
                Entry.CalcLay->TrueClausels.Add(0);
                continue;
            }
            TQClass_SVQ_Clausel* clause = FindClausel(n);
            if (!clause) return;
            const int field = fields ? fields->FindFieldIndex(clause->ClauselField()) : -1;
            if (field < 0) return;
            clause->FieldNr = field;
            clause->FieldDict = fields->GetFieldDictionaryDesc(field);
            clause->ParamIdx = i;
            clauses.push_back(clause);
            continue;
        }
        QString value;
        int kindValue = int(TQuarvoFieldType::quarft_Text);
        if (FQuarvoObjectInfo.OnTranslateRecordData) {
            if (!vars) {
                vars.emplace();
                vars->SetLAYERInfo(Entry.HG, Entry.LG, FQuarvoObjectInfo.BoreholeElevation, 1.0, 4);
            }
            value = FQuarvoObjectInfo.OnTranslateRecordData(token, -1, QString(), Entry.PLayerRecord,
                                                            const_cast<TQClass_TableStructure*>(&Structure), &*vars,
                                                            kindValue, QString(), options);
        }
        const auto kind = static_cast<TQuarvoFieldType>(kindValue);
        if (IsNumericKind(kind)) {
            const QString inner = LastBracketText(token);
            if (inner.startsWith(QLatin1String("NULL")))
                SetTokenValue(List, i, NullTestHolds(inner, value) ? TrueToken : FalseToken);
            else
                SetTokenValue(List, i, value.isEmpty() ? QStringLiteral("NumericNULL") : value);
        } else {
            SetTokenValue(List, i, ValueToSQLLiteral(value, kind, false));
        }
    }

    std::stable_sort(clauses.begin(), clauses.end(), [](const TQClass_SVQ_Clausel* L, const TQClass_SVQ_Clausel* R) {
        return TSVQ_ClauselComparer().Compare(L, R) < 0;
    });
    // one parse tree, built again only when the next clause reads another field; its code nodes are read once
    auto tree = CreateRuntime<TQuarvoTreeSEP3>();
    std::vector<TSVQ_TreeCode> codes;
    int previousField = -1;
    for (TQClass_SVQ_Clausel* clause : clauses) {
        const QString content = Entry.PLayerRecord ? Entry.PLayerRecord->GetValue(clause->FieldNr) : QString();
        if (clause->FieldNr > previousField && !content.isEmpty()) {
            tree->CreateTree(clause->FieldDict, TrimRight(content), 0, 0, false);
            codes = SVQ_ReadTreeCodes(*tree);
        }
        previousField = clause->FieldNr;
        const bool holds = clause->ClauselTrueOnCodes(*tree, clause->FieldDict, content, codes);
        SetTokenValue(List, clause->ParamIdx, holds ? TrueToken : FalseToken);
        if (holds) Entry.CalcLay->TrueClausels.Add(clause->ClauselID());
    }
    Failed = false;
}

QString TQClass_SVQ_LayerQuery::ReplaceLayerParams(const TStringList& List, const QString& Text) {
    bool dollarInValue = false;
    return ReplaceTokens(TokenValues(List, dollarInValue), Text);
}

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
