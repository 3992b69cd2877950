/*
 * Page helpers that draw through a callback, raise spin edits to their minimum height and put a
 * library list back when loading throws. The way back uses the same lookup that a page can call
 * itself to show a library.
 */
#include "pages/legends/LegendPageSupport.h"

#include "platform/ScopedValue.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QComboBox>
#include <QPainter>

namespace quarvo::legendpages {

TPaintBox::TPaintBox(QWidget* AParent, const char* AName, std::function<void(QPainter&, const QRect&)> APaint)
    : QWidget(AParent), FPaint(std::move(APaint)) {
    setObjectName(QLatin1String(AName));
    setFocusPolicy(Qt::NoFocus);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (FPaint) FPaint(painter, rect());
}

void KeepSpinHeight(QWidget* ASpin) {
    if (auto* spin = qobject_cast<TQuarvoSpinEdit*>(ASpin)) spin->setMinimumHeight(spin->GetMinHeight());
}

void LoadChosenLibrary(QComboBox* AList, const QString& APrevious, bool& AInSetup,
                       const std::function<void(const QString&)>& ALoad) {
    const QString chosen = AList->currentText();
    try {
        ALoad(chosen);
    } catch (...) {
        // The guard has to be up before the index moves back, or the list's change handler could
        // take the old library for a new choice and load again.
        const ScopedValue<bool> guard(AInSetup, true);
        SelectLibrary(AList, APrevious);
        throw;
    }
}

void SelectLibrary(QComboBox* AList, const QString& ADescriptor) {
    int found = -1;
    for (int item = 0; item < AList->count() && found < 0; ++item)
        if (AList->itemText(item).compare(ADescriptor, Qt::CaseInsensitive) == 0) found = item;
    // Without a match this sets -1, which clears the selection, so an unknown descriptor is not
    // shown as some other library.
    AList->setCurrentIndex(found);
}

} // namespace quarvo::legendpages
