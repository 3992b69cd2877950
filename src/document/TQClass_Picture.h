// The picture settings of picture elements, layout-list pictures, report picture columns and the stored thumbnail of
// a layout: the picture (class 147) with its data source (class 203), which holds the kind of picture and its bytes,
// and the prepared drawable object built from them.
//
// The drawing options (204), the portal link (877) and the bar-code options (1043) are children created by class
// number: a program without such a class has no such child, and stored data holding one raises 3208. The effects
// child 4 is never declared, so a new picture has none.
//
// Preparing builds a picture container for raster pictures (gpt_mcm); the other kinds prepare nothing yet. A
// preparation error empties the kind (gpt_empty), frees the prepared object and passes on.
#pragma once

#include "base/Q3_TC.h"
#include "core/TQ_Quarvo.h"

#include <memory>

class QIODevice;

namespace quarvo {

class TSJPGImage;
class TQuarvoStream;

// Class 203. 1 PictureType (byte, gpt_empty), 2 PictureSubType (byte, qifmt_unknown), 3 DataSourceName (text),
// 4 PictureData (stream, none), 5 VarPictureSource (byte, gvps_file), 6 PictureADCLink (byte, gpadcl_location),
// 7 PictureSourceMacro (text), 8 MacroTRC (byte, 0), 9 PrintIcon (false), 10 MacroDataSource (text),
// 11 ShowSingleDocOnEveryPage (true).
class TQClass_PictureDataSource : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_PictureDataSource, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Takes the source's current archive document (not owned).
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Text 3141 "Data source".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 25; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TGraphPictureType PictureType() const { return static_cast<TGraphPictureType>(GetPVByte(1)); }
    void SetPictureType(TGraphPictureType Value) { SetPVByte(1, quint8(Value)); }
    TQuarvoImageFormat PictureSubType() const { return static_cast<TQuarvoImageFormat>(GetPVByte(2)); }
    void SetPictureSubType(TQuarvoImageFormat Value) { SetPVByte(2, quint8(Value)); }
    QString DataSourceName() const { return GetPVString(3); }
    void SetDataSourceName(const QString& Value) { SetPVString(3, Value); }
    // The stored picture bytes; none until PictureDataNeeded.
    TQuarvoStream* PictureData() const { return GetStreamProperty(4); }
    TGraphVarPictureSource VarPictureSource() const { return static_cast<TGraphVarPictureSource>(GetPVByte(5)); }
    void SetVarPictureSource(TGraphVarPictureSource Value) { SetPVByte(5, quint8(Value)); }
    TGraphPictureADCLink PictureADCLink() const { return static_cast<TGraphPictureADCLink>(GetPVByte(6)); }
    void SetPictureADCLink(TGraphPictureADCLink Value) { SetPVByte(6, quint8(Value)); }
    QString PictureSourceMacro() const { return GetPVString(7); }
    void SetPictureSourceMacro(const QString& Value) { SetPVString(7, Value); }
    quint8 MacroTRC() const { return GetPVByte(8); }
    void SetMacroTRC(quint8 Value) { SetPVByte(8, Value); }
    bool PrintIcon() const { return GetPVBoolean(9); }
    void SetPrintIcon(bool Value) { SetPVBoolean(9, Value); }
    QString MacroDataSource() const { return GetPVString(10); }
    void SetMacroDataSource(const QString& Value) { SetPVString(10, Value); }
    bool ShowSingleDocOnEveryPage() const { return GetPVBoolean(11); }
    void SetShowSingleDocOnEveryPage(bool Value) { SetPVBoolean(11, Value); }

    // Forgets the current archive document; frees the prepared object.
    void ClearADCObject() { CurrentADCObject = nullptr; }
    void ClearPRDATA();
    // ClearPRDATA, ClearADCObject, the data stream emptied (when there is one) and the kind gpt_empty.
    void ClearPicture();
    // Creates the data stream when it does not exist; answers it.
    TQuarvoStream* PictureDataNeeded();
    // Builds the prepared object from the data (see the header); kept while its kind matches PictureType.
    void PreparePictureClass();
    // The data stream filled with the stream's whole content; gpt_mcm, qifmt_bmp; the prepared object freed.
    void PictureFromStream(QIODevice& AImageStream);
    // The prepared picture container of a gpt_mcm source; none otherwise or before PreparePictureClass.
    TSJPGImage* GetMCMImage() const;
    // The data stream of a gpt_mcm source; none otherwise.
    TQuarvoStream* GetMCMPictureData() const;
    // True and the pixel size of the prepared picture container; else W = H = 0 and false.
    bool GetImageSize(int& W, int& H) const;

    // The archive document shown (not owned), and the prepared drawable object (owned).
    TObject* CurrentADCObject = nullptr;
    std::unique_ptr<TObject> CurrentPRDATA;
};

// Class 147. Children 1 PictureDataSource (203, sort position 1), 2 PictureDrawOptions (204, sort 2),
// 3 QLPortalLink (877), 5 PictureBarCodeOptions (1043); 4 PictureEffects is read but never declared.
class TQClass_Picture : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_Picture, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 2494 "Properties".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 33; }
    quint16 GetClassChangeMsg() const override { return 202; }

    TQClass_PictureDataSource* PictureDataSource() const { return GetObjectAs<TQClass_PictureDataSource>(1); }
    TQ_Quarvo* PictureDrawOptions() const { return GetObjectAs<TQ_Quarvo>(2); }
    TQ_Quarvo* QLPortalLink() const { return GetObjectAs<TQ_Quarvo>(3); }
    // Child 4; none for a new picture.
    TQ_Quarvo* PictureEffects() const { return GetObjectAs<TQ_Quarvo>(4); }
    TQ_Quarvo* PictureBarCodeOptions() const { return GetObjectAs<TQ_Quarvo>(5); }

    // The data source's PreparePictureClass; the effects are not applied.
    void PreparePicture();

    // The page rectangle the picture was last drawn into.
    TRect LastDrawRectangle;
};

} // namespace quarvo
