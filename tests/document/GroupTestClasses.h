// Groups and object frames for the document's tests: elements that hold an element list (child 3) and answer the
// group interface, counting their selected children into the multiple selection and moving them with themselves.
// They stand under the class numbers of the group (117) and of the single- and multi-object frame (137, 321) while
// the program has no class of its own there, so that the document creates them; else under test-range numbers.
#pragma once

#include "document/DocumentTestClasses.h"
#include "document/TQ_GraphicDocumentParts.h"

#include <tuple>

namespace quarvo::test {

template <TQL_OType Kind>
class TTestGroupKind : public TTestListGroupKind<Kind> {
    using Base = TTestListGroupKind<Kind>;

public:
    using Base::Base;
    int CountSelected(int ActLayer, bool UseAllLayer, TQ_Quarvo* AHolder) override {
        if (this->IsSelected(ActLayer, UseAllLayer)) return Base::CountSelected(ActLayer, UseAllLayer, AHolder);
        int count = 0;
        for (TQ_Object* item : *this->GetGroupObjects())
            if (auto* child = dynamic_cast<TQClass_GraphicElementar*>(item))
                count += child->CountSelected(ActLayer, UseAllLayer, AHolder);
        return count;
    }
    void MoveBy(int ByX, int ByY) override {
        Base::MoveBy(ByX, ByY);
        for (TQ_Object* item : *this->GetGroupObjects())
            if (auto* child = dynamic_cast<TQClass_GraphicElementar*>(item)) child->MoveBy(ByX, ByY);
    }
};

class TTestPlainGroup : public TTestGroupKind<TQL_OType::QLOT_GraphicGroup> {
    QUARVO_CLASS(TTestPlainGroup, TTestGroupKind<TQL_OType::QLOT_GraphicGroup>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test plain group"); }
};

class TTestSingleFrame : public TTestGroupKind<TQL_OType::QLOT_SObjectFrame> {
    QUARVO_CLASS(TTestSingleFrame, TTestGroupKind<TQL_OType::QLOT_SObjectFrame>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test single-object frame"); }
};

class TTestMultiFrame : public TTestGroupKind<TQL_OType::QLOT_MObjectFrame> {
    QUARVO_CLASS(TTestMultiFrame, TTestGroupKind<TQL_OType::QLOT_MObjectFrame>)
public:
    QString GetUserClassName() const override { return QStringLiteral("Test multi-object frame"); }
};

inline QUARVO_CLASS_IMPL(TTestPlainGroup)
inline QUARVO_CLASS_IMPL(TTestSingleFrame)
inline QUARVO_CLASS_IMPL(TTestMultiFrame)

inline void RegisterGroupTestClasses() {
    RegisterDocumentTestClasses();
    static const bool Done = [] {
        // a number the program has a class of its own under is taken from the test range, so that the
        // document still stores and restores these classes (undo steps)
        const std::tuple<TQ_QuarvoClass, quint16, quint16> classes[] = {{TTestPlainGroup::Class(), 117, 60804},
                                                                         {TTestSingleFrame::Class(), 137, 60805},
                                                                         {TTestMultiFrame::Class(), 321, 60806}};
        for (const auto& [cls, number, testNumber] : classes)
            RegisterQuarvoClass(cls, GetQuarvoClass(number) ? testNumber : number);
        return true;
    }();
    (void)Done;
}

} // namespace quarvo::test
