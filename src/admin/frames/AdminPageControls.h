// The small controls that the administration pages make alike: named, captioned, with their image.
#pragma once

#include <QString>

class QWidget;

namespace quarvo {

class TQuarvoButton;
class TQuarvoEdit;
class TQuarvoLabel;
class TQuarvoListView;

TQuarvoLabel* NewPageLabel(QWidget* AParent, const char* AName, const QString& ACaption);
TQuarvoEdit* NewPageEdit(QWidget* AParent, const char* AName);
// A button showing property image AImage with text AHint as its hint.
TQuarvoButton* NewPageImageButton(QWidget* AParent, const char* AName, int AImage, int AHint);
// A read-only one-column list without header.
TQuarvoListView* NewPageList(QWidget* AParent, const char* AName);

} // namespace quarvo
