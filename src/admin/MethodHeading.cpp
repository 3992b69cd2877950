#include "admin/MethodHeading.h"

#include "runtime/ui/QuarvoImages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quarvo {

TMethodHeading AddMethodHeading(QWidget* AOwner, QVBoxLayout* AMain, int AIconIndex) {
    TMethodHeading Heading;
    Heading.Icon = new QLabel(AOwner);
    Heading.Icon->setObjectName(QStringLiteral("MethodIcon"));
    Heading.Icon->setFixedSize(48, 48);
    if (MethodImages48 && AIconIndex >= 0 && MethodImages48->size() > AIconIndex)
        Heading.Icon->setPixmap(MethodImages48->at(AIconIndex).pixmap(48, 48));
    Heading.Title = new QLabel(AOwner);
    Heading.Title->setObjectName(QStringLiteral("TracingLabel"));
    QFont Bold = Heading.Title->font();
    Bold.setBold(true);
    Heading.Title->setFont(Bold);
    Heading.Help = new QLabel(AOwner);
    Heading.Help->setObjectName(QStringLiteral("LBHelp"));
    Heading.Help->setWordWrap(true);
    Heading.Titles = new QVBoxLayout;
    Heading.Titles->addWidget(Heading.Title);
    Heading.Titles->addWidget(Heading.Help);
    auto* Top = new QHBoxLayout;
    Top->addWidget(Heading.Icon, 0, Qt::AlignTop);
    Top->addLayout(Heading.Titles, 1);
    AMain->addLayout(Top);
    return Heading;
}

} // namespace quarvo
