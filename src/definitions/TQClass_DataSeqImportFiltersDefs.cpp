/*
 * Manages the program's list of import filters: it finds them by descriptor, reads and writes
 * their file, converts the older format and supplies defaults. The hooks bound at the end create,
 * load, reset to defaults or free the one global list, and they all go through
 * ReplaceDataSeqImportFilters. Loading from the file and building the defaults both end in
 * ReplaceSpezialFilters, which makes the built-in special filters anew, so stored changes to those
 * do not last. An older stream is converted into the same classes and saved at once in the current
 * format.
 */
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "definitions/QuarvoLegacyConversion.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"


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

// Compares without regard to case and returns the first match in list order, so a later filter
// with the same descriptor is not reached. Without a list or a match the result is null;
// NeedFilter turns that into error text 3354 with the descriptor.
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
    // Cleared before the test for a list, so the caller's old entries are gone even when there are
    // no filters.
    AList.Clear();
    const TQClass_DataSeqImportFilters* filters = Filters();
    if (!filters) return;
    for (int i = 0; i < filters->Count(); ++i) {
        const TQClass_DataSeqImportFilter* filter = filters->Filter(i);
        // Skipped filters leave no gap, so an index in AList is not an index in the filter list.
        // With the default filters and no user filter, entry 0 is CPT3PARA, which is filter 1.
        if (!filter || (!AWithUserFilter && filter->IsFreeFilter())) continue;
        AList.Add(filter->DisplayName() + QStringLiteral(" [") + filter->Descriptor() + QLatin1Char(']'));
    }
}

QString TQClass_DataSeqImportFiltersDefs::GetNewDescriptor() const {
    // the highest number, not the last one in list order: the last one may stand below an earlier filter's and
    // would then repeat a descriptor that exists
    int highest = 0;
    if (const TQClass_DataSeqImportFilters* filters = Filters())
        for (int i = 0; i < filters->Count(); ++i) {
            const TQClass_DataSeqImportFilter* filter = filters->Filter(i);
            const QString descriptor = filter ? filter->Descriptor() : QString();
            // A missing filter has an empty descriptor and fails this test too.
            if (!descriptor.startsWith(QLatin1String("SFLT"), Qt::CaseInsensitive)) continue;
            int number = 0;
            // Reads the four characters after the prefix: "SFLT0007" gives 7, while "SFLTABCD" is
            // no number and is passed over.
            if (TryStrToInt(descriptor.mid(4, 4), number)) highest = qMax(highest, number);
        }
    // Zeros fill the number to four digits: a highest number of 7 gives "SFLT0008", and a list
    // without such descriptors gives "SFLT0001".
    return QStringLiteral("SFLT") + QString::number(highest + 1).rightJustified(4, QLatin1Char('0'));
}

namespace {

// A new filter with the descriptor and display name at the end of the list.
TQClass_DataSeqImportFilter* AppendFilter(TQClass_DataSeqImportFilters& AFilters, const QString& ADescriptor,
                                          const QString& ADisplayName) {
    // The new filter stays in the list and starts with the defaults of its InitProperties; the
    // returned pointer only lets the caller go on setting it up.
    auto* filter = AFilters.AddClassToCollection<TQClass_DataSeqImportFilter>();
    filter->SetDescriptor(ADescriptor);
    filter->SetDisplayName(ADisplayName);
    return filter;
}

// Text 5928 followed by "...".
QString UserFilterDisplayName() {
    return GetText(5928) + QStringLiteral("...");
}

// A CPT filter with the series of the texts, 3 decimals each.
void AppendConeFilter(TQClass_DataSeqImportFilters& AFilters, const char* ADescriptor, quint16 ANameText,
                      std::initializer_list<quint16> ASeriesTexts) {
    TQClass_DataSeqImportFilter* filter = AppendFilter(AFilters, QLatin1String(ADescriptor), GetText(ANameText));
    // The series must exist before the loop, because naming or setting decimals for a missing
    // series changes nothing. The order of the texts is the column order: with the default first
    // data column 2, the fourth text of CPT4PARA, 9075, belongs to column 5.
    filter->SetSeriesCount(int(ASeriesTexts.size()));
    int index = 0;
    for (const quint16 text : ASeriesTexts) {
        filter->SetSeriesName(index, GetText(text));
        filter->SetSeriesDecimals(index, 3);
        ++index;
    }
}

} // namespace

// Appends without clearing, so it is meant for a new, empty list; a second call would add the CPT
// filters again. The resulting order is SONDUSER, CPT3PARA, CPT4PARA, CPT5PARA, DUNIPLOT,
// ROSTSOND.
void TQClass_DataSeqImportFiltersDefs::InitDefaultFilters() {
    TQClass_DataSeqImportFilters* filters = Filters();
    if (!filters) return;
    AppendFilter(*filters, DataSeqFilterFree, UserFilterDisplayName())->SetSeriesCount(1);
    AppendConeFilter(*filters, "CPT3PARA", 9061, {9073, 9074, 9075});
    AppendConeFilter(*filters, "CPT4PARA", 9072, {9073, 9074, 9076, 9075});
    AppendConeFilter(*filters, "CPT5PARA", 9078, {9073, 9074, 9076, 9077, 9075});
    ReplaceSpezialFilters();
}

// Can be run repeatedly on the same list, since the old special filters are removed before the new
// ones are appended.
void TQClass_DataSeqImportFiltersDefs::ReplaceSpezialFilters() {
    TQClass_DataSeqImportFilters* filters = Filters();
    if (!filters) return;
    // The user filter is reset in place and keeps its position, depth column, first data column
    // and decimal separator. When the list has none, none is created here.
    if (TQClass_DataSeqImportFilter* user = GetFilterByDescriptor(DataSeqFilterFree)) {
        user->SetReduction(1);
        user->SetDisplayName(UserFilterDisplayName());
        user->SetSeriesCount(1);
        user->SetSeriesName(0, GetText(1746) + QStringLiteral(" 1"));
    }
    // The index moves on only when nothing was removed, because the next filter slides into the
    // freed place. After filter 2 is freed, the former filter 3 is looked at as number 2.
    for (int i = 0; i < filters->Count();) {
        TQClass_DataSeqImportFilter* filter = filters->Filter(i);
        // The test is on the flag and not on DUNIPLOT, so a self-describing filter with another
        // descriptor goes as well.
        if (filter && (filter->IsUniPlot() ||
                       filter->Descriptor().compare(DataSeqFilterFluorescenceSounding, Qt::CaseInsensitive) == 0))
            filters->FreeCollectionItem(filter);
        else
            ++i;
    }
    // PrepareBasicUniplot sets the flag by which the loop above finds this filter on the next run.
    AppendFilter(*filters, QStringLiteral("DUNIPLOT"), GetText(9140))->PrepareBasicUniplot();
    AppendFilter(*filters, DataSeqFilterFluorescenceSounding, GetText(9090));
}

void TQClass_DataSeqImportFiltersDefs::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // Only the low byte of the version chooses the format: 0x0001 is read as current, 0x0200 as
    // older.
    if ((version & 0xFF) >= 1) {
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    // The older objects are read completely before the list is emptied below, so an error while
    // reading leaves the present filters in place. They are freed at the end of the method.
    const std::unique_ptr<TSVO_SONFltrs> legacy = ReadOlderRoot<TSVO_SONFltrs>(S);
    TQClass_DataSeqImportFilters* filters = Filters();
    if (!filters) return;
    filters->FreeAll();
    for (const TSVO_SONFltr* old : LegacyItemsOf<TSVO_SONFltr>(legacy.get())) {
        TQClass_DataSeqImportFilter* filter = AppendFilter(*filters, old->Descriptor, old->DisplayName);
        filter->SetOptions(quint32(old->Options));
        filter->SetIsUniPlot(old->IsUniPlot);
        filter->SetDepthColumn(old->DepthNumb);
        filter->SetDataStart(old->ColOffset);
        filter->SetDecimalDelimiter(QString(QChar::fromLatin1(old->DecChar)));
        filter->SetReduction(old->DefRedukF);
        filter->SetSeriesCount(0);
        // Limits the stored column count to the names at hand: with 10 names, a count of 12
        // becomes 10 and a count of -1 becomes 0.
        const int count = qBound(0, int(old->ColNumb), int(old->SeriesName.size()));
        filter->SetSeriesCount(count);
        for (int i = 0; i < count; ++i) {
            filter->SetSeriesName(i, old->SeriesName[size_t(i)]);
            // Decimals are a single byte in the current class, so only the low byte is taken over;
            // 259 would become 3.
            filter->SetSeriesDecimals(i, quint8(old->DecV[size_t(i)] & 0xFF));
        }
    }
    // The converted list goes to the file in the system library folder, whatever stream it was
    // read from, and the next load from there takes the current path. Without a folder nothing is
    // saved.
    if (const QString file = DataSeqImportFiltersFileName(); !file.isEmpty()) SaveImportFilterDefs(file);
}

void TQClass_DataSeqImportFiltersDefs::SaveImportFilterDefs(const QString& AFileName) {
    SaveQuarvoClassToFile(AFileName);
}

QString DataSeqImportFiltersFileName() {
    const QString folder = SystemLibraryFolder();
    // The name is joined on without a separator, so the folder must already end with one. An empty
    // result means that there is no folder.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("SONIFLTR.SYS");
}

std::unique_ptr<TQClass_DataSeqImportFiltersDefs> LoadDataSeqImportFilters(const QString& AFileName) {
    auto defs = CreateRoot<TQClass_DataSeqImportFiltersDefs>();
    defs->LoadQuarvoClassFromFile(ResolveFileCase(AFileName), false);
    // This belongs to loading from a file and not to the stream reader, so a list read directly
    // from a stream keeps its special filters as stored.
    defs->ReplaceSpezialFilters();
    return defs;
}

std::unique_ptr<TQClass_DataSeqImportFiltersDefs> DefaultDataSeqImportFilters() {
    auto defs = CreateRoot<TQClass_DataSeqImportFiltersDefs>();
    defs->InitDefaultFilters();
    return defs;
}

namespace {

// The program's filters replaced; the old ones are freed after the new ones exist.
void ReplaceDataSeqImportFilters(std::unique_ptr<TQClass_DataSeqImportFiltersDefs> ANew) {
    // Takes over the new list, and a null argument leaves the program without one. The argument is
    // built before this body runs, so an error while loading keeps the old list. Pointers to
    // filters of the old list are invalid afterwards.
    delete QuarvoDataSeqImportFilters;
    QuarvoDataSeqImportFilters = ANew.release();
}

} // namespace

void BindSystemLibraryHooks_DataSeqImportFilters() {
    using enum TSystemLibraryHook;
    // Only stores the functions; no list is made until a hook runs. The create hook sets up a list
    // without filters, so the global pointer is already filled when loading starts.
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    hooks[slh_CreateDataSeqImportFilters] = [] {
        ReplaceDataSeqImportFilters(CreateRoot<TQClass_DataSeqImportFiltersDefs>());
    };
    hooks[slh_LoadDataSeqImportFilters] = [] {
        // any error leaves the list of the create step; the loader then runs the default step
        ReplaceDataSeqImportFilters(LoadDataSeqImportFilters(DataSeqImportFiltersFileName()));
    };
    hooks[slh_DefaultDataSeqImportFilters] = [] { ReplaceDataSeqImportFilters(DefaultDataSeqImportFilters()); };
    hooks[slh_FreeDataSeqImportFilters] = [] { ReplaceDataSeqImportFilters(nullptr); };
}

} // namespace quarvo
