/*
 * Finds layer-query files, keeps the queries loaded from them and runs a query against a single
 * layer record. Listed lines and plain file names both end in LoadLayerQuery, whose pointers stay
 * owned by FQueries. The syntax check and the preview share one order of calls: hold the run
 * guard, initialise with the site object, prepare the classification, add the record as an entry,
 * calculate, then read the first entry. The geothermal macro initialises the same way but leaves
 * the rest to CalcGeothermic. FFileNames links the listed lines to their files, since a line
 * carries only an index into it.
 */
#include "queries/layerqueries/TSVQ_LayerQueries.h"

#include "queries/layerqueries/TQClass_LogLayerQueryGeothermic.h"
#include "queries/layerqueries/TQ_SVQ_Clausel.h"
#include "queries/layerqueries/TQ_SVQ_Geothermic.h"
#include "queries/layerqueries/TQ_SVQ_Layer.h"
#include "queries/layerqueries/TQ_SVQ_LayerQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoRootPath.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_GraphicSign.h"
#include "definitions/TQClass_ObjectType.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/QuarvoLayerSigns.h"
#include "runtime/io/QuarvoFiles.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QFileInfo>

namespace quarvo {

namespace {

const QString SearchPathKey = QStringLiteral("ChildWindows\\QLQEDIT");
const QString SearchPathSection = QStringLiteral("SearchPath");

// The folders of a ";" list, trimmed, empty ones left out.
QStringList SplitFolders(const QString& AFolders) {
    QStringList result;
    for (const QString& part : AFolders.split(QLatin1Char(';'))) {
        const QString folder = Trim(part);
        if (!folder.isEmpty()) result << folder;
    }
    return result;
}

// The name is made local and its case resolved just as LoadLayerQuery does before reading, so a
// file found here is looked up under the same path there. A folder of that name does not count.
bool FileExists(const QString& AFileName) {
    return !AFileName.isEmpty() && QFileInfo(ResolveFileCase(ToLocalPath(AFileName))).isFile();
}

// Pads with zeros to at least four digits: 7 gives "0007", while 12345 stays as it is.
QString Pad4(int AValue) {
    return QStringLiteral("%1").arg(AValue, 4, 10, QLatin1Char('0'));
}

QString Depth(double AValue) {
    return FloatToStrF(AValue, TFloatFormat::ffFixed, 8, 2);
}

// The preview block of one layer entry (number 0 for the main layer).
void AppendPreviewBlock(const TQClass_SVQ_LayerQuery& AQuery, const TSVO_QSSchicht& AEntry, int ANumber,
                        TStringList& AText) {
    // The label opens both sections of the block. A sub-layer with number 2 from 1.5 to 3 gets the
    // sub-layer text, then "2 (1.50 - 3.00)"; number 0 is left out, so the main layer shows no
    // number.
    QString label = GetText(AEntry.IsSub ? 2660 : 2659);
    if (ANumber != 0) label += QLatin1Char(' ') + QString::number(ANumber);
    label += QStringLiteral(" (") + Depth(AEntry.HG) + QStringLiteral(" - ") + Depth(AEntry.LG) + QLatin1Char(')');
    const QString rule(120, QLatin1Char('-'));
    AText.Add(label + QLatin1Char(' ') + GetText(4089) + QLatin1Char(':'));
    AText.Add(QString());
    for (const TSVQ_CalculatedSingleLayer* calculated : AEntry.CalcLay->CalculatedLayers) {
        const TQClass_SVQ_Layer* layer = AQuery.FindLayer(calculated->LayerID);
        // A classification that was evaluated but does not hold is passed over, as is an id the
        // query no longer resolves to a layer.
        if (layer && calculated->LayerTrue)
            AText.Add(Pad4(calculated->LayerID) + QStringLiteral(": ") + layer->LayerName());
    }
    TSVO_QLQExecuteResult result;
    // The result value belongs to the entry as a whole and is printed once, after the
    // classification names; an expression error shows "-" in place of a number.
    AEntry.GetExecuteResult(result);
    AText.Add(result.ExprError ? GetText(4430) + QStringLiteral(": -")
                               : GetText(4430) + QStringLiteral(": ") + Depth(result.ExprValue));
    AText.Add(rule);
    AText.Add(QString());
    AText.Add(label + QLatin1Char(' ') + GetText(4085) + QLatin1Char(':'));
    AText.Add(QString());
    // TrueClausels may hold ids that stand for no clause, such as 0 for "always true", so the
    // lookup also filters the list.
    for (int id : AEntry.CalcLay->TrueClausels)
        if (const TQClass_SVQ_Clausel* clause = AQuery.FindClausel(id))
            AText.Add(Pad4(clause->ClauselID()) + QStringLiteral(": ") + clause->ClauselName());
    AText.Add(rule);
    AText.Add(QString());
}

} // namespace

TSVQ_LayerQueries::TSVQ_LayerQueries() {
    TStringList userFolders;
    UserRegReadStringList(SearchPathKey, SearchPathSection, QStringLiteral("P"), userFolders, 100);
    // The system folder comes first even when it is empty; the joined path then starts with ";",
    // and SplitFolders drops that empty part again.
    QStringList folders{GetSystemFolder()};
    for (int i = 0; i < userFolders.Count() && !userFolders.Strings(i).isEmpty(); ++i) folders << userFolders.Strings(i);
    FSearchFolders = folders.join(QLatin1Char(';'));
}

// Defined here because the header only forward-declares TQClass_SVQ_LayerQuery, while destroying
// the owned queries needs the complete type.
TSVQ_LayerQueries::~TSVQ_LayerQueries() = default;

QString TSVQ_LayerQueries::GetSystemFolder() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->QueryDefFolder() : QString();
}

const TStringList& TSVQ_LayerQueries::GetFileNames() {
    if (!DoNewSearch) return FFileNames;
    // Clearing before the search and again in both handlers keeps a partly filled list from
    // surviving a failure, so no index can point into half a result.
    FFileNames.Clear();
    try {
        FindFilesByMasks(FSearchFolders, QStringLiteral("*.QLQ"), FFileNames, false);
    } catch (const EQuarvoError& E) {
        FFileNames.Clear();
        throw EQuarvoError::CreateEResFmt(E, 4401, {FSearchFolders});
    } catch (const std::exception& E) {
        FFileNames.Clear();
        // A foreign exception is first turned into the program's own error, so that both handlers
        // raise the same type with the search path in the added text.
        throw EQuarvoError::CreateEResFmt(EQuarvoError::CreateStr(QString::fromUtf8(E.what())), 4401,
                                          {FSearchFolders});
    }
    return FFileNames;
}

// Compares with SourceFile, the name as it was passed when loading. Two spellings of one path that
// differ in more than case therefore count as two files.
TQClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetLayerQuery(const QString& FileName) const {
    for (TQClass_SVQ_LayerQuery* query : FQueries)
        if (query->SourceFile.compare(FileName, Qt::CaseInsensitive) == 0) return query;
    return nullptr;
}

TQClass_SVQ_LayerQuery* TSVQ_LayerQueries::LoadLayerQuery(const QString& AFileName, bool AWithRaise) {
    if (TQClass_SVQ_LayerQuery* loaded = GetLayerQuery(AFileName)) return loaded;
    if (!FileExists(AFileName)) {
        if (AWithRaise) throw EQuarvoError::CreateResFmt(3692, {AFileName});
        return nullptr;
    }
    // The query joins FQueries only after loading has succeeded. If loading throws, the local
    // owner destroys it and the next call starts afresh.
    auto query = CreateRoot<TQClass_SVQ_LayerQuery>();
    query->LoadQuarvoClassFromFile(ResolveFileCase(ToLocalPath(AFileName)), true);
    query->SourceFile = AFileName;
    // The plain pointer is taken before the move, since the local owner gives up the query in the
    // next step.
    TQClass_SVQ_LayerQuery* result = query.get();
    FQueries.Add(std::move(query));
    return result;
}

// Every pointer handed out earlier for this query, including a geothermal evaluation found in it,
// is invalid afterwards. A later LoadLayerQuery reads the file again.
void TSVQ_LayerQueries::UnLoadLayerQuery(TQClass_SVQ_LayerQuery* LayerQuery) {
    if (LayerQuery) FQueries.FreeItem(LayerQuery);
}

void TSVQ_LayerQueries::LoadSyntaxClasses(const TQClass_ObjectTypeDefinitions& OTD) {
    const TQClass_ObjectTypes* types = OTD.ObjectTypes();
    for (int i = 0; types && i < types->Count(); ++i) {
        const auto* type = dynamic_cast<const TQClass_ObjectType*>(types->CollectionItemClass(i));
        if (!type || !type->AllowCreateObject()) continue;
        const QString fileName = IncludeTrailingPathDelimiter(QuarvoSyslibFolder()) + type->Descriptor() +
                                 QStringLiteral(".QLS");
        // Object types without a syntax file are normal and skipped, which is why the following
        // load may ask for an exception.
        if (!FileExists(fileName)) continue;
        // The flag is what GetSyntaxClass looks for; without it the query would be loaded but
        // never used for the syntax check. A file already loaded gets the flag as well.
        LoadLayerQuery(fileName, true)->IsSyntax = true;
    }
}

// Matches the object type stored in the query, not the file name it was loaded from.
TQClass_SVQ_LayerQuery* TSVQ_LayerQueries::GetSyntaxClass(const QString& ObjectTypeDesc) const {
    for (TQClass_SVQ_LayerQuery* query : FQueries)
        if (query->IsSyntax && query->ObjectTypeDesc().compare(ObjectTypeDesc, Qt::CaseInsensitive) == 0) return query;
    return nullptr;
}

int TSVQ_LayerQueries::GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& LayerTabDesc) const {
    const TQClass_SVQ_LayerQuery* syntax = GetSyntaxClass(ObjectTypeDesc);
    // A syntax class without an execute part or classifications leaves the list null, the loop
    // does not run and the answer is -1.
    const TQClass_SVQ_Classifications* list =
        syntax && syntax->Execute() ? syntax->Execute()->Classifications() : nullptr;
    for (int i = 0; list && i < list->Count(); ++i)
        if (const TQClass_SVQ_Operation* op = list->Operation(i); op && op->OperationName() == LayerTabDesc)
            return op->OperationID();
    return -1;
}

// The table's descriptor selects the classification, so each checked table needs one of exactly
// that name, case included. An empty answer covers both "no rule applies" and "no rule holds";
// callers cannot tell them apart.
QString TSVQ_LayerQueries::SVQMain_CheckSchichtSyntaxQLS(const TQuarvoObjectLayerQueryInfo& QuarvoObjectLayerQueryInfo,
                                                         const TQClass_Table& TheTab, TQClass_Record& TheRecord) {
    TQClass_SVQ_LayerQuery* syntax = GetSyntaxClass(QuarvoObjectLayerQueryInfo.ObjectDescriptor);
    if (!syntax) return QString();
    const int operationID = GetSyntaxOperationID(QuarvoObjectLayerQueryInfo.ObjectDescriptor, TheTab.TableDescriptor());
    if (operationID == -1) return QString();
    // Declared before the first step that changes the query, so it covers the whole run and is
    // released on every way out, exceptions included.
    TSVQ_LayerQueryRunGuard guard(*syntax);
    syntax->SVQMain_InitLayerQueryExecute(QuarvoObjectLayerQueryInfo);
    syntax->PrepareClassification(operationID);
    TSVO_QSchichten entries;
    syntax->AddLayerEntry(TheTab, &TheRecord, 0, 0, false, entries);
    syntax->CalcLayerEntries(operationID, *TheTab.TableStructure(), entries);
    if (entries.Schichten.Count() == 0) return QString();
    // Only the main layer of the first entry is examined. The stored order decides which name is
    // reported when several classifications hold.
    for (const TSVQ_CalculatedSingleLayer* calculated : entries.Schichten.First()->MSchicht->CalcLay->CalculatedLayers)
        if (const TQClass_SVQ_Layer* layer = syntax->FindLayer(calculated->LayerID); layer && calculated->LayerTrue)
            return layer->LayerName();
    return QString();
}

void TSVQ_LayerQueries::GetLayerQueriesList(TStringList& List) {
    // Fetched before BeginUpdate, so a search that raises cannot leave List in its update state.
    // The entries are appended; the caller clears List if it wants a fresh one.
    const TStringList& files = GetFileNames();
    List.BeginUpdate();
    for (int i = 0; i < files.Count(); ++i)
        List.Add(ChangeFileExt(ExtractFileName(files.Strings(i)), QString()) + QStringLiteral(" [") +
                 QString::number(i) + QLatin1Char(']'));
    List.EndUpdate();
}

// List is cleared first, so it ends up empty rather than stale when the line names no file or
// loading raises.
void TSVQ_LayerQueries::GetOperations(const QString& Auswahl, TSVQ_Operation QLQOp, TStringList& List,
                                      TSVQ_CalculationBasis CalculationBasis) {
    List.Clear();
    const QString fileName = GetIndexFileName(Auswahl);
    if (fileName.isEmpty()) return;
    LoadLayerQuery(fileName, true)->GetOperations(QLQOp, List, CalculationBasis);
}

// Reads FFileNames as last built, without a new search: "Sand [2]" gives the third file. The line
// must come from the current list, because a rebuild may shift the numbers. The range check also
// turns a negative index into an empty name.
QString TSVQ_LayerQueries::GetIndexFileName(const QString& Auswahl) const {
    const int index = LastBracketInteger(Auswahl, QLatin1Char('['), QLatin1Char(']'));
    return index >= 0 && index < FFileNames.Count() ? FFileNames.Strings(index) : QString();
}

void TSVQ_LayerQueries::SetSearchPath(const TStringList& NewPaths) {
    QStringList paths;
    for (int i = 0; i < NewPaths.Count(); ++i)
        if (!NewPaths.Strings(i).isEmpty()) paths << NewPaths.Strings(i);
    FSearchFolders = paths.join(QLatin1Char(';'));
    const QString system = GetSystemFolder();
    TStringList user;
    // The system folder is kept out of the stored part because the constructor puts it in front
    // again; stored too, it would appear twice after the next start. With the path "S;A;B" and
    // system folder S, only A and B are written.
    for (const QString& path : paths)
        if (path.compare(system, Qt::CaseInsensitive) != 0) user.Add(path);
    UserRegWriteStringList(SearchPathKey, SearchPathSection, QStringLiteral("P"), user);
    // Makes the next GetFileNames search the new path instead of returning the files of the old
    // one.
    DoNewSearch = true;
}

void TSVQ_LayerQueries::AddSearchPath(const QString& NewPath) {
    const QStringList folders = SplitFolders(FSearchFolders);
    for (const QString& folder : folders)
        if (folder.compare(NewPath, Qt::CaseInsensitive) == 0) return;
    // The whole path is rebuilt and passed to SetSearchPath, which also stores it. A folder
    // already present returns earlier, so nothing is written then.
    TStringList paths;
    for (const QString& folder : folders) paths.Add(folder);
    paths.Add(NewPath);
    SetSearchPath(paths);
}

QString TSVQ_LayerQueries::SVQMain_LOCVAR_Macro(const QString& QLQName, int QLQOp, int OperationID,
                                                const TQuarvoObjectLayerQueryInfo& QuarvoObjectLayerQueryInfo,
                                                const TQClass_Table& LayerTable, TQClass_Record& LayerRecord) {
    if (QLQOp != 5) return QString();
    TQClass_SVQ_LayerQuery* query = LoadLayerQuery(QLQName, true);
    query->SVQMain_InitLayerQueryExecute(QuarvoObjectLayerQueryInfo);
    auto options = CreateRuntime<TQClass_LogLayerQueryGeothermic>();
    TSVO_QSchichten entries;
    // the geothermal formulas get no input values of their own here
    if (query->CalcGeothermic(OperationID, nullptr, *options, LayerTable, &LayerRecord, false, 0, 0, false,
                              entries) != TSVQ_ClassError::qlqce_OK)
        return QString();
    double sum = 0;
    int count = 0;
    for (const TSVO_QMSchicht* entry : entries.Schichten) {
        // An entry whose value failed counts in neither sum nor count, so it does not pull the
        // mean down: 1.5, a failed one and 2.5 give 4 / 2 = 2. Only main layers enter the mean.
        if (entry->MSchicht->GeothermicValueError) continue;
        sum += entry->MSchicht->GeothermicValue;
        ++count;
    }
    return sum > 0 && count > 0 ? FloatToStrGeneralPoint(sum / count) : QString();
}

// The dictionary is created before the query is looked up, so it exists, without codes from here,
// even when null is returned. Without a dictionary registration the legend is not copied, but the
// evaluation is still returned. It belongs to the loaded query and lives no longer than that.
TQClass_SVQ_Geothermic* TSVQ_LayerQueries::GeothermicLegendToDictionary(const QString& FileName,
                                                                        const QString& InMemDicDescriptor,
                                                                        int OperationID) {
    TQClass_Dictionary* dictionary =
        QuarvoDictionaryRegistration
            ? QuarvoDictionaryRegistration->CreateInMemDic(InMemDicDescriptor, InMemDicDescriptor, 1, TStringList())
            : nullptr;
    TQClass_SVQ_LayerQuery* query = LoadLayerQuery(FileName, false);
    TQClass_SVQ_Geothermic* geothermic = query ? query->FindGeothermic(OperationID) : nullptr;
    if (!geothermic) return nullptr;
    const TQClass_RangeLegendItems* legend = geothermic->Legend();
    for (int i = 0; dictionary && dictionary->Codes() && legend && i < legend->Count(); ++i) {
        const TQClass_RangeLegendItem* item = legend->Item(i);
        if (!item) continue;
        // The sort number serves as code and as text: a range with SortID 3 becomes code "3" with
        // text "3".
        const QString number = QString::number(item->SortID);
        TQClass_DictionaryCode* code = dictionary->Codes()->CODE_Add(number, number, QString());
        // Called before DefaultCodeDef is read, whose definition carries the sign filled in below.
        // If there is still no sign, the code remains, just without one.
        code->CodeDefs()->CheckDefaultItem();
        const TQClass_DictionaryCodeDef* def = code->CodeDefs()->DefaultCodeDef();
        TQClass_DictionaryCodeSign* sign = def ? def->Sign() : nullptr;
        if (!sign) continue;
        const TQClass_GraphicSign* source = item->Sign();
        const TQClass_SignColors* colors = source ? source->Colors() : nullptr;
        sign->SetIntensity(10);
        // A range without a sign gets main sign 0 and keeps the colours the new sign already has.
        sign->SetSign1(source ? source->MainSignIndex() : 0);
        if (colors) {
            sign->SetBackColor(colors->BackColor());
            sign->SetSignColor(colors->SignColor());
        }
    }
    // Runs once after the loop, so that the refresh sees all the codes added.
    if (dictionary) dictionary->REFRESH_CodesRuntimes();
    return geothermic;
}

bool TSVQ_LayerQueries::SVQMain_LayerQueryPreview(const QString& AQLQFileName, int AClassificationID,
                                                  const TQuarvoObjectLayerQueryInfo& QuarvoObjectLayerQueryInfo,
                                                  const TQClass_Table& ALayerTable, TQClass_Record& ALayerRecord,
                                                  QString& AResultSignDesc, TLayerSign& AResultLayerSign,
                                                  TStringList& AResultText) {
    TQClass_SVQ_LayerQuery* query = nullptr;
    // Only loading is shielded: any load error becomes false, while an exception from the later
    // calculation reaches the caller.
    try {
        query = LoadLayerQuery(AQLQFileName, true);
    } catch (const std::exception&) {
        return false;
    }
    if (!query || !query->FindClassification(AClassificationID)) return false;
    TSVQ_LayerQueryRunGuard guard(*query);
    query->SVQMain_InitLayerQueryExecute(QuarvoObjectLayerQueryInfo);
    query->PrepareClassification(AClassificationID);
    // Assigned before the entries are checked, so AResultSignDesc may have changed even when the
    // answer is false.
    AResultSignDesc = query->SignDesc();
    TSVO_QSchichten entries;
    query->AddLayerEntry(ALayerTable, &ALayerRecord, 0, 0, false, entries);
    query->CalcLayerEntries(AClassificationID, *ALayerTable.TableStructure(), entries);
    if (entries.Schichten.Count() == 0) return false;
    const TSVO_QMSchicht& first = *entries.Schichten.First();
    first.MSchicht->GetClassSign(*query, *ALayerTable.TableStructure(), AResultLayerSign);
    AppendPreviewBlock(*query, *first.MSchicht, 0, AResultText);
    // The sub-layers are numbered from 1, since 0 marks the main layer: two of them give blocks 1
    // and 2 after the unnumbered one.
    for (int i = 0; i < first.SubSchichten.Count(); ++i)
        AppendPreviewBlock(*query, *first.SubSchichten.At(i), i + 1, AResultText);
    return true;
}

} // namespace quarvo
