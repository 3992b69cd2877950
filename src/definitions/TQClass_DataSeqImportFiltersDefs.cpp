#include "definitions/TQClass_DataSeqImportFiltersDefs.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "platform/Paths.h"
#include "platform/StringList.h"

#include <QFileInfo>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DataSeqImportFilters)
QUARVO_CLASS_IMPL(TQClass_DataSeqImportFiltersDefs)

void TQClass_DataSeqImportFilters::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DataSeqImportFilter::Class());
}

void TQClass_DataSeqImportFilters::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DataSeqImportFilter::Class();
}

TQClass_DataSeqImportFilter* TQClass_DataSeqImportFilters::Filter(int Index) const {
    return dynamic_cast<TQClass_DataSeqImportFilter*>(CollectionItemClass(Index));
}

void TQClass_DataSeqImportFiltersDefs::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DataSeqImportFilters::Class(), 1);
}

TSTMIdf TQClass_DataSeqImportFiltersDefs::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_SONFLT, OldStreamClassID);
}

TQClass_DataSeqImportFilters* TQClass_DataSeqImportFiltersDefs::Filters() const {
    return GetObjectAs<TQClass_DataSeqImportFilters>(1);
}

TQClass_DataSeqImportFilter* TQClass_DataSeqImportFiltersDefs::GetFilterByDescriptor(const QString& ADescriptor) const {
    const TQClass_DataSeqImportFilters* filters = Filters();
    if (!filters) return nullptr;
    for (int i = 0; i < filters->Count(); ++i)
        if (TQClass_DataSeqImportFilter* filter = filters->Filter(i);
            filter && filter->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return filter;
    return nullptr;
}

TQClass_DataSeqImportFilter* TQClass_DataSeqImportFiltersDefs::NeedFilter(const QString& ADescriptor) const {
    if (TQClass_DataSeqImportFilter* filter = GetFilterByDescriptor(ADescriptor)) return filter;
    throw EQuarvoError::CreateResFmt(3354, {ADescriptor});
}

void TQClass_DataSeqImportFiltersDefs::GetFilterNames(TStringList& AList, bool AWithUserFilter) const {
    AList.Clear();
    const TQClass_DataSeqImportFilters* filters = Filters();
    if (!filters) return;
    for (int i = 0; i < filters->Count(); ++i) {
        const TQClass_DataSeqImportFilter* filter = filters->Filter(i);
        if (!filter || (!AWithUserFilter && filter->IsFreeFilter())) continue;
        AList.Add(filter->DisplayName() + QStringLiteral(" [") + filter->Descriptor() + QLatin1Char(']'));
    }
}

QString TQClass_DataSeqImportFiltersDefs::GetNewDescriptor() const {
    int highest = 0;
    if (const TQClass_DataSeqImportFilters* filters = Filters())
        for (int i = 0; i < filters->Count(); ++i) {
            const TQClass_DataSeqImportFilter* filter = filters->Filter(i);
            const QString descriptor = filter ? filter->Descriptor() : QString();
            if (!descriptor.startsWith(QLatin1String("SFLT"), Qt::CaseInsensitive)) continue;
            bool ok = false;
            const int number = descriptor.mid(4).toInt(&ok);
            if (ok) highest = qMax(highest, number);
        }
    return QStringLiteral("SFLT") + QString::number(highest + 1).rightJustified(4, QLatin1Char('0'));
}

void TQClass_DataSeqImportFiltersDefs::SaveImportFilterDefs(const QString& AFileName) {
    SaveQuarvoClassToFile(AFileName);
}

QString DataSeqImportFiltersFileName() {
    const QString folder = SystemLibraryFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("SONIFLTR.SYS");
}

std::unique_ptr<TQClass_DataSeqImportFiltersDefs> LoadDataSeqImportFilters(const QString& AFileName) {
    auto defs = CreateRoot<TQClass_DataSeqImportFiltersDefs>();
    if (!AFileName.isEmpty() && QFileInfo(ResolveFileCase(AFileName)).isFile())
        defs->LoadQuarvoClassFromFile(ResolveFileCase(AFileName), true);
    return defs;
}

namespace {

// The program's filters replaced; the old ones are freed after the new ones exist.
void ReplaceDataSeqImportFilters(std::unique_ptr<TQClass_DataSeqImportFiltersDefs> ANew) {
    delete QuarvoDataSeqImportFilters;
    QuarvoDataSeqImportFilters = ANew.release();
}

} // namespace

void BindSystemLibraryHooks_DataSeqImportFilters() {
    using enum TSystemLibraryHook;
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    hooks[slh_CreateDataSeqImportFilters] = [] {
        ReplaceDataSeqImportFilters(CreateRoot<TQClass_DataSeqImportFiltersDefs>());
    };
    hooks[slh_LoadDataSeqImportFilters] = [] {
        // a damaged file leaves the empty list that the create step made
        ReplaceDataSeqImportFilters(LoadDataSeqImportFilters(DataSeqImportFiltersFileName()));
    };
    hooks[slh_FreeDataSeqImportFilters] = [] { ReplaceDataSeqImportFilters(nullptr); };
}

} // namespace quarvo
