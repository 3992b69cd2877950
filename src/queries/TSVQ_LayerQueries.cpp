/*
 * Builds a search path from the configuration and the user's registry entries, and lists the
 * layer-query files found along it. GetFileNames takes the path from SearchFolders, refills
 * FFileNames and returns a reference to it, so a caller who keeps the reference sees the list
 * change with the next search. The syntax, list and preview methods give fixed answers: no
 * operation, an empty list, or false.
 */
#include "queries/TSVQ_LayerQueries.h"

#include "base/EQuarvoError.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "platform/LeastForm.h"
#include "runtime/io/QuarvoFiles.h"
#include "tables/TQClass_Table.h"

namespace quarvo {

QString TSVQ_LayerQueries::GetSystemFolder() {
    return QuarvoConfig ? QuarvoConfig->GetConfigSystem()->QueryDefFolder() : QString();
}

QString TSVQ_LayerQueries::SearchFolders() const {
    // The path is built once and kept, so later changes to the registry values or the
    // configuration folder are not seen by this object, even when DoNewSearch is set.
    if (!FSearchFoldersRead) {
        FSearchFoldersRead = true;
        TStringList UserFolders;
        UserRegReadStringList(QStringLiteral("ChildWindows\\QLQEDIT"), QStringLiteral("SearchPath"), QStringLiteral("P"),
                              UserFolders, 100);
        QStringList Folders{GetSystemFolder()};
        // The first empty entry ends the list: with system folder S and user entries A, B, empty,
        // C the path is "S;A;B" and C is left out.
        for (int i = 0; i < UserFolders.Count() && !UserFolders.Strings(i).isEmpty(); ++i)
            Folders << UserFolders.Strings(i);
        FSearchFolders = Folders.join(QLatin1Char(';'));
    }
    return FSearchFolders;
}

const TStringList& TSVQ_LayerQueries::GetFileNames() {
    if (!DoNewSearch) return FFileNames;
    FFileNames.Clear();
    const QString Folders = SearchFolders();
    // On failure the list is cleared again, so no partial result remains. An EQuarvoError is
    // handed on as it is, while another exception is first turned into one from its text.
    try {
        FindFilesByMasks(Folders, QStringLiteral("*.QLQ"), FFileNames, false);
    } catch (const EQuarvoError& E) {
        FFileNames.Clear();
        throw EQuarvoError::CreateEResFmt(E, 4401, {Folders});
    } catch (const Exception& E) {
        FFileNames.Clear();
        throw EQuarvoError::CreateEResFmt(EQuarvoError::CreateStr(QString::fromUtf8(E.what())), 4401, {Folders});
    }
    return FFileNames;
}

int TSVQ_LayerQueries::GetSyntaxOperationID(const QString& ObjectTypeDesc, const QString& LayerTabDesc) const {
    (void)ObjectTypeDesc;
    (void)LayerTabDesc;
    return -1;
}

QString TSVQ_LayerQueries::SVQMain_CheckSchichtSyntaxQLS(const TQuarvoObjectLayerQueryInfo& QuarvoObjectLayerQueryInfo,
                                                         const TQClass_Table& TheTab,
                                                         const TQClass_Record& TheRecord) const {
    (void)TheRecord;
    // While GetSyntaxOperationID returns -1 for every table, the check ends here with an empty
    // text and the throw below is not reached.
    if (GetSyntaxOperationID(QuarvoObjectLayerQueryInfo.ObjectDescriptor, TheTab.TableDescriptor()) == -1)
        return QString();
    QUARVO_LEAST_FORM("the layer-query syntax");
    throw EQuarvoError::CreateStr(QStringLiteral("The layer-query syntax check is not available."));
}

void TSVQ_LayerQueries::GetLayerQueriesList(TStringList& AList) const {
    QUARVO_LEAST_FORM("the layer-query registry that loads the layer queries of FileNames");
    AList.Clear();
}

void TSVQ_LayerQueries::GetOperations(int AQueryIndex, TLayerQueryOperationKind AKind, TStringList& AList,
                                      bool AAll) const {
    QUARVO_LEAST_FORM("the layer-query registry that loads the layer queries of FileNames");
    Q_UNUSED(AQueryIndex);
    Q_UNUSED(AKind);
    Q_UNUSED(AAll);
    // Clearing keeps entries from an earlier call from being taken for operations of this query.
    AList.Clear();
}

bool TSVQ_LayerQueries::SVQMain_LayerQueryPreview(const QString& AQueryFile, int AClassNumber,
                                                  const TQuarvoObjectLayerQueryInfo& AInfo,
                                                  const TQClass_Table& ATable, const TQClass_Record& ARecord,
                                                  TStringList& AResult, TLayerSign& AFillSign,
                                                  QString& ASignTable) const {
    QUARVO_LEAST_FORM("the layer-query engine that classifies layer records");
    Q_UNUSED(AQueryFile);
    Q_UNUSED(AClassNumber);
    Q_UNUSED(AInfo);
    Q_UNUSED(ATable);
    Q_UNUSED(ARecord);
    Q_UNUSED(AFillSign);
    // The lines and the sign table are emptied, but AFillSign stays as the caller passed it, so
    // its content means nothing when the result is false.
    AResult.Clear();
    ASignTable.clear();
    return false;
}

} // namespace quarvo
