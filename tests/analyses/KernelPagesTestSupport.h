// What the page tests of the kernel objects share: a page bound without a frame handler and filled, and the texts
// of a drop-down list.
#pragma once

#include "core/TQ_Quarvo.h"

#include <QComboBox>
#include <QStringList>

#include <memory>

namespace quarvo::test {

// A page of the class, 600 pixels wide, bound to the object and filled.
template <class Page> std::unique_ptr<Page> KernelPageOn(TQ_Quarvo* AObject) {
    auto Frame = std::make_unique<Page>(nullptr);
    Frame->resize(600, Frame->height());
    Frame->SetPropertyClassObject(AObject, nullptr);
    Frame->SetupEdits();
    return Frame;
}

inline QStringList ListTexts(const QComboBox& AList) {
    QStringList Texts;
    for (int i = 0; i < AList.count(); ++i) Texts << AList.itemText(i);
    return Texts;
}

} // namespace quarvo::test
