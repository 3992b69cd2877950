// The calculation dialog of TDlgDSCalc.h.
#include "editors/objectdata/TDlgDSCalc.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_DataseqCalculations.h"
#include "config/TQClass_QuarvoConfig.h"
#include "editors/objectdata/TDlgDizeBL.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

// The two kinds of template keep different things in Name: a layout has a file path, a formula its
// expression. For example the formula ">DS:$A$*2" is shown as "A*2".
QString DataseqCalculationCaption(const TQClass_DataseqCalculation& ATemplate, int& AImageIndex) {
    if (ATemplate.CalculationType() == TDataseqCalculationType::tdsct_layout) {
        AImageIndex = 123;
        const QString name = ExtractFileName(ATemplate.Name());
        const QString ext = ExtractFileExt(name);
        // Cutting by the length of the extension keeps dots inside the name: "Plan.v2.lay" has 11
        // characters, less 4 for ".lay" leaves "Plan.v2".
        return name.left(name.length() - ext.length());
    }
    AImageIndex = 46;
    QString text = ATemplate.Name();
    text.remove(QStringLiteral(">DS:"));
    text.remove(QLatin1Char('$'));
    return text;
}

namespace {

QFrame* NewPanel(QWidget* AParent, const char* AName) {
    auto* panel = new QFrame(AParent);
    panel->setObjectName(QLatin1String(AName));
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

} // namespace

TDlgDSCalc::TDlgDSCalc(QWidget* AOwner)
    : TQuarvoSubForm(AOwner), LBDSCalc(new TQuarvoLabel(this)), TemplateLV(new TQuarvoListBox(this)),
      BTDSCalc(new TQuarvoButton(this)), LBDize(new TQuarvoLabel(this)), LBAbstand(new TQuarvoLabel(this)),
      BEd(NewBaseLineEdit(this)), BTDize(new TQuarvoButton(this)), ButtonCancel(new TQuarvoButton(this)),
      ButtonHelp(new TQuarvoButton(this)) {
    setObjectName(QStringLiteral("DlgDSCalc"));
    setWindowTitle(GetText(3525));
    LBDSCalc->setText(GetTextColon(3525));
    BTDSCalc->setObjectName(QStringLiteral("BTDSCalc"));
    BTDSCalc->setText(GetText(3526));
    // Nothing is selected yet; the selection handler below enables the button once a template is.
    BTDSCalc->setEnabled(false);
    TemplateLV->setObjectName(QStringLiteral("TemplateLV"));
    // Sorting makes the row order differ from the order in the configuration, so a row number must
    // not be used as a template index. FillTemplates therefore stores the template's pointer in
    // each row.
    TemplateLV->setSortingEnabled(true);
    LBDize->setText(GetTextColon(2647));
    LBAbstand->setText(GetText(2645));
    BTDize->setObjectName(QStringLiteral("BTDize"));
    BTDize->setText(GetText(3526));
    ButtonCancel->setText(GetText(1652));
    ButtonHelp->setText(GetText(2684));

    auto* top = NewPanel(this, "PanelTemplates");
    // The controls were created as children of the dialog. Adding them to a layout installed on a
    // panel makes them children of that panel, and the nested row hands its widgets over when it
    // is added.
    auto* topLayout = new QVBoxLayout(top);
    topLayout->addWidget(LBDSCalc);
    auto* templates = new QHBoxLayout;
    templates->addWidget(TemplateLV, 1);
    templates->addWidget(BTDSCalc, 0, Qt::AlignTop);
    topLayout->addLayout(templates);
    auto* middle = NewPanel(this, "PanelDize");
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->addWidget(LBDize);
    auto* base = new QHBoxLayout;
    base->addWidget(LBAbstand);
    base->addWidget(BEd);
    base->addStretch();
    base->addWidget(BTDize);
    middleLayout->addLayout(base);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top, 1);
    layout->addWidget(middle);
    layout->addLayout(NewRightAlignedRow({ButtonCancel, ButtonHelp}));
    resize(436, 312);

    connect(TemplateLV, &QListWidget::itemSelectionChanged, this,
            [this] { GuardedCall([&] { BTDSCalc->setEnabled(SelectedTemplate() != nullptr); }); });
    connect(BTDSCalc, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTDSCalcClick(); }); });
    connect(BTDize, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTDizeClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { GuardedCall([&] { done(mrCancel); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([this] { CallHelp(); }); });
}

// Can be called again, since the list is emptied first. Without a configuration or its
// calculations the list stays empty, and the base-line half of the dialog still works.
void TDlgDSCalc::FillTemplates() {
    TemplateLV->clear();
    const TQClass_DataseqCalculations* templates = QuarvoConfig ? QuarvoConfig->DataseqCalculations.get() : nullptr;
    if (!templates) return;
    for (int i = 0; i < templates->Count(); ++i) {
        auto* calculation = dynamic_cast<TQClass_DataseqCalculation*>(templates->CollectionItemClass(i));
        // Entries of another class are left out rather than shown as blank rows.
        if (!calculation) continue;
        int image = 0;
        auto* item = new QListWidgetItem(DataseqCalculationCaption(*calculation, image));
        if (GLOBAL_Images) item->setIcon(GLOBAL_Images->VIL_PropertyImages_Classic.value(image));
        // The row only borrows the template from the configuration, so the configuration's
        // collection must not be changed while the dialog is open.
        item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(calculation)));
        TemplateLV->addItem(item);
    }
}

// Touches only the base-line half; the templates can be used whatever AValue is.
void TDlgDSCalc::SetCanChangeBase(bool AValue) {
    BEd->setEnabled(AValue);
    BTDize->setEnabled(AValue);
}

TQClass_DataseqCalculation* TDlgDSCalc::SelectedTemplate() const {
    const QList<QListWidgetItem*> items = TemplateLV->selectedItems();
    if (items.isEmpty()) return nullptr;
    // The void pointer must be cast back to exactly the type that FillTemplates stored, so both
    // places have to change together.
    return static_cast<TQClass_DataseqCalculation*>(items.first()->data(Qt::UserRole).value<void*>());
}

void TDlgDSCalc::BTDSCalcClick() {
    SelOp = 1;
    SelTemplate = SelectedTemplate();
    // Without a template the dialog stays open with SelOp already 1. That does no harm, because
    // ExecuteDataseqCalculationDialog looks at SelOp only after OK.
    if (SelTemplate) done(mrOk);
}

// SelTemplate is still null here, since BTDSCalcClick closes the dialog as soon as it has set one.
// Result 2 therefore comes with a null ATemplate.
void TDlgDSCalc::BTDizeClick() {
    SelOp = 2;
    done(mrOk);
}

int ExecuteDataseqCalculationDialog(bool ACanChangeBase, double& ABaseLine, TQClass_DataseqCalculation*& ATemplate) {
    // Cleared before the dialog shows, so a cancelled call also leaves the caller with null and
    // not with an earlier template. ABaseLine, in contrast, keeps its value on Cancel.
    ATemplate = nullptr;
    TDlgDSCalc dialog(nullptr);
    dialog.FillTemplates();
    dialog.BEd->SetValue(ABaseLine);
    dialog.SetCanChangeBase(ACanChangeBase);
    dialog.MoveToParentCenter();
    if (ExecModal(dialog) != mrOk) return 0;
    ATemplate = dialog.SelTemplate;
    // Runs for both operations, so with result 1 the caller also gets back what the edit holds.
    ABaseLine = dialog.BEd->CheckedValue();
    return dialog.SelOp;
}

} // namespace quarvo
