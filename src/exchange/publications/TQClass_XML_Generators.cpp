// The node generators of the XML templates: one copy of a node per layer, sub-layer, piezometer, piezometer record
// or lithology component, and the node texts from SEP3 colour and genesis descriptions. Conditions not met leave
// the node as it is; codes the dictionary does not know become export errors of the document.
#include "exchange/publications/TQClass_XML_Document.h"

#include "base/EQuarvoError.h"
#include "base/NumericHelpers.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/sep3/TQuarvoTreeSEP3.h"
#include "core/TQClass_StringList.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQDO_CommandSetRecords.h"

#include <array>

namespace quarvo {

using enum TTransformItemType;

namespace {

// The Saxony mapping: field, percentage, from, to (0: not set).
const std::array<TLithoMapping, 11> SaxonyMapping = {{
    {QStringLiteral("PET5"), 0, 30, 50},
    {QStringLiteral("PET6"), 0, 30, 50},
    {QStringLiteral("PET7"), 20, 0, 0},
    {QStringLiteral("PET16"), 20, 0, 0},
    {QStringLiteral("PET17"), 20, 0, 0},
    {QStringLiteral("PET8"), 10, 0, 0},
    {QStringLiteral("PET18"), 10, 0, 0},
    {QStringLiteral("PET19"), 10, 0, 0},
    {QStringLiteral("PET9"), 0, 1, 4},
    {QStringLiteral("PET20"), 0, 1, 4},
    {QStringLiteral("PET21"), 0, 1, 4},
}};

// The enumerators serve as field indexes in SetValue, so their order must match the order in which
// CreateLithologyTable adds its fields. A name inserted in only one of the two places would put
// values into the wrong column.
enum TLithoField { lf_RockName, lf_Percentage, lf_RockColor, lf_RockColorMixture, lf_PercentageFrom, lf_PercentageTo };

// Builds the temporary table that both lithology generators fill, one row per rock component,
// before MultiplyMyself copies the node from it. Every field is text, the percentages too, which
// is why the numbers go through ShareText first. The caller owns the table and has to keep it
// until MultiplyMyself has returned.
std::unique_ptr<TQClass_Table> CreateLithologyTable() {
    auto Table = CreateRoot<TQClass_Table>();
    for (const char* Name :
         {"ROCKNAME", "PERCENTAGE", "ROCKCOLOR", "ROCKCOLORMIXTURE", "PERCENTAGEFROM", "PERCENTAGETO"})
        Table->TableStructure()->GetFieldDefs()->AddPhysicalFieldDef(QLatin1String(Name), TQuarvoFieldType::quarft_Text,
                                                                    254, TQDO_FieldDataType::qdoft_Text, 0);
    return Table;
}

// A number as the lithology rows hold it ("." as decimal separator, no needless digits).
QString ShareText(double AValue) {
    // The settings are copied so that the changed separator stays local; the global FormatSettings
    // keep the user's own. A share of 18.75 is written as "18.75" even where the system uses a
    // comma.
    TFormatSettings Settings = FormatSettings;
    Settings.DecimalSeparator = QLatin1Char('.');
    return FloatToStr(AValue, Settings);
}

// The value of the record's field at the index; empty without one.
QString FieldText(const TQClass_Record* ARecord, int AIndex) {
    return ARecord ? ARecord->GetValue(AIndex) : QString();
}

// The copy of the node that generators multiply: its type set to nothing.
std::unique_ptr<TQ_Quarvo> KeptCopy(const TQClass_XML_Node& ANode) {
    std::unique_ptr<TQ_Quarvo> Copy = ANode.CreateCopy();
    // The generators call TransformSelf on the copies they make from this one. A copy that still
    // had the generator's type would start to multiply itself again. The caller owns the copy, so
    // it outlives the template node it was taken from.
    static_cast<TQClass_XML_Node&>(*Copy).XML_TransformItem()->SetTransformType(Transform_Nothing);
    return Copy;
}

// Works on a copy of the parameters, so the caller's record and master table stay as they were for
// the next round. The master table set here is what GenerateSubLayers and GeneratePiezoRecords
// read when they run on nodes further down.
TCallParam WithRecord(const TCallParam& AParam, TQClass_Record* ARecord, TQClass_Table* AMasterTab) {
    TCallParam Result = AParam;
    Result.Rec = ARecord;
    Result.MasterTab = AMasterTab;
    return Result;
}

// The layer variables of the run from the record's depths.
void SetLayerVariables(const TCallParam& AParam, const TQClass_Table& ATable, const TQClass_Record* ARecord,
                       double AElevation) {
    if (!AParam.CalcVars) return;
    double Top = 0;
    double Bottom = 0;
    ATable.GetLayerTopBottom(ARecord, Top, Bottom);
    // The variables object is shared by the whole run and is held through a const pointer, hence
    // the cast. Each call overwrites the values of the previous record, so it has to come before
    // the TransformSelf of the copy that uses them.
    const_cast<TLTO_CalculatedLocTypeVars*>(AParam.CalcVars)->SetLAYERInfo(Top, Bottom, AElevation, 1.0, 2);
}

// The codes of a SEP3 description in tree order, each with its code information; AOnUnknown gets the codes the
// dictionary does not know.
template <class TVisit, class TUnknown>
void WalkSEP3Codes(const QString& ADictionary, const QString& ADescription, TVisit AVisit, TUnknown AOnUnknown) {
    auto Tree = CreateRoot<TQuarvoTreeSEP3>();
    Tree->CreateTree(ADictionary, TrimRight(ADescription), 0, 0, false);
    for (TQClass_QuarvoTreeNode* Node = Tree->RootNode(); Node; Node = sep3::NextNode(Node)) {
        TSEP3_NodeCodeInfo Info;
        // Tree nodes that give no code information are passed over: they reach neither the visitor
        // nor the error callback.
        if (!Tree->GetNodeCodeInfo(Node, Info)) continue;
        if (Info.CodeFound) {
            // A visitor that returns true ends the walk. Codes after that point are not looked at,
            // so unknown ones among them are not reported either.
            if (AVisit(Info)) return;
        } else {
            AOnUnknown(Info.TheCode);
        }
    }
}

// A type ID of 0 means that the dictionary has no such type, and then no code matches. DictCode is
// read without a check, so this may only be called for codes that were found; WalkSEP3Codes
// ensures that by calling the visitor for those alone.
bool CodeHasType(const TSEP3_NodeCodeInfo& AInfo, quint32 ATypeID) {
    return ATypeID != 0 && AInfo.DictCode()->CodeTypes()->Types()->HasID(ATypeID);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Layers and sub-layers

void TQClass_XML_Node::GenerateLayers(TCallParam AParam) {
    // Accepts two kinds of source table. Type 2 is used directly, while type 19 is replaced by the
    // layer description table whose version the macro $INTV$ yields. With any other type, or
    // without a table, the node stays in the document unmultiplied.
    TQClass_QuarvoObject* Object = LocObj();
    if (!Object) return;
    TQClass_Table* Table = Object->TABLES_FindTable(XML_TransformItem()->XML_TransformItem_Table()->SourceTable());
    if (!Table) return;
    const int Type = Table->TableStructure()->GetDescription()->Tab_Type();
    if (Type == 19) {
        bool Ok = false;
        int Version = XML_TransformItem()->InternalTransform_Macro(QStringLiteral("$INTV$"), QString(), AParam).toInt(&Ok);
        // -1 (or no number) stands for the unversioned table 0; any other version is looked up as it is
        if (!Ok || Version == -1) Version = 0;
        Table = Object->TABLES_FindTable(
            TQClass_QuarvoObject::CATTABS_GetTableDescriptor(TCategorieTableType::CatT_LayerDescription, Version));
        if (!Table) return;
    } else if (Type != 2) {
        return;
    }
    TQClass_XML_Node* Parent = EnclosingNode();
    if (!Parent) return;
    const TQClass_TableStructure* Structure = Table->TableStructure();
    const int LayerIDField = Structure->GetDepthLayerIDFld();
    const int LayerCountField = Structure->GetDepthLayerCntFld();
    const double Elevation = Object->GENDATA_GetElevation();
    // The copy is made once, before the loop, and every layer node is cloned from it rather than
    // from this node, whose type is still that of the generator.
    const std::unique_ptr<TQ_Quarvo> Source = KeptCopy(*this);
    const int Count = Table->GetTypeDependedRecordCount(-1);
    TQClass_XML_Nodes* Siblings = Parent->XML_Nodes();
    for (int i = 0; i < Count; ++i) {
        TQClass_Record* Record = Table->FindRecord(i, -1, LayerIDField, LayerCountField);
        if (!Record) continue;
        // The copy is placed under the parent before it is transformed, because generators inside
        // it look upwards for their enclosing node.
        auto* Copy = static_cast<TQClass_XML_Node*>(Siblings->AddClassCopyToCollection(Source.get()));
        SetLayerVariables(AParam, *Table, Record, Elevation);
        Copy->TransformSelf(WithRecord(AParam, Record, Table));
    }
    // Runs after the last copy, and also when there was no record at all, so an empty layer table
    // leaves no node behind. It has to stay the last statement, since this node must not be used
    // once it is removed.
    DeleteFromParent();
}

// Expects a parent generator to have set MasterTab and Rec, as GenerateLayers does through
// WithRecord. Unlike there, a missing table removes the node instead of keeping it, so a layer
// without usable master table shows no sub-layer element.
void TQClass_XML_Node::GenerateSubLayers(TCallParam AParam) {
    TQClass_Table* Master = AParam.MasterTab;
    const TQClass_TableStructure* Structure = nullptr;
    if (Master) {
        // A table that fails to deliver its structure is treated like a missing one: the node is
        // removed and the export goes on.
        try {
            Structure = Master->TableStructure();
        } catch (const std::exception&) {
            Structure = nullptr;
        }
    }
    if (!Structure) {
        DeleteFromParent();
        return;
    }
    TQClass_XML_Node* Parent = EnclosingNode();
    if (!Parent) return;
    const std::unique_ptr<TQ_Quarvo> Source = KeptCopy(*this);
    // From here on only locals are used: the parent, the kept copy and the structure. That is also
    // why the object is fetched through Parent below and not through this node.
    DeleteFromParent();
    const int LayerIDField = Structure->GetDepthLayerIDFld();
    const int LayerCountField = Structure->GetDepthLayerCntFld();
    // Without a record, or with text that is not a number, the ID becomes 0 and the components of
    // layer 0 are asked for.
    const int LayerID = FieldText(AParam.Rec, LayerIDField).toInt();
    QList<TQClass_Record*> Components;
    TQClass_QuarvoObject::LAYERS_GetLayerComponents(Master, LayerIDField, LayerID, LayerCountField, Components);
    TQClass_QuarvoObject* Object = Parent->LocObj();
    const double Elevation = Object ? Object->GENDATA_GetElevation() : 0;
    for (TQClass_Record* Component : Components) {
        SetLayerVariables(AParam, *Master, Component, Elevation);
        auto* Copy = static_cast<TQClass_XML_Node*>(Parent->XML_Nodes()->AddClassCopyToCollection(Source.get()));
        Copy->TransformSelf(WithRecord(AParam, Component, Master));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Piezometers

void TQClass_XML_Node::GeneratePiezometers(TCallParam AParam) {
    TQClass_XML_Node* Parent = EnclosingNode();
    TQClass_QuarvoObject* Object = LocObj();
    if (!Parent || !Object) return;
    TQClass_XML_Nodes* Siblings = Parent->XML_Nodes();
    // Read before the removal, because afterwards the node can no longer be found among its
    // siblings. The copies take its place: for a node at index 2 and two filled tables they go to
    // 2 and 3, and the sibling once at 3 ends up at 4.
    int Position = Siblings->IndexOf(this);
    const std::unique_ptr<TQ_Quarvo> Source = KeptCopy(*this);
    DeleteFromParent();
    // A small table with the single field TOURID supplies the record for each copy. It has to live
    // until the loop ends, as the copies are transformed with pointers to its records.
    auto Piezometers = CreateRoot<TQClass_Table>();
    Piezometers->TableStructure()->GetFieldDefs()->AddPhysicalFieldDef(
        QStringLiteral("TOURID"), TQuarvoFieldType::quarft_Int, 2, TQDO_FieldDataType::qdoft_Integer, 0);
    for (TQClass_Table* Table : Object->CATTABS_CategorieTables(TCategorieTableType::CatT_Piezometer)) {
        // A piezometer table without records yields no node and does not move the insert position.
        if (!Table || Table->RecordCount() == 0) continue;
        TQClass_Record* Record = Piezometers->AppendRecord();
        // Table versions count from 0 and the exported number from 1, so version 0 becomes TOURID
        // 1. Skipped tables leave gaps: with versions 0 and 2 filled, the numbers are 1 and 3.
        Record->SetValue(0, QString::number(TQClass_QuarvoObject::CATTABS_GetTableVersion(Table->TableDescriptor()) + 1));
        auto* Copy = static_cast<TQClass_XML_Node*>(Siblings->InsertClassCopyToCollection(Position, Source.get()));
        ++Position;
        // Record and master table differ in origin here: the record holds only the TOURID, while
        // the master table is the piezometer's own. GeneratePiezoRecords on a node below then
        // multiplies over that table.
        Copy->TransformSelf(WithRecord(AParam, Record, Table));
    }
}

void TQClass_XML_Node::GeneratePiezoRecords(TCallParam AParam) {
    // The copies must exist before the node itself is removed in the next step. Without a master
    // table only the removal happens.
    if (AParam.MasterTab) MultiplyMyself(AParam, AParam.MasterTab, false);
    DeleteFromParent();
}

// ---------------------------------------------------------------------------------------------------------------
// Lithology

void TQClass_XML_Node::GenerateLithoSEP3(TCallParam AParam) {
    // Splits the petrographic description into main and secondary rocks, gives each a percentage,
    // writes them as rows of a temporary table and lets MultiplyMyself make one node per row. The
    // checks up to the empty description return early and keep the node unchanged.
    TQClass_QuarvoObject* Object = LocObj();
    TQClass_XML_Document* Enclosing = Document();
    if (!Object || !Object->IsSEP3() || !AParam.Rec || !Enclosing) return;
    const QString DictionaryName = QStringLiteral("S3PETRO");
    const TQClass_Dictionary* Dictionary = FindLoadedDictionary(DictionaryName);
    if (!Dictionary) return;
    const quint32 MainType = Dictionary->TYPES_GetTypeIDByTypeOption(2);
    const quint32 SecondaryType = Dictionary->TYPES_GetTypeIDByTypeOption(7);
    std::vector<quint32> Excluded;
    // These types bar a code from the secondary rocks only; the test for main rocks ignores them.
    // Names the dictionary lacks give ID 0 and are left out.
    for (const char* Name : {"PetN_dif", "PetN_Z", "Ergaenz_", "Spetro_", "Fossil_", "Min_"})
        if (const quint32 ID = Dictionary->TYPES_GetTypeID(QLatin1String(Name)); ID != 0) Excluded.push_back(ID);
    const QString Description = FieldText(AParam.Rec, 9);
    if (Description.isEmpty()) return;
    const QString Colour = FieldText(AParam.Rec, 11);
    QStringList Mains;
    QStringList Secondaries;
    QList<int> Weights;
    WalkSEP3Codes(
        DictionaryName, Description,
        [&](const TSEP3_NodeCodeInfo& Info) {
            bool IsExcluded = false;
            for (quint32 ID : Excluded) IsExcluded = IsExcluded || CodeHasType(Info, ID);
            if (CodeHasType(Info, SecondaryType) && !IsExcluded) {
                Secondaries << Info.TheCode;
                // The number attached to the code is its weight in fifths of a full secondary
                // share. A code without one counts as 3, that is three fifths.
                Weights << (Info.Zahl == 0 ? 3 : Info.Zahl);
            }
            if (CodeHasType(Info, MainType)) Mains << Info.TheCode;
            // Never stops the walk, so all components are collected and every unknown code is
            // reported.
            return false;
        },
        [&](const QString& ACode) {
            Enclosing->AddExportError(TExportErrorType::eet_Sep3Litho, TagName(),
                                      Format(GetText(8291), {Description, ACode}));
        });
    const int AN = int(Secondaries.size());
    const int AH = int(Mains.size());
    QList<double> SecondaryShares;
    double MainShare = 0;
    try {
        double Sum = 0;
        for (int i = 0; i < AN; ++i) {
            // A main rock counts 1.2 and a secondary rock 1 in the divisor. With one main rock and
            // two secondary ones of weights 3 and 5, the full share is 100 / 3.2 = 31.25, which
            // gives 18.75 and 31.25, rounded to two decimals.
            SecondaryShares << RoundTo(FDiv(100.0, 1.2 * AH + AN) * Weights[i] / 5.0, -2);
            Sum += SecondaryShares.last();
        }
        // The main rocks divide equally what the secondary ones leave: in that example 100 - 50 =
        // 50 for the single one. Two main rocks alone get 50 each. Without a main rock the share
        // stays 0 and is not used, as no such row is added.
        if (AH > 0) MainShare = RoundTo(AN == 0 ? FDiv(100.0, AH) : FDiv(100.0 - Sum, AH), -2);
    } catch (const std::exception&) {
        throw EQuarvoError::CreateStr(QStringLiteral("internal Error: 575A/210111    AN=") + QString::number(AN) +
                                          QStringLiteral("AH=") + QString::number(AH),
                                      TQuarvoErrorCategorie::EC_Unknown);
    }
    std::unique_ptr<TQClass_Table> Lithology = CreateLithologyTable();
    const auto AddRow = [&](const QString& ACode, double AShare) {
        TQClass_Record* Row = Lithology->AppendRecord();
        Row->SetValue(lf_RockName, ACode);
        Row->SetValue(lf_Percentage, ShareText(AShare));
        Row->SetValue(lf_RockColor, Colour);
    };
    // Main rocks come first, so their rows precede those of the secondary rocks whatever the order
    // in the description. All rows carry the same colour, taken from the layer record.
    for (const QString& Code : Mains) AddRow(Code, MainShare);
    for (int i = 0; i < AN; ++i) AddRow(Secondaries[i], SecondaryShares[i]);
    MultiplyMyself(AParam, Lithology.get(), true);
}

void TQClass_XML_Node::GenerateLithoSachsen(TCallParam AParam) {
    TQClass_QuarvoObject* Object = LocObj();
    // Applies only to objects whose descriptor is SNUISAG, compared without regard to case.
    if (!Object || !AParam.Rec || !SameText(Object->ObjectDescriptor(), QStringLiteral("SNUISAG"))) return;
    const QString Value = AParam.Rec->GetValue(QStringLiteral("PET1B4"));
    if (Value.isEmpty()) return;
    std::unique_ptr<TQClass_Table> Lithology = CreateLithologyTable();
    const auto AddRow = [&](const TLithoMapping& AMapping) {
        // The table is limited to nine rows although the mapping has eleven entries. If no field
        // is skipped, PET20 and PET21 at the end are dropped, so the order of SaxonyMapping
        // decides what is kept.
        if (Lithology->RecordCount() >= 9) return;
        const QString Name = AParam.Rec->GetValue(AMapping.FldName);
        // Two dots mark a field without a rock. It is skipped and does not count towards the nine
        // rows.
        if (Name == QLatin1String("..")) return;
        TQClass_Record* Row = Lithology->AppendRecord();
        Row->SetValue(lf_RockName, Name);
        // Values of 0 leave their field unset. PET5 from the mapping therefore writes only the
        // range 30 to 50, while PET7 writes only the percentage 20.
        if (AMapping.Percentage > 0) Row->SetValue(lf_Percentage, ShareText(AMapping.Percentage));
        if (AMapping.PercentageFrom > 0) Row->SetValue(lf_PercentageFrom, ShareText(AMapping.PercentageFrom));
        if (AMapping.PercentageTo > 0) Row->SetValue(lf_PercentageTo, ShareText(AMapping.PercentageTo));
    };
    // A value that begins with S or has V as its second letter, such as "S1" or "XV", selects the
    // full mapping. Any other value yields a single row, PET5 with 100 percent.
    if (Value.startsWith(QLatin1Char('S')) || (Value.size() > 1 && Value[1] == QLatin1Char('V')))
        for (const TLithoMapping& Mapping : SaxonyMapping) AddRow(Mapping);
    else
        AddRow({QStringLiteral("PET5"), 100, 0, 0});
    MultiplyMyself(AParam, Lithology.get(), true);
}

// ---------------------------------------------------------------------------------------------------------------
// Colour and genesis

void TQClass_XML_Node::TransformColorSEP3(TCallParam AParam) {
    TQClass_QuarvoObject* Object = LocObj();
    TQClass_XML_Document* Enclosing = Document();
    if (!Object || !Object->IsSEP3() || !AParam.Rec || !Enclosing) return;
    const QString DictionaryName = QStringLiteral("S3FARBE");
    const TQClass_Dictionary* Dictionary = FindLoadedDictionary(DictionaryName);
    if (!Dictionary) return;
    // Index 2 equals lf_RockColor, so this works on the rows that GenerateLithoSEP3 creates, which
    // hold the layer's colour there. Moving that field in TLithoField would need a change here
    // too.
    const QString Description = FieldText(AParam.Rec, 2);
    if (Description.isEmpty()) return;
    TQClass_XML_TransformItem_ColorSEP3* Settings = XML_TransformItem()->XML_TransformItem_ColorSEP3();
    // The target setting decides which type of colour code counts. If the dictionary lacks that
    // type the ID is 0, no code matches and the node text is not set.
    const quint32 Wanted = Dictionary->TYPES_GetTypeID(
        Settings->Target() == TSEP3ColorTarget::s3ct_Color ? QStringLiteral("Farbe_G") : QStringLiteral("Farbe_rein"));
    QString Result;
    WalkSEP3Codes(
        DictionaryName, Description,
        [&](const TSEP3_NodeCodeInfo& Info) {
            if (CodeHasType(Info, Wanted) && Settings->RuntimeNodes())
                Result = Settings->RuntimeNodes()->TryTransform(Info.TheCode);
            // The first code with a non-empty translation wins and ends the walk. Codes of another
            // type or without a translation are passed over.
            return !Result.isEmpty();
        },
        [&](const QString& ACode) {
            Enclosing->AddExportError(TExportErrorType::eet_Sep3Farbe, TagName(),
                                      Format(GetText(8291), {Description, ACode}));
        });
    // Without a result the node keeps its text, and the pairs loaded for the run are released.
    if (!Result.isEmpty())
        SetNodeText(Result);
    else if (Settings->RuntimeNodes())
        Settings->RuntimeNodes()->FreeAll();
}

void TQClass_XML_Node::TransformGeneseSEP3(TCallParam AParam) {
    TQClass_QuarvoObject* Object = LocObj();
    TQClass_XML_Document* Enclosing = Document();
    if (!Object || !Object->IsSEP3() || !AParam.Rec || !Enclosing) return;
    const QString DictionaryName = QStringLiteral("S3GENES");
    if (!FindLoadedDictionary(DictionaryName)) return;
    const QString Description = FieldText(AParam.Rec, 10);
    TQClass_XML_TransformItem_GeneseSEP3* Settings = XML_TransformItem()->XML_TransformItem_GeneseSEP3();
    QString Result;
    WalkSEP3Codes(
        DictionaryName, Description,
        [&](const TSEP3_NodeCodeInfo& Info) {
            // No code type is checked here, unlike for colours: the first code in tree order that
            // the key list translates gives the text. Unknown codes before it are reported, later
            // ones are not.
            if (Settings->RuntimeNodes()) Result = Settings->RuntimeNodes()->TryTransform(Info.TheCode);
            return !Result.isEmpty();
        },
        [&](const QString& ACode) {
            Enclosing->AddExportError(TExportErrorType::eet_Sep3Genese, TagName(),
                                      Format(GetText(8291), {Description, ACode}));
        });
    if (!Result.isEmpty())
        SetNodeText(Result);
    else if (Settings->RuntimeNodes())
        Settings->RuntimeNodes()->FreeAll();
}

} // namespace quarvo
