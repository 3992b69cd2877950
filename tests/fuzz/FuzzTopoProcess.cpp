// The stored process of topological queries: the input is read as its class file ("Quarvo-QuarvoVYRAProcess"), and
// every operation of a process that reads is executed over a map of two polygon layers "A" and "B", with the layer
// names, conditions (the user's kernel conditions) and result links it holds. The program's errors are the answer to
// damage, to conditions the kernel refuses and to links that lead in a circle; anything else is a finding.
#include "FuzzInit.h"

#include "core/TQuarvoStream.h"
#include "map/MapTopologySupport.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static const auto map = test::ShapeLayerMap({{QStringLiteral("A"), {test::Square(0, 0, 2), test::Square(5, 5, 1)}},
                                                 {QStringLiteral("B"), {test::Square(1, 1, 2)}}});
    test::TTopologySetup setup = test::TopologyOn(*map);
    TQClass_VYRA_TopoProcess* process = setup.Processes->Process(0);
    try {
        TQuarvoStream s(fuzz::Bytes(Data, Size));
        process->LoadQuarvoClassFromStream(s);
    } catch (const Exception&) {
        return 0;
    }
    TQClass_VYRA_TopoOperations* operations = process->VYRA_TopoOperations();
    for (int i = 0; operations && i < operations->Count(); ++i)
        if (TQClass_VYRA_TopoOperation* operation = operations->Operation(i)) try {
                operation->Execute();
                for (int k = 0; k < operation->ResultCount(); ++k) (void)operation->GetResult(k);
            } catch (const Exception&) {
            }
    // the ended searches free themselves through the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
