#include "shell/TDockedFormContainer.h"

#include "runtime/ui/QuarvoImages.h"

#include <QGuiApplication>
#include <QStackedWidget>

namespace quarvo::DockedFormContainer {

void ShowForm(QWidget* Form, const TQuarvoTransitionEffect* Effect) {
    QStackedWidget* Container = MainFormContainer;
    if (!Container || !Form) return;
    if (Container->indexOf(Form) < 0) {
        Form->setWindowFlags(Qt::Widget);
        Container->addWidget(Form);
    }
    if (Effect && QGuiApplication::platformName() != QLatin1String("offscreen"))
        Effect->Execute(Container, Form);
    else
        Container->setCurrentWidget(Form);
    Form->show();
}

void RemoveForm(QWidget* Form) {
    QStackedWidget* Container = MainFormContainer;
    if (!Container || !Form || Container->indexOf(Form) < 0) return;
    Container->removeWidget(Form);
    Form->hide();
    Form->setParent(nullptr);
}

} // namespace quarvo::DockedFormContainer
