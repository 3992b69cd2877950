// The data-sequence import filters of the system library (SONIFLTR.SYS): the filters from which users import the
// soundings and other data sequences of an object, the free user format among them, and the operations the import
// dialogs use to find, name, add and store them.
//
// Failure behaviour: a look-up by an unknown descriptor gives null (GetFilterByDescriptor) or raises text 3354
// (NeedFilter). A missing SONIFLTR.SYS loads no filter; a damaged one raises the class-stream reader's error and the
// program's list stays empty. SaveImportFilterDefs writes through QSaveFile: a failed write leaves the old file.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_DataSeqImportFilter;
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

    TQClass_DataSeqImportFilters* Filters() const;
    // The filter of the descriptor, without regard to case; null when there is none.
    TQClass_DataSeqImportFilter* GetFilterByDescriptor(const QString& ADescriptor) const;
    // GetFilterByDescriptor; EQuarvoError 3354 with the descriptor when there is none.
    TQClass_DataSeqImportFilter* NeedFilter(const QString& ADescriptor) const;
    // AList cleared and filled in filter order with "name [descriptor]"; the user filter SONDUSER only with
    // AWithUserFilter.
    void GetFilterNames(TStringList& AList, bool AWithUserFilter) const;
    // "SFLT" and four digits, one above the highest number of the descriptors "SFLTnnnn" (SFLT0001 without such).
    QString GetNewDescriptor() const;
    // The filters as a class file.
    void SaveImportFilterDefs(const QString& AFileName);
};

// The program's filters; null until the system library's loader makes them.
inline TQClass_DataSeqImportFiltersDefs* QuarvoDataSeqImportFilters = nullptr;

// The file of the program's filters in the system library folder.
QString DataSeqImportFiltersFileName();
// Reads the filters of the file; an empty list when the file does not exist.
std::unique_ptr<TQClass_DataSeqImportFiltersDefs> LoadDataSeqImportFilters(const QString& AFileName);
// Binds the loader's create, load and free slots of the filters. Called by BindSystemLibraryHooks_definitions.
void BindSystemLibraryHooks_DataSeqImportFilters();

} // namespace quarvo
