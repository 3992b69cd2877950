// The vertex popup menu of the geometry editor: tag 0 "delete this Point", tag 1 a separator, tag 2 "copy WKT-
// String" (fixed English captions). ItemNr is the tag of the item last clicked (-1 for a click from anything else);
// PopUpOnClick follows every click. SetItemEnable ignores numbers outside the items.
#pragma once

#include <QMenu>

#include <functional>
#include <memory>

class QAction;
class QPoint;

namespace quarvo {

using TPopupOnClickEvent = std::function<void(QObject* Sender)>;

class TYTPopUpMenu {
public:
    TYTPopUpMenu();
    ~TYTPopUpMenu();
    TYTPopUpMenu(const TYTPopUpMenu&) = delete;
    TYTPopUpMenu& operator=(const TYTPopUpMenu&) = delete;

    QMenu* Menu() const { return FMenu.get(); }
    int ItemCount() const { return int(FItems.size()); }
    QAction* Item(int AItemNr) const;
    int ItemNr() const { return FItemNr; }
    void SetItemEnable(int AItemNr, bool AState);
    // Opens the menu at the screen position without waiting for a choice.
    void Popup(const QPoint& AScreenPos);
    // A click on the item of the tag, or on anything else (-1).
    void Click(QObject* ASender);

    TPopupOnClickEvent PopUpOnClick;

private:
    std::unique_ptr<QMenu> FMenu;
    std::vector<QAction*> FItems;
    int FItemNr = -1;
};

} // namespace quarvo
