#include "admin/frames/AdminPageControls.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

namespace quarvo {

TQuarvoLabel* NewPageLabel(QWidget* AParent, const char* AName, const QString& ACaption) {
    auto* Label = new TQuarvoLabel(AParent);
    Label->setObjectName(QString::fromLatin1(AName));
    Label->SetCaption(ACaption);
    return Label;
}

TQuarvoEdit* NewPageEdit(QWidget* AParent, const char* AName) {
    auto* Edit = new TQuarvoEdit(AParent);
    Edit->setObjectName(QString::fromLatin1(AName));
    return Edit;
}

TQuarvoButton* NewPageImageButton(QWidget* AParent, const char* AName, int AImage, int AHint) {
    auto* Button = new TQuarvoButton(AParent);
    Button->setObjectName(QString::fromLatin1(AName));
    Button->SetQuarvoImage(AImage);
    Button->setToolTip(GetText(quint16(AHint)));
    return Button;
}

TQuarvoListView* NewPageList(QWidget* AParent, const char* AName) {
    auto* View = new TQuarvoListView(AParent);
    View->setObjectName(QString::fromLatin1(AName));
    View->setHeaderHidden(true);
    View->setRootIsDecorated(false);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return View;
}

} // namespace quarvo
