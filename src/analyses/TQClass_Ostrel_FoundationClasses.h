// The catalogue of foundation types of the kernel configuration: foundation classes (665 of 626), each with its
// foundation types (625 of 624). A type tells how a foundation of its kind is written into the kernel input and
// drawn in the preview, and holds the pre-defined foundations users take as templates.
//
// No search raises: an unknown GUID finds none (or an empty text).
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TStringList;
class TQClass_OstrelO_Foundations;
class TQClass_Ostrel_FoundationType;
class TQClass_Ostrel_FoundationTypes;

enum class TOstrelFoundationDrawType : quint8 { ostrfddt_none, ostrfddt_spudcan };

// Class 624: 1 GUID (new), 2 Name, 3 GeneratorName, 4 XMLParameterName, 5 XMLName, 6 HasSections, 7 SectionsName,
// 8 DrawType (byte, ostrfddt_none), 9 PreDefinedFoundations (813, sort id 1). Name or text 1042, image 342.
class TQClass_Ostrel_FoundationType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_FoundationType, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 342; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A type added by the user gets a new GUID.
    void AfterAddCollectionItem() override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    QString GeneratorName() const { return GetPVString(3); }
    QString XMLParameterName() const { return GetPVString(4); }
    QString XMLName() const { return GetPVString(5); }
    bool HasSections() const { return GetPVBoolean(6); }
    void SetHasSections(bool Value) { SetPVBoolean(6, Value); }
    QString SectionsName() const { return GetPVString(7); }
    TOstrelFoundationDrawType DrawType() const { return TOstrelFoundationDrawType(GetPVByte(8)); }
    void SetDrawType(TOstrelFoundationDrawType Value) { SetPVByte(8, quint8(Value)); }
    TQClass_OstrelO_Foundations* PreDefinedFoundations() const;

    // Every pre-defined foundation in order: its analyses get a model norm, with the model's default norms, for
    // each model of their configuration analysis that has none, prepare their pick lists, and the foundation
    // rebuilds its parameter lists.
    void PreparePreDefinedFoundations();
};

// Class 625: the foundation types of a class. Text 4975, image 45; the GUID is unique among the items.
class TQClass_Ostrel_FoundationTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_FoundationTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 45; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_FoundationType* FoundationType(int AIndex) const;
    void PreparePreDefinedFoundations();
};

// Class 626: 1 GUID (new), 2 Name, 3 FoundationTypes (625, sort id 1), 4 IsActive (byte, true). Name or text 1042,
// image 342.
class TQClass_Ostrel_FoundationClass : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_FoundationClass, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 342; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // A class added by the user gets a new GUID.
    void AfterAddCollectionItem() override;

    QString GUID() const { return GetPVString(1); }
    void SetGUID(const QString& Value) { SetPVString(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    bool IsActive() const { return GetPVBoolean(4); }
    TQClass_Ostrel_FoundationTypes* FoundationTypes() const;
};

// Class 665: the foundation classes. Text 4352, image 45; the GUID is unique among the items.
class TQClass_Ostrel_FoundationClasses : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_FoundationClasses, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 45; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_FoundationClass* FoundationClass(int AIndex) const;
    // Appends, class after class, the user names of its foundation types with the types as the lines' objects.
    void GetFoundationTypesList(TStringList& AList) const;
    // The first type over all classes in order whose GUID equals the text exactly; none.
    TQClass_Ostrel_FoundationType* FoundFoundationType(const QString& AFoundationTypeGUID) const;
    // The GUID of the first class holding a type with that GUID; empty.
    QString FoundFoundationClassGUID(const QString& AFoundationTypeGUID) const;
    void PreparePreDefinedFoundations();
};

} // namespace quarvo
