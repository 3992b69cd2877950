#include "queries/objectqueries/TQClass_KeptQuarvoNode.h"

#include "core/QuarvoStreams.h"
#include "core/TQ_Property.h"
#include "core/TQ_QuarvoDetail.h"

#include <QBuffer>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_KeptQuarvoNode)

namespace {

void StoreLoadedNode(TSWriter& W, const TQ_QuarvoLoaded& ANode) {
    W.WriteByte(ItemCodeChildObject);
    W.WriteByte(ANode.Ident());
    W.WriteWord(ANode.LoadedQuarvoClassID);
    // the next registered node must write its own number again
    W.LastNodeClass = nullptr;
    int count = 0;
    for (TQ_Object* item : ANode) count += item ? 1 : 0;
    W.WriteInt32(count);
    for (TQ_Object* item : ANode) {
        if (!item) continue;
        if (auto* child = dynamic_cast<TQ_QuarvoLoaded*>(item))
            StoreLoadedNode(W, *child);
        else
            item->TQStore(W);
    }
}

} // namespace

TQClass_KeptQuarvoNode::~TQClass_KeptQuarvoNode() = default;

void TQClass_KeptQuarvoNode::TQStore(TSWriter& W) {
    if (!FNode) return;
    TSWriter::TBlock block(W);
    StoreLoadedNode(W, *Node());
    block.End();
}

void TQClass_KeptQuarvoNode::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    const auto* source = dynamic_cast<const TQClass_KeptQuarvoNode*>(Source);
    if (!source || !source->FNode) return;
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        TSWriter writer(out);
        StoreLoadedNode(writer, *source->Node());
    }
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TSReader reader(in);
    FNode = detail::ReadLoadedNode(reader);
}

const TQ_QuarvoLoaded* TQClass_KeptQuarvoNode::Node() const {
    return static_cast<const TQ_QuarvoLoaded*>(FNode.get());
}

quint16 TQClass_KeptQuarvoNode::StoredClassID() const {
    return FNode ? Node()->LoadedQuarvoClassID : 0;
}

TQClass_KeptQuarvoNode* TQClass_KeptQuarvoNode::TakeLoadedChild(TQ_Quarvo& AOwner, quint8 AIdent) {
    TQ_QuarvoLoaded* loaded = AOwner.LoadedQuarvo();
    if (!loaded || !dynamic_cast<TQ_QuarvoLoaded*>(loaded->GetObject(AIdent))) return nullptr;
    std::unique_ptr<TQ_Object> item = loaded->TakeStoredItem(loaded->IndexOfIdent(AIdent), TQ_QuarvoLoaded::Class());
    if (!dynamic_cast<TQ_QuarvoLoaded*>(item.get())) return nullptr;
    std::unique_ptr<TQ_Quarvo> kept = AOwner.CreateRuntimeClass(TQClass_KeptQuarvoNode::Class());
    auto* result = static_cast<TQClass_KeptQuarvoNode*>(kept.get());
    result->SetIdent(AIdent);
    result->FNode = std::move(item);
    AOwner.Insert(std::move(kept));
    return result;
}

} // namespace quarvo
