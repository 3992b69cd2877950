// The measurement programs of a data type, the plain-text files in which programs and comparison lists are
// exchanged, and the data type's parameter tree.
#include "definitions/TQClass_MeasurementDataType.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_QuarvoTree.h"
#include "core/TQClass_StringList.h"
#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "tables/TQClass_CompLists.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"

#include <algorithm>

namespace quarvo {

namespace {

const QString ProgramFileHeader = QStringLiteral("[FIELDLISTS]");
const QString CompListFileHeader = QStringLiteral("[COMPLIST]");

// Writes the lines in the system's ANSI code page, each ended by CR LF, replacing the file only when complete.
void SaveAnsiLines(const QString& AFileName, const TStringList& ALines) {
    const QByteArray bytes = EncodeAnsi(ALines.Text(), SystemAnsiCodePage());
    SaveFileReplacing(AFileName, [&](QIODevice& File) {
        if (File.write(bytes) != bytes.size()) throw EWriteError();
    });
}

// The lines of a text file: a byte-order mark decides the encoding, else the system's ANSI code page.
void LoadLines(const QString& AFileName, TStringList& ALines) {
    ALines.SetText(LoadTextFile(ResolveFileCase(AFileName)));
}

} // namespace

TQClass_MesProgram* TQClass_MeasurementDataType::MESPROGRAM_Get(const QString& AName) const {
    const TQClass_MesPrograms& programs = *MesPrograms();
    for (int i = 0; i < programs.Count(); ++i)
        if (programs.Program(i)->Name() == AName) return programs.Program(i);
    return nullptr;
}

TQClass_MesProgram* TQClass_MeasurementDataType::MESPROGRAM_GetStandard() const {
    const TQClass_MesPrograms& programs = *MesPrograms();
    for (int i = 0; i < programs.Count(); ++i)
        if (programs.Program(i)->Standard()) return programs.Program(i);
    return nullptr;
}

void TQClass_MeasurementDataType::MESPROGRAMS_GetList(TStringList& AList) const {
    const TQClass_MesPrograms& programs = *MesPrograms();
    for (int i = 0; i < programs.Count(); ++i) AList.Add(programs.Program(i)->Name());
}

void TQClass_MeasurementDataType::MESPROGRAMS_GetFieldDefs(const QString& AProgramName,
                                                           TQClass_FieldDefs& AFieldDefs) const {
    const TQClass_MesProgram* program = MESPROGRAM_Get(AProgramName);
    if (!program) return;
    const TQClass_StringList& names = *program->FieldList();
    for (int i = 0; i < names.Count(); ++i)
        if (const TQClass_FieldDef* def = FIELDDEFS_DATTYPE_FindFieldDef(names.GetString(i)))
            AFieldDefs.AddClassCopyToCollection(def);
}

void TQClass_MeasurementDataType::MESPROGRAMS_Import(const QString& AFileName) {
    try {
        TStringList lines;
        LoadLines(AFileName, lines);
        // An empty file has no first line: the list's index error ends the import like any other failure.
        if (lines.Strings(0) != ProgramFileHeader) return;
        TQClass_MesProgram* current = nullptr;
        for (int i = 1; i < lines.Count(); ++i) {
            const QString& line = lines.Strings(i);
            if (line.startsWith(QLatin1Char('['))) {
                const int close = line.lastIndexOf(QLatin1Char(']'));
                QString name = close < 0 ? line.mid(1) : line.mid(1, close - 1);
                if (const int n = MesPrograms()->CountMesProgram(name); n > 0) name += QStringLiteral(" (%1)").arg(n + 1);
                current = MesPrograms()->AddClassToCollection<TQClass_MesProgram>();
                current->SetName(name);
            } else {
                if (!current) throw EQuarvoError::CreateRes(7255);
                current->FieldList()->AddString(line);
            }
        }
    } catch (const std::exception& E) {
        ReRaiseWithMessageRes(E, 2, 1044, {AFileName}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

void TQClass_MeasurementDataType::MESPROGRAMS_Export(const QString& AFileName) const {
    TStringList lines;
    lines.Add(ProgramFileHeader);
    const TQClass_MesPrograms& programs = *MesPrograms();
    for (int i = 0; i < programs.Count(); ++i) {
        const TQClass_MesProgram& program = *programs.Program(i);
        lines.Add(QLatin1Char('[') + program.Name() + QLatin1Char(']'));
        const TQClass_StringList& fields = *program.FieldList();
        for (int f = 0; f < fields.Count(); ++f) lines.Add(fields.GetString(f));
    }
    SaveAnsiLines(AFileName, lines);
}

void TQClass_MeasurementDataType::MESPROGRAMS_ClearEmptyPrograms() {
    TQClass_MeasurementParameterGroups& groups = *MeasurementParameterGroups();
    for (int i = groups.Count() - 2; i >= 0; --i)
        if (groups.Group(i)->ParamDefs()->Count() == 0) groups.AtFree(i);
}

void TQClass_MeasurementDataType::COMPLIST_ExportToFile(const QString& AFileName, const TQClass_CompList& AList) const {
    const auto* group = AList.GetParentClass<TQClass_CompListGroup>();
    if (!group) return;
    TStringList lines;
    lines.Add(CompListFileHeader);
    lines.Add(group->GroupName());
    lines.Add(AList.ListName());
    lines.Add(AList.Stand());
    lines.Add(AList.Short());
    TFormatSettings dot = InvariantFormatSettings();
    dot.DecimalSeparator = QLatin1Char('.');
    const TQClass_CompListFields& fields = *AList.CompListFields();
    for (int i = 0; i < fields.Count(); ++i) {
        const TQClass_CompListField* field = fields.Field(i);
        const QString value =
            FloatToStrF(field->Value(), TFloatFormat::ffFixed, 18, std::clamp(field->Decimals(), 0, 18), dot);
        lines.Add(field->FieldName() + QLatin1Char('=') + value + QLatin1Char('[') + field->FieldUnitSymbol() +
                  QLatin1Char(']'));
    }
    SaveAnsiLines(AFileName, lines);
}

void TQClass_MeasurementDataType::COMPLIST_ImportFromFile(const QString& AFileName, TQClass_CompList& AList) const {
    TStringList lines;
    LoadLines(AFileName, lines);
    if (lines.Count() == 0 || lines.Strings(0) != CompListFileHeader) {
        MsgDlgRes(7380, 6037, TMsgDlgType::mtError);
        return;
    }
    auto line = [&](int AIndex) { return AIndex < lines.Count() ? lines.Strings(AIndex) : QString(); };
    auto collected = CreateRoot<TQClass_CompListFields>();
    TFormatSettings dot = InvariantFormatSettings();
    dot.DecimalSeparator = QLatin1Char('.');
    for (int i = 5; i < lines.Count(); ++i) {
        const QString& text = lines.Strings(i);
        const int equals = text.indexOf(QLatin1Char('='));
        if (equals < 0) continue;
        const QString name = text.left(equals);
        QString rest = text.mid(equals + 1);
        if (const int next = rest.indexOf(QLatin1Char('=')); next >= 0) rest.truncate(next);
        QString unit;
        if (const int open = rest.indexOf(QLatin1Char('[')); open >= 0) {
            const int close = rest.indexOf(QLatin1Char(']'), open + 1);
            unit = close < 0 ? rest.mid(open + 1) : rest.mid(open + 1, close - open - 1);
            rest.truncate(open);
        }
        double value = 0;
        if (!TryStrToFloat(Trim(rest.replace(QLatin1Char(','), QLatin1Char('.'))), value, dot)) continue;
        const TQClass_FieldDef* param = MESPARAM_DATTYPE_FindFieldDef(name);
        if (!param) continue;
        auto* field = collected->AddClassToCollection<TQClass_CompListField>();
        field->SetValue(value);
        field->SetFieldName(name);
        field->SetFieldUnitSymbol(unit.isEmpty() ? param->Field_Unit() : unit);
        field->SetDecimals(param->GetDatabaseUnitDisplayDecimals());
    }
    AList.SetListName(line(2));
    AList.SetStand(line(3));
    AList.SetShort(line(4));
    AList.CompListFields()->MoveCollectionItems(collected.get());
}

// ---------------------------------------------------------------------------------------------------------------
// Parameter tree

void TQClass_MeasurementDataType::BuildParameters(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode,
                                                  const QString& APrefix,
                                                  TLTO_BuildFieldListOptions ABuildFieldListOptions) const {
    if (!ATree) return;
    auto* self = const_cast<TQClass_MeasurementDataType*>(this);
    TQClass_QuarvoTreeNode* node =
        ATree->AddNameDescriptorNode(AParentNode, DisplayNameCLDefault(), Descriptor(), GetImageIndex(), self);
    TStringList groups;
    PARAMS_GetNames(groups);
    groups.Sort();
    for (int i = 0; i < groups.Count(); ++i)
        static_cast<const TQClass_MeasurementParameterGroup*>(groups.Objects(i))
            ->BuildParameters(ATree, node, Descriptor(), APrefix, ABuildFieldListOptions);
    const TQClass_MeasurementDataTypeGroups* subGroups = MeasurementDataTypeGroups();
    for (int g = 0; subGroups && g < subGroups->Count(); ++g)
        if (const TQClass_MeasurementDataTypes* subs = subGroups->Group(g)->MeasurementDataTypes())
            for (int i = 0; i < subs->Count(); ++i)
                subs->DataType(i)->BuildParameters(ATree, node, APrefix, ABuildFieldListOptions);
}

bool TQClass_MeasurementDataType::BuildParameterTree(TQ_Quarvo* PropQuarvo, int PropID, TQClass_QuarvoTree* Tree,
                                                     QString& InfoHint) {
    (void)PropQuarvo;
    (void)PropID;
    InfoHint.clear();
    TLTO_BuildFieldListOptions options;
    if (ParameterTreeWithCAS()) options.Include(TLTO_BuildFieldListOption::lbtvo_AddCASNumber);
    BuildParameters(Tree, nullptr, QString(), options);
    return true;
}

} // namespace quarvo
