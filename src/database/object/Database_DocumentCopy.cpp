// Copying documents into another database, or into another project of the same database: the rows, contents,
// description rows, folder trees and aliases of a selection go over under new ids, and the references inside
// copied graphics, maps and folder trees are rewritten through the map of old to new ids. Everything runs in the
// caller's transaction.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TADCAliasNames.h"
#include "core/TQClass_StringList.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/DocumentProgress.h"
#include "database/object/TQClass_DocumentLink.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoZip.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>

#include <vector>

namespace quarvo {

namespace {

const QString DataDescriptor = QStringLiteral("ADCDATA");
const QString AliasDescriptor = QStringLiteral("ADCALIAS");
const QString AliasTable = QStringLiteral("ADC_ADCALIAS");
const QString DatabaseRootAlias = QStringLiteral("$%DBROOT$");

// Class numbers of stored graphic documents and maps.
constexpr quint16 GraphicClassNumber = 135;
constexpr quint16 MapClassNumber = 684;

// The level of a document set from its keys.
TADC_TreeEntryType LevelOf(const QString& AINVID) {
    if (AINVID == QStringLiteral("DATABASE")) return TADC_TreeEntryType::AdcTet_Database;
    if (AINVID == QStringLiteral("PROJECT")) return TADC_TreeEntryType::AdcTet_Project;
    if (AINVID.size() >= 16 && AINVID.endsWith(QStringLiteral("000"))) return TADC_TreeEntryType::AdcTet_Location;
    return TADC_TreeEntryType::AdcTet_InvId;
}

// The stored document of that class number loaded from the content, its references rewritten, and saved back
// into the content.
void RewriteStoredClass(quint16 AClassNumber, TQuarvoStream& AContent, TQClass_DocumentLinksChangeInfo& AInfo) {
    std::unique_ptr<TQ_Quarvo> document = CreateQuarvoClassByGUID(AClassNumber);
    AContent.seek(0);
    document->LoadQuarvoClassFromStream(AContent);
    document->ChangeInternalDocumentLinks(&AInfo);
    TQuarvoStream rewritten;
    rewritten.open(QIODevice::ReadWrite);
    document->SaveQuarvoClassToStream(rewritten);
    AContent.Clear();
    AContent.write(rewritten.Bytes());
    AContent.seek(0);
}

} // namespace

void TQClass_Database::DOCUMENTS_ReadDocumentSets(const QString& AProjectID, int AObjectID,
                                                  TQClass_DocumentLinks& ALinks, TQClass_Table& ATable,
                                                  TQClass_DocumentsOfObjects& ASets, bool AWithItems) {
    DOCUMENTS_ReadDocumentLinks(AProjectID, AObjectID, ALinks);
    DOCUMENTS_ReadLinkedDocumentRows(ATable, ALinks);
    for (int i = 0; i < ALinks.Count(); ++i) {
        const TQClass_DocumentLink& link = *ALinks.Link(i);
        TQClass_DocumentsOfObject* set = ASets.AddDistinctADCObjects(link.ADC_PRJID(), link.ADC_INVID());
        if (!set) continue;
        set->LinkType = LevelOf(set->INVID);
        DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, *set);
        if (AWithItems) DOCUMENTS_ReadItemsOfObject(*set);
    }
}

std::unique_ptr<TQClass_DocumentLinksChangeInfo>
TQClass_Database::DOCUMENTS_CopyADCs(TQClass_Database& ADestination, const QString& ASrcProjectID,
                                     const QString& ADstProjectID, int ASrcObjectID, int ADstObjectID, int AOptions) {
    const TDocumentProgress progress(2968, 100);
    auto info = CreateRoot<TQClass_DocumentLinksChangeInfo>();
    if (!FDatabaseStructures->HasTable(DataDescriptor)) return info;
    const bool sameDatabase = &ADestination == this;
    const bool merge = (AOptions & DocumentCopy_Merge) != 0;
    const bool replaceOlder = merge && (AOptions & DocumentCopy_ReplaceOlder) != 0;
    const bool addMissing = merge && (AOptions & DocumentCopy_AddMissing) != 0;

    info->SetDstDatabasename(ADestination.DatabaseName());
    info->SetSrcProjectID(ASrcProjectID);
    info->SetDstProjectID(ADstProjectID);
    info->SetSrcObjectID(ASrcObjectID);
    info->SetDstObjectID(ADstObjectID);
    auto links = CreateRoot<TQClass_DocumentLinks>();
    auto rows = CreateRoot<TQClass_Table>();
    auto sets = CreateRoot<TQClass_DocumentsOfObjects>();
    DOCUMENTS_ReadDocumentSets(ASrcProjectID, ASrcObjectID, *links, *rows, *sets, false);
    if (rows->RecordCount() == 0) return info;
    ADestination.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
    if (!ADestination.DatabaseStructures()->HasTable(DataDescriptor)) return info;

    auto destinationLinks = CreateRoot<TQClass_DocumentLinks>();
    auto destinationRows = CreateRoot<TQClass_Table>();
    auto destinationSets = CreateRoot<TQClass_DocumentsOfObjects>();
    if (merge)
        ADestination.DOCUMENTS_ReadDocumentSets(ADstProjectID, ADstObjectID, *destinationLinks, *destinationRows,
                                                *destinationSets, true);
    // The destination set of a source set: its keys moved to the destination project and object.
    const auto destinationSetOf = [&](const QString& APrjID, const QString& AINVID) {
        return ADstProjectID.isEmpty()
                   ? destinationSets->FindADCObjects(APrjID, AINVID)
                   : destinationSets->FindDestinationADCObjects(APrjID, AINVID, ADstProjectID, ADstObjectID);
    };

    // Step 6: the description row and the content as stored (a graphic with its references rewritten), the link
    // moved to the destination project and object.
    const auto prepare = [&](TQClass_DocumentItem& AItem) {
        DOCUMENTS_LoadDocumentDescription(AItem);
        if (AItem.StoredInDB()) {
            if (AItem.IsFileType(QStringLiteral("QGF"))) {
                DOCUMENTS_ReadDocumentData(AItem, true);
                RewriteStoredClass(GraphicClassNumber, *AItem.ADC_DATA, *info);
                if (AItem.DataCompressed()) ZipStreamInPlace(*AItem.ADC_DATA, AItem.GetZipName());
                AItem.SetADC_SIZE(int(AItem.ADC_DATA->Size()));
            } else {
                DOCUMENTS_ReadDocumentData(AItem, false);
            }
        }
        if (!ADstProjectID.isEmpty()) AItem.ChangeADCLink(ADstProjectID, ADstObjectID);
    };

    progress.SetMax(rows->RecordCount() + 1);
    QHash<int, const TQClass_DocumentLink*> linkOf;
    for (int i = 0; i < links->Count(); ++i) linkOf.insert(links->Link(i)->ADC_ID(), links->Link(i));
    // The GUID column follows the nine row columns when the table has one.
    const int guidIndex = rows->TableStructure()->GetFieldDefs()->Count() > 9 ? 9 : -1;
    std::vector<std::unique_ptr<TQClass_DocumentItem>> copied;
    int added = 0;
    int updated = 0;
    TQClass_ObjectTypeDefinitions& destinationTypes = *ADestination.ObjectTypeDefinitions();
    for (int r = 0; r < rows->RecordCount(); ++r) {
        const TQClass_Record& row = *rows->GetRecord(r);
        const TQClass_DocumentLink* link = linkOf.value(row.GetValueInt(0), nullptr);
        if (!link) continue;
        auto item = CreateRoot<TQClass_DocumentItem>();
        DOCUMENTS_DocumentItemFromRecord(*item, row, link->ADC_PRJID(), link->ADC_INVID(), guidIndex);
        if (sameDatabase) item->SetADC_GUID(QString());
        progress.Next(item->ADC_NAME());

        TQClass_DocumentStructureNode* destinationNode = nullptr;
        const TQClass_DocumentsOfObject* sourceSet =
            merge ? sets->FindADCObjects(link->ADC_PRJID(), link->ADC_INVID()) : nullptr;
        TQClass_DocumentsOfObject* destinationSet =
            sourceSet ? destinationSetOf(link->ADC_PRJID(), link->ADC_INVID()) : nullptr;
        if (sourceSet && destinationSet) {
            const QString path = sourceSet->GetFullDocumentPath(item->ADC_ID());
            int destinationID = -1;
            bool sourceIsNewer = false;
            if (destinationSet->HasDocument(path, *item, destinationID, sourceIsNewer, false)) {
                if (replaceOlder && sourceIsNewer) {
                    prepare(*item);
                    // The destination's document keeps its id and its GUID.
                    item->SetADC_ID(destinationID);
                    item->SetADC_GUID(destinationSet->FindADCObjectByID(destinationID)->ADC_GUID());
                    TQDOBASDatabase& destination = ADestination.Connection();
                    destination.QDO_FreeIDWrite(destination.QDO_GetPrefixTabName(QStringLiteral("ADC_ADCDATA")), [&] {
                        if (item->StoredInDB()) ADestination.DOCUMENTS_WriteDocumentData(*item);
                        ADestination.DOCUMENTS_HandleDocumentData(TExeCmdAction::tecmd_update, *item,
                                                                  item->StoredInDB());
                    });
                    item->UnLoadData();
                    ADestination.DOCUMENTS_HandleDescription(TExeCmdAction::tecmd_update, *item);
                    ++updated;
                }
                continue;
            }
            if (!addMissing || destinationSet->GetDocumentStructure()->NewDocTree) continue;
            TQClass_DocumentStructure& tree = *destinationSet->GetDocumentStructure();
            destinationNode = tree.AddDocument(*destinationSet->AddFullDocumentPath(path), 0);
        }
        prepare(*item);
        if (!item->ADC_DESC().isEmpty() && !destinationTypes.FindObjectType(item->ADC_DESC(), false) &&
            FObjectTypeDefinitions->FindObjectType(item->ADC_DESC(), false)) {
            ADestination.OBJECTTYPE_Register(item->ADC_DESC(), FObjectTypeDefinitions.get(), {});
            ADestination.OBJECTTYPE_CheckObjectTypeADCTables(item->ADC_DESC());
        }
        const int oldID = item->ADC_ID();
        ADestination.DOCUMENTS_AddDocument(*item, item->StoredInDB());
        item->UnLoadData();
        info->ADCIDMap()->AddString(QString::number(oldID) + QLatin1Char('=') + QString::number(item->ADC_ID()));
        if (destinationNode) destinationNode->SetDocumentID(item->ADC_ID());
        ++added;
        copied.push_back(std::move(item));
    }

    if (added + updated > 0) {
        for (int i = 0; i < sets->Count(); ++i) {
            TQClass_DocumentsOfObject& sourceSet = *sets->Set(i);
            TQClass_DocumentsOfObject* destinationSet =
                merge ? destinationSetOf(sourceSet.PRJID, sourceSet.INVID) : nullptr;
            if (!destinationSet || destinationSet->GetDocumentStructure()->NewDocTree) {
                if (!ADstProjectID.isEmpty()) sourceSet.ChangeADCLink(ADstProjectID, ADstObjectID);
                sourceSet.GetDocumentStructure()->ChangeInternalDocumentLinks(info.get());
                ADestination.DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_insert, sourceSet);
            } else if (added > 0) {
                ADestination.DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *destinationSet);
            }
        }
        // Maps refer to other documents: read back from the destination, rewritten and stored again.
        for (const auto& item : copied) {
            if (!item->IsVYRAMap() || !item->StoredInDB()) continue;
            ADestination.DOCUMENTS_ReadDocumentData(*item, true);
            RewriteStoredClass(MapClassNumber, *item->ADC_DATA, *info);
            const QByteArray content = item->ADC_DATA->Bytes();
            QByteArray stored = content;
            if (item->DataCompressed()) {
                TQuarvoStream packed(content);
                ZipStreamInPlace(packed, item->GetZipName());
                stored = packed.Bytes();
            }
            item->ADC_DATA = std::make_unique<TQuarvoStream>(stored);
            item->SetADC_SIZE(int(stored.size()));
            TQDOBASDatabase& destination = ADestination.Connection();
            destination.QDO_FreeIDWrite(destination.QDO_GetPrefixTabName(QStringLiteral("ADC_ADCDATA")), [&] {
                ADestination.DOCUMENTS_WriteDocumentData(*item);
                ADestination.DOCUMENTS_HandleDocumentData(TExeCmdAction::tecmd_update, *item, true);
            });
            item->UnLoadData();
        }
    }
    // Within one database the aliases are the destination's own.
    if (!sameDatabase) ADestination.DOCUMENTS_CopyAliasNames(*FDocumentAliasNames);
    return info;
}

void TQClass_Database::DOCUMENTS_CopyDataBaseADCs(TQClass_Database& ADestination) {
    if (INFO_DataBaseHasADC() && ADestination.DOCUMENTS_CanUse())
        DOCUMENTS_CopyADCs(ADestination, QString(), QString(), -1, -1, 0);
}

void TQClass_Database::DOCUMENTS_CopyAliasNames(const TADCAliasNames& ASourceAliasNames) {
    if (ASourceAliasNames.Count() == 0 || !FDatabaseStructures->HasTable(AliasDescriptor)) return;
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(AliasTable);
    for (int i = 0; i < ASourceAliasNames.Count(); ++i) {
        const TADCAliasName& source = *ASourceAliasNames.Item(i);
        if (source.Alias.size() < 2 || SameText(source.Alias, DatabaseRootAlias) ||
            FDocumentAliasNames->HasAlias(source.Alias))
            continue;
        auto rowTable = CreateRoot<TQClass_Table>();
        if (!TABLE_SetStructureFromDatabaseStructure(AliasDescriptor, *rowTable)) return;
        TQClass_Record& record = *rowTable->AppendRecord();
        connection.QDO_FreeIDWrite(table, [&] {
            record.SetValueInt(QStringLiteral("ALIAS_ID"), connection.GetFreeID(table, QStringLiteral("ALIAS_ID")));
            record.SetValue(QStringLiteral("ALIAS_NAME"), source.Alias.mid(1, source.Alias.size() - 2));
            record.SetValue(QStringLiteral("ALIAS_TEXT"), source.Param);
            connection.IDCMD_RecordActionExecute(TExeCmdAction::tecmd_insert, record, table,
                                                 QStringLiteral("ALIAS_ID"),
                                                 *rowTable->TableStructure()->GetFieldDefs(), -1, false);
        });
        auto entry = std::make_unique<TADCAliasName>(source);
        FDocumentAliasNames->Add(std::move(entry));
    }
}

} // namespace quarvo
