// The property pages of an XML export template: the template document, a node with its sub-node list, an
// attribute, the key-list configuration (the code-list database and its table and field names) and the transform
// item's choice of method.
//
// The method list offers the methods of the transform-item table by where the item sits: under an attribute no
// method that generates sub-nodes or queries layers; the SEP3 methods only in a template whose object type is
// "ABDBSEP3", the Saxony lithology only in one of "SNUISAG" (exactly, letter case included). An item whose stored
// method the list does not offer shows no selection.
//
// The key-list page reads the table names of the database when it fills its controls: a missing file gives an
// empty list, a file that cannot be read shows the read's message and leaves the page usable; a stored table the
// database does not hold is added as the last line and selected.
#pragma once

#include "exchange/publications/TQClass_XML_TransformItem.h"
#include "ui/frames/TQ3PropertyFrame.h"

namespace quarvo {

class TQClass_XML_Attribute;
class TQClass_XML_Document;
class TQClass_XML_KeyListConfig;
class TQClass_XML_Node;
class TQFRM_Collection;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoMemo;
class TQuarvoPanel;

// The post-processing converter filter (11020) and the code-list database filter (8197).
inline constexpr quint16 XMLPostProcessingFilterText = 11020;
inline constexpr quint16 XMLKeyListDatabaseFilterText = 8197;

class TQFRM_XML_Document : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_Document, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_Document(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_Document* Document() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB_DisplayName;
    TQuarvoEdit* Edit_DisplayName;
    TQuarvoLabel* LB_ObjectType;
    TQuarvoCBDropDown* Cbx_LTDesc;
    TQuarvoLabel* LB_FileExtension;
    TQuarvoEdit* Edit_FileExtension;
    TQuarvoCheckBox* Cbx_WriteBOM;
    TQuarvoLabel* LB_Description;
    TQuarvoMemo* Memo1;
    TQuarvoLabel* LB_PostProcessing;
    TQuarvoButtonEdit* BtnEdit_PostProcXSLTFile;

    void Edit_DisplayNameChange();
    void Cbx_LTDescChange();
    void Edit_FileExtensionChange();
    void Cbx_WriteBOMClick();
    void Memo1Change();
    void BtnEdit_PostProcXSLTFileChange();
    void BtnEdit_PostProcXSLTFileButtonClick();
};

class TQFRM_XML_Node : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_Node, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_Node(QWidget* AOwner);
    // The node, then its sub-node collection for the collection frame, with the same handler.
    void SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) override;
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_Node* Node() const;

    TQuarvoPanel* FramePanel;
    TQuarvoPanel* pan_Top;
    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_XMLTag;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_XMLText;
    TQuarvoLabel* LBSubNodes;
    TQuarvoPanel* pan_Client;
    TQFRM_Collection* CollectionFrame;

    void Edit_XMLTagChange();
    void Edit_XMLTextChange();
};

class TQFRM_XML_Attribute : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_Attribute, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_Attribute(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_Attribute* Attribute() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoEdit* Edit_AttributeName;
    TQuarvoLabel* LB2;
    TQuarvoEdit* Edit_AttributeContent;

    void Edit_AttributeNameChange();
    void Edit_AttributeContentChange();
};

class TQFRM_XML_KeyListConfig : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_KeyListConfig, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_KeyListConfig(QWidget* AOwner);
    void SetupEdits() override;
    void SetHelpCtrlClassMode(bool HelpCtrlClassMode) override;
    TQClass_XML_KeyListConfig* Config() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoButtonEdit* BtnEdit_FileName;
    TQuarvoLabel* LB2;
    TQuarvoCBDropDown* Cbx_TableNames;
    TQuarvoLabel* LB3;
    TQuarvoEdit* Edit_FldSourceKey;
    TQuarvoLabel* LB4;
    TQuarvoEdit* Edit_FldDestKey;
    TQuarvoLabel* LB5;
    TQuarvoEdit* Edit_FldListDescriptor;

    void BtnEdit_FileNameChange();
    void BtnEdit_FileNameButtonClick();
    void Cbx_TableNamesChange();
    void Edit_FldSourceKeyChange();
    void Edit_FldDestKeyChange();
    void Edit_FldListDescriptorChange();

private:
    // The combo's lines anew from the database (the read's errors pass on), the stored table selected.
    void ReloadTableNames();
};

class TQFRM_XML_TransformItem : public TQ3PropertyFrame {
    QUARVO_FRAME_CLASS(TQFRM_XML_TransformItem, TQ3PropertyFrame)
public:
    explicit TQFRM_XML_TransformItem(QWidget* AOwner);
    void SetupEdits() override;
    TQClass_XML_TransformItem* Item() const;

    TQuarvoPanel* FramePanel;
    TQuarvoLabel* LB1;
    TQuarvoCBDropDownList* CB_TransformType;
    TQuarvoCheckBox* CB1;

    void CB_TransformTypeChange();
    void CB1Click();
};

// Whether the transform-item table's row is offered for an item: under an attribute, in a SEP3 template, in a
// Saxony template.
bool TransformItemTypeOffered(TTransformItemType AType, bool UnderAttribute, bool SEP3Template, bool SaxonyTemplate);
// The types offered for the item where it sits, in the table's order.
std::vector<TTransformItemType> OfferedTransformItemTypes(const TQClass_XML_TransformItem& AItem);

void RegisterXMLTemplatePages();

} // namespace quarvo
