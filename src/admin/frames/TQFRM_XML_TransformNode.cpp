/*
 * Edits the two keys of one transform node through two text fields. SetupEdits copies the keys
 * from the node into the fields; a later text change writes its key back, refreshes the class name
 * and reports a property change. FInSetup keeps the first direction from triggering the second.
 */
#include "admin/frames/TQFRM_XML_TransformNode.h"

#include "admin/frames/TQFRM_XML_PageLayout.h"
#include "exchange/publications/TQClass_XML_KeyLists.h"
#include "ui/controls/QuarvoEditControls.h"

#include <algorithm>

namespace quarvo {

using namespace xmlpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_XML_TransformNode)

TQFRM_XML_TransformNode::TQFRM_XML_TransformNode(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    Edit_SourceKey = AddCaptioned<TQuarvoEdit>(column, LB_SourceKey, "LB_SourceKey", LabelText(5720), "Edit_SourceKey");
    Edit_DestKey = AddCaptioned<TQuarvoEdit>(column, LB_DestKey, "LB_DestKey", LabelText(5719), "Edit_DestKey");
    column->addStretch(1);
    // the frame handler takes the panel's height as the page's
    const QSize size(std::max(width(), 400), sizeHint().height());
    // The width is at least 400: a page 250 wide grows to 400, one 600 wide keeps its 600.
    resize(size);
    FramePanel->setGeometry(QRect(QPoint(0, 0), size));
    connect(Edit_SourceKey, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_SourceKeyChange(); }));
    connect(Edit_DestKey, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { Edit_DestKeyChange(); }));
    FInSetup = false;
}

TQClass_XML_TransformNode* TQFRM_XML_TransformNode::TransformNode() const {
    // Null when no object is set or it is of another class, so callers test the result.
    return dynamic_cast<TQClass_XML_TransformNode*>(GetPropertyClassObject());
}

void TQFRM_XML_TransformNode::SetupEdits() {
    TQClass_XML_TransformNode* node = TransformNode();
    if (!node) return;
    // setText emits textChanged just as typing does; without the flag, filling a field would write
    // back and report a change.
    TSetupScope setup(FInSetup);
    Edit_SourceKey->setText(node->SourceKey());
    Edit_DestKey->setText(node->DestKey());
}

void TQFRM_XML_TransformNode::Edit_SourceKeyChange() {
    TQClass_XML_TransformNode* node = TransformNode();
    if (!node) return;
    node->SetSourceKey(Edit_SourceKey->text());
    RefreshClassName();
    PropertyChange(320);
}

void TQFRM_XML_TransformNode::Edit_DestKeyChange() {
    TQClass_XML_TransformNode* node = TransformNode();
    if (!node) return;
    node->SetDestKey(Edit_DestKey->text());
    RefreshClassName();
    PropertyChange(320);
}

} // namespace quarvo
