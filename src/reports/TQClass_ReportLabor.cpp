/*
 * Turns a table of samples and a list of report lines into a grid of cells. CreateQReportFromData
 * appends laboratory fields to the table's structure, collects presets per parameter, then walks
 * the lines group by group of records. A parameter line fills those fields in the group's first
 * record and translates the column texts against it, so that record is scratch space between rows.
 * Comparison references must be collected before the fields are appended, and presets must be
 * prepared in the order in which parameter rows are later added. Records of several objects can be
 * gathered in one table, tagged with their object.
 */
#include "reports/TQClass_ReportLabor.h"

#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_MesValueExtensions.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_QReportCells.h"
#include "elements/TQClass_ReportCols.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQClass_TextOut.h"
#include "reports/TQClass_QReport.h"
#include "reports/TQClass_ReportLaborLines.h"
#include "runtime/text/QuarvoMacros.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace quarvo {

namespace {

// Describes one field that AddLaborParams appends. A Type of D gives a date field of length 10,
// another letter a text field of length 254.
struct TLaborFieldDef {
    const char* Name;
    char Type;
    int Text;                     // caption text
    int Text2 = 0;                // joined with a blank when not 0
    const char* Suffix = nullptr; // joined with a blank to the caption
};

// The laboratory fields in their order; the position is the offset from the labor start.
constexpr TLaborFieldDef LaborFields[TQClass_ReportLabor::LaborFieldCount] = {
    {"%MESPARAMLONG", 'C', 3712},
    {"%MESPARAMSHORT", 'C', 3713},
    {"%MESPARAMVALUE", 'C', 6151},
    {"%MESPARAMDEFAULTUNIT", 'C', 5876},
    {"%MESPARAMDEFAULTMETHOD", 'C', 3687},
    {"%MESPARAMDEFAULTQUANTIFLIMIT", 'C', 3688},
    {"%MESPARAMADDCHAR", 'C', 7403},
    {"%MESPARAMUNIT", 'C', 6317},
    {"%MESPARAMQUANTIFLIMIT", 'C', 7441},
    {"%MESPARAMMETHODNAME", 'C', 7457},
    {"%MESPARAMMETHODDIN", 'C', 6575, 7452},
    {"%MESPARAMMETHODEU", 'C', 6575, 7454},
    {"%MESPARAMMETHODISO", 'C', 6575, 7455},
    {"%MESPARAMMETHODCOMMENT", 'C', 6575, 2778},
    {"%MESPARAMCOMMENT", 'C', 6802},
    {"%MESPARAMLABORATORY", 'C', 7891},
    {"%MESPARAMSAMPLENR", 'C', 7892},
    {"%MESPARAMDETECTIONLIMIT", 'C', 6607},
    {"%MESPARAMCONFIDENCE", 'C', 7893},
    {"%MESPARAMMATRIX", 'C', 7888},
    {"%MESPARAMEXTRACTION", 'C', 7894},
    {"%MESPARAMLABDATE", 'D', 6161},
    {"%MESPARAMLABTIME", 'C', 6167},
    {"%MESPARAMPLAUSIBILITY", 'C', 7895},
    {"%MESPARAMSAMPLEPREPARATION", 'C', 7896},
    {"%MESPARAMRESULTREFERENCE", 'C', 7897},
    {"%MESPARAMINTERPRETATION", 'C', 7898},
    {"%MESPARAMDEFAULTMETHDIN", 'C', 7912},
    {"%MESPARAMDEFAULTMETHEU", 'C', 7913},
    {"%MESPARAMDEFAULTMETHISO", 'C', 7914},
    {"%MESPARAMDEFAULTMETHCOMMENT", 'C', 7915},
    {"%MESPARAMDEFAULTCOMMENT", 'C', 7916},
    {"%MESPARAMDEFAULTLABORATORY", 'C', 7917},
    {"%MESPARAMDEFAULTSAMPLENR", 'C', 7918},
    {"%MESPARAMDEFAULTDETECTIONLIMIT", 'C', 7919},
    {"%MESPARAMDEFAULTCONFIDENCE", 'C', 7920},
    {"%MESPARAMDEFAULTMATRIX", 'C', 7921},
    {"%MESPARAMDEFAULTEXTRACTION", 'C', 7922},
    {"%MESPARAMDEFAULTLABDATE", 'C', 7923},
    {"%MESPARAMDEFAULTLABTIME", 'C', 7924},
    {"%MESPARAMDEFAULTPLAUSIBILITY", 'C', 7925},
    {"%MESPARAMDEFAULTSAMPLEPREPARATION", 'C', 7926},
    {"%MESPARAMDEFAULTRESULTREFERENCE", 'C', 7927},
    {"%MESPARAMDEFAULTINTERPRETATION", 'C', 7928},
    {"%MESPARAMLABCONDITION", 'C', 6044},
    {"%MESPARAMLABDEPARTMENT", 'C', 6047},
    {"%MESPARAMMATURITY", 'D', 6043},
    {"%MESPARAMCREATEDATE", 'D', 6048},
    {"%MESPARAMCREATEUSER", 'C', 6050},
    {"%MESPARAMMODIFYDATE", 'D', 6054},
    {"%MESPARAMMODIFYUSER", 'C', 6055},
    {"%MESPARAMLONGENG", 'C', 6072},
    {"%MESPARAMLONGFRA", 'C', 6073},
    {"%MESPARAMLONGPRT", 'C', 6074},
    {"%MESPARAMQUALITYFLAG", 'C', 6160},
    {"%MESPARAMQUALITYTEXT", 'C', 6162},
    {"%MESPARAMQUALITYDATE", 'C', 6165},
    {"%MESPARAMQUALITYUSER", 'C', 6166},
    {"%MESPARAMAGS", 'C', 8688},
    {"%MESPARAMSYSPROPEXP", 'C', 7095, 0, "EXP"},
    {"%MESPARAMSYSPROPCAS", 'C', 7095, 0, "CAS"},
};

// The preset keys of the field definitions (spelled as the definitions keep them) and their offsets.
struct TPresetKey {
    const char* Key;
    int Offset1;
    // A second field for the same value, so that it shows both as the current and as the default
    // entry; -1 means there is none.
    int Offset2 = -1;
    // Such a key is skipped when no project description is passed.
    bool ProjectOnly = false;
};
// With a labor start of 20, a DEFAULTMETHOD value goes to fields 24 and 29. The offsets are
// positions in LaborFields, so inserting a field there shifts them here and in WriteExtension.
constexpr TPresetKey PresetKeys[] = {
    {"DEFAULTMETHOD", 4, 9},
    {"DEFAULTQUANTIFLIMIT", 5, 8},
    {"DEFAULTCOMMENT", 14, 31},
    {"DEFAULTLABORATY", 15, 32},
    {"DEFAULTSAMPLENR", 16, 33},
    {"DEFAULTDETECTIONLIMIT", 17, 34},
    {"DEFAULTCONFIDENCE", 18, 35},
    {"DEFAULTMATRIX", 19, 36},
    {"DEFAULTEXTRACTION", 20, 37},
    {"DFEAULTLABDATE", 21, 38},
    {"DFEAULTLABTIME", 22, 39},
    {"DEFAULTPLAUSIBILITY", 23, 40},
    {"DEFAULTSAMPLEPREPARATION", 24, 41},
    {"DEFAULTRESULTREFERENCE", 25, 42},
    {"DEFAULTINTERPRETATION", 26, 43},
    {"%MESPARAMLONGENG", 51, -1, true},
    {"%MESPARAMLONGFRA", 52, -1, true},
    {"%MESPARAMLONGPRT", 53, -1, true},
    {"%MESPARAMAGS", 58, -1, true},
};
// Looked up after the comparison-list presets.
constexpr TPresetKey QualityKeys[] = {
    {"%MESPARAMQUALITYFLAG", 54},
    {"%MESPARAMQUALITYTEXT", 55},
    {"%MESPARAMQUALITYDATE", 56},
    {"%MESPARAMQUALITYUSER", 57},
    {"EXP", 59},
    {"CAS", 60},
};

// The offsets that turn numeric while the cell designs are calculated.
constexpr int NumericOffsets[] = {2, 5, 17, 34};

// Zero stands for no date and gives an empty text; other values take ten characters, the length of
// the date fields.
QString DateText(TDateTime AValue) {
    return AValue == 0 ? QString() : FormatDateTime(QStringLiteral("dd.mm.yyyy"), AValue);
}

// A limit text expanded from exponent notation (the expanded text stored back by the caller) and shown with the
// locale's decimal separator.
QString ExpandLimit(const QString& AText, QString& AExpanded) {
    AExpanded = ExpandExponent(AText);
    // The replacement works on a temporary copy, because replace changes its string in place: an
    // AExpanded of 0.0015 keeps its point while the result reads 0,0015 with a comma as separator.
    return QString(AExpanded).replace(QLatin1Char('.'), FormatSettings.DecimalSeparator);
}

// Yields null as soon as the description, the data type or the field is not found, so callers can
// pass a null project.
TQClass_FieldDef* ParameterDef(const TQClass_MeasurementDescription* ADescription, const QString& ADatType,
                               const QString& AFieldName) {
    const TQClass_MeasurementDataType* type =
        ADescription ? ADescription->DATATYPE_COMPLEX_FindDataType(ADatType) : nullptr;
    return type ? type->FIELDDEFS_DATTYPE_FindFieldDef(AFieldName) : nullptr;
}

TQClass_MesValueMethod* FindLabMethod(const QString& ANumber) {
    bool ok = false;
    const int number = ANumber.trimmed().toInt(&ok);
    // Empty or non-numeric text counts as no method; " 12 " is trimmed and looked up as 12.
    if (!ok || !QuarvoMesValueExtensions || !QuarvoMesValueExtensions->Methods()) return nullptr;
    return QuarvoMesValueExtensions->Methods()->FindMethod(number);
}

// Splits at the first occurrence: LAB:PH gives LAB. Without the character the result is empty, not
// the whole text.
QString SplitBefore(const QString& AText, QChar AChar) {
    const qsizetype at = AText.indexOf(AChar);
    return at < 0 ? QString() : AText.left(at);
}

// Keeps later separators, so A:B:C gives B:C; without the character the result is empty here too.
QString SplitAfter(const QString& AText, QChar AChar) {
    const qsizetype at = AText.indexOf(AChar);
    return at < 0 ? QString() : AText.mid(at + 1);
}

} // namespace

// What one calculation carries from row to row.
struct TQClass_ReportLabor::TBuild {
    TQClass_QuarvoObject* Object = nullptr;
    TQClass_Table* Table = nullptr;
    TQClass_TableStructure* Structure = nullptr;
    TQClass_ReportCols* Cols = nullptr;
    TQClass_QReport* Grid = nullptr;
    quint8 DefaultTranslation = 0;
    QString UnitSystem;
    bool RemoveEmptyMeasurementLines = false;
    // Field count of the table before the laboratory fields were appended, hence the number of the
    // first of them.
    int LaborStart = 0;
    // Index into LaborParameters. AddParameterRow raises it before use, so -1 makes the first
    // parameter row 0.
    int ParameterRow = -1;
    // The records shown side by side in one pass over the lines. The first receives the laboratory
    // fields; the pointers come from the table.
    std::vector<TQClass_Record*> Group;
};

QUARVO_CLASS_IMPL(TQClass_ReportLabor)

TQClass_ReportLabor::~TQClass_ReportLabor() {
    DoneObjectData();
}

void TQClass_ReportLabor::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_ReportLaborLines::Class(), 1, 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    if (InitProperty<TQ_PropertyWord16>(3)) SetPVWord16(3, 1);
}

// Starts from an empty state, so presets, references and gathered records of an earlier run cannot
// leak into the next one.
void TQClass_ReportLabor::InitRuntime() {
    inherited::InitRuntime();
    LaborParameters.clear();
    ListCompareReferences.clear();
    DoneObjectData();
}

void TQClass_ReportLabor::DoneRuntime() {
    DoneObjectData();
    LaborParameters.clear();
    ListCompareReferences.clear();
    inherited::DoneRuntime();
}

QString TQClass_ReportLabor::GetUserClassName() const {
    return GetText(3681);
}

TQClass_ReportLaborLines* TQClass_ReportLabor::LaborLines() const {
    return GetObjectAs<TQClass_ReportLaborLines>(1);
}

void TQClass_ReportLabor::GetUsedDatTypes(TStringList& AList) const {
    const TQClass_ReportLaborLines* lines = LaborLines();
    // AList is added to and not cleared, so a caller can collect the types of several reports in
    // one list.
    auto add = [&AList](const QString& AType) {
        if (!AType.isEmpty() && AList.IndexOf(AType) < 0) AList.Add(AType);
    };
    for (int i = 0; lines && i < lines->Count(); ++i) {
        const TQClass_ReportLaborLine* line = lines->Line(i);
        if (!line) continue;
        switch (line->LineType()) {
        case TQReportLaborLine::rplb_MesParam:
            add(line->LineParam()->GetDatType());
            break;
        case TQReportLaborLine::rplb_Text: {
            // A text line has no data type of its own; the prefixes found in its macros stand in.
            TStringList prefixes;
            ExtractMacroPrefixes(line->LineText()->TextParams()->Text(), prefixes);
            for (int k = 0; k < prefixes.Count(); ++k) add(prefixes[k]);
            break;
        }
        case TQReportLaborLine::rplb_MesProg:
            add(line->LineMesProg()->DatType());
            break;
        default:
            break;
        }
    }
}

// The first program line decides and later ones are ignored. Without one the result is false and
// both arguments keep their values.
bool TQClass_ReportLabor::GetMesProgram(QString& ADatType, QString& AMesProgName) const {
    const TQClass_ReportLaborLines* lines = LaborLines();
    for (int i = 0; lines && i < lines->Count(); ++i)
        if (const TQClass_ReportLaborLine* line = lines->Line(i);
            line && line->LineType() == TQReportLaborLine::rplb_MesProg) {
            ADatType = line->LineMesProg()->DatType();
            AMesProgName = line->LineMesProg()->MesProgName();
            return true;
        }
    return false;
}

// Changes the line that GetMesProgram reads. No line is created when there is none; false tells
// the caller.
bool TQClass_ReportLabor::SetMesProgram(const QString& ADatType, const QString& AMesProgName) {
    const TQClass_ReportLaborLines* lines = LaborLines();
    for (int i = 0; lines && i < lines->Count(); ++i)
        if (TQClass_ReportLaborLine* line = lines->Line(i);
            line && line->LineType() == TQReportLaborLine::rplb_MesProg) {
            line->LineMesProg()->SetDatType(ADatType);
            line->LineMesProg()->SetMesProgName(AMesProgName);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Laboratory fields

void TQClass_ReportLabor::AddLaborParams(TQClass_TableStructure& AStructure, bool AAddCompListFields) {
    // Positions follow from the order of appending. With 20 table fields the 61 laboratory fields
    // take 20 to 80, two comparison references 81 and 82, and with three analyses the extra values
    // take 83 and 84.
    TQClass_FieldDefs& fields = *AStructure.GetFieldDefs();
    for (const TLaborFieldDef& def : LaborFields) {
        QString caption = GetText(def.Text);
        if (def.Text2) caption += QLatin1Char(' ') + GetText(def.Text2);
        if (def.Suffix) caption += QLatin1Char(' ') + QLatin1String(def.Suffix);
        const bool date = def.Type == 'D';
        fields.AddField(QLatin1String(def.Name), date ? QStringLiteral("D") : QStringLiteral("C"), date ? 10 : 254, 0,
                        caption);
    }
    // Minus one marks that there are no comparison fields; SetNumericSwitch and PrepareRow test
    // for it before using the position.
    LCValuesStartFld = -1;
    if (AAddCompListFields) {
        // One field per reference in the order of the list, because PrepareRow finds the field by
        // adding the list index.
        LCValuesStartFld = fields.Count();
        for (const TLaborListCompareReference& reference : ListCompareReferences)
            fields.AddField(reference.FieldName, QStringLiteral("C"), 254, 0, reference.FieldName);
    }
    // The numbering starts at 2, as the first analysis uses %MESPARAMVALUE itself. With a count of
    // 1 no field is added and the position merely marks the end.
    MultiAnalysesStartFld = fields.Count();
    for (int k = 2; k <= int(MultiAnalysesCount()); ++k)
        fields.AddField(QStringLiteral("%MESPARAMVALUE") + QString::number(k), QStringLiteral("C"), 254, 0,
                        GetText(6151) + QLatin1Char(' ') + QString::number(k));
}

void TQClass_ReportLabor::AddLaborParameters(TQClass_QuarvoTree& ATree) {
    TQClass_QuarvoTreeNode* node =
        ATree.AddNameDescriptorNode(nullptr, quint16(3681), QStringLiteral("CALCPARS"), 132, nullptr);
    // The structure exists just to list the field names and is released on return. AddLaborParams
    // still overwrites both start positions, which CreateQReportFromData sets anew for its own
    // table.
    auto structure = CreateRoot<TQClass_TableStructure>();
    AddLaborParams(*structure, false);
    structure->GetFieldDefs()->AddFieldNamesToTree(&ATree, node, {}, QString());
}

void TQClass_ReportLabor::SetNumericSwitch(TQClass_TableStructure& AStructure, int ALaborStart, bool ANumeric) const {
    TQClass_FieldDefs& fields = *AStructure.GetFieldDefs();
    // Changes the definition and not the stored texts: N with length 20 and 4 decimals, or back to
    // C with 254 as AddLaborParams created it. An index without a field is ignored.
    auto set = [&](int AIndex) {
        TQClass_FieldDef* field = fields.FieldDef(AIndex);
        if (!field) return;
        field->SetField_Type(ANumeric ? QStringLiteral("N") : QStringLiteral("C"));
        field->SetField_Len(ANumeric ? 20 : 254);
        field->SetField_Dec(ANumeric ? 4 : 0);
    };
    for (int offset : NumericOffsets) set(ALaborStart + offset);
    if (ShowMultiAnalyses())
        for (int k = 2; k <= int(MultiAnalysesCount()); ++k) set(MultiAnalysesStartFld + k - 2);
    if (LCValuesStartFld >= 0)
        for (int k = 0; k < int(ListCompareReferences.size()); ++k) set(LCValuesStartFld + k);
}

void TQClass_ReportLabor::PrepareListCompareReferences(const TQClass_ReportCols* ACols) {
    // Must run before CreateQReportFromData, which appends a field for each reference found here.
    // A null ACols leaves the list empty, and then no comparison fields are appended.
    ListCompareReferences.clear();
    if (!ACols) return;
    TStringList texts, macros;
    ACols->GetColTextMacros(texts);
    for (int i = 0; i < texts.Count(); ++i) AddMacroNames(texts[i], macros, false);
    // Sorting with ignored duplicates keeps a reference once, though several columns may use it.
    TStringList references;
    references.SetSorted(true);
    references.SetDuplicates(TDuplicates::dupIgnore);
    for (int i = 0; i < macros.Count(); ++i)
        if (macros[i].contains(QLatin1String("%LCVALUE:"), Qt::CaseInsensitive))
            references.Add(SplitAfter(macros[i], QLatin1Char(':')));
    if (!QuarvoMeasurementDescription) return;
    for (int i = 0; i < references.Count(); ++i) {
        // A macro %LCVALUE:Soil#Z1 has become Soil#Z1 and splits into the group Soil and the list
        // Z1.
        const QString group = SplitBefore(references[i], QLatin1Char('#'));
        const QString list = SplitAfter(references[i], QLatin1Char('#'));
        const TQClass_MeasurementDataTypes* types = QuarvoMeasurementDescription->DataTypes();
        for (int t = 0; types && t < types->Count(); ++t) {
            const auto* type = dynamic_cast<const TQClass_MeasurementDataType*>(types->At(t));
            if (!type) continue;
            const QString descriptor = type->GetDescriptor();
            // The same reference can match in several data types. Each match gets its own entry,
            // and PrepareRow later picks those of the parameter's type.
            if (TQClass_CompList* found = QuarvoMeasurementDescription->COMPLIST_FindList(descriptor, group, list))
                ListCompareReferences.push_back({QStringLiteral("%LCVALUE:") + references[i], descriptor, found});
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Presets

void TQClass_ReportLabor::GetProgramFieldNames(const QString& ADatType, const QString& AProgram,
                                               TStringList& AList) const {
    // Cleared first, so an early return hands back an empty list and the callers add no rows.
    AList.Clear();
    IQuarvoGraphicElementar* element = nullptr;
    if (ADatType.isEmpty() || !ParentSupports(element) || !QuarvoMeasurementDescription) return;
    TQClass_MeasurementDataType* type = QuarvoMeasurementDescription->DATATYPE_COMPLEX_FindDataType(ADatType);
    if (type) element->GetDataTypeFieldNames(type, AProgram, AList, false);
}

// Must produce one entry per parameter row in the order of the line walk in CreateQReportFromData,
// since the rows are matched by index. A parameter line, a text line and a program with three
// fields give entries 0 and 1 to 3; the text line takes none.
void TQClass_ReportLabor::PrepareLaborParameters(int ALaborStart, const TQClass_MeasurementDescription* AProject) {
    LaborParameters.clear();
    const TQClass_ReportLaborLines* lines = LaborLines();
    for (int i = 0; lines && i < lines->Count(); ++i) {
        const TQClass_ReportLaborLine* line = lines->Line(i);
        if (!line) continue;
        if (line->LineType() == TQReportLaborLine::rplb_MesParam) {
            PrepareRow(line->LineParam()->ParameterName(), ALaborStart, AProject);
        } else if (line->LineType() == TQReportLaborLine::rplb_MesProg) {
            TStringList names;
            const QString type = line->LineMesProg()->DatType();
            GetProgramFieldNames(type, line->LineMesProg()->MesProgName(), names);
            for (int k = 0; k < names.Count(); ++k)
                PrepareRow(type + QLatin1Char(':') + names[k], ALaborStart, AProject);
        }
    }
}

void TQClass_ReportLabor::PrepareRow(const QString& AParameter, int ALaborStart,
                                     const TQClass_MeasurementDescription* AProject) {
    // Added before the lookups, so that an unknown parameter still occupies its place and later
    // entries do not slip by one.
    LaborParameters.push_back(std::make_unique<TLaborParameter>());
    TLaborParameter& row = *LaborParameters.back();
    const QString type = SplitBefore(AParameter, QLatin1Char(':'));
    const QString field = SplitAfter(AParameter, QLatin1Char(':'));
    const TQClass_FieldDef* system = ParameterDef(QuarvoMeasurementDescription, type, field);
    const TQClass_FieldDef* project = ParameterDef(AProject, type, field);
    if (!system && !project) return;
    // Project before system: the project's own method or limit member comes first, then its
    // property, and the system's property fills what is still empty.
    auto lookup = [&](const QString& AKey) {
        QString result;
        if (project) {
            if (AKey == QLatin1String("DEFAULTMETHOD")) {
                if (const TQClass_MesValueMethod* method = FindLabMethod(project->Field_Met())) result = method->Name();
            } else if (AKey == QLatin1String("DEFAULTQUANTIFLIMIT")) {
                result = project->Field_Dtl();
            }
            if (result.isEmpty()) result = project->GetProperty(AKey);
        }
        if (result.isEmpty() && system) result = system->GetProperty(AKey);
        return result;
    };
    // Empty values are not stored, so the laboratory field keeps the blank that
    // FillParameterRecord has written.
    auto store = [&](const TPresetKey& AKey) {
        if (AKey.ProjectOnly && !AProject) return;
        const QString value = lookup(QLatin1String(AKey.Key));
        if (value.isEmpty()) return;
        row.Add(ALaborStart + AKey.Offset1, value);
        if (AKey.Offset2 >= 0) row.Add(ALaborStart + AKey.Offset2, value);
    };
    for (const TPresetKey& key : PresetKeys) store(key);
    // Comparison values need the project for the display unit and the appended fields as their
    // target.
    if (AProject && LCValuesStartFld >= 0) {
        if (const TQClass_FieldDef* graphic = AProject->COMPLEX_FindGraphicParam(AParameter)) {
            for (int k = 0; k < int(ListCompareReferences.size()); ++k) {
                const TLaborListCompareReference& reference = ListCompareReferences[k];
                // Entries of the same reference for other data types are passed over; their fields
                // stay empty in this row.
                if (reference.DatType != type) continue;
                const TQClass_CompListField* entry = reference.CompList->FIELD_Get(field);
                if (!entry) continue;
                double value = entry->Value();
                const QString unit = graphic->Field_Unit();
                // Brings the list's value into the unit of the parameter. Equal or inconvertible
                // units, or no unit system, leave the number as it is.
                if (QuarvoUnitSystem && entry->FieldUnitSymbol() != unit &&
                    QuarvoUnitSystem->IsConvertable(entry->FieldUnitSymbol(), unit))
                    QuarvoUnitSystem->Convert(entry->FieldUnitSymbol(), unit, value, value);
                row.Add(LCValuesStartFld + k, FloatToStr(value));
            }
        }
    }
    for (const TPresetKey& key : QualityKeys) store(key);
}

// ---------------------------------------------------------------------------------------------------------------
// Filling a parameter row

namespace {

// The extension attributes of one value into the record's laboratory fields (offsets from L).
void WriteExtension(TQClass_Record& ARecord, int L, TMEMClass_MesValueExtension* AExtension, const QString& ADatType,
                    const QString& AFieldName) {
    // Runs before the test for an extension, so a value without one still shows the default
    // method's data.
    if (QuarvoMesValueExtensions) {
        const QString methodId = QuarvoMeasurementDescription
                                     ? QuarvoMeasurementDescription->COMPLEX_GetFieldProperty(
                                           ADatType, AFieldName, QStringLiteral("DEFAULTMETHODID"))
                                     : QString();
        if (const TQClass_MesValueMethod* method = FindLabMethod(methodId)) {
            // An empty name is not written, which keeps a method name set by the presets.
            if (!method->Name().isEmpty()) ARecord.SetValue(L + 4, method->Name());
            ARecord.SetValue(L + 27, method->DIN());
            ARecord.SetValue(L + 28, method->EU());
            ARecord.SetValue(L + 29, method->ISO());
            ARecord.SetValue(L + 30, method->Comment());
        }
        // The method recorded with the value replaces the preset in offset 9; an unknown number
        // leaves it.
        if (AExtension && AExtension->GetMesMethod() > 0)
            if (const TQClass_MesValueMethod* method =
                    QuarvoMesValueExtensions->Methods()
                        ? QuarvoMesValueExtensions->Methods()->FindMethod(AExtension->GetMesMethod())
                        : nullptr) {
                if (!method->Name().isEmpty()) ARecord.SetValue(L + 9, method->Name());
                ARecord.SetValue(L + 10, method->DIN());
                ARecord.SetValue(L + 11, method->EU());
                ARecord.SetValue(L + 12, method->ISO());
                ARecord.SetValue(L + 13, method->Comment());
            }
    }
    // Without an extension the presets written by FillParameterRecord remain in place.
    if (!AExtension) return;
    TMEMClass_MesValueExtension& ext = *AExtension;
    ARecord.SetValue(L + 6, ext.GetMesChar());
    // An empty or zero limit leaves the preset in offset 8. The check parses the expanded text,
    // which has a point, whatever separator the shown text uses.
    if (const QString limit = ext.GetMesSensib(); !limit.isEmpty()) {
        QString expanded;
        const QString shown = ExpandLimit(limit, expanded);
        // a limit that is no number raises the conversion error naming the text
        if (StrToFloat(expanded, InvariantFormatSettings()) != 0) {
            ext.SetMesSensib(expanded);
            ARecord.SetValue(L + 8, shown);
        }
    }
    // From here values are written even when empty. A preset comment in offset 14 thus gives way
    // to the extension's own, while its copy in offset 31 stays.
    ARecord.SetValue(L + 14, ext.GetMesComment());
    ARecord.SetValue(L + 15, ext.GetMesLaboratory());
    ARecord.SetValue(L + 16, ext.GetMesLabNr());
    QString expanded;
    // ExpandLimit fills expanded before it is stored back on the next line, so the extension keeps
    // the form with a point.
    ARecord.SetValue(L + 17, ExpandLimit(ext.GetMesEvidence(), expanded));
    ext.SetMesEvidence(expanded);
    ARecord.SetValue(L + 18, ExpandLimit(ext.GetMesConfidence(), expanded));
    ext.SetMesConfidence(expanded);
    ARecord.SetValue(L + 19, ext.GetMesMatrix());
    ARecord.SetValue(L + 20, ext.GetMesExtraction());
    ARecord.SetValue(L + 21, DateText(ext.GetMesDate()));
    ARecord.SetValue(L + 22, ext.GetMesTime());
    ARecord.SetValue(L + 23, ext.GetMesPlausibility());
    ARecord.SetValue(L + 24, ext.GetMesPreparation());
    ARecord.SetValue(L + 25, ext.GetMesResultRelation());
    ARecord.SetValue(L + 26, ext.GetMesInterpretation());
    ARecord.SetValue(L + 44, ext.GetMesCond());
    ARecord.SetValue(L + 45, ext.GetFieldLab());
    ARecord.SetValue(L + 46, DateText(ext.GetMesMature()));
    ARecord.SetValue(L + 47, DateText(ext.GetCreateDate()));
    ARecord.SetValue(L + 48, ext.GetCreateUser());
    ARecord.SetValue(L + 49, DateText(ext.GetEditDate()));
    ARecord.SetValue(L + 50, ext.GetEditUser());
    ARecord.SetValue(L + 54, QString::number(ext.GetQualiFlag()));
    ARecord.SetValue(L + 55, ext.GetQualiText());
    ARecord.SetValue(L + 56, DateText(ext.GetQualiDate()));
    ARecord.SetValue(L + 57, ext.GetQualiUser());
}

// The value text of the field: rounded to n significant digits when n > 0 and the value is a number.
QString ValueText(const TQClass_Record& ARecord, int AField, int ASignificant) {
    // With 3 digits 12.3456 becomes 12.3. Zero digits, or a text that is no number, returns the
    // stored text unchanged.
    if (ASignificant > 0) {
        bool ok = false;
        const double value = ARecord.GetValueReal(AField, ASignificant, ok);
        if (ok) return FloatToStr(value);
    }
    return ARecord.GetValue(AField);
}

} // namespace

void TQClass_ReportLabor::FillParameterRecord(TBuild& ABuild, const QString& ADatType, const QString& AFieldName,
                                              int ASignificant) {
    TQClass_Record& record = *ABuild.Group.front();
    const int L = ABuild.LaborStart;
    const int count = ABuild.Structure->GetFieldDefs()->Count();
    // The same record served the previous row. Clearing up to the end of the structure also covers
    // the comparison and extra analysis fields.
    for (int i = L; i < count; ++i) record.SetValue(i, QString());
    const int field = ABuild.Table->FindFieldIndex(AFieldName);
    // A parameter that the table lacks leaves the laboratory fields blank.
    if (field < 0) return;
    // Presets come before the measured data, so that what is known about the value can overwrite
    // them.
    if (ABuild.ParameterRow >= 0 && ABuild.ParameterRow < int(LaborParameters.size()))
        for (const TLaborCellContent& preset : LaborParameters[ABuild.ParameterRow]->Contents)
            record.SetValue(preset.FldIndex, preset.CellContent);
    const TQClass_FieldDef* def = ABuild.Structure->GetFieldDefs()->FieldDef(field);
    record.SetValue(L + 0, def->Field_Long());
    record.SetValue(L + 1, SplitAfter(def->Field_Name(), QLatin1Char(':')));
    record.SetValue(L + 2, ValueText(record, field, ASignificant));
    record.SetValue(L + 3, def->Field_Unit());
    record.SetValue(L + 7, def->Field_Unit());
    const QString parameter = SplitAfter(AFieldName, QLatin1Char(':'));
    WriteExtension(record, L, record.GetValueExtRead(field), ADatType, parameter);
    // The record at index 1 goes to the first extra field, %MESPARAMVALUE2. A group of several
    // records does not exceed the number of analyses, so the target fields exist.
    for (int k = 1; k < int(ABuild.Group.size()); ++k) {
        TQClass_Record& other = *ABuild.Group[k];
        const QString text = ValueText(other, field, ASignificant);
        record.SetValue(MultiAnalysesStartFld + k - 1, text);
        // The last analysis with a value and an extension decides the extension fields, as a later
        // one overwrites an earlier one.
        if (!text.isEmpty()) WriteExtension(record, L, other.GetValueExtRead(field), ADatType, parameter);
    }
}

void TQClass_ReportLabor::AddParameterRow(TBuild& ABuild, const QString& ADatType, const QString& AFieldName,
                                          int ASignificant) {
    // Counted before any return, so a skipped row does not shift the presets of the following
    // ones.
    ++ABuild.ParameterRow;
    if (ABuild.Group.empty()) return;
    const int field = ABuild.Table->FindFieldIndex(AFieldName);
    if (ABuild.RemoveEmptyMeasurementLines) {
        bool any = false;
        for (const TQClass_Record* record : ABuild.Group)
            if (field >= 0 && !record->GetValue(field).isEmpty()) any = true;
        // The row goes when no record of the group has a value; a field that the table lacks
        // counts as empty.
        if (!any) return;
    }
    FillParameterRecord(ABuild, ADatType, AFieldName, ASignificant);
    TQClass_Record* record = ABuild.Group.front();
    // One cell is added in each column, which keeps the columns equally long; the grid is later
    // read by row number.
    for (int c = 0; c < ABuild.Cols->ColumnCount(); ++c) {
        const TQClass_ReportCol* col = ABuild.Cols->Column(c);
        quint8 language = 0;
        TSVO_TransOpts options;
        col->TextParams()->PrepareTranslationParams(ABuild.DefaultTranslation, language, options);
        TQClass_QReportCell* cell = ABuild.Grid->Columns()->Column(c)->Cells()->AddCell();
        // Without an object nothing can be translated, and the macros appear as written.
        cell->SetCellText(ABuild.Object ? ABuild.Object->TRANSLATE_RecordData(col->TextParams()->Text(), language,
                                                                              ABuild.UnitSystem, record,
                                                                              ABuild.Structure, options)
                                        : col->TextParams()->Text());
        // The text is translated while the fields are still text. The design is then calculated
        // with numeric definitions, and the guard restores them even when that calculation throws.
        SetNumericSwitch(*ABuild.Structure, ABuild.LaborStart, true);
        auto restore = qScopeGuard([&] { SetNumericSwitch(*ABuild.Structure, ABuild.LaborStart, false); });
        col->CalculateCellDesignAndURL(*cell, ABuild.Object, record, ABuild.Structure, false);
    }
}

namespace {

// The text translated against the record (none: the general data) by the record's own object, else the report's.
QString TranslateLineText(const TQClass_TextParams& AText, quint8 ADefaultTranslation, TQClass_QuarvoObject* AObject,
                          TQClass_Record* ARecord, TQClass_TableStructure* AStructure, const QString& AUnitSystem) {
    quint8 language = 0;
    TSVO_TransOpts options;
    AText.PrepareTranslationParams(ADefaultTranslation, language, options);
    // Records gathered by AppendToObjectData carry their object in QuarvoTag; others use the
    // object of the report.
    TQClass_QuarvoObject* object =
        ARecord && ARecord->QuarvoTag ? static_cast<TQClass_QuarvoObject*>(ARecord->QuarvoTag) : AObject;
    if (!object) return AText.Text();
    return ARecord ? object->TRANSLATE_RecordData(AText.Text(), language, AUnitSystem, ARecord, AStructure, options)
                   : object->TRANSLATE_GeneralData(AText.Text(), language, AUnitSystem, options);
}

void CopyLook(TQClass_GraphicCellDesign& ADesign, const TQClass_ReportLaborLineText& AText) {
    // A part that either side lacks is left as it is in the cell.
    if (ADesign.Font() && AText.Font()) ADesign.Font()->AssignClass(AText.Font());
    if (ADesign.BackGround() && AText.BackGround()) ADesign.BackGround()->AssignClass(AText.BackGround());
}

// Starts at column 1 because the caller has filled column 0; the fillers keep the columns equally
// long.
void AddNullCells(TQClass_QReport& AGrid) {
    for (int c = 1; c < AGrid.ColumnCount(); ++c)
        AGrid.Columns()->Column(c)->Cells()->AddCell()->SetCellType(TQReportCellType::rpct_Null);
}

} // namespace

// Puts the text into column 0 and fills the rest with null cells. An empty group, as with an empty
// table, makes the text draw on the general data.
void TQClass_ReportLabor::AddTextRow(TBuild& ABuild, const TQClass_ReportLaborLine& ALine) {
    const TQClass_ReportLaborLineText& text = *ALine.LineText();
    TQClass_QReportCell* cell = ABuild.Grid->Columns()->Column(0)->Cells()->AddCell();
    cell->SetCellType(TQReportCellType::rpct_SimpleBottomWide);
    cell->SetCellText(TranslateLineText(*text.TextParams(), ABuild.DefaultTranslation, ABuild.Object,
                                        ABuild.Group.empty() ? nullptr : ABuild.Group.front(), ABuild.Structure,
                                        ABuild.UnitSystem));
    CopyLook(*cell->CellDesignNeeded(), text);
    // Lets CreateQReportFromData drop the row at the end when no parameter row follows it; the
    // fixed form stays.
    cell->LaborCellFlag = quint8(ALine.RemoveHeaders() ? TQReportLaborCellFlag::qrcf_ReportLaborTextLineRemove
                                                       : TQReportLaborCellFlag::qrcf_ReportLaborTextLineFixed);
    AddNullCells(*ABuild.Grid);
}

void TQClass_ReportLabor::AddNewPageRow(TBuild& ABuild, const TQClass_ReportLaborLine& ALine) {
    TQClass_QReportCell* cell = ABuild.Grid->Columns()->Column(0)->Cells()->AddCell();
    cell->SetCellType(TQReportCellType::rpct_NewPage);
    cell->LaborCellFlag = quint8(ALine.RemoveHeaders() ? TQReportLaborCellFlag::qrcf_ReportLaborNewPageRemove
                                                       : TQReportLaborCellFlag::qrcf_ReportLaborNewPageFixed);
    AddNullCells(*ABuild.Grid);
}

// Works in two passes: the first gives each column a cell with its width and caption, the second
// merges cells under a caption. The merge needs the widths and null marks of the cells to the
// right, so it follows the loop.
void TQClass_ReportLabor::AddCaptionRow(TBuild& ABuild, const TQClass_ReportLaborLine& ALine) {
    const TQClass_ReportLaborDynamicCaptions& captions = *ALine.DynamicCaptions();
    quint8 language = 0;
    TSVO_TransOpts options;
    for (int k = 0; k < captions.Count(); ++k)
        if (const TQClass_ReportLaborLineText* caption = captions.Caption(k))
            caption->TextParams()->PrepareTranslationParams(ABuild.DefaultTranslation, language, options);
    static const QRegularExpression selector(QStringLiteral("(?i)\\$\\%MESPARAMVALUE\\d{1,}"));
    std::vector<TQClass_QReportCell*> cells;
    for (int k = 0; k < ABuild.Cols->ColumnCount(); ++k) {
        const TQClass_ReportCol* col = ABuild.Cols->Column(k);
        TQClass_QReportCell* cell = ABuild.Grid->Columns()->Column(k)->Cells()->AddCell();
        cells.push_back(cell);
        cell->CellDesignNeeded()->SetCellWide(col->ColParams()->ColumnWidth());
        const TQClass_ReportLaborLineText* caption = captions.Caption(k);
        if (!caption) continue;
        // The flag is read from column 0 when the grid is tidied, so the other cells go without
        // it.
        if (k == 0) {
            cell->LaborCellFlag =
                quint8(ALine.RemoveHeaders() ? TQReportLaborCellFlag::qrcf_ReportLaborDynCaptionRemove
                                             : TQReportLaborCellFlag::qrcf_ReportLaborDynCaptionFixed);
            cell->RepeatDynCaption = ALine.RepeatDynamicCaptions();
        }
        const QString text = caption->TextParams()->Text();
        TQClass_Record* record = ABuild.Group.empty() ? nullptr : ABuild.Group.front();
        const QRegularExpressionMatch match = selector.match(col->TextParams()->Text());
        if (match.hasMatch()) {
            bool ok = false;
            // $%MESPARAMVALUE is 15 characters long, so $%MESPARAMVALUE3 leaves 3 and picks the
            // third record, index 2. A number outside the group, or 1, gives no record.
            const qlonglong n = match.captured(0).mid(15).toLongLong(&ok);
            record = ok && n - 1 >= 1 && n - 1 < qlonglong(ABuild.Group.size()) ? ABuild.Group[size_t(n - 1)] : nullptr;
        }
        // Without a record, a text with at least two dollar signs, which may hold a macro, is left
        // blank; plain text is still shown.
        if (record || text.count(QLatin1Char('$')) <= 1) {
            TQClass_QuarvoObject* object =
                record && record->QuarvoTag ? static_cast<TQClass_QuarvoObject*>(record->QuarvoTag) : ABuild.Object;
            if (!object)
                cell->SetCellText(text);
            else if (record)
                cell->SetCellText(
                    object->TRANSLATE_RecordData(text, language, ABuild.UnitSystem, record, ABuild.Structure, options));
            else
                cell->SetCellText(object->TRANSLATE_GeneralData(text, language, ABuild.UnitSystem, options));
        } else {
            cell->SetCellText(QString());
        }
        CopyLook(*cell->CellDesignNeeded(), *caption);
    }
    // a caption spans the columns to its right up to the next non-empty caption
    for (int i = 0; i < int(cells.size()); ++i) {
        if (cells[i]->CellType() == TQReportCellType::rpct_Null) continue;
        for (int j = i + 1; j < int(cells.size()); ++j) {
            if (cells[j]->CellType() == TQReportCellType::rpct_Null) break;
            const TQClass_ReportLaborLineText* next = captions.Caption(j);
            if (next && !next->TextParams()->Text().isEmpty()) break;
            TQClass_GraphicCellDesign* wide = cells[i]->CellDesignNeeded();
            // Widths of 100 with the captions A, empty and B become 200, 0 and 100, so the row's
            // total does not change.
            wide->SetCellWide(quint16(wide->CellWide() + cells[j]->CellDesignNeeded()->CellWide()));
            cells[j]->SetCellType(TQReportCellType::rpct_Null);
            cells[j]->CellDesignNeeded()->SetCellWide(0);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Building the grid

std::unique_ptr<TQClass_QReport> TQClass_ReportLabor::CreateQReportFromData(
    TQClass_QuarvoObject* AObject, TQClass_Table* ATable, quint8 ADefaultTranslation, const QString& AUnitSystem,
    TQClass_ReportCols* ACols, bool RemoveDuplicateLines, bool RemoveEmptyMeasurementLines, bool RemoveEmptyLines,
    int EmptyCheckCol, const TQClass_MeasurementDescription* AProject, bool RemoveLinesDistinct) {
    if (!ATable || !ACols || ACols->ColumnCount() == 0) return nullptr;
    TBuild build;
    build.Object = AObject;
    build.Table = ATable;
    build.Structure = ATable->TableStructure();
    build.Cols = ACols;
    build.DefaultTranslation = ADefaultTranslation;
    build.UnitSystem = AUnitSystem;
    build.RemoveEmptyMeasurementLines = RemoveEmptyMeasurementLines;
    // Has to be read before AddLaborParams, as the appended fields raise the count. They go into
    // ATable's own structure and remain there after the return.
    build.LaborStart = build.Structure->GetFieldDefs()->Count();
    AddLaborParams(*build.Structure, true);
    // Needs LCValuesStartFld from the line above to place comparison values.
    PrepareLaborParameters(build.LaborStart, AProject);

    auto grid = CreateRuntime<TQClass_QReport>();
    // Grid columns match the report columns by number; the row methods rely on this.
    for (int c = 0; c < ACols->ColumnCount(); ++c) grid->Columns()->AddColumn();
    build.Grid = grid.get();
    const TQClass_ReportLaborLines& lines = *LaborLines();

    auto walkLines = [&] {
        // Starts the preset index again, since each group passes through the same lines.
        build.ParameterRow = -1;
        for (int i = 0; i < lines.Count(); ++i) {
            const TQClass_ReportLaborLine* line = lines.Line(i);
            if (!line) continue;
            switch (line->LineType()) {
            case TQReportLaborLine::rplb_MesParam: {
                AddParameterRow(build, line->LineParam()->GetDatType(), line->LineParam()->ParameterName(), 0);
                break;
            }
            case TQReportLaborLine::rplb_Text:
                AddTextRow(build, *line);
                break;
            case TQReportLaborLine::rplb_NewPage:
                AddNewPageRow(build, *line);
                break;
            case TQReportLaborLine::rplb_MesProg: {
                const TQClass_ReportLaborLineMesProg& program = *line->LineMesProg();
                TStringList names;
                // The same call as in PrepareLaborParameters, which makes names and presets run in
                // step.
                GetProgramFieldNames(program.DatType(), program.MesProgName(), names);
                const int significant = program.UseSignifikant() ? program.SignifikantAnzahl() : 0;
                for (int k = 0; k < names.Count(); ++k)
                    AddParameterRow(build, program.DatType(), program.DatType() + QLatin1Char(':') + names[k],
                                    significant);
                break;
            }
            case TQReportLaborLine::rplb_DynamicCaptions:
                AddCaptionRow(build, *line);
                break;
            }
        }
    };

    const int count = ATable->RecordCount();
    // Without records there is nothing to measure, so parameter, program and caption lines add no
    // rows.
    if (count == 0) {
        build.ParameterRow = -1;
        for (int i = 0; i < lines.Count(); ++i)
            if (const TQClass_ReportLaborLine* line = lines.Line(i)) {
                if (line->LineType() == TQReportLaborLine::rplb_Text)
                    AddTextRow(build, *line);
                else if (line->LineType() == TQReportLaborLine::rplb_NewPage)
                    AddNewPageRow(build, *line);
            }
    } else {
        if (QAction) {
            QAction->SetMax(count + 1);
            QAction->SetPosition(0);
        }
        // Five records with a group size of 2 give groups of 2, 2 and 1, because the last record
        // closes an incomplete group.
        const int groupSize = UseMultiAnalyses() ? int(MultiAnalysesCount()) : 1;
        for (int r = 0; r < count; ++r) {
            if (QAction) QAction->SetActionTxtInc(QString::number(r));
            // Cancelling drops a group still being collected; the rows built so far are tidied and
            // returned.
            if (ProgressCancelled) break;
            build.Group.push_back(ATable->GetRecord(r));
            if (int(build.Group.size()) < groupSize && r < count - 1) continue;
            walkLines();
            build.Group.clear();
        }
    }

    // Comes before the loop below, since removing parameter rows can leave a heading without any
    // row to introduce.
    grid->CheckRemoveLines(*ACols, RemoveDuplicateLines, RemoveEmptyLines, EmptyCheckCol, RemoveLinesDistinct);
    // removable text, page-break and caption rows stay only directly before a parameter row
    auto removable = [](const TQClass_QReportCell* ACell) {
        const auto flag = TQReportLaborCellFlag(ACell->LaborCellFlag);
        return flag == TQReportLaborCellFlag::qrcf_ReportLaborTextLineRemove ||
               flag == TQReportLaborCellFlag::qrcf_ReportLaborNewPageRemove ||
               flag == TQReportLaborCellFlag::qrcf_ReportLaborDynCaptionRemove;
    };
    // After a deletion the next line moves up to the same number, so row advances only when the
    // line stays.
    for (int row = 0; row < grid->LineCount();) {
        const TQClass_QReportCell* cell = grid->GetCell(0, row);
        const TQClass_QReportCell* next = grid->GetCell(0, row + 1);
        if (cell && removable(cell) &&
            (!next ||
             TQReportLaborCellFlag(next->LaborCellFlag) != TQReportLaborCellFlag::qrcf_ReportLaborParameterLine))
            grid->Columns()->DeleteLine(row);
        else
            ++row;
    }
    return grid;
}

// ---------------------------------------------------------------------------------------------------------------
// Several objects

void TQClass_ReportLabor::AppendToObjectData(const TQClass_Table& ATable, TQClass_QuarvoObject* AObject) {
    // The first table fixes the structure. A later one with another field count, name or type is
    // skipped without notice, because its values would land in the wrong fields; letter case in
    // names does not matter.
    const TQClass_FieldDefs& given = *ATable.TableStructure()->GetFieldDefs();
    if (!FObjectData) {
        FObjectData = CreateRoot<TQClass_Table>().release();
        FObjectData->AssignClass(&ATable);
        // Keeps the structure alone; the records follow below, where they get their tag.
        FObjectData->ClearRecords();
    } else {
        const TQClass_FieldDefs& own = *FObjectData->TableStructure()->GetFieldDefs();
        if (own.Count() != given.Count()) return;
        for (int i = 0; i < own.Count(); ++i)
            if (own.FieldDef(i)->Field_Name().compare(given.FieldDef(i)->Field_Name(), Qt::CaseInsensitive) != 0 ||
                own.FieldDef(i)->Field_Type() != given.FieldDef(i)->Field_Type())
                return;
    }
    // The tag is a plain pointer, so AObject must outlive the gathered records.
    for (int r = 0; r < ATable.RecordCount(); ++r) FObjectData->AddRecord(ATable.GetRecord(r))->QuarvoTag = AObject;
}

void TQClass_ReportLabor::DoneObjectData() {
    // Null after the release, so repeated calls do nothing and AppendToObjectData starts a new
    // table.
    delete FObjectData;
    FObjectData = nullptr;
}

} // namespace quarvo
