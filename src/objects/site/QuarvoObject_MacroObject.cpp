// The site object's answers to the macro parser: its tables, general data, texts, ids and design profiles.
#include "objects/site/TQClass_QuarvoObject.h"

#include "base/QuarvoLanguages.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

// Answers the macro parser by forwarding each question to the object's own table, general-data,
// translation and design-profile methods. Both translations use the global translation language
// and the current unit system. Translating record data also hands back a field type, and the
// design profile has its data sequences checked and loaded before its table is built.
TQClass_Table* TQClass_QuarvoObject::MacroFindTable(const QString& ADescriptor) const {
    return TABLES_FindTable(ADescriptor);
}

QString TQClass_QuarvoObject::MacroGeneralDataFieldContent(const QString& AFieldName) {
    return GENDATA_GetFieldContent(AFieldName);
}

QString TQClass_QuarvoObject::MacroTranslateGeneralData(const QString& AMacro) {
    return TRANSLATE_GeneralData(AMacro, GlobalTranslationLanguage, CurrentUnitSystem, {});
}

QString TQClass_QuarvoObject::MacroTranslateRecordData(const QString& AMacro, TQClass_Record* ARecord,
                                                       TQClass_TableStructure* AStructure,
                                                       TQuarvoFieldType& AFieldType) {
    // Starts at -1 so that a translation that sets no kind leaves AFieldType as the caller passed
    // it; a kind above quarft_Unknown leaves it alone too.
    int kind = -1;
    const QString text = TRANSLATE_RecordData(AMacro, GlobalTranslationLanguage, CurrentUnitSystem, ARecord,
                                              AStructure, nullptr, kind, QString(), {});
    // 2 a number, 3 a date, else the field type's own kind
    if (kind == 2)
        AFieldType = TQuarvoFieldType::quarft_Double;
    else if (kind == 3)
        AFieldType = TQuarvoFieldType::quarft_Date;
    else if (kind >= 0 && kind <= int(TQuarvoFieldType::quarft_Unknown))
        AFieldType = static_cast<TQuarvoFieldType>(kind);
    return text;
}

bool TQClass_QuarvoObject::MacroTableTypeLoaded(int ATableType) const {
    // The range check must come before the cast, because quint8 wraps: 256 would be looked up as
    // type 0.
    return ATableType >= 0 && ATableType <= 255 && LoadedTableTypes.Contains(quint8(ATableType));
}

TQClass_Table* TQClass_QuarvoObject::MacroPrepareDesignProfileTable(const QString& ADataSequence) {
    // The load comes first because the preparation below works on the data sequences. Without a
    // parent database it is skipped and the table is prepared from what the object holds.
    if (TQClass_Database* database = ParentDatabase())
        CreateRoot<TQClass_DBData_Object>()->OBJECT_CheckLoadDataSeqData(*database, *this);
    DATASEQ_PrepareDesignProfileTable(ADataSequence);
    return EditDesignProfileTable();
}

QString TQClass_QuarvoObject::MacroConfigParam(const QString& AName) const {
    const TQClass_Database* database = ParentDatabase();
    // Either missing database level gives an empty text, so the parser gets no error.
    return database && database->QDODatabase() ? database->QDODatabase()->ConfigParam(AName) : QString();
}

} // namespace quarvo
