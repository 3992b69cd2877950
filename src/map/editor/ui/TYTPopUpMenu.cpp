/*
 * Builds the popup menu and passes each click on through one callback. An entry's position in the
 * captions is at once its tag and its index in FItems, so Item, SetItemEnable and ItemNr share one
 * numbering, separator included.
 */
#include "map/editor/ui/TYTPopUpMenu.h"

#include <QAction>
#include <QPoint>

#include <algorithm>

namespace quarvo {

TYTPopUpMenu::TYTPopUpMenu() : FMenu(std::make_unique<QMenu>()) {
    const char* const captions[] = {"delete this Point", "-", "copy WKT- String"};
    for (int tag = 0; tag < int(std::size(captions)); ++tag) {
        QAction* item = tag == 1 ? FMenu->addSeparator() : FMenu->addAction(QString::fromLatin1(captions[tag]));
        item->setData(tag);
        QObject::connect(item, &QAction::triggered, FMenu.get(), [this, item] { Click(item); });
        FItems.push_back(item);
    }
}

TYTPopUpMenu::~TYTPopUpMenu() = default;

QAction* TYTPopUpMenu::Item(int AItemNr) const {
    return AItemNr >= 0 && AItemNr < ItemCount() ? FItems[size_t(AItemNr)] : nullptr;
}

void TYTPopUpMenu::SetItemEnable(int AItemNr, bool AState) {
    if (QAction* item = Item(AItemNr)) item->setEnabled(AState);
}

void TYTPopUpMenu::Popup(const QPoint& AScreenPos) {
    FMenu->popup(AScreenPos);
}

void TYTPopUpMenu::Click(QObject* ASender) {
    const auto* item = qobject_cast<const QAction*>(ASender);
    // The number is set before PopUpOnClick runs, so the handler can read ItemNr. Looking the
    // sender up in FItems keeps an action from elsewhere from passing off its own data as a tag.
    FItemNr = item && std::find(FItems.begin(), FItems.end(), item) != FItems.end() ? item->data().toInt() : -1;
    if (PopUpOnClick) PopUpOnClick(ASender);
}

} // namespace quarvo
