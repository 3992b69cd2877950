// The classes and hooks of the map folder, registered at start-up and by the shared test main.
#pragma once

#include "platform/ClassInfo.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace quarvo {

// A stored class number of the map model. Class is none while the class is not part of the program yet: its number
// stays reserved so that no other class takes it.
struct TVYRAClassNumber {
    quint16 Number;
    QString ClassName;
    TQ_QuarvoClass Class;
    // The layer configuration and its parts live with the layout elements, which register them.
    bool ElementsRegister = false;
};

// The map model's class numbers in ascending order. No number of the program's two main tables
// (core/QuarvoClassNumbers.h) is among them.
const std::vector<TVYRAClassNumber>& VYRAClassNumbers();

// Registers every class of VYRAClassNumbers that the program has, but those that the layout elements register.
void RegisterVYRAClassIds();

void RegisterClassIds_map();

} // namespace quarvo
