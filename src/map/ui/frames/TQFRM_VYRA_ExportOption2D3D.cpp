/*
 * Edits how the axes of a section export are made from world values. SetupEdits loads dimension,
 * sources and factors into the widgets; each handler then stores the one value its widget stands
 * for, so X and Y are written independently. The combo boxes work by position, which ties the
 * order of their items to the order of TValueToUse in both directions. Handlers and set-up share
 * FInSetup, so that loading values is not taken for user input, and Options() gives the object
 * they work on, or null.
 */
#include "map/ui/frames/TQFRM_VYRA_ExportOption2D3D.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "map/generators/TQClass_VYRA_ExportCrossSection3d.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "ui/controls/QuarvoCxEdit.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_VYRA_ExportOption2D3D)

namespace {

// The item of the list as a source value; false for no selection.
bool SourceOfItem(int AIndex, TValueToUse& ASource) {
    // Qt reports -1 for a combo box without a selection, which fails the lower bound; index 2, the
    // last item, is still accepted as useZ. On false ASource is left unwritten, so a caller must
    // test the result before reading it.
    if (AIndex < 0 || AIndex > int(TValueToUse::useZ)) return false;
    ASource = TValueToUse(AIndex);
    return true;
}

} // namespace

TQFRM_VYRA_ExportOption2D3D::TQFRM_VYRA_ExportOption2D3D(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), RB_2D(NamedWidget<TQuarvoRadioButton>(this, "RB_2D")),
      RB_3D(NamedWidget<TQuarvoRadioButton>(this, "RB_3D")), LB_X(NamedWidget<TQuarvoLabel>(this, "LB_X")),
      Cbx_SourceX(NamedWidget<TQuarvoCBDropDownList>(this, "Cbx_SourceX")),
      NumEdit_FactorX(NamedWidget<TQuarvoNumericEdit>(this, "NumEdit_FactorX")),
      LB_Y(NamedWidget<TQuarvoLabel>(this, "LB_Y")),
      Cbx_SourceY(NamedWidget<TQuarvoCBDropDownList>(this, "Cbx_SourceY")),
      NumEdit_FactorY(NamedWidget<TQuarvoNumericEdit>(this, "NumEdit_FactorY")),
      LB_XYZHelpText(NamedWidget<TQuarvoLabel>(this, "LB_XYZHelpText")) {
    RB_2D->setText(QStringLiteral("2D"));
    // Gives the pair a defined state before an object is bound; SetupEdits replaces it with the
    // stored dimension.
    RB_2D->setChecked(true);
    RB_3D->setText(QStringLiteral("3D"));
    RB_3D->setEnabled(false);
    LB_X->setText(QStringLiteral("X:"));
    LB_Y->setText(QStringLiteral("Y:"));
    Cbx_SourceX->addItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    // Copying the items keeps both lists in the same order, so SourceOfItem can serve either of
    // them. An item added or moved in the first list must match TValueToUse.
    for (int i = 0; i < Cbx_SourceX->count(); ++i) Cbx_SourceY->addItem(Cbx_SourceX->itemText(i));
    for (TQuarvoNumericEdit* edit : {NumEdit_FactorX, NumEdit_FactorY}) edit->DefineFloatInput(6, true, false, false);
    LB_XYZHelpText->setText(GetText(11098));
    LB_XYZHelpText->setWordWrap(true);

    auto* dimension = new QHBoxLayout;
    dimension->addWidget(RB_2D);
    dimension->addWidget(RB_3D);
    dimension->addStretch(1);
    auto* axes = new QGridLayout;
    axes->addWidget(LB_X, 0, 0);
    axes->addWidget(Cbx_SourceX, 0, 1);
    axes->addWidget(NumEdit_FactorX, 0, 2);
    axes->addWidget(LB_Y, 1, 0);
    axes->addWidget(Cbx_SourceY, 1, 1);
    axes->addWidget(NumEdit_FactorY, 1, 2);
    axes->setColumnStretch(2, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(dimension);
    outer->addLayout(axes);
    outer->addWidget(LB_XYZHelpText);
    outer->addStretch(1);
    FitHeight(this);

    OnClick(this, RB_2D, FInSetup, [this] { RB_DimensionClick(); });
    OnClick(this, RB_3D, FInSetup, [this] { RB_DimensionClick(); });
    // Connected after the lists are filled, because adding the first item to an empty combo box
    // makes it current and emits this signal. The set-up flag is tested here by hand, as
    // setCurrentIndex in SetupEdits emits the signal too.
    connect(Cbx_SourceX, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { Cbx_SourceXChange(); });
    });
    connect(Cbx_SourceY, &QComboBox::currentIndexChanged, this, [this] {
        if (!FInSetup) GuardedCall([&] { Cbx_SourceYChange(); });
    });
    OnText(this, NumEdit_FactorX, FInSetup, [this] { NumEdit_FactorXChange(); });
    OnText(this, NumEdit_FactorY, FInSetup, [this] { NumEdit_FactorYChange(); });
}

// Looks the object up from FPropQuarvo at each call instead of keeping a pointer, so a handler
// works on whatever is bound at that moment.
TQClass_VYRA_ExportOption2D3D* TQFRM_VYRA_ExportOption2D3D::Options() const {
    return dynamic_cast<TQClass_VYRA_ExportOption2D3D*>(FPropQuarvo);
}

void TQFRM_VYRA_ExportOption2D3D::SetupEdits() {
    const TQClass_VYRA_ExportOption2D3D* options = Options();
    if (!options) return;
    InSetup(FInSetup, [&] {
        // Being disabled stops clicks on RB_3D but not setChecked, which is how a stored 3-D
        // option becomes visible. The two calls leave the right button checked from either
        // starting state.
        RB_3D->setChecked(options->Dimension() == TExportDimension::ed_3D);
        RB_2D->setChecked(options->Dimension() == TExportDimension::ed_2D);
        // The reverse of SourceOfItem: the enum value is the item position, so a stored useZ
        // selects the third item, "z".
        Cbx_SourceX->setCurrentIndex(int(options->SourceX()));
        Cbx_SourceY->setCurrentIndex(int(options->SourceY()));
        NumEdit_FactorX->SetValue(options->FactorX());
        NumEdit_FactorY->SetValue(options->FactorY());
    });
}

void TQFRM_VYRA_ExportOption2D3D::RB_DimensionClick() {
    TQClass_VYRA_ExportOption2D3D* options = Options();
    if (!options) return;
    // A click on RB_2D while a 3-D option is shown moves the check mark and stores 2-D. As RB_3D
    // stays disabled, the user cannot click back to 3-D afterwards.
    if (RB_3D->isChecked())
        options->SetDimension(TExportDimension::ed_3D);
    else if (RB_2D->isChecked())
        options->SetDimension(TExportDimension::ed_2D);
}

void TQFRM_VYRA_ExportOption2D3D::Cbx_SourceXChange() {
    // Has no value until SourceOfItem succeeds; the && makes sure SetSourceX is reached only then,
    // and only with an object bound.
    TValueToUse source;
    if (Options() && SourceOfItem(Cbx_SourceX->currentIndex(), source)) Options()->SetSourceX(source);
}

void TQFRM_VYRA_ExportOption2D3D::Cbx_SourceYChange() {
    TValueToUse source;
    if (Options() && SourceOfItem(Cbx_SourceY->currentIndex(), source)) Options()->SetSourceY(source);
}

// Takes the number from the edit's Value(), not its text, and stores it without touching the
// factor of the other axis.
void TQFRM_VYRA_ExportOption2D3D::NumEdit_FactorXChange() {
    if (TQClass_VYRA_ExportOption2D3D* options = Options()) options->SetFactorX(NumEdit_FactorX->Value());
}

void TQFRM_VYRA_ExportOption2D3D::NumEdit_FactorYChange() {
    if (TQClass_VYRA_ExportOption2D3D* options = Options()) options->SetFactorY(NumEdit_FactorY->Value());
}

} // namespace quarvo
