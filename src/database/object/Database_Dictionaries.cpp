// The dictionaries of a project database: files of the system library and tables of the database, loaded into the
// program's dictionary registration.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_QQWhere.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_TableDictionaries.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoQueryTexts.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/QuarvoRecordConditions.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

// Source types of DetectDictionaries.
constexpr int DictionarySourceDatabase = 2;

// The table types named by the lines of the list (numbers 0 to 255; other lines name none).
TLTO_TabSet TableTypeSet(const TStringList* ATableTypes) {
    TLTO_TabSet set;
    for (int i = 0; ATableTypes && i < ATableTypes->Count(); ++i) {
        bool ok = false;
        const int type = Trim((*ATableTypes)[i]).toInt(&ok);
        if (ok && type >= 0 && type <= 255) set.Include(quint8(type));
    }
    return set;
}

QString MessageOf(const std::exception& E) {
    if (const auto* error = dynamic_cast<const Exception*>(&E)) return error->Message;
    return QString::fromUtf8(E.what());
}

// The condition tree of the item's database option; none without one.
TQClass_QQWhere* QueryConditions(const TQClass_DictionaryRegistrationItem& AItem) {
    const TQClass_DRI_DBOption* option = AItem.DRI_DBOption();
    return option ? option->GetObjectAs<TQClass_QQWhere>(1) : nullptr;
}

} // namespace

void TQClass_Database::DICTIONARY_FillFromDatabaseTable(TQClass_DictionaryRegistrationItem& AItem,
                                                        TQClass_Dictionary& ADictionary, bool APrepareCodes) {
    AItem.Dic_DatabaseName = DatabaseName();
    AItem.Dic_DatabaseSuccLoad = false;
    AItem.Dic_DatabaseLoadError.clear();
    try {
        // The names come with installed packages and go into the statement as they stand: plain names only.
        CheckPlainSQLName(AItem.DatabaseSource());
        CheckPlainSQLName(AItem.DatabaseFieldCode());
        CheckPlainSQLName(AItem.DatabaseFieldLong());
        QString fields = AItem.DatabaseFieldCode() + QLatin1Char(',') + AItem.DatabaseFieldLong();
        const bool readNorm = !AItem.DatabaseFieldNorm().isEmpty();
        if (readNorm) {
            CheckPlainSQLName(AItem.DatabaseFieldNorm());
            fields += QLatin1Char(',') + AItem.DatabaseFieldNorm();
        }
        // The item's conditions restrict the rows: the database evaluates them with their values bound, and the
        // conditions it cannot evaluate (extended syntax) are tested on the rows read, which then hold their fields
        // as well.
        TQClass_QQWhere* where = QueryConditions(AItem);
        TQDO_SQLClause condition;
        QString inMemory;
        if (where) {
            where->CheckFinalConditions();
            condition = where->GetWhereClauselBound({TQQ_QueryBuildSQLOption::qbusqlo_Execute});
            if (where->UseExtendedSyntax()) {
                inMemory = where->GetWhereClausel({TQQ_QueryBuildSQLOption::qbusqlo_Preview}, true);
                TStringList conditionFields;
                where->AddToSelectList(conditionFields);
                for (int i = 0; i < conditionFields.Count(); ++i) {
                    CheckPlainSQLName(conditionFields[i]);
                    fields += QLatin1Char(',') + conditionFields[i];
                }
            }
        }
        auto table = CreateRoot<TQClass_Table>();
        Connection().ReadUnstructuredTableData(AItem.DatabaseSource(), fields, condition, QString(), false, *table, {});
        if (!inMemory.isEmpty()) {
            const TQClass_FieldDefs* tableFields = table->TableStructure()->GetFieldDefs();
            for (int row = table->RecordCount() - 1; row >= 0; --row)
                if (!RecordMatchesCondition(inMemory, table->GetRecord(row), tableFields)) table->DeleteRecord(row);
        }
        DICTIONARY_FillFromTable(*table, ADictionary, readNorm);
        AItem.Dic_DatabaseSuccLoad = true;
        if (APrepareCodes) {
            ADictionary.Codes()->PrepareLongReferences();
            ADictionary.Codes()->PrepareLanguageList();
        }
    } catch (const std::exception& E) {
        AItem.Dic_DatabaseLoadError =
            Format(GetText(1745), {QLatin1Char('"') + ADictionary.Description()->DisplayName() + QLatin1Char('"')}) +
            QStringLiteral("\r\n") + MessageOf(E);
    }
}

TQClass_Dictionary* TQClass_Database::DICTIONARY_LoadDatabaseDictionary(const QString& ADescriptor) {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return nullptr;
    if (TQClass_Dictionary* loaded = registration->GetDictionaryByDescriptor(ADescriptor)) return loaded;
    TQClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(ADescriptor);
    if (!item || !item->IsDatabaseDictionary()) return nullptr;

    std::unique_ptr<TQClass_Dictionary> dictionary = item->CreateDictionaryOfItem();
    // sorted and prepared here, also after a failed read
    DICTIONARY_FillFromDatabaseTable(*item, *dictionary, false);
    dictionary->Codes()->PrepareRuntimes();
    return registration->AddLoadedDictionary(std::move(dictionary));
}

void TQClass_Database::DICTIONARY_LoadDictionaries(TStringList& AList, TDictionaryLoadOptions AOptions) {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return;
    TStringList databaseDictionaries;
    registration->DetectDictionaries(AList, DictionarySourceDatabase, &databaseDictionaries);
    const bool ignoreErrors = AOptions.Contains(TDictionaryLoadOption::dilopt_IgnoreException);
    const auto loadEach = [&](const TStringList& AList, const std::function<void(const QString&)>& ALoad) {
        for (int i = 0; i < AList.Count(); ++i) {
            try {
                ALoad(AList[i]);
            } catch (const std::exception&) {
                if (!ignoreErrors) throw;
            }
        }
    };
    loadEach(AList, [&](const QString& D) { registration->LoadStreamDictionary(D); });
    loadEach(databaseDictionaries, [&](const QString& D) { DICTIONARY_LoadDatabaseDictionary(D); });
}

TQClass_Dictionary* TQClass_Database::DICTIONARY_LoadDictionary(const QString& ADescriptor,
                                                                TDictionaryLoadOptions AOptions) {
    if (!QuarvoDictionaryRegistration) return nullptr;
    TStringList list;
    list.Add(ADescriptor);
    DICTIONARY_LoadDictionaries(list, AOptions);
    return QuarvoDictionaryRegistration->GetDictionaryByDescriptor(ADescriptor);
}

void TQClass_Database::DICTIONARY_LoadObjectTypeDictionaries(const QString& AObjectTypeDesc,
                                                             TDictionaryLoadOptions AOptions,
                                                             const TStringList* ALoadTables,
                                                             const TStringList* ASkipTables) {
    if (AOptions.Contains(TDictionaryLoadOption::dilopt_CheckObjectTypeInstalled))
        ObjectTypeDefinitions()->CheckInstallObjectType(AObjectTypeDesc);
    TStringList databaseDictionaries;
    ObjectTypeDefinitions()->LoadObjectTypeDictionaries(AObjectTypeDesc, AOptions, TableTypeSet(ALoadTables),
                                                        TableTypeSet(ASkipTables), databaseDictionaries);
    for (int i = 0; i < databaseDictionaries.Count(); ++i) DICTIONARY_LoadDatabaseDictionary(databaseDictionaries[i]);
}

void TQClass_Database::DICTIONARY_LoadDataTypesDictionaries() {
    if (!QuarvoDictionaryRegistration) return;
    try {
        TStringList failed;
        const TQClass_MeasurementDataTypes& dataTypes = *MeasurementDescription()->DataTypes();
        for (TQ_Object* object : dataTypes) {
            auto* dataType = dynamic_cast<TQClass_MeasurementDataType*>(object);
            if (!dataType || dataType->DicsLoaded) continue;
            // The object type of the data type's first investigation type is offered for installation once per
            // open database when the system library lacks it. Whether the user can be asked at all (a shown main
            // window, no automation) is the bridge's decision.
            const QString objectType = ObjectTypeDefinitions()->FindObjectTypeDescriptorForInvType(
                dataType->INFO_FindFirstInvTypeDescriptor());
            if (!objectType.isEmpty() && FDatDictObjectTypes->IndexOf(objectType) < 0) {
                FDatDictObjectTypes->Add(objectType);
                ObjectTypeDefinitions()->CheckInstallObjectType(objectType);
            }
            TStringList dictionaries;
            dataType->DICT_COMPLEX_GetList(dictionaries);
            for (int i = 0; i < dictionaries.Count(); ++i) {
                bool loaded = false;
                try {
                    loaded = DICTIONARY_LoadDictionary(dictionaries[i], {}) != nullptr;
                } catch (const std::exception&) {
                }
                if (!loaded && failed.IndexOf(dictionaries[i]) < 0) failed.Add(dictionaries[i]);
            }
            dataType->DicsLoaded = true;
        }
        if (failed.Count() > 0)
            throw EQuarvoError::CreateStr(Format(GetText(7527), {failed.ToQStringList().join(QLatin1Char(','))}) +
                                          QStringLiteral("\r\n You may need to reinstall the object type!"));
    } catch (const std::exception& E) {
        if (!QuarvoUIBridge().UIOnShowException) throw;
        QuarvoUIBridge().UIOnShowException(E);
    }
}

void TQClass_Database::DICTIONARY_CheckLoadFDBBDictionaries() {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return;
    for (const char* descriptor : {"KXBBDICL", "KXBBDICO", "KXBBLTP"}) {
        const TQClass_DictionaryRegistrationItem* item =
            registration->GetRegistrationItemByDescriptor(QLatin1String(descriptor));
        if (item && !SameText(item->Dic_DatabaseName, DatabaseName()))
            DICTIONARY_LoadDictionary(QLatin1String(descriptor), {TDictionaryLoadOption::dilopt_IgnoreException});
    }
}

void TQClass_Database::DICTIONARY_RefreshDBDictionaries(const TStringList& AList) {
    if (!QuarvoDictionaryRegistration) return;
    for (int i = 0; i < AList.Count(); ++i) {
        QuarvoDictionaryRegistration->UnLoadDictionary(AList[i]);
        DICTIONARY_LoadDatabaseDictionary(AList[i]);
    }
}

void TQClass_Database::DICTIONARY_CheckReLoadDBObjectTypeDictionaries(const QString& ADescriptor) {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return;
    const TQClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(ADescriptor);
    if (!item || !item->IsDatabaseDictionary()) return;
    registration->UnLoadDictionary(ADescriptor);
    DICTIONARY_LoadDatabaseDictionary(ADescriptor);
}

void TQClass_Database::DICTIONARY_RefreshExternalDBDictionaries() {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return;
    TStringList used;
    for (TQ_Object* object : *ObjectTypeDefinitions()->ObjectTypes())
        if (const auto* objectType = dynamic_cast<const TQClass_ObjectType*>(object))
            ObjectTypeDefinitions()->BuildDictionaryList(objectType->Descriptor(), used);
    for (TQ_Object* object : *MeasurementDescription()->DataTypes())
        if (auto* dataType = dynamic_cast<TQClass_MeasurementDataType*>(object)) dataType->DICT_COMPLEX_GetList(used);
    TStringList databaseDictionaries;
    registration->DetectDictionaries(used, DictionarySourceDatabase, &databaseDictionaries);
    TStringList done;
    for (int i = 0; i < databaseDictionaries.Count(); ++i) {
        const QString descriptor = databaseDictionaries[i];
        if (done.IndexOf(descriptor) >= 0) continue;
        done.Add(descriptor);
        const TQClass_DictionaryRegistrationItem* item = registration->GetRegistrationItemByDescriptor(descriptor);
        if (!item || SameText(item->Dic_DatabaseName, DatabaseName())) continue;
        registration->UnLoadDictionary(descriptor);
        DICTIONARY_LoadDatabaseDictionary(descriptor);
    }
}

TQClass_Dictionary* TQClass_Database::DICTIONARY_CreateInMemDatabaseDictionary(
    const QString& ADescriptor, const QString& AName, quint16 ADefaultStandard, const QString& ATable,
    const QString& ACodeField, const QString& ALongField, const QString& ANormField) {
    TQClass_DictionaryRegistration* registration = QuarvoDictionaryRegistration;
    if (!registration) return nullptr;
    registration->UnLoadDictionary(ADescriptor);
    auto dictionary = CreateRuntime<TQClass_Dictionary>();
    TQClass_DictionaryDescription& description = *dictionary->Description();
    description.SetDescriptor(ADescriptor);
    description.SetDisplayName(AName);
    description.SetDefaultStandard(ADefaultStandard);
    auto item = CreateRuntime<TQClass_DictionaryRegistrationItem>();
    item->SetDatabaseSource(ATable);
    item->SetDatabaseFieldCode(ACodeField);
    item->SetDatabaseFieldLong(ALongField);
    item->SetDatabaseFieldNorm(ANormField);
    DICTIONARY_FillFromDatabaseTable(*item, *dictionary);
    return registration->AddLoadedDictionary(std::move(dictionary));
}

} // namespace quarvo
