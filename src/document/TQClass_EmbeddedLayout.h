// The layouts that a layout embeds ("layout snippets"): the list in the document's extended configuration and its
// entries. An entry names a layout file relative to the embedding layout; its elements are loaded onto a layer of
// their own at every refresh and never stored with the embedding layout (TQ_GraphicDocumentEmbedded.cpp).
#pragma once

#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"

namespace quarvo {

// Class 1178: 1 Options (32-bit, default 7): bit 0 visible, bit 1 on screen, bit 2 on the printer, bit 3 offered in
// the quick settings.
class TQClass_EmbeddedLayoutLayer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EmbeddedLayoutLayer, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1178;
    void InitProperties() override;
    void InitHelp() override;
    // Text 2019 "Drawing layer properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 210; }
    qint32 Options() const { return GetPVInt32(1); }
    void SetOptions(qint32 Value) { SetPVInt32(1, Value); }
    bool LayerVisible() const { return Options() & 1; }
    void SetLayerVisible(bool Value) { SetBit(1, Value); }
    bool LayerScreen() const { return Options() & 2; }
    void SetLayerScreen(bool Value) { SetBit(2, Value); }
    bool LayerPrinter() const { return Options() & 4; }
    void SetLayerPrinter(bool Value) { SetBit(4, Value); }
    bool LayerQuickSetting() const { return Options() & 8; }
    void SetLayerQuickSetting(bool Value) { SetBit(8, Value); }

private:
    void SetBit(qint32 ABit, bool Value) { SetOptions(Value ? Options() | ABit : Options() & ~ABit); }
};

// Class 1175: 1 LayoutFileName, 2 IsActive (true), 3 ForeGround (false), 4 FitToDestination (false), 5 LayoutLayer
// (sort 1), 6 Name, 7 AbsoluteFileName, 8 AddFrameQueries (true).
class TQClass_EmbeddedLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EmbeddedLayout, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1175;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    quint16 GetClassChangeMsg() const override { return 301; }
    // Name, else LayoutFileName, else text 1993 "Layout snippet".
    QString GetUserClassName() const override;
    // 481 not active, 482 active without a message, 483 active with one.
    int GetImageIndex() const override;
    // The run-time state copied: CurrentLayerID and CurrentMessage.
    void AssignRuntime(TQ_Quarvo* Source) override;

    QString LayoutFileName() const { return GetPVString(1); }
    void SetLayoutFileName(const QString& Value) { SetPVString(1, Value); }
    bool IsActive() const { return GetPVBoolean(2); }
    void SetIsActive(bool Value) { SetPVBoolean(2, Value); }
    bool ForeGround() const { return GetPVBoolean(3); }
    void SetForeGround(bool Value) { SetPVBoolean(3, Value); }
    bool FitToDestination() const { return GetPVBoolean(4); }
    void SetFitToDestination(bool Value) { SetPVBoolean(4, Value); }
    TQClass_EmbeddedLayoutLayer* LayoutLayer() const { return GetObjectAs<TQClass_EmbeddedLayoutLayer>(5); }
    QString Name() const { return GetPVString(6); }
    void SetName(const QString& Value) { SetPVString(6, Value); }
    QString AbsoluteFileName() const { return GetPVString(7); }
    void SetAbsoluteFileName(const QString& Value) { SetPVString(7, Value); }
    bool AddFrameQueries() const { return GetPVBoolean(8); }
    void SetAddFrameQueries(bool Value) { SetPVBoolean(8, Value); }

    // LayoutFileName resolved against the folder of the owning document's file (the nearest ancestor of class 135);
    // LayoutFileName itself without one.
    QString GetAbsoluteLayoutFileName() const;
    // CurrentMessage, a line break and the message (no line break before the first).
    void AddMessage(const QString& AMessage);
    // CurrentMessage followed by the messages of the child layouts that have one, each on a line of its own.
    void BuildSummaryMessage();
    // The entry's absolute file name or that of a child layout at any depth equals the name (without regard to
    // case).
    bool DependingOn(const QString& AAbsoluteName) const;
    bool HasChildLayoutName(const QString& AAbsoluteName) const;

    // Run-time: the layer of the loaded elements (-1 while not loaded), the messages of the last load and the
    // entries of the embedded layout itself (owned).
    qint32 CurrentLayerID = -1;
    QString CurrentMessage;
    TQuarvoObjectCollection EmbeddedChildLayouts;
};

// Class 1176: the entries, in order (text 1992 "Layout snippets").
class TQClass_EmbeddedLayouts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EmbeddedLayouts, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1176;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 480; }
    quint16 GetClassChangeMsg() const override { return 301; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_EmbeddedLayout* EntryAt(int Index) const { return dynamic_cast<TQClass_EmbeddedLayout*>(At(Index)); }
    bool HasActiveLayouts() const;
    // The owning document's file name equals the name (without regard to case), or an entry has it as a child.
    bool HasLayoutName(const QString& AAbsoluteName) const;
};

// Class 1177: 1 EmbeddedLayouts.
class TQClass_EmbeddedLayoutsConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EmbeddedLayoutsConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1177;
    void InitProperties() override;
    TQClass_EmbeddedLayouts* EmbeddedLayouts() const { return GetObjectAs<TQClass_EmbeddedLayouts>(1); }
};

} // namespace quarvo
