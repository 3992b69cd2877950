// The macro parser on user formulas and rules, and the reader of the coordinate service's answer. The first byte
// chooses: 0 a numeric formula, 1 a text formula, 2 a rule (condition, a line break, message), 3 a formula over
// many records, anything else a service answer. The rest is the text. The parser's own answers (states, errors,
// empty values) are fine; a crash, a hang or an exception that is not the program's is a finding.
#include "FuzzInit.h"

#include "platform/Exceptions.h"
#include "queries/macros/TQClass_MacroParser.h"
#include "tables/TQClass_CalcFormulas.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"

#include <exception>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size == 0) return 0;
    const uint8_t mode = Data[0];
    const QString text = QString::fromUtf8(fuzz::Bytes(Data + 1, Size - 1));
    if (mode > 3) {
        double x = 0, y = 0;
        ReadCoordinateServiceAnswer(text, x, y);
        return 0;
    }
    if (!QuarvoSystemStructures) CreateSystemStructures();
    auto table = TQClass_Table::CreateFromSystemStructure(QStringLiteral("SNDDATA"));
    for (const char* depth : {"1.5", "-0.5", ""}) {
        TQClass_Record* record = table->TableData()->AppendRecord();
        record->SetValue(QStringLiteral("DEPTH"), QLatin1String(depth));
        record->SetValue(QStringLiteral("SNDVALUE"), QStringLiteral("3"));
    }
    TQClass_Record* record = table->GetRecord(0);
    auto parser = CreateRoot<TQClass_MacroParser>();
    try {
        if (mode == 2) {
            auto rules = CreateRoot<TQClass_Plausibilities>();
            auto* rule = rules->AddClassToCollection<TQClass_Plausibility>();
            const int split = int(text.indexOf(QLatin1Char('\n')));
            rule->SetName(QStringLiteral("Rule [DEPTH]"));
            rule->SetFormula(split < 0 ? text : text.left(split));
            rule->SetMessageMacro(split < 0 ? QString() : text.mid(split + 1));
            rule->SetPlausiEnabled(true);
            parser->InitializePlausibilities(rules.get(), {TPlausiType::pt_Error});
            parser->CalculateRecordPlausibilities(record, {});
        } else if (mode == 3) {
            parser->InitializeRecordFormula(text, table->TableStructure()->GetFieldDefs(),
                                            {TFormulaCalculationOption::trecfcopt_EmptyValuesToZero});
            bool ok = false;
            for (int i = 0; i < table->RecordCount(); ++i) parser->CalculateRecordFormula(*table->GetRecord(i), ok);
        } else {
            auto formulas = CreateRoot<TQClass_CalcFormulas>();
            auto* formula = formulas->AddClassToCollection<TQClass_CalcFormula>();
            formula->SetDestination(QStringLiteral("SNDVALUE"));
            formula->SetFormula(text);
            formula->SetProvideText(mode == 1);
            formula->SetActive(true);
            formula->SetOverwrite(true);
            parser->CalculateRecordFormulas(formulas.get(), record, -1);
        }
    } catch (const Exception&) {
    }
    return 0;
}
