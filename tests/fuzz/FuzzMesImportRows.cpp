// The rows of a measurement import as the reader gives them, without a database: each line of the input is a row
// of five columns (WELL, DATE, TIME, NAME, ID, split at ";"). For each of the three searches the job builds the
// search key of every row, the sorted index of those keys finds every key again at a row of the same key, and the
// object-type link preview and the duplicate check run over the rows as link values and object names. Nothing may
// raise.
#include "FuzzInit.h"

#include "definitions/TQClass_MeasurementDataType.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "exchange/import/TQClass_StringSearchIDs.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(Data), qsizetype(Size));
    auto Import = CreateRoot<TQClass_Table>();
    for (const char* Name : {"WELL", "DATE", "TIME", "NAME", "ID"})
        Import->TableStructure()->GetFieldDefs()->AddField(QLatin1String(Name), QStringLiteral("C"), 250, 0);
    for (const QString& Line : Text.split(QLatin1Char('\n'))) {
        TQClass_Record& Row = *Import->AppendRecord();
        const QStringList Values = Line.split(QLatin1Char(';'));
        for (int i = 0; i < 5 && i < Values.size(); ++i) Row.SetValue(i, Values[i]);
    }
    auto Job = CreateRoot<TQClass_QMesImport>();
    auto Type = CreateRoot<TQClass_MeasurementDataType>();
    Type->SetDescriptor(QStringLiteral("FUZ"));
    for (const auto& [Field, Column] : {std::pair{"SMPDATE", "DATE"}, {"SMPTIME", "TIME"}, {"SMPNAME", "NAME"}, {"SMPID", "ID"}})
        Job->ParameterLink()->AddLink(QLatin1String(Field), QLatin1String(Column), QString());
    TQClass_QMesImportOptionsRecords& Records = *Job->Options()->Records();
    Records.SetUpdateRecords(true);
    for (const auto SearchBy : {TQMesImportRecordSearchBy::qmirsb_SmpDate, TQMesImportRecordSearchBy::qmirsb_SmpName,
                                TQMesImportRecordSearchBy::qmirsb_SmpID}) {
        Records.SetSearchBy(SearchBy);
        if (!Job->PrepareSearchFields(*Type, *Import)) std::abort();
        TQClass_StringSearchIDs Index;
        QStringList Keys;
        for (int i = 0; i < Import->RecordCount(); ++i) {
            const TQClass_Record& Row = *Import->GetRecord(i);
            Job->BuildSearchKey(*Type, Row.GetValue(0), Row, false, true);
            Keys << Job->BuildSearchKey(*Type, Row.GetValue(0), Row, true, false);
            Index.AddStringID(Keys.last(), i);
        }
        Index.SortUp();
        for (const QString& Key : Keys) {
            const int Found = Index.FindStringID(Key);
            if (Found < 0 || Keys[Found] != Key) std::abort();
            Index.FindPrevID(Key);
            Index.FindNextID(Key);
        }
    }
    // the rows' names as the objects to update, their wells as the link values
    auto Objects = CreateRoot<TQClass_Table>();
    Objects->TableStructure()->GetFieldDefs()->AddField(QStringLiteral("LONGNAME"), QStringLiteral("C"), 250, 0);
    for (int i = 0; i < Import->RecordCount(); ++i) Objects->AppendRecord()->SetValue(0, Import->GetRecord(i)->GetValue(3));
    Job->SetQueryContent(std::move(Objects));
    Job->MesPointLink()->SetLinkField(QStringLiteral("WELL"));
    Job->BuildObjectTypeLinkPreview(Import.get());
    if (Job->MesPointLink()->LinkItems()->RecordCount() > 20) std::abort();
    Job->HasDuplicateObjectTypeLinkItems(Import.get());
    return 0;
}
