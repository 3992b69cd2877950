// What the legend, sign and symbol pages share: named controls, the change handlers of the report pages, a paint
// box whose drawing its page gives, and the loading of a library chosen in a list that goes back to the previous
// one when the library cannot be loaded.
#pragma once

#include "pages/reports/ReportPageSupport.h"

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QPainter;

namespace quarvo::legendpages {

using reportpages::MillimetreLabel;
using reportpages::OnIndex;
using reportpages::OnListText;

// A control of that class and name.
template <class W> W* Named(QWidget* AParent, const char* AName) {
    auto* widget = new W(AParent);
    widget->setObjectName(QLatin1String(AName));
    return widget;
}

// A spin edit in a layout at least as high as it needs to place its button.
void KeepSpinHeight(QWidget* ASpin);

// A paint box: takes no focus, has no selection, and draws through APaint into its whole client area.
class TPaintBox : public QWidget {
public:
    TPaintBox(QWidget* AParent, const char* AName, std::function<void(QPainter&, const QRect&)> APaint);

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    std::function<void(QPainter&, const QRect&)> FPaint;
};

// Loads the library chosen in AList through ALoad. When it cannot be loaded, AList selects APrevious again (its
// change handlers quiet through AInSetup) and the error passes on; nothing else has changed then.
void LoadChosenLibrary(QComboBox* AList, const QString& APrevious, bool& AInSetup,
                       const std::function<void(const QString&)>& ALoad);

// Selects the entry equal to the descriptor without regard to case; none when no entry is.
void SelectLibrary(QComboBox* AList, const QString& ADescriptor);

} // namespace quarvo::legendpages
