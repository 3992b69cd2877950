// The rows of a dictionary master as the dictionary comparisons take them: the input after its first byte is UTF-8
// text, one record a line, fields separated by tabs. An even first byte makes a SEP3 comparison (lines beginning with
// "T\t" are records of the types view, the others records of the dictionary view: Dictionary, ZS, Kuerzel, Klartext,
// Typen, Attribute, Uebergang, further types, Normtext, Bundesland); an odd one an agency comparison (BID, KURZ, LANG,
// VATER, FOLGE). The steps run on a new SEP3 dictionary with external and internal codes. The program's own errors
// are the answer to bad rows; anything else is a finding. A dictionary that comes through must store and read back.
#include "FuzzInit.h"

#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_TableDictionaries.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "plugins/customer/DictionaryComparison.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QStringList>

using namespace quarvo;

namespace {

std::unique_ptr<TQClass_Table> TextTable(int AFields) {
    auto Table = CreateRoot<TQClass_Table>();
    TQClass_FieldDefs* Defs = Table->TableStructure()->GetFieldDefs();
    for (int i = 0; i < AFields; ++i) Defs->AddField(QStringLiteral("F%1").arg(i), QStringLiteral("C"), 254, 0);
    return Table;
}

void AddRecord(TQClass_Table& ATable, const QStringList& AFields, int AFrom) {
    TQClass_Record* Record = ATable.AppendRecord();
    const int Count = ATable.GetFieldDefsCount_Intf();
    for (int i = 0; i < Count && AFrom + i < AFields.size(); ++i) Record->SetValue(i, AFields.at(AFrom + i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 1) return 0;
    const bool SEP3 = Data[0] % 2 == 0;
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data + 1), qsizetype(Size - 1));
    auto Types = TextTable(2);
    auto View = TextTable(SEP3 ? 10 : 5);
    for (const QString& Line : Text.split(QLatin1Char('\n'))) {
        const QStringList Fields = Line.split(QLatin1Char('\t'));
        if (SEP3 && Fields.first() == QLatin1String("T"))
            AddRecord(*Types, Fields, 1);
        else
            AddRecord(*View, Fields, 0);
    }
    auto Dictionary = CreateRoot<TQClass_Dictionary>();
    Dictionary->PrepareEmptyDictionary(QStringLiteral("FUZZDIC"), QStringLiteral("Fuzz"), QStringLiteral(","),
                                       (1u << 4) | (1u << 5), 5);
    try {
        if (SEP3) {
            TStringList Errors;
            SEP3_BuildTypeParams(*Types, *Dictionary);
            Dictionary->Codes()->RemoveCodeCategories();
            Dictionary_RefreshCodes(*View, *Dictionary, SEP3ColCode, SEP3ColLongText, 8, 9, 0, QStringLiteral("BY"),
                                    true, &Errors);
            SEP3_AddNumberWordParams(*Dictionary);
            SEP3_ApplyCodeTypes(*View, *Dictionary);
            SEP3_BuildDictionaryTree(*View, *Dictionary);
        } else {
            Dictionary_RefreshCodes(*View, *Dictionary, AgencyColBID, AgencyColLANG, AgencyColKURZ, -1, 0, QString(),
                                    false, nullptr);
            AGENCY_BuildDictionaryTree(*View, *Dictionary);
        }
    } catch (const Exception&) {
        return 0;
    }
    const QString File = fuzz::WriteInputFile(QStringLiteral("FUZZDIC.QSD"), QByteArray());
    Dictionary->SaveQuarvoClassToFile(File);
    auto Back = CreateRoot<TQClass_Dictionary>();
    try {
        Back->LoadQuarvoClassFromFile(File, true);
    } catch (const Exception&) {
        // a text that class XML cannot carry is refused by the load (1631)
    }
    return 0;
}
