// Embedded layouts ("layout snippets"): other layout files that a graphic document loads and merges into itself,
// each on a drawing layer of its own. A layout's file name is kept relative to the folder of the host document's
// file and, for copies and dependency checks, also as an absolute name. The run-time fields describe the current
// merge: the host layer that holds the layout's elements, the load messages and the layout's own embedded layouts.
#pragma once

#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"

#include <QSet>

#include <memory>

namespace quarvo {

class TQClass_Graphic;

// Class 1178: 1 Options, a bit set (default 7: visible, screen, printer). Text 2019 "Drawing layer properties",
// image 210, help topic 10424.
class TQClass_EmbeddedLayoutLayer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EmbeddedLayoutLayer, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1178;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 210; }
    qint32 Options() const { return GetPVInt32(1); }
    void SetOptions(qint32 Value) { SetPVInt32(1, Value); }
    bool LayerVisible() const { return GetItemOption(1, 0); }
    void SetLayerVisible(bool Value) { SetItemOption(1, 0, Value); }
    bool LayerScreen() const { return GetItemOption(1, 1); }
    void SetLayerScreen(bool Value) { SetItemOption(1, 1, Value); }
    bool LayerPrinter() const { return GetItemOption(1, 2); }
    void SetLayerPrinter(bool Value) { SetItemOption(1, 2, Value); }
    bool LayerQuickSetting() const { return GetItemOption(1, 3); }
    void SetLayerQuickSetting(bool Value) { SetItemOption(1, 3, Value); }
};

// Class 1175: one embedded layout. Help topic 10422, change message 301.
class TQClass_EmbeddedLayout : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EmbeddedLayout, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1175;
    ~TQClass_EmbeddedLayout() override;
    void InitProperties() override;
    void InitRuntime() override;
    void InitHelp() override;
    // Copies CurrentLayerID and CurrentMessage only.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Name, else LayoutFileName, else text 1993 "Layout snippet".
    QString GetUserClassName() const override;
    // 481 when not active, 482 active without message, 483 active with a message.
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return 301; }
    // The pasted layout replaces this one: the document first removes this layout's elements; the file name is
    // then made relative to this host from the pasted absolute name.
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    void BeforeTQStore() override;

    QString LayoutFileName() const { return GetPVString(1); }
    void SetLayoutFileName(const QString& Value) { SetPVString(1, Value); }
    bool IsActive() const { return GetPVBoolean(2); }
    void SetIsActive(bool Value) { SetPVBoolean(2, Value); }
    bool ForeGround() const { return GetPVBoolean(3); }
    void SetForeGround(bool Value) { SetPVBoolean(3, Value); }
    bool FitToDestination() const { return GetPVBoolean(4); }
    void SetFitToDestination(bool Value) { SetPVBoolean(4, Value); }
    TQClass_EmbeddedLayoutLayer* LayoutLayer() const;
    QString Name() const { return GetPVString(6); }
    void SetName(const QString& Value) { SetPVString(6, Value); }
    QString AbsoluteFileName() const { return GetPVString(7); }
    void SetAbsoluteFileName(const QString& Value) { SetPVString(7, Value); }
    bool AddFrameQueries() const { return GetPVBoolean(8); }
    void SetAddFrameQueries(bool Value) { SetPVBoolean(8, Value); }

    // The host layer that holds the layout's elements; -1 while not loaded.
    int CurrentLayerID = -1;
    // Load messages, one per line.
    QString CurrentMessage;
    // The layout's own embedded layouts (owned), for dependency checks and messages.
    TQClass_QuarvoCollection* EmbeddedChildLayouts() const { return FEmbeddedChildLayouts.get(); }

    // The graphic document that embeds this layout; none outside one.
    TQClass_Graphic* HostDocument() const;
    // FileName relative to the folder of the host document's file; unchanged without a host.
    QString GetRelativeLayoutFileName(const QString& FileName) const;
    // LayoutFileName resolved against the folder of the host document's file; LayoutFileName without a host.
    QString GetAbsoluteLayoutFileName() const;
    // Stores GetAbsoluteLayoutFileName in AbsoluteFileName.
    void RefreshAbsoluteLayoutFileName();
    // Appends a line to CurrentMessage.
    void AddMessage(const QString& AMessage);
    // Appends the non-empty messages of the child layouts, in child order, each child's own summary first.
    void BuildSummaryMessage();
    // AbsoluteFileName equals the name (without case), or a child layout depends on it. A layout met twice on the
    // walk is not entered again, so a cycle of child layouts ends.
    bool DependingOn(const QString& AbsoluteName) const;
    // A child layout (or one of its children) depends on the name.
    bool HasChildLayoutName(const QString& AbsoluteName) const;

private:
    bool DependingOn(const QString& AbsoluteName, QSet<QString>& AVisited) const;
    std::unique_ptr<TQClass_QuarvoCollection> FEmbeddedChildLayouts;
};

// Class 1176: the embedded layouts in order. Text 1992 "Layout snippets", image 480, help topic 10422, change
// message 301.
class TQClass_EmbeddedLayouts : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EmbeddedLayouts, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1176;
    void InitProperties() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    // Text 1993 on the clipboard.
    QString GetClipboardName() const override;
    int GetImageIndex() const override { return 480; }
    quint16 GetClassChangeMsg() const override { return 301; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The document removes all embedded layouts first; every pasted item then takes its file name relative to
    // this host from its absolute name.
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    // The document removes the layout's elements before the item goes.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;
    void BeforeTQStore() override;

    int LayoutCount() const { return Count(); }
    TQClass_EmbeddedLayout* Layout(int Index) const;
    TQClass_EmbeddedLayout* AddLayout(const QString& ALayoutFileName);
    // Any embedded layout is active.
    bool HasActiveLayouts() const;
    // The host document's file name equals the name, without regard to case.
    bool HasLayoutName(const QString& AbsoluteName) const;
    // Every item's AbsoluteFileName from its LayoutFileName.
    void RefreshAbsoluteLayoutFileNames();
};

// Class 1177: 1 EmbeddedLayouts.
class TQClass_EmbeddedLayoutsConfig : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_EmbeddedLayoutsConfig, TQ_Quarvo)
public:
    static constexpr quint16 ClassNumber = 1177;
    void InitProperties() override;
    TQClass_EmbeddedLayouts* EmbeddedLayouts() const;
};

} // namespace quarvo
