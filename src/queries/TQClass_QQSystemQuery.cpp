/*
 * Fills a list with queries read from files and finds them again by file name. LoadSysQueries
 * picks the folder, lists its files and makes one entry per file, whose child query in slot 1 then
 * reads that file. FindSystemQueryByFileName walks the same entries.
 */
#include "queries/TQClass_QQSystemQuery.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/TQClass_QQQuery.h"
#include "runtime/io/QuarvoFiles.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_QQSystemQuery)
QUARVO_CLASS_IMPL(TQClass_QQSystemQueries)

void TQClass_QQSystemQuery::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_QQQuery::Class(), 1);
}

TQClass_QQQuery* TQClass_QQSystemQuery::GetQQQuery() const {
    return GetObjectAs<TQClass_QQQuery>(1);
}

TQClass_QQSystemQuery* TQClass_QQSystemQueries::SystemQuery(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? dynamic_cast<TQClass_QQSystemQuery*>(At(AIndex)) : nullptr;
}

void TQClass_QQSystemQueries::LoadSysQueries(const QString& AFolder) {
    // Emptying comes before the early returns, so a load without a folder or with a failed search
    // leaves an empty list. Pointers to former entries must not be used afterwards.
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
        // The name is set before the read, so an entry whose read fails can still be found by its
        // file name.
        Entry->FileName = Files.Strings(i);
        try {
            Entry->GetQQQuery()->LoadQuarvoClassFromFile(Entry->FileName, true);
        } catch (const Exception&) {
            // The entry stays under the file's name; the next file follows.
        }
    }
}

TQClass_QQSystemQuery* TQClass_QQSystemQueries::FindSystemQueryByFileName(const QString& AFileName) const {
    // The whole stored name is compared, so a bare file name does not match an entry stored with
    // its path.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_QQSystemQuery* Query = SystemQuery(i); Query && SameText(Query->FileName, AFileName)) return Query;
    return nullptr;
}

} // namespace quarvo
