// The class numbers of the database object and the classes it holds. Called once by start-up and by every test
// main.
#pragma once

namespace quarvo {
void RegisterClassIds_database();
}
