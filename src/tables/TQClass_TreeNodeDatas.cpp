/*
 * Builds entries from single values or from text lines and hangs them into a display tree. Both
 * ways of filling end in AddFieldItem, and the list's AddToTree leaves the making of nodes to the
 * entries. The texts and the image index live in numbered properties, while the field definition
 * is a plain pointer that AssignRuntime carries over separately.
 */
#include "tables/TQClass_TreeNodeDatas.h"

#include "core/TQClass_QuarvoTree.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_TreeNodeData)
QUARVO_CLASS_IMPL(TQClass_TreeNodeDatas)

void TQClass_TreeNodeData::InitProperties() {
    inherited::InitProperties();
    for (int n = 1; n <= 4; ++n) InitProperty<TQ_PropertyString>(n);
    if (InitProperty<TQ_PropertyInt32>(5)) SetImageIndex(0);
}

void TQClass_TreeNodeData::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // A null source or one of another class leaves FFieldDef as it was. Only the pointer is
    // copied, so both entries then refer to the same definition.
    if (const auto* source = dynamic_cast<const TQClass_TreeNodeData*>(Source)) FFieldDef = source->FFieldDef;
}

QVariant TQClass_TreeNodeData::GetSortValue() const {
    return QVariant(Name() + Descriptor());
}

void TQClass_TreeNodeData::AddToTree(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode) const {
    if (ATree) ATree->AddNameDescriptorNodeExt(AParentNode, Name(), Descriptor(), ImageIndex(), FFieldDef, this);
}

void TQClass_TreeNodeDatas::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_TreeNodeData::Class();
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.MinItemCount = 0;
}

TQClass_TreeNodeData* TQClass_TreeNodeDatas::Item(int Index) const {
    // Null when the item is of another class, hence the test in the list's AddToTree.
    return dynamic_cast<TQClass_TreeNodeData*>(CollectionItemClass(Index));
}

TQClass_TreeNodeData* TQClass_TreeNodeDatas::AddFieldItem(const QString& AName, const QString& ADescriptor,
                                                          const QString& AMesUnit, int AImageIndex,
                                                          TQClass_FieldDef* AFieldDef) {
    auto* item = AddClassToCollection<TQClass_TreeNodeData>();
    item->SetName(AName);
    item->SetDescriptor(ADescriptor);
    item->SetMesUnit(AMesUnit);
    item->SetImageIndex(AImageIndex);
    item->SetFieldDef(AFieldDef);
    return item;
}

namespace {

// The text inside the bracket pair that the line's last "]" closes, nested pairs counted; empty without a "]".
QString LastBracketText(const QString& ALine) {
    const qsizetype close = ALine.lastIndexOf(QLatin1Char(']'));
    if (close < 0) return QString();
    int depth = 0;
    // Going backwards, depth counts the "]" whose "[" is still to come. In "Sand [a [b]]" the
    // inner "]" raises it to 1, the "[" before "b" lowers it to 0, and the "[" before "a" is the
    // match.
    for (qsizetype i = close - 1; i >= 0; --i) {
        if (ALine.at(i) == QLatin1Char(']')) {
            ++depth;
        } else if (ALine.at(i) == QLatin1Char('[')) {
            if (depth == 0) return ALine.mid(i + 1, close - i - 1);
            --depth;
        }
    }
    return ALine.left(close);
}

// The text before the last "[", else before the last tab, else the whole line; without trailing blanks.
QString NameOfLine(const QString& ALine) {
    // A tab counts only in a line without "[": "Sand\tS1" gives "Sand", but "A\tB [c]" gives
    // "A\tB".
    qsizetype end = ALine.lastIndexOf(QLatin1Char('['));
    if (end < 0) end = ALine.lastIndexOf(QLatin1Char('\t'));
    return TrimRight(end < 0 ? ALine : ALine.left(end));
}

} // namespace

void TQClass_TreeNodeDatas::AddNameDescList(const TStringList& AList, int AImageIndex) {
    // Both helpers search the whole line independently. An empty line still adds an entry, with
    // empty texts.
    for (const QString& line : AList) AddFieldItem(NameOfLine(line), LastBracketText(line), QString(), AImageIndex, nullptr);
}

void TQClass_TreeNodeDatas::AddToTree(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode) const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_TreeNodeData* item = Item(i)) item->AddToTree(ATree, AParentNode);
}

} // namespace quarvo
