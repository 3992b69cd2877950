// A sign library built from a small source and made the program's sign registry for as long as the object lives:
// the empty sign 0 (white), then one sign per number, each a short horizontal line with the given back colour
// ("$00BBGGRR", none when empty).
#pragma once

#include "definitions/TSGN_SgnReg.h"
#include "platform/StringList.h"
#include "primitives/TSGN_SgnReg.h"

#include <QString>

#include <utility>
#include <vector>

namespace quarvo::test {

class SourceSignLibrary {
public:
    SourceSignLibrary(const QString& ADescriptor, const std::vector<std::pair<int, const char*>>& ASigns) {
        TStringList source;
        source.Add(QStringLiteral("[Empty#0][TYPNULL][$00FFFFFF]"));
        for (const auto& [number, colour] : ASigns) {
            QString header = QStringLiteral("[Sign %1#%1][TYP1A]").arg(number);
            if (*colour) header += QLatin1Char('[') + QLatin1String(colour) + QLatin1Char(']');
            source.Add(header);
            source.Add(QStringLiteral("Line=-%1,0,%1,0").arg(number - 5));
        }
        int errorLine = 0;
        Count = Registry.CreateSignLibFromSource(source, ADescriptor, QString(), errorLine);
        QuarvoSignRegistry = &Registry;
    }
    ~SourceSignLibrary() { QuarvoSignRegistry = FOld; }
    SourceSignLibrary(const SourceSignLibrary&) = delete;
    SourceSignLibrary& operator=(const SourceSignLibrary&) = delete;

    TSGN_SgnReg Registry;
    int Count = 0; // the signs of the library, the empty one included

private:
    IQuarvoSignRegistry* FOld = QuarvoSignRegistry;
};

} // namespace quarvo::test
