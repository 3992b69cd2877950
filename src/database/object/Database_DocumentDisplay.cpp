// Showing and writing out documents of the archive: the file that holds a document (content from the database is
// written to a private temporary folder of the process), handing it to the display handler of the shell, finding a
// document by id or name for display or for the portal, and saving a copy to a chosen file.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoStrings.h"
#include "base/QuarvoTexts.h"
#include "core/TQ_ClassRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/object/DocumentProgress.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/Q3_TCConstants.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_TableStructure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

namespace quarvo {

namespace {

// Documents that belong to the database as a whole are linked under the pair DBDEF and DATABASE.
// DOCUMENTS_ShowDocument searches this pair last and DOCUMENTS_InsertLink files new links under
// it.
const QString DatabaseProject = QStringLiteral("DBDEF");
const QString DatabaseLevel = QStringLiteral("DATABASE");
// Stands in the place of an inventory id for documents of a project; the project itself is then
// told apart by its six-character id.
const QString ProjectLevel = QStringLiteral("PROJECT");

// The private folder of this process for files made from stored content: created owner-only on first use and
// removed with everything in it when the program ends.
QString PrivateDocumentFolder() {
    // The function-local static is built once, so all callers share one folder, and QTemporaryDir
    // replaces the XXXXXX with random characters.
    static QTemporaryDir folder(GetTempFolder() + QStringLiteral("quarvo-documents-XXXXXX"));
    // A folder that could not be created is not tried again, because the static is already built;
    // later calls raise 5642 as well.
    if (!folder.isValid()) throw EQuarvoError::CreateRes(5642);
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder.path();
}

// 1 to 8 ASCII letters or digits: a type that may become a file extension.
bool IsPlainExtension(const QString& AType) {
    // The length test comes first and turns away the empty type. "docx" passes, while "tar.gz"
    // fails on its dot and "../x" on its first character.
    if (AType.isEmpty() || AType.size() > 8) return false;
    for (const QChar c : AType)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

// The stream's bytes written to the file, owner read and write only; a failed write removes the file and raises
// 1709.
void WriteDocumentFile(const QString& AFileName, TQuarvoStream& AData) {
    QFile file(AFileName);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (written) {
        const QByteArray bytes = AData.Bytes();
        // QFile::write returns the number of bytes taken or -1. With 1000 bytes to write, a result
        // of 600 or -1 both differ from the size and count as failure.
        written = file.write(bytes) == bytes.size();
        // flush() stands on the left of && so that it runs even after a short write. QFile buffers
        // its output, so a full disk may show up only here.
        written = file.flush() && written;
        file.close();
    }
    // Rights that cannot be narrowed count as a failed write too, so the file is removed instead
    // of staying readable under the default rights.
    if (written) written = QFile::setPermissions(AFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!written) {
        QFile::remove(AFileName);
        throw EQuarvoError::CreateResFmt(1709, {AFileName});
    }
}

// An address that the desktop may open: http, https or mailto.
bool IsDisplayableAddress(const QString& AAddress) {
    const QString scheme = QUrl(AAddress.trimmed()).scheme().toLower();
    return scheme == QStringLiteral("http") || scheme == QStringLiteral("https") || scheme == QStringLiteral("mailto");
}

} // namespace

namespace {

// Class numbers of the display objects of graphic documents and maps.
constexpr quint16 GraphicClassNumber = 135;
// Both numbers are handed to CreateQuarvoClassByGUID through LoadDisplayClass, so they must stay
// equal to the numbers under which the two classes are registered.
constexpr quint16 MapClassNumber = 684;

// The information record of a document that the preview cannot show, with the shell's icon of its type.
void SetDocumentInformation(TQClass_DocumentItem& AItem, int AFunctionText) {
    // Builds the record from the first case that fits: null document, document link, then any
    // other type. AFunctionText is a text number and matters only in the last case, where it fills
    // the second place of text 2861.
    auto info = std::make_unique<TADCInfo>();
    if (AItem.IsNULL()) {
        info->ADC_MsgID = 2920;
        info->ADC_Info = GetText(2920);
    } else if (AItem.IsADCL()) {
        info->ADC_MsgID = 2198;
        info->ADC_Info = GetText(2198);
    } else {
        info->ADC_MsgID = 2861;
        info->ADC_Info = GetTextFmt(2861, {AItem.GetDocumentTypeName(), GetText(quint16(AFunctionText))});
    }
    // Takes the place of whatever display data the item had; the item owns the record from here
    // on.
    AItem.ADC_PRDATA = std::move(info);
    // MatchExtension looks at the name alone, so the made-up name "x.pdf" is enough for the type
    // "pdf" and no file has to exist.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("x.") + AItem.ADC_TYPE(), QMimeDatabase::MatchExtension);
    AItem.ADC_ICON = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
}

// A graphic document or map of that class number, loaded from the content.
std::unique_ptr<TQ_Quarvo> LoadDisplayClass(quint16 AClassNumber, TQuarvoStream& AContent) {
    // The loader rewinds the stream itself, so a caller may pass content that was read before. The
    // caller owns the object returned.
    std::unique_ptr<TQ_Quarvo> display = CreateQuarvoClassByGUID(AClassNumber);
    AContent.seek(0);
    display->LoadQuarvoClassFromStream(AContent);
    return display;
}

} // namespace

// Fills ADC_PRDATA with what the preview draws: an information record, a map, a picture or a
// graphic document. Errors derived from std::exception become an information record and leave the
// method only with AdcPo_RaiseException. An item that already has prepared data is left as it is.
void TQClass_Database::DOCUMENTS_ADCPrepare(TQClass_DocumentItem& AItem, TADC_PrepareOptions AOptions) {
    // a map that the document shows without owning it stays
    if (AItem.PreparedData()) return;
    using enum TADC_PrepareOption;
    try {
        const QString type = AItem.ADC_TYPE();
        if (!IsDocumentFileExt(type)) {
            // A web address gets no information record here and leaves the method without display
            // data.
            if (!AItem.IsURL()) SetDocumentInformation(AItem, 2890);
            return;
        }
        // With AdcPo_WithoutUnLoad this call is skipped, and content already in ADC_DATA is used
        // below instead of being read again.
        if (!AOptions.Contains(AdcPo_WithoutUnLoad)) AItem.UnLoadData();
        const TDocumentProgress progress(2860, 2);
        if (!AItem.ADC_DATA) {
            // A file name on the item means the content lies in a file, whose name may carry an
            // alias; without one the content comes from the database.
            if (!AItem.ADC_FILE().isEmpty()) {
                const QString file = DOCUMENTS_GetDocumentFileName(AItem.ADC_FILE());
                QFile source(file);
                // A missing file and one that cannot be opened give the same error, 3692. It is
                // raised inside the try block, so it normally ends as text in the information
                // record.
                if (!QFileInfo::exists(file) || !source.open(QIODevice::ReadOnly))
                    throw EQuarvoError::CreateResFmt(3692, {file});
                AItem.ADC_DATA = std::make_unique<TQuarvoStream>(source.readAll());
            } else {
                DOCUMENTS_ReadDocumentData(AItem, true);
            }
        }
        AItem.ADC_DATA->seek(0);
        progress.NextRes(2740);
        if (AItem.IsVYRAMap()) {
            // Without AdcPo_GraphicDisplay a map stops here: its content is loaded in ADC_DATA,
            // but no display object is built.
            if (!AOptions.Contains(AdcPo_GraphicDisplay)) return;
            std::unique_ptr<TQ_Quarvo> map = LoadDisplayClass(MapClassNumber, *AItem.ADC_DATA);
            // The map is prepared before the item takes it over, so an exception here destroys the
            // local object and the item does not keep a half-prepared map.
            map->PrepareDrawQuarvoClass(&AItem);
            AItem.ADC_PRDATA = std::move(map);
            return;
        }
        TQuarvoImageFormat pictureFormat = TQuarvoImageFormat::qifmt_unknown;
        if (IsEMFFileExt(type) || SameText(type, QStringLiteral("RTF"))) {
            // Metafiles cannot be drawn on this platform: they are shown like any other foreign type.
            SetDocumentInformation(AItem, 2890);
        } else if (SameText(type, QStringLiteral("QLL"))) {
            SetDocumentInformation(AItem, 2315);
        } else if (GetPictureFileType(type, pictureFormat)) {
            auto picture = std::make_unique<TSJPGImage>();
            picture->LoadFromStream(*AItem.ADC_DATA, pictureFormat);
            AItem.ADC_PRDATA = std::move(picture);
        } else {
            // The last branch takes every type that no earlier test caught and loads it as a
            // graphic document. A new document type that is not one needs its own branch above
            // this.
            std::unique_ptr<TQ_Quarvo> graphic = LoadDisplayClass(GraphicClassNumber, *AItem.ADC_DATA);
            // References to other documents of the archive are taken as references into this database.
            auto changeInfo = CreateRoot<TQClass_DocumentLinksChangeInfo>();
            changeInfo->SetDstDatabasename(DatabaseName());
            // The links are changed before PrepareDrawQuarvoClass runs, so the first calculation
            // already works with references into this database.
            graphic->ChangeInternalDocumentLinks(changeInfo.get());
            if (!AOptions.Contains(AdcPo_WithOutGraphicFirstCalc)) graphic->PrepareDrawQuarvoClass(&AItem);
            AItem.ADC_PRDATA = std::move(graphic);
        }
    } catch (const std::exception& e) {
        TStringList lines;
        ErrorLinesToStringsReversed(e, lines);
        // Puts the line with the document's name and id above the collected error lines, so the
        // record begins with which document failed.
        lines.Insert(0, GetTextFmt(2859, {AItem.ADC_NAME(), AItem.ADC_ID()}));
        auto info = std::make_unique<TADCInfo>();
        info->ADC_MsgID = 2859;
        info->ADC_Info = lines.Text();
        AItem.ADC_PRDATA = std::move(info);
        // The record is already stored on the item at this point, so the item explains the failure
        // even when the caller also gets the exception.
        if (AOptions.Contains(AdcPo_RaiseException))
            ReRaiseWithMessageRes(e, 2, 2859, {AItem.ADC_NAME(), AItem.ADC_ID()}, TQuarvoErrorCategorie::EC_QDO_Error,
                                  -1);
    }
}

// Prepares the items in list order and skips null entries. With AdcPo_RaiseException the first
// failing item ends the loop and the later ones stay unprepared; without it a failed item gets its
// information record and the loop goes on.
void TQClass_Database::DOCUMENTS_PrepareDocumentItemsData(TQClass_DocumentItems& AItems, TADC_PrepareOptions AOptions) {
    const TDocumentProgress progress(2860, AItems.Count() + 1);
    for (int i = 0; i < AItems.Count(); ++i)
        if (TQClass_DocumentItem* item = AItems.Item(i)) {
            progress.Next(item->ADC_NAME());
            DOCUMENTS_ADCPrepare(*item, AOptions);
        }
}

// Returns the name that can be handed to another program. UAN items and documents kept outside the
// database give their expanded name; stored content is first written to a new file in the private
// folder. The caller must deal with that file unless ARememberTempFile is set.
QString TQClass_Database::DOCUMENTS_ADCPrepareOLE(TQClass_DocumentItem& AItem, bool ARememberTempFile) {
    try {
        // The expanded name is returned without looking for a file, unlike the next case, which
        // raises 1632 when the file is missing.
        if (AItem.IsUAN()) return DOCUMENTS_GetDocumentFileName(AItem.ADC_FILE());
        if (!AItem.StoredInDB()) {
            const QString file = DOCUMENTS_GetDocumentFileName(AItem.ADC_FILE());
            if (!QFileInfo::exists(file)) throw EQuarvoError::CreateResFmt(1632, {file});
            return file;
        }
        // The type becomes the extension of a file in the private folder: it must not name another folder.
        if (!IsPlainExtension(AItem.ADC_TYPE())) throw EQuarvoError::CreateRes(2885);
        if (!AItem.ADC_DATA) {
            const TDocumentProgress progress(2860, 1);
            DOCUMENTS_ReadDocumentData(AItem, true);
        }
        const QString folder = PrivateDocumentFolder();
        QString base;
        {
            // Serves only to get an unused name. QTemporaryFile creates, say, QUAa1B2c3.tmp, the
            // base QUAa1B2c3 is kept, and the file itself goes at the end of the block. The final
            // name then adds two texts in brackets and the document type as extension.
            QTemporaryFile unique(folder + QStringLiteral("/QUAXXXXXX.tmp"));
            unique.setAutoRemove(true);
            if (!unique.open()) throw EQuarvoError::CreateRes(5642);
            base = QFileInfo(unique.fileName()).completeBaseName();
        }
        const QString fileName = folder + QLatin1Char('/') + base + QStringLiteral(" (") + GetText(2355) +
                                 QLatin1Char(' ') + GetText(2891) + QStringLiteral(").") + AItem.ADC_TYPE();
        QFile::remove(fileName);
        AItem.ADC_DATA->seek(0);
        WriteDocumentFile(fileName, *AItem.ADC_DATA);
        // Rewound again after writing, because the content stays on the item and the next reader
        // expects to begin at the first byte.
        AItem.ADC_DATA->seek(0);
        // Without this entry the file stays until the caller deletes it or the private folder is
        // removed at program end.
        if (ARememberTempFile && TempFilesToDelete) TempFilesToDelete->Add(fileName);
        return fileName;
    } catch (const EQuarvoError& e) {
        // A lone 2885, as raised above for an unusable type, passes unchanged; wrapping it would
        // report the same message twice. Other errors are re-raised with 2885.
        if (e.QDError() == 2885 && e.Errors().Count() <= 1) throw;
        ReRaiseWithMessageRes(e, 2, 2885, {}, TQuarvoErrorCategorie::EC_IOError, -1);
    } catch (const std::exception& e) {
        ReRaiseWithMessageRes(e, 2, 2885, {}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

// Does nothing without an item or without a display handler. Stored content is shown from a
// temporary file, and this method decides after the handler's answer whether that file goes at
// once or later.
void TQClass_Database::DOCUMENTS_DisplayDocument(TQClass_DocumentItem* AItem) {
    if (!AItem || !QuarvoUIBridge().UIOnDisplayDocument) return;
    const QString fileName = DOCUMENTS_ADCPrepareOLE(*AItem, false);
    // An address from a shared database reaches the desktop only as a web or mail address.
    if (AItem->IsURL() && !IsDisplayableAddress(fileName)) {
        AItem->ADC_PRDATA.reset();
        SetDocumentInformation(*AItem, 2890);
        throw EQuarvoError::CreateResFmt(2861, {AItem->GetDocumentTypeName(), GetText(2890)});
    }
    // Read before the handler gets the item, so the clean-up below does not depend on what the
    // handler does with it.
    const bool fromDatabase = AItem->StoredInDB();
    bool shown = false;
    try {
        shown = QuarvoUIBridge().UIOnDisplayDocument(fileName, AItem);
    } catch (...) {
        // The catch takes any exception type, so the temporary file is removed however the handler
        // fails.
        if (fromDatabase) TryDeleteFile(fileName);
        throw;
    }
    QCoreApplication::processEvents();
    if (!fromDatabase) return;
    // A shown file may still be open in another program, so it is listed for later deletion. When
    // there is no list, it stays until the private folder is removed; a file that was not shown is
    // deleted at once.
    if (shown && TempFilesToDelete)
        TempFilesToDelete->Add(fileName);
    else if (!shown)
        TryDeleteFile(fileName);
}

// Looks for the document by id first and then by name, level by level. Returns an empty text after
// displaying it, or with APortalParameters the text block that describes the file without
// displaying anything.
QString TQClass_Database::DOCUMENTS_ShowDocument(const QString& AINVID, const QString& ADocumentName,
                                                 bool APortalParameters) {
    std::unique_ptr<TQClass_DocumentItem> found;
    bool ok = false;
    // "17" is tried as an id, "17 north" is not a number and goes straight to the name search. A
    // document named "17" is thus found by name only when reading id 17 gives no document.
    const int id = ADocumentName.trimmed().toInt(&ok);
    if (ok) {
        try {
            found = DOCUMENTS_ReadDocumentItem(id);
        } catch (const std::exception&) {
            // Not an id after all: the name is searched below.
        }
    }
    // This name appears in error 1370. It changes to the parent's name once a document link has
    // been followed.
    QString searchedName = ADocumentName;
    if (!found) {
        // The levels searched, from the object up to the database.
        struct TLevel {
            QString PrjID;
            QString INVID;
        };
        QList<TLevel> levels;
        if (!AINVID.isEmpty()) {
            // The project id is the first six characters of the inventory id. An empty AINVID
            // leaves the database level as the only one searched.
            levels << TLevel{AINVID.left(6), AINVID} << TLevel{AINVID.left(6), ProjectLevel};
        }
        levels << TLevel{DatabaseProject, DatabaseLevel};
        const auto findIn = [&](const TLevel& ALevel, const QString& AName) -> std::unique_ptr<TQClass_DocumentItem> {
            auto set = CreateRoot<TQClass_DocumentsOfObject>();
            set->PRJID = ALevel.PrjID;
            set->INVID = ALevel.INVID;
            DOCUMENTS_ReadItemsOfObject(*set);
            TQClass_DocumentItem* item = set->FindFirstDokumentByName(AName);
            if (!item) return nullptr;
            // Taking the item out of its list hands it to the caller; the set and the other items
            // read with it are destroyed when the lambda returns.
            return std::unique_ptr<TQClass_DocumentItem>(
                static_cast<TQClass_DocumentItem*>(set->GetDocumentItems()->Delete(item)));
        };
        for (int level = 0; level < levels.size() && !found; ++level) {
            found = findIn(levels[level], ADocumentName);
            if (!found || !found->IsADCL()) continue;
            // A document link shows its parent document, one level up and then at the database level.
            const std::unique_ptr<TQClass_DocumentItem> link = std::move(found);
            searchedName = link->GetParentDocumentName();
            // With three levels, a link found on level 0 looks on level 1 and then on level 2. A
            // link on level 1 looks on level 2 only, as the next condition (2 < 2) keeps that
            // level from being read twice. A link on the last level finds nothing and ends in
            // 1370.
            if (level + 1 < levels.size()) found = findIn(levels[level + 1], searchedName);
            if (!found && level + 1 < levels.size() - 1) found = findIn(levels.back(), searchedName);
            // The parent is shown under the text in the link's ADC_FILE, not under its own name.
            if (found) found->SetADC_NAME(link->ADC_FILE());
            break;
        }
        // Comes after the link handling, so a PDF reached through a link also ends up with the
        // name that was asked for.
        if (found && found->IsPDF() && !found->IsADCL()) found->SetADC_NAME(ADocumentName);
    }
    if (!found) throw EQuarvoError::CreateResFmt(1370, {searchedName});
    if (!APortalParameters) {
        DOCUMENTS_DisplayDocument(found.get());
        return QString();
    }
    const QString crlf = QStringLiteral("\r\n");
    // DeleteTempFile is 1 exactly when the file was made from database content. That file is not
    // entered in TempFilesToDelete, so removing it is left to the receiver of this text.
    return QStringLiteral("[DOCUMENT]") + crlf + QStringLiteral("FileName=") + DOCUMENTS_ADCPrepareOLE(*found, false) +
           crlf + QStringLiteral("DeleteTempFile=") +
           (found->StoredInDB() ? QStringLiteral("1") : QStringLiteral("0")) + crlf + QStringLiteral("DocumentType=") +
           found->ADC_TYPE() + crlf + QStringLiteral("Name=") + found->ADC_NAME();
}

// Addresses and null documents have no content to copy and are passed over without an error.
// Stored content is written directly, other documents are copied from their file.
void TQClass_Database::DOCUMENTS_SaveAs(TQClass_DocumentItem& AItem, const QString& AFileName) {
    if (AItem.IsURL() || AItem.IsNULL()) return;
    const TDocumentProgress progress(2923, 1);
    progress.SetText(AItem.ADC_NAME());
    if (AItem.StoredInDB()) {
        if (!AItem.ADC_DATA) DOCUMENTS_ReadDocumentData(AItem, true);
        AItem.ADC_DATA->seek(0);
        WriteDocumentFile(AFileName, *AItem.ADC_DATA);
        AItem.ADC_DATA->seek(0);
        // Must follow the write, which would otherwise set the file time back to now; the copy
        // carries the document's date.
        SetFileDateTime(AFileName, AItem.ADC_DATETIME());
        return;
    }
    const QString source = DOCUMENTS_GetDocumentFileName(AItem.ADC_FILE());
    if (!QFileInfo::exists(source)) throw EQuarvoError::CreateResFmt(1632, {source});
    CopyFileNormal(source, AFileName);
}

namespace {

// The fields of the description table (kind 33) of the description type; none without one.
const TQClass_FieldDefs* DescriptionFields(const TQClass_ObjectTypeDefinitions& ADefinitions,
                                           const QString& ADescriptionType) {
    // Null comes back for an empty type, a type without such a table and a descriptor without a
    // structure, so callers test one pointer for all three cases. The fields stay with the
    // definitions.
    if (ADescriptionType.isEmpty()) return nullptr;
    const QString descriptor = ADefinitions.FindObjectTypeCoreStructureDescriptor(ADescriptionType, 33);
    const TQClass_TableStructure* structure =
        descriptor.isEmpty() ? nullptr : ADefinitions.FindDefinitionsCoreStructure(descriptor);
    return structure ? structure->GetFieldDefs() : nullptr;
}

// The index of the first of the named fields that the table has; -1 when it has none.
int FieldIndexOf(const TQClass_FieldDefs& AFields, std::initializer_list<const char*> ANames) {
    // The names form the outer loop, so their order decides and not the order of the columns. With
    // DEPTHTO in column 1 and DEPTHBOT in column 4, asking for DEPTHBOT, DEPTHTO gives 4. Case is
    // ignored.
    for (const char* name : ANames)
        for (int i = 0; i < AFields.Count(); ++i)
            if (SameText(AFields.GetFieldName(i), QLatin1String(name))) return i;
    return -1;
}

} // namespace

// Adds a web address or a file as a document and enters it in the folder tree of
// ADocumentsOfObject. The description type is checked before anything else, so an unknown one
// raises 8522 with nothing added. The caller owns the item returned.
std::unique_ptr<TQClass_DocumentItem>
TQClass_Database::DOCUMENTS_InsertLink(TQClass_DocumentsOfObject& ADocumentsOfObject, const QString& AInputName,
                                       const QString& ADescriptionType, bool AIsWebLink) {
    if (!FObjectTypeDefinitions->FindObjectType(ADescriptionType, false))
        throw EQuarvoError::CreateResFmt(8522, {ADescriptionType});
    auto item = CreateRoot<TQClass_DocumentItem>();
    if (AIsWebLink) {
        item->SetADC_TYPE(QStringLiteral("URL"));
        item->SetADC_FILE(AInputName);
        item->SetADC_NAME(AInputName);
        item->SetADC_DATETIME(Now());
    } else {
        item->SetADC_TYPE(FileExtWithoutDot(AInputName));
        // The path is stored with its alias where one fits, so the document is still found when
        // the folder behind the alias moves.
        item->SetADC_FILE(DOCUMENTS_GetAliasFileName(AInputName));
        item->SetADC_NAME(QFileInfo(AInputName).fileName());
        item->SetADC_DATETIME(GetFileDateTime(AInputName));
    }
    item->SetADCLink_PRJID(DatabaseProject);
    item->SetADCLink_INVID(DatabaseLevel);
    item->SetADC_DESC(ADescriptionType);
    // Has to come before the tree entry, which takes the item's ADC_ID.
    DOCUMENTS_AddDocument(*item, false);
    // The stored tree is read, extended and written back by the update below; the new entry joins
    // the folders read here.
    DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_select, ADocumentsOfObject);
    TQClass_DocumentStructure& tree = *ADocumentsOfObject.GetDocumentStructure();
    const QString folderName = GetText(8161);
    TQClass_DocumentStructureNode* folder = tree.GetRootNode()->FindChildFolder(folderName);
    // Made only when the root has no folder of that name, so further links collect in the same
    // folder.
    if (!folder) folder = tree.AddFolder(*tree.GetRootNode(), folderName);
    tree.AddDocument(*folder, item->ADC_ID());
    DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, ADocumentsOfObject);
    return item;
}

// Reads depth range and pixel positions from the descriptions and drops from AItems what cannot be
// placed by depth: items without both depth fields and items whose top and bottom are equal. The
// caller's list is changed in place.
void TQClass_Database::DOCUMENTS_LoadBoreholeImageDescriptions(TQClass_DocumentItems& AItems,
                                                               const QString& AUnitSystem) {
    int i = 0;
    while (i < AItems.Count()) {
        TQClass_DocumentItem& item = *AItems.Item(i);
        const TQClass_FieldDefs* fields = DescriptionFields(*FObjectTypeDefinitions, item.ADC_DESC());
        const int from = fields ? FieldIndexOf(*fields, {"DEPTHTOP", "DEPTHFROM"}) : -1;
        const int to = fields ? FieldIndexOf(*fields, {"DEPTHBOT", "DEPTHTO"}) : -1;
        if (from < 0 || to < 0) {
            // The index stays, because the next item moves up into this place. The reference item
            // must not be used after this call.
            AItems.AtFree(i);
            continue;
        }
        DOCUMENTS_LoadDocumentDescription(item);
        const TQClass_Record& row = *item.ADC_DESCRecord;
        auto info = std::make_unique<TADCPicLogInfo>();
        info->DepthTop = row.GetValueReal(from);
        info->DepthBottom = row.GetValueReal(to);
        // An empty unit system leaves the depths in the basic units in which they are read.
        if (!AUnitSystem.isEmpty()) {
            info->DepthTop = fields->FieldDef(from)->UnitConvertFromBasic(
                info->DepthTop, TFieldUnitType::FieldUnitSystemUnit, AUnitSystem);
            info->DepthBottom = fields->FieldDef(to)->UnitConvertFromBasic(
                info->DepthBottom, TFieldUnitType::FieldUnitSystemUnit, AUnitSystem);
        }
        const auto integer = [&](const char* AName) {
            const int index = FieldIndexOf(*fields, {AName});
            // Angle and pixel fields are optional: a column the table lacks gives 0, whereas a
            // missing depth field removed the item above.
            return index < 0 ? 0 : row.GetValueInt(index);
        };
        info->Angle = integer("ANGLE");
        info->PixHeaderTop = integer("PIXHEADTOP");
        info->PixHeaderBottom = integer("PIXHEADBOT");
        info->PixTop = integer("PIXTOP");
        info->PixBottom = integer("PIXBOTTOM");
        info->PixLeft = integer("PIXLEFT");
        info->PixRight = integer("PIXRIGHT");
        // A range such as 12.5 to 12.5 has no height to draw on, so the item is dropped together
        // with its record.
        if (info->DepthTop == info->DepthBottom) {
            AItems.AtFree(i);
            continue;
        }
        item.ADC_PicLogInfo = std::move(info);
        ++i;
    }
}

// Returns the display options from the item's description, or an empty text when its description
// type has no VYRADISOPT field. The description is loaded only once that field is known to exist.
QString TQClass_Database::DOCUMENTS_GetVYRADocInfo(TQClass_DocumentItem& AItem) {
    const TQClass_FieldDefs* fields = DescriptionFields(*FObjectTypeDefinitions, AItem.ADC_DESC());
    const int column = fields ? FieldIndexOf(*fields, {"VYRADISOPT"}) : -1;
    if (column < 0) return QString();
    DOCUMENTS_LoadDocumentDescription(AItem);
    return AItem.ADC_DESCRecord->GetValue(column);
}

// Without a VYRADISOPT field nothing is stored and no error is raised. Otherwise the description
// is loaded first, so that the update works on the full record with one value changed.
void TQClass_Database::DOCUMENTS_SetVYRADocInfo(TQClass_DocumentItem& AItem, const QString& ADisplayOptions) {
    const TQClass_FieldDefs* fields = DescriptionFields(*FObjectTypeDefinitions, AItem.ADC_DESC());
    const int column = fields ? FieldIndexOf(*fields, {"VYRADISOPT"}) : -1;
    if (column < 0) return;
    DOCUMENTS_LoadDocumentDescription(AItem);
    AItem.ADC_DESCRecord->SetValue(column, ADisplayOptions);
    DOCUMENTS_HandleDescription(TExeCmdAction::tecmd_update, AItem);
}

} // namespace quarvo
