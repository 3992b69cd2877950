#include "queries/objectqueries/TQClass_QQSystemQuery.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/io/QuarvoFiles.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQSystemQuery)
QUARVO_CLASS_IMPL(TQClass_QQSystemQueries)

void TQClass_QQSystemQuery::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQQuery::Class(), 1, 1);
}

void TQClass_QQSystemQuery::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_QQSystemQuery*>(Source)) FileName = source->FileName;
}

QString TQClass_QQSystemQuery::CompareName() const {
    return FileNameWithoutExt(FileName);
}

bool TQClass_QQSystemQuery::CollectionCompareItemID(QString& ID) const {
    ID = UpperCase(CompareName());
    return true;
}

void TQClass_QQSystemQueries::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_QQSystemQuery::Class());
}

void TQClass_QQSystemQueries::AfterInitProperties() {
    inherited::AfterInitProperties();
    FFolder.clear();
}

void TQClass_QQSystemQueries::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(11496);
}

QString TQClass_QQSystemQueries::GetUserClassName() const {
    return GetText(4601);
}

void TQClass_QQSystemQueries::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_QQSystemQuery::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.HintRes = 4601;
    CollectionOptions.OrderImportant = false;
}

TQClass_QQQuery* TQClass_QQSystemQuery::GetQQQuery() const {
    return GetObjectAs<TQClass_QQQuery>(1);
}

TQClass_QQSystemQuery* TQClass_QQSystemQueries::SystemQuery(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_QQSystemQuery*>(At(AIndex)) : nullptr;
}

void TQClass_QQSystemQueries::LoadSysQueries(const QString& AFolder) {
    FreeAll();
    QString Folder = AFolder;
    if (Folder.isEmpty() && QuarvoConfig) Folder = QuarvoConfig->GetConfigSystem()->QueryDefFolder();
    if (Folder.isEmpty()) return;
    FFolder = IncludeTrailingPathDelimiter(Folder);
    TStringList Files;
    try {
        FindFilesByMasks(FFolder, QStringLiteral("*.QSQ"), Files, true);
    } catch (const Exception&) {
        return;
    }
    for (int i = 0; i < Files.Count(); ++i) {
        auto* Entry = AddClassToCollection<TQClass_QQSystemQuery>();
        Entry->FileName = Files.Strings(i);
        try {
            Entry->GetQQQuery()->LoadQuarvoClassFromFile(Entry->FileName, true);
        } catch (const Exception&) {
            // The entry stays under the file's name; the next file follows.
        }
    }
}

TQClass_QQSystemQuery* TQClass_QQSystemQueries::FindSystemQueryByFileName(const QString& AFileName) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QQSystemQuery* Query = SystemQuery(i); Query && SameText(Query->FileName, AFileName)) return Query;
    return nullptr;
}

void TQClass_QQSystemQueries::SaveSysQueries(const TStringList& AFileNames) {
    for (int i = 0; i < AFileNames.Count(); ++i) {
        const QString fileName = AFileNames.Strings(i);
        TQClass_QQSystemQuery* entry = FindSystemQueryByFileName(fileName);
        ForceFileFolder(fileName);
        if (entry && entry->GetQQQuery()) entry->GetQQQuery()->SaveQuarvoClassToFile(fileName);
    }
}

void TQClass_QQSystemQueries::SysQueryChanged(const TQClass_QQQuery& AQuery, const QString& AFileName) {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QQSystemQuery* entry = SystemQuery(i); entry && AnsiSameText(entry->FileName, AFileName)) {
            if (TQClass_QQQuery* query = entry->GetQQQuery()) query->AssignClass(&AQuery);
            return;
        }
}

void TQClass_QQSystemQueries::GetChangedQueryFiles(TStringList& AFileNames, const TQClass_QQSystemQueries& AOlder) const {
    AFileNames.Clear();
    for (int i = 0; i < Count(); ++i) {
        TQClass_QQSystemQuery* entry = SystemQuery(i);
        if (!entry) continue;
        TQClass_QQSystemQuery* older = AOlder.FindSystemQueryByFileName(entry->FileName);
        if (!older || !entry->Compare_ClassIdenticalWith(older)) AFileNames.Add(entry->FileName);
    }
}

} // namespace quarvo
