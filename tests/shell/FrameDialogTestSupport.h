// What the tests of the property-frame dialogs share: frame registrations in the program's registry that live for
// one test, and an object's class stream as bytes.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/QuarvoStreams.h"
#include "core/TQ_Quarvo.h"
#include "ui/frames/TQuarvoFrameClasses.h"

#include <QByteArray>
#include <utility>
#include <vector>

namespace quarvo::test {

// Registers the pairs in the program's frame registry and removes them again, so that the program's own
// registrations stay as start-up leaves them for the other tests of the binary.
class ScopedProgramFrames {
public:
    ScopedProgramFrames(std::initializer_list<std::pair<TQ_QuarvoClass, TQ3PropertyFrameClass>> Pairs) {
        for (const auto& [Key, Frame] : Pairs) {
            QuarvoFrameClasses().RegisterClass(Key, Frame);
            FEntries.push_back(QuarvoFrameClasses().Last());
        }
    }
    ~ScopedProgramFrames() {
        for (TQuarvoFrameClass* Entry : FEntries) QuarvoFrameClasses().FreeItem(Entry);
    }
    ScopedProgramFrames(const ScopedProgramFrames&) = delete;
    ScopedProgramFrames& operator=(const ScopedProgramFrames&) = delete;

private:
    std::vector<TQuarvoFrameClass*> FEntries;
};

// The object's binary class stream.
inline QByteArray ClassStreamBytes(TQ_Quarvo& Object) {
    TQuarvoStream Stream;
    TSWriter Writer(Stream);
    Object.TQStore(Writer);
    return Stream.data();
}

} // namespace quarvo::test
