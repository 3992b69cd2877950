// A web map server entry file (".srv") as the server list imports it: the input read as the file's lines
// (DisplayName, URL, Type as "name=value"), taken into a new entry, then written back as the entry's lines.
#include "FuzzInit.h"

#include "core/TQ_Quarvo.h"
#include "map/model/TQClass_VYRA_WebServerConfig.h"
#include "platform/StringList.h"

#include <QBuffer>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    QByteArray Bytes = fuzz::Bytes(Data, Size);
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::ReadOnly);
    TStringList Lines;
    Lines.LoadFromStream(Buffer);
    auto Config = CreateRoot<TQClass_VYRA_WebServerConfig>();
    Config->AssignFromKeyValueList(Lines);
    TStringList Back;
    Config->WriteKeyValueList(Back);
    return 0;
}
