// The transformation run of an XML template for one site object: preparation for a database, the structure pass
// that expands table nodes into one node per record, the self pass that computes texts and attributes, and the
// summary of the export errors.
#include "exchange/publications/TQClass_XML_Document.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/QDO_ExternalTables.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVars.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/FormatSettings.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <new>

namespace quarvo {

using enum TTransformItemType;

namespace {

// The table type of the core structure of that name in the database's definitions; -1 when there is none.
int CoreStructureTableType(const TQClass_XML_Document* ADocument, const QString& ADescriptor) {
    // Each gap on the way (no document, no database, an empty name, no definitions, no such
    // structure) ends in -1, so callers can pass whatever name a template holds without checking
    // it first.
    if (!ADocument || !ADocument->Database() || ADescriptor.isEmpty()) return -1;
    const TQClass_ObjectTypeDefinitions* Definitions = ADocument->Database()->ObjectTypeDefinitions();
    if (!Definitions) return -1;
    const TQClass_TableStructure* Structure = Definitions->FindDefinitionsCoreStructure(ADescriptor);
    return Structure ? int(Structure->GetDescription()->Tab_Type()) : -1;
}

// A name that is no core structure is passed over silently. RegisterMacroTables relies on this,
// because the table part of a macro can be some other word.
void RegisterCoreStructure(TQClass_XML_Document* ADocument, const QString& ADescriptor) {
    if (const int Type = CoreStructureTableType(ADocument, ADescriptor); Type >= 0)
        ADocument->RegisterNeededTableType(Type);
}

// The tables named by the macros "$table.field$" of the text, registered when they are core structures.
void RegisterMacroTables(TQClass_XML_Document* ADocument, const QString& AText) {
    if (AText.isEmpty()) return;
    TStringList Names;
    TStringList Tables;
    // Names is filled by the same call but not needed here. A table named by two macros is
    // registered twice, which changes nothing because the types are kept in a set.
    ExtractMacros(AText, Names, &Tables);
    for (int i = 0; i < Tables.Count(); ++i) RegisterCoreStructure(ADocument, Tables.Strings(i));
}

// The switch follows the item's present type, so settings left over from another type load no key
// list and register no table. Node items and attribute items take the same path.
void PrepareItem(TQClass_XML_TransformItem& AItem, TQClass_XML_Document* ADocument, bool DoRaiseExceptions) {
    switch (AItem.TransformType()) {
    case Transform_Simple: {
        TQClass_XML_TransformItem_Simple* Simple = AItem.XML_TransformItem_Simple();
        // The linked list has to be loaded during preparation: TransformKeys looks the key up in
        // it, and no step of RunTransformation loads it.
        if (Simple->UseLinkedDBTable()) Simple->InitRuntimeTransformNodes(DoRaiseExceptions);
        RegisterCoreStructure(ADocument, Simple->SourceTable());
        break;
    }
    case Transform_Table: {
        const TQClass_XML_TransformItem_Table* Table = AItem.XML_TransformItem_Table();
        // A table of the program is registered by its type number. An external table has no core
        // structure to take a type from, so it is noted by name, and LoadExternalTables reads it
        // at the start of the run.
        if (Table->SourceTableType() == TSourceTableType::stt_QuarvoTable)
            RegisterCoreStructure(ADocument, Table->SourceTable());
        else
            ADocument->RegisterNeededExternalTable(Table->SourceTable());
        break;
    }
    case Transform_Macro:
        RegisterMacroTables(ADocument, AItem.XML_TransformItem_Macro()->MacroText());
        RegisterMacroTables(ADocument, AItem.XML_TransformItem_Macro()->MacroCondition());
        break;
    case Transform_WKTCoords:
        RegisterMacroTables(ADocument, AItem.XML_TransformItem_WKTCoords()->MacroText());
        break;
    case Transform_LayerGenerator:
        // The types are registered by number, without asking the definitions for a core structure
        // as the table and macro cases do.
        ADocument->RegisterNeededTableType(19);
        ADocument->RegisterNeededTableType(2);
        break;
    case Transform_PiezoGenerator:
        for (int Type : {3, 4, 5, 6}) ADocument->RegisterNeededTableType(Type);
        break;
    case Transform_Coord:
        AItem.XML_TransformItem_Coord()->InitRuntimeTransformNodes(DoRaiseExceptions);
        break;
    case Transform_ColorSEP3:
        AItem.XML_TransformItem_ColorSEP3()->InitRuntimeTransformNodes(DoRaiseExceptions);
        break;
    case Transform_GeneseSEP3:
        AItem.XML_TransformItem_GeneseSEP3()->InitRuntimeTransformNodes(DoRaiseExceptions);
        break;
    case Transform_TreeMatch:
        AItem.XML_TransformItem_TreeMatch()->PrepareTransformItem(DoRaiseExceptions);
        break;
    default:
        break;
    }
}

// An attribute's value: only the simple, macro and coordinate types compute one.
QString AttributeValue(TQClass_XML_TransformItem& AItem, const TCallParam& AParam) {
    switch (AItem.TransformType()) {
    case Transform_Simple:
        return AItem.DoTransform_Simple(AParam);
    case Transform_Macro:
        return AItem.DoTransform_Macro(AParam);
    case Transform_Coord:
        return AItem.XML_TransformItem_Coord()->DoTransform_Coord(AParam);
    default:
        return QString();
    }
}

// The caller's parameter stays unchanged: the copy keeps the calculated variables and swaps the
// record, so one AParam can serve a whole table.
TCallParam WithRecord(const TCallParam& AParam, TQClass_Record* ARecord) {
    TCallParam Result = AParam;
    Result.Rec = ARecord;
    return Result;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Preparation

void TQClass_XML_Document::PrepareDocument(bool DoRaiseExceptions, TQClass_Database* ADatabase) {
    // The database is set first because PrepareTransformItems returns at once for a document
    // without one. Call PrepareDocument before RunTransformation, which neither loads key lists
    // nor registers tables.
    SetDatabase(ADatabase);
    RootNode()->PrepareTransformItems(DoRaiseExceptions);
}

void TQClass_XML_Document::RegisterNeededTableType(int ATableType) {
    // The set takes a quint8, so the range must be checked before the cast: 256 would otherwise be
    // included as type 0.
    if (ATableType < 0 || ATableType > 255) return;
    TabsetToLoad.Include(quint8(ATableType));
}

void TQClass_XML_Document::RegisterNeededExternalTable(const QString& ATableName) {
    // A table is noted once, whatever the letter case of its name, and only if the database has
    // it, so LoadExternalTables is not sent after a table that does not exist.
    if (ATableName.isEmpty() || !FDatabase) return;
    for (int i = 0; i < ExternalTableNames.Count(); ++i)
        if (SameText(ExternalTableNames.Strings(i), ATableName)) return;
    if (FDatabase->TABLE_Exists(ATableName)) ExternalTableNames.Add(ATableName);
}

// Depth first: the node's own item, its attributes, then its sub-nodes. Without a database or its
// definitions the branch stays unprepared, and no error is raised even with DoRaiseExceptions.
void TQClass_XML_Node::PrepareTransformItems(bool DoRaiseExceptions) {
    TQClass_XML_Document* Enclosing = Document();
    if (!Enclosing || !Enclosing->Database() || !Enclosing->Database()->ObjectTypeDefinitions()) return;
    PrepareItem(*XML_TransformItem(), Enclosing, DoRaiseExceptions);
    TQClass_XML_Attributes* Attributes = XML_Attributes();
    for (int i = 0; i < Attributes->Count(); ++i)
        if (TQClass_XML_Attribute* Attribute = Attributes->Attribute(i))
            PrepareItem(*Attribute->TransformItem(), Enclosing, DoRaiseExceptions);
    TQClass_XML_Nodes* Nodes = XML_Nodes();
    for (int i = 0; i < Nodes->Count(); ++i)
        if (TQClass_XML_Node* Node = Nodes->Node(i)) Node->PrepareTransformItems(DoRaiseExceptions);
}

// ---------------------------------------------------------------------------------------------------------------
// The run

void TQClass_XML_Document::RunTransformation() {
    // every number that macros and items write during the run has "." as decimal separator
    ScopedValue<QChar> Separator(FormatSettings.DecimalSeparator, QLatin1Char('.'));
    // The variables must exist before Param is built, since Param carries the bare pointer. They
    // are freed at the end of the run, so no copy of Param may be kept beyond it.
    InitCalcVars();
    const TCallParam Param{nullptr, FCalcVars.get(), nullptr};
    // External tables must be in the site object before the structure pass, because TransformTable
    // looks for them there and treats an absent one as not found.
    LoadExternalTables();
    // The structure pass comes first: it makes the nodes for the table records and computes them
    // while their record is at hand. The self pass then computes the nodes outside tables, with no
    // record, and skips those already marked by WasTransformed.
    RootNode()->TransformStructure(Param);
    RootNode()->TransformSelf(Param);
    FreeCalcVarsAndFireFinishEvent();
}

// Variable 11 gets the day as a whole number and variable 12 the time as a fraction of a day, so
// noon gives "0.5". The separator is set in a local copy of the settings, which leaves the global
// ones alone.
void TQClass_XML_Document::InitCalcVars() {
    if (!FCalcVars) FCalcVars.reset(new TLTO_CalculatedLocTypeVars());
    const TDateTime Moment = Now();
    auto Day = std::make_unique<TLTO_CalculatedLocTypeVar>();
    Day->ID = 11;
    Day->Value = QString::number(qint64(Date()));
    FCalcVars->Add(std::move(Day));
    auto TimeOfDay = std::make_unique<TLTO_CalculatedLocTypeVar>();
    TimeOfDay->ID = 12;
    TFormatSettings Settings = FormatSettings;
    Settings.DecimalSeparator = QLatin1Char('.');
    TimeOfDay->Value = FloatToStr(TimeOf(Moment), Settings);
    FCalcVars->Add(std::move(TimeOfDay));
}

// The variables are released before the handler is called, so a handler finds the finished nodes
// but no calculated variables.
void TQClass_XML_Document::FreeCalcVarsAndFireFinishEvent() {
    FCalcVars.reset();
    if (OnTransformationFinished) OnTransformationFinished(this);
}

void TQClass_XML_Document::LoadExternalTables() {
    if (!FLocObj || !FDatabase) return;
    for (int i = 0; i < ExternalTableNames.Count(); ++i) {
        const QString Name = ExternalTableNames.Strings(i);
        // A table the object already has is left as it is. A second run for the same object
        // therefore does not append the rows again.
        if (FLocObj->TABLES_HasDataStructure(Name)) continue;
        TQClass_TableStructure* Structure =
            FLocObj->OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(Name, Name, 16, 0, 0);
        if (!Structure) continue;
        // the rows are read with the table's own columns, which the added structure then takes over
        auto Read = CreateRoot<TQClass_Table>();
        QDO_ReadExternalObjectRows(FDatabase->Connection(), Name, FLocObj->ProjectID(), int(FLocObj->ObjectID()),
                                   *Read);
        // The fields are replaced before the table is requested and the records are added, so the
        // rows meet the columns they were read with.
        Structure->GetFieldDefs()->Clear();
        Structure->GetFieldDefs()->AddCollectionClassItems(Read->TableStructure()->GetFieldDefs());
        TQClass_Table* Table = FLocObj->TABLES_TableNeeded(Name);
        if (!Table) continue;
        for (int r = 0; r < Read->RecordCount(); ++r) Table->AddRecord(Read->GetRecord(r));
    }
}

// The first two lines are written in every case; without a site object they read "PRJ_ID=" and
// "LOCID=0". The errors follow in the order they were added, and the caller owns the list.
std::unique_ptr<TStringList> TQClass_XML_Document::CreateSummaryErrorReport() const {
    auto Report = std::make_unique<TStringList>();
    Report->Add(QStringLiteral("PRJ_ID=") + (FLocObj ? FLocObj->ProjectID() : QString()));
    Report->Add(QStringLiteral("LOCID=") + QString::number(FLocObj ? FLocObj->ObjectID() : 0));
    if (!FExportErrors) return Report;
    for (int i = 0; i < FExportErrors->Count(); ++i) {
        const TQClass_XML_ExportError* Error = FExportErrors->Error(i);
        if (!Error) continue;
        switch (Error->ErrorType()) {
        case TExportErrorType::eet_Sep3Litho:
        case TExportErrorType::eet_Sep3Genese:
        case TExportErrorType::eet_Sep3Farbe:
            // These three types take two lines: the node name in text 8292 and the indented
            // description below it. Types without a case of their own, such as the memory failure
            // from MultiplyMyself, give the bare description.
            Report->Add(Format(GetText(8292), {Error->NodeName()}));
            Report->Add(QStringLiteral("  ") + Error->Description());
            break;
        case TExportErrorType::eet_XMLTransform:
            // the text's line break makes two lines
            for (const QString& Line : Format(GetText(8440), {Error->Description()}).split(QStringLiteral("\r\n")))
                Report->Add(Line);
            break;
        default:
            Report->Add(Error->Description());
            break;
        }
    }
    return Report;
}

// ---------------------------------------------------------------------------------------------------------------
// The structure pass

bool TQClass_XML_Node::TransformStructure(TCallParam AParam) {
    // The result is true only when the node was expanded as a table; its sub-nodes are then not
    // walked from here. An exception goes into the node's text, if that is still empty, and does
    // not reach the parent, so the siblings are still processed.
    if (!LocObj()) return false;
    try {
        if (FBoundTransformType == Transform_Table && TransformTable(AParam)) return true;
        TransformSubStructures(AParam);
    } catch (const std::exception& E) {
        if (NodeText().isEmpty())
            SetNodeText(QStringLiteral("Error while transforming (") + TagName() + QStringLiteral(") structure. (") +
                        ExceptionMessage(E) + QLatin1Char(')'));
    }
    return false;
}

// Count is read anew in each round because a child can leave the list or put copies into it.
// Example: [T, x], where T multiplies itself for two records, becomes [t1, t2, x]. The index stays
// at 0, so t1, t2 and x are visited in turn, and tables nested in t1 are expanded as well.
void TQClass_XML_Node::TransformSubStructures(TCallParam AParam) {
    TQClass_XML_Nodes* Nodes = XML_Nodes();
    int i = 0;
    while (i < Nodes->Count()) {
        TQClass_XML_Node* Node = Nodes->Node(i);
        if (!Node) {
            ++i;
            continue;
        }
        // Node may have left the tree when its flag is read below. The pointer still holds because
        // DeleteFromParent hands the node to the document's free list instead of destroying it.
        Node->TransformStructure(AParam);
        // a node taken out leaves its place to the next one (or to the copies put there)
        if (!Node->WasDeleted) ++i;
    }
}

bool TQClass_XML_Node::TransformTable(TCallParam AParam) {
    const TQClass_XML_TransformItem_Table* Settings = XML_TransformItem()->XML_TransformItem_Table();
    TQClass_QuarvoObject* Object = LocObj();
    // A missing or empty table gives false, and TransformStructure then walks the sub-nodes as
    // they stand. Where the node was taken out for a missing table, it still lives in the free
    // list, so that walk works on a valid object.
    TQClass_Table* Table = Object ? Object->TABLES_FindTable(Settings->SourceTable()) : nullptr;
    if (!Table) {
        if (Settings->CheckRecordCount()) DeleteFromParent();
        return false;
    }
    Table->TableData()->RecordIDs_ToValues(1);
    // The condition is applied to a copy, so the site object keeps its full table. Selection owns
    // that copy and must live until the multiplying is done, because the parameters passed on
    // point to its records.
    std::unique_ptr<TQ_Quarvo> Selection;
    if (!Settings->RecordCondition().isEmpty()) {
        Selection = Table->CreateCopy();
        Table = static_cast<TQClass_Table*>(Selection.get());
        Table->MakeSelection(Settings->RecordCondition(), QLatin1Char('%'), QLatin1Char('_'));
    }
    if (Table->RecordCount() == 0) return false;
    if (Settings->GeneratorType() == TGeneratorType::gt_multiplyMyself)
        MultiplyMyself(AParam, Table, true);
    else
        MultiplySubnodes(AParam, Table);
    return true;
}

void TQClass_XML_Node::MultiplyMyself(TCallParam AParam, TQClass_Table* ATable, bool RemoveSelf) {
    TQClass_XML_Node* Parent = EnclosingNode();
    TQClass_XML_Document* Enclosing = Document();
    if (!ATable || ATable->RecordCount() == 0 || !Parent || !Enclosing) return;
    TQClass_XML_Nodes* Siblings = Parent->XML_Nodes();
    // The position and the copy must be taken while the node is still in the list; after
    // DeleteFromParent it could no longer be found there.
    const int Position = Siblings->IndexOf(this);
    std::unique_ptr<TQ_Quarvo> Kept = CreateCopy();
    auto* Source = static_cast<TQClass_XML_Node*>(Kept.get());
    if (RemoveSelf) DeleteFromParent();
    // TransformSelf leaves a table node before its sub-nodes and attributes. The table type is
    // therefore removed from the template copy before the record copies are made from it.
    Source->XML_TransformItem()->SetTransformType(Transform_Nothing);
    const int Count = ATable->RecordCount();
    // Going backwards keeps the record order, because each copy is appended and then moved to the
    // same Position. With Position 1 and records A, B, C, the copy of C lands at 1, B pushes it to
    // 2, and A pushes both on: A, B, C stand at 1, 2, 3.
    for (int r = Count - 1; r >= 0; --r) {
        TQClass_XML_Node* Copy = nullptr;
        try {
            Copy = static_cast<TQClass_XML_Node*>(Siblings->AddClassCopyToCollection(Source));
        } catch (const std::bad_alloc&) {
            // the sub-nodes are parked, not freed: this node may be among them
            while (Siblings->Count() > 0)
                if (auto* Node = Siblings->Node(0); !Node || !Node->DeleteFromParent())
                    std::unique_ptr<TQ_Object>(Siblings->AtDelete(0)).reset();
            Enclosing->AddExportError(TExportErrorType::eet_MemoryFail, Parent->TagName(),
                                       Format(GetText(8436), {r, Count}));
            return;
        }
        Copy->TransformSelf(WithRecord(AParam, ATable->GetRecord(r)));
        // A copy can take itself out of the list during TransformSelf. At is then -1 and nothing
        // is moved.
        const int At = Siblings->IndexOf(Copy);
        if (Position >= 0 && At >= 0 && Position < Siblings->Count()) Siblings->MoveItem(At, Position);
    }
}

void TQClass_XML_Node::MultiplySubnodes(TCallParam AParam, TQClass_Table* ATable) {
    if (!ATable || ATable->RecordCount() == 0) return;
    TQClass_XML_Nodes* Nodes = XML_Nodes();
    // the direct sub-nodes of the template, each followed by its own copies
    std::vector<TQClass_XML_Node*> Originals;
    // The originals are collected first because the copies go into the same list; walking the list
    // itself would multiply the copies too. Sub-nodes a and b with two records give a1, a2, b1,
    // b2.
    for (int i = 0; i < Nodes->Count(); ++i)
        if (TQClass_XML_Node* Node = Nodes->Node(i)) Originals.push_back(Node);
    for (TQClass_XML_Node* Original : Originals) {
        // The copy is taken before the original is computed for record 0, so the later copies
        // start from the template and not from the first record's texts.
        std::unique_ptr<TQ_Quarvo> Kept = Original->CreateCopy();
        Original->TransformSelf(WithRecord(AParam, ATable->GetRecord(0)));
        // Place is the position of the last node of this group. With [a, b] it starts at 0; the
        // copy for record 1 is appended at 2, moved to 1, and Place becomes 1. If the original
        // took itself out, Place is -1 and its copies stay at the end of the list.
        int Place = Original->WasDeleted ? -1 : Nodes->IndexOf(Original);
        for (int r = 1; r < ATable->RecordCount(); ++r) {
            auto* Copy = static_cast<TQClass_XML_Node*>(Nodes->AddClassCopyToCollection(Kept.get()));
            Copy->TransformSelf(WithRecord(AParam, ATable->GetRecord(r)));
            if (Place >= 0 && !Copy->WasDeleted) {
                const int At = Nodes->IndexOf(Copy);
                if (At >= 0 && At != Place + 1 && Place + 1 < Nodes->Count()) Nodes->MoveItem(At, Place + 1);
                Place = Nodes->IndexOf(Copy);
            }
        }
    }
}

// Takes the node out without destroying it: ownership passes to the document's free list, since
// callers further up still read WasDeleted and may go on working with the node. A root node, or
// one outside a document, cannot be taken out and gives false.
bool TQClass_XML_Node::DeleteFromParent() {
    TQClass_XML_Node* Parent = EnclosingNode();
    TQClass_XML_Document* Enclosing = Document();
    if (!Parent || !Enclosing) return false;
    TQ_Object* Taken = Parent->XML_Nodes()->Delete(this);
    if (!Taken) return false;
    WasDeleted = true;
    Enclosing->AddNodeToFreeList(std::unique_ptr<TQClass_XML_Node>(this));
    return true;
}

// ---------------------------------------------------------------------------------------------------------------
// The self pass

void TQClass_XML_Node::TransformSelf(TCallParam AParam) {
    // Nodes made in the structure pass were computed with their record. The self pass reaches them
    // again without one and would overwrite their texts with values that lack the record.
    if (WasTransformed) return;
    try {
        TQClass_XML_TransformItem* Item = XML_TransformItem();
        // what follows the bound transformation: sub-nodes and attributes (true) or attributes only (false)
        bool WithSubNodes = true;
        switch (FBoundTransformType) {
        case Transform_Table:
            // The sub-nodes of a table are computed by MultiplySubnodes with their record. Going
            // down to them here, for instance from a record copy that holds a nested table, would
            // mark them as done too early.
            WasTransformed = true;
            return;
        case Transform_Nothing:
            break;
        case Transform_Simple:
            SetNodeText(Item->DoTransform_Simple(AParam));
            break;
        case Transform_SingleLayerQuery:
            SetNodeText(Item->DoTransform_SingleLayerQuery(AParam));
            break;
        case Transform_Macro:
            SetNodeText(Item->DoTransform_Macro(AParam));
            break;
        case Transform_Coord:
            SetNodeText(Item->XML_TransformItem_Coord()->DoTransform_Coord(AParam));
            break;
        case Transform_WKTCoords:
            SetNodeText(Item->DoTransform_WKTCoords(AParam));
            break;
        case Transform_TreeMatch:
            SetNodeText(Item->XML_TransformItem_TreeMatch()->DoTreeMatch(AParam));
            break;
        case Transform_LithoSEP3:
            GenerateLithoSEP3(AParam);
            WithSubNodes = false;
            break;
        case Transform_LayerGenerator:
            GenerateLayers(AParam);
            WithSubNodes = false;
            break;
        case Transform_LithoSachsen:
            GenerateLithoSachsen(AParam);
            WithSubNodes = false;
            break;
        case Transform_SubLayer:
            GenerateSubLayers(AParam);
            WithSubNodes = false;
            break;
        case Transform_ColorSEP3:
            TransformColorSEP3(AParam);
            break;
        case Transform_GeneseSEP3:
            TransformGeneseSEP3(AParam);
            break;
        case Transform_PiezoGenerator:
            GeneratePiezometers(AParam);
            break;
        case Transform_Piezo:
            GeneratePiezoRecords(AParam);
            break;
        }
        // A node that left the tree during its own transformation needs no further values.
        if (!WasDeleted) {
            if (WithSubNodes) TransformSubNodes(AParam);
            TransformAttributes(AParam);
        }
        WasTransformed = true;
    } catch (const std::exception& E) {
        // A text computed before the error is kept. The exception stops here, so the parent's loop
        // goes on with the next node.
        if (NodeText().isEmpty())
            SetNodeText(QStringLiteral("invalid inputdata: (") + ExceptionMessage(E) + QStringLiteral(") "));
    }
}

void TQClass_XML_Node::TransformSubNodes(TCallParam AParam) {
    // The index stays where it is when a child took itself out, since the next one has moved into
    // its place. Nodes added along the way are visited too, and finished ones return at once.
    TQClass_XML_Nodes* Nodes = XML_Nodes();
    int i = 0;
    while (i < Nodes->Count()) {
        TQClass_XML_Node* Node = Nodes->Node(i);
        if (Node) Node->TransformSelf(AParam);
        if (!Node || !Node->WasDeleted) ++i;
    }
}

void TQClass_XML_Node::TransformAttributes(TCallParam AParam) {
    // The flag is set before the work, so a second call does nothing, even if the first one ended
    // in an exception.
    if (AttributesFinished) return;
    AttributesFinished = true;
    TQClass_XML_Attributes* Attributes = XML_Attributes();
    // An empty result does not overwrite: fixed content "m" survives a macro that gives nothing.
    for (int i = 0; i < Attributes->Count(); ++i)
        if (TQClass_XML_Attribute* Attribute = Attributes->Attribute(i))
            if (const QString Value = AttributeValue(*Attribute->TransformItem(), AParam); !Value.isEmpty())
                Attribute->SetContent(Value);
    // Attributes with neither fixed content nor a computed value are removed. The loop runs
    // backwards so that a removal does not shift the ones still to be checked.
    for (int i = Attributes->Count() - 1; i >= 0; --i) {
        const TQClass_XML_Attribute* Attribute = Attributes->Attribute(i);
        if (Attribute && Attribute->Content().isEmpty()) Attributes->FreeCollectionItem(Attributes->At(i));
    }
}

} // namespace quarvo
