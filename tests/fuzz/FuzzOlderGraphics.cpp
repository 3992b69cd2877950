// The older graphic documents (layouts, layout lists, scene files, sign and symbol libraries, user palettes). The
// first four bytes choose the reading state the nested records depend on: StreamStringMode (byte 0 modulo 4), the
// scene-version switch (bit 0 of byte 1) and the load version of "Quarvo20-CADGRF" in force (bytes 2 and 3, major
// and minor), which palettes and nested graphics read when no layout sets it. The rest is read as one object with
// TQuarvoStream::Get. A layout (with its section and site plan), layout list, section-scene or site-plan-scene list
// or user palette read is then converted into the current document, list, scenes or palette, as their loaders do.
// Every input ends in an object or in the program's error (EQuarvoError, or the read error of the stream layer); any
// other exception, a crash, a hang or a large allocation is a finding.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "core/QuarvoClassFiles.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/LegacyLayouts.h"
#include "core/legacy/LegacySignLibraries.h"
#include "core/legacy/QL3_SClasses.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_UserPalette.h"
#include "document/legacy/OlderLayoutConverter.h"
#include "document/legacy/OlderSectionsFrames.h"
#include "platform/ScopedValue.h"
#include "sections/TQClass_SectionScenes.h"
#include "sections/siteplan/TQClass_SitePlanScenes.h"

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    if (Size < 4) return 0;
    TSTMIdf& graphic = StreamIdentifier(TStreamIdentifier::stmid_CADGRF).Idf;
    ScopedValue mode(StreamStringMode, quint8(Data[0] % 4));
    ScopedValue sceneSwitch(SceneVersionSwitch, (Data[1] & 1) != 0);
    ScopedValue major(graphic.STM_LVHi, quint8(Data[2]));
    ScopedValue minor(graphic.STM_LVLo, quint8(Data[3]));
    TQuarvoStream stream(fuzz::Bytes(Data + 4, Size - 4));
    try {
        const std::unique_ptr<TSObject> older = stream.Get();
        if (const auto* layout = dynamic_cast<const TQL_Coll*>(older.get())) {
            auto document = CreateRoot<TQClass_Graphic>();
            ConvertOlderLayout(*layout, *document);
        } else if (const auto* list = dynamic_cast<const TQL_LayoutList*>(older.get())) {
            auto layouts = CreateRoot<TQClass_LayoutList>();
            ConvertOlderLayoutList(*list, *layouts);
        } else if (const auto* scenes = dynamic_cast<const TQLO_SScenen*>(older.get())) {
            auto sectionScenes = CreateRoot<TQClass_SectionScenes>();
            ConvertOlderSectionScenes(*scenes, *sectionScenes);
        } else if (const auto* planScenes = dynamic_cast<const TQLO_PScenen*>(older.get())) {
            auto sitePlanScenes = CreateRoot<TQClass_SitePlanScenes>();
            ConvertOlderSitePlanScenes(*planScenes, *sitePlanScenes);
        } else if (const auto* palette = dynamic_cast<const TPALO_UserPals*>(older.get())) {
            auto user = CreateRoot<TQClass_UserPalette>();
            ConvertOlderUserPalette(*palette, *user);
        }
    } catch (const EQuarvoError&) {
    } catch (const EReadError&) {
    }
    return 0;
}
