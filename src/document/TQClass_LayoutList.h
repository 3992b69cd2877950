// Layout lists (.QLL): several layouts in one file with the named pictures, layout groups and reports that belong
// to them. A layout is a graphic document inside the layout collection; its list id (property 1 of the document)
// is what groups and reports refer to. The order of a report's ids is the order of its pages.
//
// The file is the class stream "Quarvo20-LAYLST" 0.18 (old stream class 3006). A file of minor version 16 is read
// with 8-bit texts; older object streams (minor 15 or less) are refused with 1631 until their converter exists. A
// failed load leaves the list as it was and the reader's string mode at UTF-16.
//
// No look-up raises for missing data: an unknown id, name or index gives none or -1.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_Picture;

class TQClass_Graphic;
class TQClass_IDList;
class TStringList;

// The child objects of the collection sorted by their user names, case ignored, equal names in list order (the
// presentation of layouts and of layout references).
std::vector<TQ_Quarvo*> ChildrenByUserName(const TQ_Quarvo& ACollection);

// Class 201: the owning list of the layouts (TQClass_Graphic, class 135), in list order. "All layouts" (3514).
class TQClass_LayoutCollection : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayoutCollection, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 201;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 129; }
    // Buttons hidden, at least one item, hint 3256.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Both present the layouts sorted by their user names (case ignored, equal names in list order).
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) override;

    // The layout at the index; none outside the list or for an item that is no graphic document.
    TQClass_Graphic* Layout(int Index) const;
    // Every document becomes a layout (IsLayout true).
    void SetAllToLayoutStyle();
    // True when the user names of all layouts are pairwise different, case ignored.
    bool IsLayoutNamesUnique() const;
};

// Class 205: 1 PictureName (text), 2 Picture (class 147). Shows its name, image 70.
class TQClass_LayoutListPicture : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayoutListPicture, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 205;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override { return PictureName(); }
    int GetImageIndex() const override { return 70; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    QString PictureName() const { return GetPVString(1); }
    void SetPictureName(const QString& Value) { SetPVString(1, Value); }
    // Child 2, the picture settings of the entry.
    TQClass_Picture* Picture() const;
};

// Class 206: the owning list of TQClass_LayoutListPicture. "Images" (2710).
class TQClass_LayoutListPictures : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayoutListPictures, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 206;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_LayoutListPicture* Entry(int Index) const;
};

// Class 208: 1 Name (text), 2 the id list (TQClass_IDList, class 207).
class TQClass_NamedIDList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_NamedIDList, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 208;
    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    TQClass_IDList* IDs() const;
};

// What a layout group and a report share: child 1 NamedIDs, shown by its name. Their list views show the
// layouts of their ids through the enclosing layout list (or layout-reference list); without one nothing is added.
class TQClass_LayoutIDsEntry : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayoutIDsEntry, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) override;
    void ListViewUI_AddClassesByIDs(TQ_Quarvo* ListViewClasses, TQ_Quarvo* IDList) override;

    TQClass_NamedIDList* NamedIDs() const;
    // The id list of NamedIDs; none without one.
    TQClass_IDList* LayoutIDs() const;
    QString Name() const;
};

// Class 213: a layout group, image 129.
class TQClass_LayoutGroup : public TQClass_LayoutIDsEntry {
    QUARVO_CLASS(TQClass_LayoutGroup, TQClass_LayoutIDsEntry)
public:
    static constexpr quint16 ClassNumber = 213;
    int GetImageIndex() const override { return 129; }
};

// Class 214: a report, image 266; its first id names its first page.
class TQClass_LayoutReport : public TQClass_LayoutIDsEntry {
    QUARVO_CLASS(TQClass_LayoutReport, TQClass_LayoutIDsEntry)
public:
    static constexpr quint16 ClassNumber = 214;
    int GetImageIndex() const override { return 266; }
};

// What the owning lists of layout groups and of reports share: every button but the work button, hint
// 3256, image 129.
class TQClass_LayoutIDEntryList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayoutIDEntryList, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 129; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

protected:
    // The class of the entries and the text number of the list's name.
    virtual TQ_QuarvoClass EntryClass() const { return nullptr; }
    virtual quint16 NameTextID() const { return 0; }
};

// Class 210: the owning list of layout groups, "Layout groups" (2698).
class TQClass_LayoutGroups : public TQClass_LayoutIDEntryList {
    QUARVO_CLASS(TQClass_LayoutGroups, TQClass_LayoutIDEntryList)
public:
    static constexpr quint16 ClassNumber = 210;
    TQClass_LayoutGroup* Group(int Index) const;

protected:
    TQ_QuarvoClass EntryClass() const override { return TQClass_LayoutGroup::Class(); }
    quint16 NameTextID() const override { return 2698; }
};

// Class 211: the owning list of reports, "Reports" (2699).
class TQClass_LayoutReports : public TQClass_LayoutIDEntryList {
    QUARVO_CLASS(TQClass_LayoutReports, TQClass_LayoutIDEntryList)
public:
    static constexpr quint16 ClassNumber = 211;
    TQClass_LayoutReport* Report(int Index) const;
    // The index of the first report whose name equals the name, case ignored; -1 when none.
    int GetReportIdxByName(const QString& AName) const;
    TQClass_LayoutReport* GetReportByName(const QString& AName) const;

protected:
    TQ_QuarvoClass EntryClass() const override { return TQClass_LayoutReport::Class(); }
    quint16 NameTextID() const override { return 2699; }
};

// Class 202: the layout list. 1 Layouts (201), 2 LayoutListPictures (206), 3 LayoutGroups (210), 4 Reports (211).
class TQClass_LayoutList : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_LayoutList, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 202;

    void InitProperties() override;
    // Clears ADCName, the modified flag, ActLayoutNumb and PAllQVLayoutsFolder.
    void InitRuntime() override;
    void InitHelp() override;
    // ADCName and the modified flag come from the source.
    void AssignRuntime(TQ_Quarvo* Source) override;
    QString GetClassFileName() const override { return FClassFileName; }
    void SetClassFileName(const QString& Value) override { FClassFileName = Value; }
    // The file name without folder and extension, else ADCName.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 144; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Layouts, reports, layout groups, pictures.
    void TreeViewUI_CreateChildNodes() override;
    // Each layout found by an id of the list, in id order; ids without a layout are skipped.
    void ListViewUI_AddClassesByIDs(TQ_Quarvo* ListViewClasses, TQ_Quarvo* IDList) override;

    // ---- IQuarvoStream: "Quarvo20-LAYLST" 0.18, old class 3006 ----
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Checks the header (1633 for another identifier, 1627 for a newer version), reads the list (minor 16 with
    // 8-bit texts; minor 15 or less refused with 1631), runs FirstCalculation, puts the load versions of the layout
    // identifiers back and clears the modified flag. The string mode and the load versions are restored on every
    // way out; a failure leaves the list as it was.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    // ---- children ----
    TQClass_LayoutCollection* Layouts() const;
    TQClass_LayoutListPictures* LayoutListPictures() const;
    TQClass_LayoutGroups* LayoutGroups() const;
    TQClass_LayoutReports* Reports() const;

    // ---- layouts ----
    int LayoutCount() const;
    // -1 when absent.
    int IndexOfLayout(const TQClass_Graphic* ALayout) const;
    // Removes and frees the layout at the index (EArgumentOutOfRangeException outside the list).
    void AtFreeLayout(int Index);
    // Inserts at the index; the collection becomes the layout's parent, its list id stays.
    void AtInsertLayout(int Index, std::unique_ptr<TQClass_Graphic> ALayout);
    // Gives the layout the free list id, appends it, sets the modified flag and answers the id.
    int AddLayout(std::unique_ptr<TQClass_Graphic> ALayout);
    // The whole content of ANew copied into AOld, which keeps its list id and parent; sets the modified flag. ANew
    // stays the caller's.
    void ExchangeLayout(TQClass_Graphic* AOld, const TQClass_Graphic* ANew);
    // Removes the id from every group and report (its first occurrence in each) and frees the layout; an id that
    // no layout has changes nothing.
    void DeleteLayout(int LListID);
    // The first layout with the id; without one the first layout when AFirstAsDefault and the list is not empty.
    TQClass_Graphic* GetLayoutByLListID(int LListID, bool AFirstAsDefault) const;
    // The id of the first layout whose description is not empty and equals the name exactly; -1 when none.
    int GetLListIDByName(const QString& AName) const;
    // The smallest positive number that no layout uses as its list id.
    int GetFreeLListID() const;

    // ---- pictures ----
    // None for an empty name; else the first entry with that name, case ignored.
    TQClass_LayoutListPicture* GetLayoutListPictureByName(const QString& AName) const;
    TQClass_Picture* GetPictureByName(const QString& AName) const;
    // Appends the name of every picture entry (the list is not cleared).
    void GetImageNames(TStringList& AList) const;

    // ---- reports ----
    // True when every existing layout of the report has the page size of its first layout; a report without a
    // first layout (no ids, or its first id has no layout) answers true.
    bool EqualReportPageSizes(const TQClass_LayoutReport* AReport) const;
    // The report's first id; -1 without one (or for an index outside the report list).
    int GetFirstLayoutIdxOfReport(const TQClass_LayoutReport* AReport) const;
    int GetFirstLayoutIdxOfReport(int AReportIndex) const;
    // The layout of the report's first id; none without it.
    TQClass_Graphic* GetFirstLayoutOfReport(const TQClass_LayoutReport* AReport) const;

    // After every load: list ids made unique and non-zero (GetFreeLListID in list order), each layout gets a
    // session number, is marked as layout and initialises its calculation (errors ignored, the layout stays);
    // group and report ids without a layout are dropped.
    void FirstCalculation();

    // ---- files ----
    // Writes the list (every document marked as layout) through the class-file writer, which replaces the file
    // only when all was written; then the class file name and a cleared modified flag. Progress "Saving graphic".
    void SaveToFileExt(const QString& AFileName);
    // A folder of single layout files plus a layout-reference list (TQClass_LayoutReferenceList.cpp). Raises 10059
    // when the target folder exists (or the name has no "."), 2759 when it cannot be created, 5646 for duplicate
    // layout names (the folder stays) and the write errors; files written before an error stay. The list itself is
    // not changed.
    void SaveTOQLR(const QString& AFileName);

    // ---- run-time fields ----
    QString ADCName;
    bool BadLayoutList = false;
    int ActLayoutNumb = 0;
    TQ_Quarvo* PAllQVLayoutsFolder = nullptr;   // the quick-view folder of all layouts, not owned

private:
    QString FClassFileName;
};

// Class 438: the owning list of layout lists.
class TQClass_LayoutLists : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayoutLists, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 438;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

} // namespace quarvo
