/*
 * Turns the kernel's result tree into tables of a site object. ReadResultDataSequences gathers the
 * series of the "DataSet", pairs each dependent series with the depth series it names, stores the
 * pairs as data sequences and lets AddProfileDataSequences append the profiles of the input
 * values. ReadResultXYData prepares a class table and hands its data to ReadResultXYTables, which
 * builds tables with fields and records from the containers. Both paths clear the earlier results
 * first. The look-ups for children and attributes accept a null node, so a missing element simply
 * yields nothing.
 */
#include "analyses/OstrelResultFiles.h"

#include "analyses/TQClass_Ostrel_Analyse_Models.h"
#include "analyses/TQClass_Ostrel_Analyses.h"
#include "base/EQuarvoError.h"
#include "core/TQClass_QuarvoTree.h"
#include "editors/measurement/TQClass_InputPropertiesValues.h"
#include "editors/measurement/TQClass_InputPropertyValue.h"
#include "objects/site/QuarvoDataSequenceFields.h"
#include "objects/site/TQClass_DynamicMeasurementData.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <cmath>

namespace quarvo {

using namespace dataseq;

namespace {

constexpr int XYTableType = 38;

// Fixed notation with three decimals, so 1.5 becomes "1.500" whatever way the depth was written in
// its source.
QString DepthText(double ADepth) {
    return QString::number(ADepth, 'f', 3);
}

// The lines "depth TAB value" (or the depth alone) as the records of a data sequence's table.
void StoreDataSequenceLines(TQClass_Table& ATable, const QStringList& ALines) {
    ATable.ClearRecords();
    for (const QString& Line : ALines) {
        // Only the first tab divides the line. "1.500 TAB 12" fills both fields, while "1.500"
        // alone leaves the value field unset.
        const qsizetype Tab = Line.indexOf(u'\t');
        TQClass_Record* Record = ATable.AppendRecord();
        // Read after the append, so the IDs run from 1.
        Record->RecordID = ATable.RecordCount();
        Record->SetRecordState(TRecordState::trst_update);
        Record->SetValue(FieldDEPTH, Tab < 0 ? Line : Line.left(Tab));
        if (Tab >= 0) Record->SetValue(FieldSNDVALUE, Line.mid(Tab + 1));
    }
}

// A new data sequence with the lines; none when the object cannot take it (no values table, a name in use).
TQClass_Table* NewDataSequence(TQClass_QuarvoObject& AObject, const QString& AName, const QStringList& ALines,
                               QString& RDescriptor) {
    TQClass_Table* Table = nullptr;
    try {
        Table = AObject.DATASEQ_CreateNew(AName);
    } catch (const EQuarvoError&) {
        // Only the program's own error type is taken as a refusal; other exceptions pass through.
        // RDescriptor keeps the caller's value when null is returned.
        return nullptr;
    }
    if (!Table) return nullptr;
    StoreDataSequenceLines(*Table, ALines);
    AObject.DATASEQ_IsRegistered(AName, RDescriptor);
    return Table;
}

} // namespace

// ---- element look-ups

bool ReadKernelNumber(const QString& AText, double& RValue) {
    // Accepts a decimal comma: "1,5" is read as 1.5, but "1.234,5" becomes "1.234.5" and fails.
    // RValue is overwritten even on failure, so it may be used only when the result is true.
    QString Text = Trim(AText);
    Text.replace(u',', u'.');
    bool Ok = false;
    RValue = Text.toDouble(&Ok);
    return Ok && std::isfinite(RValue);
}

bool OstrelHasAttributes(const TQClass_QuarvoTreeNode* ANode) {
    return ANode && ANode->Attributes() && ANode->Attributes()->Count() > 0;
}

// A missing attribute and an empty one both give an empty text, so callers cannot tell them apart.
// Names are compared without regard to case.
QString OstrelAttribute(const TQClass_QuarvoTreeNode* ANode, const QString& AName) {
    if (!OstrelHasAttributes(ANode)) return {};
    const TStringList& List = *ANode->Attributes();
    for (int i = 0; i < List.Count(); ++i)
        if (SameText(List.Names(i), AName)) return List.ValueFromIndex(i);
    return {};
}

TQClass_QuarvoTreeNode* OstrelFirstElement(const TQClass_QuarvoTree& ATree, const QString& AName) {
    return ATree.FindNode(ATree.RootNode(), 4, AName);
}

// Looks at direct children only and keeps their order. An empty name matches every child; the
// nodes still belong to the tree.
std::vector<TQClass_QuarvoTreeNode*> OstrelChildElements(const TQClass_QuarvoTreeNode* ANode, const QString& AName) {
    std::vector<TQClass_QuarvoTreeNode*> Result;
    if (!ANode) return Result;
    for (TQClass_QuarvoTreeNode* Child = ANode->GetFirstChild(); Child; Child = ANode->GetNextChild(Child))
        if (AName.isEmpty() || SameText(Child->Text(), AName)) Result.push_back(Child);
    return Result;
}

TQClass_QuarvoTreeNode* OstrelFirstChild(const TQClass_QuarvoTreeNode* ANode, const QString& AName) {
    if (!ANode) return nullptr;
    for (TQClass_QuarvoTreeNode* Child = ANode->GetFirstChild(); Child; Child = ANode->GetNextChild(Child))
        if (SameText(Child->Text(), AName)) return Child;
    return nullptr;
}

// ---- series

TDataSeqReadSerie* TDataSeqReadSeries::FindSerieByName(const QString& AName) const {
    // With duplicate names the first series read wins. The pointer stays owned by Items.
    for (const auto& Serie : Items)
        if (SameText(Serie->Name, AName)) return Serie.get();
    return nullptr;
}

bool TDataSeqReadSeries::ReadParameterSeries(const TQClass_QuarvoTreeNode* ANode) {
    // Each false return leaves Items as it was, so a caller may offer any child node and ignore
    // the result.
    if (!ANode || !SameText(ANode->Text(), QStringLiteral("parameterSeries")) || !OstrelHasAttributes(ANode))
        return false;
    const QString SeparatorText = OstrelAttribute(ANode, QStringLiteral("seperator"));
    const QChar Separator = SeparatorText.isEmpty() ? QChar(u',') : SeparatorText.at(0);
    auto Serie = std::make_unique<TDataSeqReadSerie>();
    // The tree keeps an element's text as an attribute named "text". Parts are trimmed and blank
    // ones dropped, so "1, 2," gives the values 1 and 2.
    for (const QString& Part : OstrelAttribute(ANode, QStringLiteral("text")).split(Separator))
        if (const QString Value = Trim(Part); !Value.isEmpty()) Serie->Values << Value;
    if (Serie->Values.isEmpty()) return false;
    Serie->Name = OstrelAttribute(ANode, QStringLiteral("name"));
    Serie->SUnit = OstrelAttribute(ANode, QStringLiteral("unit"));
    Serie->IndepName = OstrelAttribute(ANode, QStringLiteral("independent-parameter-series"));
    Items.push_back(std::move(Serie));
    return true;
}

bool DataSeqResultLines(const TDataSeqReadSerie& ASerie, const TDataSeqReadSerie& ADepths, QStringList& RLines) {
    RLines.clear();
    // Values and depths are paired by position up to the end of the shorter list: three values
    // with two depths give two lines.
    const qsizetype Count = std::min(ASerie.Values.size(), ADepths.Values.size());
    for (qsizetype j = 0; j < Count; ++j) {
        double Depth = 0;
        // One unreadable depth rejects the whole series. RLines then still holds the lines before
        // it, so the caller has to test the result. Values, in contrast, are taken over as text
        // without a check.
        if (!ReadKernelNumber(ADepths.Values.at(j), Depth)) return false;
        RLines << DepthText(Depth) + u'\t' + ASerie.Values.at(j);
    }
    return true;
}

QString DataSeqDepthCaption(const TDataSeqReadSerie& ASerie, const TDataSeqReadSerie& ADepths,
                            const TQClass_Ostrel_Analyse* AAnalyseType) {
    // The name from the file is the fallback. The first translation with the same XML name
    // replaces it, and the unit comes from the depth series: "depth1" with the display name Depth
    // and the unit m gives "Depth [m]".
    QString Caption = ASerie.IndepName;
    if (const TQClass_Ostrel_ParameterTranslations* Translations =
            AAnalyseType ? AAnalyseType->GetParameterTranslations() : nullptr)
        for (int i = 0; i < Translations->Count(); ++i)
            if (const auto* Translation = dynamic_cast<const TQClass_Ostrel_ParameterTranslation*>(Translations->At(i));
                Translation && SameText(Translation->XMLName(), ASerie.IndepName)) {
                Caption = Translation->DisplayName();
                break;
            }
    if (!ADepths.SUnit.isEmpty()) Caption += QStringLiteral(" [") + ADepths.SUnit + u']';
    return Caption;
}

void ReadResultDataSequences(TQClass_QuarvoObject& AObject, const TQClass_Ostrel_Analyse* AAnalyseType,
                             const TQClass_QuarvoTree& ATree, const TQClass_InputPropertiesValues* AGroundModelValues,
                             const TQClass_InputPropertiesValues* AFoundationValues) {
    // Removed before the tree is examined, so a result without data does not keep old sequences,
    // and their names are free again for the new ones.
    AObject.DATASEQ_RemoveAll();
    const TQClass_QuarvoTreeNode* DataSet = OstrelFirstElement(ATree, QStringLiteral("DataSet"));
    // A depth series and a series that depends on it are the least that can form a sequence. The
    // profiles below are not added either when this returns.
    if (!DataSet || OstrelChildElements(DataSet).size() < 2) return;
    TDataSeqReadSeries Series;
    // All series are read before any is paired, because a depth series may stand after the series
    // that names it.
    for (const TQClass_QuarvoTreeNode* Child : OstrelChildElements(DataSet)) Series.ReadParameterSeries(Child);
    for (const auto& Serie : Series.Items) {
        // A series that names no other one, such as a depth series, is reached only through the
        // look-up below and forms no sequence of its own.
        if (Serie->IndepName.isEmpty()) continue;
        const TDataSeqReadSerie* Depths = Series.FindSerieByName(Serie->IndepName);
        if (!Depths) continue;
        QStringList Lines;
        if (!DataSeqResultLines(*Serie, *Depths, Lines)) continue;
        QString Name = Serie->Name;
        if (!Serie->SUnit.isEmpty()) Name += QStringLiteral(" [") + Serie->SUnit + u']';
        QString Descriptor;
        // A sequence the object refuses is skipped and the rest go on. The descriptor is valid
        // only after success and is needed to attach the depth caption.
        if (!NewDataSequence(AObject, Name, Lines, Descriptor)) continue;
        AObject.DATASEQ_SetUniplotParamDescription(Descriptor, QStringLiteral("OstrelDepthName:") +
                                                                   DataSeqDepthCaption(*Serie, *Depths, AAnalyseType));
    }
    // The prefixes keep the profiles apart from the kernel's series and from each other, since a
    // name already in use is refused.
    if (AGroundModelValues) AddProfileDataSequences(AObject, AGroundModelValues, QStringLiteral("GM "));
    if (AFoundationValues) AddProfileDataSequences(AObject, AFoundationValues, QStringLiteral("FD "));
    // Runs once, after the last sequence has been added, so that the summary covers the profiles
    // too.
    AObject.TTABS_UpdateSummaryTable(DataSequences);
}

void AddProfileDataSequences(TQClass_QuarvoObject& AObject, const TQClass_InputPropertiesValues* AValues,
                             const QString& APrefix) {
    if (!AValues || !AObject.TABLES_HasDataStructure(ValuesType)) return;
    for (int i = 0; i < AValues->Count(); ++i) {
        const TQClass_InputPropertyValue* Value = AValues->Value(i);
        // The value supplies the depths and its profile value the numbers that belong to them; a
        // value without a profile is passed over.
        const TQClass_InputPropertyValue* Profile = Value ? Value->GetProfileValue() : nullptr;
        if (!Profile) continue;
        TStringList Depths, ProfileValues;
        Value->GetProfileDepthValues(Depths);
        Profile->GetProfileDepthValues(ProfileValues);
        // A profile without a list still has its single input value, which becomes the entry for
        // the first depth. Depths 0, 2 and 5 with the input 18 give "0.000 TAB 18", "2.000" and
        // "5.000".
        if (ProfileValues.Count() == 0 && !Trim(Profile->InputValue()).isEmpty())
            ProfileValues.Add(Trim(Profile->InputValue()));
        QStringList Lines;
        for (int j = 0; j < Depths.Count(); ++j) {
            double Depth = 0;
            // An unreadable depth ends the profile but keeps the lines before it, whereas
            // DataSeqResultLines gives up the whole series.
            if (!ReadKernelNumber(Depths.Strings(j), Depth)) break;
            QString Line = DepthText(Depth);
            double Number = 0;
            // A missing or unreadable number leaves the depth alone on its line, and the record
            // then gets no value.
            if (j < ProfileValues.Count() && ReadKernelNumber(ProfileValues.Strings(j), Number))
                Line += u'\t' + QString::number(Number, 'g', 12);
            Lines << Line;
        }
        QString Descriptor;
        NewDataSequence(AObject, APrefix + Profile->GetDisplayName(), Lines, Descriptor);
    }
}

// ---- X-Y tables

void ReadResultXYTables(TQClass_DynamicMeasurementData& AData, const TQClass_QuarvoTree& ATree) {
    TQClass_Tables* Tables = AData.DynTables();
    if (!Tables) return;
    // Cleared before the containers are looked up, so a tree without any leaves no tables from an
    // earlier result.
    Tables->FreeAll();
    const TQClass_QuarvoTreeNode* Containers = OstrelFirstElement(ATree, QStringLiteral("DataPointContainers"));
    for (const TQClass_QuarvoTreeNode* Container :
         OstrelChildElements(Containers, QStringLiteral("DataPointContainer"))) {
        const TQClass_QuarvoTreeNode* Headers = OstrelFirstChild(Container, QStringLiteral("DataPointHeaders"));
        // Without headers there would be no fields to fill, so the container is dropped before a
        // table is created for it.
        if (!Headers) continue;
        auto* Table = Tables->AddClassToCollection<TQClass_Table>();
        TQClass_TableStructure* Structure = Table->TableStructure();
        TQClass_TableDescription* Description = Structure->GetDescription();
        Description->SetTab_Type(XYTableType);
        // The default texts apply only to a container with no attributes at all.
        const bool Named = OstrelHasAttributes(Container);
        Description->SetTab_Desc(Named ? OstrelAttribute(Container, QStringLiteral("name"))
                                       : QStringLiteral("OSTRELXY"));
        Description->GetDisplayName_LocalizeStrings()->SetupNew(
            Named ? OstrelAttribute(Container, QStringLiteral("full-name")) : QStringLiteral("XY Data"));
        TQClass_FieldDefs* Fields = Structure->GetFieldDefs();
        for (const TQClass_QuarvoTreeNode* Header : OstrelChildElements(Headers, QStringLiteral("DataPointHeader"))) {
            if (!OstrelHasAttributes(Header)) continue;
            auto* Field = Fields->AddClassToCollection<TQClass_FieldDef>();
            Field->SetField_Name(OstrelAttribute(Header, QStringLiteral("name")));
            // Only "float" gives a numeric field, with 4 decimals; any other type, or none, is
            // stored as text of up to 254 characters.
            if (SameText(OstrelAttribute(Header, QStringLiteral("type")), QStringLiteral("float"))) {
                Field->SetField_Type(QStringLiteral("N"));
                Field->SetField_Len(20);
                Field->SetField_Dec(4);
                Field->SetField_Fmt();
            } else {
                Field->SetField_Type(QStringLiteral("C"));
                Field->SetField_Len(254);
                Field->SetField_Dec(0);
                Field->SetField_Fmt(QStringLiteral("30"));
            }
            // The new field is already in the collection, so the count is its own number, starting
            // at 1.
            Field->SetField_Cnt(quint16(Fields->Count()));
            Field->SetField_Long(OstrelAttribute(Header, QStringLiteral("name")));
            Field->Field_LongLocalizeStrings()->SetupNew(OstrelAttribute(Header, QStringLiteral("full-name")));
            Field->SetField_Unit(OstrelAttribute(Header, QStringLiteral("unit")));
        }
        const TQClass_QuarvoTreeNode* Points = OstrelFirstChild(Container, QStringLiteral("DataPoints"));
        // The points come after the headers because their values find the column through the
        // finished field list.
        for (const TQClass_QuarvoTreeNode* Point : OstrelChildElements(Points, QStringLiteral("DataPoint"))) {
            TQClass_Record* Record = Table->AppendRecord();
            Record->RecordID = Table->RecordCount();
            for (const TQClass_QuarvoTreeNode* Item : OstrelChildElements(Point)) {
                if (!OstrelHasAttributes(Item)) continue;
                // Items are matched by name and not by position, so a point may list them in any
                // order or omit some. An item that no header announces is ignored.
                const int Index = Fields->FindFieldIndex(OstrelAttribute(Item, QStringLiteral("name")));
                if (Index >= 0) Record->SetValue(Index, OstrelAttribute(Item, QStringLiteral("text")));
            }
        }
    }
}

void ReadResultXYData(TQClass_QuarvoObject& AObject, const TQClass_QuarvoTree& ATree) {
    TQClass_Table* Table = AObject.TABLES_TableNeeded(QStringLiteral("Q1GRDYDA"));
    if (!Table) return;
    Table->ClearRecords();
    // The X-Y tables hang on this table's class data. The table is cleared and given its one
    // record first, and that record remains even when the class data is of another type and no X-Y
    // tables are read.
    Table->AppendObjectRecord();
    Table->TableData()->WasUpdateC = true;
    if (auto* Data = dynamic_cast<TQClass_DynamicMeasurementData*>(Table->TableClassData()))
        ReadResultXYTables(*Data, ATree);
}

} // namespace quarvo
