// The input-mask registration: the catalogue of the input masks of the system library. It knows every mask (one
// registration item each, with its kind), which masks an object type, a table or a data-entry grid offers (one mask
// list per search descriptor), loads mask files on first use and keeps them, chooses the mask an editor shows
// (remembering the last choice), narrows the catalogue to a user's mask rights, and lets the configuration add and
// remove masks from the lists of an object type.
//
// The system library creates the one global registration and reads it from MSKREG.SYS ("Quarvo20-MSKREG" 2.0); a
// file of major version 1 or lower is one of the older generation, read with the older-generation library and
// converted.
//
// Ownership: the registration owns the loaded masks (LoadedInputMasks); whoever lists them elsewhere
// (TQClass_InputMasksRef) only refers to them. Look-ups answer none, empty or false for what the registration does
// not hold; loading a mask raises the class-file error of its file (a descriptor that is not a plain file name is
// refused as a missing file).
#pragma once

#include "config/TQClass_UserRights.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "definitions/TQClass_Mask.h"
#include "platform/EnumSet.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>

namespace quarvo {

class TQClass_LocalizeStrings;
class TQClass_StringList;
class TStringList;

// How LoadQuarvoEditMask chooses (TMaskSelectionOptions) is declared in base/Q3_TC.h.

// What PrepareSpecificMask asks of a mask.
enum class TSpecificMaskOption : quint8 { smo_Primary, smo_MapsModule };
QUARVO_ENUM_RANGE(TSpecificMaskOption, smo_Primary, smo_MapsModule)
using TSpecificMaskOptions = EnumSet<TSpecificMaskOption>;

// Class 934: one registered mask. Items 1 Descriptor, 2 the plain display name of older data, 3 MaskType (byte,
// qmaskt_GeneralData), 4 IsPrimaryMask, 5 DisplayName_LocalizeStrings, 6 IsMapsModuleMask.
class TQClass_InputMaskRegistrationItem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputMaskRegistrationItem, TQ_Quarvo)
public:
    void InitProperties() override;
    // An empty localised name takes the plain name as its automatic text.
    void AfterInitProperties() override;
    // DisplayNameIPLocalized.
    QString GetUserClassName() const override { return DisplayNameIPLocalized(); }
    int GetImageIndex() const override { return 107; }
    // The registration's language for the mask; -1 outside a registration.
    int GetLanguageID() const override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // DisplayNameCLDefault.
    QVariant GetSortValue() const override { return DisplayNameCLDefault(); }
    // The descriptor.
    bool CollectionCompareItemID(QString& ID) const override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    TQuarvoMaskType MaskType() const { return static_cast<TQuarvoMaskType>(GetPVByte(3)); }
    void SetMaskType(TQuarvoMaskType Value) { SetPVByte(3, quint8(Value)); }
    bool IsPrimaryMask() const { return GetPVBoolean(4); }
    void SetIsPrimaryMask(bool Value) { SetPVBoolean(4, Value); }
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    bool IsMapsModuleMask() const { return GetPVBoolean(6); }
    void SetIsMapsModuleMask(bool Value) { SetPVBoolean(6, Value); }

    // The localised name in the automatic language when there are localised texts, else the plain name.
    QString DisplayNameCLDefault() const;
    // The localised name in the data-input language, DisplayNameCLDefault when it has none.
    QString DisplayNameIPLocalized() const;
    // The names of the kinds 0 to 10 (texts 2142, 2164, 2656, 2171, 2762, 2155, 2298, 1136, 1980, 1981, 2857).
    static void GetMaskTypeNamesAsList(TStringList& AList);
};

// Class 935: the registered masks; order not important.
class TQClass_InputMaskRegistrationItems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputMaskRegistrationItems, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 4130 "Input forms".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 470; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Item class TQClass_InputMaskRegistrationItem, frame option 1024 (the search panel), order not important.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_InputMaskRegistrationItem* Item(int AIndex) const;
};

// Class 937: the masks offered for one search descriptor. Items 1 Descriptor, 2 MaskDescriptors.
class TQClass_InputMaskList : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputMaskList, TQ_Quarvo)
public:
    void InitProperties() override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    TQClass_StringList* MaskDescriptors() const;
};

// Class 938: the mask lists.
class TQClass_InputMaskLists : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_InputMaskLists, TQ_Quarvo)
public:
    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_InputMaskList* List(int AIndex) const;
};

// The current input category and its display name (both empty when there is none).
using TGetInputCategoryEvent =
    std::function<void(TObject* Sender, QString& InputCategory, QString& InputCategoryName)>;
// Lets the user choose a mask from the offered entries; none when nothing is chosen.
using TSelectInputMaskEvent = std::function<TQClass_Mask*(TObject* Sender, TStringList& MaskList,
                                                          TQuarvoMaskType MaskType, const QString& InputCategoryName)>;
// The translation id (language) of the masks of an object type or table.
using TMaskTranslationIDEvent = std::function<int(const QString& AMaskLinkDesc)>;

// Class 936. Items 1 RegistrationItems, 2 MaskLists.
class TQClass_InputMaskRegistration : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_InputMaskRegistration, TQ_Quarvo)
public:
    ~TQClass_InputMaskRegistration() override;
    void InitProperties() override;
    void InitRuntime() override;
    // "Quarvo20-MSKREG" 2.0; major 1 or lower is the older registration, read with text mode 0 and converted.
    // Either way the snapshot is taken afterwards.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // For a registration item or a mask: FindMaskTranslationID of its descriptor.
    int GetChildClassLanguageID(TQ_Quarvo* AClass) const override;
    // "Quarvo20-MSKREG" 2.0, old class number 2083.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_InputMaskRegistrationItems* RegistrationItems() const;
    TQClass_InputMaskLists* MaskLists() const;
    TQ_Quarvo* LoadedInputMasks() const { return FLoadedInputMasks.get(); }

    // ---- the catalogue
    TQClass_InputMaskRegistrationItem* GetRegistrationItemByDescriptor(const QString& ADescriptor) const;
    void RemoveRegistrationItemByDescriptor(const QString& ADescriptor);
    TQClass_InputMaskList* FindMaskList(const QString& ASearchDescriptor) const;
    // The list of the descriptor (same case) holds the mask (any case).
    bool InputMaskListHasItem(const QString& AObjectTypeDesc, const QString& AMaskDesc) const;
    // Creates the list when missing, then adds the mask unless it holds it (any case).
    void AddToMaskLists(const QString& AObjectTypeDesc, const QString& AMaskDesc);
    // Removes the mask (any case) from that list, and the list when it becomes empty.
    void DeleteFromMaskLists(const QString& AObjectTypeDesc, const QString& AMaskDesc);
    // Adds a copy of every registration item that the object type's list holds.
    void GetCompareRegistrationItems(const QString& AObjectTypeDesc, TQ_Quarvo* AItems) const;
    // The descriptor of the first mask list that offers the mask (any case); empty when none.
    QString FindMaskLink(const QString& AMaskDesc) const;
    // -1 without OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID, else its answer for FindMaskLink.
    int FindMaskTranslationID(const QString& AMaskDesc) const;

    // ---- loaded masks
    TQClass_Mask* FindLoadQuarvoMask(const QString& AMaskDesc) const;
    // The loaded mask, else the class file ADescriptor + ".QBM" of the system library folder, loaded with its
    // header checked; the mask keeps ADescriptor whatever the file holds, and takes its kind from its item. A
    // failure raises the class-file error and leaves no mask behind; a descriptor that is not a plain file name
    // (empty, with "/", "\" or "..") raises the error of a missing file without reading anything.
    TQClass_Mask* LoadQuarvoMask(const QString& AMaskDesc);
    // LoadQuarvoMask, then the descriptor is the last used mask of the kind.
    TQClass_Mask* TryLoadQuarvoMask(TQuarvoMaskType AMaskType, const QString& AMaskDesc);
    void UnloadQuarvoMask(const QString& AMaskDesc);
    // The first mask of the grid table's list as a grid mask; none without list or masks, or when loading fails.
    TQClass_Mask* TryLoadGridMask(const QString& AGridDesc);

    // ---- choosing
    // The entries (display name, " [", descriptor, "]") of the masks of the kind in the list of ASearchDesc; with
    // a category only masks whose categories hold it (every such mask is loaded to see).
    void GetMaskNames(const QString& ASearchDesc, TQuarvoMaskType AMaskType, const QString& AInputCategory,
                      TStringList& AList);
    // The first offered mask that meets the options and loads; none otherwise (failed loads are passed over).
    TQClass_Mask* PrepareSpecificMask(const QString& ASearchDesc, TQuarvoMaskType AMaskType,
                                      const QString& AInputCategory, TSpecificMaskOptions AOptions);
    // MaxDecimals of the field's input field in the primary general-data mask when it uses decimal limits; else 0.
    int PrimaryMaskFieldDecimals(const QString& ASearchDesc, const QString& AFieldName);
    // The mask an editor shows: the primary mask (general data with mslop_AutoSelectPrimaryMask), the user's
    // choice (mslop_ShowDialog), the mask last used for the kind, the remembered mask, the primary or first mask,
    // or the user's choice (mslop_AllowDialog). AChanged tells whether the editor must build its form anew.
    // Failed loads of the remembered and the first mask raise.
    TQClass_Mask* LoadQuarvoEditMask(const QString& ASearchDesc, TQuarvoMaskType AMaskType,
                                     TMaskSelectionOptions AOptions, bool& AChanged);
    TQClass_Mask* LoadQuarvoEditMask(const QString& ASearchDesc, TQuarvoMaskType AMaskType,
                                     TMaskSelectionOptions AOptions);
    // LoadQuarvoEditMask with {mslop_ShowDialog} when forced, else {mslop_AllowDialog}; true when a mask results.
    bool SelectNewQuarvoEditMask(const QString& ASearchDesc, TQuarvoMaskType AMaskType, bool& AChanged,
                                 bool AForceDialog);
    // The remembered mask of a search descriptor; sub-layer masks under the descriptor followed by "_".
    QString GetIniMask(const QString& ASearchDesc, TQuarvoMaskType AMaskType) const;
    void PutIniMask(const QString& ASearchDesc, const QString& AMaskDesc, TQuarvoMaskType AMaskType);
    // The Name of the loaded mask last used for the kind; empty when none.
    QString GetCurrentMaskDisplayName(TQuarvoMaskType AMaskType) const;

    // ---- saving, snapshot and rights
    // Writes MSKREG.SYS into the folder, then takes the snapshot.
    void SaveInputMaskRegistration(const QString& ADestinationFolder);
    void SaveRegistration();
    void RestoreRegistration();
    // Narrows the catalogue to the mask rights (Typ 4, Sel equal to ASelector without regard to case, Val
    // "NAME=VALUE"): value 0 removes NAME from every list and from the items, then value 1 adds the snapshot's
    // item and the name to the lists of the snapshot that hold it. Without selector the snapshot is restored
    // first. A value that is not a number is ignored.
    void SetUserRights(const TQClass_UserRights* ARights, const QString& ASelector);

    // The events (not stored).
    TGetInputCategoryEvent OnGetInputCategory;
    TSelectInputMaskEvent OnSelectInputMask;
    TMaskTranslationIDEvent OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID;

    // Per search descriptor (and descriptor + "_" for sub-layer masks) the mask chosen last.
    TStringList& MaskInitRegistry() { return *FMaskInitRegistry; }
    // The descriptor of the mask last loaded per kind.
    std::array<QString, 12> LastUsedMasks;
    // Run-time, not stored: the page of the general-data mask shown last, and the current table of each kind that
    // the object data editor shows, shared by every object it shows while the program runs.
    int LastGeneralDataPage = 0;
    QString LastUsedLayerTable;
    QString LastUsedWellTable;
    QString LastUsedSampleTable;
    QString LastUsedLinkTable;
    QString LastUsed1ToManyTable;

private:
    void LoadLegacyRegistration(TQuarvoStream& S);
    QString LastUsedMask(TQuarvoMaskType AMaskType) const;
    void SetLastUsedMask(TQuarvoMaskType AMaskType, const QString& AMaskDesc);

    std::unique_ptr<TQ_Quarvo> FLoadedInputMasks;
    std::unique_ptr<TStringList> FMaskInitRegistry;
    std::unique_ptr<TQClass_InputMaskRegistrationItems> FSavedRegistrationItems;
    std::unique_ptr<TQClass_InputMaskLists> FSavedMaskLists;
};

// The program's registration; nil until the system library creates it.
inline TQClass_InputMaskRegistration* QuarvoInputMaskRegistration = nullptr;

} // namespace quarvo
