#include "shell/TDockedFormContainer.h"

#include "runtime/ui/QuarvoImages.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStackedWidget>
#include <QVariant>

namespace quarvo::DockedFormContainer {

namespace {

// The size a centred page keeps; pages without it fill the area.
const char* const CentredSize = "quarvoDockedCentredSize";
// Set on a container once it watches its centred pages.
const char* const CentredPlacer = "quarvoDockedCentredPlacer";

// The stacked layout stretches the current page over the area; a centred one is put back to its own size in the
// middle.
void PlaceCentredPage(QStackedWidget& AContainer) {
    QWidget* Page = AContainer.currentWidget();
    const QVariant Size = Page ? Page->property(CentredSize) : QVariant();
    if (!Size.isValid()) return;
    const QRect Area = AContainer.contentsRect();
    const QSize Own = Size.toSize().boundedTo(Area.size());
    const QRect Placed(Area.x() + (Area.width() - Own.width()) / 2, Area.y() + (Area.height() - Own.height()) / 2,
                       Own.width(), Own.height());
    if (Page->geometry() != Placed) Page->setGeometry(Placed);
}

// Watches the container: its layout has placed the pages when the resize or the layout request reaches a filter.
class TCentredPagePlacer : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Resize || Event->type() == QEvent::LayoutRequest)
            if (auto* Container = qobject_cast<QStackedWidget*>(Watched)) PlaceCentredPage(*Container);
        return false;
    }
};

} // namespace

void ShowForm(QWidget* Form, const TQuarvoTransitionEffect* Effect, bool ACentred) {
    QStackedWidget* Container = MainFormContainer;
    if (!Container || !Form) return;
    if (Container->indexOf(Form) < 0) {
        Form->setProperty(CentredSize, ACentred ? QVariant(Form->size()) : QVariant());
        if (ACentred && !Container->property(CentredPlacer).toBool()) {
            Container->setProperty(CentredPlacer, true);
            Container->installEventFilter(new TCentredPagePlacer(Container));
        }
        Form->setWindowFlags(Qt::Widget);
        Container->addWidget(Form);
    }
    if (Effect && QGuiApplication::platformName() != QLatin1String("offscreen"))
        Effect->Execute(Container, Form);
    else
        Container->setCurrentWidget(Form);
    Form->show();
    PlaceCentredPage(*Container);
}

void RemoveForm(QWidget* Form) {
    QStackedWidget* Container = MainFormContainer;
    if (!Container || !Form || Container->indexOf(Form) < 0) return;
    Container->removeWidget(Form);
    Form->hide();
    Form->setParent(nullptr);
}

} // namespace quarvo::DockedFormContainer
