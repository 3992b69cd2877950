// The scenes of a site plan: each is one kind of drawing (the map frame, a point symbol, a tag line, a label text)
// with its settings object, a name, an offset from the object point, a visibility flag and a document layer of its
// own. The list is applied to every object in its order and is saved to and read from plan scenario files (.qpz).
//
// Failure behaviour: a scene without settings object is of kind QLOT_Null and draws nothing. Loading a scenario file
// of another identifier or of a newer version raises the stream check's error; a file of version 15 or older that
// the converter of older streams cannot read raises EQuarvoError 1631 and leaves the list as it was.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"

#include <memory>

namespace quarvo {

// Class 296: 1 SceneObject (the settings, any class), 2 SceneName, 3 UserWide (-1), 4 OffsetX, 5 OffsetY,
// 6 Visible (true), 7 GraphicLayerID (0: no layer yet).
class TQClass_SitePlanScene : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_SitePlanScene, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 296;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // SceneName.
    QString GetUserClassName() const override { return SceneName(); }
    int GetImageIndex() const override;
    // GraphicLayerID becomes 0, then the started plan gives the scene its layer (CheckSceneLayer).
    void AfterAddCollectionItem() override;
    // Only settings of the scene object's class can be pasted (class-change message 203).
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    void TreeViewUI_CreateChildNodes() override;

    // By the class of the scene object: 21 frame, 24 text, 25 tag line, 38 symbol, else QLOT_Null.
    TQL_OType SceneType() const;
    // A new scene object of the kind (24: a text "$LONGNAME$"); other kinds change nothing.
    void PrepareScene(TQL_OType AKind);
    TQ_Quarvo* GetSceneObject() const;
    // The old scene object is freed.
    void SetSceneObject(std::unique_ptr<TQ_Quarvo> AObject);
    // The nearest site plan above gives the scene its layer (only while it is started).
    void CheckSceneLayer();

    QString SceneName() const { return GetPVString(2); }
    void SetSceneName(const QString& Value) { SetPVString(2, Value); }
    qint16 UserWide() const { return GetPVInt16(3); }
    qint16 OffsetX() const { return GetPVInt16(4); }
    void SetOffsetX(qint16 Value) { SetPVInt16(4, Value); }
    qint16 OffsetY() const { return GetPVInt16(5); }
    void SetOffsetY(qint16 Value) { SetPVInt16(5, Value); }
    bool Visible() const { return GetPVBoolean(6); }
    void SetVisible(bool Value) { SetPVBoolean(6, Value); }
    qint16 GraphicLayerID() const { return GetPVInt16(7); }
    void SetGraphicLayerID(qint16 Value) { SetPVInt16(7, Value); }

    // Filled by symbol scenes: symbol number (decimal text) = description, and = order.
    TStringList SymbolLegendDescriptions;
    TStringList SymbolLegendOrders;
};

// Class 297: the scenes in drawing order. A new list holds the four default scenes: "Map frame", "Point symbol",
// "Tag line to symbol", "Borehole name".
class TQClass_SitePlanScenes : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_SitePlanScenes, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 297;
    void InitProperties() override;
    // An empty list fills itself with the default scenes.
    void AfterInitProperties() override;
    void InitHelp() override;
    // Text 3654 "Site plan scenarios".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 180; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Offers a frame, a symbol, a label and (while none exists) a tag line; caption text 1084 "New".
    QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) override;
    // Passes the deletion to the site plan above.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    // "Quarvo20-PSCENE", 0.18, old id 3109.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;
    // Version 16 reads with string mode 0 (restored afterwards); 15 and older are older object streams, converted
    // through the converter hook (1631 and nothing changed when that fails).
    void LoadQuarvoClassFromStream(TQuarvoStream& S) override;

    TQClass_SitePlanScene* Scene(int Index) const;
    TQClass_SitePlanScene* AddScene(const QString& AName, TQL_OType AKind);
    // A tag-line scene exists.
    bool HasAnstrichScene() const;
    // The smallest StepCount of the frame scenes whose grid uses a step count; 0 when there is none.
    int MinGridStepCount() const;
    // Every GraphicLayerID in list order, joined by "," (zeros included).
    QString GetLayersIDs() const;
    void ResetLayerIDs();
    void AddDefaultScenes();
};

} // namespace quarvo
