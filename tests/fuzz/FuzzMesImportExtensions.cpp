// The further columns of a long-data-model source as the import reads them into the extensions of the values: each
// line of the input is a row of WELL;DATE;PARAM;VALUE;LAB;CONF;LABDATE;FLAG;STAMP. The rows are folded into one
// row per sample, the further columns travel as the lines of each value's comment, and the four columns linked to
// facts (a text, a number, a date and a whole number, and a date-time) are read from them. Nothing may raise, and a
// fact is only set from what it can hold.
#include "FuzzInit.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoNumberTexts.h"
#include "core/TQClass_StringList.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_QMesImportRecordInfo.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    const char* Columns[] = {"WELL", "DATE", "PARAM", "VALUE", "LAB", "CONF", "LABDATE", "FLAG", "STAMP"};
    auto Source = CreateRoot<TQClass_Table>();
    for (const char* Name : Columns) Source->TableStructure()->GetFieldDefs()->AddField(QLatin1String(Name), QStringLiteral("C"), 250, 0);
    for (const QString& Line : Text.split(QLatin1Char('\n'))) {
        TQClass_Record& Row = *Source->AppendRecord();
        const QStringList Values = Line.split(QLatin1Char(';'));
        for (int i = 0; i < 9 && i < Values.size(); ++i) Row.SetValue(i, Values[i]);
    }
    auto Options = CreateRuntime<TQClass_QMesImportDataSourceLDM>();
    Options->GroupFields()->AddString(QStringLiteral("WELL"));
    Options->GroupFields()->AddString(QStringLiteral("DATE"));
    Options->SetParameterField(QStringLiteral("PARAM"));
    Options->SetValueField(QStringLiteral("VALUE"));
    auto Import = CreateRoot<TQClass_Table>();
    if (!Import->TransformLDMTable(Source.get(), Options.get())) return 0;

    auto Job = CreateRoot<TQClass_QMesImport>();
    TQClass_QMesImportParameterLink* Links = Job->ParameterLink();
    for (const auto& [Field, Column] : {std::pair{"MESLABORAT", "LAB"}, {"mesconfide", "CONF"}, {"MESLABDATE", "LABDATE"},
                                        {"QUALI_FLAG", "FLAG"}, {"QUALI_DATE", "STAMP"}})
        Links->AddLink(QLatin1String(Field), QLatin1String(Column), QString());
    const std::vector<TQMesImportExtensionItem> Items = MesImportExtensionItems(*Links, *Import);
    if (Items.size() != 5) std::abort();
    for (int r = 0; r < Import->RecordCount(); ++r) {
        const TQClass_Record& Row = *Import->GetRecord(r);
        for (int f = 0; f < Import->TableStructure()->GetFieldDefs()->Count(); ++f) {
            const TMEMClass_MesValueExtension* Extension = Row.GetValueExtRead(f);
            if (!Extension) continue;
            for (const bool Keep : {false, true}) {
                TMEMClass_MesValueExtension Facts;
                if (Keep) Facts.SetExtensionValue(8, QStringLiteral("stored"));
                ReadMesImportExtensionItems(Extension->GetMesComment(), Items, QStringLiteral("DD.MM.YYYY"), Keep, Facts);
                double Number = 0;
                int Whole = 0;
                if (const QString V = Facts.GetExtensionValue(11); !V.isEmpty() && !TryTextToFloatValue(V, Number)) std::abort();
                if (const QString V = Facts.GetExtensionValue(27); !V.isEmpty() && !TryStrToInt(V, Whole)) std::abort();
                for (const int Date : {14, 29})
                    if (const QString V = Facts.GetExtensionValue(Date); !V.isEmpty() && !IsValidDateText(V.left(10))) std::abort();
                if (Keep && Facts.GetExtensionValue(8) != QLatin1String("stored")) std::abort();
            }
        }
    }
    return 0;
}
