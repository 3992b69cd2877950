// Small persisted classes and property frames for the tests of the frame registry and the frame handler: named
// nodes whose validity a test switches, a collection of nodes, a class that asks for a hint frame unless it is the
// root of the editing, and a frame with one edit that writes the name.
#pragma once

#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Quarvo.h"
#include "core/TTQ_ValidInfo.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"

#include <gtest/gtest.h>

namespace quarvo::test {

// Item 1: the name, which is also the user name. Invalid makes ClassIsValid fail with "bad <name>" (a warning with
// Warn).
class FrameNode : public TQ_Quarvo {
    QUARVO_CLASS(FrameNode, TQ_Quarvo)
public:
    bool Invalid = false;
    bool Warn = false;
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(1);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override {
        if (!Invalid) return true;
        ValidInfo.ErrorMessage = QStringLiteral("bad ") + GetUserClassName();
        ValidInfo.IsWarning = Warn;
        return false;
    }
};

class FrameLeaf : public FrameNode {
    QUARVO_CLASS(FrameLeaf, FrameNode)
};

// A collection of FrameLeaf items and nothing else, called "list"; KeepOnDelete keeps the item in
// BeforeDeleteCollectionItem.
class FrameList : public TQ_Quarvo {
    QUARVO_CLASS(FrameList, TQ_Quarvo)
public:
    bool KeepOnDelete = false;
    QString GetUserClassName() const override { return QStringLiteral("list"); }
    QStringList Log;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override {
        inherited::GetCollectionClassInfo(CollectionOptions);
        CollectionOptions.CollectionClass = FrameLeaf::Class();
    }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override {
        inherited::GetClipboardInfo(ClipboardClass, ClipboardInfo);
        ClipboardInfo.ItemsChangeMsg = 77;
    }
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override {
        Log << QStringLiteral("BeforeDelete:") + Item->GetUserClassName();
        ItemRemoved = KeepOnDelete;
    }
    void AfterDeleteCollectionItem(int ItemClassGUID) override {
        Log << QStringLiteral("AfterDelete:") + QString::number(ItemClassGUID);
    }
};

// The key of the hint frame; never instantiated.
class FrameHintKey : public TQ_Quarvo {
    QUARVO_CLASS(FrameHintKey, TQ_Quarvo)
};

// Shown by its own frame only as the root of the editing, else by the hint frame.
class FrameHintUser : public FrameNode {
    QUARVO_CLASS(FrameHintUser, FrameNode)
public:
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override {
        return ReferenzType == this ? ClassType() : FrameHintKey::Class();
    }
};

inline constexpr quint16 FrameNodeNumber = 60701;
inline constexpr quint16 FrameLeafNumber = 60702;
inline constexpr quint16 FrameListNumber = 60703;
inline constexpr quint16 FrameHintUserNumber = 60704;

// A node of the class with the name (when it has item 1) and sort number, appended to the owner.
template <class T>
T* AddFrameNode(TQ_Quarvo* Owner, const QString& Name, int ASortID) {
    Owner->InitQuarvoClass(T::Class(), 0, ASortID);
    auto* Node = static_cast<T*>(Owner->Items().back());
    Node->SetPVString(1, Name);
    return Node;
}

// A "FramePanel" of 300 x 60 with the edit "ED" of the name: each change writes the name and reports code 55.
class NameFrame : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(NameFrame, TQ3PropertyFrame)
public:
    explicit NameFrame(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
        auto* Panel = new TQuarvoPanel(this);
        Panel->setObjectName(QStringLiteral("FramePanel"));
        Panel->setGeometry(0, 0, 300, 60);
        Edit = new TQuarvoEdit(Panel);
        Edit->setObjectName(QStringLiteral("ED"));
        Edit->setGeometry(8, 8, 200, 21);
        QObject::connect(Edit, &QLineEdit::textChanged, Edit, [this](const QString& Text) {
            GuardedCall([&] {
                if (FInSetup || !FPropQuarvo) return;
                FPropQuarvo->SetPVString(1, Text);
                PropertyChange(55);
            });
        });
    }
    void SetupEdits() override {
        FInSetup = true;
        Edit->setText(FPropQuarvo ? FPropQuarvo->GetPVString(1) : QString());
        FInSetup = false;
    }
    TQuarvoEdit* Edit;
};

// Shows only a label.
class HintFrame : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(HintFrame, TQ3PropertyFrame)
public:
    explicit HintFrame(QWidget* AOwner) : TQ3PropertyFrame(AOwner) { resize(300, 40); }
};

inline QUARVO_CLASS_IMPL(FrameNode)
inline QUARVO_CLASS_IMPL(FrameLeaf)
inline QUARVO_CLASS_IMPL(FrameList)
inline QUARVO_CLASS_IMPL(FrameHintKey)
inline QUARVO_CLASS_IMPL(FrameHintUser)
inline QUARVO_FRAME_CLASS_IMPL(NameFrame)
inline QUARVO_FRAME_CLASS_IMPL(HintFrame)

// Registers the numbers of the test classes once per test binary.
inline void RegisterFrameTestClasses() {
    static const bool Done = [] {
        RegisterQuarvoClass(FrameNode::Class(), FrameNodeNumber);
        RegisterQuarvoClass(FrameLeaf::Class(), FrameLeafNumber);
        RegisterQuarvoClass(FrameList::Class(), FrameListNumber);
        RegisterQuarvoClass(FrameHintUser::Class(), FrameHintUserNumber);
        return true;
    }();
    (void)Done;
}

} // namespace quarvo::test
