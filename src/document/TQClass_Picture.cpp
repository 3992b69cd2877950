#include "document/TQClass_Picture.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TQuarvoStream.h"
#include "database/object/TSJPGImage.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "platform/LeastForm.h"

#include <QIODevice>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PictureDataSource)
QUARVO_CLASS_IMPL(TQClass_Picture)

namespace {

constexpr quint16 PictureDrawOptionsClassNumber = 204;
constexpr quint16 PortalLinkClassNumber = 877;
constexpr quint16 BarCodeOptionsClassNumber = 1043;

} // namespace

// ---- the data source ----

void TQClass_PictureDataSource::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPictureType(TGraphPictureType::gpt_empty);
    if (InitProperty<TQ_PropertyByte>(2)) SetPictureSubType(TQuarvoImageFormat::qifmt_unknown);
    if (InitProperty<TQ_PropertyString>(3)) SetDataSourceName(QString());
    InitProperty<TQ_PropertyStream>(4);
    if (InitProperty<TQ_PropertyByte>(5)) SetVarPictureSource(TGraphVarPictureSource::gvps_file);
    if (InitProperty<TQ_PropertyByte>(6)) SetPictureADCLink(TGraphPictureADCLink::gpadcl_location);
    if (InitProperty<TQ_PropertyString>(7)) SetPictureSourceMacro(QString());
    if (InitProperty<TQ_PropertyByte>(8)) SetMacroTRC(0);
    if (InitProperty<TQ_PropertyByte>(9)) SetPrintIcon(false);
    if (InitProperty<TQ_PropertyString>(10)) SetMacroDataSource(QString());
    if (InitProperty<TQ_PropertyByte>(11)) SetShowSingleDocOnEveryPage(true);
}

void TQClass_PictureDataSource::InitRuntime() {
    inherited::InitRuntime();
    CurrentADCObject = nullptr;
    CurrentPRDATA.reset();
}

void TQClass_PictureDataSource::DoneRuntime() {
    ClearADCObject();
    ClearPRDATA();
    inherited::DoneRuntime();
}

void TQClass_PictureDataSource::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    if (const auto* source = dynamic_cast<const TQClass_PictureDataSource*>(Source))
        CurrentADCObject = source->CurrentADCObject;
}

QString TQClass_PictureDataSource::GetUserClassName() const {
    return GetText(3141);
}

void TQClass_PictureDataSource::ClearPRDATA() {
    CurrentPRDATA.reset();
}

void TQClass_PictureDataSource::ClearPicture() {
    ClearPRDATA();
    ClearADCObject();
    if (TQuarvoStream* data = PictureData()) data->Clear();
    SetPictureType(TGraphPictureType::gpt_empty);
}

TQuarvoStream* TQClass_PictureDataSource::PictureDataNeeded() {
    if (!PictureData()) PrepareStreamProperty(4);
    return PictureData();
}

void TQClass_PictureDataSource::PreparePictureClass() {
    QUARVO_LEAST_FORM("metafiles and graphic documents as prepared pictures");
    const TGraphPictureType kind = PictureType();
    if (kind != TGraphPictureType::gpt_mcm) {
        ClearPRDATA();
        return;
    }
    if (dynamic_cast<TSJPGImage*>(CurrentPRDATA.get())) return;
    ClearPRDATA();
    TQuarvoStream* data = PictureData();
    if (!data) return;
    try {
        data->SetPosition(0);
        auto image = std::make_unique<TSJPGImage>();
        image->LoadFromStream(*data, PictureSubType());
        CurrentPRDATA = std::move(image);
    } catch (...) {
        ClearPRDATA();
        SetPictureType(TGraphPictureType::gpt_empty);
        throw;
    }
}

void TQClass_PictureDataSource::PictureFromStream(QIODevice& AImageStream) {
    TQuarvoStream* data = PictureDataNeeded();
    data->Clear();
    AImageStream.seek(0);
    data->write(AImageStream.readAll());
    SetPictureType(TGraphPictureType::gpt_mcm);
    SetPictureSubType(TQuarvoImageFormat::qifmt_bmp);
    ClearPRDATA();
}

TSJPGImage* TQClass_PictureDataSource::GetMCMImage() const {
    QUARVO_LEAST_FORM("the pictures of archive documents");
    return PictureType() == TGraphPictureType::gpt_mcm ? dynamic_cast<TSJPGImage*>(CurrentPRDATA.get()) : nullptr;
}

TQuarvoStream* TQClass_PictureDataSource::GetMCMPictureData() const {
    return PictureType() == TGraphPictureType::gpt_mcm ? PictureData() : nullptr;
}

bool TQClass_PictureDataSource::GetImageSize(int& W, int& H) const {
    const TSJPGImage* image = GetMCMImage();
    if (!image || image->IsEmpty()) {
        W = H = 0;
        return false;
    }
    W = image->Width();
    H = image->Height();
    return true;
}

// ---- the picture ----

void TQClass_Picture::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_PictureDataSource::Class(), 1, 1);
    InitQuarvoClassByNumber(*this, PictureDrawOptionsClassNumber, 2, 2);
    InitQuarvoClassByNumber(*this, PortalLinkClassNumber, 3);
    InitQuarvoClassByNumber(*this, BarCodeOptionsClassNumber, 5);
}

QString TQClass_Picture::GetUserClassName() const {
    return GetText(2494);
}

void TQClass_Picture::PreparePicture() {
    if (TQClass_PictureDataSource* source = PictureDataSource()) source->PreparePictureClass();
}

} // namespace quarvo
