// A single-object frame of the fake chart loader whose one object is a site object of the fixture, "B7".
#pragma once

#include "charts/FakeChartLoader.h"
#include "objects/SiteObjectFixture.h"

namespace quarvo::test {

template <class TParent> TTestChartSFrame* AddSiteChartFrame(TParent* AParent, SiteObjectFixture& ASites) {
    RegisterChartFrameTestClasses();
    auto* Frame = AddTestChild<TTestChartSFrame>(AParent);
    auto Object = CreateRoot<TQClass_LoadedQuarvoObject>();
    Object->LoadedObject = ASites.NewObject().release();
    SiteObjectFixture::AddRecord(Object->LoadedObject->TABLES_TableNeeded(QStringLiteral("GENMAIN")),
                                 {{"SHORTNAME", QStringLiteral("B7")}});
    Frame->Objects.push_back(std::move(Object));
    return Frame;
}

} // namespace quarvo::test
