// The scenes of a cross-section: the display bands that the section shows for its objects. A scene is one kind of
// drawing (its settings object decides the kind) with a name, size, offsets, visibility, vertical position and a
// rule for the objects it applies to; the list is the section's scene table and the content of a section scenario
// file (.qsz).
//
// Failure behaviour: a scene without settings object is of kind QLOT_Null and requires nothing; PrepareScene of a
// kind whose settings class is not registered raises the registry's 3208 and leaves the scene unchanged; AddScene
// adds nothing and answers none when no identifier from 1 to 50 is free.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "sections/TQClass_SectionSceneSettings.h"

#include <memory>
#include <utility>
#include <vector>

namespace quarvo {

class TQClass_GraphicElementar;
class TQClass_SectionSceneObjects;
class TQuarvoStream;

// Which objects a scene applies to; where it stands (both stored as bytes).
enum class TSectionSceneObjectsType : quint8 { ssot_user, ssot_left, ssot_right };
enum class TSectionSceneYPosition : quint8 { ssyp_top, ssyp_bottom };

// Class 221: 1 ID (byte), 2 SceneObject (the settings object, any class), 3 SceneName, 4 UserWide (-1), 5 OffsetX,
// 6 OffsetY, 7 SceneVisible (true), 8 SceneObjectsType (ssot_user), 9 UserHeight (400), 10 SectionSceneYPosition
// (ssyp_bottom).
class TQClass_SectionScene : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionScene, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 221;
    void InitProperties() override;
    void InitRuntime() override;
    // The sign and symbol tables of the settings object.
    void AfterInitProperties() override;
    // 10728 for a horizontal scale, 10724 for a distance ruler, else 7406.
    void InitHelp() override;
    // SceneName.
    QString GetUserClassName() const override { return SceneName(); }
    // By kind (the scene table's image column).
    int GetImageIndex() const override;
    // Hands the scene to the section that owns the list (IQuarvoSceneProducer).
    void AfterAddCollectionItem() override;
    // Pasting is offered when the clipboard holds an object of the settings object's class (change 203, item name
    // text 4314 "Cross section scene").
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The settings take a pasted object of their own class; anything else changes nothing.
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;
    // The element that draws the scene (FrameInfoHandler); none while no element does.
    TObject* GetFrameInfoHandler() override;
    // The children of the settings object, then, for a scene whose objects the user chooses, the node under which
    // they are chosen ("Objects to display").
    void TreeViewUI_CreateChildNodes() override;

    quint8 ID() const { return GetPVByte(1); }
    void SetID(quint8 Value) { SetPVByte(1, Value); }
    // None while the scene has no settings object.
    TQ_Quarvo* SceneObject() const;
    TQ_Quarvo* GetSceneObject() const { return SceneObject(); }
    // Replaces the settings object (the old one is freed); none only frees.
    void SetSceneObject(std::unique_ptr<TQ_Quarvo> AObject);
    QString SceneName() const { return GetPVString(3); }
    void SetSceneName(const QString& Value) { SetPVString(3, Value); }
    qint16 UserWide() const { return GetPVInt16(4); }
    void SetUserWide(qint16 Value) { SetPVInt16(4, Value); }
    qint16 OffsetX() const { return GetPVInt16(5); }
    void SetOffsetX(qint16 Value) { SetPVInt16(5, Value); }
    qint16 OffsetY() const { return GetPVInt16(6); }
    void SetOffsetY(qint16 Value) { SetPVInt16(6, Value); }
    bool SceneVisible() const { return GetPVBoolean(7); }
    void SetSceneVisible(bool Value) { SetPVBoolean(7, Value); }
    TSectionSceneObjectsType SceneObjectsType() const { return static_cast<TSectionSceneObjectsType>(GetPVByte(8)); }
    TSectionSceneObjectsType GetSceneObjectsType() const { return SceneObjectsType(); }
    void SetSceneObjectsType(TSectionSceneObjectsType Value) { SetPVByte(8, quint8(Value)); }
    qint16 UserHeight() const { return GetPVInt16(9); }
    void SetUserHeight(qint16 Value) { SetPVInt16(9, Value); }
    TSectionSceneYPosition SectionSceneYPosition() const { return static_cast<TSectionSceneYPosition>(GetPVByte(10)); }
    TSectionSceneYPosition GetSectionSceneYPosition() const { return SectionSceneYPosition(); }
    void SetSectionSceneYPosition(TSectionSceneYPosition Value) { SetPVByte(10, quint8(Value)); }

    // The element kind the scene shows, by the class of its settings object (QLOT_Null for none or another class).
    TQL_OType SceneObjectType() const;
    // The settings class of a kind; none for a kind without one.
    static TQ_QuarvoClass SceneObjectClassOf(TQL_OType AKind);
    // SceneObjectsType first, then a new settings object of the kind with its presets; another kind leaves the
    // scene without one.
    void PrepareScene(TQL_OType AKind, TSectionSceneObjectsType AObjectsType);
    // A data sequence whose series holds a measurement series; every report and chart.
    bool RequiresObjectLink() const;
    // The name of the scene's element inside an object frame: the ID in decimal.
    QString SceneElementNameIdent() const { return QString::number(ID()); }
    void LoadSgnSymTabs();

    // The element that currently draws or edits the scene; not owned.
    TQClass_GraphicElementar* FrameInfoHandler = nullptr;
    int DefaultUserWide = 400;
    // The node under which a user scene's objects are chosen.
    std::unique_ptr<TQClass_SectionSceneObjects> SectionSceneObjects;
};

// Frame-selector keys of the scenes edited by their own pages.
class TQFrame_SectionSceneObjectInfo : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_SectionSceneObjectInfo, TQ_Quarvo)
};
class TQFrame_SectionSceneHorScale : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_SectionSceneHorScale, TQ_Quarvo)
};
class TQFrame_SectionSceneLegend : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_SectionSceneLegend, TQ_Quarvo)
};

// Class 222: the scenes in order.
class TQClass_SectionScenes : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_SectionScenes, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 222;
    static constexpr int MaxSceneID = 50;
    void InitProperties() override;
    void InitHelp() override;
    // Text 3652 "Cross-section scenarios".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 180; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The collection page: frame option 96, buttons 61, items of class 221, change message 225, hint text 3256, no
    // minimum count.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Passes the deletion to the section.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    // Refused when every identifier from 1 to 50 is taken.
    bool BeforeUserAddCollectionItem() override;
    // "Quarvo20-SSCENE" 0.18, old id 3101.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Versions up to 0.15 are older object streams, converted through the converter hook (1631 and nothing changed
    // when that fails); 0.16 is read with string mode 0; newer directly.
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;
    // Caption text 1084 "New"; one prepared scene of each offered kind, in the order of the "New" menu.
    QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) override;
    // The offered kinds, in the order of the "New" menu, with their name texts.
    static const std::vector<std::pair<quint16, TQL_OType>>& NewSceneKinds();

    TQClass_SectionScene* Scene(int Index) const;
    TQClass_SectionScene* FindSceneByID(int AID) const;
    // The smallest identifier from 1 to 50 that no scene has; -1 when all are taken.
    int GetFreeSceneID() const;
    bool RequiresObjectLink() const;
    void ResetFrameInfoHandler();
    // Appends a scene with the name and PrepareScene(kind, objects type); its settings object gets sort id 1. None,
    // and nothing added, when every identifier is taken.
    TQClass_SectionScene* AddScene(const QString& AName, TQL_OType AKind, TSectionSceneObjectsType AObjectsType);
    // Fills an empty list with the default scenes: borehole log, borehole name, left and right depth scale.
    void CheckDefaultScenes();
    // Replaces every scene by the two of a 3-D view: borehole log and borehole name.
    void CheckDefaultScenesView3D();
};

} // namespace quarvo
