#include "pages/logs/TQFRM_LogBoreholeDocuments.h"

#include "base/QuarvoTexts.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "pages/charts/DataSeqPageSupport.h"
#include "pages/logs/LogPageSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

namespace quarvo {

using namespace dictionaryframes;

QUARVO_FRAME_CLASS_IMPL(TQFRM_LogBoreholeDocuments)
QUARVO_FRAME_CLASS_IMPL(TQFRM_LogBoreholeDocumentsHeader)

namespace {

// A whole-pixel field stepping by 10 within AMin..AMax (no limit when both are 0).
TQuarvoSpinEdit* PixelSpin(QWidget* AOwner, const char* AName, int AMin, int AMax) {
    auto* spin = NamedWidget<TQuarvoSpinEdit>(AOwner, AName);
    chartpages::SetupIntSpin(spin, AMin, AMax);
    spin->SetIncrement(10);
    return spin;
}

TQuarvoLabel* Label(QWidget* AOwner, const char* AName, const QString& AText) {
    auto* label = NamedWidget<TQuarvoLabel>(AOwner, AName);
    label->setText(AText);
    return label;
}

TQuarvoCheckBox* Check(QWidget* AOwner, const char* AName, quint16 AText) {
    auto* box = NamedWidget<TQuarvoCheckBox>(AOwner, AName);
    box->setText(GetText(AText));
    return box;
}

} // namespace

// ---- documents ----

TQFRM_LogBoreholeDocuments::TQFRM_LogBoreholeDocuments(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), cbx_MaxWidthScale(Check(this, "cbx_MaxWidthScale", 5334)),
      cbx_AlignFull(Check(this, "cbx_AlignFull", 5669)), cbx_DisplayStatic(Check(this, "cbx_DisplayStatic", 5342)),
      lbl_PosLeft(Label(this, "lbl_PosLeft", GetText(5343))), tbx_PosLeft(PixelSpin(this, "tbx_PosLeft", 0, 0)),
      lbl_PosRight(Label(this, "lbl_PosRight", GetText(5344))), tbx_PosRight(PixelSpin(this, "tbx_PosRight", 0, 0)),
      lbl_CutLeft(Label(this, "lbl_CutLeft", GetTextColon(5370))),
      TrackCutLeft(NamedWidget<QSlider>(this, "TrackCutLeft")),
      lbl_CutLeft2(Label(this, "lbl_CutLeft2", GetText(5486))), tbx_CutLeft(PixelSpin(this, "tbx_CutLeft", 0, 0)),
      pan_Align(NamedWidget<TQuarvoCaptionPanel>(this, "pan_Align")),
      rbt_AlignLeft(NamedWidget<TQuarvoRadioButton>(pan_Align, "rbt_AlignLeft")),
      rbt_AlignCenter(NamedWidget<TQuarvoRadioButton>(pan_Align, "rbt_AlignCenter")),
      rbt_AlignRight(NamedWidget<TQuarvoRadioButton>(pan_Align, "rbt_AlignRight")) {
    SetExecAsDialogMsg(202);
    TrackCutLeft->setOrientation(Qt::Horizontal);
    TrackCutLeft->setTickPosition(QSlider::TicksAbove);
    TrackCutLeft->setSingleStep(1);
    pan_Align->SetCaption(GetText(5483));
    pan_Align->SetHAlignment(TAlignment::taLeftJustify);
    pan_Align->SetVAlignment(TAlignment::taLeftJustify);
    pan_Align->SetHTextOffset(6);
    pan_Align->SetVTextOffset(3);
    rbt_AlignLeft->setText(GetText(1017));
    rbt_AlignCenter->setText(GetText(1018));
    rbt_AlignRight->setText(GetText(1019));

    auto* outer = new QVBoxLayout(this);
    for (QWidget* box : std::initializer_list<QWidget*>{cbx_MaxWidthScale, cbx_AlignFull, cbx_DisplayStatic})
        outer->addWidget(box);
    auto* pixels = new QGridLayout;
    pixels->setContentsMargins(16, 0, 0, 0);
    pixels->addWidget(lbl_PosLeft, 0, 0);
    pixels->addWidget(tbx_PosLeft, 0, 1);
    pixels->addWidget(lbl_PosRight, 1, 0);
    pixels->addWidget(tbx_PosRight, 1, 1);
    pixels->setColumnStretch(2, 1);
    outer->addLayout(pixels);
    outer->addWidget(lbl_CutLeft);
    outer->addWidget(TrackCutLeft);
    auto* cut = new QHBoxLayout;
    cut->addWidget(lbl_CutLeft2);
    cut->addWidget(tbx_CutLeft);
    cut->addStretch(1);
    outer->addLayout(cut);
    auto* align = new QHBoxLayout(pan_Align);
    align->setContentsMargins(8, 22, 8, 4);
    for (QWidget* button : std::initializer_list<QWidget*>{rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight})
        align->addWidget(button);
    align->addStretch(1);
    pan_Align->setMinimumHeight(pan_Align->sizeHint().height());
    outer->addWidget(pan_Align);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    const auto store = [this](TQuarvoCheckBox* ABox, void (TQClass_LogBoreholeDocuments::*ASet)(bool)) {
        OnClick(this, ABox, FInSetup, [this, ABox, ASet] {
            if (!Documents()) return;
            (Documents()->*ASet)(ABox->isChecked());
            SetStatus();
            PropertyChange(202);
        });
    };
    store(cbx_MaxWidthScale, &TQClass_LogBoreholeDocuments::SetMaxWidthScale);
    store(cbx_DisplayStatic, &TQClass_LogBoreholeDocuments::SetDisplayStatic);
    OnClick(this, cbx_AlignFull, FInSetup, [this] {
        TQClass_LogBoreholeDocuments* documents = Documents();
        if (!documents) return;
        documents->SetAlignFull(cbx_AlignFull->isChecked());
        if (documents->AlignFull()) documents->SetMaxWidthScale(true);
        SetupEdits();
        PropertyChange(202);
    });
    for (TQuarvoSpinEdit* field : {tbx_PosLeft, tbx_PosRight})
        OnText(this, field, FInSetup, [this] {
            if (!Documents()) return;
            Documents()->SetPosLeft(tbx_PosLeft->IntValue());
            Documents()->SetPosRight(tbx_PosRight->IntValue());
            PropertyChange(202);
        });
    OnText(this, tbx_CutLeft, FInSetup, [this] {
        if (!Documents()) return;
        Documents()->SetCutLeft(tbx_CutLeft->CheckedIntValue());
        InSetup(FInSetup, [&] { ShowTrackPosition(Documents()->CutLeft()); });
        PropertyChange(201);
    });
    connect(TrackCutLeft, &QSlider::valueChanged, this, [this](int APosition) {
        TrackCutLeft->setToolTip(QString::number(APosition));
        if (FInSetup) return;
        GuardedCall([&] {
            TQClass_LogBoreholeDocuments* documents = Documents();
            if (!documents || APosition == documents->CutLeft()) return;
            documents->SetCutLeft(APosition);
            InSetup(FInSetup, [&] { tbx_CutLeft->SetIntValue(APosition); });
            PropertyChange(201);
        });
    });
    for (TQuarvoRadioButton* button : {rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight})
        OnClick(this, button, FInSetup, [this] {
            if (!Documents()) return;
            Documents()->SetAlign(rbt_AlignLeft->isChecked()     ? FitType::LeftLower
                                  : rbt_AlignCenter->isChecked() ? FitType::Center
                                                                 : FitType::RightUpper);
            PropertyChange(202);
        });
}

TQClass_LogBoreholeDocuments* TQFRM_LogBoreholeDocuments::Documents() const {
    return dynamic_cast<TQClass_LogBoreholeDocuments*>(FPropQuarvo);
}

void TQFRM_LogBoreholeDocuments::ShowTrackPosition(int APosition) {
    TrackCutLeft->setValue(APosition);
    TrackCutLeft->setToolTip(QString::number(TrackCutLeft->value()));
}

void TQFRM_LogBoreholeDocuments::SetupEdits() {
    const TQClass_LogBoreholeDocuments* documents = Documents();
    if (!documents) return;
    InSetup(FInSetup, [&] {
        cbx_MaxWidthScale->setChecked(documents->MaxWidthScale());
        cbx_AlignFull->setChecked(documents->AlignFull());
        cbx_DisplayStatic->setChecked(documents->DisplayStatic());
        tbx_PosLeft->SetIntValue(documents->PosLeft());
        tbx_PosRight->SetIntValue(documents->PosRight());
        TQuarvoRadioButton* const buttons[] = {rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight};
        // an alignment outside the three (UnFit) checks none of them
        for (TQuarvoRadioButton* button : buttons) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        const int align = int(documents->Align());
        if (align >= 0 && align < 3) buttons[align]->setChecked(true);
        SetupDetail();
        SetStatus();
    });
}

void TQFRM_LogBoreholeDocuments::SetupDetail() {
    const TQClass_LogBoreholeDocuments* documents = Documents();
    const int maxCut = std::max(0, documents->MaxCutLeft);
    tbx_CutLeft->SetMinValue(0);
    tbx_CutLeft->SetMaxValue(maxCut);
    tbx_CutLeft->SetIntValue(documents->CutLeft());
    TrackCutLeft->setRange(0, maxCut);
    TrackCutLeft->setTickInterval(maxCut / 10);
    TrackCutLeft->setPageStep(maxCut / 10);
    ShowTrackPosition(documents->CutLeft());
}

void TQFRM_LogBoreholeDocuments::SetStatus() {
    const TQClass_LogBoreholeDocuments* documents = Documents();
    if (!documents) return;
    for (QWidget* control : std::initializer_list<QWidget*>{lbl_PosLeft, tbx_PosLeft, lbl_PosRight, tbx_PosRight})
        control->setEnabled(documents->DisplayStatic());
    for (QWidget* control : std::initializer_list<QWidget*>{TrackCutLeft, tbx_CutLeft, lbl_CutLeft})
        control->setEnabled(documents->MaxCutLeft > 0);
    cbx_AlignFull->setEnabled(documents->MaxWidthScale());
    for (QWidget* control :
         std::initializer_list<QWidget*>{cbx_MaxWidthScale, rbt_AlignLeft, rbt_AlignCenter, rbt_AlignRight})
        control->setEnabled(!documents->AlignFull());
}

void TQFRM_LogBoreholeDocuments::RefreshPropertyFrameData(int Param) {
    inherited::RefreshPropertyFrameData(Param);
    if (Param != 7 || !Documents()) return;
    InSetup(FInSetup, [&] {
        SetupDetail();
        SetStatus();
    });
}

void TQFRM_LogBoreholeDocuments::SetHelpCtrlClassMode(bool HelpCtrlClassMode) {
    inherited::SetHelpCtrlClassMode(HelpCtrlClassMode);
    if (!HelpCtrlClassMode) return;
    InSetup(FInSetup, [&] { rbt_AlignLeft->setChecked(true); });
}

// ---- header ----

TQFRM_LogBoreholeDocumentsHeader::TQFRM_LogBoreholeDocumentsHeader(QWidget* AOwner)
    : TQ3PropertyFrame(AOwner), cbx_DrawHeader(Check(this, "cbx_DrawHeader", 5352)),
      cbx_RepeatHeader(Check(this, "cbx_RepeatHeader", 5452)),
      cbx_UserSelection(Check(this, "cbx_UserSelection", 5448)),
      lbl_PosTop(Label(this, "lbl_PosTop", GetText(5362))), tbx_PosTop(PixelSpin(this, "tbx_PosTop", 0, 999999)),
      lbl_PosBottom(Label(this, "lbl_PosBottom", GetText(5401))),
      tbx_PosBottom(PixelSpin(this, "tbx_PosBottom", 0, 999999)), lbl_Pixel(Label(this, "lbl_Pixel", QString())) {
    SetExecAsDialogMsg(201);
    lbl_Pixel->setWordWrap(true);
    auto* outer = new QVBoxLayout(this);
    for (QWidget* box : std::initializer_list<QWidget*>{cbx_DrawHeader, cbx_RepeatHeader, cbx_UserSelection})
        outer->addWidget(box);
    auto* pixels = new QGridLayout;
    pixels->setContentsMargins(16, 0, 0, 0);
    pixels->addWidget(lbl_PosTop, 0, 0);
    pixels->addWidget(tbx_PosTop, 0, 1);
    pixels->addWidget(lbl_PosBottom, 1, 0);
    pixels->addWidget(tbx_PosBottom, 1, 1);
    pixels->setColumnStretch(2, 1);
    outer->addLayout(pixels);
    outer->addWidget(lbl_Pixel);
    outer->addStretch(1);
    logpages::KeepSpinHeights(this);
    FitHeight(this);

    const auto store = [this](TQuarvoCheckBox* ABox, quint16 ACode,
                              void (TQClass_LogBoreholeDocumentsHeader::*ASet)(bool)) {
        OnClick(this, ABox, FInSetup, [this, ABox, ACode, ASet] {
            if (!Header()) return;
            (Header()->*ASet)(ABox->isChecked());
            SetStatus();
            PropertyChange(ACode);
        });
    };
    store(cbx_DrawHeader, 201, &TQClass_LogBoreholeDocumentsHeader::SetDrawHeader);
    store(cbx_RepeatHeader, 201, &TQClass_LogBoreholeDocumentsHeader::SetRepeatHeader);
    store(cbx_UserSelection, 202, &TQClass_LogBoreholeDocumentsHeader::SetUserSelection);
    for (TQuarvoSpinEdit* field : {tbx_PosTop, tbx_PosBottom})
        OnText(this, field, FInSetup, [this] {
            if (!Header()) return;
            Header()->SetPosTop(tbx_PosTop->CheckedIntValue());
            Header()->SetPosBottom(tbx_PosBottom->CheckedIntValue());
            PropertyChange(202);
        });
}

TQClass_LogBoreholeDocumentsHeader* TQFRM_LogBoreholeDocumentsHeader::Header() const {
    return dynamic_cast<TQClass_LogBoreholeDocumentsHeader*>(FPropQuarvo);
}

void TQFRM_LogBoreholeDocumentsHeader::SetupEdits() {
    const TQClass_LogBoreholeDocumentsHeader* header = Header();
    if (!header) return;
    InSetup(FInSetup, [&] {
        cbx_DrawHeader->setChecked(header->DrawHeader());
        cbx_RepeatHeader->setChecked(header->RepeatHeader());
        cbx_UserSelection->setChecked(header->UserSelection());
        tbx_PosTop->SetIntValue(header->PosTop());
        tbx_PosBottom->SetIntValue(header->PosBottom());
        lbl_Pixel->setText(GetTextFmt(5431, {QString::number(header->Pixel)}));
        SetStatus();
    });
}

void TQFRM_LogBoreholeDocumentsHeader::SetStatus() {
    const TQClass_LogBoreholeDocumentsHeader* header = Header();
    if (!header) return;
    cbx_RepeatHeader->setEnabled(header->DrawHeader());
    cbx_UserSelection->setEnabled(header->DrawHeader());
    for (QWidget* control : std::initializer_list<QWidget*>{lbl_PosTop, lbl_PosBottom, tbx_PosTop, tbx_PosBottom})
        control->setEnabled(header->UserSelection());
}

void RegisterLogDocumentPages() {
    RegisterPropertyFrameClass(TQFRM_LogBoreholeDocuments::Class());
    RegisterPropertyFrameClass(TQFRM_LogBoreholeDocumentsHeader::Class());
}

} // namespace quarvo
