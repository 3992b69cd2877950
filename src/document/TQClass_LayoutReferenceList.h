// Layout-reference lists (.QLC): references to single layout files (.QLO) by a path relative to the list's own
// file, each with a number that the list's reports refer to. Loading the list loads every referenced layout; a
// referenced file that does not exist is no error, the reference just has no layout ("Invalid: " and its path).
//
// The file is the class stream "Quarvo-LayoutReferenceList" 1.0 (old stream class 0); it holds no layout. Stored
// relative paths keep "\" as their delimiter; they are made local only when used, and a referenced file is only
// ever opened for reading.
//
// No look-up raises for missing data: an index outside the list, an unknown number or a missing file give none,
// false or an empty path.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "document/TQ_Interfaces.h"

#include <QString>
#include <memory>
#include <vector>

namespace quarvo {

class TQClass_Graphic;
class TQClass_LayoutCollection;
class TQClass_LayoutReports;
class TQClass_LayoutReferenceList;

// Class 1233: 1 RelativeFileName (text), 2 ID (16 bits, also the sort value). Owns the layout loaded from its file.
class TQClass_LayoutReference : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayoutReference, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1233;
    ~TQClass_LayoutReference() override;
    void InitProperties() override;
    // Loads the referenced layout (AddLayoutRuntimeInstance).
    void AfterInitProperties() override;
    // ID := the enclosing list's free number.
    void AfterAddCollectionItem() override;
    void DoneRuntime() override { ClearLayoutRuntimeInstance(); }
    void InitHelp() override;
    // The user name of the loaded layout, else "Invalid: " and RealFileName.
    QString GetUserClassName() const override;
    // 489 when the file exists or the reference has no enclosing list, else 490.
    int GetImageIndex() const override;
    QVariant GetSortValue() const override;

    QString RelativeFileName() const { return GetPVString(1); }
    void SetRelativeFileName(const QString& Value) { SetPVString(1, Value); }
    quint16 ID() const { return GetPVWord16(2); }
    void SetID(quint16 Value) { SetPVWord16(2, Value); }

    // Empty for an empty RelativeFileName or without an enclosing list that has a file name; else the stored path
    // made local, joined to the folder of the list's file (an absolute one unchanged) and made canonical.
    QString GetRealFileName() const;
    // With a text and a list file name: the path relative to the list's folder, with "\" delimiters, stored when
    // it differs from the stored one other than in case.
    void SetRealFileName(const QString& Value);
    QString RealFileName() const { return GetRealFileName(); }

    // Only with a list file name and no layout yet: an existing file is loaded into a new layout (its errors pass
    // on, and then the reference has no layout); a missing file leaves the reference without one.
    void AddLayoutRuntimeInstance();
    void ClearLayoutRuntimeInstance();
    TQClass_Graphic* ReferencedLayout() const { return FReferencedLayout.get(); }

    // The enclosing reference list; none outside one.
    TQClass_LayoutReferenceList* ReferenceList() const;

private:
    std::unique_ptr<TQClass_Graphic> FReferencedLayout;
};

// Class 1234: the owning list of references. "Available layouts" (3511), image 333, buttons 521 (add, delete,
// import a folder).
class TQClass_LayoutReferences : public TQ_Quarvo, public IQuarvoLayoutReferences {
    QUARVO_CLASS(TQClass_LayoutReferences, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1234;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 333; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Hands the notice to the enclosing reference list.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    // Asks for a folder (starting at the list's folder) and adds a reference for every "*.QLO" in it, loading its
    // layout. False without an enclosing list or when the user cancels.
    bool ImportCollectionClass() override;
    // Both present the references sorted by user name, case ignored, equal names in list order.
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(TQ_Quarvo* ListViewClasses) override;

    // ---- IQuarvoLayoutReferences ----
    // The smallest positive number that no reference uses.
    int GetFreeID() override;

    TQClass_LayoutReference* Reference(int Index) const;
    // A new reference to the file whose number is the layout's id in its layout list.
    TQClass_LayoutReference* AddLayoutReferenceFromQLL(const QString& ALayoutFileName, int AOldLListID);
    // The reference with that number; none when there is none.
    TQClass_LayoutReference* ReferenceByID(int AID) const;
};

// Class 1235: 1 LayoutReferences (1234, sort 1), 2 LayoutReports (211, sort 2; ids are reference numbers).
class TQClass_LayoutReferenceList : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_LayoutReferenceList, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1235;
    ~TQClass_LayoutReferenceList() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    QString GetClassFileName() const override { return FClassFileName; }
    void SetClassFileName(const QString& Value) override { FClassFileName = Value; }
    // Displayname with a class file name, else "Layout list" (1552).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 144; }
    // Each id's reference contributes its loaded layout; ids without a reference or layout contribute nothing.
    void ListViewUI_AddClassesByIDs(TQ_Quarvo* ListViewClasses, TQ_Quarvo* IDList) override;
    // A reference about to be deleted: its number leaves every report (first occurrence in each).
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;

    // ---- IQuarvoStream: "Quarvo-LayoutReferenceList" 1.0, old class 0 ----
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_LayoutReferences* LayoutReferences() const;
    TQClass_LayoutReports* LayoutReports() const;
    TQClass_LayoutCollection* RuntimeLayouts() const { return FRuntimeLayouts.get(); }

    bool WasLoaded() const { return !FClassFileName.isEmpty(); }
    // The file name without folder, cut before its first "."; empty when it has none.
    QString Displayname() const;
    // True when the reference at the index (current order) has a loaded layout; false outside the list.
    bool GetIsValidLayout(int Index) const;
    // The references sorted by number; run-time layout i is a copy of reference i's layout, or an empty document.
    void PrepareRuntimeLayouts();

private:
    QString FClassFileName;
    std::unique_ptr<TQClass_LayoutCollection> FRuntimeLayouts;
};

// Class 1240: the owning list of reference lists; its collection shows every button.
class TQClass_LayoutReferenceLists : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_LayoutReferenceLists, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1240;
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
};

} // namespace quarvo
