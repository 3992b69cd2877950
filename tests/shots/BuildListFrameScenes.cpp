// The pages of the online update's build lists in the properties dialog: a build of major version 5 and one file of
// that build.
#include "ShotScenes.h"

#include "config/TQClass_Updates.h"
#include "platform/DateTime.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"

namespace quarvo::shots {

namespace {

// Updates owns the tree, while Build and Action point into it and are valid only as long as it
// lives. Returning the struct by value keeps them valid, because moving the owner does not move
// the objects.
struct TSampleBuildList {
    std::unique_ptr<TQClass_Updates> Updates = CreateRoot<TQClass_Updates>();
    TQClass_BuildUpdate* Build = nullptr;
    TQClass_UpdateAction* Action = nullptr;
};

// Registers the property pages before a dialog is built, then creates one update with one build
// and two files.
TSampleBuildList SampleBuildList(TShotSession& Session) {
    Session.MainWindow();
    RegisterProgramPropertyFrames();
    TSampleBuildList List;
    auto* Update = List.Updates->AddClassToCollection<TQClass_Update>();
    Update->SetMajorVersion(5);
    List.Build = Update->GetBuildUpdates()->AddClassToCollection<TQClass_BuildUpdate>();
    List.Build->SetVersion(QStringLiteral("5.2"));
    List.Build->SetBuildNr(QStringLiteral("B5210301"));
    List.Build->SetBuildTime(EncodeDateTime(2027, 1, 2, 14, 30, 0, 0));
    const struct {
        const char* FileName;
        const char* German;
        const char* English;
        quint8 Mode;
    } Files[] = {{"BIN\\quarvo.exe", "Programm", "Program", 2},
                 {"SYSTEM\\LTPDEF.SYS", "Objekttypen", "Object types", 1}};
    for (const auto& F : Files) {
        auto* Action = List.Build->GetUpdateActions()->AddClassToCollection<TQClass_UpdateAction>();
        Action->SetFileName(QLatin1String(F.FileName));
        Action->SetNameGerman(QLatin1String(F.German));
        Action->SetNameEnglish(QLatin1String(F.English));
        Action->SetUpdatemode(F.Mode);
        // Keeps the first file, BIN\quarvo.exe, as the one to select; the second is just its
        // neighbour in the list.
        if (!List.Action) List.Action = Action;
    }
    return List;
}

// Gives both scenes the same dialog size, so that their pictures differ by the selected object.
QImage DialogPicture(TQ_Quarvo* AObject, TQ_Quarvo* ASelected) {
    return FrameDialogPicture(AObject, ASelected, QSize(800, 480), 260);
}

} // namespace

QImage BuildUpdateFrameScene(TShotSession& Session) {
    // The list must be a named local, because the dialog gets raw pointers into it.
    TSampleBuildList List = SampleBuildList(Session);
    return DialogPicture(List.Updates.get(), List.Build);
}

// Builds its own list, so this scene does not depend on the other one having run.
QImage UpdateActionFrameScene(TShotSession& Session) {
    TSampleBuildList List = SampleBuildList(Session);
    return DialogPicture(List.Updates.get(), List.Action);
}

} // namespace quarvo::shots
