#include "admin/frames/TQFRM_UnitSystems.h"

#include "admin/frames/TQFRM_XML_PageLayout.h"
#include "definitions/TQClass_UnitSystems.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoImages.h"
#include "shell/QuarvoValueDialogs.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQFRM_Collection.h"

#include <QHBoxLayout>

#include <algorithm>

namespace quarvo {

using namespace xmlpages;

QUARVO_FRAME_CLASS_IMPL(TQFRM_Unitsystems)
QUARVO_FRAME_CLASS_IMPL(TQfrm_UnitSystem)

namespace {

const QString ReservedCreator = QStringLiteral("Quarvo");

// The frame and its panel as high as their controls need, at least 400 pixels wide: the frame handler takes the
// panel's height as the page's.
void FitHeight(QWidget& AFrame, QWidget& APanel) {
    APanel.setMinimumHeight(0);
    APanel.setMaximumHeight(QWIDGETSIZE_MAX);
    // a panel hidden before the frame was ever shown counts only once the layout forgets its sizes
    APanel.layout()->invalidate();
    const QSize size(std::max(AFrame.width(), 400), APanel.sizeHint().height());
    AFrame.resize(size);
    APanel.setGeometry(QRect(QPoint(0, 0), size));
}

TQuarvoPanel* NewPanel(QWidget* AParent, const char* AName) {
    auto* panel = Named(new TQuarvoPanel(AParent), AName);
    panel->SetPanelStyle(TQuarvoPanelStyle::qps_WithoutBorder);
    return panel;
}

} // namespace

// ---- the unit systems

TQFRM_Unitsystems::TQFRM_Unitsystems(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pan_Top = NewPanel(FramePanel, "pan_Top");
    column->addWidget(pan_Top);
    auto* top = new QVBoxLayout(pan_Top);
    top->setContentsMargins(8, 8, 8, 0);
    top->setSpacing(8);
    Btn_DownloadUnits = Named(new TQuarvoButton(pan_Top), "Btn_DownloadUnits");
    Btn_DownloadUnits->setText(GetText(8780));
    Btn_DownloadUnits->SetQuarvoImage(398);
    top->addWidget(Btn_DownloadUnits, 0, Qt::AlignLeft);
    // the rule at the panel's bottom
    auto* rule = Named(new TQuarvoBevel(pan_Top), "Bevel_Top");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    top->addWidget(rule);

    pan_Client = NewPanel(FramePanel, "pan_Client");
    column->addWidget(pan_Client, 1);
    CollectionFrame = static_cast<TQFRM_Collection*>(
        CreateSubFrame(TQFRM_Collection::Class(), pan_Client, QStringLiteral("CollectionFrame"), 0, 0));
    auto* client = new QVBoxLayout(pan_Client);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(CollectionFrame);
    CollectionFrame->ClientAlignFramePanel();
    SetAlignClient(true);
    FitHeight(*this, *FramePanel);

    connect(Btn_DownloadUnits, &QPushButton::clicked, this,
            [this] { GuardedCall([this] { Btn_DownloadUnitsClick(); }); });
    FInSetup = false;
}

void TQFRM_Unitsystems::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    CollectionFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TQFRM_Unitsystems::SetupEdits() {
    CollectionFrame->SetupEdits();
}

void TQFRM_Unitsystems::Btn_DownloadUnitsClick() {
    if (QuarvoUnitSystem) QuarvoUnitSystem->UserUpdateFile();
}

// ---- one unit system

TQfrm_UnitSystem::TQfrm_UnitSystem(QWidget* AOwner) : TQ3PropertyFrame(AOwner) {
    QVBoxLayout* column = MakeColumn(this, FramePanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pan_Warning = NewPanel(FramePanel, "pan_Warning");
    column->addWidget(pan_Warning);
    auto* warning = new QHBoxLayout(pan_Warning);
    warning->setContentsMargins(8, 8, 8, 4);
    warning->setSpacing(8);
    img_Warning = Named(new TQuarvoImage(pan_Warning), "img_Warning");
    if (PropertyImages) img_Warning->SetImageFromImageList(*PropertyImages, 420);
    warning->addWidget(img_Warning, 0, Qt::AlignTop);
    lbl_Warning = Named(new TQuarvoLabel(pan_Warning), "lbl_Warning");
    lbl_Warning->setWordWrap(true);
    lbl_Warning->SetCaption(GetText(8716) + QLatin1Char(' ') + GetText(8717));
    warning->addWidget(lbl_Warning, 1);

    pan_Edits = NewPanel(FramePanel, "pan_Edits");
    column->addWidget(pan_Edits);
    auto* edits = new QVBoxLayout(pan_Edits);
    edits->setContentsMargins(8, 8, 30, 8);
    edits->setSpacing(3);
    tbx_Name = AddCaptioned<TQuarvoButtonEdit>(edits, lbl_Name, "lbl_Name", LabelText(1087), "tbx_Name");
    tbx_Name->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    tbx_CreatedBy = AddCaptioned<TQuarvoEdit>(edits, lbl_CreatedBy, "lbl_CreatedBy", LabelText(8714), "tbx_CreatedBy");
    tbx_CreatedBy->Notify()->SetOnRefreshValidationImage(
        [this](QWidget*, const QString& AText, int& AImageIndex, QString& AHint) {
            tbx_CreatedByRefreshValidationImage(AText, AImageIndex, AHint);
        });
    column->addStretch(1);

    FitHeight(*this, *FramePanel);

    connect(tbx_Name, &QLineEdit::textChanged, this, Guarded(FInSetup, [this] { tbx_NameChange(); }));
    connect(tbx_Name, &TQuarvoButtonEdit::ButtonClick, this, Guarded(FInSetup, [this] { tbx_NameButtonClick(); }));
    connect(tbx_CreatedBy, &QLineEdit::textChanged, this, [this] {
        tbx_CreatedBy->Notify()->DoChange(tbx_CreatedBy->text());
        if (!FInSetup) GuardedCall([this] { tbx_CreatedByChange(); });
    });
    FInSetup = false;
}

TQClass_UnitSystem* TQfrm_UnitSystem::UnitSystem() const {
    return dynamic_cast<TQClass_UnitSystem*>(GetPropertyClassObject());
}

void TQfrm_UnitSystem::SetPropertyClassObject(TQ_Quarvo* AProperty, TObject* AParentFrameHandler) {
    inherited::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TQClass_UnitSystem* unitSystem = UnitSystem();
    if (!unitSystem) return;
    if (const auto* holder = unitSystem->GetParentClass<TQClass_UnitSystemsHolder>(); holder && holder->UnitSystems())
        tbx_Name->setReadOnly(holder->UnitSystems()->IsPredefinedUnitSystem(unitSystem->GUID()));
    const bool predefined = unitSystem->IsPredefinedUnitSystem();
    tbx_Name->setEnabled(!predefined);
    tbx_CreatedBy->setEnabled(!predefined);
    // the warning only for a user-defined unit system that nothing maps
    const bool warn = !predefined && !unitSystem->IsMapped();
    if (warn == pan_Warning->isHidden()) {
        pan_Warning->setVisible(warn);
        FitHeight(*this, *FramePanel);
    }
}

void TQfrm_UnitSystem::SetupEdits() {
    TQClass_UnitSystem* unitSystem = UnitSystem();
    if (!unitSystem) return;
    TSetupScope setup(FInSetup);
    // the name as shown; no entry for the interface language is made by showing it
    tbx_Name->setText(unitSystem->CurrentName());
    tbx_CreatedBy->setText(unitSystem->CreatedBy());
    tbx_CreatedBy->Notify()->DoChange(tbx_CreatedBy->text());
}

void TQfrm_UnitSystem::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
}

void TQfrm_UnitSystem::tbx_NameChange() {
    TQClass_UnitSystem* unitSystem = UnitSystem();
    if (!unitSystem || !unitSystem->Name()) return;
    unitSystem->Name()->SetUIString(tbx_Name->text().trimmed());
    RefreshClassName();
}

void TQfrm_UnitSystem::tbx_NameButtonClick() {
    TQClass_UnitSystem* unitSystem = UnitSystem();
    if (!unitSystem || !unitSystem->Name()) return;
    const QPoint at = tbx_Name->mapToGlobal(QPoint(5, tbx_Name->height() + 5));
    ExecuteLocalizeStringsDialog(GetText(1880), unitSystem->Name(), at);
    RefreshClassName();
}

void TQfrm_UnitSystem::tbx_CreatedByChange() {
    if (TQClass_UnitSystem* unitSystem = UnitSystem()) unitSystem->SetCreatedBy(tbx_CreatedBy->text());
}

void TQfrm_UnitSystem::tbx_CreatedByRefreshValidationImage(const QString& AText, int& AImageIndex,
                                                           QString& AHint) const {
    const QString text = AText.trimmed();
    const TQClass_UnitSystem* unitSystem = UnitSystem();
    const bool predefined = unitSystem && unitSystem->IsPredefinedUnitSystem();
    if (text.isEmpty()) {
        AImageIndex = 93;
        AHint = GetText(7993);
    } else if (!predefined && text.compare(ReservedCreator, Qt::CaseInsensitive) == 0) {
        AImageIndex = 93;
        AHint = GetText(8715);
    } else {
        AImageIndex = 364;
        AHint.clear();
    }
}

} // namespace quarvo
