// The kernel's own units and unit systems, held in the unit configuration of the kernel configuration and named
// everywhere by GUID: a unit (991) has a long and a short name, a unit system (994) a name, a comment and the uses
// it is offered for (ground mass, foundation, analysis).
//
// No operation raises: a GUID that names nothing gives an empty text or is skipped.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TStringList;

// Class 991: 1 GUID (new on creation and when added as a new item), 2 LongName, 3 ShortName. Image 274.
class TQClass_Ostrel_Unit : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Unit, TQ_Quarvo)
public:
    void InitProperties() override;
    // LongName (text 3469 when empty), then " [" ShortName "]", or " [???]" without a short name.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 274; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void AfterAddCollectionItem() override;

    QString GUID() const { return GetPVString(1); }
    QString LongName() const { return GetPVString(2); }
    QString ShortName() const { return GetPVString(3); }
};

// Class 992: the kernel units; GUID kept unique. Text 4583, image 275.
class TQClass_Ostrel_Units : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_Units, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 275; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_Unit* Unit(int AIndex) const;
    // The first unit with exactly that GUID; none.
    TQClass_Ostrel_Unit* FindUnit(const QString& AGUID) const;
    // Its ShortName; empty when no unit has the GUID.
    QString GetUnitSymbol(const QString& AGUID) const;
};

// Class 994: 1 GUID (as for units), 2 Name, 3 Comment, 4 ValidForGroundmass, 5 ValidForFoundation, 6
// ValidForAnalysis. Name or text 3469, image 345.
class TQClass_Ostrel_UnitSystem : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_UnitSystem, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 345; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void AfterAddCollectionItem() override;

    QString GUID() const { return GetPVString(1); }
    QString Name() const { return GetPVString(2); }
    // 1 ground mass, 2 foundation, 3 analysis; false for any other use.
    bool ValidFor(quint8 AValidFor) const;
};

// Class 995: the kernel unit systems; GUID kept unique. Text 4587, image 344.
class TQClass_Ostrel_UnitSystems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_UnitSystems, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 344; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_Ostrel_UnitSystem* UnitSystem(int AIndex) const;
    TQClass_Ostrel_UnitSystem* FindUnitSystem(const QString& AGUID) const;
    // Appends (the list is not cleared) the shown name and object of every unit system valid for the use (1 ground
    // mass, 2 foundation, 3 analysis), in collection order, inside one update bracket.
    void GetValidUnitSystems(TStringList& AList, quint8 AValidFor) const;
    // Appends a copy of every unit system to the collection.
    void GetOstrelUnitSystems(TQ_Quarvo* AItems) const;
    // Appends a copy of each unit system named in the comma-separated text (entries trimmed, empty ones dropped),
    // in the text's order; GUIDs that name none are skipped.
    void GetOstrelUnitSystems(const QString& AUnitSystemGUIDs, TQ_Quarvo* AItems) const;
    // The names of those unit systems joined by ",".
    QString GetOstrelUnitSystemsNames(const QString& AUnitSystemGUIDs) const;
    // The GUIDs of the unit systems among the items joined by ",".
    static QString GetOstrelUnitSystemsGUIDs(const TQ_Quarvo* AItems);

private:
    std::vector<TQClass_Ostrel_UnitSystem*> NamedUnitSystems(const QString& AUnitSystemGUIDs) const;
};

// Class 993: 1 OstrelUnits (sort id 1), 2 OstrelUnitSystems (sort id 2). Text 4584, image 385.
class TQClass_Ostrel_UnitConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Ostrel_UnitConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 385; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    TQClass_Ostrel_Units* OstrelUnits() const;
    TQClass_Ostrel_UnitSystems* OstrelUnitSystems() const;
};

// The unit configuration of the program's kernel configuration (OstrelConfigRoot); none without one.
TQClass_Ostrel_UnitConfig* GlobalOstrelUnitConfig();
// The unit of the program's kernel configuration with that GUID; none.
TQClass_Ostrel_Unit* GlobalOstrelUnit(const QString& AGUID);

} // namespace quarvo
