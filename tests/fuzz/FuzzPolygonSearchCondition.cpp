// The condition of the search in polygons, as the user types it: the input is the condition over the zones of the
// search's test map, run as an executed search in condition mode. A condition the layer refuses raises; any other
// gives a status of 0 to 4 matches or "There is no polygon selected". Whatever the input, the search ends with both
// viewers unlocked, the cursor restored and its flag cleared; anything else is a finding.
#include "FuzzInit.h"

#include "base/QuarvoTexts.h"
#include "map/SearchInPolygonSupport.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace quarvo;

namespace {

struct TSearch {
    test::TSearchInPolygonMap Map;
    TDlgVYRASearchInPolygon Dialog;
    TSearch() {
        test::SetupSearchOnZones(Dialog, Map);
        Dialog.Check_AutoRefresh->setChecked(false);
        Dialog.RB_PolygonCondition->setChecked(true);
    }
};

void Finding(const char* AWhat, const QString& AText) {
    std::fprintf(stderr, "%s: %s\n", AWhat, AText.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::Init();
    static TSearch* search = new TSearch;
    TDlgVYRASearchInPolygon& dialog = search->Dialog;
    const QString condition = QString::fromUtf8(fuzz::Bytes(Data, Size));
    dialog.Memo_PolygonCondition->setPlainText(condition);
    dialog.LB_ProcessInfo->clear();
    bool raised = false;
    try {
        dialog.RunPolygonSearch(true);
    } catch (const std::exception&) {
        raised = true;
    }
    if (dialog.InSearch()) Finding("the search flag stays set", condition);
    if (search->Map.Viewer->IsLocked() || dialog.PreviewViewer()->Viewer()->IsLocked())
        Finding("a viewer stays locked", condition);
    if (QGuiApplication::overrideCursor()) Finding("the wait cursor stays", condition);
    if (!raised) {
        const QString status = dialog.LB_ProcessInfo->text();
        const bool matches =
            status.endsWith(QStringLiteral(" Matches")) && status.section(QLatin1Char(' '), 0, 0).toInt() <= 4;
        if (!matches && status != GetText(10150)) Finding("an unexpected status", status);
    }
    return 0;
}
