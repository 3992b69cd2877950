// The data-sequence import filters of the system library (SONIFLTR.SYS): the filters from which users import the
// soundings and other data sequences of an object, the free user format among them, and the operations the import
// dialogs use to find, name, add and store them.
//
// Failure behaviour: a look-up by an unknown descriptor gives null (GetFilterByDescriptor) or raises text 3354
// (NeedFilter). Every load ends with the special filters replaced (ReplaceSpezialFilters). A missing, foreign, newer or
// damaged SONIFLTR.SYS makes LoadDataSeqImportFilters raise; the system library's loader then gives the program the
// built-in default filters and writes nothing. A file of the older generation (high version 0) is converted and
// written back at once. SaveImportFilterDefs writes through QSaveFile: a failed write leaves the old file.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_DataSeqImportFilter;
class TSVO_SONFltrs;
class TStringList;

// Class 940: the owning list of filters.
class TQClass_DataSeqImportFilters : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSeqImportFilters, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_DataSeqImportFilter* Filter(int Index) const;
};

// Class 943, stream "Quarvo-SONFLT" 1.1 (old stream class 2008): 1 Filters.
class TQClass_DataSeqImportFiltersDefs : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_DataSeqImportFiltersDefs, TQ_Quarvo)
public:
    void InitProperties() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // The header is checked (1633 for another identifier, 1627 for a newer version); high version 1 and above is
    // the class stream, high version 0 the older generation: its filters are converted (at most 16 series each)
    // and the result is written to SONIFLTR.SYS of the system library folder when there is one.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_DataSeqImportFilters* Filters() const;
    // The filter of the descriptor, without regard to case; null when there is none.
    TQClass_DataSeqImportFilter* GetFilterByDescriptor(const QString& ADescriptor) const;
    // GetFilterByDescriptor; EQuarvoError 3354 with the descriptor when there is none.
    TQClass_DataSeqImportFilter* NeedFilter(const QString& ADescriptor) const;
    // AList cleared and filled in filter order with "name [descriptor]"; the user filter SONDUSER only with
    // AWithUserFilter.
    void GetFilterNames(TStringList& AList, bool AWithUserFilter) const;
    // "SFLT" and at least four digits, one above the highest number that characters 5 to 8 of the descriptors
    // "SFLT..." hold (SFLT0001 without such); descriptors without a number there are passed over.
    QString GetNewDescriptor() const;
    // Appends SONDUSER, CPT3PARA, CPT4PARA and CPT5PARA (their series with 3 decimals), then ReplaceSpezialFilters.
    void InitDefaultFilters();
    // SONDUSER (when there is one) gets reduction 1, its built-in name and one series "Series 1"; every UNIPLOT
    // filter and ROSTSOND are removed, and the built-in DUNIPLOT and ROSTSOND are appended, in this order.
    void ReplaceSpezialFilters();
    // The filters as a class file.
    void SaveImportFilterDefs(const QString& AFileName);
};

// The program's filters; null until the system library's loader makes them.
inline TQClass_DataSeqImportFiltersDefs* QuarvoDataSeqImportFilters = nullptr;

// The file of the program's filters in the system library folder.
QString DataSeqImportFiltersFileName();
// Reads the filters of the file and replaces the special filters. Raises for a missing or unreadable file (3692,
// 1686 ...) and for what the stream loading refuses.
std::unique_ptr<TQClass_DataSeqImportFiltersDefs> LoadDataSeqImportFilters(const QString& AFileName);
// A new list with the built-in default filters (InitDefaultFilters): six filters.
std::unique_ptr<TQClass_DataSeqImportFiltersDefs> DefaultDataSeqImportFilters();
// Binds the loader's create, load and free slots of the filters. Called by BindSystemLibraryHooks_definitions.
void BindSystemLibraryHooks_DataSeqImportFilters();

} // namespace quarvo
