// What the layout pages share: the small list buttons, the one-column object lists, the Yes/No question with No as
// default, caption panels laid out from the top left and the one-label hint pages.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace quarvo {

class TQ_Quarvo;
class TQuarvoCaptionPanel;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoSpeedButton;

namespace layoutpages {

// A speed button of the page with its hint text and property image.
TQuarvoSpeedButton* ListButton(QWidget* AParent, const char* AName, quint16 AHint, int AImage);
// One column without header, read-only, the property images; several selections unless ASingle.
void SetupItemList(TQuarvoListView* AView, bool ASingle = false);
// The view emptied and, with a collection, filled from it, the set-up flag raised meanwhile.
void RebuildList(bool& AInSetup, TQuarvoListView* AView, TQ_Quarvo* ACollection);
// The question under caption 1732 "Confirmation" with Yes and No, No as default; true for Yes.
bool AskYesNo(const QString& AText);
// The caption from the top left, word-wrapped.
void LeftTopCaption(TQuarvoCaptionPanel* APanel, const QString& AText);
// The page's only control: a word-wrapped label "LBHint" with the text; the page as high as it needs.
TQuarvoLabel* HintPage(QWidget* APage, const QString& AText);
// Dragging inside the view: it takes only drags of its own items, and a drop hands the index under the pointer
// (`GetDragDropDestinationIndex`) to ADrop, which moves the entries; the view itself moves nothing.
void AcceptDragsInside(TQuarvoListView* AView, std::function<void(int)> ADrop);
// The order after a drop of the selected positions AMoved at ADest, as old positions: the unmoved entries before
// ADest, then the moved ones, then the rest; past the end the moved ones go last. Empty when nothing moves (no
// selection, ADest below 0 or itself selected).
std::vector<int> DroppedOrder(int ACount, const std::vector<int>& AMoved, int ADest);

} // namespace layoutpages
} // namespace quarvo
