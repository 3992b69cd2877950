// The scenes of the small configuration pages in the properties dialog: a conversion of the standard conversion
// settings with its name and object types, the options of that conversion, and the name page of a named fill sign
// in its palette.
#include "ShotScenes.h"

#include "document/TQClass_NamedPalettes.h"
#include "exchange/conversion/TQClass_ObjectConvertConfig.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"

namespace quarvo::shots {

namespace {

// The standard settings with one conversion of borehole and well types, as the conversion editor shows them.
std::unique_ptr<TQClass_ObjectConvertConfig> SampleConversions(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto Config = CreateRoot<TQClass_ObjectConvertConfig>();
    Config->SetConversionType(TObjConvType::cotSep3);
    auto* Item = Config->ObjectConversions()->AddClassToCollection<TQClass_ObjectConversion>();
    Item->SetName(QStringLiteral("SEP1 to SEP3"));
    Item->SetObjectTypes(QStringLiteral("QVB\r\nQVGWM\r\nQVSND"));
    Item->ObjectConvertOptions()->SetMainRockCorrection(true);
    return Config;
}

QImage DialogPicture(TQ_Quarvo* AObject, TQ_Quarvo* ASelected) {
    return FrameDialogPicture(AObject, ASelected, QSize(800, 480), 260);
}

} // namespace

QImage ObjectConversionFrameScene(TShotSession& Session) {
    auto Config = SampleConversions(Session);
    return DialogPicture(Config.get(), Config->ObjectConversions()->Conversion(0));
}

QImage ObjectConvertOptionsScene(TShotSession& Session) {
    auto Config = SampleConversions(Session);
    return DialogPicture(Config.get(), Config->ObjectConversions()->Conversion(0)->ObjectConvertOptions());
}

QImage NameFrameScene(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    auto Palette = CreateRoot<TQClass_GraphicSignPalette>();
    // a palette holds at least one entry: the first one renamed, a second one added
    Palette->CheckMinOneSign();
    Palette->Entry(0)->SetEntryName(QStringLiteral("Clay, stiff"));
    TQClass_NamedPaletteEntry* Sand = Palette->AddEntry(QStringLiteral("Sand, medium dense"));
    return DialogPicture(Palette.get(), Sand);
}

} // namespace quarvo::shots
