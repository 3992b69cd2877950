/*
 * Lets the user choose the file type and options of a graphic export, working on a copy of the
 * caller's record. ExecuteExportOptionsDialog puts the record into WorkEP, Activate carries it to
 * the controls, and the handlers and ButtonOKClick carry the choices back; the copy returns to the
 * caller only on OK. The DXF options bypass the record and go to globals and the registry at once.
 * FInSetup starts true and mutes the handlers that store or convert values, so Activate must run
 * before the dialog is shown. Pixels and DPI are coupled through CurMaxSize, which must not be
 * zero.
 */
#include "pages/graphic/dialogs/DLG_GRF_ExportBild.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "pages/graphic/dialogs/DialogControls.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"
#include "primitives/TQL_EditorOptions.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace quarvo {

namespace {

using dialogcontrols::Named;
using dialogcontrols::SpinEdit;

const QString SectionGraphic = QStringLiteral("Graphic");

// The offered types in list order with their texts; WMF is not offered.
constexpr std::array<std::pair<TExportFileType, quint16>, 6> OfferedTypes{
    std::pair{TExportFileType::eft_DXF, quint16(2614)}, std::pair{TExportFileType::eft_BMP, quint16(2634)},
    std::pair{TExportFileType::eft_JPG, quint16(2635)}, std::pair{TExportFileType::eft_PNG, quint16(1546)},
    std::pair{TExportFileType::eft_PDF, quint16(10062)}, std::pair{TExportFileType::eft_EMF, quint16(2903)}};

// Rounds to the nearest whole number, where a plain cast would cut 299.6 down to 299.
int SpinInt(const TQuarvoSpinEdit* AEdit) {
    return int(std::lround(AEdit->Value()));
}

} // namespace

TDLG_GRF_ExportBild::TDLG_GRF_ExportBild(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setObjectName(QStringLiteral("TDLG_GRF_ExportBild"));
    setWindowTitle(GetText(1410));
    auto* Column = new QVBoxLayout(this);

    auto* PanelFormat = new QHBoxLayout;
    LB_ExportFormat = Named(new QLabel(GetTextColon(2613), this), "LB_ExportFormat");
    CbxFileTypes = Named(new QComboBox(this), "CbxFileTypes");
    PanelFormat->addWidget(LB_ExportFormat);
    PanelFormat->addWidget(CbxFileTypes, 1);
    Column->addLayout(PanelFormat);

    auto* Panel_Main = new QWidget(this);
    auto* Main = new QGridLayout(Panel_Main);
    Main->setContentsMargins(0, 0, 0, 0);
    Column->addWidget(Panel_Main, 1);

    // raster options
    PanelBitmapOptions = Named(new QWidget(Panel_Main), "PanelBitmapOptions");
    auto* Bitmap = new QVBoxLayout(PanelBitmapOptions);
    RGColor = Named(new QGroupBox(GetText(2636), PanelBitmapOptions), "RGColor");
    auto* Depths = new QHBoxLayout(RGColor);
    // The position in this list is the ColRes code itself: index 4, for instance, is 24 bits.
    // Reordering the texts would change the meaning of the records passed in and out.
    const std::array<const char*, 6> DepthTexts{"1", "4", "8", "16", "24", "32"};
    for (int i = 0; i < 6; ++i) {
        RGColorItems[i] = new QRadioButton(QLatin1String(DepthTexts[size_t(i)]), RGColor);
        Depths->addWidget(RGColorItems[i]);
    }
    Bitmap->addWidget(RGColor);
    GBOptions = Named(new QGroupBox(GetText(1545), PanelBitmapOptions), "GBOptions");
    auto* Options = new QGridLayout(GBOptions);
    EDDPI = SpinEdit("EDDPI", 10, 3000, 10, GBOptions);
    Options->addWidget(EDDPI, 0, 1);
    Options->addWidget(Named(new QLabel(QStringLiteral("DPI"), GBOptions), "LBD"), 0, 2);
    LRes = Named(new QLabel(GetTextColon(2637), GBOptions), "LRes");
    EDRes = SpinEdit("EDRes", 10, 100000, 100, GBOptions);
    Options->addWidget(LRes, 1, 0);
    Options->addWidget(EDRes, 1, 1);
    Options->addWidget(Named(new QLabel(GetText(2639), GBOptions), "LPix"), 1, 2);
    LCom = Named(new QLabel(GetText(2638), GBOptions), "LCom");
    TQu = Named(new QSlider(Qt::Horizontal, GBOptions), "TQu");
    TQu->setRange(0, 100);
    TQu->setPageStep(25);
    TQu->setTickInterval(25);
    TQu->setTickPosition(QSlider::TicksBelow);
    TQu->setValue(50);
    Lc = Named(new QLabel(QStringLiteral("50"), GBOptions), "Lc");
    Ln = Named(new QLabel(GetText(2642), GBOptions), "Ln");
    Lh = Named(new QLabel(GetText(2641), GBOptions), "Lh");
    Options->addWidget(LCom, 2, 0);
    Options->addWidget(TQu, 2, 1);
    Options->addWidget(Lc, 2, 2);
    auto* LowHigh = new QHBoxLayout;
    LowHigh->addWidget(Ln);
    LowHigh->addStretch(1);
    LowHigh->addWidget(Lh);
    Options->addLayout(LowHigh, 3, 1);
    Bitmap->addWidget(GBOptions);
    // The three option panels lie in the same grid cell, so UpdateOptionPanels has to hide those
    // that do not apply.
    Main->addWidget(PanelBitmapOptions, 0, 0);

    // DXF options
    PanelDXFOptions = Named(new QWidget(Panel_Main), "PanelDXFOptions");
    auto* DXF = new QVBoxLayout(PanelDXFOptions);
    auto* RGDXF = Named(new QGroupBox(GetText(3265), PanelDXFOptions), "RGDXF");
    auto* DXFColumn = new QVBoxLayout(RGDXF);
    RBDXFBlocks = Named(new QRadioButton(GetText(3266), RGDXF), "RBDXFBlocks");
    RBDXFLiniear = Named(new QRadioButton(GetText(3267), RGDXF), "RBDXFLiniear");
    CBDXFRemSolid = Named(new QCheckBox(GetText(4331), RGDXF), "CBDXFRemSolid");
    DXFColumn->addWidget(RBDXFBlocks);
    DXFColumn->addWidget(RBDXFLiniear);
    DXFColumn->addWidget(CBDXFRemSolid);
    // A widget of its own and not just a layout: radio buttons exclude each other per parent, so
    // directly inside RGDXF the scale buttons would form one group with RBDXFBlocks and
    // RBDXFLiniear, and choosing a scale would clear the structure.
    auto* PNDXFScale = Named(new QWidget(RGDXF), "PNDXFScale");
    auto* Scale = new QHBoxLayout(PNDXFScale);
    Scale->addWidget(Named(new QLabel(GetTextColon(4332), PNDXFScale), "LBDXFScale"));
    RBcmm = Named(new QRadioButton(QStringLiteral("0.1 ") + GetText(5351), PNDXFScale), "RBcmm");
    RBmm = Named(new QRadioButton(QStringLiteral("1 ") + GetText(5351), PNDXFScale), "RBmm");
    RBcm = Named(new QRadioButton(QStringLiteral("1 ") + GetText(4333), PNDXFScale), "RBcm");
    for (QRadioButton* B : {RBcmm, RBmm, RBcm}) Scale->addWidget(B);
    DXFColumn->addWidget(PNDXFScale);
    DXF->addWidget(RGDXF);
    DXF->addStretch(1);
    Main->addWidget(PanelDXFOptions, 0, 0);

    PanelNoOptions = Named(new QWidget(Panel_Main), "PanelNoOptions");
    auto* None = new QVBoxLayout(PanelNoOptions);
    None->addWidget(Named(new QLabel(GetText(10063), PanelNoOptions), "LB_NoOptions"), 0, Qt::AlignCenter);
    Main->addWidget(PanelNoOptions, 0, 0);

    auto* Bottom = new QHBoxLayout;
    ButtonHelp = Named(new QPushButton(GetText(2684), this), "ButtonHelp");
    ButtonCancel = Named(new QPushButton(GetText(1652), this), "ButtonCancel");
    ButtonOK = Named(new QPushButton(GetText(1651), this), "ButtonOK");
    ButtonOK->setDefault(true);
    Bottom->addWidget(ButtonHelp);
    Bottom->addStretch(1);
    Bottom->addWidget(ButtonCancel);
    Bottom->addWidget(ButtonOK);
    Column->addLayout(Bottom);

    connect(CbxFileTypes, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { CbxFileTypesChange(); });
    });
    connect(EDRes, &QLineEdit::textChanged, this, [this] { EDResChange(); });
    connect(EDDPI, &QLineEdit::textChanged, this, [this] { EDDPIChange(); });
    connect(TQu, &QSlider::valueChanged, this, [this](int AValue) { Lc->setText(QString::number(AValue)); });
    // An exclusive choice toggles two buttons, the old one off and the new one on. Acting on the
    // second alone runs the handler once, with the new state already set.
    for (QRadioButton* B : {RBDXFBlocks, RBDXFLiniear})
        connect(B, &QRadioButton::toggled, this, [this](bool AOn) {
            if (AOn) GuardedCall([&] { OnChooseDXFStruc(); });
        });
    connect(CBDXFRemSolid, &QCheckBox::toggled, this, [this] { GuardedCall([&] { CBDXFRemSolidClick(); }); });
    for (QRadioButton* B : {RBcmm, RBmm, RBcm})
        connect(B, &QRadioButton::toggled, this, [this](bool AOn) {
            if (AOn) GuardedCall([&] { OnChooseDXFScale(); });
        });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
}

void TDLG_GRF_ExportBild::Activate() {
    // Filling the list already moves the current index, as the first addItem selects entry 0.
    // Without the flag CbxFileTypesChange would write DXF into WorkEP.FileType, and the loop below
    // would find DXF whatever type was passed in.
    FInSetup = true;
    CbxFileTypes->clear();
    int Selected = -1;
    for (int i = 0; i < int(OfferedTypes.size()); ++i) {
        CbxFileTypes->addItem(GetText(OfferedTypes[size_t(i)].second));
        if (OfferedTypes[size_t(i)].first == WorkEP.FileType) Selected = i;
    }
    // A type missing from OfferedTypes, such as eft_WMF, falls back to entry 0. The record changes
    // with it, before UpdateOptionPanels reads it.
    if (Selected < 0) {
        Selected = 0;
        WorkEP.FileType = TExportFileType::eft_DXF;
    }
    CbxFileTypes->setCurrentIndex(Selected);
    UpdateOptionPanels();
    // Keeps the index within the six buttons; a larger value checks none.
    if (WorkEP.ColRes < 6) RGColorItems[WorkEP.ColRes]->setChecked(true);
    // One figure leads and the other is derived. With a CurMaxSize of 2540, 300 DPI give 300 *
    // 2540 / 254 = 3000 pixels, and a preset of 3000 pixels gives 3000 * 254 / 2540 = 300 DPI.
    if (WorkEP.PortalResolution == -1) {
        EDDPI->SetIntValue(WorkEP.DPI);
        EDRes->SetIntValue(MulDiv(WorkEP.DPI, WorkEP.CurMaxSize, 254));
    } else {
        EDRes->SetIntValue(WorkEP.PortalResolution);
        EDDPI->SetIntValue(MulDiv(WorkEP.PortalResolution, 254, WorkEP.CurMaxSize));
    }
    TQu->setValue(WorkEP.JPGCom);
    // Written directly as well, because the slider sends no valueChanged when it already stands at
    // this value.
    Lc->setText(QString::number(WorkEP.JPGCom));
    (DXFExportBlockStructure ? RBDXFBlocks : RBDXFLiniear)->setChecked(true);
    CBDXFRemSolid->setChecked(DXFRemoveSolids);
    (DXFExportScale == 1 ? RBcmm : DXFExportScale == 10 ? RBmm : RBcm)->setChecked(true);
    FInSetup = false;
}

// Follows WorkEP.FileType, not the list, so the record must be up to date before the call. At most
// one panel becomes visible. Within the raster panel JPG enables depth and quality, BMP the depth
// alone and PNG neither.
void TDLG_GRF_ExportBild::UpdateOptionPanels() {
    using enum TExportFileType;
    const TExportFileType T = WorkEP.FileType;
    PanelBitmapOptions->setVisible(T == eft_BMP || T == eft_JPG || T == eft_PNG);
    PanelDXFOptions->setVisible(T == eft_DXF);
    PanelNoOptions->setVisible(T == eft_PDF);
    RGColor->setEnabled(T == eft_BMP || T == eft_JPG);
    for (QWidget* W : std::initializer_list<QWidget*>{TQu, Ln, Lh, Lc, LCom}) W->setEnabled(T == eft_JPG);
}

void TDLG_GRF_ExportBild::CbxFileTypesChange() {
    const int Index = CbxFileTypes->currentIndex();
    // An emptied list reports index -1, which has no entry in OfferedTypes.
    if (Index < 0 || Index >= int(OfferedTypes.size())) return;
    WorkEP.FileType = OfferedTypes[size_t(Index)].first;
    UpdateOptionPanels();
}

// Derives the DPI from the pixels. The flag is held during the write because EDDPIChange would
// otherwise answer: 3001 pixels over 2540 give 300 DPI, which would turn the 3001 being typed into
// 3000.
void TDLG_GRF_ExportBild::EDResChange() {
    if (FInSetup) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    EDDPI->SetIntValue(MulDiv(SpinInt(EDRes), 254, WorkEP.CurMaxSize));
}

// The reverse direction, with the same flag against the echo: 600 DPI over 2540 give 6000 pixels.
void TDLG_GRF_ExportBild::EDDPIChange() {
    if (FInSetup) return;
    const ScopedValue<bool> Setup(FInSetup, true);
    EDRes->SetIntValue(MulDiv(SpinInt(EDDPI), WorkEP.CurMaxSize, 254));
}

// Activate checks a button from the global, so without the test for FInSetup merely opening the
// dialog would write to the registry.
void TDLG_GRF_ExportBild::OnChooseDXFStruc() {
    if (FInSetup) return;
    DXFExportBlockStructure = RBDXFBlocks->isChecked();
    UserRegWriteBool(EditorOptionsRegistryKey(), SectionGraphic, QStringLiteral("DXFExportBlockStructure"),
                     DXFExportBlockStructure);
}

void TDLG_GRF_ExportBild::CBDXFRemSolidClick() {
    if (FInSetup) return;
    DXFRemoveSolids = CBDXFRemSolid->isChecked();
    UserRegWriteBool(EditorOptionsRegistryKey(), SectionGraphic, QStringLiteral("DXFRemoveSolids"), DXFRemoveSolids);
}

void TDLG_GRF_ExportBild::OnChooseDXFScale() {
    if (FInSetup) return;
    // The numbers count tenths: 1 belongs to the button labelled 0.1 and 10 to the one labelled 1
    // of the same unit. Activate shows any other stored value as RBcm without changing it.
    DXFExportScale = RBcmm->isChecked() ? 1 : RBmm->isChecked() ? 10 : 100;
    UserRegWriteInteger(EditorOptionsRegistryKey(), SectionGraphic, QStringLiteral("DXFExportScale"), DXFExportScale);
}

int TDLG_GRF_ExportBild::SelectedColor() const {
    for (int i = 0; i < 6; ++i)
        if (RGColorItems[i]->isChecked()) return i;
    // With no button checked, the depth that came in passes through unchanged.
    return WorkEP.ColRes;
}

// FileType is already in WorkEP, written at each change of the list; the rest is collected here,
// before done ends the modal loop and the caller copies the record. DPI stays as it came in, and
// the resolution goes out as pixels in MaxRes.
void TDLG_GRF_ExportBild::ButtonOKClick() {
    WorkEP.ColRes = quint8(SelectedColor());
    WorkEP.JPGCom = TQu->value();
    WorkEP.MaxRes = SpinInt(EDRes);
    done(mrOk);
}

void TDLG_GRF_ExportBild::CallHelp() {
    PostClassHelpRequest(3470);
}

// PortalResolution -1 makes Activate start from the DPI, which shows 3000 pixels here. The record
// has to be filled first, since Activate copies it to the controls.
void TDLG_GRF_ExportBild::SetHelpCtrlClassMode() {
    WorkEP.FileType = TExportFileType::eft_PNG;
    WorkEP.CurMaxSize = 2540;
    WorkEP.PortalResolution = -1;
    WorkEP.DPI = 300;
    WorkEP.ColRes = 4;
    WorkEP.JPGCom = 75;
    Activate();
}

bool ExecuteExportOptionsDialog(TQL_ExportParams& AParams) {
    TDLG_GRF_ExportBild Dialog(QApplication::activeWindow());
    Dialog.WorkEP = AParams;
    Dialog.Activate();
    if (ExecModal(Dialog) != mrOk) return false;
    AParams = Dialog.WorkEP;
    return true;
}

} // namespace quarvo
