// The entries of a selection tree of fields and parameters, collected first and then hung into a generic display
// tree (TQClass_QuarvoTree). Field lists, parameter groups and data sequences fill such a list, sort it and add it
// below a node of their tree. Neither class has a class number; they are never stored.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_FieldDef;
class TQClass_QuarvoTree;
class TQClass_QuarvoTreeNode;
class TStringList;

// One entry: 1 Name (the text shown), 2 Descriptor (the key of the field or parameter), 3 MesUnit, 4 SymbolCAS,
// 5 ImageIndex; at run time the field definition it stands for (not owned).
class TQClass_TreeNodeData : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TreeNodeData, TQ_Quarvo)
public:
    void InitProperties() override;
    // The field definition reference.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Name followed directly by Descriptor, so that equal names sort by their descriptors.
    QVariant GetSortValue() const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString Descriptor() const { return GetPVString(2); }
    void SetDescriptor(const QString& Value) { SetPVString(2, Value); }
    QString MesUnit() const { return GetPVString(3); }
    void SetMesUnit(const QString& Value) { SetPVString(3, Value); }
    QString SymbolCAS() const { return GetPVString(4); }
    void SetSymbolCAS(const QString& Value) { SetPVString(4, Value); }
    int ImageIndex() const { return GetPVInt32(5); }
    void SetImageIndex(int Value) { SetPVInt32(5, Value); }
    TQClass_FieldDef* FieldDef() const { return FFieldDef; }
    void SetFieldDef(TQClass_FieldDef* Value) { FFieldDef = Value; }

    // A name-and-descriptor node below the parent node (a top-level node without one) with Name, Descriptor and
    // ImageIndex; its data reference is the field definition, its extra data a copy of this entry that the node
    // owns.
    void AddToTree(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode) const;

private:
    TQClass_FieldDef* FFieldDef = nullptr;
};

// The entries in order. Freeing the list frees the entries, never their field definitions.
class TQClass_TreeNodeDatas : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_TreeNodeDatas, TQ_Quarvo)
public:
    // Frame option 1, item class TQClass_TreeNodeData, no least number of items.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_TreeNodeData* Item(int Index) const;

    // Appends an entry with these values; SymbolCAS stays empty.
    TQClass_TreeNodeData* AddFieldItem(const QString& AName, const QString& ADescriptor, const QString& AMesUnit,
                                       int AImageIndex, TQClass_FieldDef* AFieldDef);
    // One entry per line, in order, with AImageIndex, no unit and no field definition. The name is the text before
    // the line's last "[" (else before its last tab, else the whole line) without trailing blanks; the descriptor
    // the text inside the bracket pair that the last "]" closes (nested pairs counted: "Sand [a [b]]" gives the name
    // "Sand [a" and the descriptor "a [b]"), empty without a "]". An unmatched "]" takes the text from the start.
    void AddNameDescList(const TStringList& AList, int AImageIndex);
    // AddToTree of every entry, in order, below the same parent node.
    void AddToTree(TQClass_QuarvoTree* ATree, TQClass_QuarvoTreeNode* AParentNode) const;
};

} // namespace quarvo
