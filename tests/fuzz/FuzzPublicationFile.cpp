// A publication file of the configuration folder, read as the program reads it at start-up: loaded into a
// publication with the header check, kept with its error text when it fails. The program's own errors are the answer
// to damage; anything else is a finding. A publication that loaded must answer its name, its conditions' class list
// and its parameter check, and store and read back without error.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "exchange/publications/TQClass_Publication.h"
#include "platform/Exceptions.h"

#include <QDir>
#include <QImage>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QString file = fuzz::WriteInputFile(QStringLiteral("input.QPC"), fuzz::Bytes(Data, Size));
    auto list = CreateRoot<TQClass_Publications>();
    list->ReadFromFolder(QFileInfo(file).absolutePath());
    for (int i = 0; i < list->Count(); ++i) {
        TQClass_Publication* publication = list->Publication(i);
        if (!publication->LoadException.isEmpty()) continue;
        publication->GetUserClassName();
        QImage icon;
        publication->GetMethodIconImage(icon);
        TTQ_ValidInfo info;
        publication->CheckClassValid(info, true);
        TQuarvoStream stored;
        publication->SaveQuarvoClassToStream(stored);
        stored.SetPosition(0);
        CreateRoot<TQClass_Publication>()->LoadQuarvoClassFromStream(stored);
    }
    return 0;
}
