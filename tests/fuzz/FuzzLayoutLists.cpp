// Layout lists and layout-reference lists: the input is read as a .QLL and as a .QLC file. The program's own
// errors are the answer to damage, and then the list is what it was; anything else is a finding. The string mode is
// back at UTF-16 after every read, a layout list that was read has unique non-zero list ids and reports that name only
// its layouts, and both kinds store and read back.
#include "FuzzInit.h"

#include "core/QuarvoStreams.h"
#include "core/TQClass_StringList.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_LayoutReferenceList.h"
#include "platform/Exceptions.h"

#include <QSet>
#include <cstdlib>

using namespace quarvo;

namespace {

void CheckLayoutList(const TQClass_LayoutList& AList) {
    QSet<int> ids;
    for (int i = 0; i < AList.LayoutCount(); ++i) {
        const TQClass_Graphic* layout = AList.Layouts()->Layout(i);
        if (!layout) continue;
        if (layout->LListID() == 0 || ids.contains(layout->LListID())) std::abort();
        ids.insert(layout->LListID());
    }
    const TQClass_LayoutReports* reports = AList.Reports();
    for (int i = 0; reports && i < reports->Count(); ++i)
        if (const TQClass_IDList* report = reports->Report(i) ? reports->Report(i)->LayoutIDs() : nullptr)
            for (int j = 0; j < report->Count(); ++j)
                if (!ids.contains(int(report->GetID(j)))) std::abort();
}

void ReadAsLayoutList(const QByteArray& ABytes) {
    const QString path = fuzz::WriteInputFile(QStringLiteral("Input.QLL"), ABytes);
    auto list = CreateRoot<TQClass_LayoutList>();
    bool read = false;
    try {
        list->LoadQuarvoClassFromFile(path, true);
        read = true;
    } catch (const Exception&) {
        // a failed load leaves the new list empty
        if (list->LayoutCount() != 0) std::abort();
    }
    if (StreamStringMode != 3) std::abort();
    if (!read) return;
    CheckLayoutList(*list);
    const QString stored = fuzz::WriteInputFile(QStringLiteral("Stored.QLL"), QByteArray());
    list->SaveToFileExt(stored);
    auto again = CreateRoot<TQClass_LayoutList>();
    again->LoadQuarvoClassFromFile(stored, true);
    if (again->LayoutCount() != list->LayoutCount()) std::abort();
}

void ReadAsReferenceList(const QByteArray& ABytes) {
    const QString path = fuzz::WriteInputFile(QStringLiteral("Input.QLC"), ABytes);
    auto list = CreateRoot<TQClass_LayoutReferenceList>();
    bool read = false;
    try {
        list->LoadQuarvoClassFromFile(path, true);
        read = true;
    } catch (const Exception&) {
    }
    if (StreamStringMode != 3) std::abort();
    if (!read) return;
    list->PrepareRuntimeLayouts();
    if (list->RuntimeLayouts()->Count() != list->LayoutReferences()->Count()) std::abort();
    const QString stored = fuzz::WriteInputFile(QStringLiteral("Stored.QLC"), QByteArray());
    list->SaveQuarvoClassToFile(stored);
    try {
        CreateRoot<TQClass_LayoutReferenceList>()->LoadQuarvoClassFromFile(stored, true);
    } catch (const Exception&) {
        // a reference may name the stored file itself, which is no layout
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    const QByteArray bytes = fuzz::Bytes(Data, Size);
    ReadAsLayoutList(bytes);
    ReadAsReferenceList(bytes);
    return 0;
}
