// Small persisted classes and property frames for the tests of the frame registry and the frame handler: named
// nodes whose validity a test switches, a collection of nodes, a class that asks for a hint frame unless it is the
// root of the editing, a collection and a named collection for the collection frames, and a frame with one edit
// that writes the name.
#pragma once

#include "core/TQ_ClassRegistry.h"
#include "core/TQ_Quarvo.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoEditControls.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoFrameClasses.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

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

// A collection whose description and refusals the test sets; the new-item dialog offers one named instance of each
// class in Addable.
class TestCollection : public TQ_Quarvo {
    QUARVO_CLASS(TestCollection, TQ_Quarvo)
public:
    TCollectionOptions Options;
    bool RefuseAdd = false;
    bool RefuseDuplicate = false;
    std::vector<std::pair<TQ_QuarvoClass, QString>> Addable;
    QString GetUserClassName() const override { return QStringLiteral("coll"); }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override {
        CollectionOptions = Options;
    }
    bool BeforeUserAddCollectionItem() override { return !RefuseAdd; }
    bool BeforeUserDuplicateCollectionItem(TQ_Quarvo*) override { return !RefuseDuplicate; }
    QString ListViewUI_SelectNewClass(TQ_Quarvo* NewClasses) override {
        for (const auto& [Class, Name] : Addable) {
            NewClasses->InitQuarvoClass(Class, 0, NewClasses->Count() + 1);
            static_cast<TQ_Quarvo*>(NewClasses->Items().back())->SetPVString(1, Name);
        }
        return QStringLiteral("pick one");
    }
};

// A name (item 1, the user name) and a named collection (item 2).
class NamedThing : public TQ_Quarvo {
    QUARVO_CLASS(NamedThing, TQ_Quarvo)
public:
    void InitProperties() override {
        inherited::InitProperties();
        InitProperty<TQ_PropertyString>(1);
        InitQuarvoClass(TestCollection::Class(), 2);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
    void SetUserClassName(const QString& AName) override { SetPVString(1, AName); }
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

// The name frame that also runs as a dialog, reporting code 203 after the dialog's OK.
class DialogNameFrame : public NameFrame {
    QUARVO_FRAME_CLASS(DialogNameFrame, NameFrame)
public:
    explicit DialogNameFrame(QWidget* AOwner) : NameFrame(AOwner) { SetExecAsDialogMsg(203); }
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
inline QUARVO_CLASS_IMPL(TestCollection)
inline QUARVO_CLASS_IMPL(NamedThing)
inline QUARVO_FRAME_CLASS_IMPL(NameFrame)
inline QUARVO_FRAME_CLASS_IMPL(DialogNameFrame)
inline QUARVO_FRAME_CLASS_IMPL(HintFrame)

// Registers the numbers of the test classes once per test binary.
inline void RegisterFrameTestClasses() {
    static const bool Done = [] {
        RegisterQuarvoClass(FrameNode::Class(), FrameNodeNumber);
        RegisterQuarvoClass(FrameLeaf::Class(), FrameLeafNumber);
        RegisterQuarvoClass(FrameList::Class(), FrameListNumber);
        RegisterQuarvoClass(FrameHintUser::Class(), FrameHintUserNumber);
        RegisterQuarvoClass(TestCollection::Class(), 60711);
        RegisterQuarvoClass(NamedThing::Class(), 60712);
        return true;
    }();
    (void)Done;
}

// A shown window with a tree view (200 wide), a panel and a scroll box beside it, and a frame handler linked to
// them that looks frames up in Classes and reports to Owner; the handler lets go of its root when the host goes.
struct FrameHandlerHost {
    FrameHandlerHost(TQuarvoFrameClasses& Classes, QObject& Owner) {
        Form.resize(700, 500);
        TV = new TQuarvoTreeView(&Form);
        TV->setGeometry(0, 0, 200, 500);
        Panel = new TQuarvoPanel(&Form);
        Panel->setGeometry(200, 0, 500, 500);
        Box = new TQuarvoScrollBox(Panel);
        Box->setGeometry(0, 0, 500, 500);
        Form.show();
        Handler = std::make_unique<TQuarvoFrameHandler>();
        Handler->SetFrameClasses(&Classes);
        Handler->InitTreeViewLink(TV, TV->TreeViewHandler(), Panel, Box);
        Handler->SetMsgHandler(&Owner);
        Handler->SetMsgIdent(QClassPropertyChangeMessage());
    }
    ~FrameHandlerHost() {
        Handler->SetPropertyObject(nullptr);
        Handler->DoneTreeViewLink();
    }
    // Shows the root anew (its frames built again) and selects the node of Q.
    void ShowAndSelect(TQ_Quarvo* Root, TQ_Quarvo* Q) {
        Handler->SetPropertyObject(nullptr);
        Handler->SetPropertyObject(Root);
        QCoreApplication::processEvents();
        TV->SetCurrentNode(static_cast<TQuarvoTreeNode*>(Q->TreeViewUI_TreeNode()));
        QCoreApplication::processEvents();
    }
    // The frame of the first caption panel.
    TQ3PropertyFrame* FirstFrame() const {
        return TQuarvoFrameHandler::PanelFrame(Handler->ActivePropertyFrames().at(0));
    }

    QWidget Form;
    TQuarvoTreeView* TV;
    TQuarvoPanel* Panel;
    TQuarvoScrollBox* Box;
    std::unique_ptr<TQuarvoFrameHandler> Handler;
};

// Records the codes of the handler's reports as (code, argument).
class CodeRecorder : public QWidget {
public:
    std::vector<std::pair<WPARAM, LPARAM>> Codes;
    bool event(QEvent* E) override {
        if (E->type() == QClassPropertyChangeMessage()) {
            auto* M = static_cast<QuarvoMessageEvent*>(E);
            Codes.emplace_back(M->WParam, M->LParam);
            return true;
        }
        return QWidget::event(E);
    }
};

} // namespace quarvo::test
