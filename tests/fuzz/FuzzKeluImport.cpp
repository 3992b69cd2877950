// The fluorescence-sounding import: the input is cut at each line "=====" into the main file and its ".PST",
// ".AVD" and ".FVD" files (missing parts are missing files), which are imported into a new site object of the test
// object type with a base line of 2.5. The program's own errors are the answer to bad input; anything else is a
// finding, and so is a stored value that is no finite number.
#include "FuzzInit.h"

#include "base/EQuarvoError.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "objects/SiteObjectFixture.h"

#include <QFile>

#include <cmath>
#include <cstdlib>

using namespace quarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static test::SiteObjectFixture* Fixture = new test::SiteObjectFixture();
    const QList<QByteArray> parts = fuzz::Bytes(Data, Size).split('\n');
    QByteArray files[4];
    int part = 0;
    for (const QByteArray& line : parts) {
        if (line.trimmed() == "=====") {
            if (++part == 4) break;
            continue;
        }
        files[part] += line + '\n';
    }
    const char* names[4] = {"K.DAT", "K.PST", "K.AVD", "K.FVD"};
    QString mainFile;
    for (int i = 0; i < 4; ++i) {
        const QString name = QLatin1String(names[i]);
        if (i <= part) {
            const QString path = fuzz::WriteInputFile(name, files[i]);
            if (i == 0) mainFile = path;
        } else {
            QFile::remove(fuzz::HomeFolder() + QLatin1Char('/') + name);
        }
    }
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    filter->SetDescriptor(QStringLiteral("ROSTSOND"));
    filter->ImportFileName = mainFile;
    filter->DizeBaseLine = 2.5;
    auto object = Fixture->NewObject();
    try {
        object->DATASEQ_Import(filter.get());
        if (object->DATASEQ_CanChangeKeluBasis()) object->DATASEQ_ChangeKeluBasis(-1.0);
    } catch (const EQuarvoError&) {
    }
    for (int n = 1; n < 20; ++n) {
        const TQClass_Table* table = object->DATASEQ_GetTable(n);
        for (int i = 0; table && i < table->RecordCount(); ++i) {
            bool ok = false;
            const double value = table->GetRecord(i)->GetValue(4).toDouble(&ok);
            if (!ok || !std::isfinite(value)) std::abort();
        }
    }
    return 0;
}
