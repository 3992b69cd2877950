// The fixed class numbers of the persisted classes. Every node of a binary class stream carries its class's number,
// so the numbers are part of every stored file and never change. Core cannot name the classes of higher folders:
// these tables are data (number and class name exactly as registered), and each folder still registers its own
// classes from its RegisterClassIds_<folder>() function. The class tests check the registry against the tables.
#pragma once

#include <QtGlobal>

#include <vector>

namespace quarvo {

// One row of a table. A waiting row names a class that the program does not register: one that nothing of the
// system defines, or one kept at run time only and never stored. Its number stays reserved, and the row loses its
// mark when the class is registered.
struct TQuarvoClassNumber {
    quint16 Number = 0;
    const char* ClassName = nullptr;
    bool Waiting = false;
};

// The classes of the core data model (tables, records and field definitions, queries, dictionaries, measurement and
// object-type definitions, users, databases, the object-manager tree nodes), ascending by number.
const std::vector<TQuarvoClassNumber>& CoreClassNumbers();

// The other classes of the program (graphic documents and elements, charts, reports, the configurations of every
// subsystem, imports, publications, analyses, administration), ascending by number. The map model's numbers are
// the map folder's own table (VYRAClassNumbers); no number is in two tables.
const std::vector<TQuarvoClassNumber>& ClassNumbers();

// Numbers from here on belong to no table: classes of our own that store themselves take them, tests from 60000.
inline constexpr quint16 FirstFreeClassNumber = 1723;

} // namespace quarvo
