// The DATASEQ_ operations that combine data sequences: design profiles (a best, a low and a high estimate in three
// sequences "_DPBE:", "_DPLE:" and "_DPHE:" + profile name, edited side by side in the edit table "$DPSTRUC"),
// summary tables with one column per sequence and one row per depth, formulas that compute a sequence from
// others, and the name lists of the sequences. Nothing raises: a missing structure, table or sequence gives an
// empty list or table and changes nothing.
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_DataSequenceTypes.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/grounddescription/TQClass_UGL_ObjectGroundDescription.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/TQClass_MacroParser.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQClass_TreeNodeDatas.h"

#include <cmath>
#include <vector>

namespace quarvo {

namespace {

using enum TLTO_BuildFieldListOption;

using namespace dataseq;

// The first column of values in a summary table and in the edit table.
constexpr int FirstValueColumn = 4;

// Column names built by DATASEQ_CreateSummaryTable and the sequence macros that
// DATASEQ_CalculateFormula looks for share this prefix, so a formula finds its column only while
// both use the same text.
const QString SummaryPrefix = QStringLiteral(">DS:");
// Common start of the three prefixes in Estimates. DATASEQ_AddNames tells profile sequences from
// others by it, so a new estimate prefix has to begin with it too.
const QString DesignProfilePrefix = QStringLiteral("_DP");

// The sequence names of a profile with the edit table's column of each estimate.
struct TEstimate {
    const char* Prefix;
    // Index of the value column in the edit table. The best estimate uses FirstValueColumn itself,
    // so its values stay where the copied record has them.
    int Column;
};
// For a profile "A" the sequences are "_DPBE:A", "_DPLE:A" and "_DPHE:A", shown in columns 4, 5
// and 6. Creating, loading, deleting and renaming a profile all loop over this table, so the three
// sequences are handled alike.
constexpr TEstimate Estimates[] = {{"_DPBE:", 4}, {"_DPLE:", 5}, {"_DPHE:", 6}};

QString EstimateName(const TEstimate& AEstimate, const QString& AProfile) {
    return QLatin1String(AEstimate.Prefix) + AProfile;
}

// The record's value moved from the first value column to AColumn.
void MoveValue(TQClass_Record* ARecord, int AColumn) {
    // Without this return the value would be copied onto itself and then cleared by the last
    // statement.
    if (AColumn == FirstValueColumn) return;
    ARecord->SetValue(AColumn, ARecord->GetValue(FirstValueColumn));
    // The first value column belongs to another sequence, so the value must not stay behind there.
    ARecord->SetValue(FirstValueColumn, QString());
}

// The depth points of the design profile: 0, then the depth-to of every main layer of the layer table; a table of
// class data gives the bottoms of the main layers of its ground description (none for other class data).
std::vector<double> LayerPoints(const TQClass_QuarvoObject& AObject) {
    std::vector<double> points;
    const QString descriptor = AObject.LAYERS_AutoFindTable();
    // No layer table gives an empty vector, without even the point 0.
    if (descriptor.isEmpty()) return points;
    const TQClass_TableStructure* structure = AObject.TABLES_FindDataStructure(descriptor);
    // Falls back to the structure that the table itself carries when the descriptor has no data
    // structure of its own.
    if (!structure) {
        if (const TQClass_Table* table = AObject.TABLES_FindTable(descriptor)) structure = table->TableStructure();
    }
    if (!structure) return points;
    if (structure->GetDescription()->IsClassData()) {
        // The cast gives null for a missing object as well as for another class, and both end in
        // the empty result below.
        const auto* borehole = dynamic_cast<const TQClass_UGL_Borehole*>(AObject.TABLES_FindLayerDataClass(descriptor));
        const TQClass_UGL_LayerData* layers = borehole ? borehole->LayerData() : nullptr;
        if (!layers) return points;
        // Added once the layer data is known to exist, so a borehole without layers gives the
        // single point 0.
        points.push_back(0);
        for (int i = 0; i < layers->LayerCount(); ++i)
            if (const TQClass_UGL_Layer* layer = layers->Layer(i)) points.push_back(layer->Bottom());
        return points;
    }
    const int depthTo = structure->GetDepthToFldNr();
    // A layer table without records still gives this one point.
    points.push_back(0);
    const int count = AObject.TABLES_GetTypeDependedRecordCount(descriptor, -1);
    for (int i = 0; i < count; ++i)
        if (const TQClass_Record* record = AObject.TABLES_GetRecord(descriptor, i, -1))
            points.push_back(record->GetValueRealZero(depthTo));
    return points;
}

// The text between the last pair of the delimiters; empty without such a pair.
QString LastEnclosed(const QString& AText, QChar AOpen, QChar AClose) {
    // Searches from the end. With "$" as both delimiters, "$a$ + $b$" gives "b"; with brackets,
    // "Clay [old] [X]" gives "X".
    const qsizetype close = AText.lastIndexOf(AClose);
    // A closing delimiter at position 0 has no room for an opening one. The test also keeps close
    // - 1 from becoming -1, which lastIndexOf takes as the last character of the text.
    if (close <= 0) return QString();
    // Starting one before the closing delimiter keeps it from matching itself when both delimiters
    // are the same character.
    const qsizetype open = AText.lastIndexOf(AOpen, close - 1);
    return open < 0 ? QString() : AText.mid(open + 1, close - open - 1);
}

// The image of the entries of a parameter tree.
constexpr int ParameterImage = 110;

// A node for the structure below the parent: its display name, its descriptor and its class image.
TQClass_QuarvoTreeNode* StructureNode(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                      TQClass_TableStructure* AStructure) {
    // The structure and the tree are used without a test; the callers check both for null first.
    return ATree->AddNameDescriptorNode(AParentNode, AStructure->GetDescription()->DisplayNameCLDefault(),
                                        AStructure->GetStructureDescriptor(), AStructure->GetImageIndex(),
                                        AStructure);
}

} // namespace

// Calling this beforehand is not required for DATASEQ_PrepareDesignProfileTable, which runs the
// same builder itself.
void TQClass_QuarvoObject::DATASEQ_CreateEditDesignProfileTable() {
    BuildEditDesignProfileTable();
}

// Replaces the list with the register entries that pass the type filter, in register order. An
// entry is the bare name, or the name followed by the table descriptor in brackets, separated by a
// space or a tab. AWithTabs has no effect together with ANamesOnly.
void TQClass_QuarvoObject::DATASEQ_AddNames(TStringList& AList, bool AWithTabs, bool ANamesOnly, bool AReduceNames,
                                            TSVO_SndListType ASndListType) const {
    AList.BeginUpdate();
    AList.Clear();
    const TQClass_Table* reg = TABLES_FindTableByType(RegisterType);
    // The test of reg is part of the loop condition, so a missing register skips the loop and
    // still reaches EndUpdate. Keep it free of early returns for the same reason.
    for (int i = 0; reg && i < reg->RecordCount(); ++i) {
        const TQClass_Record* record = reg->GetRecord(i);
        QString name = record->GetValue(FieldSNDNAME);
        const bool profile = name.startsWith(DesignProfilePrefix);
        const bool derived = name.startsWith(QLatin1String("_GDS"));
        // Inside the switch, continue drops the entry and goes on with the next register record,
        // while break keeps it and leads to the Add below.
        switch (ASndListType) {
        case TSVO_SndListType::sndlt_pcpt:
            // Keeps the sequences that carry neither of the two prefixes.
            if (profile || derived) continue;
            break;
        case TSVO_SndListType::sndlt_dp: {
            if (!profile) continue;
            // Unreduced names are all kept, so a complete profile appears with its three
            // sequences.
            if (!AReduceNames) break;
            // Different sequences can reduce to the same name, and that name is to be listed once.
            // The search below compares it with the entries already added, cutting off a
            // descriptor: "P1 [x]" is compared as "P1".
            name = DATASEQ_MakeSimpleSNDNAME(name);
            bool listed = false;
            // the text before "[" without the separator that precedes it
            for (int l = 0; l < AList.Count() && !listed; ++l)
                listed = TrimRight(AList[l].section(QLatin1Char('['), 0, 0)) == name;
            if (listed) continue;
            break;
        }
        case TSVO_SndListType::sndlt_gds:
            if (!derived) continue;
            if (AReduceNames) name = DATASEQ_MakeSimpleSNDNAME(name);
            break;
        case TSVO_SndListType::sndlt_all: break;
        }
        // When names were reduced, the descriptor is still that of the record at hand; for a
        // profile this is the first of its sequences in the register.
        if (ANamesOnly)
            AList.Add(name);
        else
            AList.Add(name + (AWithTabs ? QStringLiteral("\t[") : QStringLiteral(" [")) +
                      CATTABS_GetTableDescriptor(TCategorieTableType::CatT_DataSequence,
                                                 record->GetValueInt(FieldSNDID)) +
                      QLatin1Char(']'));
    }
    AList.EndUpdate();
}

void TQClass_QuarvoObject::DATASEQ_AddTableNamesLV(TStringList& List) const {
    // Collected in a separate list because DATASEQ_AddNames clears the list it gets, while entries
    // already in List are to stay.
    TStringList names;
    DATASEQ_AddNames(names, false, true, false, TSVO_SndListType::sndlt_all);
    names.Sort();
    for (int i = 0; i < names.Count(); ++i)
        List.Add(QStringLiteral("9\t") + names[i] + QStringLiteral(" [") + SummaryPrefix + names[i] +
                 QLatin1Char(']'));
}

// Builds the columns without any rows. The first four are copies of the leading fields of the
// values structure; after them the sequence ASndNames[i] has column 4 + i.
// DATASEQ_FillSummaryTable relies on this position, so it must get the same names in the same
// order.
std::unique_ptr<TQClass_Table> TQClass_QuarvoObject::DATASEQ_CreateSummaryTable(const TStringList& ASndNames,
                                                                               const QString& AUnitsystem) const {
    auto summary = CreateRoot<TQClass_Table>();
    const TQClass_TableStructure* values = TABLES_FindDataStructure(ValuesType);
    // The caller gets a table without columns here, not a null pointer.
    if (!values || ASndNames.Count() == 0) return summary;
    const TQClass_FieldDefs* source = values->GetFieldDefs();
    TQClass_FieldDefs* fields = summary->TableStructure()->GetFieldDefs();
    for (int f = 0; f < FirstValueColumn && f < source->Count(); ++f) {
        auto* field = static_cast<TQClass_FieldDef*>(fields->AddClassCopyToCollection(source->FieldDef(f)));
        // The leading columns get the prefix too, so a depth column is addressed in the same form
        // as a sequence column.
        field->SetField_Name(SummaryPrefix + source->FieldDef(f)->Field_Name());
    }
    const TQClass_FieldDef* value = source->FindFieldDef(QStringLiteral("SNDVALUE"));
    if (!value) return summary;
    // with data-sequence types each column shows its sequence's unit and format in the unit system
    const TQClass_DataSequenceTypesHolder* holder = DATASEQ_TypesHolder();
    const bool typed = holder && holder->CountTypes() > 0;
    for (int i = 0; i < ASndNames.Count(); ++i) {
        auto* field = static_cast<TQClass_FieldDef*>(fields->AddClassCopyToCollection(value));
        // Column names are in upper case, whereas the long name below keeps the spelling of the
        // sequence.
        field->SetField_Name((SummaryPrefix + ASndNames[i]).toUpper());
        field->SetMesParamNegativeAllowed(true);
        if (TQClass_LocalizeStrings* longNames = field->Field_LongLocalizeStrings())
            longNames->SetupNew(ASndNames[i]);
        // Without types the column keeps the unit, format and type copied from the value field.
        if (!typed) continue;
        field->SetField_Unit(holder->GetUnitSymbol(ASndNames[i], AUnitsystem));
        field->SetField_Fmt(holder->GetUnitFmt(ASndNames[i], AUnitsystem));
        field->SetField_Type(QStringLiteral("N"));
    }
    return summary;
}

std::unique_ptr<TQClass_Table> TQClass_QuarvoObject::DATASEQ_CreateSummaryTable(bool AWithData,
                                                                               const QString& AUnitsystem) const {
    TStringList names;
    DATASEQ_AddNames(names, false, true, false, TSVO_SndListType::sndlt_all);
    // Sorting has to come before both calls below, because the position in this list decides the
    // column of each sequence.
    names.Sort();
    std::unique_ptr<TQClass_Table> summary = DATASEQ_CreateSummaryTable(names, AUnitsystem);
    if (AWithData) DATASEQ_FillSummaryTable(names, *summary);
    return summary;
}

// Merges one sequence into the summary. A depth that already has a row gets the value in AColumn;
// another depth gets a new row at the end, so the caller has to sort afterwards. If the sequence
// holds a depth twice, the later value replaces the earlier one.
void TQClass_QuarvoObject::DATASEQ_AddSNDToSummaryTable(const TQClass_Table& ASequence, TQClass_Table& ASummary,
                                                       int AColumn) {
    for (int i = 0; i < ASequence.RecordCount(); ++i) {
        const TQClass_Record* record = ASequence.GetRecord(i);
        // Depths are compared as numbers and must be exactly equal, so "1.0" and "1.00" share a
        // row.
        const double depth = record->GetValueReal(FieldDEPTH);
        TQClass_Record* row = nullptr;
        for (int r = 0; r < ASummary.RecordCount() && !row; ++r)
            if (ASummary.GetRecord(r)->GetValueReal(FieldDEPTH) == depth) row = ASummary.GetRecord(r);
        if (row) {
            row->SetValue(AColumn, record->GetValue(FieldSNDVALUE));
        } else {
            // The new row is made from the sequence's record, whose value sits in the first value
            // column, and has to be moved to the column of this sequence.
            MoveValue(ASummary.AddRecord(record), AColumn);
        }
    }
}

void TQClass_QuarvoObject::DATASEQ_FillSummaryTable(const TStringList& ASndNames, TQClass_Table& ASummary) const {
    // Rows of an earlier fill go first. A name without a table is then skipped, but its column
    // stays, empty, so that the later sequences keep their positions.
    ASummary.ClearRecords();
    for (int i = 0; i < ASndNames.Count(); ++i)
        if (const TQClass_Table* sequence = DATASEQ_FindTableByName(ASndNames[i]))
            DATASEQ_AddSNDToSummaryTable(*sequence, ASummary, FirstValueColumn + i);
    // Sorting waits until all sequences are merged, since depths that occur first in a later one
    // are appended: depths 1 and 3 followed by a sequence with 2 give the rows 1, 3, 2.
    ASummary.SortByField(FieldDEPTH, -1, false, false);
}

void TQClass_QuarvoObject::DATASEQ_CreateDesignProfile(const QString& ProfilName,
                                                       TSVO_DesignProfilType DesignProfilType) {
    TQClass_Table* sequences[3] = {};
    for (size_t e = 0; e < std::size(Estimates); ++e) {
        sequences[e] = DATASEQ_TableNeeded(EstimateName(Estimates[e], ProfilName));
        // All three sequences are fetched before any depth is written, so a failure here leaves
        // none of them with new points.
        if (!sequences[e]) return;
    }
    // For this type the sequences get no depths from the layers.
    if (DesignProfilType == TSVO_DesignProfilType::dpt_user) return;
    const std::vector<double> layers = LayerPoints(*this);
    std::vector<double> points;
    for (size_t i = 0; i < layers.size(); ++i) {
        // Only inner boundaries are doubled; the first and the last point stay single. Layer
        // points 0, 2 and 5 become 0, 1.999, 2, 2.001 and 5.
        const bool around =
            DesignProfilType == TSVO_DesignProfilType::dpt_doubleLayer && i > 0 && i + 1 < layers.size();
        if (around) points.push_back(layers[i] - 0.001);
        points.push_back(layers[i]);
        if (around) points.push_back(layers[i] + 0.001);
    }
    // Depths are appended after any records the sequence already has, and no value is set. Three
    // decimals are needed to keep the 0.001 offsets apart from the boundary; with two, 1.999 would
    // be written as 2.00.
    for (TQClass_Table* sequence : sequences)
        for (double depth : points) sequence->AppendObjectRecord()->SetValueReal(FieldDEPTH, depth, 3);
}

void TQClass_QuarvoObject::DATASEQ_PrepareDesignProfileTable(const QString& ProfilName) {
    BuildEditDesignProfileTable();
    TQClass_Table* edit = FEditDesignProfileTable.get();
    edit->ClearRecords();
    // The display name is where the edit table remembers its profile. DATASEQ_RenameDesignProfile
    // reads it back as the old name.
    edit->TableStructure()->GetDescription()->DisplayName_LocalizeStrings()->SetupNew(ProfilName);
    for (const TEstimate& estimate : Estimates) {
        const TQClass_Table* sequence = DATASEQ_FindTableByName(EstimateName(estimate, ProfilName));
        // A missing sequence just leaves its column empty.
        for (int i = 0; sequence && i < sequence->RecordCount(); ++i) {
            const TQClass_Record* record = sequence->GetRecord(i);
            // Depths are matched here by their text, unlike in the summary table.
            // DATASEQ_CreateDesignProfile writes the same text for a depth to all three sequences,
            // so its points meet in one row.
            const QString depth = record->GetValue(FieldDEPTH);
            TQClass_Record* row = nullptr;
            for (int r = 0; r < edit->RecordCount() && !row; ++r)
                if (edit->GetRecord(r)->GetValue(FieldDEPTH) == depth) row = edit->GetRecord(r);
            if (row)
                row->SetValue(estimate.Column, record->GetValue(FieldSNDVALUE));
            else
                MoveValue(edit->AddRecord(record), estimate.Column);
        }
    }
    edit->SortByField(FieldDEPTH, -1, false, false);
    // Runs after the merge and the sort, when the set of rows and their order are final.
    edit->TableData()->RecordIDs_Create();
}

void TQClass_QuarvoObject::DATASEQ_DeleteDesignProfile(const QString& ProfilName) {
    // Without an edit table nothing is deleted, even if sequences of that name are registered.
    if (!FEditDesignProfileTable) return;
    for (const TEstimate& estimate : Estimates) {
        QString descriptor;
        if (DATASEQ_IsRegistered(EstimateName(estimate, ProfilName), descriptor)) DATASEQ_DeleteSndTable(descriptor);
    }
    // Empties the rows but keeps the table object, which DATASEQ_PrepareDesignProfileTable can
    // fill again.
    FEditDesignProfileTable->ClearRecords();
}

void TQClass_QuarvoObject::DATASEQ_RenameDesignProfile(const QString& AProfilName) {
    if (!FEditDesignProfileTable) return;
    TQClass_TableDescription* description = FEditDesignProfileTable->TableStructure()->GetDescription();
    // Taken before anything changes, because the registered sequences are found by the old name.
    const QString old = description->DisplayNameCLDefault();
    for (const TEstimate& estimate : Estimates) {
        QString descriptor;
        // Estimates that are not registered are passed over, so an incomplete profile is renamed
        // as far as it exists.
        if (DATASEQ_IsRegistered(EstimateName(estimate, old), descriptor))
            DATASEQ_RenameSndTable(descriptor, EstimateName(estimate, AProfilName));
    }
    // Keeps the remembered name in step with the sequences, so that a second rename finds them.
    description->DisplayName_LocalizeStrings()->SetupNew(AProfilName);
}

// Expects the target between "$" signs, then "=" and an expression. The target may end in a format
// in brackets: "$Qd [,3]$=..." writes to the sequence "Qd" with a decimal comma and three
// decimals.
void TQClass_QuarvoObject::DATASEQ_CalculateFormula(const QString& Formula) {
    // The first equals sign divides the formula; further ones belong to the expression.
    const qsizetype equals = Formula.indexOf(QLatin1Char('='));
    if (equals < 0) return;
    const QString target = LastEnclosed(Formula.left(equals), QLatin1Char('$'), QLatin1Char('$'));
    if (target.isEmpty()) return;
    const QString name = target.section(QLatin1Char('['), 0, 0).trimmed();
    QChar separator = QLatin1Char('.');
    int decimals = 2;
    if (const QString format = LastEnclosed(target, QLatin1Char('['), QLatin1Char(']')); !format.isEmpty()) {
        QString digits = format;
        // A leading character that is not a digit is the decimal separator and the rest is the
        // number of decimals. "[3]" therefore keeps the point and sets three decimals.
        if (!format[0].isDigit()) {
            separator = format[0];
            digits = format.mid(1);
        }
        bool ok = false;
        decimals = digits.toInt(&ok);
        // toInt gives 0 on failure, so the default has to be set again. A separator already read
        // stays in force: "[,]" gives a comma and two decimals.
        if (!ok || decimals < 0) decimals = 2;
    }
    const QString expression = Formula.mid(equals + 1);
    if (name.isEmpty() || expression.isEmpty()) return;

    TStringList macros;
    ExtractMacros(expression, macros, nullptr, false, false, true);
    // Only macros with the sequence prefix, in either case, name an input. If there are none, the
    // summary has no rows and the target sequence ends up empty.
    TStringList names;
    for (int i = 0; i < macros.Count(); ++i)
        if (macros[i].startsWith(SummaryPrefix, Qt::CaseInsensitive))
            names.Add(macros[i].mid(SummaryPrefix.size()).trimmed());
    std::unique_ptr<TQClass_Table> summary = DATASEQ_CreateSummaryTable(names, QString());
    // The input values are copied into the summary before the target is cleared below. This order
    // lets a formula use its own target as an input.
    DATASEQ_FillSummaryTable(names, *summary);
    TQClass_Table* result = DATASEQ_TableNeeded(name);
    if (!result) return;
    result->ClearRecords();

    auto parser = CreateRoot<TQClass_MacroParser>();
    // The expression is set up once for the columns of the summary and then evaluated for each
    // row.
    parser->InitializeRecordFormula(expression, *summary);
    for (int i = 0; i < summary->RecordCount(); ++i) {
        const TQClass_Record* row = summary->GetRecord(i);
        TQClass_Record* record = result->AppendObjectRecord();
        // The depth is taken over as text, so it is not rounded to the decimals of the result.
        record->SetValue(FieldDEPTH, row->GetValue(FieldDEPTH));
        // If the calculation fails for a row, its record stays with the depth and without a value.
        if (double value = 0; parser->CalculateRecordFormula(*row, value))
            record->SetValueReal(FieldSNDVALUE, value, decimals, separator);
    }
}

void TQClass_QuarvoObject::TABLES_AddTableNamesImages(TStringList& AList, const TLTO_TabSet& ATabs) const {
    QuarvoObjectDefinitions()->AddTableNames(
        ObjectDescriptor(), AList, ATabs,
        {TLTO_BuildTableListOption::lbtlo_ExcludeUnvisible, TLTO_BuildTableListOption::lbtlo_AddImageIndex,
         TLTO_BuildTableListOption::lbtlo_LocalizeUIName});
}

void TQClass_QuarvoObject::TABLES_AddFieldNames(const QString& TableDescriptor, TQClass_QuarvoTree* Tree,
                                                TQClass_QuarvoTreeNode* ParentNode,
                                                TLTO_BuildFieldListOptions BuildFieldListOptions,
                                                const QString& Prefix) const {
    TQClass_TableStructure* structure = TABLES_FindDataStructure(TableDescriptor);
    // Tested before StructureNode runs, so a failure leaves no empty node in the tree.
    if (!structure || !Tree) return;
    structure->GetFieldDefs()->AddFieldNamesToTree(Tree, StructureNode(Tree, ParentNode, structure),
                                                   BuildFieldListOptions, Prefix);
}

void TQClass_QuarvoObject::TABLES_AddFieldNames(int TableType, TQClass_QuarvoTree* Tree,
                                                TQClass_QuarvoTreeNode* ParentNode,
                                                TLTO_BuildFieldListOptions BuildFieldListOptions,
                                                const QString& Prefix) const {
    // Only turns the table type into a descriptor; the overload above does the checks for null.
    TABLES_AddFieldNames(TABLES_FindDataStructureDesc(TableType), Tree, ParentNode, BuildFieldListOptions, Prefix);
}

void TQClass_QuarvoObject::DATASEQ_BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                                   TLTO_BuildFieldListOptions ABuildFieldListOptions,
                                                   const QString& AUnitSystem) const {
    TQClass_TableStructure* values = TABLES_FindDataStructure(ValuesType);
    if (!values || !ATree) return;
    TQClass_QuarvoTreeNode* node = StructureNode(ATree, AParentNode, values);
    // These entries have a collection of their own so that they keep this order and stand before
    // the sequences, which are sorted by themselves further down.
    auto fixed = CreateRoot<TQClass_TreeNodeDatas>();
    if (ABuildFieldListOptions.Contains(lbtvo_AddAuto))
        fixed->AddFieldItem(QStringLiteral("(") + GetText(1038) + QStringLiteral(") ") + DATASEQ_GetFirstName(),
                            QString(), QString(), ParameterImage, nullptr);
    if (ABuildFieldListOptions.Contains(lbtvo_AddKein))
        fixed->AddFieldItem(GetText(1810), QString(), QString(), ParameterImage, nullptr);
    if (ABuildFieldListOptions.Contains(lbtvo_SndAddDepth))
        if (TQClass_FieldDef* depth = values->GetDepthToFld())
            fixed->AddFieldItem(depth->Field_Long(), SummaryPrefix + depth->Field_Name(), depth->Field_Unit(),
                                ParameterImage, depth);
    fixed->AddToTree(ATree, node);

    auto sequences = CreateRoot<TQClass_TreeNodeDatas>();
    TStringList names;
    DATASEQ_AddNames(names, false, true, false, TSVO_SndListType::sndlt_all);
    for (int i = 0; i < names.Count(); ++i) {
        QString descriptor;
        // Called for the descriptor it hands back. The unit is looked up with it even when the
        // entry itself carries the prefixed name for lbtvo_SndForXY.
        DATASEQ_IsRegistered(names[i], descriptor);
        sequences->AddFieldItem(names[i],
                                ABuildFieldListOptions.Contains(lbtvo_SndForXY) ? SummaryPrefix + names[i] : descriptor,
                                DATASEQ_GetSystemValueFieldUnit(descriptor, AUnitSystem), ParameterImage, nullptr);
    }
    sequences->SortUp(true);
    sequences->AddToTree(ATree, node);
}

void TQClass_QuarvoObject::DATASEQ_BuildSampleParameters(TQClass_QuarvoTree* ATree,
                                                         TQClass_QuarvoTreeNode* AParentNode,
                                                         QString& APrbInvTypeDesc) const {
    // Cleared first, so the caller gets an empty text rather than an old one when the function
    // returns early.
    APrbInvTypeDesc.clear();
    TQClass_TableStructure* samples = TABLES_FindDataStructure(9);
    if (!samples || !ATree) return;
    APrbInvTypeDesc = samples->GetDescription()->GetInvTypeDesc();
    auto fields = CreateRoot<TQClass_TreeNodeDatas>();
    samples->GetFieldDefs()->GetFieldNamesExt(*fields, {lbtvo_PrefixDelCharNone}, QStringLiteral("-> "), -1, -1,
                                              ParameterImage);
    fields->SortUp(true);
    fields->AddToTree(ATree, StructureNode(ATree, AParentNode, samples));
}

void TQClass_QuarvoObject::DATASEQ_BuildLayerParameters(TQClass_QuarvoTree* ATree,
                                                        TQClass_QuarvoTreeNode* AParentNode) const {
    if (!ATree) return;
    TStringList tables;
    LAYERS_AddTableNames(tables, false);
    for (int i = 0; i < tables.Count(); ++i) {
        // The descriptor stands in the last brackets of the entry, so brackets within the table
        // name do no harm.
        const QString descriptor = LastEnclosed(tables[i], QLatin1Char('['), QLatin1Char(']'));
        TQClass_TableStructure* structure = TABLES_FindDataStructure(descriptor);
        if (!structure)
            if (const TQClass_Table* table = TABLES_FindTable(descriptor)) structure = table->TableStructure();
        // One table without a structure is left out and the others are still added.
        if (!structure) continue;
        // A new collection for each table keeps the sorting within that table and its fields under
        // its own node.
        auto fields = CreateRoot<TQClass_TreeNodeDatas>();
        structure->GetFieldDefs()->GetFieldNamesExt(*fields, {lbtvo_PrefixDelCharDD},
                                                    QStringLiteral("-|  ") + structure->GetStructureDescriptor(), -1,
                                                    -1, ParameterImage);
        fields->SortUp(true);
        fields->AddToTree(ATree, StructureNode(ATree, AParentNode, structure));
    }
}

} // namespace quarvo
