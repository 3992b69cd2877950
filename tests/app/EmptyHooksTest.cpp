// The hooks through which lower folders reach the windows of higher ones, as the running program binds them: the
// registrations at start-up and the main window's start. Every hook that stays empty is listed with the later work
// that builds its window; a hook that is filled or emptied without the list changing fails the test.
#include "exchange/publications/TQClass_ODTChangeProtocol.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/MainWindowStart.h"
#include "shell/QuarvoHelpObjects.h"
#include "shell/TQuarvoOM.h"
#include "shell/TQuarvoUIHandler.h"
#include "shell/tree/TQOMSY_System.h"
#include "support/QuarvoTest.h"
#include "support/RegisteredHooks.h"
#include "support/SystemLibraryFixture.h"
#include "window/TGraphicsWindowHooks.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace quarvo::test {
namespace {

// Every hook that stays empty, with the work that fills it.
const std::map<std::string, std::string> EmptyHooks = {
};

// A table that grows by a hook must grow here too: every member is a std::function of the same size.
static_assert(sizeof(TQuarvoUIHandlerHooks) == 15 * sizeof(std::function<void()>),
              "a hook of the user-interface handler is missing from the list below");
static_assert(sizeof(TGraphicsWindowHooks) == 20 * sizeof(std::function<void()>),
              "a hook of the graphics window is missing from the list below");

#define QUARVO_HOOK(Table, Prefix, Name)                                                                               \
    { Prefix "." #Name, bool(Table.Name) }

// Each hook with whether it is filled.
std::map<std::string, bool> Hooks() {
    const TQuarvoUIHandlerHooks& ui = QuarvoUIHandlerHooks();
    const TGraphicsWindowHooks& graphics = GraphicsWindowHooks();
    return {
        QUARVO_HOOK(ui, "UIHandler", ObjectTypeDownloadDialog),
        QUARVO_HOOK(ui, "UIHandler", CompareClassesDialog),
        QUARVO_HOOK(ui, "UIHandler", GraphicLinkDatabaseDialog),
        QUARVO_HOOK(ui, "UIHandler", QueryParamsDialog),
        QUARVO_HOOK(ui, "UIHandler", QuerySequenceDialog),
        QUARVO_HOOK(ui, "UIHandler", DatabaseOpenEvent),
        QUARVO_HOOK(ui, "UIHandler", ProjectOpenEvent),
        QUARVO_HOOK(ui, "UIHandler", DatatypeModelChangeQuestion),
        QUARVO_HOOK(ui, "UIHandler", ObjectTypeVersionDialog),
        QUARVO_HOOK(ui, "UIHandler", DocumentViewer),
        QUARVO_HOOK(ui, "UIHandler", CalculationTemplateDialog),
        QUARVO_HOOK(ui, "UIHandler", DescriptionTypeDialog),
        QUARVO_HOOK(ui, "UIHandler", LinkObjectDialog),
        QUARVO_HOOK(ui, "UIHandler", DataSequenceErrorDialog),
        QUARVO_HOOK(ui, "UIHandler", DatabaseLoginDialog),
        QUARVO_HOOK(graphics, "GraphicsWindow", CreateCrossSectionObjectsTool),
        QUARVO_HOOK(graphics, "GraphicsWindow", CreateCrossSectionLineTool),
        QUARVO_HOOK(graphics, "GraphicsWindow", CreateSitePlanObjectsTool),
        QUARVO_HOOK(graphics, "GraphicsWindow", BindCrossSectionObjectsTool),
        QUARVO_HOOK(graphics, "GraphicsWindow", BindCrossSectionLineTool),
        QUARVO_HOOK(graphics, "GraphicsWindow", BindSitePlanObjectsTool),
        QUARVO_HOOK(graphics, "GraphicsWindow", CrossSectionObjectsToolAddNode),
        QUARVO_HOOK(graphics, "GraphicsWindow", SitePlanObjectsToolAddNode),
        QUARVO_HOOK(graphics, "GraphicsWindow", SectionMustShowFinishDialog),
        QUARVO_HOOK(graphics, "GraphicsWindow", SectionFinish),
        QUARVO_HOOK(graphics, "GraphicsWindow", ShowSnapDialog),
        QUARVO_HOOK(graphics, "GraphicsWindow", ShowEnvironmentDialog),
        QUARVO_HOOK(graphics, "GraphicsWindow", ShowSectionToolConfig),
        QUARVO_HOOK(graphics, "GraphicsWindow", ExecuteProjectionSystemDialog),
        QUARVO_HOOK(graphics, "GraphicsWindow", ExecuteImportPolylinesDialog),
        QUARVO_HOOK(graphics, "GraphicsWindow", ExecuteImportGOKDialog),
        QUARVO_HOOK(graphics, "GraphicsWindow", SectionStart),
        QUARVO_HOOK(graphics, "GraphicsWindow", SitePlanWorkStarted),
        QUARVO_HOOK(graphics, "GraphicsWindow", MainSitePlan),
        QUARVO_HOOK(graphics, "GraphicsWindow", SitePlanStartStop),
        {"QuarvoHelperFactory", bool(QuarvoHelperFactory)},
        {"QuarvoSystemPublications", QuarvoSystemPublications != nullptr},
        {"ShowODTChangeProtocol", bool(ShowODTChangeProtocol)},
    };
}

#undef QUARVO_HOOK

TEST_F(QuarvoTest, TheHooksThatTheRunningProgramLeavesEmptyAreThoseOfLaterWork) {
    RestoreRegisteredHooks();
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    const QStringList Arguments = {QStringLiteral("-af") + Folder.path()};
    InstallFirstStart(Arguments, Folder.path() + QLatin1Char('/'), SystemLibrarySourceFolder());
    ExecModalHandler = [](QDialog&) { return int(mrOk); };
    TQuarvoOM Window(Arguments);
    Window.show();
    WaitForStart(Window);
    ASSERT_TRUE(Window.FinalInitDone()) << Window.LastStartError().toStdString();

    std::map<std::string, std::string> empty;
    for (const auto& [name, filled] : Hooks())
        if (!filled) empty[name] = EmptyHooks.count(name) ? EmptyHooks.at(name) : "(no later work named)";
    EXPECT_EQ(empty, EmptyHooks);
}

} // namespace
} // namespace quarvo::test
