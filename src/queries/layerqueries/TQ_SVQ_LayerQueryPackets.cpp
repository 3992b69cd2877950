// Generalisations and profile types: classified layers joined into layer packets (with intercalations, thickness
// limits and storeys), and consecutive packets joined into packet sequences.
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "queries/layerqueries/TQ_SVQ_Layer.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoStrings.h"
#include "core/TQClass_StringList.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"

#include <vector>

namespace quarvo {

namespace {

using TEntries = TQuarvoObjectCollectionBase<TSVO_QMSchicht>;

// Removes the temporary operation from its list and frees it, whatever happened in the run.
template <class F> TSVQ_ClassError WithTemporaryOperation(TQ_Quarvo* AList, TQClass_SVQ_Operation* AOperation, F ARun) {
    // The result is held by value, so it outlives the operation. FreeI runs on the normal path and
    // on the exception path; without it the temporary operation would stay among the user's
    // definitions after a failed run.
    TSVQ_ClassError result;
    try {
        result = ARun();
    } catch (...) {
        AList->FreeI(AOperation);
        throw;
    }
    AList->FreeI(AOperation);
    return result;
}

// F merged into E: E reaches to F's bottom; with AMoveDetails F's details move to E. F is freed.
void MergeInto(TSVO_QMSchicht& E, std::unique_ptr<TSVO_QMSchicht> F, bool AMoveDetails) {
    // F has to lie directly below E, which nothing here checks. E keeps its own upper bounds,
    // packet and storey number; both the depth and the range bottom have to move, because later
    // steps read the one or the other.
    E.MSchicht->LG = F->MSchicht->LG;
    E.MSchicht->RangeLG = F->MSchicht->RangeLG;
    if (AMoveDetails) E.MSchicht->MoveGenDetails(*F->MSchicht);
}

// Neighbours with the same packet (0 included) become one entry.
void MergeSamePackets(TEntries& AEntries) {
    // The index stands still after a merge, so a whole run collapses into its first entry: the
    // packets 3, 3, 3, 0, 0 become 3, 0.
    for (int i = 1; i < AEntries.Count();) {
        if (AEntries.At(i)->MSchicht->PaketID == AEntries.At(i - 1)->MSchicht->PaketID) {
            MergeInto(*AEntries.At(i - 1), std::unique_ptr<TSVO_QMSchicht>(AEntries.AtDelete(i)), true);
        } else {
            ++i;
        }
    }
}

// For ids that were found earlier in the same run and can no longer be looked up.
[[noreturn]] void RaiseVanished() {
    throw EQuarvoError::CreateStr(QStringLiteral("IERR:QLQITEMVANISHED"));
}

} // namespace

// Builds a classification of the layers that the packets of the generalisation list and appends it
// to the regular classifications, where DoCalcClassification can find it by id. The caller has to
// take it out again; DoCalcGeneralisation does so through WithTemporaryOperation. An unknown id
// gives nullptr and adds nothing.
TQClass_SVQ_Operation* TQClass_SVQ_LayerQuery::MakeClassificationFromGeneralisation(int AnID) {
    const TQClass_SVQ_Operation* generalisation = FindGeneralisation(AnID);
    if (!generalisation) return nullptr;
    std::vector<TQClass_SVQ_Paket*> packets;
    const TQClass_SVQ_Pakete* all = Definitions() ? Definitions()->Pakete() : nullptr;
    // With OperationID0 set the operation stands for every defined packet and its own id list is
    // not read. Otherwise ids that name no packet are dropped.
    if (generalisation->OperationID0()) {
        for (int i = 0; all && i < all->Count(); ++i)
            if (TQClass_SVQ_Paket* p = all->Paket(i)) packets.push_back(p);
    } else if (const TQClass_IDList* ids = generalisation->IDs()) {
        for (int i = 0; i < ids->Count(); ++i)
            if (TQClass_SVQ_Paket* p = FindPaket(int(ids->GetID(i)))) packets.push_back(p);
    }
    TQuarvoIntegerCollection layers(false);
    for (TQClass_SVQ_Paket* paket : packets) {
        paket->Prepare();
        if (const TQClass_IDList* list = paket->LayerList())
            for (int i = 0; i < list->Count(); ++i) layers.Add(int(list->GetID(i)));
        const QString expression = paket->PaketResult() ? paket->PaketResult()->ResultExpression() : QString();
        // The macros land in the packet's ExprParams, which CalcPaketExpression walks later.
        // Without this step that list would not be filled here and the macros of the expression
        // would not be replaced.
        if (!expression.isEmpty()) ExtractMacros(expression, paket->ExprParams(), nullptr, false, true, true);
    }
    layers.Sort();
    auto* classification = Execute()->Classifications()->AddClassToCollection<TQClass_SVQ_Operation>();
    classification->IDs()->SetSeparatedIDs(layers.GetAsString(QLatin1Char(',')), QLatin1Char(','), true, false);
    return classification;
}

// Fills the shared list of candidate packets that DoCalcGeneralisation searches for each entry.
// The list is cleared before the lookup, so an unknown id leaves it empty rather than holding the
// packets of an earlier run.
void TQClass_SVQ_LayerQuery::PrepareGeneralPakete(int AnID) {
    TQuarvoIntegerCollection& result = GeneralPakete();
    result.Clear();
    const TQClass_SVQ_Operation* generalisation = FindGeneralisation(AnID);
    if (!generalisation) return;
    if (generalisation->OperationID0()) {
        const TQClass_SVQ_Pakete* all = Definitions() ? Definitions()->Pakete() : nullptr;
        for (int i = 0; all && i < all->Count(); ++i)
            if (const TQClass_SVQ_Paket* p = all->Paket(i)) result.Add(p->PaketID());
    } else if (const TQClass_IDList* ids = generalisation->IDs()) {
        for (int i = 0; i < ids->Count(); ++i) result.Add(int(ids->GetID(i)));
    }
    // The sorted order decides which packet gets a layer that several packets list, since the
    // search stops at the first hit.
    result.Sort();
}

// Only takes the run guard and delegates. DoCalcProfileType calls DoCalcGeneralisation directly,
// because it already runs under the guard of its own caller.
TSVQ_ClassError TQClass_SVQ_LayerQuery::CalcGeneralisation(int AnID, const TQClass_Table& Table, bool UseRange,
                                                            double From, double To, bool Auto,
                                                            TSVO_QSchichten& Entries) {
    TSVQ_LayerQueryRunGuard guard(*this);
    return DoCalcGeneralisation(AnID, Table, UseRange, From, To, Auto, Entries);
}

// Classifies the layers with a temporary classification, gives each entry a packet, joins entries
// downwards within the packet's limits, filters by storey and evaluates the packet expressions
// last. Entries is worked on in place. PaketID 0 marks an entry that belongs to no packet.
TSVQ_ClassError TQClass_SVQ_LayerQuery::DoCalcGeneralisation(int AnID, const TQClass_Table& Table, bool UseRange,
                                                              double From, double To, bool Auto,
                                                              TSVO_QSchichten& Entries) {
    using enum TSVQ_ClassError;
    TQClass_SVQ_Operation* temporary = MakeClassificationFromGeneralisation(AnID);
    if (!temporary) return qlqce_opid;
    const int temporaryID = temporary->OperationID();
    const TSVQ_ClassError result = WithTemporaryOperation(Execute()->Classifications(), temporary, [&] {
        return DoCalcClassification(temporaryID, Table, nullptr, UseRange, From, To, Auto, Entries);
    });
    // With qlqce_calc the entries are still processed, and that code is returned at the end. Other
    // errors, and a run without entries, stop here.
    if ((result != qlqce_OK && result != qlqce_calc) || Entries.Schichten.Count() == 0) return result;
    PrepareGeneralPakete(AnID);

    // each entry to the first packet that lists its layer
    for (TSVO_QMSchicht* entry : Entries.Schichten) {
        TSVO_QSSchicht& main = *entry->MSchicht;
        // Only the first true layer of an entry decides its packet; an entry without one is left
        // unassigned.
        const TSVQ_CalculatedSingleLayer* first = main.CalcLay->FirstTrueLayer();
        if (!first) continue;
        for (int id : GeneralPakete()) {
            const TQClass_SVQ_Paket* paket = FindPaket(id);
            if (!paket || !paket->LayerList() || !paket->LayerList()->HasID(first->LayerID)) continue;
            main.PaketID = quint16(id);
            // The entry's own result becomes one of its details before any merge, so that
            // MergeInto can carry it along and the packet expression later sees the values of all
            // joined layers.
            main.AddExecuteResultToGenDetails(main);
            break;
        }
    }
    TEntries& entries = Entries.Schichten;
    // Has to come before the limits are checked: adjoining foreign layers with the same PaketID
    // then count as one intercalation, and adjoining layers of one packet need no permission for
    // intercalations to be joined.
    MergeSamePackets(entries);

    TEntries output;
    while (entries.Count() > 0) {
        std::unique_ptr<TSVO_QMSchicht> e(entries.AtDelete(0));
        const quint16 p = e->MSchicht->PaketID;
        // Unassigned entries pass through unchanged, but an earlier packet may already have
        // swallowed some of them as intercalations.
        if (p == 0) {
            output.Add(std::move(e));
            continue;
        }
        TQClass_SVQ_Paket* paket = FindPaket(p);
        if (!paket) RaiseVanished();
        const TQClass_SVQ_PaketThickness* thickness = paket->PaketThickness();
        const TQClass_SVQ_PaketGeneral* general = paket->PaketGeneral();
        const bool withIntercalations = thickness && thickness->MaechtIncZw();
        // position 0 is E itself, the rest are the remaining entries from index 0 on
        auto at = [&](int c) -> const TSVO_QSSchicht& { return c == 0 ? *e->MSchicht : *entries.At(c - 1)->MSchicht; };
        // Thickness from E down to position c. For a packet of 2.0, a foreign layer of 0.5 and the
        // same packet with 1.0, this gives 3.5 when intercalations count and 3.0 when they do not.
        auto packetThickness = [&](int c) {
            double sum = 0;
            for (int k = 0; k <= c; ++k)
                if (withIntercalations || at(k).PaketID == p) sum += at(k).Thickness();
            return sum;
        };
        // Tells whether E may reach down to position c. The maximum thickness applies even to E
        // alone; anything beyond E needs AllowEinSchalt and the general settings, because a
        // foreign layer then lies in between.
        auto allowed = [&](int c) {
            if (!paket->IsPaketMaxMaechtOK(packetThickness(c))) return false;
            if (c == 0) return true;
            if (!paket->AllowEinSchalt() || !general) return false;
            double sum = 0;
            int count = 0;
            for (int k = 1; k <= c; ++k) {
                // Further parts of the same packet are no intercalations and use up none of the
                // limits.
                if (at(k).PaketID == p) continue;
                const double t = at(k).Thickness();
                // The limits are inclusive: a foreign layer exactly as thick as MaechtEinzel still
                // passes, and the same holds for the sum and the count.
                if (general->UseMaechtEinzel() && t > general->MaechtEinzel()) return false;
                sum += t;
                ++count;
            }
            if (general->UseMaechtSumme() && sum > general->MaechtSumme()) return false;
            if (general->UseAnzahlEinzel() && count > general->AnzahlEinzel()) return false;
            return true;
        };
        // b is the last position accepted so far. Only positions with packet p are candidates, so
        // a packet never ends in an intercalation. With the packets 3, 5, 3, 0, 3 the candidates
        // are 0, 2 and 4; if 2 is allowed and 4 is not, b stays 2 and the last two entries remain
        // for later rounds.
        int b = 0;
        for (int c = 0; c <= entries.Count(); ++c) {
            if (at(c).PaketID != p) continue;
            if (!allowed(c)) break;
            b = c;
        }
        // allowed(b) is asked again because b is also 0 when E alone already failed. The minimum
        // thickness is tested only now, on the full reach, since a thin first part may become
        // thick enough by joining.
        if (allowed(b) && paket->IsPaketMinMaechtOK(packetThickness(b))) {
            // Storeys are numbered from the top down, and only accepted packets use up a number.
            ++paket->ActStockNr;
            e->MSchicht->StockNr = paket->ActStockNr;
            // Each deletion moves the next entry up to index 0, so b deletions there take exactly
            // the joined entries. Intercalations are merged with their details too.
            for (int k = 1; k <= b; ++k) MergeInto(*e, std::unique_ptr<TSVO_QMSchicht>(entries.AtDelete(0)), true);
        } else {
            // Only E loses its packet. The entries below stay in the list, so the next part of the
            // same packet gets its own try.
            e->MSchicht->PaketID = 0;
        }
        output.Add(std::move(e));
    }
    while (output.Count() > 0) entries.Add(std::unique_ptr<TSVO_QMSchicht>(output.AtDelete(0)));

    for (TSVO_QMSchicht* entry : entries) {
        TSVO_QSSchicht& main = *entry->MSchicht;
        if (main.PaketID == 0) continue;
        const TQClass_SVQ_Paket* paket = FindPaket(main.PaketID);
        const TQClass_IDList* storeys =
            paket && paket->PaketStockwerk() ? paket->PaketStockwerk()->StockwerkList() : nullptr;
        // An empty storey list means no restriction. The numbers were given before this filter and
        // are not renumbered: with the list 2, the second of three occurrences stays and the
        // others lose their packet.
        if (storeys && storeys->Count() > 0 && !storeys->HasID(quint32(main.StockNr))) main.PaketID = 0;
    }
    // Entries set back to 0 by the thickness or storey checks may now touch other unassigned ones.
    MergeSamePackets(entries);

    const TQClass_TableStructure& structure = *Table.TableStructure();
    // The expressions wait until after the last merge, because only then does each entry hold all
    // of its details.
    for (TSVO_QMSchicht* entry : entries) {
        if (entry->MSchicht->PaketID == 0) continue;
        const TQClass_SVQ_Paket* paket = FindPaket(entry->MSchicht->PaketID);
        if (paket && paket->PaketResult() && !paket->PaketResult()->ResultExpression().isEmpty())
            CalcPaketExpression(*entry->MSchicht, structure, paket);
    }
    return result;
}

// Replaces the macros of the packet expression by numbers taken from the entry's collected details
// and calculates the resulting text. The outcome is left in PaketExprValue and PaketExprError.
void TQClass_SVQ_LayerQuery::CalcPaketExpression(TSVO_QSSchicht& Entry, const TQClass_TableStructure& Structure,
                                                 const TQClass_SVQ_Paket* Paket) const {
    Entry.PaketExprValue = 0;
    // The error is set in advance, so an empty expression returns as failed with the value 0.
    Entry.PaketExprError = true;
    const QString expression = Paket && Paket->PaketResult() ? Paket->PaketResult()->ResultExpression() : QString();
    if (expression.isEmpty()) return;
    QString text = expression;
    const TQClass_FieldDefs* fields = Structure.FieldDefs();
    const int depthToFld = Structure.GetDepthToFldNr();
    const TStringList& macros = Paket->ExprParams();
    for (int i = 0; i < macros.Count(); ++i) {
        const QString macro = macros.Strings(i);
        QString name, prefix, options, format, condition;
        bool percent = false;
        SplitMacro(macro, name, prefix, options, format, condition, percent);
        TQuarvoRealCollection values;
        bool collected = false;
        QString replacement;
        // COUNT is replaced even when no value is found, giving 0. The other macros need at least
        // one value.
        if (percent && UpperCase(name) == QLatin1String("COUNT")) {
            Entry.GetGenDetailValues(*Paket, 16, -1, FQuarvoObjectInfo.BoreholeElevation, values);
            replacement = QString::number(values.Count());
            collected = true;
        } else if (percent) {
            int varKind = -1;
            QString valueText;
            const bool found = QuarvoObjectTypeDefinitions &&
                               QuarvoObjectTypeDefinitions->FindObjectTypeVarDefs(FQuarvoObjectInfo.ObjectDescriptor,
                                                                                  name, varKind, valueText);
            // Text that is no number becomes -1, which is none of the accepted kinds, so the macro
            // stays unreplaced.
            const int kind = StrToIntDef(valueText.trimmed(), -1);
            if (found && varKind == 1 &&
                (kind == 2 || kind == 15 || kind == 16 || kind == 17 || kind == 18 || kind == 38)) {
                Entry.GetGenDetailValues(*Paket, kind, -1, FQuarvoObjectInfo.BoreholeElevation, values);
                collected = values.Count() > 0;
            }
        } else if (fields) {
            const int field = fields->FindFieldIndex(UpperCase(name));
            const TQClass_FieldDef* def = field >= 0 ? fields->FieldDef(field) : nullptr;
            // Only fields of type N that come after the depth-to field can supply values; the
            // depth fields themselves are thereby kept out.
            if (def && field > depthToFld && def->Field_Type() == QLatin1String("N")) {
                Entry.GetGenDetailValues(*Paket, 0, field, FQuarvoObjectInfo.BoreholeElevation, values);
                collected = values.Count() > 0;
            }
        }
        // A macro without values stays in the text as it is, and the formula calculation decides
        // what becomes of it.
        if (!collected) continue;
        // The format part of the macro tells CalcGenDetailValue how to turn the collected values
        // into one number. COUNT already has its replacement and skips this.
        if (replacement.isEmpty())
            replacement = FloatToStrPoint(TSVO_QSSchicht::CalcGenDetailValue(values, format));
        text = ReplaceAllTextIgnoreCase(text, macro, replacement);
    }
    double value = 0;
    Entry.PaketExprError = !TryCalculateFormula(text, value);
    if (!Entry.PaketExprError) Entry.PaketExprValue = value;
}

// The counterpart of MakeClassificationFromGeneralisation one level up: collects the packets of
// all sequences of the profile type into a generalisation that the caller has to remove.
// SequenceIDs receives the ids of the sequences, which DoCalcProfileType needs afterwards for
// matching.
TQClass_SVQ_Operation* TQClass_SVQ_LayerQuery::MakeGeneralisationFromProfileType(int AnID,
                                                                                 TQClass_IDList& SequenceIDs) {
    const TQClass_SVQ_Operation* profile = FindProfileType(AnID);
    if (!profile) return nullptr;
    std::vector<const TQClass_SVQ_Folge*> sequences;
    const TQClass_SVQ_Folgen* all = Definitions() ? Definitions()->Folgen() : nullptr;
    if (profile->OperationID0()) {
        for (int i = 0; all && i < all->Count(); ++i)
            if (const TQClass_SVQ_Folge* f = all->Folge(i)) sequences.push_back(f);
    } else if (const TQClass_IDList* ids = profile->IDs()) {
        for (int i = 0; i < ids->Count(); ++i)
            if (const TQClass_SVQ_Folge* f = FindFolge(int(ids->GetID(i)))) sequences.push_back(f);
    }
    TQuarvoIntegerCollection packets(false);
    for (const TQClass_SVQ_Folge* folge : sequences) {
        SequenceIDs.AddID(folge->FolgeID());
        if (const TQClass_IDList* list = folge->PaketList())
            for (int i = 0; i < list->Count(); ++i) packets.Add(int(list->GetID(i)));
    }
    packets.Sort();
    auto* generalisation = Execute()->Generalisations()->AddClassToCollection<TQClass_SVQ_Operation>();
    generalisation->IDs()->SetSeparatedIDs(packets.GetAsString(QLatin1Char(',')), QLatin1Char(','), true, false);
    return generalisation;
}

TSVQ_ClassError TQClass_SVQ_LayerQuery::CalcProfileType(int AnID, const TQClass_Table& Table, bool UseRange,
                                                         double From, double To, bool Auto,
                                                         TSVO_QSchichten& Entries) {
    TSVQ_LayerQueryRunGuard guard(*this);
    return DoCalcProfileType(AnID, Table, UseRange, From, To, Auto, Entries);
}

// Runs a temporary generalisation first, then matches the packet entries from the top against the
// sequences and joins each match into one entry with a FolgeID. Entries that match nothing keep
// FolgeID 0.
TSVQ_ClassError TQClass_SVQ_LayerQuery::DoCalcProfileType(int AnID, const TQClass_Table& Table, bool UseRange,
                                                           double From, double To, bool Auto,
                                                           TSVO_QSchichten& Entries) {
    using enum TSVQ_ClassError;
    if (!FindProfileType(AnID)) return qlqce_opid;
    auto sequenceIDs = CreateRuntime<TQClass_IDList>();
    TQClass_SVQ_Operation* temporary = MakeGeneralisationFromProfileType(AnID, *sequenceIDs);
    if (!temporary) return qlqce_opid;
    const int temporaryID = temporary->OperationID();
    const TSVQ_ClassError result = WithTemporaryOperation(Execute()->Generalisations(), temporary, [&] {
        return DoCalcGeneralisation(temporaryID, Table, UseRange, From, To, Auto, Entries);
    });
    if ((result != qlqce_OK && result != qlqce_calc) || Entries.Schichten.Count() == 0) return result;

    std::vector<TQClass_SVQ_Folge*> sequences;
    for (int i = 0; i < sequenceIDs->Count(); ++i) {
        TQClass_SVQ_Folge* folge = FindFolge(int(sequenceIDs->GetID(i)));
        if (!folge) RaiseVanished();
        // The storey counter lives in the definition and outlasts the run; without the reset the
        // numbering would go on from the previous run.
        folge->ActStockNr = 0;
        sequences.push_back(folge);
    }
    const double level = FQuarvoObjectInfo.GroundWaterLevel;
    TEntries& entries = Entries.Schichten;
    TEntries output;
    while (entries.Count() > 0) {
        TSVO_QMSchicht* e = entries.At(0);
        // A sequence never starts at an entry without a packet, not even one whose list begins
        // with the placeholder 0.
        if (e->MSchicht->PaketID == 0) {
            output.Add(std::unique_ptr<TSVO_QMSchicht>(entries.AtDelete(0)));
            continue;
        }
        bool matched = false;
        for (TQClass_SVQ_Folge* folge : sequences) {
            const TQClass_IDList* list = folge->PaketList();
            // a sequence without packets stands for nothing and never matches
            if (!list || list->Count() == 0) continue;
            // k counts the entries from the top that the sequence has used so far.
            int k = 0;
            bool fails = false;
            for (int i = 0; i < list->Count() && !fails; ++i) {
                // Each item needs an entry to look at, the placeholder 0 included: the list 2, 0
                // fails when the packet 2 is the last entry.
                if (k >= entries.Count()) {
                    fails = true;
                    break;
                }
                const quint32 item = list->GetID(i);
                if (item != 0) {
                    if (entries.At(k)->MSchicht->PaketID != item) fails = true;
                    else ++k;
                    continue;
                }
                // A 0 in the list stands for any run of packets foreign to the sequence, also an
                // empty one. For the list 2, 0, 5 the entries 2, 7, 8, 5 match with k = 4, since 7
                // and 8 are skipped. The entries 2, 7, 2, 5 fail, because the skipping stops at
                // the second 2, which is not the expected 5.
                if (i + 1 < list->Count() && entries.At(k)->MSchicht->PaketID == list->GetID(i + 1)) continue;
                while (k < entries.Count() && !list->HasID(entries.At(k)->MSchicht->PaketID)) ++k;
            }
            // A list of placeholders can end without using an entry; k - 1 below would then be -1.
            if (fails || k == 0) continue;
            const double top = entries.At(0)->MSchicht->HG;
            const double bottom = entries.At(k - 1)->MSchicht->LG;
            if (const TQClass_SVQ_FolgeDepth* depth = folge->FolgeDepth(); depth && depth->TiefenCheck()) {
                // Both depth limits are inclusive. qlf_begin tests only the top of the sequence,
                // qlf_end only its bottom, and every other setting needs both within the limits.
                auto inside = [&](double d) { return d >= depth->TiefeMin() && d <= depth->TiefeMax(); };
                switch (depth->TiefenBereich()) {
                case TSVQ_FolgenTiefe::qlf_begin: fails = !inside(top); break;
                case TSVQ_FolgenTiefe::qlf_end: fails = !inside(bottom); break;
                default: fails = !inside(top) || !inside(bottom); break;
                }
            }
            if (const TQClass_SVQ_GroundWater* water = folge->FolgeGroundWater(); water && !fails) {
                switch (water->GroundWater()) {
                // Depths grow downwards. With the level at 5, a sequence from 1 to 4 passes
                // qlw_oben, one from 6 to 9 passes qlw_unten and one from 3 to 8 passes
                // qlw_zwischen. Touching the level exactly is accepted in all three cases.
                case TSVQ_GrundWasser::qlw_oben: fails = bottom > level; break;
                case TSVQ_GrundWasser::qlw_unten: fails = top < level; break;
                case TSVQ_GrundWasser::qlw_zwischen: fails = top > level || bottom < level; break;
                default: break;
                }
            }
            if (fails) continue;
            // The first sequence that passes all checks wins, so the order of the sequences
            // matters when several would fit.
            std::unique_ptr<TSVO_QMSchicht> first(entries.AtDelete(0));
            first->MSchicht->FolgeID = folge->FolgeID();
            ++folge->ActStockNr;
            first->MSchicht->StockNr = folge->ActStockNr;
            // The details stay behind here, unlike in the packet merge: the packet expressions
            // have already been calculated.
            for (int m = 1; m < k; ++m) MergeInto(*first, std::unique_ptr<TSVO_QMSchicht>(entries.AtDelete(0)), false);
            output.Add(std::move(first));
            matched = true;
            break;
        }
        // Only the top entry is given up; the search starts again with the one below it.
        if (!matched) output.Add(std::unique_ptr<TSVO_QMSchicht>(entries.AtDelete(0)));
    }
    while (output.Count() > 0) entries.Add(std::unique_ptr<TSVO_QMSchicht>(output.AtDelete(0)));

    for (TSVO_QMSchicht* entry : entries) {
        TSVO_QSSchicht& main = *entry->MSchicht;
        if (main.FolgeID == 0) continue;
        const TQClass_SVQ_Folge* folge = FindFolge(main.FolgeID);
        const TQClass_IDList* storeys =
            folge && folge->FolgeStockwerk() ? folge->FolgeStockwerk()->StockwerkList() : nullptr;
        if (storeys && storeys->Count() > 0 && !storeys->HasID(quint32(main.StockNr))) main.FolgeID = 0;
    }
    // Only entries outside any sequence are joined, whatever their packets. Two adjoining matches
    // of the same sequence stay apart, because they are separate storeys.
    for (int i = 1; i < entries.Count();) {
        if (entries.At(i)->MSchicht->FolgeID == 0 && entries.At(i - 1)->MSchicht->FolgeID == 0)
            MergeInto(*entries.At(i - 1), std::unique_ptr<TSVO_QMSchicht>(entries.AtDelete(i)), false);
        else
            ++i;
    }
    return result;
}

} // namespace quarvo
