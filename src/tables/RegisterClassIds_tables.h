// The class numbers of the in-memory table classes. Called once by start-up and by every test main.
#pragma once

namespace quarvo {
void RegisterClassIds_tables();
}
