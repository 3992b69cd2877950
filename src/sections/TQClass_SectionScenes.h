// The scenes of a cross-section: the display bands that the section shows for its objects. Here the stored scene
// and its list with the operations the section document needs of them (identifiers, search, object link); the
// settings kinds, the default scenes and the scenario files come with the section drawing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/LeastForm.h"

namespace quarvo {

class TQClass_GraphicElementar;

// Which objects a scene applies to; where it stands (both stored as bytes).
enum class TSectionSceneObjectsType : quint8 { ssot_user, ssot_left, ssot_right };
enum class TSectionSceneYPosition : quint8 { ssyp_top, ssyp_bottom };

// Class 221: 1 ID (byte), 2 SceneObject (the settings object, any class), 3 SceneName, 4 UserWide (-1), 5 OffsetX,
// 6 OffsetY, 7 SceneVisible (true), 8 SceneObjectsType (ssot_user), 9 UserHeight (400), 10 SectionSceneYPosition
// (ssyp_bottom).
class TQClass_SectionScene : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionScene, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // SceneName.
    QString GetUserClassName() const override { return SceneName(); }
    // Hands the scene to the section that owns the list (IQuarvoSceneProducer).
    void AfterAddCollectionItem() override;

    quint8 ID() const { return GetPVByte(1); }
    void SetID(quint8 Value) { SetPVByte(1, Value); }
    // None while the scene has no settings object.
    TQ_Quarvo* SceneObject() const;
    QString SceneName() const { return GetPVString(3); }
    void SetSceneName(const QString& Value) { SetPVString(3, Value); }
    qint16 UserWide() const { return GetPVInt16(4); }
    qint16 OffsetX() const { return GetPVInt16(5); }
    qint16 OffsetY() const { return GetPVInt16(6); }
    bool SceneVisible() const { return GetPVBoolean(7); }
    TSectionSceneObjectsType SceneObjectsType() const { return static_cast<TSectionSceneObjectsType>(GetPVByte(8)); }
    qint16 UserHeight() const { return GetPVInt16(9); }
    TSectionSceneYPosition SectionSceneYPosition() const { return static_cast<TSectionSceneYPosition>(GetPVByte(10)); }

    // Whether drawing the scene needs the objects' database link.
    QUARVO_LEAST_FORM("the scene kinds that need a database link (charts, reports, measurement sequences)");
    bool RequiresObjectLink() const { return false; }

    // The element that currently draws or edits the scene; not owned.
    TQClass_GraphicElementar* FrameInfoHandler = nullptr;
    int DefaultUserWide = 400;
};

// Class 222: the scenes in order.
class TQClass_SectionScenes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SectionScenes, TQ_Quarvo)
public:
    static constexpr int MaxSceneID = 50;
    void InitProperties() override;
    void InitHelp() override;
    // Text 3652 "Cross-section scenarios".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 180; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Passes the deletion to the section.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;

    TQClass_SectionScene* Scene(int Index) const;
    TQClass_SectionScene* FindSceneByID(int AID) const;
    // The smallest identifier from 1 to 50 that no scene has; -1 when all are taken.
    int GetFreeSceneID() const;
    bool RequiresObjectLink() const;
    void ResetFrameInfoHandler();
    // Fills an empty list with the default scenes.
    QUARVO_LEAST_FORM("the default scenes of a new section (log, name, depth scales)");
    void CheckDefaultScenes() {}
};

} // namespace quarvo
