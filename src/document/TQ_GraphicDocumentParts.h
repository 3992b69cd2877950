// The configuration children of a graphic document that the document itself needs to be stored, loaded and
// answered: the layer settings, the graphic page with its paper and projection, the element list, the extended
// configuration, the quick-view configuration, the attributes, the section and site-plan collections and the unit
// systems. Each declares its stored items in their order with their defaults; the behaviour that the layout
// elements and the quick view give them later is marked where it is still missing.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"
#include "document/TQClass_GraphicPage.h"

namespace quarvo {

// Declares child ClassIdent of the class with that number when the class registry knows it. A class the program
// does not have yet is not created; stored data that holds such a child raises 3208, so that nothing of it is lost
// unnoticed by a later save.
void InitQuarvoClassByNumber(TQ_Quarvo& AOwner, quint16 AClassNumber, quint8 AClassIdent, int ASortID = -1);
// The collection's items of the class with that number; stored items of a class the program does not have yet
// raise 3208.
void LoadClassCollectionByNumber(TQ_Quarvo& AOwner, quint16 AClassNumber);
// A child whose class the program does not have yet: stored data that holds it raises 3208 with the class name.
void RefuseStoredChild(TQ_Quarvo& AOwner, const QString& AClassName, quint8 AClassIdent);

// ---- layers ----

// Class 156. 1 Number (byte, 0), 2 Name (text), 3 Options (32 bits, 1: visible), 4 PageVisibility (byte, 0).
class TQClass_Layer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Layer, TQ_Quarvo)
public:
    static constexpr qint32 OptionVisible = 1;
    static constexpr qint32 OptionNoScreen = 2;
    static constexpr qint32 OptionNoPrinter = 4;
    static constexpr qint32 OptionSectionObjectLayer = 8;
    static constexpr qint32 OptionSitePlanLayer = 16;
    static constexpr qint32 OptionQuickSetting = 32;
    static constexpr qint32 OptionEmbeddedLayoutLayer = 64;

    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    // The name.
    QVariant GetSortValue() const override;
    quint8 Number() const { return GetPVByte(1); }
    void SetNumber(quint8 Value) { SetPVByte(1, Value); }
    QString Name() const { return GetPVString(2); }
    void SetName(const QString& Value) { SetPVString(2, Value); }
    qint32 Options() const { return GetPVInt32(3); }
    void SetOptions(qint32 Value) { SetPVInt32(3, Value); }
    bool HasOption(qint32 AOption) const { return (Options() & AOption) != 0; }
    void SetOption(qint32 AOption, bool Value) { SetOptions(Value ? Options() | AOption : Options() & ~AOption); }
};

// Class 157: the layers, sorted by name (case-sensitive); an empty list gets layer 1 "Layer 1" after its
// declaration.
class TQClass_Layers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Layers, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    TQClass_Layer* LayerAt(int Index) const { return dynamic_cast<TQClass_Layer*>(At(Index)); }
    // None when no layer has that number.
    TQClass_Layer* ByNumber(int LayerNumber) const;
    // -1 when no layer has that name (compared without regard to case).
    int NumberByName(const QString& AName) const;
    // The smallest number from 1 to 255 that no layer uses; 0 when all are used.
    int GetFirstFree() const;
    // A layer with the first free number, sorted in by its name.
    TQClass_Layer* AddNewLayer(const QString& AName);
};

// Class 158. 1 Layers (child), 2 ActLayer (byte, 1), 3 UseAllLayers (Boolean, false).
class TQClass_GraphicLayers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicLayers, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 1083 "Drawing layer".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 11; }
    TQClass_Layers* Layers() const { return GetObjectAs<TQClass_Layers>(1); }
    quint8 ActLayer() const { return GetPVByte(2); }
    void SetActLayer(quint8 Value) { SetPVByte(2, Value); }
    bool UseAllLayers() const { return GetPVBoolean(3); }
    void SetUseAllLayers(bool Value) { SetPVBoolean(3, Value); }
};

// The graphic page (172) with its paper (168), projection (169 to 171) and views (280, 281):
// document/TQClass_GraphicPage.h.

// ---- the element list ----

// Class 116: the elements in drawing order (first drawn first); any registered class is taken when loading.
class TQClass_GraphicObjects : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicObjects, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3094 "Group element" inside a group or object frame, else 3096 "Graphic element".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 61; }
    void InitHelp() override;
};

// ---- further configuration ----

// Class 519. 1 EnablePortalFunctions, 3 GraphicExtParameters (string list), 4 LayoutOverviewConfiguration,
// 6 EnableEmbeddedLayouts (Booleans, false); 2, 5 and 7 come with the portal and embedded-layout configuration.
class TQClass_GraphicExtConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicExtConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 5912 "Additional properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 70; }
    bool EnablePortalFunctions() const { return GetPVBoolean(1); }
    void SetEnablePortalFunctions(bool Value) { SetPVBoolean(1, Value); }
    bool EnableEmbeddedLayouts() const { return GetPVBoolean(6); }
    void SetEnableEmbeddedLayouts(bool Value) { SetPVBoolean(6, Value); }
};

// Class 444: 1 QVClassID (16 bits).
class TQClass_GraphicQVClass : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicQVClass, TQ_Quarvo)
public:
    void InitProperties() override;
};

// Class 445: the offered quick-view configuration classes.
class TQClass_GraphicQVClasses : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicQVClasses, TQ_Quarvo)
public:
    void InitProperties() override;
};

// Class 446. 1 GraphicQVClasses, 2 Thumb (a picture, with the picture classes), 3 Comments (text),
// 4 SaveQVWriteProtect (Boolean).
class TQClass_GraphicQVConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicQVConfig, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3512 "Layout interfaces".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 189; }
};

// Class 509. 1 ObjectTypeDescription (with the object-type descriptions), 2 LineAttributes, 3 PolylineAttributes
// (table structures).
class TQClass_GraphicAttributes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicAttributes, TQ_Quarvo)
public:
    void InitProperties() override;
};

// Class 343: the further cross-section definitions (class 223).
class TQClass_Sections : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Sections, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 4310 "Cross sections".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 167; }
};

// Class 792: the further site-plan definitions (class 299).
class TQClass_Siteplans : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Siteplans, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 4571 "Site plans".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 94; }
};

// Class 1280. 1 UnitSystemFixed (Boolean), 2 UnitSystemGUIDs (string list), 3 DefaultUnitSystem (text),
// 4 AllowQuickConfig (Boolean).
class TQClass_GraphicUnitSystems : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_GraphicUnitSystems, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 8385 "Unit systems".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 509; }
    QString DefaultUnitSystem() const { return GetPVString(3); }
    void SetDefaultUnitSystem(const QString& Value) { SetPVString(3, Value); }
};

} // namespace quarvo
